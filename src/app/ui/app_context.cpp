// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/app_context.h"

#include <QMessageBox>

#include "app/ui/keyboard_access.h"

namespace zenquo {

bool confirm_quit(QWidget* parent) {
  QMessageBox box(QMessageBox::Question, quit_question_title, quit_question_text,
                  QMessageBox::Yes | QMessageBox::No, parent);
  box.setDefaultButton(QMessageBox::No);
  show_focus_ring(box);
  return box.exec() == QMessageBox::Yes;
}

}  // namespace zenquo
