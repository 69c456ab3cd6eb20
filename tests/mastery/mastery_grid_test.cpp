// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The grid of a pupil's functions and the two functions it says to practise next.
#include "mastery/mastery_grid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/catalogue.h"

namespace zenquo {
namespace {

struct Met {
  int function;
  MasteryBand band;
  double chance;
  LocalDate last{2026, 12, 1};
};

// Builds all function_count cells numbered from 1, at index f - 1. Cells not listed keep answers 0
// and count as not met. Each listed one gets the given band, chance and date, with one answer.
std::array<FunctionCell, function_count> cells_of(const std::vector<Met>& met) {
  std::array<FunctionCell, function_count> cells{};
  for (int f = 1; f <= function_count; ++f) cells[static_cast<std::size_t>(f - 1)].function = f;
  for (const Met& m : met) {
    FunctionCell& c = cells[static_cast<std::size_t>(m.function - 1)];
    c.band = m.band;
    c.chance = m.chance;
    c.answers = 1;
    c.last_date = m.last;
  }
  return cells;
}

// The cases show this order: met functions that are not sure come first, lowest chance first,
// whether learning or not yet, with the lower number winning a tie. Sure ones follow, the one with
// the oldest last date first. Functions not yet met then fill the remaining slots from function 1
// upward. For example, 4 not yet at 0.45, 5 learning at 0.40 and 6 learning at 0.90 give {5, 4}.
TEST(MasteryGrid, WhatToPractiseNext) {
  using B = MasteryBand;
  const struct {
    const char* why;
    std::vector<Met> met;
    std::array<int, 2> next;
  } cases[] = {
      {"nothing met: the first two functions", {}, {1, 2}},
      {"the weakest met first, whatever its number",
       {{3, B::learning, 0.62}, {7, B::not_yet, 0.31}, {12, B::learning, 0.55}},
       {7, 12}},
      {"learning and not yet are ordered by chance alone",
       {{4, B::not_yet, 0.45}, {5, B::learning, 0.40}, {6, B::learning, 0.90}},
       {5, 4}},
      {"equal chances: the lower number", {{9, B::learning, 0.6}, {8, B::learning, 0.6}}, {8, 9}},
      {"one met: then the first not met", {{4, B::learning, 0.7}}, {4, 1}},
      {"a weak sure one waits behind one still learning",
       {{2, B::sure, 0.2}, {10, B::learning, 0.95}},
       {10, 2}},
      {"sure ones: the one met longest ago first",
       {{1, B::sure, 0.9, {2026, 11, 3}}, {2, B::sure, 0.9, {2025, 12, 30}}, {3, B::sure, 0.9, {2026, 1, 2}}},
       {2, 3}},
      {"sure ones before new ones", {{5, B::sure, 0.8}, {6, B::learning, 0.7}}, {6, 5}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(practise_next(cells_of(c.met)), c.next) << c.why;
  }
}

// The variant and the game code come from the catalogue for the function, so each record matches
// what the game would write.
AnswerRecord answer(const std::string& player, WayToPlay way, int function, bool right, LocalDate date) {
  AnswerRecord a;
  a.player = player;
  a.way_to_play = way;
  a.function = static_cast<std::int16_t>(function);
  a.variant = static_cast<std::int16_t>(first_variant_of(function));
  a.game_code = static_cast<std::int16_t>(practice_code(function));
  a.right = right;
  a.date = date;
  return a;
}

class Answers final : public AnswerSource {
 public:
  std::vector<AnswerRecord> kept;
  // Hands every kept record to the callback, in order, and returns false only when nothing is
  // kept.
  bool read_answers(AnswerCallback on_answer, void* context) const override {
    for (const AnswerRecord& a : kept) on_answer(context, a);
    return !kept.empty();
  }
};

// Counts and dates are the pupil's own, in one way to play; the bands are the mastery rules'.
TEST(MasteryGrid, CellsOfOnePupil) {
  Answers answers;
  const LocalDate d1{2026, 12, 1}, d2{2026, 12, 5}, d3{2026, 12, 9};
  for (int i = 0; i < 3; ++i) answers.kept.push_back(answer("Ann", calculate_value, 4, true, d1));
  answers.kept.push_back(answer("Ann", calculate_value, 4, true, d2));
  answers.kept.push_back(answer("Ann", calculate_value, 9, false, d3));
  // This answer is dated before the one above it, yet the cell's last date is expected to be d1,
  // the date of the last answer read rather than the latest date.
  answers.kept.push_back(answer("Ann", calculate_value, 9, false, d1));  // a clock put back
  answers.kept.push_back(answer("Ann", calculate_value, 2, false, d1));
  answers.kept.push_back(answer("Ann", calculate_value, 2, true, d2));
  answers.kept.push_back(answer("Ann", choose_formula, 6, true, d3));
  // Bo's and "ann"'s answers count as other players: ann's wrong answer on function 4 leaves Ann's
  // four right answers, and her sure band, in place.
  answers.kept.push_back(answer("Bo", calculate_value, 11, true, d3));
  answers.kept.push_back(answer("ann", calculate_value, 4, false, d3));

  PlayerFunctions ann("Ann");
  ann.learn_all(answers);
  const MasteryGrid grid = ann.grid(calculate_value);
  const struct {
    int function;
    MasteryBand band;
    int answers;
    LocalDate last;
  } expected[] = {
      {4, MasteryBand::sure, 4, d2},   {9, MasteryBand::not_yet, 2, d1},  {2, MasteryBand::learning, 2, d2},
      {6, MasteryBand::not_seen, 0, {}}, {11, MasteryBand::not_seen, 0, {}}, {1, MasteryBand::not_seen, 0, {}},
  };
  for (const auto& e : expected) {
    const FunctionCell& cell = grid.cells[static_cast<std::size_t>(e.function - 1)];
    EXPECT_EQ(cell.function, e.function);
    EXPECT_EQ(cell.band, e.band) << "function " << e.function;
    EXPECT_EQ(cell.answers, e.answers) << "function " << e.function;
    EXPECT_EQ(cell.last_date, e.last) << "function " << e.function;
  }
  // Function 9, not yet, has a lower chance than function 2, which is learning, so it comes first,
  // while function 4 is sure.
  EXPECT_EQ(grid.practise, (std::array<int, 2>{9, 2}));

  const MasteryGrid choose = ann.grid(choose_formula);
  EXPECT_EQ(choose.cells[5].answers, 1);
  EXPECT_EQ(choose.cells[5].last_date, d3);
  EXPECT_EQ(choose.cells[3].band, MasteryBand::not_seen);
  // Only function 6 was met in choose_formula, so function 1 follows as the lowest function not
  // met.
  EXPECT_EQ(choose.practise, (std::array<int, 2>{6, 1}));

  // Every pupil's answers rate the functions: the grid's chances are the mastery rules' own.
  Mastery by_hand;
  // All records are fed, including Bo's and ann's, because other pupils' answers also shape how
  // hard each function looks.
  for (const AnswerRecord& a : answers.kept) by_hand.learn(a);
  for (int f = 1; f <= function_count; ++f) {
    EXPECT_DOUBLE_EQ(grid.cells[static_cast<std::size_t>(f - 1)].chance,
                     by_hand.of("Ann", calculate_value, f).chance)
        << "function " << f;
  }
}

}  // namespace
}  // namespace zenquo
