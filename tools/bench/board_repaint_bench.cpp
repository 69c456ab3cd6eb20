// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How long one repaint of the whole board takes drawn full screen on a 3840 x 2160 display,
// against what no painter can go below: one plain fill of every pixel of such a screen, in one
// run. The board shows an open problem of Choose Formula, so that squares, formulas, the start
// button and the status bar are all drawn.
//
//   board_repaint_bench <repaints>
//
// Prints "board_repaint_4k ratio <repaint / fill> goal 4", the ratio of the medians, and the
// figures themselves on the error stream, with the repaint at the designed size.
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/clock.h"
#include "app/game_settings.h"
#include "app/random_source.h"
#include "app/sound.h"
#include "app/ui/app_context.h"
#include "board/ui/board_canvas.h"
#include "board/ui/board_window.h"
#include "records/file_history_store.h"
#include "support/stand_ins.h"
#include "support/staying_screens.h"

using namespace zenquo;

namespace {

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// Milliseconds of each full repaint of the board's canvas, the window at `size`.
std::vector<double> repaints(BoardWindow& window, QSize size, int count) {
  window.resize(size);
  QApplication::processEvents();
  BoardCanvas* canvas = window.canvas();
  // The first repaint at a new size draws the pictures for it; a resize pays that once.
  canvas->repaint();
  std::vector<double> ms;
  QElapsedTimer timer;
  for (int i = 0; i < count; ++i) {
    timer.start();
    canvas->repaint();
    ms.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
  }
  return ms;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const int count = argc > 1 ? std::atoi(argv[1]) : 50;
  GameSettings settings;
  settings.player_name = "Alex Doe";
  settings.first_name = "Alex";
  settings.new_player = false;
  settings.figure_tutorial_seen = true;
  settings.game_code = 207;
  settings.way_to_play = choose_formula;
  tools::StillClock clock(1000, {2026, 12, 13});
  GameRandom random(20261214);
  tools::SilentSound sound;
  tools::StayingScreens screens;
  FileHistoryStore history;
  AppContext context{settings, sound, clock, random, screens, history};

  BoardWindow window(context);
  for (QTimer* timer : window.findChildren<QTimer*>()) timer->stop();
  window.show();
  window.game().click_start();
  for (int i = 0; i < 5; ++i) {
    clock.seconds += 0.1;
    window.timer1_tick();
    window.timer2_tick();
  }
  const QSize designed = window.size();
  const double small = median(repaints(window, designed, count));
  const double large = median(repaints(window, QSize(3840, 2160), count));
  std::fprintf(stderr, "board repaint: %.3f ms at %dx%d, %.3f ms at 3840x2160\n", small, designed.width(),
               designed.height(), large);
  // What no painter can go below: every pixel of the screen written once.
  QImage screen(3840, 2160, QImage::Format_ARGB32_Premultiplied);
  std::vector<double> fills;
  QElapsedTimer timer;
  for (int i = 0; i < count; ++i) {
    timer.start();
    screen.fill(QColor(i % 2 == 0 ? Qt::cyan : Qt::blue));
    fills.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
  }
  std::fprintf(stderr, "one fill of 3840x2160 pixels: %.3f ms, %.1f times the designed repaint\n",
               median(fills), median(fills) / small);
  std::printf("board_repaint_4k ratio %.2f goal 4\n", large / median(fills));
  return 0;
}
