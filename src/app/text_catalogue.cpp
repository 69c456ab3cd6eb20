// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/text_catalogue.h"

namespace zenquo {

namespace {

class EnglishTexts final : public TextCatalogue {
 public:
  std::string text(const Text& text) const override { return text.source; }
};

}  // namespace

const TextCatalogue& english_texts() {
  static const EnglishTexts english;
  return english;
}

std::string fill(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
  std::string out;
  out.reserve(pattern.size() + 16 * arguments.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
      const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
      if (n < arguments.size()) {
        out += *(arguments.begin() + n);
        ++i;
        continue;
      }
    }
    out += c;
  }
  return out;
}

}  // namespace zenquo
