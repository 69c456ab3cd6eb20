// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>

#include "app/random_source.h"

namespace zenquo {
namespace {

TEST(GameRandom, DrawsStayInTheirRange) {
  GameRandom random(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int v = draw(random, 6, -9);
    ASSERT_GE(v, -9);
    ASSERT_LE(v, -4);
    seen.insert(v);
  }
  EXPECT_EQ(seen.size(), 6u);
}

// Two seedings that see the same clock value must not replay the same draws: otherwise the
// answer squares would repeat the problem's first draws and the right answer's position would
// follow the family.
TEST(GameRandom, StirringWithTheSameClockValueDoesNotRestartTheSequence) {
  GameRandom random(42);
  random.stir(123456789);
  const double first = random.next();
  random.stir(123456789);
  const double second = random.next();
  EXPECT_NE(first, second);
}

}  // namespace
}  // namespace zenquo
