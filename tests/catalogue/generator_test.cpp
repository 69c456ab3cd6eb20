// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/generator.h"
#include "catalogue/hints.h"
#include "support/fakes.h"

namespace zenquo {
namespace {

using testing::r_for;
using testing::RecordingSound;
using testing::ScriptedRandom;

using Row = std::array<int, 9>;  // entries 1..8

// --- Independent arithmetic ------------------------------------------------------------------

// z as the player is taught it; integer division in C++ drops the remainder toward zero.
int expected_z(int variant, int a, int b, int c, int x, int y) {
  // Absolute values are taken before cubing. The x3 and y3 below keep their sign, and std::abs is
  // applied to them only where the formula has |x³| or |y³|.
  const int ax = std::abs(x), ay = std::abs(y);
  const int x3 = x * x * x, y3 = y * y * y;
  switch (variant) {
    case 1: return a * std::max(x, y);
    case 2: return a * std::min(x, y);
    case 3: return a * std::max(ax, ay);
    case 4: return a * std::min(ax, ay);
    // Integer division truncates toward zero. For example, x = -4 and y = 1 give -3 / 2 = -1, not
    // -2.
    case 5: return a + (x + y) / 2;
    case 6: return a + (ax + ay) / 2;
    // A y of 0 never reaches this point, because the generator shows and uses a 0 divisor as 1.
    case 7: return a * (x / y);
    case 8: return a * (y / x);
    case 9: return a * (ax / y);
    case 10: return a * (ay / x);
    case 11: return a * x + b;
    case 12: return a * y + b;
    case 13: return a * ax + b;
    case 14: return a * ay + b;
    case 15: return a * x * x + b;
    case 16: return a * y * y + b;
    case 17: return a * x * y + b;
    case 18: return a * ax * ay + b;
    // The square is divided first and only then scaled by a, matching the parentheses in the
    // caption.
    case 19: return a * ((x * x) / y);
    case 20: return a * ((y * y) / x);
    case 21: return a * (x3 / y);
    case 22: return a * (y3 / x);
    case 23: return a * (std::abs(x3) / y);
    case 24: return a * (std::abs(y3) / x);
    case 25: return a * x3 + b;
    case 26: return a * y3 + b;
    case 27: return a * std::abs(x3) + b;
    case 28: return a * std::abs(y3) + b;
    case 29: return a * x + b * y + c;
    case 30: return a * ax + b * ay + c;
    case 31: return a * x * x + b * y * y + c;
    case 32: return a * x3 + b * y3 + c;
    case 33: return a * std::abs(x3) + b * std::abs(y3) + c;
  }
  // An unknown variant fails the test but returns 0, so the remaining checks can still report.
  ADD_FAILURE() << "no variant " << variant;
  return 0;
}

// Variants whose formula divides by y. For these the generator replaces a 0 in the y row with 1.
bool divides_by_y(int v) { return v == 7 || v == 9 || v == 19 || v == 21 || v == 23; }
// Variants whose formula divides by x, where a 0 in the x row is shown as 1.
bool divides_by_x(int v) { return v == 8 || v == 10 || v == 20 || v == 22 || v == 24; }

// Parses a square's caption. A "?" caption would make std::stoi throw, so call this only on
// squares that hold numbers.
int number_at(const SquareCaptions& squares, int index) { return std::stoi(squares[index]); }

// --- Scripted draws ----------------------------------------------------------------------------

struct Band {
  // A draw r in [0, 1) becomes int(k * r) + m. With k = 6 and m = -9, r = 0 gives -9 and r near 1
  // gives -4.
  int k, m;
};
// Position 4 has no band: it is always 0 and takes no draw.
constexpr Band wide[9] = {{0, 0}, {6, -9}, {6, -9}, {3, -3}, {0, 0}, {4, 1}, {4, 1}, {5, 5}, {5, 5}};
// Narrow bands keep magnitudes at 5 or below, so a cube stays within 125.
constexpr Band narrow[9] = {{0, 0}, {3, -5}, {3, -5}, {2, -2}, {0, 0}, {2, 1}, {2, 1}, {3, 3}, {3, 3}};

// Builds the r values that make each int(k * r) + m come out as wanted, in the generator's order.
class Script {
 public:
  // r_for finds an r that produces v. The check fails the test if v lies outside the band, where
  // no such r exists.
  Script& value(int v, int k, int m) {
    const double r = r_for(v, k, m);
    EXPECT_TRUE(r >= 0 && r < 1) << v << " is not a value of int(" << k << " r) + " << m;
    r_.push_back(r);
    return *this;
  }
  Script& raw(double r) {
    r_.push_back(r);
    return *this;
  }
  // Both rows are drawn interleaved, x before y at each position, skipping position 4. That is 14
  // draws in all.
  Script& wide_rows(const Row& x, const Row& y) {
    for (int p = 1; p <= 8; ++p) {
      if (p == 4) continue;
      value(x[p], wide[p].k, wide[p].m);
      value(y[p], wide[p].k, wide[p].m);
    }
    return *this;
  }
  // Redraws one row alone, seven draws, in the narrow bands.
  Script& narrow_row(const Row& row) {
    for (int p = 1; p <= 8; ++p) {
      if (p != 4) value(row[p], narrow[p].k, narrow[p].m);
    }
    return *this;
  }
  // order[k]: the y position that lands in (unsorted) column k.
  Script& shuffle(const Row& order) {
    // Each draw is int(8 r) + 1, naming a y position from 1 to 8.
    for (int k = 1; k <= 8; ++k) value(order[k], 8, 1);
    return *this;
  }
  Script& identity_shuffle() { return shuffle({0, 1, 2, 3, 4, 5, 6, 7, 8}); }
  // int(8 r) - 4 covers -4..3. A non-negative draw is then raised by 1 to skip 0, so a = 2 is
  // scripted as the draw 1, and the reachable values are -4..-1 and 1..4.
  Script& multiplier(int a) { return value(a < 0 ? a : a - 1, 8, -4); }     // families 1, 2, 5, 6, 12..14
  // Same shift over int(4 r) - 2, giving -2, -1, 1 or 2.
  Script& small_nonzero(int a) { return value(a < 0 ? a : a - 1, 4, -2); }  // a (and b) of 7..11, 15..21
  // The hidden column, 1 to 8, which is drawn last.
  Script& missing_column(int column) { return value(column, 8, 1); }
  // The scripted values are replayed in the order they were added.
  ScriptedRandom random() const { return ScriptedRandom(r_); }

 private:
  // Draws in the order the generator consumes them.
  std::vector<double> r_;
};

// Each value sits inside its wide band, the row ascends, and position 4 is 0. Both rows can
// therefore be scripted with no reordering.
const Row plain_x = {0, -9, -6, -2, 0, 1, 3, 5, 8};
const Row plain_y = {0, -7, -4, -3, 0, 2, 4, 6, 9};

// Marks both tutorials as already handled. A pending tutorial forces variant 1, as the tutorial
// tests below show, and would override the scripted variant.
GameSettings settings_for(int code, int way) {
  GameSettings s;
  s.game_code = static_cast<std::int16_t>(code);
  s.way_to_play = static_cast<WayToPlay>(way);
  s.new_player = false;
  s.figure_tutorial_seen = true;
  return s;
}

// Everything one generate_problem call produced, kept together for checking.
struct Generated {
  GameSettings settings;
  ProblemFields problem;
  SquareCaptions squares;
  TutorialsShown tutorials;
  RecordingSound sound;
  // Set only by generate_scripted; a free-running source leaves it at 0.
  int draws = 0;
};

// The incoming problem is copied in first, because generate_problem can keep fields from the
// previous problem.
Generated generate(GameSettings settings, RandomSource& random, ProblemFields problem = {}) {
  Generated g;
  g.settings = settings;
  g.problem = problem;
  g.tutorials = generate_problem(g.settings, g.problem, g.squares, random, g.sound, english_texts());
  return g;
}

// Checking both that nothing remains and that the draw count equals the script length catches a
// generator that draws too few values and one that draws too many.
Generated generate_scripted(const GameSettings& settings, const Script& script, ProblemFields problem = {}) {
  ScriptedRandom random = script.random();
  const std::size_t scripted = random.remaining();
  Generated g = generate(settings, random, problem);
  g.draws = random.draws;
  EXPECT_EQ(random.remaining(), 0u) << "the generator drew fewer values than scripted";
  EXPECT_EQ(static_cast<std::size_t>(random.draws), scripted)
      << "the generator drew more values than scripted";
  return g;
}

// --- Properties over many problems ------------------------------------------------------------

struct Range {
  // Inclusive bounds per position; each matches the band above, e.g. {6, -9} gives -9..-4.
  int lo, hi;
};
constexpr Range wide_range[9] = {{0, 0}, {-9, -4}, {-9, -4}, {-3, -1}, {0, 0},
                                 {1, 4}, {1, 4},   {5, 9},   {5, 9}};
constexpr Range narrow_range[9] = {{0, 0}, {-5, -3}, {-5, -3}, {-2, -1}, {0, 0},
                                   {1, 2}, {1, 2},   {3, 5},   {3, 5}};

// Gathered over every problem of one game code. The per-family a sets are indexed 0 to 21.
struct Tally {
  std::set<int> families;
  std::set<int> a_values_by_family[22];
  std::set<int> variants;
};

// Checks one problem laid out with every value showing (Choose Formula).
void check_full_table(const Generated& g, Tally& tally) {
  const GameSettings& s = g.settings;
  const ProblemFields& p = g.problem;
  const int code = s.game_code;
  // function_code stores the family offset by 100.
  const int family = p.function_code - 100;
  const int variant = p.variant_number;
  SCOPED_TRACE("code " + std::to_string(code) + " variant " + std::to_string(variant));
  tally.families.insert(family);
  tally.variants.insert(variant);
  // clamp keeps a bad family inside the array; the assertions below then report it.
  tally.a_values_by_family[std::clamp(family, 0, 21)].insert(p.param_a);

  // A practice code fixes its family as code - 100. An algebra code allows families 1..code - 200,
  // capped at 21, so 222 still stays within 21.
  if (code < 200) {
    ASSERT_EQ(family, code - 100);
  } else {
    ASSERT_GE(family, 1);
    ASSERT_LE(family, std::min(code - 200, 21));
  }
  ASSERT_EQ(family_of_variant(variant), family);
  const int first = first_variant_of(family);
  // The variant within a family comes from a different flag in each group: second_variant,
  // formula_in_x, or uses_x. Single-variant families always use their first variant.
  switch (family) {
    case 1:
    case 2:
    case 5:
    case 6:
    case 12: EXPECT_EQ(variant, first + p.second_variant); break;
    case 7:
    case 8:
    case 9: EXPECT_EQ(variant, p.formula_in_x ? first : first + 1); break;
    case 13:
    case 14:
    case 15:
    case 16: EXPECT_EQ(variant, p.uses_x ? first : first + 1); break;
    default: EXPECT_EQ(variant, first); break;
  }

  // Parameters, and the level-21 ones only at 222.
  const int a = p.param_a, b = p.param_b, c = p.param_c;
  const std::set<int> small = {-2, -1, 1, 2};
  switch (family) {
    case 1:
    case 2:
    case 5:
    case 6:
    case 12:
    case 13:
    case 14:
      // Only code 222 varies a here: it is nonzero in -4..4. Every other code keeps a at 1, even
      // though a draw is still consumed.
      if (code == 222) {
        EXPECT_TRUE(a >= -4 && a <= 4 && a != 0) << a;
      } else {
        EXPECT_EQ(a, 1);
      }
      break;
    case 3:
      // For the averages a is an added offset, so 0 is allowed at 222 and 0 is required elsewhere.
      // Family 4 tops out at 3, not 4.
      if (code == 222) {
        EXPECT_TRUE(a >= -4 && a <= 4) << a;
      } else {
        EXPECT_EQ(a, 0);
      }
      break;
    case 4:
      if (code == 222) {
        EXPECT_TRUE(a >= -4 && a <= 3) << a;
      } else {
        EXPECT_EQ(a, 0);
      }
      break;
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
    case 15:
    case 16:
      // a comes from the four nonzero small values, while b may also be 0.
      EXPECT_TRUE(small.count(a)) << a;
      EXPECT_TRUE(b >= -2 && b <= 2) << b;
      break;
    default:
      // Families with a, b and c: a and b are nonzero and c lies in -1..1.
      EXPECT_TRUE(small.count(a)) << a;
      EXPECT_TRUE(small.count(b)) << b;
      EXPECT_TRUE(c >= -1 && c <= 1) << c;
      break;
  }

  Row x{}, y{}, z{};
  for (int k = 1; k <= 8; ++k) {
    x[k] = number_at(g.squares, x_square(k));
    y[k] = number_at(g.squares, y_square(k));
    z[k] = number_at(g.squares, z_square(k));
    // The y values stored in the problem must match the y row shown on the board.
    EXPECT_EQ(p.y_values[k], y[k]) << "column " << k;
  }

  // The x row: its bands, in order, with the one 0 in column 4 (shown as 1 when x divides).
  const bool narrow_x = ((family >= 13 && family <= 16) && p.uses_x) || family == 20 || family == 21;
  const bool narrow_y = ((family >= 13 && family <= 16) && !p.uses_x) || family == 20 || family == 21;
  int x_zeros = 0;
  for (int k = 1; k <= 8; ++k) {
    const Range r = narrow_x ? narrow_range[k] : wide_range[k];
    // Column 4 holds the drawn 0, shown as 1 when the formula divides by x.
    if (k == 4) {
      EXPECT_EQ(x[k], divides_by_x(variant) ? 1 : 0);
    } else {
      EXPECT_GE(x[k], r.lo) << "column " << k;
      EXPECT_LE(x[k], r.hi) << "column " << k;
    }
    if (k > 1) {
      // The x row is never reordered out of ascending order.
      EXPECT_LE(x[k - 1], x[k]) << "column " << k;
    }
    x_zeros += x[k] == 0;
  }
  // Exactly one 0 appears, or none when x is a divisor and the 0 became 1.
  EXPECT_EQ(x_zeros, divides_by_x(variant) ? 0 : 1);

  // The y row is a shuffle of one value per band; a tie raise lifts one sorted entry by 1.
  if (family != 1 && family != 2) {
    Row sorted = y;
    std::sort(sorted.begin() + 1, sorted.end());
    for (int i = 1; i <= 8; ++i) {
      const Range r = narrow_y ? narrow_range[i] : wide_range[i];
      if (i == 4) {
        EXPECT_EQ(sorted[i], divides_by_y(variant) ? 1 : 0);
      } else {
        EXPECT_GE(sorted[i], r.lo) << "sorted y " << i;
        EXPECT_LE(sorted[i], r.hi + 1) << "sorted y " << i;
      }
    }
  }

  // Equal x (as drawn, before a 0 divisor became 1): y strictly ascending, unless the |x| = |y|
  // move or a y divisor fix changed one.
  Row drawn_x = x;
  // Puts back the 0 that the divisor rule turned into 1, so equal-x pairs are judged as drawn.
  if (divides_by_x(variant)) drawn_x[4] = 0;
  // Where two columns drew the same x, their y values must strictly increase. Variants dividing by
  // y are skipped because a 0 raised to 1 can break the order.
  if (family != 1 && family != 2 && !divides_by_y(variant)) {
    for (int k = 2; k <= 8; ++k) {
      if (drawn_x[k - 1] == drawn_x[k]) {
        EXPECT_LT(y[k - 1], y[k]) << "columns " << k - 1 << " and " << k;
      }
    }
  }
  // Maximum and Minimum never face |x| = |y|, except a y of -5 under 5 or -5: moved by 10 it is 5.
  if (family == 1 || family == 2) {
    for (int k = 1; k <= 8; ++k) {
      if (std::abs(x[k]) == std::abs(y[k])) {
        EXPECT_EQ(y[k], 5) << "x " << x[k];
      }
    }
  }
  for (int k = 1; k <= 8; ++k) {
    if (divides_by_y(variant)) {
      EXPECT_NE(y[k], 0);
    }
    if (divides_by_x(variant)) {
      EXPECT_NE(x[k], 0);
    }
    // Every shown z is recomputed independently from the shown x and y.
    EXPECT_EQ(z[k], expected_z(variant, a, b, c, x[k], y[k]))
        << "column " << k << ": x " << x[k] << " y " << y[k];
    EXPECT_LT(std::abs(z[k]), 1000);
  }

  // The stored formula and hints must equal what their own builders produce from the same
  // parameters.
  EXPECT_EQ(p.formula_text, formula_text_for(variant, a, b, c, english_texts()));
  EXPECT_EQ(p.hint_text, compose_hints(s, p, english_texts()));
  // Exactly one sound event, the new-problem cue, per problem.
  EXPECT_EQ(g.sound.count(Cue::new_problem), 1);
  EXPECT_EQ(g.sound.events.size(), 1u);
  EXPECT_FALSE(g.tutorials.welcome_box || g.tutorials.figure_box);
}

// The same seed in another way to play gives the same table: the hidden column is the last draw.
void check_against_full_table(const Generated& g, const Generated& full) {
  const ProblemFields& p = g.problem;
  const int way = g.settings.way_to_play;
  SCOPED_TRACE("way " + std::to_string(way));
  EXPECT_EQ(p.variant_number, full.problem.variant_number);
  EXPECT_EQ(p.param_a, full.problem.param_a);
  EXPECT_EQ(p.formula_text, full.problem.formula_text);
  EXPECT_EQ(g.sound.count(Cue::new_problem), 1);
  // Choose Formula hides nothing, so the whole board must match.
  if (way == choose_formula) {
    EXPECT_EQ(g.squares, full.squares);
    return;
  }
  const int hidden = p.missing_column;
  ASSERT_GE(hidden, 1);
  ASSERT_LE(hidden, 8);
  const int hx = number_at(full.squares, x_square(hidden));
  const int hy = number_at(full.squares, y_square(hidden));
  // The answer is the z of the hidden column in the full table, checked both recomputed and as
  // shown there.
  EXPECT_EQ(p.correct_answer, expected_z(p.variant_number, p.param_a, p.param_b, p.param_c, hx, hy));
  EXPECT_EQ(p.correct_answer, number_at(full.squares, z_square(hidden)));
  // other_value is whichever of x and y is not the answer; x is preferred unless x equals the
  // answer. For example, max(4, 6) = 6, so other_value is 4.
  EXPECT_EQ(p.other_value, hx == p.correct_answer ? hy : hx);

  SquareCaptions expected = full.squares;
  // Calculate Value copies the hidden column into column 1 and asks for its z there. Figure
  // Formula hides z in place.
  if (way == calculate_value) {
    expected[x_square(1)] = full.squares[x_square(hidden)];
    expected[y_square(1)] = full.squares[y_square(hidden)];
    expected[z_square(1)] = "?";
  } else {
    expected[z_square(hidden)] = "?";
  }
  EXPECT_EQ(g.squares, expected);
}

// Practice codes 101..121 and algebra codes 202..222: 42 codes.
std::vector<int> all_game_codes() {
  std::vector<int> codes;
  for (int c = 101; c <= 121; ++c) codes.push_back(c);
  for (int c = 202; c <= 222; ++c) codes.push_back(c);
  return codes;
}

TEST(Generator, EveryGameCodeAndWayToPlayKeepsTheTableRules) {
  constexpr int problems_per_way = 150;
  for (int code : all_game_codes()) {
    Tally tally;
    for (int way : {calculate_value, choose_formula, figure_formula}) {
      for (int i = 0; i < problems_per_way; ++i) {
        // Seeds differ for every code, way and i while i stays below 1000.
        const std::uint64_t seed =
            static_cast<std::uint64_t>(code) * 100000 + static_cast<std::uint64_t>(way) * 1000 + i;
        GameRandom full_random(seed);
        // A full Choose Formula table from the same seed is checked first. The other way to play
        // is then compared against it.
        const Generated full = generate(settings_for(code, choose_formula), full_random);
        check_full_table(full, tally);
        if (way == choose_formula) continue;
        GameRandom random(seed);
        const Generated g = generate(settings_for(code, way), random);
        check_against_full_table(g, full);
        // Stops at the first failing problem and reports the seed needed to replay it.
        if (::testing::Test::HasFailure()) FAIL() << "code " << code << " seed " << seed;
      }
    }
    // Every family of the level shows up, with every variant of those families.
    const int families = code < 200 ? 1 : std::min(code - 200, 21);
    EXPECT_EQ(static_cast<int>(tally.families.size()), families) << "code " << code;
    const int last_family = code < 200 ? code - 100 : families;
    const int first_family = code < 200 ? code - 100 : 1;
    // Variant counts span the first to last variant of the covered families. Code 105 covers
    // variants 7..8, which is 2. Code 210 covers 1..17, which is 17.
    EXPECT_EQ(static_cast<int>(tally.variants.size()),
              last_variant_of(last_family) - first_variant_of(first_family) + 1)
        << "code " << code;
    // The level-21 multiplier and offset really vary there.
    if (code == 222) {
      for (int f : {1, 2, 3, 4, 5, 6, 12, 13, 14})
        EXPECT_GE(tally.a_values_by_family[f].size(), 3u) << "family " << f;
    }
  }
}

// Fields left over from a previous problem must survive a Choose Formula problem, which hides no
// column.
TEST(Generator, ChooseFormulaLeavesTheHiddenColumnFieldsAlone) {
  ProblemFields before;
  before.missing_column = 6;
  before.correct_answer = -77;
  before.other_value = 55;
  GameRandom random(9);
  const Generated g = generate(settings_for(215, choose_formula), random, before);
  EXPECT_EQ(g.problem.missing_column, 6);
  EXPECT_EQ(g.problem.correct_answer, -77);
  EXPECT_EQ(g.problem.other_value, 55);
  for (int k = 1; k <= 8; ++k) EXPECT_NE(g.squares[z_square(k)], "?");
}

// --- Family draws -----------------------------------------------------------------------------

TEST(Generator, Level21ThrowsAwayTheFirstFamilyDrawSoFamily22NeverComes) {
  // int(22 r) + 1 would be 22; the second draw, over 21 families, decides.
  const Script script = Script()
                            .raw(0.999)
                            .value(5, 21, 1)
                            .wide_rows(plain_x, plain_y)
                            .identity_shuffle()
                            .value(0, 2, 0)
                            .multiplier(-2)
                            .missing_column(3);
  // The family draw 0.999 would give family 22 over 22 choices, so it is discarded. Then 5 over 21
  // picks family 5, second_variant 0 gives its first variant 7, and the multiplier is -2.
  const Generated g = generate_scripted(settings_for(222, calculate_value), script);
  EXPECT_EQ(g.problem.function_code, 105);
  EXPECT_EQ(g.problem.variant_number, 7);
  EXPECT_EQ(g.problem.param_a, -2);
}

TEST(Generator, AlgebraLevelDrawsItsFamilyFromOneToLevelPlusOne) {
  // For code 210, int(10 r) + 1 picks family 10, whose one variant is 17. a is 2, and b comes from
  // int(5 r) - 2, which may be 0.
  const Script script = Script()
                            .value(10, 10, 1)
                            .wide_rows(plain_x, plain_y)
                            .identity_shuffle()
                            .small_nonzero(2)
                            .value(-1, 5, -2)
                            .missing_column(1);
  const Generated g = generate_scripted(settings_for(210, figure_formula), script);
  EXPECT_EQ(g.problem.function_code, 110);
  EXPECT_EQ(g.problem.variant_number, 17);
  EXPECT_EQ(g.problem.param_a, 2);
  EXPECT_EQ(g.problem.param_b, -1);
}

// --- Worked examples --------------------------------------------------------------------------

TEST(Generator, AverageDropsTheRemainderTowardZero) {
  // Column 2 ends up as x = -4, y = 1: (-4 + 1) / 2 is -1.5, so z = a + (-1), not a + (-2).
  const Row x = {0, -4, -9, -2, 0, 3, 4, 6, 8};
  const Row y = {0, -5, -7, -1, 0, 1, 2, 5, 9};
  const Row order = {0, 5, 1, 2, 3, 4, 6, 7, 8};
  {
    // The offset draw 2 is consumed even at code 103, where a stays 0.
    const Script script = Script().wide_rows(x, y).shuffle(order).value(2, 9, -4).missing_column(2);
    const Generated g = generate_scripted(settings_for(103, calculate_value), script);
    EXPECT_EQ(g.squares[x_square(2)], "-4");
    EXPECT_EQ(g.squares[y_square(2)], "1");
    EXPECT_EQ(g.squares[z_square(2)], "-1");
    EXPECT_EQ(g.problem.correct_answer, -1);
    EXPECT_EQ(g.problem.param_a, 0);
    EXPECT_EQ(g.problem.formula_text, "z = (x + y)/2, drop remainder");
  }
  {
    // Level 21: family draw, its replacement, then the offset a = 2.
    const Script script = Script()
                              .value(3, 22, 1)
                              .value(3, 21, 1)
                              .wide_rows(x, y)
                              .shuffle(order)
                              .value(2, 9, -4)
                              .missing_column(2);
    const Generated g = generate_scripted(settings_for(222, figure_formula), script);
    EXPECT_EQ(g.problem.param_a, 2);
    // The same column at level 21: 2 + (-1) = 1.
    EXPECT_EQ(g.problem.correct_answer, 1);
    EXPECT_EQ(g.squares[z_square(2)], "?");
    EXPECT_EQ(g.problem.formula_text, "z = 2  + ((x + y)/2), drop remainder) ");
  }
}

TEST(Generator, AbsoluteXOverYDropsTheRemainderTowardZero) {
  // Column 8: x = 7 over y = -2 gives |7| / -2 = -3.5, shown as -3.
  const Row x = {0, -9, -6, -2, 0, 1, 3, 5, 7};
  const Row y = {0, -7, -4, -2, 0, 2, 4, 6, 9};
  const Row order = {0, 1, 2, 8, 4, 5, 6, 7, 3};
  const Script script =
      Script().wide_rows(x, y).shuffle(order).value(0, 2, 0).multiplier(3).missing_column(8);
  // second_variant 0 picks variant 9. The scripted multiplier 3 is drawn, but a stays 1 at code
  // 106.
  const Generated g = generate_scripted(settings_for(106, calculate_value), script);
  EXPECT_EQ(g.problem.variant_number, 9);
  EXPECT_EQ(g.problem.correct_answer, -3);
  EXPECT_EQ(g.squares[x_square(1)], "7");
  EXPECT_EQ(g.squares[y_square(1)], "-2");
  EXPECT_EQ(g.squares[z_square(1)], "?");
  // The answer -3 differs from x = 7, so other_value is x.
  EXPECT_EQ(g.problem.other_value, 7);
  // Column 4 drew y = 0, the divisor: it is shown and used as 1.
  EXPECT_EQ(g.squares[y_square(4)], "1");
  EXPECT_EQ(g.problem.y_values[4], 1);
  EXPECT_EQ(g.squares[z_square(4)], "0");
  EXPECT_EQ(g.problem.formula_text, "z = |x|/y, drop remainder ");
}

TEST(Generator, NegativeMultiplierScalesTheMaximumItDoesNotReorderIt) {
  // At level 21 with a = -3, column 6 (x = 3, y = 4) shows -3 * 4 = -12, not max(-9, -12) = -9.
  const Script script = Script()
                            .value(1, 22, 1)
                            .value(1, 21, 1)
                            .wide_rows(plain_x, plain_y)
                            .identity_shuffle()
                            .value(0, 2, 0)
                            .multiplier(-3)
                            .missing_column(6);
  // Family 1, variant 1, with a = -3. Column 6 is x = 3, y = 4, so -3 · 4 = -12.
  const Generated g = generate_scripted(settings_for(222, figure_formula), script);
  EXPECT_EQ(g.problem.variant_number, 1);
  EXPECT_EQ(g.problem.param_a, -3);
  EXPECT_EQ(g.problem.correct_answer, -12);
  EXPECT_EQ(g.problem.other_value, 3);
  // Column 1 is x = -9, y = -7; max is -7, times -3 gives 21.
  EXPECT_EQ(g.squares[z_square(1)], "21");  // -3 * max(-9, -7)
  EXPECT_EQ(g.problem.formula_text, "z = -3(Maximum(x,y))");
}

TEST(Generator, MaximumMovesYAwayWhenAbsoluteValuesMatch) {
  // Unsorted columns (-7, 7), (4, -4) and (5, -5) land in columns 2, 6 and 7.
  const Row x = {0, -7, -9, -3, 0, 4, 1, 5, 9};
  const Row y = {0, -4, -5, -1, 0, 1, 2, 7, 9};
  // After the shuffle and sort, the shown y values are 7 under -7 shown as 17, -4 under 4 shown as
  // 6, and -5 under 5 shown as 5. All three are raised by 10.
  const Row order = {0, 7, 3, 4, 5, 1, 8, 2, 6};
  const Script script =
      Script().wide_rows(x, y).shuffle(order).value(0, 2, 0).multiplier(2).missing_column(6);
  const Generated g = generate_scripted(settings_for(101, figure_formula), script);
  const std::string expected_y[9] = {"", "-1", "17", "0", "1", "9", "6", "5", "2"};
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(g.squares[y_square(k)], expected_y[k]) << "column " << k;
  // Column 6 is x = 4 with y raised to 6. At code 101, a stays 1, so z is 6.
  EXPECT_EQ(g.problem.correct_answer, 6);  // max(4, 6)
  EXPECT_EQ(g.problem.other_value, 4);
  // Column 7 is max(5, 5) = 5, the one allowed case of |x| = |y|.
  EXPECT_EQ(g.squares[z_square(7)], "5");
}

TEST(Generator, EqualXColumnsOrderTheirYAndSplitEqualY) {
  // x draws -5, -5 / 2, 2 / 9, 6: the two -5s get y 5 and -7 (swapped), the two 2s get 4 and 4
  // (the right one raised), and 9 and 6 trade places with their y.
  const Row x = {0, -5, -5, -1, 0, 2, 2, 9, 6};
  const Row y = {0, -7, -9, -1, 0, 4, 4, 5, 8};
  const Row order = {0, 7, 1, 3, 4, 5, 6, 2, 8};
  // Code 117 is family 17: a and b are drawn as 1, and c as 0 from int(3 r) - 1. Choose Formula
  // draws no hidden column.
  const Script script =
      Script().wide_rows(x, y).shuffle(order).small_nonzero(1).small_nonzero(1).value(0, 3, -1);
  const Generated g = generate_scripted(settings_for(117, choose_formula), script);
  const std::string expected_x[9] = {"", "-5", "-5", "-1", "0", "2", "2", "6", "9"};
  const std::string expected_y[9] = {"", "-7", "5", "-1", "0", "4", "5", "8", "-9"};
  for (int k = 1; k <= 8; ++k) {
    EXPECT_EQ(g.squares[x_square(k)], expected_x[k]) << "column " << k;
    EXPECT_EQ(g.squares[y_square(k)], expected_y[k]) << "column " << k;
  }
}

// second_variant 1 picks variant 8, y/x. Column 4's x is 0, so it is shown as 1.
TEST(Generator, ZeroXDivisorIsShownAndUsedAsOne) {
  const Script script =
      Script().wide_rows(plain_x, plain_y).identity_shuffle().value(1, 2, 0).multiplier(1).missing_column(4);
  const Generated g = generate_scripted(settings_for(105, figure_formula), script);
  EXPECT_EQ(g.problem.variant_number, 8);
  EXPECT_EQ(g.squares[x_square(4)], "1");
  EXPECT_EQ(g.problem.correct_answer, 0);  // y = 0 over x = 1
  // Column 3 is x = -2, y = -3.
  EXPECT_EQ(g.squares[z_square(3)], "1");  // -3 / -2 drops to 1
  EXPECT_EQ(g.squares[z_square(8)], "1");  // 9 / 8
  EXPECT_EQ(g.problem.formula_text, "z = y/x, drop remainder");
}

TEST(Generator, CubeFamiliesRedrawTheCubedRowNarrow) {
  // Family 15, y variant: the y row is redrawn from the narrow bands before the shuffle.
  const Row narrow_y = {0, -5, -3, -2, 0, 2, 1, 5, 3};
  // Both wide rows come first. The variant draw then decides which row to cube, and only that row
  // is redrawn narrow before the shuffle.
  const Script script = Script()
                            .wide_rows(plain_x, plain_y)
                            .raw(0.75)  // int(2 r + 1) is 2: the y variant
                            .narrow_row(narrow_y)
                            .identity_shuffle()
                            .small_nonzero(-1)
                            .value(2, 5, -2)
                            .missing_column(7);
  const Generated g = generate_scripted(settings_for(115, calculate_value), script);
  EXPECT_FALSE(g.problem.uses_x);
  EXPECT_EQ(g.problem.variant_number, 26);
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(g.problem.y_values[k], narrow_y[k]) << "column " << k;
  // Column 7's narrow y is 5, with a = -1 and b = 2, so -1 · 125 + 2.
  EXPECT_EQ(g.problem.correct_answer, -125 + 2);
  EXPECT_EQ(g.problem.formula_text, "z = -y\u00b3  + 2");
}

// Every shuffle draw after the first repeats position 1. After 1000 tries the shuffle stops, and
// the other columns keep the y values carried in from before, which is why 99 is replaced but the
// rest appear.
TEST(Generator, ShuffleGivesUpAfterAThousandDrawsAndKeepsEarlierYValues) {
  Script script;
  script.wide_rows(plain_x, plain_y);
  // Only the first of these draws places a y; all the others name a position already taken.
  for (int i = 0; i < 1000; ++i) script.value(1, 8, 1);  // only position 1 ever comes up
  script.value(1, 2, 0).small_nonzero(1).value(0, 5, -2);
  ProblemFields before;
  before.y_values = {0, 99, 8, -8, 7, -6, 5, -4, 3};
  const Generated g = generate_scripted(settings_for(107, choose_formula), script, before);
  std::multiset<int> shown;
  for (int k = 1; k <= 8; ++k) shown.insert(number_at(g.squares, y_square(k)));
  EXPECT_EQ(shown, (std::multiset<int>{-7, 8, -8, 7, -6, 5, -4, 3}));
}

// --- Hidden column ----------------------------------------------------------------------------

TEST(Generator, CalculateValueCopiesTheHiddenColumnIntoColumnOne) {
  struct Case {
    int column;
    const char* x;
    const char* y;
    int answer;
    int other;
  };
  // Maximum of the plain rows: x wins in column 3 (-2 over -3), y elsewhere; 0 under 0 moved to 10.
  const Case cases[] = {
      {3, "-2", "-3", -2, -3}, {7, "5", "6", 6, 5}, {4, "0", "10", 10, 0}, {1, "-9", "-7", -7, -9}};
  for (const Case& c : cases) {
    const Script script = Script()
                              .wide_rows(plain_x, plain_y)
                              .identity_shuffle()
                              .value(0, 2, 0)
                              .multiplier(1)
                              .missing_column(c.column);
    const Generated g = generate_scripted(settings_for(101, calculate_value), script);
    EXPECT_EQ(g.problem.missing_column, c.column);
    EXPECT_EQ(g.squares[x_square(1)], c.x) << "column " << c.column;
    EXPECT_EQ(g.squares[y_square(1)], c.y) << "column " << c.column;
    EXPECT_EQ(g.squares[z_square(1)], "?");
    EXPECT_EQ(g.problem.correct_answer, c.answer) << "column " << c.column;
    EXPECT_EQ(g.problem.other_value, c.other) << "column " << c.column;
    // Only column 1 changes. Column 2 still shows x = -6, and column 8 shows max(8, 9) = 9.
    EXPECT_EQ(g.squares[x_square(2)], "-6");  // the unseen columns keep their values
    EXPECT_EQ(g.squares[z_square(8)], "9");
  }
}

// --- First-time tutorials ---------------------------------------------------------------------

Script maximum_or_minimum(int second_variant) {
  // The variant draw comes before the multiplier. At code 101 the multiplier 4 is drawn but a
  // stays 1.
  return Script().wide_rows(plain_x, plain_y).identity_shuffle().value(second_variant, 2, 0).multiplier(4);
}

// The scripted draw asks for Minimum, but a new player is given Maximum, and new_player is cleared
// so this happens only once.
TEST(Generator, NewPlayerGetsTheWelcomeBoxAndAMaximumProblem) {
  GameSettings s = settings_for(101, calculate_value);
  s.new_player = true;
  const Generated g = generate_scripted(s, maximum_or_minimum(1).missing_column(5));
  EXPECT_TRUE(g.tutorials.welcome_box);
  EXPECT_FALSE(g.tutorials.figure_box);
  EXPECT_FALSE(g.settings.new_player);
  EXPECT_EQ(g.problem.second_variant, 0);
  EXPECT_EQ(g.problem.variant_number, 1);
  EXPECT_EQ(g.problem.formula_text, "z = Maximum(x,y)");
  // Column 5 is x = 1, y = 2.
  EXPECT_EQ(g.problem.correct_answer, 2);  // max(1, 2)
}

// The combat game type shows no tutorial, keeps both flags as they were, and keeps the drawn
// variant 2.
TEST(Generator, CombatShowsNoTutorialAndKeepsTheDrawnVariant) {
  GameSettings s = settings_for(101, figure_formula);
  s.new_player = true;
  s.figure_tutorial_seen = false;
  set_game_type(s, combat_game_type);
  const Generated g = generate_scripted(s, maximum_or_minimum(1).missing_column(5));
  EXPECT_FALSE(g.tutorials.welcome_box);
  EXPECT_FALSE(g.tutorials.figure_box);
  EXPECT_TRUE(g.settings.new_player);
  EXPECT_FALSE(g.settings.figure_tutorial_seen);
  EXPECT_EQ(g.problem.variant_number, 2);
}

// The figure tutorial forces variant 1 and sets figure_tutorial_seen. In Calculate Value the same
// draw keeps variant 2 and leaves the flag unset. A new player in Figure Formula gets both boxes.
TEST(Generator, FigureTutorialComesOnceInFigureFormulaOnly) {
  {
    GameSettings s = settings_for(101, figure_formula);
    s.figure_tutorial_seen = false;
    const Generated g = generate_scripted(s, maximum_or_minimum(1).missing_column(5));
    EXPECT_TRUE(g.tutorials.figure_box);
    EXPECT_FALSE(g.tutorials.welcome_box);
    EXPECT_TRUE(g.settings.figure_tutorial_seen);
    EXPECT_EQ(g.problem.variant_number, 1);
  }
  {
    GameSettings s = settings_for(101, calculate_value);
    s.figure_tutorial_seen = false;
    const Generated g = generate_scripted(s, maximum_or_minimum(1).missing_column(5));
    EXPECT_FALSE(g.tutorials.figure_box);
    EXPECT_FALSE(g.settings.figure_tutorial_seen);
    EXPECT_EQ(g.problem.variant_number, 2);
  }
  {
    GameSettings s = settings_for(101, figure_formula);
    s.new_player = true;
    s.figure_tutorial_seen = false;
    const Generated g = generate_scripted(s, maximum_or_minimum(1).missing_column(5));
    EXPECT_TRUE(g.tutorials.welcome_box);
    EXPECT_TRUE(g.tutorials.figure_box);
    EXPECT_FALSE(g.settings.new_player);
    EXPECT_TRUE(g.settings.figure_tutorial_seen);
  }
}

// At code 202 the family draw int(2 r) + 1 picks family 1. That is not the practice game, so both
// flags stay set and the drawn variant 2 stands.
TEST(Generator, TutorialsBelongToFunctionOneOfThePracticeGameOnly) {
  GameSettings s = settings_for(202, figure_formula);
  s.new_player = true;
  s.figure_tutorial_seen = false;
  const Generated g = generate_scripted(s, Script()
                                               .value(1, 2, 1)
                                               .wide_rows(plain_x, plain_y)
                                               .identity_shuffle()
                                               .value(1, 2, 0)
                                               .multiplier(1)
                                               .missing_column(5));
  EXPECT_FALSE(g.tutorials.welcome_box || g.tutorials.figure_box);
  EXPECT_TRUE(g.settings.new_player);
  EXPECT_FALSE(g.settings.figure_tutorial_seen);
  EXPECT_EQ(g.problem.variant_number, 2);
}

// The cue is recorded exactly once even with sound off; the settings flag does not stop it here.
TEST(Generator, NewProblemCueSoundsEvenWithSoundOff) {
  GameSettings s = settings_for(112, calculate_value);
  s.sound_on = false;
  GameRandom random(3);
  const Generated g = generate(s, random);
  EXPECT_EQ(g.sound.events, (std::vector<testing::SoundEvent>{Cue::new_problem}));
}

// --- Formula texts ----------------------------------------------------------------------------

TEST(FormulaText, MultiplierFamiliesShowAOnlyWhenItIsNotOne) {
  const struct {
    int variant, a;
    std::string text;
  } cases[] = {
      {1, 1, "z = Maximum(x,y)"},
      {1, -3, "z = -3(Maximum(x,y))"},
      {2, -3, "z = -3(Minimum(x,y))"},
      {2, 4, "z = 4(Minimum(x,y))"},
      {3, 1, "z = Maximum(|x|,|y|)"},
      {3, 2, "z = 2(Maximum(|x|,|y|))"},
      {4, 1, "z = Minimum(|x|,|y|)"},
      {4, -1, "z = -1(Minimum(|x|,|y|))"},
      {5, 0, "z = (x + y)/2, drop remainder"},
      {5, -4, "z = -4  + ((x + y)/2), drop remainder) "},
      {6, 0, "z = (|x| + |y|)/2, drop remainder"},
      {6, 3, "z = 3 + ((|x| + |y|)/2), drop remainder) "},
      {7, 1, "z = x/y, drop remainder"},
      {7, -2, "z = -2(x/y, drop remainder)"},
      {8, 1, "z = y/x, drop remainder"},
      {8, 3, "z = 3(y/x, drop remainder)"},
      {9, 1, "z = |x|/y, drop remainder "},
      {9, -4, "z = -4(|x|/y, drop remainder)"},
      {10, 1, "z = |y|/x, drop remainder"},
      {10, 2, "z = 2(|y|/x, drop remainder)"},
      {19, 1, "z = x²/y, drop remainder"},
      {19, -1, "z = -1(x²/y, drop remainder)"},
      {20, 1, "z = y²/x, drop remainder"},
      {20, 4, "z = 4(y²/x, drop remainder)"},
      {21, 1, "z = x³/y, drop remainder"},
      {21, 2, "z = 2(x³/y, drop remainder)"},
      {22, 1, "z = y³/x, drop remainder"},
      {22, -3, "z = -3(y³/x, drop remainder)"},
      {23, 1, "z = |x³|/y, drop remainder"},
      {23, 3, "z = 3(|x³|/y, drop remainder)"},
      {24, 1, "z = |y³|/x, drop remainder"},
      {24, -2, "z = -2(|y³|/x, drop remainder)"},
  };
  // a = 1 drops the factor, and an offset of 0 drops the "a + " part. Captions are compared
  // exactly, including trailing and doubled blanks.
  for (const auto& c : cases)
    EXPECT_EQ(formula_text_for(c.variant, c.a, 0, 0, english_texts()), c.text)
        << "variant " << c.variant << " a " << c.a;
}

TEST(FormulaText, TwoParameterVariantsJoinAnAPartAndABPart) {
  // Parts in the order -2, -1, 1, 2; b = 0 adds nothing.
  const struct {
    int variant;
    std::array<std::string, 4> a_parts;
    std::array<std::string, 4> b_parts;
  } cases[] = {
      {11, {"z = -2x ", "z = -x ", "z = x ", "z = 2x "}, {" - 2", " - 1", " + 1", " + 2"}},
      {12, {"z = -2y ", "z = -y ", "z = y ", "z = 2y "}, {" - 2", " - 1", " + 1", " + 2"}},
      {13, {"z = -2|x| ", "z = -|x| ", "z = |x| ", "z = 2|x| "}, {" - 2", " - 1", " + 1", " + 2"}},
      {14, {"z = -2|y| ", "z = -|y| ", "z = |y| ", "z = 2|y| "}, {" - 2", " - 1", " + 1", " + 2"}},
      {15, {"z = -2x² ", "z = -x² ", "z = x² ", "z = 2x² "}, {" - 2", " - 1", " + 1", " + 2"}},
      {16, {"z = -2y² ", "z = -y² ", "z = y² ", "z = 2y² "}, {" - 2", " - 1", " + 1", " + 2"}},
      {17, {"z = -2xy ", "z = -xy ", "z = xy ", "z = 2xy "}, {" - 2 ", " - 1 ", " + 1 ", " + 2 "}},
      {18, {"z = - 2|xy| ", "z = - |xy| ", "z = |xy| ", "z = 2|xy| "}, {" - 2", " - 1", " + 1", " + 2"}},
      {25, {"z = -2x³ ", "z = -x³ ", "z = x³ ", "z = 2x³ "}, {" - 2", " - 1", " + 1", " + 2"}},
      {26, {"z = -2y³ ", "z = -y³ ", "z = y³ ", "z = 2y³ "}, {" - 2", " - 1", " + 1", " + 2"}},
      {27, {"z = -2|x³| ", "z = -|x³| ", "z = |x³| ", "z = 2|x³| "}, {" - 2", " - 1", " + 1", " + 2"}},
      {28, {"z = -2|y³| ", "z = -|y³| ", "z = |y³| ", "z = 2|y³| "}, {" - 2", " - 1", " + 1", " + 2"}},
  };
  // The four nonzero values a and b can take.
  const int values[] = {-2, -1, 1, 2};
  for (const auto& c : cases) {
    for (int i = 0; i < 4; ++i) {
      // With b = 0 only the a part appears.
      EXPECT_EQ(formula_text_for(c.variant, values[i], 0, 0, english_texts()), c.a_parts[i])
          << "variant " << c.variant;
      for (int j = 0; j < 4; ++j) {
        EXPECT_EQ(formula_text_for(c.variant, values[i], values[j], 0, english_texts()),
                  c.a_parts[i] + c.b_parts[j])
            << "variant " << c.variant << " a " << values[i] << " b " << values[j];
      }
    }
  }
  // a = 2 gives "z = 2x " and b = -1 appends " - 1", hence two blanks before the minus.
  EXPECT_EQ(formula_text_for(11, 2, -1, 0, english_texts()), "z = 2x  - 1");
}

TEST(FormulaText, ThreeParameterVariantsJoinAnAPartABPartAndACPart) {
  const struct {
    int variant;
    std::array<std::string, 4> a_parts;
    std::array<std::string, 4> b_parts;
  } cases[] = {
      {29, {"z = -2x ", "z = -x ", "z = x ", "z = 2x "}, {" - 2y ", " - y ", " +  y ", " +  2y "}},
      {30,
       {"z = - 2|x| ", "z = - |x| ", "z = |x| ", "z = 2|x| "},
       {" - 2|y|", " - |y|", " + |y|", " + 2|y|"}},
      {31, {"z = -2x² ", "z = -x² ", "z = x² ", "z = 2x² "}, {" - 2y² ", " - y² ", " +  y² ", " +  2y² "}},
      {32, {"z = -2x³ ", "z = -x³ ", "z = x³ ", "z = 2x³ "}, {" - 2y³ ", " - y³ ", " +  y³ ", " +  2y³ "}},
      {33,
       {"z = - 2|x³| ", "z = - |x³| ", "z = |x³| ", "z = 2|x³| "},
       {" - 2|y³|", " - |y³|", " + |y³|", " + 2|y³|"}},
  };
  const int values[] = {-2, -1, 1, 2};
  // c = 0 adds nothing; c = ±1 adds its own part.
  const std::map<int, std::string> c_parts = {{-1, " - 1 "}, {0, ""}, {1, " +  1 "}};
  for (const auto& c : cases) {
    for (int i = 0; i < 4; ++i) {
      for (int j = 0; j < 4; ++j) {
        for (const auto& [cv, c_part] : c_parts) {
          EXPECT_EQ(formula_text_for(c.variant, values[i], values[j], cv, english_texts()),
                    c.a_parts[i] + c.b_parts[j] + c_part)
              << "variant " << c.variant << " a " << values[i] << " b " << values[j] << " c " << cv;
        }
      }
    }
  }
  // a = 1, b = -2 and c = 1 join as "z = x " + " - 2y " + " +  1 ".
  EXPECT_EQ(formula_text_for(29, 1, -2, 1, english_texts()), "z = x  - 2y  +  1 ");
}

}  // namespace
}  // namespace zenquo
