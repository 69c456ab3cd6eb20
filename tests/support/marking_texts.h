// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A catalogue that shows where every text came from: each text comes back between guillemets
// ("\u00ab" and "\u00bb"), with its markers kept, so a test can tell text that went through the
// catalogue from text written into the output some other way.
#include <string>
#include <vector>

#include "app/text_catalogue.h"

namespace zenquo {

class MarkingTexts final : public TextCatalogue {
 public:
  std::string text(const Text& text) const override {
    asked.push_back(std::string(text.context) + "|" + text.source);
    return "\u00ab" + std::string(text.source) + "\u00bb";
  }
  // Every context and source asked for, in order, "context|source".
  mutable std::vector<std::string> asked;
};

// What is left of `shown` once every marked stretch is taken out: with MarkingTexts, the parts of
// a text that no catalogue entry produced (numbers and names filled into templates are inside
// the marks, so they go too).
inline std::string unmarked(const std::string& shown) {
  std::string left;
  int depth = 0;
  for (std::size_t i = 0; i < shown.size();) {
    if (shown.compare(i, 2, "\u00ab") == 0) {
      ++depth;
      i += 2;
    } else if (shown.compare(i, 2, "\u00bb") == 0) {
      if (depth > 0) --depth;
      i += 2;
    } else {
      if (depth == 0) left += shown[i];
      ++i;
    }
  }
  return left;
}

}  // namespace zenquo
