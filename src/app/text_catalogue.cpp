// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/text_catalogue.h"

namespace zenquo {

namespace {

class EnglishTexts final : public TextCatalogue {
 public:
  // Returns the source unchanged and keeps the base class's false for bracketing, so English never
  // brackets negative operands.
  std::string text(const Text& text) const override { return text.source; }
};

// A negative number as plain_number writes it: a minus sign, then digits only.
bool is_negative_number(std::string_view text) {
  // A lone "-" or an empty string is not a number; "-2" and "-27" pass, while "-2.5", "- 2" and
  // "-x" do not.
  if (text.size() < 2 || text[0] != '-') return false;
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  return true;
}

// Whether pattern[0, end) ends with an operator sign, blanks after it ignored.
bool after_operator(std::string_view pattern, std::size_t end) {
  while (end > 0 && pattern[end - 1] == ' ') --end;
  // Blanks before the marker are already skipped here, so for "%1 + %2" at %2 the text checked is
  // "%1 +", which ends in a sign.
  const std::string_view before = pattern.substr(0, end);
  // Signs longer than one byte are matched as whole byte sequences at the very end of the text.
  for (std::string_view sign : {"+", "-", "*", "/", "\u00b7", "\u00d7", "\u2212"}) {
    if (before.size() >= sign.size() && before.substr(before.size() - sign.size()) == sign) return true;
  }
  return false;
}

}  // namespace

// Only the exact codes "de" and "es" bracket; a regional code such as "de_AT" does not match.
bool brackets_negative_operands(std::string_view code) { return code == "de" || code == "es"; }

std::string fill_bracketing_negative_operands(std::string_view pattern,
                                              std::initializer_list<std::string_view> arguments) {
  std::string out;
  out.reserve(pattern.size() + 20 * arguments.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
      const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
      if (n < arguments.size()) {
        const std::string_view argument = *(arguments.begin() + n);
        // Trace of "%1 + %2" with "-27" and "-2": nothing precedes %1, so -27 stays bare; the text
        // before %2 ends in "+", so the result is "-27 + (-2)".
        const bool bracketed = is_negative_number(argument) && after_operator(pattern, i);
        if (bracketed) out += '(';
        out += argument;
        if (bracketed) out += ')';
        // Skips the marker's digit. A marker whose number has no argument falls through, so its
        // '%' and its digit are both copied as they are.
        ++i;
        continue;
      }
    }
    out += c;
  }
  return out;
}

const TextCatalogue& english_texts() {
  // A function-local static: one instance shared by every caller, built on the first call.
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
