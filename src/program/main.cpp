#include <QApplication>

#include "app/ui/cue_player.h"
#include "program/ui/program.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Zenquo"));
  // The installed desktop entry's name: Wayland matches windows to their icon by it.
  QGuiApplication::setDesktopFileName(QStringLiteral("io.github.zenquo.Zenquo"));
  zenquo::CuePlayer sound;
  const zenquo::SystemClock clock;
  zenquo::GameRandom random;
  zenquo::Program program(sound, clock, random);
  program.start();
  return app.exec();
}
