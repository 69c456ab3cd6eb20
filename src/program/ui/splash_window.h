// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The animated splash (`startup_form`): captions fade in from the background blue, the bulbs
// light up, and after 7.3 seconds or at any key the sign-in screen takes over.
#include <QTimer>
#include <QWidget>

#include "app/ui/app_context.h"
#include "program/splash_rules.h"

class QLabel;

namespace zenquo {

class SplashWindow final : public QWidget {
  Q_OBJECT
 public:
  // Call start_up() first; this window does the start-up steps that concern itself.
  explicit SplashWindow(AppContext& context);

  // One tick of `Timer1` (every 100 ms while the splash runs).
  void tick();
  const SplashState& state() const { return state_; }
  bool animation_running() const { return timer_.isActive(); }

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void show_state();
  void hand_over();

  AppContext& context_;
  SplashState state_;
  QTimer timer_;
  QLabel* quillory_label_black_ = nullptr;
  QLabel* quillory_label_ = nullptr;
  QLabel* title_black_label_ = nullptr;
  QLabel* title_label_ = nullptr;
  QLabel* bulb_left_ = nullptr;
  QLabel* bulb_right_ = nullptr;
  bool bulbs_drawn_ = false;
};

}  // namespace zenquo
