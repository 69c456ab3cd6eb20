#pragma once
// The 21 functions of the game and their 33 formulas, as the player reads them.
#include "app/game_settings.h"

namespace zenquo {

// Fills family_formulas, variant_formulas, scaled_variant_formulas and family_last_variant.
// Called once at start-up, before any board exists.
void fill_formula_tables(GameSettings& settings);

// The family (1..21) that holds a variant (1..33); 0 for a number outside the catalogue.
int family_of_variant(int variant);

// The variants of a family run from first_variant_of(f) to last_variant_of(f); 0 outside 1..21.
int first_variant_of(int family);
int last_variant_of(int family);

}  // namespace zenquo
