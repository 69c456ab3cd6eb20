// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The start click: the board cleared, the problem counted, generated and laid out for the way
// to play.
#include "board_fixture.h"
#include "catalogue/hints.h"

namespace zenquo::testing {
namespace {

// In Calculate Value only column 1 (squares 0, 8, 16) and answer squares 24–28 show. The z square
// 16 reads "?" in black while square 17 keeps red.
TEST_F(BoardTest, CalculateValueShowsOneColumnAndFiveAnswerSquares) {
  load({107, calculate_value, ten_problem_game});
  start();
  EXPECT_EQ(shown_squares(), (std::set<int>{0, 8, 16, 24, 25, 26, 27, 28}));
  for (int i : {0, 8, 16, 24, 25, 26, 27, 28}) EXPECT_TRUE(view().puzzle_square_background[i].visible) << i;
  EXPECT_EQ(view().puzzle_square[16].caption, "?");
  EXPECT_EQ(view().puzzle_square[16].fore, black);
  EXPECT_EQ(view().puzzle_square[17].fore, red);
  EXPECT_TRUE(view().formula_label.visible);
  EXPECT_EQ(view().formula_label.caption, state().problem.formula_text);
  EXPECT_EQ(view().instruction_label.caption, "Click on the correct answer from the purple squares below.");
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(view().function_choice_command[i].visible) << i;
  // Adding each comparison adds 0 or 1, so two answer squares holding the right value would make
  // the count 2 and fail.
  int right = 0;
  for (int k = 24; k <= 28; ++k)
    right += caption_value(view().puzzle_square[k].caption) == state().problem.correct_answer;
  EXPECT_EQ(right, 1);
  EXPECT_TRUE(state().clock_running);
  EXPECT_FALSE(state().problem_solved);
  // One start click plays exactly one click cue and one new-problem cue.
  EXPECT_EQ(sound.count(Cue::click), 1);
  EXPECT_EQ(sound.count(Cue::new_problem), 1);
}

// Choose Formula shows squares 0–23 with every value filled in, plus five enabled, unchecked
// checkboxes with red labels.
TEST_F(BoardTest, ChooseFormulaShowsTheWholeTableAndFiveChoices) {
  load({203, choose_formula, ten_problem_game});
  start();
  EXPECT_EQ(shown_squares(), range_set(0, 23));
  for (int i = 0; i < 24; ++i) EXPECT_NE(view().puzzle_square[i].caption, "?") << "square " << i;
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(view().xy_back_shape[i].visible) << i;
  EXPECT_TRUE(view().backdrops_behind);
  // At level 2 the candidates are exactly the first five formulas, so all of them are listed.
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(view().function_choice_command[i].visible) << i;
    EXPECT_TRUE(view().function_choice_command[i].enabled) << i;
    EXPECT_FALSE(view().function_choice_command[i].checked) << i;
    EXPECT_TRUE(view().function_choice_label[i].visible) << i;
    EXPECT_EQ(view().function_choice_label[i].fore, red) << i;
    // Label i shows variant_formulas()[i + 1], so the formula list is read from index 1.
    EXPECT_EQ(view().function_choice_label[i].caption, variant_formulas()[i + 1]) << i;
  }
  // The correct formula is the list entry at the problem's variant number, the same indexing the
  // labels use.
  EXPECT_EQ(state().problem.correct_formula_text, variant_formulas()[state().problem.variant_number]);
  EXPECT_EQ(view().instruction_label.caption, "Click on the correct answer from the checkboxes below.");
  EXPECT_FALSE(view().formula_label.visible);
  // Even after the first tick the Q label and equals sign stay hidden here, unlike in Figure
  // Formula below.
  tick();
  EXPECT_FALSE(view().Q_label.visible);
  EXPECT_FALSE(view().equal_sign_label.visible);
}

// Exactly one of columns 1..8 hides its z value behind a black "?" and gets yellow backings on all
// three squares. Every other column keeps red text on plain backings.
TEST_F(BoardTest, FigureFormulaHidesOneZBehindAQuestionMark) {
  load({212, figure_formula, ten_problem_game});
  start();
  EXPECT_EQ(shown_squares(), range_set(0, 28));
  const int column = state().problem.missing_column;
  ASSERT_GE(column, 1);
  ASSERT_LE(column, 8);
  for (int c = 1; c <= 8; ++c) {
    const Control& z = view().puzzle_square[z_square(c)];
    EXPECT_EQ(z.caption == "?", c == column) << "column " << c << " shows " << z.caption;
    EXPECT_EQ(z.fore, c == column ? black : red) << "column " << c;
    for (int i : {x_square(c), y_square(c), z_square(c)}) {
      EXPECT_EQ(view().puzzle_square_background[i].picture,
                c == column ? Picture::yellow_backing : Picture::plain_backing)
          << "square " << i;
    }
  }
  EXPECT_FALSE(view().formula_label.visible);
  tick();
  EXPECT_TRUE(view().Q_label.visible);
  EXPECT_TRUE(view().equal_sign_label.visible);
  EXPECT_TRUE(view().Q_background_image.visible);
}

// One right and one wrong problem, then this start, give "Problem 3 of 10": the count rises on
// every start whatever the last answer was.
TEST_F(BoardTest, ProblemNumberCountsEveryStart) {
  load({107, calculate_value, ten_problem_game});
  play_problem(30, true);
  play_problem(30, false);
  start();
  EXPECT_EQ(view().Problem_number_label.caption, "Problem  3 of 10");
  EXPECT_TRUE(view().Problem_number_label.visible);
  EXPECT_FALSE(view().start_label.visible);
  EXPECT_FALSE(view().start_image.visible);
  EXPECT_FALSE(view().start_background_panel.visible);
}

TEST_F(BoardTest, CombatProblemNumberHasNoOfTen) {
  load({107, calculate_value, combat_game_type});
  start();
  EXPECT_EQ(view().Problem_number_label.caption, "Problem  1");
}

// The caption is empty straight after the start and first reads "Time Left 60" on the first tick.
TEST_F(BoardTest, TimeTrialShowsTheTimeLeftInsteadOfTheProblemNumber) {
  load({101, calculate_value, time_trial_game_type});
  start();
  EXPECT_EQ(view().Problem_number_label.caption, "");
  tick();
  EXPECT_EQ(view().Problem_number_label.caption, "Time Left 60");
}

// Before the first tick the board shows the hourglass, the bonus reads 25 and no square takes a
// click. After one tick only squares 24 and up get the hand pointer.
TEST_F(BoardTest, AnswerSquaresTakeClicksFromTheFirstTick) {
  load({107, calculate_value, ten_problem_game});
  start();
  EXPECT_EQ(view().board_pointer, Pointer::hourglass);
  EXPECT_EQ(view().time_bonus.caption, "Time Bonus 25");
  for (int i = 0; i < 29; ++i) EXPECT_EQ(view().puzzle_square[i].pointer, Pointer::no_drop) << i;
  tick();
  EXPECT_EQ(view().board_pointer, Pointer::arrow);
  for (int i = 0; i < 29; ++i) {
    EXPECT_EQ(view().puzzle_square[i].pointer, i >= 24 ? Pointer::hand : Pointer::no_drop) << i;
  }
  EXPECT_TRUE(view().instruction_label.visible);
  EXPECT_TRUE(view().score_label.visible);
}

// One start seeds the random source exactly once before the problem is drawn.
TEST_F(BoardTest, StartSeedsTheRandomSourceBeforeTheProblem) {
  load({203, choose_formula, ten_problem_game});
  start();
  // Choose Formula fills no answer squares, whose functions seed once more themselves.
  EXPECT_EQ(random.seedings, 1);
}

// The pressed look stays while the pointer moves inside the start image. It clears once x passes
// the image width or y goes negative, and a real start clears it too.
TEST_F(BoardTest, StartButtonLooksPressedUntilThePointerLeavesIt) {
  load({107, calculate_value, ten_problem_game});
  game().press_start();
  EXPECT_TRUE(view().start_dark.visible);
  game().move_over_start(10, 20);
  EXPECT_TRUE(view().start_dark.visible);
  game().move_over_start(view().start_image.width + 1, 20);
  EXPECT_FALSE(view().start_dark.visible);
  game().press_start();
  game().move_over_start(10, -1);
  EXPECT_FALSE(view().start_dark.visible);
  game().press_start();
  start();
  EXPECT_FALSE(view().start_dark.visible);
}

// A press before the first tick, or on the non-clickable square 0, shows no frame. After a tick,
// square 25 gets a frame at its top and one pixel right of its background. Moving the pointer
// below the square's height removes the frame.
TEST_F(BoardTest, OnlyAClickableSquareGetsThePressedFrame) {
  load({107, calculate_value, ten_problem_game});
  start();
  game().press_square(25);
  EXPECT_FALSE(view().puzzle_square_yellow.visible);
  tick();
  game().press_square(0);
  EXPECT_FALSE(view().puzzle_square_yellow.visible);
  game().press_square(25);
  EXPECT_TRUE(view().puzzle_square_yellow.visible);
  EXPECT_EQ(view().puzzle_square_yellow.top, view().puzzle_square[25].top);
  EXPECT_EQ(view().puzzle_square_yellow.left, view().puzzle_square_background[25].left + 1);
  game().move_over_square(25, 5, 5);
  EXPECT_TRUE(view().puzzle_square_yellow.visible);
  game().move_over_square(25, 5, view().puzzle_square[25].height + 1);
  EXPECT_FALSE(view().puzzle_square_yellow.visible);
}

// A new player's first problem shows the welcome text, is forced to variant 1 and clears
// new_player at once. The first answer hides the text.
TEST_F(BoardTest, NewPlayerGetsTheWelcomeTutorialOnAMaximumProblem) {
  settings.new_player = true;
  load({101, calculate_value, ten_problem_game});
  start();
  EXPECT_TRUE(view().initial_instructions_textbox[0].visible);
  EXPECT_EQ(view().initial_instructions_textbox[0].caption, welcome_tutorial_text(english_texts()));
  EXPECT_EQ(state().problem.variant_number, 1);
  EXPECT_FALSE(settings.new_player);
  tick();
  answer_right();
  EXPECT_FALSE(view().initial_instructions_textbox[0].visible);
}

// The seen flag is set when the tutorial opens, not when it closes. Even a wrong answer hides the
// text.
TEST_F(BoardTest, FirstFigureFormulaProblemGetsItsTutorial) {
  settings.figure_tutorial_seen = false;
  load({101, figure_formula, ten_problem_game});
  start();
  EXPECT_TRUE(view().initial_instructions_textbox[1].visible);
  EXPECT_EQ(view().initial_instructions_textbox[1].caption, figure_tutorial_text(english_texts()));
  EXPECT_TRUE(settings.figure_tutorial_seen);
  tick();
  answer_wrong();
  EXPECT_FALSE(view().initial_instructions_textbox[1].visible);
}

// A wrong answer followed by 2.5 s leaves step lines and the yellow combat frame showing. The next
// start hides them, clears crosses and flashing, puts problem points back to 100 and restarts the
// bonus.
TEST_F(BoardTest, NextStartClearsWhatTheLastProblemLeft) {
  load({107, calculate_value, ten_problem_game});
  play_problem(30, false);
  tick(25);
  ASSERT_GT(shown_step_lines(), 0);
  ASSERT_TRUE(view().puzzle_square_yellow_combat.visible);
  start();
  EXPECT_EQ(shown_step_lines(), 0);
  EXPECT_EQ(shown_crosses(), std::set<int>{});
  EXPECT_FALSE(view().puzzle_square_yellow_combat.visible);
  EXPECT_FALSE(view().incorrect_image.visible);
  EXPECT_EQ(state().flash_ticks, 0);
  EXPECT_EQ(state().problem_points, 100);
  EXPECT_TRUE(state().bonus_running);
}

}  // namespace
}  // namespace zenquo::testing
