// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the score summary composes comes from the catalogue it is handed: with a marking
// catalogue nothing but blanks, digits and signs may stand outside the marks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "summary/next_game.h"
#include "summary/ranks.h"
#include "summary/score_summary.h"
#include "support/marked_text_checks.h"
#include "support/marking_texts.h"

namespace zenquo {
namespace {

using Scores = std::vector<std::int16_t>;

// Builds the settings that every summary in this file is composed from. The game type follows the
// time_trial flag, and the last game's score is stored beside the score list. The first name
// "Alex" is the one the expected congratulation carries inside its marks.
GameSettings settings_for(int game_code, bool time_trial, int last_score) {
  GameSettings s;
  s.game_code = static_cast<std::int16_t>(game_code);
  set_game_type(s, time_trial ? time_trial_game_type : ten_problem_game);
  s.last_game_score = static_cast<std::int16_t>(last_score);
  s.player_name = "Alex Doe";
  s.first_name = "Alex";
  return s;
}

// Appends `times` copies of `last` to a copy of `scores`. For example, with_last(with_last({},
// 800, 10), 2000, 1) yields eleven scores: ten at 800 followed by one at 2000.
Scores with_last(Scores scores, std::int16_t last, int times) {
  scores.insert(scores.end(), static_cast<std::size_t>(times), last);
  return scores;
}

// One row of the parameter table; `name` becomes the suffix of the generated test's name.
struct ResultCase {
  const char* name;
  int game_code;
  bool time_trial;
  Scores scores;  // the game just played last
  // The value SummaryView::promotion must have for these scores; the test stops at once when it
  // differs.
  bool promotion;
};

// Holds no state of its own; it only binds ResultCase as the parameter type of the TEST_P body.
class SummaryTexts : public ::testing::TestWithParam<ResultCase> {};

// Lists a view's composed texts in one fixed order, so index i names the same field in every view.
// The comparison with the English view depends on both lists having the same length and order.
std::vector<std::string> composed_texts(const SummaryView& v) {
  // The game's title and the window's caption are the game catalogue's own texts.
  std::vector<std::string> texts = {v.high_scores,
                                    v.level_label,
                                    v.level_number_label,
                                    v.player_score.text,
                                    v.player_highest_score.text,
                                    v.player_average_score.text,
                                    v.your_last_10_game,
                                    v.rank_for_10,
                                    v.congratulations,
                                    v.old_rank,
                                    v.new_rank};
  // The rank rows go last, so the fixed fields keep the same indexes whatever number of rows a
  // view has.
  texts.insert(texts.end(), v.rank_rows.begin(), v.rank_rows.end());
  return texts;
}

TEST_P(SummaryTexts, ComeFromTheCatalogue) {
  const ResultCase& c = GetParam();
  // The last element of the scores is the game just played, so each case needs at least one score;
  // back() on an empty vector is undefined.
  const GameSettings settings = settings_for(c.game_code, c.time_trial, c.scores.back());
  // The same summary is composed twice, with the marking catalogue and with the English one, so
  // each marked text can be checked against its designed counterpart.
  const MarkingTexts marking;
  const SummaryView marked = make_summary_view(settings, c.scores, marking);
  const SummaryView english = make_summary_view(settings, c.scores, english_texts());
  // ASSERT rather than EXPECT: with a different promotion outcome the two views would hold
  // different texts, and the index-by-index comparison below would mean nothing.
  ASSERT_EQ(marked.promotion, c.promotion);
  const std::vector<std::string> shown = composed_texts(marked);
  const std::vector<std::string> designed = composed_texts(english);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    // Any letter left outside the marks came from somewhere other than the catalogue; the failing
    // text is printed to show which one.
    EXPECT_TRUE(only_blanks_digits_signs(unmarked(shown[i]))) << shown[i];
    // Nothing is lost or added on the way through the catalogue.
    EXPECT_EQ(without_marks(shown[i]), designed[i]);
  }
  if (c.promotion) {
    // The player's first name sits inside the outer marks, so the name filled into the
    // congratulation template travels with the catalogue text.
    EXPECT_EQ(marked.congratulations, "\u00abCongratulations, Alex!!!!\u00bb");
  }
  // The pieces filled into templates (the ranks' names) come from the catalogue too.
  GameSettings unnamed = settings;
  // The player's own name is not catalogue text, so it is replaced by "xx" before every composed
  // text is required to show its letters hidden.
  unnamed.first_name = "xx";
  for (const std::string& text : composed_texts(make_summary_view(unnamed, c.scores, LetterHidingTexts()))) {
    EXPECT_TRUE(letters_all_hidden(text)) << text;
  }
}

// The lambda names each instance after its case, so a failure reports a name such as
// Results/SummaryTexts.ComeFromTheCatalogue/promotion.
INSTANTIATE_TEST_SUITE_P(
    Results, SummaryTexts,
    ::testing::Values(ResultCase{"first_game", 105, false, {985}, false},
                      ResultCase{"no_record_read_back", 210, false, {-40}, false},
                      ResultCase{"time_trial_average", 222, true, {300, 450, 1260}, false},
                      // Ten games at 800 (LEARNER, the promotion's "player"), then one at 2000: the average
                      // reaches 920, VETERAN.
                      ResultCase{"promotion", 203, false, with_last(with_last({}, 800, 10), 2000, 1), true},
                      ResultCase{"time_trial_promotion", 110, true,
                                 with_last(with_last({}, 150, 10), 1700, 1), true}),
    [](const auto& row) { return std::string(row.param.name); });

// Nested marks show both sources: the outer pair comes from the sentence template, the inner pair
// from the rank's name. Here the rank goes from PLAYER to VETERAN because the last ten of the
// eleven scores average (9 × 800 + 2000) / 10 = 920.
TEST(SummaryTexts, PromotionNamesTheRanksInCapitalsFromTheCatalogue) {
  const MarkingTexts marking;
  const Scores scores = with_last(with_last({}, 800, 10), 2000, 1);
  const SummaryView v = make_summary_view(settings_for(203, false, 2000), scores, marking);
  EXPECT_EQ(v.old_rank, "\u00abYour old rank was \u00abPLAYER\u00bb.\u00bb");
  EXPECT_EQ(v.new_rank, "\u00abYour new rank is \u00abVETERAN\u00bb.\u00bb");
}

// For every rank index from 0 to rank_count - 1, each of the four texts must be non-empty and
// carry no letters outside its marks.
TEST(RankTexts, EveryRankNameAndLadderRowComeFromTheCatalogue) {
  const MarkingTexts marking;
  for (int i = 0; i < rank_count; ++i) {
    for (const std::string& text :
         {rank_name(i, marking), rank_name_in_capitals(i, marking), rank_row_caption(i, false, marking),
          rank_row_caption(i, true, marking)}) {
      EXPECT_FALSE(text.empty()) << i;
      EXPECT_TRUE(only_blanks_digits_signs(unmarked(text))) << text;
    }
  }
  // The row keeps its designed blanks around the threshold, outside the rank's word.
  EXPECT_EQ(rank_row_caption(3, true, marking), "    450   \u00abCALCULATOR\u00bb");
  // Rank 1 is the player rank, in lower case and in capitals, each wrapped in its own marks.
  EXPECT_EQ(rank_name(1, marking), "\u00abplayer\u00bb");
  EXPECT_EQ(rank_name_in_capitals(1, marking), "\u00abPLAYER\u00bb");
}

// Walks every practice and algebra code for n from 1 to function_count in each of the three ways
// to play. Each advance message is checked three ways: letters only inside marks, the marks'
// content equal to the English message, and every letter hidden by LetterHidingTexts.
TEST(NextGameTexts, EveryConfirmationComesFromTheCatalogue) {
  const MarkingTexts marking;
  int steps = 0;
  for (int n = 1; n <= function_count; ++n) {
    for (int code : {practice_code(n), algebra_code(n)}) {
      for (WayToPlay way : {calculate_value, choose_formula, figure_formula}) {
        const GameStep current{static_cast<std::int16_t>(code), way};
        // The last step has no next game, so it has no message.
        if (is_last_step(current)) continue;
        const GameStep next = recommend_next_game(current);
        const std::string message = advance_message(current, next, marking);
        EXPECT_TRUE(only_blanks_digits_signs(unmarked(message))) << message;
        EXPECT_EQ(without_marks(message), advance_message(current, next, english_texts()))
            << code << "/" << way;
        const std::string hidden = advance_message(current, next, LetterHidingTexts());
        EXPECT_TRUE(letters_all_hidden(hidden)) << hidden;
        ++steps;
      }
    }
  }
  // Two codes per n and three ways give 2 × function_count × 3 steps; the count expects exactly
  // one of them, the last step, to be skipped.
  EXPECT_EQ(steps, 2 * function_count * 3 - 1);
}

// OneTranslation swaps one template for another. %1%2%3 stand for the current game and %4%5%6 for
// the next, and this reordering puts the next game first. The message therefore has to fill
// placeholders by number, not by position.
TEST(NextGameTexts, ATranslationMayPutTheNextGameFirst) {
  const OneTranslation reordered("You were playing the %1%2%3. \r\r You will be advanced to the %4%5%6. ",
                                 "Next: %4%5%6 | before: %1%2%3");
  const std::string message = advance_message({203, calculate_value}, {203, choose_formula}, reordered);
  EXPECT_EQ(
      message,
      "Next: Algebra Game...Level 2...Choose Formula  | before: Algebra Game...Level 2...Calculate Value");
}

// The rank name fills %1 wherever the translation puts it; with no marking catalogue the result
// carries no marks.
TEST(SummaryTexts, ATranslationMayPutTheNameAfterTheWords) {
  const OneTranslation reordered("Your old rank was %1.", "%1 was your old rank.");
  const SummaryView v = make_summary_view(settings_for(203, false, 2000),
                                          with_last(with_last({}, 800, 10), 2000, 1), reordered);
  EXPECT_EQ(v.old_rank, "PLAYER was your old rank.");
}

}  // namespace
}  // namespace zenquo
