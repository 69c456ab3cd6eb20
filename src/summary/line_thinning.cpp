// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "summary/line_thinning.h"

#include <algorithm>
#include <cmath>

namespace zenquo {

// Walks the points once, gathering each run of neighbouring points that falls in one pixel column
// and keeping at most four of it.
std::vector<ChartPoint> thinned_line(std::span<const ChartPoint> points, double x_low, double x_high,
                                     int columns) {
  // With no usable width or range, or too few points for thinning to help, a copy of all the
  // points comes back.
  if (columns <= 0 || x_high <= x_low || points.size() <= 4 * static_cast<std::size_t>(columns)) {
    return {points.begin(), points.end()};
  }
  const auto column_of = [&](double x) {
    // For example, x_low 0, x_high 100 and 10 columns put x 37 in column 3; points outside the
    // range clamp to the edge columns.
    return std::clamp(static_cast<int>(std::floor((x - x_low) * columns / (x_high - x_low))), 0, columns - 1);
  };
  std::vector<ChartPoint> out;
  out.reserve(4 * static_cast<std::size_t>(columns));
  std::size_t first = 0;
  while (first < points.size()) {
    const int column = column_of(points[first].x);
    std::size_t lowest = first, highest = first, last = first;
    while (last + 1 < points.size() && column_of(points[last + 1].x) == column) {
      ++last;
      if (points[last].y < points[lowest].y) lowest = last;
      if (points[last].y > points[highest].y) highest = last;
    }
    // Each point once, in the line's order.
    std::size_t kept[] = {first, std::min(lowest, highest), std::max(lowest, highest), last};
    // The four indices are in rising order, so any repeats sit side by side; a one-point run keeps
    // a single copy.
    const std::size_t* end = std::unique(std::begin(kept), std::end(kept));
    for (const std::size_t* k = kept; k != end; ++k) out.push_back(points[*k]);
    first = last + 1;
  }
  return out;
}

}  // namespace zenquo
