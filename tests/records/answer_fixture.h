// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An answer of every field set, its line as written, and whole-file readings of the answer file.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "records/answer_file.h"

namespace zenquo::testing {

// Function 3 of the Practice Game, Calculate Value, a Ten Problem Game.
inline AnswerRecord sample_answer(const std::string& player = "Alex Doe") {
  AnswerRecord a;
  a.date = {2001, 3, 7};
  a.time_of_day = (14 * 60 + 5) * 60 + 9;
  a.player = player;
  a.game_code = 103;
  a.way_to_play = calculate_value;
  a.option = ten_problem_game;
  a.function = 3;
  a.variant = 5;
  a.a = 3;
  a.b = -2;
  a.c = 0;
  a.right = true;
  a.first_try = true;
  a.tenths = 123;
  a.hints = 0;
  a.points = 119;
  return a;
}

inline const std::string sample_line =
    "2001-03-07,14:05:09,103,0,1,3,5,3,-2,0,1,1,12.3,0,119,\"Alex Doe\"\r\n";

inline std::string describe(const AnswerRecord& r) {
  std::ostringstream out;
  out << r.date.year << "-" << r.date.month << "-" << r.date.day << " t=" << r.time_of_day << " [" << r.player
      << "] code=" << r.game_code << " way=" << r.way_to_play << " option=" << r.option << " f=" << r.function
      << " v=" << r.variant << " a=" << r.a << " b=" << r.b << " c=" << r.c << " right=" << r.right
      << " first=" << r.first_try << " tenths=" << r.tenths << " hints=" << r.hints << " points=" << r.points
      << " time=" << static_cast<int>(r.time_allowance);
  return out.str();
}

struct AnswerReading {
  AnswerReadCounts counts;
  std::vector<AnswerRecord> records;
};

inline AnswerReading read_answers(const std::string& path) {
  AnswerReading reading;
  reading.counts = for_each_answer_record(path, [&](const AnswerRecord& r) { reading.records.push_back(r); });
  return reading;
}

}  // namespace zenquo::testing
