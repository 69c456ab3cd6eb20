// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The answer file "vexanswers.txt", beside the history file: one line per answered problem,
// appended and never rewritten, from which the mastery rules learn what a pupil is sure of.
//
// A line, ended by CR LF, holds sixteen fields separated by single commas, no blanks, or
// seventeen for a game played with more time than designed:
//
//   2001-03-07,14:05:09,101,0,1,1,1,3,-2,0,1,1,12.3,0,119,"Alex Doe"
//   2001-03-07,14:05:09,101,0,1,1,1,3,-2,0,1,1,12.3,0,119,20,"Alex Doe"
//
//    1 date         YYYY-MM-DD, the local date
//    2 time         HH:MM:SS, the local time of day
//    3 game code    101..121 or 202..222
//    4 way to play  0 Calculate Value, 1 Choose Formula, 2 Figure Formula and Calculate
//    5 option       1 Ten Problem Game, 2 Time Trial Game, 3 Combat
//    6 function     1..21
//    7 variant      1..33, one of the function's own
//    8-10 a, b, c   the parameters, -32768..32767
//   11 right        1 right, 0 wrong
//   12 first try    1 the player's first answer to the problem, 0 a later one
//   13 seconds      the time taken, with one decimal: 12.3 (at most 99999999.9)
//   14 hints        the hints shown, 0..4
//   15 points       what the answer earned, negative for a wrong one
//   16 more time    only in a game with more time: the factor its times were stretched by, in
//                   tenths (15, 20, 30), or 0 for no time limit; a line without it was timed as
//                   designed, so lines written before the field existed read as they always did
//   16/17 player    between double quotes, exactly as the history names the player
//
// The player comes last so that the name, which may hold commas and quotes, is simply everything
// between the first quote of the field and the quote that ends the line. Numbers are plain
// decimals with no plus sign or leading zeros. A line that does not read as exactly this (a line
// torn by a crash, a hand edit, a line longer than history_line_limit) is skipped; the readers
// take the line ends, byte-order mark and older single-byte names the history's readers take.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "mastery/answer_record.h"

namespace zenquo {

inline constexpr const char* answer_file_name = "vexanswers.txt";

// The answer file beside the history file at `history_path`.
std::string answer_file_path(const std::string& history_path);

// One line, with or without its line end; empty when it is not a record.
std::optional<AnswerRecord> parse_answer_line(std::string_view line);

// The fields of one line without its line end, for a reader that keeps the player's name as it
// stands in the line (answer_player_name takes it to UTF-8); false when the line is not a record.
// record.player is left as it was.
bool parse_answer_fields(std::string_view line, AnswerRecord& record, std::string_view& player);
// The player's name from its field in a line: a name that is not UTF-8 was written by an older
// single-byte writer, as in the history, and is Latin-1.
std::string answer_player_name(std::string_view field);

// The line as written, ending in CR LF; empty for a record that could not be read back as itself
// (a name with a line end in it, a field out of its range).
std::string format_answer_line(const AnswerRecord& record);

// Appends the record's line as the history's writer appends a game (records/line_append.h). True
// only when the whole line is on disk; false, and the file as it was, otherwise. Never throws.
bool append_answer_record(const std::string& path, const AnswerRecord& record) noexcept;

// Keeps the answers of one game: each goes to the file as it is given, and a failure is
// remembered, so that the game can say once, at its end, that its answers were not all kept.
class AnswerRecorder {
 public:
  explicit AnswerRecorder(std::string path) : path_(std::move(path)) {}
  bool record(const AnswerRecord& answer) noexcept {
    const bool kept = append_answer_record(path_, answer);
    if (!kept) all_kept_ = false;
    return kept;
  }
  bool all_kept() const { return all_kept_; }

 private:
  std::string path_;
  bool all_kept_ = true;
};

struct AnswerReadCounts {
  bool readable = false;  // false when the path is missing, unreadable or not a regular file
  long records = 0;
  long skipped_lines = 0;
};

using AnswerRecordCallback = void (*)(void* context, const AnswerRecord& record);

// Calls on_record(context, record) with every record of the file, in file order.
AnswerReadCounts read_answer_records(const std::string& path, AnswerRecordCallback on_record, void* context);

template <class OnRecord>
AnswerReadCounts for_each_answer_record(const std::string& path, OnRecord&& on_record) {
  using Callable = std::remove_reference_t<OnRecord>;
  return read_answer_records(
      path, [](void* f, const AnswerRecord& record) { (*static_cast<Callable*>(f))(record); },
      const_cast<void*>(static_cast<const void*>(std::addressof(on_record))));
}

}  // namespace zenquo
