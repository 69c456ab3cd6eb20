// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "summary/rank_animation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zenquo {
namespace {

// One character per row of a panel: '#' shown, '.' hidden; row 0 (NOVICE) first.
std::string panel(const RankAnimation& a, int first_row) {
  std::string rows;
  for (int k = 0; k < rank_count; ++k) rows += a.row_shown(first_row + k) ? '#' : '.';
  return rows;
}

struct AnimationCase {
  const char* name;
  int rank;
  std::vector<std::string> after_each_tick;
};

class RankAnimationSteps : public ::testing::TestWithParam<AnimationCase> {};

// The same rank runs on both panels, so each panel is checked against the same picture.
TEST_P(RankAnimationSteps, GapClimbsThenTheRankBlinks) {
  const AnimationCase& c = GetParam();
  RankAnimation a(c.rank, c.rank);
  EXPECT_EQ(panel(a, 0), "########");
  for (std::size_t i = 0; i < c.after_each_tick.size(); ++i) {
    a.tick();
    EXPECT_EQ(a.this_game_tick(), static_cast<int>(i) + 1);
    EXPECT_EQ(a.average_tick(), static_cast<int>(i) + 1);
    EXPECT_EQ(panel(a, 0), c.after_each_tick[i]) << "this game, tick " << i + 1;
    EXPECT_EQ(panel(a, rank_count), c.after_each_tick[i]) << "average, tick " << i + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RankAnimationSteps,
    ::testing::Values(
        AnimationCase{"novice_blinks_at_once", 0, {"########", ".#######", "########", ".#######"}},
        AnimationCase{"learner", 1, {".#######", "#.######", "########", "#.######", "########"}},
        AnimationCase{"calculator",
                      3,
                      {".#######", "#.######", "##.#####", "###.####", "########", "###.####", "########"}},
        AnimationCase{"quorvant",
                      7,
                      {".#######", "#.######", "##.#####", "###.####", "####.###", "#####.##", "######.#",
                       "#######.", "########", "#######."}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(RankAnimation, PanelsRunOnTheirOwnRanks) {
  RankAnimation a(2, 5);
  const char* this_game[] = {".#######", "#.######", "########", "##.#####", "########", "##.#####"};
  const char* average[] = {".#######", "#.######", "##.#####", "###.####", "####.###", "#####.##"};
  for (int i = 0; i < 6; ++i) {
    a.tick();
    EXPECT_EQ(panel(a, 0), this_game[i]) << "tick " << i + 1;
    EXPECT_EQ(panel(a, rank_count), average[i]) << "tick " << i + 1;
  }
}

// Left open for hours, the 16-bit tick counters reach their limit; the blinking must go on
// instead of the counters turning negative and addressing rows that do not exist.
TEST(RankAnimation, KeepsBlinkingPastTheCounterLimit) {
  RankAnimation a(4, 0);
  a.set_ticks(32765, 32765);
  std::string seen_this_game;
  std::string seen_average;
  for (int i = 0; i < 6; ++i) {
    a.tick();
    seen_this_game += a.row_shown(4) ? '#' : '.';
    seen_average += a.row_shown(rank_count) ? '#' : '.';
    EXPECT_GT(a.this_game_tick(), 4) << "tick " << i;
    EXPECT_EQ(panel(a, 0).substr(0, 4), "####") << "tick " << i;
  }
  // 32766 is even (hidden), then alternating.
  EXPECT_EQ(seen_this_game, ".#.#.#");
  EXPECT_EQ(seen_average, ".#.#.#");
}

TEST(RankAnimation, RowsOutsideTheLaddersAreNeverShown) {
  RankAnimation a(3, 3);
  EXPECT_FALSE(a.row_shown(-1));
  EXPECT_FALSE(a.row_shown(RankAnimation::row_count));
}

}  // namespace
}  // namespace zenquo
