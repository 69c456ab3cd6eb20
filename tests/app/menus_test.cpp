// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <iterator>

#include "app/menus.h"

namespace zenquo {
namespace {

// Counts the entries of a menu group whose checked flag is set; a bool adds 0 or 1, so the count
// tells whether a group behaves like a single-choice group.
int checked_count(const auto& items) {
  int n = 0;
  for (const auto& item : items) n += item.checked;
  return n;
}

// With code - 201 giving the level, 202 is level 1 and 203 is level 2. Every practice code (1xx)
// lies below 202, so Choose Formula is off for practice games as well as for level 1. The other
// two ways are expected to stay on for every code.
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

// Code 205 is level 4, which is allowed under Choose Formula. While that way is chosen, the
// practice submenu and levels 1 and 2 are greyed out. Levels 3 to 21 stay enabled, and levelxy is
// indexed by level number from 1.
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
  // apply_menu_command is given only the settings, so the MenuState must be rebuilt by calling
  // refresh_menus again before the re-enabled entries can be seen.
  refresh_menus(s, m);
  EXPECT_TRUE(m.individual_submenu_enabled);
  EXPECT_TRUE(m.levelxy[1].enabled);
  EXPECT_TRUE(m.levelxy[2].enabled);
}

// The loop casts 0, 1 and 2 to WayToPlay, following the index order that way_caption uses: 0 is
// Calculate Value, 1 is Choose Formula and 2 is Figure Formula and Calculate. Only the last of
// these enables the Hint Delay submenu.
TEST(RefreshMenus, HintDelayOnlyWhenTheFormulaMustBeFigured) {
  for (int way = 0; way < 3; ++way) {
    GameSettings s;
    s.game_code = 210;
    s.way_to_play = static_cast<WayToPlay>(way);
    MenuState m;
    refresh_menus(s, m);
    EXPECT_EQ(m.hint_delay_submenu_enabled, way == figure_formula) << way;
  }
}

// A short hint delay does not survive a switch to a Time Trial Game. The delay is lifted to 30
// seconds, and the entries below 30 seconds are greyed out. Going back to a Ten Problem Game
// re-enables those entries but leaves the delay at 30.
TEST(RefreshMenus, TimeTrialRaisesShortHintDelaysForGood) {
  GameSettings s;
  s.way_to_play = figure_formula;
  // Hint delay entries step by 5 seconds from 5 at index 0. Index 1 is therefore 10 seconds, index
  // 5 is 30 and index 11 is 60. Index 12, "No Hint", is stored as 1000.
  apply_menu_command(s, {MenuCommand::hint_delay, 1});  // 10 seconds
  ASSERT_EQ(s.hint_delay, 10);
  apply_menu_command(s, {MenuCommand::time_trial});
  MenuState m;
  refresh_menus(s, m);
  // Once the menus are refreshed, the delay reads 30. Entries 0 to 4 (5 to 25 s) are disabled, and
  // entry 5 (30 s) carries the check.
  EXPECT_EQ(s.hint_delay, 30);
  for (int i = 0; i <= 4; ++i) EXPECT_FALSE(m.hint_delay[i].enabled) << i;
  for (int i = 5; i <= 12; ++i) EXPECT_TRUE(m.hint_delay[i].enabled) << i;
  EXPECT_TRUE(m.hint_delay[5].checked);

  // Returning to a Ten Problem Game does not restore the earlier 10 seconds.
  apply_menu_command(s, {MenuCommand::ten_problem});
  refresh_menus(s, m);
  EXPECT_EQ(s.hint_delay, 30);
  for (int i = 0; i <= 12; ++i) EXPECT_TRUE(m.hint_delay[i].enabled) << i;
}

// Each case is a game code, a way index, a game type (1 Ten Problem, 2 Time Trial, 3 Combat), a
// hint delay in seconds (1000 meaning No Hint) and the sound setting.
TEST(RefreshMenus, ExactlyOneCheckPerGroup) {
  const struct {
    int code;
    int way;
    int type;
    int delay;
    bool sound;
  } cases[] = {
      {101, 0, 1, 30, true},
      {222, 2, 2, 1000, false},
      {207, 1, 3, 5, true},
      {115, 2, 1, 60, false},
  };
  for (const auto& c : cases) {
    GameSettings s;
    s.game_code = static_cast<std::int16_t>(c.code);
    s.way_to_play = static_cast<WayToPlay>(c.way);
    // The game type is applied before the delay is written. As a result, a command's own change to
    // the delay cannot override the case's delay, such as 5 seconds under Combat.
    apply_menu_command(s, {c.type == 1   ? MenuCommand::ten_problem
                           : c.type == 2 ? MenuCommand::time_trial
                                         : MenuCommand::combat});
    s.hint_delay = static_cast<std::int16_t>(c.delay);
    s.sound_on = c.sound;
    MenuState m;
    refresh_menus(s, m);
    SCOPED_TRACE(c.code);
    // A game code is either a level code (2xx) or a practice code (1xx), so the level and function
    // groups together must hold exactly one check.
    EXPECT_EQ(checked_count(m.levelxy) + checked_count(m.functionxy), 1);
    // Practice code 115 maps to functionxy[14], and level code 222 maps to levelxy[21].
    EXPECT_EQ(is_practice_code(c.code) ? m.functionxy[c.code - 101].checked : m.levelxy[c.code - 201].checked,
              true);
    EXPECT_EQ(checked_count(m.ways_play), 1);
    EXPECT_TRUE(m.ways_play[c.way].checked);
    EXPECT_EQ(checked_count(m.hint_delay), 1);
    EXPECT_EQ(checked_count(m.sound_control), 1);
    // Index 0 of the sound group is "On", so its check must follow sound_on.
    EXPECT_EQ(m.sound_control[0].checked, c.sound);
    // The three game-type entries act as one group, and exactly one of them is checked.
    EXPECT_EQ(m.ten_problem.checked + m.time_trial.checked + m.combat.checked, 1);
    EXPECT_EQ(m.combat.checked, c.type == 3);
    EXPECT_EQ(m.time_trial.checked, c.type == 2);
  }
}

// A level number n gives code 201 + n, and a function index i gives 101 + i. So level 21 becomes
// 222 and function 20 becomes 121.
TEST(MenuCommands, EverySettingsCommandButSoundReloadsTheBoard) {
  GameSettings s;
  EXPECT_EQ(apply_menu_command(s, {MenuCommand::level, 21}), CommandEffect::reload_board);
  EXPECT_EQ(s.game_code, 222);
  EXPECT_EQ(apply_menu_command(s, {MenuCommand::function, 20}), CommandEffect::reload_board);
  EXPECT_EQ(s.game_code, 121);
  EXPECT_EQ(apply_menu_command(s, {MenuCommand::combat}), CommandEffect::reload_board);
  // Choosing Combat sets both the game type and the combat flag, and it clears the time-trial
  // flag.
  EXPECT_EQ(s.game_type, combat_game_type);
  EXPECT_TRUE(s.combat_game);
  EXPECT_FALSE(s.time_trial_game);
  // Hint delay index 12 is stored as 1000, and index 0 is stored as 5 seconds.
  EXPECT_EQ(apply_menu_command(s, {MenuCommand::hint_delay, 12}), CommandEffect::reload_board);
  EXPECT_EQ(s.hint_delay, 1000);
  EXPECT_EQ(apply_menu_command(s, {MenuCommand::hint_delay, 0}), CommandEffect::reload_board);
  EXPECT_EQ(s.hint_delay, 5);

  // Taking a snapshot first shows that the sound commands report no reload and leave the game code
  // and the delay untouched.
  const GameSettings before = s;
  EXPECT_EQ(apply_menu_command(s, {MenuCommand::sound_off}), CommandEffect::none);
  EXPECT_FALSE(s.sound_on);
  EXPECT_EQ(apply_menu_command(s, {MenuCommand::sound_on}), CommandEffect::none);
  EXPECT_TRUE(s.sound_on);
  EXPECT_EQ(s.game_code, before.game_code);
  EXPECT_EQ(s.hint_delay, before.hint_delay);
}

// Settings > Time: each entry sets its allowance, checks itself alone and starts a new game, and
// the allowance stretches the designed times by its factor.
TEST(MenuCommands, EachTimeEntrySetsItsAllowance) {
  // Each case is a Time menu index, the allowance it selects, its English caption, the factor
  // applied to the designed times and the same allowance in tenths. "No time limit" gives both a
  // factor and a tenths value of 0.
  const struct {
    int index;
    TimeAllowance allowance;
    const char* caption;
    double factor;
    int tenths;
  } cases[] = {
      {0, TimeAllowance::normal, "Normal", 1, 10},
      {1, TimeAllowance::one_and_a_half, "1.5 \u00d7", 1.5, 15},
      {2, TimeAllowance::twice, "2 \u00d7", 2, 20},
      {3, TimeAllowance::three_times, "3 \u00d7", 3, 30},
      {4, TimeAllowance::unlimited, "No time limit", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    GameSettings s;
    // The starting allowance always differs from the one the entry selects: twice for every entry
    // except index 2, which selects twice and so starts from normal.
    s.time_allowance = c.index == 2 ? TimeAllowance::normal : TimeAllowance::twice;
    EXPECT_EQ(apply_menu_command(s, {MenuCommand::time, c.index}), CommandEffect::reload_board);
    EXPECT_EQ(s.time_allowance, c.allowance);
    MenuState m;
    refresh_menus(s, m);
    EXPECT_EQ(checked_count(m.time), 1);
    EXPECT_TRUE(m.time[static_cast<std::size_t>(c.index)].checked);
    EXPECT_EQ(time_caption(c.index, english_texts()), c.caption);
    EXPECT_EQ(time_factor(c.allowance), c.factor);
    EXPECT_EQ(time_allowance_tenths(c.allowance), c.tenths);
    TimeAllowance back = TimeAllowance::normal;
    // Tenths are converted back to an allowance, and the result must match the case for each of
    // the five valid values.
    EXPECT_TRUE(time_allowance_from_tenths(c.tenths, back));
    EXPECT_EQ(back, c.allowance);
    // Only the normal allowance keeps the designed timing.
    EXPECT_EQ(designed_timing(c.allowance), c.index == 0);
  }
  // Index 5 lies past the last Time entry. It reports no effect and leaves the allowance at
  // normal.
  GameSettings s;
  EXPECT_EQ(apply_menu_command(s, {MenuCommand::time, 5}), CommandEffect::none);
  EXPECT_EQ(s.time_allowance, TimeAllowance::normal);
  // Values other than 0, 10, 15, 20 and 30 are rejected, including negatives and values between
  // the valid steps, such as 25.
  for (long tenths : {-10L, 1L, 5L, 25L, 40L}) {
    TimeAllowance back = TimeAllowance::twice;
    EXPECT_FALSE(time_allowance_from_tenths(tenths, back)) << tenths;
  }
}

// Levels 1 to 7, help entries 1 and 5, and the 30-second hint delay are written differently on the
// board and on the summary screen.
TEST(MenuCaptions, ScreensDifferWhereTheyShould) {
  EXPECT_EQ(level_caption(MenuScreen::board, 1, english_texts()), "Level 1  either of two functions");
  EXPECT_EQ(level_caption(MenuScreen::summary, 1, english_texts()), "Level  1  Either of two functions.");
  EXPECT_EQ(level_caption(MenuScreen::board, 6, english_texts()), "Level 6-  any of seven functions");
  EXPECT_EQ(level_caption(MenuScreen::summary, 8, english_texts()), "Level 8 -  any of nine functions");
  EXPECT_EQ(level_caption(MenuScreen::summary, 21, english_texts()), "Level 21 - Quorvant! More Parameters");
  EXPECT_EQ(hint_delay_caption(MenuScreen::board, 0, english_texts()), "5  Seconds");
  EXPECT_EQ(hint_delay_caption(MenuScreen::board, 5, english_texts()), "30 seconds");
  EXPECT_EQ(hint_delay_caption(MenuScreen::summary, 5, english_texts()), "30 Seconds");
  EXPECT_EQ(hint_delay_caption(MenuScreen::board, 11, english_texts()), "60 Seconds");
  EXPECT_EQ(hint_delay_caption(MenuScreen::board, 12, english_texts()), "No Hint");
  EXPECT_EQ(function_caption(8, english_texts()), "Function 9  z = ax \u00b2 + b  or  z = ay\u00b2  + b");
  EXPECT_EQ(help_entries(MenuScreen::board, english_texts())[1].caption, " General Description");
  EXPECT_EQ(help_entries(MenuScreen::summary, english_texts())[1].caption, "General Description");
  EXPECT_EQ(help_entries(MenuScreen::summary, english_texts())[5].caption, "What Is Algebra?");
}

// Every caption of both menu bars, character for character: doubled, missing and leading blanks
// and the superscript characters are what the player reads.
TEST(MenuCaptions, EveryCaptionOfBothScreens) {
  // Slot 0 is empty, so each level n can be looked up at index n.
  const char* const board_levels[22] = {
      "",
      "Level 1  either of two functions",
      "Level 2  any of three functions",
      "Level 3  any of four functions",
      "Level 4  any of five functions",
      "Level 5 - any of six functions",
      "Level 6-  any of seven functions",
      "Level 7 - any of eight functions",
      "Level 8 -  any of nine functions",
      "Level 9 - any of ten functions",
      "Level 10 - any of 11 functions",
      "Level 11 -  any of 12 functions",
      "Level 12 -  any of 13 functions",
      "Level 13 -  any of 14 functions",
      "Level 14 -  any of 15 functions",
      "Level 15 -  any of 16 functions",
      "Level 16 -  any of 17 functions",
      "Level 17 -  any of 18 functions",
      "Level 18 -  any of 19 functions",
      "Level 19 -  any of 20 functions",
      "Level 20 -  any of 21 functions",
      "Level 21 - Quorvant! More Parameters",
  };
  // The summary screen has its own captions only for levels 1 to 7.
  const char* const summary_levels[8] = {
      "",
      "Level  1  Either of two functions.",
      "Level  2  Any of three functions",
      "Level  3  Any of four functions",
      "Level  4  Any of five functions",
      "Level  5  Any of six functions",
      "Level  6  Any of seven functions",
      "Level  7  Any of eight functions",
  };
  // From level 8 on, the summary screen shows the board's caption.
  for (int n = 1; n <= 21; ++n) {
    EXPECT_EQ(level_caption(MenuScreen::board, n, english_texts()), board_levels[n]) << n;
    EXPECT_EQ(level_caption(MenuScreen::summary, n, english_texts()),
              n <= 7 ? summary_levels[n] : board_levels[n])
        << n;
  }

  // Function indices start at 0, so index i is labelled "Function i + 1". For example, index 8 is
  // Function 9.
  const char* const functions[21] = {
      "Function 1  z = Maximum(x,y) or z =Minimum(x,y)",
      "Function 2  z = Maximum( |x| , |y| ) or z = Minimum( |x| , |y| )",
      "Function 3  Average, z = (x + y)/2  Drop Remainder",
      "Function 4  Average of Absolute Values, z = ( | x |  + | y| )/2",
      "Function 5  z = x/y  or  z = y/x  Drop Remainder",
      "Function 6  z = |x|/y  or  z = |y|/x  Drop Remainder",
      "Function 7  z = ax + b  or  z = ay + b",
      "Function 8   z = a|x| + b  or  z = a|y| + b",
      "Function 9  z = ax \u00b2 + b  or  z = ay\u00b2  + b",
      "Function 10  z = axy+ b",
      "Function 11   z = a|xy|+ b",
      "Function 12  z = x\u00b2/y  or  z = y\u00b2/x  Drop Remainder",
      "Function 13  z = x\u00b3/y  or  z = y\u00b3/x  Drop Remainder",
      "Function 14  z = |x\u00b3|/y  or  z = |y\u00b3|/x  Drop Remainder",
      "Function 15  z = ax \u00b3+ b  or  z = ay\u00b3 + b",
      "Function 16   z = a|x| \u00b3+ b  or  z = a|y|\u00b3 + b",
      "Function 17  z = ax + by + c",
      "Function 18   z = a|x| + b|y|+ c",
      "Function 19  z = ax \u00b2 + by\u00b2 + c",
      "Function 20  z = ax \u00b3+ by\u00b3+ c",
      "Function 21  z = a|x| \u00b3+ b|y|\u00b3+ c",
  };
  for (int i = 0; i <= 20; ++i) EXPECT_EQ(function_caption(i, english_texts()), functions[i]) << i;

  // The delays are listed in entry order, from 5 seconds at index 0 to "No Hint" at 12.
  const char* const delays[13] = {"5  Seconds", "10 Seconds", "15 Seconds", "20 Seconds", "25 Seconds",
                                  "30 seconds", "35 Seconds", "40 Seconds", "45 Seconds", "50 Seconds",
                                  "55 Seconds", "60 Seconds", "No Hint"};
  // Only entry 5 differs between the screens: the board writes "seconds" with a lower-case s.
  for (int i = 0; i <= 12; ++i) {
    EXPECT_EQ(hint_delay_caption(MenuScreen::board, i, english_texts()), delays[i]) << i;
    EXPECT_EQ(hint_delay_caption(MenuScreen::summary, i, english_texts()), i == 5 ? "30 Seconds" : delays[i])
        << i;
  }

  EXPECT_EQ(way_caption(0, english_texts()), "Calculate Value");
  EXPECT_EQ(way_caption(1, english_texts()), "Choose Formula");
  EXPECT_EQ(way_caption(2, english_texts()), "Figure Formula and Calculate");
  EXPECT_EQ(sound_caption(0, english_texts()), "On");
  EXPECT_EQ(sound_caption(1, english_texts()), "Off");
  // These captions are checked through their source form, the untranslated text held in menu_text.
  EXPECT_STREQ(menu_text::ten_problem.source, "Ten Problem Game");
  EXPECT_STREQ(menu_text::time_trial.source, "Time Trial Game");
  EXPECT_STREQ(menu_text::combat.source, "Combat! Zenquo Game");

  EXPECT_STREQ(menu_text::level_menu.source, "Level");
  EXPECT_STREQ(menu_text::algebra_game_menu.source, "Algebra Game");
  EXPECT_STREQ(menu_text::individual_menu.source, "Individual Function Practice Game");
  EXPECT_STREQ(menu_text::ways_menu.source, "Ways To Play");
  EXPECT_STREQ(menu_text::options_menu.source, "Options");
  EXPECT_STREQ(menu_text::settings_menu.source, "Settings");
  EXPECT_STREQ(menu_text::sound_menu.source, "Sound");
  EXPECT_STREQ(menu_text::hint_delay_menu.source, "Hint Delay");
  EXPECT_STREQ(menu_text::help_menu.source, "Help");
  EXPECT_STREQ(menu_text::glossary_menu.source, "Glossary");
  EXPECT_STREQ(menu_text::exit_menu.source, "Exit");

  // Each help entry carries its board caption, its summary caption and the command that choosing
  // it runs.
  struct Help {
    const char* board;
    const char* summary;
    MenuCommand command;
  };
  // Eight entries open a help topic by number. "About Zenquo" runs the about command with index 0.
  const Help help[] = {
      {"Instructions For Beginners", "Instructions For Beginners", {MenuCommand::help, 1}},
      {" General Description", "General Description", {MenuCommand::help, 16}},
      {"Scoring", "Scoring", {MenuCommand::help, 17}},
      {"Combat! Game Instructions", "Combat! Game Instructions", {MenuCommand::help, 21}},
      {"Browsing (recommended)", "Browsing (recommended)", {MenuCommand::help, 7}},
      {"What is algebra?", "What Is Algebra?", {MenuCommand::help, 12}},
      {"Why Play?", "Why Play?", {MenuCommand::help, 18}},
      {"Game Tips and Strategies", "Game Tips and Strategies", {MenuCommand::help, 20}},
      {"About Zenquo", "About Zenquo", {MenuCommand::about, 0}},
  };
  const auto board_help = help_entries(MenuScreen::board, english_texts());
  const auto summary_help = help_entries(MenuScreen::summary, english_texts());
  ASSERT_EQ(board_help.size(), std::size(help));
  ASSERT_EQ(summary_help.size(), std::size(help));
  // The summary entries are compared by topic index only, while the board entries are compared by
  // both kind and index.
  for (std::size_t i = 0; i < std::size(help); ++i) {
    EXPECT_EQ(board_help[i].caption, help[i].board) << i;
    EXPECT_EQ(summary_help[i].caption, help[i].summary) << i;
    EXPECT_EQ(board_help[i].command.kind, help[i].command.kind) << i;
    EXPECT_EQ(board_help[i].command.index, help[i].command.index) << i;
    EXPECT_EQ(summary_help[i].command.index, help[i].command.index) << i;
  }
  // The glossary has two entries, which open help topics 2 and 3.
  const auto glossary = glossary_entries(english_texts());
  ASSERT_EQ(glossary.size(), 2u);
  EXPECT_EQ(glossary[0].caption, "Absolute Value");
  EXPECT_EQ(glossary[0].command.index, 2);
  EXPECT_EQ(glossary[1].caption, "Drop Remainder");
  EXPECT_EQ(glossary[1].command.index, 3);
}

// The practice of weak functions is a Ten Problem Game; choosing another game or game type ends
// it, while the way to play, the hint delay and a Ten Problem Game keep it. The game chosen before
// keeps its code, and while practising no level or function is checked.
TEST(Menus, PractiseMyWeakFunctions) {
  // Each case pairs a menu command with whether weak-function practice should still be on after
  // it.
  struct Case {
    MenuCommand command;
    bool still_practising;
  };
  const Case cases[] = {
      {{MenuCommand::level, 3}, false},     {{MenuCommand::function, 4}, false},
      {{MenuCommand::time_trial}, false},   {{MenuCommand::combat}, false},
      {{MenuCommand::way, 2}, true},        {{MenuCommand::ten_problem}, true},
      {{MenuCommand::hint_delay, 3}, true}, {{MenuCommand::sound_off}, true},
  };
  // Every case starts from fresh settings on level 6 (code 207) as a Combat game. This shows that
  // starting practice resets the game type.
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.command.kind));
    GameSettings s;
    s.game_code = 207;
    set_game_type(s, combat_game_type);
    // Starting practice forces a Ten Problem Game and clears the combat flag. It keeps code 207 so
    // that the earlier game can come back.
    EXPECT_EQ(apply_menu_command(s, {MenuCommand::practise_weak}), CommandEffect::reload_board);
    EXPECT_TRUE(s.practise_weak);
    EXPECT_EQ(s.game_type, ten_problem_game);
    EXPECT_FALSE(s.combat_game);
    EXPECT_EQ(s.game_code, 207);
    MenuState m;
    refresh_menus(s, m);
    EXPECT_TRUE(m.practise_weak.checked);
    // While practising, level 6 (207 - 201) shows no check, even though it is still the stored
    // game code.
    EXPECT_FALSE(m.levelxy[6].checked);
    EXPECT_TRUE(m.ten_problem.checked);
    // Level, function, Time Trial and Combat end the practice. The way to play, the hint delay,
    // Ten Problem and sound keep it.
    apply_menu_command(s, c.command);
    EXPECT_EQ(s.practise_weak, c.still_practising);
    refresh_menus(s, m);
    EXPECT_EQ(m.practise_weak.checked, c.still_practising);
  }
}

}  // namespace
}  // namespace zenquo
