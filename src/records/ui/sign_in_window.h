// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sign-in screen (`name_form`): a new player types a name, a returning player picks theirs.
#include <QWidget>

#include "app/ui/app_context.h"
#include "app/ui/language.h"
#include "records/sign_in_rules.h"

class QLineEdit;
class QListView;
class QPushButton;

namespace zenquo {

class SignInWindow final : public QWidget {
  Q_OBJECT
 public:
  explicit SignInWindow(AppContext& context);

  bool leaving() const { return leaving_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  Words words_;
  void select_on_keyboard_focus(const QEvent& event);
  void sign_in_with_typed_name();
  void sign_in_as_selected();
  void exit_clicked();
  void leave_for_board();

  AppContext& context_;
  // The rows of player_name_list_, in alphabetical order.
  const PlayerList players_;
  bool leaving_ = false;
  QLineEdit* player_name_textbox_ = nullptr;
  QPushButton* ok_button_ = nullptr;
  QListView* player_name_list_ = nullptr;
  QPushButton* exit_command_ = nullptr;
};

}  // namespace zenquo
