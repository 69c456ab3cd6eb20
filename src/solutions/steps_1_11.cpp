// The calculation steps of functions 1 to 11: maximum and minimum, halved sums, quotients, and
// the one-variable and xy terms with a multiplier a and an added b.
#include <string_view>
#include <utility>

#include "solutions/step_lines.h"

namespace zenquo::solution_steps {
namespace {

std::string_view extreme_phrase(bool maximum) {
  return maximum ? " is the maximum (largest) of " : " is the minimum (smallest) of ";
}

// The dividend and divisor of functions 5 and 6: x/y for the first variant, y/x for the second.
std::pair<std::int16_t, std::int16_t> dividend_and_divisor(bool first_variant, Column c) {
  return first_variant ? std::pair{c.x, c.y} : std::pair{c.y, c.x};
}

}  // namespace

void calculation_steps_1_11(StepLines& out, const ProblemFields& problem, Column column, Form form) {
  const bool found = form == Form::formula_found;
  const std::int16_t x = column.x;
  const std::int16_t y = column.y;
  const std::int16_t z = column.z;
  const std::int16_t a = problem.param_a;
  const std::int16_t b = problem.param_b;
  const bool first_variant = problem.second_variant == 0;
  const bool in_x = problem.formula_in_x;
  const std::int16_t v = in_x ? x : y;

  switch (problem.function_code - 100) {
    case 1: {
      // Equal values keep x as the larger; the line then names that one value.
      std::int16_t larger = x;
      std::int16_t smaller = y;
      if (x < y) std::swap(larger, smaller);
      const std::int16_t m = first_variant ? larger : smaller;
      out.add(found ? "  " : "   ", m, extreme_phrase(first_variant), x, " and ", y);
      if (a != 1) out.add("   compute ", a, " times ", m, " = ", z);
      break;
    }
    case 2: {
      const std::int16_t abs_x = abs16(x);
      const std::int16_t abs_y = abs16(y);
      std::int16_t larger = abs_x;
      std::int16_t smaller = abs_y;
      if (abs_x < abs_y) std::swap(larger, smaller);
      const std::int16_t m = first_variant ? larger : smaller;
      const std::string_view absolute = found ? "  compute the absolute value of " : "   compute the absolute value of ";
      out.add(absolute, x, " = ", abs_x);
      out.add(absolute, y, " = ", abs_y);
      out.add("  ", m, extreme_phrase(first_variant), abs_x, " and ", abs_y);
      if (a != 1) out.add("   compute ", a, " times ", m, " = ", z);
      break;
    }
    case 3: {
      const std::int16_t sum_value = add16(x, y);
      const Quotient q = divide(sum_value, 2);
      out.add(found ? "   compute the sum of " : "  compute the sum of ", x, " and ", y, " = ", sum_value);
      if (q.whole()) {
        out.add(found ? "   divide the sum by two " : "  divide the sum by two ", sum_value, "/2 = ", q.whole_part);
      } else {
        out.add("   divide the sum by two, drop remainder ", sum_value, "/2 = ", q.whole_part);
      }
      if (a != 0) out.add("   compute ", a, " plus ", q.whole_part, " = ", z);
      break;
    }
    case 4: {
      const std::int16_t abs_x = abs16(x);
      const std::int16_t abs_y = abs16(y);
      const std::int16_t sum_value = add16(abs_x, abs_y);
      const Quotient q = divide(sum_value, 2);
      out.add("  compute the absolute value of ", x, " = ", abs_x);
      out.add("  compute the absolute value of ", y, " = ", abs_y);
      out.add("  compute the sum of ", abs_x, " and ", abs_y, " = ", sum_value);
      if (q.whole()) {
        out.add(found ? "  divide the sum by two " : "  divide the sum by two:  ", sum_value, "/2 = ", q.whole_part);
      } else {
        out.add("  divide the sum by two, drop remainder:  ", sum_value, "/2 = ", q.whole_part);
      }
      if (a != 0) out.add("   compute ", a, " plus ", q.whole_part, " = ", z);
      break;
    }
    case 5: {
      const auto [n, d] = dividend_and_divisor(first_variant, column);
      // The generator turns every 0 in the divisor row into 1; should a 0 ever get here, the
      // solution stops before the division rather than show a false quotient.
      if (d == 0) break;
      const Quotient q = divide(n, d);
      if (q.whole()) {
        out.add("  compute ", n, "/", d, " = ", q.whole_part);
      } else {
        out.add("  compute ", n, "/", d, ", drop remainder ", " = ", q.whole_part);
      }
      if (a != 1) out.add("   compute ", a, " times ", q.whole_part, " = ", z);
      break;
    }
    case 6: {
      const auto [n, d] = dividend_and_divisor(first_variant, column);
      const std::int16_t abs_n = abs16(n);
      out.add("  compute the absolute value of ", n, " = ", abs_n);
      if (d == 0) break;  // as in function 5: no division by a 0 that the generator let through
      const Quotient q = divide(abs_n, d);
      if (q.whole()) {
        out.add("  compute ", abs_n, "/", d, " = ", q.whole_part);
      } else {
        out.add("  compute ", abs_n, "/", d, ", drop remainder ", " = ", q.whole_part);
      }
      if (a != 1) out.add("   compute ", a, " times ", q.whole_part, " = ", z);
      break;
    }
    case 7: {
      const float partial_result = mul16(a, v);
      if (a == 1) {
        out.add(in_x ? "  take the value of x:    " : "  take the value of y:    ", partial_result);
      } else {
        out.add(in_x ? "  compute the value of ax:    " : "  compute the value of ay:    ", a, " times  ", v, " = ",
                partial_result);
      }
      if (b != 0) {
        const std::string_view add_b = a == 1 ? (in_x ? "  now add x to b:   " : "  now add y to b:   ")
                                              : (in_x ? "  now add ax to b:   " : "  now add ay to b:   ");
        out.add(add_b, partial_result, " + ", b, " = ", z);
      }
      break;
    }
    case 8: {
      const std::int16_t abs_v = abs16(v);
      const float partial_result = mul16(a, abs_v);
      out.add("  compute the absolute value of ", v, " = ", abs_v);
      if (a != 1) {
        out.add(in_x ? "  compute the value of a|x|:    " : "  compute the value of a|y|:    ", a, " times  ", abs_v,
                " = ", partial_result);
      }
      if (b != 0) {
        const std::string_view add_b = a == 1 ? (in_x ? "  now add |x| to b:   " : "  now add |y| to b:   ")
                                              : (in_x ? "  now add a|x| to b:   " : "  now add a|y| to b:   ");
        out.add(add_b, partial_result, " + ", b, " = ", z);
      }
      break;
    }
    case 9: {
      const std::int16_t square = mul16(v, v);
      const float partial_result = mul16(a, square);
      out.add(in_x ? "  compute the value of x² :    " : "  compute the value of y² :    ", v, " times  ", v, " = ",
              square);
      if (a != 1) {
        out.add(in_x ? "  compute the value of ax² :    " : "  compute the value of ay² :    ", a, " times  ", square,
                " = ", partial_result);
      }
      if (b != 0) {
        const std::string_view add_b = a == 1 ? (in_x ? "  now add x² to b:   " : "  now add y² to b:   ")
                                              : (in_x ? "  now add ax² to b:   " : "  now add ay² to b:   ");
        out.add(add_b, partial_result, " + ", b, " = ", z);
      }
      break;
    }
    case 10: {
      const std::int16_t product = mul16(x, y);
      const float partial_result = mul16(a, product);
      out.add("  compute the value of xy:    ", x, " times  ", y, " = ", product);
      if (a != 1) out.add("  compute the value of axy:    ", a, " times  ", product, " = ", partial_result);
      if (b != 0) {
        out.add(a == 1 ? "  now add xy to b:   " : "  now add axy to b:   ", partial_result, " + ", b, " = ", z);
      }
      break;
    }
    case 11: {
      const std::int16_t product = mul16(x, y);
      const std::int16_t abs_product = abs16(product);
      const float partial_result = mul16(a, abs_product);
      out.add("  compute the value of xy:    ", x, " times  ", y, " = ", product);
      out.add("  compute the absolute value of  ", product, " = ", abs_product);
      if (a != 1) out.add("  compute the value of a|xy|:    ", a, " times  ", abs_product, " = ", partial_result);
      if (b != 0) {
        out.add(a == 1 ? "  now add |xy| to b:   " : "  now add a|xy| to b:   ", partial_result, " + ", b, " = ", z);
      }
      break;
    }
    default:
      break;
  }
}

}  // namespace zenquo::solution_steps
