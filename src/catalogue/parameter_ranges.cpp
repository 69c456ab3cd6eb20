// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/parameter_ranges.h"

#include <array>

#include "app/game_settings.h"

namespace zenquo {

namespace {

// a of the families whose a multiplies the whole function: one of -4..-1, 1..4.
constexpr ParameterRange level_21_multiplier{8, -4, true, true, 1};
// a of the averages, added: -4..4, and -4..3 for the average of absolute values.
constexpr ParameterRange level_21_offset{9, -4, false, true, 0};
constexpr ParameterRange level_21_short_offset{8, -4, false, true, 0};
// a and b of the linear-style families: one of -2, -1, 1, 2.
constexpr ParameterRange small_nonzero{4, -2, true};
// b of the two-parameter families: -2..2.
constexpr ParameterRange small_offset{5, -2};
// c of the three-parameter families: -1..1.
constexpr ParameterRange unit_offset{3, -1};

constexpr FamilyParameters multiplied{level_21_multiplier, {}, {}};
constexpr FamilyParameters two_parameters{small_nonzero, small_offset, {}};
constexpr FamilyParameters three_parameters{small_nonzero, small_nonzero, unit_offset};

constexpr std::array<FamilyParameters, function_count + 1> families = {{
    {},
    multiplied,                       // 1
    multiplied,                       // 2
    {level_21_offset, {}, {}},        // 3, (x + y)/2
    {level_21_short_offset, {}, {}},  // 4, (|x| + |y|)/2
    multiplied,                       // 5
    multiplied,                       // 6
    two_parameters,                   // 7
    two_parameters,                   // 8
    two_parameters,                   // 9
    two_parameters,                   // 10
    two_parameters,                   // 11
    multiplied,                       // 12
    multiplied,                       // 13
    multiplied,                       // 14
    two_parameters,                   // 15
    two_parameters,                   // 16
    three_parameters,                 // 17
    three_parameters,                 // 18
    three_parameters,                 // 19
    three_parameters,                 // 20
    three_parameters,                 // 21
}};

int value_of(const ParameterRange& range, int t) { return range.skips_zero && t >= 0 ? t + 1 : t; }

}  // namespace

const FamilyParameters& family_parameters(int family) {
  return families[family >= 1 && family <= function_count ? static_cast<std::size_t>(family) : 0];
}

bool plays_level_21(int game_code) { return game_code >= level_21_code; }

int draw_parameter(const ParameterRange& range, bool level_21, RandomSource& random) {
  if (!range.drawn()) return 0;
  const int value = value_of(range, draw(random, range.count, range.lowest));
  return range.level_21_only && !level_21 ? range.neutral : value;
}

std::vector<int> parameter_values(const ParameterRange& range, bool level_21) {
  if (!range.drawn()) return {0};
  if (range.level_21_only && !level_21) return {range.neutral};
  std::vector<int> values;
  for (int t = range.lowest; t < range.lowest + range.count; ++t) values.push_back(value_of(range, t));
  return values;
}

}  // namespace zenquo
