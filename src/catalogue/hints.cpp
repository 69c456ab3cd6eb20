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

//: %1 is the hint's number, %2 a formula. One blank after the colon here, two in "Hint %1:  %2".
constexpr Text hint_line = ZQ_TEXT("Hints", "Hint %1: %2");
//: %1 is the hint's number, %2 a formula, which often starts with a blank of its own.
constexpr Text hint_line_wide = ZQ_TEXT("Hints", "Hint %1:  %2");
//: %1 is the hint's number, %2 a formula, %3 the value of a.
constexpr Text hint_line_with_a = ZQ_TEXT("Hints", "Hint %1: %2, a = %3");
constexpr Text hint_line_wide_with_a = ZQ_TEXT("Hints", "Hint %1:  %2, a = %3");
//: %1 is the hint's number, %2 a quotient such as "z = x/y".
constexpr Text hint_quotient = ZQ_TEXT("Hints", "Hint %1: %2, drop remainder");
//: %1 is the hint's number, %2 a quotient such as "z = a(x/y)", %3 the value of a.
constexpr Text hint_quotient_with_a = ZQ_TEXT("Hints", "Hint %1: %2, drop remainder, a = %3");

enum class HintKind { practice, algebra, level_21 };

// Hints count codes from 200 up as Algebra codes, and only the last level as level 21.
HintKind hint_kind(int game_code) {
  if (game_code < 200) return HintKind::practice;
  if (game_code >= level_21_code) return HintKind::level_21;
  return HintKind::algebra;
}

using Hints = std::array<std::string, 5>;

Hints all_four(const std::string& text) { return {"", text, text, text, text}; }

// "Hint n: " and the rest, by the template of that hint.
std::string hint(const TextCatalogue& texts, const Text& line, int number, const std::string& formula) {
  return say(texts, line, {plain_number(number), formula});
}
std::string hint(const TextCatalogue& texts, const Text& line, int number, const std::string& formula,
                 int a) {
  return say(texts, line, {plain_number(number), formula, plain_number(a)});
}

// Group A: Maximum and Minimum, families 1 and 2 (variants 1..4).
Hints max_min_hints(const TextCatalogue& texts, HintKind kind, int family, int variant, int a) {
  static constexpr Text labels[] = {
      {},
      ZQ_TEXT("Hints", "z = Maximum(x,y)"),
      ZQ_TEXT("Hints", "z = Minimum(x,y)"),
      ZQ_TEXT("Hints", "z = Maximum(|x|,|y|)"),
      ZQ_TEXT("Hints", "z = Minimum(|x|,|y|)"),
  };
  static constexpr Text scaled_labels[] = {
      {},
      ZQ_TEXT("Hints", "z = a times the Maximum(x,y)"),
      ZQ_TEXT("Hints", "z = a times the Minimum(x,y)"),
      ZQ_TEXT("Hints", "z = a times the Maximum(|x|,|y|)"),
      ZQ_TEXT("Hints", "z = a times the Minimum(|x|,|y|)"),
  };
  switch (kind) {
    case HintKind::practice: return all_four(hint(texts, hint_line, 1, texts.text(labels[variant])));
    case HintKind::algebra: {
      //: Begins with a blank, which follows the blank after "Hint 1:".
      const std::string pair =
          texts.text(family == 1 ? ZQ_TEXT("Hints", " z = Minimum(x,y) or z = Maximum(x,y)")
                                 : ZQ_TEXT("Hints", " z = Minimum(|x|,|y|) or z = Maximum(|x|,|y|)"));
      const std::string second = hint(texts, hint_line, 2, texts.text(labels[variant]));
      return {"", hint(texts, hint_line, 1, pair), second, second, second};
    }
    case HintKind::level_21: {
      // The first hint of this level carries no "Hint 1: " and starts with its blank.
      //: The first hint at the last level, shown on its own: it has no "Hint 1:" and begins with a blank.
      const std::string pair = texts.text(
          family == 1 ? ZQ_TEXT("Hints", " z = a times the Min(x,y) or z = a times the Max(x,y)")
                      : ZQ_TEXT("Hints", " z = a times the Min(|x|,|y|) or z = a times the Max(|x|,|y|)"));
      const std::string label = texts.text(scaled_labels[variant]);
      const std::string third = hint(texts, hint_line_with_a, 3, label, a);
      return {"", pair, hint(texts, hint_line, 2, label), third, third};
    }
  }
  return {};
}

// Group B: the averages, families 3 and 4.
Hints average_hints(const TextCatalogue& texts, HintKind kind, int family, int a) {
  if (kind != HintKind::level_21) {
    //: Begins with a blank and holds two after "z =": both are part of the design.
    const std::string label =
        texts.text(family == 3 ? ZQ_TEXT("Hints", " z =  average of x and y, drop remainder")
                               : ZQ_TEXT("Hints", " z =  average of |x| and |y|, drop remainder "));
    return all_four(hint(texts, hint_line_wide, 1, label));
  }
  const std::string label =
      texts.text(family == 3 ? ZQ_TEXT("Hints", " z =  a plus the average of x and y, drop remainder ")
                             : ZQ_TEXT("Hints", " z =  a plus the average of |x| and |y|, drop remainder "));
  // Family 4's later hints end its formula in a dangling " + ": intended, not a lost term.
  //: The formula really ends in " + ": the value of a follows it in the hint.
  const std::string later_label =
      family == 3 ? label : texts.text(ZQ_TEXT("Hints", " z =  a plus the average of |x| and |y| + "));
  const std::string later = hint(texts, hint_line_wide_with_a, 2, later_label, a);
  return {"", hint(texts, hint_line_wide, 1, label), later, later, later};
}

// The variant label of a quotient: "z = x/y", or "z = a(x/y)" at level 21. Notation only.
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
std::string quotient_pair(const TextCatalogue& texts, HintKind kind, int family) {
  if (kind == HintKind::level_21) {
    switch (family) {
      case 5: return texts.text(ZQ_TEXT("Hints", "z = a(x/y) or z = a(y/x)  drop remainder"));
      case 6: return texts.text(ZQ_TEXT("Hints", "z = a(|x|/y) or z = a(|y|/x)  drop remainder"));
      case 12: return texts.text(ZQ_TEXT("Hints", "z = a(x\u00b2/y) or z = a(y\u00b2/x)  drop remainder"));
      case 13: return texts.text(ZQ_TEXT("Hints", "z = a(x\u00b3/y) or z = a(y\u00b3/x)  drop remainder"));
      default:
        return texts.text(ZQ_TEXT("Hints", "z = a(|x\u00b3|/y) or z = a(|y\u00b3|/x)  drop remainder"));
    }
  }
  switch (family) {
    case 5: return texts.text(ZQ_TEXT("Hints", "z = x/y or z = y/x  drop remainder"));
    case 6: return texts.text(ZQ_TEXT("Hints", "z = |x|/y or z = |y|/x  drop remainder"));
    case 12: return texts.text(ZQ_TEXT("Hints", "z = x\u00b2/y or z = y\u00b2/x  drop remainder"));
    // Family 13 alone names its pair with the catalogue's own text, blanks around "or" included.
    case 13: return family_formula(13, texts);
    default: return texts.text(ZQ_TEXT("Hints", "z = |x\u00b3|/y or z = |y\u00b3|/x  drop remainder"));
  }
}

// Group C: the quotients, families 5, 6, 12, 13 and 14.
Hints quotient_hints(const TextCatalogue& texts, HintKind kind, int family, int variant, int a) {
  const std::string label = quotient_label(kind, variant);
  const std::string pair = quotient_pair(texts, kind, family);
  const std::string second = hint(texts, hint_quotient, 2, label);
  switch (kind) {
    case HintKind::practice: return all_four(hint(texts, hint_quotient, 1, label));
    case HintKind::algebra: return {"", hint(texts, hint_line, 1, pair), second, second, second};
    case HintKind::level_21: {
      const std::string third = hint(texts, hint_quotient_with_a, 3, label, a);
      return {"", hint(texts, hint_line, 1, pair), second, third, third};
    }
  }
  return {};
}

// The parameters as the later hints append them: notation only.
std::string a_is(int a) { return " , a = " + signed_number(a); }
std::string b_is(int b) { return " , b = " + signed_number(b); }
std::string c_is(int c) { return " , c = " + signed_number(c); }

// Group D: a and b with an x and a y variant, families 7, 8, 9, 15 and 16.
Hints xy_linear_hints(const TextCatalogue& texts, HintKind kind, int family, int variant, int a, int b) {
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
    const std::string third = hint(texts, hint_line_wide, 3, label + a_is(a) + b_is(b));
    return {"", hint(texts, hint_line_wide, 1, label), hint(texts, hint_line_wide, 2, label + a_is(a)), third,
            third};
  }
  std::string pair;
  switch (family) {
    case 7: pair = texts.text(ZQ_TEXT("Hints", " z = ax + b or z = ay + b")); break;
    case 8: pair = texts.text(ZQ_TEXT("Hints", " z = a|x| + b or z = a|y| + b")); break;
    case 9: pair = texts.text(ZQ_TEXT("Hints", " z = ax\u00b2 + b or z = ay\u00b2 + b")); break;
    case 15: pair = texts.text(ZQ_TEXT("Hints", " z = ax\u00b3 + b or z = ay\u00b3 + b")); break;
    default: pair = texts.text(ZQ_TEXT("Hints", " z = a|x\u00b3| + b or z = a|y\u00b3| + b")); break;
  }
  return {"", hint(texts, hint_line_wide, 1, pair), hint(texts, hint_line_wide, 2, label),
          hint(texts, hint_line_wide, 3, label + a_is(a)),
          hint(texts, hint_line_wide, 4, label + a_is(a) + b_is(b))};
}

// Group E: a and b with one variant, families 10 and 11.
Hints product_hints(const TextCatalogue& texts, HintKind kind, int family, int a, int b) {
  const std::string label = family == 10 ? " z =  axy + b" : " z =  a|xy| + b";
  if (kind == HintKind::practice) {
    const std::string later = hint(texts, hint_line_wide, 2, label + a_is(a) + b_is(b));
    return {"", hint(texts, hint_line_wide, 1, label + a_is(a)), later, later, later};
  }
  const std::string third = hint(texts, hint_line_wide, 3, label + a_is(a) + b_is(b));
  return {"", hint(texts, hint_line_wide, 1, label), hint(texts, hint_line_wide, 2, label + a_is(a)), third,
          third};
}

// Group F: a, b and c, families 17 to 21.
Hints three_parameter_hints(const TextCatalogue& texts, HintKind kind, int family, int a, int b, int c) {
  static const char* const labels[] = {" z = ax + by + c", " z =  a|x| + b|y| + c",
                                       " z = ax\u00b2 + by\u00b2 + c", " z = ax\u00b3 + by\u00b3 + c",
                                       " z =  a|x\u00b3| + b|y\u00b3| + c"};
  const std::string label = labels[family - 17];
  if (kind == HintKind::practice) {
    const std::string third = hint(texts, hint_line_wide, 3, label + a_is(a) + b_is(b) + c_is(c));
    return {"", hint(texts, hint_line_wide, 1, label + a_is(a)),
            hint(texts, hint_line_wide, 2, label + a_is(a) + b_is(b)), third, third};
  }
  return {"", hint(texts, hint_line_wide, 1, label), hint(texts, hint_line_wide, 2, label + a_is(a)),
          hint(texts, hint_line_wide, 3, label + a_is(a) + b_is(b)),
          hint(texts, hint_line_wide, 4, label + a_is(a) + b_is(b) + c_is(c))};
}

}  // namespace

std::array<std::string, 5> compose_hints(const GameSettings& settings, const ProblemFields& problem,
                                         const TextCatalogue& texts) {
  const int variant = problem.variant_number;
  const int family = family_of_variant(variant);
  const HintKind kind = hint_kind(settings.game_code);
  const int a = problem.param_a;
  const int b = problem.param_b;
  const int c = problem.param_c;
  switch (family) {
    case 1:
    case 2: return max_min_hints(texts, kind, family, variant, a);
    case 3:
    case 4: return average_hints(texts, kind, family, a);
    case 5:
    case 6:
    case 12:
    case 13:
    case 14: return quotient_hints(texts, kind, family, variant, a);
    case 7:
    case 8:
    case 9:
    case 15:
    case 16: return xy_linear_hints(texts, kind, family, variant, a, b);
    case 10:
    case 11: return product_hints(texts, kind, family, a, b);
    case 17:
    case 18:
    case 19:
    case 20:
    case 21: return three_parameter_hints(texts, kind, family, a, b, c);
    default: return {};
  }
}

std::string welcome_tutorial_text(const TextCatalogue& texts) {
  return texts.text(ZQ_TEXT(
      "Tutorial",
      "You are in Function One of the Individual Function Practice Game, using the Calculate Value way to "
      "play.  To play, determine which is larger, x or y?  That value is called the maximum(x,y).  Now "
      "click "
      "on that value from the purple squares with the yellow numbers.\n"));
}

std::string figure_tutorial_text(const TextCatalogue& texts) {
  //: Nine lines, each but the last two ending in a blank; the box shows the line breaks as they are.
  return texts.text(
      ZQ_TEXT("Tutorial",
              "You are in the \"Figure Formula And Calculate\" mode.  In the prior mode you \n"
              "were given the formula and asked to calculate.  Now, you must first figure out \n"
              "what the formula is.  On this level the formula is either the Maximum(x,y) or the \n"
              "Minimum(x,y).  Can you tell which one it is?  Notice that the z values are always \n"
              "the largest of the x and y values directly above them.  The formula therefore is \n"
              "the Maximum(x,y).  Now find the z cube with the '?\" symbol.  From the x and y \n"
              "cubes above it pick the largest value.  Click now on the purple cube (4th row) \n"
              "with that value.  If you're right, the \"Correct\" image will flash\n"
              "\n"));
}

}  // namespace zenquo
