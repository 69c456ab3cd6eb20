// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "summary/ranks.h"

#include <array>

namespace zenquo {

namespace {

// Index 0 has no threshold of its own: it takes everything below index 1.
constexpr std::array<int, rank_count> ten_problem_thresholds = {0, 800, 900, 1000, 1100, 1150, 1200, 1230};
constexpr std::array<int, rank_count> time_trial_thresholds = {0, 150, 300, 450, 600, 750, 1000, 1250};

// The blanks line the numbers up in the designed proportional font, so they differ per row; the
// rank's word follows the blanks after its number.
constexpr std::array<const char*, rank_count> ten_problem_steps = {
    "   0   ", "  800   ", "  900   ", "  1000   ", "  1100   ", "  1150   ", "  1200   ", "  1230   ",
};
constexpr std::array<const char*, rank_count> time_trial_steps = {
    "   0   ", "  150   ", "  300   ", "    450   ", "    600   ", "    750   ", "  1000   ", "  1250   ",
};

//: The ranks' words on the score summary's ladders, lowest first.
constexpr std::array<Text, rank_count> ladder_words = {
    ZQ_TEXT("Ranks", "NOVICE"),      ZQ_TEXT("Ranks", "LEARNER"),  ZQ_TEXT("Ranks", "VETERAN"),
    ZQ_TEXT("Ranks", "CALCULATOR"),  ZQ_TEXT("Ranks", "MATH PRO"), ZQ_TEXT("Ranks", "MATH WHIZ"),
    ZQ_TEXT("Ranks", "MATH GENIUS"), ZQ_TEXT("Ranks", "QUORVANT"),
};

// The promotion texts have always said "player" for the step the ladder calls LEARNER.
//: The ranks as the promotion sentences name them, lowest first: the second is the ladder's LEARNER.
constexpr std::array<Text, rank_count> names = {
    ZQ_TEXT("Ranks", "novice"),      ZQ_TEXT("Ranks", "player"),   ZQ_TEXT("Ranks", "veteran"),
    ZQ_TEXT("Ranks", "calculator"),  ZQ_TEXT("Ranks", "math pro"), ZQ_TEXT("Ranks", "math whiz"),
    ZQ_TEXT("Ranks", "math genius"), ZQ_TEXT("Ranks", "Quorvant"),
};
//: The same names in capitals, as "Your old rank was %1." shows them.
constexpr std::array<Text, rank_count> names_in_capitals = {
    ZQ_TEXT("Ranks", "NOVICE"),      ZQ_TEXT("Ranks", "PLAYER"),   ZQ_TEXT("Ranks", "VETERAN"),
    ZQ_TEXT("Ranks", "CALCULATOR"),  ZQ_TEXT("Ranks", "MATH PRO"), ZQ_TEXT("Ranks", "MATH WHIZ"),
    ZQ_TEXT("Ranks", "MATH GENIUS"), ZQ_TEXT("Ranks", "QUORVANT"),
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

std::string rank_row_caption(int index, bool time_trial, const TextCatalogue& texts) {
  if (!in_range(index)) return {};
  return (time_trial ? time_trial_steps : ten_problem_steps)[index] + texts.text(ladder_words[index]);
}

std::string rank_name(int index, const TextCatalogue& texts) {
  return in_range(index) ? texts.text(names[index]) : std::string();
}

std::string rank_name_in_capitals(int index, const TextCatalogue& texts) {
  return in_range(index) ? texts.text(names_in_capitals[index]) : std::string();
}

}  // namespace zenquo
