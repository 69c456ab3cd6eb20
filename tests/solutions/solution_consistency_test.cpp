// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every solution line of every generated problem must be arithmetically true, build only on the
// explained column's numbers, the parameters and earlier results, and end at the answer.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/game_settings.h"
#include "app/number_text.h"
#include "app/random_source.h"
#include "app/rounding.h"
#include "catalogue/generator.h"
#include "solutions/solutions.h"
#include "support/fakes.h"

namespace zenquo {
namespace {

// Each of the 42 game codes is played for 150 problems under each way, so every way checks 6300
// generated solutions.
constexpr int problems_per_game = 150;

// Every integer written in the text; a minus sign directly before a digit belongs to it (no step
// line subtracts).
std::vector<long> numbers_in(std::string_view text) {
  std::vector<long> numbers;
  for (std::size_t i = 0; i < text.size();) {
    // A minus counts only when a digit follows it, so "-3 times  4 = -12" gives -3, 4 and -12 and
    // a lone dash is skipped. The unsigned char cast keeps the bytes of characters such as ² valid
    // arguments to isdigit; they fail it in the default C locale, so x² adds no number.
    const bool sign =
        text[i] == '-' && i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1]));
    if (!sign && !std::isdigit(static_cast<unsigned char>(text[i]))) {
      ++i;
      continue;
    }
    // end runs past every digit, so 12 is read as one number, while a decimal point splits 2.5
    // into 2 and 5.
    std::size_t end = i + 1;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    numbers.push_back(std::stol(std::string(text.substr(i, end - i))));
    i = end;
  }
  return numbers;
}

bool contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// What one problem's solution is checked against.
struct Expectation {
  // x and y are the explained column's captions rounded half to even, z is the answer the last
  // line must reach, and a, b, c are the problem's parameters.
  long x;
  long y;
  long z;
  long a;
  long b;
  long c;
  std::string formula_line;  // empty in Calculate Value
};

// Checks one solution; returns the faults found, one per line of text.
std::string faults_of(const std::vector<std::string>& lines, const Expectation& e) {
  std::ostringstream faults;
  // A solution must have one to six lines; an empty one is reported here and also skips the
  // last-line check after the loop.
  if (lines.empty() || lines.size() > 6) faults << "has " << lines.size() << " lines\n";

  // Operands a line may use: the column's numbers, the parameters, the 2 of a halving, and
  // whatever an earlier line reached.
  std::set<long> known{e.x, e.y, std::labs(e.x), std::labs(e.y), e.a, e.b, e.c, 2};
  auto require_known = [&](long value, std::size_t k) {
    if (!known.contains(value))
      faults << "line " << k << " uses " << value << ", which nothing before gave\n";
  };

  // Set only by max/min and take-the-value lines, which state their result first instead of ending
  // in " = result". It is reset for each arithmetic line, so after the loop it describes the last
  // one.
  bool names_its_result = false;  // the last line names z instead of ending in " = z"
  long named = 0;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const std::string& line = lines[k];
    const std::string prefix = "Step " + plain_number(static_cast<long>(k) + 1) + ".";
    if (!line.starts_with(prefix)) {
      faults << "line " << k << " does not begin with " << prefix << ": " << line << '\n';
      // A line with a wrong prefix is not parsed and adds nothing to the known numbers.
      continue;
    }
    // In the formula ways the first line is compared whole, since the formula text need not obey
    // the arithmetic rules below.
    if (k == 0 && !e.formula_line.empty()) {
      if (line != e.formula_line) faults << "line 0 is " << line << ", not " << e.formula_line << '\n';
      continue;
    }
    // The step number is cut off so it is not taken for an operand.
    const std::string_view body = std::string_view(line).substr(prefix.size());
    const std::vector<long> n = numbers_in(body);
    auto expect_count = [&](std::size_t count) {
      if (n.size() == count) return true;
      faults << "line " << k << " holds " << n.size() << " numbers: " << line << '\n';
      return false;
    };
    auto fail_unless = [&](bool holds) {
      if (!holds) faults << "line " << k << " is false: " << line << '\n';
    };
    names_its_result = false;
    long result = 0;
    // The kinds are tried in this order because each test is a loose substring match. Max/min and
    // take-the-value lines name their result first. A slash line that also holds " times " is read
    // as a product. " + " is tried last, as in "now add a|xy| to b:   24 + -1 = 23".
    if (contains(body, " is the maximum (largest) of ") || contains(body, " is the minimum (smallest) of ")) {
      if (!expect_count(3)) continue;
      const bool maximum = contains(body, "maximum");
      fail_unless(n[0] == (maximum ? std::max(n[1], n[2]) : std::min(n[1], n[2])));
      require_known(n[1], k);
      require_known(n[2], k);
      result = n[0];
      names_its_result = true;
    } else if (contains(body, "take the value of ")) {
      if (!expect_count(1)) continue;
      // The single number must equal x when the text says "value of x", otherwise y.
      fail_unless(n[0] == (contains(body, "value of x") ? e.x : e.y));
      result = n[0];
      names_its_result = true;
    } else if (contains(body, "compute the sum of ")) {
      if (!expect_count(3)) continue;
      fail_unless(n[0] + n[1] == n[2]);
      require_known(n[0], k);
      require_known(n[1], k);
      result = n[2];
    } else if (contains(body, "absolute value of ")) {
      if (!expect_count(2)) continue;
      // Example: "|-8| = 8" yields -8 and 8, and |-8| is 8.
      fail_unless(std::labs(n[0]) == n[1]);
      require_known(n[0], k);
      result = n[1];
    } else if (contains(body, "/") && !contains(body, " times ")) {
      if (!expect_count(3)) continue;
      // A zero divisor is reported instead of computed.
      if (n[1] == 0) {
        faults << "line " << k << " divides by 0: " << line << '\n';
        continue;
      }
      // Truncation goes toward zero: -3/2 is -1.5, so -1 is right and -2 is false.
      fail_unless(truncate_toward_zero(static_cast<double>(n[0]) / n[1]) == n[2]);
      // The drop-remainder wording appears exactly when there is a remainder to drop.
      if (contains(body, "drop remainder") != (n[0] % n[1] != 0)) {
        faults << "line " << k << " has the wrong remainder wording: " << line << '\n';
      }
      require_known(n[0], k);
      require_known(n[1], k);
      result = n[2];
    } else if (contains(body, " times ")) {
      if (!expect_count(3)) continue;
      // A factor written between bars, as in "2 times  |-12|", is read as -12 and multiplied by
      // its absolute value.
      const bool barred = contains(body, " times  |");
      fail_unless(n[0] * (barred ? std::labs(n[1]) : n[1]) == n[2]);
      require_known(n[0], k);
      // When a is not 1 the b step of the three-parameter functions takes y², y³ or |y³| (the
      // latter written as the signed cube between bars) without a step of its own.
      const long y2 = e.y * e.y;
      const long y3 = y2 * e.y;
      // Example: with y = 4 and b = -1, "-1 times  16 = -16" passes even though 16 was never a
      // result.
      const bool b_term = n[0] == e.b && (n[1] == y2 || n[1] == y3 || n[1] == std::labs(y3));
      if (!b_term) require_known(n[1], k);
      result = n[2];
    } else if (contains(body, " plus ")) {
      if (!expect_count(3)) continue;
      fail_unless(n[0] + n[1] == n[2]);
      require_known(n[0], k);
      require_known(n[1], k);
      result = n[2];
    } else if (n.size() == 4 && contains(body, " x ")) {
      // Lines with four numbers write a cube as three factors, as in "2 x 2 x 2 = 8"; "| = " marks
      // the absolute value of the product.
      const long product = n[0] * n[1] * n[2];
      fail_unless((contains(body, "| = ") ? std::labs(product) : product) == n[3]);
      for (int i = 0; i < 3; ++i) require_known(n[static_cast<std::size_t>(i)], k);
      result = n[3];
    } else if (contains(body, " + ")) {
      if (!expect_count(3)) continue;
      fail_unless(n[0] + n[1] == n[2]);
      require_known(n[0], k);
      require_known(n[1], k);
      result = n[2];
    } else {
      faults << "line " << k << " is of no known kind: " << line << '\n';
      continue;
    }
    // Lines that do not name their result must end in " = " and the value just computed.
    if (!names_its_result && !line.ends_with(" = " + plain_number(result))) {
      faults << "line " << k << " does not end in its result: " << line << '\n';
    }
    // Each result becomes an operand that later lines may use.
    known.insert(result);
    named = result;
  }
  // The last line must reach z, either by naming it or by ending in " = z".
  if (!lines.empty()) {
    const std::string& last = lines.back();
    if (names_its_result) {
      if (named != e.z) faults << "the last line names " << named << ", not z = " << e.z << '\n';
    } else if (!last.ends_with(" = " + plain_number(e.z))) {
      faults << "the last line does not reach z = " << e.z << ": " << last << '\n';
    }
  }
  return faults.str();
}

// Prints the problem fields and the 24 captions, with a bar before each group of eight, so that a
// failing problem can be rebuilt by hand.
std::string describe(const ProblemFields& p, const SquareCaptions& squares) {
  std::ostringstream out;
  out << "function " << p.function_code - 100 << ", variant " << p.variant_number << ", a " << p.param_a
      << ", b " << p.param_b << ", c " << p.param_c << ", formula \"" << p.formula_text
      << "\", missing column " << p.missing_column << ", answer " << p.correct_answer << "; rows:";
  for (int i = 0; i < 24; ++i) out << (i % 8 == 0 ? " |" : " ") << squares[static_cast<std::size_t>(i)];
  return out.str();
}

long square_number(const SquareCaptions& squares, int index) {
  // Uses the same half-to-even rounding the solutions apply to captions, so the expected x and y
  // match the numbers the lines show.
  return round_half_even(caption_value(squares[static_cast<std::size_t>(index)]));
}

std::vector<int> all_game_codes() {
  // Two runs of 21 codes each: 101 to 121 and 202 to 222.
  std::vector<int> codes;
  for (int code = 101; code <= 121; ++code) codes.push_back(code);
  for (int code = 202; code <= 222; ++code) codes.push_back(code);
  return codes;
}

class GeneratedSolutions : public ::testing::TestWithParam<int> {};

TEST_P(GeneratedSolutions, EveryLineIsTrueAndTheLastReachesTheAnswer) {
  const int way = GetParam();
  // Indexed by function number; slot 0 stays unused.
  int functions_seen[22] = {};
  for (int code : all_game_codes()) {
    GameSettings settings;
    settings.game_code = static_cast<std::int16_t>(code);
    settings.way_to_play = static_cast<WayToPlay>(way);
    // Seeding by code and way, as in game 101 under way 2 seeding 1012, makes each run
    // reproducible and different from the others.
    GameRandom random(static_cast<std::uint64_t>(code * 10 + way));
    testing::RecordingSound sound;
    ProblemFields problem;  // carried from problem to problem, as on the board
    SquareCaptions squares;
    for (int i = 0; i < problems_per_game; ++i) {
      generate_problem(settings, problem, squares, random, sound, english_texts());
      // Figure Formula explains the column the problem leaves out; the other ways explain column
      // 1.
      const int column = way == figure_formula ? problem.missing_column : 1;
      ASSERT_GE(column, 1);
      ASSERT_LE(column, 8);
      // In Choose Formula the answer is read from column 1's z square rather than from the problem
      // fields.
      const long z = way == choose_formula ? square_number(squares, z_square(1)) : problem.correct_answer;
      const Expectation expected{square_number(squares, x_square(column)),
                                 square_number(squares, y_square(column)),
                                 z,
                                 problem.param_a,
                                 problem.param_b,
                                 problem.param_c,
                                 way == calculate_value
                                     ? std::string()
                                     : "Step 1.  determine the correct formula: " + problem.formula_text};

      const Solution solution = show_solution(way, problem, squares, english_texts());
      EXPECT_EQ(solution.correct_answer, z) << "game " << code << ": " << describe(problem, squares);
      const std::string faults = faults_of(solution.lines, expected);
      EXPECT_EQ(faults, "") << "game " << code << ": " << describe(problem, squares);
      // This return also skips the coverage check after the loop.
      if (!faults.empty()) return;  // one broken problem tells the story; stop the flood
      // The carried fields take the answer just checked before the next generate_problem call
      // receives them.
      problem.correct_answer = solution.correct_answer;
      ++functions_seen[problem.function_code - 100];
    }
  }
  // Every function from 1 to 21 must have been drawn at least once under this way.
  for (int function = 1; function <= 21; ++function) EXPECT_GT(functions_seen[function], 0) << function;
}

// Gives the three instantiations readable names; any value other than the first two is named
// FigureFormula.
std::string way_name(const ::testing::TestParamInfo<int>& info) {
  switch (info.param) {
    case calculate_value: return "CalculateValue";
    case choose_formula: return "ChooseFormula";
    default: return "FigureFormula";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryWayToPlay, GeneratedSolutions,
                         ::testing::Values(int{calculate_value}, int{choose_formula}, int{figure_formula}),
                         way_name);

// The checker itself must reject what it is there to catch, each fault on its own.
TEST(SolutionChecker, RejectsEachKindOfFault) {
  // Traced: -3 times 4 = -12, |-12| = 12, a = 2 times 12 = 24, and 24 + b = 23 = z. Every operand
  // is known before its line.
  const std::vector<std::string> good = {"Step 1.  compute the value of xy:    -3 times  4 = -12",
                                         "Step 2.  compute the absolute value of  -12 = 12",
                                         "Step 3.  compute the value of a|xy|:    2 times  12 = 24",
                                         "Step 4.  now add a|xy| to b:   24 + -1 = 23"};
  EXPECT_EQ(faults_of(good, {-3, 4, 23, 2, -1, 0, ""}), "");

  // Each line is checked alone, with a z chosen so that its named fault shows. 5 is neither x, y
  // nor a parameter, 24 has no earlier line to give it, and 4 is not the minimum of -3 and 4.
  const struct {
    std::string line;
    long z;
    const char* fault;
  } bad[] = {
      {"Step 1.  compute the value of xy:    -3 times  4 = 12", 12, "is false"},
      {"Step 1.  compute the value of xy:    -3 times  5 = -15", -15, "which nothing before gave"},
      {"Step 2.  compute the value of xy:    -3 times  4 = -12", -12, "does not begin with Step 1."},
      {"Step 1.  compute the value of xy:    -3 times  4 = -12", 11, "does not reach z = 11"},
      {"Step 1.  compute -3/2, drop remainder  = -2", -2, "is false"},
      {"Step 1.  compute 4/2, drop remainder  = 2", 2, "wrong remainder wording"},
      {"Step 1.  compute -3/2 = -1", -1, "wrong remainder wording"},
      {"Step 1.  compute the absolute value of -3 = -3", -3, "is false"},
      {"Step 1.   4 is the minimum (smallest) of -3 and 4", 4, "is false"},
      {"Step 1.  now add ax to b:   24 + -1 = 23", 23, "which nothing before gave"},
  };
  for (const auto& b : bad) {
    const std::string faults = faults_of({b.line}, {-3, 4, b.z, 2, -1, 0, ""});
    // Only the presence of the named fault is required, not that it is the only one reported.
    EXPECT_NE(faults.find(b.fault), std::string::npos) << b.line << "\n  gave: " << faults;
  }
}

}  // namespace
}  // namespace zenquo
