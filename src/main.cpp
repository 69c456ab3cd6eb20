#include <QApplication>
#include <QMainWindow>

#include "app/game_settings.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(zenquo::product_name);
  window.show();
  return app.exec();
}
