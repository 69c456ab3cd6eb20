// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/hints.h"

#include "app/number_text.h"
#include "catalogue/catalogue.h"

namespace zenquo {

namespace {

// The hint texts are the designed ones, odd blanks included: "Hint 1: " takes one blank after the
// colon in the Maximum/Minimum and quotient hints and two in all others, and several labels begin
// with a blank or hold two. Keep them as they stand.

enum class HintKind { practice, algebra, level_21 };

// Hints count codes from 200 up as Algebra codes, and only the last level as level 21.
HintKind hint_kind(int game_code) {
  if (game_code < 200) return HintKind::practice;
  if (game_code >= level_21_code) return HintKind::level_21;
  return HintKind::algebra;
}

using Hints = std::array<std::string, 5>;

Hints all_four(const std::string& text) { return {"", text, text, text, text}; }

// Group A: Maximum and Minimum, families 1 and 2 (variants 1..4).
Hints max_min_hints(HintKind kind, int family, int variant, int a) {
  static const char* const labels[] = {"", "z = Maximum(x,y)", "z = Minimum(x,y)", "z = Maximum(|x|,|y|)",
                                       "z = Minimum(|x|,|y|)"};
  static const char* const scaled_labels[] = {
      "", "z = a times the Maximum(x,y)", "z = a times the Minimum(x,y)", "z = a times the Maximum(|x|,|y|)",
      "z = a times the Minimum(|x|,|y|)"};
  switch (kind) {
    case HintKind::practice: return all_four("Hint 1: " + std::string(labels[variant]));
    case HintKind::algebra: {
      const std::string pair = family == 1 ? " z = Minimum(x,y) or z = Maximum(x,y)"
                                           : " z = Minimum(|x|,|y|) or z = Maximum(|x|,|y|)";
      const std::string second = "Hint 2: " + std::string(labels[variant]);
      return {"", "Hint 1: " + pair, second, second, second};
    }
    case HintKind::level_21: {
      // The first hint of this level carries no "Hint 1: " and starts with its blank.
      const std::string pair = family == 1 ? " z = a times the Min(x,y) or z = a times the Max(x,y)"
                                           : " z = a times the Min(|x|,|y|) or z = a times the Max(|x|,|y|)";
      const std::string label = scaled_labels[variant];
      const std::string third = "Hint 3: " + label + ", a = " + plain_number(a);
      return {"", pair, "Hint 2: " + label, third, third};
    }
  }
  return {};
}

// Group B: the averages, families 3 and 4.
Hints average_hints(HintKind kind, int family, int a) {
  if (kind != HintKind::level_21) {
    return all_four("Hint 1:  " + std::string(family == 3 ? " z =  average of x and y, drop remainder"
                                                          : " z =  average of |x| and |y|, drop remainder "));
  }
  const std::string label = family == 3 ? " z =  a plus the average of x and y, drop remainder "
                                        : " z =  a plus the average of |x| and |y|, drop remainder ";
  // Family 4's later hints end its formula in a dangling " + ": intended, not a lost term.
  const std::string later = family == 3
                                ? "Hint 2:  " + label + ", a = " + plain_number(a)
                                : "Hint 2:  " + std::string(" z =  a plus the average of |x| and |y| + ") +
                                      ", a = " + plain_number(a);
  return {"", "Hint 1:  " + label, later, later, later};
}

// The variant label of a quotient: "z = x/y", or "z = a(x/y)" at level 21.
std::string quotient_label(HintKind kind, int variant) {
  struct Label {
    int variant;
    const char* plain;
    const char* scaled;
  };
  static const Label labels[] = {
      {7, "z = x/y", "z = a(x/y)"},
      {8, "z = y/x", "z = a(y/x)"},
      {9, "z = |x|/y", "z = a(|x|/y)"},
      {10, "z = |y|/x", "z = a(|y|/x)"},
      {19, "z = x\u00b2/y", "z = a(x\u00b2/y)"},
      {20, "z = y\u00b2/x", "z = a(y\u00b2/x)"},
      {21, "z = x\u00b3/y", "z = a(x\u00b3/y)"},
      {22, "z = y\u00b3/x", "z = a(y\u00b3/x)"},
      {23, "z = |x\u00b3|/y", "z = a(|x\u00b3|/y)"},
      {24, "z = |y\u00b3|/x", "z = a(|y\u00b3|/x)"},
  };
  for (const Label& l : labels) {
    if (l.variant == variant) return kind == HintKind::level_21 ? l.scaled : l.plain;
  }
  return {};
}

// The pair of formulas a quotient family may be.
std::string quotient_pair(HintKind kind, int family) {
  if (kind == HintKind::level_21) {
    switch (family) {
      case 5: return "z = a(x/y) or z = a(y/x)  drop remainder";
      case 6: return "z = a(|x|/y) or z = a(|y|/x)  drop remainder";
      case 12: return "z = a(x\u00b2/y) or z = a(y\u00b2/x)  drop remainder";
      case 13: return "z = a(x\u00b3/y) or z = a(y\u00b3/x)  drop remainder";
      default: return "z = a(|x\u00b3|/y) or z = a(|y\u00b3|/x)  drop remainder";
    }
  }
  switch (family) {
    case 5: return "z = x/y or z = y/x  drop remainder";
    case 6: return "z = |x|/y or z = |y|/x  drop remainder";
    case 12: return "z = x\u00b2/y or z = y\u00b2/x  drop remainder";
    // Family 13 alone names its pair with the catalogue's own text, blanks around "or" included.
    case 13: return family_formulas()[13];
    default: return "z = |x\u00b3|/y or z = |y\u00b3|/x  drop remainder";
  }
}

// Group C: the quotients, families 5, 6, 12, 13 and 14.
Hints quotient_hints(HintKind kind, int family, int variant, int a) {
  const std::string label = quotient_label(kind, variant);
  const std::string pair = quotient_pair(kind, family);
  const std::string second = "Hint 2: " + label + ", drop remainder";
  switch (kind) {
    case HintKind::practice: return all_four("Hint 1: " + label + ", drop remainder");
    case HintKind::algebra: return {"", "Hint 1: " + pair, second, second, second};
    case HintKind::level_21: {
      const std::string third = "Hint 3: " + label + ", drop remainder, a = " + plain_number(a);
      return {"", "Hint 1: " + pair, second, third, third};
    }
  }
  return {};
}

std::string a_is(int a) { return " , a = " + signed_number(a); }
std::string b_is(int b) { return " , b = " + signed_number(b); }
std::string c_is(int c) { return " , c = " + signed_number(c); }

// Group D: a and b with an x and a y variant, families 7, 8, 9, 15 and 16.
Hints xy_linear_hints(HintKind kind, int family, int variant, int a, int b) {
  std::string label;
  switch (variant) {
    case 11: label = " z = ax + b"; break;
    case 12: label = " z = ay + b"; break;
    case 13: label = " z = a|x| + b"; break;
    case 14: label = " z = a|y| + b"; break;
    case 15: label = " z = ax\u00b2 + b"; break;
    case 16: label = " z = ay\u00b2 + b"; break;
    case 25: label = " z = ax\u00b3 + b"; break;
    case 26: label = " z = ay\u00b3 + b"; break;
    case 27: label = " z = a|x\u00b3| + b"; break;
    case 28: label = " z = a|y\u00b3| + b"; break;
    default: break;
  }
  if (kind == HintKind::practice) {
    const std::string third = "Hint 3:  " + label + a_is(a) + b_is(b);
    return {"", "Hint 1:  " + label, "Hint 2:  " + label + a_is(a), third, third};
  }
  std::string pair;
  switch (family) {
    case 7: pair = " z = ax + b or z = ay + b"; break;
    case 8: pair = " z = a|x| + b or z = a|y| + b"; break;
    case 9: pair = " z = ax\u00b2 + b or z = ay\u00b2 + b"; break;
    case 15: pair = " z = ax\u00b3 + b or z = ay\u00b3 + b"; break;
    default: pair = " z = a|x\u00b3| + b or z = a|y\u00b3| + b"; break;
  }
  return {"", "Hint 1:  " + pair, "Hint 2:  " + label, "Hint 3:  " + label + a_is(a),
          "Hint 4:  " + label + a_is(a) + b_is(b)};
}

// Group E: a and b with one variant, families 10 and 11.
Hints product_hints(HintKind kind, int family, int a, int b) {
  const std::string label = family == 10 ? " z =  axy + b" : " z =  a|xy| + b";
  if (kind == HintKind::practice) {
    const std::string later = "Hint 2:  " + label + a_is(a) + b_is(b);
    return {"", "Hint 1:  " + label + a_is(a), later, later, later};
  }
  const std::string third = "Hint 3:  " + label + a_is(a) + b_is(b);
  return {"", "Hint 1:  " + label, "Hint 2:  " + label + a_is(a), third, third};
}

// Group F: a, b and c, families 17 to 21.
Hints three_parameter_hints(HintKind kind, int family, int a, int b, int c) {
  static const char* const labels[] = {" z = ax + by + c", " z =  a|x| + b|y| + c",
                                       " z = ax\u00b2 + by\u00b2 + c", " z = ax\u00b3 + by\u00b3 + c",
                                       " z =  a|x\u00b3| + b|y\u00b3| + c"};
  const std::string label = labels[family - 17];
  if (kind == HintKind::practice) {
    const std::string third = "Hint 3:  " + label + a_is(a) + b_is(b) + c_is(c);
    return {"", "Hint 1:  " + label + a_is(a), "Hint 2:  " + label + a_is(a) + b_is(b), third, third};
  }
  return {"", "Hint 1:  " + label, "Hint 2:  " + label + a_is(a), "Hint 3:  " + label + a_is(a) + b_is(b),
          "Hint 4:  " + label + a_is(a) + b_is(b) + c_is(c)};
}

}  // namespace

std::array<std::string, 5> compose_hints(const GameSettings& settings, const ProblemFields& problem) {
  const int variant = problem.variant_number;
  const int family = family_of_variant(variant);
  const HintKind kind = hint_kind(settings.game_code);
  const int a = problem.param_a;
  const int b = problem.param_b;
  const int c = problem.param_c;
  switch (family) {
    case 1:
    case 2: return max_min_hints(kind, family, variant, a);
    case 3:
    case 4: return average_hints(kind, family, a);
    case 5:
    case 6:
    case 12:
    case 13:
    case 14: return quotient_hints(kind, family, variant, a);
    case 7:
    case 8:
    case 9:
    case 15:
    case 16: return xy_linear_hints(kind, family, variant, a, b);
    case 10:
    case 11: return product_hints(kind, family, a, b);
    case 17:
    case 18:
    case 19:
    case 20:
    case 21: return three_parameter_hints(kind, family, a, b, c);
    default: return {};
  }
}

std::string welcome_tutorial_text() {
  return "You are in Function One of the Individual Function Practice Game, using the Calculate Value way to "
         "play.  To play, determine which is larger, x or y?  That value is called the maximum(x,y).  Now "
         "click "
         "on that value from the purple squares with the yellow numbers.\n";
}

std::string figure_tutorial_text() {
  return "You are in the \"Figure Formula And Calculate\" mode.  In the prior mode you \n"
         "were given the formula and asked to calculate.  Now, you must first figure out \n"
         "what the formula is.  On this level the formula is either the Maximum(x,y) or the \n"
         "Minimum(x,y).  Can you tell which one it is?  Notice that the z values are always \n"
         "the largest of the x and y values directly above them.  The formula therefore is \n"
         "the Maximum(x,y).  Now find the z cube with the '?\" symbol.  From the x and y \n"
         "cubes above it pick the largest value.  Click now on the purple cube (4th row) \n"
         "with that value.  If you're right, the \"Correct\" image will flash\n"
         "\n";
}

}  // namespace zenquo
