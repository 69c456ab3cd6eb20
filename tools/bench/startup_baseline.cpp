// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up benchmark's baseline: about the least a Qt Widgets program does to put a window
// with a menu bar on screen, built the way the game builds its windows: a fixed-size window of
// the splash's size and colour, centred on the screen, with a menu bar of the game's menus.
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QScreen>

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
  window.setFixedSize(632, 423);

  const QRect screen = window.screen()->geometry();
  window.move(screen.x() + (screen.width() - window.width()) / 2,
              screen.y() + (screen.height() - window.height()) / 2);
  window.show();
  return QApplication::exec();
}
