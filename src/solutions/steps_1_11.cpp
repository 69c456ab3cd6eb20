// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation steps of functions 1 to 11: maximum and minimum, halved sums, quotients, and
// the one-variable and xy terms with a multiplier a and an added b.
//
// The literals are the designed texts, blanks and all: the blanks after "Step n." (two or three)
// and inside a literal vary from function to function on purpose, and a few read differently when
// the formula had to be found. Keep them as they stand.
#include <string_view>
#include <utility>

#include "solutions/step_lines.h"

namespace zenquo::solution_steps {
namespace {

// What a function's steps read: the problem's parameters, the explained column and the form.
struct Inputs {
  std::int16_t x;
  std::int16_t y;
  std::int16_t z;
  std::int16_t a;
  std::int16_t b;
  bool first_variant;  // Maximum, x/y, |x|/y
  bool in_x;           // the x form of functions 7 to 9
  bool found;          // the formula had to be found
};

std::string_view extreme_phrase(bool maximum) {
  return maximum ? " is the maximum (largest) of " : " is the minimum (smallest) of ";
}

// The larger of two values, or the smaller for the second variant; equal values keep the first.
std::int16_t extreme(bool maximum, std::int16_t first, std::int16_t second) {
  std::int16_t larger = first;
  std::int16_t smaller = second;
  if (first < second) std::swap(larger, smaller);
  return maximum ? larger : smaller;
}

// The dividend and divisor of functions 5 and 6: x/y for the first variant, y/x for the second.
std::pair<std::int16_t, std::int16_t> dividend_and_divisor(const Inputs& in) {
  return in.first_variant ? std::pair{in.x, in.y} : std::pair{in.y, in.x};
}

// Maximum(x,y) or Minimum(x,y).
void maximum_or_minimum_steps(StepLines& out, const Inputs& in) {
  const std::int16_t m = extreme(in.first_variant, in.x, in.y);
  out.add(in.found ? "  " : "   ", m, extreme_phrase(in.first_variant), in.x, " and ", in.y);
  multiplier_step(out, in.a, m, in.z);
}

// Maximum( |x|,|y| ) or Minimum( |x|,|y| ).
void absolute_maximum_or_minimum_steps(StepLines& out, const Inputs& in) {
  const std::string_view absolute_value =
      in.found ? "  compute the absolute value of " : "   compute the absolute value of ";
  const std::int16_t abs_x = absolute_value_step(out, absolute_value, in.x);
  const std::int16_t abs_y = absolute_value_step(out, absolute_value, in.y);
  const std::int16_t m = extreme(in.first_variant, abs_x, abs_y);
  out.add("  ", m, extreme_phrase(in.first_variant), abs_x, " and ", abs_y);
  multiplier_step(out, in.a, m, in.z);
}

// (x + y)/2, drop remainder.
void half_sum_steps(StepLines& out, const Inputs& in) {
  const std::int16_t sum_value = add16(in.x, in.y);
  out.add(in.found ? "   compute the sum of " : "  compute the sum of ", in.x, " and ", in.y, " = ",
          sum_value);
  const DivideWording halve = {in.found ? "   divide the sum by two " : "  divide the sum by two ", "",
                               "   divide the sum by two, drop remainder ", ""};
  offset_step(out, in.a, *divide_step(out, halve, sum_value, 2), in.z);
}

// (|x|+|y|)/2, drop remainder.
void half_absolute_sum_steps(StepLines& out, const Inputs& in) {
  const std::int16_t abs_x = absolute_value_step(out, "  compute the absolute value of ", in.x);
  const std::int16_t abs_y = absolute_value_step(out, "  compute the absolute value of ", in.y);
  const std::int16_t sum_value = add16(abs_x, abs_y);
  out.add("  compute the sum of ", abs_x, " and ", abs_y, " = ", sum_value);
  // Only the whole form loses its colon when the formula had to be found.
  const DivideWording halve = {in.found ? "  divide the sum by two " : "  divide the sum by two:  ", "",
                               "  divide the sum by two, drop remainder:  ", ""};
  offset_step(out, in.a, *divide_step(out, halve, sum_value, 2), in.z);
}

constexpr DivideWording quotient_wording = {"  compute ", "", "  compute ", ", drop remainder "};

// x/y or y/x, drop remainder.
void quotient_steps(StepLines& out, const Inputs& in) {
  const auto [n, d] = dividend_and_divisor(in);
  divide_then_multiplier_steps(out, quotient_wording, n, d, in.a, in.z);
}

// |x|/y or |y|/x, drop remainder.
void absolute_quotient_steps(StepLines& out, const Inputs& in) {
  const auto [n, d] = dividend_and_divisor(in);
  const std::int16_t abs_n = absolute_value_step(out, "  compute the absolute value of ", n);
  divide_then_multiplier_steps(out, quotient_wording, abs_n, d, in.a, in.z);
}

// ax + b or ay + b: with a = 1 the first step only takes the value.
void ax_plus_b_steps(StepLines& out, const Inputs& in) {
  const std::int16_t v = in.in_x ? in.x : in.y;
  if (in.a == 1) out.add(in.in_x ? "  take the value of x:    " : "  take the value of y:    ", v);
  constexpr TimesAPlusBWording x_form = {
      "  compute the value of ax:    ", "  now add x to b:   ", "  now add ax to b:   "};
  constexpr TimesAPlusBWording y_form = {
      "  compute the value of ay:    ", "  now add y to b:   ", "  now add ay to b:   "};
  times_a_plus_b_steps(out, in.in_x ? x_form : y_form, in.a, in.b, v, in.z);
}

// a|x| + b or a|y| + b.
void a_abs_x_plus_b_steps(StepLines& out, const Inputs& in) {
  const std::int16_t abs_v =
      absolute_value_step(out, "  compute the absolute value of ", in.in_x ? in.x : in.y);
  constexpr TimesAPlusBWording x_form = {
      "  compute the value of a|x|:    ", "  now add |x| to b:   ", "  now add a|x| to b:   "};
  constexpr TimesAPlusBWording y_form = {
      "  compute the value of a|y|:    ", "  now add |y| to b:   ", "  now add a|y| to b:   "};
  times_a_plus_b_steps(out, in.in_x ? x_form : y_form, in.a, in.b, abs_v, in.z);
}

// ax² + b or ay² + b.
void ax2_plus_b_steps(StepLines& out, const Inputs& in) {
  const std::int16_t v = in.in_x ? in.x : in.y;
  const std::string_view square_literal =
      in.in_x ? "  compute the value of x² :    " : "  compute the value of y² :    ";
  const std::int16_t square = times_step(out, square_literal, v, v);
  constexpr TimesAPlusBWording x_form = {
      "  compute the value of ax² :    ", "  now add x² to b:   ", "  now add ax² to b:   "};
  constexpr TimesAPlusBWording y_form = {
      "  compute the value of ay² :    ", "  now add y² to b:   ", "  now add ay² to b:   "};
  times_a_plus_b_steps(out, in.in_x ? x_form : y_form, in.a, in.b, square, in.z);
}

// axy + b.
void axy_plus_b_steps(StepLines& out, const Inputs& in) {
  const std::int16_t product = times_step(out, "  compute the value of xy:    ", in.x, in.y);
  constexpr TimesAPlusBWording wording = {
      "  compute the value of axy:    ", "  now add xy to b:   ", "  now add axy to b:   "};
  times_a_plus_b_steps(out, wording, in.a, in.b, product, in.z);
}

// a|xy| + b.
void a_abs_xy_plus_b_steps(StepLines& out, const Inputs& in) {
  const std::int16_t product = times_step(out, "  compute the value of xy:    ", in.x, in.y);
  const std::int16_t abs_product = absolute_value_step(out, "  compute the absolute value of  ", product);
  constexpr TimesAPlusBWording wording = {
      "  compute the value of a|xy|:    ", "  now add |xy| to b:   ", "  now add a|xy| to b:   "};
  times_a_plus_b_steps(out, wording, in.a, in.b, abs_product, in.z);
}

}  // namespace

void calculation_steps_1_11(StepLines& out, const ProblemFields& problem, Column column, Form form) {
  const Inputs in = {column.x,
                     column.y,
                     column.z,
                     problem.param_a,
                     problem.param_b,
                     problem.second_variant == 0,
                     problem.formula_in_x,
                     form == Form::formula_found};
  switch (problem.function_code - practice_code_base) {
    case 1: maximum_or_minimum_steps(out, in); break;
    case 2: absolute_maximum_or_minimum_steps(out, in); break;
    case 3: half_sum_steps(out, in); break;
    case 4: half_absolute_sum_steps(out, in); break;
    case 5: quotient_steps(out, in); break;
    case 6: absolute_quotient_steps(out, in); break;
    case 7: ax_plus_b_steps(out, in); break;
    case 8: a_abs_x_plus_b_steps(out, in); break;
    case 9: ax2_plus_b_steps(out, in); break;
    case 10: axy_plus_b_steps(out, in); break;
    case 11: a_abs_xy_plus_b_steps(out, in); break;
    default: break;
  }
}

}  // namespace zenquo::solution_steps
