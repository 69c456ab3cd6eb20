// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What tests of composed texts check besides MarkingTexts' marks: that what is left outside them
// is only blanks, digits and signs, that taking the marks out gives back the English text, that
// no piece filled into a template skipped the catalogue, and that a translation which moves a
// template's arguments really moves them.
#include <string>
#include <utility>

#include "app/text_catalogue.h"

namespace zenquo {

// Blanks, digits and signs are written around templates by design (a ladder row's alignment, the
// scores after "Your Highest Scores:  "); a letter or a word there skipped the catalogue.
inline bool only_blanks_digits_signs(const std::string& text) {
  return text.find_first_not_of(" 0123456789+-") == std::string::npos;
}

// A MarkingTexts text with the guillemets taken out and everything between them kept: the English.
inline std::string without_marks(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    if (text.compare(i, 2, "\u00ab") == 0 || text.compare(i, 2, "\u00bb") == 0) {
      i += 2;
    } else {
      out += text[i++];
    }
  }
  return out;
}

// A catalogue whose every letter is "x": "Level %1..." comes back "xxxxx %1...". A composed text
// with another letter in it holds a piece that no catalogue produced, even inside a template's
// arguments, where MarkingTexts' marks cannot tell.
class LetterHidingTexts final : public TextCatalogue {
 public:
  std::string text(const Text& text) const override {
    std::string out = text.source;
    for (char& c : out) {
      if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) c = 'x';
    }
    return out;
  }
};

// No ASCII letter but the "x" of LetterHidingTexts.
inline bool letters_all_hidden(const std::string& text) {
  for (char c : text) {
    if (((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) && c != 'x') return false;
  }
  return true;
}

// English, but for one source that it translates as given.
class OneTranslation final : public TextCatalogue {
 public:
  OneTranslation(std::string source, std::string translation)
      : source_(std::move(source)), translation_(std::move(translation)) {}
  std::string text(const Text& text) const override {
    return text.source == source_ ? translation_ : std::string(text.source);
  }

 private:
  std::string source_;
  std::string translation_;
};

}  // namespace zenquo
