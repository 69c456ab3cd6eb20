// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's artwork by name, so that rules can say which picture a control shows without knowing
// how it is drawn. The drawings themselves belong to the windows (app/ui/look.h).

namespace zenquo {

enum class Picture {
  none,
  plain_backing,   // always_black_background: the frame behind a square
  yellow_backing,  // puzzle_square_background_yellow: the hidden column's frames
  start_button,
  start_panel,
  correct,
  incorrect,
  red_cross,
  chalk_board,
  status_bar,
  smiling_face,
  question_backing,
  light_bulb,  // the splash and the sign-in screen
};

}  // namespace zenquo
