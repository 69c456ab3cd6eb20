// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The running program: the settings, the outside world, and which screens are open.
#include <QPointer>
#include <memory>
#include <vector>

#include "app/clock.h"
#include "app/game_settings.h"
#include "app/random_source.h"
#include "app/ui/app_context.h"
#include "records/file_answer_store.h"
#include "records/file_answer_store.h"
#include "records/file_history_store.h"

class QWidget;

namespace zenquo {

class BoardWindow;
class ClassReportWindow;
class GoodbyeWindow;
class HelpWindow;
class ProgressWindow;
class ScoreSummaryWindow;
class SignInWindow;
class SplashWindow;

class Program final : public Screens {
 public:
  // The outside world comes in: tests pass a recording sink, a clock they move by hand and
  // scripted draws. All three must outlive the program. The history is the file
  // settings.data_file_path.
  Program(SoundSink& sound, const Clock& clock, RandomSource& random);
  ~Program() override;

  // The splash, then the start-up (start_up()) once the splash is on screen.
  void start();

  void reload_board() override;
  void show_score_summary() override;
  void show_help() override;
  void show_about(QWidget* parent) override;
  void show_sign_in() override;
  void show_board_after_sign_in() override;
  void show_goodbye() override;
  void end_program() override;
  void show_progress() override;
  void show_class_report() override;

  GameSettings& settings() { return settings_; }
  AppContext& context() { return context_; }
  // The screens open now (null when closed), for tests and screenshots.
  SplashWindow* splash() const;
  SignInWindow* sign_in() const;
  BoardWindow* board() const;
  ScoreSummaryWindow* summary() const;
  HelpWindow* help() const;
  GoodbyeWindow* goodbye() const;
  ProgressWindow* progress() const;
  ClassReportWindow* class_report() const;
  bool ended() const { return ended_; }

 private:
  void open_board();
  // The start-up, once: after the splash's first paint, or before the sign-in if that is sooner.
  void finish_start_up();
  // Closes a screen that has already set its own leaving flag, forgets it, and frees it once its
  // handlers have returned.
  template <class Screen>
  void retire(QPointer<Screen>& screen);

  GameSettings settings_;
  RandomSource& random_;
  FileHistoryStore history_;
  // Every answer beside the history: written as the games go, read by My Progress.
  FileAnswerStore answers_;
  AppContext context_;
  QPointer<SplashWindow> splash_;
  QPointer<SignInWindow> sign_in_;
  QPointer<BoardWindow> board_;
  QPointer<ScoreSummaryWindow> summary_;
  QPointer<HelpWindow> help_;
  QPointer<GoodbyeWindow> goodbye_;
  QPointer<ProgressWindow> progress_;
  QPointer<ClassReportWindow> class_report_;
  // Closed screens whose deletion is still pending; they refer to the settings and the sound too.
  std::vector<QPointer<QWidget>> retired_;
  bool ended_ = false;
  bool started_up_ = false;
};

}  // namespace zenquo
