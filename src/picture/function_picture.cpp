// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/function_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "app/number_text.h"
#include "app/rounding.h"
#include "catalogue/catalogue.h"
#include "catalogue/generator.h"
#include "catalogue/parameter_ranges.h"
#include "picture/picture_texts.h"

namespace zenquo {

namespace {

// The quotient variants, by the row they divide by.
bool divides_by_y(int variant) {
  return variant == 7 || variant == 9 || variant == 19 || variant == 21 || variant == 23;
}
bool divides_by_x(int variant) {
  return variant == 8 || variant == 10 || variant == 20 || variant == 22 || variant == 24;
}

// The generator's bands: wide for most rows, narrow for a row that is cubed.
constexpr int wide_reach = 9;
constexpr int narrow_reach = 5;

int square_value(const SquareCaptions& squares, int index) {
  // The caption's number is rounded half to even, then passed through saturate16 before it is used
  // as a coordinate.
  return saturate16(round_half_even(caption_value(squares[static_cast<std::size_t>(index)])));
}

namespace words = picture_words;

std::string point_text(const PicturePoint& p, const TextCatalogue& texts) {
  // An asked column is worded with its own phrase, so the listener knows which z they had to find.
  return say(texts, p.asked ? words::asked_point : words::point,
             {plain_number(p.column), plain_number(p.x), plain_number(p.y), plain_number(p.z)});
}

std::string range_text(const FunctionPicture& f, const TextCatalogue& texts) {
  const GridRange& r = f.grid.range;
  return say(texts, words::z_range,
             {plain_number(r.x_min), plain_number(r.x_max), plain_number(r.y_min), plain_number(r.y_max),
              plain_number(f.grid.z_min), plain_number(f.grid.z_max)});
}

// The formula's caption, the range of z over the grid, and the columns the formula misses.
std::string formula_text(const ProblemPicture& picture, std::size_t i, const TextCatalogue& texts) {
  const FunctionPicture& f = picture.formulas[i];
  const std::string range = range_text(f, texts);
  // With one formula this is the caption, then the z range. Side by side, index 0 is the right
  // formula, because picture_of_problem adds it first, and any later index is the chosen wrong
  // formula.
  std::string text = !picture.side_by_side() ? f.caption + ". " + range
                     : i == 0                ? say(texts, words::right_formula_line, {f.caption, range})
                                             : say(texts, words::chosen_formula_line, {f.caption, range});
  if (!f.missed_columns.empty()) {
    std::string columns;
    // Columns are joined by ", ", for example "3, 6". The count then picks the singular or plural
    // phrase.
    for (std::size_t k = 0; k < f.missed_columns.size(); ++k)
      columns += (k == 0 ? "" : ", ") + plain_number(f.missed_columns[k]);
    text += " " +
            say(texts, f.missed_columns.size() > 1 ? words::misses_columns : words::misses_column, {columns});
  }
  return text;
}

// The values the generator can give each parameter of a variant at a game code, in drawing order.
struct ParameterChoices {
  std::vector<int> a{0}, b{0}, c{0};
};

ParameterChoices choices_for(int variant, int game_code) {
  // The values depend on the variant's family and on whether the game code plays level 21.
  const FamilyParameters& ranges = family_parameters(family_of_variant(variant));
  const bool level_21 = plays_level_21(game_code);
  return {parameter_values(ranges.a, level_21), parameter_values(ranges.b, level_21),
          parameter_values(ranges.c, level_21)};
}

}  // namespace

int picture_z(int variant, int a, int b, int c, int x, int y) {
  // Every grid spans from a negative reach to a positive one, so it always crosses x = 0 and y =
  // 0. Without this, a quotient variant would be asked for z with a zero divisor.
  if (divides_by_y(variant) && y == 0) y = 1;
  if (divides_by_x(variant) && x == 0) x = 1;
  return z_value(variant, a, b, c, x, y);
}

FunctionGrid sample_function(int variant, int a, int b, int c, const GridRange& range) {
  FunctionGrid grid;
  grid.range = range;
  // The values are stored row by row from y_min and x by x within a row, which is the order
  // FunctionGrid::at reads them back in.
  grid.z.reserve(static_cast<std::size_t>(grid.columns() * grid.rows()));
  // Starting at the extremes lets the first sample set both bounds. Every range from picture_range
  // has at least one point.
  grid.z_min = std::numeric_limits<int>::max();
  grid.z_max = std::numeric_limits<int>::min();
  for (int y = range.y_min; y <= range.y_max; ++y) {
    for (int x = range.x_min; x <= range.x_max; ++x) {
      const int z = picture_z(variant, a, b, c, x, y);
      grid.z.push_back(z);
      grid.z_min = std::min(grid.z_min, z);
      grid.z_max = std::max(grid.z_max, z);
    }
  }
  return grid;
}

std::vector<int> contour_levels(int z_min, int z_max) {
  std::vector<int> levels;
  // Also returns empty when z_max is below z_min.
  if (z_max <= z_min) return levels;
  constexpr int most = 10;
  int step = 1;
  // Tries steps of 1, 2, 5, 10, 20, 50 … and stops at the first that fits. Worked example: z from
  // -37 to 58 spans 95. Steps 1, 2 and 5 give 95, 47 and 19 levels, all above 10. Step 10 gives 9,
  // so step 10 is used. The first level is then -30, and the levels are -30, -20 … 50.
  for (int power = 1;; power *= 10) {
    bool found = false;
    for (int m : {1, 2, 5}) {
      step = m * power;
      if ((z_max - z_min) / step <= most) {
        found = true;
        break;
      }
    }
    if (found) break;
  }
  // The first multiple of step at or above z_min, rounding toward plus infinity.
  int level = z_min >= 0 ? (z_min + step - 1) / step * step : -((-z_min) / step * step);
  for (; level <= z_max; level += step) levels.push_back(level);
  return levels;
}

bool shows_two_formulas(int way_to_play, int wrong_variant) {
  // The second formula is drawn only when the chosen variant is a real one, from 1 to
  // variant_count.
  return way_to_play == choose_formula && wrong_variant >= 1 && wrong_variant <= variant_count;
}

GridRange picture_range(const ProblemFields& problem, const std::vector<PicturePoint>& points) {
  const int family = problem.function_code - 100;
  const bool cubes_13_16 = family >= 13 && family <= 16;
  const bool both_narrow = family == 20 || family == 21;
  // For example, family 14 with uses_x gives x from -5 to 5 and y from -9 to 9. Families 20 and 21
  // narrow both.
  const int x_reach = both_narrow || (cubes_13_16 && problem.uses_x) ? narrow_reach : wide_reach;
  const int y_reach = both_narrow || (cubes_13_16 && !problem.uses_x) ? narrow_reach : wide_reach;
  GridRange r{-x_reach, x_reach, -y_reach, y_reach};
  // Maximum and Minimum move a y by 10, a tie raises one by 1: the grid grows to show them.
  for (const PicturePoint& p : points) {
    // A table point outside the band stretches the grid, so that FunctionGrid::at can look it up
    // later.
    r.x_min = std::min(r.x_min, p.x);
    r.x_max = std::max(r.x_max, p.x);
    r.y_min = std::min(r.y_min, p.y);
    r.y_max = std::max(r.y_max, p.y);
  }
  return r;
}

std::vector<PicturePoint> table_points(int way_to_play, const ProblemFields& problem,
                                       const SquareCaptions& squares) {
  const bool one_column_shown = way_to_play == calculate_value;
  // The clamp keeps the asked column between 1 and column_count. The value 0 means no column is
  // asked, because columns start at 1.
  const int asked = way_to_play == calculate_value || way_to_play == figure_formula
                        ? std::clamp<int>(problem.missing_column, 1, column_count)
                        : 0;
  std::vector<PicturePoint> points;
  for (int column = 1; column <= column_count; ++column) {
    PicturePoint p;
    p.column = column;
    p.asked = column == asked;
    // When the asked column is column 1 itself, its squares are its own, so the point is read from
    // them.
    if (one_column_shown && column == 1 && asked != 1) {
      // Column 1's squares show the asked column: its own x and y live on in the problem's rows,
      // and nobody ever saw its z, which the formula gives.
      p.x = problem.x_values[1];
      p.y = problem.y_values[1];
      p.z = picture_z(problem.variant_number, problem.param_a, problem.param_b, problem.param_c, p.x, p.y);
    } else {
      p.x = square_value(squares, x_square(column));
      p.y = square_value(squares, y_square(column));
      // A "?" square holds no number, so its z comes from the correct answer, as the asked
      // column's does.
      const bool hidden = squares[static_cast<std::size_t>(z_square(column))] == "?";
      p.z = hidden || p.asked ? problem.correct_answer : square_value(squares, z_square(column));
    }
    points.push_back(p);
  }
  return points;
}

// Every combination of the generator's a, b and c values is tried. Distance is the sum of the
// absolute z differences over the eight points.
Parameters closest_parameters(int variant, int game_code, const std::vector<PicturePoint>& points) {
  const ParameterChoices choices = choices_for(variant, game_code);
  Parameters best;
  long best_distance = std::numeric_limits<long>::max();
  for (int a : choices.a) {
    for (int b : choices.b) {
      for (int c : choices.c) {
        long distance = 0;
        for (const PicturePoint& p : points)
          distance += std::abs(picture_z(variant, a, b, c, p.x, p.y) - p.z);
        // A strict "less than" keeps the first triple met on a tie: two triples both at distance 4
        // leave the earlier one.
        if (distance < best_distance) {
          best_distance = distance;
          best = {a, b, c};
        }
      }
    }
  }
  return best;
}

ProblemPicture picture_of_problem(const GameSettings& settings, const ProblemFields& problem,
                                  const SquareCaptions& squares, int wrong_variant,
                                  const TextCatalogue& texts) {
  ProblemPicture picture;
  picture.points = table_points(settings.way_to_play, problem, squares);
  const GridRange range = picture_range(problem, picture.points);

  // Every formula is sampled over the same range, and every table point lies inside it, so grid.at
  // never reads past the grid.
  auto add = [&](int variant, Parameters p, std::string caption) {
    FunctionPicture f;
    f.variant = variant;
    f.a = p.a;
    f.b = p.b;
    f.c = p.c;
    f.caption = std::move(caption);
    f.grid = sample_function(variant, p.a, p.b, p.c, range);
    for (const PicturePoint& point : picture.points) {
      if (f.grid.at(point.x, point.y) != point.z) f.missed_columns.push_back(point.column);
    }
    picture.formulas.push_back(std::move(f));
  };

  const int chosen = shows_two_formulas(settings.way_to_play, wrong_variant) ? wrong_variant : 0;
  // The right formula is added first. formula_text and side_by_side rely on this order.
  add(problem.variant_number, {problem.param_a, problem.param_b, problem.param_c}, problem.formula_text);
  if (chosen != 0) {
    const Parameters p = closest_parameters(chosen, settings.game_code, picture.points);
    add(chosen, p, formula_text_for(chosen, p.a, p.b, p.c, texts));
  }

  // front() always exists, because the right formula was just added.
  picture.z_min = picture.formulas.front().grid.z_min;
  picture.z_max = picture.formulas.front().grid.z_max;
  for (FunctionPicture& f : picture.formulas) {
    picture.z_min = std::min(picture.z_min, f.grid.z_min);
    picture.z_max = std::max(picture.z_max, f.grid.z_max);
  }
  // All formulas get the same levels from the shared z range, so contours and colours mean the
  // same value in both pictures.
  for (FunctionPicture& f : picture.formulas) f.levels = contour_levels(picture.z_min, picture.z_max);

  std::string text;
  // Each formula gets a line, then the points heading, then one line per point.
  for (std::size_t i = 0; i < picture.formulas.size(); ++i) text += formula_text(picture, i, texts) + "\n";
  text += say(texts, words::points);
  for (const PicturePoint& p : picture.points) text += "\n" + point_text(p, texts);
  picture.text_alternative = text;
  return picture;
}

}  // namespace zenquo

namespace zenquo {

const std::vector<ColourStop>& heat_scale() {
  // Built once on the first call. The stops' t values rise from 0 to 1, which heat_colour's search
  // relies on.
  static const std::vector<ColourStop> stops = {{0.0, {59, 76, 192}},
                                                {0.25, {141, 176, 254}},
                                                {0.5, {221, 221, 221}},
                                                {0.75, {244, 154, 123}},
                                                {1.0, {180, 4, 38}}};
  return stops;
}

Rgb heat_colour(int z, int z_min, int z_max) {
  const auto& stops = heat_scale();
  const double t =
      z_max > z_min ? std::clamp(static_cast<double>(z - z_min) / (z_max - z_min), 0.0, 1.0) : 0.5;
  for (std::size_t i = 1; i < stops.size(); ++i) {
    // Finds the first stop at or above t and mixes it with the one before. Worked example: t = 0.6
    // falls between 0.5 and 0.75, so u = 0.4. Red is 221 + 23 × 0.4 → 230, green is 221 − 67 × 0.4
    // → 194, and blue is 221 − 98 × 0.4 → 182.
    if (t > stops[i].t) continue;
    const ColourStop& lo = stops[i - 1];
    const ColourStop& hi = stops[i];
    const double u = (t - lo.t) / (hi.t - lo.t);
    auto mix = [u](int p, int q) { return static_cast<int>(std::lround(p + (q - p) * u)); };
    return {mix(lo.colour.red, hi.colour.red), mix(lo.colour.green, hi.colour.green),
            mix(lo.colour.blue, hi.colour.blue)};
  }
  return stops.back().colour;
}

}  // namespace zenquo
