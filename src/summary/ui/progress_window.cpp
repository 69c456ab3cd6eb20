// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "summary/ui/progress_window.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/menus.h"
#include "app/ui/keyboard_access.h"
#include "app/ui/language.h"
#include "app/ui/placement.h"
#include "app/ui/qt_values.h"
#include "app/ui/window_zoom.h"
#include "summary/ui/functions_page.h"
#include "summary/class_report.h"
#include "summary/ui/progress_chart_view.h"
#include "summary/ui/report_look.h"

namespace zenquo {

namespace {

constexpr int window_width = 760;
constexpr int window_height = 560;
// Room taken from the window's width by the chart's two axes, and what one label needs.
constexpr int axes_width = 190;
constexpr int number_width = 44;
constexpr int date_width = 96;

namespace words {
//: %1 is the player's name.
constexpr Text title = ZQ_TEXT("Progress", "Zenquo - Progress of %1");
constexpr Text heading = ZQ_TEXT("Progress", "YOUR PROGRESS");
constexpr Text way = way_to_play_words;
constexpr Text type = ZQ_TEXT("Progress", "Game &type");
//: %1 says why, in the words of the system.
constexpr Text no_chart = ZQ_TEXT("Progress", "The chart cannot be shown: %1");
constexpr Text close = ZQ_TEXT("Progress", "Close");
constexpr Text scores_page = ZQ_TEXT("Progress", "&Scores");
constexpr Text functions_page = ZQ_TEXT("Progress", "F&unctions");
}  // namespace words

// The answers of a window that was handed none: every function not seen yet.
class NoAnswers final : public AnswerSource {
 public:
  bool read_answers(AnswerCallback, void*) const override { return false; }
};
const NoAnswers no_answers;

QComboBox* filter(const QString& name, QWidget* parent, QHBoxLayout* row) {
  auto* box = new QComboBox(parent);
  box->setObjectName(name);
  QLabel* label = report_look::caption(QString(), report_look::yellow, 10, parent);
  label->setObjectName(name + QStringLiteral("_label"));
  label->setTextFormat(Qt::AutoText);  // for the mnemonic's underline; the text is ours
  label->setBuddy(box);
  row->addWidget(label);
  row->addWidget(box);
  row->addSpacing(12);
  return box;
}

}  // namespace

ProgressWindow::ProgressWindow(const HistoryReader& history, const std::string& player_name,
                               const GameKind& start, QWidget* parent)
    : ProgressWindow(history, no_answers, player_name, start, parent) {}

ProgressWindow::ProgressWindow(const HistoryReader& history, const AnswerSource& answers,
                               const std::string& player_name, const GameKind& start, QWidget* parent)
    : QWidget(parent, Qt::Window),
      games_(read_player_games(history, player_name)),
      player_name_(player_name),
      answers_(answers) {
  setObjectName(QStringLiteral("progress_form"));
  read_as_window(*this);

  report_look::paint_ground(this);
  resize(window_width, window_height);
  setMinimumSize(560, 420);

  // The chart's page is the window as designed, pixel for pixel: the same ground and margins, at
  // the designed size, with the tabs above it.
  auto* frame = new QVBoxLayout(this);
  frame->setContentsMargins(QMargins());
  pages_ = new QTabWidget(this);
  pages_->setObjectName(QStringLiteral("progress_pages"));
  pages_->setDocumentMode(true);
  // Black words on light grey tabs, not the ground's white words.
  QPalette faces = pages_->tabBar()->palette();
  for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Button}) faces.setColor(role, QColor(236, 236, 236));
  for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText}) faces.setColor(role, Qt::black);
  pages_->tabBar()->setPalette(faces);
  frame->addWidget(pages_);
  auto* scores = new QWidget(pages_);
  scores->setObjectName(QStringLiteral("scores_page"));
  report_look::paint_ground(scores);
  auto* layout = new QVBoxLayout(scores);
  layout->setContentsMargins(style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, this),
                             style()->pixelMetric(QStyle::PM_LayoutTopMargin, nullptr, this),
                             style()->pixelMetric(QStyle::PM_LayoutRightMargin, nullptr, this),
                             style()->pixelMetric(QStyle::PM_LayoutBottomMargin, nullptr, this));
  pages_->addTab(scores, QString());
  // The Functions page reads every answer: it is made only when the player turns to it.
  functions_slot_ = new QWidget(pages_);
  functions_slot_->setObjectName(QStringLiteral("functions_slot"));
  report_look::paint_ground(functions_slot_);
  (new QVBoxLayout(functions_slot_))->setContentsMargins(QMargins());
  pages_->addTab(functions_slot_, QString());
  connect(pages_, &QTabWidget::currentChanged, this, [this](int page) {
    if (page == 1) open_functions_page();
  });
  auto* top = new QHBoxLayout;
  heading_ = report_look::heading(QString(), this);
  top->addWidget(heading_);
  top->addSpacing(16);
  QLabel* name = report_look::caption(to_qstring(player_name), report_look::white, 12, this);
  name->setObjectName(QStringLiteral("player_name_label"));
  top->addWidget(name);
  top->addStretch();
  layout->addLayout(top);

  auto* filters = new QHBoxLayout;
  game_filter_ = filter(QStringLiteral("game_filter"), this, filters);
  way_filter_ = filter(QStringLiteral("way_filter"), this, filters);
  type_filter_ = filter(QStringLiteral("type_filter"), this, filters);
  filters->addStretch();
  layout->addLayout(filters);

  std::vector<std::int16_t> codes = games_.game_codes();
  if (std::find(codes.begin(), codes.end(), start.game_code) == codes.end()) {
    codes.insert(std::upper_bound(codes.begin(), codes.end(), start.game_code), start.game_code);
  }
  for (std::int16_t code : codes) game_filter_->addItem(QString(), code);
  for (int way = calculate_value; way <= figure_formula; ++way) way_filter_->addItem(QString(), way);
  type_filter_->addItem(QString(), false);
  type_filter_->addItem(QString(), true);
  set_kind(start);

  QString why;
  chart_view_ = make_progress_chart_view(this, &why);
  if (chart_view_ != nullptr) {
    layout->addWidget(chart_view_->widget(), 1);
  } else {
    missing_ = report_look::caption(QString(), report_look::white, 10, this);
    QLabel* missing = missing_;
    missing_why_ = why;
    missing->setObjectName(QStringLiteral("chart_missing_label"));
    missing->setWordWrap(true);
    layout->addWidget(missing, 1);
  }

  sentence_ = report_look::caption(QString(), report_look::yellow, 11, this);
  sentence_->setObjectName(QStringLiteral("progress_sentence_label"));
  sentence_->setWordWrap(true);
  layout->addWidget(sentence_);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  close_ = report_look::button(QString(), QStringLiteral("close_command"), this);
  connect(close_, &QPushButton::clicked, this, &QWidget::close);
  buttons->addWidget(close_);
  layout->addLayout(buttons);

  for (QComboBox* box : {game_filter_, way_filter_, type_filter_}) {
    connect(box, &QComboBox::currentIndexChanged, this, &ProgressWindow::refresh);
  }
  setTabOrder(game_filter_, way_filter_);
  setTabOrder(way_filter_, type_filter_);
  if (chart_view_ != nullptr) {
    setTabOrder(type_filter_, chart_view_->widget());
    setTabOrder(chart_view_->widget(), close_);
  } else {
    setTabOrder(type_filter_, close_);
  }
  game_filter_->setFocus();

  word();
  const int tabs = pages_->tabBar()->sizeHint().height();
  resize(window_width, window_height + tabs);
  setMinimumSize(560, 420 + tabs);
  new WindowZoom(this, [this] { word(); });
  centre_on_screen(this, true);
}

ProgressWindow::~ProgressWindow() = default;

void ProgressWindow::open_functions_page() {
  if (functions_ != nullptr) return;
  functions_ = new FunctionsPage(answers_, player_name_, static_cast<WayToPlay>(kind().way_to_play),
                                 functions_slot_);
  functions_slot_->layout()->addWidget(functions_);
  functions_close_ = report_look::button(screen_text(words::close), QStringLiteral("functions_close_command"),
                                         functions_);
  connect(functions_close_, &QPushButton::clicked, this, &QWidget::close);
  functions_->buttons()->addWidget(functions_close_);
  // A page made after a zoom takes it too.
  if (auto* zoom = findChild<WindowZoom*>(); zoom != nullptr && zoom->factor() != 1.0) zoom->zoom_to(zoom->factor());
  // Shown at once, not when the layout comes round to it, so that the keys reach it now.
  functions_->show();
  functions_->way_filter()->setFocus();
}

GameKind ProgressWindow::kind() const {
  GameKind k;
  k.game_code = static_cast<std::int16_t>(game_filter_->currentData().toInt());
  k.way_to_play = static_cast<std::int16_t>(way_filter_->currentData().toInt());
  k.time_trial = type_filter_->currentData().toBool();
  return k;
}

void ProgressWindow::set_kind(const GameKind& k) {
  const QSignalBlocker a(game_filter_), b(way_filter_), c(type_filter_);
  game_filter_->setCurrentIndex(std::max(0, game_filter_->findData(k.game_code)));
  way_filter_->setCurrentIndex(std::max(0, way_filter_->findData(static_cast<int>(k.way_to_play))));
  type_filter_->setCurrentIndex(k.time_trial ? 1 : 0);
  if (sentence_ != nullptr) refresh();
}

std::pair<int, int> ProgressWindow::label_slots() const {
  // The labels grow with the zoom, and so does the room they take.
  const double zoom = window_zoom(this);
  const int axis = std::max(100, width() - static_cast<int>(axes_width * zoom));
  return {static_cast<int>(axis / (number_width * zoom)), static_cast<int>(axis / (date_width * zoom))};
}

void ProgressWindow::refresh() {
  const GameKind k = kind();
  shown_slots_ = label_slots();
  chart_ = make_progress_chart(games_.of_kind(k), k, shown_slots_.first, shown_slots_.second, screen_texts());
  sentence_->setText(to_qstring(chart_.sentence));
  // Before the window first shows, its layout is settled here, with every text in place: the
  // chart then lays out its lines once, at the size it opens at, rather than once now and again
  // when the window shows, and each time costs in proportion to the games.
  if (!isVisible()) layout()->activate();
  if (chart_view_ != nullptr) chart_view_->show_chart(chart_, window_zoom(this));
}

// Every word of the window in the language in use, then the chart and its sentence.
void ProgressWindow::word() {
  setWindowTitle(screen_text(words::title).arg(to_qstring(player_name_)));
  report_look::set_heading_text(heading_, screen_text(words::heading));
  const std::pair<QComboBox*, QString> labels[] = {{game_filter_, screen_text(report_text::game_filter)},
                                                   {way_filter_, screen_text(words::way)},
                                                   {type_filter_, screen_text(words::type)}};
  for (const auto& [box, text] : labels) {
    if (auto* label = findChild<QLabel*>(box->objectName() + QStringLiteral("_label"))) {
      label->setText(text);
      label->adjustSize();
    }
    // A screen reader names the box by its label, not by the value it holds.
    box->setAccessibleName(QString(text).remove(QLatin1Char('&')));
  }
  for (int i = 0; i < game_filter_->count(); ++i)
    game_filter_->setItemText(
        i, to_qstring(short_game_name(static_cast<std::int16_t>(game_filter_->itemData(i).toInt()),
                                      screen_texts())));
  for (int i = 0; i < way_filter_->count(); ++i)
    way_filter_->setItemText(i, to_qstring(way_caption(way_filter_->itemData(i).toInt(), screen_texts())));
  type_filter_->setItemText(0, screen_text(menu_text::ten_problem));
  type_filter_->setItemText(1, screen_text(menu_text::time_trial));
  if (missing_ != nullptr) missing_->setText(screen_text(words::no_chart).arg(missing_why_));
  close_->setText(screen_text(words::close));
  if (functions_close_ != nullptr) functions_close_->setText(screen_text(words::close));
  pages_->setTabText(0, screen_text(words::scores_page));
  pages_->setTabText(1, screen_text(words::functions_page));
  refresh();
}

void ProgressWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange && close_ != nullptr) word();
  QWidget::changeEvent(event);
}

void ProgressWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Only a width that changes how many labels fit needs a new chart.
  if (sentence_ != nullptr && label_slots() != shown_slots_) refresh();
}

void ProgressWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace zenquo
