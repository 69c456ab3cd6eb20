// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mastery/mastery.h"

#include <cmath>
#include <limits>

namespace zenquo {
namespace {

// Turns log-odds into a chance: 0 gives 0.5, and 2 gives about 0.88.
double logistic(double x) { return 1.0 / (1.0 + std::exp(-x)); }

// The score each rating is pulled toward. Wrong, and any value outside the three named grades,
// falls through to 0.
double score_of(AnswerGrade grade) {
  switch (grade) {
    case AnswerGrade::right_clean: return 1.0;
    case AnswerGrade::right_helped: return 0.5;
    case AnswerGrade::wrong: break;
  }
  return 0.0;
}

// Functions are numbered from 1, so index 0 of every per-function array is never written. Ways are
// numbered from 0.
bool counts(int way, int function) {
  return function >= 1 && function <= function_count && way >= 0 && way < way_count;
}

// Mastery numbers its pupils 0, 1, 2 … by how many it has met, so this number is never handed out.
// player() turns it into "no player".
constexpr std::size_t no_pupil = std::numeric_limits<std::size_t>::max();

}  // namespace

AnswerGrade grade_of(const AnswerRecord& answer) {
  if (!answer.right) return AnswerGrade::wrong;
  return answer.first_try && answer.hints == 0 ? AnswerGrade::right_clean : AnswerGrade::right_helped;
}

void NumberedMastery::learn(std::size_t pupil, int way, int function, AnswerGrade grade, std::int32_t day) {
  if (!counts(way, function)) return;
  // One slot per pupil and way. For example, pupil 2 in way 1 sits at 2 * way_count + 1. Resizing
  // fills new slots with 0, which means no player yet.
  const std::size_t at = pupil * way_count + static_cast<std::size_t>(way);
  if (slots_.size() <= at) slots_.resize(at + 1, 0);
  if (slots_[at] == 0) {
    players_.emplace_back();
    // Stored as the position plus one, so that 0 can keep meaning "none".
    slots_[at] = static_cast<std::uint32_t>(players_.size());
  }
  Player& player = players_[slots_[at] - 1];
  PlayerFunction& own = player.functions[static_cast<std::size_t>(function)];
  Rating& rating = functions_[static_cast<std::size_t>(way)][static_cast<std::size_t>(function)];
  // The error is taken once, before any rating moves, so all three updates use the chance as it
  // stood before this answer. Worked example: all ratings at 0 and step 0.5/0.1 give a chance of
  // 0.5. A clean right answer gives an error of 0.5. Each K is k(0) = 0.5, so the player goes to
  // 0.25, own to 0.25, and the function's hardness to -0.25.
  const double error = score_of(grade) - logistic(player.rating.value + own.rating.value - rating.value);
  player.rating.value += step_.k(player.rating.answers++) * error;
  own.rating.value += step_.k(own.rating.answers++) * error;
  rating.value -= step_.k(rating.answers++) * error;
  // A helped right answer breaks the streak just as a wrong one does.
  own.streak = grade == AnswerGrade::right_clean ? own.streak + 1 : 0;
  own.last_day = day;
}

const NumberedMastery::Player* NumberedMastery::player(std::size_t pupil, int way) const {
  // Checked before the index is computed, because no_pupil * way_count would wrap around to a
  // small slot.
  if (pupil == no_pupil) return nullptr;
  const std::size_t at = pupil * way_count + static_cast<std::size_t>(way);
  if (at >= slots_.size() || slots_[at] == 0) return nullptr;
  return &players_[slots_[at] - 1];
}

FunctionMastery NumberedMastery::of(std::size_t pupil, int way, int function) const {
  FunctionMastery result;
  if (!counts(way, function)) return result;
  const auto f = static_cast<std::size_t>(function);
  // Skill is player + own − hardness. A pupil never met keeps answers at 0, so the band becomes
  // not_seen and the chance comes from the hardness alone.
  result.skill = -functions_[static_cast<std::size_t>(way)][f].value;
  if (const Player* found = player(pupil, way)) {
    const PlayerFunction& own = found->functions[f];
    result.skill += found->rating.value + own.rating.value;
    result.answers = own.rating.answers;
    result.streak = own.streak;
    result.last_day = own.last_day;
  }
  result.chance = logistic(result.skill);
  // not_seen is tested before sure, and a chance of exactly 0.5 counts as learning.
  if (result.answers == 0) {
    result.band = MasteryBand::not_seen;
  } else if (result.streak >= sure_streak) {
    result.band = MasteryBand::sure;
  } else {
    result.band = result.chance >= 0.5 ? MasteryBand::learning : MasteryBand::not_yet;
  }
  return result;
}

void Mastery::learn(const AnswerRecord& answer) {
  if (!counts(answer.way_to_play, answer.function)) return;
  // The argument is read before insertion, so a new name gets the next free number, starting at 0.
  // A repeated name keeps its first number. A name whose answers all fail counts() never gets a
  // number.
  const auto [at, added] = pupils_.try_emplace(answer.player, pupils_.size());
  table_.learn(at->second, answer.way_to_play, answer.function, grade_of(answer), day_number(answer.date));
}

FunctionMastery Mastery::of(const std::string& player, WayToPlay way, int function) const {
  const auto found = pupils_.find(player);
  return table_.of(found == pupils_.end() ? no_pupil : found->second, way, function);
}

double Mastery::foreseen(const AnswerRecord& answer) const {
  // Meant to be called before learn(answer), so the chance has not yet seen this answer.
  return of(answer.player, static_cast<WayToPlay>(answer.way_to_play), answer.function).chance;
}

}  // namespace zenquo
