// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "solutions/step_lines.h"

namespace zenquo::solution_steps {

std::int16_t absolute_value_step(StepLines& out, const Text& step, std::int16_t v) {
  const std::int16_t absolute = abs16(v);
  // Each helper writes its line before returning, so the order of calls fixes the step numbers.
  out.add(step, v, absolute);
  return absolute;
}

std::int16_t times_step(StepLines& out, const Text& step, std::int16_t left, std::int16_t right) {
  const std::int16_t product = mul16(left, right);
  out.add(step, left, right, product);
  return product;
}

std::int16_t cube_step(StepLines& out, const Text& step, std::int16_t v) {
  // Each product is narrowed on its own, so a square that saturates feeds the saturated value into
  // the cube.
  const std::int16_t cube = mul16(mul16(v, v), v);
  out.add(step, v, cube);
  return cube;
}

std::int16_t absolute_cube_step(StepLines& out, const Text& step, std::int16_t v) {
  // The absolute value is taken after cubing; %1 still shows v with its sign.
  const std::int16_t absolute_cube = abs16(mul16(mul16(v, v), v));
  out.add(step, v, absolute_cube);
  return absolute_cube;
}

std::optional<std::int16_t> divide_step(StepLines& out, const DivideWording& wording, int dividend,
                                        int divisor) {
  // A zero divisor writes no line, and divide_then_multiplier_steps then skips the multiplier step
  // too.
  if (divisor == 0) return std::nullopt;
  const Quotient q = divide(dividend, divisor);
  // 125 / 2 gives 62.5, not whole, so the dropped wording shows 62; −125 / 2 shows −62.
  out.add(q.whole() ? wording.whole : wording.dropped, dividend, divisor, q.whole_part);
  return q.whole_part;
}

// With a == 1 the value already is z, so there is nothing to show.
void multiplier_step(StepLines& out, std::int16_t a, std::int16_t value, std::int16_t z) {
  //: The last step when a multiplies the value: %1 is a, %2 the value, %3 the result.
  if (a != 1) out.add(ZQ_TEXT("Steps", "   compute %1 times %2 = %3"), a, value, z);
}

void divide_then_multiplier_steps(StepLines& out, const DivideWording& wording, int dividend, int divisor,
                                  std::int16_t a, std::int16_t z) {
  if (const auto whole_part = divide_step(out, wording, dividend, divisor))
    multiplier_step(out, a, *whole_part, z);
}

void offset_step(StepLines& out, std::int16_t a, std::int16_t value, std::int16_t z) {
  //: The last step when a is added to the value: %1 is a, %2 the value, %3 the result.
  if (a != 0) out.add(ZQ_TEXT("Steps", "   compute %1 plus %2 = %3"), a, value, z);
}

void times_a_plus_b_steps(StepLines& out, const TimesAPlusBWording& wording, std::int16_t a, std::int16_t b,
                          std::int16_t term, std::int16_t z) {
  // The product is computed even when a is 1, where it equals the term, so add_b still receives
  // the term.
  const std::int16_t partial_result = mul16(a, term);
  if (a != 1) out.add(wording.times_a, a, term, partial_result);
  // When b is 0 and a is 1, neither line is written: the term itself is the result.
  if (b != 0) out.add(a == 1 ? wording.add_b : wording.add_b_to_a, partial_result, b, z);
}

void three_parameter_steps(StepLines& out, const ThreeParameterWording& wording,
                           const ThreeParameterTerms& terms, const ProblemFields& problem, std::int16_t z) {
  const std::int16_t a = problem.param_a;
  const std::int16_t b = problem.param_b;
  const std::int16_t c = problem.param_c;
  const bool a_is_1 = a == 1;
  const bool b_is_1 = b == 1;

  // With a == 1 the x term is used as it stands, with no step.
  const std::int16_t a_term = a_is_1 ? terms.x_term : times_step(out, wording.times_a, a, terms.x_term);
  // With a = 2 and b = 1 the y term gets its own step, written after the a step.
  const bool y_term_stepped = a_is_1 || b_is_1;
  if (y_term_stepped) terms.y_term_step(out);
  std::int16_t b_term = terms.y_term;
  if (!b_is_1) {
    b_term = mul16(b, terms.y_term);
    if (y_term_stepped) {
      out.add(wording.times_b, b, terms.y_term, b_term);
    } else {
      // With neither a nor b at 1, the y term has no step of its own, so the b step shows it as
      // y_term_unstepped, such as |y| or a bracketed signed cube.
      out.add(wording.times_b, b, terms.y_term_unstepped, b_term);
    }
  }

  const SumWording& sum_wording = a_is_1 ? (b_is_1 ? wording.x_and_y : wording.x_and_b_term)
                                         : (b_is_1 ? wording.a_term_and_y : wording.a_and_b_terms);
  const std::int16_t sum = add16(a_term, b_term);
  out.add(sum_wording.sum, a_term, b_term, sum);
  // The c line shows the column's z as given rather than sum + c; when c is 0 the sum line is the
  // last line.
  if (c != 0) out.add(sum_wording.add_c, sum, c, z);
}

}  // namespace zenquo::solution_steps
