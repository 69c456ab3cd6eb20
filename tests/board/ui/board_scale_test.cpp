// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The board drawn at other sizes than designed: a click at the centre of a control, worked out in
// designed pixels and multiplied by the factor, lands on that control, and the hand cursor shows
// over the same controls as at the designed size.
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <cmath>
#include <memory>

#include "app/game_settings.h"
#include "app/ui/look.h"
#include "app/ui/scaled_screen.h"
#include "board/ui/board_canvas.h"
#include "board/ui/board_window.h"
#include "support/fakes.h"
#include "support/recording_screens.h"

using namespace zenquo;
using namespace zenquo::testing;

namespace {

struct Board {
  Board(int game_code, WayToPlay way, double factor) {
    settings.player_name = "Alex Doe";
    settings.first_name = "Alex";
    settings.new_player = false;
    settings.figure_tutorial_seen = true;
    settings.game_code = static_cast<std::int16_t>(game_code);
    settings.way_to_play = way;
    window = std::make_unique<BoardWindow>(context);
    for (QTimer* timer : window->findChildren<QTimer*>()) timer->stop();
    // The window as the player leaves it after dragging its frame to the factor's size; 0 leaves it
    // at the size it opens at.
    const int menu = window->menuBar()->sizeHint().height();
    if (factor > 0)
      window->resize(static_cast<int>(std::lround(board_width * factor)),
                     static_cast<int>(std::lround(board_height * factor)) + menu);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // The menu bar grows with the window it runs across: the player drags on until the board
    // itself has the factor's size.
    const QSize board(static_cast<int>(std::lround(board_width * factor)),
                      static_cast<int>(std::lround(board_height * factor)));
    for (int drag = 0; factor > 0 && drag < 4 && canvas().size() != board; ++drag) {
      window->resize(board + QSize(0, window->menuBar()->sizeHint().height()));
      QCoreApplication::processEvents();
    }
  }
  ~Board() { window.reset(); }

  BoardCanvas& canvas() { return *window->canvas(); }
  const BoardView& view() { return window->game().view(); }
  void tick(int n) {
    for (int i = 0; i < n; ++i) {
      clock.advance(0.1);
      window->timer1_tick();
      window->timer2_tick();
    }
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

// The centre of a designed control, in the canvas's pixels at `factor`: worked out here on its
// own, not through the code under test.
QPoint scaled_centre(const Control& c, double factor) {
  return QPoint(static_cast<int>(std::floor((c.left + c.width / 2.0) * factor)),
                static_cast<int>(std::floor((c.top + c.height / 2.0) * factor)));
}

QWidget* widget_at(BoardCanvas& canvas, QPoint at) {
  QWidget* w = canvas.childAt(at);
  return w ? w : &canvas;
}

void click_at(BoardCanvas& canvas, QPoint at) {
  QWidget* w = widget_at(canvas, at);
  QTest::mouseClick(w, Qt::LeftButton, {}, w->mapFrom(&canvas, at));
}

}  // namespace

class BoardScaleTest : public QObject {
  Q_OBJECT
 private slots:
  void click_lands_on_its_control_data();
  void click_lands_on_its_control();
  void labels_keep_their_text_whole_data();
  void labels_keep_their_text_whole();
  void size_commands_close_the_settings_menu();
  void designed_size_draws_as_an_unscaled_board_data();
  void designed_size_draws_as_an_unscaled_board();
  void status_bar_spans_a_window_of_another_shape_data();
  void status_bar_spans_a_window_of_another_shape();
  void menu_bar_follows_the_zoom();
  void menu_bar_follows_a_dragged_frame();
  // Last: from here on the process keeps its preference in a file.
  void size_and_full_screen_are_kept_for_the_next_start();
};

namespace {

const double factors[] = {1.0, 1.25, 1.5, 2.0};

QByteArray percent(double factor) { return QByteArray::number(factor * 100) + " %"; }

// What a click aims at: the start button, an answer square (24 to 28) or a formula choice (0 to 4).
enum class Target { start, square, choice };

}  // namespace

void BoardScaleTest::click_lands_on_its_control_data() {
  QTest::addColumn<double>("factor");
  QTest::addColumn<int>("target");
  QTest::addColumn<int>("index");
  for (double f : factors) {
    QTest::newRow(percent(f) + " start") << f << int(Target::start) << 0;
    for (int i = first_answer_square; i < puzzle_square_count; ++i)
      QTest::newRow(percent(f) + " square " + QByteArray::number(i)) << f << int(Target::square) << i;
    for (int i = 0; i < 5; ++i)
      QTest::newRow(percent(f) + " choice " + QByteArray::number(i)) << f << int(Target::choice) << i;
  }
}

// Each click on a board of its own: an answer changes what lies over the other squares.
void BoardScaleTest::click_lands_on_its_control() {
  QFETCH(double, factor);
  QFETCH(int, target);
  QFETCH(int, index);
  const Target aim = static_cast<Target>(target);
  Board b(aim == Target::choice ? 207 : 101, aim == Target::choice ? choose_formula : calculate_value,
          factor);
  BoardCanvas& canvas = b.canvas();
  QCOMPARE(canvas.size(), QSize(static_cast<int>(std::lround(board_width * factor)),
                                static_cast<int>(std::lround(board_height * factor))));
  QSignalSpy started(&canvas, &BoardCanvas::start_clicked);
  QSignalSpy answered(&canvas, &BoardCanvas::square_clicked);
  QSignalSpy chosen(&canvas, &BoardCanvas::choice_clicked);

  const QPoint start = scaled_centre(b.view().start_image, factor);
  if (aim == Target::start) {
    QCOMPARE(widget_at(canvas, start), canvas.start_button());
    QVERIFY(is_hand_cursor(canvas.start_button()->cursor()));
  }
  click_at(canvas, start);
  QCOMPARE(started.count(), 1);
  if (aim == Target::start) return;

  // The squares and choices take answers once the first tick after the layout has run.
  b.tick(3);
  const Control& control =
      aim == Target::square ? b.view().puzzle_square[index] : b.view().function_choice_command[index];
  QWidget* expected = aim == Target::square ? canvas.square(index) : canvas.choice(index);
  QVERIFY2(control.visible, "the control is on show");
  const QPoint centre = scaled_centre(control, factor);
  QCOMPARE(widget_at(canvas, centre), expected);
  QCOMPARE(is_hand_cursor(expected->cursor()), control.pointer == Pointer::hand);
  if (aim == Target::square)
    QVERIFY2(control.pointer == Pointer::hand, "an open problem's square takes a click");

  click_at(canvas, centre);
  QSignalSpy& spy = aim == Target::square ? answered : chosen;
  QCOMPARE(spy.count(), 1);
  QCOMPARE(spy.at(0).at(0).toInt(), index);
}

void BoardScaleTest::labels_keep_their_text_whole_data() {
  QTest::addColumn<double>("factor");
  for (double f : factors) QTest::newRow(percent(f).constData()) << f;
}

// Text is laid out at the scaled font size, and a label that holds its text at the designed size
// must still hold it, whatever the rounding of the font at the new size.
void BoardScaleTest::labels_keep_their_text_whole() {
  QFETCH(double, factor);
  Board b(207, choose_formula, factor);
  click_at(b.canvas(), scaled_centre(b.view().start_image, factor));
  b.tick(3);
  for (QLabel* label : b.canvas().findChildren<QLabel*>()) {
    if (!label->isVisible() || label->text().isEmpty()) continue;
    const int needed = label->fontMetrics().boundingRect(label->text()).width();
    QVERIFY2(needed <= label->width(), qPrintable(QStringLiteral("'%1' needs %2 pixels, has %3")
                                                      .arg(label->text())
                                                      .arg(needed)
                                                      .arg(label->width())));
  }
}

// Below the designed entries of the Settings menu, on their keys; each one resizes the board.
void BoardScaleTest::size_commands_close_the_settings_menu() {
  Board b(101, calculate_value, 1.0);
  auto* settings = b.window->menuBar()->findChild<QMenu*>(QStringLiteral("settings_menu"));
  QVERIFY(settings);
  const QList<QAction*> entries = settings->actions();
  // The sizes, then the Time, Language and Look menus below them.
  QCOMPARE(entries.size(), 10);
  QCOMPARE(entries[7]->text(), QStringLiteral("Time"));
  QCOMPARE(entries[8]->text(), QStringLiteral("Language"));
  QCOMPARE(entries[9]->text(), QStringLiteral("Look"));
  QCOMPARE(entries[0]->text(), QStringLiteral("Sound"));
  QCOMPARE(entries[1]->text(), QStringLiteral("Hint Delay"));
  QVERIFY(entries[2]->isSeparator());
  const QStringList captions{QStringLiteral("Zoom In"), QStringLiteral("Zoom Out"),
                             QStringLiteral("Actual Size"), QStringLiteral("Full Screen")};
  const QList<QKeySequence> keys{QKeySequence(Qt::CTRL | Qt::Key_Plus),
                                 QKeySequence(Qt::CTRL | Qt::Key_Minus), QKeySequence(Qt::CTRL | Qt::Key_0),
                                 QKeySequence(Qt::Key_F11)};
  for (int k = 0; k < 4; ++k) {
    QCOMPARE(entries[3 + k]->text(), captions[k]);
    QCOMPARE(entries[3 + k]->shortcut(), keys[k]);
  }

  entries[3]->trigger();  // Zoom In: 125 %
  QTRY_COMPARE(b.canvas().size(), QSize(790, 510));
  QCOMPARE(b.canvas().square(24)->geometry().topLeft(),
           QPoint(static_cast<int>(std::lround(b.view().puzzle_square[24].left * 1.25)),
                  static_cast<int>(std::lround(b.view().puzzle_square[24].top * 1.25))));
  entries[5]->trigger();  // Actual Size
  QTRY_COMPARE(b.canvas().size(), QSize(board_width, board_height));
  QCOMPARE(b.canvas().square(24)->geometry(),
           QRect(b.view().puzzle_square[24].left, b.view().puzzle_square[24].top,
                 b.view().puzzle_square[24].width, b.view().puzzle_square[24].height));
}

void BoardScaleTest::designed_size_draws_as_an_unscaled_board_data() {
  QTest::addColumn<bool>("zoomed_before");
  QTest::newRow("never zoomed") << false;
  // Back from 200 %: every place, font and picture returns to the designed one.
  QTest::newRow("back from 200 %") << true;
}

// At 100 % the board is pixel for pixel a canvas that knows nothing of scaling, showing the same
// view: an open Choose Formula problem, with squares, formulas, start button and status bar.
void BoardScaleTest::designed_size_draws_as_an_unscaled_board() {
  QFETCH(bool, zoomed_before);
  Board b(207, choose_formula, zoomed_before ? 2.0 : 1.0);
  click_at(b.canvas(), scaled_centre(b.view().start_image, zoomed_before ? 2.0 : 1.0));
  b.tick(3);
  if (zoomed_before) {
    b.window->scaled()->command(MenuCommand::actual_size);
    QTRY_COMPARE(b.canvas().size(), QSize(board_width, board_height));
  }
  BoardCanvas plain;
  plain.sync(b.view());
  plain.show();
  QVERIFY(QTest::qWaitForWindowExposed(&plain));
  const QImage scaled = b.canvas().grab().toImage();
  const QImage unscaled = plain.grab().toImage();
  QCOMPARE(scaled.size(), unscaled.size());
  int differing = 0;
  for (int y = 0; y < scaled.height(); ++y)
    for (int x = 0; x < scaled.width(); ++x) differing += scaled.pixel(x, y) != unscaled.pixel(x, y);
  QCOMPARE(differing, 0);
}

void BoardScaleTest::status_bar_spans_a_window_of_another_shape_data() {
  QTest::addColumn<QSize>("window");
  QTest::newRow("wide 1600 x 600") << QSize(1600, 600);
  QTest::newRow("tall 800 x 900") << QSize(800, 900);
  QTest::newRow("full screen 16:9") << QSize(1920, 1080);
}

// The board keeps its shape, centred and as large as the window allows, on its own cyan ground;
// the status bar runs from edge to edge along the window's foot with its captions on it.
void BoardScaleTest::status_bar_spans_a_window_of_another_shape() {
  QFETCH(QSize, window);
  Board b(207, choose_formula, 1.0);
  click_at(b.canvas(), scaled_centre(b.view().start_image, 1.0));
  b.tick(3);
  b.window->resize(window);
  QTRY_COMPARE(b.window->size(), window);
  QTRY_COMPARE(b.canvas().width(), window.width());
  BoardCanvas& canvas = b.canvas();
  const double factor = std::min(canvas.width() / double(board_width), canvas.height() / double(board_height));
  QWidget* bar = canvas.widget_for(b.view().status_bar_image, b.view());
  const int bar_height = static_cast<int>(std::lround(b.view().status_bar_image.height * factor));
  QVERIFY(std::abs(bar->height() - bar_height) <= 1);
  // (At the designed size the bar's picture runs a little past the board's right edge.)
  QVERIFY(bar->x() <= 0);
  QVERIFY(bar->geometry().right() >= canvas.width() - 1);
  QCOMPARE(bar->geometry().bottom(), canvas.height() - 1);
  for (const Control* caption : {&b.view().game_level_label, &b.view().Problem_number_label,
                                 &b.view().time_bonus, &b.view().score_label}) {
    QWidget* label = canvas.widget_for(*caption, b.view());
    QVERIFY2(bar->geometry().contains(label->geometry()), qPrintable(label->objectName()));
  }

  // No band of another colour down the sides or along the foot: cyan above the bar, the bar's
  // own colours across the whole width below.
  const QImage picture = canvas.grab().toImage();
  const QRgb cyan_ground = qRgb(0, 255, 255);
  for (int x : {0, picture.width() - 1}) {
    for (int y = 0; y < bar->y(); ++y)
      QVERIFY2(picture.pixel(x, y) == cyan_ground, qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
    const QRgb foot = picture.pixel(picture.width() / 2, picture.height() - 2);
    QCOMPARE(picture.pixel(x, picture.height() - 2), foot);
  }
  zoom_preference() = {};
}

// The menu bar and its menus are drawn at the zoom, and back at the designed size as made.
void BoardScaleTest::menu_bar_follows_the_zoom() {
  zoom_preference() = {};
  Board b(101, calculate_value, 1.0);
  QMenuBar* bar = b.window->menuBar();
  auto* settings = bar->findChild<QMenu*>(QStringLiteral("settings_menu"));
  const QImage designed = bar->grab().toImage();
  const qreal bar_points = bar->font().pointSizeF();
  const qreal menu_points = settings->font().pointSizeF();
  b.window->scaled()->command(MenuCommand::zoom_in);  // 125 %
  QTRY_COMPARE(b.canvas().size(), QSize(790, 510));
  QCOMPARE(bar->font().pointSizeF(), bar_points * 1.25);
  QCOMPARE(settings->font().pointSizeF(), menu_points * 1.25);
  QCOMPARE(b.window->height(), 510 + bar->height());
  b.window->scaled()->command(MenuCommand::actual_size);
  QTRY_COMPARE(b.canvas().size(), QSize(board_width, board_height));
  QCOMPARE(bar->font().pointSizeF(), bar_points);
  QCOMPARE(bar->grab().toImage(), designed);
}

// Dragged by its frame to twice its size, the window draws its menu bar and menus twice as large,
// as it draws the board; dragged back, they are as made again. Full screen takes them along too,
// and leaving it brings back the zoom of the keys.
void BoardScaleTest::menu_bar_follows_a_dragged_frame() {
  zoom_preference() = {};
  Board b(101, calculate_value, 1.0);
  QMenuBar* bar = b.window->menuBar();
  auto* settings = bar->findChild<QMenu*>(QStringLiteral("settings_menu"));
  const QSize made = b.window->size();
  const QImage designed = bar->grab().toImage();
  const qreal bar_points = bar->font().pointSizeF();
  const qreal menu_points = settings->font().pointSizeF();
  b.window->resize(made * 2);
  QTRY_COMPARE(bar->font().pointSizeF(), bar_points * 2);
  QCOMPARE(settings->font().pointSizeF(), menu_points * 2);
  // The board below fills what the taller menu bar leaves it.
  QTRY_COMPARE(b.canvas().height() + bar->height(), b.window->height());
  QVERIFY(b.canvas().height() >= board_height * 2 - 2);
  b.window->resize(made);
  QTRY_COMPARE(bar->font().pointSizeF(), bar_points);
  QCOMPARE(settings->font().pointSizeF(), menu_points);
  QTRY_COMPARE(b.canvas().size(), QSize(board_width, board_height));
  QTRY_COMPARE(bar->size(), designed.size());
  QCOMPARE(bar->grab().toImage(), designed);

  b.window->scaled()->command(MenuCommand::full_screen);
  QTRY_VERIFY(bar->font().pointSizeF() > bar_points);
  b.window->scaled()->command(MenuCommand::full_screen);
  QTRY_COMPARE(bar->font().pointSizeF(), bar_points);
  zoom_preference() = {};
}

// The next start opens at the size the player left, read from the settings file; nothing of it
// goes to the history file.
void BoardScaleTest::size_and_full_screen_are_kept_for_the_next_start() {
  QTemporaryDir folder;
  const QString file = folder.filePath(QStringLiteral("zenquo.conf"));
  keep_zoom_preference(file);
  QCOMPARE(zoom_preference().factor, 0.0);  // nothing kept yet: the first start chooses
  {
    Board b(101, calculate_value, 1.0);
    b.window->scaled()->command(MenuCommand::zoom_in);
    QTRY_COMPARE(b.canvas().size(), QSize(790, 510));
  }
  zoom_preference() = {};
  keep_zoom_preference(file);
  QCOMPARE(zoom_preference().factor, 1.25);
  QCOMPARE(zoom_preference().full_screen, false);
  Board next(101, calculate_value, 0);
  QCOMPARE(next.window->size(), QSize(790, 510 + next.window->menuBar()->sizeHint().height()));
  zoom_preference() = {};
}

QTEST_MAIN(BoardScaleTest)
#include "board_scale_test.moc"
