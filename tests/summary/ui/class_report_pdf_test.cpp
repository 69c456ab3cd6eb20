// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The printed class report: what a failed write leaves behind, names typed to break the page,
// and columns as wide as their texts. The PDF is read back with poppler's pdftotext and pdfinfo.
#include <signal.h>
#include <sys/resource.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <fstream>

#include "summary/class_fixture.h"
#include "summary/class_report.h"
#include "summary/progress.h"
#include "summary/ui/class_report_print.h"
#include "summary/ui/class_report_window.h"

using namespace zenquo;

namespace {

// U+2068 FIRST STRONG ISOLATE and U+2069 POP DIRECTIONAL ISOLATE. The sheet hands each name to the
// painter between them, and texts read back are compared with both removed.
const QString fsi = QString(QChar(0x2068));
const QString pdi = QString(QChar(0x2069));

// Builds one report row from a score list. Games played is its length and the best score its
// maximum. last_ten keeps the final ten entries, or all of them when there are fewer, and the date
// is fixed. `scores` must not be empty, since max_element would return end.
ReportRow player(const std::string& name, const std::string& game, const std::string& rank,
                 const std::vector<std::int16_t>& scores) {
  ReportRow r;
  r.name = name;
  r.games_played = static_cast<int>(scores.size());
  r.last_date = "2026-01-16";
  r.last_day = 20260116;
  r.last_game = game;
  r.best_score = *std::max_element(scores.begin(), scores.end());
  r.recent = recent_averages(scores);
  r.rank_name = rank;
  r.last_ten.assign(scores.size() > 10 ? scores.end() - 10 : scores.begin(), scores.end());
  return r;
}

// The longest game description the tests use, to stretch the game column as far as it goes.
const std::string longest_game = "Practice function 10, Figure Formula and Calculate, Ten Problem Game";

// A dozen players with the longest game descriptions and rank names, and long names.
std::vector<ReportRow> dozen_players() {
  // Twelve scores, so last_ten drops the first two, keeping 900 to 1260; falling has eleven and
  // drops only its first.
  const std::vector<std::int16_t> rising = {820,  860,  900,  910,  950,  1000,
                                            1040, 1080, 1150, 1210, 1230, 1260};
  const std::vector<std::int16_t> falling = {1300, 1280, 1260, 1250, 1220, 1180,
                                             1150, 1120, 1100, 1090, 1050};
  return {
      player("Maximiliana Wolkenstein-Oberhausen", longest_game, "MATH GENIUS", rising),
      player("Jean-Baptiste Okonkwo-Fitzgerald",
             "Algebra level 21, Figure Formula and Calculate, Time Trial Game", "QUORVANT", falling),
      player("Ann Lee", "Algebra level 4, Calculate Value, Ten Problem Game", "CALCULATOR", rising),
      player("Doe, Alex", longest_game, "LEARNER", {780, 820, 800}),
      player("Sam", "Algebra level 2, Choose Formula, Ten Problem Game", "NOVICE", {640}),
      player("Tia Ng", "Algebra level 11, Calculate Value, Time Trial Game", "CALCULATOR", falling),
      player("Zo\xc3\xab Brandt", "Practice function 1, Calculate Value, Ten Problem Game", "VETERAN",
             {900, 950}),
      player("Bartholomew Featherstonehaugh", "Algebra level 20, Choose Formula, Time Trial Game",
             "MATH WHIZ", rising),
      player("\xd9\x84\xd9\x8a\xd9\x84\xd9\x89 \xd8\xad\xd8\xb3\xd9\x86",
             "Algebra level 7, Choose Formula, Ten Problem Game", "MATH PRO", rising),
      player("Kai", longest_game, "MATH GENIUS", {1250, 1250, 1250, 1250, 1250, 1250}),
      player("Priya Ramaswamy-Venkataraman",
             "Algebra level 15, Figure Formula and Calculate, Ten Problem Game", "MATH PRO", falling),
      player("Lu", "Practice function 21, Calculate Value, Time Trial Game", "QUORVANT", rising),
  };
}

// The same in German, whose words run longer.
std::vector<ReportRow> dozen_players_in_german() {
  // Every row gets the same long German game and rank texts, so those texts set the widths of
  // their columns.
  std::vector<ReportRow> rows = dozen_players();
  for (ReportRow& r : rows) {
    r.last_game =
        "\xc3\x9c"
        "bung Funktion 10, Formel herausfinden und berechnen, Zehn-Aufgaben-Spiel";
    r.rank_name = "MATHE-GENIE";
  }
  return rows;
}

// Reads the class fixture's history file and takes its report rows for an empty argument.
std::vector<ReportRow> class_fixture_rows(const QString& path) {
  ClassHistory history;
  history.add_file(path.toStdString());
  return history.rows({});
}

// Each row's texts as its reader should find them in the table.
QStringList expected_cells(const ReportRow& row) {
  // The texts are in table column order, so index c is the text expected in column c. The name
  // passes through printable_text, the same placeholder conversion whose results the sheet's name
  // cells show.
  return {printable_text(QString::fromStdString(row.name)),
          QString::number(row.games_played),
          QString::fromStdString(row.last_date),
          QString::fromStdString(row.last_game),
          QString::number(row.best_score),
          QString::number(row.recent.shown()),
          QString::fromStdString(row.rank_name),
          trend_caption(row)};
}

// A cell broken over several lines is read back by joining its lines with nothing between them.
// Blanks and both isolates are therefore removed from each side before comparing.
QString without_blanks(QString text) {
  text.remove(QLatin1Char(' '));
  return text.remove(fsi).remove(pdi);
}

// Returns an empty array when the file cannot be opened, which includes a file that does not
// exist.
QByteArray read_all(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs a poppler tool on `pdf`; its standard output, or a null array when it fails.
QByteArray poppler(const QString& tool, const QStringList& arguments) {
  // Looks the tool up on the search path; a missing tool gives a null array, which the callers
  // report as a rejection.
  const QString program = QStandardPaths::findExecutable(tool);
  if (program.isEmpty()) return {};
  QProcess process;
  process.start(program, arguments);
  // Waits up to 60 seconds; a crash or a non-zero exit code also counts as failure.
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0)
    return {};
  QByteArray out = process.readAllStandardOutput();
  // A successful run can yield a null array for empty output. It is replaced by "" so that null
  // means only failure, and empty output is left to the isEmpty checks.
  if (out.isNull()) out = QByteArray("");
  return out;
}

// Runs the program, with `limit` bytes the most it may write to any file when given.
struct Run {
  int status = -1;
  QString err;
};
// The modifier runs in the child between fork and exec, so the file size limit binds only the
// started program, never the test process. The default RLIM_INFINITY sets no limit.
Run run_program(const QString& folder, const QStringList& arguments, rlim_t limit = RLIM_INFINITY) {
  QProcess process;
  process.setWorkingDirectory(folder);
  process.setChildProcessModifier([limit] {
    const rlimit size{limit, limit};
    ::setrlimit(RLIMIT_FSIZE, &size);
  });
  // The program's path comes from the ZENQUO_EXECUTABLE macro, and it runs in `folder`, where the
  // test's history file and PDFs lie.
  process.start(QStringLiteral(ZENQUO_EXECUTABLE), arguments);
  Run run;
  // Waits up to 120 seconds; a crash or timeout leaves status at -1.
  if (process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit)
    run.status = process.exitCode();
  run.err = QString::fromLocal8Bit(process.readAllStandardError());
  return run;
}

// Limits the size of the files this process writes, as a full disk would stop them.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of the signal ending
    // the test process.
    old_signal_ = ::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit changes; the hard limit is kept so the destructor can raise the soft
    // limit back.
    const rlimit limit{bytes, old_.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    ::signal(SIGXFSZ, old_signal_);
  }
  // Not copyable, so the saved limit and handler are restored exactly once.
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_{};
  sighandler_t old_signal_ = SIG_DFL;
};

// A page of the sheet as the painter draws it, at a resolution small enough to look at pixels.
QImage rendered(const std::vector<ReportRow>& rows, int page, std::vector<PrintedCell>* cells) {
  QImage metrics(1, 1, QImage::Format_RGB32);
  metrics.setDotsPerMeterX(5906);
  metrics.setDotsPerMeterY(5906);
  const ReportSheet sheet(rows, "All games, all dates", english_texts(), metrics);
  QImage image(sheet.page_size().toSize(), QImage::Format_RGB32);
  image.setDotsPerMeterX(5906);
  image.setDotsPerMeterY(5906);
  // A white page, so every pixel that differs between two renderings is ink.
  image.fill(Qt::white);
  QPainter painter(&image);
  sheet.paint(painter, page);
  painter.end();
  // The cells are optional; callers pass null when they need only the picture.
  if (cells != nullptr) *cells = sheet.cells(page);
  return image;
}

}  // namespace

class ClassReportPdfTest : public QObject {
  Q_OBJECT
 private slots:
  // QtTest calls init before each test function, and runs each slot ending in _data first to feed
  // rows to the slot of the same name.
  void init();
  void hostile_texts_are_shown_as_placeholders_data();
  void hostile_texts_are_shown_as_placeholders();
  void names_reach_the_painter_isolated();
  void hostile_names_leave_no_ink_outside_their_cell();
  void every_text_fits_its_column_data();
  void every_text_fits_its_column();
  void the_pdf_holds_every_heading_and_name_whole();
  void a_failed_write_keeps_the_file_that_was_there_data();
  void a_failed_write_keeps_the_file_that_was_there();
  void a_device_is_written_straight_and_checked();
  void the_window_says_why_a_pdf_was_not_saved();
  void the_command_line_fails_on_a_full_disk_and_keeps_the_old_pdf();
  void the_command_line_pdf_shows_hostile_names_as_typed();

 private:
  std::unique_ptr<QTemporaryDir> dir_;
  QString history_;
};

// Each test gets a fresh folder and history file, so the names one test appends to the history
// never reach another. The command-line runs start the program in this folder.
void ClassReportPdfTest::init() {
  dir_ = std::make_unique<QTemporaryDir>();
  QVERIFY(dir_->isValid());
  history_ = dir_->filePath(QStringLiteral("vexdata.txt"));
  std::ofstream(history_.toStdString(), std::ios::binary) << testing::class_history();
}

// Line and paragraph separators, control characters and directional controls must become [U+XXXX]
// placeholders, while Arabic letters, combining accents and emoji pass through unchanged.
void ClassReportPdfTest::hostile_texts_are_shown_as_placeholders_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("shown");
  QTest::newRow("plain") << QStringLiteral("Ann Lee") << QStringLiteral("Ann Lee");
  QTest::newRow("line separator") << QStringLiteral("Ann\u2028Lee") << QStringLiteral("Ann[U+2028]Lee");
  QTest::newRow("paragraph separator") << QStringLiteral("Ann\u2029Lee") << QStringLiteral("Ann[U+2029]Lee");
  QTest::newRow("line feed") << QStringLiteral("Ann\nLee") << QStringLiteral("Ann[U+000A]Lee");
  QTest::newRow("tab and bell") << QStringLiteral("\tAnn\a") << QStringLiteral("[U+0009]Ann[U+0007]");
  QTest::newRow("next line") << QStringLiteral("Ann\u0085Lee") << QStringLiteral("Ann[U+0085]Lee");
  QTest::newRow("right-to-left override") << QStringLiteral("\u202Eevil") << QStringLiteral("[U+202E]evil");
  QTest::newRow("isolates") << QStringLiteral("\u2067a\u2069") << QStringLiteral("[U+2067]a[U+2069]");
  QTest::newRow("right-to-left mark") << QStringLiteral("a\u200Fb") << QStringLiteral("a[U+200F]b");
  QTest::newRow("Arabic stays") << QStringLiteral("\u0644\u064a\u0644\u0649")
                                << QStringLiteral("\u0644\u064a\u0644\u0649");
  QTest::newRow("accents stay") << QStringLiteral("Zoe\u0308") << QStringLiteral("Zoe\u0308");
  QTest::newRow("emoji stays") << QStringLiteral("Ann \U0001F600") << QStringLiteral("Ann \U0001F600");
}

void ClassReportPdfTest::hostile_texts_are_shown_as_placeholders() {
  QFETCH(QString, typed);
  QFETCH(QString, shown);
  QCOMPARE(printable_text(typed), shown);
}

// Builds a sheet on a 300 dpi PDF writer over an in-memory buffer, so nothing reaches disk. Each
// body name cell (row 0 or above, column 0) must be a single line holding the placeholder form
// between FSI and PDI.
void ClassReportPdfTest::names_reach_the_painter_isolated() {
  std::vector<ReportRow> rows = {player("\xe2\x80\xae"
                                        "evil",
                                        longest_game, "NOVICE", {600}),
                                 player("Ann\xe2\x80\xa8Lee", longest_game, "NOVICE", {600}),
                                 player("\xd9\x84\xd9\x8a\xd9\x84\xd9\x89", longest_game, "NOVICE", {600})};
  QBuffer buffer;
  QVERIFY(buffer.open(QIODevice::WriteOnly));
  QPdfWriter pdf(&buffer);
  pdf.setResolution(300);
  const ReportSheet sheet(rows, "All games, all dates", english_texts(), pdf);
  QStringList names;
  for (const PrintedCell& cell : sheet.cells(0)) {
    if (cell.row >= 0 && cell.column == 0) {
      QCOMPARE(cell.lines.size(), std::size_t{1});
      names << cell.lines[0].text;
    }
  }
  QCOMPARE(names, (QStringList{fsi + QStringLiteral("[U+202E]evil") + pdi,
                               fsi + QStringLiteral("Ann[U+2028]Lee") + pdi,
                               fsi + QStringLiteral("\u0644\u064a\u0644\u0649") + pdi}));
}

void ClassReportPdfTest::hostile_names_leave_no_ink_outside_their_cell() {
  // Each hostile name against an ordinary one in its place: every pixel that differs lies in
  // the name's own cell.
  const QString marks = QStringLiteral("Z") + QString(60000, QChar(0x0301));
  // Rows 0, 2, 4 and 6 of the dozen get a hostile name, each paired with the row index it
  // replaces.
  const std::vector<std::pair<std::size_t, std::string>> hostile = {
      {0, marks.toStdString()},
      {2,
       "A\xe2\x80\xa8"
       "B\xe2\x80\xa9"
       "C"},
      {4,
       "\xe2\x80\xae"
       "evil"},
      {6, "T\tb\nc\rd"},
  };
  // Both lists are the same dozen; only the hostile rows differ, holding the hostile name in one
  // list and "Ann" in the other.
  std::vector<ReportRow> bad = dozen_players(), good = dozen_players();
  for (const auto& [at, name] : hostile) {
    bad[at].name = name;
    good[at].name = "Ann";
  }
  std::vector<PrintedCell> bad_cells, good_cells;
  const QImage bad_page = rendered(bad, 0, &bad_cells);
  const QImage good_page = rendered(good, 0, &good_cells);
  QCOMPARE(bad_page.size(), good_page.size());
  // The long ordinary names set the widths, so the two pages are laid out alike.
  QCOMPARE(bad_cells.size(), good_cells.size());
  std::vector<QRect> allowed;
  for (std::size_t i = 0; i < bad_cells.size(); ++i) {
    // Each cell must lie in the same place on both pages, or differing pixels could come from
    // layout rather than from the names.
    QCOMPARE(bad_cells[i].box, good_cells[i].box);
    for (const auto& [at, name] : hostile) {
      // toAlignedRect rounds the cell box outward to whole pixels, so pixels the box only partly
      // covers still count as inside.
      if (bad_cells[i].row == static_cast<int>(at) && bad_cells[i].column == 0)
        allowed.push_back(bad_cells[i].box.toAlignedRect());
    }
  }
  // One allowed cell per hostile name, which also shows each of them landed on the first page.
  QCOMPARE(allowed.size(), hostile.size());
  int outside = 0, inside = 0;
  QPoint first_outside;
  for (int y = 0; y < bad_page.height(); ++y) {
    for (int x = 0; x < bad_page.width(); ++x) {
      if (bad_page.pixel(x, y) == good_page.pixel(x, y)) continue;
      if (std::any_of(allowed.begin(), allowed.end(), [&](const QRect& r) { return r.contains(x, y); })) {
        ++inside;
      } else if (outside++ == 0) {
        first_outside = QPoint(x, y);
      }
    }
  }
  QVERIFY2(outside == 0, qPrintable(QStringLiteral("%1 pixels outside the names' cells, the first at %2,%3")
                                        .arg(outside)
                                        .arg(first_outside.x())
                                        .arg(first_outside.y())));
  // Some pixels must differ inside the cells, so the hostile names did render and the check is not
  // vacuous.
  QVERIFY(inside > 0);
}

// fixture selects the rows in the switch below. whole is false only for the 400-letter name, whose
// name cells are checked for fit but not compared with the name.
void ClassReportPdfTest::every_text_fits_its_column_data() {
  QTest::addColumn<int>("fixture");
  QTest::addColumn<bool>("whole");
  QTest::newRow("class fixture") << 0 << true;
  QTest::newRow("a dozen players") << 1 << true;
  QTest::newRow("a dozen players in German") << 2 << true;
  QTest::newRow("one player") << 3 << true;
  QTest::newRow("a name of 400 letters") << 4 << false;
  // Twenty-five copies of the dozen give 300 rows, so the sheet runs over several pages.
  QTest::newRow("300 players") << 5 << true;
}

void ClassReportPdfTest::every_text_fits_its_column() {
  QFETCH(int, fixture);
  QFETCH(bool, whole);
  std::vector<ReportRow> rows;
  switch (fixture) {
    case 0: rows = class_fixture_rows(history_); break;
    case 1: rows = dozen_players(); break;
    case 2: rows = dozen_players_in_german(); break;
    case 3:
      rows = {player("Sam", "Algebra level 2, Choose Formula, Ten Problem Game", "NOVICE", {640})};
      break;
    case 4:
      rows = dozen_players();
      // Row 3's name becomes 400 letters 'w' with no blank to break at.
      rows[3].name = std::string(400, 'w');
      break;
    default:
      for (int i = 0; i < 25; ++i) {
        for (const ReportRow& r : dozen_players()) rows.push_back(r);
      }
  }
  QBuffer buffer;
  QVERIFY(buffer.open(QIODevice::WriteOnly));
  QPdfWriter pdf(&buffer);
  pdf.setResolution(300);
  const ReportSheet sheet(rows, "All games, all dates", english_texts(), pdf);
  // Widths are measured with the sheet's own fonts on the PDF device, in the same units as the
  // cells' areas.
  const QFontMetricsF body(sheet.body_font(), &pdf), bold(sheet.heading_font(), &pdf);
  QStringList headings;
  for (const std::string& h : report_headings()) headings << QString::fromStdString(h);
  std::size_t rows_seen = 0;
  for (int page = 0; page < sheet.page_count(); ++page) {
    for (const PrintedCell& cell : sheet.cells(page)) {
      const QString where =
          QStringLiteral("page %1 row %2 column %3").arg(page).arg(cell.row).arg(cell.column);
      // The 0.01 allowance absorbs floating-point rounding at the edges; no cell may rise above
      // the table's top or run off the page.
      QVERIFY2(cell.box.left() >= 0 && cell.box.right() <= sheet.page_size().width() + 0.01 &&
                   cell.box.top() >= sheet.table_top() &&
                   cell.box.bottom() <= sheet.page_size().height() + 0.01,
               qPrintable(where));
      for (const PrintedText& line : cell.lines) {
        // Heading cells, whose row is below 0, are measured in the bold heading font, and every
        // line must fit its own area.
        const double width = (cell.row < 0 ? bold : body).horizontalAdvance(line.text);
        QVERIFY2(width <= line.area.width(), qPrintable(where + QStringLiteral(": \"%1\" is %2 wide in %3")
                                                                    .arg(line.text)
                                                                    .arg(width)
                                                                    .arg(line.area.width())));
        QVERIFY2(cell.box.contains(line.area), qPrintable(where));
      }
      QString text;
      // A cell's lines are joined to compare the cell's whole text.
      for (const PrintedText& line : cell.lines) text += line.text;
      if (cell.row < 0) {
        // Headings are compared as typed. Body cells go through without_blanks, since breaking a
        // line may drop or move blanks.
        QCOMPARE(text, headings[cell.column]);
      } else {
        // Counting column 0 cells across all pages shows each row printed once, none lost between
        // pages and none repeated.
        if (cell.column == 0) ++rows_seen;
        const QString expected = expected_cells(rows[static_cast<std::size_t>(cell.row)])[cell.column];
        if (whole || cell.column != 0) QCOMPARE(without_blanks(text), without_blanks(expected));
      }
    }
  }
  QCOMPARE(rows_seen, rows.size());
  // Readable print, and a short report needs no line broken.
  QVERIFY(sheet.body_font().pointSizeF() >= 8);
  // The class fixture and the single player are short enough for every cell on the first page to
  // stay on one line.
  if (fixture == 0 || fixture == 3) {
    for (const PrintedCell& cell : sheet.cells(0)) QCOMPARE(cell.lines.size(), std::size_t{1});
  }
}

// Writes a real PDF with a right-to-left override and a line separator among the names. It is then
// read back with pdfinfo, which must accept it, and with pdftotext in layout mode to standard
// output.
void ClassReportPdfTest::the_pdf_holds_every_heading_and_name_whole() {
  std::vector<ReportRow> rows = dozen_players();
  rows[4].name =
      "\xe2\x80\xae"
      "evil";
  rows[5].name = "Ann\xe2\x80\xa8Lee";
  const QString path = dir_->filePath(QStringLiteral("class.pdf"));
  QVERIFY(write_report_pdf(path, rows, "All games, all dates", english_texts()));
  QVERIFY2(!poppler(QStringLiteral("pdfinfo"), {path}).isNull(), "pdfinfo (poppler-utils) rejects the PDF");
  const QString text = QString::fromUtf8(poppler(QStringLiteral("pdftotext"),
                                                 {QStringLiteral("-layout"), path, QStringLiteral("-")}))
                           .remove(fsi)
                           .remove(pdi);
  QVERIFY2(!text.isEmpty(), "pdftotext (poppler-utils) gives nothing");
  for (const std::string& heading : report_headings())
    QVERIFY2(text.contains(QString::fromStdString(heading)), (heading + "\n" + text.toStdString()).c_str());
  for (const char* whole : {"Maximiliana Wolkenstein-Oberhausen", "Jean-Baptiste Okonkwo-Fitzgerald",
                            "Algebra level 21, Figure Formula and Calculate, Time Trial Game", "MATH GENIUS",
                            "QUORVANT", "[U+202E]evil", "Ann[U+2028]Lee"})
    QVERIFY2(text.contains(QString::fromUtf8(whole)),
             qPrintable(QString::fromUtf8(whole) + QLatin1Char('\n') + text));
  // "live" is "evil" reversed; finding it would mean the override had reversed the name in the
  // printed text.
  QVERIFY2(!text.contains(QStringLiteral("live")), qPrintable(text));
}

// Runs once over a report already on disk, and once where no file existed.
void ClassReportPdfTest::a_failed_write_keeps_the_file_that_was_there_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<bool>("existing");
  QTest::newRow("over an earlier report") << QStringLiteral("class.pdf") << true;
  QTest::newRow("a new file") << QStringLiteral("new.pdf") << false;
}

void ClassReportPdfTest::a_failed_write_keeps_the_file_that_was_there() {
  QFETCH(QString, name);
  QFETCH(bool, existing);
  const QString path = dir_->filePath(name);
  const std::vector<ReportRow> rows = dozen_players();
  QByteArray before;
  if (existing) {
    // A one-row report stands as the earlier file, smaller than the dozen written afterwards.
    QVERIFY(write_report_pdf(path, {rows.front()}, "All games, all dates", english_texts()));
    before = read_all(path);
    QVERIFY(before.startsWith("%PDF-"));
  }
  // Hidden files are listed too, so a temporary file left behind would show up.
  const QStringList files_before = QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden);
  QString reason;
  {
    // As a disk fills: writes stop a few kilobytes in.
    const FileSizeLimit limit(4096);
    // The limit applies only inside the braces; its destructor lifts it before the next write.
    QVERIFY(!write_report_pdf(path, rows, "All games, all dates", english_texts(), &reason));
  }
  // The reason must come from the system's error, not the generic text.
  QVERIFY(!reason.isEmpty() && reason != QStringLiteral("Unknown error"));
  QCOMPARE(QFile::exists(path), existing);
  // For a new file both sides are empty, since read_all gives an empty array for a missing file.
  QCOMPARE(read_all(path), before);
  // No half-written file is left beside it.
  QCOMPARE(QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden), files_before);
  // The same write with room succeeds, over the old file too.
  QVERIFY(write_report_pdf(path, rows, "All games, all dates", english_texts(), &reason));
  // The dozen rows make a larger file than the one-row report, so the new content did replace the
  // old.
  QVERIFY(read_all(path).size() > before.size());
}

// /dev/full fails every write for lack of space, while /dev/null accepts every write. Neither may
// end up replaced by a regular file of the same name.
void ClassReportPdfTest::a_device_is_written_straight_and_checked() {
  const std::vector<ReportRow> rows = dozen_players();
  QString reason;
  QVERIFY(
      !write_report_pdf(QStringLiteral("/dev/full"), rows, "All games, all dates", english_texts(), &reason));
  QVERIFY(!reason.isEmpty());
  // Written straight into the device, not replaced by a file of the same name.
  QVERIFY(!QFileInfo(QStringLiteral("/dev/full")).isFile());
  QVERIFY(
      write_report_pdf(QStringLiteral("/dev/null"), rows, "All games, all dates", english_texts(), &reason));
  QVERIFY(!QFileInfo(QStringLiteral("/dev/null")).isFile());
  // A folder is no place for a PDF, and one that does not exist neither.
  QVERIFY(!write_report_pdf(dir_->path(), rows, "All games, all dates", english_texts()));
  QVERIFY(!write_report_pdf(dir_->filePath(QStringLiteral("no/such/folder.pdf")), rows,
                            "All games, all dates", english_texts()));
}

// After a good write the window's label shows "Saved <path>". After a failed one it opens a modal
// message box, which keeps save_pdf from returning until the box is closed.
void ClassReportPdfTest::the_window_says_why_a_pdf_was_not_saved() {
  const testing::FakeHistory history = testing::class_store();
  ClassReportWindow w({&history});
  auto* saved = w.findChild<QLabel*>(QStringLiteral("saved_label"));
  QVERIFY(saved != nullptr);
  const QString path = dir_->filePath(QStringLiteral("class.pdf"));
  w.save_pdf(path);
  QCOMPARE(saved->text(), QStringLiteral("Saved %1").arg(path));
  const QByteArray before = read_all(path);
  QVERIFY(before.startsWith("%PDF-"));

  for (const QString& target : {QStringLiteral("/dev/full"), path}) {
    QString said;
    QTimer answer;
    // save_pdf waits in the box's event loop, so this timer, polling every 20 ms, reads the box's
    // text and closes it; without the timer the test would hang.
    connect(&answer, &QTimer::timeout, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        said = box->text();
        box->close();
      }
    });
    answer.start(20);
    {
      // Under the limit, the first target fails for lack of space, and the second fails once the
      // PDF outgrows 4096 bytes.
      const FileSizeLimit limit(4096);
      w.save_pdf(target);
    }
    answer.stop();
    QVERIFY2(said.startsWith(QStringLiteral("Could not write %1: ").arg(target)), qPrintable(said));
    // With the reason the system gave.
    QVERIFY2(!said.endsWith(QStringLiteral("Unknown error")), qPrintable(said));
    // The saved label must not claim success after a failure.
    QVERIFY(!saved->text().startsWith(QStringLiteral("Saved")));
  }
  // Neither failed attempt may touch the earlier report.
  QCOMPARE(read_all(path), before);
}

// A good report exits with status 0; a write that fails exits with 2 and names its target on
// standard error.
void ClassReportPdfTest::the_command_line_fails_on_a_full_disk_and_keeps_the_old_pdf() {
  const QString folder = dir_->path();
  const Run good =
      run_program(folder, {QStringLiteral("--report"), QStringLiteral("--pdf"), QStringLiteral("class.pdf")});
  QCOMPARE(good.status, 0);
  const QByteArray before = read_all(dir_->filePath(QStringLiteral("class.pdf")));
  QVERIFY(before.startsWith("%PDF-"));

  const Run full =
      run_program(folder, {QStringLiteral("--report"), QStringLiteral("--pdf"), QStringLiteral("/dev/full")});
  QCOMPARE(full.status, 2);
  QVERIFY2(full.err.contains(QStringLiteral("/dev/full")), qPrintable(full.err));

  const QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden);
  // The 4096-byte limit binds only the child. The old class.pdf must survive, and no new file may
  // appear in the folder.
  const Run limited = run_program(
      folder, {QStringLiteral("--report"), QStringLiteral("--pdf"), QStringLiteral("class.pdf")}, 4096);
  QCOMPARE(limited.status, 2);
  QVERIFY2(limited.err.contains(QStringLiteral("class.pdf")), qPrintable(limited.err));
  QCOMPARE(read_all(dir_->filePath(QStringLiteral("class.pdf"))), before);
  QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), files);
}

void ClassReportPdfTest::the_command_line_pdf_shows_hostile_names_as_typed() {
  const QString folder = dir_->path();
  // The page of an ordinary class, to hold the hostile one against.
  QCOMPARE(
      run_program(folder, {QStringLiteral("--report"), QStringLiteral("--pdf"), QStringLiteral("plain.pdf")})
          .status,
      0);
  // One letter followed by 60000 combining acute accents, encoded as UTF-8 for the history file.
  const std::string marks = "Z" + QString(60000, QChar(0x0301)).toStdString();
  // Three hostile records are appended to the folder's history, so the next run's report shows
  // them alongside the ordinary class.
  std::ofstream(history_.toStdString(), std::ios::binary | std::ios::app)
      << testing::history_of({{"\xe2\x80\xae"
                               "evil",
                               "01-16-2026", 205, false, 900, 0},
                              {"Ann\xe2\x80\xa8Lee", "01-16-2026", 205, false, 900, 0},
                              {marks.c_str(), "01-16-2026", 205, false, 900, 0}});
  const Run run =
      run_program(folder, {QStringLiteral("--report"), QStringLiteral("--pdf"), QStringLiteral("class.pdf")});
  QCOMPARE(run.status, 0);

  // Above the blue band of the headings, the two pages are the same: no name reaches the title.
  QVERIFY(!poppler(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"),
                    QStringLiteral("-singlefile"), dir_->filePath(QStringLiteral("plain.pdf")),
                    dir_->filePath(QStringLiteral("plain"))})
               .isNull());
  QVERIFY(!poppler(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"),
                    QStringLiteral("-singlefile"), dir_->filePath(QStringLiteral("class.pdf")),
                    dir_->filePath(QStringLiteral("class"))})
               .isNull());
  const QImage plain(dir_->filePath(QStringLiteral("plain.png"))),
      hostile(dir_->filePath(QStringLiteral("class.png")));
  QVERIFY(!plain.isNull() && plain.size() == hostile.size());
  int band = 0;
  // A pixel counts as blue when red and green are below 60 and blue is above 150. Scanning down
  // the middle column finds the first such pixel, the top of the headings' band.
  const auto blue = [](QRgb c) { return qRed(c) < 60 && qGreen(c) < 60 && qBlue(c) > 150; };
  while (band < plain.height() && !blue(plain.pixel(plain.width() / 2, band))) ++band;
  // The band must lie more than 10 pixels down and within the top half, or the comparison above it
  // would cover too little or too much.
  QVERIFY(band > 10 && band < plain.height() / 2);
  // Every pixel above the band must match the ordinary page.
  for (int y = 0; y < band; ++y) {
    for (int x = 0; x < plain.width(); ++x) {
      if (plain.pixel(x, y) != hostile.pixel(x, y))
        QFAIL(qPrintable(
            QStringLiteral("ink at %1,%2 above the table, which starts at %3").arg(x).arg(y).arg(band)));
    }
  }

  const QString path = dir_->filePath(QStringLiteral("class.pdf"));
  QVERIFY2(!poppler(QStringLiteral("pdfinfo"), {path}).isNull(), "pdfinfo (poppler-utils) rejects the PDF");
  const QString text = QString::fromUtf8(poppler(QStringLiteral("pdftotext"),
                                                 {QStringLiteral("-layout"), path, QStringLiteral("-")}))
                           .remove(fsi)
                           .remove(pdi);
  QVERIFY2(!text.isEmpty(), "pdftotext (poppler-utils) gives nothing");
  // Layout mode keeps each table row on one text line, so a row can be checked line by line.
  const QStringList lines = text.split(QLatin1Char('\n'));
  // Each name on the line of its own row, with the rest of the row.
  for (const QString& name : {QStringLiteral("[U+202E]evil"), QStringLiteral("Ann[U+2028]Lee")}) {
    const auto line =
        std::find_if(lines.begin(), lines.end(), [&](const QString& l) { return l.contains(name); });
    QVERIFY2(line != lines.end(), qPrintable(text));
    // Each hostile name must share its line with the game the test expects for the appended
    // records, so no name broke its row.
    QVERIFY2(line->contains(QStringLiteral("Algebra level 4, Calculate Value, Ten Problem Game")),
             qPrintable(*line));
  }
  for (const std::string& heading : report_headings())
    QVERIFY2(text.contains(QString::fromStdString(heading)), (heading + "\n" + text.toStdString()).c_str());
  // The override must not have reversed "evil" into "live".
  QVERIFY2(!text.contains(QStringLiteral("live")), qPrintable(text));
}

// Creates the application object and runs every private slot. The moc include supplies the
// meta-object code for the Q_OBJECT class defined in this source file.
QTEST_MAIN(ClassReportPdfTest)
#include "class_report_pdf_test.moc"
