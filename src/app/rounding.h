// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One helper per rounding word of the game.
#include <cmath>
#include <cstdint>
#include <limits>

namespace zenquo {

// "rounded": to the nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
inline long round_half_even(double value) {
  double r = std::nearbyint(value);  // the default floating-point mode rounds halves to even
  return static_cast<long>(r);
}

// "integer part", "rounded down": towards minus infinity (-2.5 -> -3).
inline long round_down(double value) { return static_cast<long>(std::floor(value)); }

// "drop remainder", "truncated": towards zero (-3.5 -> -3).
inline long truncate_toward_zero(double value) { return static_cast<long>(std::trunc(value)); }

// The game keeps its numbers in 16 bits; totals that could run past the limits stop at them.
inline std::int16_t saturate16(long value) {
  if (value > std::numeric_limits<std::int16_t>::max()) return std::numeric_limits<std::int16_t>::max();
  if (value < std::numeric_limits<std::int16_t>::min()) return std::numeric_limits<std::int16_t>::min();
  return static_cast<std::int16_t>(value);
}

}  // namespace zenquo
