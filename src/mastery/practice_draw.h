// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Practise my weak functions": a game of ten problems drawn from the functions a pupil has met,
// so that the pupil gets about three in four right. Too many right and nothing is learnt; too many
// wrong and the pupil gives up.
#include <string>
#include <utility>

#include "app/clock.h"
#include "app/game_settings.h"
#include "app/random_source.h"
#include "mastery/mastery.h"

namespace zenquo {

inline constexpr int practice_problem_count = 10;
// The share of right answers the draw aims at.
inline constexpr double practice_target = 0.75;
// A function last met this many days ago or more comes back once for review.
inline constexpr int review_after_days = 7;

// Each problem is drawn when it comes, from what the mastery rules know by then: a new function
// met and made sure within the game makes room for the next one at once, rather than a game
// later.
//
// The functions drawn from are the pupil's functions of this way to play, plus, once every one
// of them is sure (or the pupil has none), the lowest-numbered function not met yet: one new
// function at a time. The function longest unseen, when that is review_after_days or more before
// the game's first problem, takes one problem of the game, at a place drawn then. Every other
// problem is drawn with weight exp(-lambda * chance): the weakest functions most, with lambda set
// so that the chance of a right answer averages practice_target, or comes as near it as the
// pupil's functions allow. The draws come from `random` only, the days from `clock` only.
class PracticeGame {
 public:
  PracticeGame(std::string player, WayToPlay way) : player_(std::move(player)), way_(way) {}

  // The function of the next problem; 0 once the game's problems have all been drawn.
  int next(const Mastery& mastery, const Clock& clock, RandomSource& random);

  int problems_drawn() const { return drawn_; }
  // The function drawn for review in this game, 0 for none.
  int review() const { return review_; }
  // The function of the last problem drawn when it was met for the first time, else 0.
  int last_new_function() const { return last_new_; }

 private:
  std::string player_;
  WayToPlay way_;
  int drawn_ = 0;
  int review_ = 0;
  int review_place_ = -1;
  int last_new_ = 0;
};

}  // namespace zenquo
