// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "summary/ranks.h"

#include <gtest/gtest.h>

namespace zenquo {
namespace {

// One expectation for rank_index: a value, which ladder it is read on (time trial or ten problem),
// and the index that value must map to.
struct RankCase {
  double value;
  bool time_trial;
  int index;
};

class RankIndex : public ::testing::TestWithParam<RankCase> {};

// The message streamed after the check names the value and the ladder, so a failing instance among
// the many generated ones can be found.
TEST_P(RankIndex, IsTheHighestStepNotAboveTheValue) {
  const RankCase c = GetParam();
  EXPECT_EQ(rank_index(c.value, c.time_trial), c.index)
      << c.value << (c.time_trial ? " time trial" : " ten problem");
}

// Values sit just below, on and just above each step, so a step is reached exactly at its
// threshold: 799.9 stays 0 while 800 gives 1. Values below zero and far above the top, such as
// -300 and 32767, land on the first and last index.
INSTANTIATE_TEST_SUITE_P(
    TenProblemLadder, RankIndex,
    ::testing::Values(RankCase{-300, false, 0}, RankCase{0, false, 0}, RankCase{799, false, 0},
                      RankCase{799.9, false, 0}, RankCase{800, false, 1}, RankCase{800.5, false, 1},
                      RankCase{899.99, false, 1}, RankCase{900, false, 2}, RankCase{1000, false, 3},
                      RankCase{1099, false, 3}, RankCase{1100, false, 4}, RankCase{1150, false, 5},
                      RankCase{1200, false, 6}, RankCase{1229.9, false, 6}, RankCase{1230, false, 7},
                      RankCase{1320, false, 7}, RankCase{32767, false, 7}));

INSTANTIATE_TEST_SUITE_P(TimeTrialLadder, RankIndex,
                         ::testing::Values(RankCase{-20, true, 0}, RankCase{149, true, 0},
                                           RankCase{150, true, 1}, RankCase{300, true, 2},
                                           RankCase{450, true, 3}, RankCase{600, true, 4},
                                           RankCase{750, true, 5}, RankCase{999.9, true, 5},
                                           RankCase{1000, true, 6}, RankCase{1230, true, 6},
                                           RankCase{1249, true, 6}, RankCase{1249.9, true, 6},
                                           RankCase{1250, true, 7}, RankCase{4000, true, 7}));

// Captions are compared byte for byte, so the leading and inner blanks are part of what is
// checked.
TEST(RankRows, TenProblemCaptionsKeepTheirBlanks) {
  const char* expected[rank_count] = {
      "   0   NOVICE",     "  800   LEARNER",    "  900   VETERAN",      "  1000   CALCULATOR",
      "  1100   MATH PRO", "  1150   MATH WHIZ", "  1200   MATH GENIUS", "  1230   QUORVANT",
  };
  for (int i = 0; i < rank_count; ++i)
    EXPECT_EQ(rank_row_caption(i, false, english_texts()), expected[i]) << i;
}

// Time-trial rows 3 to 5 carry two more leading blanks than the same ten-problem rows, and that
// spacing must hold too.
TEST(RankRows, TimeTrialCaptionsKeepTheirBlanks) {
  const char* expected[rank_count] = {
      "   0   NOVICE",      "  150   LEARNER",     "  300   VETERAN",      "    450   CALCULATOR",
      "    600   MATH PRO", "    750   MATH WHIZ", "  1000   MATH GENIUS", "  1250   QUORVANT",
  };
  for (int i = 0; i < rank_count; ++i)
    EXPECT_EQ(rank_row_caption(i, true, english_texts()), expected[i]) << i;
}

// Ties rank_threshold to rank_index on both ladders: a value at row i's threshold lands on i, and
// 0.01 below it lands on i - 1. Row 0 is left out since no row lies below it.
TEST(RankRows, EveryRowStartsAtItsOwnThreshold) {
  for (bool time_trial : {false, true}) {
    for (int i = 1; i < rank_count; ++i) {
      EXPECT_EQ(rank_index(rank_threshold(i, time_trial), time_trial), i) << i;
      EXPECT_EQ(rank_index(rank_threshold(i, time_trial) - 0.01, time_trial), i - 1) << i;
    }
  }
}

// Index 1 is named player even though its caption reads LEARNER. Index 8, one past the last, gives
// an empty name, and row -1 gives an empty caption.
TEST(RankNames, TheSecondStepIsCalledPlayer) {
  const char* expected[rank_count] = {"novice",   "player",    "veteran",     "calculator",
                                      "math pro", "math whiz", "math genius", "Quorvant"};
  for (int i = 0; i < rank_count; ++i) EXPECT_EQ(rank_name(i, english_texts()), expected[i]) << i;
  EXPECT_EQ(rank_name(8, english_texts()), "");
  EXPECT_EQ(rank_row_caption(-1, false, english_texts()), "");
}

}  // namespace
}  // namespace zenquo
