// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How fast the command-line class report is on a history of 1,000,000 records, against
// `grep -c ''` counting the lines of the same file in the same run. Both are whole processes
// started the same way, so the report's figure includes the program's own start.
//
//   report_bench <empty folder> <game executable> [records]
//
// Prints "class_report ratio <report time / grep time> goal 3", and the times on the error
// stream. Each time is the best of a few runs with the file in the cache.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "app/game_settings.h"
#include "records/history_file.h"
#include "timed_process.h"

namespace {

constexpr int runs = 7;
constexpr double goal = 3.0;

double timed_run(std::vector<std::string> args, const std::string& out) {
  return zenquo::bench::timed_run("report_bench", std::move(args), out);
}

// A class of about two thousand pupils, each picking games at random.
void write_history(const std::string& path, long records) {
  static const char* first[] = {"Ann", "Bob", "Carol", "Dora", "Emil",  "Fatima", "Goran", "Hana",
                                "Ivo", "Jun", "Kofi",  "Lena", "Mateo", "Nia",    "Oskar", "Priya"};
  static const char* last[] = {"Lee",  "Doe",   "Novak",    "Okafor", "Silva",  "Tanaka", "Weber",
                               "Zhou", "Ortiz", "Kowalski", "Haddad", "Nguyen", "Larsen", "Moreau"};
  std::vector<std::string> names;
  for (const char* f : first) {
    for (const char* l : last) {
      for (int n = 1; n <= 9; ++n) names.push_back(std::string(f) + " " + l + " " + std::to_string(n));
    }
  }
  std::mt19937 random(20261213);
  std::uniform_int_distribution<std::size_t> player(0, names.size() - 1);
  std::uniform_int_distribution<int> code(0, 41), way(0, 2), score(-500, 1400), coin(0, 1), day(1, 28);
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(records) * 56);
  for (long i = 0; i < records; ++i) {
    zenquo::HistoryRecord r;
    r.name = names[player(random)];
    // The year runs through the file, as it does in a real one.
    char date[32];
    std::snprintf(date, sizeof date, "%02d-%02d-2026", 1 + static_cast<int>(i * 12 / records), day(random));
    r.date = date;
    const int c = code(random);
    r.game_code = static_cast<std::int16_t>(c < 21 ? 101 + c : 202 + (c - 21));
    r.time_trial = coin(random) == 1;
    r.score = static_cast<std::int16_t>(score(random));
    r.hint_delay = 30;
    r.way_to_play = static_cast<std::int16_t>(way(random));
    bytes += zenquo::format_history_line(r);
  }
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: report_bench <empty folder> <game executable> [records]\n");
    return 2;
  }
  const std::string folder = argv[1];
  const std::string game = argv[2];
  const long records = argc > 3 ? std::atol(argv[3]) : 1000000;
  const std::string history = folder + "/vexdata.txt";
  write_history(history, records);

  const std::vector<std::string> report = {game, "--report", "--csv", folder + "/class.csv", history};
  const std::vector<std::string> grep = {"grep", "-c", "", history};
  // A first untimed round brings the file and both programs into the caches; then the two
  // alternate, so that a burst of other work on the machine slows both alike.
  timed_run(report, "/dev/null");
  timed_run(grep, folder + "/count");
  double best_report = 1e30, best_grep = 1e30;
  for (int i = 0; i < runs; ++i) {
    best_report = std::min(best_report, timed_run(report, "/dev/null"));
    // grep's output goes to a file: with its output on /dev/null, GNU grep stops at the first match.
    best_grep = std::min(best_grep, timed_run(grep, folder + "/count"));
  }
  std::printf("class_report ratio %.2f goal %.0f\n", best_report / best_grep, goal);
  std::fprintf(stderr, "  class_report: %.1f ms, grep -c: %.1f ms\n", best_report * 1e3, best_grep * 1e3);
  return 0;
}
