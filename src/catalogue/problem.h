// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The open problem: a group of the board's fields, written by the generator and read by the
// layout, the hints, the answer checks and the solutions.
#include <array>
#include <cstdint>
#include <string>

namespace zenquo {

inline constexpr int answer_square_count = 5;
inline constexpr int first_answer_square = 24;
inline constexpr int last_answer_square = first_answer_square + answer_square_count - 1;

// Captions of puzzle_square 0..28: 0-7 the x row, 8-15 the y row, 16-23 the z row, 24-28 the
// answer squares. Once a problem is laid out they are the only store of the x and z rows.
using SquareCaptions = std::array<std::string, last_answer_square + 1>;

// A problem is a table of eight columns; column k is squares x_square(k), y_square(k), z_square(k).
inline constexpr int column_count = 8;
inline constexpr int x_square(int column) { return column - 1; }
inline constexpr int y_square(int column) { return column + 7; }
inline constexpr int z_square(int column) { return column + 15; }

struct ProblemFields {
  std::int16_t function_code = 0;   // practice_code_base + family
  std::int16_t variant_number = 0;  // from 1 to variant_count
  std::int16_t second_variant = 0;  // families 1, 2, 5, 6, 12
  bool formula_in_x = false;        // families 7, 8, 9
  bool uses_x = false;              // families 13..16
  std::int16_t param_a = 0;
  std::int16_t param_b = 0;
  std::int16_t param_c = 0;
  std::array<std::int16_t, 9> y_values{};  // entries 1..8
  // The x row as drawn, entries 1..8. In Calculate Value the board shows the asked column in
  // column 1's squares, and this is the only place column 1's own x is kept.
  std::array<std::int16_t, 9> x_values{};
  std::string formula_text;
  std::int16_t missing_column = 0;  // column 1..8
  std::int16_t correct_answer = 0;
  std::int16_t other_value = 0;
  std::array<std::int16_t, answer_square_count + 1> answer_values{};  // entries 1..5
  std::string correct_formula_text;
  std::array<std::string, 5> hint_text{};  // entries 1..4
  std::int16_t hint_stage = 0;
};

}  // namespace zenquo
