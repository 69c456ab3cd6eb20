// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One answered problem, as the answer file keeps it (records/answer_file.h) and as the mastery
// rules learn from it. It lives here, below the records, so that the rules that judge a pupil
// never need to know where the answers are kept.
#include <cstdint>
#include <string>

#include "app/clock.h"
#include "app/game_settings.h"

namespace zenquo {

// The longest time taken an answer keeps: some three years, in tenths of a second.
inline constexpr std::int32_t max_answer_tenths = 999999999;

struct AnswerRecord {
  LocalDate date;                // the local date the answer was given
  std::int32_t time_of_day = 0;  // seconds since local midnight, 0 to 86399
  std::string player;            // exactly as the history file names the player
  std::int16_t game_code = first_practice_code;
  std::int16_t way_to_play = calculate_value;
  std::int16_t option = ten_problem_game;  // the game type: Ten Problem, Time Trial or Combat
  std::int16_t function = 1;               // 1 .. function_count
  std::int16_t variant = 1;                // 1 .. variant_count, one of the function's variants
  std::int16_t a = 0;
  std::int16_t b = 0;
  std::int16_t c = 0;
  bool right = false;
  bool first_try = true;
  std::int32_t tenths = 0;  // time taken, in tenths of a second, at most max_answer_tenths
  std::int16_t hints = 0;   // hints shown when the answer was given, 0 to 4
  std::int16_t points = 0;  // what the answer earned, negative for a wrong one
  // The time the game gave (Settings > Time): a game with more time, or none, is kept apart from
  // the timed ones.
  TimeAllowance time_allowance = TimeAllowance::normal;

  bool operator==(const AnswerRecord&) const = default;
};

// Whether every field lies in its range: a real date and time, a game code, way to play and
// option the game can be set to, a variant of the function, at most four hints, a time taken
// from 0 to max_answer_tenths. A record out of range would mislead the rules that learn from it.
bool is_valid_answer(const AnswerRecord& record);

// Days since 1 January 1970 on the proleptic Gregorian calendar: the distance of two dates.
std::int32_t day_number(const LocalDate& date);

}  // namespace zenquo
