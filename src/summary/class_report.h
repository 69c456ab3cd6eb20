// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The class report: one row per player of one or more history files, for a teacher. Several
// files merge into one report (each pupil's history lives in their own home folder), and a
// player's games from different files are put in date order.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/history_file.h"
#include "records/name_index.h"
#include "summary/progress.h"

namespace zenquo {

struct ReportFilter {
  int from_day = 0;  // yyyymmdd, both ends included; 0 leaves that end open
  int to_day = 0;
  std::int16_t game_code = 0;  // zero for every game
  // A record without a readable date cannot be placed in a date range, so a range leaves it out.
  bool has_dates() const { return from_day != 0 || to_day != 0; }
};

// The best score, the average and the trend are those of the kind of game the player played
// last: Ten Problem and Time Trial scores are measured on different ladders and never mix.
struct ReportRow {
  std::string name;
  int games_played = 0;
  std::string last_date;  // ISO; empty when the last record's date cannot be read
  int last_day = 0;
  GameKind last_kind;
  std::string last_game;  // kind_description of last_kind
  int best_score = 0;
  RecentAverages recent;               // the last five games of that kind and the five before them
  int rank = 0;                        // of the average of the last five, on the kind's ladder
  std::string rank_name;               // the ladder's word, e.g. "MATH PRO"
  std::vector<std::int16_t> last_ten;  // scores of that kind, oldest first, for a sparkline
};

class ClassHistory {
 public:
  ClassHistory();
  ~ClassHistory();
  // The name index refers to the list of names beside it.
  ClassHistory(const ClassHistory&) = delete;
  ClassHistory& operator=(const ClassHistory&) = delete;

  // Adds every record of one history; a later history's games go between the earlier ones by
  // date, games of one day keep the order of the histories.
  // A large history is read in stretches on several threads; `parts` sets how many stretches at
  // most (tests cut small files anywhere), 0 leaves it to the history's size and the processors.
  HistoryReadCounts add(const HistoryReader& history, int parts = 0);
  // The same for the history file at `path`.
  HistoryReadCounts add_file(const std::string& path, int parts = 0);

  // Rows sorted by name (letter case ignored first, then exact), players without a game in the
  // filter left out. Nameless records are nobody's, as in the sign-in list.
  std::vector<ReportRow> rows(const ReportFilter& filter) const;

  // The game codes present, lowest first, for the report's game filter.
  std::vector<std::int16_t> game_codes() const;

  // The earliest and the latest readable date, {0, 0} without any.
  std::pair<int, int> day_range() const;

  std::size_t player_count() const { return names_.size(); }

 private:
  // Eight bytes: a million of them are held at once. The kind is packed with the game code,
  // which is below 1024, the way to play above it, then the Time Trial flag and whether the
  // record's own date could be read.
  struct Game {
    // The day used for merging: its own date, or the last readable one before it in its history.
    int order_day = 0;
    std::int16_t score = 0;
    std::uint16_t bits = 0;
    static constexpr std::uint16_t kind_mask = (1 << 13) - 1;
    static constexpr std::uint16_t dated_bit = 1 << 13;
    static std::uint16_t packed(std::int16_t game_code, std::int16_t way_to_play, bool time_trial,
                                bool dated);
    std::uint16_t kind_bits() const { return static_cast<std::uint16_t>(bits & kind_mask); }
    std::int16_t game_code() const { return static_cast<std::int16_t>(bits & 1023); }
    GameKind kind() const;
    bool dated() const { return (bits & dated_bit) != 0; }
    int day() const { return dated() ? order_day : 0; }
  };

  using Games = std::vector<Game>;
  struct Reader;
  static int automatic_parts();

  std::vector<std::string> names_;  // the players, in the order first met
  std::vector<Games> games_;        // each player's games, parallel to names_
  NameIndex index_{names_};
  int files_ = 0;
};

// Who reads the CSV. A spreadsheet takes a field that begins with =, +, -, @, a tab or a carriage
// return for a formula, and players type their own names: for a spreadsheet such a text field
// gets a leading ' (which the spreadsheet shows as text, not as part of it), and the file begins
// with a UTF-8 byte-order mark, without which spreadsheets read it in the computer's old
// single-byte encoding. A program gets the names exactly as typed and no mark.
enum class CsvReader { spreadsheet, program };

// The rows with their last game and rank in the language of `texts`; the rows are made with the
// English ones, which the CSV keeps for the programs that read it.
std::vector<ReportRow> rows_in_language(std::vector<ReportRow> rows, const TextCatalogue& texts);

// The report as CSV (RFC 4180): UTF-8, a header row, CR LF line ends, text fields quoted.
std::string report_csv(const std::vector<ReportRow>& rows, CsvReader reader = CsvReader::spreadsheet);
// One CSV field between double quotes, a double quote inside doubled.
std::string csv_quoted(std::string_view text);
// The same for a spreadsheet: a text that would start a formula is made plain text.
std::string spreadsheet_csv_quoted(std::string_view text);
inline constexpr std::string_view utf8_byte_order_mark = "\xEF\xBB\xBF";

// The column headings, in the order of the columns, shared by the CSV, the window and the printed
// report. The CSV keeps them in English for the programs that read it; the window and the
// printed report show them in the language in use.
inline constexpr Text report_heading_texts[] = {
    ZQ_TEXT("ClassReport", "Name"),           ZQ_TEXT("ClassReport", "Games played"),
    ZQ_TEXT("ClassReport", "Last game date"), ZQ_TEXT("ClassReport", "Last game"),
    ZQ_TEXT("ClassReport", "Best score"),     ZQ_TEXT("ClassReport", "Average of last 5"),
    ZQ_TEXT("ClassReport", "Rank"),           ZQ_TEXT("ClassReport", "Trend")};
std::vector<std::string> report_headings(const TextCatalogue& texts);
// The CSV's, in English.
std::vector<std::string> report_headings();

// The words of the filter line and of the printed report's head. The game filter's label and its
// first choice read the same in the Class Report and in Progress.
namespace report_text {
inline constexpr Text game_filter = ZQ_TEXT("ClassReport", "&Game");
inline constexpr Text all_games = ZQ_TEXT("ClassReport", "All games");
//: %1 is the games shown ("All games", "Algebra level 4").
inline constexpr Text all_dates = ZQ_TEXT("ClassReport", "%1, all dates");
//: %1 is the games shown ("All games", "Algebra level 4"), %2 and %3 are dates (2026-01-31).
inline constexpr Text between_dates = ZQ_TEXT("ClassReport", "%1, %2 to %3");
//: %1 is the games shown ("All games", "Algebra level 4"), %2 a date (2026-01-31).
inline constexpr Text from_date = ZQ_TEXT("ClassReport", "%1, from %2");
//: %1 is the games shown ("All games", "Algebra level 4"), %2 a date (2026-01-31).
inline constexpr Text up_to_date = ZQ_TEXT("ClassReport", "%1, up to %2");
inline constexpr Text printed_title = ZQ_TEXT("ClassReport", "Zenquo class report");
//: %1 is the page's number, %2 how many pages the report has.
inline constexpr Text page_of = ZQ_TEXT("ClassReport", "Page %1 of %2");
}  // namespace report_text

// The trend column: "+85", "-20", "0", or empty when there are no earlier games to compare.
std::string trend_text(const ReportRow& row);

// A line that names the filter: "All games, all dates", "Algebra level 4, 2026-01-01 to 2026-06-30".
std::string filter_description(const ReportFilter& filter, const TextCatalogue& texts);

// The command line of a report, for a teacher's script.
struct ReportCommand {
  bool help = false;
  bool version = false;
  bool report = false;
  bool raw = false;  // CSV for programs: names as typed, no byte-order mark
  bool by_function = false;  // the report by function, from answer files
  std::string roster_path;   // a roster that adds each pupil's id and group to the CSV
  ReportFilter filter;
  std::string csv_path;  // "-" or empty with no PDF: standard output
  std::string pdf_path;
  std::vector<std::string> history_paths;  // history_file_name when none is given (by function: answer files)
  std::string error;                       // a usage error, said on standard error
};

// False only for the command lines that start the game: none at all, or only a few of Qt's own
// options (-platform NAME, -display DISPLAY, -style NAME, ...). Every other command line is the
// report's, the help's or the version's, or a mistake that is said and never reaches Qt.
bool is_report_command_line(const std::vector<std::string>& arguments);
// `arguments` without the program name.
ReportCommand parse_report_command(const std::vector<std::string>& arguments);

// The usage lines, the head of the help, also shown after a mistake on the command line.
extern const char* const command_line_usage;
std::string command_line_help();

// Exit statuses of the command line.
inline constexpr int exit_report_written = 0;
inline constexpr int exit_some_histories_unread = 1;  // the report came out, without them
inline constexpr int exit_usage_or_output_error = 2;

// What a report run says on standard error about the files it read; empty when all was well.
struct ReadTally {
  std::string kind = "history";  // what the files hold: "history", or "answer" for answer files
  int files = 0;
  int unreadable = 0;       // could not be opened
  int without_records = 0;  // readable, but not one line of it a record (an empty file too)
  long records = 0;
  long skipped_lines = 0;
  std::vector<std::string> messages;  // one per file with a fault
  void add(const std::string& path, const HistoryReadCounts& counts);
  std::string summary() const;
  int exit_status() const {
    return unreadable + without_records > 0 ? exit_some_histories_unread : exit_report_written;
  }
};

}  // namespace zenquo
