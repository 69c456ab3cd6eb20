// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The command-line report against what a teacher's mistake, a full disk, a hostile name or a
// hostile file can do to it, run as the real program: exit statuses, standard error and the
// files left behind are the process's.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/version.h"
#include "records/history_fixture.h"
#include "summary/class_fixture.h"
#include "summary/class_report.h"
#include "summary/report_command.h"
#include "summary/report_process.h"

namespace zenquo {
namespace {

using testing::class_csv;
using testing::class_csv_raw;
using testing::ProcessRun;
using testing::read_file;
using testing::run_process;
using testing::run_report;
using testing::TempFolder;
using testing::write_file;

// Copied once so each malformed-command case can compare standard error against its reason, this
// usage text and the closing hint.
const std::string usage = command_line_usage;

// Counts the occurrences of part, overlapping ones included, because each search resumes one byte
// after the last match: "aa" in "aaa" counts 2.
std::size_t count_of(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The files of the folder but the test's own records of standard output and error.
std::vector<std::string> files_in(const TempFolder& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    const std::string name = entry.path().filename().string();
    if (name != ".out" && name != ".err") names.push_back(name);
  }
  // Sorted because directory_iterator gives no fixed order, so the list can be compared with a
  // literal vector.
  std::sort(names.begin(), names.end());
  return names;
}

// A history holding a single game for the given name, with score defaulting to 900. The other
// fields are passed to testing::history_of as they stand. Cases concatenate several of these to
// build a file with many players.
std::string one_game(const char* name, int score = 900) {
  return testing::history_of({{name, "01-05-2026", 205, false, score, 0}});
}

// A report written over one of its own histories would destroy it, by whatever name the output
// reaches it.
TEST(ReportOutput, NeverOverwritesAHistoryItReads) {
  // Each case is a command line whose output reaches vexdata.txt or home.txt.
  // stdout_appended_to_history instead points the child's standard output at the history in append
  // mode.
  struct Case {
    const char* what;
    std::vector<std::string> args;
    bool stdout_appended_to_history = false;
  };
  // The history is reached by its own name, another spelling, a folder hop, a symbolic link, a
  // hard link and appended standard output, so the path strings differ while the file is the same.
  const Case cases[] = {
      {"the default history as the CSV", {"--report", "--csv", "vexdata.txt"}},
      {"the history named as the CSV", {"--report", "--csv", "vexdata.txt", "vexdata.txt"}},
      {"through another path", {"--report", "--csv", "./vexdata.txt", "vexdata.txt"}},
      {"through a folder and back", {"--report", "--csv=sub/../vexdata.txt", "vexdata.txt"}},
      {"through a symbolic link", {"--report", "--csv", "link.csv", "vexdata.txt"}},
      {"through a hard link", {"--report", "--csv", "hard.csv", "vexdata.txt"}},
      {"the second of two histories", {"--report", "--csv", "home.txt", "vexdata.txt", "home.txt"}},
      {"the history as the PDF", {"--report", "--pdf", "vexdata.txt", "vexdata.txt"}},
      {"the PDF through a link", {"--report", "--pdf", "link.csv"}},
      {"standard output appended to the history", {"--report"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh folder for each case, so one case's run cannot change the files the next case starts
    // from.
    TempFolder folder;
    const std::string history = testing::class_history();
    const std::string home = one_game("Bo");
    write_file(folder.file("vexdata.txt"), history);
    write_file(folder.file("home.txt"), home);
    // sub lets sub/../vexdata.txt resolve. link.csv is a symbolic link to vexdata.txt, and
    // hard.csv is a second directory entry for that same file.
    std::filesystem::create_directory(folder.file("sub"));
    std::filesystem::create_symlink("vexdata.txt", folder.file("link.csv"));
    std::filesystem::create_hard_link(folder.file("vexdata.txt"), folder.file("hard.csv"));
    ProcessRun run{c.args};
    if (c.stdout_appended_to_history) {
      run.stdout_path = folder.file("vexdata.txt");
      run.stdout_append = true;
    }
    const testing::ProcessEnd done = run_process(folder, run);
    // A refusal is status 2 plus the overwrite message. Both histories must keep their bytes,
    // link.csv must still be a link, and the folder must hold no new file.
    EXPECT_EQ(done.status, 2);
    EXPECT_NE(done.err.find("; the report would overwrite it\n"), std::string::npos) << done.err;
    EXPECT_EQ(read_file(folder.file("vexdata.txt")), history);
    EXPECT_EQ(read_file(folder.file("home.txt")), home);
    EXPECT_TRUE(std::filesystem::is_symlink(folder.file("link.csv")));
    EXPECT_EQ(files_in(folder), (std::vector<std::string>{"hard.csv", "home.txt", "link.csv", "sub", "vexdata.txt"}));
  }
}

// A report to a file replaces it only once it is whole: until then the earlier report stays.
TEST(ReportOutput, AFailedWriteKeepsTheEarlierReport) {
  // The earlier report that every case must leave untouched, with CR LF line ends.
  const std::string earlier = "\"Name\"\r\n\"an earlier, good report\"\r\n";
  struct Case {
    const char* what;
    std::vector<std::string> args;
    rlim_t file_size_limit;
    std::string message;
  };
  // Four ways a new report can fail. In the first, writing is cut short by a file-size limit. In
  // the other three, no history record is read at all, one of them for a PDF whose output is named
  // class.csv.
  const Case cases[] = {
      // The report is some 600 bytes; a disk that takes 300 fills up halfway (standard error's
      // few lines fit).
      {"a full disk (a file-size limit)",
       {"--report", "--csv", "class.csv"},
       300,
       "zenquo: cannot write the CSV to class.csv: File too large; nothing was changed\n"},
      {"no history file could be read",
       {"--report", "--csv", "class.csv", "/nonexistent/vexdata.txt"},
       RLIM_INFINITY,
       "zenquo: /nonexistent/vexdata.txt: cannot be read\n"
       "zenquo: 0 of 1 history file read; 1 unreadable, 0 without records, 0 lines skipped\n"
       "zenquo: not one history record could be read; class.csv is not written\n"},
      {"only an empty history",
       {"--report", "--csv", "class.csv", "empty.txt"},
       RLIM_INFINITY,
       "zenquo: empty.txt: no history records\n"
       "zenquo: 0 of 1 history file read; 0 unreadable, 1 without records, 0 lines skipped\n"
       "zenquo: not one history record could be read; class.csv is not written\n"},
      {"a PDF from no history",
       {"--report", "--pdf", "class.csv", "missing.txt"},
       RLIM_INFINITY,
       "zenquo: missing.txt: cannot be read\n"
       "zenquo: 0 of 1 history file read; 1 unreadable, 0 without records, 0 lines skipped\n"
       "zenquo: not one history record could be read; class.csv is not written\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    write_file(folder.file("vexdata.txt"), testing::class_history());
    write_file(folder.file("empty.txt"), "");
    write_file(folder.file("class.csv"), earlier);
    ProcessRun run{c.args};
    // RLIM_INFINITY leaves the child's file size unlimited for the cases whose failure comes from
    // the input.
    run.file_size_limit = c.file_size_limit;
    const testing::ProcessEnd done = run_process(folder, run);
    EXPECT_EQ(done.status, 2);
    EXPECT_NE(done.err.find(c.message), std::string::npos) << done.err;
    // class.csv must still hold the earlier bytes, whether the failure came while writing or
    // before it.
    EXPECT_EQ(read_file(folder.file("class.csv")), earlier);
    // No half-written report is left beside it.
    EXPECT_EQ(files_in(folder), (std::vector<std::string>{"class.csv", "empty.txt", "vexdata.txt"}));
  }
}

TEST(ReportOutput, AWriteThatFailsOnADeviceExitsWithTwoAndSaysWhy) {
  TempFolder folder;
  write_file(folder.file("vexdata.txt"), testing::class_history());
  // Both output spellings end at /dev/full: named directly, or as "-" for standard output, which
  // the run redirects there. The failed write must give status 2 and the system's reason.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--report", "--csv", "/dev/full"},
                                               std::vector<std::string>{"--report", "--csv", "-"}}) {
    ProcessRun run{args};
    run.stdout_path = "/dev/full";
    const testing::ProcessEnd done = run_process(folder, run);
    EXPECT_EQ(done.status, 2) << args[2];
    EXPECT_NE(done.err.find("No space left on device"), std::string::npos) << done.err;
  }
  // /dev/null is written in place, never replaced.
  const testing::ProcessEnd null = run_report(folder, {"--report", "--csv", "/dev/null"});
  EXPECT_EQ(null.status, 0) << null.err;
  // stat follows the path, and S_ISCHR checks the file-type bits, which a regular file put in its
  // place would fail.
  struct stat info {};
  ASSERT_EQ(::stat("/dev/null", &info), 0);
  EXPECT_TRUE(S_ISCHR(info.st_mode));
}

TEST(ReportOutput, AWrittenReportReplacesTheFileWholeKeepingItsPermissionsAndLinks) {
  TempFolder folder;
  write_file(folder.file("vexdata.txt"), testing::class_history());
  std::filesystem::create_directory(folder.file("reports"));
  write_file(folder.file("reports/class.csv"), "old");
  ::chmod(folder.file("reports/class.csv").c_str(), 0640);
  // latest.csv is a relative symbolic link into reports/, so the output is named through the link
  // while the data lives in reports/class.csv with mode 0640.
  std::filesystem::create_symlink("reports/class.csv", folder.file("latest.csv"));
  const testing::ProcessEnd done = run_report(folder, {"--report", "--csv", "latest.csv"});
  EXPECT_EQ(done.status, 0) << done.err;
  // Afterwards the link must still be a link and its target must hold the new report. The mask
  // 07777 keeps the permission and special bits, which must still read 0640. reports/ must hold
  // exactly one entry, so no temporary file is left beside the report.
  EXPECT_TRUE(std::filesystem::is_symlink(folder.file("latest.csv")));
  EXPECT_EQ(read_file(folder.file("reports/class.csv")), class_csv);
  struct stat info {};
  ASSERT_EQ(::stat(folder.file("reports/class.csv").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.file("reports")),
                          std::filesystem::directory_iterator()),
            1);
}

// Players type their own names; a spreadsheet would run one that looks like a formula.
TEST(ReportCsv, NamesThatStartAFormulaAreTextToASpreadsheetAndExactForPrograms) {
  struct Case {
    std::string name;
    std::string spreadsheet_field;
  };
  // Names starting with =, @, -, + or a tab get an apostrophe inside the quotes. A name with =
  // further in, and an ordinary name, are quoted as they are.
  const Case cases[] = {
      {"=1+1", "\"'=1+1\""},
      {"=HYPERLINK(A1)", "\"'=HYPERLINK(A1)\""},
      {"@SUM(A1)", "\"'@SUM(A1)\""},
      {"-2", "\"'-2\""},
      {"+1", "\"'+1\""},
      {"=cmd|' /C calc'!A0", "\"'=cmd|' /C calc'!A0\""},
      {"\t=1+1", "\"'\t=1+1\""},
      {"Ann = 1", "\"Ann = 1\""},
      {"J\xc3\xbcrgen", "\"J\xc3\xbcrgen\""},
  };
  TempFolder folder;
  std::string history;
  // All names go in one history with one game each, so each player row must show 1 right after its
  // name field.
  for (const Case& c : cases) history += one_game(c.name.c_str());
  write_file(folder.file("vexdata.txt"), history);
  // The default run writes spreadsheet CSV to standard output; the --raw run writes program CSV to
  // raw.csv.
  const testing::ProcessEnd spreadsheet = run_report(folder, {"--report"});
  const testing::ProcessEnd program = run_report(folder, {"--report", "--raw", "--csv", "raw.csv"});
  EXPECT_EQ(spreadsheet.status, 0) << spreadsheet.err;
  EXPECT_EQ(program.status, 0) << program.err;
  const std::string raw = read_file(folder.file("raw.csv"));
  // Spreadsheet output opens with three fixed bytes, while raw output starts directly with the
  // quoted Name header.
  EXPECT_EQ(spreadsheet.out.substr(0, 3), "\xEF\xBB\xBF");
  EXPECT_EQ(raw.substr(0, 7), "\"Name\",");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Matching from the CR LF through ",1," pins each name to the start of its own row with its
    // game count. The quoting functions are then checked directly against the same expectations.
    EXPECT_NE(spreadsheet.out.find("\r\n" + c.spreadsheet_field + ",1,"), std::string::npos) << spreadsheet.out;
    EXPECT_EQ(spreadsheet_csv_quoted(c.name), c.spreadsheet_field);
    EXPECT_NE(raw.find("\r\n" + csv_quoted(c.name) + ",1,"), std::string::npos) << raw;
  }
  // The writer the window's Export CSV uses writes for a spreadsheet unless told otherwise.
  ReportRow row;
  // Only the name is set; the quoting under check depends on it alone.
  row.name = "=1+1";
  EXPECT_EQ(report_csv({row}).substr(0, 3), "\xEF\xBB\xBF");
  EXPECT_NE(report_csv({row}).find("\r\n\"'=1+1\","), std::string::npos);
  // CsvReader::program selects the raw quoting, so the same name comes out without the apostrophe.
  EXPECT_NE(report_csv({row}, CsvReader::program).find("\r\n\"=1+1\","), std::string::npos);
}

// A file named twice, by any path, is one pupil's history: counted once.
TEST(ReportInputs, AFileNamedTwiceIsReadOnce) {
  struct Case {
    std::vector<std::string> files;
    std::vector<std::string> repeats;  // as said on standard error
  };
  // The first name given is the one kept, and a later name for the same file is reported against
  // it. So hard.txt given before a.txt makes a.txt the repeat, and a literal second b.txt is
  // reported as the same file as b.txt.
  const Case cases[] = {
      {{"a.txt", "a.txt"}, {"a.txt: the same file as a.txt, read once"}},
      {{"a.txt", "./a.txt"}, {"./a.txt: the same file as a.txt, read once"}},
      {{"a.txt", "link.txt"}, {"link.txt: the same file as a.txt, read once"}},
      {{"hard.txt", "b.txt", "a.txt"}, {"a.txt: the same file as hard.txt, read once"}},
      {{"a.txt", "b.txt", "sub/../a.txt", "b.txt"},
       {"sub/../a.txt: the same file as a.txt, read once", "b.txt: the same file as b.txt, read once"}},
  };
  for (const Case& c : cases) {
    // The last file named is enough to tell these cases apart in a failure trace.
    SCOPED_TRACE(c.files.back());
    TempFolder folder;
    write_file(folder.file("a.txt"), testing::class_history());
    write_file(folder.file("b.txt"), one_game("Bo"));
    std::filesystem::create_directory(folder.file("sub"));
    std::filesystem::create_symlink("a.txt", folder.file("link.txt"));
    std::filesystem::create_hard_link(folder.file("a.txt"), folder.file("hard.txt"));
    std::vector<std::string> args{"--report", "--raw"};
    args.insert(args.end(), c.files.begin(), c.files.end());
    const testing::ProcessEnd done = run_report(folder, args);
    EXPECT_EQ(done.status, 0);
    for (const std::string& repeat : c.repeats) {
      EXPECT_NE(done.err.find("zenquo: " + repeat + "\n"), std::string::npos) << done.err;
    }
    // Counting "read once" catches repeat lines beyond those listed, not only missing ones.
    EXPECT_EQ(count_of(done.err, "read once"), c.repeats.size()) << done.err;
    // Ann Lee's 13 games, not 26.
    EXPECT_NE(done.out.find("\"Ann Lee\",13,"), std::string::npos) << done.out;
  }
}

// A line too long to be a record is a skipped line like any other, wherever it stands.
TEST(ReportInputs, OverlongLinesAreCountedAsSkipped) {
  const std::string good = one_game("Ann");
  // long_line is 3 MiB of x (3 << 20 bytes), and one case uses 4 MiB of NUL bytes with no line
  // end.
  const std::string long_line(3 << 20, 'x');
  struct Case {
    const char* what;
    std::string bytes;
    int status;
    std::string message;
  };
  // Over-long lines stand between records, at the end without a terminator, after each kind of
  // line end, or alone. A file with no record at all gives status 1 and names the skipped line in
  // parentheses. Both y lines in the last case count as skipped, on either side of
  // history_line_limit.
  const Case cases[] = {
      {"between two records", good + long_line + "\r\n" + one_game("Bo"), 0,
       "zenquo: h.txt: 1 line skipped, not history records\n"},
      {"at the end, without a line end", good + long_line, 0,
       "zenquo: h.txt: 1 line skipped, not history records\n"},
      {"three, ended by LF, CR and CR LF", good + long_line + "\n" + long_line + "\r" + long_line + "\r\n", 0,
       "zenquo: h.txt: 3 lines skipped, not history records\n"},
      {"a file of one long line", long_line, 1, "zenquo: h.txt: no history records (1 line skipped)\n"},
      {"a file of zero bytes with no line end", std::string(4 << 20, '\0'), 1,
       "zenquo: h.txt: no history records (1 line skipped)\n"},
      {"just at the limit and just past it",
       good + std::string(history_line_limit, 'y') + "\r\n" + std::string(history_line_limit + 1, 'y') + "\r\n", 0,
       "zenquo: h.txt: 2 lines skipped, not history records\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    write_file(folder.file("h.txt"), c.bytes);
    const testing::ProcessEnd done = run_report(folder, {"--report", "h.txt"});
    EXPECT_EQ(done.status, c.status);
    // Only the first line of standard error is compared, since further lines may follow it.
    EXPECT_EQ(done.err.substr(0, done.err.find('\n') + 1), c.message);
    // The same through the reader of several files.
    write_file(folder.file("other.txt"), one_game("Cy"));
    const testing::ProcessEnd merged = run_report(folder, {"--report", "other.txt", "h.txt"});
    EXPECT_NE(merged.err.find(c.message), std::string::npos) << merged.err;
  }
}

TEST(ReportInputs, AnEmptyHistoryIsAFileWithoutRecords) {
  TempFolder folder;
  write_file(folder.file("empty.txt"), "");
  const testing::ProcessEnd done = run_report(folder, {"--report", "empty.txt"});
  // An empty file gives status 1, its own line and the summary on standard error, and still a CSV
  // header on standard output.
  EXPECT_EQ(done.status, 1);
  EXPECT_EQ(done.err,
            "zenquo: empty.txt: no history records\n"
            "zenquo: 0 of 1 history file read; 0 unreadable, 1 without records, 0 lines skipped\n");
  EXPECT_EQ(done.out, "\xEF\xBB\xBF\"Name\",\"Games played\",\"Last game date\",\"Last game\",\"Best score\","
                      "\"Average of last 5\",\"Rank\",\"Trend\"\r\n");
}

// Every command line that is not one of the documented forms is refused with its reason and the
// usage, before anything is read or written and without ever reaching Qt.
TEST(ReportCommandLineProcess, MalformedCommandLinesExitWithTwo) {
  struct Case {
    std::vector<std::string> args;
    std::string reason;
  };
  // Note "--csv --from" and "--pdf -x.pdf": a word starting with a dash is never taken as an
  // option's value. The empty argument is shown as ''.
  const Case cases[] = {
      {{"-r"}, "unknown option -r"},
      {{"--report=1"}, "--report takes no value"},
      {{"--REPORT"}, "unknown option --REPORT"},
      {{"report"}, "unexpected argument report (a report needs --report)"},
      {{"vexdata.txt"}, "unexpected argument vexdata.txt (a report needs --report)"},
      {{""}, "unexpected argument '' (a report needs --report)"},
      {{"--"}, "a report needs --report"},
      {{"--", "--report"}, "unexpected argument --report (a report needs --report)"},
      {{"-platform"}, "unknown option -platform"},
      {{"-platform", "offscreen", "extra"}, "unknown option -platform"},
      {{"--platform", "offscreen"}, "unknown option --platform"},
      {{"--version", "--report"}, "--version takes no other arguments"},
      {{"--version", "x"}, "--version takes no other arguments"},
      {{"--version=2"}, "--version takes no value"},
      {{"--help=yes"}, "--help takes no value"},
      {{"--help", "--csv", "x.csv"}, "the options need --report"},
      {{"--csv", "x.csv"}, "the options need --report"},
      {{"--raw"}, "the options need --report"},
      {{"--report", "--report"}, "--report given twice"},
      {{"--report", "--pdf="}, "--pdf needs a file"},
      {{"--report", "--csv="}, "--csv needs a file"},
      {{"--report", "--csv", ""}, "--csv needs a file"},
      {{"--report", "--csv"}, "--csv needs a value"},
      {{"--report", "--csv", "--from", "2026-01-01"}, "--csv needs a value"},
      {{"--report", "--pdf", "-x.pdf"}, "--pdf needs a value"},
      {{"--report", "--csv", "a.csv", "--csv", "b.csv"}, "--csv given twice"},
      {{"--report", "--csv=a.csv", "--csv=b.csv"}, "--csv given twice"},
      {{"--report", "--pdf", "a.pdf", "--pdf", "b.pdf"}, "--pdf given twice"},
      {{"--report", "--from", "2026-01-01", "--from", "2026-02-01"}, "--from given twice"},
      {{"--report", "--raw", "--raw"}, "--raw given twice"},
      {{"--report", "--csv", "a.csv", "--pdf", "b.pdf"}, "give either --csv or --pdf, not both"},
      {{"--report", "--pdf", "-"}, "a PDF goes to a file, not to standard output"},
      {{"--report", "--raw", "--pdf", "a.pdf"}, "--raw is for CSV, not for a PDF"},
      {{"--report", "--from", "01-02-2024"}, "not a date: 01-02-2024 (write YYYY-MM-DD)"},
      {{"--report", "--to=2026-02-30"}, "not a date: 2026-02-30 (write YYYY-MM-DD)"},
      {{"--report", "--from"}, "--from needs a value"},
      {{"--report", "--from", "2026-02-01", "--to", "2026-01-31"}, "--from is after --to"},
      {{"--report", "-x"}, "unknown option -x"},
      {{"--report", "--colour=auto"}, "unknown option --colour=auto"},
      {{"--report", "-h=1"}, "-h takes no value"},
  };
  // One folder serves every case, since a refusal must leave it empty.
  TempFolder folder;
  for (const Case& c : cases) {
    // The trace shows the first two arguments, which is enough to tell the cases apart.
    SCOPED_TRACE(c.args.front() + (c.args.size() > 1 ? " " + c.args[1] : std::string()));
    const testing::ProcessEnd done = run_report(folder, c.args);
    EXPECT_EQ(done.status, 2);
    EXPECT_EQ(done.out, "");
    // Standard error is compared whole: prefix, reason, usage text, then the hint.
    EXPECT_EQ(done.err, "zenquo: " + c.reason + "\n" + usage + "Try 'zenquo --help'.\n");
    // Nothing was started, read or written: the game would have made its history file.
    EXPECT_EQ(files_in(folder), std::vector<std::string>{});
  }
}

TEST(ReportCommandLineProcess, TheDocumentedFormsWork) {
  TempFolder folder;
  // --version and every help form print to standard output, exit 0 and create nothing. -h is
  // honoured even after --report and --csv=x.
  const testing::ProcessEnd version = run_report(folder, {"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "zenquo " ZENQUO_VERSION "\n");
  EXPECT_EQ(version.err, "");
  for (const std::vector<std::string>& help :
       {std::vector<std::string>{"--help"}, {"-h"}, {"--report", "--help"}, {"--report", "--csv=x", "-h"}}) {
    const testing::ProcessEnd done = run_report(folder, help);
    EXPECT_EQ(done.status, 0);
    EXPECT_EQ(done.out, command_line_help());
  }
  EXPECT_EQ(files_in(folder), std::vector<std::string>{});

  write_file(folder.file("vexdata.txt"), testing::class_history());
  // -odd.txt starts with a dash, so it can only be named as a file after --.
  write_file(folder.file("-odd.txt"), one_game("Odd"));
  // After --, a name that looks like an option is a history file, and never reaches Qt.
  const testing::ProcessEnd files = run_report(folder, {"--report", "--raw", "--", "-odd.txt", "--report"});
  // Status 1 goes with an unreadable file here: the --report after -- is taken as a file name and
  // cannot be read, while -odd.txt's game still reaches the CSV.
  EXPECT_EQ(files.status, 1);
  EXPECT_NE(files.out.find("\"Odd\",1,"), std::string::npos);
  EXPECT_NE(files.err.find("zenquo: --report: cannot be read\n"), std::string::npos) << files.err;
  // vexdata.txt gives records but has 4 skipped lines, and the two names after -- are unreadable
  // files, so the summary reads 1 of 3.
  const testing::ProcessEnd pdf =
      run_report(folder, {"--report", "--pdf", "o.pdf", "vexdata.txt", "--", "-platform", "xcb"});
  EXPECT_EQ(pdf.status, 1) << pdf.err;
  // The PDF is recognised by its %PDF- header alone.
  EXPECT_EQ(read_file(folder.file("o.pdf")).substr(0, 5), "%PDF-");
  EXPECT_EQ(pdf.err,
            "zenquo: vexdata.txt: 4 lines skipped, not history records\n"
            "zenquo: -platform: cannot be read\n"
            "zenquo: xcb: cannot be read\n"
            "zenquo: 1 of 3 history files read; 2 unreadable, 0 without records, 4 lines skipped\n");
  // Both ways of giving a value, options in any order, the dates' both ends counted.
  const testing::ProcessEnd dated =
      run_report(folder, {"vexdata.txt", "--to=2026-01-16", "--csv", "c.csv", "--report", "--from", "2026-01-04"});
  // The dated CSV must equal class_csv byte for byte, the same text the undated latest.csv run
  // writes.
  EXPECT_EQ(dated.status, 0) << dated.err;
  EXPECT_EQ(read_file(folder.file("c.csv")), class_csv);
}

TEST(ReportCommandLineProcess, APdfWithoutARuntimeFolderSaysNothingOnStandardError) {
  TempFolder folder;
  write_file(folder.file("vexdata.txt"), testing::class_history());
  write_file(folder.file("good.txt"), one_game("Ann"));
  ProcessRun run{{"--report", "--pdf", "class.pdf", "good.txt"}};
  // XDG_RUNTIME_DIR is removed from the child's environment. Only good.txt is named, because
  // vexdata.txt would add its own skipped-line notes to standard error.
  run.unset_env = {"XDG_RUNTIME_DIR"};
  const testing::ProcessEnd done = run_process(folder, run);
  EXPECT_EQ(done.status, 0);
  EXPECT_EQ(done.err, "");
  EXPECT_EQ(read_file(folder.file("class.pdf")).substr(0, 5), "%PDF-");
}

// Dates are YYYY-MM-DD and nothing else: any other form would be read one way by some and
// another way by others.
TEST(ReportCommandLine, OnlyIsoDatesAreDates) {
  // A valid date becomes its digits read as YYYYMMDD: 2024-02-29 gives 20240229. The leap days of
  // 2024 and 2000 pass, while those of 2023 and 1900 fail below.
  const std::pair<std::string, int> good[] = {
      {"2026-01-05", 20260105}, {"2024-02-29", 20240229}, {"2000-02-29", 20000229},
      {"1999-12-31", 19991231}, {"2026-12-31", 20261231},
  };
  for (const auto& [text, day] : good) {
    // Each date goes in both as a separate value and after =, and both must yield the same day.
    const ReportCommand command = parse_report_command({"--report", "--from", text, "--to=" + text});
    EXPECT_EQ(command.error, "") << text;
    EXPECT_EQ(command.filter.from_day, day) << text;
    EXPECT_EQ(command.filter.to_day, day) << text;
  }
  // Refused forms include other field orders, missing leading zeros, other separators, surrounding
  // spaces, signs, month or day out of range, trailing text and the empty string.
  const std::string bad[] = {
      "01-02-2024", "01-31-2026", "2023-02-29", "1900-02-29", "2026-1-05",  "2026-01-5",   "20260105",
      "2026/01/05", "2026.01.05", " 2026-01-05", "2026-01-05 ", "+026-01-05", "2026-00-10", "2026-13-01",
      "2026-12-32", "2026-01-00", "",           "yesterday",  "2026-01-05x", "2026-0a-05", "\xef\xbc\x92\xef\xbc\x90"
                                                                                            "26-01-05",
      "-2026-01-05", "2026--1-05",
  };
  for (const std::string& text : bad) {
    // The reason quotes the text exactly as given, so the expected message is built from it.
    EXPECT_EQ(parse_report_command({"--report", "--from=" + text}).error,
              "not a date: " + text + " (write YYYY-MM-DD)")
        << text;
  }
}

TEST(ReportCommandLine, OnlyNoArgumentsOrQtsOwnOptionsStartTheGame) {
  // Qt's own options, each with its value, alone or together, leave the command line to the game.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {}, {"-platform", "offscreen"}, {"-platform", "xcb", "-reverse"}, {"-reverse"}, {"-style", "fusion"},
           {"-display", ":1", "-platformtheme", "gtk3"}, {"-qwindowgeometry", "640x480", "-geometry", "1x1"}}) {
    EXPECT_FALSE(is_report_command_line(args)) << args.size();
  }
  // A Qt option with a missing, empty or dash value, a stray extra word, a double-dash spelling,
  // an option outside the accepted set such as -plugin, or --report anywhere makes it a report
  // command line.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"-platform"}, {"-platform", ""}, {"-platform", "-x"}, {"-platform", "xcb", "extra"},
           {"-reverse", "-style"}, {"--platform", "xcb"}, {"-plugin", "evdev"}, {"report"}, {""}, {"--"}, {"-r"},
           {"--version"}, {"-display", ":1", "--report"}}) {
    EXPECT_TRUE(is_report_command_line(args)) << args.front();
  }
}

// What a terminal is given to show: names are text, never commands to it.
TEST(ReportTerminal, ControlCharactersInNamesAreShownNotObeyed) {
  // Control bytes become \x escapes of their hex value. A closing CR LF or LF is kept, while a
  // tab, a lone CR and a LF inside the text are escaped.
  EXPECT_EQ(terminal_safe("a\x1b[31mred\x07\r\n"), "a\\x1b[31mred\\x07\r\n");
  EXPECT_EQ(terminal_safe("\xc2\x9b" "2J \xc2\xa0 J\xc3\xbcrgen\x7f"), "\\u009b2J \xc2\xa0 J\xc3\xbcrgen\\x7f");
  EXPECT_EQ(terminal_safe("tab\there, lone\rCR, lone\nLF\n"), "tab\\x09here, lone\\x0dCR, lone\\x0aLF\n");

  TempFolder folder;
  // Two names carry escape sequences, so the terminal output can be searched for any raw byte from
  // them.
  write_file(folder.file("vexdata.txt"), one_game("Evil\x1b]0;owned\x07\x1b[2J") + one_game("Ann\xc2\x9b" "31m"));
  std::string args0 = testing::program_under_test();
  std::string args1 = "--report";
  char* argv[] = {args0.data(), args1.data(), nullptr};
  int master = -1;
  // forkpty gives the child a pseudo-terminal as its standard streams, so the program writes as it
  // does to a terminal rather than a pipe.
  const pid_t pid = ::forkpty(&master, nullptr, nullptr, nullptr);
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // Exit codes 126 and 127 keep a failed chdir and a failed exec apart from the program's own
    // statuses.
    if (::chdir(folder.path().c_str()) != 0) ::_exit(126);
    ::execv(argv[0], argv);
    ::_exit(127);
  }
  std::string shown;
  char buffer[4096];
  // All output is drained before waitpid, so the child cannot stall on a full pseudo-terminal
  // buffer.
  for (;;) {
    const ssize_t got = ::read(master, buffer, sizeof buffer);
    if (got <= 0) break;  // EIO once the child has gone
    shown.append(buffer, static_cast<std::size_t>(got));
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ::close(master);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << shown;
  // No raw control byte may reach the terminal, and each name must appear escaped in its own row.
  // The spreadsheet prefix bytes must be absent when standard output is a terminal.
  EXPECT_EQ(shown.find('\x1b'), std::string::npos) << shown;
  EXPECT_EQ(shown.find('\x07'), std::string::npos) << shown;
  EXPECT_EQ(shown.find("\xc2\x9b"), std::string::npos) << shown;
  EXPECT_NE(shown.find("\"Evil\\x1b]0;owned\\x07\\x1b[2J\",1,"), std::string::npos) << shown;
  EXPECT_NE(shown.find("\"Ann\\u009b31m\",1,"), std::string::npos) << shown;
  EXPECT_EQ(shown.find("\xEF\xBB\xBF"), std::string::npos) << shown;
}

// What a report keeps grows with its players and games, not with its files: a class of one
// pupil whose history is spread over 2,000 files takes about what one of 10 files takes. The
// sanitizer's quarantine, which holds memory given back, is left out of the measure.
TEST(ReportMemory, ManySmallFilesTakeNoMemoryEach) {
  TempFolder folder;
  std::vector<std::string> args{"--report", "--csv", "class.csv"};
  const std::string history = one_game("Ann");
  // Each of the 2,000 files holds the same single game for Ann, so the report must give Ann 2000
  // games.
  for (int i = 0; i < 2000; ++i) {
    const std::string name = "h" + std::to_string(i) + ".txt";
    write_file(folder.file(name), history);
    args.push_back(name);
  }
  // peak runs the report on the given files and returns the child's peak resident size in KiB.
  // quarantine_size_mb=0 is appended to any existing ASAN_OPTIONS so that earlier options still
  // apply.
  const auto peak = [&folder](std::vector<std::string> files) {
    ProcessRun run{std::move(files)};
    const char* asan = std::getenv("ASAN_OPTIONS");
    run.set_env = {std::string("ASAN_OPTIONS=") + (asan != nullptr ? asan : "") + ":quarantine_size_mb=0"};
    const testing::ProcessEnd done = run_process(folder, run);
    EXPECT_EQ(done.status, 0) << done.err.substr(0, 500);
    return done.max_rss_kib;
  };
  // The first 13 arguments are the three option words and 10 history files.
  const long few = peak(std::vector<std::string>(args.begin(), args.begin() + 13));
  const long many = peak(args);
  EXPECT_NE(read_file(folder.file("class.csv")).find("\"Ann\",2000,"), std::string::npos);
  // Printed so the two measures appear in the log even when the check passes.
  std::printf("peak memory: %ld KiB with 13 files, %ld KiB with 2,000\n", few, many);
  // 2 KiB a file at most; each file's reader took some 45 KiB that stayed till the end.
  EXPECT_LT(many - few, 2 * 2000) << "few files: " << few << " KiB, many: " << many << " KiB";
}

#if !defined(__SANITIZE_ADDRESS__)
// Under a memory limit, a large file of junk is reported on, and running out is a clean exit.
TEST(ReportMemory, AMemoryLimitIsACleanExit) {
  TempFolder folder;
  {
    // 2 GiB of nothing but junk, sparse: it takes no disk.
    const int fd = ::open(folder.file("junk.txt").c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    // off_t{2} << 30 is 2 GiB. ftruncate extends the file with zero bytes without writing them.
    ASSERT_EQ(::ftruncate(fd, off_t{2} << 30), 0);
    ::close(fd);
  }
  ProcessRun run{{"--report", "junk.txt"}};
  // 600 MiB of address space is less than the file, so it cannot be held in memory whole. The run
  // must still end with status 1 and count the file as one skipped line.
  run.address_space_limit = rlim_t{600} << 20;
  const testing::ProcessEnd junk = run_process(folder, run);
  EXPECT_EQ(junk.status, 1) << junk.err;
  EXPECT_NE(junk.err.find("junk.txt: no history records (1 line skipped)"), std::string::npos) << junk.err;
  // 200,000 players do not fit in 60 MiB: said, and nothing half done.
  std::string many;
  for (int i = 0; i < 200000; ++i) many += one_game(("player " + std::to_string(i)).c_str());
  write_file(folder.file("many.txt"), many);
  write_file(folder.file("class.csv"), "earlier");
  // run is replaced whole so the earlier address-space limit does not carry over; the new limit is
  // set next.
  run = ProcessRun{{"--report", "--csv", "class.csv", "many.txt"}};
  run.address_space_limit = rlim_t{60} << 20;
  const testing::ProcessEnd out = run_process(folder, run);
  // Running out of memory must give status 2 and its own line, and class.csv keeps its earlier
  // bytes.
  EXPECT_EQ(out.status, 2) << out.err;
  EXPECT_NE(out.err.find("zenquo: out of memory; no report written\n"), std::string::npos) << out.err;
  EXPECT_EQ(read_file(folder.file("class.csv")), "earlier");
}
#endif

}  // namespace
}  // namespace zenquo
