// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/formula_wrap.h"

#include <array>
#include <string_view>

namespace zenquo {

namespace {

constexpr std::string_view no_break_space = "\u00A0";

bool is_operator(std::string_view word) {
  static constexpr std::array<std::string_view, 10> operators{"=",      "+", "-", "\u2212", "\u00D7",
                                                              "\u00F7", "<", ">", "\u2264", "\u2265"};
  for (std::string_view op : operators)
    if (word == op) return true;
  return false;
}

// The word that ends just before `end` (exclusive), back to the last blank or line end.
std::string_view word_before(std::string_view text, std::size_t end) {
  std::size_t start = end;
  while (start > 0 && text[start - 1] != ' ' && text[start - 1] != '\n') --start;
  return text.substr(start, end - start);
}

std::string_view word_after(std::string_view text, std::size_t start) {
  std::size_t end = start;
  while (end < text.size() && text[end] != ' ' && text[end] != '\n') ++end;
  return text.substr(start, end - start);
}

// A group in parentheses is part of a formula, like (x + y), when it holds no word of three
// letters or more; "(3 twos make 6)" is prose and may break.
bool is_formula_group(std::string_view text, std::size_t open) {
  int letters = 0;
  for (std::size_t i = open + 1; i < text.size() && text[i] != ')' && text[i] != '\n'; ++i) {
    const char c = text[i];
    letters = ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) ? letters + 1 : 0;
    if (letters >= 3) return false;
  }
  return true;
}

}  // namespace

std::string keep_formulas_whole(const std::string& text) {
  const std::string_view view(text);
  std::string result;
  result.reserve(text.size() + text.size() / 8);
  // The parentheses open on this line, each with whether it holds a formula.
  std::string groups;
  for (std::size_t i = 0; i < view.size(); ++i) {
    const char c = view[i];
    if (c == '\n') groups.clear();
    if (c == '(') groups += is_formula_group(view, i) ? 'f' : 'p';
    if (c == ')' && !groups.empty()) groups.pop_back();
    const bool in_formula = !groups.empty() && groups.back() == 'f';
    if (c == ' ' &&
        (in_formula || is_operator(word_before(view, i)) || is_operator(word_after(view, i + 1)))) {
      result += no_break_space;
      continue;
    }
    result += c;
  }
  return result;
}

}  // namespace zenquo
