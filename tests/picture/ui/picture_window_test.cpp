// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The picture window offscreen: what its heat map is drawn from, and how the board opens it.
#include "picture/ui/picture_window.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <string>

#include "app/game_settings.h"
#include "app/number_text.h"
#include "app/screen_zoom.h"
#include "app/ui/scaled_screen.h"
#include "board/ui/board_canvas.h"
#include "board/ui/board_window.h"
#include "catalogue/catalogue.h"
#include "catalogue/generator.h"
#include "picture/picture_texts.h"
#include "picture/ui/heat_map_view.h"
#include "support/fakes.h"
#include "support/recording_screens.h"

using namespace zenquo;
using namespace zenquo::testing;

namespace {

// A problem of one variant laid out by hand, as the board holds it in Figure Formula once over.
ProblemPicture picture_for(GameSettings& settings, int variant, int a, int b, int c, bool uses_x) {
  // The caller's settings are switched to Figure Formula before the picture is built from them, so
  // the GameSettings a test passes in leaves this helper changed.
  settings.way_to_play = figure_formula;
  ProblemFields problem;
  // The function code is 100 plus the variant's family, so a variant of family 1 gets code 101;
  // the data rows below are named by such codes.
  problem.function_code = static_cast<std::int16_t>(100 + family_of_variant(variant));
  problem.variant_number = static_cast<std::int16_t>(variant);
  problem.uses_x = uses_x;
  problem.param_a = static_cast<std::int16_t>(a);
  problem.param_b = static_cast<std::int16_t>(b);
  problem.param_c = static_cast<std::int16_t>(c);
  problem.formula_text = formula_text_for(variant, a, b, c, english_texts());
  // Column 3 is the asked one: its z is read into correct_answer and then replaced by "?" further
  // down.
  problem.missing_column = 3;
  // Fixed x and y values for the eight columns, so every test built on this helper sees the same
  // eight points.
  const int xs[8] = {-5, -4, -1, 0, 1, 2, 3, 5};
  const int ys[8] = {2, -3, 4, -1, 3, -5, 1, 5};
  SquareCaptions squares;
  // Columns run from 1 to 8, so xs[column - 1] reads the arrays from 0; x_square, y_square and
  // z_square turn a column into its index in the captions.
  for (int column = 1; column <= 8; ++column) {
    squares[std::size_t(x_square(column))] = plain_number(xs[column - 1]);
    squares[std::size_t(y_square(column))] = plain_number(ys[column - 1]);
    // Each z caption comes from picture_z with the same variant and parameters, so the table
    // agrees with the function the heat map draws.
    squares[std::size_t(z_square(column))] =
        plain_number(picture_z(variant, a, b, c, xs[column - 1], ys[column - 1]));
  }
  // The answer is parsed back from the caption text before that text is overwritten, so it equals
  // exactly what plain_number wrote; std::stoi throws if the text is not a number.
  problem.correct_answer = static_cast<std::int16_t>(std::stoi(squares[std::size_t(z_square(3))]));
  squares[std::size_t(z_square(3))] = "?";
  // The captions go in as the board would show them, with "?" in column 3.
  return picture_of_problem(settings, problem, squares, 0, english_texts());
}

// Figure Formula's table with these x and y rows, column 3 asked.
ProblemPicture picture_at(GameSettings& settings, int variant, int a, int b, int c, const QList<int>& xs,
                          const QList<int>& ys) {
  // Same as picture_for, except that x and y come from the caller and uses_x is always true; both
  // lists need at least eight entries, because columns 1 to 8 read them from index 0.
  settings.way_to_play = figure_formula;
  ProblemFields problem;
  problem.function_code = static_cast<std::int16_t>(100 + family_of_variant(variant));
  problem.variant_number = static_cast<std::int16_t>(variant);
  problem.uses_x = true;
  problem.param_a = static_cast<std::int16_t>(a);
  problem.param_b = static_cast<std::int16_t>(b);
  problem.param_c = static_cast<std::int16_t>(c);
  problem.formula_text = formula_text_for(variant, a, b, c, english_texts());
  problem.missing_column = 3;
  SquareCaptions squares;
  for (int column = 1; column <= 8; ++column) {
    const int x = xs[column - 1], y = ys[column - 1];
    squares[std::size_t(x_square(column))] = plain_number(x);
    squares[std::size_t(y_square(column))] = plain_number(y);
    squares[std::size_t(z_square(column))] = plain_number(picture_z(variant, a, b, c, x, y));
  }
  problem.correct_answer = static_cast<std::int16_t>(std::stoi(squares[std::size_t(z_square(3))]));
  squares[std::size_t(z_square(3))] = "?";
  return picture_of_problem(settings, problem, squares, 0, english_texts());
}

// Returns the first visible top-level PictureWindow, or nullptr; hidden windows are skipped, so a
// window that has been closed but not yet deleted counts as gone.
PictureWindow* open_picture_window() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* p = qobject_cast<PictureWindow*>(w); p && p->isVisible()) return p;
  return nullptr;
}

// Each slot builds its own settings and windows; the zoom preference is the one piece of state
// shared between slots, and heat_maps_follow_the_zoom clears it at its end.
class PictureWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt's data-driven pattern: this _data slot adds rows, and QFETCH reads them in the slot with
  // the same name without the suffix.
  void heat_map_is_drawn_from_the_catalogues_z_data() {
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("c");
    QTest::addColumn<bool>("uses_x");
    // One row per function code, with parameters of its own.
    const int rows[][6] = {{1, 1, 0, 0, 1, 101},    {4, -2, 0, 0, 1, 102},  {5, 3, 0, 0, 1, 103},
                           {6, 0, 0, 0, 1, 104},    {8, 1, 0, 0, 1, 105},   {9, -1, 0, 0, 1, 106},
                           {11, 2, -1, 0, 1, 107},  {14, -1, 2, 0, 1, 108}, {15, 1, 1, 0, 1, 109},
                           {17, -2, 1, 0, 1, 110},  {18, 2, -2, 0, 1, 111}, {20, 1, 0, 0, 1, 112},
                           {21, 2, 0, 0, 1, 113},   {24, 1, 0, 0, 0, 114},  {26, -2, 1, 0, 0, 115},
                           {27, 1, -1, 0, 1, 116},  {29, 1, -2, 1, 1, 117}, {30, 1, 1, 0, 1, 118},
                           {31, -1, 2, -1, 1, 119}, {32, 2, 1, -1, 1, 120}, {33, 1, -2, 1, 1, 121}};
    // Each row holds {variant, a, b, c, uses_x, function code}; the code is used only as the row's
    // name, e.g. "101" for variant 1 with a = 1.
    for (const auto& r : rows)
      QTest::newRow(std::to_string(r[5]).c_str()) << r[0] << r[1] << r[2] << r[3] << (r[4] != 0);
  }
  void heat_map_is_drawn_from_the_catalogues_z() {
    QFETCH(int, variant);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, c);
    QFETCH(bool, uses_x);
    GameSettings settings;
    // The window is built straight from the picture and is never shown; the heat map's samples do
    // not need a visible window.
    PictureWindow window(picture_for(settings, variant, a, b, c, uses_x));
    // A problem with a single formula gives exactly one heat map.
    QCOMPARE(window.heat_maps().size(), std::size_t(1));
    const HeatMapView* map = window.heat_maps().front();
    const GridRange& r = map->grid().range;
    // For the variants in by_y, a cell with y = 0 is compared with z_value at y = 1, and for the
    // variants in by_x, a cell with x = 0 is compared at x = 1; for example, variant 9 at (3, 0)
    // is checked against z_value(9, -1, 0, 0, 3, 1).
    const bool by_y = variant == 7 || variant == 9 || variant == 19 || variant == 21 || variant == 23;
    const bool by_x = variant == 8 || variant == 10 || variant == 20 || variant == 22 || variant == 24;
    // Both bounds are inclusive, so every cell of the grid's range is compared, edges included.
    for (int y = r.y_min; y <= r.y_max; ++y)
      for (int x = r.x_min; x <= r.x_max; ++x)
        QCOMPARE(map->sampled_z(x, y),
                 int(z_value(variant, a, b, c, by_x && x == 0 ? 1 : x, by_y && y == 0 ? 1 : y)));
  }

  void points_stand_on_their_cells() {
    GameSettings settings;
    // Variant 30 with a = 1 and b = 1; the eight points come from picture_for's fixed x and y
    // values.
    PictureWindow window(picture_for(settings, 30, 1, 1, 0, true));
    const HeatMapView* map = window.heat_maps().front();
    const auto& points = window.picture().points;
    QCOMPARE(points.size(), std::size_t(8));
    for (int i = 0; i < 8; ++i) {
      const PicturePoint& p = points[std::size_t(i)];
      // Each point is drawn at its cell's centre, samples the same z it carries, and only the
      // point of column 3 is marked as asked.
      QCOMPARE(map->point_position(i), map->cell_centre(p.x, p.y));
      QCOMPARE(map->sampled_z(p.x, p.y), p.z);
      QCOMPARE(p.asked, p.column == 3);
    }
    // x grows to the right and y upwards.
    QVERIFY(map->cell_centre(1, 0).x() > map->cell_centre(0, 0).x());
    // Screen y grows downwards, so a larger y on the map must land at a smaller pixel y.
    QVERIFY(map->cell_centre(0, 1).y() < map->cell_centre(0, 0).y());
  }

  // A point on the edge of the map has its number on the map too, not cut off by its border:
  // the top row (y = 9), the last column (x = 9) and the corners.
  void column_numbers_stay_on_the_map_data() {
    // The three layouts push points onto the outermost rows, columns and corners of a grid that
    // runs from -9 to 9.
    QTest::addColumn<QList<int>>("xs");
    QTest::addColumn<QList<int>>("ys");
    QTest::newRow("top row") << QList<int>{-9, -6, -3, 0, 2, 4, 6, 8} << QList<int>{9, 9, 9, 9, 9, 9, 9, 9};
    QTest::newRow("right column") << QList<int>{9, 9, 9, 9, 9, 9, 9, 9}
                                  << QList<int>{-9, -6, -3, 0, 2, 4, 6, 8};
    QTest::newRow("corners and sides")
        << QList<int>{-9, -9, -9, 0, 0, 9, 9, 9} << QList<int>{-9, 0, 9, -9, 9, -9, 0, 9};
  }
  void column_numbers_stay_on_the_map() {
    QFETCH(QList<int>, xs);
    QFETCH(QList<int>, ys);
    GameSettings settings;
    PictureWindow window(picture_at(settings, 11, 2, -1, 0, xs, ys));
    const HeatMapView* map = window.heat_maps().front();
    // The grid must span -9 to 9 on both axes, or the rows above would not put the points on its
    // border.
    QCOMPARE(map->grid().range, (GridRange{-9, 9, -9, 9}));
    for (int i = 0; i < 8; ++i) {
      // number_rect(i) is the label of column i + 1, which is why the message counts columns from
      // 1.
      const QRectF number = map->number_rect(i);
      QVERIFY2(map->map_rect().contains(number),
               qPrintable(QStringLiteral("column %1 at (%2, %3): its number at (%4, %5) is off the map")
                              .arg(i + 1)
                              .arg(xs[i])
                              .arg(ys[i])
                              .arg(number.left())
                              .arg(number.top())));
      // Beside its point, not on another cell far away.
      const QPointF at = map->point_position(i);
      // The label's centre must lie within 20 pixels of its point.
      QVERIFY(QLineF(number.center(), at).length() < 20);
    }
  }

  void without_opengl_the_heat_map_stands_alone_and_says_why() {
    GameSettings settings;
    PictureWindow window(picture_for(settings, 1, 1, 0, 0, true));
    // In this offscreen run surface_possible is expected to be false, so no surface is built and
    // the note shows the no_surface text.
    QVERIFY(!PictureWindow::surface_possible());
    QVERIFY(window.surfaces().empty());
    QCOMPARE(window.note()->text(), QString::fromUtf8(picture_texts::no_surface));
    // The text alternative reaches screen readers on the window and on the map.
    QCOMPARE(window.accessibleDescription(), QString::fromStdString(window.picture().text_alternative));
    QCOMPARE(window.heat_maps().front()->accessibleDescription(), window.accessibleDescription());
    // With variant 1 and a = 1, the map's accessible name must carry the formula as text.
    QVERIFY(window.heat_maps().front()->accessibleName().contains(QStringLiteral("z = Maximum(x,y)")));
  }

  // The zoom keys of every screen: the words and the Close button a step larger, and back.
  void answers_the_zoom_keys() {
    GameSettings settings;
    PictureWindow window(picture_for(settings, 1, 1, 0, 0, true));
    // Turned off so that Qt does not delete this stack-allocated window if it gets closed.
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.show();
    window.activateWindow();
    // Key clicks are only checked after the window is active, so they reach it.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const qreal note_points = window.note()->font().pointSizeF();
    const QSize close = window.close_button()->size();
    QTest::keyClick(&window, Qt::Key_Equal, Qt::ControlModifier);
    // Ctrl+= zooms by one step of 1.25; QTRY_COMPARE polls, because the new size may only apply
    // after the event loop runs.
    QTRY_COMPARE(window.note()->font().pointSizeF(), note_points * 1.25);
    QCOMPARE(window.close_button()->size(), QSize(101, 38));
    // Ctrl+0 must restore both the font and the button to their sizes before the zoom.
    QTest::keyClick(&window, Qt::Key_0, Qt::ControlModifier);
    QTRY_COMPARE(window.note()->font().pointSizeF(), note_points);
    QCOMPARE(window.close_button()->size(), close);
  }

  // The heat maps and their legend grow with the words around them, drawn afresh at the larger
  // size: the map, its points and numbers keep their places relative to the map.
  void heat_maps_follow_the_zoom() {
    GameSettings settings;
    PictureWindow window(picture_for(settings, 1, 1, 0, 0, true));
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    HeatMapView* map = window.heat_maps().front();
    // Found by its object name; the test fails here if the legend is renamed.
    auto* legend = window.findChild<QWidget*>(QStringLiteral("colour_legend"));
    QVERIFY(legend != nullptr);
    const QSize map_size = map->size();
    const QSize legend_size = legend->size();
    // The geometry at zoom 1.0 is recorded, so it can be compared after zooming in and back out.
    const QRectF designed = map->map_rect();
    const QPointF point = map->point_position(0);
    QTest::keyClick(&window, Qt::Key_Equal, Qt::ControlModifier);
    // The expected sizes go through the same scaled_length at 1.25, so they are rounded the way
    // the window rounds them.
    QTRY_COMPARE(map->size(),
                 QSize(scaled_length(map_size.width(), 1.25), scaled_length(map_size.height(), 1.25)));
    QCOMPARE(legend->size(),
             QSize(scaled_length(legend_size.width(), 1.25), scaled_length(legend_size.height(), 1.25)));
    // The drawn area, not only the widget, must grow by more than 15 per cent.
    QVERIFY2(map->map_rect().width() > designed.width() * 1.15, "the cells did not grow");
    QVERIFY(map->map_rect().contains(map->point_position(0)));
    QVERIFY(map->map_rect().contains(map->number_rect(0)));
    // The map grows, so the first point moves right in widget coordinates.
    QVERIFY(map->point_position(0).x() > point.x());
    QTest::keyClick(&window, Qt::Key_0, Qt::ControlModifier);
    QTRY_COMPARE(map->size(), map_size);
    // Drawn afresh at 1.0, the map must return to exactly its first geometry.
    QCOMPARE(map->map_rect(), designed);
    QCOMPARE(legend->size(), legend_size);
    // zoom_preference outlives the window, so it is cleared to keep this zoom out of later slots.
    zoom_preference() = {};
  }

  void help_menu_lists_pictures_of_functions_below_the_designed_entries() {
    GameSettings settings;
    settings.new_player = false;
    FakeClock clock;
    GameRandom random(7);
    RecordingSound sound;
    RecordingScreens screens;
    FakeHistory history;
    // The context is made of fakes: time comes from FakeClock, and the sounds and screens it asks
    // for are only recorded.
    AppContext context{settings, sound, clock, random, screens, history};
    BoardWindow board(context);
    auto* help = board.findChild<QMenu*>(QStringLiteral("help_menu"));
    QVERIFY(help);
    const QList<QAction*> actions = help->actions();
    // The entry stands right below the designed ones, which end with About.
    auto pictures = std::find_if(actions.begin(), actions.end(), [](const QAction* a) {
      return a->text() == QStringLiteral("Pictures of functions");
    });
    // The entry must exist and must not come first, so that pictures - 1 below is a valid
    // iterator.
    QVERIFY(pictures != actions.end() && pictures != actions.begin());
    QCOMPARE((*(pictures - 1))->text(), QStringLiteral("About Zenquo"));
    (*pictures)->trigger();
    // Triggering the entry sets the help topic and asks the screens for help exactly once.
    QCOMPARE(int(settings.help_topic), 23);
    QCOMPARE(screens.count("show_help"), 1);
    board.game().begin_reload();
  }

  void board_opens_the_picture_only_once_a_problem_is_over() {
    GameSettings settings;
    settings.game_code = 101;
    settings.new_player = false;
    settings.figure_tutorial_seen = true;
    FakeClock clock;
    GameRandom random(7);
    RecordingSound sound;
    RecordingScreens screens;
    FakeHistory history;
    AppContext context{settings, sound, clock, random, screens, history};
    BoardWindow board(context);
    // The timers are stopped, so the test drives time itself through FakeClock, timer1_tick and
    // timer2_tick.
    for (auto* t : board.findChildren<QTimer*>()) t->stop();
    board.show();
    QVERIFY(QTest::qWaitForWindowExposed(&board));
    QPushButton* button = board.canvas()->picture_button();

    // Before the first problem and while a problem is open: neither V nor the button.
    QTest::keyClick(&board, Qt::Key_V);
    // V before any problem opens no window.
    QVERIFY(!open_picture_window());
    board.game().click_start();
    // One timer1 tick after click_start is enough for the problem's clock to run.
    board.timer1_tick();
    QVERIFY(board.game().state().clock_running);
    QVERIFY(!button->isVisible());
    QTest::keyClick(&board, Qt::Key_V);
    QVERIFY(!open_picture_window());

    // Answer, let the correct picture go: the solution shows, and with it the button.
    const auto& view = board.game().view();
    // The loop picks the square among 24 to 28 whose caption equals correct_answer; it falls back
    // to 24 if none does.
    int right = 24;
    for (int i = 24; i <= 28; ++i)
      if (std::stoi(view.puzzle_square[std::size_t(i)].caption) ==
          board.game().state().problem.correct_answer)
        right = i;
    // Two seconds pass on the clock before the answer is clicked.
    clock.advance(2);
    board.timer1_tick();
    board.game().click_square(right);
    // Fifteen steps of 0.1 s let both timers carry the board through the correct-answer sequence
    // until the solution shows.
    for (int i = 0; i < 15; ++i) {
      clock.advance(0.1);
      board.timer1_tick();
      board.timer2_tick();
    }
    QVERIFY(view.correct_step_label[0].visible);
    QVERIFY(!board.game().state().clock_running);
    QVERIFY(button->isVisible());

    // Snapshots taken here prove that opening and closing the picture leaves the board's view,
    // problem and score unchanged.
    const BoardView before = board.game().view();
    const BoardState state_before = board.game().state();
    // V opens it, showing this problem's formula.
    QTest::keyClick(&board, Qt::Key_V);
    PictureWindow* picture = open_picture_window();
    QVERIFY(picture);
    // The picture's first formula must be this problem's formula text.
    QCOMPARE(picture->picture().formulas.front().caption, state_before.problem.formula_text);
    QVERIFY(!board.game().state().clock_running);
    QTest::mouseClick(picture->close_button(), Qt::LeftButton);
    // QTRY_VERIFY waits, because the close may take effect only after the event loop runs.
    QTRY_VERIFY(!open_picture_window());
    QVERIFY(board.game().view() == before);
    QCOMPARE(board.game().state().problem_number, state_before.problem_number);
    QCOMPARE(board.game().state().total_score, state_before.total_score);

    // So does the button; closing leaves the board as it was.
    QTest::mouseClick(button, Qt::LeftButton);
    picture = open_picture_window();
    QVERIFY(picture);
    // Closing the window directly must leave the board just as the Close button does.
    picture->close();
    QTRY_VERIFY(!open_picture_window());
    QVERIFY(board.game().view() == before);
    QVERIFY(!board.game().state().clock_running);

    // The next problem takes the button away.
    board.game().click_start();
    board.timer1_tick();
    // Starting the next problem hides the button again once a tick has run.
    QVERIFY(!button->isVisible());
    board.game().begin_reload();
  }
};

}  // namespace

// QTEST_MAIN creates the application and runs every private slot; the .moc include supplies the
// meta-object code for a Q_OBJECT class declared in this .cpp file.
QTEST_MAIN(PictureWindowTest)
#include "picture_window_test.moc"
