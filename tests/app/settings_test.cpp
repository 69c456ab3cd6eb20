#include <gtest/gtest.h>

#include "app/game_settings.h"

namespace zenquo {
namespace {

TEST(GameSettings, StartUpDefaultsPlayFunctionOneCalculateValueTenProblems) {
  GameSettings s;
  EXPECT_EQ(s.game_code, 101);
  EXPECT_EQ(s.way_to_play, calculate_value);
  EXPECT_EQ(s.game_type, ten_problem_game);
  EXPECT_FALSE(s.time_trial_game);
  EXPECT_FALSE(s.combat_game);
  EXPECT_EQ(s.hint_delay, 30);
  EXPECT_TRUE(s.sound_on);
  EXPECT_TRUE(s.new_player);
  EXPECT_FALSE(s.figure_tutorial_seen);
  EXPECT_EQ(s.data_file_path, "vexdata.txt");
}

TEST(GameSettings, TitlesAndCaptionsKeepTheirBlanks) {
  GameSettings s;
  s.family_formulas[1] = "z = Maximum(x,y) or z = Minimum(x,y)";
  const struct { int code; std::string title; std::string caption; } cases[] = {
      {101, "Practice Game" + std::string(15, ' ') + "z = Maximum(x,y) or z = Minimum(x,y)",
       "Zenquo" + std::string(14, ' ') + "Practice Game" + std::string(15, ' ') + "z = Maximum(x,y) or z = Minimum(x,y)"},
      {202, "Algebra Game" + std::string(26, ' ') + "Either of two functions",
       "Zenquo" + std::string(23, ' ') + "Algebra Game" + std::string(26, ' ') + "Either of two functions"},
      {203, "Algebra Game" + std::string(26, ' ') + "Any 1 of  3 functions",
       "Zenquo" + std::string(23, ' ') + "Algebra Game" + std::string(26, ' ') + "Any 1 of  3 functions"},
      {205, "Algebra Game" + std::string(26, ' ') + "Any 1 of  5 functions",
       "Zenquo" + std::string(23, ' ') + "Algebra Game" + std::string(26, ' ') + "Any 1 of  5 functions"},
      {222, "Algebra Game" + std::string(26, ' ') + "Quorvant Level",
       "Zenquo" + std::string(23, ' ') + "Algebra Game" + std::string(26, ' ') + "Quorvant Level"},
  };
  for (const auto& c : cases) {
    s.game_code = static_cast<std::int16_t>(c.code);
    EXPECT_EQ(game_title(s), c.title) << c.code;
    EXPECT_EQ(window_caption(s), c.caption) << c.code;
  }
}

TEST(GameSettings, LevelNumbersAndFirstNames) {
  EXPECT_EQ(level_number(105), 5);
  EXPECT_EQ(level_number(202), 1);
  EXPECT_EQ(level_number(222), 21);
  EXPECT_EQ(first_name_of("Alex Doe"), "Alex");
  EXPECT_EQ(first_name_of("Alex"), "Alex");
  EXPECT_EQ(first_name_of(" Alex"), "");
  EXPECT_EQ(first_name_of(""), "");
}

TEST(GameSettings, ValidGameCodes) {
  for (int code = 90; code < 240; ++code) {
    const bool expected = (code >= 101 && code <= 121) || (code >= 202 && code <= 222);
    EXPECT_EQ(is_valid_game_code(code), expected) << code;
  }
}

}  // namespace
}  // namespace zenquo
