// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/screen_zoom.h"

#include <gtest/gtest.h>

namespace zenquo {
namespace {

struct FirstZoomCase {
  int available_height;
  int percent;
};

class FirstZoom : public ::testing::TestWithParam<FirstZoomCase> {};

// The board is 408 pixels high; two thirds of the available height must hold it.
TEST_P(FirstZoom, LargestStepInTwoThirdsOfTheHeight) {
  EXPECT_EQ(first_zoom_percent(GetParam().available_height, 408), GetParam().percent)
      << "available " << GetParam().available_height;
}

INSTANTIATE_TEST_SUITE_P(Displays, FirstZoom,
                         ::testing::Values(FirstZoomCase{500, 100},   // too small even for the designed size
                                           FirstZoomCase{612, 100},   // 408 exactly two thirds
                                           FirstZoomCase{764, 100},   // 510 needs 765
                                           FirstZoomCase{765, 125},   // 510 fits exactly
                                           FirstZoomCase{1040, 150},  // 1920 x 1080 less a panel
                                           FirstZoomCase{1080, 150},  // 816 would need 1224
                                           FirstZoomCase{1224, 200},
                                           FirstZoomCase{1440, 200},  // 2560 x 1440: 1020 would need 1530
                                           FirstZoomCase{1530, 250}, FirstZoomCase{2160, 300},  // 4K
                                           FirstZoomCase{4320, 300}));  // no step beyond 300

struct StepCase {
  double factor;
  int in;
  int out;
};

class ZoomSteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(ZoomSteps, NextStepEachWay) {
  EXPECT_EQ(zoom_in_percent(GetParam().factor), GetParam().in) << GetParam().factor;
  EXPECT_EQ(zoom_out_percent(GetParam().factor), GetParam().out) << GetParam().factor;
}

INSTANTIATE_TEST_SUITE_P(Ladder, ZoomSteps,
                         ::testing::Values(StepCase{1.0, 125, 100}, StepCase{1.25, 150, 100},
                                           StepCase{1.5, 200, 125}, StepCase{2.0, 250, 150},
                                           StepCase{2.5, 300, 200}, StepCase{3.0, 300, 250},
                                           // A window dragged between two steps goes to its neighbours.
                                           StepCase{1.37, 150, 125}, StepCase{2.9, 300, 250},
                                           // A frame a pixel off a step counts as on it.
                                           StepCase{1.498, 200, 125}, StepCase{1.252, 150, 100},
                                           StepCase{3.4, 300, 300}));

struct FitCase {
  int width, height;
  ScaledPlacement expected;
};

class FitDesign : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitDesign, ShapeKeptAndCentred) {
  const ScaledPlacement got = fit_design(GetParam().width, GetParam().height, 632, 408);
  EXPECT_DOUBLE_EQ(got.factor, GetParam().expected.factor);
  EXPECT_EQ(got.left, GetParam().expected.left);
  EXPECT_EQ(got.top, GetParam().expected.top);
}

INSTANTIATE_TEST_SUITE_P(Areas, FitDesign,
                         ::testing::Values(FitCase{632, 408, {1.0, 0, 0}}, FitCase{1264, 816, {2.0, 0, 0}},
                                           // Wider than the board: margins left and right.
                                           FitCase{1000, 408, {1.0, 184, 0}},
                                           // Taller: margins above and below.
                                           FitCase{632, 600, {1.0, 0, 96}},
                                           // 1920 x 1080 full screen: the height decides.
                                           FitCase{1920, 1080, {1080.0 / 408, 123, 0}},
                                           FitCase{0, 0, {1.0, 0, 0}}));

TEST(ScaledLength, RoundsToNearest) {
  EXPECT_EQ(scaled_length(632, 1.0), 632);
  EXPECT_EQ(scaled_length(408, 1.25), 510);
  EXPECT_EQ(scaled_length(7, 1.5), 11);  // 10.5 away from zero
  EXPECT_EQ(scaled_length(632, 1080.0 / 408), 1673);
}

}  // namespace
}  // namespace zenquo
