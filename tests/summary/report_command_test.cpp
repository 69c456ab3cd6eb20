// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The command-line report and the game's start-up, run as the real program in a process of its
// own: exit statuses, standard error and the libraries the process has loaded are process-level.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "records/history_fixture.h"
#include "summary/class_fixture.h"
#include "summary/class_report.h"

// The test process's own environment; environment_with copies all of it into each child, after any
// entries a test adds.
extern char** environ;

namespace zenquo {
namespace {

using testing::read_file;
using testing::TempFolder;
using testing::write_file;

// What run gathers from one child. status stays -1 when the program could not be started or waited
// for, or when a signal ended it instead of an exit. out and err hold what it wrote to standard
// output and standard error.
struct Finished {
  int status = -1;
  std::string out;
  std::string err;
};

// Puts the extra NAME=VALUE entries first, then every entry of the test's environment, removing
// none; a name the test already has appears twice.
std::vector<std::string> environment_with(const std::vector<std::string>& extra) {
  std::vector<std::string> env(extra);
  for (char** e = environ; *e != nullptr; ++e) env.emplace_back(*e);
  return env;
}

// Builds the null-terminated pointer array that posix_spawn wants for argv and envp. The pointers
// point into the strings' own buffers, so the strings must stay alive and unchanged until the
// spawn has returned; that is why they are taken by non-const reference.
std::vector<char*> pointers(std::vector<std::string>& strings) {
  std::vector<char*> p;
  for (std::string& s : strings) p.push_back(s.data());
  p.push_back(nullptr);
  return p;
}

// Starts the program in `folder` with its output in files there.
pid_t start(const TempFolder& folder, std::vector<std::string> args,
            const std::vector<std::string>& extra_env = {}) {
  // posix_spawn is given argv[0] as the path to execute, so the executable's path is both the path
  // and the program's first argument.
  args.insert(args.begin(), ZENQUO_EXECUTABLE);
  std::vector<std::string> env = environment_with(extra_env);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child changes into the folder before it runs, so a report with no file names reads
  // vexdata.txt from there and a started game writes its history there; the _np call is a glibc
  // extension.
  posix_spawn_file_actions_addchdir_np(&actions, folder.path().c_str());
  // Standard output and standard error each go to a file of their own in the folder, truncated so
  // nothing from an earlier run in the same folder is read back.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, (folder.path() + "/.out").c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, (folder.path() + "/.err").c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = -1;
  // Built only now that args and env are final; both vectors outlive the posix_spawn call that
  // reads them.
  std::vector<char*> argv = pointers(args), envp = pointers(env);
  // posix_spawn returns an error number, 0 on success. The failure is reported with EXPECT because
  // gtest's ASSERT cannot be used in a function that returns a value; callers check the pid
  // themselves.
  const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  EXPECT_EQ(failed, 0) << "cannot start " << argv[0];
  return pid;
}

Finished run(const TempFolder& folder, const std::vector<std::string>& args) {
  const pid_t pid = start(folder, args);
  Finished done;
  int status = 0;
  // A failed start skips the wait. A child ended by a signal fails WIFEXITED and leaves the status
  // at -1, so no signal death can pass for exit status 0.
  if (pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status)) done.status = WEXITSTATUS(status);
  // Read after the wait, so everything the child wrote is already in the files.
  done.out = read_file(folder.path() + "/.out");
  done.err = read_file(folder.path() + "/.err");
  return done;
}

std::size_t count_of(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  // Each search restarts one character after the last match, so overlapping matches count: "aaa"
  // holds "aa" twice. The tests use it to count CSV lines by their "\r\n" endings.
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(ReportCommand, TheFixtureReportGoesToStandardOutputFromTheCurrentFolder) {
  TempFolder folder;
  // vexdata.txt is the history the report reads when no file is named, and start's chdir makes it
  // the current folder's.
  write_file(folder.file("vexdata.txt"), testing::class_history());
  const Finished done = run(folder, {"--report"});
  EXPECT_EQ(done.status, 0);
  EXPECT_EQ(done.out, testing::class_csv);
  // Skipped lines are counted, but a file with records among them is still a history.
  EXPECT_EQ(done.err,
            "zenquo: vexdata.txt: 4 lines skipped, not history records\n"
            "zenquo: 1 of 1 history file read; 0 unreadable, 0 without records, 4 lines skipped\n");
}

TEST(ReportCommand, TwoHistoriesMergeOnePlayersGamesIntoOneRow) {
  TempFolder folder;
  write_file(folder.file("school.txt"), testing::history_of({{"Ann Lee", "01-05-2026", 205, false, 900, 0},
                                                             {"Ann Lee", "01-07-2026", 205, false, 920, 0},
                                                             {"Bo", "01-07-2026", 205, false, 700, 0}}));
  write_file(folder.file("home.txt"), testing::history_of({{"Ann Lee", "01-06-2026", 205, false, 1000, 0},
                                                           {"Ann Lee", "01-08-2026", 205, false, 1040, 0}}));
  // With --csv the report goes to class.csv, so standard output stays empty; two clean histories
  // leave standard error empty too.
  const Finished done = run(folder, {"--report", "--csv", "class.csv", "school.txt", "home.txt"});
  EXPECT_EQ(done.status, 0);
  EXPECT_EQ(done.out, "");
  EXPECT_EQ(done.err, "");
  const std::string csv = read_file(folder.file("class.csv"));
  EXPECT_EQ(count_of(csv, "\"Ann Lee\""), 1u) << csv;
  // The player's four games across both files make one row: 4 games, the latest date 01-08-2026
  // written as 2026-01-08, best 1040, and 965 as the average (900 + 920 + 1000 + 1040 = 3860,
  // divided by 4).
  EXPECT_NE(
      csv.find("\"Ann Lee\",4,\"2026-01-08\",\"Algebra level 4, Calculate Value, Ten Problem Game\",1040,965,"
               "\"VETERAN\",\r\n"),
      std::string::npos)
      << csv;
  EXPECT_NE(csv.find("\"Bo\",1,\"2026-01-07\""), std::string::npos) << csv;
}

TEST(ReportCommand, AMissingFileAndAFileOfJunkAreCountedAndTheReportStillComesOut) {
  TempFolder folder;
  write_file(folder.file("good.txt"), testing::history_of({{"Ann Lee", "01-05-2026", 205, false, 900, 0}}));
  write_file(folder.file("junk.txt"), "not a history\r\nat all\r\n,,,\r\n");
  const Finished done = run(folder, {"--report", "good.txt", "missing.txt", "junk.txt"});
  // One unreadable file and one without records give exit status 1, yet the report is still
  // written from good.txt.
  EXPECT_EQ(done.status, 1);
  EXPECT_EQ(done.err,
            "zenquo: missing.txt: cannot be read\n"
            "zenquo: junk.txt: no history records (3 lines skipped)\n"
            "zenquo: 1 of 3 history files read; 1 unreadable, 1 without records, 3 lines skipped\n");
  // Two line endings: the header and the one player's row.
  EXPECT_EQ(count_of(done.out, "\r\n"), 2u) << done.out;
  EXPECT_NE(done.out.find("\"Ann Lee\",1,"), std::string::npos) << done.out;
}

TEST(ReportCommand, NoReadableFileStillWritesTheHeader) {
  TempFolder folder;
  const Finished done = run(folder, {"--report"});
  // Neither a named file nor vexdata.txt exists, so the status is 1. The first 11 bytes checked
  // next are the 3-byte mark, then "Name", its comma and the opening quote of the next field.
  EXPECT_EQ(done.status, 1);
  // After the byte-order mark that spreadsheets need.
  EXPECT_EQ(done.out.substr(0, 11), "\xEF\xBB\xBF\"Name\",\"");
  // One line ending: the header alone, with no rows.
  EXPECT_EQ(count_of(done.out, "\r\n"), 1u);
  EXPECT_NE(done.err.find("vexdata.txt: cannot be read"), std::string::npos) << done.err;
}

TEST(ReportCommand, APrintableReportIsWrittenWithoutADisplay) {
  TempFolder folder;
  write_file(folder.file("vexdata.txt"), testing::class_history());
  const Finished done = run(folder, {"--report", "--pdf", "class.pdf", "--from", "2026-01-10"});
  EXPECT_EQ(done.status, 0) << done.err;
  const std::string pdf = read_file(folder.file("class.pdf"));
  // Stops the test before the signature check if the file is missing or nearly empty.
  ASSERT_GT(pdf.size(), 1000u);
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
  EXPECT_EQ(done.out, "");
}

TEST(ReportCommand, WrongOptionsAndUnwritableOutputsExitWithTwo) {
  TempFolder folder;
  write_file(folder.file("vexdata.txt"), testing::class_history());
  // A date not written as YYYY-MM-DD is an option error: exit status 2 and nothing on standard
  // output. Standard error gives the reason, the usage text and a pointer to --help, in that
  // order.
  const Finished wrong = run(folder, {"--report", "--from", "yesterday"});
  EXPECT_EQ(wrong.status, 2);
  EXPECT_EQ(wrong.out, "");
  EXPECT_EQ(wrong.err, std::string("zenquo: not a date: yesterday (write YYYY-MM-DD)\n") + command_line_usage +
                           "Try 'zenquo --help'.\n");
  // An output file in a folder that does not exist cannot be created, which also ends with status
  // 2, for either format.
  EXPECT_EQ(run(folder, {"--report", "--csv", folder.file("no/such/folder.csv")}).status, 2);
  EXPECT_EQ(run(folder, {"--report", "--pdf", folder.file("no/such/folder.pdf")}).status, 2);
}

TEST(ReportCommand, HelpDescribesTheReport) {
  TempFolder folder;
  const Finished done = run(folder, {"--help"});
  EXPECT_EQ(done.status, 0);
  // rfind from position 0 can match only at the start, so this checks that the help begins with
  // the usage line.
  EXPECT_EQ(done.out.rfind("Usage: zenquo\n", 0), 0u) << done.out;
  EXPECT_NE(
      done.out.find("zenquo --report [--from DATE] [--to DATE] [--csv FILE | --pdf FILE] [--raw] [--]\n"
                    "                       [HISTORY_FILE ...]\n"),
      std::string::npos);
  EXPECT_EQ(done.err, "");
  // Help starts no game: no history file is made.
  EXPECT_FALSE(std::filesystem::exists(folder.file("vexdata.txt")));
}

// A report in CSV loads no Qt library at all: their loading alone would take longer than reading
// a large history. The dynamic loader itself says what it loads, linked in or opened later.
TEST(ReportCommandLine, ACsvReportLoadsNoQtLibrary) {
  TempFolder folder;
  write_file(folder.file("vexdata.txt"), testing::class_history());
  // LD_DEBUG=libs makes the glibc dynamic loader report the libraries it loads and initialises.
  // The report goes to standard error, which start puts in .err.
  const pid_t pid = start(folder, {"--report", "--csv", "report.csv"}, {"LD_DEBUG=libs"});
  ASSERT_GT(pid, 0);
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  const std::string loaded = read_file(folder.file(".err"));
  // Without the loader's own lines in .err, the two absence checks below would pass for any
  // program; this first proves the report was captured.
  EXPECT_NE(loaded.find("calling init: /"), std::string::npos) << "the loader said nothing";
  EXPECT_EQ(loaded.find("libQt6"), std::string::npos);
  EXPECT_EQ(loaded.find("libzenquo_game_ui"), std::string::npos);
  // Loading no Qt library still gives exactly the fixture's CSV.
  EXPECT_EQ(read_file(folder.file("report.csv")), testing::class_csv);
}

// The game itself must not load Qt Charts at start-up; only a Progress window loads it.
TEST(GameStartUp, LoadsNoQtCharts) {
  TempFolder folder;
  // No arguments start the game itself; the offscreen platform lets Qt run without a display.
  const pid_t pid = start(folder, {}, {"QT_QPA_PLATFORM=offscreen"});
  ASSERT_GT(pid, 0);
  // Start-up has run once the history file exists; every library linked in is loaded by then.
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  // Polls every 20 ms, for at most a minute.
  while (!std::filesystem::exists(folder.file("vexdata.txt")) && std::chrono::steady_clock::now() < give_up) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // Read while the child still lives: its maps list every file mapped into it, shared libraries
  // included, and they are gone once it is killed and reaped.
  const std::string maps = read_file("/proc/" + std::to_string(pid) + "/maps");
  ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
  // Checked only after the kill, so a start-up that timed out is still killed before the test
  // fails.
  ASSERT_TRUE(std::filesystem::exists(folder.file("vexdata.txt")));
  // Qt Widgets in the map shows these are a started game's maps, so the absence of Qt Charts below
  // means something.
  EXPECT_NE(maps.find("libQt6Widgets"), std::string::npos);
  EXPECT_EQ(maps.find("libQt6Charts"), std::string::npos);
  EXPECT_EQ(maps.find("zenquo_progress_chart"), std::string::npos);
}

}  // namespace
}  // namespace zenquo
