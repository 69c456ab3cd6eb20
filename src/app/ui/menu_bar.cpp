// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/menu_bar.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "app/ui/scaled_screen.h"

namespace zenquo {

namespace {

QString text(const std::string& s) { return QString::fromStdString(s); }

std::pair<int, int> key_of(const MenuCommand& c) { return {static_cast<int>(c.kind), c.index}; }

}  // namespace

GameMenuBar::GameMenuBar(QMenuBar* bar, MenuScreen screen, std::function<void(const MenuCommand&)> on_command)
    : QObject(bar), on_command_(std::move(on_command)) {
  const bool board = screen == MenuScreen::board;

  QMenu* level = bar->addMenu(level_menu_caption);
  level->setObjectName(board ? "level_menu" : "Level_menu");
  QMenu* algebra = level->addMenu(algebra_game_menu_caption);
  algebra->setObjectName("algebra_game_menu");
  for (int n = 1; n <= 21; ++n) add(algebra, text(level_caption(screen, n)), {MenuCommand::level, n}, true);
  individual_menu_ = level->addMenu(individual_menu_caption);
  individual_menu_->setObjectName("individualxy_menu");
  for (int i = 0; i <= 20; ++i)
    add(individual_menu_, text(function_caption(i)), {MenuCommand::function, i}, true);

  QMenu* ways = bar->addMenu(ways_menu_caption);
  ways->setObjectName("ways_menu");
  for (int i = 0; i < 3; ++i) add(ways, text(way_caption(i)), {MenuCommand::way, i}, true);

  QMenu* options = bar->addMenu(options_menu_caption);
  options->setObjectName("Options_menu");
  add(options, ten_problem_caption, {MenuCommand::ten_problem}, true);
  add(options, time_trial_caption, {MenuCommand::time_trial}, true);
  add(options, combat_caption, {MenuCommand::combat}, true);
  options->addSeparator();
  add(options, progress_caption, {MenuCommand::progress}, false);
  add(options, class_report_caption, {MenuCommand::class_report}, false);

  QMenu* settings = bar->addMenu(settings_menu_caption);
  settings->setObjectName("settings_menu");
  QMenu* sound = settings->addMenu(sound_menu_caption);
  sound->setObjectName("sound_menu");
  add(sound, text(sound_caption(0)), {MenuCommand::sound_on}, true);
  add(sound, text(sound_caption(1)), {MenuCommand::sound_off}, true);
  hint_delay_menu_ = settings->addMenu(hint_delay_menu_caption);
  hint_delay_menu_->setObjectName("hint_delay_list");
  for (int i = 0; i <= 12; ++i)
    add(hint_delay_menu_, text(hint_delay_caption(screen, i)), {MenuCommand::hint_delay, i}, true);
  settings->addSeparator();
  for (const auto& [kind, caption] : {std::pair{MenuCommand::zoom_in, zoom_in_caption},
                                      {MenuCommand::zoom_out, zoom_out_caption},
                                      {MenuCommand::actual_size, actual_size_caption},
                                      {MenuCommand::full_screen, full_screen_caption}})
    add(settings, QString::fromLatin1(caption), {kind}, false)->setShortcuts(screen_size_keys(kind));

  QMenu* help = bar->addMenu(help_menu_caption);
  help->setObjectName(board ? "help_menu" : "Help_menu");
  for (const HelpEntry& entry : help_entries(screen)) {
    if (entry.command.kind == MenuCommand::about && board) {
      QMenu* glossary = help->addMenu(glossary_menu_caption);
      glossary->setObjectName("glossary_menu");
      for (const HelpEntry& g : glossary_entries()) add(glossary, text(g.caption), g.command, false);
    }
    add(help, text(entry.caption), entry.command, false);
  }
  for (const HelpEntry& entry : added_help_entries()) add(help, text(entry.caption), entry.command, false);

  // Exit sits on the bar itself, as a command rather than a menu.
  QAction* exit = bar->addAction(exit_menu_caption);
  exit->setObjectName(board ? "exit_menu" : "Exit_menu");
  actions_[key_of({MenuCommand::exit})] = exit;
  connect(exit, &QAction::triggered, this, [this] { on_command_({MenuCommand::exit}); });
}

QAction* GameMenuBar::add(QMenu* menu, const QString& caption, MenuCommand command, bool checkable) {
  QAction* action = menu->addAction(caption);
  action->setCheckable(checkable);
  actions_[key_of(command)] = action;
  // The check marks follow the settings through apply(), never the click itself.
  connect(action, &QAction::triggered, this, [this, action, command] {
    if (action->isCheckable()) action->setChecked(!action->isChecked());
    on_command_(command);
  });
  return action;
}

QAction* GameMenuBar::action(const MenuCommand& command) const {
  auto it = actions_.find(key_of(command));
  return it == actions_.end() ? nullptr : it->second;
}

void GameMenuBar::apply(const MenuState& m) {
  auto set = [this](MenuCommand c, const MenuItemState& state) {
    if (QAction* a = action(c)) {
      a->setEnabled(state.enabled);
      a->setChecked(state.checked);
    }
  };
  for (int n = 1; n <= 21; ++n) set({MenuCommand::level, n}, m.levelxy[n]);
  for (int i = 0; i <= 20; ++i) set({MenuCommand::function, i}, m.functionxy[i]);
  individual_menu_->setEnabled(m.individual_submenu_enabled);
  individual_menu_->menuAction()->setEnabled(m.individual_submenu_enabled);
  for (int i = 0; i < 3; ++i) set({MenuCommand::way, i}, m.ways_play[i]);
  hint_delay_menu_->setEnabled(m.hint_delay_submenu_enabled);
  hint_delay_menu_->menuAction()->setEnabled(m.hint_delay_submenu_enabled);
  for (int i = 0; i <= 12; ++i) set({MenuCommand::hint_delay, i}, m.hint_delay[i]);
  set({MenuCommand::sound_on}, m.sound_control[0]);
  set({MenuCommand::sound_off}, m.sound_control[1]);
  set({MenuCommand::ten_problem}, m.ten_problem);
  set({MenuCommand::time_trial}, m.time_trial);
  set({MenuCommand::combat}, m.combat);
}

}  // namespace zenquo
