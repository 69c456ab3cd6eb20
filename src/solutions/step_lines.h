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
#include "app/text_catalogue.h"
#include "catalogue/problem.h"

namespace zenquo::solution_steps {

// The numbers of the column being explained: z is the value the last line must reach.
struct Column {
  std::int16_t x;
  std::int16_t y;
  std::int16_t z;
};

// Every step is one template: the words after "Step n." with the step's numbers as %1, %2, ... so
// that a language may put them where it needs them. The blanks at the start of a step, two or
// three, and inside it vary from function to function by design.
//: %1 is the step's number, %2 the step, which begins with its own blanks.
inline constexpr Text step_line = ZQ_TEXT("Steps", "Step %1.%2");

// Line 0 when the formula had to be found: %1 is the formula text of the problem.
//: %1 is the problem's formula as shown under the table.
inline constexpr Text formula_step = ZQ_TEXT("Steps", "  determine the correct formula: %1");

// Steps that both halves of the procedures word alike.
//: %1 is a value, %2 its absolute value.
inline constexpr Text absolute_value_wide = ZQ_TEXT("Steps", "   compute the absolute value of %1 = %2");
//: %1 and %2 are the value, %3 its square.
inline constexpr Text x_squared = ZQ_TEXT("Steps", "  compute the value of x\u00b2 :    %1 times  %2 = %3");
inline constexpr Text y_squared = ZQ_TEXT("Steps", "  compute the value of y\u00b2 :    %1 times  %2 = %3");
//: %1 is a, %2 the value, %3 their product.
inline constexpr Text times_ax = ZQ_TEXT("Steps", "  compute the value of ax:    %1 times  %2 = %3");
inline constexpr Text times_a_abs_x = ZQ_TEXT("Steps", "  compute the value of a|x|:    %1 times  %2 = %3");
//: %1 is the dividend, %2 the divisor, %3 the quotient, which is whole.
inline constexpr Text whole_quotient = ZQ_TEXT("Steps", "  compute %1/%2 = %3");

// When the formula had to be found, a handful of steps of functions 1 to 4 read differently.
enum class Form { formula_given, formula_found };

// Collects the lines of one solution. A line's step number is always its index + 1, so the
// figure-formula solutions, which put the formula on line 0, renumber every later step for free.
class StepLines {
 public:
  explicit StepLines(const TextCatalogue& texts) : texts_(texts) {}

  // One line: `step` filled with the pieces in order, each either text or a number written as
  // plain number text, after "Step n.". A negative piece after an operator sign of the template
  // goes in brackets in the languages that write it so.
  template <typename... Pieces>
  void add(const Text& step, const Pieces&... pieces) {
    const std::string body = say_calculation(texts_, step, {std::string_view(piece_text(pieces))...});
    lines_.push_back(say(texts_, step_line, {plain_number(static_cast<long>(lines_.size()) + 1), body}));
  }
  std::vector<std::string> take() { return std::move(lines_); }

 private:
  template <typename Piece>
  static std::string piece_text(const Piece& piece) {
    if constexpr (std::is_arithmetic_v<Piece>) {
      // Every number in a step is whole, so a floating-point piece would print like its integer.
      return plain_number(static_cast<long>(piece));
    } else {
      return std::string(piece);
    }
  }

  const TextCatalogue& texts_;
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
// Each writes one line (or none) and returns the value it reached. The step's template is passed
// in, since the words differ from function to function; its arguments are fixed by the step.

// step(%1 = v, %2 = |v|)
std::int16_t absolute_value_step(StepLines& out, const Text& step, std::int16_t v);
// step(%1 = left, %2 = right, %3 = left·right): squares, products and parameter terms.
std::int16_t times_step(StepLines& out, const Text& step, std::int16_t left, std::int16_t right);
// step(%1 = v, %2 = v·v·v)
std::int16_t cube_step(StepLines& out, const Text& step, std::int16_t v);
// step(%1 = v, %2 = |v·v·v|)
std::int16_t absolute_cube_step(StepLines& out, const Text& step, std::int16_t v);

// The step that divides and drops the remainder reads one way when the quotient is whole and
// another when a remainder was dropped; both take %1 = dividend, %2 = divisor, %3 = whole part.
struct DivideWording {
  Text whole;
  Text dropped;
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
  Text times_a;     // "  compute the value of ax:    %1 times  %2 = %3": a, the term, the product
  Text add_b;       // when a = 1: "  now add x to b:   %1 + %2 = %3": the term, b, z
  Text add_b_to_a;  // otherwise: "  now add ax to b:   %1 + %2 = %3": the product, b, z
};
void times_a_plus_b_steps(StepLines& out, const TimesAPlusBWording& wording, std::int16_t a, std::int16_t b,
                          std::int16_t term, std::int16_t z);

// The four shapes of a·(x term) + b·(y term) + c, chosen by whether a and b are 1 (neither is
// ever 0): a parameter's term gets a step of its own only when the parameter is not 1, the two
// terms are added, and c, only when it is not 0, is added last.
struct SumWording {
  Text sum;    // adds the two terms: %1 + %2 = %3
  Text add_c;  // adds c to that sum: %1 + %2 = %3
};
struct ThreeParameterWording {
  Text times_a;              // a times the x term: %1 times  %2 = %3
  Text times_b;              // b times the y term: %1 times  %2 = %3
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
