// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "summary/score_summary.h"
#include "summary/summary_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zenquo {
namespace {

using Scores = std::vector<std::int16_t>;

// A list of `times` copies of one score; every list here is oldest first.
Scores repeat(std::int16_t score, int times) { return Scores(static_cast<std::size_t>(times), score); }

// Appends b after a. a is taken by value, so nested joins build a list without changing their
// arguments.
Scores join(Scores a, const Scores& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// n blanks, used to spell out the exact spacing each caption is expected to have.
std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// ---------------------------------------------------------------------------------------------
// Statistics

struct StatisticsCase {
  // Used only as the generated test's name, through the lambda at the end of the instantiation.
  const char* name;
  Scores scores;
  int game_count;
  int best_score;
  // Compared as a double because it keeps fractions such as 1016.666…, while old_average is a
  // whole number after rounding.
  double recent_average;
  long old_average;
};

class Statistics : public ::testing::TestWithParam<StatisticsCase> {};

TEST_P(Statistics, FollowTheLastTenAndTheTenBefore) {
  const StatisticsCase& c = GetParam();
  // compute_statistics takes only the score list, oldest first.
  const SummaryStatistics s = compute_statistics(c.scores);
  EXPECT_EQ(s.game_count, c.game_count);
  EXPECT_EQ(s.best_score, c.best_score);
  EXPECT_DOUBLE_EQ(s.recent_average, c.recent_average);
  EXPECT_EQ(s.old_average, c.old_average);
}

// fewer_than_ten averages all three: 3050 / 3 = 1016.67. ten_games gives 10090 / 10 = 1009, with
// no old average until an eleventh game. In the three rounding rows the recent average is 8050 /
// 10 = 805. Their old sums, 7995, 8005 and 8015, give 799.5, 800.5 and 801.5, which become 800,
// 800 and 802: each half goes to its even neighbour. sums_past_16_bits needs 320000 for ten scores
// of 32000.
INSTANTIATE_TEST_SUITE_P(
    Cases, Statistics,
    ::testing::Values(
        StatisticsCase{"no_record_read_back", {}, 0, 0, 0, 0},
        StatisticsCase{"first_game", {985}, 1, 985, 985, 0},
        StatisticsCase{"fewer_than_ten_average_all", {1000, 1100, 950}, 3, 1100, 1016.6666666666666, 0},
        StatisticsCase{"ten_games_no_old_average", join(repeat(1000, 9), {1090}), 10, 1090, 1009, 0},
        // Game 1 (500) leaves the recent average; games 1 to 10 make the old one.
        StatisticsCase{"eleven_games", join(join({500}, repeat(1000, 9)), {1200}), 11, 1200, 1020, 950},
        // Only the ten games before the last one count for the old average.
        StatisticsCase{"twelve_games", join(join({100, 500}, repeat(1000, 9)), {1200}), 12, 1200, 1020, 950},
        StatisticsCase{"old_799_5_rounds_to_800", join(join({795}, repeat(800, 9)), {850}), 11, 850, 805,
                       800},
        StatisticsCase{"old_800_5_rounds_to_800", join(join({805}, repeat(800, 9)), {850}), 11, 850, 805,
                       800},
        StatisticsCase{"old_801_5_rounds_to_802", join(join({815}, repeat(800, 9)), {850}), 11, 850, 805,
                       802},
        StatisticsCase{"negative_scores", {-60, -20}, 2, -20, -40, 0},
        // A sum of ten 16-bit scores does not fit in 16 bits.
        StatisticsCase{"sums_past_16_bits", repeat(32000, 11), 11, 32000, 32000, 32000}),
    [](const auto& row) { return std::string(row.param.name); });

// ---------------------------------------------------------------------------------------------
// Captions

TEST(HighScores, BestTenHighestFirstEachWithItsBlanks) {
  // Scores come highest first, whatever their order in the list. After the two-blank lead each one
  // is a blank, the number and three blanks; the expected text spells this as three blanks before
  // the first score and four between scores.
  EXPECT_EQ(high_scores_caption({985, 1240, 1190}, english_texts()),
            "Your Highest Scores:" + blanks(3) + "1240" + blanks(4) + "1190" + blanks(4) + "985" + blanks(3));
  EXPECT_EQ(high_scores_caption({-20}, english_texts()),
            "Your Highest Scores:" + blanks(3) + "-20" + blanks(3));
  // With no scores only the lead is left, its two trailing blanks included.
  EXPECT_EQ(high_scores_caption({}, english_texts()), "Your Highest Scores:  ");

  Scores twelve;
  // Twelve scores, 10 to 120, with the oldest the lowest.
  for (int i = 1; i <= 12; ++i) twelve.push_back(static_cast<std::int16_t>(i * 10));
  std::string expected = "Your Highest Scores:  ";
  // Only the best ten appear, 120 down to 30; 10 and 20 are dropped.
  for (int i = 12; i >= 3; --i) expected += " " + std::to_string(i * 10) + "   ";
  EXPECT_EQ(high_scores_caption(twelve, english_texts()), expected);
}

TEST(LastGamesCaptions, UseTheSignedCount) {
  // The count goes in as given, after two blanks; the rest of each caption stays the same whatever
  // the count.
  EXPECT_EQ(your_last_games_caption(1, english_texts()), "YOUR LAST  1 GAME");
  EXPECT_EQ(your_last_games_caption(10, english_texts()), "YOUR LAST  10 GAME");
  EXPECT_EQ(rank_for_last_games_caption(6, english_texts()), "For Your Last  6 Games");
  EXPECT_EQ(rank_for_last_games_caption(10, english_texts()), "For Your Last  10 Games");
}

struct LeftCase {
  double value;
  int left;
};

TEST(ValueLeft, ValuesUnderAThousandMoveRight) {
  const LeftCase cases[] = {{-1000, 127}, {-5, 127},   {0, 127},   {999, 127},
                            {999.9, 127}, {1000, 119}, {1240, 119}};
  // 999.9 stays at 127, so the choice follows the value itself and not a rounded display. Every
  // value below 1000, negatives included, is placed at 127, and every value from 1000 up at 119.
  for (const auto& c : cases) EXPECT_EQ(value_left(c.value), c.left) << c.value;
}

// ---------------------------------------------------------------------------------------------
// The whole view

GameSettings settings_for(int game_code, int way, bool time_trial, int last_score) {
  // Fills only the fields the summary reads. way is cast straight to WayToPlay, and the tests here
  // use 0 to 2.
  GameSettings s;
  s.game_code = static_cast<std::int16_t>(game_code);
  s.way_to_play = static_cast<WayToPlay>(way);
  // The game type chooses which rank ladder applies: Ten Problem or Time Trial.
  set_game_type(s, time_trial ? time_trial_game_type : ten_problem_game);
  s.last_game_score = static_cast<std::int16_t>(last_score);
  s.player_name = "Alex Doe";
  // first_name is the name the congratulations of a promotion use.
  s.first_name = "Alex";
  return s;
}

TEST(SummaryView, FirstGameHidesTheAverageAndPromotesNobody) {
  const SummaryView v = make_summary_view(settings_for(105, 0, false, 985), {985}, english_texts());
  // One game gives no average to show and no old average to be promoted from.
  EXPECT_FALSE(v.average_shown);
  EXPECT_FALSE(v.promotion);
  EXPECT_EQ(v.statistics.best_score, 985);
  EXPECT_EQ(v.high_scores, "Your Highest Scores:" + blanks(3) + "985" + blanks(3));
  EXPECT_EQ(v.player_score.text, " 985");
  EXPECT_EQ(v.player_score.left, 127);
  EXPECT_EQ(v.player_highest_score.text, " 985");
  EXPECT_EQ(v.player_highest_score.left, 127);
  EXPECT_EQ(v.your_last_10_game, "YOUR LAST  1 GAME");
  EXPECT_EQ(v.rank_for_10, "For Your Last  1 Games");
  EXPECT_EQ(v.level_label, "Ten Problem Game");
  EXPECT_EQ(v.level_number_label, " LEVEL 5");
  // 985 falls on row 2 of the Ten Problem ladder.
  EXPECT_EQ(v.this_game_rank, 2);
  EXPECT_EQ(v.summary_title, "Practice Game" + blanks(15) + "z = x/y  or  z = y/x  drop remainder");
  // The window caption is the product name, 14 blanks, then the summary title.
  EXPECT_EQ(v.window_caption, "Zenquo" + blanks(14) + v.summary_title);
  EXPECT_TRUE(v.advance_enabled);
}

// A game played with more time is not among the timed scores read back: the summary shows its
// score with a note under it, and promotes nobody; a game timed as designed shows no note.
TEST(SummaryView, AGameWithMoreTimeIsNotedAndPromotesNobody) {
  // The old average is 790 (novice), and the recent one is (9 × 790 + 1200) / 10 = 831; that is
  // enough for a promotion when the game was timed as designed.
  const Scores timed = join(repeat(790, 10), {1200});
  const struct {
    TimeAllowance allowance;
    const char* note;
  } cases[] = {
      {TimeAllowance::normal, ""},
      {TimeAllowance::one_and_a_half, "More time: not ranked"},
      {TimeAllowance::twice, "More time: not ranked"},
      {TimeAllowance::three_times, "More time: not ranked"},
      {TimeAllowance::unlimited, "No time limit: not ranked"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.note);
    GameSettings s = settings_for(210, 2, false, 1100);
    s.time_allowance = c.allowance;
    const SummaryView v = make_summary_view(s, timed, english_texts());
    EXPECT_EQ(v.time_note, c.note);
    EXPECT_EQ(v.player_score.text, " 1100");
    // Only TimeAllowance::normal can promote; every other allowance shows a note instead.
    EXPECT_EQ(v.promotion, c.allowance == TimeAllowance::normal);
    // All eleven read-back scores still make the statistics, whatever the allowance.
    EXPECT_EQ(v.statistics.game_count, 11);
  }
  GameSettings s = settings_for(210, 2, false, 1100);
  s.time_allowance = TimeAllowance::twice;
  // Here scores_to_count returns the read-back list unchanged.
  EXPECT_EQ(scores_to_count(s, timed), timed);
}

TEST(SummaryView, NoRecordReadBackShowsLikeAFirstGame) {
  // An empty history with a last score of 1100: the statistics are empty, but the score box still
  // shows the game just played.
  const SummaryView v = make_summary_view(settings_for(105, 0, false, 1100), {}, english_texts());
  EXPECT_FALSE(v.average_shown);
  EXPECT_FALSE(v.promotion);
  EXPECT_EQ(v.player_score.text, " 1100");
  EXPECT_EQ(v.high_scores, "Your Highest Scores:  ");
  // 1100 falls on row 4 of the Ten Problem ladder.
  EXPECT_EQ(v.this_game_rank, 4);
}

TEST(SummaryView, TenGamesAverageAllTenWithoutPromotion) {
  // A steep climb, but there is no old average to climb from yet.
  const Scores scores = join(repeat(700, 9), {1300});
  const SummaryView v = make_summary_view(settings_for(210, 2, false, 1300), scores, english_texts());
  EXPECT_TRUE(v.average_shown);
  EXPECT_EQ(v.your_last_10_game, "YOUR LAST  10 GAME");
  EXPECT_EQ(v.rank_for_10, "For Your Last  10 Games");
  // 9 × 700 + 1300 = 7600, so the ten-game average is 760.
  EXPECT_EQ(v.player_average_score.text, " 760");
  EXPECT_EQ(v.player_average_score.left, 127);
  // The average of 760 stays at 127, while the score of 1300 moves to 119.
  EXPECT_EQ(v.player_score.left, 119);
  EXPECT_EQ(v.level_number_label, " LEVEL 9");
  // Ten games leave no old average, so no climb can promote.
  EXPECT_FALSE(v.promotion);
  EXPECT_EQ(v.congratulations, "");
}

struct PromotionCase {
  const char* name;
  bool time_trial;
  Scores scores;
  bool promotion;
  const char* old_rank;
  const char* new_rank;
};

class Promotion : public ::testing::TestWithParam<PromotionCase> {};

TEST_P(Promotion, NeedsAHigherAverageInADifferentRank) {
  const PromotionCase& c = GetParam();
  const SummaryView v =
      make_summary_view(settings_for(203, 1, c.time_trial, c.scores.back()), c.scores, english_texts());
  EXPECT_EQ(v.promotion, c.promotion);
  if (c.promotion) {
    EXPECT_EQ(v.congratulations, "Congratulations, Alex!!!!");
    EXPECT_EQ(v.old_rank, c.old_rank);
    EXPECT_EQ(v.new_rank, c.new_rank);
  } else {
    // Without a promotion all three promotion texts are empty.
    EXPECT_EQ(v.congratulations, "");
    EXPECT_EQ(v.old_rank, "");
    EXPECT_EQ(v.new_rank, "");
  }
}

// rising_within_one_rank goes from 810 to (9 × 810 + 900) / 10 = 819, learner both times. falling
// drops from 1000 to 910. math_genius_to_quorvant goes from 1225 to 1232.5. time_trial_ladder goes
// from 440 to 456, which the Time Trial ladder ranks VETERAN and CALCULATOR. negative_old_average
// climbs from -50 to 3155 without a promotion.
INSTANTIATE_TEST_SUITE_P(
    Cases, Promotion,
    ::testing::Values(
        // Old 790 (novice), new 831 (learner, which the promotion texts call player).
        PromotionCase{"novice_to_player", false, join(repeat(790, 10), {1200}), true,
                      "Your old rank was NOVICE.", "Your new rank is PLAYER."},
        PromotionCase{"rising_within_one_rank", false, join(repeat(810, 10), {900}), false, "", ""},
        PromotionCase{"falling", false, join(repeat(1000, 10), {100}), false, "", ""},
        // 799.5 rounds to 800, already learner; rounding down would have made it a promotion.
        PromotionCase{"old_799_5_is_already_learner", false, join(join({795}, repeat(800, 9)), {850}), false,
                      "", ""},
        PromotionCase{"math_genius_to_quorvant", false, join(repeat(1225, 10), {1300}), true,
                      "Your old rank was MATH GENIUS.", "Your new rank is QUORVANT."},
        PromotionCase{"time_trial_ladder", true, join(repeat(440, 10), {600}), true,
                      "Your old rank was VETERAN.", "Your new rank is CALCULATOR."},
        // On the Ten Problem ladder the same scores are NOVICE before and after.
        PromotionCase{"ten_problem_ladder_for_the_same_scores", false, join(repeat(440, 10), {600}), false,
                      "", ""},
        // A negative old average never counts as a rank to climb from.
        PromotionCase{"negative_old_average", false, join(repeat(-50, 10), {32000}), false, "", ""}),
    [](const auto& row) { return std::string(row.param.name); });

struct RankCaseView {
  const char* name;
  bool time_trial;
  int last_score;
  int this_game_rank;
  // The caption of the ladder row expected to blink, blanks included.
  const char* blinking_row;
};

class ThisGameRank : public ::testing::TestWithParam<RankCaseView> {};

TEST_P(ThisGameRank, PicksTheRowThatBlinks) {
  const RankCaseView& c = GetParam();
  const SummaryView v = make_summary_view(settings_for(101, 0, c.time_trial, c.last_score),
                                          {static_cast<std::int16_t>(c.last_score)}, english_texts());
  EXPECT_EQ(v.this_game_rank, c.this_game_rank);
  // The rank index also picks the row of rank_rows, so the two must agree.
  EXPECT_EQ(v.rank_rows[static_cast<std::size_t>(v.this_game_rank)], c.blinking_row);
}

// On the Time Trial ladder 1250 reaches row 7, while 1249 stays on row 6, whose caption begins at
// 1000. On the Ten Problem ladder 1230 already reaches row 7. A negative score falls to row 0.
INSTANTIATE_TEST_SUITE_P(Cases, ThisGameRank,
                         ::testing::Values(RankCaseView{"ten_800", false, 800, 1, "  800   LEARNER"},
                                           RankCaseView{"ten_1230", false, 1230, 7, "  1230   QUORVANT"},
                                           RankCaseView{"trial_1250", true, 1250, 7, "  1250   QUORVANT"},
                                           RankCaseView{"trial_1249", true, 1249, 6, "  1000   MATH GENIUS"},
                                           RankCaseView{"negative", false, -20, 0, "   0   NOVICE"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(SummaryView, NegativeValuesAreNoviceAtTheNarrowLeft) {
  // Two games, -100 then -40, give an average of -140 / 2 = -70. All three values are below 1000
  // and so stay at 127, and both ranks are row 0.
  const SummaryView v = make_summary_view(settings_for(101, 0, false, -40), {-100, -40}, english_texts());
  EXPECT_EQ(v.player_score.text, "-40");
  EXPECT_EQ(v.player_score.left, 127);
  EXPECT_EQ(v.player_highest_score.text, "-40");
  EXPECT_EQ(v.player_highest_score.left, 127);
  EXPECT_EQ(v.player_average_score.text, "-70");
  EXPECT_EQ(v.player_average_score.left, 127);
  EXPECT_EQ(v.this_game_rank, 0);
  EXPECT_EQ(v.average_rank, 0);
}

TEST(SummaryView, AverageShowsItsIntegerPart) {
  // Ten games averaging 1123.9.
  const Scores scores = join(repeat(1124, 9), {1123});
  const SummaryView v = make_summary_view(settings_for(222, 0, false, 1123), scores, english_texts());
  EXPECT_DOUBLE_EQ(v.statistics.recent_average, 1123.9);
  // The average box shows only the integer part, 1123, where rounding would give 1124.
  EXPECT_EQ(v.player_average_score.text, " 1123");
  EXPECT_EQ(v.player_average_score.left, 119);
  // An average of 1123.9 falls on row 4 of the Ten Problem ladder.
  EXPECT_EQ(v.average_rank, 4);
  EXPECT_EQ(v.player_highest_score.text, " 1124");
  EXPECT_EQ(v.level_number_label, " LEVEL 21");

  // A negative average goes down, not towards zero.
  const SummaryView negative = make_summary_view(settings_for(101, 0, false, -5), {-10, -5}, english_texts());
  // (-10 - 5) / 2 = -7.5, shown as -8.
  EXPECT_EQ(negative.player_average_score.text, "-8");
}

// An average is rounded towards minus infinity, never towards zero: -25/2 is -13, not -12.
struct NegativeAverage {
  Scores scores;
  const char* shown;
};

class NegativeAverages : public ::testing::TestWithParam<NegativeAverage> {};

TEST_P(NegativeAverages, RoundDown) {
  const NegativeAverage& c = GetParam();
  const SummaryView v =
      make_summary_view(settings_for(101, 0, false, c.scores.back()), c.scores, english_texts());
  EXPECT_EQ(v.player_average_score.text, c.shown);
}

// The rows average -12.5, -12.5, -0.5, -1.5, -11/3 (about -3.67), exactly -12, and -185 / 10 =
// -18.5. Rounding down gives -13, -13, -1, -2, -4, -12 and -19.
INSTANTIATE_TEST_SUITE_P(SummaryView, NegativeAverages,
                         ::testing::Values(NegativeAverage{{-10, -15}, "-13"},
                                           NegativeAverage{{-20, -5}, "-13"}, NegativeAverage{{-1, 0}, "-1"},
                                           NegativeAverage{{10, -13}, "-2"},
                                           NegativeAverage{{-3, -4, -4}, "-4"},
                                           NegativeAverage{{-12, -12}, "-12"},
                                           NegativeAverage{join(repeat(-20, 9), {-5}), "-19"}));

// A game whose record could not be saved is still the game just played on this screen.
struct CountedCase {
  const char* name;
  bool saved;
  Scores read_back;
  // The last game's score, expected at the end of the list only when saved is false.
  std::int16_t last;
  Scores counted;
};

class CountedScores : public ::testing::TestWithParam<CountedCase> {};

TEST_P(CountedScores, AddTheUnsavedGameOnly) {
  const CountedCase& c = GetParam();
  GameSettings s = settings_for(105, 0, false, c.last);
  s.last_game_saved = c.saved;
  // scores_to_count reads last_game_saved and last_game_score from the settings. A saved game is
  // already among the scores read back and is not counted twice.
  EXPECT_EQ(scores_to_count(s, c.read_back), c.counted);
}

INSTANTIATE_TEST_SUITE_P(
    SummaryView, CountedScores,
    ::testing::Values(CountedCase{"SavedIsReadBack", true, {800, 1100}, 1100, {800, 1100}},
                      CountedCase{"UnsavedFirstGame", false, {}, 1100, {1100}},
                      CountedCase{"UnsavedAfterOthers", false, {800, 900}, 1100, {800, 900, 1100}},
                      CountedCase{"UnsavedNegative", false, {300}, -40, {300, -40}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(SummaryView, UnsavedGameCountsInTheBestTheAverageAndTheRank) {
  GameSettings s = settings_for(105, 0, false, 1100);
  s.last_game_saved = false;
  // An unsaved game with nothing read back: scores_to_count gives {1100}, so that game is both the
  // best and the only one.
  const SummaryView first = make_summary_view(s, scores_to_count(s, {}), english_texts());
  EXPECT_EQ(first.player_score.text, " 1100");
  EXPECT_EQ(first.player_highest_score.text, " 1100");
  EXPECT_EQ(first.your_last_10_game, "YOUR LAST  1 GAME");

  const SummaryView later = make_summary_view(s, scores_to_count(s, {800, 900}), english_texts());
  EXPECT_EQ(later.player_highest_score.text, " 1100");
  // (800 + 900 + 1100) / 3 = 933.3, shown as 933.
  EXPECT_EQ(later.player_average_score.text, " 933");
  EXPECT_EQ(later.statistics.game_count, 3);
  // The average rank is taken from the unrounded average, 2800 / 3; the flag false selects the Ten
  // Problem ladder.
  EXPECT_EQ(later.average_rank, rank_index(2800.0 / 3, false));
  // Three games are enough to show the average, where one was not.
  EXPECT_TRUE(later.average_shown);
}

TEST(SummaryView, LadderFollowsTheGameType) {
  const SummaryView ten = make_summary_view(settings_for(101, 0, false, 500), {500}, english_texts());
  // Same code, way and score of 500, differing only in the game type.
  const SummaryView trial = make_summary_view(settings_for(101, 0, true, 500), {500}, english_texts());
  EXPECT_EQ(ten.level_label, "Ten Problem Game");
  EXPECT_EQ(trial.level_label, "Time Trial Game");
  for (int i = 0; i < rank_count; ++i) {
    // Each of the rank_count rows must match rank_row_caption for its own ladder.
    EXPECT_EQ(ten.rank_rows[static_cast<std::size_t>(i)], rank_row_caption(i, false, english_texts())) << i;
    EXPECT_EQ(trial.rank_rows[static_cast<std::size_t>(i)], rank_row_caption(i, true, english_texts())) << i;
  }
  EXPECT_EQ(ten.this_game_rank, 0);
  // A score of 500 is row 0 on the Ten Problem ladder and row 3 on the Time Trial ladder.
  EXPECT_EQ(trial.this_game_rank, 3);
}

TEST(SummaryView, TitlesOfAlgebraLevels) {
  // Algebra titles are "Algebra Game" and 26 blanks, followed by a text chosen by the code.
  const std::string algebra = "Algebra Game" + blanks(26);
  struct {
    int code;
    std::string title;
  } cases[] = {{202, algebra + "Either of two functions"},
               {205, algebra + "Any 1 of  5 functions"},
               {222, algebra + "Quorvant Level"}};
  for (const auto& c : cases) {
    const SummaryView v = make_summary_view(settings_for(c.code, 0, false, 900), {900}, english_texts());
    EXPECT_EQ(v.summary_title, c.title) << c.code;
    // Algebra captions put 23 blanks after the product name, where the game at code 105 had 14.
    EXPECT_EQ(v.window_caption, "Zenquo" + blanks(23) + c.title) << c.code;
  }
}

TEST(SummaryView, AdvanceIsOffOnlyAtTheEndOfThePath) {
  // Five codes, each played in ways 0 to 2; only code 222 played in way 2 has no next game.
  for (int code : {101, 121, 202, 221, 222}) {
    for (int way = 0; way <= 2; ++way) {
      const SummaryView v = make_summary_view(settings_for(code, way, false, 900), {900}, english_texts());
      EXPECT_EQ(v.advance_enabled, !(code == 222 && way == 2)) << code << " way " << way;
    }
  }
}

// The fixed captions of the summary screen, blanks and punctuation included.
TEST(SummaryTexts, FixedCaptionsOfTheScreen) {
  EXPECT_STREQ(summary_text::heading, "SCORE SUMMARY");
  EXPECT_STREQ(summary_text::this_game_box, "THIS GAME");
  EXPECT_STREQ(summary_text::highest_box_1, "YOUR HIGHEST");
  EXPECT_STREQ(summary_text::highest_box_2, "SCORE");
  EXPECT_STREQ(summary_text::average_box, "AVERAGE");
  EXPECT_STREQ(summary_text::rank_heading, "RANK");
  EXPECT_STREQ(summary_text::this_game_line, "This Game");
  EXPECT_STREQ(summary_text::play_again, "Play the same game again");
  EXPECT_STREQ(summary_text::advance, "Advance to the next recommended game");
  // The advance button and the box around it share one text.
  EXPECT_STREQ(summary_text::advance_box_title, "Advance to the next recommended game");
  EXPECT_STREQ(summary_text::different_level_note,
               "To play again at a different level, use the menu at the top.");
  EXPECT_STREQ(summary_text::promoted, "You've been promoted...");
  EXPECT_STREQ(summary_text::keep_it_up, "Keep up the good work!!!");
  // The same lead that high_scores_caption returns alone when there are no scores.
  EXPECT_STREQ(summary_text::high_scores_lead, "Your Highest Scores:  ");
  EXPECT_STREQ(summary_text::ten_problem_game, "Ten Problem Game");
  EXPECT_STREQ(summary_text::time_trial_game, "Time Trial Game");
}

// A practice of weak functions shows its score and the functions it drew; no rank, no best of
// a history, no next game.
TEST(ScoreSummary, APracticeShowsItsScoreAndFunctions) {
  GameSettings s;
  s.game_code = 212;
  // practise_weak marks a practice of weak functions. make_practice_summary_view is given only the
  // settings and the texts, no scores.
  s.practise_weak = true;
  s.last_game_score = 987;
  s.practised_functions = {9, 2, 12};
  const SummaryView v = make_practice_summary_view(s, english_texts());
  EXPECT_TRUE(v.practice);
  EXPECT_EQ(v.player_score.text, " 987");
  EXPECT_EQ(v.player_score.left, value_left_narrow);
  // The functions appear in the order they were drawn, not sorted.
  EXPECT_EQ(v.high_scores, "Functions practised: 9, 2, 12");
  EXPECT_EQ(v.summary_title, "Practise my weak functions");
  EXPECT_EQ(v.window_caption, "Zenquo" + std::string(14, ' ') + "Practise my weak functions");
  // A practice offers no next game, no average and no promotion.
  EXPECT_FALSE(v.advance_enabled);
  EXPECT_FALSE(v.average_shown);
  EXPECT_FALSE(v.promotion);
  // The game chosen before is still the one to come back to.
  EXPECT_EQ(s.game_code, 212);
}

}  // namespace
}  // namespace zenquo
