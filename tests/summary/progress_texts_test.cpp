// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Progress window's sentence, game names and ladder bands come from the catalogue handed to
// the rules, whole sentences at a time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "summary/progress.h"
#include "summary/ranks.h"
#include "support/marked_text_checks.h"
#include "support/marking_texts.h"

namespace zenquo {
namespace {

// One parameter row: name becomes the test-name suffix through the lambda given to
// INSTANTIATE_TEST_SUITE_P, and scores is the game history, oldest first, that the sentence is
// built from.
struct SentenceCase {
  const char* name;
  std::vector<std::int16_t> scores;
};

class ProgressTexts : public ::testing::TestWithParam<SentenceCase> {};

// Every form of the sentence, for a practice function and an Algebra level, in both kinds of game.
TEST_P(ProgressTexts, EverySentenceComesFromTheCatalogue) {
  const SentenceCase& c = GetParam();
  // The third GameKind field is the time-trial flag, as in the kind_description calls below, so
  // one kind covers each setting.
  for (const GameKind kind : {GameKind{110, figure_formula, false}, GameKind{212, choose_formula, true}}) {
    const MarkingTexts marking;
    const std::string sentence = progress_sentence(c.scores, kind, marking);
    // After the catalogue's marked texts are taken out, only blanks, digits and signs may remain;
    // any word left over was written outside the catalogue.
    EXPECT_TRUE(only_blanks_digits_signs(unmarked(sentence))) << sentence;
    // Stripping the marks must give exactly the English sentence, so marking changes nothing but
    // the added marks.
    EXPECT_EQ(without_marks(sentence), progress_sentence(c.scores, kind, english_texts()));
    // The game's name inside the sentence is a text of its own.
    const std::string hidden = progress_sentence(c.scores, kind, LetterHidingTexts());
    // Every letter must be hidden, so a name built outside the catalogue would show its letters
    // here.
    EXPECT_TRUE(letters_all_hidden(hidden)) << hidden;
    // The chart carries the same sentence.
    std::vector<PlayedGame> games;
    // Each score becomes a PlayedGame with 0 as its second field, and the chart must then repeat
    // the sentence word for word.
    for (std::int16_t score : c.scores) games.push_back({score, 0});
    EXPECT_EQ(make_progress_chart(games, kind, 10, 0, marking).sentence, sentence);
  }
}

INSTANTIATE_TEST_SUITE_P(Sentences, ProgressTexts,
                         ::testing::Values(SentenceCase{"none", {}}, SentenceCase{"first", {640}},
                                           SentenceCase{"no_games_before", {780, 820, 800}},
                                           SentenceCase{"up_from_one", {800, 900, 900, 900, 900, 900}},
                                           SentenceCase{"up_from_two", {800, 800, 900, 900, 900, 900, 900}},
                                           SentenceCase{"down_from_one", {1000, 900, 900, 900, 900, 900}},
                                           SentenceCase{"down_from_five",
                                                        {-5, -5, -5, -5, -5, -9, -9, -9, -9, -9}},
                                           SentenceCase{"same_as_one", {900, 900, 900, 900, 900, 900}},
                                           SentenceCase{"same_as_two", {900, 900, 900, 900, 900, 900, 900}}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(ProgressTexts, GameNamesKindsAndBandsComeFromTheCatalogue) {
  // The texts are collected in a fixed order for whichever catalogue is given, so the marked,
  // English and hidden lists line up index by index.
  const auto names = [](const TextCatalogue& texts) {
    std::vector<std::string> shown;
    for (int n = 1; n <= function_count; ++n) {
      shown.push_back(short_game_name(practice_code(n), texts));
      shown.push_back(short_game_name(algebra_code(n), texts));
    }
    for (int way = 0; way < way_count; ++way) {
      for (bool time_trial : {false, true})
        shown.push_back(kind_description({212, static_cast<std::int16_t>(way), time_trial}, texts));
    }
    for (bool time_trial : {false, true}) {
      for (const RankBand& band : make_progress_chart({{900, 0}}, {203, 0, time_trial}, 10, 0, texts).bands)
        shown.push_back(band.label);
      for (int i = 0; i < rank_count; ++i) shown.push_back(ladder_rank(i, time_trial, texts));
    }
    return shown;
  };
  const MarkingTexts marking;
  const std::vector<std::string> shown = names(marking);
  const std::vector<std::string> designed = names(english_texts());
  // Relies on names() returning the same count and order for both catalogues.
  for (std::size_t i = 0; i < shown.size(); ++i) {
    EXPECT_TRUE(only_blanks_digits_signs(unmarked(shown[i]))) << shown[i];
    EXPECT_EQ(without_marks(shown[i]), designed[i]);
  }
  for (const std::string& text : names(LetterHidingTexts())) EXPECT_TRUE(letters_all_hidden(text)) << text;
  // The first text is the name for practice_code(1), wrapped in the guillemets that MarkingTexts
  // adds.
  EXPECT_EQ(shown.front(), "\u00abPractice function 1\u00bb");
  // The band's number stays outside the marks and only its word comes from the catalogue.
  EXPECT_EQ(make_progress_chart({}, {203, 0, true}, 10, 0, marking).bands[3].label,
            "450 \u00abCALCULATOR\u00bb");
}

TEST(ProgressTexts, ATranslationMayPutTheChangeFirst) {
  // OneTranslation swaps the given English pattern for one whose placeholders come in a different
  // order, so the arguments must be bound by number rather than by position.
  const OneTranslation reordered("Average of your last %1 %2 games: %3, up %4 from the %5 before",
                                 "+%4 (%5 before) -> %3 over %1 games of %2");
  // With five 900s after two 800s, the last five games average 900, the two before average 800,
  // and the change is +100.
  EXPECT_EQ(progress_sentence(std::vector<std::int16_t>{800, 800, 900, 900, 900, 900, 900},
                              {203, calculate_value, false}, reordered),
            "+100 (2 before) -> 900 over 5 games of Algebra level 2");
}

}  // namespace
}  // namespace zenquo
