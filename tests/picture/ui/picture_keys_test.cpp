// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The picture window as a player meets it: on an X server with a window manager and Mesa's OpenGL
// (on_x_server.sh), its 3D surface shown, every key press and mouse drag sent through the X server
// by xdotool. The keyboard must turn the surface and leave it; the left button must turn it.
#include <dlfcn.h>
#include <link.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QWindow>
#include <QtDataVisualization/Q3DCamera>
#include <QtDataVisualization/Q3DScene>
#include <QtDataVisualization/Q3DSurface>
#include <QtDataVisualization/QCustom3DLabel>
#include <QtTest>
#include <algorithm>
#include <set>
#include <string>
#include <tuple>

#include "app/game_settings.h"
#include "app/random_source.h"
#include "catalogue/catalogue.h"
#include "catalogue/generator.h"
#include "picture/function_picture.h"
#include "picture/picture_texts.h"
#include "picture/ui/heat_map_view.h"
#include "picture/ui/picture_window.h"
#include "support/fakes.h"

using namespace zenquo;

namespace {

constexpr int surface_wait_ms = 60000;  // Mesa draws in software, under the sanitizers

// Mesa unloads its driver with the last OpenGL context, before LeakSanitizer reads the stacks of
// what the driver keeps to the end; kept loaded, those stacks name the system libraries that the
// suppressions list.
void keep_opengl_drivers_loaded() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void*) {
        const std::string name = info->dlpi_name != nullptr ? info->dlpi_name : "";
        if (name.ends_with("_dri.so")) dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
}

// One key or one mouse action through the X server, to whichever window has its focus.
void xdotool(const QStringList& arguments) {
  QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), arguments), 0);
}
void press(const char* key) { xdotool({QStringLiteral("key"), QString::fromLatin1(key)}); }

// The picture of a problem: in Calculate Value one formula, so one heat map and one surface; after
// a wrong Choose Formula answer two of each.
ProblemPicture a_picture(int way, ProblemFields& problem) {
  GameSettings settings;
  settings.new_player = false;
  settings.figure_tutorial_seen = true;
  settings.game_code = 209;
  settings.way_to_play = static_cast<WayToPlay>(way);
  GameRandom random(7);
  testing::RecordingSound sound;
  SquareCaptions squares;
  generate_problem(settings, problem, squares, random, sound, english_texts());
  const int wrong_variant = problem.variant_number == 1 ? 2 : 1;
  return picture_of_problem(settings, problem, squares, way == choose_formula ? wrong_variant : 0, english_texts());
}

struct Rotation {
  float across, up;
  bool operator==(const Rotation&) const = default;
};
Rotation rotation_of(Q3DSurface* surface) {
  const Q3DCamera* camera = surface->scene()->activeCamera();
  return {camera->xRotation(), camera->yRotation()};
}

}  // namespace

class PictureKeysTest : public QObject {
  Q_OBJECT

  // Opens a picture as the board does and waits until its surface is made and holds the
  // keyboard, as the window opens.
  PictureWindow* open(int way = calculate_value) {
    auto* window = new PictureWindow(a_picture(way, problem_));
    window->show();
    if (!QTest::qWaitForWindowActive(window, surface_wait_ms)) return nullptr;
    if (!QTest::qWaitFor([&] { return !window->surfaces().empty(); }, surface_wait_ms)) return nullptr;
    keep_opengl_drivers_loaded();
    // The surface has the keyboard once the window is open: its own window holds the X focus.
    if (!QTest::qWaitFor([] { return qobject_cast<Q3DSurface*>(QGuiApplication::focusWindow()); },
                         surface_wait_ms))
      return nullptr;
    surface_ = qobject_cast<Q3DSurface*>(QGuiApplication::focusWindow());
    return window;
  }

  Q3DSurface* surface_ = nullptr;
  ProblemFields problem_;

 private slots:
  void init() {
    QVERIFY2(PictureWindow::surface_possible(), "no OpenGL on this display: run it through on_x_server.sh");
  }

  void cleanup() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<PictureWindow*>(w)) delete w;
  }

  // The heat map reaches the screen alone: the surfaces, slow to make with a software renderer,
  // wait for the window's next frame. Neither the event that paints the map nor what it queues
  // may make them, or the map would show only once they were done.
  void the_heat_map_is_on_screen_before_the_surfaces_are_made() {
    ProblemFields problem;
    QPointer<PictureWindow> window = new PictureWindow(a_picture(calculate_value, problem));
    window->show();
    const HeatMapView* map = window->heat_maps().front();
    QDeadlineTimer deadline(surface_wait_ms);
    while (!map->painted() && !deadline.hasExpired())
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QVERIFY(map->painted());
    QCoreApplication::sendPostedEvents();
    QVERIFY(window->surfaces().empty());
    QTRY_COMPARE_WITH_TIMEOUT(int(window->surfaces().size()), 1, surface_wait_ms);
    keep_opengl_drivers_loaded();
  }

  void esc_on_the_surface_closes_the_window() {
    QPointer<PictureWindow> window = open();
    QVERIFY2(window, "the picture did not open with its surface holding the keyboard");
    press("Escape");
    QTRY_VERIFY_WITH_TIMEOUT(window.isNull() || !window->isVisible(), 10000);
  }

  void tab_leaves_the_surface_for_close_and_enter_presses_it_data() {
    QTest::addColumn<int>("way");
    QTest::addColumn<int>("surfaces");
    QTest::newRow("one surface") << int(calculate_value) << 1;
    QTest::newRow("two surfaces") << int(choose_formula) << 2;
  }
  void tab_leaves_the_surface_for_close_and_enter_presses_it() {
    QFETCH(int, way);
    QFETCH(int, surfaces);
    QPointer<PictureWindow> window = open(way);
    QVERIFY2(window, "the picture did not open with its surface holding the keyboard");
    QCOMPARE(int(window->picture().formulas.size()), surfaces);
    QTRY_COMPARE_WITH_TIMEOUT(int(window->surfaces().size()), surfaces, surface_wait_ms);
    // The hint line names what works: the left button, the arrow keys, Tab and Esc.
    QCOMPARE(window->note()->text(), QString::fromUtf8(picture_texts::keys));
    QPushButton* close = window->close_button();
    for (int i = 0; i < 8 && QApplication::focusWidget() != close; ++i) {
      press("Tab");
      QTest::qWait(200);
    }
    QCOMPARE(QApplication::focusWidget(), close);
    // The keyboard is back with the window's own controls: Shift+Tab goes back to a surface,
    // Tab again to Close.
    press("shift+Tab");
    QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<Q3DSurface*>(QGuiApplication::focusWindow()), 10000);
    press("Tab");
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), close, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::focusWindow() == window->windowHandle(), 10000);
    press("Return");
    QTRY_VERIFY_WITH_TIMEOUT(window.isNull() || !window->isVisible(), 10000);
  }

  void arrow_keys_turn_the_surface_as_it_opens() {
    QPointer<PictureWindow> window = open();
    QVERIFY2(window, "the picture did not open with its surface holding the keyboard");
    const Rotation before = rotation_of(surface_);
    press("Right");
    QTRY_VERIFY_WITH_TIMEOUT(rotation_of(surface_).across != before.across, 10000);
    const Rotation turned = rotation_of(surface_);
    press("Up");
    QTRY_VERIFY_WITH_TIMEOUT(rotation_of(surface_).up != turned.up, 10000);
    QVERIFY(window->isVisible());
  }

  // A click on the heat map gives the keyboard to the picture window's own window; the surface
  // keeps the focus among its controls and its arrow keys.
  void arrow_keys_turn_the_surface_after_a_click_beside_it() {
    QPointer<PictureWindow> window = open();
    QVERIFY2(window, "the picture did not open with its surface holding the keyboard");
    const QWidget* map = window->heat_maps().front();
    const QPoint on_map = map->mapToGlobal(map->rect().center());
    xdotool({QStringLiteral("mousemove"), QString::number(on_map.x()), QString::number(on_map.y()),
             QStringLiteral("click"), QStringLiteral("1")});
    QTest::qWait(500);
    const Rotation before = rotation_of(surface_);
    press("Left");
    QTRY_VERIFY_WITH_TIMEOUT(rotation_of(surface_).across != before.across, 10000);
    // And it keeps it: the next keys turn it too, and Esc still closes.
    const Rotation turned = rotation_of(surface_);
    press("Down");
    QTRY_VERIFY_WITH_TIMEOUT(rotation_of(surface_).up != turned.up, 10000);
    press("Escape");
    QTRY_VERIFY_WITH_TIMEOUT(window.isNull() || !window->isVisible(), 10000);
  }

  void a_left_button_drag_turns_the_surface() {
    QPointer<PictureWindow> window = open();
    QVERIFY2(window, "the picture did not open with its surface holding the keyboard");
    const QWidget* holder = window->surfaces().front();
    const QPoint centre = holder->mapToGlobal(holder->rect().center());
    const Rotation before = rotation_of(surface_);
    auto move_to = [](QPoint p) {
      xdotool({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())});
    };
    move_to(centre);
    QTest::qWait(100);
    xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    for (int step = 1; step <= 6; ++step) {
      QTest::qWait(50);
      move_to(centre + QPoint(15 * step, 5 * step));
    }
    QTest::qWait(100);
    xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    QTRY_VERIFY_WITH_TIMEOUT(!(rotation_of(surface_) == before), 10000);
  }

  // The surface marks the columns of the table as the heat map does: each once, at its own point
  // and under its own number, the asked one in yellow. In Calculate Value the board shows the
  // asked column in column 1's squares; the picture does not.
  void the_surface_marks_each_column_once_the_asked_one_yellow() {
    QPointer<PictureWindow> window = open();
    QVERIFY2(window, "the picture did not open with its surface holding the keyboard");
    QVERIFY2(problem_.missing_column != 1, "the problem should ask for another column than column 1");
    std::multiset<QString> numbers;
    std::set<QString> yellow;
    std::set<std::tuple<float, float, float>> places;
    for (QCustom3DItem* item : surface_->customItems()) {
      auto* label = qobject_cast<QCustom3DLabel*>(item);
      QVERIFY(label);
      numbers.insert(label->text());
      if (label->backgroundColor() == QColor(255, 255, 0)) yellow.insert(label->text());
      places.insert({label->position().x(), label->position().y(), label->position().z()});
    }
    std::multiset<QString> one_to_eight;
    for (int column = 1; column <= 8; ++column) one_to_eight.insert(QString::number(column));
    QCOMPARE(numbers, one_to_eight);
    QCOMPARE(places.size(), std::size_t(8));
    QCOMPARE(yellow, std::set<QString>{QString::number(problem_.missing_column)});
  }
};

QTEST_MAIN(PictureKeysTest)
#include "picture_keys_test.moc"
