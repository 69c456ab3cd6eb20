// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The screens around the board from the keyboard: sign-in, score summary, help and the quit
// question answer Tab, the arrow keys, Enter and Esc, with a focus ring once the keyboard is used.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "app/game_settings.h"
#include "app/menus.h"
#include "help/ui/help_window.h"
#include "records/ui/sign_in_window.h"
#include "summary/ui/score_summary_window.h"
#include "support/fakes.h"
#include "support/message_box_answerer.h"
#include "support/recording_screens.h"

using namespace zenquo;
using namespace zenquo::testing;

namespace {

struct Harness {
  Harness() {
    settings.player_name = "Alex Doe";
    settings.first_name = "Alex";
  }
  GameSettings settings;
  RecordingSound sound;
  FakeClock clock;
  ScriptedRandom random;
  RecordingScreens screens;
  FakeHistory history;
  AppContext context{settings, sound, clock, random, screens, history};
};

void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* focus = QApplication::focusWidget();
  QVERIFY2(focus != nullptr, "nothing has the keyboard focus");
  QTest::keyClick(focus, k, modifiers);
}

bool activate(QWidget& window) {
  window.show();
  window.activateWindow();
  return QTest::qWaitForWindowActive(&window);
}

// The focus ring of `window`: shown, and all around the widget with the focus.
QString ring_fault(QWidget& window) {
  auto* ring = window.findChild<QWidget*>(QStringLiteral("focus_ring"));
  if (ring == nullptr) return QStringLiteral("no focus ring");
  if (!ring->isVisible()) return QStringLiteral("the focus ring is hidden");
  QWidget* focus = QApplication::focusWidget();
  const QRect around(focus->mapTo(&window, QPoint(0, 0)), focus->size());
  if (!ring->geometry().contains(around.adjusted(-2, -2, 2, 2)))
    return QStringLiteral("the ring misses the focus widget");
  return {};
}

}  // namespace

class KeyboardScreensTest : public QObject {
  Q_OBJECT
 private slots:
  void sign_in_list_by_keys_data();
  void sign_in_list_by_keys();
  void sign_in_exit_by_keys();
  void summary_buttons_by_keys();
  void summary_panels_are_named();
  void help_window_by_keys();
  void quit_question_by_keys();
};

void KeyboardScreensTest::sign_in_list_by_keys_data() {
  QTest::addColumn<QList<int>>("keys");
  QTest::addColumn<QString>("signed_in");
  QTest::newRow("Tab, Enter") << QList<int>{Qt::Key_Tab, Qt::Key_Return} << QStringLiteral("Ann");
  QTest::newRow("Tab, Down, Enter") << QList<int>{Qt::Key_Tab, Qt::Key_Down, Qt::Key_Enter}
                                    << QStringLiteral("Bob");
  QTest::newRow("Tab, End, Up, Enter")
      << QList<int>{Qt::Key_Tab, Qt::Key_End, Qt::Key_Up, Qt::Key_Return} << QStringLiteral("Bob");
}

void KeyboardScreensTest::sign_in_list_by_keys() {
  QFETCH(QList<int>, keys);
  QFETCH(QString, signed_in);
  Harness h;
  h.settings.known_players = {"Ann", "Bob", "Cy"};
  SignInWindow w(h.context);
  QVERIFY(activate(w));
  QCOMPARE(QApplication::focusWidget(), w.findChild<QWidget*>(QStringLiteral("player_name_textbox")));
  // Named for a screen reader after the line above each.
  auto* list = w.findChild<QListView*>(QStringLiteral("player_name_list"));
  QCOMPARE(QAccessible::queryAccessibleInterface(list)->text(QAccessible::Name),
           w.findChild<QLabel*>(QStringLiteral("Label3"))->text());
  // No ring before the keyboard is used: the designed look.
  QVERIFY(!w.findChild<QWidget*>(QStringLiteral("focus_ring"))->isVisible());
  for (int k : keys) {
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
      QCOMPARE(QApplication::focusWidget(), list);
      const QString fault = ring_fault(w);
      QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
    key(static_cast<Qt::Key>(k));
  }
  QCOMPARE(h.screens.calls, (std::vector<std::string>{"show_board_after_sign_in"}));
  QCOMPARE(QString::fromStdString(h.settings.player_name), signed_in);
}

void KeyboardScreensTest::sign_in_exit_by_keys() {
  Harness h;
  h.settings.known_players = {"Ann"};
  h.settings.sound_on = false;
  SignInWindow w(h.context);
  QVERIFY(activate(w));
  // Past the list (the disabled OK is skipped) to Exit, and Enter asks the quit question.
  key(Qt::Key_Tab);
  key(Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), w.findChild<QWidget*>(QStringLiteral("exit_command")));
  const QString fault = ring_fault(w);
  QVERIFY2(fault.isEmpty(), qPrintable(fault));
  MessageBoxAnswerer no(QMessageBox::No);
  key(Qt::Key_Return);
  QCOMPARE(no.seen.size(), std::size_t(1));
  QVERIFY(h.screens.calls.empty());
}

void KeyboardScreensTest::summary_buttons_by_keys() {
  Harness h;
  h.settings.game_code = 105;
  h.settings.last_game_score = 1240;
  h.settings.sound_on = false;
  h.history.games = {{"Alex Doe", {2001, 3, 7}, 105, false, 1240, 30, 0}};
  {
    ScoreSummaryWindow w(h.context);
    QVERIFY(activate(w));
    QCOMPARE(QApplication::focusWidget(), w.play_again_button());
    // The designed captions stay; the mnemonics are shortcuts beside them.
    QCOMPARE(w.play_again_button()->text(), QStringLiteral("Play the same game again"));
    QCOMPARE(w.play_again_button()->shortcut(), QKeySequence(Qt::ALT | Qt::Key_P));
    QCOMPARE(w.advance_button()->shortcut(), QKeySequence(Qt::ALT | Qt::Key_A));
    key(Qt::Key_Return);
    QCOMPARE(h.screens.count("reload_board"), 1);
  }
  {
    ScoreSummaryWindow w(h.context);
    QVERIFY(activate(w));
    // Shortcuts come through the window system, as the keyboard delivers them.
    QTest::keyClick(w.windowHandle(), Qt::Key_P, Qt::AltModifier);
    // A shortcut presses its button the way a button shows a click: a moment later.
    QTRY_COMPARE(h.screens.count("reload_board"), 2);
  }
  {
    ScoreSummaryWindow w(h.context);
    QVERIFY(activate(w));
    key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.advance_button());
    const QString fault = ring_fault(w);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    {
      MessageBoxAnswerer cancel(QMessageBox::Cancel);
      key(Qt::Key_Enter);
      QCOMPARE(cancel.seen.size(), std::size_t(1));
    }
    {
      MessageBoxAnswerer cancel(QMessageBox::Cancel);
      QVERIFY(activate(w));
      QTest::keyClick(w.windowHandle(), Qt::Key_A, Qt::AltModifier);
      QTRY_COMPARE(cancel.seen.size(), std::size_t(1));
    }
    // A mouse click puts the ring away.
    QTest::mouseClick(w.centralWidget(), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(!w.findChild<QWidget*>(QStringLiteral("focus_ring"))->isVisible());
    QCOMPARE(h.screens.count("reload_board"), 2);
  }
}

void KeyboardScreensTest::summary_panels_are_named() {
  Harness h;
  h.settings.game_code = 105;
  h.settings.last_game_score = 900;
  h.history.games = {{"Alex Doe", {2001, 3, 7}, 105, false, 1240, 30, 0},
                     {"Alex Doe", {2001, 3, 7}, 105, false, 900, 30, 0}};
  ScoreSummaryWindow w(h.context);
  auto name = [&w](const char* object) {
    auto* panel = w.findChild<QWidget*>(QString::fromLatin1(object));
    return panel ? QAccessible::queryAccessibleInterface(panel)->text(QAccessible::Name)
                 : QStringLiteral("<none>");
  };
  QCOMPARE(name("this_game_box"), QStringLiteral("THIS GAME 900"));
  QCOMPARE(name("highest_box"), QStringLiteral("YOUR HIGHEST SCORE 1240"));
  QCOMPARE(name("average_box"), QStringLiteral("YOUR LAST 2 GAME AVERAGE 1070"));
  QCOMPARE(name("this_game_rank_panel"),
           QStringLiteral("RANK This Game Ten Problem Game LEVEL 5: 900 VETERAN"));
  QCOMPARE(name("average_rank_panel"), QStringLiteral("RANK For Your Last 2 Games: 1000 CALCULATOR"));
  auto* ladder = w.findChild<QWidget*>(QStringLiteral("this_game_rank_panel"));
  QVERIFY(ladder->accessibleDescription().startsWith(QStringLiteral("0 NOVICE, 800 LEARNER, 900 VETERAN")));
  // A caption is read once: its shadow is passed over.
  QVERIFY(QAccessible::queryAccessibleInterface(w.findChild<QLabel*>(QStringLiteral("player_score_shadow")))
              ->state()
              .invisible);
  QVERIFY(!QAccessible::queryAccessibleInterface(w.findChild<QLabel*>(QStringLiteral("player_score")))
               ->state()
               .invisible);
}

void KeyboardScreensTest::help_window_by_keys() {
  Harness h;
  h.settings.help_topic = keyboard_help_topic;
  QPointer<HelpWindow> help = new HelpWindow(h.context);
  QVERIFY(activate(*help));
  QCOMPARE(help->title_label()->text(), QStringLiteral("Playing with the keyboard"));
  help->text_box()->setFocus(Qt::TabFocusReason);
  key(Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), help->ok_button());
  const QString fault = ring_fault(*help);
  QVERIFY2(fault.isEmpty(), qPrintable(fault));
  key(Qt::Key_Return);
  QTRY_VERIFY(help.isNull());
  QCOMPARE(h.sound.count(Cue::click), 1);

  help = new HelpWindow(h.context);
  QVERIFY(activate(*help));
  key(Qt::Key_Escape);
  QTRY_VERIFY(help.isNull());
  QCOMPARE(h.sound.count(Cue::click), 1);  // Esc is the close box: no cue
}

namespace {

// Acts once on the quit question as soon as it is open with a focused button: on a loaded machine
// the box may take a while to show, and keys sent earlier would reach nothing.
void when_question_is_open(QObject* owner, std::function<void(QMessageBox*)> act) {
  auto* poll = new QTimer(owner);
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, [poll, act = std::move(act)] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    QWidget* focus = QApplication::focusWidget();
    if (box == nullptr || !box->isVisible() || focus == nullptr || !box->isAncestorOf(focus)) return;
    poll->stop();
    poll->deleteLater();
    act(box);
  });
  poll->start();
}

}  // namespace

void KeyboardScreensTest::quit_question_by_keys() {
  // Esc answers No, and so does Enter on the default button.
  for (Qt::Key k : {Qt::Key_Escape, Qt::Key_Return}) {
    when_question_is_open(this, [k](QMessageBox* box) { QTest::keyClick(box, k); });
    QVERIFY(!confirm_quit(nullptr));
  }
  // Tab moves from No to Yes, Space presses it.
  when_question_is_open(this, [](QMessageBox* box) {
    for (int i = 0; i < 3 && QApplication::focusWidget() != box->button(QMessageBox::Yes); ++i)
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  });
  QVERIFY(confirm_quit(nullptr));
}

QTEST_MAIN(KeyboardScreensTest)
#include "keyboard_screens_test.moc"
