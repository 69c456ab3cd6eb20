// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every worded text the catalogue composes comes from the text catalogue it is handed: hints,
// formulas, formula choices, titles and tutorials, over every game and way to play.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/game_settings.h"
#include "app/random_source.h"
#include "catalogue/answer_choices.h"
#include "catalogue/catalogue.h"
#include "catalogue/generator.h"
#include "catalogue/hints.h"
#include "catalogue/text_checks.h"
#include "support/fakes.h"
#include "support/marking_texts.h"

namespace zenquo {
namespace {

using testing::all_game_codes;
using testing::ArgumentMarkingTexts;
using testing::first_word;
using testing::outside_sources;

// Problems generated per game code for each way to play. Problem fields carry over between them,
// just as they do in play.
constexpr int problems_per_game = 40;

// Both checks, nothing outside the marks and nothing filled into a template either, must leave
// notation only. Returns what is wrong, or "".
std::string words_outside_catalogue(const std::string& shown) {
  // The checks run in order and report only the first failure. First comes a word that unmarked
  // leaves behind; then a word that outside_sources leaves behind. The offending word is returned
  // in quotes with its reason.
  if (const std::string word = first_word(unmarked(shown)); !word.empty()) return "\"" + word + "\" unmarked";
  if (const std::string word = first_word(outside_sources(shown)); !word.empty())
    return "\"" + word + "\" filled into a template";
  return {};
}

// The parameter is a WayToPlay value carried as an int, so it can be cast back for the settings.
class CatalogueTexts : public ::testing::TestWithParam<int> {};

TEST_P(CatalogueTexts, EveryWordComesFromTheCatalogue) {
  // A single catalogue serves every game code, so any text it cannot account for shows up through
  // the two checks.
  const ArgumentMarkingTexts texts;
  const int way = GetParam();
  // All three ways to play run over every game code the test support lists.
  for (int code : all_game_codes()) {
    GameSettings settings;
    settings.game_code = static_cast<std::int16_t>(code);
    settings.way_to_play = static_cast<WayToPlay>(way);

    const std::string title = game_title(settings, texts);
    EXPECT_EQ(words_outside_catalogue(title), "") << title;
    const std::string caption = window_caption(settings, texts);
    // The product name is prepended outside the catalogue, so it is cut off before the check.
    // ASSERT ends this case if it is missing, since the substr offset would then be meaningless.
    ASSERT_TRUE(caption.starts_with(product_name)) << caption;
    EXPECT_EQ(words_outside_catalogue(caption.substr(std::string_view(product_name).size())), "") << caption;

    // The seed is derived from code and way, so a failing game replays the same problems.
    GameRandom random(static_cast<std::uint64_t>(code * 10 + way));
    testing::RecordingSound sound;
    ProblemFields problem;  // carried from problem to problem, as on the board
    SquareCaptions squares;
    for (int i = 0; i < problems_per_game; ++i) {
      generate_problem(settings, problem, squares, random, sound, texts);
      const std::string where = "game " + std::to_string(code) + ", variant " +
                                std::to_string(problem.variant_number) + ", a " +
                                std::to_string(problem.param_a);
      EXPECT_EQ(words_outside_catalogue(problem.formula_text), "") << where << ": " << problem.formula_text;
      // Hints are stored at indices 1 to 4. Each must be non-empty as well as built only from
      // catalogue texts.
      for (int h = 1; h <= 4; ++h) {
        const std::string& hint = problem.hint_text[static_cast<std::size_t>(h)];
        EXPECT_NE(hint, "") << where << ", hint " << h;
        EXPECT_EQ(words_outside_catalogue(hint), "") << where << ", hint " << h << ": " << hint;
      }

      // Every choice and the right one are worded from the same texts.
      const std::string right = correct_formula_caption(settings, problem.variant_number, texts);
      EXPECT_EQ(words_outside_catalogue(right), "") << where << ": " << right;
      std::vector<std::string> choices;
      // formula_choices yields variant numbers, and each is captioned exactly as the correct
      // answer is.
      for (int v : formula_choices(settings, problem.variant_number, random))
        choices.push_back(correct_formula_caption(settings, v, texts));
      // The right caption must appear exactly once. If it were missing, the player could not pick
      // it; if it appeared twice, two choices would look identical.
      EXPECT_EQ(std::count(choices.begin(), choices.end(), right), 1) << where << ": " << right;
      for (const std::string& choice : choices)
        EXPECT_EQ(words_outside_catalogue(choice), "") << where << ": " << choice;
    }
  }
}

// Gives readable names to the parameterised cases. Any value other than the first two is named
// FigureFormula.
std::string way_name(const ::testing::TestParamInfo<int>& info) {
  switch (info.param) {
    case calculate_value: return "CalculateValue";
    case choose_formula: return "ChooseFormula";
    default: return "FigureFormula";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryWayToPlay, CatalogueTexts,
                         ::testing::Values(int{calculate_value}, int{choose_formula}, int{figure_formula}),
                         way_name);

TEST(CatalogueTexts, TutorialsComeFromTheCatalogue) {
  // The plain marking catalogue is enough here; both tutorials must come out with nothing
  // unmarked.
  const MarkingTexts texts;
  for (const std::string& tutorial : {welcome_tutorial_text(texts), figure_tutorial_text(texts)}) {
    EXPECT_EQ(unmarked(tutorial), "") << tutorial;
  }
  // After building both tutorials, the catalogue's record of requested texts must hold exactly two
  // entries.
  EXPECT_EQ(texts.asked.size(), 2u);
}

// A language that puts the numbers elsewhere: the sources listed are reworded, every other text
// stays English.
class ReorderingTexts final : public TextCatalogue {
 public:
  // A listed source is swapped for its reworded form; any other source is returned unchanged. The
  // result is English with a few texts rearranged.
  std::string text(const Text& text) const override {
    const auto found = reworded.find(text.source);
    return found == reworded.end() ? std::string(text.source) : found->second;
  }
  // The keys must match the English sources exactly, including runs of blanks. The reworded forms
  // move %1, %2 and %3 to new places, so the code must fill placeholders by number, not by
  // position.
  std::map<std::string, std::string> reworded = {
      {"Hint %1: %2", "%2 (hint %1)"},
      {"Hint %1:  %2, a = %3", "a = %3 in %2: hint %1"},
      {"z = %1(Maximum(x,y))", "z = Maximum(x,y) times %1"},
      {"Algebra Game                          %1", "%1 / Algebra"},
      {"Any 1 of %1 functions", "functions:%1, any one"},
  };
};

TEST(CatalogueTexts, ATranslationMayMoveTheNumbers) {
  const ReorderingTexts texts;
  GameSettings practice;
  // One practice game, one algebra level with five functions, and level 21, which draws its own
  // parameters.
  practice.game_code = static_cast<std::int16_t>(practice_code(1));
  GameSettings level_4;
  level_4.game_code = static_cast<std::int16_t>(algebra_code(4));
  GameSettings level_21;
  level_21.game_code = static_cast<std::int16_t>(level_21_code);

  ProblemFields maximum;
  maximum.variant_number = 1;
  maximum.param_a = 1;
  ProblemFields average;
  average.variant_number = 5;
  average.param_a = -2;

  // In the practice game, hint 1 fills %1 with the hint number and %2 with the formula. The
  // reworded template puts the formula first.
  EXPECT_EQ(compose_hints(practice, maximum, texts)[1], "z = Maximum(x,y) (hint 1)");
  // At level 21 the average hint uses the template that carries a. %3 becomes -2 and %2 is the
  // English hint text, which is left unreworded.
  EXPECT_EQ(compose_hints(level_21, average, texts)[2],
            "a = -2 in  z =  a plus the average of x and y, drop remainder : hint 2");
  // With a = -3 the scaled Maximum template fills %1 and places the factor after the formula.
  EXPECT_EQ(formula_text_for(1, -3, 0, 0, texts), "z = Maximum(x,y) times -3");
  // The count arrives as " 5", with the same leading blank the English title shows ("Any 1 of  5
  // functions"). It is then nested inside the reworded title template.
  EXPECT_EQ(game_title(level_4, texts), "functions: 5, any one / Algebra");
}

}  // namespace
}  // namespace zenquo
