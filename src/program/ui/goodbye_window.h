// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The last screen of every run (`Good_bye_form`). Its title bar has no buttons: the only way out
// is its Exit button, which ends the program.
#include <QWidget>

#include "app/ui/app_context.h"

namespace zenquo {

class GoodbyeWindow final : public QWidget {
  Q_OBJECT
 public:
  explicit GoodbyeWindow(AppContext& context);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void exit_clicked();

  AppContext& context_;
  bool leaving_ = false;
};

}  // namespace zenquo
