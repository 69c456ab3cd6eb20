// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "summary/ui/class_report_window.h"

#include <QCheckBox>
#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <tuple>

#include "app/menus.h"
#include "app/number_text.h"
#include "catalogue/catalogue.h"
#include "app/ui/keyboard_access.h"
#include "app/ui/language.h"
#include "app/ui/look.h"
#include "app/ui/placement.h"
#include "app/ui/qt_values.h"
#include "app/ui/window_zoom.h"
#include "summary/ui/class_report_print.h"
#include "summary/ui/report_look.h"

namespace zenquo {

namespace {

// The window's starting size in pixels; 640 by 400 is the least it can be shrunk to.
constexpr int window_width = 1100;
constexpr int window_height = 560;
// Every cell's sort key, read by SortedItem::operator< when a column is sorted.
constexpr int sort_key_role = Qt::UserRole;
// Set only on the name cell: the row's index in rows_ or function_rows_ when the table was filled.
// Sorting moves the rows, so shown_rows and shown_function_rows read this back to find each row's
// data in screen order.
constexpr int row_index_role = Qt::UserRole + 1;
// The trend cell's last scores as a list of ints, which TrendDelegate turns into the small line.
constexpr int sparkline_role = Qt::UserRole + 2;

// The window's own words; the headings and the filter line are the report's (class_report.h).
namespace words {
// Each Text pairs a translation context with its English source; screen_text looks it up in the
// language in use.
constexpr Text title = ZQ_TEXT("ClassReport", "Zenquo - Class Report");
constexpr Text heading = ZQ_TEXT("ClassReport", "CLASS REPORT");
constexpr Text from = ZQ_TEXT("ClassReport", "&From");
constexpr Text to = ZQ_TEXT("ClassReport", "&To");
constexpr Text table = ZQ_TEXT("ClassReport", "Class report");
constexpr Text export_csv = ZQ_TEXT("ClassReport", "Export &CSV...");
constexpr Text export_pdf = ZQ_TEXT("ClassReport", "Export &PDF...");
constexpr Text close = ZQ_TEXT("ClassReport", "Close");
constexpr Text last_games = ZQ_TEXT("ClassReport", "Last %1 games");
constexpr Text csv_title = ZQ_TEXT("ClassReport", "Export CSV");
constexpr Text csv_files = ZQ_TEXT("ClassReport", "CSV files (*.csv)");
constexpr Text pdf_title = ZQ_TEXT("ClassReport", "Export PDF");
constexpr Text pdf_files = ZQ_TEXT("ClassReport", "PDF files (*.pdf)");
constexpr Text saved = ZQ_TEXT("ClassReport", "Saved %1");
constexpr Text not_written = ZQ_TEXT("ClassReport", "Could not write %1");
constexpr Text not_written_because = ZQ_TEXT("ClassReport", "Could not write %1: %2");
//: %1 is the number of players, %2 the number of games, %3 the games shown.
constexpr Text counts = ZQ_TEXT("ClassReport", "%1, %2  -  %3");
// Each count has its own plural forms, which a language may have more than two of.
constexpr Text players = {"ClassReport", QT_TRANSLATE_N_NOOP("ClassReport", "%n players")};
constexpr Text games = {"ClassReport", QT_TRANSLATE_N_NOOP("ClassReport", "%n games")};
constexpr Text up = ZQ_TEXT("ClassReport", "up %1");
constexpr Text down = ZQ_TEXT("ClassReport", "down %1");
constexpr Text unchanged = ZQ_TEXT("ClassReport", "unchanged");
constexpr Text no_trend = ZQ_TEXT("ClassReport", "no trend yet");
// The report by function.
constexpr Text scores_view = ZQ_TEXT("ClassReport", "&Scores");
constexpr Text by_function_view = ZQ_TEXT("ClassReport", "&By function");
constexpr Text choose_roster = ZQ_TEXT("ClassReport", "&Roster...");
constexpr Text roster_title = ZQ_TEXT("ClassReport", "Choose a roster");
constexpr Text roster_unread = ZQ_TEXT("ClassReport", "Could not read the roster %1");
constexpr Text way = ZQ_TEXT("ClassReport", "&Way to play");
constexpr Text needs_help = ZQ_TEXT("ClassReport", "&Needs help");
constexpr Text function_table = ZQ_TEXT("ClassReport", "Class report by function");
constexpr Text id = ZQ_TEXT("ClassReport", "Id");
constexpr Text group = ZQ_TEXT("ClassReport", "Group");
//: %1 lists the names, "Ann Lee, Bo".
constexpr Text not_in_roster = ZQ_TEXT("ClassReport", "Not in the roster: %1");
//: A cell of the report by function: %1 is the formula, %2 how well the pupil knows it ("learning").
constexpr Text cell = ZQ_TEXT("ClassReport", "%1: %2");
constexpr Text answers = {"ClassReport", QT_TRANSLATE_N_NOOP("ClassReport", "%n answers")};
}  // namespace words

// The columns of the report by function: the name, the roster's id and group, then the functions.
constexpr int function_name_column = 0;
constexpr int function_id_column = 1;
constexpr int function_group_column = 2;
constexpr int first_function_column = 3;

// A count in the language in use, in the plural form its number takes there.
QString counted(const Text& text, int count) {
  // With a count, Qt picks the plural form for that number and puts it in place of %n. For
  // example, 1 gives "1 players" only if the language has no singular form of its own.
  return QCoreApplication::translate(text.context, text.source, nullptr, count);
}

// A day is kept as one integer: the year times 10000, plus the month times 100, plus the day. So
// the last two digits are the day and the two before them the month, and from_qdate packs a date
// the same way.
QDate to_qdate(int day) { return QDate(day / 10000, day / 100 % 100, day % 100); }
int from_qdate(const QDate& date) { return date.year() * 10000 + date.month() * 100 + date.day(); }

// A cell that sorts by a key of its own: numbers as numbers, the rank by its step on the ladder,
// names with letter case ignored.
class SortedItem final : public QTableWidgetItem {
 public:
  // Only enabled and selectable, never editable, which matches the table's NoEditTriggers.
  SortedItem(const QString& shown, const QVariant& key) : QTableWidgetItem(shown) {
    setData(sort_key_role, key);
    setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  }
  // Only this item's key type is checked. String keys compare as strings, and any other key, such
  // as a day, a score or a rank, compares as a double. So a column must hold keys of one kind
  // throughout.
  bool operator<(const QTableWidgetItem& other) const override {
    const QVariant a = data(sort_key_role), b = other.data(sort_key_role);
    if (a.typeId() == QMetaType::QString) return a.toString() < b.toString();
    return a.toDouble() < b.toDouble();
  }
};

// The trend cell: the arrow and the change, and the last ten scores as a small line.
class TrendDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // The base class paints the arrow caption and the selection first, and the line goes on top of
  // it. The line only covers the right half of the cell.
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyledItemDelegate::paint(painter, option, index);
    std::vector<std::int16_t> scores;
    for (const QVariant& v : index.data(sparkline_role).toList())
      scores.push_back(static_cast<std::int16_t>(v.toInt()));
    // The area is the cell's right half, 5 pixels in from the top and the bottom and 6 from the
    // right. For a cell 140 pixels wide, it starts 70 pixels in and is 64 wide.
    const QRectF area = QRectF(option.rect).adjusted(option.rect.width() * 0.5, 5, -6, -5);
    // save and restore keep this pen from leaking into the cells painted after this one.
    painter->save();
    // When the row is selected, the highlighted text colour keeps the line visible on the
    // selection. In the high-contrast look it uses the text colour, and otherwise a fixed dark
    // blue; the pen is 1.5 pixels wide.
    painter->setPen(QPen(
        option.state & QStyle::State_Selected ? option.palette.highlightedText().color()
        : look_in_use() == Look::high_contrast ? option.palette.text().color()
                                                : QColor(0, 0, 160),
        1.5));
    draw_sparkline(*painter, area, scores);
    painter->restore();
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // The extra 70 pixels of width leave room for the line beside the caption when columns are
    // sized to their contents.
    return QStyledItemDelegate::sizeHint(option, index) + QSize(70, 0);
  }
};

}  // namespace

// Gives the words a screen reader hears in place of the arrow. No value means there is nothing to
// compare yet. A negative change is negated, so -20 reads as "down 20", not "down -20".
QString ClassReportWindow::trend_words(std::optional<long> change) {
  if (!change) return screen_text(words::no_trend);
  if (*change > 0) return screen_text(words::up).arg(to_qstring(plain_number(*change)));
  if (*change < 0) return screen_text(words::down).arg(to_qstring(plain_number(-*change)));
  return screen_text(words::unchanged);
}

// All histories are merged into one history_ before any row is read. The by-function view and its
// buttons exist only when answer paths were given, even if those files turn out to hold nothing.
ClassReportWindow::ClassReportWindow(const std::vector<const HistoryReader*>& histories,
                                     const std::vector<std::string>& answer_paths, QWidget* parent)
    : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("class_report_form"));
  read_as_window(*this);
  report_look::paint_ground(this);
  resize(window_width, window_height);
  setMinimumSize(640, 400);
  for (const HistoryReader* history : histories) history_.add(*history);
  for (const std::string& path : answer_paths) answers_.add_file(path);
  has_answers_ = !answer_paths.empty();

  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  // Widgets are made with empty texts here. word(), called near the end, gives them every text in
  // the language in use.
  heading_ = report_look::heading(QString(), this);
  top->addWidget(heading_);
  top->addSpacing(16);
  counts_ = report_look::caption(QString(), report_look::white, 10, this);
  counts_->setObjectName(QStringLiteral("counts_label"));
  top->addWidget(counts_);
  top->addStretch();
  // The switch between the views and the roster stand in the heading's row, right of all else,
  // no taller than the heading: the scores' view keeps its layout.
  if (has_answers_) {
    // A QButtonGroup is exclusive by default, so checking one view's button unchecks the other.
    auto* views = new QButtonGroup(this);
    scores_button_ = report_look::button(QString(), QStringLiteral("scores_view_command"), this);
    by_function_button_ = report_look::button(QString(), QStringLiteral("by_function_view_command"), this);
    roster_button_ = report_look::button(QString(), QStringLiteral("roster_command"), this);
    for (QAbstractButton* b : {scores_button_, by_function_button_}) {
      b->setCheckable(true);
      views->addButton(b);
    }
    scores_button_->setChecked(true);
    for (QAbstractButton* b : {scores_button_, by_function_button_, roster_button_}) {
      b->setMaximumHeight(heading_->height());
      top->addWidget(b);
    }
    // toggled fires both when the button is checked and when it is unchecked. So choosing either
    // view comes through here as true or false.
    connect(by_function_button_, &QAbstractButton::toggled, this, &ClassReportWindow::show_by_function);
    connect(roster_button_, &QAbstractButton::clicked, this, &ClassReportWindow::choose_roster);
  }
  layout->addLayout(top);

  auto* filters = new QHBoxLayout;
  game_label_ = report_look::caption(QString(), report_look::yellow, 10, this);
  QLabel* game_label = game_label_;
  game_label->setTextFormat(Qt::AutoText);
  game_filter_ = new QComboBox(this);
  game_filter_->setObjectName(QStringLiteral("game_filter"));
  game_label->setBuddy(game_filter_);
  // The first entry carries game code 0, which filter() passes on as the whole history. The other
  // entries carry each game code the history holds.
  game_filter_->addItem(QString(), 0);
  for (std::int16_t code : history_.game_codes()) game_filter_->addItem(QString(), code);
  filters->addWidget(game_label);
  filters->addWidget(game_filter_);
  filters->addSpacing(16);

  // A day of 0 means the history has no such day, and the editor then starts at today.
  const auto [first_day, last_day] = history_.day_range();
  const QDate today = QDate::currentDate();
  // Each call builds a tick box and a date editor. The editor is disabled until the box is ticked,
  // and ticking, unticking or changing the date all refill the table. The lambda captures locals
  // by reference, so it is used only here, within the constructor.
  auto date_filter = [&](const QString& name, QCheckBox*& enabled, QDateEdit*& edit, int day) {
    enabled = new QCheckBox(this);
    enabled->setObjectName(name + QStringLiteral("_enabled"));
    enabled->setFont(report_look::font(10, true));
    QPalette p = enabled->palette();
    p.setColor(QPalette::WindowText, report_look::yellow);
    enabled->setPalette(p);
    edit = new QDateEdit(day != 0 ? to_qdate(day) : today, this);
    edit->setObjectName(name);
    edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    edit->setCalendarPopup(true);
    edit->setEnabled(false);
    connect(enabled, &QCheckBox::toggled, edit, &QWidget::setEnabled);
    connect(enabled, &QCheckBox::toggled, this, &ClassReportWindow::refresh);
    connect(edit, &QDateEdit::dateChanged, this, &ClassReportWindow::refresh);
    filters->addWidget(enabled);
    filters->addWidget(edit);
    filters->addSpacing(12);
  };
  date_filter(QStringLiteral("from_date"), from_enabled_, from_date_, first_day);
  date_filter(QStringLiteral("to_date"), to_enabled_, to_date_, last_day);
  // The report by function's own filters share the row, shown only in its view.
  way_label_ = report_look::caption(QString(), report_look::yellow, 10, this);
  way_label_->setTextFormat(Qt::AutoText);
  way_filter_ = new QComboBox(this);
  way_filter_->setObjectName(QStringLiteral("way_filter"));
  way_label_->setBuddy(way_filter_);
  // Each entry's data is its way number, which refresh_functions casts back to WayToPlay.
  for (int w = 0; w < way_count; ++w) way_filter_->addItem(QString(), w);
  needs_help_ = new QCheckBox(this);
  needs_help_->setObjectName(QStringLiteral("needs_help_filter"));
  needs_help_->setFont(report_look::font(10, true));
  {
    QPalette p = needs_help_->palette();
    p.setColor(QPalette::WindowText, report_look::yellow);
    needs_help_->setPalette(p);
  }
  // In a box of their own at the row's start: hidden, it takes no room, its spacing neither.
  function_filters_ = new QWidget(this);
  auto* function_filter_row = new QHBoxLayout(function_filters_);
  function_filter_row->setContentsMargins(0, 0, 0, 0);
  function_filter_row->addWidget(way_label_);
  function_filter_row->addWidget(way_filter_);
  function_filter_row->addSpacing(16);
  function_filter_row->addWidget(needs_help_);
  function_filters_->hide();
  filters->insertWidget(0, function_filters_);
  connect(way_filter_, &QComboBox::currentIndexChanged, this, &ClassReportWindow::refresh_functions);
  connect(needs_help_, &QCheckBox::toggled, this, &ClassReportWindow::refresh_functions);
  filters->addStretch();
  layout->addLayout(filters);

  // One column per heading. The ReportColumn values index these columns, so the headings must
  // follow that enum's order.
  table_ = new QTableWidget(0, static_cast<int>(report_headings().size()), this);
  table_->setObjectName(QStringLiteral("report_table"));
  table_->horizontalHeader()->setFont(report_look::font(9, true));
  table_->horizontalHeader()->setSortIndicatorShown(true);
  table_->verticalHeader()->setVisible(false);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setAlternatingRowColors(true);
  // The delegate belongs to the table, which deletes it.
  table_->setItemDelegateForColumn(trend_column, new TrendDelegate(table_));
  table_->setSortingEnabled(true);
  // The starting sort. refresh reads the indicator back, so after this the player's last choice of
  // column and order is kept.
  table_->sortByColumn(name_column, Qt::AscendingOrder);
  layout->addWidget(table_, 1);

  // Three fixed columns (name, id and group), then one per function.
  function_table_ = new QTableWidget(0, first_function_column + function_count, this);
  function_table_->setObjectName(QStringLiteral("function_table"));
  function_table_->horizontalHeader()->setFont(report_look::font(9, true));
  function_table_->horizontalHeader()->setSortIndicatorShown(true);
  function_table_->verticalHeader()->setVisible(false);
  function_table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  function_table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  function_table_->setSortingEnabled(true);
  function_table_->sortByColumn(function_name_column, Qt::AscendingOrder);
  function_table_->hide();
  layout->addWidget(function_table_, 1);

  auto* buttons = new QHBoxLayout;
  // Plain text: the names are the players' own.
  missing_ = report_look::caption(QString(), report_look::yellow, 9, this);
  missing_->setObjectName(QStringLiteral("missing_label"));
  missing_->setWordWrap(true);
  // Ignored horizontally, so a long list of names wraps within the space it is given instead of
  // widening the window.
  missing_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  missing_->hide();
  buttons->addWidget(missing_, 2);
  saved_ = report_look::caption(QString(), report_look::white, 9, this);
  saved_->setObjectName(QStringLiteral("saved_label"));
  buttons->addWidget(saved_, 1);
  QPushButton* csv = report_look::button(QString(), QStringLiteral("export_csv_command"), this);
  QPushButton* pdf = report_look::button(QString(), QStringLiteral("export_pdf_command"), this);
  QPushButton* close_button = report_look::button(QString(), QStringLiteral("close_command"), this);
  // Kept so that word() can set their texts again when the language changes.
  csv_ = csv;
  pdf_ = pdf;
  close_ = close_button;
  connect(csv, &QPushButton::clicked, this, &ClassReportWindow::choose_csv);
  connect(pdf, &QPushButton::clicked, this, &ClassReportWindow::choose_pdf);
  connect(close_button, &QPushButton::clicked, this, &QWidget::close);
  for (QPushButton* b : {csv, pdf, close_button}) buttons->addWidget(b);
  layout->addLayout(buttons);

  connect(game_filter_, &QComboBox::currentIndexChanged, this, &ClassReportWindow::refresh);
  // This also fills both tables through refresh and refresh_functions. So it must come after every
  // widget it touches has been made.
  word();
  // When the zoom changes, the texts are set again and the rows are resized to fit the new font.
  new WindowZoom(this, [this] {
    word();
    table_->resizeRowsToContents();
  });
  table_->setFocus();
  centre_on_screen(this, true);
}

ClassReportWindow::~ClassReportWindow() = default;

// Every word of the window in the language in use, then the rows.
void ClassReportWindow::word() {
  setWindowTitle(screen_text(words::title));
  report_look::set_heading_text(heading_, screen_text(words::heading));
  game_label_->setText(screen_text(report_text::game_filter));
  game_label_->adjustSize();
  // A screen reader names the box by its label, not by the value it holds.
  game_filter_->setAccessibleName(game_label_->text().remove(QLatin1Char('&')));
  game_filter_->setItemText(0, screen_text(report_text::all_games));
  // Entry 0 is "all games" and was set just above, so the game names start at 1.
  for (int i = 1; i < game_filter_->count(); ++i)
    game_filter_->setItemText(i,
                              to_qstring(short_game_name(game_filter_->itemData(i).toInt(), screen_texts())));
  for (const auto& [box, edit, caption] : {std::tuple{from_enabled_, from_date_, screen_text(words::from)},
                                           std::tuple{to_enabled_, to_date_, screen_text(words::to)}}) {
    box->setText(caption);
    edit->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
  }
  table_->setAccessibleName(screen_text(words::table));
  // The CSV keeps its English headings for the programs that read it; the window speaks the player's.
  QStringList headings;
  for (const Text& heading : report_heading_texts) headings << screen_text(heading);
  table_->setHorizontalHeaderLabels(headings);
  csv_->setText(screen_text(words::export_csv));
  pdf_->setText(screen_text(words::export_pdf));
  close_->setText(screen_text(words::close));
  if (has_answers_) {
    scores_button_->setText(screen_text(words::scores_view));
    by_function_button_->setText(screen_text(words::by_function_view));
    roster_button_->setText(screen_text(words::choose_roster));
  }
  way_label_->setText(screen_text(words::way));
  way_label_->adjustSize();
  way_filter_->setAccessibleName(way_label_->text().remove(QLatin1Char('&')));
  for (int w = 0; w < way_count; ++w) way_filter_->setItemText(w, to_qstring(way_caption(w, screen_texts())));
  needs_help_->setText(screen_text(words::needs_help));
  function_table_->setAccessibleName(screen_text(words::function_table));
  QStringList function_headings;
  function_headings << screen_text(report_heading_texts[name_column]) << screen_text(words::id)
                    << screen_text(words::group);
  // The function columns are headed only by their numbers; the formula each stands for is in the
  // tooltip.
  for (int f = 1; f <= function_count; ++f) function_headings << QString::number(f);
  function_table_->setHorizontalHeaderLabels(function_headings);
  for (int f = 1; f <= function_count; ++f) {
    function_table_->horizontalHeaderItem(first_function_column + f - 1)
        ->setToolTip(to_qstring(family_formula(f, screen_texts())));
  }
  // Refilling the tables puts the rows' own texts (kinds, ranks, trends, bands) into the new
  // language as well.
  refresh();
  refresh_functions();
}

void ClassReportWindow::changeEvent(QEvent* event) {
  // close_ is set after every widget that word() and the refreshes use. While it is still null,
  // the constructor has not finished and word() is skipped; the constructor calls it itself later.
  if (event->type() == QEvent::LanguageChange && close_ != nullptr) word();
  QWidget::changeEvent(event);
}

// An unticked date leaves that end of ReportFilter at its default. Game code 0 comes from the "all
// games" entry.
ReportFilter ClassReportWindow::filter() const {
  ReportFilter f;
  f.game_code = static_cast<std::int16_t>(game_filter_->currentData().toInt());
  if (from_enabled_->isChecked()) f.from_day = from_qdate(from_date_->date());
  if (to_enabled_->isChecked()) f.to_day = from_qdate(to_date_->date());
  return f;
}

// The sort indicator is read before the table is refilled, and the same sort is applied again
// afterwards.
void ClassReportWindow::refresh() {
  rows_ = history_.rows(filter());
  const int sort_column = table_->horizontalHeader()->sortIndicatorSection();
  const Qt::SortOrder order = table_->horizontalHeader()->sortIndicatorOrder();
  // Rows are filled unsorted; sorting each cell in as it comes would reorder under our hands.
  table_->setSortingEnabled(false);
  // Setting the row count reuses the table. setItem replaces each old cell, so rows from the last
  // fill do not linger.
  table_->setRowCount(static_cast<int>(rows_.size()));
  long games = 0;
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const ReportRow& row = rows_[i];
    games += row.games_played;
    const int r = static_cast<int>(i);
    const QString name = to_qstring(row.name);
    // The key is the case-folded name, a NUL character, then the name as written. So "Ann" and
    // "ann" sort together, and the NUL means the original text only breaks ties between them.
    auto* name_item = new SortedItem(name, name.toCaseFolded() + QChar(0) + name);
    name_item->setData(row_index_role, r);
    table_->setItem(r, name_column, name_item);
    // Numbers are right-aligned and sort by their value, not their text.
    auto number = [](long value, const QVariant& key) {
      auto* item = new SortedItem(QString::number(value), key);
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      return item;
    };
    table_->setItem(r, games_column, number(row.games_played, row.games_played));
    table_->setItem(r, date_column, new SortedItem(to_qstring(row.last_date), row.last_day));
    // The kind sorts by game, then way to play, then Ten Problem before Time Trial.
    const int kind_key =
        row.last_kind.game_code * 10 + row.last_kind.way_to_play * 2 + (row.last_kind.time_trial ? 1 : 0);
    table_->setItem(r, game_column,
                    new SortedItem(to_qstring(kind_description(row.last_kind, screen_texts())), kind_key));
    table_->setItem(r, best_column, number(row.best_score, row.best_score));
    // The shown average and the sort key may differ: the cell shows recent.shown(), but rows sort
    // by recent.average.
    table_->setItem(r, average_column, number(row.recent.shown(), row.recent.average));
    table_->setItem(
        r, rank_column,
        new SortedItem(to_qstring(ladder_rank(row.rank, row.last_kind.time_trial, screen_texts())),
                       row.rank));
    const std::optional<long> change = row.recent.change();
    // Rows without a trend sort below every falling one.
    auto* trend = new SortedItem(trend_caption(row), change ? static_cast<double>(*change) : -1e9);
    QVariantList sparkline;
    for (std::int16_t s : row.last_ten) sparkline << static_cast<int>(s);
    trend->setData(sparkline_role, sparkline);
    // The arrow is a picture to a screen reader: it hears the change in words.
    trend->setData(Qt::AccessibleTextRole, trend_words(change));
    // Holds the number of scores the line is drawn from, which may be fewer than ten.
    trend->setToolTip(screen_text(words::last_games).arg(row.last_ten.size()));
    table_->setItem(r, trend_column, trend);
  }
  // Turning sorting back on would sort by the old column. sortByColumn then applies the remembered
  // column and order.
  table_->setSortingEnabled(true);
  table_->sortByColumn(sort_column, order);
  table_->resizeColumnsToContents();
  // The long description of the last game gives way first when the window is narrow.
  table_->horizontalHeader()->setSectionResizeMode(game_column, QHeaderView::Stretch);
  // The numbers of players and of games played under the current filter, with the filter described
  // in words. The games total is summed as a long and narrowed to int for the plural form.
  counts_->setText(screen_text(words::counts)
                       .arg(counted(words::players, static_cast<int>(rows_.size())),
                            counted(words::games, static_cast<int>(games)),
                            to_qstring(filter_description(filter(), screen_texts()))));
  counts_->adjustSize();
}

// The rows in the order the table shows them after any sort. This relies on every row having a
// name cell carrying row_index_role, which refresh sets.
std::vector<ReportRow> ClassReportWindow::shown_rows() const {
  std::vector<ReportRow> rows;
  for (int r = 0; r < table_->rowCount(); ++r) {
    rows.push_back(
        rows_[static_cast<std::size_t>(table_->item(r, name_column)->data(row_index_role).toInt())]);
  }
  return rows;
}

// Exports whichever view is shown. In the scores' view, when a roster is loaded, its columns are
// added by matching each row's name.
bool ClassReportWindow::export_csv(const QString& path) const {
  std::string csv;
  if (by_function_shown()) {
    csv = by_function_csv(shown_function_rows(), roster_ ? &*roster_ : nullptr);
  } else {
    const std::vector<ReportRow> rows = shown_rows();
    csv = report_csv(rows);
    if (roster_) {
      std::vector<std::string> names;
      for (const ReportRow& row : rows) names.push_back(row.name);
      csv = with_roster_columns(csv, names, *roster_);
    }
  }
  // QSaveFile writes to a temporary file and replaces the file at path only on commit. commit
  // returns false when the open, any write or the rename failed.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(csv.data(), static_cast<qint64>(csv.size()));
  return file.commit();
}

// Both the rows and the subtitle are put in the language of the same catalogue as the page's
// headings.
bool ClassReportWindow::export_pdf(const QString& path, QString* error) const {
  const TextCatalogue& texts = screen_texts();
  return write_report_pdf(path, rows_in_language(shown_rows(), texts), filter_description(filter(), texts),
                          texts, error);
}

void ClassReportWindow::choose_csv() {
  // The suggested file name follows the view that is shown. An empty path means the dialog was
  // cancelled.
  const QString path = save_file_name(this, screen_text(words::csv_title),
                                      by_function_shown() ? QStringLiteral("class_report_by_function.csv")
                                                          : QStringLiteral("class_report.csv"),
                                      screen_text(words::csv_files));
  if (path.isEmpty()) return;
  if (export_csv(path)) {
    saved_->setText(screen_text(words::saved).arg(path));
  } else {
    warn(this, screen_text(words::csv_title), screen_text(words::not_written).arg(path));
  }
}

void ClassReportWindow::choose_pdf() {
  const QString path = save_file_name(this, screen_text(words::pdf_title), QStringLiteral("class_report.pdf"),
                                      screen_text(words::pdf_files));
  if (!path.isEmpty()) save_pdf(path);
}

// Kept apart from choose_pdf so that a path can be saved without the dialog. On failure the reason
// given by write_report_pdf is shown.
void ClassReportWindow::save_pdf(const QString& path) {
  QString reason;
  if (export_pdf(path, &reason)) {
    saved_->setText(screen_text(words::saved).arg(path));
  } else {
    // Whatever file was at the path is still there, untouched.
    saved_->clear();
    warn(this, screen_text(words::pdf_title), screen_text(words::not_written_because).arg(path, reason));
  }
}

// isVisibleTo looks only at the widget's own state up to this window, so it gives the right answer
// even before the window is shown.
bool ClassReportWindow::by_function_shown() const { return function_table_->isVisibleTo(this); }

void ClassReportWindow::show_by_function(bool shown) {
  if (!has_answers_) return;
  // Checking a button emits toggled, which calls this again with the same value. The buttons then
  // already match, so the nesting ends after one level.
  if (by_function_button_->isChecked() != shown) (shown ? by_function_button_ : scores_button_)->setChecked(true);
  // The scores' counts and filters say nothing of the answers.
  for (QWidget* w : std::initializer_list<QWidget*>{counts_, game_label_, game_filter_, from_enabled_, from_date_,
                                                    to_enabled_, to_date_, table_, pdf_})
    w->setVisible(!shown);
  for (QWidget* w : std::initializer_list<QWidget*>{function_filters_, function_table_}) w->setVisible(shown);
  (shown ? function_table_ : table_)->setFocus();
  // The last "Saved" message belonged to the other view's export.
  saved_->clear();
}

void ClassReportWindow::refresh_functions() {
  if (!has_answers_) return;
  // Answer rows are read again each time, for the chosen way to play. The needs-help filter then
  // drops rows that do not need help.
  function_rows_ = answers_.rows(static_cast<WayToPlay>(way_filter_->currentData().toInt()));
  if (needs_help_->isChecked())
    std::erase_if(function_rows_, [](const ByFunctionRow& row) { return !row.needs_help(); });
  const int sort_column = function_table_->horizontalHeader()->sortIndicatorSection();
  const Qt::SortOrder order = function_table_->horizontalHeader()->sortIndicatorOrder();
  function_table_->setSortingEnabled(false);
  function_table_->setRowCount(static_cast<int>(function_rows_.size()));
  for (std::size_t i = 0; i < function_rows_.size(); ++i) {
    const ByFunctionRow& row = function_rows_[i];
    const int r = static_cast<int>(i);
    const QString name = to_qstring(row.name);
    auto* name_item = new SortedItem(name, name.toCaseFolded() + QChar(0) + name);
    name_item->setData(row_index_role, r);
    function_table_->setItem(r, function_name_column, name_item);
    // Id and group are empty for names not in the roster, and for everyone when no roster is
    // loaded.
    const RosterEntry* entry = roster_ ? roster_->find(row.name) : nullptr;
    const QString id = entry != nullptr ? to_qstring(entry->id) : QString();
    const QString group = entry != nullptr ? to_qstring(entry->group) : QString();
    function_table_->setItem(r, function_id_column, new SortedItem(id, id.toCaseFolded()));
    function_table_->setItem(r, function_group_column, new SortedItem(group, group.toCaseFolded()));
    for (int f = 1; f <= function_count; ++f) {
      const FunctionCell& cell = row.functions[static_cast<std::size_t>(f - 1)];
      const report_look::BandLook look = report_look::band_look(cell.band);
      // Sorted by band, weakest first, then by the answers behind it.
      auto* item = new SortedItem(QString::fromUtf8(look.symbol), static_cast<int>(cell.band) * 100000 + cell.answers);
      item->setTextAlignment(Qt::AlignCenter);
      item->setBackground(look.ground);
      item->setForeground(look.text);
      const QString band = screen_text(band_text(cell.band));
      item->setData(Qt::AccessibleTextRole, band);
      // For example, the tooltip could be "formula: learning (37 answers)", with the formula of
      // that function and the plural chosen for the count.
      item->setToolTip(screen_text(words::cell).arg(to_qstring(family_formula(f, screen_texts())), band) +
                       QStringLiteral(" (") + counted(words::answers, cell.answers) + QLatin1Char(')'));
      function_table_->setItem(r, first_function_column + f - 1, item);
    }
  }
  function_table_->setSortingEnabled(true);
  function_table_->sortByColumn(sort_column, order);
  // Without a roster, the id and group columns are empty and are hidden.
  function_table_->setColumnHidden(function_id_column, !roster_);
  function_table_->setColumnHidden(function_group_column, !roster_);
  function_table_->resizeColumnsToContents();
  // Resized to their contents, the one-symbol columns could be narrower than 34 pixels. This sets
  // that as their least width.
  for (int f = 0; f < function_count; ++f) {
    function_table_->setColumnWidth(first_function_column + f,
                                    std::max(function_table_->columnWidth(first_function_column + f), 34));
  }
}

// The same mapping as shown_rows, for the by-function table.
std::vector<ByFunctionRow> ClassReportWindow::shown_function_rows() const {
  std::vector<ByFunctionRow> rows;
  for (int r = 0; r < function_table_->rowCount(); ++r) {
    rows.push_back(function_rows_[static_cast<std::size_t>(
        function_table_->item(r, function_name_column)->data(row_index_role).toInt())]);
  }
  return rows;
}

// Checks every player in the whole history and in every answer row, whatever the filters. So the
// list does not change when the filters do. The names come back sorted.
std::vector<std::string> ClassReportWindow::missing_names() const {
  if (!roster_) return {};
  std::vector<std::string> names;
  for (const ReportRow& row : history_.rows({})) names.push_back(row.name);
  for (const ByFunctionRow& row : answers_.rows()) names.push_back(row.name);
  std::vector<std::string> missing = missing_from_roster(*roster_, names);
  std::sort(missing.begin(), missing.end());
  return missing;
}

void ClassReportWindow::show_missing() {
  const std::vector<std::string> missing = missing_names();
  QStringList names;
  for (const std::string& name : missing) names << to_qstring(name);
  // For example, "Not in the roster: Ann Lee, Bo". When nothing is missing, the label is emptied
  // and hidden.
  missing_->setText(names.isEmpty() ? QString() : screen_text(words::not_in_roster).arg(names.join(QStringLiteral(", "))));
  missing_->setToolTip(missing_->text());
  missing_->setVisible(!names.isEmpty());
}

// An unreadable or oversized roster returns false and keeps the roster already loaded. The scores
// table is not refilled here, because its roster columns are added only on export.
bool ClassReportWindow::set_roster(const QString& path) {
  RosterReading reading = read_roster(path.toStdString());
  if (!reading.readable || reading.too_large) return false;
  roster_ = std::move(reading.roster);
  refresh_functions();
  show_missing();
  return true;
}

void ClassReportWindow::choose_roster() {
  QFileDialog dialog(this, screen_text(words::roster_title), QString::fromUtf8(roster_file_name),
                     screen_text(words::csv_files));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  zoom_box(dialog, this);
  // Cancelling, or accepting with no file chosen, leaves the roster as it was.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  const QString path = dialog.selectedFiles().constFirst();
  if (!set_roster(path)) warn(this, screen_text(words::roster_title), screen_text(words::roster_unread).arg(path));
}

void ClassReportWindow::keyPressEvent(QKeyEvent* event) {
  // Escape closes the window. Every other key goes to QWidget.
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace zenquo
