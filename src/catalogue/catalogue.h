// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 21 functions of the game and their 33 formulas, as the player reads them, and the title a
// game code gives the game. The catalogue owns its tables: they are built on first use and never
// change, so nothing has to fill them before a board or a summary exists.
#include <array>
#include <cstdint>
#include <string>

#include "app/game_settings.h"
#include "app/text_catalogue.h"

namespace zenquo {

inline constexpr int variant_count = 33;

// Index 0 is unused so that entry n is family n or variant n, as everywhere else in the game.
using FamilyTexts = std::array<std::string, function_count + 1>;
using VariantTexts = std::array<std::string, variant_count + 1>;
// Entry n (1..21) is the last variant of family n. Entry 22 repeats 33 for game code 222, whose
// candidate count is looked up at game_code - 200 like every other level's.
using LastVariants = std::array<std::int16_t, function_count + 2>;

// One text per family naming all its variants: the Practice Game title and one hint.
std::string family_formula(int family, const TextCatalogue& texts);
// One text per variant: the Choose Formula captions below level 21.
std::string variant_formula(int variant, const TextCatalogue& texts);
// One text per variant with the multiplier or offset a: the Choose Formula captions at level 21.
std::string scaled_variant_formula(int variant, const TextCatalogue& texts);
// The three above for every family or variant, in English; empty outside 1..21 or 1..33.
const FamilyTexts& family_formulas();
const VariantTexts& variant_formulas();
const VariantTexts& scaled_variant_formulas();
const LastVariants& family_last_variant();

// The family (1..21) that holds a variant (1..33); 0 for a number outside the catalogue.
int family_of_variant(int variant);

// The variants of a family run from first_variant_of(f) to last_variant_of(f); 0 outside 1..21.
int first_variant_of(int family);
int last_variant_of(int family);

// "Practice Game" + 15 blanks + the family's formula, or "Algebra Game" + 26 blanks + the level.
std::string game_title(const GameSettings& settings, const TextCatalogue& texts);
// "Zenquo" + 14 blanks (practice) or 23 blanks (Algebra) + the title.
std::string window_caption(const GameSettings& settings, const TextCatalogue& texts);

}  // namespace zenquo
