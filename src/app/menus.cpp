// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/menus.h"

namespace zenquo {

namespace {

// Index of No Hint in the hint delay menu. The other entries stand for 5 * (index + 1) seconds,
// which for this index would be 65, so check_hint_delay and apply_menu_command both treat it
// apart.
constexpr int no_hint_entry = 12;

// While choosing formulas, the practice games and Algebra levels 1 and 2 cannot be picked. Level 2
// is locked too although it offers Choose Formula: that is the designed menu.
void lock_games_while_choosing_formulas(const GameSettings& s, MenuState& m) {
  const bool choosing = s.way_to_play == choose_formula;
  m.individual_submenu_enabled = !choosing;
  for (auto& item : m.functionxy) item.enabled = !choosing;
  // Index 0 of levelxy stands for no level and is left as it is.
  for (int n = 1; n <= level_count; ++n) m.levelxy[n].enabled = !(choosing && n <= 2);
}

// A Time Trial Game allows no hint before 30 seconds; the raised delay stays in the settings.
void raise_time_trial_hint_delay(GameSettings& s, MenuState& m) {
  // Every entry is enabled first so that leaving the Time Trial Game frees the short delays again;
  // in a Time Trial entries 0 to 4 (5 to 25 seconds) are disabled, and a delay of 15 becomes 30
  // while No Hint's 1000 is left alone.
  for (auto& item : m.hint_delay) item.enabled = true;
  if (s.game_type != time_trial_game_type) return;
  if (s.hint_delay < 30) s.hint_delay = 30;
  for (int i = 0; i <= 4; ++i) m.hint_delay[i].enabled = false;
}

void check_hint_delay(const GameSettings& s, MenuState& m) {
  // Entry i is checked when 5 * (i + 1) equals the delay, so 20 checks entry 3. No Hint's 1000
  // matches no entry and needs the next line; a delay that is no multiple of 5 leaves every entry
  // unchecked.
  for (int i = 0; i <= no_hint_entry; ++i) m.hint_delay[i].checked = 5 * (i + 1) == s.hint_delay;
  if (s.hint_delay == hint_delay_none) m.hint_delay[no_hint_entry].checked = true;
}

void check_way_to_play(const GameSettings& s, MenuState& m) {
  for (int i = 0; i < way_count; ++i) m.ways_play[i].checked = i == s.way_to_play;
}

void check_game(const GameSettings& s, MenuState& m) {
  // All game entries are cleared first, so during a practice of weak functions only that entry
  // carries a check.
  for (auto& item : m.levelxy) item.checked = false;
  for (auto& item : m.functionxy) item.checked = false;
  m.practise_weak.checked = s.practise_weak;
  if (s.practise_weak) return;
  // level_number strips the base of the code's kind: 103 checks functionxy[2] (function 3) and 205
  // checks levelxy[4]; a number outside the menu's range checks nothing.
  const int n = level_number(s.game_code);
  if (is_practice_code(s.game_code)) {
    if (n >= 1 && n <= function_count) m.functionxy[n - 1].checked = true;
  } else {
    if (n >= 1 && n <= level_count) m.levelxy[n].checked = true;
  }
}

void check_sound(const GameSettings& s, MenuState& m) {
  m.sound_control[0].checked = s.sound_on;
  m.sound_control[1].checked = !s.sound_on;
}

void check_game_type(const GameSettings& s, MenuState& m) {
  // Combat outranks the time trial flag, so only one of the three entries is checked even if both
  // flags were set.
  m.combat.checked = s.combat_game;
  m.time_trial.checked = !s.combat_game && s.time_trial_game;
  m.ten_problem.checked = !s.combat_game && !s.time_trial_game;
}

}  // namespace

// The order of steps matters: raise_time_trial_hint_delay must change the delay before
// check_hint_delay marks it, or the check would land on the old, now disabled entry.
void refresh_menus(GameSettings& s, MenuState& m) {
  // Enabled only for codes above 202, that is Algebra level 2 and up; every practice code is below
  // 200 and never offers it.
  m.ways_play[choose_formula].enabled = offers_choose_formula(s.game_code);
  lock_games_while_choosing_formulas(s, m);
  // Hints exist only when the formula must be figured out.
  m.hint_delay_submenu_enabled = s.way_to_play == figure_formula;
  raise_time_trial_hint_delay(s, m);
  check_hint_delay(s, m);
  check_way_to_play(s, m);
  check_game(s, m);
  check_sound(s, m);
  check_game_type(s, m);
  // The time entry whose index equals the allowance's enum value is checked.
  for (int i = 0; i < time_allowance_count; ++i) m.time[i].checked = i == static_cast<int>(s.time_allowance);
}

// The first switch only decides whether a practice of weak functions ends; the second changes the
// settings and picks the effect. A Ten Problem or way command keeps the practice going.
CommandEffect apply_menu_command(GameSettings& s, const MenuCommand& c) {
  // A practice of weak functions is ten problems: another game or game type ends it.
  switch (c.kind) {
    case MenuCommand::level:
    case MenuCommand::function:
    case MenuCommand::time_trial:
    case MenuCommand::combat: s.practise_weak = false; break;
    default: break;
  }
  switch (c.kind) {
    case MenuCommand::level:
      // The index is the level itself: index 5 gives 201 + 5 = 206, Algebra level 5.
      s.game_code = static_cast<std::int16_t>(algebra_code(c.index));
      return CommandEffect::reload_board;
    case MenuCommand::function:
      // Function indices count from 0: index 0 gives 101, function 1.
      s.game_code = static_cast<std::int16_t>(practice_code(c.index + 1));
      return CommandEffect::reload_board;
    case MenuCommand::practise_weak:
      s.practise_weak = true;
      // A practice is always a Ten Problem Game, whatever type was selected before.
      set_game_type(s, ten_problem_game);
      return CommandEffect::reload_board;
    case MenuCommand::way:
      s.way_to_play = static_cast<WayToPlay>(c.index);
      return CommandEffect::reload_board;
    case MenuCommand::ten_problem: set_game_type(s, ten_problem_game); return CommandEffect::reload_board;
    case MenuCommand::time_trial: set_game_type(s, time_trial_game_type); return CommandEffect::reload_board;
    case MenuCommand::combat: set_game_type(s, combat_game_type); return CommandEffect::reload_board;
    case MenuCommand::hint_delay:
      // The mapping check_hint_delay reads back: index 3 gives 20 seconds, index 12 gives
      // hint_delay_none.
      s.hint_delay = static_cast<std::int16_t>(c.index == no_hint_entry ? hint_delay_none : 5 * c.index + 5);
      return CommandEffect::reload_board;
    case MenuCommand::time:
      // An index outside the five allowances changes nothing and asks for no reload.
      if (c.index < 0 || c.index >= time_allowance_count) return CommandEffect::none;
      // A game under way keeps the time it began with: the new time starts with a new game.
      s.time_allowance = static_cast<TimeAllowance>(c.index);
      return CommandEffect::reload_board;
    case MenuCommand::sound_on: s.sound_on = true; return CommandEffect::none;
    case MenuCommand::sound_off: s.sound_on = false; return CommandEffect::none;
    case MenuCommand::help:
      s.help_topic = static_cast<std::int16_t>(c.index);
      return CommandEffect::open_help;
    case MenuCommand::about: return CommandEffect::about;
    case MenuCommand::exit: return CommandEffect::exit;
    case MenuCommand::progress: return CommandEffect::open_progress;
    case MenuCommand::class_report: return CommandEffect::open_class_report;
    case MenuCommand::zoom_in:
    case MenuCommand::zoom_out:
    case MenuCommand::actual_size:
    // The four size commands share one effect and change no setting.
    case MenuCommand::full_screen: return CommandEffect::screen_size;
  }
  // Reached only for a kind outside the listed enumerators.
  return CommandEffect::none;
}

// The captions below are the designed ones, uneven blanks, dashes and letter case included (the
// board's "30 seconds", the summary's "Level  1  Either of two functions."). Keep them as they
// stand.
namespace {

// Index n is level n.
constexpr Text board_level_captions[level_count + 1] = {
    {"", ""},
    //: The blanks and dashes of these level captions are designed; keep them as they stand.
    ZQ_TEXT("Menus", "Level 1  either of two functions"),
    ZQ_TEXT("Menus", "Level 2  any of three functions"),
    ZQ_TEXT("Menus", "Level 3  any of four functions"),
    ZQ_TEXT("Menus", "Level 4  any of five functions"),
    ZQ_TEXT("Menus", "Level 5 - any of six functions"),
    ZQ_TEXT("Menus", "Level 6-  any of seven functions"),
    ZQ_TEXT("Menus", "Level 7 - any of eight functions"),
    ZQ_TEXT("Menus", "Level 8 -  any of nine functions"),
    ZQ_TEXT("Menus", "Level 9 - any of ten functions"),
    ZQ_TEXT("Menus", "Level 10 - any of 11 functions"),
    ZQ_TEXT("Menus", "Level 11 -  any of 12 functions"),
    ZQ_TEXT("Menus", "Level 12 -  any of 13 functions"),
    ZQ_TEXT("Menus", "Level 13 -  any of 14 functions"),
    ZQ_TEXT("Menus", "Level 14 -  any of 15 functions"),
    ZQ_TEXT("Menus", "Level 15 -  any of 16 functions"),
    ZQ_TEXT("Menus", "Level 16 -  any of 17 functions"),
    ZQ_TEXT("Menus", "Level 17 -  any of 18 functions"),
    ZQ_TEXT("Menus", "Level 18 -  any of 19 functions"),
    ZQ_TEXT("Menus", "Level 19 -  any of 20 functions"),
    ZQ_TEXT("Menus", "Level 20 -  any of 21 functions"),
    ZQ_TEXT("Menus", "Level 21 - Quorvant! More Parameters"),
};

// Only levels 1 to 7 have their own summary wording; index 0 is a placeholder so that index n is
// level n.
constexpr Text summary_level_captions[8] = {
    {"", ""},
    ZQ_TEXT("Menus", "Level  1  Either of two functions."),
    ZQ_TEXT("Menus", "Level  2  Any of three functions"),
    ZQ_TEXT("Menus", "Level  3  Any of four functions"),
    ZQ_TEXT("Menus", "Level  4  Any of five functions"),
    ZQ_TEXT("Menus", "Level  5  Any of six functions"),
    ZQ_TEXT("Menus", "Level  6  Any of seven functions"),
    ZQ_TEXT("Menus", "Level  7  Any of eight functions"),
};

// Unlike the level tables, index i here is function i + 1.
constexpr Text function_captions[function_count] = {
    //: The formulas and their blanks are designed; only the words around them are to be translated.
    ZQ_TEXT("Menus", "Function 1  z = Maximum(x,y) or z =Minimum(x,y)"),
    ZQ_TEXT("Menus", "Function 2  z = Maximum( |x| , |y| ) or z = Minimum( |x| , |y| )"),
    ZQ_TEXT("Menus", "Function 3  Average, z = (x + y)/2  Drop Remainder"),
    ZQ_TEXT("Menus", "Function 4  Average of Absolute Values, z = ( | x |  + | y| )/2"),
    ZQ_TEXT("Menus", "Function 5  z = x/y  or  z = y/x  Drop Remainder"),
    ZQ_TEXT("Menus", "Function 6  z = |x|/y  or  z = |y|/x  Drop Remainder"),
    ZQ_TEXT("Menus", "Function 7  z = ax + b  or  z = ay + b"),
    ZQ_TEXT("Menus", "Function 8   z = a|x| + b  or  z = a|y| + b"),
    ZQ_TEXT("Menus", "Function 9  z = ax \u00b2 + b  or  z = ay\u00b2  + b"),
    ZQ_TEXT("Menus", "Function 10  z = axy+ b"),
    ZQ_TEXT("Menus", "Function 11   z = a|xy|+ b"),
    ZQ_TEXT("Menus", "Function 12  z = x\u00b2/y  or  z = y\u00b2/x  Drop Remainder"),
    ZQ_TEXT("Menus", "Function 13  z = x\u00b3/y  or  z = y\u00b3/x  Drop Remainder"),
    ZQ_TEXT("Menus", "Function 14  z = |x\u00b3|/y  or  z = |y\u00b3|/x  Drop Remainder"),
    ZQ_TEXT("Menus", "Function 15  z = ax \u00b3+ b  or  z = ay\u00b3 + b"),
    ZQ_TEXT("Menus", "Function 16   z = a|x| \u00b3+ b  or  z = a|y|\u00b3 + b"),
    ZQ_TEXT("Menus", "Function 17  z = ax + by + c"),
    ZQ_TEXT("Menus", "Function 18   z = a|x| + b|y|+ c"),
    ZQ_TEXT("Menus", "Function 19  z = ax \u00b2 + by\u00b2 + c"),
    ZQ_TEXT("Menus", "Function 20  z = ax \u00b3+ by\u00b3+ c"),
    ZQ_TEXT("Menus", "Function 21  z = a|x| \u00b3+ b|y|\u00b3+ c"),
};

}  // namespace

// The summary shows its own caption for levels 1 to 7 and the board's from level 8 on: summary
// level 3 reads "Level  3  Any of four functions", summary level 8 reads "Level 8 -  any of nine
// functions". An n outside 1..21 gives an empty string.
std::string level_caption(MenuScreen screen, int n, const TextCatalogue& texts) {
  if (n < 1 || n > level_count) return {};
  if (screen == MenuScreen::summary && n <= 7) return texts.text(summary_level_captions[n]);
  return texts.text(board_level_captions[n]);
}

std::string function_caption(int i, const TextCatalogue& texts) {
  // An i outside 0..20 gives an empty string rather than reading past the table.
  return i >= 0 && i < function_count ? texts.text(function_captions[i]) : "";
}

std::string way_caption(int i, const TextCatalogue& texts) {
  static constexpr Text captions[way_count] = {ZQ_TEXT("Menus", "Calculate Value"),
                                               ZQ_TEXT("Menus", "Choose Formula"),
                                               ZQ_TEXT("Menus", "Figure Formula and Calculate")};
  return i >= 0 && i < way_count ? texts.text(captions[i]) : "";
}

// The special captions are matched before the range check, and the small-letter 30 applies only on
// the board: i = 5 on the summary falls through to 5 * 5 + 5 = 30 and reads "30 Seconds".
std::string hint_delay_caption(MenuScreen screen, int i, const TextCatalogue& texts) {
  //: %1 is 5; the two blanks before the word are designed.
  if (i == 0) return say(texts, ZQ_TEXT("Menus", "%1  Seconds"), {"5"});
  //: %1 is 30; the board's menu writes this one entry in small letters.
  if (i == 5 && screen == MenuScreen::board) return say(texts, ZQ_TEXT("Menus", "%1 seconds"), {"30"});
  if (i == no_hint_entry) return texts.text(ZQ_TEXT("Menus", "No Hint"));
  if (i < 0 || i > no_hint_entry) return {};
  //: %1 is a number of seconds, 10 to 60.
  return say(texts, ZQ_TEXT("Menus", "%1 Seconds"), {std::to_string(5 * i + 5)});
}

std::string sound_caption(int i, const TextCatalogue& texts) {
  // Any index other than 0 reads Off.
  return texts.text(i == 0 ? ZQ_TEXT("Menus", "On") : ZQ_TEXT("Menus", "Off"));
}

// The cases follow TimeAllowance's values, so the caption at an allowance's enum value names it;
// other indices give an empty string.
std::string time_caption(int i, const TextCatalogue& texts) {
  switch (i) {
    case 0: return texts.text(ZQ_TEXT("Menus", "Normal"));
    //: The time allowed, stretched one and a half times; × is the multiplication sign.
    case 1: return texts.text(ZQ_TEXT("Menus", "1.5 ×"));
    case 2: return texts.text(ZQ_TEXT("Menus", "2 ×"));
    case 3: return texts.text(ZQ_TEXT("Menus", "3 ×"));
    case 4: return texts.text(ZQ_TEXT("Menus", "No time limit"));
    default: return {};
  }
}

std::vector<HelpEntry> help_entries(MenuScreen screen, const TextCatalogue& texts) {
  const bool board = screen == MenuScreen::board;
  return {
      {texts.text(ZQ_TEXT("Menus", "Instructions For Beginners")), {MenuCommand::help, 1}},
      // The board's leading blank is designed.
      {texts.text(board ? ZQ_TEXT("Menus", " General Description") : ZQ_TEXT("Menus", "General Description")),
       {MenuCommand::help, 16}},
      {texts.text(ZQ_TEXT("Menus", "Scoring")), {MenuCommand::help, 17}},
      {texts.text(ZQ_TEXT("Menus", "Combat! Game Instructions")), {MenuCommand::help, 21}},
      {texts.text(ZQ_TEXT("Menus", "Browsing (recommended)")), {MenuCommand::help, 7}},
      {texts.text(board ? ZQ_TEXT("Menus", "What is algebra?") : ZQ_TEXT("Menus", "What Is Algebra?")),
       {MenuCommand::help, 12}},
      {texts.text(ZQ_TEXT("Menus", "Why Play?")), {MenuCommand::help, 18}},
      {texts.text(ZQ_TEXT("Menus", "Game Tips and Strategies")), {MenuCommand::help, 20}},
      {texts.text(ZQ_TEXT("Menus", "About Zenquo")), {MenuCommand::about, 0}},
  };
}

std::vector<HelpEntry> added_help_entries(const TextCatalogue& texts) {
  // Topics 23 and keyboard_help_topic (24), placed after the designed ones.
  return {
      {texts.text(ZQ_TEXT("Menus", "Pictures of functions")), {MenuCommand::help, 23}},
      {texts.text(ZQ_TEXT("Menus", "Playing with the keyboard")), {MenuCommand::help, keyboard_help_topic}}};
}

std::vector<HelpEntry> glossary_entries(const TextCatalogue& texts) {
  // Glossary topics 2 and 3.
  return {{texts.text(ZQ_TEXT("Menus", "Absolute Value")), {MenuCommand::help, 2}},
          {texts.text(ZQ_TEXT("Menus", "Drop Remainder")), {MenuCommand::help, 3}}};
}

}  // namespace zenquo
