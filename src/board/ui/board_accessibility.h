// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board for screen readers. The squares and the start button get accessible interfaces of
// their own (name, role, state and a press action that is the same as a click); the other widgets
// get accessible names and descriptions; what changes after an event is announced, each line as a
// notification of its own. Every word comes from the board's rules (board/board_speech.h), never
// from the painting.
#include <QObject>
#include <QString>
#include <QStringList>
#include <array>

#include "app/game_settings.h"
#include "board/board_game.h"

class QWidget;

namespace zenquo {

class BoardCanvas;

class BoardAccessibility : public QObject {
  Q_OBJECT
 public:
  BoardAccessibility(BoardCanvas& canvas, const BoardGame& game, const GameSettings& settings,
                     const TextCatalogue& texts);

  // Names and describes the controls whose words never change within a language; again after a
  // change of language.
  void name_controls();

  // After every event: names and states follow the board, and what changed is announced.
  void update();

  // The live region: an unpainted, one-pixel widget that holds the announcements of the last
  // minute, each an unpainted notification named with one line, oldest first.
  QWidget* live_region() const { return live_region_; }

  // For the accessible interfaces of the painted controls; `item` is a square's index or one of
  // the items below.
  static constexpr int start_item = 100;
  static constexpr int notification_item = 101;
  QString name_of(int item) const;
  QString description_of(int item) const;
  bool takes_press(int item) const;
  bool pressed(int item) const;
  // The keys that press it: Enter and Space for the start button, the digit of an answer square.
  QStringList keys_of(int item) const;
  void press(int item);

 signals:
  // Each announcement as it is made, beside the accessibility event that carries it.
  void announced(const QString& text);

 private:
  void name_real_widgets();
  void announce(const QStringList& lines);
  bool hints() const;

  BoardCanvas& canvas_;
  const BoardGame& game_;
  const GameSettings& settings_;
  const TextCatalogue& texts_;
  QWidget* live_region_ = nullptr;
  BoardState last_;
  std::array<QString, puzzle_square_count + 1> last_names_;  // the squares, then the start button
  std::array<bool, puzzle_square_count + 1> last_press_{};
};

}  // namespace zenquo
