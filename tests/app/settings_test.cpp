// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "app/game_settings.h"

namespace zenquo {
namespace {

// A default-constructed GameSettings is the start-up state: level code 101, a ten-problem game
// with both type flags off, 30 for hint_delay, sound on, and a data file named without any folder.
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

// The game type and its two flags must never disagree, whatever was selected before.
TEST(GameSettings, SetGameTypeDerivesBothFlags) {
  const struct {
    GameType type;
    bool time_trial;
    bool combat;
  } cases[] = {
      {ten_problem_game, false, false},
      {time_trial_game_type, true, false},
      {combat_game_type, false, true},
  };
  // Every ordered pair of types is tried, including one type set twice, so any flag left over from
  // the previous type would show up.
  for (const auto& before : cases) {
    for (const auto& c : cases) {
      GameSettings s;
      set_game_type(s, before.type);
      set_game_type(s, c.type);
      EXPECT_EQ(s.game_type, c.type) << "from " << before.type;
      EXPECT_EQ(s.time_trial_game, c.time_trial) << "from " << before.type << " to " << c.type;
      EXPECT_EQ(s.combat_game, c.combat) << "from " << before.type << " to " << c.type;
    }
  }
}

// The two code ranges are offset differently: 105 gives level 5, but 202 gives 1 and 222 gives 21.
// first_name_of keeps the text before the first blank, so a leading blank yields an empty name.
TEST(GameSettings, LevelNumbersAndFirstNames) {
  EXPECT_EQ(level_number(105), 5);
  EXPECT_EQ(level_number(202), 1);
  EXPECT_EQ(level_number(222), 21);
  EXPECT_EQ(first_name_of("Alex Doe"), "Alex");
  EXPECT_EQ(first_name_of("Alex"), "Alex");
  EXPECT_EQ(first_name_of(" Alex"), "");
  EXPECT_EQ(first_name_of(""), "");
}

// Each end of the two ranges of game codes, and the code just beyond it.
TEST(GameSettings, ValidGameCodes) {
  // The valid codes are 101 to 121 and 202 to 222, so 201 is out even though it lies in the second
  // hundred.
  const struct {
    int code;
    bool valid;
  } cases[] = {
      {100, false}, {101, true}, {121, true}, {122, false},
      {201, false}, {202, true}, {222, true}, {223, false},
  };
  for (const auto& c : cases) EXPECT_EQ(is_valid_game_code(c.code), c.valid) << c.code;
}

}  // namespace
}  // namespace zenquo
