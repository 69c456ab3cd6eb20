// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The help window at the player's zoom, and larger by its frame: the text takes the room.
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>
#include <memory>

#include "app/game_settings.h"
#include "app/ui/app_context.h"
#include "app/ui/scaled_screen.h"
#include "help/ui/help_window.h"
#include "support/fakes.h"
#include "support/recording_screens.h"

using namespace zenquo;
using namespace zenquo::testing;

// Each private slot is one test; cleanup runs after every slot and resets the shared zoom
// preference, so a zoom set by one test does not carry into the next.
class HelpWindowSizeTest : public QObject {
  Q_OBJECT
 private slots:
  void cleanup() { zoom_preference() = {}; }
  void opens_at_the_zoom_data();
  void opens_at_the_zoom();
  void text_takes_what_the_frame_adds();
  void answers_the_zoom_keys();

 private:
  // The topic goes into the settings behind context_ before the window is built. Delete-on-close
  // is turned off so that closing the window never deletes an object the returned unique_ptr still
  // owns.
  std::unique_ptr<HelpWindow> open(int topic) {
    settings_.help_topic = static_cast<std::int16_t>(topic);
    auto window = std::make_unique<HelpWindow>(context_);
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->show();
    return window;
  }

  GameSettings settings_;
  RecordingSound sound_;
  FakeClock clock_;
  ScriptedRandom random_;
  RecordingScreens screens_;
  FakeHistory history_;
  // Declared last because members are built in declaration order and the context refers to all the
  // fakes above it.
  AppContext context_{settings_, sound_, clock_, random_, screens_, history_};
};

// Each row is the 100 % geometry times the factor, rounded to the nearest pixel. At 1.25 the width
// is 395 × 1.25 = 493.75, giving 494, and the OK button's x is 302 × 1.25 = 377.5, giving 378.
void HelpWindowSizeTest::opens_at_the_zoom_data() {
  QTest::addColumn<double>("factor");
  QTest::addColumn<QSize>("window");
  QTest::addColumn<QRect>("text");
  QTest::addColumn<QRect>("ok");
  QTest::newRow("100 %") << 1.0 << QSize(395, 343) << QRect(32, 47, 337, 251) << QRect(302, 305, 81, 30);
  QTest::newRow("125 %") << 1.25 << QSize(494, 429) << QRect(40, 59, 421, 314) << QRect(378, 381, 101, 38);
  QTest::newRow("200 %") << 2.0 << QSize(790, 686) << QRect(64, 94, 674, 502) << QRect(604, 610, 162, 60);
}

void HelpWindowSizeTest::opens_at_the_zoom() {
  QFETCH(double, factor);
  QFETCH(QSize, window);
  QFETCH(QRect, text);
  QFETCH(QRect, ok);
  // Set before open, so the window is built at this zoom rather than rescaled afterwards.
  zoom_preference().factor = factor;
  auto help = open(17);
  QCOMPARE(help->size(), window);
  QCOMPARE(help->text_box()->geometry(), text);
  QCOMPARE(help->ok_button()->geometry(), ok);
  // The text is 12 points at 100 % and scales with the factor, to 15 at 1.25.
  QCOMPARE(help->text_box()->font().pointSizeF(), 12 * factor);
}

void HelpWindowSizeTest::text_takes_what_the_frame_adds() {
  // Topic 16 is long enough to need a scroll bar at the designed size, which the comparison after
  // the resize relies on.
  auto help = open(16);
  const int scroll_before = help->text_box()->verticalScrollBar()->maximum();
  QVERIFY2(scroll_before > 0, "the long topic scrolls at the designed size");
  help->resize(395 + 300, 343 + 200);
  // Each extra pixel of frame goes to the text box, 300 wide and 200 high. QTRY waits because the
  // layout updates only once the resize event has been handled.
  QTRY_COMPARE(help->text_box()->geometry(), QRect(32, 47, 337 + 300, 251 + 200));
  // The OK button keeps its size and moves with the bottom-right corner; the title stays where it
  // was.
  QCOMPARE(help->ok_button()->geometry(), QRect(302 + 300, 305 + 200, 81, 30));
  QCOMPARE(help->title_label()->pos(), QPoint(12, 8));
  // The text is wrapped again to the larger box and needs less scrolling.
  QTRY_VERIFY2(help->text_box()->verticalScrollBar()->maximum() < scroll_before, "less to scroll");
}

// The same keys as on every other screen: the sizes of the table above, full screen and back.
void HelpWindowSizeTest::answers_the_zoom_keys() {
  auto help = open(17);
  help->activateWindow();
  // Key clicks go to the active window, so the test waits for activation before sending any.
  QVERIFY(QTest::qWaitForWindowActive(help.get()));
  // Ctrl+= steps up one zoom level just as Ctrl++ does below, from 1.0 to 1.25.
  QTest::keyClick(help.get(), Qt::Key_Equal, Qt::ControlModifier);
  QTRY_COMPARE(help->size(), QSize(494, 429));
  QCOMPARE(help->text_box()->geometry(), QRect(40, 59, 421, 314));
  QCOMPARE(help->ok_button()->geometry(), QRect(378, 381, 101, 38));
  QCOMPARE(help->text_box()->font().pointSizeF(), 12 * 1.25);
  QCOMPARE(zoom_preference().factor, 1.25);
  QTest::keyClick(help.get(), Qt::Key_Minus, Qt::ControlModifier);
  QTRY_COMPARE(help->size(), QSize(395, 343));
  QTest::keyClick(help.get(), Qt::Key_Plus, Qt::ControlModifier);
  QTRY_COMPARE(help->size(), QSize(494, 429));
  // Ctrl+0 returns to 100 % and restores the designed button geometry and font size.
  QTest::keyClick(help.get(), Qt::Key_0, Qt::ControlModifier);
  QTRY_COMPARE(help->size(), QSize(395, 343));
  QCOMPARE(help->ok_button()->geometry(), QRect(302, 305, 81, 30));
  QCOMPARE(help->text_box()->font().pointSizeF(), 12.0);
  // F11 toggles full screen: the first press enters it and the second leaves it.
  QTest::keyClick(help.get(), Qt::Key_F11);
  QTRY_VERIFY(help->isFullScreen());
  QTest::keyClick(help.get(), Qt::Key_F11);
  QTRY_VERIFY(!help->isFullScreen());
}

QTEST_MAIN(HelpWindowSizeTest)
#include "help_window_size_test.moc"
