// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The per-computer settings file is read only when it is a regular file, and written only when it
// is the path's own regular file or not there yet; whatever else stands there is left exactly as
// it was, and the settings live in memory for the run, with the reason said once.
#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "app/ui/settings_file.h"

using namespace zenquo;

namespace {

mode_t node_mode(const QString& path) {
  struct stat info {};
  return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode : 0;
}

QByteArray contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

qsizetype notices_naming(const QString& path) {
  qsizetype n = 0;
  for (const QString& notice : settings_notices()) n += notice.contains(path) ? 1 : 0;
  return n;
}

}  // namespace

class SettingsFileTest : public QObject {
  Q_OBJECT
 private slots:
  void paths_data();
  void paths();
  void system_defaults_are_read_and_a_pipe_among_them_is_skipped();
};

void SettingsFileTest::paths_data() {
  QTest::addColumn<QString>("kind");
  QTest::addColumn<double>("read");       // the zoom read from it; 0: the default
  QTest::addColumn<bool>("written");      // the new zoom lands in the file
  QTest::addColumn<bool>("said");         // a notice names the path
  QTest::newRow("no file yet") << QStringLiteral("none") << 0.0 << true << false;
  QTest::newRow("a regular file") << QStringLiteral("file") << 1.5 << true << false;
  QTest::newRow("a pipe") << QStringLiteral("pipe") << 0.0 << false << true;
  QTest::newRow("a folder") << QStringLiteral("folder") << 0.0 << false << true;
  QTest::newRow("a link to a settings file") << QStringLiteral("link to file") << 1.5 << false << true;
  QTest::newRow("a link to the history") << QStringLiteral("link to history") << 0.0 << false << true;
  QTest::newRow("a link to a pipe") << QStringLiteral("link to pipe") << 0.0 << false << true;
  QTest::newRow("a link to a device") << QStringLiteral("link to device") << 0.0 << false << true;
  QTest::newRow("a link to nothing") << QStringLiteral("link to nothing") << 0.0 << false << true;
}

void SettingsFileTest::paths() {
  QFETCH(QString, kind);
  QFETCH(double, read);
  QFETCH(bool, written);
  QFETCH(bool, said);
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  const QString path = folder.filePath(QStringLiteral("Zenquo.conf"));
  const QString elsewhere = folder.filePath(QStringLiteral("elsewhere"));
  const QByteArray settings_text = "[screen]\nzoom=1.5\n";
  const QByteArray history_text = "\"Ann Lee\",\"03-07-2001\",105,#FALSE#,880,30,0\r\n";
  if (kind == QStringLiteral("file")) write(path, settings_text);
  if (kind == QStringLiteral("pipe")) QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
  if (kind == QStringLiteral("folder")) QCOMPARE(::mkdir(QFile::encodeName(path).constData(), 0700), 0);
  if (kind == QStringLiteral("link to file")) write(elsewhere, settings_text);
  if (kind == QStringLiteral("link to history")) write(elsewhere, history_text);
  if (kind == QStringLiteral("link to pipe")) QCOMPARE(::mkfifo(QFile::encodeName(elsewhere).constData(), 0600), 0);
  if (kind == QStringLiteral("link to device")) {
    // Root gets a node of its own with /dev/zero's numbers; anyone else links the machine's,
    // which only root could replace.
    if (::mknod(QFile::encodeName(elsewhere).constData(), S_IFCHR | 0666, ::makedev(1, 5)) != 0) {
      QVERIFY(QFile::link(QStringLiteral("/dev/zero"), elsewhere));
    }
  }
  if (kind.startsWith(QStringLiteral("link"))) QVERIFY(QFile::link(elsewhere, path));
  const mode_t path_before = node_mode(path);
  const mode_t elsewhere_before = node_mode(elsewhere);
  const QByteArray elsewhere_text = S_ISREG(elsewhere_before) ? contents(elsewhere) : QByteArray();

  {
    // A pipe once kept the reading waiting for ever.
    ::alarm(60);
    ComputerSettings settings(path);
    ::alarm(0);
    QCOMPARE(settings.value(QStringLiteral("screen/zoom"), 0.0).toDouble(), read);
    QCOMPARE(settings.writable(), written);
    settings.set_value(QStringLiteral("screen/zoom"), 2.5);
    settings.set_value(QStringLiteral("screen/full_screen"), true);
    // The choice holds for the run either way.
    QCOMPARE(settings.value(QStringLiteral("screen/zoom"), 0.0).toDouble(), 2.5);
    settings.remove(QStringLiteral("screen/full_screen"));
    QCOMPARE(settings.value(QStringLiteral("screen/full_screen"), false).toBool(), false);
  }

  if (written) {
    QVERIFY(S_ISREG(node_mode(path)));
    QSettings again(path, QSettings::IniFormat);
    QCOMPARE(again.value(QStringLiteral("screen/zoom")).toDouble(), 2.5);
    QVERIFY(!again.contains(QStringLiteral("screen/full_screen")));
  } else {
    QCOMPARE(node_mode(path), path_before);
    QCOMPARE(node_mode(elsewhere), elsewhere_before);
    if (S_ISREG(elsewhere_before)) QCOMPARE(contents(elsewhere), elsewhere_text);
  }
  QCOMPARE(notices_naming(path), said ? 1 : 0);
  // A second reader of the same path (the language beside the screen size) says nothing more.
  {
    ::alarm(60);
    ComputerSettings second(path);
    ::alarm(0);
    second.set_value(QStringLiteral("screen/language"), QStringLiteral("de"));
  }
  QCOMPARE(notices_naming(path), said ? 1 : 0);
}

// The platform's own file with the system-wide files under it, as QSettings reads them.
void SettingsFileTest::system_defaults_are_read_and_a_pipe_among_them_is_skipped() {
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  const QString home = folder.filePath(QStringLiteral("home"));
  const QString first = folder.filePath(QStringLiteral("xdg1"));
  const QString second = folder.filePath(QStringLiteral("xdg2"));
  QVERIFY(QDir().mkpath(home));
  QVERIFY(QDir().mkpath(first + QStringLiteral("/Zenquo")));
  QVERIFY(QDir().mkpath(second + QStringLiteral("/Zenquo")));
  QCOMPARE(::mkfifo(QFile::encodeName(first + QStringLiteral("/Zenquo/Zenquo.conf")).constData(), 0600), 0);
  write(second + QStringLiteral("/Zenquo/Zenquo.conf"), "[screen]\nzoom=2\nlanguage=es\n");
  const QByteArray old_home = qgetenv("XDG_CONFIG_HOME");
  const QByteArray old_dirs = qgetenv("XDG_CONFIG_DIRS");
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(home));
  qputenv("XDG_CONFIG_DIRS", QFile::encodeName(first + QStringLiteral(":") + second));
  {
    ::alarm(60);
    ComputerSettings settings;
    ::alarm(0);
    QCOMPARE(settings.path(), home + QStringLiteral("/Zenquo/Zenquo.conf"));
    QCOMPARE(settings.value(QStringLiteral("screen/zoom"), 0.0).toDouble(), 2.0);
    settings.set_value(QStringLiteral("screen/zoom"), 3.0);
    QCOMPARE(settings.value(QStringLiteral("screen/zoom"), 0.0).toDouble(), 3.0);
    QCOMPARE(settings.value(QStringLiteral("screen/language")).toString(), QStringLiteral("es"));
  }
  qputenv("XDG_CONFIG_HOME", old_home);
  qputenv("XDG_CONFIG_DIRS", old_dirs);
  QCOMPARE(QSettings(home + QStringLiteral("/Zenquo/Zenquo.conf"), QSettings::IniFormat).value(QStringLiteral("screen/zoom")).toDouble(), 3.0);
  // The system-wide file is never written.
  QCOMPARE(contents(second + QStringLiteral("/Zenquo/Zenquo.conf")), QByteArray("[screen]\nzoom=2\nlanguage=es\n"));
  QCOMPARE(notices_naming(first + QStringLiteral("/Zenquo/Zenquo.conf")), 1);
}

QTEST_MAIN(SettingsFileTest)
#include "settings_file_test.moc"
