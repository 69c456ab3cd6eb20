// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Functions page of My Progress over a small answer record: each band's cell, symbol, count
// and date, the sentence, the table as a screen reader reads it, the keys that reach the page,
// and the chart's page left as designed.
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSet>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>
#include <vector>

#include "catalogue/catalogue.h"
#include "app/answer_store.h"
#include "mastery/answer_record.h"
#include "summary/class_fixture.h"
#include "summary/ui/functions_page.h"
#include "summary/ui/progress_window.h"
#include "support/fakes.h"

using namespace zenquo;

namespace {

// The kind most windows here open at; its way to play, calculate_value, is the grid the Functions
// page shows first.
constexpr GameKind ann_kind{205, calculate_value, false};
// d1 is before d2, and d2 is before d3; the date column shows the date of the last record read for
// a function, as the records added below show.
constexpr LocalDate d1{2026, 12, 1}, d2{2026, 12, 5}, d3{2026, 12, 9};

// Answer source that hands out a fixed list of records and counts how often it is read, so a test
// can check that the page reads its answers only once.
class FakeAnswers final : public AnswerSource {
 public:
  std::vector<AnswerRecord> kept;
  // Mutable because read_answers is const but must still count each call.
  mutable int readings = 0;
  // Calls on_answer once for each kept record, in the order they were added, passing context
  // through unchanged; returns false only when the list is empty.
  bool read_answers(AnswerCallback on_answer, void* context) const override {
    ++readings;
    for (const AnswerRecord& a : kept) on_answer(context, a);
    return !kept.empty();
  }
  // Builds one record for `player`: the variant and game code come from the function through
  // first_variant_of and practice_code, and hints defaults to zero.
  void add(const char* player, WayToPlay way, int function, bool right, LocalDate date, int hints = 0) {
    AnswerRecord a;
    a.player = player;
    a.way_to_play = way;
    // The function, variant, game code and hints are narrowed to std::int16_t to fit the record's
    // fields.
    a.function = static_cast<std::int16_t>(function);
    a.variant = static_cast<std::int16_t>(first_variant_of(function));
    a.game_code = static_cast<std::int16_t>(practice_code(function));
    a.right = right;
    a.hints = static_cast<std::int16_t>(hints);
    a.date = date;
    kept.push_back(a);
  }
};

// Ann Lee is sure of function 4, learning function 2, not yet good at function 9, and has met
// function 6 only in Choose Formula; others' answers are in the record too.
FakeAnswers ann_answers() {
  FakeAnswers answers;
  // Three right answers on d1 and one more on d2 give function 4 four answers, shown as Sure with
  // d2 as its last answer.
  for (int i = 0; i < 3; ++i) answers.add("Ann Lee", calculate_value, 4, true, d1);
  answers.add("Ann Lee", calculate_value, 4, true, d2);
  // Function 9 gets two wrong answers, the d3 one added before the d1 one; the grid expects d1, so
  // the date is the last one read, not the latest.
  answers.add("Ann Lee", calculate_value, 9, false, d3);
  answers.add("Ann Lee", calculate_value, 9, false, d1);
  // A wrong answer, then a right one, puts function 2 at Learning with two answers.
  answers.add("Ann Lee", calculate_value, 2, false, d1);
  answers.add("Ann Lee", calculate_value, 2, true, d2);
  // Function 6's only answer is right, with one hint, under Choose Formula; the Calculate Value
  // grid counts it nowhere, while the Choose Formula grid shows it as Learning with one answer.
  answers.add("Ann Lee", choose_formula, 6, true, d3, 1);
  // Another player's answer on function 11 must leave that row at Not seen.
  answers.add("Tia Ng", calculate_value, 11, true, d3);
  // The trailing space makes this a different player name; function 1 stays Not seen, so names are
  // matched exactly.
  answers.add("Ann Lee ", calculate_value, 1, true, d3);
  return answers;
}

// Follows the focus chain from w, skipping widgets that take no Tab focus, are hidden within w's
// window or are disabled; returns w itself if the chain comes back round with no other stop.
QWidget* next_tab_stop(QWidget* w) {
  QWidget* next = w->nextInFocusChain();
  while (next != w &&
         !((next->focusPolicy() & Qt::TabFocus) && next->isVisibleTo(w->window()) && next->isEnabled())) {
    next = next->nextInFocusChain();
  }
  return next;
}

}  // namespace

// QtTest runs each private slot as a test, calling init() before every one.
class FunctionsPageTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void each_band_has_its_cell_symbol_count_and_date();
  void the_way_to_play_chooses_the_grid();
  void a_screen_reader_reads_the_grid_as_a_table();
  void the_keyboard_reaches_the_page();
  void the_page_is_made_once_when_first_shown();
  void the_chart_page_keeps_its_designed_size();

 private:
  // Both fields are reassigned in init(), so the readings counter starts at zero in every test.
  testing::FakeHistory history_;
  FakeAnswers answers_;
};

void FunctionsPageTest::init() {
  history_ = testing::class_store();
  answers_ = ann_answers();
}

// Checks the band, colour, answer count and last date of each row under Calculate Value, and the
// practice sentence.
void FunctionsPageTest::each_band_has_its_cell_symbol_count_and_date() {
  ProgressWindow w(history_, answers_, "Ann Lee", ann_kind);
  w.show();
  QVERIFY(QTest::qWaitForWindowExposed(&w));
  // Index 1 is the Functions tab; the page is built only when first shown, so functions_page() is
  // looked up after turning to it.
  w.pages()->setCurrentIndex(1);
  FunctionsPage* page = w.functions_page();
  QVERIFY(page != nullptr);
  QCOMPARE(page->way(), calculate_value);
  QTableWidget* table = page->table();
  // One row per function, with function n in row n - 1.
  QCOMPARE(table->rowCount(), function_count);
  QCOMPARE(table->columnCount(), 4);
  // Each row names the function, its band text, the background colour, the answer count and the
  // date of its last answer, or empty when it has none.
  const struct {
    int function;
    const char* band;
    QColor ground;
    const char* answers;
    const char* last;
  } rows[] = {
      {4, "\u2714 Sure", QColor(46, 125, 50), "4", "2026-12-05"},
      {2, "\u25d0 Learning", QColor(255, 214, 79), "2", "2026-12-05"},
      {9, "\u2718 Not yet", QColor(198, 40, 40), "2", "2026-12-01"},
      {6, "\u00b7 Not seen", QColor(255, 255, 255), "0", ""},
      {11, "\u00b7 Not seen", QColor(255, 255, 255), "0", ""},
      {1, "\u00b7 Not seen", QColor(255, 255, 255), "0", ""},
  };
  for (const auto& r : rows) {
    const int row = r.function - 1;
    const QString why = QStringLiteral("function %1").arg(r.function);
    // Only the "Function n " prefix of the function column is checked; the rest of its text is
    // left free.
    QVERIFY2(table->item(row, FunctionsPage::function_column)
                 ->text()
                 .startsWith(QStringLiteral("Function %1 ").arg(r.function)),
             qPrintable(why));
    QCOMPARE(table->item(row, FunctionsPage::band_column)->text(), QString::fromUtf8(r.band));
    QCOMPARE(table->item(row, FunctionsPage::band_column)->background().color(), r.ground);
    QCOMPARE(table->item(row, FunctionsPage::answers_column)->text(), QString::fromUtf8(r.answers));
    QCOMPARE(table->item(row, FunctionsPage::date_column)->text(), QString::fromUtf8(r.last));
  }
  // Four bands, four shapes and four colours: none is told by its colour alone.
  QSet<QChar> symbols;
  QSet<QRgb> grounds;
  for (int row = 0; row < table->rowCount(); ++row) {
    // The band text's first character is its symbol; rows in the same band share symbol and
    // colour, so the set sizes count the bands that differ.
    symbols << table->item(row, FunctionsPage::band_column)->text().front();
    grounds << table->item(row, FunctionsPage::band_column)->background().color().rgb();
  }
  QCOMPARE(symbols.size(), 4);
  QCOMPARE(grounds.size(), 4);
  // With function 9 Not yet and function 2 Learning, the sentence names 9 first and 2 second; the
  // Sure and unseen functions are not named.
  QCOMPARE(page->sentence()->text(), QStringLiteral("Practise next: function 9, then function 2."));
}

void FunctionsPageTest::the_way_to_play_chooses_the_grid() {
  // This window opens at Choose Formula, so the page must take its first way from the window's
  // kind.
  ProgressWindow w(history_, answers_, "Ann Lee", GameKind{205, choose_formula, false});
  w.show();
  QVERIFY(QTest::qWaitForWindowExposed(&w));
  w.pages()->setCurrentIndex(1);
  FunctionsPage* page = w.functions_page();
  QVERIFY(page != nullptr);
  // The page starts at the window's way to play.
  QCOMPARE(page->way_filter()->currentText(), QStringLiteral("Choose Formula"));
  QTableWidget* table = page->table();
  // Row 5 is function 6, whose one answer is the only Choose Formula answer in the record.
  QCOMPARE(table->item(5, FunctionsPage::band_column)->text(), QStringLiteral("\u25d0 Learning"));
  QCOMPARE(table->item(5, FunctionsPage::answers_column)->text(), QStringLiteral("1"));
  QCOMPARE(table->item(5, FunctionsPage::date_column)->text(), QStringLiteral("2026-12-09"));
  // Row 3 is function 4, whose answers were all under Calculate Value, so it is unseen here.
  QCOMPARE(table->item(3, FunctionsPage::band_column)->text(), QStringLiteral("\u00b7 Not seen"));
  // Under Choose Formula the sentence names function 6, the one Learning row, then function 1.
  QCOMPARE(page->sentence()->text(), QStringLiteral("Practise next: function 6, then function 1."));
  // Index 0 of the filter is Calculate Value, as page->way() then confirms; the grid and the
  // sentence follow at once.
  page->way_filter()->setCurrentIndex(0);
  QCOMPARE(page->way(), calculate_value);
  QCOMPARE(table->item(3, FunctionsPage::band_column)->text(), QStringLiteral("\u2714 Sure"));
  QCOMPARE(table->item(5, FunctionsPage::answers_column)->text(), QStringLiteral("0"));
  QCOMPARE(page->sentence()->text(), QStringLiteral("Practise next: function 9, then function 2."));
  // Changing the way reads nothing again.
  QCOMPARE(answers_.readings, 1);
}

void FunctionsPageTest::a_screen_reader_reads_the_grid_as_a_table() {
  ProgressWindow w(history_, answers_, "Ann Lee", ann_kind);
  w.show();
  QVERIFY(QTest::qWaitForWindowExposed(&w));
  w.pages()->setCurrentIndex(1);
  QTableWidget* table = w.functions_page()->table();
  // Qt's accessibility bridge gives the table the interface a screen reader walks.
  QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(table);
  QVERIFY(grid != nullptr);
  QCOMPARE(grid->role(), QAccessible::Table);
  // The table carries its own accessible name, so a screen reader announces what the grid is for
  // before its cells.
  QCOMPARE(grid->text(QAccessible::Name), QStringLiteral("How sure you are of each function"));
  QAccessibleTableInterface* cells = grid->tableInterface();
  QVERIFY(cells != nullptr);
  QCOMPARE(cells->rowCount(), function_count);
  QCOMPARE(cells->columnCount(), 4);
  QStringList headings;
  // Column descriptions are the header texts a screen reader reads for each column.
  for (int c = 0; c < cells->columnCount(); ++c) headings << cells->columnDescription(c);
  QCOMPARE(headings, (QStringList{"Function", "How sure", "Answers", "Last answer"}));
  const std::pair<int, const char*> bands[] = {{4, "Sure"}, {2, "Learning"}, {9, "Not yet"}, {1, "Not seen"}};
  for (const auto& [function, band] : bands) {
    // The band cell's visible text starts with a symbol, but its accessible name is only the
    // band's word, as the expected names show.
    QAccessibleInterface* cell = cells->cellAt(function - 1, FunctionsPage::band_column);
    QVERIFY(cell != nullptr);
    QCOMPARE(cell->role(), QAccessible::Cell);
    QCOMPARE(cell->text(QAccessible::Name), QString::fromLatin1(band));
  }
  // Row 3 is function 4: four answers, last on d2.
  QCOMPARE(cells->cellAt(3, FunctionsPage::answers_column)->text(QAccessible::Name), QStringLiteral("4"));
  QCOMPARE(cells->cellAt(3, FunctionsPage::date_column)->text(QAccessible::Name), QStringLiteral("2026-12-05"));
  QVERIFY(cells->cellAt(3, FunctionsPage::function_column)->text(QAccessible::Name).startsWith(
      QStringLiteral("Function 4 ")));
  // The pages are a list of tabs to a screen reader. (Its tabs are not asked for: Qt 6.4 never
  // frees what it makes for them.)
  QCOMPARE(QAccessible::queryAccessibleInterface(w.pages()->tabBar())->role(), QAccessible::PageTabList);
  // The ampersands mark the Alt letters: S turns to Scores and U to Functions, as the keyboard
  // test uses.
  QCOMPARE(w.pages()->tabText(0), QStringLiteral("&Scores"));
  QCOMPARE(w.pages()->tabText(1), QStringLiteral("F&unctions"));
}

void FunctionsPageTest::the_keyboard_reaches_the_page() {
  ProgressWindow w(history_, answers_, "Ann Lee", ann_kind);
  w.show();
  QVERIFY(QTest::qWaitForWindowExposed(&w));
  // The window must be active for the key clicks and focus checks below to reach it.
  w.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&w));
  // Tab goes from the chart page's last control to the tabs.
  QCOMPARE(next_tab_stop(w.findChild<QPushButton*>(QStringLiteral("close_command"))),
           static_cast<QWidget*>(w.pages()));
  // The tab bar is the focus proxy of the tab widget, so focusing the pages focuses the tab bar,
  // as is checked further down.
  QCOMPARE(w.pages()->focusProxy(), static_cast<QWidget*>(w.pages()->tabBar()));
  // Alt and the tab's letter turn the page.
  QTest::keyClick(&w, Qt::Key_U, Qt::AltModifier);
  QCOMPARE(w.pages()->currentIndex(), 1);
  FunctionsPage* page = w.functions_page();
  QVERIFY(page != nullptr);
  // Turning to the Functions page puts focus on its way filter.
  QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(page->way_filter()));
  // The page's Tab order is the way filter, then the table, then its own Close button.
  QCOMPARE(next_tab_stop(page->way_filter()), static_cast<QWidget*>(page->table()));
  auto* close = page->findChild<QPushButton*>(QStringLiteral("functions_close_command"));
  QVERIFY(close != nullptr);
  QCOMPARE(close->text(), QStringLiteral("Close"));
  QCOMPARE(next_tab_stop(page->table()), static_cast<QWidget*>(close));
  // Alt+S goes back to the Scores tab.
  QTest::keyClick(&w, Qt::Key_S, Qt::AltModifier);
  QCOMPARE(w.pages()->currentIndex(), 0);
  // So do the arrow keys on the tabs.
  w.pages()->setFocus();
  QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.pages()->tabBar()));
  // Right arrow on the focused tab bar moves to the next tab.
  QTest::keyClick(w.pages()->tabBar(), Qt::Key_Right);
  QCOMPARE(w.pages()->currentIndex(), 1);
  // The page's own Close button hides the whole window.
  close->click();
  QVERIFY(!w.isVisible());
}

void FunctionsPageTest::the_page_is_made_once_when_first_shown() {
  ProgressWindow w(history_, answers_, "Ann Lee", ann_kind);
  w.show();
  QVERIFY(QTest::qWaitForWindowExposed(&w));
  // Until the Functions tab is first shown there is no page and no answers have been read.
  QCOMPARE(w.functions_page(), nullptr);
  QCOMPARE(answers_.readings, 0);
  w.pages()->setCurrentIndex(1);
  FunctionsPage* page = w.functions_page();
  // Leaving the tab and coming back keeps the same page object and reads nothing again.
  w.pages()->setCurrentIndex(0);
  w.pages()->setCurrentIndex(1);
  QCOMPARE(w.functions_page(), page);
  QCOMPARE(answers_.readings, 1);
  // A window handed no answers shows every function not seen yet.
  ProgressWindow none(history_, "Ann Lee", ann_kind);
  none.show();
  none.pages()->setCurrentIndex(1);
  QVERIFY(none.functions_page() != nullptr);
  for (int row = 0; row < function_count; ++row)
    QCOMPARE(none.functions_page()->table()->item(row, FunctionsPage::band_column)->text(),
             QStringLiteral("\u00b7 Not seen"));
  // With every function unseen, the sentence names functions 1 and 2, the first two rows.
  QCOMPARE(none.functions_page()->sentence()->text(), QStringLiteral("Practise next: function 1, then function 2."));
}

// The chart's page is the window as designed, 760 by 560 pixels, with the window's own margins;
// the tabs are added above it.
void FunctionsPageTest::the_chart_page_keeps_its_designed_size() {
  ProgressWindow w(history_, answers_, "Ann Lee", ann_kind);
  w.show();
  QVERIFY(QTest::qWaitForWindowExposed(&w));
  // Widget 0 is the Scores page, which holds the chart and its filters.
  QWidget* scores = w.pages()->widget(0);
  QCOMPARE(scores->size(), QSize(760, 560));
  // Multiplying QMargins(1, 1, 1, 1) by the style's left layout margin gives that margin on all
  // four sides.
  QCOMPARE(scores->layout()->contentsMargins(), w.style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, &w) *
                                                     QMargins(1, 1, 1, 1));
  // The game filter still belongs to the window itself rather than to a window of its own, and
  // sits inside the Scores page.
  QCOMPARE(w.game_filter()->window(), static_cast<QWidget*>(&w));
  QVERIFY(scores->isAncestorOf(w.game_filter()));
}

// QTEST_MAIN makes the main function that creates the application and runs every slot of the
// class.
QTEST_MAIN(FunctionsPageTest)
#include "functions_page_test.moc"
