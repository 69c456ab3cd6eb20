// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Answers the modal message boxes a window opens during a test, and keeps what each box showed.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <vector>

namespace zenquo::testing {

struct SeenBox {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
  QMessageBox::StandardButton default_button = QMessageBox::NoButton;
};

class MessageBoxAnswerer {
 public:
  // `while_open` runs while the box is open, just before it is answered.
  explicit MessageBoxAnswerer(QMessageBox::StandardButton answer, std::function<void()> while_open = {})
      : answer_(answer), while_open_(std::move(while_open)) {
    // Polls instead of firing once: the box opens only when the window under test gets to it.
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { answer_open_box(); });
    timer_.start();
  }

  std::vector<SeenBox> seen;

 private:
  void answer_open_box() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    SeenBox s;
    s.title = box->windowTitle();
    s.text = box->text();
    s.icon = box->icon();
    s.buttons = box->standardButtons();
    s.default_button =
        box->defaultButton() ? box->standardButton(box->defaultButton()) : QMessageBox::NoButton;
    seen.push_back(s);
    if (while_open_) while_open_();
    if (QAbstractButton* button = box->button(answer_)) {
      button->click();
    } else {
      box->reject();
    }
  }

  QMessageBox::StandardButton answer_;
  std::function<void()> while_open_;
  QTimer timer_;
};

}  // namespace zenquo::testing
