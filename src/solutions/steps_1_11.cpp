// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation steps of functions 1 to 11: maximum and minimum, halved sums, quotients, and
// the one-variable and xy terms with a multiplier a and an added b.
//
// The step templates are the designed texts, blanks and all: the blanks after "Step n." (two or
// three) and inside a template vary from function to function on purpose, and a few read
// differently when the formula had to be found. Keep them as they stand.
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

// "m is the maximum (largest) of x and y": %1 is m, %2 and %3 the two values. Three blanks lead
// it when the formula was given, two when it had to be found and in the absolute value form.
//: %1 is the larger of the two values %2 and %3.
constexpr Text maximum_given = ZQ_TEXT("Steps", "   %1 is the maximum (largest) of %2 and %3");
constexpr Text maximum_found = ZQ_TEXT("Steps", "  %1 is the maximum (largest) of %2 and %3");
//: %1 is the smaller of the two values %2 and %3.
constexpr Text minimum_given = ZQ_TEXT("Steps", "   %1 is the minimum (smallest) of %2 and %3");
constexpr Text minimum_found = ZQ_TEXT("Steps", "  %1 is the minimum (smallest) of %2 and %3");

const Text& extreme_step(bool maximum, bool three_blanks) {
  if (maximum) return three_blanks ? maximum_given : maximum_found;
  return three_blanks ? minimum_given : minimum_found;
}

//: %1 is a value, %2 its absolute value.
constexpr Text absolute_value = ZQ_TEXT("Steps", "  compute the absolute value of %1 = %2");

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
  out.add(extreme_step(in.first_variant, !in.found), m, in.x, in.y);
  multiplier_step(out, in.a, m, in.z);
}

// Maximum( |x|,|y| ) or Minimum( |x|,|y| ).
void absolute_maximum_or_minimum_steps(StepLines& out, const Inputs& in) {
  const Text& absolute_value_step_text = in.found ? absolute_value : absolute_value_wide;
  const std::int16_t abs_x = absolute_value_step(out, absolute_value_step_text, in.x);
  const std::int16_t abs_y = absolute_value_step(out, absolute_value_step_text, in.y);
  const std::int16_t m = extreme(in.first_variant, abs_x, abs_y);
  out.add(extreme_step(in.first_variant, false), m, abs_x, abs_y);
  multiplier_step(out, in.a, m, in.z);
}

//: %1 and %2 are the two values, %3 their sum.
constexpr Text sum_of = ZQ_TEXT("Steps", "  compute the sum of %1 and %2 = %3");
//: %1 is the sum, %2 the divisor 2, %3 the quotient.
constexpr Text halve_sum = ZQ_TEXT("Steps", "  divide the sum by two %1/%2 = %3");

// (x + y)/2, drop remainder.
void half_sum_steps(StepLines& out, const Inputs& in) {
  const std::int16_t sum_value = add16(in.x, in.y);
  out.add(in.found ? ZQ_TEXT("Steps", "   compute the sum of %1 and %2 = %3") : sum_of, in.x, in.y,
          sum_value);
  const DivideWording halve = {in.found ? ZQ_TEXT("Steps", "   divide the sum by two %1/%2 = %3") : halve_sum,
                               ZQ_TEXT("Steps", "   divide the sum by two, drop remainder %1/%2 = %3")};
  offset_step(out, in.a, *divide_step(out, halve, sum_value, 2), in.z);
}

// (|x|+|y|)/2, drop remainder.
void half_absolute_sum_steps(StepLines& out, const Inputs& in) {
  const std::int16_t abs_x = absolute_value_step(out, absolute_value, in.x);
  const std::int16_t abs_y = absolute_value_step(out, absolute_value, in.y);
  const std::int16_t sum_value = add16(abs_x, abs_y);
  out.add(sum_of, abs_x, abs_y, sum_value);
  // Only the whole form loses its colon when the formula had to be found.
  const DivideWording halve = {
      in.found ? halve_sum : ZQ_TEXT("Steps", "  divide the sum by two:  %1/%2 = %3"),
      ZQ_TEXT("Steps", "  divide the sum by two, drop remainder:  %1/%2 = %3")};
  offset_step(out, in.a, *divide_step(out, halve, sum_value, 2), in.z);
}

//: %1 is the dividend, %2 the divisor, %3 the quotient without its remainder.
constexpr DivideWording quotient_wording = {whole_quotient,
                                            ZQ_TEXT("Steps", "  compute %1/%2, drop remainder  = %3")};

// x/y or y/x, drop remainder.
void quotient_steps(StepLines& out, const Inputs& in) {
  const auto [n, d] = dividend_and_divisor(in);
  divide_then_multiplier_steps(out, quotient_wording, n, d, in.a, in.z);
}

// |x|/y or |y|/x, drop remainder.
void absolute_quotient_steps(StepLines& out, const Inputs& in) {
  const auto [n, d] = dividend_and_divisor(in);
  const std::int16_t abs_n = absolute_value_step(out, absolute_value, n);
  divide_then_multiplier_steps(out, quotient_wording, abs_n, d, in.a, in.z);
}

// ax + b or ay + b: with a = 1 the first step only takes the value.
void ax_plus_b_steps(StepLines& out, const Inputs& in) {
  const std::int16_t v = in.in_x ? in.x : in.y;
  if (in.a == 1) {
    out.add(in.in_x ? ZQ_TEXT("Steps", "  take the value of x:    %1")
                    : ZQ_TEXT("Steps", "  take the value of y:    %1"),
            v);
  }
  constexpr TimesAPlusBWording x_form = {times_ax,
                                         //: %1 is the value, %2 is b, %3 their sum.
                                         ZQ_TEXT("Steps", "  now add x to b:   %1 + %2 = %3"),
                                         ZQ_TEXT("Steps", "  now add ax to b:   %1 + %2 = %3")};
  constexpr TimesAPlusBWording y_form = {ZQ_TEXT("Steps", "  compute the value of ay:    %1 times  %2 = %3"),
                                         ZQ_TEXT("Steps", "  now add y to b:   %1 + %2 = %3"),
                                         ZQ_TEXT("Steps", "  now add ay to b:   %1 + %2 = %3")};
  times_a_plus_b_steps(out, in.in_x ? x_form : y_form, in.a, in.b, v, in.z);
}

// a|x| + b or a|y| + b.
void a_abs_x_plus_b_steps(StepLines& out, const Inputs& in) {
  const std::int16_t abs_v = absolute_value_step(out, absolute_value, in.in_x ? in.x : in.y);
  constexpr TimesAPlusBWording x_form = {times_a_abs_x,
                                         ZQ_TEXT("Steps", "  now add |x| to b:   %1 + %2 = %3"),
                                         ZQ_TEXT("Steps", "  now add a|x| to b:   %1 + %2 = %3")};
  constexpr TimesAPlusBWording y_form = {
      ZQ_TEXT("Steps", "  compute the value of a|y|:    %1 times  %2 = %3"),
      ZQ_TEXT("Steps", "  now add |y| to b:   %1 + %2 = %3"),
      ZQ_TEXT("Steps", "  now add a|y| to b:   %1 + %2 = %3")};
  times_a_plus_b_steps(out, in.in_x ? x_form : y_form, in.a, in.b, abs_v, in.z);
}

// ax² + b or ay² + b.
void ax2_plus_b_steps(StepLines& out, const Inputs& in) {
  const std::int16_t v = in.in_x ? in.x : in.y;
  const std::int16_t square = times_step(out, in.in_x ? x_squared : y_squared, v, v);
  constexpr TimesAPlusBWording x_form = {
      ZQ_TEXT("Steps", "  compute the value of ax\u00b2 :    %1 times  %2 = %3"),
      ZQ_TEXT("Steps", "  now add x\u00b2 to b:   %1 + %2 = %3"),
      ZQ_TEXT("Steps", "  now add ax\u00b2 to b:   %1 + %2 = %3")};
  constexpr TimesAPlusBWording y_form = {
      ZQ_TEXT("Steps", "  compute the value of ay\u00b2 :    %1 times  %2 = %3"),
      ZQ_TEXT("Steps", "  now add y\u00b2 to b:   %1 + %2 = %3"),
      ZQ_TEXT("Steps", "  now add ay\u00b2 to b:   %1 + %2 = %3")};
  times_a_plus_b_steps(out, in.in_x ? x_form : y_form, in.a, in.b, square, in.z);
}

//: %1 is x, %2 is y, %3 their product.
constexpr Text xy_step = ZQ_TEXT("Steps", "  compute the value of xy:    %1 times  %2 = %3");

// axy + b.
void axy_plus_b_steps(StepLines& out, const Inputs& in) {
  const std::int16_t product = times_step(out, xy_step, in.x, in.y);
  constexpr TimesAPlusBWording wording = {
      ZQ_TEXT("Steps", "  compute the value of axy:    %1 times  %2 = %3"),
      ZQ_TEXT("Steps", "  now add xy to b:   %1 + %2 = %3"),
      ZQ_TEXT("Steps", "  now add axy to b:   %1 + %2 = %3")};
  times_a_plus_b_steps(out, wording, in.a, in.b, product, in.z);
}

// a|xy| + b.
void a_abs_xy_plus_b_steps(StepLines& out, const Inputs& in) {
  const std::int16_t product = times_step(out, xy_step, in.x, in.y);
  const std::int16_t abs_product =
      absolute_value_step(out, ZQ_TEXT("Steps", "  compute the absolute value of  %1 = %2"), product);
  constexpr TimesAPlusBWording wording = {
      ZQ_TEXT("Steps", "  compute the value of a|xy|:    %1 times  %2 = %3"),
      ZQ_TEXT("Steps", "  now add |xy| to b:   %1 + %2 = %3"),
      ZQ_TEXT("Steps", "  now add a|xy| to b:   %1 + %2 = %3")};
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
