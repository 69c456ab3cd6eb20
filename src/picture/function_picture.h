// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture of a problem's function: z over the x and y the generator draws from, the table's
// eight points, contour levels and the words a screen reader speaks (in the language the caller
// hands over). Plain data, no Qt, so that the windows only draw what this decides.
#include <string>
#include <vector>

#include "app/colour.h"
#include "app/game_settings.h"
#include "app/text_catalogue.h"
#include "catalogue/problem.h"

namespace zenquo {

// z of a variant at one grid point, from the catalogue's own z function. A quotient whose
// divisor is 0 reads it as 1, as the generator does with a 0 in a problem's divisor row.
int picture_z(int variant, int a, int b, int c, int x, int y);

// Integer x from x_min to x_max and y from y_min to y_max, both inclusive.
struct GridRange {
  int x_min = 0, x_max = 0, y_min = 0, y_max = 0;
  bool operator==(const GridRange&) const = default;
};

// z at every integer (x, y) of a range, row by row from y_min.
struct FunctionGrid {
  GridRange range;
  std::vector<int> z;
  int z_min = 0, z_max = 0;

  int columns() const { return range.x_max - range.x_min + 1; }
  int rows() const { return range.y_max - range.y_min + 1; }
  int at(int x, int y) const {
    return z[static_cast<std::size_t>((y - range.y_min) * columns() + (x - range.x_min))];
  }
};

FunctionGrid sample_function(int variant, int a, int b, int c, const GridRange& range);

// Round values between z_min and z_max, at most about ten of them: multiples of 1, 2 or 5
// times a power of ten. Empty when z does not change.
std::vector<int> contour_levels(int z_min, int z_max);

// One column of the problem's table, where it stands in the picture.
struct PicturePoint {
  int column = 0;  // from 1 to 8
  int x = 0, y = 0, z = 0;
  bool asked = false;  // the column whose z the player had to find
  bool operator==(const PicturePoint&) const = default;
};

// One formula drawn over the grid.
struct FunctionPicture {
  int variant = 0;
  int a = 0, b = 0, c = 0;
  std::string caption;  // what stands above the picture
  FunctionGrid grid;
  std::vector<int> levels;
  // Columns whose table z this formula does not give (only ever a chosen wrong formula).
  std::vector<int> missed_columns;
};

struct ProblemPicture {
  std::vector<PicturePoint> points;       // the eight columns, in table order
  std::vector<FunctionPicture> formulas;  // the right formula; then the wrongly chosen one, if any
  int z_min = 0, z_max = 0;               // over every formula's grid: one colour scale for all
  std::string text_alternative;           // formula, range of z over the grid, the eight points
  bool side_by_side() const { return formulas.size() > 1; }
};

// Whether the picture shows a second, wrongly chosen formula beside the right one: only after a
// wrong answer in Choose Formula (`wrong_variant` is the variant chosen, 0 for none).
bool shows_two_formulas(int way_to_play, int wrong_variant);

// The x and y ranges of a problem's grid: the generator's bands for the family (the narrow
// bands for a cubed variable), widened to take in every point of the table.
GridRange picture_range(const ProblemFields& problem, const std::vector<PicturePoint>& points);

// The eight columns of the problem's table, each under its own number, the asked one marked. In
// Calculate Value the board shows the asked column in column 1's squares with its z behind "?";
// the asked column still keeps its own squares, and column 1's x and y are the problem's rows.
std::vector<PicturePoint> table_points(int way_to_play, const ProblemFields& problem,
                                       const SquareCaptions& squares);

// The parameters a wrongly chosen variant is drawn with: of all the generator could give it at
// this game code, those whose z come closest to the table's (least total distance; the first
// in drawing order on a tie).
struct Parameters {
  int a = 0, b = 0, c = 0;
  bool operator==(const Parameters&) const = default;
};
Parameters closest_parameters(int variant, int game_code, const std::vector<PicturePoint>& points);

// Everything the picture window shows for the problem just over. wrong_variant is the variant of
// a wrong Choose Formula answer, 0 otherwise.
ProblemPicture picture_of_problem(const GameSettings& settings, const ProblemFields& problem,
                                  const SquareCaptions& squares, int wrong_variant,
                                  const TextCatalogue& texts);

}  // namespace zenquo

namespace zenquo {

// The heat map's colour scale, from the lowest z (t = 0) to the highest (t = 1): blue through
// grey to red, so that the game's yellow marks stand out on every colour of it.
struct ColourStop {
  double t;
  Rgb colour;
};
const std::vector<ColourStop>& heat_scale();
Rgb heat_colour(int z, int z_min, int z_max);

}  // namespace zenquo
