// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How fast the readers of the history file are on a file of 1,000,000 records, measured against
// `grep -c ''` counting the lines of the same file in the same run, so that the figures hold on
// slow and fast machines alike. Each time is the best of a few runs with the file in the cache.
//
//   history_bench <empty folder> [records]
//   history_bench --crafted-names <file> <players>   writes players whose names collide under the
//                                                      name index's former fixed hash (for
//                                                      startup_bench)
//   history_bench --plain-names <file> <players>     as many players with ordinary names
//
// Prints one line per figure, "<name> ratio <reader time / grep time> goal <goal>", and the
// times themselves on the error stream. A second file of as many players as records, each with
// one game, shows the list of known players at its largest; its peak memory is that of a child
// process that does nothing but read it.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "app/game_settings.h"
#include "records/crafted_names.h"
#include "records/file_history_store.h"
#include "records/history_file.h"

extern char** environ;

namespace {

constexpr int runs = 7;
constexpr double goal = 2.0;

double seconds_of(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct Timing {
  double reader = 1e30;
  double grep = 1e30;
};

// Runs alternate between the reader and grep, so that a burst of other work on the machine
// slows both alike. A first untimed round brings the file and the code into the caches.
Timing best_of(const std::function<void()>& reader, const std::function<void()>& grep) {
  reader();
  grep();
  Timing best;
  for (int i = 0; i < runs; ++i) {
    best.reader = std::min(best.reader, seconds_of(reader));
    best.grep = std::min(best.grep, seconds_of(grep));
  }
  return best;
}

// grep's output goes to a pipe: with its output on /dev/null, GNU grep stops at the first match.
long grep_count_lines(const std::string& path) {
  int out[2];
  if (::pipe(out) != 0) std::exit(1);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::string program = "grep", count = "-c", pattern, file = path;
  char* argv[] = {program.data(), count.data(), pattern.data(), file.data(), nullptr};
  pid_t pid;
  if (posix_spawnp(&pid, "grep", &actions, nullptr, argv, environ) != 0) {
    std::fprintf(stderr, "history_bench: cannot run grep\n");
    std::exit(1);
  }
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  std::string text;
  char chunk[64];
  for (ssize_t n; (n = ::read(out[0], chunk, sizeof chunk)) > 0;)
    text.append(chunk, static_cast<std::size_t>(n));
  ::close(out[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  return std::strtol(text.c_str(), nullptr, 10);
}

struct Population {
  std::vector<std::string> names;
  std::string busiest;  // the player the restore and the collection are timed for
};

// Players pick games at random, so that no reader is helped by runs of one player's records.
Population write_history(const std::string& path, long records) {
  static const char* first[] = {"Ann", "Bob", "Carol", "Dora", "Emil",  "Fatima", "Goran", "Hana",
                                "Ivo", "Jun", "Kofi",  "Lena", "Mateo", "Nia",    "Oskar", "Priya"};
  static const char* last[] = {"Lee",  "Doe",   "Novak",    "Okafor", "Silva",  "Tanaka", "Weber",
                               "Zhou", "Ortiz", "Kowalski", "Haddad", "Nguyen", "Larsen", "Moreau"};
  Population population;
  for (const char* f : first) {
    for (const char* l : last) {
      for (int n = 1; n <= 9; ++n)
        population.names.push_back(std::string(f) + " " + l + " " + std::to_string(n));
    }
  }
  population.busiest = population.names[population.names.size() / 2];

  std::mt19937 random(20010307);
  std::uniform_int_distribution<std::size_t> player(0, population.names.size() - 1);
  std::uniform_int_distribution<int> code(0, 41), way(0, 2), delay(0, 12), score(-500, 3000), coin(0, 1);
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(records) * 56);
  for (long i = 0; i < records; ++i) {
    zenquo::HistoryRecord r;
    r.name = i % 50 == 0 ? population.busiest : population.names[player(random)];
    r.date = "03-07-2001";
    const int c = code(random);
    r.game_code = static_cast<std::int16_t>(c < 21 ? 101 + c : 202 + (c - 21));
    r.time_trial = coin(random) == 1;
    r.score = static_cast<std::int16_t>(score(random));
    const int d = delay(random);
    r.hint_delay = static_cast<std::int16_t>(d == 12 ? zenquo::hint_delay_none : 5 * d + 5);
    r.way_to_play = static_cast<std::int16_t>(way(random));
    bytes += zenquo::format_history_line(r);
  }
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  return population;
}

// One record for each of `records` players, named as a class list or a hand edit would name them.
void write_distinct_players(const std::string& path, long records) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(records) * 52);
  zenquo::HistoryRecord r;
  r.date = "03-07-2001";
  r.game_code = 101;
  r.hint_delay = 30;
  for (long i = 0; i < records; ++i) {
    r.name = "Pupil " + std::to_string(i * 7919 % records) + " Class " + std::to_string(i % 37);
    r.score = static_cast<std::int16_t>(i % 3000);
    bytes += zenquo::format_history_line(r);
  }
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The peak resident memory, in MiB, of a fresh copy of this program that reads the known players
// of `path` and nothing else, and the number of names it found.
double known_players_peak_megabytes(const std::string& path, long& names) {
  int out[2];
  if (::pipe(out) != 0) std::exit(1);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::string program = "/proc/self/exe", mode = "--known-players", file = path;
  char* argv[] = {program.data(), mode.data(), file.data(), nullptr};
  pid_t pid;
  if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ) != 0) std::exit(1);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  std::string text;
  char chunk[64];
  for (ssize_t n; (n = ::read(out[0], chunk, sizeof chunk)) > 0;)
    text.append(chunk, static_cast<std::size_t>(n));
  ::close(out[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  char* rest = nullptr;
  names = std::strtol(text.c_str(), &rest, 10);
  return static_cast<double>(std::strtol(rest, nullptr, 10)) / 1024.0;
}

void report(const char* name, const Timing& t) {
  std::printf("%s ratio %.2f goal %.0f\n", name, t.reader / t.grep, goal);
  std::fprintf(stderr, "  %s: %.1f ms, grep -c: %.1f ms\n", name, t.reader * 1e3, t.grep * 1e3);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--known-players") {
    zenquo::GameSettings s;
    s.data_file_path = argv[2];
    s.known_players = zenquo::FileHistoryStore(s.data_file_path).known_players();
    // The peak of this process image alone: the rusage of a child also counts the memory of the
    // parent it was spawned from.
    long peak_kib = -1;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
      if (line.rfind("VmHWM:", 0) == 0) peak_kib = std::strtol(line.c_str() + 6, nullptr, 10);
    }
    std::printf("%zu %ld\n", s.known_players.size(), peak_kib);
    return 0;
  }
  if (argc == 4 && (std::string(argv[1]) == "--crafted-names" || std::string(argv[1]) == "--plain-names")) {
    const auto count = static_cast<std::size_t>(std::atol(argv[3]));
    std::vector<std::string> names;
    if (std::string(argv[1]) == "--crafted-names") {
      names = zenquo::testing::names_colliding_under_fixed_seed(count);
    } else {
      for (std::size_t i = 0; i < count; ++i)
        names.push_back("Pupil " + std::to_string(100000000 + i * 7919));
    }
    std::string bytes;
    zenquo::HistoryRecord r;
    r.date = "03-07-2001";
    r.game_code = 101;
    r.hint_delay = 30;
    for (const std::string& name : names) {
      r.name = name;
      bytes += zenquo::format_history_line(r);
    }
    std::ofstream(argv[2], std::ios::binary | std::ios::trunc) << bytes;
    return 0;
  }
  if (argc < 2) {
    std::fprintf(stderr, "usage: history_bench <empty folder> [records]\n");
    return 2;
  }
  const long records = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 1000000;
  zenquo::GameSettings settings;
  settings.data_file_path = std::string(argv[1]) + "/vexdata.txt";
  const Population population = write_history(settings.data_file_path, records);

  if (grep_count_lines(settings.data_file_path) != records) {
    std::fprintf(stderr, "history_bench: grep counts another number of lines than was written\n");
    return 1;
  }
  long sink = 0;  // results the optimiser must not drop
  const auto grep = [&] { sink += grep_count_lines(settings.data_file_path); };

  report("history_startup", best_of(
                                [&] {
                                  zenquo::GameSettings s;
                                  s.data_file_path = settings.data_file_path;
                                  zenquo::FileHistoryStore history(s.data_file_path);
                                  sink += history.prepare();
                                  s.known_players = history.known_players();
                                  sink += static_cast<long>(s.known_players.size());
                                },
                                grep));

  report("history_restore",
         best_of(
             [&] {
               zenquo::GameSettings s;
               s.data_file_path = settings.data_file_path;
               zenquo::FileHistoryStore(s.data_file_path).restore_player_settings(s, population.busiest);
               sink += s.game_code;
             },
             grep));

  zenquo::GameSettings player = settings;
  player.player_name = population.busiest;
  zenquo::FileHistoryStore(player.data_file_path).restore_player_settings(player, population.busiest);
  report("history_collect",
         best_of(
             [&] {
               sink += static_cast<long>(
                   zenquo::FileHistoryStore(player.data_file_path).collect_game_scores(player).size());
             },
             grep));

  const std::string distinct = std::string(argv[1]) + "/distinct.txt";
  write_distinct_players(distinct, records);
  // Only for the record: listing a million different names is work no line count does, so this
  // figure has no goal of its own. The sign-in benchmark holds the goal for that file: the list on
  // screen within a second.
  const Timing distinct_time = best_of(
      [&] {
        zenquo::GameSettings s;
        s.data_file_path = distinct;
        s.known_players = zenquo::load_known_players(s.data_file_path);
        sink += static_cast<long>(s.known_players.size());
      },
      [&] { sink += grep_count_lines(distinct); });
  std::fprintf(stderr, "  history_distinct_players: %.1f ms, grep -c: %.1f ms\n", distinct_time.reader * 1e3,
               distinct_time.grep * 1e3);
  long names = 0;
  const double megabytes = known_players_peak_megabytes(distinct, names);
  std::fprintf(stderr, "  history_distinct_players: %ld names listed, peak memory %.1f MiB\n", names,
               megabytes);
  if (names != records) {
    std::fprintf(stderr, "history_bench: %ld distinct players listed of %ld\n", names, records);
    return 1;
  }

  return sink == 0 ? 1 : 0;
}
