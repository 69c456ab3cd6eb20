#include <QApplication>

#include "app/shell/cue_player.h"
#include "program.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Zenquo"));
  zenquo::CuePlayer sound;
  zenquo::Program program(sound);
  program.start();
  return app.exec();
}
