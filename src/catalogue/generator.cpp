// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/generator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "app/number_text.h"
#include "app/rounding.h"
#include "catalogue/catalogue.h"
#include "catalogue/hints.h"
#include "catalogue/parameter_ranges.h"

namespace zenquo {

namespace {

// A column position's band: int(k * r) + m, or no draw at all when k is 0 (position 4 is 0).
struct Band {
  int k;
  int m;
};

// Each position pair has its own band, so after sorting only columns 1-2, 5-6 and 7-8 can share
// an x, and column 4 always holds the row's only 0.
constexpr std::array<Band, column_count + 1> wide_bands = {
    {{0, 0}, {6, -9}, {6, -9}, {3, -3}, {0, 0}, {4, 1}, {4, 1}, {5, 5}, {5, 5}}};
// Cubes of wide-band values would be too large to work out by hand.
constexpr std::array<Band, column_count + 1> narrow_bands = {
    {{0, 0}, {3, -5}, {3, -5}, {2, -2}, {0, 0}, {2, 1}, {2, 1}, {3, 3}, {3, 3}}};

using Row = std::array<int, column_count + 1>;  // entries 1..8

// The x and y rows while they are drawn and arranged; afterwards the squares hold them.
struct Rows {
  Row x{};
  Row y{};
};

int band_value(RandomSource& random, const Band& band) {
  return band.k == 0 ? 0 : draw(random, band.k, band.m);
}

// The marker of a y value already shuffled; no band reaches it.
constexpr int taken = -100;

int draw_family(int game_code, RandomSource& random) {
  if (game_code <= 200) return game_code - practice_code_base;
  int family = draw(random, game_code - 200, 1);
  // Level 21 has no family 22: the first draw is thrown away and redrawn over the 21 families.
  if (plays_level_21(game_code)) family = draw(random, function_count, 1);
  return family;
}

// Both rows from the wide bands, interleaved column position by column position.
Rows draw_wide_rows(RandomSource& random) {
  Rows rows;
  for (int position = 1; position <= column_count; ++position) {
    rows.x[position] = band_value(random, wide_bands[position]);
    rows.y[position] = band_value(random, wide_bands[position]);
  }
  return rows;
}

void draw_narrow_row(RandomSource& random, Row& row) {
  for (int position = 1; position <= column_count; ++position) {
    row[position] = band_value(random, narrow_bands[position]);
  }
}

// Cubes get narrow rows: the cubed row for families 13 to 16, both rows for 20 and 21.
void draw_narrow_rows(int family, ProblemFields& problem, Rows& rows, RandomSource& random) {
  if (family >= 13 && family <= 16) {
    problem.uses_x = true;
    // Written int(2r + 1) = 2 by design, unlike the int(k r) + m of every other draw.
    if (static_cast<int>(std::floor(2 * random.next() + 1)) == 2) problem.uses_x = false;
    draw_narrow_row(random, problem.uses_x ? rows.x : rows.y);
  } else if (family == 20 || family == 21) {
    draw_narrow_row(random, rows.x);
    draw_narrow_row(random, rows.y);
  }
}

// Fills y_values in a random order. Bounded so that a broken random source cannot hang the
// board; a position not reached leaves that entry of y_values as the previous problem had it.
void shuffle_y(ProblemFields& problem, Row& y_row, RandomSource& random) {
  int shuffled = 0;
  for (int tries = 0; tries < 1000 && shuffled < column_count; ++tries) {
    const int position = draw(random, column_count, 1);
    if (y_row[position] != taken) {
      problem.y_values[++shuffled] = static_cast<std::int16_t>(y_row[position]);
      y_row[position] = taken;
    }
  }
}

// Columns in ascending x, each x carrying its shuffled y; equal x are ordered by y, and an exact
// duplicate column is told apart by raising the right-hand y.
Rows sort_columns(const Row& x_row, const ProblemFields& problem) {
  std::array<std::pair<int, int>, column_count> columns{};
  for (int column = 1; column <= column_count; ++column) {
    columns[column - 1] = {x_row[column], problem.y_values[column]};
  }
  std::sort(columns.begin(), columns.end());
  for (std::size_t i = 1; i < columns.size(); ++i) {
    if (columns[i] == columns[i - 1]) ++columns[i].second;
  }
  Rows sorted;
  for (int column = 1; column <= column_count; ++column) {
    sorted.x[column] = columns[column - 1].first;
    sorted.y[column] = columns[column - 1].second;
  }
  return sorted;
}

// With |x| = |y| the Maximum and Minimum (of absolute values) would not tell the rows apart, so
// y moves away. Done after sorting, so a tied pair's y may end up out of order.
void separate_equal_magnitudes(Rows& rows) {
  for (int column = 1; column <= column_count; ++column) {
    if (std::abs(rows.x[column]) == std::abs(rows.y[column])) rows.y[column] += 10;
  }
}

void write_rows(const Rows& rows, ProblemFields& problem, SquareCaptions& squares) {
  for (int column = 1; column <= column_count; ++column) {
    problem.y_values[column] = static_cast<std::int16_t>(rows.y[column]);
    problem.x_values[column] = static_cast<std::int16_t>(rows.x[column]);
    squares[x_square(column)] = plain_number(rows.x[column]);
    squares[y_square(column)] = plain_number(rows.y[column]);
  }
}

// The variant choice of the families that draw one here, each draw in its designed order.
// Families 13 to 16 chose theirs with the narrow row (uses_x).
void draw_variant(int family, ProblemFields& problem, RandomSource& random) {
  switch (family) {
    case 1:
    case 2:
    case 5:
    case 6:
    case 12: problem.second_variant = static_cast<std::int16_t>(draw(random, 2)); break;
    case 7:
    case 8:
    case 9:
      problem.formula_in_x = true;
      if (draw(random, 2) == 0) problem.formula_in_x = false;
      break;
    default: break;
  }
}

// a, b and c from the family's ranges, after its variant. A parameter the family does not draw
// keeps its value from the previous problem.
void draw_parameters(int family, bool level_21, ProblemFields& problem, RandomSource& random) {
  const FamilyParameters& ranges = family_parameters(family);
  if (ranges.a.drawn())
    problem.param_a = static_cast<std::int16_t>(draw_parameter(ranges.a, level_21, random));
  if (ranges.b.drawn())
    problem.param_b = static_cast<std::int16_t>(draw_parameter(ranges.b, level_21, random));
  if (ranges.c.drawn())
    problem.param_c = static_cast<std::int16_t>(draw_parameter(ranges.c, level_21, random));
}

// The first-time tutorials go with function 1 of the Practice Game. Both texts explain a Maximum
// problem, so the problem that shows one must be one.
TutorialsShown show_first_time_tutorials(GameSettings& settings, ProblemFields& problem) {
  TutorialsShown tutorials;
  if (settings.game_code != practice_code_base + 1) return tutorials;
  if (settings.new_player && !settings.combat_game) {
    settings.new_player = false;
    tutorials.welcome_box = true;
    problem.second_variant = 0;
  }
  if (!settings.figure_tutorial_seen && settings.way_to_play == figure_formula && !settings.combat_game) {
    settings.figure_tutorial_seen = true;
    tutorials.figure_box = true;
    problem.second_variant = 0;
  }
  return tutorials;
}

bool divides_by_y(int variant) {
  return variant == 7 || variant == 9 || variant == 19 || variant == 21 || variant == 23;
}

bool divides_by_x(int variant) {
  return variant == 8 || variant == 10 || variant == 20 || variant == 22 || variant == 24;
}

int variant_of(int family, const ProblemFields& problem) {
  const int first = first_variant_of(family);
  switch (family) {
    case 1:
    case 2:
    case 5:
    case 6:
    case 12: return first + (problem.second_variant != 0 ? 1 : 0);
    case 7:
    case 8:
    case 9: return problem.formula_in_x ? first : first + 1;
    case 13:
    case 14:
    case 15:
    case 16: return problem.uses_x ? first : first + 1;
    default: return first;
  }
}

// The quotient is taken in single precision and its remainder dropped, toward zero: -7/2 is -3.
int quotient(int numerator, int divisor) {
  return static_cast<int>(truncate_toward_zero(static_cast<float>(numerator) / static_cast<float>(divisor)));
}

// The formula texts below are the designed ones, odd blanks included: "z = - 2|xy| " with a blank
// after the minus, " +  y " with two after the plus, variant 17's b-parts and variant 9's plain
// text ending in a blank, the unmatched bracket of variants 5 and 6. Keep them as they stand.

using Parts = std::array<const char*, 4>;

// Index of a parameter's value in the part tables, ordered -2, -1, 1, 2; -1 for any other value.
int part_index(int value) {
  switch (value) {
    case -2: return 0;
    case -1: return 1;
    case 1: return 2;
    case 2: return 3;
    default: return -1;
  }
}

// The part of the formula that a parameter's value selects; nothing for a value without a part
// (b = 0 adds nothing).
std::string part(const Parts& parts, int value) {
  const int i = part_index(value);
  return i < 0 ? std::string() : std::string(parts[i]);
}

struct TwoParameterTexts {
  Parts a_parts;
  Parts b_parts;
};

// Variants 11..18 and 25..28, by variant number; unused entries are empty.
const TwoParameterTexts& two_parameter_texts(int variant) {
  static constexpr Parts b_plain = {" - 2", " - 1", " + 1", " + 2"};
  static const std::array<TwoParameterTexts, 29> texts = [] {
    std::array<TwoParameterTexts, 29> t{};
    t[11] = {{"z = -2x ", "z = -x ", "z = x ", "z = 2x "}, b_plain};
    t[12] = {{"z = -2y ", "z = -y ", "z = y ", "z = 2y "}, b_plain};
    t[13] = {{"z = -2|x| ", "z = -|x| ", "z = |x| ", "z = 2|x| "}, b_plain};
    t[14] = {{"z = -2|y| ", "z = -|y| ", "z = |y| ", "z = 2|y| "}, b_plain};
    t[15] = {{"z = -2x\u00b2 ", "z = -x\u00b2 ", "z = x\u00b2 ", "z = 2x\u00b2 "}, b_plain};
    t[16] = {{"z = -2y\u00b2 ", "z = -y\u00b2 ", "z = y\u00b2 ", "z = 2y\u00b2 "}, b_plain};
    t[17] = {{"z = -2xy ", "z = -xy ", "z = xy ", "z = 2xy "}, {" - 2 ", " - 1 ", " + 1 ", " + 2 "}};
    t[18] = {{"z = - 2|xy| ", "z = - |xy| ", "z = |xy| ", "z = 2|xy| "}, b_plain};
    t[25] = {{"z = -2x\u00b3 ", "z = -x\u00b3 ", "z = x\u00b3 ", "z = 2x\u00b3 "}, b_plain};
    t[26] = {{"z = -2y\u00b3 ", "z = -y\u00b3 ", "z = y\u00b3 ", "z = 2y\u00b3 "}, b_plain};
    t[27] = {{"z = -2|x\u00b3| ", "z = -|x\u00b3| ", "z = |x\u00b3| ", "z = 2|x\u00b3| "}, b_plain};
    t[28] = {{"z = -2|y\u00b3| ", "z = -|y\u00b3| ", "z = |y\u00b3| ", "z = 2|y\u00b3| "}, b_plain};
    return t;
  }();
  return texts[variant];
}

// Variants 29..33, by variant number - 29.
const std::array<TwoParameterTexts, 5> three_parameter_texts = {{
    {{"z = -2x ", "z = -x ", "z = x ", "z = 2x "}, {" - 2y ", " - y ", " +  y ", " +  2y "}},
    {{"z = - 2|x| ", "z = - |x| ", "z = |x| ", "z = 2|x| "}, {" - 2|y|", " - |y|", " + |y|", " + 2|y|"}},
    {{"z = -2x\u00b2 ", "z = -x\u00b2 ", "z = x\u00b2 ", "z = 2x\u00b2 "},
     {" - 2y\u00b2 ", " - y\u00b2 ", " +  y\u00b2 ", " +  2y\u00b2 "}},
    {{"z = -2x\u00b3 ", "z = -x\u00b3 ", "z = x\u00b3 ", "z = 2x\u00b3 "},
     {" - 2y\u00b3 ", " - y\u00b3 ", " +  y\u00b3 ", " +  2y\u00b3 "}},
    {{"z = - 2|x\u00b3| ", "z = - |x\u00b3| ", "z = |x\u00b3| ", "z = 2|x\u00b3| "},
     {" - 2|y\u00b3|", " - |y\u00b3|", " + |y\u00b3|", " + 2|y\u00b3|"}},
}};

// The formulas of variants 1..10 and 19..24 hold words, so each goes through the catalogue twice:
// as it reads with a multiplier (or offset) of 1 (or 0), and as a template around a's value.
struct WordedFormula {
  Text plain;
  Text with_a;
};

// Keep the blanks as they are, and the unmatched bracket of the average formulas with a.
constexpr std::array<WordedFormula, 25> worded_formulas = {{
    {},
    {ZQ_TEXT("Formulas", "z = Maximum(x,y)"),
     //: %1 is the value of the multiplier a.
     ZQ_TEXT("Formulas", "z = %1(Maximum(x,y))")},
    {ZQ_TEXT("Formulas", "z = Minimum(x,y)"), ZQ_TEXT("Formulas", "z = %1(Minimum(x,y))")},
    {ZQ_TEXT("Formulas", "z = Maximum(|x|,|y|)"), ZQ_TEXT("Formulas", "z = %1(Maximum(|x|,|y|))")},
    {ZQ_TEXT("Formulas", "z = Minimum(|x|,|y|)"), ZQ_TEXT("Formulas", "z = %1(Minimum(|x|,|y|))")},
    {ZQ_TEXT("Formulas", "z = (x + y)/2, drop remainder"),
     //: %1 is the value of a, which is added. The bracket left open is part of the design.
     ZQ_TEXT("Formulas", "z = %1  + ((x + y)/2), drop remainder) ")},
    {ZQ_TEXT("Formulas", "z = (|x| + |y|)/2, drop remainder"),
     ZQ_TEXT("Formulas", "z = %1 + ((|x| + |y|)/2), drop remainder) ")},
    {ZQ_TEXT("Formulas", "z = x/y, drop remainder"), ZQ_TEXT("Formulas", "z = %1(x/y, drop remainder)")},
    {ZQ_TEXT("Formulas", "z = y/x, drop remainder"), ZQ_TEXT("Formulas", "z = %1(y/x, drop remainder)")},
    {ZQ_TEXT("Formulas", "z = |x|/y, drop remainder "), ZQ_TEXT("Formulas", "z = %1(|x|/y, drop remainder)")},
    {ZQ_TEXT("Formulas", "z = |y|/x, drop remainder"), ZQ_TEXT("Formulas", "z = %1(|y|/x, drop remainder)")},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {ZQ_TEXT("Formulas", "z = x\u00b2/y, drop remainder"),
     ZQ_TEXT("Formulas", "z = %1(x\u00b2/y, drop remainder)")},
    {ZQ_TEXT("Formulas", "z = y\u00b2/x, drop remainder"),
     ZQ_TEXT("Formulas", "z = %1(y\u00b2/x, drop remainder)")},
    {ZQ_TEXT("Formulas", "z = x\u00b3/y, drop remainder"),
     ZQ_TEXT("Formulas", "z = %1(x\u00b3/y, drop remainder)")},
    {ZQ_TEXT("Formulas", "z = y\u00b3/x, drop remainder"),
     ZQ_TEXT("Formulas", "z = %1(y\u00b3/x, drop remainder)")},
    {ZQ_TEXT("Formulas", "z = |x\u00b3|/y, drop remainder"),
     ZQ_TEXT("Formulas", "z = %1(|x\u00b3|/y, drop remainder)")},
    {ZQ_TEXT("Formulas", "z = |y\u00b3|/x, drop remainder"),
     ZQ_TEXT("Formulas", "z = %1(|y\u00b3|/x, drop remainder)")},
}};

// No quotient may divide by 0: a 0 in the divisor row is shown, and used, as 1.
void use_one_for_zero_divisors(int variant, Rows& rows, ProblemFields& problem, SquareCaptions& squares) {
  if (!divides_by_y(variant) && !divides_by_x(variant)) return;
  Row& divisors = divides_by_y(variant) ? rows.y : rows.x;
  for (int column = 1; column <= column_count; ++column) {
    if (divisors[column] != 0) continue;
    divisors[column] = 1;
    if (divides_by_y(variant)) {
      problem.y_values[column] = 1;
      squares[y_square(column)] = plain_number(1);
    } else {
      problem.x_values[column] = 1;
      squares[x_square(column)] = plain_number(1);
    }
  }
}

void write_z_row(const ProblemFields& problem, const Rows& rows, SquareCaptions& squares) {
  for (int column = 1; column <= column_count; ++column) {
    squares[z_square(column)] = plain_number(z_value(problem.variant_number, problem.param_a, problem.param_b,
                                                     problem.param_c, rows.x[column], rows.y[column]));
  }
}

std::int16_t square_number(const SquareCaptions& squares, int index) {
  return saturate16(round_half_even(caption_value(squares[index])));
}

// Calculate Value and Figure Formula and Calculate hide one z behind "?"; its value, read back
// from the square, is the answer. Calculate Value shows that column alone, copied into column 1;
// the other z squares keep their values unseen, for the spread of the answer squares.
void hide_one_z(int way_to_play, ProblemFields& problem, SquareCaptions& squares, RandomSource& random) {
  const int hidden = draw(random, column_count, 1);
  problem.missing_column = static_cast<std::int16_t>(hidden);
  problem.correct_answer = square_number(squares, z_square(hidden));
  const std::int16_t hidden_x = square_number(squares, x_square(hidden));
  const std::int16_t hidden_y = square_number(squares, y_square(hidden));
  problem.other_value = hidden_x == problem.correct_answer ? hidden_y : hidden_x;
  if (way_to_play == calculate_value) {
    squares[x_square(1)] = squares[x_square(hidden)];
    squares[y_square(1)] = squares[y_square(hidden)];
    squares[z_square(1)] = "?";
  } else {
    squares[z_square(hidden)] = "?";
  }
}

}  // namespace

std::int16_t z_value(int variant, int a, int b, int c, int x, int y) {
  const int ax = std::abs(x);
  const int ay = std::abs(y);
  int z = 0;
  switch (variant) {
    // A negative multiplier scales the chosen value; it does not change which value is chosen.
    case 1: z = x < y ? a * y : a * x; break;
    case 2: z = y < x ? a * y : a * x; break;
    case 3: z = ax < ay ? a * ay : a * ax; break;
    case 4: z = ay < ax ? a * ay : a * ax; break;
    case 5: z = a + quotient(x + y, 2); break;
    case 6: z = a + quotient(ax + ay, 2); break;
    case 7: z = a * quotient(x, y); break;
    case 8: z = a * quotient(y, x); break;
    case 9: z = a * quotient(ax, y); break;
    case 10: z = a * quotient(ay, x); break;
    case 11: z = a * x + b; break;
    case 12: z = a * y + b; break;
    case 13: z = a * ax + b; break;
    case 14: z = a * ay + b; break;
    case 15: z = a * x * x + b; break;
    case 16: z = a * y * y + b; break;
    case 17: z = a * x * y + b; break;
    case 18: z = a * std::abs(x * y) + b; break;
    case 19: z = a * quotient(x * x, y); break;
    case 20: z = a * quotient(y * y, x); break;
    case 21: z = a * quotient(x * x * x, y); break;
    case 22: z = a * quotient(y * y * y, x); break;
    case 23: z = a * quotient(std::abs(x * x * x), y); break;
    case 24: z = a * quotient(std::abs(y * y * y), x); break;
    case 25: z = a * x * x * x + b; break;
    case 26: z = a * y * y * y + b; break;
    case 27: z = a * std::abs(x * x * x) + b; break;
    case 28: z = a * std::abs(y * y * y) + b; break;
    case 29: z = a * x + b * y + c; break;
    case 30: z = a * ax + b * ay + c; break;
    case 31: z = a * x * x + b * y * y + c; break;
    case 32: z = a * x * x * x + b * y * y * y + c; break;
    case 33: z = a * std::abs(x * x * x) + b * std::abs(y * y * y) + c; break;
    default: break;
  }
  return saturate16(z);
}

std::string formula_text_for(int variant, int a, int b, int c, const TextCatalogue& texts) {
  switch (variant) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 7:
    case 8:
    case 9:
    case 10:
    case 19:
    case 20:
    case 21:
    case 22:
    case 23:
    case 24: {
      const WordedFormula& f = worded_formulas[static_cast<std::size_t>(variant)];
      return a == 1 ? texts.text(f.plain) : say(texts, f.with_a, {plain_number(a)});
    }
    // The averages add a, so a = 0 is the plain form.
    case 5:
    case 6: {
      const WordedFormula& f = worded_formulas[static_cast<std::size_t>(variant)];
      return a == 0 ? texts.text(f.plain) : say(texts, f.with_a, {plain_number(a)});
    }
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
    case 16:
    case 17:
    case 18:
    case 25:
    case 26:
    case 27:
    case 28: {
      const TwoParameterTexts& parts = two_parameter_texts(variant);
      return part(parts.a_parts, a) + part(parts.b_parts, b);
    }
    case 29:
    case 30:
    case 31:
    case 32:
    case 33: {
      const TwoParameterTexts& parts = three_parameter_texts[variant - 29];
      std::string c_part = c == -1 ? " - 1 " : c == 1 ? " +  1 " : "";
      return part(parts.a_parts, a) + part(parts.b_parts, b) + c_part;
    }
    default: return {};
  }
}

TutorialsShown generate_problem(GameSettings& settings, ProblemFields& problem, SquareCaptions& squares,
                                RandomSource& random, SoundSink& sound, const TextCatalogue& texts) {
  const int family = draw_family(settings.game_code, random);
  problem.function_code = static_cast<std::int16_t>(practice_code_base + family);

  Rows drawn = draw_wide_rows(random);
  draw_narrow_rows(family, problem, drawn, random);
  shuffle_y(problem, drawn.y, random);
  Rows rows = sort_columns(drawn.x, problem);
  if (family == 1 || family == 2) separate_equal_magnitudes(rows);
  write_rows(rows, problem, squares);

  draw_variant(family, problem, random);
  draw_parameters(family, plays_level_21(settings.game_code), problem, random);
  const TutorialsShown tutorials = show_first_time_tutorials(settings, problem);
  problem.variant_number = static_cast<std::int16_t>(variant_of(family, problem));

  use_one_for_zero_divisors(problem.variant_number, rows, problem, squares);
  write_z_row(problem, rows, squares);
  problem.formula_text =
      formula_text_for(problem.variant_number, problem.param_a, problem.param_b, problem.param_c, texts);
  problem.hint_text = compose_hints(settings, problem, texts);

  // The new-problem cue sounds whatever the Sound setting says.
  sound.play(Cue::new_problem);

  // Choose Formula hides no value: its answer is a formula.
  if (settings.way_to_play == calculate_value || settings.way_to_play == figure_formula) {
    hide_one_z(settings.way_to_play, problem, squares, random);
  }
  return tutorials;
}

}  // namespace zenquo
