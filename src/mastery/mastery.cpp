// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mastery/mastery.h"

#include <cmath>

namespace zenquo {
namespace {

double logistic(double x) { return 1.0 / (1.0 + std::exp(-x)); }

double score_of(const AnswerRecord& answer) {
  if (!answer.right) return 0.0;
  return answer.first_try && answer.hints == 0 ? 1.0 : 0.5;
}

bool counts(const AnswerRecord& answer) {
  return answer.function >= 1 && answer.function <= function_count && answer.way_to_play >= 0 &&
         answer.way_to_play < way_count;
}

}  // namespace

void Mastery::learn(const AnswerRecord& answer) {
  if (!counts(answer)) return;
  Player& player = players_[{answer.player, answer.way_to_play}];
  PlayerFunction& own = player.functions[static_cast<std::size_t>(answer.function)];
  Rating& function =
      functions_[static_cast<std::size_t>(answer.way_to_play)][static_cast<std::size_t>(answer.function)];
  const double error = score_of(answer) - logistic(player.rating.value + own.rating.value - function.value);
  player.rating.value += step_.k(player.rating.answers++) * error;
  own.rating.value += step_.k(own.rating.answers++) * error;
  function.value -= step_.k(function.answers++) * error;
  own.streak = answer.right && answer.first_try && answer.hints == 0 ? own.streak + 1 : 0;
  own.last_day = day_number(answer.date);
}

FunctionMastery Mastery::of(const std::string& player, WayToPlay way, int function) const {
  FunctionMastery result;
  if (function < 1 || function > function_count || way < 0 || way >= way_count) return result;
  const auto f = static_cast<std::size_t>(function);
  result.skill = -functions_[static_cast<std::size_t>(way)][f].value;
  if (const auto found = players_.find({player, way}); found != players_.end()) {
    const PlayerFunction& own = found->second.functions[f];
    result.skill += found->second.rating.value + own.rating.value;
    result.answers = own.rating.answers;
    result.streak = own.streak;
    result.last_day = own.last_day;
  }
  result.chance = logistic(result.skill);
  if (result.answers == 0) {
    result.band = MasteryBand::not_seen;
  } else if (result.streak >= sure_streak) {
    result.band = MasteryBand::sure;
  } else {
    result.band = result.chance >= 0.5 ? MasteryBand::learning : MasteryBand::not_yet;
  }
  return result;
}

double Mastery::foreseen(const AnswerRecord& answer) const {
  return of(answer.player, static_cast<WayToPlay>(answer.way_to_play), answer.function).chance;
}

}  // namespace zenquo
