// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A board on the fake clock, with helpers that let a test read like a player's story: load a game,
// press start, let the two 100 ms timers tick, answer right or wrong, buzz in.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "app/game_settings.h"
#include "app/number_text.h"
#include "board/board_game.h"
#include "board/board_texts.h"
#include "catalogue/catalogue.h"
#include "support/fake_answers.h"
#include "support/fakes.h"

namespace zenquo::testing {

struct GameKind {
  int game_code = 101;
  int way = calculate_value;
  int type = ten_problem_game;
};

inline std::ostream& operator<<(std::ostream& out, const GameKind& kind) {
  return out << "game_code " << kind.game_code << ", way " << kind.way << ", game_type " << kind.type;
}

class BoardTest : public ::testing::Test {
 protected:
  BoardTest() {
    settings.player_name = "Alex Doe";
    settings.first_name = "Alex";
    settings.new_player = false;
    settings.figure_tutorial_seen = true;
  }

  // A freshly loaded board for this kind of game.
  void load(GameKind kind) {
    settings.game_code = static_cast<std::int16_t>(kind.game_code);
    settings.way_to_play = static_cast<WayToPlay>(kind.way);
    set_game_type(settings, static_cast<GameType>(kind.type));
    board = std::make_unique<BoardGame>(settings, sound, clock, random, history, english_texts(), answers);
    board->load();
  }

  BoardGame& game() { return *board; }
  const BoardView& view() const { return board->view(); }
  const BoardState& state() const { return board->state(); }

  // The window's two 100 ms timers, n times.
  void tick(int n = 1) {
    for (int i = 0; i < n; ++i) {
      clock.advance(0.1);
      board->timer1_tick();
      board->timer2_tick();
    }
  }

  void start() { board->click_start(); }

  // The answer square (24..28) showing the right value, and one showing another value.
  int right_square() const {
    for (int k = first_answer_square; k <= 28; ++k) {
      if (caption_value(view().puzzle_square[k].caption) == state().problem.correct_answer) return k;
    }
    ADD_FAILURE() << "no answer square shows " << state().problem.correct_answer;
    return first_answer_square;
  }
  int wrong_square() const {
    for (int k = first_answer_square; k <= 28; ++k) {
      if (caption_value(view().puzzle_square[k].caption) != state().problem.correct_answer) return k;
    }
    ADD_FAILURE() << "every answer square shows " << state().problem.correct_answer;
    return first_answer_square;
  }
  // The formula choice (0..4) whose caption is the right formula, and one that is not.
  int right_choice() const {
    for (int i = 0; i < 5; ++i) {
      if (view().function_choice_label[i].caption == state().problem.correct_formula_text) return i;
    }
    ADD_FAILURE() << "no formula choice reads " << state().problem.correct_formula_text;
    return 0;
  }
  int wrong_choice() const {
    for (int i = 0; i < 5; ++i) {
      if (view().function_choice_label[i].caption != state().problem.correct_formula_text) return i;
    }
    ADD_FAILURE() << "every formula choice reads " << state().problem.correct_formula_text;
    return 0;
  }

  void answer_right() {
    if (settings.way_to_play == choose_formula) {
      board->click_formula_choice(right_choice());
    } else {
      board->click_square(right_square());
    }
  }
  void answer_wrong() {
    if (settings.way_to_play == choose_formula) {
      board->click_formula_choice(wrong_choice());
    } else {
      board->click_square(wrong_square());
    }
  }

  // One problem from the start click to the Timer1 tick that ends it.
  void play_problem(int ticks_before_answer, bool right) {
    start();
    tick(ticks_before_answer);
    if (right) {
      answer_right();
    } else {
      answer_wrong();
    }
    tick();
  }

  void buzz(char key) { board->key_press(static_cast<char32_t>(key)); }

  std::set<int> shown_squares() const {
    std::set<int> shown;
    for (int i = 0; i < 29; ++i) {
      if (view().puzzle_square[i].visible) shown.insert(i);
    }
    return shown;
  }
  std::set<int> shown_answer_squares() const {
    std::set<int> shown;
    for (int k = first_answer_square; k <= 28; ++k) {
      if (view().puzzle_square[k].visible) shown.insert(k);
    }
    return shown;
  }
  std::set<int> shown_crosses() const {
    std::set<int> shown;
    for (int k = 1; k <= 5; ++k) {
      if (view().Big_red_X[k].visible) shown.insert(k);
    }
    return shown;
  }
  int shown_step_lines() const {
    int n = 0;
    for (const Control& line : view().correct_step_label) n += line.visible;
    return n;
  }

  int history_lines() const { return static_cast<int>(history.games.size()); }

  GameSettings settings;
  FakeClock clock;
  ScriptedRandom random;
  RecordingSound sound;
  FakeHistory history;
  FakeAnswers answers;
  std::unique_ptr<BoardGame> board;
};

inline std::set<int> range_set(int first, int last) {
  std::set<int> s;
  for (int i = first; i <= last; ++i) s.insert(i);
  return s;
}

}  // namespace zenquo::testing
