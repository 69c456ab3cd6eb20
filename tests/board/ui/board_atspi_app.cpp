// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A board on its own, on the real clock, for the checks against the desktop's accessibility bus:
// a Ten Problem Calculate Value game of function 1 waiting for its start button. Silent, and it
// saves nothing.
//   --figure-formula   a Figure Formula game of Algebra level 5 instead, a hint every second
//   --said FILE        writes each announcement to FILE as the board makes it, a line each
#include <QApplication>
#include <QFile>
#include <QTextStream>

#include "app/clock.h"
#include "app/game_settings.h"
#include "app/random_source.h"
#include "board/ui/board_accessibility.h"
#include "board/ui/board_window.h"
#include "support/fakes.h"
#include "support/recording_screens.h"

int main(int argc, char** argv) {
  using namespace zenquo;
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("zenquo-board-check"));
  const QStringList args = QApplication::arguments();
  GameSettings settings;
  settings.player_name = "Alex Doe";
  settings.first_name = "Alex";
  settings.new_player = false;
  settings.sound_on = false;
  if (args.contains(QStringLiteral("--figure-formula"))) {
    settings.game_code = static_cast<std::int16_t>(algebra_code(5));
    settings.way_to_play = figure_formula;
    settings.figure_tutorial_seen = true;
    settings.hint_delay = 1;
  }
  testing::RecordingSound sound;
  SystemClock clock;
  GameRandom random(7);
  testing::RecordingScreens screens;
  testing::FakeHistory history;
  AppContext context{settings, sound, clock, random, screens, history};
  BoardWindow board(context);

  QFile said;
  QTextStream out(&said);
  out.setEncoding(QStringConverter::Utf8);
  const qsizetype at = args.indexOf(QStringLiteral("--said"));
  if (at > 0 && at + 1 < args.size()) {
    said.setFileName(args.at(at + 1));
    if (!said.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return 2;
    QObject::connect(board.accessibility(), &BoardAccessibility::announced, &board,
                     [&out](const QString& line) {
                       out << line << '\n';
                       out.flush();
                     });
  }
  board.show();
  const int status = QApplication::exec();
  board.game().begin_reload();
  return status;
}
