// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Takes a picture of every screen in a state worth showing, for the documentation. Run it under
// a real X server (scripts/screenshots starts one with Xvfb): it writes PNG files into the
// folder named on its command line.
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>
#include <string>

#include "app/ui/language.h"
#include "app/ui/look.h"
#include "screenshots/screen_tour.h"

using namespace zenquo;

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QString out_dir = QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs")).absolutePath();
  QDir().mkpath(out_dir);
  QTemporaryDir folder;
  QDir::setCurrent(folder.path());
  const tools::Visit save = [&out_dir](QWidget& window, const char* name, tools::Grab grab) {
    const QString path = out_dir + QLatin1Char('/') + QString::fromUtf8(name) + QStringLiteral(".png");
    switch (grab) {
      case tools::Grab::window: window.grab().save(path); break;
      case tools::Grab::window_from_screen: window.screen()->grabWindow(window.winId()).save(path); break;
      case tools::Grab::whole_screen: window.screen()->grabWindow(0).save(path); break;
    }
    std::printf("%s\n", qPrintable(path));
  };
  const QString mode = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
  // Run again with "language" and a language's code, the pictures of the screens in that language.
  if (argc > 3 && mode == QStringLiteral("language")) {
    const QString code = QString::fromLocal8Bit(argv[3]);
    keep_language_preference(folder.filePath(QStringLiteral("language.ini")));
    choose_language(code);
    if (language_in_use() != code) {
      std::fprintf(stderr, "no translation for %s\n", qPrintable(code));
      return 1;
    }
    tools::tour_language_screens(save, "_" + code.toStdString());
    return 0;
  }
  // Run again under QT_SCALE_FACTOR=2 with this word, only the pictures of a doubled desktop scale.
  if (mode == QStringLiteral("scale_factor_2")) {
    tools::tour_scale_factor_screens(save);
    return 0;
  }
  // Run again with this word, the screens the README shows in the high-contrast look.
  if (mode == QStringLiteral("high_contrast")) {
    keep_look_preference(folder.filePath(QStringLiteral("look.ini")));
    choose_look(Look::high_contrast);
    tools::tour_high_contrast_screens(save);
    return 0;
  }
  tools::tour_every_screen(save, true);
  return 0;
}
