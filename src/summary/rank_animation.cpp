// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "summary/rank_animation.h"

#include <algorithm>
#include <limits>

namespace zenquo {

namespace {

int clamp_rank(int rank) { return std::clamp(rank, 0, rank_count - 1); }

}  // namespace

RankAnimation::RankAnimation(int this_game_rank, int average_rank)
    : this_game_rank_(clamp_rank(this_game_rank)), average_rank_(clamp_rank(average_rank)) {
  shown_.fill(true);
}

void RankAnimation::set_ticks(std::int16_t this_game, std::int16_t average) {
  this_game_tick_ = this_game;
  average_tick_ = average;
}

void RankAnimation::tick() {
  step(this_game_tick_, this_game_rank_, 0);
  step(average_tick_, average_rank_, rank_count);
}

void RankAnimation::step(std::int16_t& counter, int rank, int first_row) {
  // The 16-bit counter fills up after four and a half hours on this screen. Past the climb only
  // its parity matters, so it steps back by two instead of wrapping round to negative ticks.
  if (counter == std::numeric_limits<std::int16_t>::max()) counter = static_cast<std::int16_t>(counter - 2);
  const int t = ++counter;
  if (t <= rank) {
    shown_[first_row + t - 1] = false;
    if (t > 1) shown_[first_row + t - 2] = true;
    return;
  }
  if (rank > 0) shown_[first_row + rank - 1] = true;
  shown_[first_row + rank] = t % 2 == 1;
}

}  // namespace zenquo
