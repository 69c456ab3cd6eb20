// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Loading the board: a fresh game of the selected kind, whatever happened before.
#include "board_fixture.h"

#include <algorithm>
#include <map>
#include <set>

namespace zenquo::testing {
namespace {

TEST_F(BoardTest, FreshBoardWaitsAtProblemZeroWithStart) {
  load({101, calculate_value, ten_problem_game});
  EXPECT_EQ(state().problem_number, 0);
  EXPECT_EQ(state().total_score, 0);
  EXPECT_FALSE(state().clock_running);
  EXPECT_FALSE(state().reloading);
  EXPECT_EQ(view().start_label.caption, "start");
  EXPECT_TRUE(view().start_label.visible);
  EXPECT_TRUE(view().start_image.visible);
  EXPECT_EQ(shown_squares(), std::set<int>{});
  // All 29 puzzle squares refuse drops before the first problem.
  for (int i = 0; i < 29; ++i) EXPECT_EQ(view().puzzle_square[i].pointer, Pointer::no_drop) << "square " << i;
  EXPECT_FALSE(view().chalk_board.visible);
  EXPECT_FALSE(view().Problem_number_label.visible);
  EXPECT_FALSE(view().score_label.visible);
  EXPECT_EQ(view().advanced_well_done_label.caption, "Well Done, Alex!!!");
  // The window caption and the game title come from the same helpers the board uses, with the
  // English texts.
  EXPECT_EQ(view().caption, window_caption(settings, english_texts()));
  EXPECT_EQ(settings.game_title, game_title(settings, english_texts()));
}

struct TrialLengthCase {
  int game_code;
  int way;
  int seconds;
};

class TimeTrialLength : public BoardTest, public ::testing::WithParamInterface<TrialLengthCase> {};

// The shown cases are 300 s for figure_formula in games 203 and 222, 120 s for games 203 and 210
// in the other two ways, and 60 s for games 101 and 121.
TEST_P(TimeTrialLength, DependsOnGameAndWayToPlay) {
  const TrialLengthCase c = GetParam();
  load({c.game_code, c.way, time_trial_game_type});
  EXPECT_EQ(settings.time_trial_seconds, c.seconds) << "game_code " << c.game_code << ", way " << c.way;
}

INSTANTIATE_TEST_SUITE_P(
    Board, TimeTrialLength,
    ::testing::Values(TrialLengthCase{203, figure_formula, 300}, TrialLengthCase{222, figure_formula, 300},
                      TrialLengthCase{203, calculate_value, 120}, TrialLengthCase{210, choose_formula, 120},
                      TrialLengthCase{101, calculate_value, 60}, TrialLengthCase{121, figure_formula, 60}));

struct LevelCase {
  int game_code;
  const char* caption;
};

class LevelLabel : public BoardTest, public ::testing::WithParamInterface<LevelCase> {};

// The shown codes map 101 to Level 1 and 121 to Level 21, and 202 to Level 1, 215 to Level 14 and
// 222 to Level 21, with one blank before the number.
TEST_P(LevelLabel, ShowsFunctionOrAlgebraLevelWithoutBlank) {
  load({GetParam().game_code, calculate_value, ten_problem_game});
  EXPECT_EQ(view().game_level_label.caption, GetParam().caption);
}

INSTANTIATE_TEST_SUITE_P(Board, LevelLabel,
                         ::testing::Values(LevelCase{101, "Level 1"}, LevelCase{121, "Level 21"},
                                           LevelCase{202, "Level 1"}, LevelCase{215, "Level 14"},
                                           LevelCase{222, "Level 21"}));

// In combat the status bar shows P's score in the total-score label and Q's score in the
// time-bonus label, both starting at 0.
TEST_F(BoardTest, CombatStatusBarStartsAtZeroForBothPlayers) {
  load({107, calculate_value, combat_game_type});
  EXPECT_EQ(view().total_game_score_label.caption, "P's Score  0");
  EXPECT_TRUE(view().total_game_score_label.visible);
  EXPECT_EQ(view().time_bonus.caption, "Q's Score  0");
  EXPECT_TRUE(view().time_bonus.visible);
  EXPECT_EQ(view().q_player_score_label.caption, "Score 0");
  EXPECT_EQ(view().p_player_score_label.caption, "Score 0");
  EXPECT_EQ(state().answer_limit, 7);
  EXPECT_EQ(state().steal_limit, 150);
}

// Texts the board shows as designed, before any problem: the player reads each of them.
TEST_F(BoardTest, DesignedCaptions) {
  load({107, calculate_value, combat_game_type});
  // Each entry holds a reference into the board's own view. The trailing blanks in some captions
  // are part of the expected text.
  const struct {
    const Control& control;
    const char* caption;
  } cases[] = {
      {view().start_label, "start"},
      {view().solutions_label, "SOLUTIONS"},
      {view().game_over_label, "Game Over "},
      {view().q_player_label, "Q Player"},
      {view().p_player_label, "P Player"},
      {view().q_combat_instructions_label, "Q Player - if you see the answer, press the \"Q\" key. "},
      {view().p_combat_instructions_label, "P Player - if you see the answer, press the \"P\" key. "},
      {view().combat_answer_explanation,
       "The correct answer is shown above.  Please click on the next problem button."},
      {view().skip_problem_command, "Skip Problem"},
      {view().X_label, "x ="},
      {view().Y_label, "y ="},
      {view().z_label, "z ="},
      {view().equal_sign_label, "="},
      {view().Q_label, "?"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.control.caption, c.caption);
}

// In a one-player game the status bar stays empty until the first problem.
TEST_F(BoardTest, OnePlayerStatusBarStartsEmpty) {
  load({107, calculate_value, ten_problem_game});
  EXPECT_EQ(view().total_game_score_label.caption, "");
  EXPECT_FALSE(view().total_game_score_label.visible);
  EXPECT_EQ(view().time_bonus.caption, "");
}

// In choose_formula combat, P's panel lies level with Q's, and each player's score sits 36 pixels
// under the player's label. The calculate_value layout places both panels and both pictures lower.
TEST_F(BoardTest, PlayerPanelFollowsTheWayToPlay) {
  load({203, choose_formula, combat_game_type});
  EXPECT_EQ(view().q_player_label.left, 62);
  EXPECT_EQ(view().p_player_label.left, 520);
  EXPECT_EQ(view().p_player_label.top, view().q_player_label.top);
  EXPECT_EQ(view().q_player_score_label.top, view().q_player_label.top + 36);
  EXPECT_EQ(view().incorrect_image.top, 298);

  load({107, calculate_value, combat_game_type});
  EXPECT_EQ(view().q_player_label.top, 225);
  EXPECT_EQ(view().p_player_label.top, 225);
  EXPECT_EQ(view().correct_image.top, 310);
  EXPECT_EQ(view().incorrect_image.top, 310);
}

struct WelcomeCase {
  bool new_player;
  bool combat;
  int game_code;
  bool shown;
};

class WelcomeBox : public BoardTest, public ::testing::WithParamInterface<WelcomeCase> {};

// The welcome box shows only for a new player of game 101 outside combat, and any start click
// hides it.
TEST_P(WelcomeBox, OnlyForANewPlayerOfFunctionOneAlone) {
  const WelcomeCase c = GetParam();
  settings.new_player = c.new_player;
  load({c.game_code, calculate_value, c.combat ? combat_game_type : ten_problem_game});
  EXPECT_EQ(view().initial_instructions_textbox[2].visible, c.shown)
      << "new_player " << c.new_player << ", combat " << c.combat << ", game_code " << c.game_code;
  start();
  EXPECT_FALSE(view().initial_instructions_textbox[2].visible);
}

INSTANTIATE_TEST_SUITE_P(Board, WelcomeBox,
                         ::testing::Values(WelcomeCase{true, false, 101, true},
                                           WelcomeCase{false, false, 101, false},
                                           WelcomeCase{true, true, 101, false},
                                           WelcomeCase{true, false, 102, false},
                                           WelcomeCase{true, false, 202, false}));

// For game 203, figure_formula and time trial, a delay of 10 s is raised to 30 s and the first
// hint-delay menu entry is disabled.
TEST_F(BoardTest, LoadRefreshesTheMenusAndMayRaiseTheHintDelay) {
  settings.hint_delay = 10;
  load({203, figure_formula, time_trial_game_type});
  EXPECT_EQ(settings.hint_delay, 30);
  EXPECT_TRUE(game().menus().time_trial.checked);
  EXPECT_FALSE(game().menus().hint_delay[0].enabled);
}

// begin_reload marks the board as reloading, and load clears that mark while resetting the problem
// count, the score, the squares and the solution lines.
TEST_F(BoardTest, LoadingAgainInTheMiddleOfAGameStartsAfresh) {
  load({107, calculate_value, ten_problem_game});
  play_problem(30, true);
  play_problem(30, false);
  ASSERT_EQ(state().problem_number, 2);

  game().begin_reload();
  EXPECT_TRUE(state().reloading);
  game().load();
  EXPECT_FALSE(state().reloading);
  EXPECT_EQ(state().problem_number, 0);
  EXPECT_EQ(state().total_score, 0);
  EXPECT_EQ(view().start_label.caption, "start");
  EXPECT_EQ(shown_squares(), std::set<int>{});
  EXPECT_EQ(shown_step_lines(), 0);
}


// Every front end stacks the board by one list: a control missing from it would never be drawn in
// the browser, one listed twice would be drawn over what should lie on it.
TEST_F(BoardTest, EveryControlIsStackedOnceAndLiesWithinWhatHoldsIt) {
  load({101, calculate_value, ten_problem_game});
  // Both stackings are checked, with the backdrops behind the board and in front of it.
  for (const bool behind : {false, true}) {
    // The view is copied, so setting backdrops_behind here leaves the board untouched.
    BoardView v = view();
    v.backdrops_behind = behind;
    const std::vector<Stacked> order = stacking_order(v);
    std::map<const Control*, int> seen;
    for (const Stacked& s : order) ++seen[s.control];
    int controls = 0;
    for_each_control(v, [&](const Control& c) {
      // The cross list counts from 1; its first element is never shown.
      if (&c == &v.Big_red_X[0]) return;
      ++controls;
      // Each control must be listed exactly once, and the size check below rules out entries that
      // are no control of the view.
      EXPECT_EQ(seen[&c], 1) << "control at " << c.left << "," << c.top << " " << c.width << "x" << c.height;
    });
    EXPECT_EQ(static_cast<int>(order.size()), controls);
    std::set<const Control*> before;
    for (const Stacked& s : order) {
      // A held control's position counts from its holder, so it must fit within the holder's width
      // and height, and its holder must be stacked before it.
      if (s.inside != nullptr) {
        EXPECT_TRUE(before.contains(s.inside)) << "a holder comes before what it holds";
        EXPECT_LE(s.control->left + s.control->width, s.inside->width);
        EXPECT_LE(s.control->top + s.control->height, s.inside->height);
      }
      before.insert(s.control);
    }
    // The chalk board and what it holds lie over everything else.
    const auto chalk = std::find_if(order.begin(), order.end(), [&](const Stacked& s) { return s.control == &v.chalk_board; });
    ASSERT_NE(chalk, order.end());
    // Everything after the chalk board has a holder, so nothing held by nothing is drawn over the
    // panel.
    EXPECT_TRUE(std::all_of(chalk + 1, order.end(), [](const Stacked& s) { return s.inside != nullptr; }));
    // xy_back_shape[0] leads the list only when the backdrops lie behind.
    EXPECT_EQ(order.front().control == &v.xy_back_shape[0], behind);
  }
}

}  // namespace
}  // namespace zenquo::testing
