// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The history file (history_file_name): one line per finished one-player game, appended and never
// rewritten. It is the only store of a player's progress, so a record counts as saved only once
// its whole line is on disk, and every reader skips what it cannot trust instead of failing.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "app/clock.h"
#include "app/game_settings.h"
#include "records/history_lines.h"

namespace zenquo {

struct HistoryRecord {
  std::string name;
  std::string date;  // "MM-DD-YYYY"
  std::int16_t game_code = 0;
  bool time_trial = false;
  std::int16_t score = 0;
  std::int16_t hint_delay = 0;
  std::int16_t way_to_play = 0;
};

// One line, with or without its line end. Empty when the line is not seven fields of the right
// kinds, or when a game code, hint delay or way to play lies outside what the game can be set to
// (restoring such a record would break the board). Blanks may stand around the numbers and the
// flag. A text that is not valid UTF-8 comes from an older single-byte writer: it is read as
// Latin-1 and returned in UTF-8, each text of the line judged on its own.
std::optional<HistoryRecord> parse_history_line(std::string_view line);

// The line as written, ending in "\r\n".
std::string format_history_line(const HistoryRecord& record);

// Creates a missing file and leaves an existing one unchanged. False when it cannot be created
// or opened for appending, or when the path holds something other than a regular file (a pipe,
// a device, a folder); appending then fails too, and every reader finds no record.
bool ensure_history_file(const std::string& path);

// The distinct names of the file in the order first met; names are compared exactly. The readers
// take lines ending in CR LF, LF or a lone CR, skip a byte-order mark at the start, and pass over
// a line longer than history_line_limit (history_lines.h) without holding it.
std::vector<std::string> load_known_players(const std::string& path);

// The player's last record decides the game, way to play, hint delay and game type; the file
// holds one-player games only, so a Combat selection gives way to the restored game type.
void restore_player_settings(GameSettings& settings, const std::string& path, const std::string& name);

// The date as the file writes it, "MM-DD-YYYY".
std::string history_date_text(const LocalDate& date);

// Appends one line for `record`. True only when the whole line is on disk; a save that fails
// leaves the file as it was, so a game reported as not saved never counts.
bool append_history_record(const std::string& path, const HistoryRecord& record);

// The scores of the records of `player_name` (compared exactly) of this game, time trial flag
// and way to play, oldest first.
std::vector<std::int16_t> collect_game_scores(const std::string& path, const std::string& player_name,
                                              std::int16_t game_code, bool time_trial,
                                              std::int16_t way_to_play);

// Calls on_record(context, record) with every record of the file at `path`, in file order, read
// by the same rules as every other reader.
HistoryReadCounts read_history_records(const std::string& path, HistoryRecordCallback on_record,
                                       void* context);
// The records of one stretch of the file (see split_history_file), which are counted alone.
HistoryReadCounts read_history_records(const std::string& path, HistoryByteRange range,
                                       HistoryRecordCallback on_record, void* context);

// The same with any callable taking a const HistoryRecordView&.
template <class OnRecord>
HistoryReadCounts for_each_history_record(const std::string& path, HistoryByteRange range,
                                          OnRecord&& on_record) {
  using Callable = std::remove_reference_t<OnRecord>;
  return read_history_records(
      path, range, [](void* f, const HistoryRecordView& record) { (*static_cast<Callable*>(f))(record); },
      const_cast<void*>(static_cast<const void*>(std::addressof(on_record))));
}
template <class OnRecord>
HistoryReadCounts for_each_history_record(const std::string& path, OnRecord&& on_record) {
  return for_each_history_record(path, HistoryByteRange{}, std::forward<OnRecord>(on_record));
}

}  // namespace zenquo
