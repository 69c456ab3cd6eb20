// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rank ladders' animation, one step per 500 ms tick: a gap runs up each ladder from NOVICE to
// the rank earned, one row per tick, and then the rank earned blinks once a second.
#include <array>
#include <cstdint>

#include "summary/ranks.h"

namespace zenquo {

class RankAnimation {
 public:
  // Rows 0..7 are the this-game ladder, rows 8..15 the average ladder; all start shown.
  static constexpr int row_count = 2 * rank_count;

  RankAnimation(int this_game_rank, int average_rank);

  void tick();

  bool row_shown(int row) const { return row >= 0 && row < row_count && shown_[row]; }
  std::int16_t this_game_tick() const { return this_game_tick_; }
  std::int16_t average_tick() const { return average_tick_; }

  // Lets a test start from a late counter value (the screen may stay open for hours).
  void set_ticks(std::int16_t this_game, std::int16_t average);

 private:
  void step(std::int16_t& counter, int rank, int first_row);

  int this_game_rank_;
  int average_rank_;
  std::int16_t this_game_tick_ = 0;
  std::int16_t average_tick_ = 0;
  std::array<bool, row_count> shown_;
};

}  // namespace zenquo
