// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board screen: the menu bar, the controls and the two 100 ms timers around the board's rules.
#include <QMainWindow>
#include <QTimer>
#include <memory>
#include <optional>
#include <vector>

#include "app/menus.h"
#include "app/ui/app_context.h"
#include "board/board_game.h"

namespace zenquo {

class BoardAccessibility;
class BoardCanvas;
class GameMenuBar;
class ReadAloudButton;
class ScaledScreen;
class Speaker;

class BoardWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit BoardWindow(AppContext& context, QWidget* parent = nullptr);
  ~BoardWindow() override;

  BoardGame& game() { return game_; }
  BoardCanvas* canvas() const { return canvas_; }
  BoardAccessibility* accessibility() const { return accessibility_; }
  GameMenuBar* menus() const { return menu_bar_; }
  ScaledScreen* scaled() const { return scaled_; }
  // The Exit command of the menu bar.
  void exit_command();
  // What each 100 ms timer does: the rules' tick, then the window follows the view. Tests that
  // drive time by hand stop the timers (children named "Timer1" and "Timer2") and call these.
  void timer1_tick();
  void timer2_tick();
  // The Picture button and the V key: the picture of the function, once a problem is over.
  void open_picture();
  // The Read aloud button and the R key: the board's instruction, formula and asked column, or its
  // worked solution, said through the desktop's speech engine; nothing without one.
  void read_aloud();
  // Tests hear the board through a speaker of their own; `installed`: whether the button shows.
  void use_speaker(Speaker& speaker, bool installed);
  ReadAloudButton* read_aloud_button() const { return read_aloud_button_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void menu_command(const MenuCommand& command);
  void after_event();
  void say_what_was_not_saved(const std::vector<BoardOutcome>& outcomes);
  void sync();
  // The board is about to close: no quit question, no more ticks.
  void stop_for_closing();
  void keep_keys_on_board();
  void pin_status_bar();
  static std::optional<char32_t> board_key(const QKeyEvent& event);

  AppContext& context_;
  BoardGame game_;
  BoardCanvas* canvas_ = nullptr;
  BoardAccessibility* accessibility_ = nullptr;
  GameMenuBar* menu_bar_ = nullptr;
  ScaledScreen* scaled_ = nullptr;
  QTimer* timer1_ = nullptr;
  QTimer* timer2_ = nullptr;
  ReadAloudButton* read_aloud_button_ = nullptr;
  Speaker* speaker_ = nullptr;
  bool speaker_installed_ = false;
};

}  // namespace zenquo
