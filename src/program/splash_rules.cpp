// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/splash_rules.h"

#include "app/rounding.h"

namespace zenquo {

// k = 5: both 0.5 × 255 = 127.5, rounded half to even to 128; k = 0 gives the background blue, and
// k = 10 gives c 255, b 0.
FadeStep fade_step(int k) {
  const double part = 0.1 * k;
  return {static_cast<int>(round_half_even(part * 255.0)),
          static_cast<int>(round_half_even((1.0 - part) * 255.0))};
}

namespace {

void fade(Rgb& caption, Rgb& shadow, int k) {
  const FadeStep step = fade_step(k);
  caption = {step.c, step.c, step.b};
  shadow = {0, 0, step.b};
}

// Makes the hand-over happen once: a key pressed after the last tick, or a second key, returns
// false.
bool leave(SplashState& state) {
  if (state.leaving) return false;
  state.leaving = true;
  return true;
}

}  // namespace

SplashTickResult splash_tick(SplashState& state) {
  SplashTickResult result;
  if (state.leaving) return result;
  const int t = ++state.splash_tick;
  result.play_drum_roll = t == 1;
  if (t <= 11) fade(state.quillory_colour, state.quillory_black_colour, t - 1);
  if (t == 13) state.bulbs_visible = true;
  if (t == 42) state.title_visible = true;
  // Ticks 42 to 51 take steps 1 to 10, so the title never shows step 0.
  if (t >= 42 && t <= 51) fade(state.title_colour, state.title_black_colour, t - 41);
  if (t == splash_last_tick) result.hand_over = leave(state);
  return result;
}

bool splash_key_pressed(SplashState& state) { return leave(state); }

}  // namespace zenquo
