#pragma once
// Shared by the two halves of the step procedures; not part of the subsystem's interface.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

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
      // A float piece is only ever a whole partial result, so it prints like the equal integer.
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

void calculation_steps_1_11(StepLines& out, const ProblemFields& problem, Column column, Form form);
void calculation_steps_12_21(StepLines& out, const ProblemFields& problem, Column column);

}  // namespace zenquo::solution_steps
