// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the real program loads on its way to the splash, told by the dynamic loader itself.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "records/history_fixture.h"

extern char** environ;

namespace zenquo {
namespace {

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The game on the offscreen platform in `folder`, its error stream (with the loader's account of
// every library it loads and why) in the file ".err" there.
pid_t start_game(const testing::TempFolder& folder) {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry(*e);
    if (entry.rfind("QT_QPA_PLATFORM=", 0) != 0 && entry.rfind("LD_DEBUG", 0) != 0) env.push_back(entry);
  }
  env.push_back("QT_QPA_PLATFORM=offscreen");
  env.push_back("LD_DEBUG=files");
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string program = ZENQUO_EXECUTABLE;
  char* argv[] = {program.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, folder.path().c_str());
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, (folder.path() + "/.err").c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = -1;
  const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  EXPECT_EQ(failed, 0) << "cannot start " << argv[0];
  return failed == 0 ? pid : -1;
}

// The loader's line that opens `library`, with the library that needs it, or empty.
std::string opened(const std::string& log, const std::string& library) {
  const std::size_t at = log.find("file=" + library);
  if (at == std::string::npos) return {};
  return log.substr(at, log.find('\n', at) - at);
}

// Qt Multimedia brings PulseAudio and a dozen codecs with it, and the splash needs none of them:
// the game's windows do not load it, only the cue player's module does, which the game loads
// once the splash is painted. The cues still come: the module is loaded soon after.
TEST(GameStartUp, LoadsQtMultimediaOnlyWithTheCuePlayer) {
  testing::TempFolder folder;
  const pid_t pid = start_game(folder);
  ASSERT_GT(pid, 0);
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  std::string log;
  while (std::chrono::steady_clock::now() < give_up) {
    log = read_file(folder.path() + "/.err");
    if (!opened(log, "libQt6Multimedia").empty()) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
  ASSERT_FALSE(opened(log, "libQt6Widgets").empty()) << "the loader said nothing";
  const std::string multimedia = opened(log, "libQt6Multimedia");
  ASSERT_FALSE(multimedia.empty()) << "the cue player was never loaded";
  EXPECT_NE(multimedia.find("needed by"), std::string::npos) << multimedia;
  EXPECT_NE(multimedia.find("libzenquo_cues_ui.so"), std::string::npos) << multimedia;
  EXPECT_EQ(multimedia.find("libzenquo_game_ui.so"), std::string::npos) << multimedia;
}

}  // namespace
}  // namespace zenquo
