// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "app/number_text.h"
#include "app/rounding.h"

namespace zenquo {
namespace {

// signed_number gives zero and positives one leading blank, so they take the width of a negative
// with the same digits; plain_number never pads. -32768 is the lowest 16-bit value.
TEST(NumberText, SignedFormPutsOneBlankBeforeZeroAndPositives) {
  const struct {
    long value;
    const char* signed_text;
    const char* plain_text;
  } cases[] = {
      {1240, " 1240", "1240"},      {0, " 0", "0"}, {-20, "-20", "-20"}, {5, " 5", "5"},
      {-32768, "-32768", "-32768"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(signed_number(c.value), c.signed_text) << c.value;
    EXPECT_EQ(plain_number(c.value), c.plain_text) << c.value;
  }
}

// caption_value skips leading blanks, accepts a '+' and stops at the first character that can't
// continue a number ("12abc" gives 12). It gives 0 when no number starts the text, as with "?", ""
// or "- 3".
TEST(NumberText, CaptionValueReadsLikeTheBoard) {
  const struct {
    const char* caption;
    double value;
  } cases[] = {
      {"12", 12},    {" -7", -7}, {"?", 0},  {"", 0},    {"3.5", 3.5},
      {"12abc", 12}, {"  +4", 4}, {"-0", 0}, {"- 3", 0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(caption_value(c.caption), c.value) << '"' << c.caption << '"';
}

// Ties tell the three apart: round_half_even sends 2.5 to 2 and 3.5 to 4, round_down goes toward
// minus infinity (-0.4 gives -1), and truncation drops the fraction (-3.5 gives -3).
TEST(Rounding, EachWordRoundsItsOwnWay) {
  const struct {
    double value;
    long rounded;
    long down;
    long truncated;
  } cases[] = {
      {2.5, 2, 2, 2},   {3.5, 4, 3, 3},         {-2.5, -2, -3, -2},     {-3.5, -4, -4, -3},
      {6.5, 6, 6, 6},   {-62.5, -62, -63, -62}, {799.5, 800, 799, 799}, {800.5, 800, 800, 800},
      {-0.4, 0, -1, 0}, {31.999, 32, 31, 31},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(round_half_even(c.value), c.rounded) << c.value;
    EXPECT_EQ(round_down(c.value), c.down) << c.value;
    EXPECT_EQ(truncate_toward_zero(c.value), c.truncated) << c.value;
  }
}

// Values past either end clamp to it.
TEST(Rounding, SaturateStopsAtSixteenBitLimits) {
  EXPECT_EQ(saturate16(32767 + 100), 32767);
  EXPECT_EQ(saturate16(-32768 - 100), -32768);
  EXPECT_EQ(saturate16(-20), -20);
}

}  // namespace
}  // namespace zenquo
