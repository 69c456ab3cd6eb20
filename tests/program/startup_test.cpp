// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "catalogue/catalogue.h"
#include "program/startup.h"
#include "records/file_history_store.h"
#include "support/fakes.h"

namespace zenquo {
namespace {

namespace fs = std::filesystem;

// Start-up works on "vexdata.txt" in the current folder; each test gets a folder of its own.
class StartUp : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = fs::current_path();
    folder_ =
        fs::temp_directory_path() /
        ("zenquo_startup_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    fs::current_path(folder_);
  }
  void TearDown() override {
    fs::current_path(previous_);
    fs::remove_all(folder_);
  }
  static std::string file_text() {
    std::ifstream in("vexdata.txt", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  fs::path previous_;
  fs::path folder_;
  testing::ScriptedRandom random_;
};

TEST_F(StartUp, FirstRunCreatesAnEmptyHistoryFileAndGivesTheDefaults) {
  GameSettings settings;
  settings.game_code = 215;
  settings.way_to_play = figure_formula;
  settings.sound_on = false;
  settings.player_name = "Left Over";
  settings.data_file_path = "elsewhere.txt";
  settings.known_players = {"Someone"};

  FileHistoryStore history;
  EXPECT_TRUE(start_up(settings, random_, history));

  EXPECT_TRUE(fs::exists("vexdata.txt"));
  EXPECT_EQ(file_text(), "");
  EXPECT_EQ(settings.data_file_path, "vexdata.txt");
  EXPECT_TRUE(settings.known_players.empty());
  EXPECT_EQ(settings.game_code, 101);
  EXPECT_EQ(settings.way_to_play, calculate_value);
  EXPECT_EQ(settings.game_type, ten_problem_game);
  EXPECT_FALSE(settings.time_trial_game);
  EXPECT_EQ(settings.hint_delay, 30);
  EXPECT_TRUE(settings.sound_on);
  EXPECT_EQ(settings.player_name, "");
  EXPECT_EQ(settings.first_name, "");
  EXPECT_TRUE(settings.new_player);
  EXPECT_EQ(random_.seedings, 1);
  // The catalogue is ready: the practice menu and titles need the family formulas.
  EXPECT_FALSE(family_formulas()[1].empty());
  EXPECT_FALSE(family_formulas()[21].empty());
}

TEST_F(StartUp, ReadsTheKnownPlayersOfAnExistingFileAndLeavesItUnchanged) {
  const std::string lines =
      "\"Ann\",\"03-07-2001\",101,#FALSE#,900,30,0\r\n"
      "\"ann\",\"03-07-2001\",101,#FALSE#,800,30,0\r\n"
      "\"Bob Lee\",\"03-08-2001\",205,#TRUE#,1200,40,2\r\n"
      "\"Ann\",\"03-09-2001\",102,#FALSE#,700,30,0\r\n";
  { std::ofstream("vexdata.txt", std::ios::binary) << lines; }
  GameSettings settings;

  FileHistoryStore history;
  EXPECT_TRUE(start_up(settings, random_, history));

  EXPECT_EQ(settings.known_players, (std::vector<std::string>{"Ann", "ann", "Bob Lee"}));
  EXPECT_EQ(file_text(), lines);
  // Known players are only listed; nobody's settings are restored before sign-in.
  EXPECT_EQ(settings.game_code, 101);
  EXPECT_FALSE(settings.time_trial_game);
}

// The start-up reaches the history only through its store: a history kept elsewhere lists its
// players, each once in the order first met, and no file appears in the current folder; a
// history that cannot take games says so.
TEST_F(StartUp, ReadsTheKnownPlayersThroughTheHistoryStore) {
  const struct {
    std::vector<const char*> players;  // of the kept games, in order
    bool full;
    std::vector<std::string> known;
  } cases[] = {
      {{}, false, {}},
      {{"Ann", "ann", "Bob Lee", "Ann"}, false, {"Ann", "ann", "Bob Lee"}},
      {{"Zo\xC3\xAB", "", "Zo\xC3\xAB", "Sam"}, false, {"Zo\xC3\xAB", "Sam"}},
      {{"Sam"}, true, {"Sam"}},
  };
  for (const auto& c : cases) {
    testing::FakeHistory history;
    for (const char* name : c.players) history.games.push_back({name, {2001, 3, 7}, 205, true, 900, 40, 2});
    history.full = c.full;
    GameSettings settings;
    EXPECT_EQ(start_up(settings, random_, history), !c.full) << c.known.size();
    EXPECT_EQ(settings.known_players, c.known);
    EXPECT_FALSE(fs::exists("vexdata.txt"));
    EXPECT_EQ(settings.game_code, 101);
  }
}

}  // namespace
}  // namespace zenquo
