// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/formula_wrap.h"

#include <gtest/gtest.h>

#include <string>

#include "help/help_topics.h"

namespace zenquo {
namespace {

// "_" stands for the non-breaking blank in the expectations.
std::string shown(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 2, "\u00A0") == 0) {
      out += '_';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

struct WrapCase {
  const char* text;
  const char* expected;
};

class FormulaWrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(FormulaWrap, BlanksInsideAFormulaDoNotBreak) {
  EXPECT_EQ(shown(keep_formulas_whole(GetParam().text)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, FormulaWrap,
    ::testing::Values(WrapCase{"In z = a|x| + b the number a", "In z_=_a|x|_+_b the number a"},
                      WrapCase{"z = (x + y)/2, drop remainder", "z_=_(x_+_y)/2, drop remainder"},
                      WrapCase{"z = f(x, y).", "z_=_f(x,_y)."},
                      WrapCase{"-7/2 = -3 (not -4)", "-7/2_=_-3 (not -4)"},
                      // Prose in parentheses may break; a formula group may not.
                      WrapCase{"7/2 = 3 (3 twos make 6, the remainder 1 is dropped)",
                               "7/2_=_3 (3 twos make 6, the remainder 1 is dropped)"},
                      WrapCase{"x \u2212 y \u00D7 2", "x_\u2212_y_\u00D7_2"},
                      // A parenthesis left open ends with its line.
                      WrapCase{"(x\ny z)", "(x\ny z)"}, WrapCase{"no formula here", "no formula here"},
                      WrapCase{"", ""}));

// Only blanks change, so the player reads every topic word for word as written.
TEST(FormulaWrap, ChangesNothingButBlanks) {
  std::vector<HelpTopic> topics = help_topics();
  for (const HelpTopic& t : added_help_topics()) topics.push_back(t);
  for (const HelpTopic& topic : topics) {
    std::string back = keep_formulas_whole(topic.text);
    for (std::size_t at = back.find("\u00A0"); at != std::string::npos; at = back.find("\u00A0", at))
      back.replace(at, 2, " ");
    EXPECT_EQ(back, topic.text) << "topic " << topic.number;
  }
}

}  // namespace
}  // namespace zenquo
