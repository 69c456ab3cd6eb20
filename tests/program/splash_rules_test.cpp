// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <ostream>

#include "app/placement.h"
#include "program/splash_rules.h"

namespace zenquo {

// These printers let gtest show the values in a failure instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Rgb& c) {
  return os << "RGB(" << c.red << "," << c.green << "," << c.blue << ")";
}
std::ostream& operator<<(std::ostream& os, const FadeStep& s) {
  return os << "{c=" << s.c << ", b=" << s.b << "}";
}
std::ostream& operator<<(std::ostream& os, const WindowPosition& p) {
  return os << "(" << p.left << ", " << p.top << ")";
}

namespace {

// The fade table: halves go to the even neighbour, so 0.5 * 255 = 127.5 gives 128 and
// 0.3 * 255 = 76.5 gives 76 (but 0.7 * 255 is 178.49999... in double and gives 178).
TEST(FadeStep, MatchesTheTableForEveryStep) {
  // expected[k] is the {c, b} pair for step k: c rises from 0 to 255 while b falls from 255 to 0.
  const FadeStep expected[] = {{0, 255},   {26, 230}, {51, 204}, {77, 178}, {102, 153}, {128, 128},
                               {153, 102}, {179, 76}, {204, 51}, {230, 25}, {255, 0}};
  // k runs from 0 to 10 inclusive, one check for each of the eleven entries.
  for (int k = 0; k <= 10; ++k) EXPECT_EQ(fade_step(k), expected[k]) << "k = " << k;
}

// The state expected after `tick` calls of splash_tick, together with the flags of the last call
// only.
struct TickRow {
  int tick;
  bool drum_roll;
  bool hand_over;
  Rgb quillory, quillory_black;
  bool bulbs;
  bool title;
  Rgb title_colour, title_black;
};

// Each parameterised case is named by its tick alone.
std::ostream& operator<<(std::ostream& os, const TickRow& r) { return os << "tick " << r.tick; }

constexpr Rgb blue{0, 0, 255};
constexpr Rgb yellow{255, 255, 0};
constexpr Rgb black{0, 0, 0};

class SplashSchedule : public ::testing::TestWithParam<TickRow> {};

TEST_P(SplashSchedule, StateAfterTheTick) {
  const TickRow& row = GetParam();
  SplashState state;
  SplashTickResult last;
  // A fresh state is ticked row.tick times, and only the last call's result is kept for the flag
  // checks.
  for (int t = 1; t <= row.tick; ++t) last = splash_tick(state);
  EXPECT_EQ(state.splash_tick, row.tick);
  EXPECT_EQ(last.play_drum_roll, row.drum_roll);
  EXPECT_EQ(last.hand_over, row.hand_over);
  // leaving must be set on exactly the tick that reports hand_over.
  EXPECT_EQ(state.leaving, row.hand_over);
  EXPECT_EQ(state.quillory_colour, row.quillory);
  EXPECT_EQ(state.quillory_black_colour, row.quillory_black);
  EXPECT_EQ(state.bulbs_visible, row.bulbs);
  EXPECT_EQ(state.title_visible, row.title);
  EXPECT_EQ(state.title_colour, row.title_colour);
  EXPECT_EQ(state.title_black_colour, row.title_black);
}

INSTANTIATE_TEST_SUITE_P(
    Ticks, SplashSchedule,
    ::testing::Values(
        // tick, drum roll, hand over, caption, its shadow, bulbs, title shown, title, its shadow
        TickRow{1, true, false, blue, blue, false, false, blue, blue},
        TickRow{2, false, false, {26, 26, 230}, {0, 0, 230}, false, false, blue, blue},
        TickRow{6, false, false, {128, 128, 128}, {0, 0, 128}, false, false, blue, blue},
        TickRow{11, false, false, yellow, black, false, false, blue, blue},
        TickRow{12, false, false, yellow, black, false, false, blue, blue},
        TickRow{13, false, false, yellow, black, true, false, blue, blue},
        TickRow{41, false, false, yellow, black, true, false, blue, blue},
        // The title appears already one step into its fade.
        TickRow{42, false, false, yellow, black, true, true, {26, 26, 230}, {0, 0, 230}},
        TickRow{48, false, false, yellow, black, true, true, {179, 179, 76}, {0, 0, 76}},
        TickRow{51, false, false, yellow, black, true, true, yellow, black},
        TickRow{52, false, false, yellow, black, true, true, yellow, black},
        TickRow{72, false, false, yellow, black, true, true, yellow, black},
        TickRow{73, false, true, yellow, black, true, true, yellow, black}));

// Ticking 100 times runs well past the last expected tick of 73.
TEST(SplashTick, DrumRollAndHandOverHappenOnceEach) {
  SplashState state;
  int drum_rolls = 0;
  int hand_overs = 0;
  for (int t = 1; t <= 100; ++t) {
    const SplashTickResult r = splash_tick(state);
    drum_rolls += r.play_drum_roll;
    hand_overs += r.hand_over;
  }
  EXPECT_EQ(drum_rolls, 1);
  EXPECT_EQ(hand_overs, 1);
  // A tick that arrives after the hand-over changes nothing.
  EXPECT_EQ(state.splash_tick, 73);
}

// A key pressed at tick 5 hands over at once; a second press returns false.
TEST(SplashKey, HandsOverAtOnceAndOnlyOnce) {
  SplashState state;
  for (int t = 1; t <= 5; ++t) splash_tick(state);
  EXPECT_TRUE(splash_key_pressed(state));
  EXPECT_TRUE(state.leaving);
  EXPECT_FALSE(splash_key_pressed(state));
  const SplashState before = state;
  // After the hand-over, a tick changes neither the counter nor the colours.
  const SplashTickResult r = splash_tick(state);
  EXPECT_FALSE(r.hand_over);
  EXPECT_EQ(state.splash_tick, before.splash_tick);
  EXPECT_EQ(state.quillory_colour, before.quillory_colour);
}

// By tick 73 the hand-over has already happened, so a key press returns false.
TEST(SplashKey, AfterTheLastTickDoesNothing) {
  SplashState state;
  for (int t = 1; t <= 73; ++t) splash_tick(state);
  EXPECT_FALSE(splash_key_pressed(state));
}

struct PlacementRow {
  int display_width, display_height, window_width, window_height;
  bool raised;
  double dpi;
  WindowPosition expected;
};

TEST(Placement, CentredAndRaised) {
  // The left edge is (1920 - 632) / 2 = 644; the top is (1080 - 423) / 2 = 328.5, which rounds
  // down to 328 before the raise.
  const PlacementRow rows[] = {
      {1920, 1080, 632, 423, true, 96, {644, 315}},  // splash: 328 - 13
      {1920, 1080, 632, 423, false, 96, {644, 328}},
      {1920, 1080, 632, 444, false, 96, {644, 318}},  // sign-in: centred only
      {1024, 768, 632, 449, false, 96, {196, 159}},   // odd difference rounds down
      {1920, 1080, 632, 423, true, 120, {644, 311}},  // 16.67 pixels raise 17
      {1920, 1080, 632, 423, true, 144, {644, 308}},  // 20
  };
  for (const auto& r : rows) {
    EXPECT_EQ(
        centred_position(r.display_width, r.display_height, r.window_width, r.window_height, r.raised, r.dpi),
        r.expected)
        << r.display_width << "x" << r.display_height << " window " << r.window_width << "x"
        << r.window_height << (r.raised ? " raised" : "") << " at " << r.dpi << " dpi";
  }
}

// At 96 dpi the splash is raised by 13 pixels, the difference between the first two rows above.
TEST(Placement, RaiseIsThirteenPixelsAtNinetySixDotsPerInch) { EXPECT_EQ(raise_pixels(96), 13); }

}  // namespace
}  // namespace zenquo
