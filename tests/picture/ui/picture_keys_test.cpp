// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The picture window as a player meets it: on an X server with a window manager and Mesa's OpenGL
// (on_x_server.sh), its 3D surface shown, every key press and mouse drag sent through the X server
// by xdotool. The keyboard must turn the surface and leave it; the left button must turn it.
#include <dlfcn.h>
#include <link.h>

#include <QApplication>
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

#include "app/game_settings.h"
#include "app/random_source.h"
#include "catalogue/generator.h"
#include "picture/function_picture.h"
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

// The picture of a Calculate Value problem: one formula, so one heat map and one surface.
ProblemPicture a_picture(int way = calculate_value) {
  GameSettings settings;
  settings.new_player = false;
  settings.figure_tutorial_seen = true;
  settings.game_code = 209;
  settings.way_to_play = static_cast<WayToPlay>(way);
  GameRandom random(7);
  testing::RecordingSound sound;
  ProblemFields problem;
  SquareCaptions squares;
  generate_problem(settings, problem, squares, random, sound);
  return picture_of_problem(settings, problem, squares, "");
}

// The 3D window inside the one picture window open.
Q3DSurface* open_surface() {
  for (QWindow* w : QGuiApplication::allWindows())
    if (auto* surface = qobject_cast<Q3DSurface*>(w)) return surface;
  return nullptr;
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
    auto* window = new PictureWindow(a_picture(way));
    window->show();
    if (!QTest::qWaitForWindowActive(window, surface_wait_ms)) return nullptr;
    if (!QTest::qWaitFor([&] { return !window->surfaces().empty(); }, surface_wait_ms)) return nullptr;
    keep_opengl_drivers_loaded();
    surface_ = open_surface();
    if (!surface_) return nullptr;
    // The surface has the keyboard once the window is open: its own window holds the X focus.
    if (!QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == surface_; }, surface_wait_ms))
      return nullptr;
    return window;
  }

  Q3DSurface* surface_ = nullptr;

 private slots:
  void init() {
    if (!PictureWindow::surface_possible()) QSKIP("no OpenGL on this display: run through on_x_server.sh");
  }

  void cleanup() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<PictureWindow*>(w)) delete w;
  }

  void esc_on_the_surface_closes_the_window() {
    QPointer<PictureWindow> window = open();
    QVERIFY2(window, "the picture did not open with its surface holding the keyboard");
    press("Escape");
    QTRY_VERIFY_WITH_TIMEOUT(window.isNull() || !window->isVisible(), 10000);
  }

  void tab_leaves_the_surface_for_close_and_enter_presses_it() {
    QPointer<PictureWindow> window = open();
    QVERIFY2(window, "the picture did not open with its surface holding the keyboard");
    QPushButton* close = window->close_button();
    for (int i = 0; i < 8 && QApplication::focusWidget() != close; ++i) {
      press("Tab");
      QTest::qWait(200);
    }
    QCOMPARE(QApplication::focusWidget(), close);
    // The keyboard is back with the window's own controls: Shift+Tab goes back to the surface,
    // Tab again to Close.
    press("shift+Tab");
    QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::focusWindow() == surface_, 10000);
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

  // The surface marks the same columns as the heat map: each once, under its own number, the
  // asked one in yellow.
  void the_surface_marks_each_column_once_the_asked_one_yellow() {
    QPointer<PictureWindow> window = open();
    QVERIFY2(window, "the picture did not open with its surface holding the keyboard");
    std::multiset<QString> numbers;
    std::set<QString> yellow;
    for (QCustom3DItem* item : surface_->customItems()) {
      auto* label = qobject_cast<QCustom3DLabel*>(item);
      QVERIFY(label);
      numbers.insert(label->text());
      if (label->backgroundColor() == QColor(255, 255, 0)) yellow.insert(label->text());
    }
    std::multiset<QString> expected;
    QString asked;
    for (const PicturePoint& p : window->picture().points) {
      expected.insert(QString::number(p.column));
      if (p.asked) asked = QString::number(p.column);
    }
    std::multiset<QString> one_to_eight;
    for (int column = 1; column <= 8; ++column) one_to_eight.insert(QString::number(column));
    QCOMPARE(numbers, one_to_eight);
    QCOMPARE(numbers, expected);
    QCOMPARE(yellow, std::set<QString>{asked});
  }
};

QTEST_MAIN(PictureKeysTest)
#include "picture_keys_test.moc"
