// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's module: its table of entry points, which the program loads.
#include <QApplication>
#include <QFile>
#include <cstdio>
#include <string>
#include <vector>

#include "app/program_module.h"
#include "app/ui/cue_player.h"
#include "app/ui/language.h"
#include "app/ui/look.h"
#include "app/ui/scaled_screen.h"
#include "app/version.h"
#include "board/board_view.h"
#include "program/game_module.h"
#include "program/ui/after_first_paint.h"
#include "program/ui/program.h"
#include "program/ui/splash_window.h"
#include "summary/report_command.h"
#include "summary/ui/class_report_print.h"

namespace {

int run_game(int argc, char** argv) {
  // The desktop's own scale, fractional ones included (150 % stays 1.5, not 2); the player's zoom
  // comes on top of it.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Zenquo"));
  // The size of the screens belongs to this computer, not to a player: it is kept in the
  // platform's settings store, beside and apart from the history file.
  zenquo::keep_zoom_preference();
  zenquo::choose_first_zoom(zenquo::board_height);
  // The language, like the size, belongs to this computer; the desktop's unless the player chose.
  zenquo::keep_language_preference();
  // The look too: designed, or high contrast where this computer or its desktop asks for it.
  zenquo::keep_look_preference();
  // The installed desktop entry's name: Wayland matches windows to their icon by it.
  QGuiApplication::setDesktopFileName(QStringLiteral(ZENQUO_APP_ID));
  zenquo::DeferredCuePlayer sound(ZENQUO_CUE_PLAYER_FROM_PROGRAM);
  const zenquo::SystemClock clock;
  zenquo::GameRandom random;
  zenquo::Program program(sound, clock, random);
  program.start();
  // Qt Multimedia loads once the splash is on screen, before its drum roll (which would load it
  // itself if it came first).
  new zenquo::AfterFirstPaint(*program.splash(), [&sound] { sound.load(); });
  return app.exec();
}

bool write_report_pdf(const std::string& path, const std::vector<zenquo::ReportRow>& rows,
                      const std::string& subtitle, int argc, char** argv) {
  // The PDF needs fonts and a painter, not a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QString reason;
  // The command line speaks English, as its CSV does.
  if (zenquo::write_report_pdf(QFile::decodeName(QByteArray::fromStdString(path)), rows, subtitle,
                               zenquo::english_texts(), &reason))
    return true;
  // The caller says that the report was not written; this says why.
  std::fprintf(stderr, "zenquo: %s: %s\n", path.c_str(), reason.toLocal8Bit().constData());
  return false;
}

}  // namespace

ZENQUO_MODULE_TABLE(zenquo::GameModuleEntries, run_game, write_report_pdf)
