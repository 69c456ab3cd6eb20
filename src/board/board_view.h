// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the board shows: every control with the state the game reads back (visibility, caption,
// colours, pointer, enabled and checked states). The rules change this; the window only mirrors it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/colour.h"
#include "app/picture.h"
#include "app/text_catalogue.h"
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

// How a caption that is one of the board's own texts was said: the text, and what filled its
// markers, each argument either as shown (a number, a name) or itself a text. With it the caption
// can be said again in another language. Captions the board does not word itself (the numbers of
// the table, formulas, hints, solution steps) have none.
struct Wording {
  struct Argument {
    Argument(std::string shown_text) : shown(std::move(shown_text)) {}
    Argument(const Text& text_argument) : text(&text_argument) {}
    std::string shown;
    const Text* text = nullptr;  // one of the board's texts, which live as long as the program
    bool operator==(const Argument&) const = default;
  };
  const Text* text = nullptr;
  std::vector<Argument> arguments;

  bool operator==(const Wording&) const = default;
};

// The caption `wording` gives in `texts`; empty where there is no wording.
std::string say(const TextCatalogue& texts, const Wording& wording);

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
  Wording wording;  // how the caption was said, where it is one of the board's texts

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

// Puts `text`, filled with `arguments`, on `c` in the language of `texts`, and keeps its wording.
// A text argument must be one of the board's own texts, which outlive every board.
void show_text(Control& c, const TextCatalogue& texts, const Text& text,
               std::vector<Wording::Argument> arguments = {});

// The board as designed, before the load step moves anything: sizes and places in pixels
// (twips divided by 15), designed captions in the language of `texts`, fonts, colours and
// visibility.
BoardView designed_board_view(const TextCatalogue& texts);

// Calls f on every control of the board, the window's caption aside.
template <class View, class F>
void for_each_control(View& v, F f) {
  for (auto* row : {&v.puzzle_square, &v.puzzle_square_background})
    for (auto& c : *row) f(c);
  for (auto& c : v.xy_back_shape) f(c);
  for (auto* c : {&v.X_label, &v.Y_label, &v.z_label, &v.equal_sign_label, &v.Q_label, &v.Q_background_image,
                  &v.formula_label})
    f(*c);
  for (auto* row : {&v.function_choice_command, &v.function_choice_label})
    for (auto& c : *row) f(c);
  for (auto* c :
       {&v.start_image, &v.start_label, &v.start_background_panel, &v.start_dark, &v.skip_problem_command,
        &v.picture_command, &v.instruction_label, &v.correct_image, &v.incorrect_image})
    f(*c);
  for (auto& c : v.Big_red_X) f(c);
  for (auto* c : {&v.puzzle_square_yellow, &v.puzzle_square_yellow_combat}) f(*c);
  for (auto& c : v.correct_step_label) f(c);
  for (auto* c : {&v.chalk_board,
                  &v.solutions_label,
                  &v.advanced_game_over,
                  &v.advanced_well_done_label,
                  &v.game_over_face,
                  &v.game_over_label,
                  &v.status_bar_image,
                  &v.game_level_label,
                  &v.Problem_number_label,
                  &v.average_score_label,
                  &v.time_bonus,
                  &v.score_label,
                  &v.total_game_score_label,
                  &v.q_player_label,
                  &v.p_player_label,
                  &v.q_player_score_label,
                  &v.p_player_score_label,
                  &v.q_player_border_shape,
                  &v.p_player_border_shape,
                  &v.q_combat_instructions_label,
                  &v.p_combat_instructions_label,
                  &v.combat_answer_explanation})
    f(*c);
  for (auto& c : v.initial_instructions_textbox) f(c);
}

// One control in the order the board is stacked: the control it lies in (its place counts from
// that control's corner), or none for one that lies on the board itself.
struct Stacked {
  const Control* control = nullptr;
  const Control* inside = nullptr;
};

// Every control of the board from the back to the front, as every front end stacks them: later
// ones lie over earlier ones. The column backdrops go to the very back once they are sent behind
// the other controls; the chalk board and what it holds lie over everything.
std::vector<Stacked> stacking_order(const BoardView& v);

inline constexpr int board_width = 632;  // client area, pixels
inline constexpr int board_height = 408;

}  // namespace zenquo
