// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/catalogue.h"

#include <array>

#include "app/number_text.h"

namespace zenquo {

namespace {

struct FamilyEntry {
  Text family_text;
  int last_variant;
};

struct VariantEntry {
  Text text;
  Text scaled_text;
};

// The texts are what the player reads in the titles, the check boxes and the hints, down to the
// doubled and missing blanks; changing a blank here changes what a Choose Formula answer matches.
// Entry 0 of both tables is empty so that entry n is family n or variant n; nothing reads it.
constexpr std::array<FamilyEntry, function_count + 1> families = {{
    {{}, 0},
    //: Read in a title, a hint and a Choose Formula check box. Keep the blanks as they are, here and
    //: in the other formulas: a doubled blank before "or" or "drop remainder" is part of the design.
    {ZQ_TEXT("Formulas", "z = Maximum(x,y) or z = Minimum(x,y)"), 2},
    {ZQ_TEXT("Formulas", "z = Maximum( |x|,|y| ) or z = Minimum( |x|,|y| )"), 4},
    {ZQ_TEXT("Formulas", "z = (x + y)/2  drop remainder"), 5},
    {ZQ_TEXT("Formulas", "z = (|x|+|y|)/2  drop remainder"), 6},
    {ZQ_TEXT("Formulas", "z = x/y  or  z = y/x  drop remainder"), 8},
    {ZQ_TEXT("Formulas", "z = |x|/y  or  z = |y|/x  drop remainder"), 10},
    {ZQ_TEXT("Formulas", "z = ax + b  or  z = ay + b"), 12},
    {ZQ_TEXT("Formulas", "z = a|x| + b  or  z = a|y| + b"), 14},
    {ZQ_TEXT("Formulas", "z = ax\u00b2 + b  or  z = ay\u00b2 + b"), 16},
    {ZQ_TEXT("Formulas", "z = axy+ b"), 17},
    {ZQ_TEXT("Formulas", "z = a|xy|+ b"), 18},
    {ZQ_TEXT("Formulas", "z = x\u00b2/y  or  z = y\u00b2/x  drop remainder"), 20},
    {ZQ_TEXT("Formulas", "z = x\u00b3/y  or  z = y\u00b3/x  drop remainder"), 22},
    {ZQ_TEXT("Formulas", "z = |x\u00b3|/y  or  z = |y\u00b3|/x  drop remainder"), 24},
    {ZQ_TEXT("Formulas", "z = ax\u00b3 + b  or  z = ay\u00b3 + b"), 26},
    {ZQ_TEXT("Formulas", "z = a|x\u00b3|+ b  or  z = a|y\u00b3| + b"), 28},
    {ZQ_TEXT("Formulas", "z = ax + by + c, (a,b not = 0)"), 29},
    {ZQ_TEXT("Formulas", "z = a|x| + b|y| + c (a,b not = 0)"), 30},
    {ZQ_TEXT("Formulas", "z = ax\u00b2 + by\u00b2 + c (a,b not = 0)"), 31},
    {ZQ_TEXT("Formulas", "z = ax\u00b3+ by\u00b3 + c (a,b not = 0)"), 32},
    {ZQ_TEXT("Formulas", "z = a|x\u00b3|+ b|y\u00b3| + c (a,b not = 0)"), 33},
}};

constexpr std::array<VariantEntry, variant_count + 1> variants = {{
    {{}, {}},
    {ZQ_TEXT("Formulas", "z = Maximum(x,y)"), ZQ_TEXT("Formulas", "z = a(Maximum(x,y))")},
    {ZQ_TEXT("Formulas", "z = Minimum(x,y)"), ZQ_TEXT("Formulas", "z = a(Minimum(x,y))")},
    {ZQ_TEXT("Formulas", "z = Maximum( |x|,|y| )"), ZQ_TEXT("Formulas", "z = a(Maximum(|x|,|y|))")},
    {ZQ_TEXT("Formulas", "z = Minimum( |x|,|y| )"), ZQ_TEXT("Formulas", "z = a(Minimum(|x|,|y|))")},
    {ZQ_TEXT("Formulas", "z = (x + y)/2  drop remainder"),
     ZQ_TEXT("Formulas", "z = a + (x + y)/2  drop remainder")},
    {ZQ_TEXT("Formulas", "z = (|x|+|y|)/2  drop remainder"),
     ZQ_TEXT("Formulas", "z = a + (|x|+|y|)/2  drop remainder")},
    {ZQ_TEXT("Formulas", "z = x/y  drop remainder"), ZQ_TEXT("Formulas", "z = a(x/y  drop remainder)")},
    {ZQ_TEXT("Formulas", "z = y/x  drop remainder"), ZQ_TEXT("Formulas", "z = a(y/x  drop remainder)")},
    {ZQ_TEXT("Formulas", "z = |x|/y drop remainder"), ZQ_TEXT("Formulas", "z = a(|x|/y drop remainder)")},
    {ZQ_TEXT("Formulas", "z = |y|/x  drop remainder"), ZQ_TEXT("Formulas", "z = a(|y|/x  drop remainder)")},
    {ZQ_TEXT("Formulas", "z = ax + b"), ZQ_TEXT("Formulas", "z = ax + b")},
    {ZQ_TEXT("Formulas", "z = ay + b"), ZQ_TEXT("Formulas", "z = ay + b")},
    {ZQ_TEXT("Formulas", "z = a|x| + b"), ZQ_TEXT("Formulas", "z = a|x| + b")},
    {ZQ_TEXT("Formulas", "z = a|y| + b"), ZQ_TEXT("Formulas", "z = a|y| + b")},
    {ZQ_TEXT("Formulas", "z = ax\u00b2 + b"), ZQ_TEXT("Formulas", "z = ax\u00b2 + b")},
    {ZQ_TEXT("Formulas", "z = ay\u00b2 + b"), ZQ_TEXT("Formulas", "z = ay\u00b2 + b")},
    {ZQ_TEXT("Formulas", "z = axy+ b"), ZQ_TEXT("Formulas", "z = axy+ b")},
    {ZQ_TEXT("Formulas", "z = a|xy|+ b"), ZQ_TEXT("Formulas", "z = a|xy|+ b")},
    {ZQ_TEXT("Formulas", "z = x\u00b2/y  drop remainder"),
     ZQ_TEXT("Formulas", "z = a(x\u00b2/y  drop remainder)")},
    {ZQ_TEXT("Formulas", "z = y\u00b2/x  drop remainder"),
     ZQ_TEXT("Formulas", "z = a(y\u00b2/x  drop remainder)")},
    {ZQ_TEXT("Formulas", "z = x\u00b3/y  drop remainder"),
     ZQ_TEXT("Formulas", "z = a(x\u00b3/y  drop remainder)")},
    {ZQ_TEXT("Formulas", "z = y\u00b3/x  drop remainder"),
     ZQ_TEXT("Formulas", "z = a(y\u00b3/x  drop remainder)")},
    {ZQ_TEXT("Formulas", "z = |x\u00b3|/y drop remainder"),
     ZQ_TEXT("Formulas", "z = a(|x\u00b3|/y drop remainder)")},
    {ZQ_TEXT("Formulas", "z = |y\u00b3|/x  drop remainder"),
     ZQ_TEXT("Formulas", "z = a(|y\u00b3|/x  drop remainder)")},
    {ZQ_TEXT("Formulas", "z = ax\u00b3 + b"), ZQ_TEXT("Formulas", "z = ax\u00b3 + b")},
    {ZQ_TEXT("Formulas", "z = ay\u00b3 + b"), ZQ_TEXT("Formulas", "z = ay\u00b3 + b")},
    {ZQ_TEXT("Formulas", "z = a|x\u00b3| + b"), ZQ_TEXT("Formulas", "z = a|x\u00b3| + b")},
    {ZQ_TEXT("Formulas", "z = a|y\u00b3| + b"), ZQ_TEXT("Formulas", "z = a|y\u00b3| + b")},
    {ZQ_TEXT("Formulas", "z = ax + by + c, (a,b not = 0)"),
     ZQ_TEXT("Formulas", "z = ax + by + c, (a,b not = 0)")},
    {ZQ_TEXT("Formulas", "z = a|x| + b|y| + c (a,b not = 0)"),
     ZQ_TEXT("Formulas", "z = a|x| + b|y| + c (a,b not = 0)")},
    {ZQ_TEXT("Formulas", "z = ax\u00b2 + by\u00b2 + c (a,b not = 0)"),
     ZQ_TEXT("Formulas", "z = ax\u00b2 + by\u00b2 + c (a,b not = 0)")},
    {ZQ_TEXT("Formulas", "z = ax\u00b3+ by\u00b3 + c (a,b not = 0)"),
     ZQ_TEXT("Formulas", "z = ax\u00b3+ by\u00b3 + c (a,b not = 0)")},
    {ZQ_TEXT("Formulas", "z = a|x\u00b3|+ b|y\u00b3| + c (a,b not = 0)"),
     ZQ_TEXT("Formulas", "z = a|x\u00b3|+ b|y\u00b3| + c (a,b not = 0)")},
}};

}  // namespace

std::string family_formula(int family, const TextCatalogue& texts) {
  if (family < 1 || family > function_count) return {};
  return texts.text(families[family].family_text);
}

std::string variant_formula(int variant, const TextCatalogue& texts) {
  if (variant < 1 || variant > variant_count) return {};
  return texts.text(variants[variant].text);
}

std::string scaled_variant_formula(int variant, const TextCatalogue& texts) {
  if (variant < 1 || variant > variant_count) return {};
  return texts.text(variants[variant].scaled_text);
}

const FamilyTexts& family_formulas() {
  static const FamilyTexts table = [] {
    FamilyTexts t;
    for (int f = 1; f <= function_count; ++f) t[f] = family_formula(f, english_texts());
    return t;
  }();
  return table;
}

const VariantTexts& variant_formulas() {
  static const VariantTexts table = [] {
    VariantTexts t;
    for (int v = 1; v <= variant_count; ++v) t[v] = variant_formula(v, english_texts());
    return t;
  }();
  return table;
}

const VariantTexts& scaled_variant_formulas() {
  static const VariantTexts table = [] {
    VariantTexts t;
    for (int v = 1; v <= variant_count; ++v) t[v] = scaled_variant_formula(v, english_texts());
    return t;
  }();
  return table;
}

const LastVariants& family_last_variant() {
  static constexpr LastVariants table = [] {
    LastVariants t{};
    for (int f = 1; f <= function_count; ++f) t[f] = static_cast<std::int16_t>(families[f].last_variant);
    // Game code 222 looks up the entry after the last family for its candidate count: all the
    // variants there are.
    t[function_count + 1] = static_cast<std::int16_t>(variant_count);
    return t;
  }();
  return table;
}

int family_of_variant(int variant) {
  if (variant < 1 || variant > variant_count) return 0;
  int family = 1;
  while (families[family].last_variant < variant) ++family;
  return family;
}

int first_variant_of(int family) {
  if (family < 1 || family > function_count) return 0;
  return families[family - 1].last_variant + 1;
}

int last_variant_of(int family) {
  if (family < 1 || family > function_count) return 0;
  return families[family].last_variant;
}

namespace {

// The gap between a title's two halves is part of the design: 15 blanks after "Practice Game",
// 26 after "Algebra Game".
//: The game's name, 15 blanks, then the function's formula (%1).
constexpr Text practice_title = ZQ_TEXT("GameTitles", "Practice Game               %1");
//: The game's name, 26 blanks, then which functions the level draws from (%1).
constexpr Text algebra_title = ZQ_TEXT("GameTitles", "Algebra Game                          %1");
constexpr Text level_1_functions = ZQ_TEXT("GameTitles", "Either of two functions");
constexpr Text level_21_functions = ZQ_TEXT("GameTitles", "Quorvant Level");
//: %1 is a count written with a blank before it (" 5"), so two blanks stand before the number.
constexpr Text level_functions = ZQ_TEXT("GameTitles", "Any 1 of %1 functions");

}  // namespace

std::string game_title(const GameSettings& settings, const TextCatalogue& texts) {
  const int code = settings.game_code;
  if (is_practice_code(code))
    return say(texts, practice_title, {family_formula(code - practice_code_base, texts)});
  std::string functions;
  if (code == algebra_code_base + 1) {
    functions = texts.text(level_1_functions);
  } else if (code == level_21_code) {
    functions = texts.text(level_21_functions);
  } else {
    // The count goes through signed number text, so "Any 1 of" is followed by two blanks.
    functions = say(texts, level_functions, {signed_number(code - 200)});
  }
  return say(texts, algebra_title, {functions});
}

std::string window_caption(const GameSettings& settings, const TextCatalogue& texts) {
  const int blanks = is_practice_code(settings.game_code) ? 14 : 23;
  return std::string(product_name) + std::string(blanks, ' ') + game_title(settings, texts);
}

}  // namespace zenquo
