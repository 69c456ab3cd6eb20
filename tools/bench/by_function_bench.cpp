// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How fast the command-line class report by function is on an answer file of 1,000,000 answers,
// against `grep -c ''` counting the lines of the same file in the same run. Both are whole
// processes started the same way, so the report's figure includes the program's own start.
//
//   by_function_bench <empty folder> <game executable> [answers]
//
// Prints "class_by_function ratio <report time / grep time> goal 3", and the times on the error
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
#include "catalogue/catalogue.h"
#include "records/answer_file.h"
#include "timed_process.h"

namespace {

constexpr int runs = 7;
constexpr double goal = 3.0;

double timed_run(std::vector<std::string> args, const std::string& out) {
  return zenquo::bench::timed_run("by_function_bench", std::move(args), out);
}

// A class of about two thousand pupils, each game ten answers of one pupil in one way to play.
void write_answers(const std::string& path, long answers) {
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
  std::vector<std::vector<int>> variants(zenquo::function_count + 1);
  for (int v = 1; v <= zenquo::variant_count; ++v) variants[zenquo::family_of_variant(v)].push_back(v);
  std::mt19937 random(20261213);
  std::uniform_int_distribution<std::size_t> player(0, names.size() - 1);
  std::uniform_int_distribution<int> function(1, zenquo::function_count), way(0, 2), coin(0, 3), hints(0, 4),
      tenths(0, 600), parameter(-9, 9);
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(answers) * 72);
  zenquo::AnswerRecord r;
  for (long i = 0; i < answers; ++i) {
    if (i % 10 == 0) {
      r.player = names[player(random)];
      r.way_to_play = static_cast<std::int16_t>(way(random));
      // The year runs through the file, as it does in a real one.
      r.date = {2026, 1 + static_cast<int>(i * 12 / answers), 1 + static_cast<int>(i % 28)};
    }
    r.time_of_day = static_cast<std::int32_t>(i % 86400);
    r.function = static_cast<std::int16_t>(function(random));
    r.game_code = static_cast<std::int16_t>(zenquo::practice_code(r.function));
    const std::vector<int>& own = variants[static_cast<std::size_t>(r.function)];
    r.variant = static_cast<std::int16_t>(own[random() % own.size()]);
    r.a = static_cast<std::int16_t>(parameter(random));
    r.b = static_cast<std::int16_t>(parameter(random));
    r.c = static_cast<std::int16_t>(parameter(random));
    r.right = coin(random) != 0;
    r.first_try = coin(random) != 0;
    r.hints = static_cast<std::int16_t>(coin(random) == 0 ? hints(random) : 0);
    r.tenths = tenths(random);
    r.points = static_cast<std::int16_t>(r.right ? 100 : -20);
    bytes += zenquo::format_answer_line(r);
  }
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: by_function_bench <empty folder> <game executable> [answers]\n");
    return 2;
  }
  const std::string folder = argv[1];
  const std::string game = argv[2];
  const long answers = argc > 3 ? std::atol(argv[3]) : 1000000;
  const std::string file = folder + "/vexanswers.txt";
  write_answers(file, answers);

  const std::vector<std::string> report = {game, "--by-function", "--csv", folder + "/functions.csv", file};
  const std::vector<std::string> grep = {"grep", "-c", "", file};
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
  std::printf("class_by_function ratio %.2f goal %.0f\n", best_report / best_grep, goal);
  std::fprintf(stderr, "  class_by_function: %.1f ms, grep -c: %.1f ms\n", best_report * 1e3,
               best_grep * 1e3);
  return 0;
}
