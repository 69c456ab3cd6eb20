// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/answer_choices.h"

#include <algorithm>
#include <array>

#include "app/number_text.h"
#include "app/rounding.h"
#include "catalogue/catalogue.h"

namespace zenquo {

namespace {

void show_answer_values(const ProblemFields& problem, SquareCaptions& squares) {
  for (int k = 1; k <= answer_square_count; ++k) {
    squares[first_answer_square + k - 1] = plain_number(problem.answer_values[k]);
  }
}

bool level_21(const GameSettings& settings) { return settings.game_code >= level_21_code; }

}  // namespace

void make_answer_values(std::int16_t correct, ProblemFields& problem, SquareCaptions& squares,
                        RandomSource& random) {
  // In Calculate Value these z values are unseen, but they still set how far apart the
  // choices are, so the spread matches the function rather than the one column shown.
  double largest = -1000;
  double smallest = 1000;
  for (int column = 1; column <= 8; ++column) {
    const std::string& caption = squares[z_square(column)];
    if (caption == "?") continue;
    const double z = caption_value(caption);
    largest = std::max(largest, z);
    smallest = std::min(smallest, z);
  }
  const double spread = largest - smallest;

  random.seed_from_clock();
  const int p = draw(random, answer_square_count, 1);
  problem.answer_values[p] = correct;
  const float step = spread <= 5 ? 1.0f : 0.2f * static_cast<float>(spread);
  for (int k = 1; k <= answer_square_count; ++k) {
    if (k == p) continue;
    const float value = static_cast<float>(correct) + static_cast<float>(k - p) * step;
    problem.answer_values[k] = saturate16(round_half_even(value));
  }
  show_answer_values(problem, squares);
}

void make_max_min_answer_values(std::int16_t other, std::int16_t correct, ProblemFields& problem,
                                SquareCaptions& squares, RandomSource& random) {
  constexpr int last = answer_square_count;
  random.seed_from_clock();
  int p = draw(random, last, 1);
  // Keep a free place for the other value on its own side of the right one.
  if (other < correct && p == 1) p = 2;
  if (other >= correct && p == last) p = last - 1;

  auto& values = problem.answer_values;
  for (int k = 1; k <= last; ++k) values[k] = saturate16(correct + 2 * (k - p));
  if (other < values[1]) values[1] = other;
  if (other > values[last]) values[last] = other;
  for (int k = 1; k < last; ++k) {
    if (k == p) continue;
    if (values[k] < other && other < values[k + 1]) values[k] = other;
  }
  show_answer_values(problem, squares);
}

std::vector<std::int16_t> formula_choices(const GameSettings& settings, int variant_number,
                                          RandomSource& random) {
  // Candidates are every variant of the families the level draws from. Only Algebra codes have
  // an entry in the table; any other code offers no wrong formula to draw.
  const int entry = settings.game_code - 200;
  int candidates = 0;
  if (entry >= 1 && entry < static_cast<int>(family_last_variant().size())) {
    candidates = std::min<int>(family_last_variant()[entry], variant_count);
  }

  std::vector<std::int16_t> chosen{static_cast<std::int16_t>(variant_number)};
  // A level with fewer than five candidates can never fill five places; the bound ends the search.
  for (int tries = 0; candidates > 0 && tries < 1000 && chosen.size() < 5; ++tries) {
    const auto wrong = static_cast<std::int16_t>(draw(random, candidates, 1));
    if (std::find(chosen.begin(), chosen.end(), wrong) == chosen.end()) chosen.push_back(wrong);
  }
  std::sort(chosen.begin(), chosen.end());
  return chosen;
}

std::string correct_formula_caption(const GameSettings& settings, int variant_number,
                                    const TextCatalogue& texts) {
  return level_21(settings) ? scaled_variant_formula(variant_number, texts)
                            : variant_formula(variant_number, texts);
}

}  // namespace zenquo
