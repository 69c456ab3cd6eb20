// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Progress and Class Report windows over the class fixture, the score summary's third
// button, and the two menu entries.
#include <QAccessible>
#include <QAction>
#include <QAreaSeries>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScatterSeries>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <memory>

#include "app/game_settings.h"
#include "app/menus.h"
#include "app/ui/app_context.h"
#include "app/ui/menu_bar.h"
#include "app/ui/scaled_screen.h"
#include "summary/class_fixture.h"
#include "summary/class_report.h"
#include "summary/progress.h"
#include "summary/summary_texts.h"
#include "summary/ui/class_report_window.h"
#include "summary/ui/progress_chart_view.h"
#include "summary/ui/progress_window.h"
#include "summary/ui/score_summary_window.h"
#include "support/fakes.h"
#include "support/recording_screens.h"

using namespace zenquo;

namespace {

// The kind most Progress windows here open at; the false field leaves it at Ten Problem Game, as
// the first test reads from the type filter.
constexpr GameKind ann_kind{205, calculate_value, false};
// With the third field true, this window opens at Time Trial Game, as the Time Trial test expects.
constexpr GameKind tia_kind{212, calculate_value, true};

// Turns the model's chart points into QPointF so they can be compared with what a series holds.
QList<QPointF> points_of(const std::vector<ChartPoint>& points) {
  QList<QPointF> out;
  for (const ChartPoint& p : points) out.append({p.x, p.y});
  return out;
}

// Returns the first series whose object name matches, cast to Series; it is nullptr when none
// matches or when that first match is of another series type.
template <class Series>
Series* series_named(QChart* chart, const QString& name) {
  for (QAbstractSeries* s : chart->series()) {
    if (s->objectName() == name) return qobject_cast<Series*>(s);
  }
  return nullptr;
}

// The control Tab moves to from `w`.
QWidget* next_tab_stop(QWidget* w) {
  // The walk ends either at the first widget that takes Tab focus, is visible and is enabled, or
  // back at w.
  QWidget* next = w->nextInFocusChain();
  while (next != w &&
         !((next->focusPolicy() & Qt::TabFocus) && next->isVisibleTo(w->window()) && next->isEnabled())) {
    next = next->nextInFocusChain();
  }
  return next;
}

// Cell texts of column c, top to bottom in the table's current order, so a sort shows in the
// result; every row needs an item in that column.
QStringList column(QTableWidget* table, int c) {
  QStringList cells;
  for (int r = 0; r < table->rowCount(); ++r) cells << table->item(r, c)->text();
  return cells;
}

}  // namespace

class ProgressWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void chart_shows_the_series_of_the_rules();
  void a_long_history_is_drawn_thinned_to_the_pixels();
  void time_trial_filter_brings_its_own_ladder();
  void a_kind_never_played_shows_an_empty_chart();
  void keyboard_reaches_every_filter();
  void class_report_rows_sort_and_filter();
  void class_report_exports_what_it_shows();
  void class_report_keeps_its_sort_through_filters();
  void report_windows_read_as_windows_with_named_controls();
  void summary_offers_progress_beside_the_designed_buttons();
  void options_menu_opens_both_windows_below_its_designed_entries();
  void both_windows_answer_the_zoom_keys_data();
  void both_windows_answer_the_zoom_keys();
  void chart_words_follow_the_zoom();

 private:
  std::unique_ptr<QTemporaryDir> dir_;  // for what the windows export
  testing::FakeHistory history_;
};

void ProgressWindowsTest::init() {
  // A fresh directory for each test; QTemporaryDir removes the old one when the pointer is
  // replaced.
  dir_ = std::make_unique<QTemporaryDir>();
  QVERIFY(dir_->isValid());
  history_ = testing::class_store();
}

void ProgressWindowsTest::chart_shows_the_series_of_the_rules() {
  ProgressWindow w(history_, "Ann Lee", ann_kind);
  w.show();
  QVERIFY(QTest::qWaitForWindowExposed(&w));
  // chart_view() is null when the chart module could not be loaded, and the message says so.
  QVERIFY2(w.chart_view() != nullptr, "the chart module did not load");
  QVERIFY(w.kind() == ann_kind);
  // The three filters start from the kind the window was opened with.
  QCOMPARE(w.game_filter()->currentText(), QStringLiteral("Algebra level 4"));
  QCOMPARE(w.way_filter()->currentText(), QStringLiteral("Calculate Value"));
  QCOMPARE(w.type_filter()->currentText(), QStringLiteral("Ten Problem Game"));
  QCOMPARE(w.sentence()->text(),
           QStringLiteral("Average of your last 5 Algebra level 4 games: 1043, up 102 from the 5 before"));

  auto* view = w.findChild<QChartView*>();
  QVERIFY(view != nullptr);
  QChart* chart = view->chart();
  auto* scores = series_named<QLineSeries>(chart, QStringLiteral("scores"));
  auto* average = series_named<QLineSeries>(chart, QStringLiteral("moving_average"));
  auto* best = series_named<QScatterSeries>(chart, QStringLiteral("best"));
  QVERIFY(scores && average && best);
  // With only twelve games, every point of the model is drawn unthinned and in order, x running 1
  // to 12.
  QCOMPARE(scores->points(), points_of(w.chart().scores));
  QCOMPARE(scores->count(), 12);
  QCOMPARE(scores->at(0), QPointF(1, 850));
  QCOMPARE(scores->at(11), QPointF(12, 1100));
  QCOMPARE(average->points(), points_of(w.chart().moving_average));
  // QCOMPARE compares doubles fuzzily; the third average point must be the mean of three scores
  // summing to 2630.
  QCOMPARE(average->at(2).y(), 2630.0 / 3);
  // The best series holds just the highest score, 1100 on game 12.
  QCOMPARE(best->points(), QList<QPointF>{QPointF(12, 1100)});
  // One area series per rank, named rank_band_i; its legend name is that rank's ladder label, and
  // its lower and upper lines sit at the model band's low and high.
  for (int i = 0; i < rank_count; ++i) {
    auto* band = series_named<QAreaSeries>(chart, QStringLiteral("rank_band_%1").arg(i));
    QVERIFY2(band != nullptr, qPrintable(QString::number(i)));
    QCOMPARE(band->name(), QString::fromStdString(ladder_label(i, false, english_texts())));
    QCOMPARE(band->lowerSeries()->at(0).y(), w.chart().bands[static_cast<std::size_t>(i)].low);
    QCOMPARE(band->upperSeries()->at(0).y(), w.chart().bands[static_cast<std::size_t>(i)].high);
  }
  // The chart view's accessible description is the sentence, so a screen reader hears the trend
  // without the chart.
  QCOMPARE(view->accessibleDescription(), w.sentence()->text());
}

void ProgressWindowsTest::a_long_history_is_drawn_thinned_to_the_pixels() {
  // Far more games than the plot has pixel columns, with the best and worst score in the middle.
  testing::FakeHistory history;
  for (int i = 0; i < 6000; ++i) {
    // Scores cycle between 700 and 1199, except the maximum 1390 at game 3002 and the minimum -450
    // at game 3000, both mid-history, where thinning would lose them if it only sampled.
    const int score = i == 3001 ? 1390 : i == 2999 ? -450 : 700 + (i * 37) % 500;
    history.games.push_back({"Ann Lee", {2026, 2, 1}, 205, false, static_cast<std::int16_t>(score), 30, 0});
  }
  ProgressWindow w(history, "Ann Lee", ann_kind);
  w.show();
  QVERIFY(QTest::qWaitForWindowExposed(&w));
  QVERIFY(w.chart_view() != nullptr);
  // The model keeps every one of the 6000 scores; only the drawn series is thinned.
  QCOMPARE(w.chart().scores.size(), std::size_t{6000});
  QChart* chart = w.findChild<QChartView*>()->chart();
  for (const char* name : {"scores", "moving_average"}) {
    auto* series = series_named<QLineSeries>(chart, QString::fromLatin1(name));
    QVERIFY(series != nullptr);
    const QList<QPointF> all =
        points_of(name == std::string("scores") ? w.chart().scores : w.chart().moving_average);
    const QList<QPointF> drawn = series->points();
    // At most four points for each device pixel of the window's width (and a little more), all of
    // them the line's own.
    const int columns = static_cast<int>(std::ceil(w.width() * w.devicePixelRatioF())) + 256;
    QVERIFY2(drawn.size() <= 4 * columns, qPrintable(QStringLiteral("%1 points").arg(drawn.size())));
    QVERIFY2(drawn.size() < all.size(), name);
    // Every drawn point must be the model's own point at that x; x counts games from 1, hence the
    // - 1.
    for (const QPointF& p : drawn) QCOMPARE(p, all[static_cast<qsizetype>(p.x()) - 1]);
    // The first and last games are always kept, and so are the lowest and highest points, -450 and
    // 1390.
    QCOMPARE(drawn.front(), all.front());
    QCOMPARE(drawn.back(), all.back());
    const auto by_y = [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); };
    QCOMPARE(*std::min_element(drawn.begin(), drawn.end(), by_y),
             *std::min_element(all.begin(), all.end(), by_y));
    QCOMPARE(*std::max_element(drawn.begin(), drawn.end(), by_y),
             *std::max_element(all.begin(), all.end(), by_y));
  }
  // A wider window gets as many columns again, not the points thinned for the narrow one. The
  // window may build a new chart for its new axis labels, so the series is looked for afresh.
  const auto drawn_scores = [&w] {
    return series_named<QLineSeries>(w.findChild<QChartView*>()->chart(), QStringLiteral("scores"))->count();
  };
  const qsizetype narrow = drawn_scores();
  w.resize(w.width() * 2, w.height());
  // QTRY_VERIFY waits, since the resize may be handled only after events are processed.
  QTRY_VERIFY(drawn_scores() > narrow);
}

void ProgressWindowsTest::time_trial_filter_brings_its_own_ladder() {
  // The window is never shown here; its chart and sentence are built without it.
  ProgressWindow w(history_, "Tia Ng", tia_kind);
  QVERIFY(w.chart_view() != nullptr);
  QCOMPARE(w.type_filter()->currentText(), QStringLiteral("Time Trial Game"));
  QCOMPARE(w.sentence()->text(),
           QStringLiteral(
               "Average of your last 5 Algebra level 11 Time Trial games: 492, up 132 from the 2 before"));
  QChart* chart = w.findChild<QChartView*>()->chart();
  // rank_band_7 of the Time Trial ladder starts at 1250; its legend name puts that low bound
  // before the rank's name.
  auto* quorvant = series_named<QAreaSeries>(chart, QStringLiteral("rank_band_7"));
  QVERIFY(quorvant != nullptr);
  QCOMPARE(quorvant->lowerSeries()->at(0).y(), 1250.0);
  QCOMPARE(quorvant->name(), QStringLiteral("1250 QUORVANT"));
  // Seven points match the sentence: the last 5 games and the 2 before them.
  QCOMPARE(series_named<QLineSeries>(chart, QStringLiteral("scores"))->count(), 7);
}

void ProgressWindowsTest::a_kind_never_played_shows_an_empty_chart() {
  ProgressWindow w(history_, "Ann Lee", ann_kind);
  w.type_filter()->setCurrentIndex(1);  // Time Trial: Ann has none
  QCOMPARE(w.sentence()->text(), QStringLiteral("No games of this kind yet"));
  QChart* chart = w.findChild<QChartView*>()->chart();
  // With no games, the scores line is still there but empty, while the best series is left out
  // entirely.
  QCOMPARE(series_named<QLineSeries>(chart, QStringLiteral("scores"))->count(), 0);
  QVERIFY(series_named<QScatterSeries>(chart, QStringLiteral("best")) == nullptr);
  // The other game Ann played is offered, and picking it shows that one game.
  QCOMPARE(w.game_filter()->count(), 2);
  // The type goes back to Ten Problem Game before the practice game is picked.
  w.type_filter()->setCurrentIndex(0);
  w.game_filter()->setCurrentIndex(w.game_filter()->findText(QStringLiteral("Practice function 1")));
  // A single game gets the first-game wording instead of an average and a trend.
  QCOMPARE(w.sentence()->text(), QStringLiteral("Your first Practice function 1 game: 700"));
}

void ProgressWindowsTest::keyboard_reaches_every_filter() {
  ProgressWindow w(history_, "Ann Lee", ann_kind);
  w.show();
  // An exposed window is accepted as well, for displays where it is never made active.
  QVERIFY(QTest::qWaitForWindowActive(&w) || QTest::qWaitForWindowExposed(&w));
  // Each filter label, with its Alt letter, must have a buddy; when several labels share the text,
  // the last one found decides.
  for (const char* buddy : {"&Game", "&Way to play", "Game &type"}) {
    bool found = false;
    for (QLabel* label : w.findChildren<QLabel*>()) {
      if (label->text() == QLatin1String(buddy)) found = label->buddy() != nullptr;
    }
    QVERIFY2(found, buddy);
  }
  QCOMPARE(next_tab_stop(w.game_filter()), static_cast<QWidget*>(w.way_filter()));
  QCOMPARE(next_tab_stop(w.way_filter()), static_cast<QWidget*>(w.type_filter()));
  // After the three filters, Tab goes to the chart view's widget.
  QCOMPARE(next_tab_stop(w.type_filter()), w.chart_view()->widget());
  // Escape closes the window, as on a dialog.
  QTest::keyClick(&w, Qt::Key_Escape);
  QVERIFY(!w.isVisible());
}

void ProgressWindowsTest::class_report_rows_sort_and_filter() {
  // The report is built over a list of history readers, here just the one class fixture.
  ClassReportWindow w({&history_});
  QTableWidget* table = w.table();
  // The default order is by name, one row per player.
  QCOMPARE(column(table, 0),
           (QStringList{"Ann Lee", "Doe, Alex", "Sam", "Tia Ng", QString::fromUtf8("Zo\xc3\xab Brandt")}));
  // Column 6 holds ranks and column 7 trends; only the two players with enough games get a trend,
  // and the others' cells are empty.
  QCOMPARE(column(table, 6), (QStringList{"CALCULATOR", "LEARNER", "NOVICE", "CALCULATOR", "VETERAN"}));
  QCOMPARE(column(table, 7),
           (QStringList{QString::fromUtf8("\u25b2 +102"), "", "", QString::fromUtf8("\u25b2 +132"), ""}));
  QCOMPARE(w.counts_label()->text(), QStringLiteral("5 players, 26 games  -  All games, all dates"));

  // Numbers sort as numbers, ranks by their step on the ladder.
  table->horizontalHeader()->setSortIndicator(4, Qt::DescendingOrder);
  // Column 4 descending; the numbers are compared as values.
  QCOMPARE(column(table, 4), (QStringList{"1100", "950", "820", "640", "620"}));
  table->horizontalHeader()->setSortIndicator(6, Qt::AscendingOrder);
  // Ranks ascend by their step on the ladder, so VETERAN comes before CALCULATOR, unlike an
  // alphabetical sort.
  QCOMPARE(column(table, 6), (QStringList{"NOVICE", "LEARNER", "VETERAN", "CALCULATOR", "CALCULATOR"}));
  table->horizontalHeader()->setSortIndicator(1, Qt::AscendingOrder);
  // 13 comes after 7, so column 1 is sorted as numbers, not text.
  QCOMPARE(column(table, 1), (QStringList{"1", "2", "3", "7", "13"}));

  // Only two players have played Practice function 1.
  w.game_filter()->setCurrentIndex(w.game_filter()->findText(QStringLiteral("Practice function 1")));
  QCOMPARE(column(table, 0), (QStringList{"Ann Lee", QString::fromUtf8("Zo\xc3\xab Brandt")}));
  w.game_filter()->setCurrentIndex(0);
  // The first day counts only once its box is checked; the filter then holds that day as a
  // yyyymmdd integer.
  w.from_enabled()->setChecked(true);
  w.from_date()->setDate(QDate(2026, 1, 14));
  QCOMPARE(table->rowCount(), 2);
  QCOMPARE(w.filter().from_day, 20260114);
  // The counts label follows the filters, naming both the game and the date range.
  QCOMPARE(w.counts_label()->text(), QStringLiteral("2 players, 4 games  -  All games, from 2026-01-14"));
}

void ProgressWindowsTest::class_report_exports_what_it_shows() {
  ClassReportWindow w({&history_});
  const QString csv_path = dir_->filePath(QStringLiteral("class.csv"));
  // The first export, in the default order, must match the fixture's CSV byte for byte.
  QVERIFY(w.export_csv(csv_path));
  QFile csv(csv_path);
  QVERIFY(csv.open(QIODevice::ReadOnly));
  QCOMPARE(csv.readAll().toStdString(), testing::class_csv);

  // In the order the table shows.
  w.table()->horizontalHeader()->setSortIndicator(4, Qt::DescendingOrder);
  QVERIFY(w.export_csv(csv_path));
  QFile sorted(csv_path);
  QVERIFY(sorted.open(QIODevice::ReadOnly));
  const QList<QByteArray> lines = sorted.readAll().split('\n');
  QVERIFY(lines.size() >= 3);
  QVERIFY2(lines[1].startsWith("\"Ann Lee\",13,"), lines[1].constData());
  QVERIFY2(lines[2].startsWith("\"Zo\xc3\xab Brandt\",2,"), lines[2].constData());

  const QString pdf_path = dir_->filePath(QStringLiteral("class.pdf"));
  QVERIFY(w.export_pdf(pdf_path));
  QFile pdf(pdf_path);
  QVERIFY(pdf.open(QIODevice::ReadOnly));
  // Every PDF file starts with the bytes %PDF-.
  QVERIFY(pdf.read(5) == "%PDF-");
  // Both exports return false when the target folder does not exist.
  QVERIFY(!w.export_csv(dir_->filePath(QStringLiteral("no/such/folder.csv"))));
  QVERIFY(!w.export_pdf(dir_->filePath(QStringLiteral("no/such/folder.pdf"))));
}

// A sort the user chose stays until the user changes it, whatever the filters do: every column,
// both ways.
void ProgressWindowsTest::class_report_keeps_its_sort_through_filters() {
  ClassReportWindow w({&history_});
  w.show();
  QTableWidget* table = w.table();
  QHeaderView* header = table->horizontalHeader();
  // Each cell keeps its sort key under Qt::UserRole; the checks compare those keys, not the shown
  // text.
  auto key = [&](int r, int c) { return table->item(r, c)->data(Qt::UserRole); };
  // True when the header shows column c and the order wanted, and no neighbouring pair of keys is
  // out of that order; equal keys pass.
  auto sorted_by = [&](int c, Qt::SortOrder order) {
    if (header->sortIndicatorSection() != c || header->sortIndicatorOrder() != order) return false;
    for (int r = 1; r < table->rowCount(); ++r) {
      const QVariant a = key(r - 1, c), b = key(r, c);
      // The first key's type decides whether the pair is compared as strings or as doubles.
      const bool before =
          a.typeId() == QMetaType::QString ? b.toString() < a.toString() : b.toDouble() < a.toDouble();
      const bool after =
          a.typeId() == QMetaType::QString ? a.toString() < b.toString() : a.toDouble() < b.toDouble();
      if (order == Qt::AscendingOrder ? before : after) return false;
    }
    return true;
  };
  // The changes are applied one after another, each on top of the state the last one left.
  const struct {
    const char* what;
    std::function<void()> change;
  } changes[] = {
      {"a game chosen",
       [&] {
         w.game_filter()->setCurrentIndex(w.game_filter()->findText(QStringLiteral("Practice function 1")));
       }},
      {"all games again", [&] { w.game_filter()->setCurrentIndex(0); }},
      {"a first day", [&] { w.from_enabled()->setChecked(true); }},
      {"another first day", [&] { w.from_date()->setDate(QDate(2026, 1, 14)); }},
      {"no first day", [&] { w.from_enabled()->setChecked(false); }},
      {"a last day before every game",
       [&] {
         // A last day before every game empties the table; an empty table counts as sorted, so
         // what is checked is that the sort comes back with the rows.
         w.to_enabled()->setChecked(true);
         w.to_date()->setDate(QDate(2000, 1, 1));
       }},
      {"no last day", [&] { w.to_enabled()->setChecked(false); }},
      {"another language",
       [&] {
         // A LanguageChange event makes the window translate its texts again, header labels
         // included.
         QEvent change(QEvent::LanguageChange);
         QApplication::sendEvent(&w, &change);
       }},
  };
  for (int c = 0; c < table->columnCount(); ++c) {
    for (Qt::SortOrder order : {Qt::DescendingOrder, Qt::AscendingOrder}) {
      // The header clicked until it shows the order wanted.
      const QPoint at(header->sectionViewportPosition(c) + header->sectionSize(c) / 2, header->height() / 2);
      // Up to three clicks, stopping as soon as the header shows column c in the order wanted;
      // each click moves the sort indicator on.
      for (int clicks = 0;
           clicks < 3 && !(header->sortIndicatorSection() == c && header->sortIndicatorOrder() == order);
           ++clicks)
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
      QVERIFY(sorted_by(c, order));
      for (const auto& change : changes) {
        change.change();
        QVERIFY2(sorted_by(c, order), qPrintable(QStringLiteral("column %1, %2, after %3")
                                                     .arg(c)
                                                     .arg(order == Qt::AscendingOrder ? "up" : "down")
                                                     .arg(QLatin1String(change.what))));
      }
    }
  }
}

// A screen reader finds each report as a window, each filter by its label, and each trend in
// words.
void ProgressWindowsTest::report_windows_read_as_windows_with_named_controls() {
  ProgressWindow progress(history_, "Ann Lee", ann_kind);
  ClassReportWindow report({&history_});
  for (QWidget* w : {static_cast<QWidget*>(&progress), static_cast<QWidget*>(&report)}) {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(w);
    // Either role is accepted, as long as the report reads as a window and not as a plain widget.
    QVERIFY2(window->role() == QAccessible::Window || window->role() == QAccessible::Dialog,
             qPrintable(w->objectName()));
    // The accessible name is the window title.
    QCOMPARE(window->text(QAccessible::Name), w->windowTitle());
  }
  const std::pair<QComboBox*, const char*> boxes[] = {{progress.game_filter(), "Game"},
                                                      {progress.way_filter(), "Way to play"},
                                                      {progress.type_filter(), "Game type"},
                                                      {report.game_filter(), "Game"}};
  for (const auto& [box, name] : boxes) {
    // On Linux Qt gives a combo box its value as its name, and its label by the relation a screen
    // reader reads instead.
    QStringList labels;
    // Each Label relation gives the interface of a label tied to the combo box; its name must be
    // the label's text with no ampersand, and there must be exactly one.
    for (const auto& [label, relation] :
         QAccessible::queryAccessibleInterface(box)->relations(QAccessible::Label))
      labels << label->text(QAccessible::Name);
    QCOMPARE(labels, QStringList{QString::fromLatin1(name)});
  }

  QTableWidget* table = report.table();
  QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(table);
  QVERIFY(grid->tableInterface() != nullptr);
  QStringList trends;
  for (int r = 0; r < table->rowCount(); ++r) {
    // Column 7 shows a symbol and a signed number, but its accessible name spells the trend in
    // words, or says there is none yet.
    QAccessibleInterface* cell = grid->tableInterface()->cellAt(r, 7);
    QVERIFY(cell != nullptr);
    trends << cell->text(QAccessible::Name);
  }
  QCOMPARE(trends, (QStringList{"up 102", "no trend yet", "no trend yet", "up 132", "no trend yet"}));
}

void ProgressWindowsTest::summary_offers_progress_beside_the_designed_buttons() {
  GameSettings settings;
  settings.player_name = "Ann Lee";
  settings.first_name = "Ann";
  settings.game_code = 205;
  settings.last_game_score = 1100;
  settings.sound_on = false;
  testing::RecordingSound sound;
  testing::FakeClock clock;
  testing::ScriptedRandom random;
  testing::RecordingScreens screens;
  // The context bundles recording fakes, so `screens` counts every screen the summary asks to
  // open.
  AppContext context{settings, sound, clock, random, screens, history_};
  ScoreSummaryWindow w(context);
  w.end_promotion();

  QPushButton* progress = w.see_progress_button();
  QVERIFY(progress != nullptr);
  QCOMPARE(progress->text(), QStringLiteral("See my progress"));
  QCOMPARE(w.play_again_button()->text(), QString::fromLatin1(summary_text::play_again));
  // The two designed buttons keep their designed texts and geometry, so the new button has taken
  // none of their room.
  QCOMPARE(w.play_again_button()->geometry(), QRect(12, 308, 300, 30));
  QCOMPARE(w.advance_button()->text(), QString::fromLatin1(summary_text::advance));
  QCOMPARE(w.advance_button()->geometry(), QRect(320, 308, 300, 30));

  // It covers nothing: every other visible control of the screen lies clear of it, and with the
  // button hidden the screen is the designed one pixel for pixel outside the button.
  QWidget* ground = progress->parentWidget();
  for (QWidget* other : ground->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (other == progress || !other->isVisible() ||
        other->objectName() == QLatin1String("Promotion_screen_container")) {
      continue;
    }
    QVERIFY2(!other->geometry().intersects(progress->geometry()), qPrintable(other->objectName()));
  }
  // The button ends above the status bar image.
  QVERIFY(progress->geometry().bottom() <
          ground->findChild<QLabel*>(QStringLiteral("status_bar_image"))->y());
  // The screen is grabbed with the button shown and hidden; any pixel that differs outside the
  // button's rectangle would mean the button drew over something else.
  const QImage with_button = ground->grab().toImage();
  progress->hide();
  const QImage without_button = ground->grab().toImage();
  progress->show();
  QCOMPARE(with_button.size(), without_button.size());
  int changed_outside = 0;
  for (int y = 0; y < with_button.height(); ++y) {
    for (int x = 0; x < with_button.width(); ++x) {
      if (with_button.pixel(x, y) != without_button.pixel(x, y) && !progress->geometry().contains(x, y)) {
        ++changed_outside;
      }
    }
  }
  QCOMPARE(changed_outside, 0);

  // Tab goes from the advance button to the new one.
  QCOMPARE(next_tab_stop(w.advance_button()), static_cast<QWidget*>(progress));
  progress->click();
  // The button and the menu entry both ask for show_progress; the report entry asks for its own
  // screen, and nothing asks to reload the board.
  QCOMPARE(screens.count("show_progress"), 1);
  w.menus()->action({MenuCommand::progress})->trigger();
  w.menus()->action({MenuCommand::class_report})->trigger();
  QCOMPARE(screens.count("show_progress"), 2);
  QCOMPARE(screens.count("show_class_report"), 1);
  QCOMPARE(screens.count("reload_board"), 0);
}

void ProgressWindowsTest::options_menu_opens_both_windows_below_its_designed_entries() {
  GameSettings settings;
  // The Options menu is checked as built for both the board and the summary screen.
  for (MenuScreen screen : {MenuScreen::board, MenuScreen::summary}) {
    QMenuBar bar;
    std::vector<MenuCommand> chosen;
    // The callback records each command chosen, to be passed to apply_menu_command below.
    GameMenuBar menus(&bar, screen, [&](const MenuCommand& c) { chosen.push_back(c); });
    QMenu* options = bar.findChild<QMenu*>(QStringLiteral("Options_menu"));
    QVERIFY(options != nullptr);
    QStringList captions;
    // Separators are recorded as "--", so the list shows where the new entries begin.
    for (QAction* a : options->actions()) captions << (a->isSeparator() ? QStringLiteral("--") : a->text());
    QCOMPARE(captions, (QStringList{"Ten Problem Game", "Time Trial Game", "Combat! Zenquo Game", "--",
                                    "My Progress", "Class Report"}));
    menus.action({MenuCommand::progress})->trigger();
    menus.action({MenuCommand::class_report})->trigger();
    QCOMPARE(chosen.size(), 2u);
    // apply_menu_command turns the two new commands into their open effects.
    QCOMPARE(apply_menu_command(settings, chosen[0]), CommandEffect::open_progress);
    QCOMPARE(apply_menu_command(settings, chosen[1]), CommandEffect::open_class_report);
  }
}

void ProgressWindowsTest::both_windows_answer_the_zoom_keys_data() {
  // One row for each window, chosen by the class_report column.
  QTest::addColumn<bool>("class_report");
  QTest::newRow("progress") << false;
  QTest::newRow("class report") << true;
}

// Ctrl++ draws the window and its words a step larger, Ctrl+- and Ctrl+0 bring it back, F11
// fills the display, as on the board.
void ProgressWindowsTest::both_windows_answer_the_zoom_keys() {
  QFETCH(bool, class_report);
  std::unique_ptr<QWidget> w;
  // Either window is held through its QWidget base, so the same key checks run on both.
  if (class_report)
    w = std::make_unique<ClassReportWindow>(std::vector<const HistoryReader*>{&history_});
  else
    w = std::make_unique<ProgressWindow>(history_, "Ann Lee", ann_kind);
  // Small enough that 125 % fits the test's display.
  w->resize(600, 420);
  w->show();
  w->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(w.get()));
  // Both windows have a button named close_command, whose font shows the zoom.
  auto* close = w->findChild<QPushButton*>(QStringLiteral("close_command"));
  QVERIFY(close);
  const QSize made = w->size();
  // The designed point size; each zoom is checked as a multiple of it.
  const qreal points = close->font().pointSizeF();
  // Ctrl+= zooms in as Ctrl++ does, by a step of 1.25; QTRY_VERIFY waits for the new font to
  // arrive.
  QTest::keyClick(w.get(), Qt::Key_Equal, Qt::ControlModifier);
  QTRY_VERIFY(close->font().pointSizeF() == points * 1.25);
  // Zooming grows the window as well as its words.
  QVERIFY(w->width() > made.width());
  QTest::keyClick(w.get(), Qt::Key_Minus, Qt::ControlModifier);
  QTRY_VERIFY(close->font().pointSizeF() == points);
  QTest::keyClick(w.get(), Qt::Key_Plus, Qt::ControlModifier);
  QTRY_VERIFY(close->font().pointSizeF() == points * 1.25);
  // Ctrl+0 goes back to the designed size from any zoom.
  QTest::keyClick(w.get(), Qt::Key_0, Qt::ControlModifier);
  QTRY_VERIFY(close->font().pointSizeF() == points);
  // F11 switches full screen on, and a second press switches it off.
  QTest::keyClick(w.get(), Qt::Key_F11);
  QTRY_VERIFY(w->isFullScreen());
  QTest::keyClick(w.get(), Qt::Key_F11);
  QTRY_VERIFY(!w->isFullScreen());
  // zoom_preference() returns a shared setting; clearing it keeps the next test from starting
  // zoomed.
  zoom_preference() = {};
}

// The chart's axis labels, titles and legend grow with the window's zoom, as every other word of
// the window does, and come back with it.
void ProgressWindowsTest::chart_words_follow_the_zoom() {
  ProgressWindow w(history_, "Ann Lee", ann_kind);
  w.resize(600, 420);
  w.show();
  w.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&w));
  QVERIFY2(w.chart_view() != nullptr, "the chart module did not load");
  // Collects the legend font, then each horizontal axis's label and title fonts, then the label
  // fonts of the vertical axes attached to the scores series.
  const auto sizes = [&w] {
    QChart* chart = w.findChild<QChartView*>()->chart();
    QList<qreal> points{chart->legend()->font().pointSizeF()};
    for (QAbstractAxis* axis : chart->axes(Qt::Horizontal))
      points << axis->labelsFont().pointSizeF() << axis->titleFont().pointSizeF();
    for (QAbstractAxis* axis :
         chart->axes(Qt::Vertical, series_named<QLineSeries>(chart, QStringLiteral("scores"))))
      points << axis->labelsFont().pointSizeF();
    return points;
  };
  const QList<qreal> designed = sizes();
  // The designed sizes: legend 9 points, horizontal labels 8, horizontal title 9, vertical labels
  // 8, so one axis each way.
  QCOMPARE(designed, (QList<qreal>{9, 8, 9, 8}));
  // Two Ctrl+= presses give 1.25 and then 1.5, so each step adds a quarter; Ctrl+0 returns to 1.0.
  // At 1.5 an 8-point label becomes 12.
  for (const auto& [key, zoom] :
       {std::pair{Qt::Key_Equal, 1.25}, std::pair{Qt::Key_Equal, 1.5}, std::pair{Qt::Key_0, 1.0}}) {
    QTest::keyClick(&w, key, Qt::ControlModifier);
    QList<qreal> expected;
    for (qreal p : designed) expected << p * zoom;
    // QTRY_COMPARE waits, since the chart may be rebuilt after the zoom.
    QTRY_COMPARE(sizes(), expected);
  }
  // Cleared here too, so the zoom this test leaves does not carry over.
  zoom_preference() = {};
}

QTEST_MAIN(ProgressWindowsTest)
#include "progress_windows_test.moc"
