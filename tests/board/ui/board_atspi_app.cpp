// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A board on its own, on the real clock, for the check against the desktop's accessibility bus:
// a Calculate Value game of function 1 waiting for its start button. Silent, and it saves nothing.
#include <QApplication>

#include "app/clock.h"
#include "app/game_settings.h"
#include "app/random_source.h"
#include "board/ui/board_window.h"
#include "support/fakes.h"
#include "support/recording_screens.h"

int main(int argc, char** argv) {
  using namespace zenquo;
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("zenquo-board-check"));
  GameSettings settings;
  settings.player_name = "Alex Doe";
  settings.first_name = "Alex";
  settings.new_player = false;
  settings.sound_on = false;
  testing::RecordingSound sound;
  SystemClock clock;
  GameRandom random(7);
  testing::RecordingScreens screens;
  testing::FakeHistory history;
  AppContext context{settings, sound, clock, random, screens, history};
  BoardWindow board(context);
  board.show();
  const int status = QApplication::exec();
  board.game().begin_reload();
  return status;
}
