// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a long history slows the board down: the work of one start click and the first timer
// tick after it, on a board whose history file holds 1,000,000 records, against the same work on
// a board whose history is empty. Nothing on that path may read the file, so the two should cost
// the same.
//
//   board_bench <empty folder> [records]
//
// Both boards run on clocks of their own that move only when told, with the same seed, so they
// deal the same problems and do the same work. Problems of the two boards alternate, so a burst
// of other work on the machine slows both alike; every problem is played in several rounds, each
// board going first in half of them, and its fastest round counts. The boards play nine problems of each game
// and then load afresh: a game left unfinished writes nothing, so the file stays as it was.
//
// Prints "board_click_and_tick ratio <long / empty> goal 1.1", and the times on the error stream.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/clock.h"
#include "app/game_settings.h"
#include "app/number_text.h"
#include "app/random_source.h"
#include "app/sound.h"
#include "board/board_game.h"
#include "catalogue/problem.h"
#include "records/file_history_store.h"
#include "records/history_file.h"
#include "support/stand_ins.h"

namespace {

constexpr double goal = 1.1;
constexpr int games = 40;
constexpr int problems_per_game = 9;
constexpr int rounds = 8;
constexpr std::uint64_t seed = 20010307;

// The game's generator without its reseeding from the system clock, so that both boards draw
// the same numbers.
class BenchRandom final : public zenquo::RandomSource {
 public:
  double next() override { return inner_.next(); }
  void seed_from_clock() override {}
  void restart() { inner_ = zenquo::GameRandom(seed); }

 private:
  zenquo::GameRandom inner_{seed};
};

// One board with everything it reads, playing from a fixed seed.
class Bench {
 public:
  explicit Bench(const std::string& history) : history_(history) {
    settings_.data_file_path = history;
    settings_.player_name = "Ann Lee";
    settings_.first_name = "Ann";
    settings_.new_player = false;
    settings_.figure_tutorial_seen = true;
    settings_.game_code = 222;  // level 21 draws from every function
    settings_.way_to_play = zenquo::calculate_value;
  }

  void new_game() {
    board_ = std::make_unique<zenquo::BoardGame>(settings_, sound_, clock_, random_, history_,
                                                 zenquo::english_texts());
    board_->load();
  }

  // The timed part: the start click and the first tick of Timer1 after it.
  double start_and_tick() {
    clock_.seconds += 0.1;
    const auto start = std::chrono::steady_clock::now();
    board_->click_start();
    board_->timer1_tick();
    const auto stop = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(stop - start).count();
  }

  // Untimed: answer right, and let the timers end the problem and bring back the start button.
  void finish_problem() {
    const zenquo::BoardView& view = board_->view();
    for (int k = zenquo::first_answer_square; k <= 28; ++k) {
      if (zenquo::caption_value(view.puzzle_square[k].caption) == board_->state().problem.correct_answer) {
        board_->click_square(k);
        break;
      }
    }
    for (int i = 0; i < 3; ++i) {
      clock_.seconds += 0.1;
      board_->timer1_tick();
      board_->timer2_tick();
    }
    if (!view.start_image.visible) {
      std::fprintf(stderr, "board_bench: the start button did not come back after a problem\n");
      std::exit(1);
    }
    board_->take_outcomes();
  }

  void reseed() { random_.restart(); }
  long work_done() const { return sound_.played + board_->state().problem_number; }

 private:
  zenquo::GameSettings settings_;
  zenquo::tools::SilentSound sound_;
  zenquo::tools::StillClock clock_{1000.0, {2001, 3, 7}};
  BenchRandom random_;
  zenquo::FileHistoryStore history_;
  std::unique_ptr<zenquo::BoardGame> board_;
};

void write_long_history(const std::string& path, long records) {
  std::mt19937 random(20010307);
  std::uniform_int_distribution<int> code(0, 41), way(0, 2), score(-500, 3000), coin(0, 1), player(0, 999);
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(records) * 56);
  for (long i = 0; i < records; ++i) {
    zenquo::HistoryRecord r;
    r.name = "Player " + std::to_string(player(random));
    if (i % 50 == 0) r.name = "Ann Lee";
    r.date = "03-07-2001";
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
  if (argc < 2) {
    std::fprintf(stderr, "usage: board_bench <empty folder> [records]\n");
    return 2;
  }
  const long records = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 1000000;
  const std::string folder = argv[1];
  const std::string long_path = folder + "/long.txt";
  const std::string empty_path = folder + "/empty.txt";
  write_long_history(long_path, records);
  std::ofstream(empty_path, std::ios::binary | std::ios::trunc).flush();

  Bench empty(empty_path);
  Bench full(long_path);
  constexpr int samples = games * problems_per_game;
  std::vector<double> best_empty(samples, 1e30), best_full(samples, 1e30);
  for (int round = 0; round <= rounds; ++round) {
    empty.reseed();
    full.reseed();
    for (int g = 0; g < games; ++g) {
      empty.new_game();
      full.new_game();
      for (int p = 0; p < problems_per_game; ++p) {
        const int i = g * problems_per_game + p;
        // The board that goes second finds the code warm: each goes first in every other round.
        double e, f;
        if ((round + i) % 2 == 0) {
          e = empty.start_and_tick();
          f = full.start_and_tick();
        } else {
          f = full.start_and_tick();
          e = empty.start_and_tick();
        }
        // Round 0 only warms the caches and the code.
        if (round > 0) {
          best_empty[i] = std::min(best_empty[i], e);
          best_full[i] = std::min(best_full[i], f);
        }
        empty.finish_problem();
        full.finish_problem();
      }
    }
  }
  double total_empty = 0, total_full = 0;
  for (int i = 0; i < samples; ++i) {
    total_empty += best_empty[i];
    total_full += best_full[i];
  }

  std::printf("board_click_and_tick ratio %.2f goal %.1f\n", total_full / total_empty, goal);
  std::fprintf(stderr,
               "  board_click_and_tick: %.1f us with %ld records, %.1f us with none (mean of %d problems)\n",
               total_full / samples * 1e6, records, total_empty / samples * 1e6, samples);
  return empty.work_done() > 0 && full.work_done() > 0 ? 0 : 1;
}
