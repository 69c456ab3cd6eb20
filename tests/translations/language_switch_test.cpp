// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The language of the screens: the desktop's unless the player chose one in the Settings menu; the
// choice is kept per computer and an open board speaks the new language at once.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "app/game_settings.h"
#include "app/ui/language.h"
#include "app/ui/menu_bar.h"
#include "board/ui/board_window.h"
#include "support/fakes.h"
#include "support/recording_screens.h"

using namespace zenquo;
using namespace zenquo::testing;

namespace {

QString menu_title(QMainWindow& window, const char* name) {
  auto* menu = window.menuBar()->findChild<QMenu*>(QString::fromLatin1(name));
  return menu ? menu->menuAction()->text() : QString();
}

QAction* choice(GameMenuBar& bar, const char* code) {
  return bar.language_menu()->findChild<QAction*>(QStringLiteral("language_") + QString::fromLatin1(code));
}

}  // namespace

class LanguageSwitchTest : public QObject {
  Q_OBJECT

 private slots:
  void the_desktop_chooses_the_first_language_spoken_data() {
    QTest::addColumn<QStringList>("desktop");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("German") << QStringList{QStringLiteral("de-DE"), QStringLiteral("en-US")} << "de";
    QTest::newRow("Austrian") << QStringList{QStringLiteral("de_AT")} << "de";
    QTest::newRow("French, then Mexican")
        << QStringList{QStringLiteral("fr-FR"), QStringLiteral("es-MX")} << "es";
    QTest::newRow("British before German")
        << QStringList{QStringLiteral("en-GB"), QStringLiteral("de")} << "en";
    QTest::newRow("none spoken") << QStringList{QStringLiteral("fr"), QStringLiteral("it")} << "en";
    QTest::newRow("nothing said") << QStringList{} << "en";
  }

  void the_desktop_chooses_the_first_language_spoken() {
    QFETCH(QStringList, desktop);
    QFETCH(QString, chosen);
    QCOMPARE(desktop_language(desktop), chosen);
  }

  // The Language menu is worded by the catalogue like the rest of the bar: its own title and the
  // desktop's entry come in the language in use, from a menu made before or after the choice.
  void the_language_menu_speaks_the_language_in_use_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("desktop");
    QTest::newRow("English") << "en"
                             << "Language"
                             << "Desktop language";
    QTest::newRow("German") << "de"
                            << "Sprache"
                            << "Systemsprache";
    QTest::newRow("Spanish") << "es"
                             << "Idioma"
                             << "Idioma del sistema";
  }

  void the_language_menu_speaks_the_language_in_use() {
    QFETCH(QString, code);
    QFETCH(QString, title);
    QFETCH(QString, desktop);
    QTemporaryDir folder;
    keep_language_preference(folder.filePath(QStringLiteral("zenquo.ini")),
                             {QStringLiteral(ZENQUO_TRANSLATIONS_DIR)});
    QMenuBar made_before;
    GameMenuBar before(&made_before, MenuScreen::board, [](const MenuCommand&) {});
    choose_language(code);
    QCOMPARE(language_in_use(), code);
    QMenuBar made_after;
    GameMenuBar after(&made_after, MenuScreen::summary, [](const MenuCommand&) {});
    // The menu made before hears of the change through the event loop.
    QTRY_COMPARE(before.language_menu()->menuAction()->text(), title);
    QCOMPARE(after.language_menu()->menuAction()->text(), title);
    for (GameMenuBar* bar : {&before, &after}) QCOMPARE(choice(*bar, "desktop")->text(), desktop);
    choose_language(QString());
  }

  void a_choice_in_the_menu_rewords_the_open_board_and_is_kept() {
    QTemporaryDir folder;
    const QString store = folder.filePath(QStringLiteral("zenquo.ini"));
    const QStringList translations{QStringLiteral(ZENQUO_TRANSLATIONS_DIR)};
    keep_language_preference(store, translations);
    QCOMPARE(chosen_language(), QString());

    GameSettings settings;
    settings.player_name = "Alex Doe";
    settings.first_name = "Alex";
    settings.new_player = false;
    settings.game_code = 101;
    RecordingSound sound;
    FakeClock clock;
    ScriptedRandom random;
    RecordingScreens screens;
    FakeHistory history;
    AppContext context{settings, sound, clock, random, screens, history};
    BoardWindow board(context);
    for (QTimer* timer : board.findChildren<QTimer*>()) timer->stop();
    board.show();
    const QString english_settings = menu_title(board, "settings_menu");
    const std::string english_start = board.game().view().start_label.caption;
    QCOMPARE(english_start, std::string("start"));
    QVERIFY(choice(*board.menus(), "desktop")->isChecked());

    choice(*board.menus(), "de")->trigger();
    QCOMPARE(language_in_use(), QStringLiteral("de"));
    // Qt tells every window of the change through its event loop.
    QTRY_VERIFY(menu_title(board, "settings_menu") != english_settings);
    QCOMPARE(menu_title(board, "settings_menu"), QStringLiteral("&Einstellungen"));
    QVERIFY(board.game().view().start_label.caption != english_start);
    QVERIFY(choice(*board.menus(), "de")->isChecked());
    QCOMPARE(QSettings(store, QSettings::IniFormat).value(QStringLiteral("screen/language")).toString(),
             QStringLiteral("de"));

    // The start button still starts, in any language.
    QTest::keyClick(&board, Qt::Key_Return);
    QVERIFY(board.game().state().clock_running);

    // The same choice on the next start.
    keep_language_preference(store, translations);
    QCOMPARE(chosen_language(), QStringLiteral("de"));

    choice(*board.menus(), "en")->trigger();
    QTRY_COMPARE(menu_title(board, "settings_menu"), english_settings);
    QCOMPARE(language_in_use(), QStringLiteral("en"));

    choice(*board.menus(), "desktop")->trigger();
    QCOMPARE(chosen_language(), QString());
    QVERIFY(!QSettings(store, QSettings::IniFormat).contains(QStringLiteral("screen/language")));
  }
};

QTEST_MAIN(LanguageSwitchTest)
#include "language_switch_test.moc"
