// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation steps of functions 12 to 21: squares and cubes over a divisor, cube terms with
// a multiplier and an added b, and the three-parameter functions ax + by + c and their kin.
//
// The step templates are the designed texts, blanks and all: "compute  " with two blanks in some
// division steps and one in others, three blanks or four before a number, "ax² to by² to c" in
// the last step of functions 19 and 20. Keep them as they stand.
#include "app/number_text.h"
#include "solutions/step_lines.h"

namespace zenquo::solution_steps {
namespace {

// What a function's steps read. Function 12 picks its variant by second_variant, the functions
// from 13 to 16 by uses_x; n is the squared or cubed value and d the divisor of functions 12 to 14.
struct Inputs {
  Column column;
  std::int16_t a;
  std::int16_t b;
  bool in_x;
  std::int16_t n;
  std::int16_t d;
};

const Text& pick(bool in_x, const Text& x_form, const Text& y_form) { return in_x ? x_form : y_form; }

//: %1 is the value, %2 its cube.
constexpr Text x_cubed = ZQ_TEXT("Steps", "  compute the value of x\u00b3 :    %1 x %1 x %1 = %2");
constexpr Text y_cubed = ZQ_TEXT("Steps", "  compute the value of y\u00b3 :    %1 x %1 x %1 = %2");
//: %1 is the dividend, %2 the divisor, %3 the quotient without its remainder.
constexpr Text dropped_quotient = ZQ_TEXT("Steps", "  compute  %1/%2, drop remainder = %3");

std::int16_t cube_of_n_step(StepLines& out, const Inputs& in) {
  return cube_step(out, pick(in.in_x, x_cubed, y_cubed), in.n);
}

// x²/y or y²/x, drop remainder. The whole form has one blank after "compute", the other two.
void square_quotient_steps(StepLines& out, const Inputs& in) {
  const std::int16_t square = times_step(out, pick(in.in_x, x_squared, y_squared), in.n, in.n);
  constexpr DivideWording wording = {whole_quotient, dropped_quotient};
  divide_then_multiplier_steps(out, wording, square, in.d, in.a, in.column.z);
}

// x³/y or y³/x, drop remainder.
void cube_quotient_steps(StepLines& out, const Inputs& in) {
  const std::int16_t cube = cube_of_n_step(out, in);
  //: %1 is the dividend, %2 the divisor, %3 the quotient, which is whole.
  constexpr DivideWording wording = {ZQ_TEXT("Steps", "  compute  %1/%2 = %3"), dropped_quotient};
  divide_then_multiplier_steps(out, wording, cube, in.d, in.a, in.column.z);
}

// |x³|/y or |y³|/x, drop remainder. The absolute value step writes the cube between bars.
void absolute_cube_quotient_steps(StepLines& out, const Inputs& in) {
  const std::int16_t cube = cube_of_n_step(out, in);
  const std::int16_t abs_cube = abs16(cube);
  //: %1 is the cube, %2 its absolute value.
  out.add(pick(in.in_x, ZQ_TEXT("Steps", "  compute the absolute value of x\u00b3 :   |%1| = %2"),
               ZQ_TEXT("Steps", "  compute the absolute value of y\u00b3 :   |%1| = %2")),
          cube, abs_cube);
  //: %1 is the absolute value of the cube, %2 the divisor, %3 the quotient.
  constexpr DivideWording x_form = {
      ZQ_TEXT("Steps", "  compute  |x\u00b3|/y :   %1/%2 = %3"),
      ZQ_TEXT("Steps", "  compute  |x\u00b3|/y, drop remainder :   %1/%2 = %3")};
  constexpr DivideWording y_form = {
      ZQ_TEXT("Steps", "  compute  |y\u00b3|/x :   %1/%2 = %3"),
      ZQ_TEXT("Steps", "  compute  |y\u00b3|/x, drop remainder :   %1/%2 = %3")};
  divide_then_multiplier_steps(out, in.in_x ? x_form : y_form, abs_cube, in.d, in.a, in.column.z);
}

// ax³ + b or ay³ + b.
void ax3_plus_b_steps(StepLines& out, const Inputs& in) {
  const std::int16_t cube = cube_of_n_step(out, in);
  constexpr TimesAPlusBWording x_form = {ZQ_TEXT("Steps", "  compute the value of ax³:    %1 times  %2 = %3"),
                                         ZQ_TEXT("Steps", "  now add x³ to b:   %1 + %2 = %3"),
                                         ZQ_TEXT("Steps", "  now add ax³ to b:   %1 + %2 = %3")};
  constexpr TimesAPlusBWording y_form = {ZQ_TEXT("Steps", "  compute the value of ay³:    %1 times  %2 = %3"),
                                         ZQ_TEXT("Steps", "  now add y³ to b:   %1 + %2 = %3"),
                                         ZQ_TEXT("Steps", "  now add ay³ to b:   %1 + %2 = %3")};
  times_a_plus_b_steps(out, in.in_x ? x_form : y_form, in.a, in.b, cube, in.column.z);
}

// a|x³| + b or a|y³| + b. Unlike function 14 the cube is written without bars, after four blanks.
void a_abs_x3_plus_b_steps(StepLines& out, const Inputs& in) {
  const std::int16_t cube = cube_of_n_step(out, in);
  const std::int16_t abs_cube = absolute_value_step(
      out,
      pick(in.in_x, ZQ_TEXT("Steps", "  compute the absolute value of x\u00b3 :    %1 = %2"),
           ZQ_TEXT("Steps", "  compute the absolute value of y\u00b3 :    %1 = %2")),
      cube);
  constexpr TimesAPlusBWording x_form = {
      ZQ_TEXT("Steps", "  compute the value of a|x³|:    %1 times  %2 = %3"),
      ZQ_TEXT("Steps", "  now add |x³| to b:   %1 + %2 = %3"),
      ZQ_TEXT("Steps", "  now add a|x³| to b:   %1 + %2 = %3")};
  constexpr TimesAPlusBWording y_form = {
      ZQ_TEXT("Steps", "  compute the value of a|y³|:    %1 times  %2 = %3"),
      ZQ_TEXT("Steps", "  now add |y³| to b:   %1 + %2 = %3"),
      ZQ_TEXT("Steps", "  now add a|y³| to b:   %1 + %2 = %3")};
  times_a_plus_b_steps(out, in.in_x ? x_form : y_form, in.a, in.b, abs_cube, in.column.z);
}

// ax + by + c: x and y are used as they stand, with no step of their own.
void ax_plus_by_steps(StepLines& out, const ProblemFields& problem, Column col) {
  static constexpr ThreeParameterWording wording = {
      times_ax,
      ZQ_TEXT("Steps", "  compute the value of by:    %1 times  %2 = %3"),
      {ZQ_TEXT("Steps", "  compute the value of x + y:    %1 + %2 = %3"),
       ZQ_TEXT("Steps", "  now add x + y to c:    %1 + %2 = %3")},
      {ZQ_TEXT("Steps", "  now add x to by:    %1 + %2 = %3"),
       ZQ_TEXT("Steps", "  now add x + by to c:    %1 + %2 = %3")},
      {ZQ_TEXT("Steps", "  compute the value of ax + y:    %1 + %2 = %3"),
       ZQ_TEXT("Steps", "  now add ax + y to c:    %1 + %2 = %3")},
      {ZQ_TEXT("Steps", "  now add ax to by:    %1 + %2 = %3"),
       ZQ_TEXT("Steps", "  now add ax + by to c:    %1 + %2 = %3")},
  };
  three_parameter_steps(out, wording, {col.x, col.y, [](StepLines&) {}, plain_number(col.y)}, problem, col.z);
}

// a|x| + b|y| + c. Its absolute value steps have three blanks after the step number.
void a_abs_x_plus_b_abs_y_steps(StepLines& out, const ProblemFields& problem, Column col) {
  static constexpr ThreeParameterWording wording = {
      times_a_abs_x,
      ZQ_TEXT("Steps", "  compute the value of b|y|:    %1 times  %2 = %3"),
      {ZQ_TEXT("Steps", "  compute the value of |x| + |y|:    %1 + %2 = %3"),
       ZQ_TEXT("Steps", "  now add |x| + |y| to c:    %1 + %2 = %3")},
      {ZQ_TEXT("Steps", "  now add |x| to b|y|:    %1 + %2 = %3"),
       ZQ_TEXT("Steps", "  now add |x| + b|y| to c:    %1 + %2 = %3")},
      {ZQ_TEXT("Steps", "  compute the value of a|x| + |y|:    %1 + %2 = %3"),
       ZQ_TEXT("Steps", "  now add a|x| + |y| to c:    %1 + %2 = %3")},
      {ZQ_TEXT("Steps", "  now add a|x| to b|y|:    %1 + %2 = %3"),
       ZQ_TEXT("Steps", "  now add a|x| + b|y| to c:    %1 + %2 = %3")},
  };
  const std::int16_t abs_x = absolute_value_step(out, absolute_value_wide, col.x);
  const std::int16_t abs_y = abs16(col.y);
  const auto abs_y_step = [&](StepLines& lines) { absolute_value_step(lines, absolute_value_wide, col.y); };
  three_parameter_steps(out, wording, {abs_x, abs_y, abs_y_step, plain_number(abs_y)}, problem, col.z);
}

// ax² + by² + c.
void ax2_plus_by2_steps(StepLines& out, const ProblemFields& problem, Column col) {
  static constexpr ThreeParameterWording wording = {
      ZQ_TEXT("Steps", "  compute the value of ax² :    %1 times  %2 = %3"),
      ZQ_TEXT("Steps", "  compute the value of by² :    %1 times  %2 = %3"),
      {ZQ_TEXT("Steps", "  compute the value of x² + y² :    %1 + %2 = %3"),
       ZQ_TEXT("Steps", "  now add x² + y² to c:    %1 + %2 = %3")},
      {ZQ_TEXT("Steps", "  now add x² to by²:    %1 + %2 = %3"),
       ZQ_TEXT("Steps", "  now add x² + by² to c:    %1 + %2 = %3")},
      {ZQ_TEXT("Steps", "  compute the value of ax² + y² :    %1 + %2 = %3"),
       ZQ_TEXT("Steps", "  now add ax² + y² to c:    %1 + %2 = %3")},
      {ZQ_TEXT("Steps", "  now add ax² to by² :    %1 + %2 = %3"),
       ZQ_TEXT("Steps", "  now add ax² to by² to c:    %1 + %2 = %3")},
  };
  const std::int16_t xx = times_step(out, x_squared, col.x, col.x);
  const std::int16_t yy = mul16(col.y, col.y);
  const auto yy_step = [&](StepLines& lines) { times_step(lines, y_squared, col.y, col.y); };
  three_parameter_steps(out, wording, {xx, yy, yy_step, plain_number(yy)}, problem, col.z);
}

// ax³ + by³ + c.
void ax3_plus_by3_steps(StepLines& out, const ProblemFields& problem, Column col) {
  static constexpr ThreeParameterWording wording = {
      ZQ_TEXT("Steps", "  compute the value of ax³ :    %1 times  %2 = %3"),
      ZQ_TEXT("Steps", "  compute the value of by³ :    %1 times  %2 = %3"),
      {ZQ_TEXT("Steps", "  compute the value of x³ + y³ :    %1 + %2 = %3"),
       ZQ_TEXT("Steps", "  now add x³ + y³ to c:    %1 + %2 = %3")},
      {ZQ_TEXT("Steps", "  now add x³ to by³:    %1 + %2 = %3"),
       ZQ_TEXT("Steps", "  now add x³ + by³ to c:    %1 + %2 = %3")},
      {ZQ_TEXT("Steps", "  compute the value of ax³ + y³ :    %1 + %2 = %3"),
       ZQ_TEXT("Steps", "  now add ax³ + y³ to c:    %1 + %2 = %3")},
      {ZQ_TEXT("Steps", "  now add ax³ to by³ :    %1 + %2 = %3"),
       ZQ_TEXT("Steps", "  now add ax³ to by³ to c:    %1 + %2 = %3")},
  };
  const std::int16_t xxx = cube_step(out, x_cubed, col.x);
  const std::int16_t yyy = mul16(mul16(col.y, col.y), col.y);
  const auto yyy_step = [&](StepLines& lines) { cube_step(lines, y_cubed, col.y); };
  three_parameter_steps(out, wording, {xxx, yyy, yyy_step, plain_number(yyy)}, problem, col.z);
}

// a|x³| + b|y³| + c. The cubes are written with x and y as shown, between bars; every computed
// value works on |x| and |y|. When |y³| has had no step of its own, the b step shows the signed
// cube between bars instead.
void a_abs_x3_plus_b_abs_y3_steps(StepLines& out, const ProblemFields& problem, Column col) {
  static constexpr ThreeParameterWording wording = {
      ZQ_TEXT("Steps", "  compute the value of a|x³| :    %1 times  %2 = %3"),
      ZQ_TEXT("Steps", "  compute the value of b|y³| :    %1 times  %2 = %3"),
      {ZQ_TEXT("Steps", "  compute the value of |x³| + |y³| :    %1 + %2 = %3"),
       ZQ_TEXT("Steps", "  now add |x³| + |y³| to c:    %1 + %2 = %3")},
      {ZQ_TEXT("Steps", "  now add |x³| to b|y³|:    %1 + %2 = %3"),
       ZQ_TEXT("Steps", "  now add |x³| + b|y³| to c:    %1 + %2 = %3")},
      {ZQ_TEXT("Steps", "  compute the value of a|x³| + |y³| :    %1 + %2 = %3"),
       ZQ_TEXT("Steps", "  now add a|x³| + |y³| to c:    %1 + %2 = %3")},
      {ZQ_TEXT("Steps", "  now add a|x³| to b|y³| :    %1 + %2 = %3"),
       ZQ_TEXT("Steps", "  now add a|x³| to b|y³| to c:    %1 + %2 = %3")},
  };
  const std::int16_t signed_x = col.x;
  const std::int16_t signed_y = col.y;
  const std::int16_t xxx = absolute_cube_step(
      out, ZQ_TEXT("Steps", "  compute the value of |x\u00b3| :    |%1 x %1 x %1| = %2"), signed_x);
  const std::int16_t y = abs16(signed_y);
  const std::int16_t yyy = mul16(mul16(y, y), y);
  const auto yyy_step = [&](StepLines& lines) {
    absolute_cube_step(lines, ZQ_TEXT("Steps", "  compute the value of |y\u00b3| :    |%1 x %1 x %1| = %2"),
                       signed_y);
  };
  const std::string signed_cube_in_bars =
      "|" + plain_number(mul16(mul16(signed_y, signed_y), signed_y)) + "|";
  three_parameter_steps(out, wording, {xxx, yyy, yyy_step, signed_cube_in_bars}, problem, col.z);
}

}  // namespace

void calculation_steps_12_21(StepLines& out, const ProblemFields& problem, Column column) {
  const bool in_x =
      problem.function_code == practice_code_base + 12 ? problem.second_variant == 0 : problem.uses_x;
  const Inputs in = {
      column, problem.param_a, problem.param_b, in_x, in_x ? column.x : column.y, in_x ? column.y : column.x};
  switch (problem.function_code - practice_code_base) {
    case 12: square_quotient_steps(out, in); break;
    case 13: cube_quotient_steps(out, in); break;
    case 14: absolute_cube_quotient_steps(out, in); break;
    case 15: ax3_plus_b_steps(out, in); break;
    case 16: a_abs_x3_plus_b_steps(out, in); break;
    case 17: ax_plus_by_steps(out, problem, column); break;
    case 18: a_abs_x_plus_b_abs_y_steps(out, problem, column); break;
    case 19: ax2_plus_by2_steps(out, problem, column); break;
    case 20: ax3_plus_by3_steps(out, problem, column); break;
    case 21: a_abs_x3_plus_b_abs_y3_steps(out, problem, column); break;
    default: break;
  }
}

}  // namespace zenquo::solution_steps
