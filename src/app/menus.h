// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The menu bar shared by the board and the score summary: its captions, its enabled and checked
// states derived from the settings, and what each command does to the settings.
#include <array>
#include <string>
#include <vector>

#include "app/game_settings.h"

namespace zenquo {

enum class MenuScreen { board, summary };

struct MenuItemState {
  bool enabled = true;
  bool checked = false;
};

struct MenuState {
  std::array<MenuItemState, level_count + 1> levelxy;    // entries 1..21 (index 0 unused)
  std::array<MenuItemState, function_count> functionxy;  // entries 0..20
  bool individual_submenu_enabled = true;                // "Individual Function Practice Game"
  std::array<MenuItemState, way_count> ways_play;
  bool hint_delay_submenu_enabled = true;
  std::array<MenuItemState, 13> hint_delay;    // entries 0 to 11: 5 to 60 seconds; entry 12: No Hint
  std::array<MenuItemState, 2> sound_control;  // On, then Off
  MenuItemState ten_problem, time_trial, combat;
};

// Derives every enabled and checked state from the settings, in the game's order of steps.
// In a Time Trial Game a hint delay under 30 seconds is raised to 30 in the settings themselves.
void refresh_menus(GameSettings& settings, MenuState& menus);

struct MenuCommand {
  enum Kind {
    level,     // index 1..21: game_code 201 + index
    function,  // index 0..20: game_code 101 + index
    way,       // index 0..2
    ten_problem,
    time_trial,
    combat,
    hint_delay,  // index 0..12
    sound_on,
    sound_off,
    help,  // index: the help topic
    about,
    exit,
    progress,      // the signed-in player's Progress window
    class_report,  // the Class Report window
    zoom_in,       // the screens' size: a step larger, a step smaller, designed, full screen
    zoom_out,
    actual_size,
    full_screen,
  };
  Kind kind;
  int index = 0;
};

enum class CommandEffect {
  reload_board,
  none,
  open_help,
  about,
  exit,
  open_progress,
  open_class_report,
  screen_size,  // the window changes its size; no setting changes
};

// Applies a command to the settings and says what the screen must do next. Every settings
// command but Sound reloads the board; Sound changes only the setting and the check marks.
CommandEffect apply_menu_command(GameSettings& settings, const MenuCommand& command);

// Captions, exactly as each screen shows them.
inline constexpr const char* level_menu_caption = "Level";
inline constexpr const char* algebra_game_menu_caption = "Algebra Game";
inline constexpr const char* individual_menu_caption = "Individual Function Practice Game";
inline constexpr const char* ways_menu_caption = "Ways To Play";
inline constexpr const char* options_menu_caption = "Options";
inline constexpr const char* settings_menu_caption = "Settings";
inline constexpr const char* sound_menu_caption = "Sound";
inline constexpr const char* hint_delay_menu_caption = "Hint Delay";
inline constexpr const char* help_menu_caption = "Help";
inline constexpr const char* glossary_menu_caption = "Glossary";
inline constexpr const char* exit_menu_caption = "Exit";

std::string level_caption(MenuScreen screen, int n);       // n = 1..21
std::string function_caption(int i);                       // i = 0..20
std::string way_caption(int i);                            // i = 0..2
std::string hint_delay_caption(MenuScreen screen, int i);  // i = 0..12
std::string sound_caption(int i);                          // i = 0 On, 1 Off
inline constexpr const char* ten_problem_caption = "Ten Problem Game";
inline constexpr const char* time_trial_caption = "Time Trial Game";
inline constexpr const char* combat_caption = "Combat! Zenquo Game";
// Below the designed entries of the Options menu, after a separator; they open windows of their
// own and change no setting.
inline constexpr const char* progress_caption = "My Progress";
inline constexpr const char* class_report_caption = "Class Report";
// Below the designed entries of the Settings menu, after a separator: the size of the screens.
inline constexpr const char* zoom_in_caption = "Zoom In";
inline constexpr const char* zoom_out_caption = "Zoom Out";
inline constexpr const char* actual_size_caption = "Actual Size";
inline constexpr const char* full_screen_caption = "Full Screen";

struct HelpEntry {
  std::string caption;
  MenuCommand command;
};
// The Help menu, top to bottom; the board's glossary entries come separately.
std::vector<HelpEntry> help_entries(MenuScreen screen);
std::vector<HelpEntry> glossary_entries();  // board only
// Entries added to the game after its design; they stand below the designed Help entries.
std::vector<HelpEntry> added_help_entries();
// The help topic of the keyboard's keys, opened with F1 on the screens that have this menu bar.
inline constexpr int keyboard_help_topic = 24;

}  // namespace zenquo
