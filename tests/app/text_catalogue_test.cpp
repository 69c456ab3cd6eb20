// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/text_catalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zenquo {
namespace {

struct FillCase {
  const char* pattern;
  std::vector<std::string> arguments;
  const char* expected;
};

class FillTest : public testing::TestWithParam<FillCase> {};

TEST_P(FillTest, ReplacesEachNumberedMarkerOnce) {
  const FillCase& c = GetParam();
  std::vector<std::string_view> views(c.arguments.begin(), c.arguments.end());
  std::string filled;
  switch (views.size()) {
    case 0: filled = fill(c.pattern, {}); break;
    case 1: filled = fill(c.pattern, {views[0]}); break;
    case 2: filled = fill(c.pattern, {views[0], views[1]}); break;
    default: filled = fill(c.pattern, {views[0], views[1], views[2]}); break;
  }
  EXPECT_EQ(filled, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, FillTest,
    testing::Values(
        // Blanks around and inside a template are kept exactly.
        FillCase{"Problem %1 of 10", {"3"}, "Problem 3 of 10"},
        FillCase{"Time Left%1", {" 12"}, "Time Left 12"},
        FillCase{"   compute %1 times  %2 = %3", {"-2", "5", "-10"}, "   compute -2 times  5 = -10"},
        // A translation may put the arguments in another order, or use one twice.
        FillCase{"%2 = %1 \xc3\x97 %1", {"4", "16"}, "16 = 4 \xc3\x97 4"},
        // An argument is never read for markers, so a name holding "%1" stays as it is.
        FillCase{"Goodbye, %1!!!", {"%1%2"}, "Goodbye, %1%2!!!"},
        // Markers without an argument, "%0", a lone '%' and a '%' at the end stay.
        FillCase{"%1 %2 %0 100 % %", {"a"}, "a %2 %0 100 % %"}, FillCase{"", {}, ""}));

TEST(EnglishTexts, ReturnsEverySourceUnchanged) {
  const Text blanks = ZQ_TEXT("Board", "P's Score  ");
  EXPECT_EQ(english_texts().text(blanks), "P's Score  ");
  EXPECT_EQ(say(english_texts(), ZQ_TEXT("Board", "Problem %1 of 10"), {"7"}), "Problem 7 of 10");
}

}  // namespace
}  // namespace zenquo
