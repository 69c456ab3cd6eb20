// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How long a start takes until the sign-in list is on screen, and how much memory the program has
// taken by then, with a history of many distinct players against an empty history.
//
//   sign_in_bench <folder> <players>
//
// Writes a history of <players> distinct names, one record each, in <folder>. Each measurement
// runs in a child process of its own, offscreen, from the folder: the start-up (the defaults,
// the catalogue, the history file made sure of and its known players read), then the sign-in
// screen built, shown and painted with its list. The time runs from the fork to the child's word
// that the screen is painted; the memory is the child's peak resident size. The splash's seven
// seconds are left out: a key skips them.
//
// Prints "sign_in_list_time seconds <median> goal 1", "sign_in_list_memory megabytes <median>
// goal 150" for the long history; on the error stream, how the time divides between the
// start-up's reading of the file and the sign-in screen, and the empty history's figures.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "app/game_settings.h"
#include "app/random_source.h"
#include "app/sound.h"
#include "app/ui/app_context.h"
#include "program/startup.h"
#include "records/file_history_store.h"
#include "records/history_file.h"
#include "records/ui/sign_in_window.h"
#include "support/stand_ins.h"
#include "support/staying_screens.h"

namespace {

constexpr int runs = 5;

[[noreturn]] void die(const char* why) {
  std::fprintf(stderr, "sign_in_bench: %s\n", why);
  std::exit(1);
}

// Names as a school might have them: a first name and a surname of letters, then a number that
// keeps them apart.
void write_history(const std::filesystem::path& file, int players) {
  std::mt19937 draw(7);
  std::uniform_int_distribution<int> letter(0, 25);
  std::uniform_int_distribution<int> length(3, 9);
  std::string bytes;
  for (int i = 0; i < players; ++i) {
    zenquo::HistoryRecord r;
    r.name.push_back(static_cast<char>('A' + letter(draw)));
    for (int k = length(draw); k > 0; --k) r.name.push_back(static_cast<char>('a' + letter(draw)));
    r.name += ' ';
    r.name.push_back(static_cast<char>('A' + letter(draw)));
    for (int k = length(draw); k > 0; --k) r.name.push_back(static_cast<char>('a' + letter(draw)));
    r.name += ' ' + std::to_string(i);
    r.date = "03-07-2001";
    r.game_code = 101;
    r.score = static_cast<std::int16_t>(i % 1500);
    r.hint_delay = 30;
    bytes += zenquo::format_history_line(r);
  }
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// In the child: start up, show the sign-in screen, say so on `done`.
[[noreturn]] void show_sign_in(int done) {
  int argc = 1;
  char name[] = "sign_in_bench";
  char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  zenquo::GameSettings settings;
  zenquo::GameRandom random;
  const auto reading = std::chrono::steady_clock::now();
  zenquo::FileHistoryStore history;
  zenquo::start_up(settings, random, history);
  const auto screen = std::chrono::steady_clock::now();
  zenquo::tools::SilentSound sound;
  zenquo::tools::StillClock clock{0, {2001, 3, 7}};
  zenquo::tools::StayingScreens screens;
  zenquo::AppContext context{settings, sound, clock, random, screens, history};
  zenquo::SignInWindow window(context);
  window.show();
  while (window.windowHandle() == nullptr || !window.windowHandle()->isExposed())
    QApplication::processEvents();
  window.repaint();
  // How the time divides: the start-up's reading of the file, and the sign-in screen itself.
  const double parts[2] = {std::chrono::duration<double>(screen - reading).count(),
                           std::chrono::duration<double>(std::chrono::steady_clock::now() - screen).count()};
  if (::write(done, parts, sizeof parts) != static_cast<ssize_t>(sizeof parts)) std::_Exit(2);
  std::_Exit(0);
}

struct Sample {
  double seconds = 0;
  double megabytes = 0;
  double start_up_seconds = 0;
  double screen_seconds = 0;
};

Sample measure(const std::filesystem::path& folder) {
  int pipe_ends[2];
  if (::pipe(pipe_ends) != 0) die("pipe failed");
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = ::fork();
  if (pid < 0) die("fork failed");
  if (pid == 0) {
    ::close(pipe_ends[0]);
    if (::chdir(folder.c_str()) != 0) std::_Exit(126);
    show_sign_in(pipe_ends[1]);
  }
  ::close(pipe_ends[1]);
  double parts[2] = {0, 0};
  const bool shown = ::read(pipe_ends[0], parts, sizeof parts) == static_cast<ssize_t>(sizeof parts);
  Sample sample;
  sample.start_up_seconds = parts[0];
  sample.screen_seconds = parts[1];
  sample.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  ::close(pipe_ends[0]);
  int status = 0;
  struct rusage usage {};
  if (::wait4(pid, &status, 0, &usage) != pid) die("wait4 failed");
  if (!shown || !WIFEXITED(status) || WEXITSTATUS(status) != 0) die("the sign-in screen was not shown");
  sample.megabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;  // the kernel counts KiB
  return sample;
}

Sample median(std::vector<Sample> samples) {
  Sample m;
  std::sort(samples.begin(), samples.end(), [](auto& a, auto& b) { return a.seconds < b.seconds; });
  m.seconds = samples[samples.size() / 2].seconds;
  std::sort(samples.begin(), samples.end(), [](auto& a, auto& b) { return a.megabytes < b.megabytes; });
  m.megabytes = samples[samples.size() / 2].megabytes;
  std::sort(samples.begin(), samples.end(),
            [](auto& a, auto& b) { return a.start_up_seconds < b.start_up_seconds; });
  m.start_up_seconds = samples[samples.size() / 2].start_up_seconds;
  std::sort(samples.begin(), samples.end(),
            [](auto& a, auto& b) { return a.screen_seconds < b.screen_seconds; });
  m.screen_seconds = samples[samples.size() / 2].screen_seconds;
  return m;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) die("usage: sign_in_bench <folder> <players>");
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const std::filesystem::path root = argv[1];
  const int players = std::atoi(argv[2]);
  const std::filesystem::path empty = root / "empty";
  const std::filesystem::path full = root / "players";
  std::filesystem::create_directories(empty);
  std::filesystem::create_directories(full);
  std::ofstream(empty / "vexdata.txt", std::ios::trunc).close();
  write_history(full / "vexdata.txt", players);

  std::vector<Sample> with_players;
  std::vector<Sample> without;
  for (int i = 0; i < runs; ++i) {
    without.push_back(measure(empty));
    with_players.push_back(measure(full));
  }
  const Sample a = median(with_players);
  const Sample b = median(without);
  std::fprintf(stderr,
               "sign_in_bench: %d players: %.3f s (start-up reading %.3f s, sign-in screen %.3f s), %.1f MB; "
               "empty history: %.3f s, %.1f MB\n",
               players, a.seconds, a.start_up_seconds, a.screen_seconds, a.megabytes, b.seconds, b.megabytes);
  std::printf("sign_in_list_time seconds %.3f goal 1\n", a.seconds);
  std::printf("sign_in_list_memory megabytes %.1f goal 150\n", a.megabytes);
  return 0;
}
