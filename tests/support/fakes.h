// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Stand-ins for the outside world: a clock a test moves by hand, draws a test fixes, a sound sink
// that records what was played, and a history kept in memory.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <ostream>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "app/clock.h"
#include "app/game_settings.h"
#include "app/history_store.h"
#include "app/random_source.h"
#include "app/sound.h"

namespace zenquo::testing {

class FakeClock final : public Clock {
 public:
  double now() const override { return seconds; }
  LocalDate today() const override { return date; }
  int time_of_day() const override { return time; }
  void advance(double s) { seconds += s; }

  double seconds = 1000.0;
  LocalDate date{2001, 3, 7};
  int time = 14 * 3600 + 5 * 60 + 9;  // 14:05:09, until a test moves it
};

// Returns the scripted values in order, then falls back to a fixed generator, so a test fixes
// only the draws it cares about. Seeding from the clock changes nothing.
class ScriptedRandom final : public RandomSource {
 public:
  ScriptedRandom() = default;
  explicit ScriptedRandom(std::vector<double> values) : values_(values.begin(), values.end()) {}
  double next() override {
    ++draws;
    if (values_.empty()) return fallback_.next();
    double v = values_.front();
    values_.pop_front();
    return v;
  }
  void seed_from_clock() override { ++seedings; }
  void push(double v) { values_.push_back(v); }
  std::size_t remaining() const { return values_.size(); }

  int draws = 0;
  int seedings = 0;

 private:
  std::deque<double> values_;
  GameRandom fallback_{12345};
};

// A value r that makes int(k * r) + m come out as `value`.
inline double r_for(int value, int k, int m = 0) { return (value - m + 0.5) / k; }

// The plain alert beep: no cue, so nothing a test can take for one.
struct Beep {
  bool operator==(const Beep&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, const Beep&) { return out << "beep"; }

// One thing sent to the sink: a cue or the beep.
using SoundEvent = std::variant<Cue, Beep>;

class RecordingSound final : public SoundSink {
 public:
  void play(Cue cue) override { events.emplace_back(cue); }
  void beep() override { events.emplace_back(Beep{}); }
  int count(Cue cue) const { return count_of(SoundEvent{cue}); }
  int beeps() const { return count_of(SoundEvent{Beep{}}); }
  void clear() { events.clear(); }
  std::vector<SoundEvent> events;

 private:
  int count_of(const SoundEvent& event) const {
    return static_cast<int>(std::count(events.begin(), events.end(), event));
  }
};

// One finished game as a history keeps it.
struct KeptGame {
  std::string name;
  LocalDate date;
  std::int16_t game_code = 101;
  bool time_trial = false;
  std::int16_t score = 0;
  std::int16_t hint_delay = 30;
  std::int16_t way_to_play = 0;
  bool operator==(const KeptGame&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, const KeptGame& g) {
  return out << '"' << g.name << "\" " << g.date.month << '-' << g.date.day << '-' << g.date.year << ' '
             << g.game_code << (g.time_trial ? " time trial " : " ten problems ") << g.score << " hint "
             << g.hint_delay << " way " << g.way_to_play;
}

// The history in memory: keeps every game appended, in order, collects the scores of a kind of
// game by the rule the history file follows (the exact name, game code, time trial flag and way
// to play; the hint delay plays no part), and hands every game to a reader as the file would.
class FakeHistory final : public HistoryStore {
 public:
  bool prepare() override { return !full; }
  std::vector<std::string> known_players() const override {
    std::vector<std::string> names;
    for (const KeptGame& g : games)
      if (!g.name.empty() && std::find(names.begin(), names.end(), g.name) == names.end())
        names.push_back(g.name);
    return names;
  }
  void restore_player_settings(GameSettings& s, const std::string& name) const override {
    for (const KeptGame& g : games)
      if (g.name == name)
        restore_from_last_game(s,
                               {g.name, "", g.game_code, g.time_trial, g.score, g.hint_delay, g.way_to_play});
  }
  bool append(const GameSettings& s, std::int16_t score, const Clock& clock) override {
    if (full) return false;
    games.push_back(
        {s.player_name, clock.today(), s.game_code, s.time_trial_game, score, s.hint_delay, s.way_to_play});
    return true;
  }
  std::vector<std::int16_t> collect_game_scores(const GameSettings& s) const override {
    std::vector<std::int16_t> scores;
    for (const KeptGame& g : games) {
      if (g.name == s.player_name && g.game_code == s.game_code && g.time_trial == s.time_trial_game &&
          g.way_to_play == s.way_to_play) {
        scores.push_back(g.score);
      }
    }
    return scores;
  }
  HistoryReadCounts read_records(const HistoryStretch&, HistoryRecordCallback on_record,
                                 void* context) const override {
    HistoryReadCounts counts;
    counts.readable = true;
    for (const KeptGame& g : games) {
      char date[16];
      std::snprintf(date, sizeof date, "%02d-%02d-%04d", g.date.month, g.date.day, g.date.year);
      on_record(context, {g.name, date, g.game_code, g.time_trial, g.score, g.hint_delay, g.way_to_play});
      ++counts.records;
    }
    return counts;
  }

  std::vector<KeptGame> games;
  // Every append fails while set, as on a full disk or in a read-only folder.
  bool full = false;
};

}  // namespace zenquo::testing
