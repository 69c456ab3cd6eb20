// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program with a history path that is not a file of records: a pipe nobody writes, an
// endless device, a folder. Each case starts the program offscreen in such a folder and plays a
// game to the score summary: the sign-in list is empty, and the end of the game says once that
// the result was not saved. The splash itself is watched from outside in splash_watch_test.
#include <sys/stat.h>
#include <unistd.h>

#include <QtTest>

#include "release/fault_run.h"

using namespace zenquo;
using namespace zenquo::testing;

class HostileHistoryTest : public QObject {
  Q_OBJECT
 private slots:
  void not_a_file_data();
  void not_a_file();
};

void HostileHistoryTest::not_a_file_data() {
  QTest::addColumn<QString>("target");
  QTest::newRow("pipe") << QStringLiteral("pipe");
  QTest::newRow("/dev/urandom") << QStringLiteral("/dev/urandom");
  QTest::newRow("/dev/zero") << QStringLiteral("/dev/zero");
  QTest::newRow("folder") << QStringLiteral("folder");
}

void HostileHistoryTest::not_a_file() {
  QFETCH(QString, target);
  // Devices of the case's own live outside the game's folder, so that they are still there to be
  // looked at once the folder and its clean-up are gone.
  QTemporaryDir devices;
  QVERIFY(devices.isValid());
  mode_t target_before = 0;
  {
    InFolder folder;
    QVERIFY(folder.valid());
    const QString in_folder = folder.path() + QStringLiteral("/") + target;
    if (target == QStringLiteral("pipe")) {
      QCOMPARE(::mkfifo(in_folder.toLocal8Bit().constData(), 0600), 0);
      target = in_folder;
    } else if (target == QStringLiteral("folder")) {
      QCOMPARE(::mkdir(in_folder.toLocal8Bit().constData(), 0700), 0);
      target = in_folder;
    } else {
      target = private_device(devices.path(), target);
    }
    target_before = node_mode(target);
    QCOMPARE(::symlink(target.toLocal8Bit().constData(), folder.history().toLocal8Bit().constData()), 0);

    MessageBoxAnswerer answerer(QMessageBox::Ok);
    {
      // Start-up once waited for ever on the pipe, and spun or ran out of memory on the devices.
      // The alarm only ends a start that never comes; a slow one under load must still pass.
      ::alarm(240);
      Run run;
      run.leave_splash();
      ::alarm(0);
      if (QTest::currentTestFailed()) return;
      QCOMPARE(run.listed_names(), QStringList{});
      run.sign_in_typed(QStringLiteral("Alex Doe"));
      if (QTest::currentTestFailed()) return;
      run.play_ten_problem_game();
      if (QTest::currentTestFailed()) return;
    }
    QCOMPARE(count_boxes_titled(answerer.seen, not_saved_title_text), 1);
    QVERIFY(QFileInfo(folder.history()).isSymLink());
    QCOMPARE(node_mode(target), target_before);
  }
  // Neither the game nor the case's clean-up may change the node the history pointed at.
  if (target.startsWith(devices.path()) || target.startsWith(QStringLiteral("/dev/"))) {
    QCOMPARE(node_mode(target), target_before);
  }
}

QTEST_MAIN(HostileHistoryTest)
#include "hostile_history_test.moc"
