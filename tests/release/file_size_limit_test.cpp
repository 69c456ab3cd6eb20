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
#include "release/child_game.h"

extern char** environ;

namespace zenquo {
namespace {

using testing::read_file;
using testing::TempFolder;
using testing::write_file;

constexpr const char* program = ZENQUO_PROGRAM;
constexpr const char* player_plugins = ZENQUO_PLAYER_PLUGINS;

// Runs the program in `folder` with the file-size limit `limit` (bytes; RLIM_INFINITY keeps the
// limit the test runs under), as the launcher would, and collects the player's report from a
// pipe: a pipe is not a file and has no size limit.
testing::ChildOutcome run_with_limit(const std::string& folder, rlim_t limit) {
  testing::ChildGame game;
  game.program = program;
  game.folder = folder;
  game.player_plugins = player_plugins;
  game.file_size_limit = limit;
  const testing::ChildOutcome outcome = testing::run_child_game(game);
  if (outcome.gave_up) ADD_FAILURE() << "the game did not end within four minutes; the player saw:\n" << outcome.said;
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

  const testing::ChildOutcome outcome = run_with_limit(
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
  const testing::ChildOutcome outcome = run_with_limit(folder.path(), RLIM_INFINITY);
  EXPECT_EQ(outcome.signal, 0);
  EXPECT_EQ(outcome.exit_status, 0);
  EXPECT_EQ(outcome.said, "summary\nbox Quit?\n");
  const auto saved = parse_history_line(read_file(history).substr(0, read_file(history).size() - 2));
  ASSERT_TRUE(saved.has_value()) << read_file(history);
  EXPECT_EQ(saved->name, "Limit Test");
}

}  // namespace
}  // namespace zenquo
