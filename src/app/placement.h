// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a screen opens: centred on the display, and for some screens raised a little.
namespace zenquo {

struct WindowPosition {
  int left = 0;
  int top = 0;
  bool operator==(const WindowPosition&) const = default;
};

// The raise is 200/1440 of an inch: 13 pixels at 96 dots per inch.
int raise_pixels(double dots_per_inch);

WindowPosition centred_position(int display_width, int display_height, int window_width, int window_height,
                                bool raised, double dots_per_inch);

}  // namespace zenquo
