#include <gtest/gtest.h>

#include "app/menus.h"

namespace zenquo {
namespace {

int checked_count(const auto& items) {
  int n = 0;
  for (const auto& item : items) n += item.checked;
  return n;
}

TEST(RefreshMenus, ChooseFormulaIsOfferedExactlyAboveLevelOne) {
  for (int code : {101, 110, 121, 202, 203, 215, 222}) {
    GameSettings s;
    s.game_code = static_cast<std::int16_t>(code);
    MenuState m;
    refresh_menus(s, m);
    EXPECT_EQ(m.ways_play[choose_formula].enabled, code > 202) << code;
    EXPECT_TRUE(m.ways_play[calculate_value].enabled);
    EXPECT_TRUE(m.ways_play[figure_formula].enabled);
  }
}

TEST(RefreshMenus, ChooseFormulaLocksPracticeGamesAndLevelsOneAndTwo) {
  GameSettings s;
  s.game_code = 205;
  s.way_to_play = choose_formula;
  MenuState m;
  refresh_menus(s, m);
  EXPECT_FALSE(m.individual_submenu_enabled);
  EXPECT_FALSE(m.levelxy[1].enabled);
  EXPECT_FALSE(m.levelxy[2].enabled);
  for (int n = 3; n <= 21; ++n) EXPECT_TRUE(m.levelxy[n].enabled) << n;

  // Switching the way to play first makes them available again.
  apply_menu_command(s, {MenuCommand::way, calculate_value});
  refresh_menus(s, m);
  EXPECT_TRUE(m.individual_submenu_enabled);
  EXPECT_TRUE(m.levelxy[1].enabled);
  EXPECT_TRUE(m.levelxy[2].enabled);
}

TEST(RefreshMenus, HintDelayOnlyWhenTheFormulaMustBeFigured) {
  for (int way = 0; way < 3; ++way) {
    GameSettings s;
    s.game_code = 210;
    s.way_to_play = static_cast<std::int16_t>(way);
    MenuState m;
    refresh_menus(s, m);
    EXPECT_EQ(m.hint_delay_submenu_enabled, way == figure_formula) << way;
  }
}

TEST(RefreshMenus, TimeTrialRaisesShortHintDelaysForGood) {
  GameSettings s;
  s.way_to_play = figure_formula;
  apply_menu_command(s, {MenuCommand::hint_delay, 1});  // 10 seconds
  ASSERT_EQ(s.hint_delay, 10);
  apply_menu_command(s, {MenuCommand::time_trial});
  MenuState m;
  refresh_menus(s, m);
  EXPECT_EQ(s.hint_delay, 30);
  for (int i = 0; i <= 4; ++i) EXPECT_FALSE(m.hint_delay[i].enabled) << i;
  for (int i = 5; i <= 12; ++i) EXPECT_TRUE(m.hint_delay[i].enabled) << i;
  EXPECT_TRUE(m.hint_delay[5].checked);

  apply_menu_command(s, {MenuCommand::ten_problem});
  refresh_menus(s, m);
  EXPECT_EQ(s.hint_delay, 30);
  for (int i = 0; i <= 12; ++i) EXPECT_TRUE(m.hint_delay[i].enabled) << i;
}

TEST(RefreshMenus, ExactlyOneCheckPerGroup) {
  const struct { int code; int way; int type; int delay; bool sound; } cases[] = {
      {101, 0, 1, 30, true}, {222, 2, 2, 1000, false}, {207, 1, 3, 5, true}, {115, 2, 1, 60, false},
  };
  for (const auto& c : cases) {
    GameSettings s;
    s.game_code = static_cast<std::int16_t>(c.code);
    s.way_to_play = static_cast<std::int16_t>(c.way);
    apply_menu_command(s, {c.type == 1 ? MenuCommand::ten_problem : c.type == 2 ? MenuCommand::time_trial : MenuCommand::combat});
    s.hint_delay = static_cast<std::int16_t>(c.delay);
    s.sound_on = c.sound;
    MenuState m;
    refresh_menus(s, m);
    SCOPED_TRACE(c.code);
    EXPECT_EQ(checked_count(m.levelxy) + checked_count(m.functionxy), 1);
    EXPECT_EQ(is_practice_code(c.code) ? m.functionxy[c.code - 101].checked : m.levelxy[c.code - 201].checked, true);
    EXPECT_EQ(checked_count(m.ways_play), 1);
    EXPECT_TRUE(m.ways_play[c.way].checked);
    EXPECT_EQ(checked_count(m.hint_delay), 1);
    EXPECT_EQ(checked_count(m.sound_control), 1);
    EXPECT_EQ(m.sound_control[0].checked, c.sound);
    EXPECT_EQ(m.ten_problem.checked + m.time_trial.checked + m.combat.checked, 1);
    EXPECT_EQ(m.combat.checked, c.type == 3);
    EXPECT_EQ(m.time_trial.checked, c.type == 2);
  }
}

TEST(MenuCommands, EverySettingsCommandButSoundReloadsTheBoard) {
  GameSettings s;
  EXPECT_EQ(apply_menu_command(s, {MenuCommand::level, 21}), CommandEffect::reload_board);
  EXPECT_EQ(s.game_code, 222);
  EXPECT_EQ(apply_menu_command(s, {MenuCommand::function, 20}), CommandEffect::reload_board);
  EXPECT_EQ(s.game_code, 121);
  EXPECT_EQ(apply_menu_command(s, {MenuCommand::combat}), CommandEffect::reload_board);
  EXPECT_EQ(s.game_type, combat_game_type);
  EXPECT_TRUE(s.combat_game);
  EXPECT_FALSE(s.time_trial_game);
  EXPECT_EQ(apply_menu_command(s, {MenuCommand::hint_delay, 12}), CommandEffect::reload_board);
  EXPECT_EQ(s.hint_delay, 1000);
  EXPECT_EQ(apply_menu_command(s, {MenuCommand::hint_delay, 0}), CommandEffect::reload_board);
  EXPECT_EQ(s.hint_delay, 5);

  const GameSettings before = s;
  EXPECT_EQ(apply_menu_command(s, {MenuCommand::sound_off}), CommandEffect::none);
  EXPECT_FALSE(s.sound_on);
  EXPECT_EQ(apply_menu_command(s, {MenuCommand::sound_on}), CommandEffect::none);
  EXPECT_TRUE(s.sound_on);
  EXPECT_EQ(s.game_code, before.game_code);
  EXPECT_EQ(s.hint_delay, before.hint_delay);
}

TEST(MenuCaptions, ScreensDifferWhereTheyShould) {
  EXPECT_EQ(level_caption(MenuScreen::board, 1), "Level 1  either of two functions");
  EXPECT_EQ(level_caption(MenuScreen::summary, 1), "Level  1  Either of two functions.");
  EXPECT_EQ(level_caption(MenuScreen::board, 6), "Level 6-  any of seven functions");
  EXPECT_EQ(level_caption(MenuScreen::summary, 8), "Level 8 -  any of nine functions");
  EXPECT_EQ(level_caption(MenuScreen::summary, 21), "Level 21 - Quorvant! More Parameters");
  EXPECT_EQ(hint_delay_caption(MenuScreen::board, 0), "5  Seconds");
  EXPECT_EQ(hint_delay_caption(MenuScreen::board, 5), "30 seconds");
  EXPECT_EQ(hint_delay_caption(MenuScreen::summary, 5), "30 Seconds");
  EXPECT_EQ(hint_delay_caption(MenuScreen::board, 11), "60 Seconds");
  EXPECT_EQ(hint_delay_caption(MenuScreen::board, 12), "No Hint");
  EXPECT_EQ(function_caption(8), "Function 9  z = ax \u00b2 + b  or  z = ay\u00b2  + b");
  EXPECT_EQ(help_entries(MenuScreen::board)[1].caption, " General Description");
  EXPECT_EQ(help_entries(MenuScreen::summary)[1].caption, "General Description");
  EXPECT_EQ(help_entries(MenuScreen::summary)[5].caption, "What Is Algebra?");
}

}  // namespace
}  // namespace zenquo
