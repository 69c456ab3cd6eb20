// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mastery/practice_draw.h"

#include <cmath>
#include <vector>

namespace zenquo {
namespace {

struct Candidate {
  int function = 0;
  double chance = 0;
};

// The mean chance under the weights exp(-lambda * chance); the weights are taken relative to the
// lowest chance so that no exponential overflows.
double mean_chance(const std::vector<Candidate>& candidates, double lambda, std::vector<double>* weights) {
  double lowest = 1.0, highest = 0.0;
  for (const Candidate& c : candidates) {
    lowest = std::fmin(lowest, c.chance);
    highest = std::fmax(highest, c.chance);
  }
  const double base = lambda >= 0 ? lowest : highest;
  double total = 0, sum = 0;
  if (weights) weights->clear();
  for (const Candidate& c : candidates) {
    const double w = std::exp(-lambda * (c.chance - base));
    total += w;
    sum += w * c.chance;
    if (weights) weights->push_back(w);
  }
  return sum / total;
}

// The weights whose mean chance is the target: the mean falls as lambda grows, so halving finds
// it. Past the ends of the range the weights stay at the nearest end.
std::vector<double> weights_for_target(const std::vector<Candidate>& candidates) {
  double low = -60.0, high = 60.0;
  for (int i = 0; i < 60; ++i) {
    const double middle = (low + high) / 2;
    if (mean_chance(candidates, middle, nullptr) > practice_target) {
      low = middle;
    } else {
      high = middle;
    }
  }
  std::vector<double> weights;
  mean_chance(candidates, (low + high) / 2, &weights);
  return weights;
}

int weighted_draw(const std::vector<Candidate>& candidates, const std::vector<double>& weights,
                  RandomSource& random) {
  double total = 0;
  for (const double w : weights) total += w;
  double r = random.next() * total;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    if (r < weights[i]) return candidates[i].function;
    r -= weights[i];
  }
  return candidates.back().function;
}

}  // namespace

int PracticeGame::next(const Mastery& mastery, const Clock& clock, RandomSource& random) {
  if (drawn_ == practice_problem_count) return 0;
  std::vector<Candidate> candidates;
  bool all_sure = true;
  int unseen = 0;
  const std::int32_t today = day_number(clock.today());
  std::int32_t oldest_day = today - review_after_days + 1;
  int longest_unseen = 0;
  for (int f = 1; f <= function_count; ++f) {
    const FunctionMastery m = mastery.of(player_, way_, f);
    if (m.band == MasteryBand::not_seen) {
      if (unseen == 0) unseen = f;
      continue;
    }
    candidates.push_back({f, m.chance});
    if (m.band != MasteryBand::sure) all_sure = false;
    if (m.last_day < oldest_day) {
      oldest_day = m.last_day;
      longest_unseen = f;
    }
  }
  if (drawn_ == 0 && longest_unseen != 0) {
    review_ = longest_unseen;
    review_place_ = draw(random, practice_problem_count);
  }
  int function;
  if (drawn_ == review_place_) {
    function = review_;
  } else {
    if (all_sure && unseen != 0) candidates.push_back({unseen, mastery.of(player_, way_, unseen).chance});
    function = weighted_draw(candidates, weights_for_target(candidates), random);
  }
  last_new_ = function == unseen ? unseen : 0;
  ++drawn_;
  return function;
}

}  // namespace zenquo
