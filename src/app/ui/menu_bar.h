// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The menu bar of the board and of the score summary, built from the shared menu rules.
#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <vector>

#include "app/menus.h"
#include "app/ui/app_context.h"

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;

namespace zenquo {

class GameMenuBar : public QObject {
  Q_OBJECT
 public:
  // Fills `bar` with the screen's captions; every command goes to `on_command`.
  GameMenuBar(QMenuBar* bar, MenuScreen screen, std::function<void(const MenuCommand&)> on_command);
  // Shows the enabled and checked states.
  void apply(const MenuState& state);
  // The action of a command, for tests that pick menu entries.
  QAction* action(const MenuCommand& command) const;
  QMenu* individual_menu() const { return individual_menu_; }
  // The Language menu, below the designed entries of Settings: the desktop's language, then each
  // language the program speaks, named in itself.
  QMenu* language_menu() const { return language_menu_; }
  // The Look menu, below Language: the designed colours or high contrast.
  QMenu* look_menu() const { return look_menu_; }

 protected:
  // A change of language redoes every caption.
  bool event(QEvent* event) override;

 private:
  using Caption = std::function<QString()>;
  QAction* add(QMenu* menu, Caption caption, MenuCommand command, bool checkable);
  QMenu* add_menu(QMenu* menu, Caption caption);
  QMenu* add_menu(QMenuBar* bar, Caption caption);
  void add_language_menu(QMenu* settings);
  void show_language_choice();
  void add_look_menu(QMenu* settings);
  void show_look_choice();
  void redo_captions();
  void add_window_keys(QMenuBar* bar);
  std::function<void(const MenuCommand&)> on_command_;
  std::map<std::pair<int, int>, QAction*> actions_;
  // Every caption with the action that shows it, in the order they were made.
  std::vector<std::pair<QAction*, Caption>> captions_;
  QMenu* language_menu_ = nullptr;
  QActionGroup* languages_ = nullptr;
  QMenu* look_menu_ = nullptr;
  QActionGroup* looks_ = nullptr;
  QMenu* individual_menu_ = nullptr;
  QMenu* hint_delay_menu_ = nullptr;
};

// What differs between the screens that carry the menu bar when a command takes effect.
struct MenuScreenActions {
  std::function<void()> leave_for_reload;              // before the board is reloaded
  std::function<void()> refresh_marks;                 // after a command that changed only the check marks
  std::function<void()> exit;                          // the Exit command
  std::function<void(MenuCommand::Kind)> screen_size;  // zoom or full screen
};

// The time a player is given (Settings > Time) belongs to this computer, as the screen size
// does: the computer set up for a pupil who needs more time keeps it from one run to the next.
// `settings_file` as for ComputerSettings.
TimeAllowance kept_time_allowance(const QString& settings_file = QString());
void keep_time_allowance(TimeAllowance allowance, const QString& settings_file = QString());

// Applies `command` to the settings and carries out its effect for `screen`.
void carry_out_menu_command(AppContext& context, QWidget* screen, const MenuCommand& command,
                            const MenuScreenActions& actions);

}  // namespace zenquo
