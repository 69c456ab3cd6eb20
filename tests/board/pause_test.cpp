// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A modal question over the board stops the game: the time it stays open counts on no clock, and
// answering it leaves every countdown where it was.
#include "board_fixture.h"

namespace zenquo::testing {
namespace {

// Where the game stands when the question opens.
enum class Moment { problem_open, q_answering, steal_open };

struct PauseCase {
  const char* name;
  GameKind kind;
  Moment moment;
  int ticks;  // after reaching the moment
  // The caption that must not move while the question is open.
  const Control BoardView::*watched;
};

std::ostream& operator<<(std::ostream& out, const PauseCase& c) { return out << c.name; }

class PausedBoard : public BoardTest, public ::testing::WithParamInterface<PauseCase> {
 protected:
  void reach(Moment moment, int ticks) {
    start();
    tick();
    if (moment == Moment::q_answering) buzz('q');
    if (moment == Moment::steal_open) {
      buzz('p');
      tick(80);  // P is too slow: Q may steal
    }
    tick(ticks);
  }
  // A tick on the window's timers that lets no time pass.
  void tick_in_place() {
    board->timer1_tick();
    board->timer2_tick();
  }
};

TEST_P(PausedBoard, QuestionOpenForAWhileChangesNothing) {
  const PauseCase& c = GetParam();
  load(c.kind);
  reach(c.moment, c.ticks);
  tick_in_place();
  const BoardState before = state();
  const std::string shown = (view().*c.watched).caption;

  game().pause();
  // The window's timers go on ticking behind the question for 200 seconds.
  tick(2000);
  EXPECT_EQ((view().*c.watched).caption, shown);
  game().resume();
  tick_in_place();

  EXPECT_EQ((view().*c.watched).caption, shown);
  EXPECT_EQ(state().q_buzzed, before.q_buzzed);
  EXPECT_EQ(state().p_buzzed, before.p_buzzed);
  EXPECT_EQ(state().steal_open, before.steal_open);
  EXPECT_EQ(state().q_player_score, before.q_player_score);
  EXPECT_EQ(state().p_player_score, before.p_player_score);
  EXPECT_EQ(state().flash_ticks, before.flash_ticks);
  EXPECT_EQ(state().clock_running, before.clock_running);
  EXPECT_EQ(state().problem_solved, before.problem_solved);

  // Once the question is answered the clocks run on from where they stood.
  tick(2000);
  EXPECT_NE((view().*c.watched).caption, shown);
}

INSTANTIATE_TEST_SUITE_P(Board, PausedBoard,
                         ::testing::Values(PauseCase{"TimeTrialClock",
                                                     {101, calculate_value, time_trial_game_type},
                                                     Moment::problem_open,
                                                     25,
                                                     &BoardView::Problem_number_label},
                                           PauseCase{"TimeBonus",
                                                     {101, choose_formula, ten_problem_game},
                                                     Moment::problem_open,
                                                     52,
                                                     &BoardView::time_bonus},
                                           PauseCase{"CombatAnswerCountdown",
                                                     {107, calculate_value, combat_game_type},
                                                     Moment::q_answering,
                                                     30,
                                                     &BoardView::average_score_label},
                                           PauseCase{"CombatStealCountdown",
                                                     {107, choose_formula, combat_game_type},
                                                     Moment::steal_open,
                                                     1000,
                                                     &BoardView::average_score_label}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(BoardTest, PauseOnTheClockLeavesOutOnlyTheTimeItLasted) {
  load({101, calculate_value, time_trial_game_type});
  start();
  tick(10);
  const double start_time = state().problem_start_time;
  game().pause();
  clock.advance(40);
  game().resume();
  clock.advance(2.5);
  tick();
  // 1 s before the pause, 2.6 s after it; the 40 s in between count for nothing.
  EXPECT_EQ(view().Problem_number_label.caption, "Time Left 57");
  EXPECT_EQ(state().problem_start_time, start_time);
}

TEST_F(BoardTest, NestedQuestionsHoldTheGameUntilTheLastOneCloses) {
  load({107, calculate_value, combat_game_type});
  start();
  tick();
  buzz('q');
  tick(10);
  game().pause();
  game().pause();  // About opened from behind the quit question
  clock.advance(30);
  game().resume();
  EXPECT_TRUE(game().paused());
  tick(100);
  EXPECT_TRUE(state().q_buzzed);
  game().resume();
  EXPECT_FALSE(game().paused());
  game().resume();  // one resume too many changes nothing
  tick();
  EXPECT_TRUE(state().q_buzzed);
  EXPECT_EQ(view().average_score_label.caption, "Time Left 6");
}

}  // namespace
}  // namespace zenquo::testing
