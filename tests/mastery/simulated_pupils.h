// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pupils whose true abilities are known, answering through the rules with fixed draws: the
// measure of how well the mastery rules see what a pupil knows.
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "app/game_settings.h"
#include "app/random_source.h"
#include "catalogue/catalogue.h"
#include "mastery/answer_record.h"

namespace zenquo::testing {

// The true log-odds of a right first answer without a hint, per function (entry 0 unused).
using Abilities = std::array<double, function_count + 1>;

struct SimulatedPupil {
  std::string name;
  Abilities abilities{};
};

inline double chance_of(double log_odds) { return 1.0 / (1.0 + std::exp(-log_odds)); }

// A standard normal draw (Box and Muller).
inline double normal(RandomSource& random) {
  const double u = 1.0 - random.next();
  const double v = random.next();
  return std::sqrt(-2.0 * std::log(u)) * std::cos(2.0 * M_PI * v);
}

// How hard each function is for every pupil: evenly from -2 (function 1) to 2 (function 21).
inline double hardness(int function) { return -2.0 + 4.0 * (function - 1) / (function_count - 1); }

// `count` pupils of general level N(0, 1), each N(0, spread) off on each function.
inline std::vector<SimulatedPupil> drawn_pupils(int count, double spread, RandomSource& random) {
  std::vector<SimulatedPupil> pupils;
  for (int p = 0; p < count; ++p) {
    SimulatedPupil pupil{"Pupil " + std::to_string(p), {}};
    const double general = normal(random);
    for (int f = 1; f <= function_count; ++f)
      pupil.abilities[f] = general - hardness(f) + spread * normal(random);
    pupils.push_back(pupil);
  }
  return pupils;
}

// The table of pupils: a general level, on top of which each function's hardness counts, and the
// functions a pupil is surer of or more lost on than that alone says.
struct PupilRow {
  const char* name;
  double general;
  std::vector<std::pair<int, double>> beyond;  // function, log-odds beyond general - hardness
};

inline const std::vector<PupilRow>& pupil_table() {
  static const std::vector<PupilRow> rows = {
      {"Sure of function 1, lost on function 9", 0.5, {{1, 2.5}, {9, -3.0}}},
      {"Weak everywhere but the first three", -1.5, {{1, 2.0}, {2, 2.0}, {3, 2.0}}},
      {"Even", 0.0, {}},
      {"Strong, lost on the cubes", 1.5, {{19, -3.0}, {20, -3.0}, {21, -3.0}}},
      {"Late starter", -0.5, {{1, -1.0}, {2, -1.0}, {12, 1.5}, {13, 1.5}}},
      {"Uneven", 0.5, {{4, -2.0}, {6, 2.0}, {8, -2.0}, {10, 2.0}, {14, -2.0}, {16, 2.0}}},
      {"Good with quotients", 1.0, {{7, 2.0}, {8, 2.0}, {9, 2.0}, {3, -1.5}}},
      {"Lost after the averages", 0.0, {{5, 1.0}, {6, 1.0}, {11, -2.0}, {15, -2.0}, {17, -2.0}}},
  };
  return rows;
}

inline SimulatedPupil pupil_of(const PupilRow& row) {
  SimulatedPupil pupil{row.name, {}};
  for (int f = 1; f <= function_count; ++f) pupil.abilities[f] = row.general - hardness(f);
  for (const auto& [f, beyond] : row.beyond) pupil.abilities[f] += beyond;
  return pupil;
}

// The pupil's answer to a problem of `function`, right with the pupil's true chance.
inline AnswerRecord answer_of(const SimulatedPupil& pupil, int function, LocalDate date, RandomSource& random,
                              WayToPlay way = calculate_value) {
  AnswerRecord answer;
  answer.date = date;
  answer.time_of_day = 10 * 3600;
  answer.player = pupil.name;
  answer.game_code = static_cast<std::int16_t>(practice_code(function));
  answer.way_to_play = way;
  answer.function = static_cast<std::int16_t>(function);
  answer.variant = static_cast<std::int16_t>(first_variant_of(function));
  answer.a = 2;
  answer.b = 3;
  answer.right = random.next() < chance_of(pupil.abilities[function]);
  answer.first_try = true;
  answer.tenths = 95;
  answer.points = answer.right ? 110 : -20;
  return answer;
}

// Pearson's correlation of two equally long series.
inline double correlation(const std::vector<double>& x, const std::vector<double>& y) {
  const double n = static_cast<double>(x.size());
  double mx = 0, my = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    mx += x[i] / n;
    my += y[i] / n;
  }
  double sxy = 0, sxx = 0, syy = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    sxy += (x[i] - mx) * (y[i] - my);
    sxx += (x[i] - mx) * (x[i] - mx);
    syy += (y[i] - my) * (y[i] - my);
  }
  return sxy / std::sqrt(sxx * syy);
}

}  // namespace zenquo::testing
