// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mastery/mastery_grid.h"

#include <algorithm>
#include <tuple>

namespace zenquo {

void PlayerFunctions::learn(const AnswerRecord& answer) {
  // Every pupil's answer teaches the function ratings. Only player_'s answers with a valid way and
  // function record a date.
  mastery_.learn(answer);
  if (answer.player != player_ || answer.way_to_play < 0 || answer.way_to_play >= way_count ||
      answer.function < 1 || answer.function > function_count) {
    return;
  }
  // Overwritten on each call, so this holds the date of the last such answer learnt, not the
  // largest date.
  last_dates_[static_cast<std::size_t>(answer.way_to_play)][static_cast<std::size_t>(answer.function)] =
      answer.date;
}

void PlayerFunctions::learn_all(const AnswerSource& source) {
  // The lambda is passed on by address. It stays alive because the call does not return until
  // every answer has been read.
  source.for_each_answer([this](const AnswerRecord& answer) { learn(answer); });
}

MasteryGrid PlayerFunctions::grid(WayToPlay way) const {
  MasteryGrid grid;
  // For an unknown way, mastery_.of returns the default with 0 answers. The guard also keeps
  // last_dates_ from being indexed out of range.
  const bool known_way = way >= 0 && way < way_count;
  for (int f = 1; f <= function_count; ++f) {
    const FunctionMastery m = mastery_.of(player_, way, f);
    FunctionCell& cell = grid.cells[static_cast<std::size_t>(f - 1)];
    cell.function = f;
    cell.band = m.band;
    cell.answers = m.answers;
    cell.chance = m.chance;
    // Without answers, last_date keeps its default value.
    if (known_way && m.answers > 0)
      cell.last_date = last_dates_[static_cast<std::size_t>(way)][static_cast<std::size_t>(f)];
  }
  grid.practise = practise_next(grid.cells);
  return grid;
}

std::array<int, 2> practise_next(const std::array<FunctionCell, function_count>& cells) {
  // Smaller keys come first: the need, then what orders the functions of that need.
  auto key = [](const FunctionCell& c) {
    // Tuples compare field by field: first the need group, then the chance or the day number, then
    // the function number for ties. For example, learning cells at 0.4 and 0.6 both come before
    // any sure cell.
    switch (c.band) {
      case MasteryBand::not_yet:
      case MasteryBand::learning:
        return std::make_tuple(0, c.chance, c.function);
      case MasteryBand::sure:
        return std::make_tuple(1, static_cast<double>(day_number(c.last_date)), c.function);
      case MasteryBand::not_seen:
        break;
    }
    return std::make_tuple(2, 0.0, c.function);
  };
  std::array<FunctionCell, function_count> order = cells;
  // Only the first two places are sorted. With no answers at all, every key is (2, 0, f), so this
  // gives functions 1 and 2.
  std::partial_sort(order.begin(), order.begin() + 2, order.end(),
                    [&](const FunctionCell& a, const FunctionCell& b) { return key(a) < key(b); });
  return {order[0].function, order[1].function};
}

}  // namespace zenquo
