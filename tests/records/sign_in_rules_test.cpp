#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "history_fixture.h"
#include "records/history_file.h"
#include "records/sign_in_rules.h"

namespace zenquo {
namespace {

using testing::settings_for;
using testing::TempFolder;
using testing::write_file;

TEST(SignInRules, TypedNameChecks) {
  const std::vector<std::string> known = {"Ann", "Zo\xC3\xAB", "\xC3\x89mile", "Doe, Alex"};
  const std::string accepted;  // no refusal
  const struct {
    std::string typed;
    std::string message;
    std::string title;
  } cases[] = {
      {"", empty_name_message, empty_name_title},
      {"Al \"Ace\" Doe", unsafe_name_message, unsafe_name_title},
      {"Al\rDoe", unsafe_name_message, unsafe_name_title},
      {"Al\nDoe", unsafe_name_message, unsafe_name_title},
      {"Al\tDoe", unsafe_name_message, unsafe_name_title},
      {std::string("Al\0Doe", 6), unsafe_name_message, unsafe_name_title},
      {"Al\x7F", unsafe_name_message, unsafe_name_title},
      {"Al\xC2\x85", unsafe_name_message, unsafe_name_title},  // NEXT LINE, a control character
      {"ann", name_in_use_message, name_in_use_title},
      {"ANN", name_in_use_message, name_in_use_title},
      {"Ann", name_in_use_message, name_in_use_title},
      {"ZO\xC3\x8B", name_in_use_message, name_in_use_title},  // ZOË against Zoë
      {"\xC3\xA9mile", name_in_use_message, name_in_use_title},  // émile against Émile
      {"doe, alex", name_in_use_message, name_in_use_title},
      {"Ann ", accepted, accepted},
      {" Ann", accepted, accepted},
      {"Ann Lee", accepted, accepted},
      {"Lee, Ann", accepted, accepted},
      {"  ", accepted, accepted},
      {"Zo\xC3\xA9", accepted, accepted},  // Zoé is not Zoë
      {"Bj\xC3\xB6rk Gu\xC3\xB0mundsd\xC3\xB3ttir", accepted, accepted},
      {"\xE6\x9D\x8E \xE5\xA8\x9C", accepted, accepted},
  };
  for (const auto& c : cases) {
    const auto refusal = check_typed_name(c.typed, known);
    EXPECT_EQ(refusal ? refusal->message : accepted, c.message) << "[" << c.typed << "]";
    EXPECT_EQ(refusal ? refusal->title : accepted, c.title) << "[" << c.typed << "]";
  }
}

TEST(SignInRules, TheDesignedTexts) {
  EXPECT_EQ(check_typed_name("", {})->message, "You must enter your name to play!");
  EXPECT_EQ(check_typed_name("", {})->title, "Name");
  EXPECT_EQ(check_typed_name("ann", {"Ann"})->message,
            "Sorry, your first name is already being used by another player.  Please enter your first and last "
            "name.");
  EXPECT_EQ(check_typed_name("ann", {"Ann"})->title, "Name Error");
}

TEST(SignInRules, TheFirstKnownNameIsRefusedLikeAnyOther) {
  const std::vector<std::string> known = {"Ann", "Bob", "Carol"};
  for (const std::string& name : known) EXPECT_TRUE(check_typed_name(name, known).has_value()) << name;
  EXPECT_FALSE(check_typed_name("Dora", known).has_value());
  EXPECT_FALSE(check_typed_name("Ann", {}).has_value());
}

TEST(SignInRules, TypedSignInSetsTheNamesAndNothingElse) {
  const struct {
    std::string name;
    std::string first;
  } cases[] = {{"Alex Doe", "Alex"}, {"Alex", "Alex"}, {" Alex", ""}, {"Doe, Alex", "Doe,"}};
  for (const auto& c : cases) {
    GameSettings s;
    s.game_code = 207;
    sign_in_typed(s, c.name);
    EXPECT_EQ(s.player_name, c.name);
    EXPECT_EQ(s.first_name, c.first) << c.name;
    EXPECT_EQ(s.game_code, 207);
    EXPECT_TRUE(s.new_player);
  }
}

TEST(SignInRules, ListedSignInRestoresTheLastGame) {
  TempFolder folder;
  GameSettings s = settings_for(folder.file("vexdata.txt"));
  write_file(s.data_file_path,
             "\"Ann Lee\",\"03-01-2001\",105,#FALSE#,100,30,2\r\n"
             "\"Ann Lee\",\"03-02-2001\",212,#TRUE#,100,50,1\r\n");
  sign_in_listed(s, "Ann Lee");
  EXPECT_EQ(s.player_name, "Ann Lee");
  EXPECT_EQ(s.first_name, "Ann");
  EXPECT_EQ(s.game_code, 212);
  EXPECT_EQ(s.game_type, time_trial_game_type);
  EXPECT_EQ(s.hint_delay, 50);
  EXPECT_EQ(s.way_to_play, choose_formula);
  EXPECT_FALSE(s.new_player);
  EXPECT_TRUE(s.figure_tutorial_seen);
}

}  // namespace
}  // namespace zenquo
