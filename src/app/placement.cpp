// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/placement.h"

#include "app/rounding.h"

namespace zenquo {

int raise_pixels(double dots_per_inch) {
  // This is 200/1440 of an inch in pixels, rounded half to even: at 120 dpi, 16.67 becomes 17.
  return static_cast<int>(round_half_even(200.0 / 1440.0 * dots_per_inch));
}

WindowPosition centred_position(int display_width, int display_height, int window_width, int window_height,
                                bool raised, double dots_per_inch) {
  // Integer halving drops an odd pixel, so a 1920-wide display and a 1001-wide window give a left
  // of 459.
  WindowPosition position{(display_width - window_width) / 2, (display_height - window_height) / 2};
  if (raised) position.top -= raise_pixels(dots_per_inch);
  return position;
}

}  // namespace zenquo
