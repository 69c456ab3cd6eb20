// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/ui/board_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <algorithm>
#include <vector>

#include "app/game_settings.h"
#include "app/history_store.h"
#include "app/ui/language.h"
#include "app/ui/menu_bar.h"
#include "app/ui/placement.h"
#include "app/ui/window_zoom.h"
#include "app/ui/scaled_screen.h"
#include "board/board_keys.h"
#include "board/read_aloud.h"
#include "board/ui/board_accessibility.h"
#include "board/ui/board_canvas.h"
#include "board/ui/board_speaker.h"
#include "board/ui/read_aloud_button.h"
#include "picture/function_picture.h"
#include "picture/ui/picture_window.h"

namespace zenquo {

BoardWindow::BoardWindow(AppContext& context, QWidget* parent)
    : QMainWindow(parent),
      context_(context),
      game_(context.settings, context.sound, context.clock, context.random, context.history, context.texts,
            context.answers) {
  setAttribute(Qt::WA_DeleteOnClose, false);
  setWindowFlag(Qt::WindowMaximizeButtonHint, false);
  // Every key reaches the board's rules (the Q and P buzz-ins of the Combat game).
  setFocusPolicy(Qt::StrongFocus);
  canvas_ = new BoardCanvas(this);
  setCentralWidget(canvas_);
  keep_keys_on_board();
  accessibility_ = new BoardAccessibility(*canvas_, game_, context.settings, context.texts);
  menu_bar_ =
      new GameMenuBar(menuBar(), MenuScreen::board, [this](const MenuCommand& c) { menu_command(c); });

  connect(canvas_, &BoardCanvas::start_clicked, this, [this] {
    game_.click_start();
    after_event();
  });
  connect(canvas_, &BoardCanvas::start_pressed, this, [this] {
    game_.press_start();
    after_event();
  });
  connect(canvas_, &BoardCanvas::start_moved, this, [this](int x, int y) {
    game_.move_over_start(x, y);
    after_event();
  });
  connect(canvas_, &BoardCanvas::square_clicked, this, [this](int i) {
    game_.click_square(i);
    after_event();
  });
  connect(canvas_, &BoardCanvas::square_pressed, this, [this](int i) {
    game_.press_square(i);
    after_event();
  });
  connect(canvas_, &BoardCanvas::square_moved, this, [this](int i, int x, int y) {
    game_.move_over_square(i, x, y);
    after_event();
  });
  connect(canvas_, &BoardCanvas::choice_clicked, this, [this](int i) {
    game_.click_formula_choice(i);
    after_event();
  });
  connect(canvas_, &BoardCanvas::skip_clicked, this, [this] {
    game_.click_skip();
    after_event();
  });
  connect(canvas_, &BoardCanvas::picture_clicked, this, &BoardWindow::open_picture);
  // Made before the screen is scaled, at its designed place, as the canvas's own controls are.
  speaker_ = &BoardSpeaker::shared();
  speaker_installed_ = BoardSpeaker::shared().installed();
  read_aloud_button_ = new ReadAloudButton(canvas_);
  connect(read_aloud_button_, &ReadAloudButton::clicked, this, &BoardWindow::read_aloud);
  connect(canvas_, &BoardCanvas::player_panel_clicked, this, [this] {
    game_.click_player_panel();
    after_event();
  });

  timer1_ = new QTimer(this);
  timer1_->setObjectName(QStringLiteral("Timer1"));
  timer1_->setInterval(100);
  timer2_ = new QTimer(this);
  timer2_->setObjectName(QStringLiteral("Timer2"));
  timer2_->setInterval(100);
  connect(timer1_, &QTimer::timeout, this, &BoardWindow::timer1_tick);
  connect(timer2_, &QTimer::timeout, this, &BoardWindow::timer2_tick);

  game_.load();
  sync();
  adjustSize();
  setFixedSize(sizeHint());
  scaled_ = new ScaledScreen(this, canvas_, QSize(board_width, board_height), true);
  canvas_->use_scale(&scaled_->scale());
  pin_status_bar();
  timer1_->start();
  timer2_->start();
}

BoardWindow::~BoardWindow() = default;

// In a window wider or taller than the board's shape the board is drawn centred on its own
// ground, and the status bar spans the window's foot with its captions on it.
void BoardWindow::pin_status_bar() {
  const BoardView& v = game_.view();
  ScreenScale& scale = scaled_->scale();
  scale.pin(canvas_->widget_for(v.status_bar_image, v), Pin::across_bottom);
  for (const Control* caption : {&v.game_level_label, &v.Problem_number_label, &v.average_score_label,
                                 &v.time_bonus, &v.score_label, &v.total_game_score_label})
    scale.pin(canvas_->widget_for(*caption, v), Pin::bottom);
}

void BoardWindow::timer1_tick() {
  game_.timer1_tick();
  after_event();
}

void BoardWindow::timer2_tick() {
  game_.timer2_tick();
  after_event();
}

void BoardWindow::sync() {
  const BoardView& view = game_.view();
  canvas_->sync(view);
  // The button stands beside the Picture button and comes with it, once the worked solution
  // shows: before that the board shows exactly its designed controls, and R reads aloud.
  read_aloud_button_->follow(speaker_installed_ && game_.state().shows.picture_button &&
                             !read_aloud_text(game_.state(), context_.texts).empty());
  accessibility_->update();
  const QString caption = QString::fromStdString(view.caption);
  if (windowTitle() != caption) setWindowTitle(caption);
  menu_bar_->apply(game_.menus());
}

void BoardWindow::after_event() {
  sync();
  const std::vector<BoardOutcome> outcomes = game_.take_outcomes();
  say_what_was_not_saved(outcomes);
  for (BoardOutcome outcome : outcomes) {
    switch (outcome) {
      case BoardOutcome::open_score_summary:
        timer1_->stop();
        timer2_->stop();
        context_.screens.show_score_summary();
        return;  // this window is on its way out
      case BoardOutcome::board_reloaded: centre_on_screen(this, true); break;
      case BoardOutcome::result_not_saved:
      case BoardOutcome::answers_not_saved: break;
    }
  }
}

// Once, at the game's end: a result and answers that were both lost are said in one box.
void BoardWindow::say_what_was_not_saved(const std::vector<BoardOutcome>& outcomes) {
  auto raised = [&outcomes](BoardOutcome o) {
    return std::find(outcomes.begin(), outcomes.end(), o) != outcomes.end();
  };
  const bool result_lost = raised(BoardOutcome::result_not_saved);
  const bool answers_lost = raised(BoardOutcome::answers_not_saved);
  if (result_lost && answers_lost) {
    warn(this, screen_text(not_saved_title_words),
         screen_text(not_saved_message_words) + QStringLiteral("\n\n") +
             screen_text(answers_not_saved_message));
  } else if (result_lost) {
    warn(this, screen_text(not_saved_title_words), screen_text(not_saved_message_words));
  } else if (answers_lost) {
    warn(this, screen_text(answers_not_saved_title), screen_text(answers_not_saved_message));
  }
}

void BoardWindow::menu_command(const MenuCommand& command) {
  carry_out_menu_command(context_, this, command,
                         {.leave_for_reload = [this] { stop_for_closing(); },
                          // Sound: the game goes on, only the check marks change.
                          .refresh_marks =
                              [this] {
                                refresh_menus(context_.settings, game_.menus());
                                menu_bar_->apply(game_.menus());
                              },
                          .exit = [this] { exit_command(); },
                          .screen_size = [this](MenuCommand::Kind kind) { scaled_->command(kind); }});
}

void BoardWindow::exit_command() {
  if (!confirm_quit(this)) return;
  stop_for_closing();
  close();
  context_.screens.show_goodbye();
}

void BoardWindow::closeEvent(QCloseEvent* event) {
  close_or_ask_to_quit(*this, *event, game_.state().reloading, context_.screens,
                       [this] { stop_for_closing(); });
}

void BoardWindow::changeEvent(QEvent* event) {
  // Another language: the board draws the same state again in it, every caption at once.
  if (event->type() == QEvent::LanguageChange) {
    game_.retranslate();
    accessibility_->name_controls();
    sync();
  }
  QMainWindow::changeEvent(event);
}

bool BoardWindow::event(QEvent* event) {
  // Any modal box over the board (the quit question, About, "Score Not Saved") blocks it: the game
  // stands still behind the box, so answering No finds every clock where it was.
  if (event->type() == QEvent::WindowBlocked) {
    game_.pause();
  } else if (event->type() == QEvent::WindowUnblocked) {
    game_.resume();
  }
  return QMainWindow::event(event);
}

void BoardWindow::stop_for_closing() {
  game_.begin_reload();
  timer1_->stop();
  timer2_->stop();
}

void BoardWindow::read_aloud() {
  read_board_aloud(game_.state(), context_.texts, *speaker_);
  // The first use loads the speech module: without an engine the button goes.
  if (speaker_ == &BoardSpeaker::shared() && speaker_installed_ && !BoardSpeaker::shared().installed()) {
    speaker_installed_ = false;
    sync();
  }
}

void BoardWindow::use_speaker(Speaker& speaker, bool installed) {
  speaker_ = &speaker;
  speaker_installed_ = installed;
  sync();
}

void BoardWindow::open_picture() {
  // The picture belongs to a problem that is over: its solution shows, its clock stands.
  const BoardState& s = game_.state();
  if (!s.shows.picture_button || s.clock_running) return;
  auto* window = new PictureWindow(picture_of_problem(game_.problem_settings(), s.problem, s.shows.table,
                                                      s.shows.wrong_variant, context_.texts),
                                   this);
  window->show();
}

void BoardWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_V) {
    open_picture();
    return;
  }
  if (event->key() == Qt::Key_R && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
    read_aloud();
    return;
  }
  if (const auto key = board_key(*event)) {
    game_.press_key(*key);
    after_event();
  }
  QMainWindow::keyPressEvent(event);
}

// The keys with Ctrl, Alt or Meta belong to the menus and the window (Ctrl+0 is not 0); Enter and
// Space reach the rules as characters of their own.
std::optional<char32_t> BoardWindow::board_key(const QKeyEvent& event) {
  if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return std::nullopt;
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return enter_key;
    case Qt::Key_Space: return space_key;
    default: break;
  }
  const QString text = event.text();
  if (text.isEmpty()) return std::nullopt;
  return text.at(0).unicode();
}

// The check boxes and buttons of the board never take the focus from the board itself, so every
// key, Space and Enter too, reaches the rules (a focused button would take Space as its own click).
void BoardWindow::keep_keys_on_board() {
  for (QWidget* w : canvas_->findChildren<QWidget*>()) w->setFocusPolicy(Qt::NoFocus);
}

}  // namespace zenquo
