// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// An open screen that changes language looks exactly as one opened in that language, at the
// designed size and zoomed; and the menu bar's Alt letters, which differ between languages, show
// under the titles once the player reaches for them.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "app/game_settings.h"
#include "app/ui/language.h"
#include "app/ui/scaled_screen.h"
#include "summary/ui/score_summary_window.h"
#include "support/fakes.h"
#include "support/recording_screens.h"

using namespace zenquo;
using namespace zenquo::testing;

namespace {

struct Harness {
  Harness() {
    settings.player_name = "Alex Doe";
    settings.first_name = "Alex";
    settings.new_player = false;
    settings.game_code = 203;
    settings.way_to_play = calculate_value;
    // Nine games before this one: every box, both ladders and the average show.
    for (int g = 0; g < 9; ++g)
      history.games.push_back({"Alex Doe", clock.today(), 203, false, 640, 30, calculate_value});
    settings.last_game_score = 1187;
    settings.last_game_saved = false;
  }
  GameSettings settings;
  RecordingSound sound;
  FakeClock clock;
  ScriptedRandom random;
  RecordingScreens screens;
  FakeHistory history;
  AppContext context{settings, sound, clock, random, screens, history};
};

// A summary with its ladders climbed and its timers stopped, at `size` (empty: as it opens).
std::unique_ptr<ScoreSummaryWindow> open_summary(Harness& h, QSize size) {
  // Every summary opens at the designed size, whatever the one before it was left at.
  zoom_preference() = {};
  auto summary = std::make_unique<ScoreSummaryWindow>(h.context);
  summary->animation_timer()->stop();
  summary->promotion_timer()->stop();
  for (int t = 0; t < 12; ++t) summary->animation_tick();
  summary->end_promotion();
  if (size.isValid()) summary->resize(size);
  QCoreApplication::processEvents();
  return summary;
}

void speak(const QString& language) {
  choose_language(language);
  // Qt tells every window through its event loop.
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

int differing_pixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return -1;
  int differing = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) differing += a.pixel(x, y) != b.pixel(x, y);
  return differing;
}

QImage picture_of(QWidget& window) { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Where the underline of a title's Alt letter may fall: under that letter, as the bar centres the
// title in its place.
std::pair<int, int> letter_span(QMenuBar& bar, QAction* title) {
  const QString caption = title->text();
  const int mark = static_cast<int>(caption.indexOf(QLatin1Char('&')));
  QString plain = caption;
  plain.remove(mark, 1);
  const QFontMetrics metrics(bar.font());
  const QRect place = bar.actionGeometry(title);
  const int start = place.center().x() - metrics.horizontalAdvance(plain) / 2;
  return {start + metrics.horizontalAdvance(plain.left(mark)) - 2,
          start + metrics.horizontalAdvance(plain.left(mark + 1)) + 2};
}

}  // namespace

class ScreensLanguageTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    keep_language_preference(folder_.filePath(QStringLiteral("zenquo.ini")),
                             {QStringLiteral(ZENQUO_TRANSLATIONS_DIR)});
  }
  void cleanup() { speak(QStringLiteral("en")); }

  void a_summary_worded_again_looks_as_a_fresh_one_data() {
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QSize>("size");
    const QStringList es_de{QStringLiteral("es"), QStringLiteral("de")};
    const QStringList de_en{QStringLiteral("de"), QStringLiteral("en")};
    QTest::newRow("en, es, de at the designed size") << es_de << QSize();
    QTest::newRow("en, de, en at the designed size") << de_en << QSize();
    // 150 % of the designed 632 pixels across, in a window a little taller than the summary's shape.
    QTest::newRow("en, es, de at 150 %") << es_de << QSize(948, 700);
    QTest::newRow("en, de, en at 150 %") << de_en << QSize(948, 700);
    QTest::newRow("en, es, de at 200 %") << es_de << QSize(1264, 868);
  }

  // The values keep their places in their boxes and every caption the font a fresh summary gives
  // it in the last language, whatever the languages before it.
  void a_summary_worded_again_looks_as_a_fresh_one() {
    QFETCH(QStringList, languages);
    QFETCH(QSize, size);
    speak(QStringLiteral("en"));
    Harness switched_harness;
    auto switched = open_summary(switched_harness, size);
    for (const QString& language : languages) speak(language);
    QCOMPARE(language_in_use(), languages.constLast());

    Harness fresh_harness;
    auto fresh = open_summary(fresh_harness, size);
    QCOMPARE(switched->size(), fresh->size());
    const int differing = differing_pixels(picture_of(*switched), picture_of(*fresh));
    if (differing != 0) {
      picture_of(*switched).save(QDir::temp().filePath(QStringLiteral("summary_switched.png")));
      picture_of(*fresh).save(QDir::temp().filePath(QStringLiteral("summary_fresh.png")));
    }
    QCOMPARE(differing, 0);
  }

  void alt_shows_the_letters_of_each_language_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("titles");
    QTest::newRow("German") << QStringLiteral("de")
                            << QStringList{QStringLiteral("&Level"), QStringLiteral("&Spielweisen"),
                                           QStringLiteral("&Optionen"), QStringLiteral("&Einstellungen"),
                                           QStringLiteral("&Hilfe"), QStringLiteral("&Beenden")};
    QTest::newRow("Spanish") << QStringLiteral("es")
                             << QStringList{QStringLiteral("&Nivel"), QStringLiteral("&Modos de juego"),
                                            QStringLiteral("&Opciones"),
                                            QString::fromUtf8("&Configuraci\u00f3n"), QStringLiteral("Ay&uda"),
                                            QStringLiteral("&Salir")};
  }

  // Without Alt the bar is as designed; with Alt held each title's letter is underlined, and
  // nothing else changes.
  void alt_shows_the_letters_of_each_language() {
    QFETCH(QString, language);
    QFETCH(QStringList, titles);
    speak(language);
    Harness h;
    auto summary = open_summary(h, QSize());
    summary->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(summary.get()));
    QMenuBar* bar = summary->menuBar();
    QStringList shown;
    for (QAction* a : bar->actions()) shown << a->text();
    QCOMPARE(shown, titles);

    const QImage before = picture_of(*bar);
    QTest::keyPress(summary->windowHandle(), Qt::Key_Alt, Qt::AltModifier);
    const QImage held = picture_of(*bar);
    QTest::keyRelease(summary->windowHandle(), Qt::Key_Alt, Qt::NoModifier);
    // Every change lies in a title's place (its letters may be drawn a hair apart once one is
    // underlined); the lowest row that changes is the underlines', each under its title's letter.
    QList<std::pair<int, int>> spans;
    for (QAction* title : bar->actions()) spans << letter_span(*bar, title);
    int underline_row = -1;
    for (int y = 0; y < before.height(); ++y)
      for (int x = 0; x < before.width(); ++x) {
        if (before.pixel(x, y) == held.pixel(x, y)) continue;
        bool in_a_title = false;
        for (QAction* title : bar->actions()) in_a_title = in_a_title || bar->actionGeometry(title).contains(x, y);
        QVERIFY2(in_a_title, qPrintable(QStringLiteral("a change at %1, %2 outside the titles").arg(x).arg(y)));
        underline_row = y;
      }
    QVERIFY2(underline_row >= 0, "Alt shows nothing");
    QList<int> underlined(spans.size(), 0);
    for (int x = 0; x < before.width(); ++x) {
      if (before.pixel(x, underline_row) == held.pixel(x, underline_row)) continue;
      qsizetype under = -1;
      for (qsizetype k = 0; k < spans.size(); ++k)
        if (x >= spans[k].first && x <= spans[k].second) under = k;
      QVERIFY2(under >= 0, qPrintable(QStringLiteral("an underline at %1 under no title's letter").arg(x)));
      ++underlined[under];
    }
    for (qsizetype k = 0; k < spans.size(); ++k)
      QVERIFY2(underlined[k] > 0, qPrintable(titles[k] + QStringLiteral(" shows no underline")));
    // Alt alone leaves the bar in keyboard mode, its letters still shown; Esc leaves it as designed.
    QTRY_VERIFY(bar->activeAction() != nullptr);
    QTRY_VERIFY(picture_of(*bar) != before);
    QTest::keyClick(bar, Qt::Key_Escape);
    QTRY_VERIFY(bar->activeAction() == nullptr);
    QTRY_COMPARE(picture_of(*bar), before);
  }

 private:
  QTemporaryDir folder_;
};

QTEST_MAIN(ScreensLanguageTest)
#include "screens_language_test.moc"
