#include <QApplication>

#include "app/shell/cue_player.h"
#include "app/version.h"
#include "program.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Zenquo"));
  // The installed desktop entry's name: Wayland matches windows to their icon by it.
  QGuiApplication::setDesktopFileName(QStringLiteral(ZENQUO_APP_ID));
  zenquo::CuePlayer sound;
  const zenquo::SystemClock clock;
  zenquo::GameRandom random;
  zenquo::Program program(sound, clock, random);
  program.start();
  return app.exec();
}
