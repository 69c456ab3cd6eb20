// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/ui/read_aloud_button.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>

#include "board/ui/board_canvas.h"

namespace zenquo {

ReadAloudButton::ReadAloudButton(BoardCanvas* canvas) : QObject(canvas), canvas_(canvas) {
  button_ = new QPushButton(canvas);
  button_->setObjectName(QStringLiteral("read_aloud_command"));
  // The look of the Picture button beside it, so that it reads as one of the board's own.
  if (const QPushButton* picture = canvas->picture_button()) {
    button_->setFont(picture->font());
    button_->setStyleSheet(picture->styleSheet());
    button_->setCursor(picture->cursor());
    button_->setPalette(picture->palette());
  }
  button_->setFocusPolicy(Qt::NoFocus);
  button_->setGeometry(designed_place);
  button_->hide();
  connect(button_, &QPushButton::clicked, this, &ReadAloudButton::clicked);
}

void ReadAloudButton::follow(bool offered) {
  // Worded afresh each time, so that it follows a change of language with the board.
  const QString caption = QCoreApplication::translate("ReadAloudButton", "Read aloud");
  if (button_->text() != caption) button_->setText(caption);
  bool free = offered;
  const QRect place = button_->geometry();
  const QRect page = canvas_->rect();
  for (const QObject* child : canvas_->children()) {
    const auto* w = qobject_cast<const QWidget*>(child);
    if (!free) break;
    if (w == nullptr || w == button_ || w->isHidden()) continue;
    // The board's own ground lies under everything; only what stands on it counts.
    if (w->geometry().contains(page)) continue;
    if (w->geometry().intersects(place)) free = false;
  }
  button_->setVisible(free);
}

}  // namespace zenquo
