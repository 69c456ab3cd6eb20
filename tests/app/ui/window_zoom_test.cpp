// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The boxes, dialogs and laid-out windows of the game follow the zoom: a question asked over a
// zoomed screen comes in fonts as much larger, and a window laid out by Qt's layouts answers the
// zoom keys.
#include "app/ui/window_zoom.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>
#include <functional>
#include <vector>

#include "app/screen_zoom.h"
#include "app/ui/app_context.h"
#include "app/ui/scaled_screen.h"

using namespace zenquo;

namespace {

// Runs `look` on the next modal dialog once it shows, then closes it with `close`.
void look_at_next_dialog(std::function<void(QWidget&)> look, std::function<void(QWidget&)> close,
                         int tries = 2000) {
  QTimer::singleShot(5, [=] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (dialog == nullptr) {
      if (tries > 0) look_at_next_dialog(look, close, tries - 1);
      return;
    }
    look(*dialog);
    close(*dialog);
  });
}

void answer_no(QWidget& box) { static_cast<QMessageBox&>(box).button(QMessageBox::No)->click(); }
void cancel(QWidget& dialog) { static_cast<QDialog&>(dialog).reject(); }

qreal points_of(const QFont& font) { return font.pointSizeF(); }

}  // namespace

class WindowZoomTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { zoom_preference() = {}; }

  void the_quit_question_follows_the_zoom_data() {
    QTest::addColumn<double>("zoom");
    QTest::newRow("designed size") << 1.0;
    QTest::newRow("150 %") << 1.5;
    QTest::newRow("250 %") << 2.5;
  }

  // Over a screen drawn at a zoom, the quit question's words (and so its buttons) are as much
  // larger than a box of the desktop's own size; at the designed size it is that box exactly.
  void the_quit_question_follows_the_zoom() {
    QFETCH(double, zoom);
    zoom_preference().factor = zoom;
    QWidget screen;
    screen.show();
    const qreal desktop = points_of(QMessageBox().font());
    qreal seen = 0;
    bool asked = false;
    look_at_next_dialog(
        [&](QWidget& box) {
          asked = true;
          seen = points_of(box.font());
        },
        answer_no);
    QVERIFY(!confirm_quit(&screen));
    QVERIFY(asked);
    QCOMPARE(seen, desktop * zoom);
  }

  // A box takes the zoom of the window it stands over, not the player's last choice.
  void a_box_takes_the_zoom_of_its_window() {
    zoom_preference().factor = 1.25;
    QWidget screen;
    set_window_zoom(&screen, 2.0);
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Title"), QStringLiteral("Text"), QMessageBox::Ok,
                    &screen);
    const qreal desktop = points_of(box.font());
    zoom_box(box, &screen);
    QCOMPARE(points_of(box.font()), desktop * 2.0);
    QCOMPARE(window_zoom(&screen), 2.0);
    QWidget plain;
    QCOMPARE(window_zoom(&plain), 1.25);
  }

  void a_boxs_icon_follows_the_zoom_data() {
    QTest::addColumn<int>("icon");
    QTest::addColumn<double>("zoom");
    for (const auto& [name, icon] :
         {std::pair{"warning", QMessageBox::Warning}, std::pair{"question", QMessageBox::Question},
          std::pair{"information", QMessageBox::Information}, std::pair{"critical", QMessageBox::Critical}})
      for (double zoom : {1.0, 1.5, 3.0})
        QTest::newRow(qPrintable(QStringLiteral("%1 at %2").arg(QLatin1String(name)).arg(zoom)))
            << int(icon) << zoom;
  }

  // The icon beside the words grows with them, and the box still says what kind of box it is.
  void a_boxs_icon_follows_the_zoom() {
    QFETCH(int, icon);
    QFETCH(double, zoom);
    QWidget screen;
    set_window_zoom(&screen, zoom);
    const auto kind = static_cast<QMessageBox::Icon>(icon);
    QMessageBox box(kind, QStringLiteral("Title"), QStringLiteral("Text"), QMessageBox::Ok, &screen);
    const QSize desktop = box.iconPixmap().deviceIndependentSize().toSize();
    QVERIFY(!desktop.isEmpty());
    zoom_box(box, &screen);
    box.show();
    const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"));
    QVERIFY(label != nullptr);
    QCOMPARE(label->pixmap().deviceIndependentSize().toSize(),
             QSize(scaled_length(desktop.width(), zoom), scaled_length(desktop.height(), zoom)));
    QVERIFY(label->isVisible());
    QCOMPARE(box.icon(), kind);
  }

  void a_file_dialog_follows_the_zoom() {
    zoom_preference().factor = 2.0;
    QWidget screen;
    screen.show();
    const qreal desktop = points_of(QFileDialog().font());
    qreal seen = 0;
    QSize size;
    look_at_next_dialog(
        [&](QWidget& dialog) {
          seen = points_of(dialog.font());
          size = dialog.size();
        },
        cancel);
    QCOMPARE(save_file_name(&screen, QStringLiteral("Export"), QStringLiteral("report.csv"),
                            QStringLiteral("CSV files (*.csv)")),
             QString());
    QCOMPARE(seen, desktop * 2.0);
    QVERIFY(size.width() > QFileDialog().sizeHint().width());
  }

  // Ctrl++ and Ctrl+- step through the zoom, Ctrl+0 goes back to the window as made, F11 fills the
  // display; the fonts and the fixed-size button grow with the window.
  void a_laid_out_window_answers_the_zoom_keys() {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* label = new QLabel(QStringLiteral("A caption"), &window);
    auto* button = new QPushButton(QStringLiteral("Close"), &window);
    button->setFixedSize(81, 30);
    layout->addWidget(label);
    layout->addWidget(button);
    window.resize(300, 200);
    const qreal label_points = points_of(label->font());
    int after = 0;
    new WindowZoom(&window, [&after] { ++after; });
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(points_of(label->font()), label_points);  // the designed size, untouched

    QTest::keyClick(&window, Qt::Key_Equal, Qt::ControlModifier);
    QTRY_COMPARE(window.size(), QSize(375, 250));
    QCOMPARE(points_of(label->font()), label_points * 1.25);
    QCOMPARE(button->size(), QSize(101, 38));
    QCOMPARE(window_zoom(label), 1.25);
    QCOMPARE(zoom_preference().factor, 1.25);
    QCOMPARE(after, 1);
    QTest::keyClick(&window, Qt::Key_Plus, Qt::ControlModifier);
    QTRY_COMPARE(window.size(), QSize(450, 300));
    QTest::keyClick(&window, Qt::Key_Minus, Qt::ControlModifier);
    QTRY_COMPARE(window.size(), QSize(375, 250));
    QTest::keyClick(&window, Qt::Key_0, Qt::ControlModifier);
    QTRY_COMPARE(window.size(), QSize(300, 200));
    QCOMPARE(points_of(label->font()), label_points);
    QCOMPARE(button->size(), QSize(81, 30));
    QTest::keyClick(&window, Qt::Key_F11);
    QTRY_VERIFY(window.isFullScreen());
    QTest::keyClick(&window, Qt::Key_F11);
    QTRY_VERIFY(!window.isFullScreen());
  }

  // A caption inside boxes inside the window (a page of tabs, say) grows by the zoom once, however
  // deep it lies.
  void a_caption_deep_inside_grows_once() {
    QWidget window;
    new QVBoxLayout(&window);
    std::vector<QLabel*> labels;
    QWidget* box = &window;
    for (int depth = 0; depth < 4; ++depth) {
      if (depth > 0) {
        auto* inner = new QWidget(box);
        box->layout()->addWidget(inner);
        new QVBoxLayout(inner);
        box = inner;
      }
      labels.push_back(new QLabel(QStringLiteral("Depth %1").arg(depth), box));
      box->layout()->addWidget(labels.back());
    }
    window.resize(300, 300);
    const qreal points = points_of(labels.front()->font());
    new WindowZoom(&window);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    for (const double factor : {1.25, 1.5, 1.0}) {
      window.findChild<WindowZoom*>()->zoom_to(factor);
      for (std::size_t depth = 0; depth < labels.size(); ++depth)
        QVERIFY2(points_of(labels[depth]->font()) == points * factor,
                 qPrintable(QStringLiteral("depth %1 at %2: %3 points").arg(depth).arg(factor).arg(
                     points_of(labels[depth]->font()))));
    }
  }
};

QTEST_MAIN(WindowZoomTest)
#include "window_zoom_test.moc"
