// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What each function's parameters a, b and c can be, in one table: the generator draws from it,
// and the picture of a wrongly chosen formula looks through it for the parameters that come
// closest to the table, so the two can never tell different stories.
#include <vector>

#include "app/random_source.h"

namespace zenquo {

// One parameter's draw, int(count r) + lowest, where skips_zero moves the values from 0 up one
// step up (-4..3 becomes -4..-1, 1..4). A count of 0: the function has no such parameter.
struct ParameterRange {
  int count = 0;
  int lowest = 0;
  bool skips_zero = false;
  // The multiplier or offset that only level 21 uses. It is drawn at every game code, so that
  // the draws after it stay in step; below level 21 `neutral` replaces it, the value that leaves
  // the function as it is (1 for a multiplier, 0 for an offset).
  bool level_21_only = false;
  int neutral = 0;

  bool drawn() const { return count > 0; }
};

struct FamilyParameters {
  ParameterRange a, b, c;  // drawn in this order
};

// The ranges of family 1..21; nothing is drawn outside them.
const FamilyParameters& family_parameters(int family);

// Whether a game code is Algebra level 21, the one that gives the level-21 parameters their say.
bool plays_level_21(int game_code);

// The value a draw gives. Takes one number from `random` whenever the range is drawn at all.
int draw_parameter(const ParameterRange& range, bool level_21, RandomSource& random);

// Every value draw_parameter can give, in drawing order (from the smallest r up); {0} for a
// parameter the function does not have.
std::vector<int> parameter_values(const ParameterRange& range, bool level_21);

}  // namespace zenquo
