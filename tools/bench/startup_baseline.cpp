// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up benchmark's baseline: about the least a Qt Widgets program does to put a window
// with a menu bar on screen, built the way the game builds its windows: a fixed-size window of
// the splash's size and colour, centred on the screen, with a menu bar of the game's menus. The
// size is the one the splash takes on this screen: a first start draws every screen of the game
// larger where the screen has room (150 % on 1280 x 1024), and a window of more pixels costs more
// to fill, hold and send to the X server, whatever program shows it.
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QScreen>

#include "app/screen_zoom.h"
#include "board/board_view.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Baseline"));

  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Baseline"));
  for (const char* title : {"Level", "Ways To Play", "Options", "Settings", "Help", "Exit"}) {
    QMenu* menu = window.menuBar()->addMenu(QString::fromLatin1(title));
    menu->addAction(QStringLiteral("First"));
    menu->addAction(QStringLiteral("Second"));
  }
  auto* central = new QWidget(&window);
  QPalette palette = central->palette();
  palette.setColor(QPalette::Window, QColor(0, 0, 255));
  central->setPalette(palette);
  central->setAutoFillBackground(true);
  window.setCentralWidget(central);
  const double zoom =
      zenquo::first_zoom_percent(window.screen()->availableGeometry().height(), zenquo::board_height) / 100.0;
  window.setFixedSize(zenquo::scaled_length(632, zoom), zenquo::scaled_length(423, zoom));

  const QRect screen = window.screen()->geometry();
  window.move(screen.x() + (screen.width() - window.width()) / 2,
              screen.y() + (screen.height() - window.height()) / 2);
  window.show();
  return QApplication::exec();
}
