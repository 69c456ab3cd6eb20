// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How large the screens are drawn. Every screen keeps its designed layout in its own pixels and
// is drawn through one factor: the zoom steps below, or whatever a resized window leaves room for.
#include <array>

namespace zenquo {

// The steps of Ctrl++ and Ctrl+-, in percent of the designed size.
inline constexpr std::array<int, 6> zoom_steps{100, 125, 150, 200, 250, 300};

// The first start's size: the largest step at which a screen of `design_height` pixels fits in
// two thirds of `available_height`, and never below the designed size.
int first_zoom_percent(int available_height, int design_height);

// The next step above or below a factor (a resized window may stand between two steps); the
// ends of the ladder stay where they are.
int zoom_in_percent(double factor);
int zoom_out_percent(double factor);

// A designed area drawn as large as `area` allows with its shape kept: the factor and where the
// drawing starts; the margins show the screen's own background.
struct ScaledPlacement {
  double factor = 1.0;
  int left = 0;
  int top = 0;
  bool operator==(const ScaledPlacement&) const = default;
};
ScaledPlacement fit_design(int area_width, int area_height, int design_width, int design_height);

// A designed length drawn at `factor`, rounded the same way everywhere so that neighbouring
// controls meet where they meet at the designed size.
int scaled_length(int designed, double factor);

}  // namespace zenquo
