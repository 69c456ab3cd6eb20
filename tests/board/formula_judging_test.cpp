// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A formula choice is judged by the formula it offers, not by how its caption reads: in a language
// where two formulas read alike, every answer is still judged as in English.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "board/board_game.h"
#include "catalogue/catalogue.h"
#include "support/fakes.h"

namespace zenquo::testing {
namespace {

// A made-up language with one word for both "Maximum" and "Minimum": z = Maximum(x,y) and
// z = Minimum(x,y) read alike, and so do their |x|,|y| and level-21 forms.
class AlikeTexts final : public TextCatalogue {
 public:
  std::string text(const Text& t) const override {
    std::string s = t.source;
    for (const std::string word : {"Maximum", "Minimum"})
      for (std::size_t at = s.find(word); at != std::string::npos; at = s.find(word, at))
        s.replace(at, word.size(), "Extremum");
    return s;
  }
};

struct Game {
  const char* name;
  GameType type;
  int game_code;
};

// The levels whose choices hold Maximum and Minimum side by side.
const Game games[] = {
    {"level 2", ten_problem_game, 203},
    {"level 3 time trial", time_trial_game_type, 204},
    {"level 21", ten_problem_game, 222},
    {"level 2 combat", combat_game_type, 203},
};

struct Board {
  Board(const Game& game, const TextCatalogue& texts) {
    settings.player_name = "Alex Doe";
    settings.first_name = "Alex";
    settings.new_player = false;
    settings.figure_tutorial_seen = true;
    settings.game_code = static_cast<std::int16_t>(game.game_code);
    settings.way_to_play = choose_formula;
    set_game_type(settings, game.type);
    board = std::make_unique<BoardGame>(settings, sound, clock, random, history, texts);
    board->load();
  }

  void tick(int n) {
    for (int i = 0; i < n; ++i) {
      clock.advance(0.1);
      board->timer1_tick();
      board->timer2_tick();
    }
  }

  const BoardView& view() const { return board->view(); }
  const BoardState& state() const { return board->state(); }

  GameSettings settings;
  FakeClock clock;
  ScriptedRandom random;
  RecordingSound sound;
  FakeHistory history;
  std::unique_ptr<BoardGame> board;
};

// The same games on the same draws in English and in the made-up language: each problem is answered
// with the same line on both boards, every line in turn, and both must judge it alike.
TEST(FormulaJudging, FormulasThatReadAlikeAreStillJudgedByWhatTheyAre) {
  AlikeTexts alike;
  int alike_pairs_met = 0;
  for (const Game& game : games) {
    for (int line = 0; line < 5; ++line) {
      Board english(game, english_texts());
      Board other(game, alike);
      for (int problem = 1; problem <= 8; ++problem) {
        const std::string where = std::string(game.name) + ", line " + std::to_string(line + 1) +
                                  ", problem " + std::to_string(problem);
        if (!english.view().start_image.visible) break;  // the game is over
        for (Board* b : {&english, &other}) {
          b->board->click_start();
          b->tick(20);
          if (b->settings.combat_game) b->board->key_press(U'q');
        }
        const std::string& right_caption = english.state().problem.correct_formula_text;
        const std::string& chosen_caption = english.view().function_choice_label[line].caption;
        if (chosen_caption != right_caption && alike.text(Text{"Formulas", chosen_caption.c_str()}) ==
                                                   alike.text(Text{"Formulas", right_caption.c_str()}))
          ++alike_pairs_met;
        english.board->click_formula_choice(line);
        other.board->click_formula_choice(line);
        const bool right = chosen_caption == right_caption;
        ASSERT_EQ(english.view().correct_image.visible, right) << where;
        EXPECT_EQ(other.view().correct_image.visible, right) << where << ": " << chosen_caption;
        EXPECT_EQ(other.view().incorrect_image.visible, !right) << where << ": " << chosen_caption;
        // The picture shows the formula chosen, not another that reads like it.
        EXPECT_EQ(other.state().shows.wrong_variant, english.state().shows.wrong_variant) << where;
        for (Board* b : {&english, &other}) {
          b->board->click_skip();  // a Combat steal is not waited for
          b->tick(60);
        }
        EXPECT_EQ(other.state().total_score, english.state().total_score) << where;
        EXPECT_EQ(other.state().q_player_score, english.state().q_player_score) << where;
        EXPECT_EQ(other.state().problem_points, english.state().problem_points) << where;
        EXPECT_EQ(other.view().start_label.wording, english.view().start_label.wording) << where;
      }
    }
  }
  // The table met wrong lines that read like the right one.
  EXPECT_GT(alike_pairs_met, 0);
}

}  // namespace
}  // namespace zenquo::testing
