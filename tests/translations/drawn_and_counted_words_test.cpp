// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Words that are not plain captions: the word drawn on the Correct! and Incorrect pictures, the
// class report's counts, whose nouns take the plural form each number needs, and the rank names
// on the progress chart's ladder, which must never be cut short.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <string>

#include "app/picture.h"
#include "app/ui/language.h"
#include "app/ui/look.h"
#include "summary/class_fixture.h"
#include "summary/ui/class_report_window.h"
#include "summary/ui/progress_chart_view.h"
#include "summary/ui/progress_window.h"

using namespace zenquo;

namespace {

QByteArray file_bytes(Picture picture) {
  QFile file(picture_file(picture));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The text element's word and its font size.
QString drawn_word(const QByteArray& svg) {
  const auto m = QRegularExpression(QStringLiteral(">([^<>]*)</text>")).match(QString::fromUtf8(svg));
  return m.hasMatch() ? m.captured(1) : QString();
}

double font_size(const QByteArray& svg) {
  const auto m = QRegularExpression(QStringLiteral("<text [^>]*font-size=\"([0-9.]+)\"")).match(QString::fromUtf8(svg));
  return m.hasMatch() ? m.captured(1).toDouble() : 0.0;
}

}  // namespace

class DrawnAndCountedWordsTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir folder_;

 private slots:
  void initTestCase() {
    QVERIFY(folder_.isValid());
    keep_language_preference(folder_.filePath(QStringLiteral("language.ini")),
                             {QStringLiteral(ZENQUO_TRANSLATIONS_DIR)});
  }

  void cleanup() { choose_language(QStringLiteral("en")); }

  // English draws the artwork exactly as it is; other languages put their word in its place, at
  // the designed size when it is no longer than the English one, smaller when it is.
  void the_pictures_carry_the_word_of_the_language_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("picture");
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("smaller");
    const int correct = static_cast<int>(Picture::correct);
    const int incorrect = static_cast<int>(Picture::incorrect);
    QTest::newRow("en, correct") << QStringLiteral("en") << correct << QStringLiteral("Correct!") << false;
    QTest::newRow("en, incorrect") << QStringLiteral("en") << incorrect << QStringLiteral("Incorrect") << false;
    QTest::newRow("de, correct") << QStringLiteral("de") << correct << QStringLiteral("Richtig!") << false;
    QTest::newRow("de, incorrect") << QStringLiteral("de") << incorrect << QStringLiteral("Falsch") << false;
    QTest::newRow("es, correct") << QStringLiteral("es") << correct << QString::fromUtf8("\u00a1Correcto!") << true;
    QTest::newRow("es, incorrect") << QStringLiteral("es") << incorrect << QStringLiteral("Incorrecto") << true;
  }

  void the_pictures_carry_the_word_of_the_language() {
    QFETCH(QString, language);
    QFETCH(int, picture);
    QFETCH(QString, word);
    QFETCH(bool, smaller);
    choose_language(language);
    QCOMPARE(language_in_use(), language);
    const Picture p = static_cast<Picture>(picture);
    const QByteArray designed = file_bytes(p);
    const QByteArray drawn = picture_svg(p);
    QCOMPARE(drawn_word(drawn), word);
    if (language == QLatin1String("en")) QCOMPARE(drawn, designed);
    if (smaller) {
      QVERIFY2(font_size(drawn) < font_size(designed), drawn.constData());
      QVERIFY2(font_size(drawn) > 0.75 * font_size(designed), drawn.constData());
    } else {
      QCOMPARE(font_size(drawn), font_size(designed));
    }
    // Only the word and its size change: the shapes and colours are the designed ones.
    QCOMPARE(drawn.left(drawn.indexOf("<text")), designed.left(designed.indexOf("<text")));
  }

  void the_class_report_counts_in_plural_forms_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("games");
    QTest::addColumn<QString>("counts");
    QTest::newRow("de, one of each") << QStringLiteral("de") << 1 << QStringLiteral("1 Spieler, 1 Spiel  -  ");
    QTest::newRow("de, many") << QStringLiteral("de") << 0 << QStringLiteral("5 Spieler, 26 Spiele  -  ");
    QTest::newRow("es, one of each") << QStringLiteral("es") << 1 << QStringLiteral("1 jugador, 1 partida  -  ");
    QTest::newRow("es, many") << QStringLiteral("es") << 0 << QStringLiteral("5 jugadores, 26 partidas  -  ");
    // English keeps its designed words.
    QTest::newRow("en, one of each") << QStringLiteral("en") << 1 << QStringLiteral("1 players, 1 games  -  ");
    QTest::newRow("en, many") << QStringLiteral("en") << 0 << QStringLiteral("5 players, 26 games  -  ");
  }

  void the_class_report_counts_in_plural_forms() {
    QFETCH(QString, language);
    QFETCH(int, games);
    QFETCH(QString, counts);
    choose_language(language);
    testing::FakeHistory history = testing::class_store();
    if (games == 1) history.games.resize(1);
    ClassReportWindow w({&history});
    const QString shown = w.counts_label()->text();
    QVERIFY2(shown.startsWith(counts), qPrintable(shown));
  }

  // The filter after the counts is the window's language too, also once a game and a date are
  // chosen.
  void the_class_report_names_its_filter_in_the_language_in_use_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("whole");
    QTest::addColumn<QString>("filtered");
    QTest::newRow("de") << QStringLiteral("de")
                        << QStringLiteral("5 Spieler, 26 Spiele  -  Alle Spiele, alle Daten")
                        << QStringLiteral("1 Spieler, 4 Spiele  -  Algebra-Level 4, ab 2026-01-13");
    QTest::newRow("es") << QStringLiteral("es")
                        << QStringLiteral("5 jugadores, 26 partidas  -  Todos los juegos, todas las fechas")
                        << QString::fromUtf8(
                               "1 jugador, 4 partidas  -  \u00c1lgebra (nivel 4), desde el 2026-01-13");
    QTest::newRow("en") << QStringLiteral("en")
                        << QStringLiteral("5 players, 26 games  -  All games, all dates")
                        << QStringLiteral("1 players, 4 games  -  Algebra level 4, from 2026-01-13");
  }

  void the_class_report_names_its_filter_in_the_language_in_use() {
    QFETCH(QString, language);
    QFETCH(QString, whole);
    QFETCH(QString, filtered);
    choose_language(language);
    const testing::FakeHistory history = testing::class_store();
    ClassReportWindow w({&history});
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.counts_label()->text(), whole);
    // The whole line is on screen, beside the heading.
    QVERIFY(w.counts_label()->width() >= w.counts_label()->sizeHint().width());
    w.game_filter()->setCurrentIndex(w.game_filter()->findData(205));
    w.from_enabled()->setChecked(true);
    w.from_date()->setDate(QDate(2026, 1, 13));
    QCOMPARE(w.counts_label()->text(), filtered);
  }

  // The PDF the German window exports is German throughout: its title, its headings, the page
  // count, the filter and the games and ranks of the rows.
  void the_class_report_prints_in_the_language_in_use() {
    choose_language(QStringLiteral("de"));
    const testing::FakeHistory history = testing::class_store();
    ClassReportWindow w({&history});
    const QString pdf = folder_.filePath(QStringLiteral("klasse.pdf"));
    QVERIFY(w.export_pdf(pdf));
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY2(pdftotext.waitForFinished(60000) && pdftotext.exitCode() == 0,
             "pdftotext (poppler-utils) failed");
    // The names go between bidirectional isolates, which are no part of the words.
    const QString text =
        QString::fromUtf8(pdftotext.readAllStandardOutput()).remove(QChar(0x2068)).remove(QChar(0x2069));
    for (const char* words :
         {"Zenquo-Klassenbericht", "Seite 1 von 1", "Alle Spiele, alle Daten", "Gespielte Spiele",
          "Datum des letzten Spiels", "Letztes Spiel", "Bestwert", "Durchschnitt der letzten 5", "Rang",
          "Algebra-Level 4, Wert berechnen, Zehn-Aufgaben-Spiel", "Ann Lee"})
      QVERIFY2(text.contains(QString::fromUtf8(words)),
               qPrintable(QString::fromUtf8(words) + QLatin1Char('\n') + text));
    for (const char* english :
         {"class report", "Page 1", "Games played", "Best score", "all dates", "Calculate Value"})
      QVERIFY2(!text.contains(QString::fromUtf8(english)),
               qPrintable(QString::fromUtf8(english) + QLatin1Char('\n') + text));
  }

  // Thirty games climbing to the top of the ladder, so that every rank is on it.
  void the_ladder_shows_every_rank_name_whole_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("top_name");
    QTest::newRow("en") << QStringLiteral("en") << QStringLiteral("MATH GENIUS");
    QTest::newRow("de") << QStringLiteral("de") << QStringLiteral("MATHE-GENIE");
    QTest::newRow("es") << QStringLiteral("es") << QStringLiteral("GENIO DE LAS MATES");
  }

  void the_ladder_shows_every_rank_name_whole() {
    QFETCH(QString, language);
    QFETCH(QString, top_name);
    choose_language(language);
    testing::FakeHistory history;
    for (int day = 1; day <= 30; ++day)
      history.games.push_back(
          {"Alex Doe", {2026, 1, day}, 205, false, static_cast<std::int16_t>(900 + day * 11), 30, 0});

    ProgressWindow w(history, "Alex Doe", {205, calculate_value, false});
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto* view = qobject_cast<QGraphicsView*>(w.chart_view()->widget());
    QVERIFY(view != nullptr);
    QCoreApplication::processEvents();
    QStringList labels;
    for (QGraphicsItem* item : view->scene()->items()) {
      if (auto* text = dynamic_cast<QGraphicsTextItem*>(item)) labels << text->toPlainText();
    }
    QVERIFY2(labels.contains(QStringLiteral("1200 ") + top_name), qPrintable(labels.join(QStringLiteral(" | "))));
    for (const QString& label : labels) QVERIFY2(!label.endsWith(QStringLiteral("...")), qPrintable(label));
  }
};

QTEST_MAIN(DrawnAndCountedWordsTest)
#include "drawn_and_counted_words_test.moc"
