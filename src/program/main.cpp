// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <csignal>

#include "app/ui/cue_player.h"
#include "app/ui/scaled_screen.h"
#include "app/version.h"
#include "board/board_view.h"
#include "program/ui/program.h"
#include "summary/ui/report_command.h"

int main(int argc, char** argv) {
  // Under a file-size limit (ulimit -f) a write past it raises SIGXFSZ, which ends the process.
  // Ignored, the write fails with EFBIG and the writer's own error path runs: the sound system
  // does without the shared memory it sizes at start, and a game that cannot be saved says
  // "Score Not Saved".
  std::signal(SIGXFSZ, SIG_IGN);
  // A report or the help from the command line opens no window and never starts the game.
  if (const int status = zenquo::run_report_command_line(argc, argv); status >= 0) return status;
  // The desktop's own scale, fractional ones included (150 % stays 1.5, not 2); the player's zoom
  // comes on top of it.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Zenquo"));
  // The size of the screens belongs to this computer, not to a player: it is kept in the
  // platform's settings store, beside and apart from the history file.
  zenquo::keep_zoom_preference();
  zenquo::choose_first_zoom(zenquo::board_height);
  // The installed desktop entry's name: Wayland matches windows to their icon by it.
  QGuiApplication::setDesktopFileName(QStringLiteral(ZENQUO_APP_ID));
  zenquo::CuePlayer sound;
  const zenquo::SystemClock clock;
  zenquo::GameRandom random;
  zenquo::Program program(sound, clock, random);
  program.start();
  return app.exec();
}
