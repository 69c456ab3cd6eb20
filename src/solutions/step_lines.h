// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared by the two halves of the step procedures; not part of the subsystem's interface.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "app/game_settings.h"
#include "app/number_text.h"
#include "app/rounding.h"
#include "catalogue/problem.h"

namespace zenquo::solution_steps {

// The numbers of the column being explained: z is the value the last line must reach.
struct Column {
  std::int16_t x;
  std::int16_t y;
  std::int16_t z;
};

// Line 0 when the formula had to be found: the formula text of the problem follows it.
inline constexpr std::string_view formula_step = "  determine the correct formula: ";

// When the formula had to be found, a handful of literals of functions 1 to 4 read differently.
enum class Form { formula_given, formula_found };

// Collects the lines of one solution. A line's step number is always its index + 1, so the
// figure-formula solutions, which put the formula on line 0, renumber every later step for free.
class StepLines {
 public:
  // after_number is the literal that follows "Step n." (blanks included); each further piece is
  // either literal text or a number, written as plain number text.
  template <typename... Pieces>
  void add(std::string_view after_number, const Pieces&... pieces) {
    std::string line = "Step " + plain_number(static_cast<long>(lines_.size()) + 1) + ".";
    line += after_number;
    (append(line, pieces), ...);
    lines_.push_back(std::move(line));
  }
  std::vector<std::string> take() { return std::move(lines_); }

 private:
  template <typename Piece>
  static void append(std::string& line, const Piece& piece) {
    if constexpr (std::is_arithmetic_v<Piece>) {
      // Every number in a step is whole, so a floating-point piece would print like its integer.
      line += plain_number(static_cast<long>(piece));
    } else {
      line += std::string_view(piece);
    }
  }

  std::vector<std::string> lines_;
};

// The game's numbers are 16 bits; the generator's ranges keep every step well inside them, and
// going through int first keeps even a corrupt caption from overflowing the C++ arithmetic.
inline std::int16_t mul16(int a, int b) { return saturate16(static_cast<long>(a) * b); }
inline std::int16_t add16(int a, int b) { return saturate16(static_cast<long>(a) + b); }
inline std::int16_t abs16(int a) { return saturate16(a < 0 ? -static_cast<long>(a) : a); }

// A quotient is taken in floating point and kept in single precision; whole_part drops its
// fraction toward zero (-62.5 gives -62), which is how the game drops a remainder. Callers never
// pass a divisor of 0.
struct Quotient {
  float partial_result;
  std::int16_t whole_part;
  bool whole() const { return partial_result == whole_part; }
};
inline Quotient divide(int dividend, int divisor) {
  const float partial = static_cast<float>(static_cast<double>(dividend) / divisor);
  return {partial, saturate16(truncate_toward_zero(partial))};
}

// --- Steps that several functions share ---------------------------------------------------------
// Each writes one line (or none) and returns the value it reached. The literal is the text after
// "Step n.", blanks included; the blanks differ from function to function by design.

// literal {v} " = " {|v|}
std::int16_t absolute_value_step(StepLines& out, std::string_view literal, std::int16_t v);
// literal {left} " times  " {right} " = " {left·right}: squares, products and parameter terms.
std::int16_t times_step(StepLines& out, std::string_view literal, std::int16_t left, std::int16_t right);
// literal {v} " x " {v} " x " {v} " = " {v·v·v}
std::int16_t cube_step(StepLines& out, std::string_view literal, std::int16_t v);
// literal {v} " x " {v} " x " {v} "| = " {|v·v·v|}: the literal ends in the opening bar.
std::int16_t absolute_cube_step(StepLines& out, std::string_view literal, std::int16_t v);

// The step that divides and drops the remainder reads one way when the quotient is whole and
// another when a remainder was dropped: before {dividend} "/" {divisor} after " = " {whole part}.
struct DivideWording {
  std::string_view whole_before;
  std::string_view whole_after;
  std::string_view dropped_before;
  std::string_view dropped_after;
};
// Returns the whole part, or nothing for a divisor of 0. The generator turns every 0 in a divisor
// row into 1; should a 0 ever get here, the solution stops before the division rather than show
// a false quotient.
std::optional<std::int16_t> divide_step(StepLines& out, const DivideWording& wording, int dividend,
                                        int divisor);

// The last step of the functions whose multiplier a is 1 below level 21: "   compute " {a}
// " times " {value} " = " {z}, only when a is not 1.
void multiplier_step(StepLines& out, std::int16_t a, std::int16_t value, std::int16_t z);
// How every quotient function ends: the divide step, then the multiplier step on its whole part.
void divide_then_multiplier_steps(StepLines& out, const DivideWording& wording, int dividend, int divisor,
                                  std::int16_t a, std::int16_t z);
// The last step of the averages, whose offset a is 0 below level 21: "   compute " {a} " plus "
// {value} " = " {z}, only when a is not 0.
void offset_step(StepLines& out, std::int16_t a, std::int16_t value, std::int16_t z);

// The ending of the functions a·(term) + b: a times the term in a step of its own only when a is
// not 1, then b added, only when b is not 0, in words that say whether a was there.
struct TimesAPlusBWording {
  std::string_view times_a;     // "  compute the value of ax:    "
  std::string_view add_b;       // when a = 1: "  now add x to b:   "
  std::string_view add_b_to_a;  // otherwise: "  now add ax to b:   "
};
void times_a_plus_b_steps(StepLines& out, const TimesAPlusBWording& wording, std::int16_t a, std::int16_t b,
                          std::int16_t term, std::int16_t z);

// The four shapes of a·(x term) + b·(y term) + c, chosen by whether a and b are 1 (neither is
// ever 0): a parameter's term gets a step of its own only when the parameter is not 1, the two
// terms are added, and c, only when it is not 0, is added last.
struct SumWording {
  std::string_view sum;    // adds the two terms
  std::string_view add_c;  // adds c to that sum
};
struct ThreeParameterWording {
  std::string_view times_a;  // a times the x term
  std::string_view times_b;  // b times the y term
  SumWording x_and_y;        // a = 1, b = 1
  SumWording x_and_b_term;   // a = 1, b not 1
  SumWording a_term_and_y;   // a not 1, b = 1
  SumWording a_and_b_terms;  // neither is 1
};
// The terms of one column. y_term_step writes the y term's own step; it runs only when the y term
// is used as it stands or after the x term's a step (a = 1 or b = 1), so the other shape takes
// |y|, y² or y³ inside the b step, shown there as y_term_unstepped.
struct ThreeParameterTerms {
  std::int16_t x_term;
  std::int16_t y_term;
  std::function<void(StepLines&)> y_term_step;
  std::string y_term_unstepped;
};
void three_parameter_steps(StepLines& out, const ThreeParameterWording& wording,
                           const ThreeParameterTerms& terms, const ProblemFields& problem, std::int16_t z);

void calculation_steps_1_11(StepLines& out, const ProblemFields& problem, Column column, Form form);
void calculation_steps_12_21(StepLines& out, const ProblemFields& problem, Column column);

}  // namespace zenquo::solution_steps
