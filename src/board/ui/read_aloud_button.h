// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Read aloud button, an addition to the designed board: beside the Picture button, in the
// house look of that button, and shown only while nothing of the board is drawn where it stands.
#include <QObject>
#include <QRect>

class QPushButton;

namespace zenquo {

class BoardCanvas;

class ReadAloudButton : public QObject {
  Q_OBJECT
 public:
  // Beside the Picture button, with the same gap the designed board leaves between its buttons.
  static constexpr QRect designed_place{108, 352, 96, 25};

  explicit ReadAloudButton(BoardCanvas* canvas);
  QPushButton* button() const { return button_; }
  // Shown while `offered` (the board has something to read and a speaker is installed) and no
  // other control of the board is on show where it stands.
  void follow(bool offered);

 signals:
  void clicked();

 private:
  BoardCanvas* canvas_;
  QPushButton* button_;
};

}  // namespace zenquo
