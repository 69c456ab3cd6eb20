// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Class Report window's view by function: the bands of the fixture's answers, the sort by a
// function, the Needs help filter, the roster's ids in the CSV and the names it lacks.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>
#include <memory>
#include <string>

#include "summary/answers_fixture.h"
#include "summary/class_fixture.h"
#include "summary/ui/class_report_window.h"

using namespace zenquo;

namespace {

// Reads column c top to bottom in the table's current order, so the lists compared below reflect
// sorting and filtering. Every cell in the column must hold an item, since item() gives null for
// an empty cell.
QStringList column(const QTableWidget* table, int c) {
  QStringList cells;
  for (int r = 0; r < table->rowCount(); ++r) cells << table->item(r, c)->text();
  return cells;
}

// Binary mode keeps the roster's CRLF line ends as given, and trunc replaces any earlier content.
// The temporary stream is flushed and closed at the end of the statement.
void write_bytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Gives an empty string when the file cannot be opened, so the containment checks on it fail
// rather than crash.
QString read_all(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

// The four band symbols the function table shows are sure, learning, not yet and not seen. Each
// cell's accessible text carries the band's name in words.
const QString sure = QString::fromUtf8("\u2714");
const QString learning = QString::fromUtf8("\u25D0");
const QString not_yet = QString::fromUtf8("\u2718");
const QString not_seen = QString::fromUtf8("\u00B7");
// Column indexes of the function table: name, roster id, roster group, then one column per
// function starting at f1, so f1 + 2 is function 3.
constexpr int name_col = 0, id_col = 1, group_col = 2, f1 = 3;

}  // namespace

// QtTest runs the private slots in declaration order. initTestCase runs once before them, and the
// files and store it sets up are shared by every test.
class ByFunctionWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // The answers fixture goes into the temporary folder, which lives as long as dir_, so every
  // window below can be handed its path.
  void initTestCase() {
    dir_ = std::make_unique<QTemporaryDir>();
    answers_ = dir_->filePath(QStringLiteral("vexanswers.txt")).toStdString();
    write_bytes(answers_, testing::answers_of(testing::class_answers()));
    history_ = testing::class_store();
  }

  // A window built from the history alone creates neither the switch nor the roster button, and it
  // stays on the scores view.
  void the_scores_view_is_as_before_without_answers() {
    ClassReportWindow w({&history_});
    QVERIFY(w.by_function_switch() == nullptr);
    QVERIFY(w.roster_button() == nullptr);
    QVERIFY(!w.by_function_shown());
  }

  // The switch and the roster stand beside the designed controls: none of them moves.
  void the_scores_view_keeps_its_layout_beside_the_switch() {
    ClassReportWindow plain({&history_});
    ClassReportWindow with_answers({&history_}, {answers_});
    plain.show();
    with_answers.show();
    // Geometry is final only once the windows are shown and exposed; comparing earlier could pass
    // on layouts that were never applied.
    QVERIFY(QTest::qWaitForWindowExposed(&plain));
    QVERIFY(QTest::qWaitForWindowExposed(&with_answers));
    QCOMPARE(with_answers.size(), plain.size());
    // Collects the rectangles of the visible direct children, leaving out the three commands that
    // only the window with answers adds. The lists compare equal only if the same children sit in
    // the same places, in the same order.
    const auto places = [](const ClassReportWindow& w) {
      QList<QRect> rects;
      for (const QWidget* child : w.findChildren<QWidget*>()) {
        if (child->isVisible() && child->parentWidget() == &w &&
            child->objectName() != QLatin1String("scores_view_command") &&
            child->objectName() != QLatin1String("by_function_view_command") &&
            child->objectName() != QLatin1String("roster_command"))
          rects << child->geometry();
      }
      return rects;
    };
    QCOMPARE(places(with_answers), places(plain));
    QVERIFY(with_answers.by_function_switch()->isVisible());
    // Right of the counts, in the heading's row and no taller than it.
    QVERIFY(with_answers.by_function_switch()->geometry().left() >
            with_answers.counts_label()->geometry().right());
    // Its bottom must lie above the game filter's top.
    QVERIFY(with_answers.by_function_switch()->geometry().bottom() <
            with_answers.game_filter()->geometry().top());
  }

  void shows_each_band_by_symbol_and_colour() {
    ClassReportWindow w({&history_}, {answers_});
    w.show();
    QVERIFY(w.table()->isVisible());
    // Clicking the switch hides the scores table and shows the function table in its place.
    w.by_function_switch()->click();
    QVERIFY(w.by_function_shown());
    QVERIFY(!w.table()->isVisible());
    QVERIFY(w.function_table()->isVisible());
    QTableWidget* table = w.function_table();
    // Calculate Value first.
    QCOMPARE(column(table, name_col), (QStringList{"Ann Lee", "Bo"}));
    QCOMPARE(column(table, f1), (QStringList{sure, sure}));
    QCOMPARE(column(table, f1 + 1), (QStringList{not_yet, not_yet}));
    QCOMPARE(column(table, f1 + 2), (QStringList{not_yet, not_seen}));
    // The band is also given in words through the accessible text, so it does not rest on symbol
    // or colour alone.
    QCOMPARE(table->item(0, f1)->data(Qt::AccessibleTextRole).toString(), QStringLiteral("sure"));
    QCOMPARE(table->item(0, f1 + 1)->background().color(), QColor(198, 40, 40));
    QCOMPARE(table->item(0, f1)->background().color(), QColor(46, 125, 50));
    // With no roster loaded, the id column stays hidden.
    QVERIFY(table->isColumnHidden(id_col));

    // The combo's index equals the WayToPlay value. In Figure Formula only Ann Lee has answers,
    // and her function 5 is at learning.
    w.way_filter()->setCurrentIndex(figure_formula);
    QCOMPARE(column(table, name_col), (QStringList{"Ann Lee"}));
    QCOMPARE(table->item(0, f1 + 4)->text(), learning);
    QCOMPARE(table->item(0, f1 + 4)->data(Qt::AccessibleTextRole).toString(), QStringLiteral("learning"));
    // In Choose Formula the table holds only "Doe, Alex".
    w.way_filter()->setCurrentIndex(choose_formula);
    QCOMPARE(column(table, name_col), (QStringList{"Doe, Alex"}));

    // Back to the scores, as they were.
    w.show_by_function(false);
    QVERIFY(w.table()->isVisible());
    QVERIFY(!table->isVisible());
  }

  void sorts_by_any_function_and_filters_who_needs_help() {
    ClassReportWindow w({&history_}, {answers_});
    w.show_by_function(true);
    QTableWidget* table = w.function_table();
    // Function 3: Ann at not yet sorts before Bo, who has not seen it, weakest... by band.
    table->horizontalHeader()->setSortIndicator(f1 + 2, Qt::AscendingOrder);
    // Ascending order lists Bo, who has not seen function 3, before Ann Lee at not yet; descending
    // order reverses them.
    QCOMPARE(column(table, name_col), (QStringList{"Bo", "Ann Lee"}));
    table->horizontalHeader()->setSortIndicator(f1 + 2, Qt::DescendingOrder);
    QCOMPARE(column(table, name_col), (QStringList{"Ann Lee", "Bo"}));

    w.needs_help_filter()->setChecked(true);
    // Bo is dropped even though his function 2 is also at not yet, so the filter does not simply
    // pick any not-yet cell.
    QCOMPARE(column(table, name_col), (QStringList{"Ann Lee"}));
    // Alex is at not yet twice, but after four answers each.
    w.way_filter()->setCurrentIndex(choose_formula);
    // Alex, alone in Choose Formula, does not qualify, so the table is empty; unchecking the
    // filter brings him back.
    QCOMPARE(table->rowCount(), 0);
    w.needs_help_filter()->setChecked(false);
    QCOMPARE(column(table, name_col), (QStringList{"Doe, Alex"}));

    // The CSV is the view's: its rows, in its order.
    w.way_filter()->setCurrentIndex(calculate_value);
    table->horizontalHeader()->setSortIndicator(f1 + 2, Qt::AscendingOrder);
    const QString path = dir_->filePath(QStringLiteral("functions.csv"));
    QVERIFY(w.export_csv(path));
    const QString csv = read_all(path);
    // The file must start with the UTF-8 byte order mark, followed by the header without roster
    // columns.
    QVERIFY2(csv.startsWith(QString::fromUtf8("\xEF\xBB\xBF") +
                            QString::fromStdString(testing::function_header(false))),
             qPrintable(csv));
    // Bo's line must come before Ann Lee's, each with the fixture's values and the band names in
    // words.
    QVERIFY2(csv.indexOf(QStringLiteral("\"Bo\",\"Calculate Value\",8,\"sure\",\"not yet\",\"not seen\"")) <
                 csv.indexOf(
                     QStringLiteral("\"Ann Lee\",\"Calculate Value\",13,\"sure\",\"not yet\",\"not yet\"")),
             qPrintable(csv));
    // Bo must appear past the very start of the file, after the mark and header.
    QVERIFY(csv.indexOf(QStringLiteral("\"Bo\"")) > 0);
  }

  void a_roster_adds_ids_and_names_whom_it_lacks() {
    ClassReportWindow w({&history_}, {answers_});
    w.show();
    // Before any roster is set, the missing label is hidden.
    QVERIFY(!w.missing_label()->isVisible());
    const QString roster = dir_->filePath(QStringLiteral("roster.csv"));
    // The roster uses CRLF line ends and quotes the one name that holds a comma.
    write_bytes(roster.toStdString(), "Name,Id,Group\r\nAnn Lee,A-17,7b\r\n\"Doe, Alex\",B-2,7a\r\n");
    // A roster file that does not exist is refused.
    QVERIFY(!w.set_roster(dir_->filePath(QStringLiteral("missing.csv"))));
    QVERIFY(w.set_roster(roster));
    // Everyone of either view whom the roster does not know, never dropped from the tables.
    QCOMPARE(w.missing_names(), (std::vector<std::string>{"Bo", "Sam", "Tia Ng", "Zo\xc3\xab Brandt"}));
    QVERIFY(w.missing_label()->isVisible());
    // The label shows the same names in the same order, joined by commas after its caption.
    QCOMPARE(w.missing_label()->text(),
             QString::fromUtf8("Not in the roster: Bo, Sam, Tia Ng, Zo\xc3\xab Brandt"));
    // The scores table still holds all five players, including those the roster lacks.
    QCOMPARE(w.table()->rowCount(), 5);

    const QString scores = dir_->filePath(QStringLiteral("scores.csv"));
    QVERIFY(w.export_csv(scores));
    // The roster adds Id and Group columns right after Name.
    QVERIFY2(read_all(scores).contains(QStringLiteral("\"Name\",\"Id\",\"Group\",\"Games played\"")),
             qPrintable(read_all(scores)));
    QVERIFY(read_all(scores).contains(QStringLiteral("\"Ann Lee\",\"A-17\",\"7b\",13,")));
    // A player the roster lacks gets empty id and group fields.
    QVERIFY(read_all(scores).contains(QStringLiteral("\"Sam\",\"\",\"\",1,")));

    w.show_by_function(true);
    QTableWidget* table = w.function_table();
    // With a roster loaded the id column is shown, and Bo, whom the roster lacks, gets empty id
    // and group cells.
    QVERIFY(!table->isColumnHidden(id_col));
    QCOMPARE(column(table, id_col), (QStringList{"A-17", ""}));
    QCOMPARE(column(table, group_col), (QStringList{"7b", ""}));
    QCOMPARE(column(table, name_col), (QStringList{"Ann Lee", "Bo"}));
    const QString functions = dir_->filePath(QStringLiteral("functions.csv"));
    QVERIFY(w.export_csv(functions));
    // In the function CSV, the id and group come before the way to play.
    QVERIFY(
        read_all(functions).contains(QStringLiteral("\"Ann Lee\",\"A-17\",\"7b\",\"Calculate Value\",13,")));
    QVERIFY(read_all(functions).contains(QStringLiteral("\"Bo\",\"\",\"\",\"Calculate Value\",8,")));
  }

 private:
  // Owns the temporary folder for the whole run; destroying it removes the folder and the files
  // written into it.
  std::unique_ptr<QTemporaryDir> dir_;
  // Path of the answers file written by initTestCase.
  std::string answers_;
  // Score history the windows read; each window is given only its address.
  testing::FakeHistory history_;
};

// Creates the application object and runs every private slot. The moc include supplies the
// meta-object code for the Q_OBJECT class defined in this source file.
QTEST_MAIN(ByFunctionWindowTest)
#include "by_function_window_test.moc"
