// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The real executable with its per-computer settings file (the screen size and the language,
// $XDG_CONFIG_HOME/Zenquo/Zenquo.conf) something other than a regular file of its own. A pipe
// there kept the game waiting for ever before any window. A link was written through: to the
// players' history, it replaced every record with the settings; to a device, root's game put a
// regular file in the device's place. A player plays one Ten Problem Game in each case: the game
// must start, play and end, saving the game in the history, and leave the settings path and what
// it points at as they were, saying once on its error stream why the settings are not kept.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "records/history_file.h"
#include "records/history_fixture.h"
#include "release/child_game.h"

namespace zenquo {
namespace {

namespace fs = std::filesystem;
using testing::read_file;
using testing::TempFolder;
using testing::write_file;

mode_t node_mode(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 ? info.st_mode : 0;
}

std::size_t count_of(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

std::string seven_records() {
  std::string bytes;
  for (int i = 0; i < 7; ++i) {
    bytes += format_history_line(HistoryRecord{"Ann Lee", "03-07-2001", 105, false, static_cast<std::int16_t>(800 + i), 30, 0});
  }
  return bytes;
}

enum class Settings { pipe, link_to_history, link_to_device, folder };

struct SettingsCase {
  const char* name;
  Settings settings;
};

class SettingsFile : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(SettingsFile, TheGamePlaysAndLeavesTheSettingsPathAndItsTargetAlone) {
  TempFolder folder;
  const std::string history = folder.file("vexdata.txt");
  const std::string before = seven_records();
  write_file(history, before);
  const std::string config = folder.file("config");
  fs::create_directories(config + "/Zenquo");
  const std::string settings = config + "/Zenquo/Zenquo.conf";
  std::string target;  // what a link points at
  switch (GetParam().settings) {
    case Settings::pipe: ASSERT_EQ(::mkfifo(settings.c_str(), 0600), 0); break;
    case Settings::folder: ASSERT_EQ(::mkdir(settings.c_str(), 0700), 0); break;
    case Settings::link_to_history: target = history; break;
    case Settings::link_to_device:
      // A node of the case's own with /dev/zero's numbers: the machine's is never at stake.
      target = folder.file("zero");
      if (::mknod(target.c_str(), S_IFCHR | 0666, ::makedev(1, 5)) != 0) GTEST_SKIP() << "only root makes devices";
      break;
  }
  if (!target.empty()) {
    ASSERT_EQ(::symlink(target.c_str(), settings.c_str()), 0);
  }
  const mode_t settings_before = node_mode(settings);
  const mode_t target_before = target.empty() ? 0 : node_mode(target);

  testing::ChildGame game;
  game.program = ZENQUO_PROGRAM;
  game.folder = folder.path();
  game.player_plugins = ZENQUO_PLAYER_PLUGINS;
  game.env = {{"XDG_CONFIG_HOME", config}, {"XDG_CONFIG_DIRS", folder.file("no-system-config")}};
  const testing::ChildOutcome outcome = testing::run_child_game(game);
  EXPECT_FALSE(outcome.gave_up) << "the game was still running after four minutes; the player saw:\n"
                                << outcome.said << outcome.errors;
  EXPECT_EQ(outcome.signal, 0) << outcome.errors;
  EXPECT_EQ(outcome.exit_status, 0) << outcome.errors;
  EXPECT_EQ(outcome.said, "summary\nbox Quit?\n") << outcome.errors;

  EXPECT_EQ(node_mode(settings), settings_before);
  if (!target.empty()) {
    EXPECT_EQ(node_mode(target), target_before);
  }
  const std::string after = read_file(history);
  EXPECT_TRUE(after.starts_with(before)) << after.substr(0, 200);
  EXPECT_EQ(after.find("[screen]"), std::string::npos);
  EXPECT_EQ(count_of(after, "\n"), 8U) << "the seven records and the game just played";
  EXPECT_EQ(count_of(outcome.errors, "zenquo: " + settings), 1U) << outcome.errors;
}

INSTANTIATE_TEST_SUITE_P(Paths, SettingsFile,
                         ::testing::Values(SettingsCase{"Pipe", Settings::pipe},
                                           SettingsCase{"LinkToTheHistory", Settings::link_to_history},
                                           SettingsCase{"LinkToADevice", Settings::link_to_device},
                                           SettingsCase{"Folder", Settings::folder}),
                         [](const ::testing::TestParamInfo<SettingsCase>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace zenquo
