// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A player's progress over many games, from the history file alone: the scores of one kind of
// game in the order played, their moving average, the rank ladder of the score summary as bands,
// and a sentence that says what changed. The Progress window and the class report both take
// their figures from here.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/game_settings.h"
#include "app/history_store.h"
#include "app/text_catalogue.h"
#include "records/history_file.h"

namespace zenquo {

// Scores are comparable only within one kind of game, as on the score summary: the same game
// code, way to play, and Ten Problem or Time Trial. The hint delay plays no part.
struct GameKind {
  std::int16_t game_code = 101;
  std::int16_t way_to_play = calculate_value;
  bool time_trial = false;
  friend bool operator==(const GameKind&, const GameKind&) = default;
};

GameKind kind_of(const HistoryRecord& record);
GameKind kind_of(const GameSettings& settings);

// "Practice function 5", "Algebra level 4".
std::string short_game_name(int game_code, const TextCatalogue& texts);
// "Algebra level 4, Calculate Value, Ten Problem Game".
std::string kind_description(const GameKind& kind, const TextCatalogue& texts);

// Days are numbers yyyymmdd, so that they compare in calendar order; 0 is no date.
// The history's "MM-DD-YYYY"; 0 when the field is not a real date.
int history_day(std::string_view date);
// A date typed by a user, "YYYY-MM-DD" or the history's own "MM-DD-YYYY".
std::optional<int> typed_day(std::string_view text);
// "2026-12-13"; empty for 0.
std::string iso_date(int day);

// The averages the progress sentence and the report's trend compare: the last five scores and
// the up to five before them.
inline constexpr int recent_games = 5;
struct RecentAverages {
  int count = 0;  // games among the last five (fewer when fewer were played)
  double average = 0;
  int before_count = 0;  // games among the five before those
  double before = 0;
  // Both as shown: the integer part, as the score summary shows its average.
  long shown() const;
  long shown_before() const;
  // How far the shown average moved from the one before; none without games before.
  std::optional<long> change() const;
};
RecentAverages recent_averages(std::span<const std::int16_t> scores);

// One game of a player, as the chart places it.
struct PlayedGame {
  std::int16_t score = 0;
  int day = 0;
};

struct ChartPoint {
  double x = 0;  // the game's number, 1 for the first game of the kind
  double y = 0;
  friend bool operator==(const ChartPoint&, const ChartPoint&) = default;
};

// One step of the rank ladder, from its threshold up to the next one (or the top of the chart).
struct RankBand {
  int index = 0;
  double low = 0;
  double high = 0;
  std::string label;  // the ladder row, e.g. "800 LEARNER"
};

// A tick of the game axis: the game's number, and its date where there is room for dates.
struct GameAxisLabel {
  double x = 0;
  std::string number;
  std::string date;  // ISO; empty when dates do not fit or the record has none
};

struct ProgressChart {
  std::vector<ChartPoint> scores;
  // At each game, the mean of the up to five games ending with it.
  std::vector<ChartPoint> moving_average;
  // The first game that reached the best score.
  std::optional<ChartPoint> best;
  std::vector<RankBand> bands;  // lowest first
  double x_low = 0, x_high = 1;
  double y_low = 0, y_high = 0;
  std::vector<GameAxisLabel> x_labels;
  std::string sentence;
};

// `games` of one kind in the order played. `number_slots` and `date_slots` are how many game
// numbers and how many dates fit along the axis.
ProgressChart make_progress_chart(const std::vector<PlayedGame>& games, const GameKind& kind,
                                  int number_slots, int date_slots, const TextCatalogue& texts);

// The game axis alone: at most `number_slots` labels at round game numbers; dates on at most
// `date_slots` of them.
std::vector<GameAxisLabel> game_axis_labels(const std::vector<PlayedGame>& games, int number_slots,
                                            int date_slots);

// "Average of your last 5 Algebra level 4 games: 1005, up 85 from the 5 before".
std::string progress_sentence(std::span<const std::int16_t> scores, const GameKind& kind,
                              const TextCatalogue& texts);

// The ladder row of `index` without its alignment blanks ("800 LEARNER"), and the rank's word on
// the ladder ("LEARNER"): the score summary's rows are the one definition of both.
std::string ladder_label(int index, bool time_trial, const TextCatalogue& texts);
std::string ladder_rank(int index, bool time_trial, const TextCatalogue& texts);

// Every game of one player in the history, in file order.
struct PlayerGames {
  std::vector<GameKind> kinds;  // parallel to games
  std::vector<PlayedGame> games;
  HistoryReadCounts counts;

  // The games of one kind, in order.
  std::vector<PlayedGame> of_kind(const GameKind& kind) const;
  // The game codes played, lowest first.
  std::vector<std::int16_t> game_codes() const;
};
// Names are compared exactly, as everywhere in the game.
PlayerGames read_player_games(const HistoryReader& history, const std::string& player_name);

}  // namespace zenquo
