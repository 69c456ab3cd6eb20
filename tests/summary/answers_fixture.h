// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small class's answers, each band of the report by function plain from the answers alone: three
// clean answers in a row make a function sure, only wrong answers leave it at not yet, and only
// right ones in a way to play leave the pupil learning.
#include <cstdio>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "records/answer_file.h"

namespace zenquo::testing {

enum class Given { wrong, helped, clean };

struct FixtureAnswer {
  const char* name;
  const char* date;  // YYYY-MM-DD
  int seconds;       // of the day
  int way;
  int function;
  Given given;
};

inline AnswerRecord answer_record(const FixtureAnswer& a) {
  AnswerRecord r;
  std::sscanf(a.date, "%d-%d-%d", &r.date.year, &r.date.month, &r.date.day);
  r.time_of_day = a.seconds;
  r.player = a.name;
  r.way_to_play = static_cast<std::int16_t>(a.way);
  r.game_code = static_cast<std::int16_t>(practice_code(a.function));
  r.function = static_cast<std::int16_t>(a.function);
  for (int v = 1; v <= variant_count; ++v) {
    if (family_of_variant(v) == a.function) {
      r.variant = static_cast<std::int16_t>(v);
      break;
    }
  }
  r.right = a.given != Given::wrong;
  r.first_try = a.given != Given::helped;
  r.hints = 0;
  r.tenths = 123;
  r.points = static_cast<std::int16_t>(r.right ? 100 : -20);
  return r;
}

inline std::string answers_of(const std::vector<FixtureAnswer>& answers) {
  std::string bytes;
  for (const FixtureAnswer& a : answers) bytes += format_answer_line(answer_record(a));
  return bytes;
}

// Ann: sure of function 1, not yet in 2 and 3 after five answers each (needs help), and learning
// function 5 in Figure Formula and Calculate. Alex: not yet in two functions, but after four answers
// each (no help yet). Bo: sure of function 1, not yet in function 2 alone.
inline std::vector<FixtureAnswer> class_answers() {
  std::vector<FixtureAnswer> answers;
  int second = 9 * 3600;
  const auto add = [&](const char* name, const char* date, int way, int function, Given given, int times) {
    for (int i = 0; i < times; ++i) answers.push_back({name, date, second++, way, function, given});
  };
  add("Ann Lee", "2026-01-05", 0, 1, Given::clean, 3);
  add("Bo", "2026-01-05", 0, 1, Given::clean, 3);
  add("Ann Lee", "2026-01-06", 0, 2, Given::wrong, 5);
  add("Doe, Alex", "2026-01-06", 1, 2, Given::wrong, 4);
  add("Ann Lee", "2026-01-07", 0, 3, Given::wrong, 5);
  add("Doe, Alex", "2026-01-07", 1, 3, Given::wrong, 4);
  add("Bo", "2026-01-07", 0, 2, Given::wrong, 5);
  add("Ann Lee", "2026-01-08", 2, 5, Given::clean, 2);
  add("Ann Lee", "2026-01-08", 2, 5, Given::helped, 1);
  return answers;
}

// One row of the report by function's CSV: the bands named, every other function not seen.
inline std::string function_row(const std::string& fields_before_bands,
                                const std::vector<std::pair<int, const char*>>& bands, bool needs_help) {
  std::string line = fields_before_bands;
  for (int f = 1; f <= 21; ++f) {
    const char* band = "not seen";
    for (const auto& [function, word] : bands) {
      if (function == f) band = word;
    }
    line += ",\"" + std::string(band) + "\"";
  }
  line += needs_help ? ",\"yes\"\r\n" : ",\"no\"\r\n";
  return line;
}

inline std::string function_header(bool with_roster) {
  std::string line = with_roster ? "\"Name\",\"Id\",\"Group\",\"Way to play\",\"Answers\""
                                 : "\"Name\",\"Way to play\",\"Answers\"";
  for (int f = 1; f <= 21; ++f) line += ",\"Function " + std::to_string(f) + "\"";
  return line + ",\"Needs help\"\r\n";
}

}  // namespace zenquo::testing
