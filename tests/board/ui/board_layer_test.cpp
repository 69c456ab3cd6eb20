// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The board's still controls copied from one picture kept for the size and state shown: the
// board looks exactly as when every control draws itself, at every size and in every state, and
// a change of state, language or size shows at once.
#include <QCoreApplication>
#include <QImage>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QtTest>
#include <cmath>
#include <functional>
#include <memory>

#include "app/game_settings.h"
#include "board/ui/board_canvas.h"
#include "board/ui/board_window.h"
#include "support/fakes.h"
#include "support/pseudo_language.h"
#include "support/recording_screens.h"

using namespace zenquo;
using namespace zenquo::testing;

namespace {

struct Board {
  Board(int game_code, WayToPlay way, bool combat = false) {
    settings.combat_game = combat;
    settings.player_name = "Alex Doe";
    settings.first_name = "Alex";
    settings.new_player = false;
    settings.figure_tutorial_seen = true;
    settings.game_code = static_cast<std::int16_t>(game_code);
    settings.way_to_play = way;
    window = std::make_unique<BoardWindow>(context);
    for (QTimer* timer : window->findChildren<QTimer*>()) timer->stop();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
  }
  ~Board() { window.reset(); }

  BoardCanvas& canvas() { return *window->canvas(); }
  // The window dragged to `factor` times the designed size; 0 leaves it as it opens.
  void size_to(double factor) {
    if (factor <= 0) return;
    const int menu = window->menuBar()->sizeHint().height();
    window->resize(static_cast<int>(std::lround(board_width * factor)),
                   static_cast<int>(std::lround(board_height * factor)) + menu);
    QCoreApplication::processEvents();
  }
  void tick(int n) {
    for (int i = 0; i < n; ++i) {
      clock.advance(0.1);
      window->timer1_tick();
      window->timer2_tick();
    }
  }
  // The board as the player sees it now, drawn with the layer and, for comparison, without.
  QImage cached() {
    canvas().set_layer_cached(true);
    return canvas().grab().toImage();
  }
  QImage drawn() {
    canvas().set_layer_cached(false);
    const QImage image = canvas().grab().toImage();
    canvas().set_layer_cached(true);
    return image;
  }

  GameSettings settings;
  RecordingSound sound;
  FakeClock clock;
  ScriptedRandom random;
  FakeHistory history;
  RecordingScreens screens;
  AppContext context{settings, sound, clock, random, screens, history};
  std::unique_ptr<BoardWindow> window;
};

enum class Step { open, started, ticking, first_choice, second_square };

void go_to(Board& board, Step step) {
  if (step == Step::open) return;
  board.window->game().click_start();
  board.tick(1);
  if (step == Step::started) return;
  board.tick(12);
  if (step == Step::ticking) return;
  if (step == Step::first_choice) {
    board.window->game().click_formula_choice(0);
    board.tick(3);
    return;
  }
  board.window->game().click_square(1);
  board.tick(3);
}

// The first difference between two pictures of the board, for the failure message.
QByteArray first_difference(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return "sizes differ";
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y))
        return QByteArray("first at ") + QByteArray::number(x) + "," + QByteArray::number(y);
  return "none";
}

// A picture that words itself, as art drawn from the catalogue does: nothing the board can see
// of it changes with the language but its pixels.
class WordedPicture final : public QWidget {
 public:
  explicit WordedPicture(QWidget* parent) : QWidget(parent) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawText(rect(), Qt::AlignCenter, QCoreApplication::translate("Board", "Correct!"));
  }
};

bool same(const QImage& a, const QImage& b) {
  return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class BoardLayerTest : public QObject {
  Q_OBJECT
 private slots:
  void cached_board_is_drawn_alike_data();
  void cached_board_is_drawn_alike();
  void a_change_of_state_shows();
  void a_change_of_language_shows();
  void a_change_of_size_shows();
  void a_picture_worded_again_shows();
  void the_screen_follows_each_change_data();
  void the_screen_follows_each_change();
};

void BoardLayerTest::cached_board_is_drawn_alike_data() {
  QTest::addColumn<int>("game_code");
  QTest::addColumn<int>("way");
  QTest::addColumn<double>("factor");
  QTest::addColumn<int>("step");
  QTest::addColumn<bool>("combat");
  const struct {
    const char* name;
    int game_code;
    WayToPlay way;
    double factor;
    Step step;
    bool combat = false;
  } rows[] = {
      {"designed, open", 207, choose_formula, 0, Step::open},
      {"designed, formula chosen", 207, choose_formula, 0, Step::first_choice},
      {"x1.5, ticking", 207, choose_formula, 1.5, Step::ticking},
      {"x2.37, formula chosen", 207, choose_formula, 2.37, Step::first_choice},
      {"x3, open", 101, calculate_value, 3, Step::open},
      {"x1.75, square answered", 101, calculate_value, 1.75, Step::second_square},
      {"x2, combat started", 101, calculate_value, 2, Step::started, true},
  };
  for (const auto& r : rows)
    QTest::newRow(r.name) << r.game_code << static_cast<int>(r.way) << r.factor << static_cast<int>(r.step) << r.combat;
}

void BoardLayerTest::cached_board_is_drawn_alike() {
  QFETCH(int, game_code);
  QFETCH(int, way);
  QFETCH(double, factor);
  QFETCH(int, step);
  QFETCH(bool, combat);
  Board board(game_code, static_cast<WayToPlay>(way), combat);
  board.size_to(factor);
  go_to(board, static_cast<Step>(step));
  QVERIFY(board.canvas().layer_cached());
  const QImage cached = board.cached();
  const QImage drawn = board.drawn();
  QVERIFY2(same(cached, drawn), first_difference(cached, drawn).constData());
  // Twice: the second comes from the layer as it stands.
  QVERIFY(same(board.cached(), drawn));
}

void BoardLayerTest::a_change_of_state_shows() {
  Board board(207, choose_formula);
  board.size_to(2);
  const QImage before = board.cached();
  go_to(board, Step::first_choice);
  const QImage after = board.cached();
  QVERIFY(!same(after, before));
  QVERIFY2(same(after, board.drawn()), first_difference(after, board.drawn()).constData());
  // The clock moves on: the time bonus and the score change, nothing else.
  board.tick(20);
  const QImage later = board.cached();
  QVERIFY(!same(later, after));
  QVERIFY(same(later, board.drawn()));
}

void BoardLayerTest::a_change_of_language_shows() {
  Board board(207, choose_formula);
  board.size_to(1.5);
  go_to(board, Step::ticking);
  const QImage english = board.cached();
  PseudoLanguage longer;
  QCoreApplication::installTranslator(&longer);
  QCoreApplication::processEvents();
  const QImage other = board.cached();
  QCoreApplication::removeTranslator(&longer);
  QCoreApplication::processEvents();
  QVERIFY(!same(other, english));
  QVERIFY(same(board.cached(), english));
}

void BoardLayerTest::a_change_of_size_shows() {
  Board board(207, choose_formula);
  go_to(board, Step::ticking);
  for (double factor : {1.5, 2.25, 1.0}) {
    board.size_to(factor);
    const QImage cached = board.cached();
    QCOMPARE(cached.size(), board.canvas().size() * board.canvas().devicePixelRatio());
    QVERIFY2(same(cached, board.drawn()), first_difference(cached, board.drawn()).constData());
  }
}

void BoardLayerTest::a_picture_worded_again_shows() {
  Board board(207, choose_formula);
  board.size_to(1.5);
  auto* picture = new WordedPicture(&board.canvas());
  picture->setGeometry(20, 20, 300, 60);
  picture->show();
  const QImage english = board.cached();
  QVERIFY(same(english, board.drawn()));
  PseudoLanguage longer;
  QCoreApplication::installTranslator(&longer);
  QCoreApplication::processEvents();
  const QImage other = board.cached();
  QCoreApplication::removeTranslator(&longer);
  QCoreApplication::processEvents();
  QVERIFY(!same(other, english));
  QVERIFY(same(board.cached(), english));
}

void BoardLayerTest::the_screen_follows_each_change_data() {
  QTest::addColumn<int>("way");
  QTest::newRow("choose formula") << static_cast<int>(choose_formula);
  QTest::newRow("calculate value") << static_cast<int>(calculate_value);
}

// What the window shows after each change, painted only where something changed as on a real
// screen (not drawn whole as a grab of the board draws it): the same as the board drawn whole.
void BoardLayerTest::the_screen_follows_each_change() {
  QFETCH(int, way);
  Board board(way == choose_formula ? 207 : 101, static_cast<WayToPlay>(way));
  board.size_to(1.5);
  QWidget* window = board.window.get();
  const auto on_screen = [&] {
    QCoreApplication::processEvents();
    const QPixmap shot = window->screen()->grabWindow(window->winId());
    const qreal ratio = shot.devicePixelRatio();
    const QRect canvas(board.canvas().mapTo(window, QPoint()) * ratio, board.canvas().size() * ratio);
    return shot.toImage().copy(canvas);
  };
  // The offscreen platform reads a window back in its own pixels, not the display's.
  if (window->devicePixelRatioF() != 1.0) QSKIP("read back only at a pixel ratio of 1");
  const std::function<void()> changes[] = {
      [&] { board.window->game().click_start(); board.tick(1); },
      [&] { board.tick(5); },
      [&] { board.window->game().click_square(2); board.tick(2); },
      [&] { board.window->game().click_formula_choice(1); board.tick(2); },
      [&] { board.window->game().click_square(5); board.tick(4); },
      [&] { board.tick(30); },
      [&] { board.window->game().click_formula_choice(0); board.tick(4); },
      [&] { board.window->game().click_square(0); board.tick(4); },
  };
  for (const auto& change : changes) {
    QCoreApplication::processEvents();
    change();
    const QImage shown = on_screen();
    const QImage drawn = board.drawn();
    QVERIFY2(same(shown, drawn), first_difference(shown, drawn).constData());
  }
}

QTEST_MAIN(BoardLayerTest)
#include "board_layer_test.moc"
