// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The look is a choice of this computer, read from its settings file or a system-wide one and
// written back as `look=` in [General]; it recolours the windows open when it changes and gives
// the designed pixels back exactly when it changes back. Settings > Look offers it.
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QtTest>

#include "app/ui/look.h"
#include "app/ui/menu_bar.h"

using namespace zenquo;

namespace {

QByteArray contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

// A plain screen as the sign-in and goodbye screens make one: a caption in dark blue on cyan.
struct PlainScreen {
  QWidget window;
  QLabel* caption = nullptr;
  PlainScreen() {
    set_up_plain_window(window, QSize(200, 60), screen_cyan, false);
    caption = new QLabel(QStringLiteral("Welcome"), &window);
    caption->setGeometry(10, 10, 180, 40);
    caption->setFont(heading_font());
    set_text_colour(*caption, caption_dark_blue);
    window.show();
  }
};

}  // namespace

class LookTest : public QObject {
  Q_OBJECT
 private slots:
  void cleanup() {
    choose_look(Look::designed);
    qunsetenv("XDG_CONFIG_DIRS");
  }

  void kept_choice_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("system_file");  // /etc/xdg/Zenquo/Zenquo.conf, as it were
    QTest::addColumn<bool>("high_contrast");
    QTest::newRow("nothing kept: the designed look") << QByteArray() << QByteArray() << false;
    QTest::newRow("high contrast") << QByteArray("[General]\nlook=high-contrast\n") << QByteArray() << true;
    QTest::newRow("designed") << QByteArray("[General]\nlook=designed\n") << QByteArray() << false;
    QTest::newRow("a word it does not know") << QByteArray("[General]\nlook=dark\n") << QByteArray() << false;
    QTest::newRow("chosen for every pupil")
        << QByteArray() << QByteArray("[General]\nlook=high-contrast\n") << true;
    QTest::newRow("the pupil's own choice stands over it")
        << QByteArray("[General]\nlook=designed\n") << QByteArray("[General]\nlook=high-contrast\n") << false;
  }

  void kept_choice() {
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, system_file);
    QFETCH(bool, high_contrast);
    const QTemporaryDir home, system;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(system.path()));
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral("Zenquo")));
    QVERIFY(QDir(system.path()).mkpath(QStringLiteral("Zenquo")));
    if (!file.isEmpty()) write(home.filePath(QStringLiteral("Zenquo/Zenquo.conf")), file);
    if (!system_file.isEmpty()) write(system.filePath(QStringLiteral("Zenquo/Zenquo.conf")), system_file);
    keep_look_preference();
    QCOMPARE(look_in_use() == Look::high_contrast, high_contrast);
    QCOMPARE(QApplication::palette().color(QPalette::Window) == contrast::ground, high_contrast);
  }

  // Qt 6.4 has no word for the desktop's contrast: with nothing kept the designed look stays.
  void desktop_says_nothing_before_qt_6_10() {
#if QT_VERSION < QT_VERSION_CHECK(6, 10, 0)
    QVERIFY(!desktop_asks_high_contrast());
#endif
    QCOMPARE(look_named(QStringLiteral("high-contrast")), std::optional<Look>(Look::high_contrast));
    QCOMPARE(look_named(QStringLiteral("designed")), std::optional<Look>(Look::designed));
    QCOMPARE(look_named(QStringLiteral("bright")), std::optional<Look>());
  }

  void choice_is_written_in_general() {
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Zenquo.conf"));
    keep_look_preference(path);
    choose_look(Look::high_contrast);
    QVERIFY2(contents(path).contains("[General]\nlook=high-contrast"), contents(path).constData());
    choose_look(Look::designed);
    QVERIFY2(contents(path).contains("[General]\nlook=designed"), contents(path).constData());
  }

  void ratios_as_wcag_rates_them_data() {
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("ratio");
    QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("yellow on black") << QColor(255, 255, 0) << QColor(Qt::black) << 19.56;
    QTest::newRow("grey of a ruled-out text") << contrast::quiet_text << contrast::ground << 11.54;
    QTest::newRow("the designed blue digits on green") << QColor(0, 0, 255) << QColor(0, 160, 0) << 2.47;
    QTest::newRow("alike") << QColor(10, 20, 30) << QColor(10, 20, 30) << 1.0;
  }

  void ratios_as_wcag_rates_them() {
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, ratio);
    QCOMPARE(std::round(contrast_ratio(a, b) * 100) / 100, ratio);
    QCOMPARE(contrast_ratio(a, b), contrast_ratio(b, a));
  }

  // The table: grounds turn black unless they mark something (yellow), text turns light.
  void high_contrast_table_data() {
    QTest::addColumn<QColor>("designed_ground");
    QTest::addColumn<QColor>("designed_text");
    QTest::addColumn<QColor>("ground");
    QTest::addColumn<QColor>("text");
    QTest::newRow("dark blue on cyan") << screen_cyan << caption_dark_blue << contrast::ground << contrast::text;
    QTest::newRow("yellow heading on house blue") << house_blue << house_yellow << contrast::ground << contrast::mark;
    QTest::newRow("black on the asked yellow") << house_yellow << QColor(Qt::black) << contrast::mark << contrast::ground;
    QTest::newRow("white on blue") << screen_blue << QColor(Qt::white) << contrast::ground << contrast::text;
  }

  void high_contrast_table() {
    QFETCH(QColor, designed_ground);
    QFETCH(QColor, designed_text);
    QFETCH(QColor, ground);
    QFETCH(QColor, text);
    QCOMPARE(contrast_ground(designed_ground), ground);
    QCOMPARE(contrast_text(designed_text, contrast_ground(designed_ground)), text);
    QVERIFY(contrast_ratio(contrast_text(designed_text, ground), ground) >= 7.0);
  }

  // A window open when the look changes is recoloured at once, and back to its exact pixels.
  void open_window_follows_and_comes_back() {
    const QTemporaryDir folder;
    keep_look_preference(folder.filePath(QStringLiteral("Zenquo.conf")));
    PlainScreen screen;
    QVERIFY(QTest::qWaitForWindowExposed(&screen.window));
    const QImage designed = screen.window.grab().toImage();
    choose_look(Look::high_contrast);
    QCOMPARE(screen.window.palette().color(QPalette::Window), contrast::ground);
    QCOMPARE(screen.caption->palette().color(QPalette::WindowText), contrast::text);
    const QImage high = screen.window.grab().toImage();
    QCOMPARE(QColor(high.pixel(2, 2)), contrast::ground);
    // A colour the window sets while in high contrast is mapped too, and kept as designed.
    set_text_colour(*screen.caption, house_yellow);
    QCOMPARE(screen.caption->palette().color(QPalette::WindowText), contrast::mark);
    set_text_colour(*screen.caption, caption_dark_blue);
    choose_look(Look::designed);
    QCOMPARE(screen.caption->palette().color(QPalette::WindowText), caption_dark_blue);
    QCOMPARE(screen.window.grab().toImage(), designed);
  }

  // The pictures that flash after an answer say it in high contrast with a sign as well as their
  // word, white on black: their designed green and red do not carry over.
  void answer_pictures_in_high_contrast_data() {
    QTest::addColumn<int>("picture");
    QTest::newRow("correct") << int(Picture::correct);
    QTest::newRow("incorrect") << int(Picture::incorrect);
    QTest::newRow("cross") << int(Picture::red_cross);
  }

  void answer_pictures_in_high_contrast() {
    QFETCH(int, picture);
    const QTemporaryDir folder;
    keep_look_preference(folder.filePath(QStringLiteral("Zenquo.conf")));
    const QImage designed = render_picture(static_cast<Picture>(picture), QSize(120, 40)).toImage();
    choose_look(Look::high_contrast);
    const QImage high = render_picture(static_cast<Picture>(picture), QSize(120, 40)).toImage();
    if (!qEnvironmentVariableIsEmpty("ZENQUO_LOOK_PICTURES"))
      high.save(qEnvironmentVariable("ZENQUO_LOOK_PICTURES") + QStringLiteral("/%1.png").arg(picture));
    QVERIFY(high != designed);
    int white = 0, coloured = 0;
    for (int y = 0; y < high.height(); ++y) {
      for (int x = 0; x < high.width(); ++x) {
        const QColor c = high.pixelColor(x, y);
        if (c.alpha() < 255) continue;
        if (c == contrast::text) ++white;
        if (c.hsvSaturation() > 0) ++coloured;
      }
    }
    QVERIFY(white > 40);
    QCOMPARE(coloured, 0);
  }

  // Settings > Look, below the designed entries: its two choices, the one in use checked.
  void settings_menu_offers_the_look() {
    const QTemporaryDir folder;
    keep_look_preference(folder.filePath(QStringLiteral("Zenquo.conf")));
    QMainWindow window;
    GameMenuBar bar(window.menuBar(), MenuScreen::board, [](const MenuCommand&) {});
    auto* settings = window.menuBar()->findChild<QMenu*>(QStringLiteral("settings_menu"));
    QVERIFY(settings != nullptr);
    const QList<QAction*> entries = settings->actions();
    QCOMPARE(entries.constLast(), bar.look_menu()->menuAction());
    QCOMPARE(entries.at(0)->text(), QStringLiteral("Sound"));
    QCOMPARE(bar.look_menu()->title(), QStringLiteral("Look"));
    QStringList captions;
    for (QAction* a : bar.look_menu()->actions()) captions << a->text();
    QCOMPARE(captions, (QStringList{QStringLiteral("Designed"), QStringLiteral("High contrast")}));
    QVERIFY(bar.look_menu()->actions().at(0)->isChecked());
    bar.look_menu()->actions().at(1)->trigger();
    QCOMPARE(look_in_use(), Look::high_contrast);
    QVERIFY(bar.look_menu()->actions().at(1)->isChecked());
    QVERIFY(contents(folder.filePath(QStringLiteral("Zenquo.conf"))).contains("look=high-contrast"));
  }
};

QTEST_MAIN(LookTest)
#include "look_test.moc"
