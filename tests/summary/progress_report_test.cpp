// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "records/history_file.h"
#include "records/history_fixture.h"
#include "records/file_history_store.h"
#include "summary/class_fixture.h"
#include "summary/class_report.h"
#include "summary/line_thinning.h"
#include "summary/progress.h"

namespace zenquo {
namespace {

using testing::class_csv;
using testing::class_history;
using testing::FixtureGame;
using testing::TempFolder;

// Fields are game code, way and whether it is a Time Trial: 205 is level 4 and 212 level 11, as
// the descriptions in the report read.
constexpr GameKind ann_kind{205, calculate_value, false};
constexpr GameKind tia_kind{212, calculate_value, true};

// Each test gets a fresh folder holding the class history; path_ is declared after folder_ because
// members are built in declaration order and path_ needs the folder.
class ClassFixture : public ::testing::Test {
 protected:
  void SetUp() override { testing::write_file(path_, class_history()); }
  TempFolder folder_;
  std::string path_ = folder_.file("vexdata.txt");
};

// Reading

TEST_F(ClassFixture, EveryRecordIsReadOnceAndEveryOtherLineCounted) {
  std::vector<std::string> names;
  // The callback sees each record once, while the counts take every other line: the junk line, the
  // one with text for a number, the blank line and the torn one.
  const HistoryReadCounts counts =
      for_each_history_record(path_, [&](const HistoryRecordView& r) { names.emplace_back(r.name); });
  EXPECT_TRUE(counts.readable);
  EXPECT_EQ(counts.records, static_cast<long>(testing::class_games.size()));
  EXPECT_EQ(counts.skipped_lines, static_cast<long>(testing::class_faults.size()));
  ASSERT_EQ(names.size(), testing::class_games.size());
  // The names must come back in the order the games stand in the file.
  for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(names[i], testing::class_games[i].name) << i;
}

TEST(ReadingEveryRecord, MissingFileAndFolderAreUnreadableAndAnEmptyFileIsNot) {
  TempFolder folder;
  int calls = 0;
  const auto count = [&](const HistoryRecordView&) { ++calls; };
  // A missing file and a folder are unreadable, while an empty file is readable with no records,
  // no skipped lines and no callback.
  EXPECT_FALSE(for_each_history_record(folder.file("missing.txt"), count).readable);
  EXPECT_FALSE(for_each_history_record(folder.path(), count).readable);
  testing::write_file(folder.file("empty.txt"), "");
  const HistoryReadCounts empty = for_each_history_record(folder.file("empty.txt"), count);
  EXPECT_TRUE(empty.readable);
  EXPECT_EQ(empty.records, 0);
  EXPECT_EQ(empty.skipped_lines, 0);
  EXPECT_EQ(calls, 0);
}

TEST(ReadingEveryRecord, Latin1NamesComeOutInUtf8AsForEveryOtherReader) {
  TempFolder folder;
  testing::write_file(folder.file("h.txt"), "\"Jos\xe9\",\"01-02-2026\",101,#FALSE#,900,30,0\r\n");
  std::string name;
  for_each_history_record(folder.file("h.txt"), [&](const HistoryRecordView& r) { name = r.name; });
  // The single Latin-1 byte comes back as its two-byte UTF-8 form, as every other reader gives it.
  EXPECT_EQ(name, "Jos\xc3\xa9");
}

// The name and the date are decoded apart: a view of one must not be overwritten by the other.
TEST(ReadingEveryRecord, Latin1NameAndDateOfOneRecordBothStay) {
  TempFolder folder;
  // Name and date each hold a Latin-1 byte, so each needs its own decoded text.
  testing::write_file(folder.file("h.txt"), "\"Jos\xe9\",\"0\xb9-02-2026\",101,#FALSE#,900,30,0\r\n");
  std::string name, date;
  // The view's text is copied inside the callback.
  for_each_history_record(folder.file("h.txt"), [&](const HistoryRecordView& r) {
    name = r.name;
    date = r.date;
  });
  EXPECT_EQ(name, "Jos\xc3\xa9");
  EXPECT_EQ(date, "0\xc2\xb9-02-2026");
}

// Dates

TEST(Dates, HistoryAndTypedDatesBecomeComparableDays) {
  struct Case {
    const char* text;
    int history;  // history_day
    int typed;    // typed_day, 0 for none
  };
  // history_day takes only MM-DD-YYYY with two-digit month and day, typed_day also YYYY-MM-DD;
  // both give YYYYMMDD and refuse days the calendar lacks, such as 02-29-2025 and 2026-04-31,
  // while 2024's leap day stands. Example: 03-07-2001 is month 3, day 7, so 20010307.
  const Case cases[] = {
      {"03-07-2001", 20010307, 20010307},
      {"2001-03-07", 0, 20010307},
      {"02-29-2024", 20240229, 20240229},
      {"02-29-2025", 0, 0},
      {"13-01-2026", 0, 0},
      {"2026-12-31", 0, 20261231},
      {"", 0, 0},
      {"3-7-2001", 0, 0},
      {"03/07/2001", 0, 0},
      {"0a-07-2001", 0, 0},
      {"2026-04-31", 0, 0},
      {"12-31-1999", 19991231, 19991231},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(history_day(c.text), c.history) << c.text;
    EXPECT_EQ(typed_day(c.text).value_or(0), c.typed) << c.text;
  }
  EXPECT_EQ(iso_date(20260105), "2026-01-05");
  // Zero, the value of no date, formats as an empty text.
  EXPECT_EQ(iso_date(0), "");
}

// The report

TEST_F(ClassFixture, ReportRowsOfTheWholeHistory) {
  ClassHistory history;
  history.add_file(path_);
  // An empty filter takes every game of every date.
  const std::vector<ReportRow> rows = history.rows({});
  struct Expected {
    const char* name;
    int games;
    const char* last_date;
    GameKind kind;
    int best;
    double average;
    long shown;
    int rank;
    const char* rank_name;
    const char* trend;
    std::vector<std::int16_t> last_ten;
  };
  // Rank places the average of the last five on the kind's ladder: 1043 lies in 1000 to 1100,
  // CALCULATOR, and the Time Trial 492 in 450 to 600, also CALCULATOR. Trend compares it with up
  // to five games before: 1043 against (910 + 905 + 940 + 960 + 990) / 5 = 941 gives +102, 492
  // against (300 + 420) / 2 = 360 gives +132; the rows of one to three games carry none.
  const Expected expected[] = {
      {"Ann Lee",
       13,
       "2026-01-16",
       ann_kind,
       1100,
       1043.0,
       1043,
       3,
       "CALCULATOR",
       "+102",
       {910, 905, 940, 960, 990, 1010, 1005, 1040, 1060, 1100}},
      {"Doe, Alex",
       3,
       "2026-01-12",
       {110, figure_formula, false},
       820,
       800.0,
       800,
       1,
       "LEARNER",
       "",
       {780, 820, 800}},
      {"Sam", 1, "2026-01-10", {203, choose_formula, false}, 640, 640.0, 640, 0, "NOVICE", "", {640}},
      {"Tia Ng",
       7,
       "2026-01-11",
       tia_kind,
       620,
       492.0,
       492,
       3,
       "CALCULATOR",
       "+132",
       {300, 420, 380, 460, 510, 490, 620}},
      {"Zo\xc3\xab Brandt",
       2,
       "2026-01-14",
       {101, calculate_value, false},
       950,
       925.0,
       925,
       2,
       "VETERAN",
       "",
       {900, 950}},
  };
  ASSERT_EQ(rows.size(), std::size(expected));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const ReportRow& row = rows[i];
    const Expected& e = expected[i];
    SCOPED_TRACE(e.name);
    EXPECT_EQ(row.name, e.name);
    EXPECT_EQ(row.games_played, e.games);
    EXPECT_EQ(row.last_date, e.last_date);
    EXPECT_EQ(row.last_kind, e.kind);
    // The last game's text is the kind described in English, the same words the CSV carries.
    EXPECT_EQ(row.last_game, kind_description(e.kind, english_texts()));
    EXPECT_EQ(row.best_score, e.best);
    EXPECT_DOUBLE_EQ(row.recent.average, e.average);
    // shown() is the average as the summary prints it; all of these happen to be whole.
    EXPECT_EQ(row.recent.shown(), e.shown);
    EXPECT_EQ(row.rank, e.rank);
    EXPECT_EQ(row.rank_name, e.rank_name);
    EXPECT_EQ(trend_text(row), e.trend);
    EXPECT_EQ(row.last_ten, e.last_ten);
  }
}

// The expected bytes carry the byte-order mark in front, as this is the spreadsheet form.
TEST_F(ClassFixture, CsvBytesQuoteEveryTextAndKeepTheNamesOwnBytes) {
  ClassHistory history;
  history.add_file(path_);
  EXPECT_EQ(report_csv(history.rows({})), class_csv);
}

TEST(Csv, QuotesAreDoubledAndLineEndsStayInsideTheField) {
  // Every text is quoted, even a plain or empty one; inner quotes are doubled, and line ends and
  // blanks stay inside the field.
  const std::pair<std::string, std::string> cases[] = {
      {"Ann", "\"Ann\""},
      {"Doe, Alex", "\"Doe, Alex\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"two\r\nlines", "\"two\r\nlines\""},
      {"  blanks  ", "\"  blanks  \""},
      {"", "\"\""},
  };
  for (const auto& [text, field] : cases) EXPECT_EQ(csv_quoted(text), field) << text;
}

TEST_F(ClassFixture, FiltersByGameAndByDateRange) {
  ClassHistory history;
  history.add_file(path_);
  struct Case {
    ReportFilter filter;
    std::vector<std::pair<std::string, int>> players;  // name and games played
  };
  // A filter is a first day, a last day and a game code, zero meaning no bound or any game.
  // Example: from the 14th keeps the first pupil's games of the 14th to 16th, three, and one of
  // the other's two practice games; a pupil with no game inside gets no row, so a range after the
  // history gives none.
  const Case cases[] = {
      {{0, 0, 101}, {{"Ann Lee", 1}, {"Zo\xc3\xab Brandt", 2}}},
      {{0, 0, 212}, {{"Tia Ng", 7}}},
      {{20260110, 20260110, 0}, {{"Ann Lee", 1}, {"Sam", 1}, {"Tia Ng", 1}}},
      {{20260114, 0, 0}, {{"Ann Lee", 3}, {"Zo\xc3\xab Brandt", 1}}},
      {{0, 20260105, 0}, {{"Ann Lee", 2}, {"Tia Ng", 1}}},
      {{20260101, 20261231, 203}, {{"Sam", 1}}},
      {{20270101, 0, 0}, {}},
  };
  for (const Case& c : cases) {
    std::vector<std::pair<std::string, int>> got;
    for (const ReportRow& row : history.rows(c.filter)) got.emplace_back(row.name, row.games_played);
    EXPECT_EQ(got, c.players) << filter_description(c.filter, english_texts());
  }
  // Within a date range the best and the average are of the games in it.
  const std::vector<ReportRow> early = history.rows({0, 20260108, 205});
  ASSERT_EQ(early.size(), 1u);
  EXPECT_EQ(early[0].best_score, 910);
  EXPECT_EQ(early[0].last_ten, (std::vector<std::int16_t>{850, 870, 910, 905}));
}

TEST(ClassReport, RecordsWithoutADateCountOnlyWithoutADateRange) {
  TempFolder folder;
  // One dated record and one whose date does not read as a day.
  testing::write_file(folder.file("h.txt"), testing::history_of({{"Ann", "01-05-2026", 101, false, 800, 0},
                                                                 {"Ann", "someday", 101, false, 900, 0}}));
  ClassHistory history;
  history.add_file(folder.file("h.txt"));
  const std::vector<ReportRow> all = history.rows({});
  ASSERT_EQ(all.size(), 1u);
  // Without a range the undated record counts too, and as it is the last one the last date is
  // empty.
  EXPECT_EQ(all[0].games_played, 2);
  EXPECT_EQ(all[0].last_date, "");
  const std::vector<ReportRow> ranged = history.rows({20260101, 0, 0});
  ASSERT_EQ(ranged.size(), 1u);
  // Any date bound drops the undated record, leaving the dated game and its date.
  EXPECT_EQ(ranged[0].games_played, 1);
  EXPECT_EQ(ranged[0].last_date, "2026-01-05");
}

TEST(ClassReport, SeveralFilesMergeEachPlayersGamesByDate) {
  TempFolder folder;
  // The same pupil played at school (a) and at home (b); games of one day keep the files' order.
  testing::write_file(folder.file("a.txt"), testing::history_of({{"Ann", "01-05-2026", 205, false, 900, 0},
                                                                 {"Ann", "01-07-2026", 205, false, 920, 0},
                                                                 {"Ann", "01-09-2026", 205, false, 940, 0},
                                                                 {"Bo", "01-09-2026", 205, false, 700, 0}}));
  testing::write_file(folder.file("b.txt"), testing::history_of({{"Ann", "01-06-2026", 205, false, 1000, 0},
                                                                 {"Ann", "01-07-2026", 205, false, 1010, 0},
                                                                 {"Ann", "01-10-2026", 205, false, 1020, 0},
                                                                 {"Cy", "01-06-2026", 205, false, 600, 0}}));
  ClassHistory history;
  history.add_file(folder.file("a.txt"));
  history.add_file(folder.file("b.txt"));
  const std::vector<ReportRow> rows = history.rows({});
  // Pupils from either file get one row each, sorted by name.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].name, "Ann");
  EXPECT_EQ(rows[0].games_played, 6);
  EXPECT_EQ(rows[0].last_date, "2026-01-10");
  // Games go by date across files, and a day both files share keeps file a's game first: 920
  // before 1010 on the 7th.
  EXPECT_EQ(rows[0].last_ten, (std::vector<std::int16_t>{900, 1000, 920, 1010, 940, 1020}));
  EXPECT_EQ(rows[0].best_score, 1020);
  EXPECT_EQ(rows[1].name, "Bo");
  EXPECT_EQ(rows[2].name, "Cy");
}

// Everything a row holds, for comparing two readings.
std::string described(const std::vector<ReportRow>& rows) {
  // The CSV leaves out a row's last ten scores, so they are appended to make the comparison cover
  // them.
  std::string text = report_csv(rows);
  for (const ReportRow& row : rows) {
    text += row.name + ":";
    for (std::int16_t score : row.last_ten) text += " " + std::to_string(score);
    text += "\n";
  }
  return text;
}

// A large history is read in stretches at once. However a file is cut, the report is the one
// read in a single stretch: the same players and games in the same order, the same counts, and
// a record without a date at the start of a stretch still sorts after the last date before it.
TEST(ClassReport, ReadingInStretchesGivesTheSameReport) {
  TempFolder folder;
  // Undated records go in at these indices, each insertion shifting the later ones; scores of 100
  // + index tell them apart.
  std::vector<FixtureGame> games = testing::class_games;
  // Undated records here and there, some of them where a stretch will begin.
  for (std::size_t at : {0u, 5u, 6u, 13u, 22u})
    games.insert(games.begin() + at, {"Ann Lee", "someday", 205, false, 100 + static_cast<int>(at), 0});
  testing::write_file(folder.file("a.txt"), testing::history_of(games, testing::class_faults));
  // A second file with the same players on other days, merged by date into the first.
  std::vector<FixtureGame> later = testing::class_games;
  // Every game of the second file falls on one day, scores raised by 7 so they differ from the
  // first file's.
  for (FixtureGame& g : later) {
    g.date = "01-09-2026";
    g.score += 7;
  }
  // An undated Time Trial inside the second file.
  later.insert(later.begin() + 3, {"Tia Ng", "never", 212, true, 333, 0});
  testing::write_file(folder.file("b.txt"), testing::history_of(later));

  ClassHistory once;
  // The second argument is the number of stretches; one stretch is the reference reading.
  const HistoryReadCounts once_a = once.add_file(folder.file("a.txt"), 1);
  const HistoryReadCounts once_b = once.add_file(folder.file("b.txt"), 1);
  // a.txt has 35 lines, 26 games, 5 undated and 4 faults, so the higher counts cut it into more
  // stretches than it has lines.
  for (int parts = 2; parts <= 40; ++parts) {
    ClassHistory cut;
    const HistoryReadCounts a = cut.add_file(folder.file("a.txt"), parts);
    const HistoryReadCounts b = cut.add_file(folder.file("b.txt"), parts);
    EXPECT_EQ(std::tie(a.readable, a.records, a.skipped_lines),
              std::tie(once_a.readable, once_a.records, once_a.skipped_lines))
        << parts;
    EXPECT_EQ(std::tie(b.records, b.skipped_lines), std::tie(once_b.records, once_b.skipped_lines)) << parts;
    for (const ReportFilter& filter :
         {ReportFilter{}, ReportFilter{20260105, 20260110, 0}, ReportFilter{0, 0, 205}}) {
      EXPECT_EQ(described(cut.rows(filter)), described(once.rows(filter))) << parts << " parts";
    }
    // Cutting must not split one player into two.
    EXPECT_EQ(cut.player_count(), once.player_count());
  }
}

// A history of some megabytes, large enough for its readers to make room for its games from its
// size: read in one stretch or two, alone or merged with itself, the report is the same.
TEST(ClassReport, ALargeHistoryGivesTheSameReportInEveryReading) {
  TempFolder folder;
  std::vector<std::string> names;
  for (int n = 0; n < 300; ++n) names.push_back("Pupil " + std::to_string(n));
  std::string bytes;
  for (int i = 0; i < 210000; ++i) {
    // 7919 shares no factor with 300, so every run of 300 lines names each pupil once, 700 games
    // each over the file.
    const std::string& name = names[static_cast<std::size_t>(i * 7919 % 300)];
    // Months 1 to 9 rising through the file and days 10 to 19, all real dates; codes run 202 to
    // 222 and scores -200 to 1199.
    const std::string date =
        "0" + std::to_string(1 + i * 9 / 210000) + "-1" + std::to_string(i % 10) + "-2026";
    bytes +=
        testing::history_line({name.c_str(), date.c_str(), 202 + i % 21, i % 5 == 0, i % 1400 - 200, i % 3});
  }
  // 8u << 20 is 8 MiB.
  ASSERT_GT(bytes.size(), 8u << 20);
  testing::write_file(folder.file("h.txt"), bytes);

  ClassHistory once;
  once.add_file(folder.file("h.txt"), 1);
  const std::string expected = described(once.rows({}));
  ClassHistory halves;
  const HistoryReadCounts counts = halves.add_file(folder.file("h.txt"), 2);
  EXPECT_EQ(counts.records, 210000);
  EXPECT_EQ(described(halves.rows({})), expected);
  // The same file again: every player's games twice, each day's from the first file first.
  halves.add_file(folder.file("h.txt"), 2);
  once.add_file(folder.file("h.txt"), 1);
  // Both histories now hold the file twice.
  const std::vector<ReportRow> twice = halves.rows({});
  EXPECT_EQ(described(twice), described(once.rows({})));
  ASSERT_EQ(twice.size(), 300u);
  // 700 games per reading of the file, read twice.
  EXPECT_EQ(twice[0].games_played, 1400);
  // Alone, in as many stretches as a machine has processors or in a few more.
  for (int parts : {0, 3, 8}) {
    ClassHistory cut;
    EXPECT_EQ(cut.add_file(folder.file("h.txt"), parts).records, 210000) << parts;
    EXPECT_EQ(described(cut.rows({})), expected) << parts;
  }
}

// A file is read in stretches at once. However the file is cut and whatever the filter, its rows
// are the ones the whole history gives: here a player whose last game is of a kind last played in
// the first stretch, whose best and latest scores of that kind are spread over several
// stretches, undated and Latin-1 records, a nameless record and lines of junk.
TEST(ClassReport, ReadingTheFileInStretchesGivesTheRowsOfTheWholeHistory) {
  TempFolder folder;
  std::vector<FixtureGame> games = testing::class_games;
  for (std::size_t at : {0u, 5u, 6u, 13u, 22u})
    games.insert(games.begin() + at, {"Ann Lee", "someday", 205, false, 100 + static_cast<int>(at), 0});
  // An early practice game scoring 990, the pupil's best of that kind, standing in the first
  // stretch.
  games.insert(games.begin() + 2, {"Ann Lee", "01-04-2026", 101, false, 990, 0});
  // A record with no name, which must give no row in any reading.
  games.insert(games.begin() + 9, {"", "01-07-2026", 101, false, 500, 0});
  games.insert(games.begin() + 11, {"Jos\xe9", "01-07-2026", 101, false, 640, 0});
  for (int i = 0; i < 14; ++i) {
    // Fourteen more Time Trials over two days and fourteen games of code 203 on one day, so some
    // kinds span several stretches.
    games.push_back({"Tia Ng", i % 2 == 0 ? "01-17-2026" : "01-18-2026", 212, true, 400 + 13 * i, 0});
    games.push_back({"Sam", "01-18-2026", 203, false, 600 + i, 1});
  }
  // The last dated record makes the practice game the last kind, otherwise played only early in
  // the file.
  games.push_back({"Ann Lee", "01-19-2026", 101, false, 720, 0});
  games.push_back({"Jos\xe9", "01-19-2026", 205, false, 650, 0});
  const std::string path = folder.file("h.txt");
  testing::write_file(path, testing::history_of(games, testing::class_faults));

  ClassHistory whole;
  const HistoryReadCounts whole_counts = whole.add_file(path, 1);
  const ReportFilter filters[] = {
      {},          {20260105, 20260110, 0},   {20260108, 0, 0}, {0, 20260109, 0}, {0, 0, 101},
      {0, 0, 205}, {20260104, 20260118, 212}, {20270101, 0, 0},
  };
  const std::string all_rows = described(whole.rows({}));
  // 20 games: the 13 of the fixture, 5 undated, the early 990 and this final one.
  ASSERT_NE(all_rows.find("\"Ann Lee\",20,\"2026-01-19\",\"Practice function 1,"), std::string::npos)
      << all_rows;
  // Every part count from 0 to 40 is checked against every filter.
  for (int parts = 0; parts <= 40; ++parts) {
    ClassHistory cut;
    const HistoryReadCounts counts = cut.add_file(path, parts);
    EXPECT_EQ(std::tie(counts.readable, counts.records, counts.skipped_lines),
              std::tie(whole_counts.readable, whole_counts.records, whole_counts.skipped_lines))
        << parts;
    for (const ReportFilter& filter : filters) {
      EXPECT_EQ(described(cut.rows(filter)), described(whole.rows(filter)))
          << parts << " parts, " << filter_description(filter, english_texts());
    }
  }
  ClassHistory missing;
  // A missing file leaves the history empty.
  EXPECT_FALSE(missing.add_file(folder.file("missing.txt")).readable);
  EXPECT_TRUE(missing.rows({}).empty());
}

TEST(ClassReport, NamesSortIgnoringLetterCaseButStayApart) {
  TempFolder folder;
  testing::write_file(folder.file("h.txt"), testing::history_of({{"bob", "01-05-2026", 101, false, 800, 0},
                                                                 {"Ann", "01-05-2026", 101, false, 800, 0},
                                                                 {"ann", "01-05-2026", 101, false, 810, 0},
                                                                 {"", "01-05-2026", 101, false, 810, 0},
                                                                 {"Bob", "01-05-2026", 101, false, 820, 0}}));
  ClassHistory history;
  history.add_file(folder.file("h.txt"));
  std::vector<std::string> names;
  for (const ReportRow& row : history.rows({})) names.push_back(row.name);
  // Letter case is ignored for sorting but not for telling pupils apart; ties go uppercase first,
  // so Bob precedes bob though met after it, and the nameless record gives no row.
  EXPECT_EQ(names, (std::vector<std::string>{"Ann", "ann", "Bob", "bob"}));
}

// A reader knows a name it has met by its length and a few of its words. Names that agree in all
// of those (the same length, the same first, second and last eight bytes) and differ only in the
// bytes between, and short names a blank or a letter apart, are still each their own player,
// however the records of them alternate.
TEST(ClassReport, NamesAlikeInTheirOuterBytesStayApart) {
  // The four 40-byte names differ only inside a 16-byte middle, at its first, ninth or last byte,
  // so head and tail alone cannot tell them apart.
  const std::string head = "Alexandra Mariel";  // sixteen bytes
  const std::string tail = " Longley";          // eight
  const std::vector<std::string> names = {
      head + "aaaaaaaaaaaaaaaa" + tail,
      head + "aaaaaaaabaaaaaaa" + tail,
      head + "baaaaaaaaaaaaaaa" + tail,
      head + "aaaaaaaaaaaaaaab" + tail,
      head + "aa" + tail,
      head + "ab" + tail,
      "Bo",
      "Bo ",
      "Bob",
  };
  std::vector<FixtureGame> games;
  // Player n plays n + 1 games, 1 to 9, so two players read as one would show in the counts.
  for (int round = 0; round < 12; ++round) {
    for (std::size_t n = 0; n < names.size(); ++n) {
      // Player n plays in the first n + 1 rounds only.
      if (static_cast<std::size_t>(round) <= n)
        games.push_back({names[n].c_str(), "01-05-2026", 101, false, 500, 0});
    }
  }
  TempFolder folder;
  testing::write_file(folder.file("h.txt"), testing::history_of(games));
  ClassHistory history;
  history.add_file(folder.file("h.txt"));
  std::vector<std::pair<std::string, int>> got;
  for (const ReportRow& row : history.rows({})) got.emplace_back(row.name, row.games_played);
  std::vector<std::pair<std::string, int>> expected;
  for (std::size_t n = 0; n < names.size(); ++n) expected.emplace_back(names[n], static_cast<int>(n) + 1);
  std::sort(expected.begin(), expected.end());
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got, expected);
  EXPECT_EQ(history.player_count(), names.size());
}

// A reader reads each date it meets as a day once and keeps it for the records after. Far more
// dates than it keeps at once, each record's far from the one before, still put every game on
// its own day.
TEST(ClassReport, EveryGameKeepsItsOwnDayAmongHundredsOfDates) {
  // 2 years × 12 months × 28 days gives 672 dates, valid in every month.
  std::vector<std::string> dates;
  std::vector<int> days;
  for (int year : {2024, 2025}) {
    for (int month = 1; month <= 12; ++month) {
      for (int day = 1; day <= 28; ++day) {
        char text[16];
        std::snprintf(text, sizeof text, "%02d-%02d-%04d", month, day, year);
        dates.emplace_back(text);
        days.push_back(year * 10000 + month * 100 + day);
      }
    }
  }
  const std::size_t count = dates.size();
  // Game i is played on date order[i], the dates taken in a scattered order.
  std::vector<std::size_t> order(count);
  // 337 shares no factor with 672, so i × 337 mod 672 visits every date once, in scattered order.
  for (std::size_t i = 0; i < count; ++i) order[i] = i * 337 % count;
  std::vector<FixtureGame> games;
  for (std::size_t i = 0; i < count; ++i)
    games.push_back({"Ann", dates[order[i]].c_str(), 101, false, static_cast<int>(i), 0});
  TempFolder folder;
  testing::write_file(folder.file("h.txt"), testing::history_of(games));
  ClassHistory history;
  history.add_file(folder.file("h.txt"));
  // The range runs from 20240101 to 20251228, wherever those dates stand in the file.
  EXPECT_EQ(history.day_range(), std::make_pair(days.front(), days.back()));
  for (std::size_t i = 0; i < count; ++i) {
    const int day = days[order[i]];
    // A one-day filter must find exactly one game, whose score i tells which game landed there.
    const std::vector<ReportRow> rows = history.rows({day, day, 0});
    ASSERT_EQ(rows.size(), 1u) << dates[order[i]];
    EXPECT_EQ(rows[0].games_played, 1) << dates[order[i]];
    EXPECT_EQ(rows[0].best_score, static_cast<int>(i)) << dates[order[i]];
    EXPECT_EQ(rows[0].last_day, day) << dates[order[i]];
  }
}

TEST(ClassReport, FilterDescriptions) {
  const TextCatalogue& english = english_texts();
  // An empty filter reads as all games and all dates; a bound on one side only reads as from or up
  // to.
  EXPECT_EQ(filter_description({}, english), "All games, all dates");
  EXPECT_EQ(filter_description({20260101, 20260630, 205}, english), "Algebra level 4, 2026-01-01 to 2026-06-30");
  EXPECT_EQ(filter_description({20260101, 0, 0}, english), "All games, from 2026-01-01");
  EXPECT_EQ(filter_description({0, 20260630, 110}, english), "Practice function 10, up to 2026-06-30");
}

// The progress chart

TEST_F(ClassFixture, ChartSeriesOfAPlayersGamesOfOneKind) {
  const PlayerGames ann = read_player_games(FileHistoryStore(path_), "Ann Lee");
  // 13 games of two codes, each code listed once in rising order.
  EXPECT_EQ(ann.games.size(), 13u);
  EXPECT_EQ(ann.game_codes(), (std::vector<std::int16_t>{101, 205}));
  // The chart takes only the twelve 205 games; the practice game is left out.
  const ProgressChart chart = make_progress_chart(ann.of_kind(ann_kind), ann_kind, 20, 4, english_texts());

  const double scores[] = {850, 870, 910, 905, 940, 960, 990, 1010, 1005, 1040, 1060, 1100};
  // Averages run over up to the last five: 850, (850 + 870) / 2 = 860, 2630 / 3, (2630 + 905) / 4
  // = 883.75, then five at a time, e.g. (870 + 910 + 905 + 940 + 960) / 5 = 917.
  const double averages[] = {850, 860, 2630.0 / 3, 883.75, 895, 917, 941, 961, 981, 1001, 1021, 1043};
  ASSERT_EQ(chart.scores.size(), std::size(scores));
  ASSERT_EQ(chart.moving_average.size(), std::size(averages));
  for (std::size_t i = 0; i < std::size(scores); ++i) {
    // Games are numbered from 1 along the x axis.
    EXPECT_EQ(chart.scores[i], (ChartPoint{static_cast<double>(i + 1), scores[i]})) << i;
    EXPECT_DOUBLE_EQ(chart.moving_average[i].x, static_cast<double>(i + 1));
    EXPECT_DOUBLE_EQ(chart.moving_average[i].y, averages[i]) << i;
  }
  ASSERT_TRUE(chart.best.has_value());
  EXPECT_EQ(*chart.best, (ChartPoint{12, 1100}));
  // The x range leaves one step of room on each side of games 1 to 12.
  EXPECT_EQ(chart.x_low, 0);
  EXPECT_EQ(chart.x_high, 13);
  EXPECT_EQ(chart.sentence, "Average of your last 5 Algebra level 4 games: 1043, up 102 from the 5 before");
}

// Thinning a line for a plot of few pixel columns

TEST(LineThinning, AShortLineIsKeptWhole) {
  const std::vector<ChartPoint> line = {{1, 850}, {2, 870}, {3, 700}, {4, 910}, {5, 905}, {6, 940}};
  // Two columns over six points stay within four per column, so nothing is dropped; zero columns
  // also returns the line unchanged.
  EXPECT_EQ(thinned_line(line, 0, 7, 2), line);  // up to four points per column
  EXPECT_EQ(thinned_line(line, 0, 7, 0), line);
  EXPECT_EQ(thinned_line({}, 0, 1, 100), std::vector<ChartPoint>{});
}

TEST(LineThinning, EachColumnKeepsItsFirstLowestHighestAndLastInOrder) {
  // Four columns of five games each.
  const double scores[] = {500, 900, 300, 100, 400,  // highest, then lowest
                           600, 600, 600, 600, 600,  // all alike: the first and the last
                           300, 200, 250, 800, 700,  // lowest, then highest
                           400, 999, 500, 50,  60};  // highest, then lowest
  std::vector<ChartPoint> line;
  for (std::size_t i = 0; i < std::size(scores); ++i) line.push_back({static_cast<double>(i + 1), scores[i]});
  // With x from 0.5 to 20.5 in four columns each is five games wide: (5 - 0.5) × 4 / 20 = 0.9 puts
  // game 5 in column 0 and game 6, at 1.1, in column 1. Each column keeps, in x order, its first,
  // lowest, highest and last points; an all-alike column keeps only its first and last.
  const std::vector<ChartPoint> expected = {{1, 500},  {2, 900},  {4, 100},  {5, 400},  {6, 600},
                                            {10, 600}, {11, 300}, {12, 200}, {14, 800}, {15, 700},
                                            {16, 400}, {17, 999}, {19, 50},  {20, 60}};
  EXPECT_EQ(thinned_line(line, 0.5, 20.5, 4), expected);
}

TEST(LineThinning, TheThinnedLineTouchesTheSamePixelsOfEveryColumn) {
  // A property over many long lines: every kept point is one of the line's, in order; each
  // column keeps at most four, among them its first, last, lowest and highest values.
  std::mt19937 random(7);
  for (int trial = 0; trial < 40; ++trial) {
    // Lines of 200 to 20000 games against 3 to 900 columns, mostly far more points than could be
    // kept whole.
    const int games = std::uniform_int_distribution<int>(200, 20000)(random);
    const int columns = std::uniform_int_distribution<int>(3, 900)(random);
    std::uniform_int_distribution<int> score(-500, 1400);
    std::vector<ChartPoint> line;
    for (int i = 1; i <= games; ++i)
      line.push_back({static_cast<double>(i), static_cast<double>(score(random))});
    const double x_low = 0, x_high = games + 1;
    const std::vector<ChartPoint> thin = thinned_line(line, x_low, x_high, columns);
    // The mapping from x to column the checks rely on: x_low to x_high split evenly into columns.
    const auto column_of = [&](double x) {
      return static_cast<int>(std::floor((x - x_low) * columns / (x_high - x_low)));
    };
    struct Column {
      int count = 0;
      // Low and high start beyond every drawn score, which lies from -500 to 1400.
      double first = 0, last = 0, low = 1e9, high = -1e9;
    };
    const auto columns_of = [&](const std::vector<ChartPoint>& points) {
      std::vector<Column> out(static_cast<std::size_t>(columns));
      for (const ChartPoint& p : points) {
        Column& c = out[static_cast<std::size_t>(column_of(p.x))];
        if (c.count++ == 0) c.first = p.y;
        c.last = p.y;
        c.low = std::min(c.low, p.y);
        c.high = std::max(c.high, p.y);
      }
      return out;
    };
    const std::vector<Column> all = columns_of(line), kept = columns_of(thin);
    ASSERT_LE(thin.size(), 4u * static_cast<std::size_t>(columns)) << trial;
    for (std::size_t i = 0; i < thin.size(); ++i) {
      // x is a game number from 1, so it indexes back into the full line.
      const auto game = static_cast<std::size_t>(thin[i].x) - 1;
      ASSERT_EQ(thin[i], line[game]) << trial;
      if (i > 0) {
        ASSERT_LT(thin[i - 1].x, thin[i].x) << trial;
      }
    }
    for (std::size_t c = 0; c < all.size(); ++c) {
      EXPECT_LE(kept[c].count, 4) << trial << " column " << c;
      // A column keeps points exactly when it had any, and then the same first, last, lowest and
      // highest values.
      EXPECT_EQ(kept[c].count > 0, all[c].count > 0) << trial << " column " << c;
      EXPECT_EQ(kept[c].first, all[c].first) << trial << " column " << c;
      EXPECT_EQ(kept[c].last, all[c].last) << trial << " column " << c;
      EXPECT_EQ(kept[c].low, all[c].low) << trial << " column " << c;
      EXPECT_EQ(kept[c].high, all[c].high) << trial << " column " << c;
    }
  }
}

TEST(ProgressChart, TheFirstGameWithTheBestScoreIsMarked) {
  const std::vector<PlayedGame> games = {{900, 0}, {1000, 0}, {950, 0}, {1000, 0}};
  // Scores of 1000 at games 2 and 4: the earlier one is marked; with no games nothing is.
  EXPECT_EQ(*make_progress_chart(games, ann_kind, 10, 0, english_texts()).best, (ChartPoint{2, 1000}));
  EXPECT_FALSE(make_progress_chart({}, ann_kind, 10, 0, english_texts()).best.has_value());
}

TEST(ProgressChart, BandsAreTheSummarysLadderOfTheKind) {
  struct Band {
    double low, high;
    const char* label;
  };
  // Each band runs from one rung to the next, labelled with its rung and rank; the lowest is
  // labelled 0 but drawn from 700, or 100 for a Time Trial, and the top band ends at 1300.
  const Band ten_problem[] = {{700, 800, "0 NOVICE"},           {800, 900, "800 LEARNER"},
                              {900, 1000, "900 VETERAN"},       {1000, 1100, "1000 CALCULATOR"},
                              {1100, 1150, "1100 MATH PRO"},    {1150, 1200, "1150 MATH WHIZ"},
                              {1200, 1230, "1200 MATH GENIUS"}, {1230, 1300, "1230 QUORVANT"}};
  const Band time_trial[] = {{100, 150, "0 NOVICE"},           {150, 300, "150 LEARNER"},
                             {300, 450, "300 VETERAN"},        {450, 600, "450 CALCULATOR"},
                             {600, 750, "600 MATH PRO"},       {750, 1000, "750 MATH WHIZ"},
                             {1000, 1250, "1000 MATH GENIUS"}, {1250, 1300, "1250 QUORVANT"}};
  const std::vector<PlayedGame> ann = {{850, 0}, {1100, 0}};
  const std::vector<PlayedGame> tia = {{300, 0}, {620, 0}};
  for (const auto& [games, kind, bands] : {std::tuple{ann, ann_kind, std::span<const Band>(ten_problem)},
                                           std::tuple{tia, tia_kind, std::span<const Band>(time_trial)}}) {
    const ProgressChart chart = make_progress_chart(games, kind, 10, 0, english_texts());
    ASSERT_EQ(chart.bands.size(), bands.size());
    // The y range is the bands' outer edges.
    EXPECT_EQ(chart.y_low, bands.front().low);
    EXPECT_EQ(chart.y_high, bands.back().high);
    for (std::size_t i = 0; i < bands.size(); ++i) {
      EXPECT_EQ(chart.bands[i].index, static_cast<int>(i));
      EXPECT_EQ(chart.bands[i].low, bands[i].low) << i;
      EXPECT_EQ(chart.bands[i].high, bands[i].high) << i;
      EXPECT_EQ(chart.bands[i].label, bands[i].label) << i;
    }
  }
}

TEST(ProgressChart, TheRangeGrowsToHoldEveryScore) {
  // Scores below and above the ladder widen the range outward to -200 and 1400, and the outer
  // bands stretch with it.
  const ProgressChart chart = make_progress_chart({{-120, 0}, {1320, 0}}, ann_kind, 10, 0, english_texts());
  EXPECT_EQ(chart.y_low, -200);
  EXPECT_EQ(chart.y_high, 1400);
  EXPECT_EQ(chart.bands.front().low, -200);
  EXPECT_EQ(chart.bands.back().high, 1400);
}

TEST(ProgressChart, GameAxisLabelsFitTheirSlots) {
  struct Case {
    std::size_t games;
    int number_slots;
    std::vector<std::string> numbers;
  };
  // Labels are game 1 and multiples of a step that grows until they fit the slots: 12 games in 5
  // slots step by 5, giving 1, 5, 10; 30 in 3 step by 20; 10000 in 14 step by 1000, eleven labels.
  const Case cases[] = {
      {1, 10, {"1"}},
      {5, 10, {"1", "2", "3", "4", "5"}},
      {12, 5, {"1", "5", "10"}},
      {30, 10, {"1", "5", "10", "15", "20", "25", "30"}},
      {30, 3, {"1", "20"}},
      {10000, 14, {"1", "1000", "2000", "3000", "4000", "5000", "6000", "7000", "8000", "9000", "10000"}},
  };
  for (const Case& c : cases) {
    const std::vector<PlayedGame> games(c.games, PlayedGame{900, 20260105});
    std::vector<std::string> numbers;
    // The last argument is how many labels may carry a date; zero gives none.
    for (const GameAxisLabel& label : game_axis_labels(games, c.number_slots, 0)) {
      numbers.push_back(label.number);
      EXPECT_EQ(label.x, std::stod(label.number));
      EXPECT_EQ(label.date, "");
    }
    EXPECT_EQ(numbers, c.numbers) << c.games << " games";
    EXPECT_LE(numbers.size(), static_cast<std::size_t>(c.number_slots));
  }
}

TEST(ProgressChart, DatesGoUnderAsManyLabelsAsTheyFit) {
  std::vector<PlayedGame> games;
  for (int i = 1; i <= 30; ++i) games.push_back({900, 20260100 + i});
  const std::vector<GameAxisLabel> labels = game_axis_labels(games, 10, 3);
  std::vector<std::string> dates;
  for (const GameAxisLabel& label : labels) dates.push_back(label.date);
  // Seven labels (1, 5, 10, ... 30), three dates: every third label has one.
  EXPECT_EQ(dates, (std::vector<std::string>{"2026-01-01", "", "", "2026-01-15", "", "", "2026-01-30"}));
}

TEST(ProgressSentence, SaysWhatChanged) {
  struct Case {
    std::vector<std::int16_t> scores;
    GameKind kind;
    const char* sentence;
  };
  // Six scores compare the last five, averaging 900, with the one game before, 1000, hence down
  // 100; with three there is no comparison. (900 + 901) / 2 = 900.5 shows as 900, the same; shown
  // values are floored, so -31 / 5 = -6.2 shows as -7, and -7 against -5 is down 2.
  const Case cases[] = {
      {{}, ann_kind, "No games of this kind yet"},
      {{640}, {203, choose_formula, false}, "Your first Algebra level 2 game: 640"},
      {{780, 820, 800},
       {110, figure_formula, false},
       "Average of your last 3 Practice function 10 games: 800"},
      {{300, 420, 380, 460, 510, 490, 620},
       tia_kind,
       "Average of your last 5 Algebra level 11 Time Trial games: 492, up 132 from the 2 before"},
      {{1000, 900, 900, 900, 900, 900},
       ann_kind,
       "Average of your last 5 Algebra level 4 games: 900, down 100 from the game before"},
      {{900, 901, 900, 900, 900, 900, 900},
       ann_kind,
       "Average of your last 5 Algebra level 4 games: 900, the same as the 2 before"},
      // Both averages are shown by their integer part, as on the score summary, and so is the change.
      {{999, 1000, 1000, 1000, 1000, 1001, 1000, 1000, 1000, 1000, 1000},
       ann_kind,
       "Average of your last 5 Algebra level 4 games: 1000, the same as the 5 before"},
      {{-5, -6, -7, -8, -9, -1},
       {101, calculate_value, false},
       "Average of your last 5 Practice function 1 games: -7, down 2 from the game before"},
  };
  for (const Case& c : cases) EXPECT_EQ(progress_sentence(c.scores, c.kind, english_texts()), c.sentence);
}

TEST(LadderNames, ComeFromTheSummarysRows) {
  // The flag picks the Time Trial ladder, where rung 3 is 450.
  EXPECT_EQ(ladder_label(0, false, english_texts()), "0 NOVICE");
  EXPECT_EQ(ladder_label(3, true, english_texts()), "450 CALCULATOR");
  EXPECT_EQ(ladder_rank(4, false, english_texts()), "MATH PRO");
  EXPECT_EQ(ladder_rank(7, true, english_texts()), "QUORVANT");
  EXPECT_EQ(ladder_rank(1, false, english_texts()), "LEARNER");
}

// The command line

TEST(ReportCommandLine, OnlyOurOptionsTakeTheProgramAwayFromTheGame) {
  // Other options such as -platform xcb leave the game to start; any option of the report's own,
  // --help and --csv=... included, turns the program into the report.
  EXPECT_FALSE(is_report_command_line({}));
  EXPECT_FALSE(is_report_command_line({"-platform", "xcb"}));
  EXPECT_TRUE(is_report_command_line({"--report"}));
  EXPECT_TRUE(is_report_command_line({"--help"}));
  EXPECT_TRUE(is_report_command_line({"--csv=x.csv"}));
}

TEST(ReportCommandLine, Parsing) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
    std::string csv = {}, pdf = {};
    std::vector<std::string> files = {};
    int from = 0, to = 0;
  };
  // With no file given the report reads vexdata.txt; -- ends the options so a file name may start
  // with dashes, and - as the CSV path stands for standard output, which a PDF may not use.
  // Without --report any other option is refused.
  const Case cases[] = {
      {{"--report"}, "", "", "", {"vexdata.txt"}},
      {{"--report", "a.txt", "b.txt"}, "", "", "", {"a.txt", "b.txt"}},
      {{"--report", "--csv", "out.csv", "a.txt"}, "", "out.csv", "", {"a.txt"}},
      {{"--report", "--pdf=out.pdf"}, "", "", "out.pdf", {"vexdata.txt"}},
      {{"--report", "--from", "2026-01-05", "--to=2026-01-31"},
       "",
       "",
       "",
       {"vexdata.txt"},
       20260105,
       20260131},
      {{"--report", "--", "--odd-name.txt"}, "", "", "", {"--odd-name.txt"}},
      {{"--report", "--csv", "-"}, "", "-", "", {"vexdata.txt"}},
      {{"--report", "--from", "2026-02-30"}, "not a date: 2026-02-30 (write YYYY-MM-DD)"},
      {{"--report", "--from"}, "--from needs a value"},
      {{"--report", "--csv", "a", "--pdf", "b"}, "give either --csv or --pdf, not both"},
      {{"--report", "--pdf", "-"}, "a PDF goes to a file, not to standard output"},
      {{"--report", "--from", "2026-02-01", "--to", "2026-01-01"}, "--from is after --to"},
      {{"--report", "--colour"}, "unknown option --colour"},
      {{"--csv", "x.csv"}, "the options need --report"},
  };
  for (const Case& c : cases) {
    const ReportCommand command = parse_report_command(c.args);
    SCOPED_TRACE(c.args.size() > 1 ? c.args[1] : c.args[0]);
    EXPECT_EQ(command.error, c.error);
    // On an error the other fields are not checked.
    if (!c.error.empty()) continue;
    EXPECT_TRUE(command.report);
    EXPECT_EQ(command.csv_path, c.csv);
    EXPECT_EQ(command.pdf_path, c.pdf);
    EXPECT_EQ(command.history_paths, c.files);
    EXPECT_EQ(command.filter.from_day, c.from);
    EXPECT_EQ(command.filter.to_day, c.to);
  }
  EXPECT_TRUE(parse_report_command({"--report", "--help"}).help);
}

TEST(ReportCommandLine, TallyCountsFaultyFilesAndLines) {
  ReadTally tally;
  // Counts are readable, records and skipped lines.
  tally.add("good.txt", {true, 10, 0});
  EXPECT_EQ(tally.summary(), "");
  EXPECT_EQ(tally.exit_status(), exit_report_written);
  // A file with some skipped lines still counts as read and leaves the status unchanged.
  tally.add("torn.txt", {true, 10, 1});
  EXPECT_EQ(tally.exit_status(), exit_report_written);
  tally.add("missing.txt", {false, 0, 0});
  tally.add("junk.txt", {true, 0, 3});
  // An empty file holds no record either.
  tally.add("empty.txt", {true, 0, 0});
  EXPECT_EQ(tally.messages, (std::vector<std::string>{"torn.txt: 1 line skipped, not history records",
                                                      "missing.txt: cannot be read",
                                                      "junk.txt: no history records (3 lines skipped)",
                                                      "empty.txt: no history records"}));
  EXPECT_EQ(tally.summary(), "2 of 5 history files read; 1 unreadable, 2 without records, 4 lines skipped");
  // After the unreadable and recordless files the status changes, where skipped lines alone left
  // it.
  EXPECT_EQ(tally.exit_status(), exit_some_histories_unread);
}

}  // namespace
}  // namespace zenquo
