// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every answer the board is given is kept as it was given: who, when, which problem, how it went.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "board/board_fixture.h"

namespace zenquo::testing {
namespace {

struct AnswerCase {
  const char* name;
  GameKind kind;
};

std::ostream& operator<<(std::ostream& out, const AnswerCase& c) { return out << c.name; }

class AnswerRecordTest : public BoardTest, public ::testing::WithParamInterface<AnswerCase> {
 protected:
  // The fields a record takes from the open problem and the game.
  void expect_problem_fields(const AnswerRecord& a, const GameKind& kind) {
    const ProblemFields& p = state().problem;
    EXPECT_EQ(a.date, (LocalDate{2001, 3, 7}));
    EXPECT_EQ(a.time_of_day, clock.time);
    EXPECT_EQ(a.game_code, kind.game_code);
    EXPECT_EQ(a.way_to_play, kind.way);
    EXPECT_EQ(a.option, kind.type);
    EXPECT_EQ(a.function, p.function_code - 100);
    EXPECT_EQ(a.variant, p.variant_number);
    EXPECT_EQ(a.a, p.param_a);
    EXPECT_EQ(a.b, p.param_b);
    EXPECT_EQ(a.c, p.param_c);
    EXPECT_TRUE(is_valid_answer(a));
  }
};

// A whole one-player game, answered right and wrong in turn, each problem after a different time:
// one record per problem, each the problem's own.
TEST_P(AnswerRecordTest, one_record_per_answered_problem_of_a_whole_game) {
  const GameKind kind = GetParam().kind;
  load(kind);
  std::vector<std::int16_t> points;
  for (int n = 1; !state().shows.game_over; ++n) {
    ASSERT_LE(n, 60) << "the game does not end";
    clock.time = 36000 + n;  // a second later each time, on the clock of the day
    start();
    tick(n + 2);
    const long shown = state().shown_score;
    const bool right = n % 3 != 0;
    if (right) {
      answer_right();
    } else {
      answer_wrong();
    }
    ASSERT_EQ(answers.answers.size(), static_cast<std::size_t>(n)) << "problem " << n;
    const AnswerRecord& a = answers.answers.back();
    expect_problem_fields(a, kind);
    EXPECT_EQ(a.time_of_day, 36000 + n);
    EXPECT_EQ(a.player, "Alex Doe");
    EXPECT_EQ(a.right, right);
    EXPECT_TRUE(a.first_try);
    EXPECT_EQ(a.tenths, n + 2);
    EXPECT_EQ(a.hints, 0);
    EXPECT_EQ(a.points, right ? shown : -20);
    points.push_back(a.points);
    tick();
  }
  // The points of the answers are the game's total, and the history has its one line as ever.
  long total = 0;
  for (std::int16_t p : points) total += p;
  EXPECT_EQ(total, state().total_score);
  EXPECT_EQ(history_lines(), 1);
  EXPECT_EQ(game().take_outcomes(), std::vector<BoardOutcome>{});
}

INSTANTIATE_TEST_SUITE_P(
    Games, AnswerRecordTest,
    ::testing::Values(AnswerCase{"practice_calculate_value", {105, calculate_value, ten_problem_game}},
                      AnswerCase{"level_4_choose_formula", {205, choose_formula, ten_problem_game}},
                      AnswerCase{"level_21_figure_formula", {222, figure_formula, ten_problem_game}},
                      AnswerCase{"time_trial", {107, calculate_value, time_trial_game_type}}),
    [](const ::testing::TestParamInfo<AnswerCase>& c) { return std::string(c.param.name); });

TEST_F(BoardTest, an_answer_counts_the_hints_shown_when_it_was_given) {
  settings.hint_delay = 5;
  load({203, figure_formula, ten_problem_game});
  start();
  tick(5 * 10 * 2 + 5);  // past the second hint, before the third
  ASSERT_EQ(state().problem.hint_stage, 2);
  answer_right();
  ASSERT_EQ(answers.answers.size(), 1u);
  EXPECT_EQ(answers.answers[0].hints, 2);
  EXPECT_EQ(answers.answers[0].points, 100);  // a hint takes the bonus
}

// Q answers wrong, P steals it right: two records, each with the player who answered, and only
// the first is the problem's first try.
TEST_F(BoardTest, combat_keeps_each_answer_with_the_player_who_gave_it) {
  for (const int way : {calculate_value, choose_formula, figure_formula}) {
    SCOPED_TRACE(way);
    answers.answers.clear();
    load({205, way, combat_game_type});
    start();
    tick(3);
    buzz('q');
    tick(4);
    answer_wrong();
    tick(2);
    buzz('p');
    tick(1);
    answer_right();
    ASSERT_EQ(answers.answers.size(), 2u);
    const AnswerRecord& q = answers.answers[0];
    const AnswerRecord& p = answers.answers[1];
    EXPECT_EQ(q.player, "Player Q");
    EXPECT_FALSE(q.right);
    EXPECT_TRUE(q.first_try);
    EXPECT_EQ(q.points, -1);
    EXPECT_EQ(q.tenths, 7);
    EXPECT_EQ(p.player, "Player P");
    EXPECT_TRUE(p.right);
    EXPECT_FALSE(p.first_try);
    EXPECT_EQ(p.points, 1);
    EXPECT_EQ(p.tenths, 10);
    for (const AnswerRecord& a : answers.answers) {
      EXPECT_EQ(a.option, combat_game_type);
      EXPECT_EQ(a.way_to_play, way);
      EXPECT_EQ(a.game_code, 205);
      EXPECT_EQ(a.variant, state().problem.variant_number);
    }
  }
}

// A skipped problem and a turn that ran out of time were not answered.
TEST_F(BoardTest, combat_keeps_no_record_of_a_skip_or_a_time_out) {
  load({205, calculate_value, combat_game_type});
  start();
  tick(2);
  board->click_skip();
  tick();
  start();
  tick(2);
  buzz('q');
  tick(80);
  EXPECT_FALSE(state().q_buzzed);
  EXPECT_TRUE(answers.answers.empty());
}

// A store that keeps nothing never stops the game, and says so once, when the game ends.
TEST_F(BoardTest, answers_not_kept_are_said_once_at_the_games_end) {
  struct Case {
    GameKind kind;
    bool history_full;
    std::vector<BoardOutcome> at_the_end;
  };
  const Case cases[] = {
      {{101, calculate_value, ten_problem_game}, false, {BoardOutcome::answers_not_saved}},
      {{101, calculate_value, ten_problem_game},
       true,
       {BoardOutcome::result_not_saved, BoardOutcome::answers_not_saved}},
      {{205, choose_formula, combat_game_type}, false, {BoardOutcome::answers_not_saved}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.kind));
    answers.answers.clear();
    answers.appends = 0;
    answers.full = true;
    history.full = c.history_full;
    history.games.clear();
    load(c.kind);
    int problems = 0;
    while (!state().shows.game_over) {
      ASSERT_LT(++problems, 40);
      start();
      tick(2);
      if (settings.combat_game) buzz('q');
      answer_right();
      tick();
      if (!state().shows.game_over) {
        EXPECT_EQ(game().take_outcomes(), std::vector<BoardOutcome>{});
      }
    }
    EXPECT_EQ(answers.appends, problems);
    EXPECT_EQ(game().take_outcomes(), c.at_the_end);
    EXPECT_EQ(state().start_action,
              settings.combat_game ? StartAction::play_again : StartAction::show_scores);
    EXPECT_EQ(history_lines(), settings.combat_game || c.history_full ? 0 : 1);
  }
}

}  // namespace
}  // namespace zenquo::testing

namespace zenquo::testing {
namespace {

// Answers Alex gave before: functions 2, 5 and 9, each in the way to play given, some wrong.
void answered_before(FakeAnswers& answers, int way) {
  for (int round = 0; round < 4; ++round) {
    for (const int function : {2, 5, 9}) {
      AnswerRecord a;
      a.date = {2001, 3, 6};
      a.player = "Alex Doe";
      a.game_code = static_cast<std::int16_t>(way == choose_formula ? 211 : practice_code(function));
      a.way_to_play = static_cast<std::int16_t>(way);
      a.function = static_cast<std::int16_t>(function);
      a.variant = static_cast<std::int16_t>(first_variant_of(function));
      a.right = function != 9 || round == 3;
      a.points = a.right ? 110 : -20;
      answers.answers.push_back(a);
    }
  }
}

// A practice of weak functions draws every problem from the functions the player has met, keeps
// each answer as one of that function's Practice Game, and leaves the history, the game chosen
// and its way on alone.
TEST_F(BoardTest, a_practice_of_weak_functions_keeps_only_its_answers) {
  for (const int way : {calculate_value, choose_formula, figure_formula}) {
    SCOPED_TRACE(way);
    answers.answers.clear();
    answered_before(answers, way);
    const std::size_t before = answers.answers.size();
    settings.practise_weak = true;
    load({212, way, ten_problem_game});
    EXPECT_TRUE(game().practising());
    EXPECT_EQ(view().caption, "Zenquo" + std::string(14, ' ') + "Practise my weak functions");
    long total = 0;
    for (int n = 1; n <= 10; ++n) {
      start();
      const int function = state().problem.function_code - 100;
      EXPECT_TRUE(function == 2 || function == 5 || function == 9)
          << "problem " << n << ": function " << function;
      EXPECT_EQ(view().game_level_label.caption, "Level " + std::to_string(function));
      if (way == choose_formula) {
        std::vector<std::int16_t> offered(state().shows.choice_variant.begin(),
                                          state().shows.choice_variant.end());
        std::sort(offered.begin(), offered.end());
        EXPECT_EQ(std::unique(offered.begin(), offered.end()), offered.end()) << "five different formulas";
        EXPECT_NE(std::find(offered.begin(), offered.end(), state().problem.variant_number), offered.end());
      }
      tick(3);
      total += n % 2 ? state().shown_score : -20;
      if (n % 2) {
        answer_right();
      } else {
        answer_wrong();
      }
      tick();
      const AnswerRecord& a = answers.answers.back();
      EXPECT_EQ(a.game_code, practice_code(function));
      EXPECT_EQ(a.function, function);
      EXPECT_EQ(a.way_to_play, way);
      EXPECT_EQ(a.option, ten_problem_game);
      EXPECT_EQ(a.right, n % 2 == 1);
    }
    EXPECT_EQ(answers.answers.size(), before + 10);
    EXPECT_EQ(state().start_action, StartAction::show_scores);
    EXPECT_EQ(game().take_outcomes(), std::vector<BoardOutcome>{});
    EXPECT_EQ(history_lines(), 0);
    EXPECT_EQ(settings.last_game_score, total);
    EXPECT_EQ(settings.game_code, 212);
    EXPECT_EQ(settings.way_to_play, way);
    EXPECT_FALSE(settings.practised_functions.empty());
    for (const std::int16_t f : settings.practised_functions) EXPECT_TRUE(f == 2 || f == 5 || f == 9) << f;
  }
}

// The game chosen before comes back as it was: its functions, its history line, its answers.
TEST_F(BoardTest, the_designed_game_after_a_practice_is_as_ever) {
  answered_before(answers, calculate_value);
  settings.practise_weak = true;
  load({212, calculate_value, ten_problem_game});
  for (int n = 1; n <= 10; ++n) play_problem(3, true);
  const std::int16_t practice_total = settings.last_game_score;
  EXPECT_EQ(game().menus().levelxy[11].checked, false);
  EXPECT_TRUE(game().menus().practise_weak.checked);

  EXPECT_EQ(apply_menu_command(settings, {MenuCommand::level, 11}), CommandEffect::reload_board);
  EXPECT_FALSE(settings.practise_weak);
  load({212, calculate_value, ten_problem_game});
  EXPECT_FALSE(game().practising());
  EXPECT_EQ(view().caption, window_caption(settings, english_texts()));
  EXPECT_TRUE(game().menus().levelxy[11].checked);
  EXPECT_FALSE(game().menus().practise_weak.checked);
  for (int n = 1; n <= 10; ++n) {
    play_problem(3, true);
    EXPECT_LE(state().problem.function_code - 100, 12);
    EXPECT_EQ(answers.answers.back().game_code, 212);
  }
  ASSERT_EQ(history_lines(), 1);
  EXPECT_EQ(history.games[0].game_code, 212);
  EXPECT_EQ(history.games[0].score, state().total_score);
  EXPECT_EQ(settings.last_game_score, state().total_score);
  EXPECT_GT(practice_total, 1000);
}

}  // namespace
}  // namespace zenquo::testing
