// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/ui/program.h"

#include <QApplication>
#include <QMessageBox>

#include "app/ui/keyboard_access.h"
#include "app/ui/language.h"
#include "app/ui/menu_bar.h"
#include "app/ui/window_zoom.h"
#include "app/version.h"
#include "board/ui/board_window.h"
#include "help/ui/help_window.h"
#include "program/program_texts.h"
#include "program/startup.h"
#include "program/ui/after_first_paint.h"
#include "program/ui/goodbye_window.h"
#include "program/ui/splash_window.h"
#include "records/answer_file.h"
#include "records/ui/sign_in_window.h"
#include "summary/progress.h"
#include "summary/ui/class_report_window.h"
#include "summary/ui/progress_window.h"
#include "summary/ui/score_summary_window.h"

namespace zenquo {

Program::Program(SoundSink& sound, const Clock& clock, RandomSource& random)
    : random_(random),
      answers_(answer_file_path(history_.path())),
      context_{settings_, sound, clock, random, *this, history_, answers_} {
  settings_.time_allowance = kept_time_allowance();
}

Program::~Program() {
  // Windows go before the settings and the sound they refer to, also those closed screens that
  // no event loop has got round to deleting yet.
  for (QWidget* w : std::initializer_list<QWidget*>{class_report_, progress_, goodbye_, help_, summary_,
                                                    board_, sign_in_, splash_}) {
    delete w;
  }
  for (const QPointer<QWidget>& w : retired_) delete w.data();
}

SplashWindow* Program::splash() const { return splash_; }
SignInWindow* Program::sign_in() const { return sign_in_; }
BoardWindow* Program::board() const { return board_; }
ScoreSummaryWindow* Program::summary() const { return summary_; }
HelpWindow* Program::help() const { return help_; }
GoodbyeWindow* Program::goodbye() const { return goodbye_; }
ProgressWindow* Program::progress() const { return progress_; }
ClassReportWindow* Program::class_report() const { return class_report_; }

template <class Screen>
void Program::retire(QPointer<Screen>& screen) {
  QWidget* closing = screen;
  if (!closing) return;
  screen.clear();
  closing->close();
  // Not deleted here: the hand-over usually runs inside one of the closing screen's handlers.
  closing->deleteLater();
  std::erase_if(retired_, [](const QPointer<QWidget>& w) { return w.isNull(); });
  retired_.emplace_back(closing);
}

void Program::start() {
  splash_ = new SplashWindow(context_);
  splash_->show();
  // The splash needs nothing of the start-up, which reads the whole history for its known
  // players: it runs once the splash is on screen, or at once when the sign-in comes first.
  new AfterFirstPaint(*splash_, [this] { finish_start_up(); });
}

void Program::finish_start_up() {
  if (started_up_) return;
  started_up_ = true;
  start_up(settings_, random_, history_);
}

void Program::show_sign_in() {
  finish_start_up();
  retire(splash_);
  sign_in_ = new SignInWindow(context_);
  sign_in_->show();
}

void Program::show_board_after_sign_in() {
  retire(sign_in_);
  open_board();
}

void Program::open_board() {
  board_ = new BoardWindow(context_);
  board_->show();
}

void Program::reload_board() {
  retire(board_);
  retire(summary_);
  open_board();
}

void Program::show_score_summary() {
  retire(board_);
  retire(summary_);
  summary_ = new ScoreSummaryWindow(context_);
  summary_->show();
}

void Program::show_help() {
  if (help_) {
    help_->raise();
    help_->activateWindow();
    return;
  }
  // A window of its own, so it stays open across the hand-over between board and summary.
  help_ = new HelpWindow(context_);
  help_->setAttribute(Qt::WA_DeleteOnClose);
  help_->show();
}

void Program::show_about(QWidget* parent) {
  QMessageBox box(QMessageBox::Information, screen_text(about_text::title),
                  screen_text(about_text::body).arg(QStringLiteral(ZENQUO_VERSION)), QMessageBox::Ok, parent);
  show_focus_ring(box);
  zoom_box(box, parent);
  box.exec();
}

void Program::show_progress() {
  // Opened afresh each time: the history has grown by a game, and the filters start at the game
  // in the settings now.
  delete progress_.data();
  progress_ = new ProgressWindow(history_, answers_, settings_.player_name, kind_of(settings_));
  progress_->setAttribute(Qt::WA_DeleteOnClose);
  progress_->show();
}

void Program::show_class_report() {
  delete class_report_.data();
  class_report_ = new ClassReportWindow({&history_}, {answer_file_path(history_.path())});
  class_report_->setAttribute(Qt::WA_DeleteOnClose);
  class_report_->show();
}

void Program::show_goodbye() {
  // A screen left open beneath the goodbye screen (the sign-in screen, the summary) can ask the
  // quit question again; there is still only one goodbye screen.
  if (!goodbye_) goodbye_ = new GoodbyeWindow(context_);
  goodbye_->show();
  goodbye_->raise();
}

void Program::end_program() {
  ended_ = true;
  // Every screen closes without a question: each one's own flag says it is leaving.
  QApplication::exit(0);
}

}  // namespace zenquo
