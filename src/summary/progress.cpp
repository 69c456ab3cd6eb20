// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "summary/progress.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

#include "app/menus.h"
#include "app/number_text.h"
#include "app/rounding.h"
#include "summary/ranks.h"

namespace zenquo {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

int digits(std::string_view text, std::size_t at, std::size_t count) {
  int value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (!is_digit(text[i])) return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

int days_in_month(int year, int month) {
  static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : days[month - 1];
}

int day_of(int year, int month, int day) {
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > days_in_month(year, month)) return 0;
  return year * 10000 + month * 100 + day;
}

double mean(std::span<const std::int16_t> scores) {
  // Many 16-bit scores add up past 16 bits.
  const long sum = std::accumulate(scores.begin(), scores.end(), 0L);
  return scores.empty() ? 0.0 : static_cast<double>(sum) / static_cast<double>(scores.size());
}

// Multiples of 100 around the scores, so that the ladder's top step always shows.
double floor_hundred(double value) { return 100.0 * std::floor(value / 100.0); }
double ceil_hundred(double value) { return 100.0 * std::ceil(value / 100.0); }

// The smallest of 1, 2, 5, 10, 20, 50, ... that puts at most `slots` labels on `games` games.
int label_step(std::size_t games, int slots) {
  const std::size_t most = static_cast<std::size_t>(std::max(slots, 2));
  for (std::size_t magnitude = 1;; magnitude *= 10) {
    for (std::size_t factor : {1, 2, 5}) {
      const std::size_t step = factor * magnitude;
      // Game 1 and every multiple of the step.
      if (games / step + 1 <= most) return static_cast<int>(step);
    }
  }
}

std::string collapsed(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += c;
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

}  // namespace

GameKind kind_of(const HistoryRecord& record) {
  return {record.game_code, record.way_to_play, record.time_trial};
}

GameKind kind_of(const GameSettings& settings) {
  return {settings.game_code, settings.way_to_play, settings.time_trial_game};
}

std::string short_game_name(int game_code, const TextCatalogue& texts) {
  //: %1 is the function's number, 1 to 21.
  return say(texts,
             is_practice_code(game_code) ? ZQ_TEXT("Progress", "Practice function %1")
                                         //: %1 is the level's number, 1 to 21.
                                         : ZQ_TEXT("Progress", "Algebra level %1"),
             {plain_number(level_number(game_code))});
}

std::string kind_description(const GameKind& kind, const TextCatalogue& texts) {
  //: A kind of game: %1 the game ("Algebra level 4"), %2 the way to play, %3 Ten Problem or Time
  //: Trial Game, as the menus name them.
  return say(texts, ZQ_TEXT("Progress", "%1, %2, %3"),
             {short_game_name(kind.game_code, texts), way_caption(kind.way_to_play, texts),
              texts.text(kind.time_trial ? menu_text::time_trial : menu_text::ten_problem)});
}

int history_day(std::string_view date) {
  if (date.size() != 10 || date[2] != '-' || date[5] != '-') return 0;
  const int month = digits(date, 0, 2), day = digits(date, 3, 2), year = digits(date, 6, 4);
  if (month < 0 || day < 0 || year < 0) return 0;
  return day_of(year, month, day);
}

std::optional<int> typed_day(std::string_view text) {
  int day = 0;
  if (text.size() == 10 && text[4] == '-' && text[7] == '-') {
    const int year = digits(text, 0, 4), month = digits(text, 5, 2), d = digits(text, 8, 2);
    if (year >= 0 && month >= 0 && d >= 0) day = day_of(year, month, d);
  } else {
    day = history_day(text);
  }
  if (day == 0) return std::nullopt;
  return day;
}

std::string iso_date(int day) {
  if (day <= 0) return {};
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", day / 10000, day / 100 % 100, day % 100);
  return text;
}

long RecentAverages::shown() const { return round_down(average); }
long RecentAverages::shown_before() const { return round_down(before); }

std::optional<long> RecentAverages::change() const {
  if (before_count == 0) return std::nullopt;
  return shown() - shown_before();
}

RecentAverages recent_averages(std::span<const std::int16_t> scores) {
  RecentAverages a;
  const std::size_t n = scores.size();
  const std::size_t last = std::min<std::size_t>(n, recent_games);
  const std::size_t before = std::min<std::size_t>(n - last, recent_games);
  a.count = static_cast<int>(last);
  a.average = mean(scores.subspan(n - last));
  a.before_count = static_cast<int>(before);
  a.before = mean(scores.subspan(n - last - before, before));
  return a;
}

std::string ladder_label(int index, bool time_trial, const TextCatalogue& texts) {
  return collapsed(rank_row_caption(index, time_trial, texts));
}

std::string ladder_rank(int index, bool time_trial, const TextCatalogue& texts) {
  const std::string label = ladder_label(index, time_trial, texts);
  const std::size_t blank = label.find(' ');
  return blank == std::string::npos ? label : label.substr(blank + 1);
}

std::vector<GameAxisLabel> game_axis_labels(const std::vector<PlayedGame>& games, int number_slots,
                                            int date_slots) {
  std::vector<GameAxisLabel> labels;
  const std::size_t n = games.size();
  if (n == 0) return labels;
  const int step = label_step(n, number_slots);
  std::vector<std::size_t> numbers{1};
  // A multiple of the step too close to game 1 would print over it.
  for (std::size_t k = static_cast<std::size_t>(step); k <= n; k += static_cast<std::size_t>(step)) {
    if (2 * (k - 1) >= static_cast<std::size_t>(step)) numbers.push_back(k);
  }
  // Dates are wider than numbers: every how-many-th label gets one.
  const std::size_t date_every = date_slots <= 0
                                     ? 0
                                     : (numbers.size() + static_cast<std::size_t>(date_slots) - 1) /
                                           static_cast<std::size_t>(date_slots);
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    GameAxisLabel label;
    label.x = static_cast<double>(numbers[i]);
    label.number = plain_number(static_cast<long>(numbers[i]));
    if (date_every > 0 && i % date_every == 0) label.date = iso_date(games[numbers[i] - 1].day);
    labels.push_back(std::move(label));
  }
  return labels;
}

std::string progress_sentence(std::span<const std::int16_t> scores, const GameKind& kind,
                              const TextCatalogue& texts) {
  if (scores.empty()) return texts.text(ZQ_TEXT("Progress", "No games of this kind yet"));
  std::string games = short_game_name(kind.game_code, texts);
  //: %1 is a game, e.g. "Algebra level 4": the games of it played as Time Trial Games.
  if (kind.time_trial) games = say(texts, ZQ_TEXT("Progress", "%1 Time Trial"), {games});
  //: %1 is the game ("Algebra level 4"), %2 the score.
  if (scores.size() == 1)
    return say(texts, ZQ_TEXT("Progress", "Your first %1 game: %2"), {games, plain_number(scores.front())});
  const RecentAverages a = recent_averages(scores);
  const std::string count = plain_number(a.count);
  const std::string average = plain_number(a.shown());
  const std::optional<long> change = a.change();
  //: The last %1 games (up to 5) of the game %2 ("Algebra level 4") averaged %3.
  if (!change)
    return say(texts, ZQ_TEXT("Progress", "Average of your last %1 %2 games: %3"), {count, games, average});
  // Each way the average moved, against one game before or several, is a sentence of its own.
  const bool one_before = a.before_count == 1;
  const std::string moved = plain_number(*change < 0 ? -*change : *change);
  const std::string before = plain_number(a.before_count);
  //: %1 games of %2 averaged %3, %4 more than the one game before them.
  const Text up =
      one_before ? ZQ_TEXT("Progress", "Average of your last %1 %2 games: %3, up %4 from the game before")
                 //: %1 games of %2 averaged %3, %4 more than the %5 games before them.
                 : ZQ_TEXT("Progress", "Average of your last %1 %2 games: %3, up %4 from the %5 before");
  //: %1 games of %2 averaged %3, %4 less than the one game before them.
  const Text down =
      one_before ? ZQ_TEXT("Progress", "Average of your last %1 %2 games: %3, down %4 from the game before")
                 //: %1 games of %2 averaged %3, %4 less than the %5 games before them.
                 : ZQ_TEXT("Progress", "Average of your last %1 %2 games: %3, down %4 from the %5 before");
  //: %1 games of %2 averaged %3, as the one game before them did.
  const Text same =
      one_before ? ZQ_TEXT("Progress", "Average of your last %1 %2 games: %3, the same as the game before")
                 //: %1 games of %2 averaged %3, as the %5 games before them did.
                 : ZQ_TEXT("Progress", "Average of your last %1 %2 games: %3, the same as the %5 before");
  const Text& sentence = *change > 0 ? up : *change < 0 ? down : same;
  return say(texts, sentence, {count, games, average, moved, before});
}

ProgressChart make_progress_chart(const std::vector<PlayedGame>& games, const GameKind& kind,
                                  int number_slots, int date_slots, const TextCatalogue& texts) {
  ProgressChart chart;
  std::vector<std::int16_t> scores;
  scores.reserve(games.size());
  for (const PlayedGame& g : games) scores.push_back(g.score);

  chart.scores.reserve(scores.size());
  chart.moving_average.reserve(scores.size());
  long window = 0;
  for (std::size_t i = 0; i < scores.size(); ++i) {
    const double x = static_cast<double>(i + 1);
    chart.scores.push_back({x, static_cast<double>(scores[i])});
    window += scores[i];
    if (i >= recent_games) window -= scores[i - recent_games];
    const std::size_t in_window = std::min<std::size_t>(i + 1, recent_games);
    chart.moving_average.push_back({x, static_cast<double>(window) / static_cast<double>(in_window)});
  }

  // The chart always shows the ladder from its second step to its top, and every score.
  const bool time_trial = kind.time_trial;
  double lowest = rank_threshold(1, time_trial);
  double highest = rank_threshold(rank_count - 1, time_trial);
  if (!scores.empty()) {
    const auto best = std::max_element(scores.begin(), scores.end());
    chart.best = chart.scores[static_cast<std::size_t>(best - scores.begin())];
    lowest = std::min<double>(lowest, *std::min_element(scores.begin(), scores.end()));
    highest = std::max<double>(highest, *best);
  }
  chart.y_low = floor_hundred(lowest - 50);
  chart.y_high = ceil_hundred(highest + 50);
  chart.x_low = 0;
  chart.x_high = static_cast<double>(scores.size() + 1);

  for (int i = 0; i < rank_count; ++i) {
    RankBand band;
    band.index = i;
    band.low = i == 0 ? chart.y_low : rank_threshold(i, time_trial);
    band.high = i + 1 < rank_count ? rank_threshold(i + 1, time_trial) : chart.y_high;
    band.label = ladder_label(i, time_trial, texts);
    chart.bands.push_back(std::move(band));
  }

  chart.x_labels = game_axis_labels(games, number_slots, date_slots);
  chart.sentence = progress_sentence(scores, kind, texts);
  return chart;
}

std::vector<PlayedGame> PlayerGames::of_kind(const GameKind& kind) const {
  std::vector<PlayedGame> out;
  for (std::size_t i = 0; i < games.size(); ++i) {
    if (kinds[i] == kind) out.push_back(games[i]);
  }
  return out;
}

std::vector<std::int16_t> PlayerGames::game_codes() const {
  std::vector<std::int16_t> codes;
  // A player plays one game many times over before the next: each run counts once before the
  // sort, which then has a handful of codes to order rather than every game.
  for (const GameKind& k : kinds) {
    if (codes.empty() || codes.back() != k.game_code) codes.push_back(k.game_code);
  }
  std::sort(codes.begin(), codes.end());
  codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
  return codes;
}

PlayerGames read_player_games(const HistoryReader& history, const std::string& player_name) {
  PlayerGames player;
  player.counts = history.for_each_record([&](const HistoryRecordView& record) {
    if (record.name != player_name) return;
    player.kinds.push_back({record.game_code, record.way_to_play, record.time_trial});
    player.games.push_back({record.score, history_day(record.date)});
  });
  return player;
}

}  // namespace zenquo
