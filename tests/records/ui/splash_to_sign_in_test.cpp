// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The hand-over from the splash to the sign-in screen as a player's keyboard makes it: a key goes
// down on the splash, which gives way at once to the sign-in screen, whose name box has the focus
// while the key is still down. Held a moment, the key repeats into whatever window is active by
// then, and its release follows. None of it may type into the name box.
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "program/ui/program.h"
#include "program/ui/splash_window.h"
#include "records/ui/sign_in_window.h"
#include "support/fakes.h"
#include "support/message_box_answerer.h"

using namespace zenquo;
using namespace zenquo::testing;

class SplashToSignInTest : public QObject {
  Q_OBJECT
 private slots:
  void the_key_that_ends_the_splash_never_reaches_the_name_box_data();
  void the_key_that_ends_the_splash_never_reaches_the_name_box();
};

void SplashToSignInTest::the_key_that_ends_the_splash_never_reaches_the_name_box_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("repeats");
  QTest::newRow("space, let go at once") << int(Qt::Key_Space) << QString(" ") << 0;
  QTest::newRow("space, held") << int(Qt::Key_Space) << QString(" ") << 3;
  QTest::newRow("a letter, held") << int(Qt::Key_H) << QString("h") << 2;
  QTest::newRow("Enter, held") << int(Qt::Key_Return) << QString("\r") << 2;
}

void SplashToSignInTest::the_key_that_ends_the_splash_never_reaches_the_name_box() {
  QFETCH(int, key);
  QFETCH(QString, text);
  QFETCH(int, repeats);
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  const QString previous = QDir::currentPath();
  QDir::setCurrent(folder.path());
  RecordingSound sound;
  FakeClock clock;
  ScriptedRandom random;
  MessageBoxAnswerer answerer(QMessageBox::Ok);
  {
    Program program(sound, clock, random);
    program.start();
    QVERIFY(QTest::qWaitForWindowActive(program.splash()));

    QTest::simulateEvent(program.splash()->windowHandle(), true, key, Qt::NoModifier, text, false);
    SignInWindow* sign_in = program.sign_in();
    QVERIFY(sign_in != nullptr);
    QVERIFY(QTest::qWaitForWindowActive(sign_in));
    auto* box = sign_in->findChild<QLineEdit*>(QStringLiteral("player_name_textbox"));
    QVERIFY(box != nullptr);
    QCOMPARE(QApplication::focusWidget(), box);

    // The keyboard speaks to the active window, which is now the sign-in screen.
    QWindow* active = QGuiApplication::focusWindow();
    QCOMPARE(active, sign_in->windowHandle());
    for (int i = 0; i < repeats; ++i) {
      QTest::simulateEvent(active, false, key, Qt::NoModifier, text, true);
      QTest::simulateEvent(active, true, key, Qt::NoModifier, text, true);
    }
    QTest::simulateEvent(active, false, key, Qt::NoModifier, text, false);
    QCOMPARE(box->text(), QString());
    QVERIFY2(answerer.seen.empty(), "a key of the splash reached the sign-in screen as Enter");
    QVERIFY(program.board() == nullptr);

    // The next press of the same key is typing.
    QTest::simulateEvent(active, true, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"), false);
    QTest::simulateEvent(active, false, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"), false);
    if (key != Qt::Key_Return) {
      QTest::simulateEvent(active, true, key, Qt::NoModifier, text, false);
      QTest::simulateEvent(active, false, key, Qt::NoModifier, text, false);
      QCOMPARE(box->text(), QStringLiteral("a") + text);
    } else {
      QCOMPARE(box->text(), QStringLiteral("a"));
    }
  }
  QDir::setCurrent(previous);
}

QTEST_MAIN(SplashToSignInTest)
#include "splash_to_sign_in_test.moc"
