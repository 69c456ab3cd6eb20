// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "summary/next_game.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zenquo {
namespace {

// Takes plain ints so the tables below can list codes and ways as numbers.
GameStep step(int code, int way) { return {static_cast<std::int16_t>(code), static_cast<WayToPlay>(way)}; }

// Renders a step as code/way so a failed comparison prints something readable.
std::string text(GameStep s) { return std::to_string(s.game_code) + "/" + std::to_string(s.way_to_play); }

// The path in the order the game teaches it: function 1, function 2 and level 1 in Calculate
// Value and Figure Formula and Calculate; then for every further function n, function n in
// those two ways and the level that adds it (level n - 1) in all three; finally level 21.
std::vector<GameStep> expected_path() {
  // Codes as the messages below name them: 100 + n is function n and 200 + n is level n - 1; way 0
  // is Calculate Value, 1 Choose Formula, 2 Figure Formula and Calculate.
  std::vector<GameStep> path = {step(101, 0), step(101, 2), step(102, 0),
                                step(102, 2), step(202, 0), step(202, 2)};
  for (int n = 3; n <= 21; ++n) {
    const int function_code = 100 + n;
    // For n = 3 this gives 203, level 2, the first level played in all three ways.
    const int level_code = 201 + (n - 1);
    for (int way : {0, 2}) path.push_back(step(function_code, way));
    for (int way : {0, 1, 2}) path.push_back(step(level_code, way));
  }
  for (int way : {0, 1, 2}) path.push_back(step(222, way));
  return path;
}

TEST(RecommendNextGame, WalksTheWholePathFromFunctionOneToLevelTwentyOne) {
  const std::vector<GameStep> path = expected_path();
  // Six opening steps, five for each function from 3 to 21 and three for level 21: 6 + 19 × 5 + 3
  // = 104.
  ASSERT_EQ(path.size(), 104u);
  GameStep current = path.front();
  for (std::size_t i = 1; i < path.size(); ++i) {
    // Checked before every advance, so the last step may be reached only at the path's end.
    ASSERT_FALSE(is_last_step(current)) << "advance disabled early at " << text(current);
    const GameStep next = recommend_next_game(current);
    ASSERT_EQ(text(next), text(path[i])) << "from " << text(current);
    current = next;
  }
  EXPECT_TRUE(is_last_step(current)) << text(current);
}

struct TableCase {
  GameStep current;
  GameStep next;
};

TEST(RecommendNextGame, FollowsEveryRowOfTheTable) {
  // Each pair is a step and the recommendation it must give, a sample of the table apart from the
  // walk above.
  const TableCase cases[] = {
      {step(203, 0), step(203, 1)},  // Choose Formula from level 2 on
      {step(222, 0), step(222, 1)},
      {step(101, 0), step(101, 2)},  // practice games and level 1 skip it
      {step(121, 0), step(121, 2)},
      {step(202, 0), step(202, 2)},
      {step(210, 1), step(210, 2)},
      {step(101, 2), step(102, 0)},
      {step(102, 2), step(202, 0)},  // function 2 leads to level 1
      {step(105, 2), step(205, 0)},
      {step(121, 2), step(221, 0)},
      {step(202, 2), step(103, 0)},  // level 1 leads to function 3
      {step(203, 2), step(104, 0)},
      {step(220, 2), step(121, 0)},
      {step(221, 2), step(222, 0)},
      {step(222, 2), step(222, 0)},  // the button is disabled here; the rule still answers
  };
  for (const auto& c : cases)
    EXPECT_EQ(text(recommend_next_game(c.current)), text(c.next)) << text(c.current);
}

// Only level 21 in its last way ends the path; its other ways, level 20 and the last function do
// not.
TEST(IsLastStep, OnlyLevelTwentyOneFiguredOut) {
  EXPECT_TRUE(is_last_step(step(222, 2)));
  EXPECT_FALSE(is_last_step(step(222, 1)));
  EXPECT_FALSE(is_last_step(step(221, 2)));
  EXPECT_FALSE(is_last_step(step(121, 2)));
}

struct MessageCase {
  const char* name;
  GameStep current;
  std::string message;
};

class AdvanceMessage : public ::testing::TestWithParam<MessageCase> {};

TEST_P(AdvanceMessage, NamesTheGamePlayedAndTheNextOne) {
  const MessageCase& c = GetParam();
  // The message is built from the step played and the step recommended for it, in English.
  EXPECT_EQ(advance_message(c.current, recommend_next_game(c.current), english_texts()), c.message);
}

// The last argument names each instance after its case, so those names must stay valid
// identifiers; expected texts are compared byte for byte, carriage returns and blanks included.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdvanceMessage,
    ::testing::Values(
        MessageCase{
            "function_5", step(105, 0),
            "You were playing the Individual Function Practice Game...Function 5...Calculate Value. \r\r"
            " You will be advanced to the Individual Function Practice Game...Function 5...Figure Formula "
            "and "
            "Calculate . "},
        MessageCase{"level_20_to_21", step(221, 2),
                    "You were playing the Algebra Game...Level 20...Figure Formula and Calculate . \r\r"
                    " You will be advanced to the Algebra Game...Quorvant LevelCalculate Value. "},
        MessageCase{"within_level_21", step(222, 0),
                    "You were playing the Algebra Game...Quorvant Level...Calculate Value. \r\r"
                    " You will be advanced to the Algebra Game...Quorvant LevelChoose Formula . "},
        MessageCase{"level_2_to_function_4", step(203, 2),
                    "You were playing the Algebra Game...Level 2...Figure Formula and Calculate . \r\r"
                    " You will be advanced to the Individual Function Practice Game...Function 4...Calculate "
                    "Value. "},
        MessageCase{
            "function_2_to_level_1", step(102, 2),
            "You were playing the Individual Function Practice Game...Function 2...Figure Formula and "
            "Calculate . \r\r You will be advanced to the Algebra Game...Level 1...Calculate Value. "}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace zenquo
