// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every refusal of a typed name speaks with the catalogue handed to the sign-in rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/sign_in_rules.h"
#include "support/marked_text_checks.h"
#include "support/marking_texts.h"

namespace zenquo {
namespace {

TEST(SignInTexts, EveryRefusalComesFromTheCatalogue) {
  const std::vector<std::string> known = {"Ann"};
  // Empty, a double quote, an invisible character (a zero-width space), a name in use.
  for (const std::string typed : {"", "Al \"Ace\" Doe", "Al\xE2\x80\x8B Doe", "ANN"}) {
    const MarkingTexts marking;
    const auto marked = check_typed_name(typed, known, marking);
    const auto english = check_typed_name(typed, known, english_texts());
    ASSERT_TRUE(marked && english) << typed;
    EXPECT_EQ(marked->message, "\u00ab" + english->message + "\u00bb") << typed;
    EXPECT_EQ(marked->title, "\u00ab" + english->title + "\u00bb") << typed;
    for (const std::string& asked : marking.asked) EXPECT_EQ(asked.rfind("SignIn|", 0), 0u) << asked;
  }
  const MarkingTexts marking;
  EXPECT_FALSE(check_typed_name("Ann Lee", known, marking));
  EXPECT_TRUE(marking.asked.empty());
}

}  // namespace
}  // namespace zenquo
