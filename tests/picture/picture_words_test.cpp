// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The picture's text alternative takes every word from the catalogue, numbers where the
// catalogue's templates put them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/generator.h"
#include "picture/function_picture.h"
#include "support/fakes.h"
#include "support/marking_texts.h"

namespace zenquo {
namespace {

// What is left of the text alternative once the marked words and the formulas' own captions
// (the catalogue's, checked by its tests) are taken out: only numbers and their punctuation.
std::string stray_words(const ProblemPicture& picture) {
  std::string left = unmarked(picture.text_alternative);
  for (const FunctionPicture& f : picture.formulas)
    for (std::size_t at; !f.caption.empty() && (at = left.find(f.caption)) != std::string::npos;)
      left.erase(at, f.caption.size());
  std::string stray;
  for (char ch : left)
    if (std::string_view(" -+.,\n").find(ch) == std::string_view::npos && (ch < '0' || ch > '9')) stray += ch;
  return stray;
}

TEST(PictureWords, TextAlternativeOfEveryKindOfProblemIsWordedByTheCatalogue) {
  GameSettings settings;
  settings.new_player = false;
  settings.figure_tutorial_seen = true;
  GameRandom random(17);
  testing::RecordingSound sound;
  MarkingTexts marking;
  int with_two_formulas = 0, with_missed_columns = 0;
  for (int code : {101, 105, 110, 116, 121, 202, 209, 215, 222}) {
    for (int way : {calculate_value, choose_formula, figure_formula}) {
      settings.game_code = static_cast<std::int16_t>(code);
      settings.way_to_play = static_cast<WayToPlay>(way);
      for (int n = 0; n < 6; ++n) {
        ProblemFields problem;
        SquareCaptions squares;
        generate_problem(settings, problem, squares, random, sound, english_texts());
        // In Choose Formula, half the problems were answered with another variant's formula.
        const int wrong = way == choose_formula && n % 2 ? problem.variant_number % variant_count + 1 : 0;
        const ProblemPicture picture = picture_of_problem(settings, problem, squares, wrong, marking);
        with_two_formulas += picture.side_by_side();
        for (const FunctionPicture& f : picture.formulas) with_missed_columns += !f.missed_columns.empty();
        EXPECT_EQ(stray_words(picture), "") << "code " << code << " way " << way << "\n"
                                            << picture.text_alternative;
        // The English words are the catalogue's sources, as they always were.
        const ProblemPicture english = picture_of_problem(settings, problem, squares, wrong, english_texts());
        EXPECT_NE(english.text_alternative.find("The table's points:"), std::string::npos);
      }
    }
  }
  // The table met the side-by-side lines and the sentence on missed columns.
  EXPECT_GT(with_two_formulas, 0);
  EXPECT_GT(with_missed_columns, 0);
}

// A translation may put the numbers in another order.
class ReorderingTexts final : public TextCatalogue {
 public:
  std::string text(const Text& t) const override {
    const std::string source = t.source;
    if (source == "Over x from %1 to %2 and y from %3 to %4, z runs from %5 to %6.")
      return "z %6..%5, y %4..%3, x %2..%1.";
    if (source == "column %1: x = %2, y = %3, z = %4") return "(%2, %3, %4) #%1";
    return source;
  }
};

TEST(PictureWords, TemplatesMayPutTheNumbersWhereTheLanguageWants) {
  GameSettings settings;
  settings.game_code = 101;
  settings.way_to_play = figure_formula;
  GameRandom random(3);
  testing::RecordingSound sound;
  ProblemFields problem;
  SquareCaptions squares;
  generate_problem(settings, problem, squares, random, sound, english_texts());
  ReorderingTexts reordering;
  const ProblemPicture picture = picture_of_problem(settings, problem, squares, 0, reordering);
  const FunctionGrid& g = picture.formulas.front().grid;
  auto n = [](int v) { return std::to_string(v); };
  EXPECT_NE(picture.text_alternative.find("z " + n(g.z_max) + ".." + n(g.z_min) + ", y " + n(g.range.y_max) +
                                          ".." + n(g.range.y_min) + ", x " + n(g.range.x_max) + ".." +
                                          n(g.range.x_min) + "."),
            std::string::npos)
      << picture.text_alternative;
  for (const PicturePoint& p : picture.points) {
    if (p.asked) continue;
    const std::string line = "(" + n(p.x) + ", " + n(p.y) + ", " + n(p.z) + ") #" + n(p.column);
    EXPECT_NE(picture.text_alternative.find(line), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace zenquo
