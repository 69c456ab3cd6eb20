// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// For the tests that every worded text reaches the player through the catalogue: a catalogue that
// marks each text and each argument filled into it, and a check that whatever no text produced is
// mathematics (numbers, signs, x, y, z, a, b, c) and not a word.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/game_settings.h"
#include "app/text_catalogue.h"

namespace zenquo::testing {

// Each text comes back between "«" and "»" like MarkingTexts, and each "%n" of it between "‹" and
// "›", so that what a template was filled with stays apart from the template's own words. An
// English label handed to a template instead of a text of its own shows up that way.
class ArgumentMarkingTexts final : public TextCatalogue {
 public:
  std::string text(const Text& text) const override {
    const std::string_view source = text.source;
    std::string out = "\u00ab";
    for (std::size_t i = 0; i < source.size(); ++i) {
      if (source[i] == '%' && i + 1 < source.size() && source[i + 1] >= '1' && source[i + 1] <= '9') {
        out += "\u2039%";
        out += source[++i];
        out += "\u203a";
      } else {
        out += source[i];
      }
    }
    return out + "\u00bb";
  }
};

// What of `shown` no text's source produced: everything outside the «» of a text, and everything
// filled into a text's ‹›, nested as deep as the texts go.
inline std::string outside_sources(std::string_view shown) {
  static constexpr std::string_view text_open = "\u00ab", text_close = "\u00bb";
  static constexpr std::string_view argument_open = "\u2039", argument_close = "\u203a";
  std::string outside;
  std::string open;  // 't' for a text, 'a' for an argument, innermost last
  for (std::size_t i = 0; i < shown.size();) {
    const std::string_view rest = shown.substr(i);
    if (rest.starts_with(text_open) || rest.starts_with(argument_open)) {
      open += rest.starts_with(text_open) ? 't' : 'a';
      i += rest.starts_with(text_open) ? text_open.size() : argument_open.size();
    } else if (rest.starts_with(text_close) || rest.starts_with(argument_close)) {
      if (!open.empty()) open.pop_back();
      i += rest.starts_with(text_close) ? text_close.size() : argument_close.size();
    } else {
      if (open.empty() || open.back() == 'a') outside += shown[i];
      ++i;
    }
  }
  return outside;
}

// The first word of `text` that is not a formula's notation, or "" when there is none. Notation is
// digits, blanks, signs, brackets, bars, slashes, squares and cubes, the letters x, y, z, a, b and
// c on their own, and the products xy, ax, ay, by and axy.
inline std::string first_word(std::string_view text) {
  static const std::set<std::string, std::less<>> products = {"xy", "ax", "ay", "by", "axy"};
  static constexpr std::string_view symbols = " 0123456789+-=,()|/.?";
  static constexpr std::string_view letters = "xyzabc";
  const auto is_letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  for (std::size_t i = 0; i < text.size();) {
    const std::string_view rest = text.substr(i);
    if (rest.starts_with("\u00b2") || rest.starts_with("\u00b3")) {
      i += 2;
    } else if (is_letter(text[i])) {
      std::size_t end = i;
      while (end < text.size() && is_letter(text[end])) ++end;
      const std::string_view run = text.substr(i, end - i);
      const bool notation = run.size() == 1 ? letters.find(run[0]) != std::string_view::npos
                                            : products.find(run) != products.end();
      if (!notation) return std::string(run);
      i = end;
    } else if (symbols.find(text[i]) != std::string_view::npos) {
      ++i;
    } else {
      // A character outside ASCII comes back whole (up to three bytes) so that the message reads.
      return std::string(rest.substr(0, static_cast<unsigned char>(text[i]) >= 0x80 ? 3 : 1));
    }
  }
  return {};
}

// Every game code: the 21 practice functions and the 21 Algebra levels.
inline std::vector<int> all_game_codes() {
  std::vector<int> codes;
  for (int code = practice_code(1); code <= practice_code(function_count); ++code) codes.push_back(code);
  for (int code = algebra_code(1); code <= level_21_code; ++code) codes.push_back(code);
  return codes;
}

}  // namespace zenquo::testing
