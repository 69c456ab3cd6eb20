// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What one pupil knows of each of the 21 functions, one way to play at a time, and the two
// functions to practise next: the Functions page of My Progress shows it.
#include <array>
#include <string>
#include <utility>

#include "app/clock.h"
#include "app/game_settings.h"
#include "mastery/answer_record.h"
#include "app/answer_store.h"
#include "mastery/answer_record.h"
#include "mastery/mastery.h"

namespace zenquo {

struct FunctionCell {
  int function = 0;  // 1 .. function_count
  MasteryBand band = MasteryBand::not_seen;
  int answers = 0;        // the pupil's answers to the function in this way to play
  LocalDate last_date{};  // the date of the latest of them, when there is one
  double chance = 0;      // of a right first answer without a hint
};

struct MasteryGrid {
  std::array<FunctionCell, function_count> cells{};  // function 1 first
  // The two functions to practise next (practise_next).
  std::array<int, 2> practise{};
};

// Every answer learnt once, in the order given, as one pass over the answers: the ratings of the
// functions are learnt from every pupil's answers, the dates and counts only from `player`'s.
class PlayerFunctions {
 public:
  explicit PlayerFunctions(std::string player) : player_(std::move(player)) {}

  void learn(const AnswerRecord& answer);
  // Learns every answer of `source`.
  void learn_all(const AnswerSource& source);

  MasteryGrid grid(WayToPlay way) const;
  const Mastery& mastery() const { return mastery_; }

 private:
  std::string player_;
  Mastery mastery_;
  std::array<std::array<LocalDate, function_count + 1>, way_count> last_dates_{};
};

// The two functions to practise next, weakest need first: the functions met and not yet sure,
// the lowest chance first; then the sure ones, the one met longest ago first, for review; then
// the functions not met yet, the lowest-numbered first. Ties go to the lower function number.
std::array<int, 2> practise_next(const std::array<FunctionCell, function_count>& cells);

}  // namespace zenquo
