// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A one-player game from start to end: the time bonus, the points, the Time Trial clock, the
// end of the game and its one history record.
#include <limits>

#include "board_fixture.h"

namespace zenquo::testing {
namespace {

// At 7.3 seconds the bonus is 1.6 x 12.7 = 20.32, shown as 20.
constexpr int ticks_for_bonus_20 = 73;

// A tick is 0.1 s, so 73 ticks is 7.3 s; each problem then shows a bonus of 20 and a score of 100
// + 20 = 120, and ten of them make 1200. The tenth answer ends the game, turns the start button
// into "show scores" and keeps one history record.
TEST_F(BoardTest, TenRightAnswersAtBonusTwentyTotal1200) {
  load({107, calculate_value, ten_problem_game});
  for (int n = 1; n <= 10; ++n) {
    start();
    tick(ticks_for_bonus_20);
    ASSERT_EQ(view().time_bonus.caption, "Time Bonus  20") << "problem " << n;
    ASSERT_EQ(view().score_label.caption, "Score  120") << "problem " << n;
    answer_right();
    // The answer is counted only at the tick after it, so this tick is needed before the next
    // start click.
    tick();
  }
  EXPECT_EQ(state().total_score, 1200);
  EXPECT_EQ(view().total_game_score_label.caption, "Total Score  1200");
  EXPECT_EQ(view().average_score_label.caption, "Average Score 120");
  EXPECT_EQ(view().Problem_number_label.caption, "Problem  10 of 10");
  EXPECT_EQ(view().start_label.caption, "show scores");
  EXPECT_EQ(view().instruction_label.caption, "Now click on the show scores button to see your results.");
  EXPECT_EQ(settings.last_game_score, 1200);
  // The record carries the player's name, the fake history's date, the game code and the final
  // score; its fourth field is false here and true for the time trial further down.
  EXPECT_EQ(history.games, (std::vector<KeptGame>{{"Alex Doe", {2001, 3, 7}, 107, false, 1200, 30, 0}}));
}

// A wrong answer shows -20 and a bonus of 0 at once. A positive score is shown after an extra
// blank where a negative one shows its minus sign, so "Score -20" stands against "Score  120".
TEST_F(BoardTest, WrongFirstAnswerCostsTwentyPoints) {
  load({107, calculate_value, ten_problem_game});
  start();
  tick(40);
  answer_wrong();
  EXPECT_EQ(view().score_label.caption, "Score -20");
  EXPECT_EQ(view().time_bonus.caption, "Time Bonus 0");
  tick();
  EXPECT_EQ(state().total_score, -20);
  EXPECT_EQ(view().total_game_score_label.caption, "Total Score -20");
  // The average label puts no blank after "Average Score", so a negative average follows it
  // directly.
  EXPECT_EQ(view().average_score_label.caption, "Average Score-20");
  EXPECT_TRUE(view().average_score_label.visible);
  EXPECT_EQ(view().start_label.caption, "Next Problem");
  EXPECT_TRUE(view().start_label.visible);
}

// The three problems are worth 120 - 20 - 20 = 80 in all, and 80 / 3 = 26.67 is shown as 26.
TEST_F(BoardTest, AverageIsRoundedDown) {
  load({107, calculate_value, ten_problem_game});
  play_problem(ticks_for_bonus_20, true);  // 120
  play_problem(40, false);                 // -20
  play_problem(40, false);                 // -20: 80 / 3 = 26.7
  EXPECT_EQ(view().average_score_label.caption, "Average Score 26");
}

// The average stays hidden during the first problem and appears once a problem has been counted.
TEST_F(BoardTest, AverageIsShownFromTheSecondProblemOn) {
  load({107, calculate_value, ten_problem_game});
  start();
  tick();
  EXPECT_FALSE(view().average_score_label.visible);
  answer_right();
  tick();
  start();
  tick();
  EXPECT_TRUE(view().average_score_label.visible);
}

class AnsweredLate : public BoardTest, public ::testing::WithParamInterface<GameKind> {};

// At 250 ticks, 25 s have passed, and 1.6 x (20 - 25) is below zero, so the bonus is 0 and only
// the 100 base points are earned, in both calculate_value and choose_formula.
TEST_P(AnsweredLate, AfterTwentyFiveSecondsEarnsExactly100) {
  load(GetParam());
  play_problem(250, true);
  EXPECT_EQ(state().total_score, 100) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Board, AnsweredLate,
                         ::testing::Values(GameKind{107, calculate_value, ten_problem_game},
                                           GameKind{203, choose_formula, ten_problem_game}));

struct FirstTickCase {
  GameKind kind;
  const char* bonus;
  const char* score;
};

class FirstTick : public BoardTest, public ::testing::WithParamInterface<FirstTickCase> {};

// After one tick, 0.1 s has passed. For calculate_value and choose_formula that gives 1.6 x 19.9 =
// 31.84, shown as 32; for figure_formula it gives 0.45 x 59.9 = 26.955, shown as 27.
TEST_P(FirstTick, ShowsTheFullBonusOfTheWayToPlay) {
  load(GetParam().kind);
  start();
  tick();
  EXPECT_EQ(view().time_bonus.caption, GetParam().bonus) << GetParam().kind;
  EXPECT_EQ(view().score_label.caption, GetParam().score) << GetParam().kind;
}

INSTANTIATE_TEST_SUITE_P(
    Board, FirstTick,
    ::testing::Values(FirstTickCase{{107, calculate_value, ten_problem_game}, "Time Bonus  32", "Score  132"},
                      FirstTickCase{{203, choose_formula, ten_problem_game}, "Time Bonus  32", "Score  132"},
                      FirstTickCase{
                          {107, figure_formula, ten_problem_game}, "Time Bonus  27", "Score  127"}));

// The rounded bonus is what gets added, so 16.96 shown as 17 brings the total to 117.
TEST_F(BoardTest, RightAnswerAtBonusSeventeenAdds117) {
  load({107, calculate_value, ten_problem_game});
  start();
  tick(94);  // 1.6 x 10.6 = 16.96
  ASSERT_EQ(view().time_bonus.caption, "Time Bonus  17");
  answer_right();
  tick();
  EXPECT_EQ(state().total_score, 117);
}

// With a 5 s hint delay, the bonus is still 25 at 4.9 s. At 5.1 s the first hint appears and the
// bonus falls to 0, where it stays, so a later right answer earns the base 100 only.
TEST_F(BoardTest, FigureFormulaBonusDropsToZeroWithTheFirstHint) {
  settings.hint_delay = 5;
  load({107, figure_formula, ten_problem_game});
  start();
  tick(49);  // 0.45 x 55.1 = 24.795
  EXPECT_EQ(view().time_bonus.caption, "Time Bonus  25");
  EXPECT_FALSE(view().formula_label.visible);
  tick(2);
  ASSERT_TRUE(view().formula_label.visible);
  EXPECT_EQ(view().time_bonus.caption, "Time Bonus  0");
  tick(300);
  EXPECT_EQ(view().time_bonus.caption, "Time Bonus  0");
  answer_right();
  tick();
  EXPECT_EQ(state().total_score, 100);
}

// Game 101 gives a 60 s trial. Only the time a problem is open counts against it, and "Time Left
// 60" at 0.1 s shows that the shown value is rounded.
TEST_F(BoardTest, PracticeTimeTrialCountsOnlyTheTimeOfOpenProblems) {
  load({101, calculate_value, time_trial_game_type});
  start();
  tick();
  EXPECT_EQ(view().Problem_number_label.caption, "Time Left 60");
  tick(249);
  answer_right();
  tick();
  EXPECT_EQ(state().elapsed_seconds, 25);
  EXPECT_EQ(view().start_label.caption, "Next Problem");

  // 600 ticks is 60 s with no problem open, and afterwards the time left is still 60 - 25 = 35.
  tick(600);  // a minute between problems costs nothing
  start();
  tick();
  EXPECT_EQ(view().Problem_number_label.caption, "Time Left 35");
  tick(249);
  answer_right();
  tick();
  EXPECT_EQ(state().elapsed_seconds, 50);

  // The time runs out on the third problem, which is still finished and scored.
  start();
  // After 50 s already used, 10.5 s more leaves nothing, so 0 is shown; the clock keeps running so
  // that the problem can still be answered.
  tick(105);
  EXPECT_EQ(view().Problem_number_label.caption, "Time Left 0");
  EXPECT_TRUE(state().clock_running);
  tick(100);
  // The game has not ended while the last problem is unanswered, so no record exists yet.
  EXPECT_EQ(history_lines(), 0);
  answer_right();
  tick();
  // The third problem was open about 20.5 s, which takes the elapsed time from 50 to 70. Each
  // answer came at 20 s or later and earned 100, giving 300.
  EXPECT_EQ(state().elapsed_seconds, 70);
  EXPECT_EQ(state().total_score, 300);
  EXPECT_EQ(view().start_label.caption, "show scores");
  EXPECT_EQ(history.games, (std::vector<KeptGame>{{"Alex Doe", {2001, 3, 7}, 101, true, 300, 30, 0}}));

  // Clicking "show scores" starts a reload and asks for the score summary. The count of history
  // lines is checked only here, after that click.
  start();
  EXPECT_EQ(view().Problem_number_label.caption, "Time Left 0");
  EXPECT_TRUE(state().reloading);
  EXPECT_EQ(game().take_outcomes(), std::vector<BoardOutcome>{BoardOutcome::open_score_summary});
  EXPECT_EQ(history_lines(), 1);
}

// Five ticks is 0.5 s, which leaves the trial's elapsed seconds at 0.
TEST_F(BoardTest, ProblemAnsweredWithinItsFirstSecondUsesNoTrialTime) {
  load({101, calculate_value, time_trial_game_type});
  play_problem(5, true);
  EXPECT_EQ(state().elapsed_seconds, 0);
}

// Showing the scores writes no second record, but a second full game after a reload adds its own.
TEST_F(BoardTest, FinishedGameWritesExactlyOneRecord) {
  load({107, calculate_value, ten_problem_game});
  for (int n = 0; n < 10; ++n) play_problem(40, n % 2 == 0);
  EXPECT_EQ(history_lines(), 1);
  tick(200);
  start();  // "show scores"
  EXPECT_EQ(history_lines(), 1);
  EXPECT_EQ(game().take_outcomes(), std::vector<BoardOutcome>{BoardOutcome::open_score_summary});

  game().load();
  for (int n = 0; n < 10; ++n) play_problem(40, true);
  EXPECT_EQ(history_lines(), 2);
}

// A reload during the tenth problem drops the game, so no record is written and last_game_score
// stays 0.
TEST_F(BoardTest, AbandonedGameLeavesNoRecord) {
  load({107, calculate_value, ten_problem_game});
  for (int n = 0; n < 9; ++n) play_problem(40, true);
  start();
  tick(40);
  game().begin_reload();
  game().load();
  tick(100);
  EXPECT_EQ(history_lines(), 0);
  EXPECT_EQ(settings.last_game_score, 0);
}

// With the fake history full, the board reports result_not_saved and still goes on to "show
// scores" and the summary.
TEST_F(BoardTest, UnsavedResultIsReportedAndTheGameGoesOn) {
  history.full = true;
  load({107, calculate_value, ten_problem_game});
  for (int n = 0; n < 10; ++n) play_problem(40, true);
  EXPECT_EQ(game().take_outcomes(), std::vector<BoardOutcome>{BoardOutcome::result_not_saved});
  EXPECT_TRUE(view().chalk_board.visible);
  EXPECT_EQ(view().start_label.caption, "show scores");
  tick(50);
  start();
  EXPECT_EQ(game().take_outcomes(), std::vector<BoardOutcome>{BoardOutcome::open_score_summary});
}

// The summary counts a game whose record could not be appended only when it knows so.
TEST_F(BoardTest, EachFinishedGameSaysWhetherItsRecordWasSaved) {
  // last_game_saved is reset for each game, so it follows whichever game finished last. The single
  // record comes from the second game.
  history.full = true;
  load({107, calculate_value, ten_problem_game});
  for (int n = 0; n < 10; ++n) play_problem(40, true);
  EXPECT_FALSE(settings.last_game_saved);

  history.full = false;
  load({107, calculate_value, ten_problem_game});
  for (int n = 0; n < 10; ++n) play_problem(40, true);
  EXPECT_TRUE(settings.last_game_saved);
  EXPECT_EQ(history_lines(), 1);
}

// The status bar's average goes down, never towards zero: -20 over 7 problems is -2.86, shown -3.
struct NegativeBoardAverage {
  int wrong;  // wrong answers after one right answer worth exactly 100
  const char* shown;
};

class NegativeBoardAverages : public BoardTest, public ::testing::WithParamInterface<NegativeBoardAverage> {};

// One right answer at 25 s is worth 100, and each wrong one takes off 20. For 5 wrong answers, 0 /
// 6 = 0; for 6, -20 / 7 = -2.86 becomes -3; for 7, -40 / 8 = -5; for 8, -60 / 9 = -6.67 becomes
// -7.
TEST_P(NegativeBoardAverages, RoundDown) {
  load({107, calculate_value, ten_problem_game});
  play_problem(250, true);
  for (int n = 0; n < GetParam().wrong; ++n) play_problem(40, false);
  EXPECT_EQ(view().average_score_label.caption, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Board, NegativeBoardAverages,
                         ::testing::Values(NegativeBoardAverage{5, "Average Score 0"},
                                           NegativeBoardAverage{6, "Average Score-3"},
                                           NegativeBoardAverage{7, "Average Score-5"},
                                           NegativeBoardAverage{8, "Average Score-7"}));

// On a clock of seconds since midnight, a problem started just before midnight and answered just
// after it would have been open for "minus a day" and paid a bonus in the thousands.
TEST_F(BoardTest, ProblemOpenAcrossMidnightEarnsASaneBonus) {
  load({107, calculate_value, ten_problem_game});
  // 86399 is one second before the 86400 seconds of a day, so the five seconds below run past
  // midnight.
  clock.seconds = 86399.0;
  start();
  tick(50);  // 1.6 x 15 = 24
  answer_right();
  tick();
  EXPECT_EQ(state().total_score, 124);
}

// 32767 / 132 = 248 in integer division, so 250 problems at 132 make 33000, which is past the
// int16 limit; the total must hold at 32767.
TEST_F(BoardTest, EndlessTimeTrialTotalStopsAtTheLimitInsteadOfWrapping) {
  load({101, calculate_value, time_trial_game_type});
  // Every problem answered at its first tick (worth 132) uses none of the trial's time.
  const int problems = std::numeric_limits<std::int16_t>::max() / 132 + 2;
  // A problem answered at its first tick earns the full 132.
  for (int n = 0; n < problems; ++n) play_problem(1, true);
  EXPECT_EQ(state().total_score, std::numeric_limits<std::int16_t>::max());
  EXPECT_EQ(view().total_game_score_label.caption, "Total Score  32767");
  EXPECT_EQ(view().start_label.caption, "Next Problem");
}

// The tick after the tenth answer shows the game-over panel and hides the correct picture. The
// cheer comes on the panel's 10th tick, and the panel goes on its 40th.
TEST_F(BoardTest, LastRightAnswerGoesStraightToTheGameOverPanel) {
  load({107, calculate_value, ten_problem_game});
  for (int n = 0; n < 9; ++n) play_problem(40, true);
  start();
  tick(40);
  answer_right();
  tick();  // the end of the game; Timer2's first tick with the panel
  EXPECT_TRUE(view().chalk_board.visible);
  EXPECT_TRUE(view().chalk_board_in_front);
  EXPECT_TRUE(view().advanced_game_over.visible);
  EXPECT_EQ(view().advanced_well_done_label.caption, "Well Done, Alex!!!");
  EXPECT_FALSE(view().correct_image.visible);
  EXPECT_TRUE(view().start_label.visible);
  tick(8);
  EXPECT_EQ(sound.count(Cue::cheer), 0);
  tick();
  EXPECT_EQ(sound.count(Cue::cheer), 1);
  tick(29);
  EXPECT_TRUE(view().chalk_board.visible);
  tick();
  EXPECT_FALSE(view().chalk_board.visible);
  // The correct picture went with the game's end, so no solution follows it.
  tick(30);
  // Thirty more ticks show no solution steps and give no second cheer.
  EXPECT_EQ(shown_step_lines(), 0);
  EXPECT_EQ(sound.count(Cue::cheer), 1);
}

TEST_F(BoardTest, CheerIsSilentWithSoundOff) {
  settings.sound_on = false;
  load({107, calculate_value, ten_problem_game});
  for (int n = 0; n < 10; ++n) play_problem(40, true);
  tick(50);
  EXPECT_FALSE(view().chalk_board.visible);
  EXPECT_EQ(sound.events.size(), 10u);  // only the new-problem cue, which ignores the setting
  EXPECT_EQ(sound.count(Cue::new_problem), 10);
}

// A wrong answer shows "Next Problem" at once, but the problem is counted only at the next tick.
// A click in between used to start an eleventh problem of ten, and the game never ended.
TEST_F(BoardTest, StartClickBeforeTheAnswerIsCountedIsIgnored) {
  load({107, calculate_value, ten_problem_game});
  for (int n = 0; n < 9; ++n) play_problem(40, true);
  start();
  tick(40);
  answer_wrong();
  ASSERT_TRUE(view().start_image.visible);
  // This click comes before the tick that counts the wrong answer, so it must not open an eleventh
  // problem; the next tick ends the game instead.
  start();
  EXPECT_EQ(view().Problem_number_label.caption, "Problem  10 of 10");
  tick();
  EXPECT_EQ(view().start_label.caption, board_texts::show_scores);
  EXPECT_EQ(history_lines(), 1);
}

// After the last wrong answer, the panel goes on its 40th tick. The incorrect picture stays 20
// more ticks with no steps, and on the 21st tick it gives way to the solution lines.
TEST_F(BoardTest, LastWrongAnswerShowsItsSolutionOnceThePanelHasGone) {
  load({107, calculate_value, ten_problem_game});
  for (int n = 0; n < 9; ++n) play_problem(40, true);
  play_problem(40, false);
  ASSERT_TRUE(view().chalk_board.visible);
  tick(39);  // the panel's 40th tick takes it away
  EXPECT_FALSE(view().chalk_board.visible);
  EXPECT_TRUE(view().incorrect_image.visible);
  tick(20);
  EXPECT_EQ(shown_step_lines(), 0);
  tick();
  EXPECT_FALSE(view().incorrect_image.visible);
  EXPECT_GT(shown_step_lines(), 0);
}

// The button's colour runs in cycles of five black ticks and three yellow ones. The first tick
// after loading is the second black one, so the pattern starts with four Bs.
TEST_F(BoardTest, StartButtonBlinksBlackFiveTicksAndYellowThree) {
  load({107, calculate_value, ten_problem_game});
  std::string pattern;
  for (int n = 0; n < 16; ++n) {
    tick();
    pattern += view().start_label.fore == yellow ? 'Y' : 'B';
  }
  EXPECT_EQ(pattern, "BBBBYYYBBBBBYYYB");
}

}  // namespace
}  // namespace zenquo::testing
