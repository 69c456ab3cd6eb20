// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How the Progress window's opening grows with a player's games: opening it for a player with
// 10,000 games against opening it for a player with 10, each from a history file of that player's
// games, from the window's construction up to the first paint of its chart.
//
//   progress_bench <empty folder>
//
// Runs offscreen. Prints "progress_open ratio <long / short> goal 2", and the times on the error
// stream. Each time is the median of several openings, the two players alternating; a first
// opening loads the chart module and is not timed.
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "records/file_history_store.h"
#include "records/history_file.h"
#include "summary/progress.h"
#include "summary/ui/progress_chart_view.h"
#include "summary/ui/progress_window.h"

namespace {

constexpr double goal = 2.0;
constexpr int runs = 9;
constexpr zenquo::GameKind kind{205, 0, false};

void write_history(const std::string& path, int games) {
  std::mt19937 random(20261213);
  std::uniform_int_distribution<int> score(700, 1300), day(1, 28), month(1, 12);
  std::string bytes;
  for (int i = 0; i < games; ++i) {
    zenquo::HistoryRecord r;
    r.name = "Alex Doe";
    char date[32];
    std::snprintf(date, sizeof date, "%02d-%02d-2026", month(random), day(random));
    r.date = date;
    r.game_code = kind.game_code;
    r.score = static_cast<std::int16_t>(score(random));
    r.hint_delay = 30;
    bytes += zenquo::format_history_line(r);
  }
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

class FirstPaint : public QObject {
 public:
  bool painted = false;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted = true;
    return QObject::eventFilter(watched, event);
  }
};

double open_once(const std::string& path) {
  QElapsedTimer timer;
  timer.start();
  // The store reads the file when the window opens, as the program's does.
  const zenquo::FileHistoryStore history(path);
  zenquo::ProgressWindow window(history, "Alex Doe", kind);
  FirstPaint paint;
  QWidget* chart = window.chart_view() != nullptr ? window.chart_view()->widget() : nullptr;
  if (chart == nullptr) {
    std::fprintf(stderr, "progress_bench: the chart module did not load\n");
    std::exit(1);
  }
  // A chart view paints into its viewport.
  for (QObject* child : chart->children()) child->installEventFilter(&paint);
  chart->installEventFilter(&paint);
  window.show();
  while (!paint.painted) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: progress_bench <empty folder>\n");
    return 2;
  }
  const std::string folder = argv[1];
  QApplication app(argc, argv);
  const std::string few = folder + "/few.txt", many = folder + "/many.txt";
  write_history(few, 10);
  write_history(many, 10000);
  open_once(few);
  open_once(many);
  std::vector<double> few_ms, many_ms;
  for (int i = 0; i < runs; ++i) {
    few_ms.push_back(open_once(few));
    many_ms.push_back(open_once(many));
  }
  const double f = median(few_ms), m = median(many_ms);
  std::printf("progress_open ratio %.2f goal %.0f\n", m / f, goal);
  std::fprintf(stderr, "  progress_open: %.1f ms for 10,000 games, %.1f ms for 10 games\n", m, f);
  return 0;
}
