// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the score summary shows, computed in one go from the settings and the player's scores for
// the kind of game just played. The window only renders it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/game_settings.h"
#include "app/text_catalogue.h"
#include "summary/ranks.h"

namespace zenquo {

struct SummaryStatistics {
  int game_count = 0;
  int best_score = 0;
  double recent_average = 0;  // over the last ten games at most; not rounded
  long old_average = 0;       // the ten games before the last one, rounded; 0 up to ten games
};

// `scores` oldest first, the game just played last.
SummaryStatistics compute_statistics(const std::vector<std::int16_t>& scores);

// Value labels are designed at left 119; a value under 1000 moves right so that its last digit
// stands where a four-digit value's would.
inline constexpr int value_left_designed = 119;
inline constexpr int value_left_narrow = 127;
int value_left(double value);

struct ValueBox {
  std::string text;
  int left = value_left_designed;
};

struct SummaryView {
  std::string summary_title;
  std::string window_caption;
  SummaryStatistics statistics;

  std::string high_scores;
  std::string level_label;
  std::string level_number_label;

  ValueBox player_score;
  ValueBox player_highest_score;
  ValueBox player_average_score;
  std::string your_last_10_game;
  std::string rank_for_10;
  // The average box and the whole right panel; a first game has no average to show.
  bool average_shown = false;

  // Captions of rows 0..7; the right panel's rows 8..15 repeat them.
  std::array<std::string, rank_count> rank_rows;
  int this_game_rank = 0;
  int average_rank = 0;

  bool promotion = false;
  std::string congratulations;
  std::string old_rank;
  std::string new_rank;

  bool advance_enabled = true;
  // Under this game's score: empty for a game timed as designed, else what sets it apart.
  std::string time_note;
  // A practice of weak functions: its score and the functions it drew, without ranks, a best score
  // or a next game, for it is kept in no history.
  bool practice = false;
};

// The scores the summary counts, oldest first: those read back from the history file, then the
// game just played when its record could not be saved. The player was told it will not count in
// later games; on this screen it is still the game just played, in the best, average and rank.
std::vector<std::int16_t> scores_to_count(const GameSettings& settings, std::vector<std::int16_t> read_back);

// `scores` as collected from the history file for these settings, oldest first. An empty list
// (no record could be read back) shows like a first game instead of dividing by zero.
SummaryView make_summary_view(const GameSettings& settings, const std::vector<std::int16_t>& scores,
                              const TextCatalogue& texts);

// The summary of a practice of weak functions: settings.last_game_score and
// settings.practised_functions.
SummaryView make_practice_summary_view(const GameSettings& settings, const TextCatalogue& texts);

// "YOUR LAST " + signed n + " GAME" and "For Your Last " + signed n + " Games".
std::string your_last_games_caption(int n, const TextCatalogue& texts);
std::string rank_for_last_games_caption(int n, const TextCatalogue& texts);

// "Your Highest Scores:  " and up to ten of the best scores, highest first.
std::string high_scores_caption(std::vector<std::int16_t> scores, const TextCatalogue& texts);

}  // namespace zenquo
