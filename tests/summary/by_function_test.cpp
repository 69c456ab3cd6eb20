// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the class report by function and of the roster.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "records/history_fixture.h"
#include "summary/answers_fixture.h"
#include "summary/by_function.h"
#include "summary/roster.h"

namespace zenquo {
namespace {

using testing::FixtureAnswer;
using testing::Given;

// The report learns from a class as the game learns from a pupil: for one file, every cell is
// what the mastery rules say after the same answers in the same order.
TEST(ClassAnswers, OneFileGivesTheBandsTheMasteryRulesGive) {
  // A fixed seed and std::mt19937, whose sequence the standard fixes, make the 3000 answers the
  // same on every run and platform.
  std::mt19937 random(5);
  const char* names[] = {"Ann", "Bo", "Cy", "Di"};
  std::vector<AnswerRecord> records;
  Mastery mastery;
  for (int i = 0; i < 3000; ++i) {
    // Four names times three values of the fourth field give the twelve rows asserted below; the
    // third field is drawn at random rather than rising, so the cells can equal what mastery
    // learnt in creation order only if the report keeps one file's answers in file order.
    const FixtureAnswer a{names[random() % 4],
                          "2026-02-03",
                          static_cast<int>(random() % 86400),
                          static_cast<int>(random() % 3),
                          1 + static_cast<int>(random() % 21),
                          static_cast<Given>(random() % 3)};
    records.push_back(testing::answer_record(a));
    // The reference learns each answer as it is made, the order the report must reproduce.
    mastery.learn(records.back());
  }
  ClassAnswers answers;
  answers.add(records);
  const std::vector<ByFunctionRow> rows = answers.rows();
  // Twelve rows means every name was met in every way; with this seed all pairs occur among the
  // 3000 draws.
  ASSERT_EQ(rows.size(), 12u);
  int bands_seen[4] = {};
  for (const ByFunctionRow& row : rows) {
    for (int f = 1; f <= function_count; ++f) {
      const FunctionMastery m = mastery.of(row.name, row.way, f);
      // functions is indexed from zero, so function f sits at f - 1.
      const FunctionCell& cell = row.functions[static_cast<std::size_t>(f - 1)];
      EXPECT_EQ(cell.band, m.band) << row.name << " way " << row.way << " function " << f;
      EXPECT_EQ(cell.answers, m.answers);
      // Counts are kept by the band's integer value, so the array must have room for every
      // MasteryBand value.
      ++bands_seen[static_cast<int>(cell.band)];
    }
  }
  // The draw gives every band but not seen, so that the comparison says something.
  EXPECT_GT(bands_seen[static_cast<int>(MasteryBand::sure)], 0);
  EXPECT_GT(bands_seen[static_cast<int>(MasteryBand::learning)], 0);
  EXPECT_GT(bands_seen[static_cast<int>(MasteryBand::not_yet)], 0);
}

// Answers of two files go in by their date and time, not file after file: learning a pupil's home
// answers after all of school's would rate the functions on another history.
TEST(ClassAnswers, TwoFilesAreLearntInTheOrderTheAnswersWereGiven) {
  std::mt19937 random(9);
  std::vector<AnswerRecord> first, second, in_order;
  Mastery mastery;
  for (int i = 0; i < 2000; ++i) {
    // The third field rises with i, so creation order is the order the answers were given;
    // functions stay within 1 to 4, which is why the check below stops at 4.
    const FixtureAnswer a{
        i % 3 == 0 ? "Ann" : "Bo",       "2026-02-03", 30000 + i, 0, 1 + static_cast<int>(random() % 4),
        static_cast<Given>(random() % 3)};
    in_order.push_back(testing::answer_record(a));
    mastery.learn(in_order.back());
    (random() % 2 == 0 ? first : second).push_back(in_order.back());
  }
  ClassAnswers answers;
  // The second file goes in before the first, so file order is neither time order nor creation
  // order; only a merge by time matches the reference.
  answers.add(second);
  answers.add(first);
  for (const ByFunctionRow& row : answers.rows()) {
    for (int f = 1; f <= 4; ++f) {
      EXPECT_EQ(row.functions[static_cast<std::size_t>(f - 1)].band, mastery.of(row.name, row.way, f).band)
          << row.name << " function " << f;
    }
  }
}

// A function met in `answers` answers, at `band`.
FunctionCell seen(MasteryBand band, int answers) {
  // Only band and answer count are set; every other field keeps its default.
  FunctionCell cell;
  cell.band = band;
  cell.answers = answers;
  return cell;
}

TEST(ByFunctionRow, NeedsHelpWithTwoFunctionsAtNotYetAfterFiveAnswersEach) {
  struct Case {
    const char* what;
    std::vector<FunctionCell> cells;  // functions 1, 2, ...
    bool needs_help;
  };
  // As the cases show the rule: help is needed when at least two functions are at not_yet with at
  // least five answers each, and a third, early one does not undo the two that qualify.
  const Case cases[] = {
      {"two after five each", {seen(MasteryBand::not_yet, 5), seen(MasteryBand::not_yet, 5)}, true},
      {"one of them after four", {seen(MasteryBand::not_yet, 5), seen(MasteryBand::not_yet, 4)}, false},
      {"only one", {seen(MasteryBand::not_yet, 9), seen(MasteryBand::learning, 9)}, false},
      {"three, one early",
       {seen(MasteryBand::not_yet, 4), seen(MasteryBand::not_yet, 6), seen(MasteryBand::not_yet, 7)},
       true},
      {"sure and learning", {seen(MasteryBand::sure, 9), seen(MasteryBand::learning, 9)}, false},
  };
  for (const Case& c : cases) {
    ByFunctionRow row;
    // Only the listed functions are set; the others keep the default FunctionCell.
    for (std::size_t i = 0; i < c.cells.size(); ++i) row.functions[i] = c.cells[i];
    EXPECT_EQ(row.needs_help(), c.needs_help) << c.what;
  }
}

TEST(Roster, ReadsWhatSpreadsheetsWriteAndSkipsWhatIsNoPupil) {
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<std::vector<std::string>> pupils;  // name, id, group
    long skipped;
  };
  // Blank rows, ,, among them, are passed over uncounted, while a row with no name, an unclosed or
  // misplaced quote, a line end inside quotes, a repeated name or junk costs one skipped row; a
  // header is recognised in any column order and letter case. The junk bytes get an explicit
  // length of 7 because they begin with a NUL, which would otherwise end the literal at once.
  const Case cases[] = {
      {"no header, LF", "Ann,1,7a\nBo,2,7b\n", {{"Ann", "1", "7a"}, {"Bo", "2", "7b"}}, 0},
      {"a header in another order, CR LF, a mark",
       "\xEF\xBB\xBFid,GROUP,Name\r\n1,7a,Ann\r\n",
       {{"Ann", "1", "7a"}},
       0},
      {"a header without a group", "Name,Id\r\nAnn,1\r\n", {{"Ann", "1", ""}}, 0},
      {"quotes, commas, doubled quotes", "\"Doe, Al\",\"x\"\"y\",\"7a\"\r\n", {{"Doe, Al", "x\"y", "7a"}}, 0},
      {"lone CR", "Ann,1,7a\rBo,2,7b\r", {{"Ann", "1", "7a"}, {"Bo", "2", "7b"}}, 0},
      {"blank rows are passed over", "\r\n,,\r\nAnn,1,7a\r\n\r\n", {{"Ann", "1", "7a"}}, 0},
      {"no name", ",1,7a\r\nAnn,2,7b\r\n", {{"Ann", "2", "7b"}}, 1},
      {"a quote that never closes costs its own line", "\"Ann,1,7a\r\nBo,2,7b\r\n", {{"Bo", "2", "7b"}}, 1},
      {"text after a closing quote", "\"Ann\"x,1,7a\r\nBo,2,7b\r\n", {{"Bo", "2", "7b"}}, 1},
      {"a line end inside a quoted name", "\"An\r\nn\",1,7a\r\nBo,2,7b\r\n", {{"Bo", "2", "7b"}}, 1},
      {"a name given twice keeps the first", "Ann,1,7a\r\nAnn,2,7b\r\n", {{"Ann", "1", "7a"}}, 1},
      {"Latin-1", "J\xfcrgen,1,7a\r\n", {{"J\xc3\xbcrgen", "1", "7a"}}, 0},
      {"blanks around fields", "  Ann , 1 ,7a \r\n", {{"Ann", "1", "7a"}}, 0},
      {"only a name", "Ann\r\n", {{"Ann", "", ""}}, 0},
      {"binary junk", std::string("\0\x01\x02,\"\xff\n", 7), {}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const RosterReading reading = parse_roster(c.bytes);
    // readable only says whether the bytes could be read; it stays true even when every row is
    // skipped.
    EXPECT_TRUE(reading.readable);
    EXPECT_EQ(reading.skipped_rows, c.skipped);
    EXPECT_EQ(reading.roster.size(), c.pupils.size());
    for (const auto& pupil : c.pupils) {
      // find yields a pointer, null when no pupil matches.
      const RosterEntry* entry = reading.roster.find(pupil[0]);
      ASSERT_NE(entry, nullptr) << pupil[0];
      EXPECT_EQ(entry->id, pupil[1]);
      EXPECT_EQ(entry->group, pupil[2]);
    }
  }
}

TEST(Roster, MatchesANameWrittenInOtherLetterCaseOnlyWhenThatIsUnambiguous) {
  // Two entries differ only in letter case, which makes a case-blind lookup of that name
  // ambiguous.
  const RosterReading reading = parse_roster("Ann Lee,1,7a\r\nSam,2,7b\r\nSAM,3,7c\r\n");
  // Another letter case and a trailing blank still find the single pupil of that name.
  ASSERT_NE(reading.roster.find("ann lee "), nullptr);
  EXPECT_EQ(reading.roster.find("ann lee ")->id, "1");
  EXPECT_EQ(reading.roster.find("Sam")->id, "2");
  // No exact match and two case-blind ones, so neither pupil is returned.
  EXPECT_EQ(reading.roster.find("sam"), nullptr);
  // Missing names come out once each, in first-seen order, and an ambiguous name counts as
  // missing.
  EXPECT_EQ(missing_from_roster(reading.roster, {"Bo", "Ann Lee", "Bo", "sam"}),
            (std::vector<std::string>{"Bo", "sam"}));
}

TEST(Roster, AFileThatIsNoRosterIsNotRead) {
  testing::TempFolder folder;
  EXPECT_FALSE(read_roster(folder.file("missing.csv")).readable);
  // A folder and an endless device are no roster; the read must still return, marked unreadable.
  EXPECT_FALSE(read_roster(folder.path()).readable);
  EXPECT_FALSE(read_roster("/dev/zero").readable);
  testing::write_file(folder.file("roster.csv"), "Ann,1,7a\r\n");
  EXPECT_EQ(read_roster(folder.file("roster.csv")).roster.size(), 1u);
}

TEST(RosterColumns, GoAfterEachNameOfTheClassReport) {
  // The id =1 would start a formula in a spreadsheet.
  const RosterReading reading = parse_roster("\"A \"\"B\"\"\",=1,7a\r\n");
  const std::string csv =
      std::string(utf8_byte_order_mark) + "\"Name\",\"Games played\"\r\n\"A \"\"B\"\"\",3\r\n\"C\",4\r\n";
  // Id and Group go in after Name, matched to rows through the names given in row order; the
  // formula-like id gains a leading apostrophe, a name absent from the roster gets two empty
  // fields, and the byte-order mark stays in front.
  EXPECT_EQ(with_roster_columns(csv, {"A \"B\"", "C"}, reading.roster),
            std::string(utf8_byte_order_mark) +
                "\"Name\",\"Id\",\"Group\",\"Games played\"\r\n\"A "
                "\"\"B\"\"\",\"'=1\",\"7a\",3\r\n\"C\",\"\",\"\",4\r\n");
}

}  // namespace
}  // namespace zenquo
