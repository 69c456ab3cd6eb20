// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the board says when it is asked to read aloud, composed from what it shows, and handed to
// a speaker only where there is one and something to say.
#include <string>
#include <vector>

#include "board/board_speech.h"
#include "board/read_aloud.h"
#include "board_fixture.h"

namespace zenquo::testing {
namespace {

// Records every text it is handed instead of speaking it. `engine` sets what available() reports,
// so one test can stand for a machine with no speech engine.
class ListeningSpeaker final : public Speaker {
 public:
  bool available() const override { return engine; }
  void say(const std::string& text) override { said.push_back(text); }
  bool engine = true;
  std::vector<std::string> said;
};

// Builds the spoken names of one column's three squares, as "x equals …, y equals …, z equals …".
// Each caption passes through spoken_caption, so a "?" is read as words. The letter comes from
// comparing the index with the column's x and y squares.
std::string column_names(const BoardView& v, int column) {
  std::string names;
  for (int i : {x_square(column), y_square(column), z_square(column)}) {
    if (!names.empty()) names += ", ";
    names += std::string(1, i == x_square(column) ? 'x' : i == y_square(column) ? 'y' : 'z') + " equals " +
             spoken_caption(v.puzzle_square[i].caption, english_texts());
  }
  return names;
}

TEST_F(BoardTest, ReadAloudSaysWhatTheBoardShows) {
  ListeningSpeaker speaker;
  load({107, calculate_value, ten_problem_game});
  start();
  tick(2);
  // Two ticks after the start the problem is open. Exactly one text is expected: the instruction,
  // the formula and column 1.
  ASSERT_TRUE(read_board_aloud(state(), english_texts(), speaker));
  ASSERT_EQ(speaker.said.size(), 1u);
  EXPECT_EQ(speaker.said[0], view().instruction_label.caption + "\nformula: " + view().formula_label.caption +
                                 "\n" + column_names(view(), 1));
  EXPECT_NE(speaker.said[0].find("z equals question mark"), std::string::npos);

  // After a wrong answer and three seconds, the visible correct-step lines, newline-joined in
  // order, are what the read-aloud text must become.
  answer_wrong();
  tick(30);
  std::string steps;
  for (const Control& step : view().correct_step_label) {
    if (!step.visible) continue;
    if (!steps.empty()) steps += "\n";
    steps += step.caption;
  }
  ASSERT_FALSE(steps.empty());
  EXPECT_EQ(read_aloud_text(state(), english_texts()), steps);
}

TEST_F(BoardTest, ReadAloudWithAHintSaysTheHintAndTheHiddenColumn) {
  settings.hint_delay = 5;
  load({109, figure_formula, ten_problem_game});
  start();
  // With a five-second hint delay, 60 ticks (six seconds) pass the first hint. The text then names
  // the hidden column rather than column 1.
  tick(60);
  ASSERT_EQ(state().problem.hint_stage, 1);
  EXPECT_EQ(read_aloud_text(state(), english_texts()),
            view().instruction_label.caption + "\n" + view().formula_label.caption + "\n" +
                column_names(view(), state().problem.missing_column));
}

// With no engine the call reports false and the speaker receives nothing.
TEST_F(BoardTest, ReadAloudSaysNothingWithoutAnEngine) {
  ListeningSpeaker speaker;
  speaker.engine = false;
  load({107, calculate_value, ten_problem_game});
  start();
  tick(2);
  EXPECT_FALSE(read_board_aloud(state(), english_texts(), speaker));
  EXPECT_TRUE(speaker.said.empty());
}

}  // namespace
}  // namespace zenquo::testing
