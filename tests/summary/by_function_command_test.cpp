// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's report by function and its roster, run as the real program: what it prints
// and says is what a teacher's script gets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "summary/answers_fixture.h"
#include "summary/class_fixture.h"
#include "summary/class_report.h"
#include "summary/report_process.h"

namespace zenquo {
namespace {

using testing::function_header;
using testing::function_row;
using testing::read_file;
using testing::run_report;
using testing::TempFolder;
using testing::write_file;

// Expected only in front of output meant for a spreadsheet; the --raw cases expect the header
// first, with nothing before it.
const std::string bom = "\xEF\xBB\xBF";

// The fixture's rows, by name, then way to play.
std::string fixture_rows(bool with_roster) {
  // With a roster, every row gains a quoted id and group right after the name; without one this
  // adds nothing, so the same rows match both headers.
  const auto ids = [with_roster](const char* id, const char* group) {
    // Both branches yield std::string so the conditional has one type; an empty id and group still
    // give two empty quoted fields, as for the pupil the roster lacks.
    return with_roster ? ",\"" + std::string(id) + "\",\"" + group + "\"" : std::string();
  };
  // The rows must stand in the report's order, by name and then by way to play; each list pairs a
  // function number with its band text, and the doubled quotes in the last pupil's id are the CSV
  // escaping of the roster's id.
  return function_row("\"Ann Lee\"" + ids("A-17", "7b") + ",\"Calculate Value\",13",
                      {{1, "sure"}, {2, "not yet"}, {3, "not yet"}}, true) +
         function_row("\"Ann Lee\"" + ids("A-17", "7b") + ",\"Figure Formula and Calculate\",3",
                      {{5, "learning"}}, false) +
         function_row("\"Bo\"" + ids("", "") + ",\"Calculate Value\",8", {{1, "sure"}, {2, "not yet"}},
                      false) +
         function_row("\"Doe, Alex\"" + ids("B \"\"2\"\"", "7a") + ",\"Choose Formula\",8",
                      {{2, "not yet"}, {3, "not yet"}}, false);
}

// One run of the program: a label for the trace, its arguments, and the exact standard output,
// standard error and exit status it must give.
struct CommandCase {
  const char* what;
  std::vector<std::string> args;
  std::string out;
  std::string err;
  int status;
};

TEST(ByFunctionCommand, PrintsTheTableOfExpectedRows) {
  // A roster as a spreadsheet saves it: a byte-order mark, CR LF, a header in its own order, a
  // quoted name with a comma, a doubled quote, a blank line and rows that are no pupil at all.
  const std::string roster = bom +
                             "Group,Name,ID\r\n"
                             "7b,Ann Lee,A-17\r\n"
                             "\r\n"
                             "7a,\"Doe, Alex\",\"B \"\"2\"\"\"\r\n"
                             ",,\r\n"
                             "7c,,C-1\r\n"
                             "7c,\"Unclosed,C-2\r\n"
                             "7d,Cy Young,D-4\r\n";
  // The roster above loses two rows: the name-less 7c,,C-1 and the row whose quote never closes;
  // the blank line and ,, are passed over uncounted, and a roster pupil without answers gives no
  // message. Status 0 marks a full report, 1 a report from only some files, 2 no report at all.
  const std::vector<CommandCase> cases = {
      {"the answers of the current folder, for a spreadsheet",
       {"--by-function"},
       bom + function_header(false) + fixture_rows(false),
       "",
       0},
      {"for a program",
       {"--by-function", "--raw", "vexanswers.txt"},
       function_header(false) + fixture_rows(false),
       "",
       0},
      {"with the roster: Bo keeps his row, without an id, and is named",
       {"--by-function", "--raw", "--roster", "roster.csv"},
       function_header(true) + fixture_rows(true),
       "zenquo: roster.csv: 2 rows skipped, not pupils\n"
       "zenquo: not in the roster roster.csv: Bo\n",
       0},
      {"the class report with the roster gains Id and Group after the name",
       {"--report", "--raw", "--roster", "roster.csv", "vexdata.txt"},
       "\"Name\",\"Id\",\"Group\",\"Games played\",\"Last game date\",\"Last game\",\"Best score\",\"Average "
       "of last 5\",\"Rank\",\"Trend\"\r\n"
       "\"Ann Lee\",\"A-17\",\"7b\",13,\"2026-01-16\",\"Algebra level 4, Calculate Value, Ten Problem "
       "Game\",1100,1043,\"CALCULATOR\",+102\r\n"
       "\"Doe, Alex\",\"B \"\"2\"\"\",\"7a\",3,\"2026-01-12\",\"Practice function 10, Figure Formula and "
       "Calculate, Ten Problem Game\",820,800,\"LEARNER\",\r\n"
       "\"Sam\",\"\",\"\",1,\"2026-01-10\",\"Algebra level 2, Choose Formula, Ten Problem "
       "Game\",640,640,\"NOVICE\",\r\n"
       "\"Tia Ng\",\"\",\"\",7,\"2026-01-11\",\"Algebra level 11, Calculate Value, Time Trial "
       "Game\",620,492,\"CALCULATOR\",+132\r\n"
       "\"Zo\xc3\xab Brandt\",\"\",\"\",2,\"2026-01-14\",\"Practice function 1, Calculate Value, Ten Problem "
       "Game\",950,925,\"VETERAN\",\r\n",
       "zenquo: roster.csv: 2 rows skipped, not pupils\n"
       "zenquo: vexdata.txt: 4 lines skipped, not history records\n"
       "zenquo: 1 of 1 history file read; 0 unreadable, 0 without records, 4 lines skipped\n"
       "zenquo: not in the roster roster.csv: Sam\n"
       "zenquo: not in the roster roster.csv: Tia Ng\n"
       "zenquo: not in the roster roster.csv: Zo\xc3\xab Brandt\n",
       0},
      {"a missing answer file and a file of junk are counted",
       {"--by-function", "--raw", "vexanswers.txt", "missing.txt", "junk.txt"},
       function_header(false) + fixture_rows(false),
       "zenquo: missing.txt: cannot be read\n"
       "zenquo: junk.txt: no answer records (2 lines skipped)\n"
       "zenquo: 1 of 3 answer files read; 1 unreadable, 1 without records, 2 lines skipped\n",
       1},
      {"a roster that cannot be read writes nothing",
       {"--by-function", "--roster", "no-roster.csv"},
       "",
       "zenquo: no-roster.csv: the roster cannot be read; no report written\n",
       2},
      {"no PDF by function",
       {"--by-function", "--pdf", "x.pdf"},
       "",
       std::string("zenquo: --by-function writes CSV, not a PDF\n") + command_line_usage +
           "Try 'zenquo --help'.\n",
       2},
      {"not both reports at once",
       {"--report", "--by-function"},
       "",
       std::string("zenquo: give either --report or --by-function, not both\n") + command_line_usage +
           "Try 'zenquo --help'.\n",
       2},
      {"no roster for a PDF",
       {"--report", "--roster", "roster.csv", "--pdf", "x.pdf"},
       "",
       std::string("zenquo: --roster is for CSV, not for a PDF\n") + command_line_usage +
           "Try 'zenquo --help'.\n",
       2},
  };
  // Each case gets a fresh folder with the same four files, so no case sees another's output; the
  // first case names no file and still prints the fixture's rows from the vexanswers.txt written
  // here.
  for (const CommandCase& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    write_file(folder.file("vexanswers.txt"), testing::answers_of(testing::class_answers()));
    write_file(folder.file("vexdata.txt"), testing::class_history());
    write_file(folder.file("roster.csv"), roster);
    // Two lines and neither is an answer record, not even the one shaped like a dated line, hence
    // no answer records (2 lines skipped) in the junk case.
    write_file(folder.file("junk.txt"), "not an answer\r\n2026-01-05,09:00:00,junk\r\n");
    // Runs the program in the folder and hands back what it wrote to each stream and its exit
    // status.
    const testing::ProcessEnd done = run_report(folder, c.args);
    EXPECT_EQ(done.out, c.out);
    EXPECT_EQ(done.err, c.err);
    EXPECT_EQ(done.status, c.status);
  }
}

// A teacher gathers every pupil's answer file; the report must be the one of all the answers in
// the order they were given, whichever files they stand in.
TEST(ByFunctionCommand, SeveralFilesMergeAsOneInTheOrderTheAnswersWereGiven) {
  const std::vector<testing::FixtureAnswer> all = testing::class_answers();
  std::vector<testing::FixtureAnswer> school, home;
  // One pupil's answers go to home and all others to school, so both files span the same stretch
  // of time.
  for (const testing::FixtureAnswer& a : all) (std::string(a.name) == "Ann Lee" ? home : school).push_back(a);
  TempFolder folder;
  write_file(folder.file("all.txt"), testing::answers_of(all));
  write_file(folder.file("school.txt"), testing::answers_of(school));
  write_file(folder.file("home.txt"), testing::answers_of(home));
  const testing::ProcessEnd one = run_report(folder, {"--by-function", "--raw", "all.txt"});
  // Home is named before school although its answers are not all earlier, so the two outputs agree
  // only if answers are merged by when they were given.
  const testing::ProcessEnd two = run_report(folder, {"--by-function", "--raw", "home.txt", "school.txt"});
  EXPECT_EQ(one.status, 0);
  EXPECT_EQ(two.status, 0);
  // Two readable files give no warning at all.
  EXPECT_EQ(two.err, "");
  EXPECT_EQ(two.out, one.out);
  // Pins both runs to the fixture, so two equal but wrong outputs cannot pass.
  EXPECT_EQ(one.out, function_header(false) + fixture_rows(false));
}

// The roster's file is one of the report's inputs: a report never overwrites it.
TEST(ByFunctionCommand, NeverOverwritesTheRoster) {
  TempFolder folder;
  write_file(folder.file("vexanswers.txt"), testing::answers_of(testing::class_answers()));
  const std::string roster = "Ann Lee,A-17,7b\r\n";
  write_file(folder.file("roster.csv"), roster);
  // The output file is the roster itself; the command must notice this before it opens anything
  // for writing.
  const testing::ProcessEnd done =
      run_report(folder, {"--by-function", "--roster", "roster.csv", "--csv", "roster.csv"});
  EXPECT_EQ(done.status, 2);
  EXPECT_EQ(done.err, "zenquo: roster.csv is the roster roster.csv; the report would overwrite it\n");
  // The roster keeps its bytes, so nothing was written to it before the refusal.
  EXPECT_EQ(read_file(folder.file("roster.csv")), roster);
}

TEST(ByFunctionCommand, HelpNamesTheNewOptions) {
  TempFolder folder;
  const testing::ProcessEnd done = run_report(folder, {"--help"});
  EXPECT_EQ(done.status, 0);
  // Matched as a substring, so the rest of the help may change, but the seven leading blanks of
  // this usage line are part of the match.
  EXPECT_NE(done.out.find("       zenquo --by-function [--csv FILE] [--raw] [--] [ANSWER_FILE ...]\n"),
            std::string::npos)
      << done.out;
  // The roster option must be listed followed by two blanks.
  EXPECT_NE(done.out.find("  --roster FILE  "), std::string::npos) << done.out;
}

}  // namespace
}  // namespace zenquo
