// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "catalogue/catalogue.h"

namespace zenquo {
namespace {

// One expected row per variant: its number, the family it belongs to, the caption shown in plain
// games and the caption shown when parameters scale it. The tests compare the catalogue tables
// against these rows exactly.
struct VariantRow {
  int variant;
  int family;
  std::string text;
  std::string scaled;
};

// The texts as the player reads them: a Choose Formula answer is matched on the exact caption.
const VariantRow variant_rows[] = {
    {1, 1, "z = Maximum(x,y)", "z = a(Maximum(x,y))"},
    {2, 1, "z = Minimum(x,y)", "z = a(Minimum(x,y))"},
    {3, 2, "z = Maximum( |x|,|y| )", "z = a(Maximum(|x|,|y|))"},
    {4, 2, "z = Minimum( |x|,|y| )", "z = a(Minimum(|x|,|y|))"},
    {5, 3, "z = (x + y)/2  drop remainder", "z = a + (x + y)/2  drop remainder"},
    {6, 4, "z = (|x|+|y|)/2  drop remainder", "z = a + (|x|+|y|)/2  drop remainder"},
    {7, 5, "z = x/y  drop remainder", "z = a(x/y  drop remainder)"},
    {8, 5, "z = y/x  drop remainder", "z = a(y/x  drop remainder)"},
    {9, 6, "z = |x|/y drop remainder", "z = a(|x|/y drop remainder)"},
    {10, 6, "z = |y|/x  drop remainder", "z = a(|y|/x  drop remainder)"},
    {11, 7, "z = ax + b", "z = ax + b"},
    {12, 7, "z = ay + b", "z = ay + b"},
    {13, 8, "z = a|x| + b", "z = a|x| + b"},
    {14, 8, "z = a|y| + b", "z = a|y| + b"},
    {15, 9, "z = ax² + b", "z = ax² + b"},
    {16, 9, "z = ay² + b", "z = ay² + b"},
    {17, 10, "z = axy+ b", "z = axy+ b"},
    {18, 11, "z = a|xy|+ b", "z = a|xy|+ b"},
    {19, 12, "z = x²/y  drop remainder", "z = a(x²/y  drop remainder)"},
    {20, 12, "z = y²/x  drop remainder", "z = a(y²/x  drop remainder)"},
    {21, 13, "z = x³/y  drop remainder", "z = a(x³/y  drop remainder)"},
    {22, 13, "z = y³/x  drop remainder", "z = a(y³/x  drop remainder)"},
    {23, 14, "z = |x³|/y drop remainder", "z = a(|x³|/y drop remainder)"},
    {24, 14, "z = |y³|/x  drop remainder", "z = a(|y³|/x  drop remainder)"},
    {25, 15, "z = ax³ + b", "z = ax³ + b"},
    {26, 15, "z = ay³ + b", "z = ay³ + b"},
    {27, 16, "z = a|x³| + b", "z = a|x³| + b"},
    {28, 16, "z = a|y³| + b", "z = a|y³| + b"},
    {29, 17, "z = ax + by + c, (a,b not = 0)", "z = ax + by + c, (a,b not = 0)"},
    {30, 18, "z = a|x| + b|y| + c (a,b not = 0)", "z = a|x| + b|y| + c (a,b not = 0)"},
    {31, 19, "z = ax² + by² + c (a,b not = 0)", "z = ax² + by² + c (a,b not = 0)"},
    {32, 20, "z = ax³+ by³ + c (a,b not = 0)", "z = ax³+ by³ + c (a,b not = 0)"},
    {33, 21, "z = a|x³|+ b|y³| + c (a,b not = 0)", "z = a|x³|+ b|y³| + c (a,b not = 0)"},
};

// Indexed by family number. Entry 0 is never read, so index f lines up with family f for f from 1
// to 21.
const std::string family_texts[] = {
    "",
    "z = Maximum(x,y) or z = Minimum(x,y)",
    "z = Maximum( |x|,|y| ) or z = Minimum( |x|,|y| )",
    "z = (x + y)/2  drop remainder",
    "z = (|x|+|y|)/2  drop remainder",
    "z = x/y  or  z = y/x  drop remainder",
    "z = |x|/y  or  z = |y|/x  drop remainder",
    "z = ax + b  or  z = ay + b",
    "z = a|x| + b  or  z = a|y| + b",
    "z = ax² + b  or  z = ay² + b",
    "z = axy+ b",
    "z = a|xy|+ b",
    "z = x²/y  or  z = y²/x  drop remainder",
    "z = x³/y  or  z = y³/x  drop remainder",
    "z = |x³|/y  or  z = |y³|/x  drop remainder",
    "z = ax³ + b  or  z = ay³ + b",
    "z = a|x³|+ b  or  z = a|y³| + b",
    "z = ax + by + c, (a,b not = 0)",
    "z = a|x| + b|y| + c (a,b not = 0)",
    "z = ax² + by² + c (a,b not = 0)",
    "z = ax³+ by³ + c (a,b not = 0)",
    "z = a|x³|+ b|y³| + c (a,b not = 0)",
};

TEST(Catalogue, FamilyTextsCharacterForCharacter) {
  // Family tables are indexed from 1. The loop stops at 21, so it never reads entry 0 or any entry
  // past the last family.
  for (int f = 1; f <= 21; ++f) EXPECT_EQ(family_formulas()[f], family_texts[f]) << "family " << f;
}

TEST(Catalogue, VariantAndScaledTextsCharacterForCharacter) {
  for (const VariantRow& row : variant_rows) {
    // Both variant tables are indexed by the variant number itself, and each row checks its plain
    // and scaled caption together.
    EXPECT_EQ(variant_formulas()[row.variant], row.text) << "variant " << row.variant;
    EXPECT_EQ(scaled_variant_formulas()[row.variant], row.scaled) << "variant " << row.variant;
  }
}

TEST(Catalogue, LastVariantOfEachFamilyAndTheLevel21Entry) {
  // expected[n] is the last variant of family n. Family 1 owns variants 1 and 2, so entry 1 is 2.
  // Family 3 owns only variant 5, so entry 3 is 5. Entry 22 repeats 33: the level-21 slot reaches
  // the same last variant as family 21.
  const int expected[] = {0,  2,  4,  5,  6,  8,  10, 12, 14, 16, 17, 18,
                          20, 22, 24, 26, 28, 29, 30, 31, 32, 33, 33};
  // Entries 1 through 22 are read. Entry 22 exists in the table even though there is no family 22.
  for (int n = 1; n <= 22; ++n) EXPECT_EQ(family_last_variant()[n], expected[n]) << "entry " << n;
}

TEST(Catalogue, EveryVariantBelongsToTheFamilyWhoseRangeHoldsIt) {
  for (const VariantRow& row : variant_rows) {
    // Each variant must map back to its own family, and the family's first and last variants must
    // bracket it.
    EXPECT_EQ(family_of_variant(row.variant), row.family) << "variant " << row.variant;
    EXPECT_LE(first_variant_of(row.family), row.variant);
    EXPECT_GE(last_variant_of(row.family), row.variant);
  }
  // Variant numbers outside 1..33 map to family 0.
  EXPECT_EQ(family_of_variant(0), 0);
  EXPECT_EQ(family_of_variant(34), 0);
  EXPECT_EQ(first_variant_of(1), 1);
  // Family 21 has a single variant, so its first and last variant are both 33.
  EXPECT_EQ(first_variant_of(21), 33);
  // last_variant_of treats 22 as no family and returns 0, although the raw table's entry 22 holds
  // 33.
  EXPECT_EQ(last_variant_of(22), 0);
}

// A caption identifies its variant only if no two variants of one table share a text.
TEST(Catalogue, TextsWithinEachVariantTableAreDistinct) {
  // Starting one past begin() skips slot 0. A set drops duplicate captions, so any two variants
  // sharing a text would leave fewer than 33 elements.
  std::set<std::string> plain(variant_formulas().begin() + 1, variant_formulas().end());
  std::set<std::string> scaled(scaled_variant_formulas().begin() + 1, scaled_variant_formulas().end());
  EXPECT_EQ(plain.size(), 33u);
  EXPECT_EQ(scaled.size(), 33u);
}

TEST(Catalogue, OneVariantFamiliesShareOneTextButAveragesScaleDifferently) {
  // Each listed family has exactly one variant, so first equals last. Its plain and scaled
  // captions both match the family caption, because that caption already spells out a, b and c.
  for (int f : {10, 11, 17, 18, 19, 20, 21}) {
    const int v = first_variant_of(f);
    EXPECT_EQ(v, last_variant_of(f));
    EXPECT_EQ(variant_formulas()[v], family_formulas()[f]) << "family " << f;
    EXPECT_EQ(scaled_variant_formulas()[v], family_formulas()[f]) << "family " << f;
  }
  // The two average families also have one variant each, but the scaled caption adds "a + " to the
  // front. A shared text would hide the offset.
  for (int f : {3, 4}) {
    const int v = first_variant_of(f);
    EXPECT_EQ(variant_formulas()[v], family_formulas()[f]);
    EXPECT_NE(scaled_variant_formulas()[v], variant_formulas()[v]);
  }
}

TEST(GameTitle, TitlesAndCaptionsKeepTheirBlanks) {
  // One settings object is reused for every case; only game_code changes between them.
  GameSettings s;
  const struct {
    int code;
    std::string title;
    std::string caption;
  } cases[] = {
      {101, "Practice Game" + std::string(15, ' ') + "z = Maximum(x,y) or z = Minimum(x,y)",
       "Zenquo" + std::string(14, ' ') + "Practice Game" + std::string(15, ' ') +
           "z = Maximum(x,y) or z = Minimum(x,y)"},
      {202, "Algebra Game" + std::string(26, ' ') + "Either of two functions",
       "Zenquo" + std::string(23, ' ') + "Algebra Game" + std::string(26, ' ') + "Either of two functions"},
      {203, "Algebra Game" + std::string(26, ' ') + "Any 1 of  3 functions",
       "Zenquo" + std::string(23, ' ') + "Algebra Game" + std::string(26, ' ') + "Any 1 of  3 functions"},
      {205, "Algebra Game" + std::string(26, ' ') + "Any 1 of  5 functions",
       "Zenquo" + std::string(23, ' ') + "Algebra Game" + std::string(26, ' ') + "Any 1 of  5 functions"},
      {222, "Algebra Game" + std::string(26, ' ') + "Quorvant Level",
       "Zenquo" + std::string(23, ' ') + "Algebra Game" + std::string(26, ' ') + "Quorvant Level"},
  };
  // Blanks are counted exactly. A practice title puts 15 spaces after "Practice Game"; an algebra
  // title puts 26 after "Algebra Game". The window caption adds "Zenquo" and 14 or 23 more spaces
  // in front. Note that 203 and 205 read "Any 1 of  3" with two blanks before the count.
  for (const auto& c : cases) {
    // game_code is stored as a 16-bit integer, hence the cast.
    s.game_code = static_cast<std::int16_t>(c.code);
    EXPECT_EQ(game_title(s, english_texts()), c.title) << c.code;
    EXPECT_EQ(window_caption(s, english_texts()), c.caption) << c.code;
  }
}

}  // namespace
}  // namespace zenquo
