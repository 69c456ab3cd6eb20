// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/catalogue.h"

#include <array>

#include "app/number_text.h"

namespace zenquo {

namespace {

struct FamilyEntry {
  const char* family_text;
  int last_variant;
};

struct VariantEntry {
  const char* text;
  const char* scaled_text;
};

// The texts are what the player reads in the titles, the check boxes and the hints, down to the
// doubled and missing blanks; changing a blank here changes what a Choose Formula answer matches.
// Entry 0 of both tables is empty so that entry n is family n or variant n.
constexpr std::array<FamilyEntry, function_count + 1> families = {{
    {"", 0},
    {"z = Maximum(x,y) or z = Minimum(x,y)", 2},
    {"z = Maximum( |x|,|y| ) or z = Minimum( |x|,|y| )", 4},
    {"z = (x + y)/2  drop remainder", 5},
    {"z = (|x|+|y|)/2  drop remainder", 6},
    {"z = x/y  or  z = y/x  drop remainder", 8},
    {"z = |x|/y  or  z = |y|/x  drop remainder", 10},
    {"z = ax + b  or  z = ay + b", 12},
    {"z = a|x| + b  or  z = a|y| + b", 14},
    {"z = ax\u00b2 + b  or  z = ay\u00b2 + b", 16},
    {"z = axy+ b", 17},
    {"z = a|xy|+ b", 18},
    {"z = x\u00b2/y  or  z = y\u00b2/x  drop remainder", 20},
    {"z = x\u00b3/y  or  z = y\u00b3/x  drop remainder", 22},
    {"z = |x\u00b3|/y  or  z = |y\u00b3|/x  drop remainder", 24},
    {"z = ax\u00b3 + b  or  z = ay\u00b3 + b", 26},
    {"z = a|x\u00b3|+ b  or  z = a|y\u00b3| + b", 28},
    {"z = ax + by + c, (a,b not = 0)", 29},
    {"z = a|x| + b|y| + c (a,b not = 0)", 30},
    {"z = ax\u00b2 + by\u00b2 + c (a,b not = 0)", 31},
    {"z = ax\u00b3+ by\u00b3 + c (a,b not = 0)", 32},
    {"z = a|x\u00b3|+ b|y\u00b3| + c (a,b not = 0)", 33},
}};

constexpr std::array<VariantEntry, variant_count + 1> variants = {{
    {"", ""},
    {"z = Maximum(x,y)", "z = a(Maximum(x,y))"},
    {"z = Minimum(x,y)", "z = a(Minimum(x,y))"},
    {"z = Maximum( |x|,|y| )", "z = a(Maximum(|x|,|y|))"},
    {"z = Minimum( |x|,|y| )", "z = a(Minimum(|x|,|y|))"},
    {"z = (x + y)/2  drop remainder", "z = a + (x + y)/2  drop remainder"},
    {"z = (|x|+|y|)/2  drop remainder", "z = a + (|x|+|y|)/2  drop remainder"},
    {"z = x/y  drop remainder", "z = a(x/y  drop remainder)"},
    {"z = y/x  drop remainder", "z = a(y/x  drop remainder)"},
    {"z = |x|/y drop remainder", "z = a(|x|/y drop remainder)"},
    {"z = |y|/x  drop remainder", "z = a(|y|/x  drop remainder)"},
    {"z = ax + b", "z = ax + b"},
    {"z = ay + b", "z = ay + b"},
    {"z = a|x| + b", "z = a|x| + b"},
    {"z = a|y| + b", "z = a|y| + b"},
    {"z = ax\u00b2 + b", "z = ax\u00b2 + b"},
    {"z = ay\u00b2 + b", "z = ay\u00b2 + b"},
    {"z = axy+ b", "z = axy+ b"},
    {"z = a|xy|+ b", "z = a|xy|+ b"},
    {"z = x\u00b2/y  drop remainder", "z = a(x\u00b2/y  drop remainder)"},
    {"z = y\u00b2/x  drop remainder", "z = a(y\u00b2/x  drop remainder)"},
    {"z = x\u00b3/y  drop remainder", "z = a(x\u00b3/y  drop remainder)"},
    {"z = y\u00b3/x  drop remainder", "z = a(y\u00b3/x  drop remainder)"},
    {"z = |x\u00b3|/y drop remainder", "z = a(|x\u00b3|/y drop remainder)"},
    {"z = |y\u00b3|/x  drop remainder", "z = a(|y\u00b3|/x  drop remainder)"},
    {"z = ax\u00b3 + b", "z = ax\u00b3 + b"},
    {"z = ay\u00b3 + b", "z = ay\u00b3 + b"},
    {"z = a|x\u00b3| + b", "z = a|x\u00b3| + b"},
    {"z = a|y\u00b3| + b", "z = a|y\u00b3| + b"},
    {"z = ax + by + c, (a,b not = 0)", "z = ax + by + c, (a,b not = 0)"},
    {"z = a|x| + b|y| + c (a,b not = 0)", "z = a|x| + b|y| + c (a,b not = 0)"},
    {"z = ax\u00b2 + by\u00b2 + c (a,b not = 0)", "z = ax\u00b2 + by\u00b2 + c (a,b not = 0)"},
    {"z = ax\u00b3+ by\u00b3 + c (a,b not = 0)", "z = ax\u00b3+ by\u00b3 + c (a,b not = 0)"},
    {"z = a|x\u00b3|+ b|y\u00b3| + c (a,b not = 0)", "z = a|x\u00b3|+ b|y\u00b3| + c (a,b not = 0)"},
}};

}  // namespace

const FamilyTexts& family_formulas() {
  static const FamilyTexts table = [] {
    FamilyTexts t;
    for (int f = 1; f <= function_count; ++f) t[f] = families[f].family_text;
    return t;
  }();
  return table;
}

const VariantTexts& variant_formulas() {
  static const VariantTexts table = [] {
    VariantTexts t;
    for (int v = 1; v <= variant_count; ++v) t[v] = variants[v].text;
    return t;
  }();
  return table;
}

const VariantTexts& scaled_variant_formulas() {
  static const VariantTexts table = [] {
    VariantTexts t;
    for (int v = 1; v <= variant_count; ++v) t[v] = variants[v].scaled_text;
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

std::string game_title(const GameSettings& settings) {
  const int code = settings.game_code;
  if (is_practice_code(code)) {
    const int family = code - practice_code_base;
    const std::string formula =
        family >= 1 && family <= function_count ? family_formulas()[family] : std::string();
    return "Practice Game" + std::string(15, ' ') + formula;
  }
  std::string title = "Algebra Game" + std::string(26, ' ');
  if (code == algebra_code_base + 1) return title + "Either of two functions";
  if (code == level_21_code) return title + "Quorvant Level";
  // The count goes through signed number text, so "Any 1 of" is followed by two blanks.
  return title + "Any 1 of " + signed_number(code - 200) + " functions";
}

std::string window_caption(const GameSettings& settings) {
  const int blanks = is_practice_code(settings.game_code) ? 14 : 23;
  return std::string(product_name) + std::string(blanks, ' ') + game_title(settings);
}

}  // namespace zenquo
