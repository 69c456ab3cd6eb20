// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The real game executable, started as a player would start it in a folder whose "vexdata.txt" is
// not a file of records, must put its splash on screen: a pipe nobody writes once kept it waiting
// in open() before any window, /dev/urandom kept it reading for ever, /dev/zero made it grow its
// buffer until it ran out of memory, and 100,000 names crafted to collide in the name index kept
// it busy for half a minute. A private X server (Xvfb, on a display it picks itself) shows the
// splash; "on screen" is seen from outside: the pixel at the centre of the screen turns the
// splash's blue.
//
//   splash_watch_test <game> <seconds allowed> <case>...
//
// Cases: pipe, urandom, zero, folder, crafted. Prints the time to the splash of each case and
// exits non-zero if any splash did not show in time or the game ended first.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "records/crafted_names.h"
#include "records/history_file.h"
#include "release/private_x_server.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

bool centre_is_splash_blue() {
  QScreen* screen = QGuiApplication::primaryScreen();
  const QRect area = screen->geometry();
  const QImage pixel = screen->grabWindow(0, area.width() / 2, area.height() / 2, 1, 1).toImage();
  return !pixel.isNull() && pixel.pixel(0, 0) == qRgb(0, 0, 255);
}

// 100,000 players, one record each, whose names collide under the name index's former fixed hash.
void write_crafted_history(const fs::path& path) {
  std::string bytes;
  zenquo::HistoryRecord r;
  r.date = "03-07-2001";
  r.game_code = 101;
  r.hint_delay = 30;
  for (const std::string& name : zenquo::testing::names_colliding_under_fixed_seed(100000)) {
    r.name = name;
    bytes += zenquo::format_history_line(r);
  }
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Makes "vexdata.txt" in `folder` what the case names; false if it cannot.
bool prepare(const std::string& which, const fs::path& folder) {
  const fs::path history = folder / "vexdata.txt";
  std::error_code error;
  if (which == "pipe") {
    if (::mkfifo((folder / "pipe").c_str(), 0600) != 0) return false;
    fs::create_symlink(folder / "pipe", history, error);
  } else if (which == "urandom" || which == "zero") {
    // Root gets a node of its own with the device's numbers, so that nothing the game or the
    // clean-up does can reach the machine's node; anyone else could not change that one anyway.
    const fs::path device = "/dev/" + which;
    struct stat info {};
    fs::path target = device;
    if (::stat(device.c_str(), &info) == 0 && S_ISCHR(info.st_mode) &&
        ::mknod((folder / which).c_str(), S_IFCHR | 0666, info.st_rdev) == 0) {
      target = folder / which;
    }
    fs::create_symlink(target, history, error);
  } else if (which == "folder") {
    fs::create_directory(folder / "folder", error);
    if (!error) fs::create_symlink(folder / "folder", history, error);
  } else if (which == "crafted") {
    write_crafted_history(folder / "crafted.txt");
    fs::create_symlink(folder / "crafted.txt", history, error);
  } else {
    return false;
  }
  return !error;
}

// Seconds from launch to the splash on screen, or a negative number when it did not show.
double seconds_to_splash(const std::string& game, const fs::path& folder, double allowed,
                         const std::string& display) {
  const auto start = Clock::now();
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (::chdir(folder.c_str()) != 0) ::_exit(126);
    ::setenv("DISPLAY", display.c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    ::execl(game.c_str(), game.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  double seconds = -1;
  for (;;) {
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    if (centre_is_splash_blue()) {
      seconds = elapsed;
      break;
    }
    int status = 0;
    if (::waitpid(pid, &status, WNOHANG) == pid) {
      std::fprintf(stderr, "  the game ended before its splash showed (status %d)\n", status);
      return -1;
    }
    if (elapsed > allowed) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
  // The next case starts on a screen without the splash.
  while (centre_is_splash_blue()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  return seconds;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: splash_watch_test <game> <seconds allowed> <case>...\n");
    return 2;
  }
  const std::string game = fs::absolute(argv[1]).string();
  const double allowed = std::atof(argv[2]);
  zenquo::testing::PrivateXServer server;
  if (server.display().empty()) {
    std::fprintf(stderr, "splash_watch_test: cannot start Xvfb\n");
    return 1;
  }
  ::setenv("DISPLAY", server.display().c_str(), 1);
  ::setenv("QT_QPA_PLATFORM", "xcb", 1);
  QGuiApplication app(argc, argv);

  int failures = 0;
  for (int i = 3; i < argc; ++i) {
    const std::string which = argv[i];
    char pattern[] = "/tmp/zenquo_splash_XXXXXX";
    if (::mkdtemp(pattern) == nullptr) return 1;
    const fs::path folder = pattern;
    if (!prepare(which, folder)) {
      std::fprintf(stderr, "%s: cannot prepare the folder\n", which.c_str());
      ++failures;
    } else {
      const double seconds = seconds_to_splash(game, folder, allowed, server.display());
      if (seconds < 0) {
        std::printf("%s: no splash within %.0f s\n", which.c_str(), allowed);
        ++failures;
      } else {
        std::printf("%s: splash after %.2f s\n", which.c_str(), seconds);
      }
      std::fflush(stdout);
    }
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }
  return failures == 0 ? 0 : 1;
}
