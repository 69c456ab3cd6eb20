// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/screen_zoom.h"

#include <algorithm>
#include <cmath>

namespace zenquo {

namespace {

// A window resized by hand rarely lands exactly on a step; within this it counts as on it.
constexpr double step_tolerance = 0.005;

}  // namespace

int first_zoom_percent(int available_height, int design_height) {
  int chosen = zoom_steps.front();
  for (int step : zoom_steps) {
    // This is design_height * step / 100 <= available_height * 2 / 3 in widened integers. With 800
    // available and 400 designed, 125 passes (150000 <= 160000) and 150 fails, so 125 is chosen.
    if (static_cast<long long>(design_height) * step * 3 <=
        static_cast<long long>(available_height) * 2 * 100)
      chosen = step;
  }
  return chosen;
}

int zoom_in_percent(double factor) {
  for (int step : zoom_steps)
    if (step / 100.0 > factor + step_tolerance) return step;
  return zoom_steps.back();
}

int zoom_out_percent(double factor) {
  for (auto it = zoom_steps.rbegin(); it != zoom_steps.rend(); ++it)
    if (*it / 100.0 < factor - step_tolerance) return *it;
  return zoom_steps.front();
}

ScaledPlacement fit_design(int area_width, int area_height, int design_width, int design_height) {
  // A degenerate area or design gives factor 1 at the origin and avoids a division by zero.
  if (design_width <= 0 || design_height <= 0 || area_width <= 0 || area_height <= 0) return {};
  const double factor = std::min(static_cast<double>(area_width) / design_width,
                                 static_cast<double>(area_height) / design_height);
  // The smaller ratio keeps the shape. The other axis is centred in the leftover space, measured
  // with the same rounding the drawing uses.
  return {factor, (area_width - scaled_length(design_width, factor)) / 2,
          (area_height - scaled_length(design_height, factor)) / 2};
}

int scaled_length(int designed, double factor) { return static_cast<int>(std::lround(designed * factor)); }

}  // namespace zenquo
