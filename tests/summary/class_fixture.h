// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small class history: a player with a dozen games and one of another game, a player whose
// name holds a comma, a player with one game, a player with only Time Trials, a name in UTF-8,
// and lines that are not records (junk, text where a number belongs, a torn line, a blank line).
#include <cstdio>
#include <string>
#include <vector>

#include "records/history_file.h"
#include "support/fakes.h"

namespace zenquo::testing {

struct FixtureGame {
  const char* name;
  const char* date;
  int game_code;
  bool time_trial;
  int score;
  int way_to_play;
};

// In the order the games ended.
inline const std::vector<FixtureGame> class_games = {
    {"Ann Lee", "01-04-2026", 101, false, 700, 0},   {"Ann Lee", "01-05-2026", 205, false, 850, 0},
    {"Tia Ng", "01-05-2026", 212, true, 300, 0},     {"Ann Lee", "01-06-2026", 205, false, 870, 0},
    {"Doe, Alex", "01-06-2026", 110, false, 780, 2}, {"Tia Ng", "01-06-2026", 212, true, 420, 0},
    {"Ann Lee", "01-07-2026", 205, false, 910, 0},   {"Tia Ng", "01-07-2026", 212, true, 380, 0},
    {"Ann Lee", "01-08-2026", 205, false, 905, 0},   {"Tia Ng", "01-08-2026", 212, true, 460, 0},
    {"Ann Lee", "01-09-2026", 205, false, 940, 0},   {"Doe, Alex", "01-09-2026", 110, false, 820, 2},
    {"Tia Ng", "01-09-2026", 212, true, 510, 0},     {"Ann Lee", "01-10-2026", 205, false, 960, 0},
    {"Sam", "01-10-2026", 203, false, 640, 1},       {"Tia Ng", "01-10-2026", 212, true, 490, 0},
    {"Ann Lee", "01-11-2026", 205, false, 990, 0},   {"Tia Ng", "01-11-2026", 212, true, 620, 0},
    {"Ann Lee", "01-12-2026", 205, false, 1010, 0},  {"Doe, Alex", "01-12-2026", 110, false, 800, 2},
    {"Ann Lee", "01-13-2026", 205, false, 1005, 0},  {"Zo\xc3\xab Brandt", "01-13-2026", 101, false, 900, 0},
    {"Ann Lee", "01-14-2026", 205, false, 1040, 0},  {"Zo\xc3\xab Brandt", "01-14-2026", 101, false, 950, 0},
    {"Ann Lee", "01-15-2026", 205, false, 1060, 0},  {"Ann Lee", "01-16-2026", 205, false, 1100, 0},
};

// Lines no reader takes for a record, and where they stand among the games.
inline const std::vector<std::pair<std::size_t, std::string>> class_faults = {
    {3, "junk line\r\n"},
    {9, "\"Ann Lee\",\"01-08-2026\",205,#FALSE#,abc,30,0\r\n"},
    {15, "\r\n"},
    {20, "\"Torn\",\"01-1\r\n"},
};

inline std::string history_line(const FixtureGame& g) {
  HistoryRecord r;
  r.name = g.name;
  r.date = g.date;
  r.game_code = static_cast<std::int16_t>(g.game_code);
  r.time_trial = g.time_trial;
  r.score = static_cast<std::int16_t>(g.score);
  r.hint_delay = 30;
  r.way_to_play = static_cast<std::int16_t>(g.way_to_play);
  return format_history_line(r);
}

inline std::string history_of(const std::vector<FixtureGame>& games,
                              const std::vector<std::pair<std::size_t, std::string>>& faults = {}) {
  std::string bytes;
  for (std::size_t i = 0; i < games.size(); ++i) {
    for (const auto& [at, line] : faults) {
      if (at == i) bytes += line;
    }
    bytes += history_line(games[i]);
  }
  return bytes;
}

inline std::string class_history() { return history_of(class_games, class_faults); }

// The fixture's games in a history kept in memory, for what needs only its records.
inline FakeHistory class_store() {
  FakeHistory store;
  for (const FixtureGame& g : class_games) {
    int month = 0, day = 0, year = 0;
    std::sscanf(g.date, "%d-%d-%d", &month, &day, &year);
    store.games.push_back({g.name,
                           {year, month, day},
                           static_cast<std::int16_t>(g.game_code),
                           g.time_trial,
                           static_cast<std::int16_t>(g.score),
                           30,
                           static_cast<std::int16_t>(g.way_to_play)});
  }
  return store;
}

// The report of the whole fixture, byte for byte, as a program reads it (--raw).
inline const std::string class_csv_raw =
    "\"Name\",\"Games played\",\"Last game date\",\"Last game\",\"Best score\",\"Average of last "
    "5\",\"Rank\",\"Trend\"\r\n"
    "\"Ann Lee\",13,\"2026-01-16\",\"Algebra level 4, Calculate Value, Ten Problem "
    "Game\",1100,1043,\"CALCULATOR\",+102\r\n"
    "\"Doe, Alex\",3,\"2026-01-12\",\"Practice function 10, Figure Formula and Calculate, Ten Problem "
    "Game\",820,800,"
    "\"LEARNER\",\r\n"
    "\"Sam\",1,\"2026-01-10\",\"Algebra level 2, Choose Formula, Ten Problem Game\",640,640,\"NOVICE\",\r\n"
    "\"Tia Ng\",7,\"2026-01-11\",\"Algebra level 11, Calculate Value, Time Trial "
    "Game\",620,492,\"CALCULATOR\",+132\r\n"
    "\"Zo\xc3\xab Brandt\",2,\"2026-01-14\",\"Practice function 1, Calculate Value, Ten Problem "
    "Game\",950,925,"
    "\"VETERAN\",\r\n";
// The same for a spreadsheet: none of its names starts a formula, so only the byte-order mark
// comes in front.
inline const std::string class_csv = "\xEF\xBB\xBF" + class_csv_raw;

}  // namespace zenquo::testing
