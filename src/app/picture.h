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

// The picture's SVG file among the game's art (src/app/ui/art): the one list both front ends draw
// from. Empty for none.
inline const char* picture_file_name(Picture picture) {
  switch (picture) {
    case Picture::plain_backing: return "plain_backing.svg";
    case Picture::yellow_backing: return "yellow_backing.svg";
    case Picture::start_button: return "start_button.svg";
    case Picture::start_panel: return "start_panel.svg";
    case Picture::correct: return "correct.svg";
    case Picture::incorrect: return "incorrect.svg";
    case Picture::red_cross: return "red_cross.svg";
    case Picture::chalk_board: return "chalk_board.svg";
    case Picture::status_bar: return "status_bar.svg";
    case Picture::smiling_face: return "smiling_face.svg";
    case Picture::question_backing: return "question_backing.svg";
    case Picture::light_bulb: return "light_bulb.svg";
    case Picture::none: break;
  }
  return "";
}

}  // namespace zenquo
