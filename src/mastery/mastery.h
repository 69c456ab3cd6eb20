// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a pupil knows of each function, learnt from the answers the pupil gave, one at a time in
// the order they were given. Each way to play is learnt on its own: calculating a maximum and
// finding that a table was made by one are different skills.
//
// The chance of a right first answer without a hint is a logistic one of three ratings, in the
// manner of chess ratings, where a problem is the opponent:
//
//   chance = 1 / (1 + exp(-(player + player_function - function)))
//
// `player` is the pupil's rating over every function of the way to play, `player_function` what
// the pupil knows of this function beyond that, and `function` how hard the function is for every
// pupil of the file. An answer scores 1 when right at the first try without a hint, 1/2 when
// right otherwise, and 0 when wrong; each rating then moves by K (score - chance), where K shrinks
// with the answers the rating has seen, n, as K = alpha / (1 + beta n): quick to place a newcomer,
// steady once it has seen much.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/game_settings.h"
#include "mastery/answer_record.h"

namespace zenquo {

struct MasteryStep {
  double alpha = 0;
  double beta = 0;
  double k(int answers_seen) const { return alpha / (1.0 + beta * answers_seen); }
};

// Fitted on simulated pupils (tests/mastery/simulated_pupils.h draws them, and mastery_fit_test
// checks that this step still foresees better than its neighbours on the grid): 120 pupils of a
// general level drawn from N(0, 1), on 21 functions whose hardness runs evenly from -2 to 2, each
// pupil a further N(0, 0.8) off on each function, answering 200 problems each of functions drawn
// evenly, all in one file. Over a grid of alpha 0.1 .. 2.0 (steps of 0.1) and beta 0 .. 1 (steps
// of 0.05), the mean log-loss of each answer foreseen before it is learnt is lowest at alpha = 0.5,
// beta = 0.1: 0.522, against 0.537 for the best constant step (0.2) and 0.563 for alpha = 0.5
// without the shrinking. The valley is flat: alpha 0.4 .. 0.7 with beta 0.05 .. 0.15 all lie within
// 0.005 of it. After the 200 answers the skills correlate with the true abilities at 0.94.
inline constexpr MasteryStep mastery_step{0.5, 0.1};

// A function is sure after this many answers in a row that were right at the first try without
// a hint.
inline constexpr int sure_streak = 3;

enum class MasteryBand { not_seen, not_yet, learning, sure };

struct FunctionMastery {
  int answers = 0;
  double skill = 0;           // the log-odds of a right first answer without a hint
  double chance = 0;          // the same as a chance, 0 .. 1
  int streak = 0;             // answers in a row, up to the latest, right at the first try without a hint
  std::int32_t last_day = 0;  // day_number of the latest answer, when there is one
  MasteryBand band = MasteryBand::not_seen;
};

// What an answer teaches the ratings: right at the first try without a hint, right otherwise, or
// wrong.
enum class AnswerGrade : std::int8_t { wrong, right_helped, right_clean };
AnswerGrade grade_of(const AnswerRecord& answer);

// The ratings of pupils the caller numbers from 0: a class report learns a million answers, and
// finding each answer's pupil by name in here would cost more than the learning.
class NumberedMastery {
 public:
  explicit NumberedMastery(MasteryStep step = mastery_step) : step_(step) {}

  // An answer of pupil `pupil` to a problem of `function` played in `way`, given on `day`
  // (day_number). An answer outside the functions or the ways teaches nothing.
  void learn(std::size_t pupil, int way, int function, AnswerGrade grade, std::int32_t day);

  // A pupil never met, or a function the pupil never answered, gets the chance the ratings give.
  FunctionMastery of(std::size_t pupil, int way, int function) const;

 private:
  struct Rating {
    double value = 0;
    int answers = 0;
  };
  struct PlayerFunction {
    Rating rating;
    int streak = 0;
    std::int32_t last_day = 0;
  };
  struct Player {
    Rating rating;
    std::array<PlayerFunction, function_count + 1> functions{};
  };

  const Player* player(std::size_t pupil, int way) const;

  MasteryStep step_;
  // Per pupil and way to play, one more than the position in players_; 0 before the first answer.
  std::vector<std::uint32_t> slots_;
  std::vector<Player> players_;
  std::array<std::array<Rating, function_count + 1>, way_count> functions_{};
};

class Mastery {
 public:
  explicit Mastery(MasteryStep step = mastery_step) : table_(step) {}

  void learn(const AnswerRecord& answer);

  // An unseen function gets its chance from the player's and the function's ratings alone.
  FunctionMastery of(const std::string& player, WayToPlay way, int function) const;

  // The chance of a right first answer without a hint that the ratings gave before learning
  // `answer` would, for a measure of how well they foresee.
  double foreseen(const AnswerRecord& answer) const;

 private:
  std::map<std::string, std::size_t, std::less<>> pupils_;
  NumberedMastery table_;
};

}  // namespace zenquo
