// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "summary/score_summary.h"

#include <algorithm>
#include <functional>
#include <numeric>

#include "app/menus.h"
#include "app/number_text.h"
#include "app/rounding.h"
#include "catalogue/catalogue.h"
#include "summary/next_game.h"
#include "summary/summary_texts.h"

namespace zenquo {

namespace {

// Ten games: the span of the recent average, the most scores the high-score caption lists, and the
// length of the old average's window, which ends one game earlier.
constexpr int averaged_games = 10;

double mean(std::vector<std::int16_t>::const_iterator first, std::vector<std::int16_t>::const_iterator last) {
  // Ten 16-bit scores can add up past 16 bits, so the sum is kept wide.
  const long sum = std::accumulate(first, last, 0L);
  // The range is never empty: compute_statistics returns before calling this on no scores, and its
  // windows hold at least one game. For scores 80, 90 and 100 the sum is 270, divided by 3 gives
  // 90.
  return static_cast<double>(sum) / static_cast<double>(last - first);
}

// The text comes from the shown (possibly rounded) value, but the position comes from the
// unrounded one, so an average of 999.6 shown as 999 sits at the narrow left.
ValueBox value_box(double value, long shown) { return {signed_number(shown), value_left(value)}; }

}  // namespace

SummaryStatistics compute_statistics(const std::vector<std::int16_t>& scores) {
  SummaryStatistics s;
  s.game_count = static_cast<int>(scores.size());
  if (scores.empty()) return s;
  s.best_score = *std::max_element(scores.begin(), scores.end());
  const int recent = std::min(s.game_count, averaged_games);
  // The last min(count, 10) scores: three games average all three, fifteen average the newest ten.
  s.recent_average = mean(scores.end() - recent, scores.end());
  if (s.game_count > averaged_games) {
    // Only with more than ten games, so the window starts at or after the first score. With twelve
    // games (indices 0 to 11) it takes indices 1 to 10, leaving out the game just played.
    s.old_average = round_half_even(mean(scores.end() - averaged_games - 1, scores.end() - 1));
  }
  return s;
}

// Compares the unrounded value, so 999.6 counts as under 1000.
int value_left(double value) { return value < 1000 ? value_left_narrow : value_left_designed; }

std::string your_last_games_caption(int n, const TextCatalogue& texts) {
  return say(texts, summary_message::your_last_games, {signed_number(n)});
}

std::string rank_for_last_games_caption(int n, const TextCatalogue& texts) {
  return say(texts, summary_message::rank_for_last_games, {signed_number(n)});
}

std::string high_scores_caption(std::vector<std::int16_t> scores, const TextCatalogue& texts) {
  // The scores arrive by value, so sorting them highest first leaves the caller's list unchanged.
  std::sort(scores.begin(), scores.end(), std::greater<>());
  std::string caption = texts.text(summary_message::high_scores_lead);
  const std::size_t shown = std::min<std::size_t>(scores.size(), averaged_games);
  for (std::size_t i = 0; i < shown; ++i) caption += " " + plain_number(scores[i]) + "   ";
  return caption;
}

std::vector<std::int16_t> scores_to_count(const GameSettings& settings, std::vector<std::int16_t> read_back) {
  // Appended at the end so the unsaved game stays the newest, matching the oldest-first order
  // compute_statistics expects.
  if (!settings.last_game_saved) read_back.push_back(settings.last_game_score);
  return read_back;
}

SummaryView make_summary_view(const GameSettings& settings, const std::vector<std::int16_t>& scores,
                              const TextCatalogue& texts) {
  SummaryView v;
  const bool time_trial = settings.time_trial_game;
  v.summary_title = game_title(settings, texts);
  v.window_caption = window_caption(settings, texts);
  v.advance_enabled = !is_last_step({settings.game_code, settings.way_to_play});

  for (int i = 0; i < rank_count; ++i) v.rank_rows[i] = rank_row_caption(i, time_trial, texts);

  // The reference binds to the stored statistics, so the lines below read what the view will hold.
  const SummaryStatistics& s = v.statistics = compute_statistics(scores);
  v.high_scores = high_scores_caption(scores, texts);
  v.level_label =
      texts.text(time_trial ? summary_message::time_trial_game : summary_message::ten_problem_game);
  v.level_number_label =
      say(texts, summary_message::level_number, {signed_number(level_number(settings.game_code))});

  v.player_score = value_box(settings.last_game_score, settings.last_game_score);
  if (!designed_timing(settings.time_allowance))
    v.time_note = texts.text(settings.time_allowance == TimeAllowance::unlimited ? summary_message::no_time_limit_note
                                                                                 : summary_message::more_time_note);
  v.player_highest_score = value_box(s.best_score, s.best_score);
  // Capped at ten, so after four games both captions say four.
  const int n = std::min(s.game_count, averaged_games);
  v.your_last_10_game = your_last_games_caption(n, texts);
  v.rank_for_10 = rank_for_last_games_caption(n, texts);
  v.average_shown = s.game_count > 1;
  // The shown number is rounded down, while the box's position follows the unrounded average.
  v.player_average_score = value_box(s.recent_average, round_down(s.recent_average));

  v.this_game_rank = rank_index(settings.last_game_score, time_trial);
  v.average_rank = rank_index(s.recent_average, time_trial);
  // With ten games or fewer, old_average is 0 and this rank is unused, since a promotion needs a
  // positive old average.
  const int old_rank = rank_index(static_cast<double>(s.old_average), time_trial);

  // A positive old average needs more than ten games of this kind. Every rank has a name of its
  // own, so a promotion is a step to another rank.
  // A game with more time adds nothing to the timed games' average, so it cannot promote anyone.
  v.promotion = designed_timing(settings.time_allowance) && s.old_average > 0 && s.recent_average > static_cast<double>(s.old_average) &&
                v.average_rank != old_rank;
  // Outside a promotion the three texts stay empty.
  if (v.promotion) {
    v.congratulations = say(texts, summary_message::congratulations, {settings.first_name});
    v.old_rank = say(texts, summary_message::old_rank, {rank_name_in_capitals(old_rank, texts)});
    v.new_rank = say(texts, summary_message::new_rank, {rank_name_in_capitals(v.average_rank, texts)});
  }
  return v;
}

SummaryView make_practice_summary_view(const GameSettings& settings, const TextCatalogue& texts) {
  SummaryView v;
  v.practice = true;
  v.summary_title = texts.text(menu_text::practise_weak);
  // The product name, fourteen blanks, then the practice title.
  v.window_caption = std::string(product_name) + std::string(14, ' ') + v.summary_title;
  v.advance_enabled = false;
  for (int i = 0; i < rank_count; ++i) v.rank_rows[i] = rank_row_caption(i, false, texts);
  // A single score gives game_count 1, so average_shown keeps its false default and the best score
  // equals this game's score.
  v.statistics = compute_statistics({settings.last_game_score});
  std::string functions;
  for (const std::int16_t f : settings.practised_functions)
    functions += (functions.empty() ? "" : ", ") + plain_number(f);
  v.high_scores = say(texts, summary_message::functions_practised, {functions});
  v.level_label = v.summary_title;
  v.player_score = value_box(settings.last_game_score, settings.last_game_score);
  // The highest box repeats this game's score, because a practice has no history to compare it
  // with.
  v.player_highest_score = v.player_score;
  return v;
}

}  // namespace zenquo
