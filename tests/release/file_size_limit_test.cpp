// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped program under a file-size limit (RLIMIT_FSIZE, "ulimit -f"), as a shell or a
// school's login scripts may set it. The limit belongs to the process, so the program runs as a
// child with the limit set in the child alone, and a player plugin plays one Ten Problem Game in
// it (tests/release/player). Where the limit stops the record, the write must fail and the player
// must be told "Score Not Saved": a process killed by SIGXFSZ loses the game without a word. A
// save that is refused leaves the history file exactly as it was, even when part of the line got
// past the limit.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "records/history_file.h"
#include "records/history_fixture.h"

extern char** environ;

namespace zenquo {
namespace {

using testing::read_file;
using testing::TempFolder;
using testing::write_file;

constexpr const char* program = ZENQUO_PROGRAM;
constexpr const char* player_plugins = ZENQUO_PLAYER_PLUGINS;
constexpr auto give_up = std::chrono::minutes(4);

struct Outcome {
  int exit_status = -1;  // -1 unless the program ended by itself
  int signal = 0;        // the signal that ended it, if one did
  std::string said;      // what the player plugin reported
};

std::vector<std::string> child_environment() {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    if (entry.starts_with("QT_QPA_PLATFORM=") || entry.starts_with("QT_PLUGIN_PATH=") ||
        entry.starts_with("QT_QPA_GENERIC_PLUGINS=")) {
      continue;
    }
    env.push_back(entry);
  }
  env.emplace_back("QT_QPA_PLATFORM=offscreen");
  env.emplace_back(std::string("QT_PLUGIN_PATH=") + player_plugins);
  env.emplace_back("QT_QPA_GENERIC_PLUGINS=zenquo_player");
  return env;
}

// Runs the program in `folder` with the file-size limit `limit` (bytes; RLIM_INFINITY keeps the
// limit the test runs under), as the launcher would, and collects the player's report from a
// pipe: a pipe is not a file and has no size limit.
Outcome run_with_limit(const std::string& folder, rlim_t limit) {
  std::vector<std::string> env_strings = child_environment();
  std::vector<char*> env;
  for (auto& e : env_strings) env.push_back(e.data());
  env.push_back(nullptr);
  std::string argv0 = program;
  char* argv[] = {argv0.data(), nullptr};

  int report[2];
  if (::pipe(report) != 0) return {};
  const pid_t pid = ::fork();
  if (pid == 0) {
    // Only system calls between fork and exec.
    ::dup2(report[1], STDOUT_FILENO);
    ::close(report[0]);
    ::close(report[1]);
    const rlimit tight{limit, limit};
    if (::chdir(folder.c_str()) != 0) ::_exit(126);
    if (limit != RLIM_INFINITY && ::setrlimit(RLIMIT_FSIZE, &tight) != 0) ::_exit(126);
    ::execve(program, argv, env.data());
    ::_exit(127);
  }
  ::close(report[1]);
  // The sound system may start a server of its own that keeps the pipe open after the program
  // has ended, so the end is the child's, not the pipe's.
  Outcome outcome;
  const auto read_report = [&] {
    char buffer[512];
    for (;;) {
      pollfd fd{report[0], POLLIN, 0};
      if (::poll(&fd, 1, 0) <= 0) return;
      const ssize_t got = ::read(report[0], buffer, sizeof buffer);
      if (got <= 0) return;
      outcome.said.append(buffer, static_cast<std::size_t>(got));
    }
  };
  const auto start = std::chrono::steady_clock::now();
  int status = 0;
  for (;;) {
    read_report();
    const pid_t ended = ::waitpid(pid, &status, WNOHANG);
    if (ended == pid) break;
    if (ended < 0) {
      ::close(report[0]);
      return outcome;
    }
    if (std::chrono::steady_clock::now() - start > give_up) {
      ADD_FAILURE() << "the game did not end within four minutes; the player saw:\n" << outcome.said;
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      break;
    }
    ::usleep(20'000);
  }
  read_report();
  ::close(report[0]);
  if (WIFEXITED(status)) outcome.exit_status = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) outcome.signal = WTERMSIG(status);
  return outcome;
}

struct LimitCase {
  const char* name;
  int past_the_file;  // bytes the limit leaves for the record
};

class FileSizeLimit : public ::testing::TestWithParam<LimitCase> {};

TEST_P(FileSizeLimit, TheGameSaysScoreNotSavedAndTheFileStaysAsItWas) {
  TempFolder folder;
  const std::string history = folder.file("vexdata.txt");
  HistoryRecord ann{"Ann Lee", "03-07-2001", 105, false, 880, 30, 0};
  const std::string before = format_history_line(ann);
  write_file(history, before);

  const Outcome outcome = run_with_limit(
      folder.path(), static_cast<rlim_t>(before.size()) + static_cast<rlim_t>(GetParam().past_the_file));
  EXPECT_EQ(outcome.signal, 0) << "the program was killed by " << ::strsignal(outcome.signal)
                               << "; the player saw:\n"
                               << outcome.said;
  EXPECT_EQ(outcome.exit_status, 0);
  EXPECT_EQ(outcome.said, "box Score Not Saved\nsummary\nbox Quit?\n");
  EXPECT_EQ(read_file(history), before);
}

INSTANTIATE_TEST_SUITE_P(Limits, FileSizeLimit,
                         ::testing::Values(LimitCase{"NoRoomAtAll", 0},
                                           LimitCase{"RoomForPartOfTheLine", 10}),
                         [](const ::testing::TestParamInfo<LimitCase>& row) {
                           return std::string(row.param.name);
                         });

// The same game without a limit is saved, so the cases above can only fail at the limit.
TEST(FileSizeLimitControl, WithRoomTheGameIsSaved) {
  TempFolder folder;
  const std::string history = folder.file("vexdata.txt");
  const Outcome outcome = run_with_limit(folder.path(), RLIM_INFINITY);
  EXPECT_EQ(outcome.signal, 0);
  EXPECT_EQ(outcome.exit_status, 0);
  EXPECT_EQ(outcome.said, "summary\nbox Quit?\n");
  const auto saved = parse_history_line(read_file(history).substr(0, read_file(history).size() - 2));
  ASSERT_TRUE(saved.has_value()) << read_file(history);
  EXPECT_EQ(saved->name, "Limit Test");
}

}  // namespace
}  // namespace zenquo
