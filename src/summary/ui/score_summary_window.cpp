// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "summary/ui/score_summary_window.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>

#include "app/game_settings.h"
#include "app/history_store.h"
#include "app/sound.h"
#include "app/ui/keyboard_access.h"
#include "app/ui/language.h"
#include "app/ui/look.h"
#include "app/ui/menu_bar.h"
#include "app/ui/placement.h"
#include "app/ui/qt_values.h"
#include "app/ui/scaled_screen.h"
#include "app/ui/text_fit.h"
#include "app/ui/window_zoom.h"
#include "catalogue/catalogue.h"
#include "summary/next_game.h"
#include "summary/summary_texts.h"

namespace zenquo {

namespace {

constexpr int window_width = 632;
constexpr int window_height = 434;
constexpr int status_bar_height = 28;
constexpr int animation_interval_ms = 500;
constexpr int promotion_pause_ms = 10000;

const QColor& background = house_blue;
const QColor& yellow = house_yellow;
const QColor white(255, 255, 255);
const QColor panel_edge(96, 112, 255);

QLabel* make_label(QWidget* parent, const QString& name, const QString& caption, const QFont& f,
                   const QColor& colour) {
  auto* label = new QLabel(caption, parent);
  // Some captions carry the player's own name, which is shown as typed, never as markup.
  label->setTextFormat(Qt::PlainText);
  label->setObjectName(name);
  label->setFont(f);
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, colour);
  label->setPalette(p);
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  label->adjustSize();
  return label;
}

ShadowedLabel make_shadowed(QWidget* parent, const QString& name, const QString& shadow_name,
                            const QString& caption, const QFont& f, const QColor& colour, int left, int top) {
  ShadowedLabel s;
  // The shadow is made first so that the caption stacks above it.
  s.shadow = make_label(parent, shadow_name, caption, f, Qt::black);
  mark_as_shadow(*s.shadow);
  // A screen reader reads the caption once, not its shadow too.
  hide_from_screen_readers(*s.shadow);
  s.label = make_label(parent, name, caption, f, colour);
  s.move(left, top);
  return s;
}

ShadowedLabel make_shadowed(QWidget* parent, const QString& name, const QString& caption, const QFont& f,
                            const QColor& colour, int left, int top) {
  return make_shadowed(parent, name, name + QStringLiteral("_shadow"), caption, f, colour, left, top);
}

QFrame* make_box(QWidget* parent, const QString& name, const QRect& area, const QColor& edge, int width) {
  auto* box = new QFrame(parent);
  box->setObjectName(name);
  box->setGeometry(area);
  box->setStyleSheet(
      QStringLiteral("QFrame#%1 { border: %2px solid %3; }").arg(name).arg(width).arg(edge.name()));
  box->lower();
  return box;
}

QLabel* make_picture(QWidget* parent, const QString& name, Picture art, const QRect& area) {
  auto* picture = new QLabel(parent);
  picture->setObjectName(name);
  picture->setGeometry(area);
  ScreenScale::set_picture(picture, art);
  return picture;
}

}  // namespace

void ShadowedLabel::set_text(const QString& caption) {
  for (QLabel* l : {shadow, label}) {
    // Sized to the new text in the screen's font, not in one fitting chose for the text before.
    l->setFont(unfitted_font(l));
    l->setText(caption);
    l->adjustSize();
    fit_text(l);
  }
}

void ShadowedLabel::set_room(int width) {
  for (QLabel* l : {shadow, label}) set_text_room(l, width);
}

void ShadowedLabel::set_visible(bool visible) {
  shadow->setVisible(visible);
  label->setVisible(visible);
}

void ShadowedLabel::move(int left, int top) {
  label->move(left, top);
  shadow->move(left + 1, top + 1);
}

ScoreSummaryWindow::ScoreSummaryWindow(AppContext& context, QWidget* parent)
    : QMainWindow(parent), context_(context) {
  GameSettings& settings = context_.settings;
  build();

  // Menus; the advance button waits for the view, which knows whether the path goes on.
  refresh_menu_marks();

  // The promotion overlay waits, hidden, over the whole board.
  promotion_screen_->setGeometry(board_->rect());
  promotion_screen_->raise();
  promotion_screen_->hide();
  play_again_->setCursor(hand_cursor());

  setWindowTitle(to_qstring(window_caption(settings, context_.texts)));

  // Shown before the history file is read, so the player sees the screen at once.
  scaled_ = new ScaledScreen(this, board_, board_->size(), true);
  scaled_->hold();
  pin_to_edges();
  show();

  play_if_sound_on(context_, Cue::applause);

  // The statistics, ranks and captions of the game just played.
  if (settings.practise_weak) {
    // A practice is kept in no history: nothing to read back.
    scores_ = {settings.last_game_score};
    view_ = make_practice_summary_view(settings, context_.texts);
    setWindowTitle(to_qstring(view_.window_caption));
  } else {
    scores_ = scores_to_count(settings, context_.history.collect_game_scores(settings));
    view_ = make_summary_view(settings, scores_, context_.texts);
  }
  show_view();

  // The rank markers climb their ladders.
  animation_.emplace(view_.this_game_rank, view_.average_rank);
  animation_timer_.setInterval(animation_interval_ms);
  connect(&animation_timer_, &QTimer::timeout, this, &ScoreSummaryWindow::animation_tick);
  if (!view_.practice) animation_timer_.start();

  // The promotion overlay, when the average climbed a rank. The pause runs on a timer, so the animation and
  // the menus go on underneath the overlay.
  promotion_timer_.setSingleShot(true);
  promotion_timer_.setInterval(promotion_pause_ms);
  connect(&promotion_timer_, &QTimer::timeout, this, &ScoreSummaryWindow::end_promotion);
  if (view_.promotion) {
    show_promotion_words();
    // The buttons lie under the overlay; keep the keyboard from reaching them there too.
    play_again_->setEnabled(false);
    advance_->setEnabled(false);
    see_progress_->setEnabled(false);
    promotion_screen_->show();
    promotion_screen_->raise();
    promotion_screen_->setFocus();
    context_.sound.play(Cue::promotion);
    promotion_timer_.start();
  } else {
    end_promotion();
  }
  // Every control now stands where the view puts it at the designed size.
  scaled_->release();
}

ScoreSummaryWindow::~ScoreSummaryWindow() = default;

// In a window of another shape than the summary's the status bar spans the window's foot with
// its caption on it, and the promotion covers the whole window.
void ScoreSummaryWindow::pin_to_edges() {
  ScreenScale& scale = scaled_->scale();
  scale.pin(board_->findChild<QLabel*>(QStringLiteral("status_bar_image")), Pin::across_bottom);
  for (QLabel* label : {high_scores_.shadow, high_scores_.label}) scale.pin(label, Pin::bottom);
  scale.pin(promotion_screen_, Pin::whole_page);
}

void ScoreSummaryWindow::build() {
  setFixedSize(window_width, window_height);
  menu_bar_ =
      new GameMenuBar(menuBar(), MenuScreen::summary, [this](const MenuCommand& c) { menu_command(c); });

  board_ = new QWidget(this);
  board_->setObjectName(QStringLiteral("show_scores_form"));
  board_->setAutoFillBackground(true);
  QPalette p = board_->palette();
  p.setColor(QPalette::Window, background);
  board_->setPalette(p);
  setCentralWidget(board_);
  const int board_height = window_height - menuBar()->sizeHint().height();
  board_->resize(window_width, board_height);

  build_score_boxes();
  build_this_game_rank_panel();
  build_average_rank_panel();
  build_rank_rows();
  build_buttons();
  build_status_bar(board_height);
  build_promotion_screen(p);
}

namespace {

QFont summary_heading_font() { return make_font("Arial", 14, true); }
// How wide a caption may grow inside its box or rank panel before it must shrink.
constexpr int box_room = 184;
constexpr int panel_room = 180;
QFont caption_font() { return make_font("Arial", 10, true); }
// At this size a digit is eight pixels wide: the step between the two value positions.
QFont value_font() { return make_font("Arial", 12, true); }

}  // namespace

// The left panel: this game's score, the best score and the recent average, each in its box.
void ScoreSummaryWindow::build_score_boxes() {
  word(make_shadowed(board_, QStringLiteral("score_summary_heading"), QString(), summary_heading_font(),
                     yellow, 22, 10),
       summary_message::heading, 190);
  make_box(board_, QStringLiteral("this_game_box"), {12, 42, 200, 66}, yellow, 2);
  word(make_shadowed(board_, QStringLiteral("this_game_label"), QString(), caption_font(), yellow, 24, 48),
       summary_message::this_game_box, box_room);
  player_score_ = make_shadowed(board_, QStringLiteral("player_score"), QString(), value_font(), white,
                                value_left_designed, 74);
  // Added below the score, inside its box, where the designed summary draws nothing.
  time_note_ = make_shadowed(board_, QStringLiteral("time_note"), QString(), make_font("Arial", 8, true), yellow,
                             24, 93);
  time_note_.set_room(box_room);
  time_note_.set_visible(false);

  make_box(board_, QStringLiteral("highest_box"), {12, 116, 200, 84}, yellow, 2);
  word(
      make_shadowed(board_, QStringLiteral("your_highest_label"), QString(), caption_font(), yellow, 24, 122),
      summary_message::highest_box_1, box_room);
  word(make_shadowed(board_, QStringLiteral("score_label"), QString(), caption_font(), yellow, 24, 140),
       summary_message::highest_box_2, box_room);
  player_highest_score_ = make_shadowed(board_, QStringLiteral("player_highest_score"), QString(),
                                        value_font(), white, value_left_designed, 166);

  QFrame* average_frame = make_box(board_, QStringLiteral("average_box"), {12, 208, 200, 84}, yellow, 2);
  your_last_10_game_ = make_shadowed(board_, QStringLiteral("your_last_10_game_label"), QString(),
                                     caption_font(), yellow, 24, 214);
  ShadowedLabel average_caption =
      make_shadowed(board_, QStringLiteral("average_label"), QString(), caption_font(), yellow, 24, 232);
  word(average_caption, summary_message::average_box, box_room);
  your_last_10_game_.set_room(box_room);
  player_average_score_ = make_shadowed(board_, QStringLiteral("player_average_score"), QString(),
                                        value_font(), white, value_left_designed, 258);
  average_box_ = {average_frame, average_caption.label, average_caption.shadow};
}

// The middle panel: this game's rank.
void ScoreSummaryWindow::build_this_game_rank_panel() {
  make_box(board_, QStringLiteral("this_game_rank_panel"), {222, 8, 198, 290}, panel_edge, 1);
  word(make_shadowed(board_, QStringLiteral("rank_heading"), QString(), summary_heading_font(), yellow, 294,
                     12),
       summary_message::rank_heading, 122);
  word(make_shadowed(board_, QStringLiteral("this_game_line"), QString(), caption_font(), yellow, 236, 38),
       summary_message::this_game_line, panel_room);
  level_label_ =
      make_shadowed(board_, QStringLiteral("level_label"), QString(), caption_font(), yellow, 236, 56);
  level_number_label_ =
      make_shadowed(board_, QStringLiteral("level_number_label"), QString(), caption_font(), yellow, 236, 74);
}

// The right panel: the average's rank.
void ScoreSummaryWindow::build_average_rank_panel() {
  right_panel_ = new QWidget(board_);
  right_panel_->setObjectName(QStringLiteral("average_rank_panel"));
  right_panel_->setGeometry(428, 8, 198, 290);
  make_box(right_panel_, QStringLiteral("average_rank_frame"), {0, 0, 198, 290}, panel_edge, 1);
  word(make_shadowed(right_panel_, QStringLiteral("average_rank_heading"), QString(), summary_heading_font(),
                     yellow, 72, 4),
       summary_message::rank_heading, 122);
  rank_for_10_ = make_shadowed(right_panel_, QStringLiteral("rank_for_10_label"), QString(), caption_font(),
                               yellow, 14, 30);
}

// One ladder of ranks in each of the two rank panels.
void ScoreSummaryWindow::build_rank_rows() {
  const QFont row_font = make_font("Arial", 9, true);
  for (int k = 0; k < RankAnimation::row_count; ++k) {
    const bool average_row = k >= rank_count;
    QWidget* parent = average_row ? right_panel_ : board_;
    const int left = average_row ? 14 : 236;
    const int top = (average_row ? 94 : 102) + 24 * (k % rank_count);
    rank_rows_[static_cast<std::size_t>(k)] = make_shadowed(
        parent, QStringLiteral("rank_name_label_%1").arg(k), QStringLiteral("rank_name_background_%1").arg(k),
        to_qstring(rank_row_caption(k % rank_count, false, context_.texts)), row_font, white, left, top);
    rank_rows_[static_cast<std::size_t>(k)].set_room(panel_room);
  }
}

// PLAY_AGAIN_COMMAND keeps its designed capitals.
void ScoreSummaryWindow::build_buttons() {
  play_again_ = new QPushButton(board_);
  play_again_->setObjectName(QStringLiteral("PLAY_AGAIN_COMMAND"));
  play_again_->setGeometry(12, 308, 300, 30);
  words_.keep(play_again_, summary_message::play_again);
  connect(play_again_, &QPushButton::clicked, this, &ScoreSummaryWindow::play_again);
  advance_ = new QPushButton(board_);
  advance_->setObjectName(QStringLiteral("advance_level_command"));
  advance_->setGeometry(320, 308, 300, 30);
  words_.keep(advance_, summary_message::advance);
  advance_->setCursor(hand_cursor());
  connect(advance_, &QPushButton::clicked, this, &ScoreSummaryWindow::advance);
  QLabel* note = make_label(board_, QStringLiteral("different_level_note"), QString(),
                            make_font("Arial", 9, false), white);
  note->move(14, 346);
  // Up to the progress button beside it.
  set_text_room(note, 400);
  words_.keep(note, summary_message::different_level_note);
  // Right of the note and above the status bar, where the designed screen has only its ground.
  see_progress_ = new QPushButton(board_);
  see_progress_->setObjectName(QStringLiteral("see_progress_command"));
  see_progress_->setGeometry(420, 347, 200, 28);
  words_.keep(see_progress_, summary_message::see_progress);
  see_progress_->setCursor(hand_cursor());
  connect(see_progress_, &QPushButton::clicked, this, [this] { context_.screens.show_progress(); });
  make_keyboard_ready();
}

// Enter presses the button with the focus, as Space does; Alt+P and Alt+A press the two designed
// buttons from anywhere, without a mark in their designed captions.
void ScoreSummaryWindow::make_keyboard_ready() {
  for (QPushButton* button : {play_again_, advance_, see_progress_}) press_on_enter(*button);
  play_again_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_P));
  advance_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_A));
  play_again_->setAccessibleDescription(QStringLiteral("Alt+P"));
  advance_->setAccessibleDescription(QStringLiteral("Alt+A"));
  show_focus_ring(*this);
}

// The panels and ladders as a screen reader hears them: each box with its value, each rank panel
// with the rank earned, its ladder as the description.
void ScoreSummaryWindow::name_panels() {
  auto named = [this](const char* object_name, const QString& name, const QString& description = {}) {
    if (auto* w = findChild<QWidget*>(QString::fromLatin1(object_name))) {
      w->setAccessibleName(name.simplified());
      w->setAccessibleDescription(description);
    }
  };
  auto line = [](std::initializer_list<QString> parts) { return QStringList(parts).join(QLatin1Char(' ')); };
  auto fixed = [](const Text& caption) { return screen_text(caption); };
  QStringList ladder;
  for (const std::string& row : view_.rank_rows) ladder << to_qstring(row).simplified();
  const QString ladder_text = ladder.join(QStringLiteral(", "));
  auto rank = [&ladder](int index) {
    return index >= 0 && index < ladder.size() ? ladder[index] : QString();
  };
  named("this_game_box", line({fixed(summary_message::this_game_box), to_qstring(view_.player_score.text)}));
  named("highest_box", line({fixed(summary_message::highest_box_1), fixed(summary_message::highest_box_2),
                             to_qstring(view_.player_highest_score.text)}));
  named("average_box", line({to_qstring(view_.your_last_10_game), fixed(summary_message::average_box),
                             to_qstring(view_.player_average_score.text)}));
  named("this_game_rank_panel",
        line({fixed(summary_message::rank_heading), fixed(summary_message::this_game_line),
              to_qstring(view_.level_label), to_qstring(view_.level_number_label) + QLatin1Char(':'),
              rank(view_.this_game_rank)}),
        ladder_text);
  named("average_rank_panel",
        line({fixed(summary_message::rank_heading), to_qstring(view_.rank_for_10) + QLatin1Char(':'),
              rank(view_.average_rank)}),
        ladder_text);
}

void ScoreSummaryWindow::build_status_bar(int board_height) {
  const QRect bar(0, board_height - status_bar_height, window_width, status_bar_height);
  make_picture(board_, QStringLiteral("status_bar_image"), Picture::status_bar, bar);
  high_scores_ = make_shadowed(board_, QStringLiteral("high_scores_label"), QString(),
                               make_font("Arial", 9, true), yellow, 10, bar.top() + 6);
  high_scores_.set_room(window_width - 20);
}

// The promotion overlay, in front of everything once shown.
void ScoreSummaryWindow::build_promotion_screen(const QPalette& palette) {
  promotion_screen_ = new QWidget(board_);
  promotion_screen_->setObjectName(QStringLiteral("Promotion_screen_container"));
  promotion_screen_->setAutoFillBackground(true);
  promotion_screen_->setPalette(palette);
  promotion_screen_->setFocusPolicy(Qt::StrongFocus);
  // The overlay takes every click and key itself: nothing beneath it may act while it shows.
  promotion_screen_->setAttribute(Qt::WA_NoMousePropagation);
  promotion_screen_->installEventFilter(this);
  const QFont big = make_font("Times New Roman", 24, true, true);
  const QFont line = make_font("Times New Roman", 20, true, true);
  auto centred = [this](const QString& name, const QString& caption, const QFont& f, int top) {
    QLabel* l = make_label(promotion_screen_, name, caption, f, yellow);
    l->setWordWrap(false);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    l->setGeometry(0, top, window_width, 44);
    return l;
  };
  congratulations_ = centred(QStringLiteral("congratulations_label"), QString(), big, 40);
  words_.keep(centred(QStringLiteral("promoted_label"), QString(), line, 110), summary_message::promoted);
  old_rank_ = centred(QStringLiteral("old_rank_label"), QString(), line, 160);
  new_rank_ = centred(QStringLiteral("new_rank_label"), QString(), line, 206);
  words_.keep(centred(QStringLiteral("keep_it_up_label"), QString(), line, 280), summary_message::keep_it_up);
  make_picture(promotion_screen_, QStringLiteral("smiling_face_left"), Picture::smiling_face,
               {36, 150, 80, 80});
  make_picture(promotion_screen_, QStringLiteral("smiling_face_right"), Picture::smiling_face,
               {window_width - 116, 150, 80, 80});
}

void ScoreSummaryWindow::word(ShadowedLabel label, const Text& text, int room) {
  label.set_room(room);
  words_.keep([label, text]() mutable { label.set_text(screen_text(text)); });
}

void ScoreSummaryWindow::show_promotion_words() {
  for (const auto& [label, text] : {std::pair{congratulations_, &view_.congratulations},
                                    {old_rank_, &view_.old_rank},
                                    {new_rank_, &view_.new_rank}}) {
    label->setText(to_qstring(*text));
    fit_text(label);
  }
}

void ScoreSummaryWindow::changeEvent(QEvent* event) {
  // Another language: every caption again, and the view's words composed afresh from the same
  // scores (the history is not read again), laid out as a fresh summary in that language would be.
  if (event->type() == QEvent::LanguageChange && animation_) {
    scaled_->redo([this] {
      words_.again();
      view_ = view_.practice ? make_practice_summary_view(context_.settings, context_.texts)
                             : make_summary_view(context_.settings, scores_, context_.texts);
      show_view();
      show_rank_rows();
      show_promotion_words();
    });
    setWindowTitle(to_qstring(view_.practice ? view_.window_caption
                                             : window_caption(context_.settings, context_.texts)));
  }
  QMainWindow::changeEvent(event);
}

void ScoreSummaryWindow::show_view() {
  name_panels();
  for (int k = 0; k < RankAnimation::row_count; ++k) {
    rank_rows_[static_cast<std::size_t>(k)].set_text(
        to_qstring(view_.rank_rows[static_cast<std::size_t>(k % rank_count)]));
  }
  high_scores_.set_text(to_qstring(view_.high_scores));
  level_label_.set_text(to_qstring(view_.level_label));
  level_number_label_.set_text(to_qstring(view_.level_number_label));

  auto show_value = [](ShadowedLabel& label, const ValueBox& box, int top) {
    label.set_text(to_qstring(box.text));
    label.move(box.left, top);
  };
  show_value(player_score_, view_.player_score, player_score_.label->y());
  time_note_.set_text(to_qstring(view_.time_note));
  time_note_.set_visible(!view_.time_note.empty());
  show_value(player_highest_score_, view_.player_highest_score, player_highest_score_.label->y());
  your_last_10_game_.set_text(to_qstring(view_.your_last_10_game));
  rank_for_10_.set_text(to_qstring(view_.rank_for_10));

  right_panel_->setVisible(view_.average_shown);
  for (QWidget* w : average_box_) w->setVisible(view_.average_shown);
  your_last_10_game_.set_visible(view_.average_shown);
  player_average_score_.set_visible(view_.average_shown);
  if (view_.average_shown)
    show_value(player_average_score_, view_.player_average_score, player_average_score_.label->y());
  if (view_.practice) show_practice();
}

void ScoreSummaryWindow::show_rank_rows() {
  for (int k = 0; k < RankAnimation::row_count; ++k) {
    rank_rows_[static_cast<std::size_t>(k)].set_visible(!view_.practice && animation_->row_shown(k));
  }
  mark_earned_ranks();
}

// The rank earned blinks on its ladder; in high contrast it is also underlined and yellow, so
// that it stands out while it shows and not by its blinking alone.
void ScoreSummaryWindow::mark_earned_ranks() {
  const bool marked = look_in_use() == Look::high_contrast;
  for (int k = 0; k < RankAnimation::row_count; ++k) {
    const bool earned = k < rank_count ? k == view_.this_game_rank : k - rank_count == view_.average_rank;
    QLabel* row = rank_rows_[static_cast<std::size_t>(k)].label;
    const bool underline = marked && earned;
    if (row->font().underline() != underline) {
      QFont font = row->font();
      font.setUnderline(underline);
      row->setFont(font);
    }
    const QColor colour = underline ? yellow : white;
    if (row->palette().color(QPalette::WindowText) != colour && !(marked && !earned)) {
      QPalette p = row->palette();
      p.setColor(QPalette::WindowText, colour);
      row->setPalette(p);
    }
  }
}

// A practice has no rank and no best score of its own: their boxes and ladder go, and what stays
// is the score, the practice's name and the functions it drew.
void ScoreSummaryWindow::show_practice() {
  QStringList gone{QStringLiteral("highest_box"),  QStringLiteral("your_highest_label"),
                   QStringLiteral("score_label"),  QStringLiteral("player_highest_score"),
                   QStringLiteral("rank_heading"), QStringLiteral("this_game_line")};
  for (const QString& name : gone) {
    for (QWidget* w :
         {board_->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly),
          board_->findChild<QWidget*>(name + QStringLiteral("_shadow"), Qt::FindDirectChildrenOnly)}) {
      if (w) w->hide();
    }
  }
  for (int k = 0; k < rank_count; ++k) rank_rows_[static_cast<std::size_t>(k)].set_visible(false);
}

void ScoreSummaryWindow::animation_tick() {
  animation_->tick();
  show_rank_rows();
}

bool ScoreSummaryWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched != promotion_screen_) return QMainWindow::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease: event->accept(); return true;
    default: return false;
  }
}

void ScoreSummaryWindow::end_promotion() {
  promotion_timer_.stop();
  promotion_screen_->hide();
  play_again_->setEnabled(true);
  advance_->setEnabled(view_.advance_enabled);
  see_progress_->setEnabled(true);
  setTabOrder(play_again_, advance_);
  setTabOrder(advance_, see_progress_);
  play_again_->setFocus();
}

void ScoreSummaryWindow::play_again() {
  play_if_sound_on(context_, Cue::click);
  leaving_ = true;
  context_.screens.reload_board();
}

void ScoreSummaryWindow::advance() {
  GameSettings& settings = context_.settings;
  play_if_sound_on(context_, Cue::click);
  const GameStep current{settings.game_code, settings.way_to_play};
  const GameStep next = recommend_next_game(current);
  // The message keeps the game's carriage returns; a message box breaks lines only at "\n".
  QString message = to_qstring(advance_message(current, next, context_.texts));
  message.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  QMessageBox box(QMessageBox::Information, screen_text(summary_message::advance_box_title), message,
                  QMessageBox::Ok | QMessageBox::Cancel, this);
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(QMessageBox::Ok);
  zoom_box(box, this);
  if (box.exec() != QMessageBox::Ok) return;
  settings.way_to_play = next.way_to_play;
  settings.game_code = next.game_code;
  leaving_ = true;
  context_.screens.reload_board();
}

void ScoreSummaryWindow::refresh_menu_marks() {
  refresh_menus(context_.settings, menu_state_);
  menu_bar_->apply(menu_state_);
}

void ScoreSummaryWindow::menu_command(const MenuCommand& command) {
  carry_out_menu_command(context_, this, command,
                         {.leave_for_reload = [this] { leaving_ = true; },
                          .refresh_marks = [this] { refresh_menu_marks(); },
                          .exit = [this] { exit_command(); },
                          .screen_size = [this](MenuCommand::Kind kind) { scaled_->command(kind); }});
}

void ScoreSummaryWindow::exit_command() {
  // Yes shows the goodbye screen over the summary, which stays open beneath it.
  if (confirm_quit(this)) context_.screens.show_goodbye();
}

void ScoreSummaryWindow::closeEvent(QCloseEvent* event) {
  if (!close_or_ask_to_quit(*this, *event, leaving_, context_.screens)) return;
  animation_timer_.stop();
  promotion_timer_.stop();
}

}  // namespace zenquo
