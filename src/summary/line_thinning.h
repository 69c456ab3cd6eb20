// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A line of thousands of points drawn across a few hundred pixels: most points fall in a pixel
// column with others, and only a handful of them decide which pixels of that column the line
// touches. Handing the chart just those keeps its layout and first paint from growing with the
// number of games.
#include <span>
#include <vector>

#include "summary/progress.h"

namespace zenquo {

// The points of a line whose x values rise, for a plot `columns` pixels wide from x_low to
// x_high: of the points in each column the first, the lowest, the highest and the last, in the
// order met. The line through them covers the same pixels of every column as the line through all
// the points, and meets the next column at the same point. A line of no more points than that is
// returned whole.
std::vector<ChartPoint> thinned_line(std::span<const ChartPoint> points, double x_low, double x_high,
                                     int columns);

}  // namespace zenquo
