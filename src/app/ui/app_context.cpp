// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/app_context.h"

#include <QCloseEvent>
#include <QMessageBox>

#include "app/game_settings.h"
#include "app/ui/keyboard_access.h"
#include "app/ui/language.h"
#include "app/ui/window_zoom.h"

namespace zenquo {

bool confirm_quit(QWidget* parent) {
  QMessageBox box(QMessageBox::Question, screen_text(quit_title), screen_text(quit_question),
                  QMessageBox::Yes | QMessageBox::No, parent);
  // With No as the default, pressing Enter or a stray key does not quit the game.
  box.setDefaultButton(QMessageBox::No);
  show_focus_ring(box);
  zoom_box(box, parent);
  // exec() runs a nested event loop until the box closes; anything other than Yes counts as No.
  return box.exec() == QMessageBox::Yes;
}

bool close_or_ask_to_quit(QWidget& screen, QCloseEvent& event, bool leaving, Screens& screens,
                          const std::function<void()>& on_quit) {
  if (leaving) {
    event.accept();
    return true;
  }
  if (!confirm_quit(&screen)) {
    event.ignore();
    return false;
  }
  if (on_quit) on_quit();
  event.accept();
  screens.show_goodbye();
  return true;
}

void play_if_sound_on(const AppContext& context, Cue cue) {
  // The setting is checked here because SoundSink's play operations never look at it.
  if (context.settings.sound_on) context.sound.play(cue);
}

}  // namespace zenquo
