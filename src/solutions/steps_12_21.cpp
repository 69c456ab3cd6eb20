// The calculation steps of functions 12 to 21: squares and cubes over a divisor, cube terms with
// a multiplier and an added b, and the three-parameter functions ax + by + c and their kin.
#include <string_view>

#include "solutions/step_lines.h"

namespace zenquo::solution_steps {
namespace {

// The closing step of functions 17 to 21: c is added to what the line before reached.
void add_c(StepLines& out, std::int16_t c, std::string_view literal, std::int16_t reached, std::int16_t z) {
  if (c != 0) out.add(literal, reached, " + ", c, " = ", z);
}

void ax_plus_by(StepLines& out, std::int16_t a, std::int16_t b, std::int16_t c, Column col) {
  const std::int16_t x = col.x;
  const std::int16_t y = col.y;
  const std::int16_t by = mul16(b, y);
  if (a == 1) {
    if (b == 1) {
      const std::int16_t sum = add16(x, y);
      out.add("  compute the value of x + y:    ", x, " + ", y, " = ", sum);
      add_c(out, c, "  now add x + y to c:    ", sum, col.z);
    } else {
      const std::int16_t sum = add16(x, by);
      out.add("  compute the value of by:    ", b, " times  ", y, " = ", by);
      out.add("  now add x to by:    ", x, " + ", by, " = ", sum);
      add_c(out, c, "  now add x + by to c:    ", sum, col.z);
    }
    return;
  }
  const std::int16_t ax = mul16(a, x);
  out.add("  compute the value of ax:    ", a, " times  ", x, " = ", ax);
  if (b == 1) {
    const std::int16_t sum = add16(ax, y);
    out.add("  compute the value of ax + y:    ", ax, " + ", y, " = ", sum);
    add_c(out, c, "  now add ax + y to c:    ", sum, col.z);
  } else {
    const std::int16_t sum = add16(ax, by);
    out.add("  compute the value of by:    ", b, " times  ", y, " = ", by);
    out.add("  now add ax to by:    ", ax, " + ", by, " = ", sum);
    add_c(out, c, "  now add ax + by to c:    ", sum, col.z);
  }
}

void a_abs_x_plus_b_abs_y(StepLines& out, std::int16_t a, std::int16_t b, std::int16_t c, Column col) {
  const std::int16_t abs_x = abs16(col.x);
  const std::int16_t abs_y = abs16(col.y);
  const std::int16_t b_abs_y = mul16(b, abs_y);
  out.add("   compute the absolute value of ", col.x, " = ", abs_x);
  if (a == 1) {
    out.add("   compute the absolute value of ", col.y, " = ", abs_y);
    if (b == 1) {
      const std::int16_t sum = add16(abs_x, abs_y);
      out.add("  compute the value of |x| + |y|:    ", abs_x, " + ", abs_y, " = ", sum);
      add_c(out, c, "  now add |x| + |y| to c:    ", sum, col.z);
    } else {
      const std::int16_t sum = add16(abs_x, b_abs_y);
      out.add("  compute the value of b|y|:    ", b, " times  ", abs_y, " = ", b_abs_y);
      out.add("  now add |x| to b|y|:    ", abs_x, " + ", b_abs_y, " = ", sum);
      add_c(out, c, "  now add |x| + b|y| to c:    ", sum, col.z);
    }
    return;
  }
  const std::int16_t a_abs_x = mul16(a, abs_x);
  out.add("  compute the value of a|x|:    ", a, " times  ", abs_x, " = ", a_abs_x);
  if (b == 1) {
    const std::int16_t sum = add16(a_abs_x, abs_y);
    out.add("   compute the absolute value of ", col.y, " = ", abs_y);
    out.add("  compute the value of a|x| + |y|:    ", a_abs_x, " + ", abs_y, " = ", sum);
    add_c(out, c, "  now add a|x| + |y| to c:    ", sum, col.z);
  } else {
    // This shape takes |y| inside the b step and gives it no step of its own.
    const std::int16_t sum = add16(a_abs_x, b_abs_y);
    out.add("  compute the value of b|y|:    ", b, " times  ", abs_y, " = ", b_abs_y);
    out.add("  now add a|x| to b|y|:    ", a_abs_x, " + ", b_abs_y, " = ", sum);
    add_c(out, c, "  now add a|x| + b|y| to c:    ", sum, col.z);
  }
}

void ax2_plus_by2(StepLines& out, std::int16_t a, std::int16_t b, std::int16_t c, Column col) {
  const std::int16_t x = col.x;
  const std::int16_t y = col.y;
  const std::int16_t xx = mul16(x, x);
  const std::int16_t yy = mul16(y, y);
  const std::int16_t byy = mul16(b, yy);
  out.add("  compute the value of x² :    ", x, " times  ", x, " = ", xx);
  if (a == 1) {
    out.add("  compute the value of y² :    ", y, " times  ", y, " = ", yy);
    if (b == 1) {
      const std::int16_t sum = add16(xx, yy);
      out.add("  compute the value of x² + y² :    ", xx, " + ", yy, " = ", sum);
      add_c(out, c, "  now add x² + y² to c:    ", sum, col.z);
    } else {
      const std::int16_t sum = add16(xx, byy);
      out.add("  compute the value of by² :    ", b, " times  ", yy, " = ", byy);
      out.add("  now add x² to by²:    ", xx, " + ", byy, " = ", sum);
      add_c(out, c, "  now add x² + by² to c:    ", sum, col.z);
    }
    return;
  }
  const std::int16_t axx = mul16(a, xx);
  out.add("  compute the value of ax² :    ", a, " times  ", xx, " = ", axx);
  if (b == 1) {
    const std::int16_t sum = add16(axx, yy);
    out.add("  compute the value of y² :    ", y, " times  ", y, " = ", yy);
    out.add("  compute the value of ax² + y² :    ", axx, " + ", yy, " = ", sum);
    add_c(out, c, "  now add ax² + y² to c:    ", sum, col.z);
  } else {
    const std::int16_t sum = add16(axx, byy);
    out.add("  compute the value of by² :    ", b, " times  ", yy, " = ", byy);
    out.add("  now add ax² to by² :    ", axx, " + ", byy, " = ", sum);
    add_c(out, c, "  now add ax² to by² to c:    ", sum, col.z);
  }
}

void ax3_plus_by3(StepLines& out, std::int16_t a, std::int16_t b, std::int16_t c, Column col) {
  const std::int16_t x = col.x;
  const std::int16_t y = col.y;
  const std::int16_t xxx = mul16(mul16(x, x), x);
  const std::int16_t yyy = mul16(mul16(y, y), y);
  const std::int16_t byyy = mul16(b, yyy);
  out.add("  compute the value of x³ :    ", x, " x ", x, " x ", x, " = ", xxx);
  if (a == 1) {
    out.add("  compute the value of y³ :    ", y, " x ", y, " x ", y, " = ", yyy);
    if (b == 1) {
      const std::int16_t sum = add16(xxx, yyy);
      out.add("  compute the value of x³ + y³ :    ", xxx, " + ", yyy, " = ", sum);
      add_c(out, c, "  now add x³ + y³ to c:    ", sum, col.z);
    } else {
      const std::int16_t sum = add16(xxx, byyy);
      out.add("  compute the value of by³ :    ", b, " times  ", yyy, " = ", byyy);
      out.add("  now add x³ to by³:    ", xxx, " + ", byyy, " = ", sum);
      add_c(out, c, "  now add x³ + by³ to c:    ", sum, col.z);
    }
    return;
  }
  const std::int16_t axxx = mul16(a, xxx);
  out.add("  compute the value of ax³ :    ", a, " times  ", xxx, " = ", axxx);
  if (b == 1) {
    const std::int16_t sum = add16(axxx, yyy);
    out.add("  compute the value of y³ :    ", y, " x ", y, " x ", y, " = ", yyy);
    out.add("  compute the value of ax³ + y³ :    ", axxx, " + ", yyy, " = ", sum);
    add_c(out, c, "  now add ax³ + y³ to c:    ", sum, col.z);
  } else {
    const std::int16_t sum = add16(axxx, byyy);
    out.add("  compute the value of by³ :    ", b, " times  ", yyy, " = ", byyy);
    out.add("  now add ax³ to by³ :    ", axxx, " + ", byyy, " = ", sum);
    add_c(out, c, "  now add ax³ to by³ to c:    ", sum, col.z);
  }
}

void a_abs_x3_plus_b_abs_y3(StepLines& out, std::int16_t a, std::int16_t b, std::int16_t c, Column col) {
  // The cubes are written with the values as shown between bars; every computed value below
  // works on |x| and |y|.
  const std::int16_t signed_x = col.x;
  const std::int16_t signed_y = col.y;
  const std::int16_t x = abs16(signed_x);
  const std::int16_t y = abs16(signed_y);
  const std::int16_t xxx = mul16(mul16(x, x), x);
  const std::int16_t yyy = mul16(mul16(y, y), y);
  const std::int16_t byyy = mul16(b, yyy);
  out.add("  compute the value of |x³| :    |", signed_x, " x ", signed_x, " x ", signed_x, "| = ", xxx);
  if (a == 1) {
    out.add("  compute the value of |y³| :    |", signed_y, " x ", signed_y, " x ", signed_y, "| = ", yyy);
    if (b == 1) {
      const std::int16_t sum = add16(xxx, yyy);
      out.add("  compute the value of |x³| + |y³| :    ", xxx, " + ", yyy, " = ", sum);
      add_c(out, c, "  now add |x³| + |y³| to c:    ", sum, col.z);
    } else {
      const std::int16_t sum = add16(xxx, byyy);
      out.add("  compute the value of b|y³| :    ", b, " times  ", yyy, " = ", byyy);
      out.add("  now add |x³| to b|y³|:    ", xxx, " + ", byyy, " = ", sum);
      add_c(out, c, "  now add |x³| + b|y³| to c:    ", sum, col.z);
    }
    return;
  }
  const std::int16_t axxx = mul16(a, xxx);
  out.add("  compute the value of a|x³| :    ", a, " times  ", xxx, " = ", axxx);
  if (b == 1) {
    const std::int16_t sum = add16(axxx, yyy);
    out.add("  compute the value of |y³| :    |", signed_y, " x ", signed_y, " x ", signed_y, "| = ", yyy);
    out.add("  compute the value of a|x³| + |y³| :    ", axxx, " + ", yyy, " = ", sum);
    add_c(out, c, "  now add a|x³| + |y³| to c:    ", sum, col.z);
  } else {
    // |y³| has had no step of its own in this shape, so the b step shows the signed cube
    // between bars instead.
    const std::int16_t sum = add16(axxx, byyy);
    const std::int16_t signed_cube = mul16(mul16(signed_y, signed_y), signed_y);
    out.add("  compute the value of b|y³| :    ", b, " times  |", signed_cube, "| = ", byyy);
    out.add("  now add a|x³| to b|y³| :    ", axxx, " + ", byyy, " = ", sum);
    add_c(out, c, "  now add a|x³| to b|y³| to c:    ", sum, col.z);
  }
}

}  // namespace

void calculation_steps_12_21(StepLines& out, const ProblemFields& problem, Column column) {
  const std::int16_t a = problem.param_a;
  const std::int16_t b = problem.param_b;
  const std::int16_t c = problem.param_c;
  const std::int16_t z = column.z;
  // Function 12 picks its variant by second_variant, functions 13 to 16 by uses_x.
  const bool in_x = problem.function_code == 112 ? problem.second_variant == 0 : problem.uses_x;
  const std::int16_t n = in_x ? column.x : column.y;  // the squared or cubed value
  const std::int16_t d = in_x ? column.y : column.x;  // the divisor of functions 12 to 14

  switch (problem.function_code - 100) {
    case 12: {
      const std::int16_t square = mul16(n, n);
      out.add(in_x ? "  compute the value of x² :    " : "  compute the value of y² :    ", n, " times  ", n, " = ",
              square);
      // The generator turns every 0 in the divisor row into 1; should a 0 ever get here, the
      // solution stops before the division rather than show a false quotient.
      if (d == 0) break;
      const Quotient q = divide(square, d);
      if (q.whole()) {
        out.add("  compute ", square, "/", d, " = ", q.whole_part);
      } else {
        out.add("  compute  ", square, "/", d, ", drop remainder", " = ", q.whole_part);
      }
      if (a != 1) out.add("   compute ", a, " times ", q.whole_part, " = ", z);
      break;
    }
    case 13: {
      const std::int16_t cube = mul16(mul16(n, n), n);
      out.add(in_x ? "  compute the value of x³ :    " : "  compute the value of y³ :    ", n, " x ", n, " x ", n, " = ",
              cube);
      if (d == 0) break;  // as in function 12
      const Quotient q = divide(cube, d);
      if (q.whole()) {
        out.add("  compute  ", cube, "/", d, " = ", q.whole_part);
      } else {
        out.add("  compute  ", cube, "/", d, ", drop remainder", " = ", q.whole_part);
      }
      if (a != 1) out.add("   compute ", a, " times ", q.whole_part, " = ", z);
      break;
    }
    case 14: {
      const std::int16_t cube = mul16(mul16(n, n), n);
      const std::int16_t abs_cube = abs16(cube);
      out.add(in_x ? "  compute the value of x³ :    " : "  compute the value of y³ :    ", n, " x ", n, " x ", n, " = ",
              cube);
      out.add(in_x ? "  compute the absolute value of x³ :   " : "  compute the absolute value of y³ :   ", "|", cube, "|",
              " = ", abs_cube);
      if (d == 0) break;  // as in function 12
      const Quotient q = divide(abs_cube, d);
      std::string_view divide_step;
      if (q.whole()) {
        divide_step = in_x ? "  compute  |x³|/y :   " : "  compute  |y³|/x :   ";
      } else {
        divide_step = in_x ? "  compute  |x³|/y, drop remainder :   " : "  compute  |y³|/x, drop remainder :   ";
      }
      out.add(divide_step, abs_cube, "/", d, " = ", q.whole_part);
      if (a != 1) out.add("   compute ", a, " times ", q.whole_part, " = ", z);
      break;
    }
    case 15: {
      const std::int16_t cube = mul16(mul16(n, n), n);
      const float partial_result = mul16(a, cube);
      out.add(in_x ? "  compute the value of x³ :    " : "  compute the value of y³ :    ", n, " x ", n, " x ", n, " = ",
              cube);
      if (a != 1) {
        out.add(in_x ? "  compute the value of ax³:    " : "  compute the value of ay³:    ", a, " times  ", cube, " = ",
                partial_result);
      }
      if (b != 0) {
        const std::string_view add_b = a == 1 ? (in_x ? "  now add x³ to b:   " : "  now add y³ to b:   ")
                                              : (in_x ? "  now add ax³ to b:   " : "  now add ay³ to b:   ");
        out.add(add_b, partial_result, " + ", b, " = ", z);
      }
      break;
    }
    case 16: {
      const std::int16_t cube = mul16(mul16(n, n), n);
      const std::int16_t abs_cube = abs16(cube);
      const float partial_result = mul16(a, abs_cube);
      out.add(in_x ? "  compute the value of x³ :    " : "  compute the value of y³ :    ", n, " x ", n, " x ", n, " = ",
              cube);
      out.add(in_x ? "  compute the absolute value of x³ :    " : "  compute the absolute value of y³ :    ", cube, " = ",
              abs_cube);
      if (a != 1) {
        out.add(in_x ? "  compute the value of a|x³|:    " : "  compute the value of a|y³|:    ", a, " times  ", abs_cube,
                " = ", partial_result);
      }
      if (b != 0) {
        const std::string_view add_b = a == 1 ? (in_x ? "  now add |x³| to b:   " : "  now add |y³| to b:   ")
                                              : (in_x ? "  now add a|x³| to b:   " : "  now add a|y³| to b:   ");
        out.add(add_b, partial_result, " + ", b, " = ", z);
      }
      break;
    }
    case 17:
      ax_plus_by(out, a, b, c, column);
      break;
    case 18:
      a_abs_x_plus_b_abs_y(out, a, b, c, column);
      break;
    case 19:
      ax2_plus_by2(out, a, b, c, column);
      break;
    case 20:
      ax3_plus_by3(out, a, b, c, column);
      break;
    case 21:
      a_abs_x3_plus_b_abs_y3(out, a, b, c, column);
      break;
    default:
      break;
  }
}

}  // namespace zenquo::solution_steps
