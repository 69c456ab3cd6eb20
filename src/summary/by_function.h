// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The class report by function: for each pupil and way to play, what the pupil knows of each of
// the 21 functions (mastery/mastery.h), learnt from the answer files of the class. Several files
// merge into one report, as histories do: the answers in the order they were given, by date and
// time, each file's own answers in the order it holds them and answers of the same moment in the
// order of the files. The ratings of how hard each function is are the whole class's.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/game_settings.h"
#include "app/text_catalogue.h"
#include "mastery/mastery.h"
#include "mastery/mastery_grid.h"
#include "records/answer_file.h"
#include "records/name_index.h"
#include "summary/class_report.h"
#include "summary/roster.h"

namespace zenquo {

// A pupil needs help who is at *not yet* in at least this many functions of a way to play, each
// after at least needs_help_answers answers: fewer answers may still be a bad start.
inline constexpr int needs_help_functions = 2;
inline constexpr int needs_help_answers = 5;

struct ByFunctionRow {
  std::string name;
  WayToPlay way = calculate_value;
  int answers = 0;
  std::array<FunctionCell, function_count> functions{};  // function 1 first

  bool needs_help() const;
};

class ClassAnswers {
 public:
  ClassAnswers();
  ~ClassAnswers();
  // The name index refers to the list of names beside it.
  ClassAnswers(const ClassAnswers&) = delete;
  ClassAnswers& operator=(const ClassAnswers&) = delete;

  // Adds every answer of the answer file at `path`.
  AnswerReadCounts add_file(const std::string& path);
  // The same for answers at hand, in the order given, as if they were one more file.
  void add(const std::vector<AnswerRecord>& answers);

  // A row for each pupil and way to play with at least one answer, by name (letter case ignored
  // first, then exact), then way to play. Nameless answers are nobody's.
  std::vector<ByFunctionRow> rows() const;
  // Those of one way to play.
  std::vector<ByFunctionRow> rows(WayToPlay way) const;

  long answer_count() const { return static_cast<long>(answers_.size()); }

 private:
  // What the ratings need of an answer, in sixteen bytes: a million are held at once.
  struct Answer {
    std::int64_t moment = 0;  // seconds from 1970 by the answer's own date and time
    std::uint32_t pupil = 0;
    std::int8_t way = 0;
    std::int8_t function = 0;
    AnswerGrade grade = AnswerGrade::wrong;
  };

  void take(const AnswerRecord& record);
  std::size_t pupil_of(std::string_view name);
  void fold() const;

  std::vector<std::string> names_;
  NameIndex index_{names_};
  // The pupil of the answer before: a game's answers come one after the other.
  std::size_t last_pupil_ = 0;
  // Each file's answers in file order, one after the other.
  std::vector<Answer> answers_;
  std::vector<std::size_t> file_starts_;
  mutable bool folded_ = false;
  mutable NumberedMastery mastery_;
};

// The band's word in the CSV ("sure", "learning", "not yet", "not seen") and on screen.
namespace by_function_text {
inline constexpr Text sure = ZQ_TEXT("ClassReport", "sure");
inline constexpr Text learning = ZQ_TEXT("ClassReport", "learning");
inline constexpr Text not_yet = ZQ_TEXT("ClassReport", "not yet");
inline constexpr Text not_seen = ZQ_TEXT("ClassReport", "not seen");
}  // namespace by_function_text
const Text& band_text(MasteryBand band);

// The CSV's column headings, in English for the programs that read it: Name, then Id and Group
// when there is a roster, Way to play, Answers, Function 1 to Function 21, Needs help.
std::vector<std::string> by_function_headings(bool with_roster);

// The report by function as CSV (RFC 4180, UTF-8, a header row, CR LF line ends), in the rows'
// order. With a roster, each row has the pupil's Id and Group after the name, empty for a name
// the roster does not know.
std::string by_function_csv(const std::vector<ByFunctionRow>& rows, const Roster* roster = nullptr,
                            CsvReader reader = CsvReader::spreadsheet);

// The class report's CSV (report_csv) with each row's Id and Group from the roster after its name;
// `names` are the rows' names in the CSV's order.
std::string with_roster_columns(const std::string& csv, const std::vector<std::string>& names,
                                const Roster& roster, CsvReader reader = CsvReader::spreadsheet);

}  // namespace zenquo
