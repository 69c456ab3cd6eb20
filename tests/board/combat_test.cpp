// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The two-player game: Q and P buzz in, answer against the clock, steal, skip, and play to 5.
#include "board_fixture.h"

namespace zenquo::testing {
namespace {

// Every test here starts with a calculate_value combat game loaded, started and ticked once, so
// the first problem is open and waiting for a buzz.
class CombatTest : public BoardTest {
 protected:
  void SetUp() override {
    load({107, calculate_value, combat_game_type});
    start();
    tick();
  }

  // Q wins the open problem, and the tick that ends it.
  void q_wins_problem() {
    buzz('q');
    // Ten ticks keeps the answer well inside the time limit, which runs out between 74 and 76
    // ticks after the buzz.
    tick(10);
    answer_right();
    tick();
  }

  // Checks the stored scores and all four captions that show them; the time_bonus and
  // total_game_score_label captions carry the two totals, with two spaces after "Score".
  void expect_scores(int q, int p) {
    EXPECT_EQ(state().q_player_score, q);
    EXPECT_EQ(state().p_player_score, p);
    EXPECT_EQ(view().q_player_score_label.caption, "Score " + plain_number(q));
    EXPECT_EQ(view().p_player_score_label.caption, "Score " + plain_number(p));
    EXPECT_EQ(view().time_bonus.caption, "Q's Score  " + plain_number(q));
    EXPECT_EQ(view().total_game_score_label.caption, "P's Score  " + plain_number(p));
  }
};

TEST_F(CombatTest, ProblemWaitsForABuzzIn) {
  // With key_preview on, key presses reach the game, so Q or P can buzz.
  EXPECT_TRUE(view().key_preview);
  for (const Control* c : {&view().q_player_label, &view().p_player_label, &view().q_player_score_label,
                           &view().p_player_score_label, &view().q_combat_instructions_label,
                           &view().p_combat_instructions_label, &view().skip_problem_command}) {
    EXPECT_TRUE(c->visible) << c->caption;
  }
  EXPECT_EQ(view().q_player_label.back, black);
  EXPECT_EQ(view().p_player_label.back, black);
  // Until someone buzzes, the answer squares 24 to 28 show the no-drop pointer instead of the
  // hand.
  for (int k = 24; k <= 28; ++k) EXPECT_EQ(view().puzzle_square[k].pointer, Pointer::no_drop) << k;
  EXPECT_FALSE(view().instruction_label.visible);
  EXPECT_FALSE(view().average_score_label.visible);
  EXPECT_EQ(view().time_bonus.caption, "Q's Score  0");
  // Three thousand ticks with the clock still running show that the answer countdown only starts
  // with a buzz.
  tick(3000);  // no time limit before the first buzz
  EXPECT_TRUE(state().clock_running);
}

TEST_F(CombatTest, RightAnswerAfterABuzzWinsAPoint) {
  buzz('q');
  EXPECT_TRUE(state().q_buzzed);
  EXPECT_EQ(state().buzz_count, 1);
  EXPECT_FALSE(view().key_preview);
  EXPECT_TRUE(view().q_player_border_shape.visible);
  EXPECT_FALSE(view().p_player_border_shape.visible);
  // The player who did not buzz is marked with the shut_out colour on both name and score.
  EXPECT_EQ(view().p_player_label.back, shut_out);
  EXPECT_EQ(view().p_player_score_label.back, shut_out);
  EXPECT_EQ(view().q_player_label.back, black);
  EXPECT_TRUE(view().instruction_label.visible);
  EXPECT_EQ(view().instruction_label.caption, "Player Q please click on the correct answer.");
  EXPECT_FALSE(view().q_combat_instructions_label.visible);
  EXPECT_FALSE(view().p_combat_instructions_label.visible);
  EXPECT_FALSE(view().skip_problem_command.visible);
  for (int k = 24; k <= 28; ++k) EXPECT_EQ(view().puzzle_square[k].pointer, Pointer::hand) << k;
  tick();
  EXPECT_TRUE(view().average_score_label.visible);
  // One tick after the buzz the caption reads 7 and 31 ticks after it reads 4, so the countdown
  // drops by one about every ten ticks.
  EXPECT_EQ(view().average_score_label.caption, "Time Left 7");
  tick(30);
  EXPECT_EQ(view().average_score_label.caption, "Time Left 4");

  // The point is scored at the answer, but the Next Problem caption only appears on the following
  // tick.
  answer_right();
  expect_scores(1, 0);
  EXPECT_FALSE(state().q_buzzed);
  EXPECT_TRUE(view().correct_image.visible);
  tick();
  EXPECT_EQ(view().start_label.caption, "Next Problem");
  EXPECT_TRUE(view().start_label.visible);
  EXPECT_FALSE(view().average_score_label.visible);
  // Ten ticks later the solution lines are shown and Q's name and border are hidden; the buzz
  // count is not reset.
  tick(10);
  EXPECT_FALSE(view().q_player_label.visible);
  EXPECT_FALSE(view().q_player_border_shape.visible);
  EXPECT_GT(shown_step_lines(), 0);
  EXPECT_EQ(state().buzz_count, 1);
}

TEST_F(CombatTest, TooSlowAnswerByPNamesP) {
  buzz('p');
  // P times out after 76 ticks, so the message names P, the lost point is P's, and Q's buzz
  // instructions show for the steal.
  tick(76);
  EXPECT_FALSE(state().p_buzzed);
  EXPECT_EQ(view().instruction_label.caption, "Sorry, Player P, you took too long to answer.");
  expect_scores(0, -1);
  EXPECT_TRUE(view().q_combat_instructions_label.visible);
}

TEST_F(CombatTest, TooSlowAnswerLosesAPointAndLetsTheOtherPlayerSteal) {
  buzz('q');
  // At 74 ticks Q still holds the turn; two more ticks end it.
  tick(74);
  EXPECT_TRUE(state().q_buzzed);
  tick(2);
  EXPECT_FALSE(state().q_buzzed);
  EXPECT_EQ(view().instruction_label.caption, "Sorry, Player Q, you took too long to answer.");
  expect_scores(-1, 0);
  EXPECT_EQ(view().q_player_label.back, shut_out);
  EXPECT_EQ(view().p_player_label.back, black);
  EXPECT_FALSE(view().q_player_border_shape.visible);
  EXPECT_TRUE(view().p_combat_instructions_label.visible);
  EXPECT_TRUE(view().skip_problem_command.visible);
  EXPECT_TRUE(state().steal_open);
  EXPECT_TRUE(view().key_preview);
  // A time-out is no wrong answer: no picture, no cross.
  EXPECT_FALSE(view().incorrect_image.visible);
  // No cross is drawn and problem_points stays at 100.
  EXPECT_EQ(shown_crosses(), std::set<int>{});
  EXPECT_EQ(state().problem_points, 100);
  for (int k = 24; k <= 28; ++k) EXPECT_EQ(view().puzzle_square[k].pointer, Pointer::no_drop) << k;
  tick();
  // Once the steal opens, the countdown switches to steal time, starting at 150.
  EXPECT_EQ(view().average_score_label.caption, "Steal Time 150");

  // Only P's buzz is accepted now, and it takes the steal, closing the window.
  buzz('q');  // Q has had the turn
  EXPECT_FALSE(state().q_buzzed);
  buzz('p');
  EXPECT_TRUE(state().p_buzzed);
  EXPECT_FALSE(state().steal_open);
  EXPECT_EQ(state().buzz_count, 2);
  EXPECT_EQ(view().instruction_label.caption, "Player P please click on the correct answer.");
  tick(20);
  answer_right();
  expect_scores(-1, 1);
  tick();
  EXPECT_EQ(view().start_label.caption, "Next Problem");
}

TEST_F(CombatTest, BothWrongRevealsTheAnswerAndTheSolution) {
  buzz('q');
  tick(10);
  const int right = right_square();
  const int q_choice = wrong_square();
  game().click_square(q_choice);
  expect_scores(-1, 0);
  EXPECT_TRUE(view().incorrect_image.visible);
  // Crosses are numbered by the square minus 23, so a wrong pick on square 24 shows cross 1.
  EXPECT_EQ(shown_crosses(), std::set<int>{q_choice - 23});
  EXPECT_EQ(shown_answer_squares(), range_set(24, 28));  // the steal is still to come
  EXPECT_FALSE(view().start_label.visible);
  EXPECT_TRUE(state().steal_open);

  tick(30);  // the incorrect picture goes, and with only one turn played no solution follows
  EXPECT_FALSE(view().incorrect_image.visible);
  EXPECT_EQ(shown_step_lines(), 0);

  buzz('p');
  tick(10);
  // Counts down from 28 past the right square and Q's pick; with the right answer on 28 and Q on
  // 27, P picks 26.
  int p_choice = 28;
  while (p_choice == right || p_choice == q_choice) --p_choice;
  // Clearing the sound first makes the beep count cover only P's wrong answer.
  sound.clear();
  game().click_square(p_choice);
  expect_scores(-1, -1);
  EXPECT_EQ(shown_answer_squares(), (std::set<int>{p_choice, right}));
  EXPECT_EQ(shown_crosses(), std::set<int>{p_choice - 23});
  EXPECT_TRUE(view().puzzle_square_yellow_combat.visible);
  // The yellow highlight sits over the right square, matched by its left edge.
  EXPECT_EQ(view().puzzle_square_yellow_combat.left, view().puzzle_square[right].left);
  EXPECT_EQ(sound.beeps(), 1);
  EXPECT_FALSE(view().q_player_label.visible);
  EXPECT_FALSE(view().p_player_label.visible);
  EXPECT_EQ(view().instruction_label.caption, "Please click on next problem button.");
  EXPECT_EQ(view().start_label.caption, "Next Problem");
  EXPECT_TRUE(view().start_label.visible);
  // The solution lines appear on the 21st tick after the second wrong answer, not the 20th.
  tick(20);
  EXPECT_EQ(shown_step_lines(), 0);
  tick();
  EXPECT_GT(shown_step_lines(), 0);
  // The clock stops once the problem is decided.
  EXPECT_FALSE(state().clock_running);

  // Both players carry their negative scores into problem 2.
  start();
  EXPECT_EQ(view().Problem_number_label.caption, "Problem  2");
  expect_scores(-1, -1);
}

// The solution must wait until the stealing player is done, even when the steal began while the
// first player's incorrect picture was still showing.
TEST_F(CombatTest, SolutionStaysHiddenWhileTheStealIsBeingAnswered) {
  buzz('q');
  tick(10);
  answer_wrong();
  // P buzzes straight after Q's wrong answer, while Q's incorrect picture is still up; the picture
  // going away must not bring the solution early.
  buzz('p');
  tick(25);
  EXPECT_FALSE(view().incorrect_image.visible);
  EXPECT_EQ(shown_step_lines(), 0);
  EXPECT_TRUE(state().p_buzzed);
  EXPECT_EQ(shown_answer_squares(), range_set(24, 28));

  answer_wrong();
  // The same 21-tick delay counts from P's wrong answer, not from Q's.
  tick(20);
  EXPECT_EQ(shown_step_lines(), 0);
  tick();
  EXPECT_GT(shown_step_lines(), 0);
}

TEST_F(CombatTest, SkipBeforeAnyBuzzShowsTheAnswerAndKeepsThePoints) {
  // Nobody has buzzed, so the skip ends the problem without changing either score and gives one
  // beep.
  sound.clear();
  game().click_skip();
  EXPECT_FALSE(state().clock_running);
  EXPECT_FALSE(view().skip_problem_command.visible);
  for (const Control* c : {&view().q_player_label, &view().p_player_label, &view().q_player_score_label,
                           &view().p_player_score_label, &view().q_combat_instructions_label,
                           &view().p_combat_instructions_label}) {
    EXPECT_FALSE(c->visible) << c->caption;
  }
  EXPECT_EQ(shown_answer_squares(), std::set<int>{right_square()});
  EXPECT_TRUE(view().puzzle_square_yellow_combat.visible);
  EXPECT_EQ(sound.beeps(), 1);
  EXPECT_GT(shown_step_lines(), 0);
  EXPECT_EQ(view().instruction_label.caption, "Please click on next problem button.");
  EXPECT_EQ(view().start_label.caption, "Next Problem");
  EXPECT_TRUE(view().start_label.visible);
  // Once the problem is over, a buzz is ignored.
  buzz('q');
  EXPECT_FALSE(state().q_buzzed);
  tick(20);
  expect_scores(0, 0);
  start();
  EXPECT_EQ(view().Problem_number_label.caption, "Problem  2");
}

TEST_F(CombatTest, SkipDuringTheStealStopsTheCountdown) {
  buzz('p');
  tick(10);
  answer_wrong();
  tick(5);
  ASSERT_TRUE(state().steal_open);
  // Skipping closes the steal; on the next tick the countdown is hidden and P keeps the point lost
  // on the wrong answer.
  game().click_skip();
  EXPECT_FALSE(state().steal_open);
  tick();
  EXPECT_FALSE(view().average_score_label.visible);
  expect_scores(0, -1);
}

TEST_F(CombatTest, OnlyTheFirstQOrPCounts) {
  // Keys other than q and p, in either case, do nothing.
  buzz('x');
  buzz('a');
  buzz('1');
  EXPECT_EQ(state().buzz_count, 0);
  buzz('Q');
  const double first_buzz = state().buzz_time;
  tick(5);
  // Later buzzes by either player, in either case, change neither the count nor the time of the
  // first one.
  buzz('Q');
  buzz('q');
  buzz('p');
  buzz('P');
  EXPECT_EQ(state().buzz_count, 1);
  EXPECT_EQ(state().buzz_time, first_buzz);
  EXPECT_TRUE(state().q_buzzed);
  EXPECT_FALSE(state().p_buzzed);
}

TEST_F(CombatTest, StealWindowClosesAfter150Seconds) {
  buzz('q');
  tick(10);
  answer_wrong();
  // After 1500 ticks the caption reads 0 but the steal is still open; ten more ticks close it.
  tick(1500);
  EXPECT_TRUE(state().steal_open);
  EXPECT_EQ(view().average_score_label.caption, "Steal Time 0");
  tick(10);
  EXPECT_FALSE(state().steal_open);
  EXPECT_FALSE(view().skip_problem_command.visible);
  EXPECT_FALSE(view().p_combat_instructions_label.visible);
  EXPECT_FALSE(view().p_player_label.visible);
  EXPECT_EQ(view().instruction_label.caption, "Please click on next problem button.");
  EXPECT_EQ(shown_answer_squares(), std::set<int>{right_square()});
  EXPECT_GT(shown_step_lines(), 0);
  EXPECT_EQ(view().start_label.caption, "Next Problem");
  // With the steal closed, P's buzz is ignored and Q keeps the point lost.
  buzz('p');
  EXPECT_FALSE(state().p_buzzed);
  expect_scores(-1, 0);
}

TEST_F(CombatTest, PointsGoBelowZero) {
  // Each pass loses Q a point on a wrong answer, skips the steal and opens the next problem, so
  // Q's score goes 0, -1, -2.
  for (int n = 0; n < 2; ++n) {
    buzz('q');
    tick(10);
    answer_wrong();
    game().click_skip();
    tick(30);
    start();
    tick();
  }
  expect_scores(-2, 0);
}

TEST_F(CombatTest, FivePointsEndTheGameAtTheNextTick) {
  for (int n = 0; n < 4; ++n) {
    // Four wins leave Q one point short of five; the fifth is played out below.
    q_wins_problem();
    tick(20);
    start();
    tick();
  }
  buzz('q');
  tick(10);
  answer_right();
  // The fifth point is scored at the answer, but the game-over panel only appears on the next
  // tick.
  expect_scores(5, 0);
  EXPECT_FALSE(view().chalk_board.visible);
  tick();
  EXPECT_EQ(view().start_label.caption, "Play Again");
  EXPECT_TRUE(view().start_label.visible);
  EXPECT_EQ(view().instruction_label.caption, "Click on the Play Again button to start another game.");
  EXPECT_TRUE(view().chalk_board.visible);
  EXPECT_EQ(view().advanced_well_done_label.caption, "Well Done, Player Q!!! ");
  EXPECT_FALSE(view().q_player_label.visible);
  EXPECT_FALSE(view().skip_problem_command.visible);
  tick(100);
  // A finished combat game writes no history lines and reports no outcome.
  EXPECT_EQ(history_lines(), 0);
  EXPECT_EQ(game().take_outcomes(), std::vector<BoardOutcome>{});
}

TEST_F(CombatTest, PlayAgainStartsProblemOneAtZeroPoints) {
  for (int n = 0; n < 5; ++n) {
    q_wins_problem();
    tick(20);
    // The fifth win ends the game, so no next problem is started after it.
    if (n < 4) {
      start();
      tick();
    }
  }
  ASSERT_EQ(view().start_label.caption, "Play Again");
  // Play Again reloads the board, reporting board_reloaded, and begins again at problem 1 with
  // both scores at zero.
  start();
  EXPECT_EQ(game().take_outcomes(), std::vector<BoardOutcome>{BoardOutcome::board_reloaded});
  EXPECT_FALSE(state().reloading);
  EXPECT_EQ(state().problem_number, 1);
  EXPECT_EQ(view().Problem_number_label.caption, "Problem  1");
  expect_scores(0, 0);
  EXPECT_TRUE(state().clock_running);
  EXPECT_FALSE(view().chalk_board.visible);
  EXPECT_FALSE(view().start_label.visible);
  EXPECT_TRUE(view().q_player_label.visible);
  EXPECT_TRUE(view().p_combat_instructions_label.visible);
  EXPECT_TRUE(view().key_preview);
  tick();
  // A buzz is taken again one tick after the restart.
  buzz('p');
  EXPECT_TRUE(state().p_buzzed);
}

TEST_F(CombatTest, PanelClicksBeepWhenSoundIsOn) {
  sound.clear();
  // A click on a player panel only beeps while settings.sound_on is set.
  game().click_player_panel();
  EXPECT_EQ(sound.beeps(), 1);
  settings.sound_on = false;
  game().click_player_panel();
  EXPECT_EQ(sound.beeps(), 1);
}

TEST_F(BoardTest, KeysMeanNothingInAOnePlayerGame) {
  // In a one-player game the Q and P keys are not buzzes, so buzz_count stays 0.
  load({107, calculate_value, ten_problem_game});
  start();
  tick();
  game().key_press(U'q');
  game().key_press(U'P');
  EXPECT_EQ(state().buzz_count, 0);
  EXPECT_FALSE(state().q_buzzed);
}

TEST_F(BoardTest, CombatWrongFormulaIsGreyedAndTheStealCanWin) {
  load({203, choose_formula, combat_game_type});
  start();
  tick();
  // The formula buttons stay disabled until someone buzzes.
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(view().function_choice_command[i].enabled) << i;
  buzz('p');
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(view().function_choice_command[i].enabled) << i;
  const int wrong = wrong_choice();
  // A wrong formula greys its caption and disables all five buttons, while every caption stays
  // shown.
  game().click_formula_choice(wrong);
  EXPECT_EQ(view().function_choice_label[wrong].fore, grey_out);
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(view().function_choice_label[i].visible) << i;
    EXPECT_FALSE(view().function_choice_command[i].enabled) << i;
  }
  EXPECT_TRUE(state().steal_open);
  // Q steals with the right formula: Q gains a point, P keeps the point lost, and the skip button
  // goes.
  buzz('q');
  game().click_formula_choice(right_choice());
  EXPECT_EQ(state().q_player_score, 1);
  EXPECT_EQ(state().p_player_score, -1);
  EXPECT_FALSE(view().skip_problem_command.visible);
  tick();
  EXPECT_EQ(view().start_label.caption, "Next Problem");
}

TEST_F(BoardTest, CombatChooseFormulaTimeOutOnTheStealRevealsWithItsExplanation) {
  load({203, choose_formula, combat_game_type});
  start();
  tick();
  buzz('q');
  // Eighty ticks each run out Q's turn and then P's steal turn, so both players lose a point.
  tick(80);
  buzz('p');
  tick(80);
  EXPECT_EQ(state().buzz_count, 2);
  EXPECT_TRUE(view().combat_answer_explanation.visible);
  EXPECT_FALSE(view().z_label.visible);
  // With both turns lost, the first formula caption shows the correct formula, the other four are
  // hidden and the explanation is shown.
  EXPECT_EQ(view().function_choice_label[0].caption, state().problem.correct_formula_text);
  for (int i = 1; i < 5; ++i) EXPECT_FALSE(view().function_choice_label[i].visible) << i;
  EXPECT_GT(shown_step_lines(), 0);
  EXPECT_EQ(state().q_player_score, -1);
  EXPECT_EQ(state().p_player_score, -1);
}

}  // namespace
}  // namespace zenquo::testing
