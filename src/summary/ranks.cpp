// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "summary/ranks.h"

#include <array>

namespace zenquo {

namespace {

// Index 0 has no threshold of its own: it takes everything below index 1.
constexpr std::array<int, rank_count> ten_problem_thresholds = {0, 800, 900, 1000, 1100, 1150, 1200, 1230};
constexpr std::array<int, rank_count> time_trial_thresholds = {0, 150, 300, 450, 600, 750, 1000, 1250};

// The blanks line the numbers up in the designed proportional font, so they differ per row.
constexpr std::array<const char*, rank_count> ten_problem_rows = {
    "   0   NOVICE",     "  800   LEARNER",    "  900   VETERAN",      "  1000   CALCULATOR",
    "  1100   MATH PRO", "  1150   MATH WHIZ", "  1200   MATH GENIUS", "  1230   QUORVANT",
};
constexpr std::array<const char*, rank_count> time_trial_rows = {
    "   0   NOVICE",      "  150   LEARNER",     "  300   VETERAN",      "    450   CALCULATOR",
    "    600   MATH PRO", "    750   MATH WHIZ", "  1000   MATH GENIUS", "  1250   QUORVANT",
};

// The promotion texts have always said "player" for the step the ladder calls LEARNER.
constexpr std::array<const char*, rank_count> names = {
    "novice", "player", "veteran", "calculator", "math pro", "math whiz", "math genius", "Quorvant",
};

bool in_range(int index) { return index >= 0 && index < rank_count; }

}  // namespace

int rank_index(double value, bool time_trial) {
  const auto& thresholds = time_trial ? time_trial_thresholds : ten_problem_thresholds;
  int index = 0;
  for (int i = 1; i < rank_count; ++i) {
    if (value >= thresholds[i]) index = i;
  }
  return index;
}

int rank_threshold(int index, bool time_trial) {
  if (!in_range(index)) return 0;
  return (time_trial ? time_trial_thresholds : ten_problem_thresholds)[index];
}

std::string rank_row_caption(int index, bool time_trial) {
  if (!in_range(index)) return {};
  return (time_trial ? time_trial_rows : ten_problem_rows)[index];
}

std::string rank_name(int index) { return in_range(index) ? names[index] : std::string(); }

}  // namespace zenquo
