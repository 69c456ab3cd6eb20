// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The menu bar of the board and of the score summary, built from the shared menu rules.
#include <QObject>
#include <functional>
#include <map>

#include "app/menus.h"
#include "app/ui/app_context.h"

class QAction;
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

 private:
  QAction* add(QMenu* menu, const QString& caption, MenuCommand command, bool checkable);
  void add_window_keys(QMenuBar* bar);
  std::function<void(const MenuCommand&)> on_command_;
  std::map<std::pair<int, int>, QAction*> actions_;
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

// Applies `command` to the settings and carries out its effect for `screen`.
void carry_out_menu_command(AppContext& context, QWidget* screen, const MenuCommand& command,
                            const MenuScreenActions& actions);

}  // namespace zenquo
