// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the board shows: every control with the state the game reads back (visibility, caption,
// colours, pointer, enabled and checked states). The rules change this; the window only mirrors it.
#include <array>
#include <cstdint>
#include <string>

#include "app/colour.h"
#include "app/picture.h"
#include "catalogue/problem.h"

namespace zenquo {

// puzzle_square(0) to (28): the x, y and z rows of the problem table, then the answer squares.
inline constexpr int puzzle_square_count = last_answer_square + 1;

// Big_red_X(k), k = 1..5, covers the k-th answer square, like answer_values(k).
inline constexpr int answer_square(int k) { return first_answer_square + k - 1; }
inline constexpr int answer_position(int square) { return square - first_answer_square + 1; }

inline constexpr Rgb black{0, 0, 0};
inline constexpr Rgb red{255, 0, 0};
inline constexpr Rgb blue{0, 0, 255};
inline constexpr Rgb yellow{255, 255, 0};
inline constexpr Rgb cyan{0, 255, 255};
inline constexpr Rgb grey_out{200, 200, 200};     // a wrong formula choice
inline constexpr Rgb shut_out{224, 224, 224};     // a Combat player who may not buzz in
inline constexpr Rgb player_text{255, 255, 255};  // a Combat player's name and score on black
inline constexpr Rgb shut_out_text{64, 64, 64};   // ... and on the grey of shut_out

// The mouse pointer over a control. Over an answer square it is the square's clickable state.
enum class Pointer { arrow, hand, no_drop, hourglass };

enum class ControlKind { label, image, shape, check_box, button, text_box, panel };

struct Control {
  ControlKind kind = ControlKind::label;
  bool visible = false;
  std::string caption;
  int left = 0, top = 0, width = 0, height = 0;  // pixels
  Rgb fore = black;
  Rgb back = cyan;
  bool transparent = true;  // labels: no background of their own
  bool enabled = true;
  bool checked = false;
  Pointer pointer = Pointer::arrow;
  std::string font_family = "Arial";
  double font_size = 9.75;
  bool bold = true;
  bool italic = false;
  bool centred = false;
  Picture picture = Picture::none;

  bool operator==(const Control&) const = default;
};

struct BoardView {
  std::string caption;  // the window caption
  Pointer board_pointer = Pointer::arrow;
  bool key_preview = false;  // Q and P reach the Combat game only while this is on
  bool chalk_board_in_front = false;
  bool backdrops_behind = false;  // the column backdrops sent behind the other controls

  std::array<Control, puzzle_square_count> puzzle_square;
  std::array<Control, puzzle_square_count> puzzle_square_background;
  std::array<Control, column_count> xy_back_shape;
  Control X_label, Y_label, z_label;
  Control equal_sign_label, Q_label, Q_background_image;
  Control formula_label;
  std::array<Control, 5> function_choice_command;
  std::array<Control, 5> function_choice_label;
  Control start_image, start_label, start_background_panel, start_dark;
  Control skip_problem_command;
  // Not of the designed board: opens the picture of the function once the solution shows.
  Control picture_command;
  Control instruction_label;
  Control correct_image, incorrect_image;
  std::array<Control, answer_square_count + 1> Big_red_X;  // elements 1 to 5: k covers answer_square(k)
  Control puzzle_square_yellow, puzzle_square_yellow_combat;
  std::array<Control, 6> correct_step_label;
  Control chalk_board, solutions_label;
  Control advanced_game_over, advanced_well_done_label, game_over_face, game_over_label;
  Control status_bar_image;
  Control game_level_label, Problem_number_label, average_score_label, time_bonus, score_label,
      total_game_score_label;
  Control q_player_label, p_player_label, q_player_score_label, p_player_score_label;
  Control q_player_border_shape, p_player_border_shape;
  Control q_combat_instructions_label, p_combat_instructions_label;
  Control combat_answer_explanation;
  std::array<Control, 3> initial_instructions_textbox;

  bool operator==(const BoardView&) const = default;
};

// The board as designed, before the load step moves anything: sizes and places in pixels
// (twips divided by 15), designed captions, fonts, colours and visibility.
BoardView designed_board_view();

inline constexpr int board_width = 632;  // client area, pixels
inline constexpr int board_height = 408;

}  // namespace zenquo
