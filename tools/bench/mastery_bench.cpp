// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How the opening of the Functions page of My Progress grows with a player's answers: opening it
// for a player with 100,000 answers against opening it for a player with 100, each from an answer
// file of that player's answers, from the page's construction up to the first paint of its table.
//
//   mastery_bench <empty folder>
//
// Runs offscreen. Prints "mastery_grid_open ratio <long / short> goal 2", and the times on the
// error stream. Each time is the median of several openings, the two players alternating; a
// first opening of each is not timed. The ratio is of the processor time the opening takes (it
// all runs on the one thread): on a machine shared with other work, the time on the clock would
// measure the others too. The clock's times are shown beside it.
#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTableWidget>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "records/answer_file.h"
#include "records/file_answer_store.h"
#include "summary/ui/functions_page.h"

namespace {

constexpr double goal = 2.0;
constexpr int runs = 9;
const char* const player = "Alex Doe";

// Answers spread over every function and way to play, over two years, mostly right.
void write_answers(const std::string& path, int count) {
  std::mt19937 random(20261214);
  std::uniform_int_distribution<int> function(1, zenquo::function_count), way(0, zenquo::way_count - 1),
      day(1, 28), month(1, 12), year(2025, 2026), hints(0, 4), tenths(20, 900);
  std::bernoulli_distribution right(0.7), first_try(0.8);
  std::string bytes;
  for (int i = 0; i < count; ++i) {
    zenquo::AnswerRecord a;
    a.player = player;
    a.date = {year(random), month(random), day(random)};
    a.time_of_day = i % 86400;
    a.function = static_cast<std::int16_t>(function(random));
    a.variant = static_cast<std::int16_t>(zenquo::first_variant_of(a.function));
    a.game_code = static_cast<std::int16_t>(zenquo::practice_code(a.function));
    a.way_to_play = static_cast<std::int16_t>(way(random));
    a.right = right(random);
    a.first_try = first_try(random);
    a.hints = static_cast<std::int16_t>(a.right ? 0 : hints(random));
    a.tenths = tenths(random);
    a.points = static_cast<std::int16_t>(a.right ? 100 : -50);
    bytes += zenquo::format_answer_line(a);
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

double thread_ms() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct Opening {
  double processor_ms = 0;
  double clock_ms = 0;
};

Opening open_once(const std::string& path) {
  QElapsedTimer timer;
  timer.start();
  const double start = thread_ms();
  // The page reads the file as it opens, as the program's does.
  const zenquo::FileAnswerStore answers(path);
  zenquo::FunctionsPage page(answers, player, zenquo::calculate_value);
  FirstPaint paint;
  page.table()->viewport()->installEventFilter(&paint);
  page.resize(760, 560);
  page.show();
  while (!paint.painted) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  return {thread_ms() - start, static_cast<double>(timer.nsecsElapsed()) / 1e6};
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: mastery_bench <empty folder>\n");
    return 2;
  }
  const std::string folder = argv[1];
  QApplication app(argc, argv);
  const std::string few = folder + "/few.txt", many = folder + "/many.txt";
  write_answers(few, 100);
  write_answers(many, 100000);
  open_once(few);
  open_once(many);
  std::vector<double> few_ms, many_ms, few_clock, many_clock;
  for (int i = 0; i < runs; ++i) {
    const Opening f = open_once(few), m = open_once(many);
    few_ms.push_back(f.processor_ms);
    many_ms.push_back(m.processor_ms);
    few_clock.push_back(f.clock_ms);
    many_clock.push_back(m.clock_ms);
  }
  const double f = median(few_ms), m = median(many_ms);
  std::printf("mastery_grid_open ratio %.2f goal %.0f\n", m / f, goal);
  std::fprintf(stderr,
               "  mastery_grid_open: %.1f ms for 100,000 answers, %.1f ms for 100 answers (processor time; "
               "on the clock %.1f and %.1f ms)\n",
               m, f, median(many_clock), median(few_clock));
  return 0;
}
