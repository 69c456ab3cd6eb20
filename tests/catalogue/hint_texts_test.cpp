// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "catalogue/catalogue.h"
#include "catalogue/hints.h"

namespace zenquo {
namespace {

// One table row for a hint test: the game code and variant that pick the formula, the three
// parameters printed in the hints, and the exact four strings that compose_hints is expected to
// produce for hint levels 1 to 4.
struct HintCase {
  // Copied into GameSettings::game_code as a 16-bit value. The rows show two patterns: codes in
  // the 100s repeat one or two hints across all four slots, while codes in the 200s open with an
  // "either/or" hint before naming the formula.
  int code;
  // Sets variant_number and also picks the function code through family_of_variant, so a row
  // cannot choose the function code on its own.
  int variant;
  // Narrowed to std::int16_t in hints_for, so any value placed here must fit 16 bits. Unused
  // parameters are left at 0, and some hints still print them, such as "b =  0".
  int a, b, c;
  // The comparison is exact, so every blank counts. This includes the double space in "Hint 1:
  // z", the trailing blank after "drop remainder ", and the padded " 2" against "-1" in the ax + b
  // style hints.
  std::array<std::string, 4> hints;  // hint 1..4
};

// Builds the settings and problem records from one row and runs the English hint composer on them.
// It then returns only the four hints that are actually used.
std::array<std::string, 4> hints_for(const HintCase& hc) {
  // Only game_code is set; every other setting keeps its default value from GameSettings.
  GameSettings s;
  s.game_code = static_cast<std::int16_t>(hc.code);
  ProblemFields p;
  // The function code sits 100 above whatever family_of_variant returns for this variant, so it
  // always agrees with variant_number.
  p.function_code = static_cast<std::int16_t>(100 + family_of_variant(hc.variant));
  p.variant_number = static_cast<std::int16_t>(hc.variant);
  p.param_a = static_cast<std::int16_t>(hc.a);
  p.param_b = static_cast<std::int16_t>(hc.b);
  p.param_c = static_cast<std::int16_t>(hc.c);
  // compose_hints fills a five-slot array, and the hints live at indices 1 to 4 to match their
  // "Hint N" numbering.
  const std::array<std::string, 5> all = compose_hints(s, p, english_texts());
  // Slot 0 is checked on every call, so a composer that starts writing at index 0 fails here even
  // when hints 1 to 4 happen to match.
  EXPECT_EQ(all[0], "") << "entry 0 is unused";
  // Drops slot 0 so the result lines up element by element with HintCase::hints.
  return {all[1], all[2], all[3], all[4]};
}

// Taking the array by reference lets N be deduced, so each test can pass a braced case table of
// any length without giving its size.
template <std::size_t N>
void check_all(const HintCase (&cases)[N]) {
  // EXPECT_EQ does not stop the test on failure, so every row is checked and all mismatches are
  // reported in one run.
  for (const HintCase& hc : cases) {
    // std::array equality compares all four strings. On failure, the streamed message names the
    // row's inputs, because the string arrays alone do not show which case broke.
    EXPECT_EQ(hints_for(hc), hc.hints)
        << "code " << hc.code << " variant " << hc.variant << " a " << hc.a << " b " << hc.b << " c " << hc.c;
  }
}

// These rows cover the maximum/minimum formulas. For example, code 205 with variant 2 expects an
// "either Minimum or Maximum" first hint and then "Minimum(x,y)" in slots 2 to 4. Code 222 adds a
// third hint that appends the a value, such as "a = -3".
TEST(Hints, MaximumAndMinimum) {
  // Code 222 rows with a negative a show that the sign is printed right after "a = " with no
  // padding blank.
  const HintCase cases[] = {
      {101,
       1,
       1,
       0,
       0,
       {"Hint 1: z = Maximum(x,y)", "Hint 1: z = Maximum(x,y)", "Hint 1: z = Maximum(x,y)",
        "Hint 1: z = Maximum(x,y)"}},
      {102,
       4,
       1,
       0,
       0,
       {"Hint 1: z = Minimum(|x|,|y|)", "Hint 1: z = Minimum(|x|,|y|)", "Hint 1: z = Minimum(|x|,|y|)",
        "Hint 1: z = Minimum(|x|,|y|)"}},
      {205,
       2,
       1,
       0,
       0,
       {"Hint 1:  z = Minimum(x,y) or z = Maximum(x,y)", "Hint 2: z = Minimum(x,y)",
        "Hint 2: z = Minimum(x,y)", "Hint 2: z = Minimum(x,y)"}},
      {202,
       3,
       1,
       0,
       0,
       {"Hint 1:  z = Minimum(|x|,|y|) or z = Maximum(|x|,|y|)", "Hint 2: z = Maximum(|x|,|y|)",
        "Hint 2: z = Maximum(|x|,|y|)", "Hint 2: z = Maximum(|x|,|y|)"}},
      {222,
       1,
       -3,
       0,
       0,
       {" z = a times the Min(x,y) or z = a times the Max(x,y)", "Hint 2: z = a times the Maximum(x,y)",
        "Hint 3: z = a times the Maximum(x,y), a = -3", "Hint 3: z = a times the Maximum(x,y), a = -3"}},
      {222,
       4,
       2,
       0,
       0,
       {" z = a times the Min(|x|,|y|) or z = a times the Max(|x|,|y|)",
        "Hint 2: z = a times the Minimum(|x|,|y|)", "Hint 3: z = a times the Minimum(|x|,|y|), a = 2",
        "Hint 3: z = a times the Minimum(|x|,|y|), a = 2"}},
      {222,
       2,
       4,
       0,
       0,
       {" z = a times the Min(x,y) or z = a times the Max(x,y)", "Hint 2: z = a times the Minimum(x,y)",
        "Hint 3: z = a times the Minimum(x,y), a = 4", "Hint 3: z = a times the Minimum(x,y), a = 4"}},
      {222,
       3,
       -1,
       0,
       0,
       {" z = a times the Min(|x|,|y|) or z = a times the Max(|x|,|y|)",
        "Hint 2: z = a times the Maximum(|x|,|y|)", "Hint 3: z = a times the Maximum(|x|,|y|), a = -1",
        "Hint 3: z = a times the Maximum(|x|,|y|), a = -1"}},
  };
  // Runs every maximum/minimum row through hints_for and reports each mismatch separately.
  check_all(cases);
}

// These rows cover the averages. For variant 6 under code 222, hints 2 to 4 are expected to read
// "|y| + , a = 3" rather than repeating the hint 1 wording, so the strings must match exactly as
// written.
TEST(Hints, Averages) {
  // The two code 222 variant 5 rows differ only in a (-4 and 0). This shows that a = 0 is still
  // printed as "a = 0" instead of being left out.
  const HintCase cases[] = {
      {103,
       5,
       0,
       0,
       0,
       {"Hint 1:   z =  average of x and y, drop remainder",
        "Hint 1:   z =  average of x and y, drop remainder",
        "Hint 1:   z =  average of x and y, drop remainder",
        "Hint 1:   z =  average of x and y, drop remainder"}},
      {210,
       6,
       0,
       0,
       0,
       {"Hint 1:   z =  average of |x| and |y|, drop remainder ",
        "Hint 1:   z =  average of |x| and |y|, drop remainder ",
        "Hint 1:   z =  average of |x| and |y|, drop remainder ",
        "Hint 1:   z =  average of |x| and |y|, drop remainder "}},
      {222,
       5,
       -4,
       0,
       0,
       {"Hint 1:   z =  a plus the average of x and y, drop remainder ",
        "Hint 2:   z =  a plus the average of x and y, drop remainder , a = -4",
        "Hint 2:   z =  a plus the average of x and y, drop remainder , a = -4",
        "Hint 2:   z =  a plus the average of x and y, drop remainder , a = -4"}},
      {222,
       5,
       0,
       0,
       0,
       {"Hint 1:   z =  a plus the average of x and y, drop remainder ",
        "Hint 2:   z =  a plus the average of x and y, drop remainder , a = 0",
        "Hint 2:   z =  a plus the average of x and y, drop remainder , a = 0",
        "Hint 2:   z =  a plus the average of x and y, drop remainder , a = 0"}},
      {222,
       6,
       3,
       0,
       0,
       {"Hint 1:   z =  a plus the average of |x| and |y|, drop remainder ",
        "Hint 2:   z =  a plus the average of |x| and |y| + , a = 3",
        "Hint 2:   z =  a plus the average of |x| and |y| + , a = 3",
        "Hint 2:   z =  a plus the average of |x| and |y| + , a = 3"}},
  };
  // Runs every average row through hints_for and reports each mismatch separately.
  check_all(cases);
}

// These rows cover the quotient formulas. Codes in the 100s repeat one hint four times. Codes in
// the 200s give the x/y-or-y/x choice first, and code 222 adds a third hint with the a value after
// "drop remainder".
TEST(Hints, Quotients) {
  // Rows that share a code but differ in variant, such as 222 with variants 7 and 10, check that
  // the variant alone decides which half of the "or" pair is named in hint 2.
  const HintCase cases[] = {
      {105,
       7,
       1,
       0,
       0,
       {"Hint 1: z = x/y, drop remainder", "Hint 1: z = x/y, drop remainder",
        "Hint 1: z = x/y, drop remainder", "Hint 1: z = x/y, drop remainder"}},
      {114,
       24,
       1,
       0,
       0,
       {"Hint 1: z = |y³|/x, drop remainder", "Hint 1: z = |y³|/x, drop remainder",
        "Hint 1: z = |y³|/x, drop remainder", "Hint 1: z = |y³|/x, drop remainder"}},
      {204,
       8,
       1,
       0,
       0,
       {"Hint 1: z = x/y or z = y/x  drop remainder", "Hint 2: z = y/x, drop remainder",
        "Hint 2: z = y/x, drop remainder", "Hint 2: z = y/x, drop remainder"}},
      {206,
       9,
       1,
       0,
       0,
       {"Hint 1: z = |x|/y or z = |y|/x  drop remainder", "Hint 2: z = |x|/y, drop remainder",
        "Hint 2: z = |x|/y, drop remainder", "Hint 2: z = |x|/y, drop remainder"}},
      {212,
       20,
       1,
       0,
       0,
       {"Hint 1: z = x²/y or z = y²/x  drop remainder", "Hint 2: z = y²/x, drop remainder",
        "Hint 2: z = y²/x, drop remainder", "Hint 2: z = y²/x, drop remainder"}},
      // Family 13 names its pair with its catalogue text, blanks and all.
      {213,
       21,
       1,
       0,
       0,
       {"Hint 1: z = x³/y  or  z = y³/x  drop remainder", "Hint 2: z = x³/y, drop remainder",
        "Hint 2: z = x³/y, drop remainder", "Hint 2: z = x³/y, drop remainder"}},
      {221,
       23,
       1,
       0,
       0,
       {"Hint 1: z = |x³|/y or z = |y³|/x  drop remainder", "Hint 2: z = |x³|/y, drop remainder",
        "Hint 2: z = |x³|/y, drop remainder", "Hint 2: z = |x³|/y, drop remainder"}},
      {222,
       7,
       -1,
       0,
       0,
       {"Hint 1: z = a(x/y) or z = a(y/x)  drop remainder", "Hint 2: z = a(x/y), drop remainder",
        "Hint 3: z = a(x/y), drop remainder, a = -1", "Hint 3: z = a(x/y), drop remainder, a = -1"}},
      {222,
       10,
       -2,
       0,
       0,
       {"Hint 1: z = a(|x|/y) or z = a(|y|/x)  drop remainder", "Hint 2: z = a(|y|/x), drop remainder",
        "Hint 3: z = a(|y|/x), drop remainder, a = -2", "Hint 3: z = a(|y|/x), drop remainder, a = -2"}},
      {222,
       19,
       1,
       0,
       0,
       {"Hint 1: z = a(x²/y) or z = a(y²/x)  drop remainder", "Hint 2: z = a(x²/y), drop remainder",
        "Hint 3: z = a(x²/y), drop remainder, a = 1", "Hint 3: z = a(x²/y), drop remainder, a = 1"}},
      {222,
       22,
       4,
       0,
       0,
       {"Hint 1: z = a(x³/y) or z = a(y³/x)  drop remainder", "Hint 2: z = a(y³/x), drop remainder",
        "Hint 3: z = a(y³/x), drop remainder, a = 4", "Hint 3: z = a(y³/x), drop remainder, a = 4"}},
      {222,
       24,
       3,
       0,
       0,
       {"Hint 1: z = a(|x³|/y) or z = a(|y³|/x)  drop remainder", "Hint 2: z = a(|y³|/x), drop remainder",
        "Hint 3: z = a(|y³|/x), drop remainder, a = 3", "Hint 3: z = a(|y³|/x), drop remainder, a = 3"}},
  };
  // Runs every quotient row through hints_for and reports each mismatch separately.
  check_all(cases);
}

// These rows cover linear, square, cube and absolute formulas with a and b. Codes in the 100s
// reveal a at hint 2 and b at hint 3. The 200-level rows spend hint 2 on choosing x or y, so a
// appears at hint 3 and b at hint 4.
TEST(Hints, XOrYWithAAndB) {
  // Non-negative values are printed with a leading blank ("a =  2", "b =  0") and negatives
  // without one ("b = -1"), so the padding rule is checked in both directions.
  const HintCase cases[] = {
      {107,
       11,
       2,
       -1,
       0,
       {"Hint 1:   z = ax + b", "Hint 2:   z = ax + b , a =  2", "Hint 3:   z = ax + b , a =  2 , b = -1",
        "Hint 3:   z = ax + b , a =  2 , b = -1"}},
      {109,
       16,
       -1,
       0,
       0,
       {"Hint 1:   z = ay² + b", "Hint 2:   z = ay² + b , a = -1", "Hint 3:   z = ay² + b , a = -1 , b =  0",
        "Hint 3:   z = ay² + b , a = -1 , b =  0"}},
      {115,
       25,
       -1,
       -2,
       0,
       {"Hint 1:   z = ax³ + b", "Hint 2:   z = ax³ + b , a = -1", "Hint 3:   z = ax³ + b , a = -1 , b = -2",
        "Hint 3:   z = ax³ + b , a = -1 , b = -2"}},
      {116,
       27,
       1,
       2,
       0,
       {"Hint 1:   z = a|x³| + b", "Hint 2:   z = a|x³| + b , a =  1",
        "Hint 3:   z = a|x³| + b , a =  1 , b =  2", "Hint 3:   z = a|x³| + b , a =  1 , b =  2"}},
      // The family-7 y variant with a = 2, b = -1 at an Algebra level.
      {207,
       12,
       2,
       -1,
       0,
       {"Hint 1:   z = ax + b or z = ay + b", "Hint 2:   z = ay + b", "Hint 3:   z = ay + b , a =  2",
        "Hint 4:   z = ay + b , a =  2 , b = -1"}},
      {208,
       14,
       -2,
       1,
       0,
       {"Hint 1:   z = a|x| + b or z = a|y| + b", "Hint 2:   z = a|y| + b", "Hint 3:   z = a|y| + b , a = -2",
        "Hint 4:   z = a|y| + b , a = -2 , b =  1"}},
      {209,
       15,
       1,
       2,
       0,
       {"Hint 1:   z = ax² + b or z = ay² + b", "Hint 2:   z = ax² + b", "Hint 3:   z = ax² + b , a =  1",
        "Hint 4:   z = ax² + b , a =  1 , b =  2"}},
      {216,
       26,
       2,
       -2,
       0,
       {"Hint 1:   z = ax³ + b or z = ay³ + b", "Hint 2:   z = ay³ + b", "Hint 3:   z = ay³ + b , a =  2",
        "Hint 4:   z = ay³ + b , a =  2 , b = -2"}},
      // Level 21 words these like the other Algebra levels.
      {222,
       28,
       -2,
       0,
       0,
       {"Hint 1:   z = a|x³| + b or z = a|y³| + b", "Hint 2:   z = a|y³| + b",
        "Hint 3:   z = a|y³| + b , a = -2", "Hint 4:   z = a|y³| + b , a = -2 , b =  0"}},
      {222,
       13,
       1,
       -1,
       0,
       {"Hint 1:   z = a|x| + b or z = a|y| + b", "Hint 2:   z = a|x| + b", "Hint 3:   z = a|x| + b , a =  1",
        "Hint 4:   z = a|x| + b , a =  1 , b = -1"}},
  };
  // Runs every a-and-b row through hints_for and reports each mismatch separately.
  check_all(cases);
}

// These rows cover product formulas. Codes 110 and 111 show a already in hint 1 and b in hint 2.
// Codes 211 and 222 hold a back until hint 2 and b until hint 3, so the same variant 17 or 18 is
// worded differently depending on the game code.
TEST(Hints, ProductsWithAAndB) {
  // A b of 0 is still printed as "b =  0", with the padding blank.
  const HintCase cases[] = {
      {110,
       17,
       -2,
       1,
       0,
       {"Hint 1:   z =  axy + b , a = -2", "Hint 2:   z =  axy + b , a = -2 , b =  1",
        "Hint 2:   z =  axy + b , a = -2 , b =  1", "Hint 2:   z =  axy + b , a = -2 , b =  1"}},
      {111,
       18,
       2,
       -2,
       0,
       {"Hint 1:   z =  a|xy| + b , a =  2", "Hint 2:   z =  a|xy| + b , a =  2 , b = -2",
        "Hint 2:   z =  a|xy| + b , a =  2 , b = -2", "Hint 2:   z =  a|xy| + b , a =  2 , b = -2"}},
      {211,
       17,
       1,
       -1,
       0,
       {"Hint 1:   z =  axy + b", "Hint 2:   z =  axy + b , a =  1",
        "Hint 3:   z =  axy + b , a =  1 , b = -1", "Hint 3:   z =  axy + b , a =  1 , b = -1"}},
      {222,
       18,
       1,
       0,
       0,
       {"Hint 1:   z =  a|xy| + b", "Hint 2:   z =  a|xy| + b , a =  1",
        "Hint 3:   z =  a|xy| + b , a =  1 , b =  0", "Hint 3:   z =  a|xy| + b , a =  1 , b =  0"}},
  };
  // Runs every product row through hints_for and reports each mismatch separately.
  check_all(cases);
}

// These rows cover formulas with a, b and c. Codes 117 and 120 reveal one parameter per hint
// starting at hint 1, so hints 3 and 4 repeat. Codes 219, 221 and 222 start with the bare formula,
// so c appears only in hint 4.
TEST(Hints, ThreeParameters) {
  // Row 120 passes c = 0 and still expects "c =  0" in the last hint.
  const HintCase cases[] = {
      {117,
       29,
       1,
       -2,
       1,
       {"Hint 1:   z = ax + by + c , a =  1", "Hint 2:   z = ax + by + c , a =  1 , b = -2",
        "Hint 3:   z = ax + by + c , a =  1 , b = -2 , c =  1",
        "Hint 3:   z = ax + by + c , a =  1 , b = -2 , c =  1"}},
      {120,
       32,
       -1,
       2,
       0,
       {"Hint 1:   z = ax³ + by³ + c , a = -1", "Hint 2:   z = ax³ + by³ + c , a = -1 , b =  2",
        "Hint 3:   z = ax³ + by³ + c , a = -1 , b =  2 , c =  0",
        "Hint 3:   z = ax³ + by³ + c , a = -1 , b =  2 , c =  0"}},
      {221,
       30,
       -1,
       2,
       -1,
       {"Hint 1:   z =  a|x| + b|y| + c", "Hint 2:   z =  a|x| + b|y| + c , a = -1",
        "Hint 3:   z =  a|x| + b|y| + c , a = -1 , b =  2",
        "Hint 4:   z =  a|x| + b|y| + c , a = -1 , b =  2 , c = -1"}},
      {219,
       31,
       2,
       1,
       0,
       {"Hint 1:   z = ax² + by² + c", "Hint 2:   z = ax² + by² + c , a =  2",
        "Hint 3:   z = ax² + by² + c , a =  2 , b =  1",
        "Hint 4:   z = ax² + by² + c , a =  2 , b =  1 , c =  0"}},
      {222,
       33,
       -2,
       -2,
       1,
       {"Hint 1:   z =  a|x³| + b|y³| + c", "Hint 2:   z =  a|x³| + b|y³| + c , a = -2",
        "Hint 3:   z =  a|x³| + b|y³| + c , a = -2 , b = -2",
        "Hint 4:   z =  a|x³| + b|y³| + c , a = -2 , b = -2 , c =  1"}},
  };
  // Runs every three-parameter row through hints_for and reports each mismatch separately.
  check_all(cases);
}

// The expected welcome text is built from adjacent string literals. They join into one string with
// the double space after "play." and a single trailing newline.
TEST(TutorialTexts, WelcomeBox) {
  // Any change to the catalogue wording, including spacing at the literal boundaries, has to be
  // made here as well.
  EXPECT_EQ(welcome_tutorial_text(english_texts()),
            "You are in Function One of the Individual Function Practice Game, using the Calculate Value way "
            "to play."
            "  To play, determine which is larger, x or y?  That value is called the maximum(x,y).  Now "
            "click on that"
            " value from the purple squares with the yellow numbers.\n");
}

// The figure tutorial is compared against nine lines, each ending in a newline. Most lines keep a
// trailing blank, but the eighth has none and the ninth is empty.
TEST(TutorialTexts, FigureBoxIsNineLinesWithTheirTrailingBlanks) {
  // The text is reproduced character for character, including its quote marks, because EXPECT_EQ
  // compares it byte by byte against the catalogue text.
  const std::string lines[] = {
      "You are in the \"Figure Formula And Calculate\" mode.  In the prior mode you ",
      "were given the formula and asked to calculate.  Now, you must first figure out ",
      "what the formula is.  On this level the formula is either the Maximum(x,y) or the ",
      "Minimum(x,y).  Can you tell which one it is?  Notice that the z values are always ",
      "the largest of the x and y values directly above them.  The formula therefore is ",
      "the Maximum(x,y).  Now find the z cube with the '?\" symbol.  From the x and y ",
      "cubes above it pick the largest value.  Click now on the purple cube (4th row) ",
      "with that value.  If you're right, the \"Correct\" image will flash",
      "",
  };
  // Built by appending rather than written as one literal, so each line's trailing blank stays
  // visible in its own string.
  std::string expected;
  // The empty final line still gets a "\n", so the expected text ends in "flash\n\n".
  for (const std::string& line : lines) expected += line + "\n";
  // Compares the whole assembled text at once, so any difference in line breaks or blanks makes
  // this single check fail.
  EXPECT_EQ(figure_tutorial_text(english_texts()), expected);
}

}  // namespace
}  // namespace zenquo
