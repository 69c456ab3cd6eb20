// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pupils whose true abilities are known, answering through the rules with fixed draws: the
// measure of how well the mastery rules see what a pupil knows.
#include <array>
#include <cmath>
#include <string>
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
    for (int f = 1; f <= function_count; ++f) pupil.abilities[f] = general - hardness(f) + spread * normal(random);
    pupils.push_back(pupil);
  }
  return pupils;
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
