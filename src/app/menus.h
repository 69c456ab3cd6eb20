// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The menu bar shared by the board and the score summary: its captions, its enabled and checked
// states derived from the settings, and what each command does to the settings.
#include <array>
#include <string>
#include <vector>

#include "app/game_settings.h"
#include "app/text_catalogue.h"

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
  std::array<MenuItemState, time_allowance_count> time;  // Settings > Time, top to bottom
  MenuItemState practise_weak;  // below the designed entries of Level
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
    time,  // index 0..4: a TimeAllowance
    practise_weak,  // ten problems of the player's weakest functions, a Ten Problem Game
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

// Captions, exactly as each screen shows them. Each is a text of the catalogue.
namespace menu_text {
inline constexpr Text level_menu = ZQ_TEXT("Menus", "Level");
inline constexpr Text algebra_game_menu = ZQ_TEXT("Menus", "Algebra Game");
inline constexpr Text individual_menu = ZQ_TEXT("Menus", "Individual Function Practice Game");
inline constexpr Text ways_menu = ZQ_TEXT("Menus", "Ways To Play");
inline constexpr Text options_menu = ZQ_TEXT("Menus", "Options");
inline constexpr Text settings_menu = ZQ_TEXT("Menus", "Settings");
inline constexpr Text sound_menu = ZQ_TEXT("Menus", "Sound");
inline constexpr Text hint_delay_menu = ZQ_TEXT("Menus", "Hint Delay");
inline constexpr Text help_menu = ZQ_TEXT("Menus", "Help");
inline constexpr Text glossary_menu = ZQ_TEXT("Menus", "Glossary");
inline constexpr Text exit_menu = ZQ_TEXT("Menus", "Exit");
inline constexpr Text ten_problem = ZQ_TEXT("Menus", "Ten Problem Game");
inline constexpr Text time_trial = ZQ_TEXT("Menus", "Time Trial Game");
inline constexpr Text combat = ZQ_TEXT("Menus", "Combat! Zenquo Game");
// Below the designed entries of the Level menu, after a separator.
inline constexpr Text practise_weak = ZQ_TEXT("Menus", "Practise my weak functions");
// Below the designed entries of the Options menu, after a separator; they open windows of their
// own and change no setting.
inline constexpr Text progress = ZQ_TEXT("Menus", "My Progress");
inline constexpr Text class_report = ZQ_TEXT("Menus", "Class Report");
// Below the designed entries of the Settings menu, after a separator: the size of the screens.
inline constexpr Text zoom_in = ZQ_TEXT("Menus", "Zoom In");
inline constexpr Text zoom_out = ZQ_TEXT("Menus", "Zoom Out");
inline constexpr Text actual_size = ZQ_TEXT("Menus", "Actual Size");
inline constexpr Text full_screen = ZQ_TEXT("Menus", "Full Screen");
// Below the designed entries of the Settings menu: the time a player is given.
inline constexpr Text time_menu = ZQ_TEXT("Menus", "Time");
// Last in the Settings menu: the language of the screens, or the desktop's.
inline constexpr Text language_menu = ZQ_TEXT("Menus", "Language");
inline constexpr Text desktop_language = ZQ_TEXT("Menus", "Desktop language");
// Below the Language menu: how the screens are coloured, kept per computer like the size.
inline constexpr Text look_menu = ZQ_TEXT("Menus", "Look");
inline constexpr Text designed_look = ZQ_TEXT("Menus", "Designed");
inline constexpr Text high_contrast_look = ZQ_TEXT("Menus", "High contrast");
}  // namespace menu_text

std::string level_caption(MenuScreen screen, int n, const TextCatalogue& texts);       // n = 1..21
std::string function_caption(int i, const TextCatalogue& texts);                       // i = 0..20
std::string way_caption(int i, const TextCatalogue& texts);                            // i = 0..2
std::string hint_delay_caption(MenuScreen screen, int i, const TextCatalogue& texts);  // i = 0..12
std::string sound_caption(int i, const TextCatalogue& texts);                          // i = 0 On, 1 Off
std::string time_caption(int i, const TextCatalogue& texts);                           // i = 0..4

struct HelpEntry {
  std::string caption;
  MenuCommand command;
};
// The Help menu, top to bottom; the board's glossary entries come separately.
std::vector<HelpEntry> help_entries(MenuScreen screen, const TextCatalogue& texts);
std::vector<HelpEntry> glossary_entries(const TextCatalogue& texts);  // board only
// Entries added to the game after its design; they stand below the designed Help entries.
std::vector<HelpEntry> added_help_entries(const TextCatalogue& texts);
// The help topic of the keyboard's keys, opened with F1 on the screens that have this menu bar.
inline constexpr int keyboard_help_topic = 24;

}  // namespace zenquo
