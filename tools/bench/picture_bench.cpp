// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How long the picture of a function takes from the Picture button until it is painted, against
// the Help window opened and painted the same way in the same run. Run it on an X server with
// OpenGL (scripts/bench starts Xvfb; Mesa renders in software), so that the surface module is
// loaded and its surfaces made as a player's would be.
//
//   picture_bench <runs>
//
// Prints "picture_open ratio <picture / help> goal 3", the ratio of the medians, and the
// figures themselves on the error stream. The first opening of each is counted too, and a player
// meets that opening first. The surfaces come after the heat map has been painted: the time until
// they are made (the surface module loaded at the first) is printed beside, not counted.
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/clock.h"
#include "app/game_settings.h"
#include "app/random_source.h"
#include "app/sound.h"
#include "app/ui/app_context.h"
#include "catalogue/catalogue.h"
#include "catalogue/generator.h"
#include "help/ui/help_window.h"
#include "picture/function_picture.h"
#include "picture/ui/heat_map_view.h"
#include "picture/ui/picture_window.h"
#include "records/file_history_store.h"
#include "support/stand_ins.h"
#include "support/staying_screens.h"

using namespace zenquo;

namespace {

// Counts the paint events a window receives.
class PaintSeen : public QObject {
 public:
  bool seen = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) seen = true;
    return QObject::eventFilter(watched, event);
  }
};

constexpr qint64 surface_wait_ms = 20000;

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
  GameSettings settings;
  settings.game_code = 222;
  settings.way_to_play = figure_formula;
  settings.new_player = false;
  settings.help_topic = 17;
  tools::StillClock clock{1000, {2026, 12, 13}};
  GameRandom random(2026);
  tools::SilentSound sound;
  tools::StayingScreens screens;
  FileHistoryStore history;
  AppContext context{settings, sound, clock, random, screens, history};

  std::vector<double> help_ms, picture_ms, surface_ms;
  for (int run = 0; run < runs; ++run) {
    {
      QElapsedTimer timer;
      timer.start();
      auto* help = new HelpWindow(context);
      PaintSeen paint;
      help->installEventFilter(&paint);
      help->show();
      while (!paint.seen) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
      help_ms.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
      help->removeEventFilter(&paint);
      delete help;
    }
    {
      ProblemFields problem;
      SquareCaptions squares;
      generate_problem(settings, problem, squares, random, sound, context.texts);
      QElapsedTimer timer;
      timer.start();
      auto* picture = new PictureWindow(picture_of_problem(settings, problem, squares, 0, context.texts));
      picture->show();
      while (!picture->heat_maps().front()->painted())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
      picture_ms.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
      // The surfaces follow the heat map; they are awaited, not counted, so that every opening
      // does all its work and the next one starts from a quiet window system.
      QElapsedTimer waited;
      waited.start();
      while (picture->surfaces().empty() && waited.elapsed() < surface_wait_ms)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
      if (!picture->surfaces().empty()) surface_ms.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
      delete picture;
    }
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 50) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  const double help = median(help_ms);
  const double picture = median(picture_ms);
  std::fprintf(stderr, "picture_bench: help window %.1f ms, picture %.1f ms (medians of %d)\n", help, picture,
               runs);
  if (surface_ms.size() == picture_ms.size())
    std::fprintf(stderr, "picture_bench: the surfaces made after %.1f ms (median)\n", median(surface_ms));
  else
    std::fprintf(stderr, "picture_bench: %zu of %d pictures showed their surfaces\n", surface_ms.size(),
                 runs);
  std::printf("picture_open ratio %.2f goal 3\n", picture / help);
  return 0;
}
