// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Plays one whole game on the desktop's rules by a fixed plan and prints the history file it
// leaves; its answer record stays beside it. The browser's tests play the same plan through the
// page, by clicks or keys, on a clock they move themselves, and compare what the browser stored
// with these, byte for byte.
//
//   played_game <seed> <game code> <way to play> <game type> <player> <yyyy-mm-dd> <folder>
//
// It works in <folder>, as the game works in its own, and leaves its history there.
//
// The plan: the clock starts at 1000 s and moves in steps of 0.1 s, each step one tick of both
// timers. At each step, once the start button shows, it is pressed; once the answers have been
// taken for two seconds (a player reads the problem first, and a Time Trial counts whole seconds),
// the n-th answer of the game (from 0) goes to answer square (n mod 5) + 1, or to formula choice
// n mod 5 where the formulas are the answers. The game ends when the game-over panel shows.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include "app/clock.h"
#include "app/game_settings.h"
#include "app/random_source.h"
#include "app/sound.h"
#include "app/text_catalogue.h"
#include "app/ui/qt_unicode.h"
#include "board/board_game.h"
#include "board/board_view.h"
#include "program/startup.h"
#include "records/answer_file.h"
#include "records/file_answer_store.h"
#include "records/file_history_store.h"
#include "records/sign_in_rules.h"

namespace {

using namespace zenquo;

class MovedClock final : public Clock {
 public:
  explicit MovedClock(LocalDate today) : today_(today) {}
  double now() const override { return now_; }
  LocalDate today() const override { return today_; }
  // The game begins at 14:05:09.
  int time_of_day() const override { return 50709 + static_cast<int>(std::floor(now_ - 1000.0)); }
  // As the page moves its clock: in tenths, rounded, so that both add up alike.
  void step() { now_ = std::round((now_ + 0.1) * 10) / 10; }

 private:
  double now_ = 1000.0;
  LocalDate today_;
};

class SilentSound final : public SoundSink {
 public:
  void play(Cue) override {}
  void beep() override {}
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 8) {
    std::fputs("usage: played_game <seed> <game code> <way> <type> <player> <yyyy-mm-dd> <folder>\n", stderr);
    return 2;
  }
  LocalDate today;
  if (std::sscanf(argv[6], "%d-%d-%d", &today.year, &today.month, &today.day) != 3) return 2;
  if (chdir(argv[7]) != 0) {
    std::perror(argv[7]);
    return 2;
  }
  GameSettings settings;
  SeededRandom random(std::strtoull(argv[1], nullptr, 10));
  FileHistoryStore history;  // the folder's "vexdata.txt"
  start_up(settings, random, history);
  sign_in_typed(settings, argv[5], qt_unicode());
  settings.game_code = static_cast<std::int16_t>(std::atoi(argv[2]));
  settings.way_to_play = static_cast<WayToPlay>(std::atoi(argv[3]));
  set_game_type(settings, static_cast<GameType>(std::atoi(argv[4])));

  MovedClock clock(today);
  SilentSound sound;
  FileAnswerStore kept_answers(answer_file_path(history.path()));
  BoardGame board(settings, sound, clock, random, history, english_texts(), kept_answers);
  board.load();
  int answers = 0;
  int waited = 0;
  for (int step = 0; step < 100000 && !board.view().advanced_game_over.visible; ++step) {
    clock.step();
    board.timer1_tick();
    board.timer2_tick();
    const int k = answers % 5;
    const bool square = board.square_takes_answer(answer_square(k + 1));
    if (square || board.choice_takes_answer(k)) {
      if (++waited < 20) continue;
      waited = 0;
      if (square)
        board.click_square(answer_square(k + 1));
      else
        board.click_formula_choice(k);
      ++answers;
    } else {
      waited = 0;
      if (board.start_takes_click()) board.click_start();
    }
  }
  std::ifstream file(settings.data_file_path, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
  return board.view().advanced_game_over.visible ? 0 : 1;
}
