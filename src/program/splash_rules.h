// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The splash animation as plain rules: the window runs a 100 ms timer and shows this state.
#include <cstdint>

#include "app/colour.h"

namespace zenquo {

inline constexpr Rgb splash_blue{0, 0, 255};

// Step k (0 to 10) of a fade from the background blue: the caption is RGB(c, c, b), its
// shadow RGB(0, 0, b).
struct FadeStep {
  int c = 0;
  int b = 255;
  bool operator==(const FadeStep&) const = default;
};
FadeStep fade_step(int k);

struct SplashState {
  std::int16_t splash_tick = 0;
  bool leaving = false;
  bool bulbs_visible = false;
  bool title_visible = false;
  // The captions start in the background colour, so they cannot be seen until they fade in.
  Rgb quillory_colour = splash_blue;
  Rgb quillory_black_colour = splash_blue;
  Rgb title_colour = splash_blue;
  Rgb title_black_colour = splash_blue;
};

struct SplashTickResult {
  bool play_drum_roll = false;
  // The splash has set `leaving` and must hand over to the sign-in screen now.
  bool hand_over = false;
};

inline constexpr int splash_last_tick = 73;

// One tick of the 100 ms timer. Does nothing once the splash is leaving.
SplashTickResult splash_tick(SplashState& state);

// Any key does what the last tick does, at once. True when the splash must hand over now;
// false when it is already leaving.
bool splash_key_pressed(SplashState& state);

}  // namespace zenquo
