// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the player sees after an answer: the verdict on the squares or formula lines, the picture,
// then the right answer and the solution lines.
#include "board_fixture.h"
#include "solutions/solutions.h"

namespace zenquo::testing {
namespace {

// Copies the captions of all 29 puzzle squares, indices 0 to 28, so that show_solution gets the
// same captions the board shows.
SquareCaptions captions_of(const BoardView& view) {
  SquareCaptions squares;
  for (int i = 0; i < 29; ++i) squares[i] = view.puzzle_square[i].caption;
  return squares;
}

// The solution lines on the board: the expected texts, in red, one under the other, the rest hidden.
void expect_solution_shown(const BoardView& view, const std::vector<std::string>& lines) {
  // A solution has at least one line and at most six, since the board has six step labels.
  ASSERT_FALSE(lines.empty());
  ASSERT_LE(lines.size(), 6u);
  for (std::size_t k = 0; k < 6; ++k) {
    const Control& label = view.correct_step_label[k];
    if (k < lines.size()) {
      EXPECT_TRUE(label.visible) << "line " << k;
      EXPECT_EQ(label.caption, lines[k]) << "line " << k;
      EXPECT_EQ(label.fore, red) << "line " << k;
      EXPECT_EQ(label.left, view.correct_step_label[0].left) << "line " << k;
      EXPECT_EQ(label.top, view.correct_step_label[0].top + 23 * static_cast<int>(k)) << "line " << k;
    } else {
      EXPECT_FALSE(label.visible) << "line " << k;
    }
  }
  // rfind at position 0 only matches at the start, so this checks that the first line begins with
  // "Step 1.".
  EXPECT_EQ(lines[0].rfind("Step 1.", 0), 0u) << lines[0];
}

// Each test below runs once for each of the five game kinds listed in INSTANTIATE_TEST_SUITE_P.
class SquareAnswers : public BoardTest, public ::testing::WithParamInterface<GameKind> {};

TEST_P(SquareAnswers, WrongAnswerLeavesTheChosenSquareCrossedAndTheRightOneFramed) {
  load(GetParam());
  start();
  // A click before the first tick is ignored (see AnswerBeforeTheFirstTickIsImpossible), so the
  // tests let ticks pass before answering.
  tick(30);
  const int wrong = wrong_square();
  const int right = right_square();
  sound.clear();
  game().click_square(wrong);
  EXPECT_EQ(shown_answer_squares(), (std::set<int>{wrong, right})) << GetParam();
  // A cross is numbered by its square minus 23. Answer squares run from 24 to 28, so the crosses
  // run from 1 to 5; a wrong click on square 25 shows cross 2.
  EXPECT_EQ(shown_crosses(), std::set<int>{wrong - 23});
  EXPECT_EQ(view().Big_red_X[wrong - 23].left, view().puzzle_square[wrong].left);
  // The cross is drawn 4 pixels above the square it covers.
  EXPECT_EQ(view().Big_red_X[wrong - 23].top, view().puzzle_square[wrong].top - 4);
  EXPECT_TRUE(view().puzzle_square_yellow_combat.visible);
  EXPECT_EQ(view().puzzle_square_yellow_combat.left, view().puzzle_square[right].left);
  EXPECT_EQ(view().puzzle_square_yellow_combat.top, view().puzzle_square[right].top);
  EXPECT_TRUE(view().incorrect_image.visible);
  EXPECT_EQ(view().start_label.caption, "Next Problem");
  EXPECT_TRUE(view().start_label.visible);
  EXPECT_EQ(view().start_label.font_size, 12);
  EXPECT_EQ(view().instruction_label.caption, "Please click on next problem button.");
  EXPECT_FALSE(view().X_label.visible);
  EXPECT_FALSE(view().Y_label.visible);
  // The formula label stays visible after a wrong answer only in calculate_value games.
  EXPECT_EQ(view().formula_label.visible, GetParam().way == calculate_value);
  // Once the problem is answered, the answer squares 24 to 28 no longer accept a drop.
  for (int k = 24; k <= 28; ++k) EXPECT_EQ(view().puzzle_square[k].pointer, Pointer::no_drop) << k;
  // A wrong answer gives the click, the wrong-answer cue and then a beep, in that order.
  EXPECT_EQ(sound.events, (std::vector<SoundEvent>{Cue::click, Cue::wrong_answer, Beep{}}));
}

TEST_P(SquareAnswers, RightAnswerLeavesOnlyTheChosenSquare) {
  load(GetParam());
  start();
  tick(30);
  const int right = right_square();
  sound.clear();
  game().click_square(right);
  EXPECT_EQ(shown_answer_squares(), std::set<int>{right}) << GetParam();
  EXPECT_EQ(shown_crosses(), std::set<int>{});
  EXPECT_FALSE(view().puzzle_square_yellow_combat.visible);
  EXPECT_TRUE(view().correct_image.visible);
  EXPECT_FALSE(view().formula_label.visible);
  EXPECT_FALSE(view().start_label.visible);
  EXPECT_TRUE(view().total_game_score_label.visible);
  EXPECT_EQ(view().instruction_label.caption, "Please click on next problem button.");
  EXPECT_EQ(sound.events, (std::vector<SoundEvent>{Cue::click, Cue::right_answer}));
  // After a right answer, Next Problem appears one tick later, not at once.
  tick();
  EXPECT_EQ(view().start_label.caption, "Next Problem");
  EXPECT_TRUE(view().start_label.visible);
}

TEST_P(SquareAnswers, SolutionFollowsTheCorrectPictureAfterElevenTicks) {
  load(GetParam());
  start();
  tick(30);
  answer_right();
  // Ten ticks after the answer the picture is still showing and no step lines have appeared.
  tick(10);
  EXPECT_TRUE(view().correct_image.visible);
  EXPECT_EQ(shown_step_lines(), 0);
  // On the eleventh tick the picture gives way to the solution.
  tick();
  EXPECT_FALSE(view().correct_image.visible);
  expect_solution_shown(
      view(),
      show_solution(settings.way_to_play, state().problem, captions_of(view()), english_texts()).lines);
  // Starting the next problem hides the solution lines again.
  start();
  EXPECT_EQ(shown_step_lines(), 0);
}

TEST_P(SquareAnswers, SolutionFollowsTheIncorrectPictureAfterTwentyOneTicks) {
  load(GetParam());
  start();
  tick(30);
  answer_wrong();
  // The incorrect picture stays for twenty ticks, ten longer than the correct one.
  tick(20);
  EXPECT_TRUE(view().incorrect_image.visible);
  EXPECT_EQ(shown_step_lines(), 0);
  tick();
  EXPECT_FALSE(view().incorrect_image.visible);
  expect_solution_shown(
      view(),
      show_solution(settings.way_to_play, state().problem, captions_of(view()), english_texts()).lines);
  start();
  EXPECT_EQ(shown_step_lines(), 0);
}

TEST_P(SquareAnswers, MovingOnDuringThePictureSkipsTheSolution) {
  load(GetParam());
  start();
  tick(30);
  answer_wrong();
  // Moving on after five ticks, before the picture ends, means the solution never appears, even
  // thirty ticks later.
  tick(5);
  start();
  tick(30);
  EXPECT_EQ(shown_step_lines(), 0);
}

TEST_P(SquareAnswers, ASecondClickAfterTheAnswerOnlyBeeps) {
  load(GetParam());
  start();
  tick(30);
  const int right = right_square();
  answer_wrong();
  sound.clear();
  game().click_square(right);
  EXPECT_EQ(sound.events, (std::vector<SoundEvent>{Beep{}}));
  // The second click leaves the points at the -20 the wrong answer gave.
  EXPECT_EQ(state().problem_points, -20);
  EXPECT_FALSE(view().correct_image.visible);
}

INSTANTIATE_TEST_SUITE_P(Board, SquareAnswers,
                         ::testing::Values(GameKind{107, calculate_value, ten_problem_game},
                                           GameKind{101, calculate_value, ten_problem_game},
                                           GameKind{115, calculate_value, ten_problem_game},
                                           GameKind{210, figure_formula, ten_problem_game},
                                           GameKind{222, figure_formula, ten_problem_game}));

// Clicks on squares 0 and 16 each beep, and neither one solves the problem.
TEST_F(BoardTest, TableSquaresAndClosedProblemsOnlyBeep) {
  load({107, calculate_value, ten_problem_game});
  start();
  tick();
  game().click_square(0);
  game().click_square(16);
  EXPECT_EQ(sound.beeps(), 2);
  EXPECT_FALSE(state().problem_solved);
  // With the sound off, a further click adds no beep, so the count stays at 2.
  settings.sound_on = false;
  game().click_square(8);
  EXPECT_EQ(sound.beeps(), 2);
}

TEST_F(BoardTest, AnswerBeforeTheFirstTickIsImpossible) {
  load({107, calculate_value, ten_problem_game});
  start();
  // No tick has passed, so this click neither solves the problem nor shows a picture.
  game().click_square(right_square());
  EXPECT_FALSE(state().problem_solved);
  EXPECT_FALSE(view().correct_image.visible);
}

TEST_F(BoardTest, WrongFormulaIsGreyedThenReplacedByTheRightOneInRed) {
  load({203, choose_formula, ten_problem_game});
  start();
  tick(30);
  const int wrong = wrong_choice();
  const std::string chosen = view().function_choice_label[wrong].caption;
  game().click_formula_choice(wrong);
  // The chosen wrong formula moves to the first line, greyed, and its button is disabled.
  EXPECT_EQ(view().function_choice_label[0].caption, chosen);
  EXPECT_EQ(view().function_choice_label[0].fore, grey_out);
  EXPECT_FALSE(view().function_choice_command[0].enabled);
  for (int i = 1; i < 5; ++i) {
    EXPECT_FALSE(view().function_choice_label[i].visible) << i;
    EXPECT_FALSE(view().function_choice_command[i].visible) << i;
  }
  // A wrong formula costs 20 points.
  EXPECT_EQ(view().score_label.caption, "Score -20");
  EXPECT_EQ(view().start_label.caption, "Next Problem");
  EXPECT_TRUE(view().start_label.visible);
  // A second click on the disabled line changes nothing.
  game().click_formula_choice(0);
  // The click on the disabled line leaves the caption as it was.
  EXPECT_EQ(view().function_choice_label[0].caption, chosen);

  // The greyed formula stays for twenty ticks; on the twenty-first it is replaced by the right
  // formula in red, with the solution under it.
  tick(20);
  EXPECT_EQ(view().function_choice_label[0].caption, chosen);
  tick();
  EXPECT_EQ(view().function_choice_label[0].caption, state().problem.correct_formula_text);
  EXPECT_EQ(view().function_choice_label[0].fore, red);
  EXPECT_FALSE(view().function_choice_command[0].visible);
  expect_solution_shown(
      view(), show_solution(choose_formula, state().problem, captions_of(view()), english_texts()).lines);
  // The total score takes the -20 only one tick after the solution appears.
  tick();
  EXPECT_EQ(state().total_score, -20);
}

TEST_F(BoardTest, RightFormulaStaysAloneInTheFirstLine) {
  load({203, choose_formula, ten_problem_game});
  start();
  tick(30);
  game().click_formula_choice(right_choice());
  EXPECT_EQ(view().function_choice_label[0].caption, state().problem.correct_formula_text);
  EXPECT_EQ(view().function_choice_label[0].fore, red);
  EXPECT_FALSE(view().function_choice_command[0].visible);
  for (int i = 1; i < 5; ++i) EXPECT_FALSE(view().function_choice_label[i].visible) << i;
  EXPECT_TRUE(view().correct_image.visible);
  // The total score is updated one tick after a right answer.
  tick();
  EXPECT_EQ(state().total_score, 100 + 27);  // 1.6 x (20 - 3.0) = 27.2
  // Together with the tick before, this makes eleven ticks, when the solution follows the correct
  // picture, as in the square games.
  tick(10);
  expect_solution_shown(
      view(), show_solution(choose_formula, state().problem, captions_of(view()), english_texts()).lines);
}

}  // namespace
}  // namespace zenquo::testing
