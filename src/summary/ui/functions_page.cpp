// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "summary/ui/functions_page.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/menus.h"
#include "app/ui/language.h"
#include "app/ui/qt_values.h"
#include "summary/progress.h"
#include "summary/ui/report_look.h"

namespace zenquo {

namespace {

namespace words {
// Each text here is only a source; word() turns it into the language in use through screen_text,
// and again on each LanguageChange.
constexpr Text heading = ZQ_TEXT("Functions", "YOUR FUNCTIONS");
constexpr Text table = ZQ_TEXT("Functions", "How sure you are of each function");
constexpr Text function = ZQ_TEXT("Functions", "Function");
constexpr Text band = ZQ_TEXT("Functions", "How sure");
constexpr Text answers = ZQ_TEXT("Functions", "Answers");
constexpr Text last = ZQ_TEXT("Functions", "Last answer");
//: Three answers in a row right at the first try without a hint.
constexpr Text sure = ZQ_TEXT("Functions", "Sure");
constexpr Text learning = ZQ_TEXT("Functions", "Learning");
constexpr Text not_yet = ZQ_TEXT("Functions", "Not yet");
constexpr Text not_seen = ZQ_TEXT("Functions", "Not seen");
//: %1 and %2 are the numbers of two functions, the one to practise first first.
constexpr Text practise = ZQ_TEXT("Functions", "Practise next: function %1, then function %2.");
}  // namespace words

// The band's word on this page; its symbol and colours are the class report's.
const Text& band_word(MasteryBand band) {
  // not_seen breaks out to the shared return below, so a band value outside the four cases also
  // gets the "Not seen" word.
  switch (band) {
    case MasteryBand::sure: return words::sure;
    case MasteryBand::learning: return words::learning;
    case MasteryBand::not_yet: return words::not_yet;
    case MasteryBand::not_seen: break;
  }
  return words::not_seen;
}

// The flags leave out Qt::ItemIsEditable, so a cell can be selected and read but never typed into,
// along with the table's NoEditTriggers.
QTableWidgetItem* cell(const QString& text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  item->setTextAlignment(alignment);
  return item;
}

}  // namespace

FunctionsPage::FunctionsPage(const AnswerSource& answers, const std::string& player_name, WayToPlay start,
                             QWidget* parent)
    : QWidget(parent), functions_(player_name) {
  setObjectName(QStringLiteral("functions_page"));
  // Every answer is learnt here, once; the page never reads `answers` again, and each refresh()
  // only asks functions_ for the grid of one way.
  functions_.learn_all(answers);
  report_look::paint_ground(this);

  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  // Widgets are made with empty texts; word(), called at the end of the constructor, fills every
  // one of them in the language in use.
  heading_ = report_look::heading(QString(), this);
  top->addWidget(heading_);
  top->addSpacing(16);
  QLabel* name = report_look::caption(to_qstring(player_name), report_look::white, 12, this);
  name->setObjectName(QStringLiteral("functions_player_name_label"));
  top->addWidget(name);
  top->addStretch();
  layout->addLayout(top);

  auto* filters = new QHBoxLayout;
  way_filter_ = new QComboBox(this);
  way_filter_->setObjectName(QStringLiteral("functions_way_filter"));
  way_label_ = report_look::caption(QString(), report_look::yellow, 10, this);
  way_label_->setTextFormat(Qt::AutoText);  // for the mnemonic's underline; the text is ours
  way_label_->setBuddy(way_filter_);
  filters->addWidget(way_label_);
  filters->addWidget(way_filter_);
  filters->addStretch();
  layout->addLayout(filters);
  // One item per way to play, from calculate_value through figure_formula, each holding its enum
  // value as item data for way() to read back; the item texts come from word().
  for (int w = calculate_value; w <= figure_formula; ++w) way_filter_->addItem(QString(), w);
  // findData gives -1 when `start` is not among the items, and std::max turns that into index 0,
  // the first way.
  way_filter_->setCurrentIndex(std::max(0, way_filter_->findData(static_cast<int>(start))));

  // One row per function and one column per Column value before column_count.
  table_ = new QTableWidget(function_count, column_count, this);
  table_->setObjectName(QStringLiteral("functions_table"));
  table_->horizontalHeader()->setFont(report_look::font(9, true));
  table_->verticalHeader()->setVisible(false);
  table_->setSelectionBehavior(QAbstractItemView::SelectItems);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setWordWrap(false);
  // Rows as tall as their text, so that all 21 functions fit at the designed size, and at any zoom.
  table_->verticalHeader()->setMinimumSectionSize(1);
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  layout->addWidget(table_, 1);

  sentence_ = report_look::caption(QString(), report_look::yellow, 11, this);
  sentence_->setObjectName(QStringLiteral("functions_sentence_label"));
  sentence_->setWordWrap(true);
  layout->addWidget(sentence_);

  buttons_ = new QHBoxLayout;
  buttons_->addStretch();
  layout->addLayout(buttons_);

  // Connected only after the items and the table exist, since adding the first item moves the
  // current index and would otherwise call refresh() before table_ is made.
  connect(way_filter_, &QComboBox::currentIndexChanged, this, &FunctionsPage::refresh);
  setTabOrder(way_filter_, table_);
  word();
}

WayToPlay FunctionsPage::way() const { return static_cast<WayToPlay>(way_filter_->currentData().toInt()); }

void FunctionsPage::set_way(WayToPlay w) {
  way_filter_->setCurrentIndex(std::max(0, way_filter_->findData(static_cast<int>(w))));
}

// Rebuilds every cell from a fresh grid for the chosen way, replacing the items of the previous
// refresh, so the table always shows one way only.
void FunctionsPage::refresh() {
  grid_ = functions_.grid(way());
  for (int r = 0; r < function_count; ++r) {
    const FunctionCell& c = grid_.cells[static_cast<std::size_t>(r)];
    table_->setItem(r, function_column, cell(to_qstring(function_caption(r, screen_texts()))));
    const report_look::BandLook look = report_look::band_look(c.band);
    const QString word = screen_text(band_word(c.band));
    QTableWidgetItem* band = cell(QString::fromUtf8(look.symbol) + QLatin1Char(' ') + word);
    band->setBackground(look.ground);
    band->setForeground(look.text);
    // A screen reader says the band's word, not the name of its symbol.
    band->setData(Qt::AccessibleTextRole, word);
    table_->setItem(r, band_column, band);
    table_->setItem(r, answers_column, cell(QString::number(c.answers), Qt::AlignRight | Qt::AlignVCenter));
    // Packs the last answer's date as year*10000 + month*100 + day for iso_date (month 3, day 7
    // adds 307); a function never answered passes 0, whatever its last_date holds.
    const int day = c.answers > 0 ? c.last_date.year * 10000 + c.last_date.month * 100 + c.last_date.day : 0;
    table_->setItem(r, date_column, cell(to_qstring(iso_date(day))));
  }
  // Columns first take their contents' width; then the function column stretches over whatever
  // width is left.
  table_->resizeColumnsToContents();
  table_->horizontalHeader()->setSectionResizeMode(function_column, QHeaderView::Stretch);
  // The first of the grid's two practise entries fills %1, the function to practise first.
  sentence_->setText(screen_text(words::practise).arg(grid_.practise[0]).arg(grid_.practise[1]));
}

// Every word of the page in the language in use, then the table and its sentence.
void FunctionsPage::word() {
  report_look::set_heading_text(heading_, screen_text(words::heading));
  way_label_->setText(screen_text(way_to_play_words));
  // The label is resized to fit the new text, which can be longer in another language.
  way_label_->adjustSize();
  // The '&' only marks the mnemonic, so it is removed from the name a screen reader says.
  way_filter_->setAccessibleName(screen_text(way_to_play_words).remove(QLatin1Char('&')));
  for (int i = 0; i < way_filter_->count(); ++i)
    way_filter_->setItemText(i, to_qstring(way_caption(way_filter_->itemData(i).toInt(), screen_texts())));
  table_->setAccessibleName(screen_text(words::table));
  table_->setHorizontalHeaderLabels({screen_text(words::function), screen_text(words::band),
                                     screen_text(words::answers), screen_text(words::last)});
  // Rebuilds the table too, because its function captions and band words are screen texts as well.
  refresh();
}

void FunctionsPage::changeEvent(QEvent* event) {
  // sentence_ is made after every widget that word() touches, so a LanguageChange arriving while
  // the constructor is still running does not reach word() too early.
  if (event->type() == QEvent::LanguageChange && sentence_ != nullptr) word();
  QWidget::changeEvent(event);
}

}  // namespace zenquo
