// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The hint schedule: hint k once the problem has been open for more than k times the delay, with
// a beep only when the text changes.
#include "board_fixture.h"

namespace zenquo::testing {
namespace {

// delay is in seconds; it is put into settings.hint_delay before loading.
struct ScheduleCase {
  int game_code;
  int delay;
};

std::ostream& operator<<(std::ostream& out, const ScheduleCase& c) {
  return out << "game_code " << c.game_code << ", delay " << c.delay;
}

class HintSchedule : public BoardTest, public ::testing::WithParamInterface<ScheduleCase> {};

// For delay 5 and hint 1, the stage is 0 at 49 ticks and 1 at 51. Each new stage must beep exactly
// once when its text differs from the hint before it, and not at all when the text repeats.
TEST_P(HintSchedule, HintKComesAfterKDelaysAndBeepsOnlyOnNewText) {
  const ScheduleCase c = GetParam();
  settings.hint_delay = static_cast<std::int16_t>(c.delay);
  load({c.game_code, figure_formula, ten_problem_game});
  start();
  const auto& hints = state().problem.hint_text;
  int ticks = 0;
  for (int k = 1; k <= 4; ++k) {
    // ticks holds how many ticks have passed since the start click, so each step only adds the
    // ticks still missing.
    const int due = k * c.delay * 10;  // ticks of 0.1 s
    tick(due - 1 - ticks);
    ticks = due - 1;
    EXPECT_EQ(state().problem.hint_stage, k - 1) << c << ", just before hint " << k;
    const int beeps = sound.beeps();
    tick(2);
    ticks += 2;
    EXPECT_EQ(state().problem.hint_stage, k) << c << ", just after hint " << k;
    EXPECT_TRUE(view().formula_label.visible);
    EXPECT_EQ(view().formula_label.caption, hints[k]) << c;
    const bool new_text = k == 1 || hints[k] != hints[k - 1];
    EXPECT_EQ(sound.beeps() - beeps, new_text ? 1 : 0) << c << ", hint " << k;
  }
  // Past the fourth hint the stage stays at 4.
  tick(c.delay * 20);
  EXPECT_EQ(state().problem.hint_stage, 4);
}

INSTANTIATE_TEST_SUITE_P(Board, HintSchedule,
                         ::testing::Values(ScheduleCase{101, 30}, ScheduleCase{107, 5}, ScheduleCase{212, 10},
                                           ScheduleCase{222, 5}));

TEST_F(BoardTest, PracticeMaximumRepeatsItsOneHintWithoutFurtherBeeps) {
  settings.figure_tutorial_seen = false;  // its tutorial makes the first problem a Maximum one
  load({101, figure_formula, ten_problem_game});
  start();
  ASSERT_EQ(state().problem.variant_number, 1);
  // The hint is still hidden at 29.9 s and shown at 30.1 s. It reads the same at every later
  // stage, so only the first stage beeps.
  tick(299);
  EXPECT_FALSE(view().formula_label.visible);
  tick(2);
  EXPECT_EQ(view().formula_label.caption, "Hint 1: z = Maximum(x,y)");
  tick(1000);
  EXPECT_EQ(view().formula_label.caption, "Hint 1: z = Maximum(x,y)");
  EXPECT_EQ(state().problem.hint_stage, 4);
  EXPECT_EQ(sound.beeps(), 1);
}

TEST_F(BoardTest, HintsAreShownSilentlyWithSoundOff) {
  settings.sound_on = false;
  settings.hint_delay = 5;
  load({107, figure_formula, ten_problem_game});
  start();
  tick(250);
  EXPECT_EQ(state().problem.hint_stage, 4);
  EXPECT_EQ(sound.beeps(), 0);
}

// In calculate_value the formula label keeps the formula itself, and the stage never leaves 0.
TEST_F(BoardTest, CalculateValueNeverShowsAHint) {
  settings.hint_delay = 5;
  load({107, calculate_value, ten_problem_game});
  start();
  tick(2000);
  EXPECT_EQ(view().formula_label.caption, state().problem.formula_text);
  EXPECT_EQ(state().problem.hint_stage, 0);
  EXPECT_EQ(sound.beeps(), 0);
}

// No hint is shown at 999.9 s, despite the 5 s delay. The first hint comes after 1000 s with one
// beep.
TEST_F(BoardTest, ChooseFormulaWaitsAThousandSecondsWhateverTheDelay) {
  settings.hint_delay = 5;
  load({203, choose_formula, ten_problem_game});
  start();
  tick(9999);
  EXPECT_FALSE(view().formula_label.visible);
  EXPECT_EQ(sound.beeps(), 0);
  tick(2);
  EXPECT_TRUE(view().formula_label.visible);
  EXPECT_EQ(view().formula_label.caption, state().problem.hint_text[1]);
  EXPECT_EQ(sound.beeps(), 1);
}

// Answering stops the schedule at stage 1 and hides the formula label.
TEST_F(BoardTest, AnsweredProblemGetsNoMoreHints) {
  settings.hint_delay = 5;
  load({107, figure_formula, ten_problem_game});
  start();
  tick(60);
  ASSERT_EQ(state().problem.hint_stage, 1);
  answer_right();
  tick(300);
  EXPECT_EQ(state().problem.hint_stage, 1);
  EXPECT_FALSE(view().formula_label.visible);
}

// A new problem hides the label and runs its hints again from 5 s.
TEST_F(BoardTest, EveryProblemStartsItsHintsAfresh) {
  settings.hint_delay = 5;
  load({107, figure_formula, ten_problem_game});
  start();
  tick(250);
  ASSERT_EQ(state().problem.hint_stage, 4);
  answer_wrong();
  tick(30);
  start();
  EXPECT_FALSE(view().formula_label.visible);
  tick(49);
  EXPECT_FALSE(view().formula_label.visible);
  tick(2);
  EXPECT_EQ(state().problem.hint_stage, 1);
  EXPECT_EQ(view().formula_label.caption, state().problem.hint_text[1]);
}

}  // namespace
}  // namespace zenquo::testing
