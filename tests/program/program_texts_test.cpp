// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The goodbye screen's greeting is one template of the catalogue, with the name where the
// language puts it.
#include <gtest/gtest.h>

#include <string>

#include "program/program_texts.h"
#include "support/marked_text_checks.h"
#include "support/marking_texts.h"

namespace zenquo {
namespace {

TEST(ProgramTexts, TheGoodbyeComesFromTheCatalogueForEveryName) {
  // Nobody signed in yet, a plain name, a name with letters beyond ASCII, a name that looks like
  // a template's marker.
  for (const std::string name : {"", "Alex", "Zo\xC3\xAB", "%1%2"}) {
    const MarkingTexts marking;
    const std::string shown = goodbye_text(name, marking);
    EXPECT_EQ(shown, "\u00abGoodbye, " + name + "!!!\u00bb");
    EXPECT_TRUE(only_blanks_digits_signs(unmarked(shown))) << shown;
    EXPECT_EQ(without_marks(shown), goodbye_text(name, english_texts()));
    ASSERT_EQ(marking.asked.size(), 1u);
    EXPECT_EQ(marking.asked.front(), "Program|Goodbye, %1!!!");
  }
  EXPECT_EQ(goodbye_text("", english_texts()), "Goodbye, !!!");
}

TEST(ProgramTexts, ATranslationMayPutTheNameFirst) {
  const OneTranslation reordered("Goodbye, %1!!!", "%1, auf Wiedersehen!!!");
  EXPECT_EQ(goodbye_text("Alex", reordered), "Alex, auf Wiedersehen!!!");
}

}  // namespace
}  // namespace zenquo
