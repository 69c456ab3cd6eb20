// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/board_view.h"

#include <algorithm>
#include <iterator>

#include "app/number_text.h"
#include "board/board_texts.h"

namespace zenquo {

std::string say(const TextCatalogue& texts, const Wording& wording) {
  if (wording.text == nullptr) return {};
  std::vector<std::string> shown;
  for (const Wording::Argument& a : wording.arguments)
    shown.push_back(a.text ? texts.text(*a.text) : a.shown);
  std::string pattern = texts.text(*wording.text);
  // No text of the board takes more than three arguments.
  switch (shown.size()) {
    case 0: return fill(pattern, {});
    case 1: return fill(pattern, {shown[0]});
    case 2: return fill(pattern, {shown[0], shown[1]});
    default: return fill(pattern, {shown[0], shown[1], shown[2]});
  }
}

void show_text(Control& c, const TextCatalogue& texts, const Text& text,
               std::vector<Wording::Argument> arguments) {
  c.wording = Wording{&text, std::move(arguments)};
  c.caption = say(texts, c.wording);
}

namespace {

namespace words = board_words;

constexpr int twips(int t) { return t / 15; }

Control label(int left, int top, int width, int height, std::string caption = {}) {
  Control c;
  c.kind = ControlKind::label;
  c.left = left;
  c.top = top;
  c.width = width;
  c.height = height;
  c.caption = std::move(caption);
  return c;
}

Control picture(Picture p, int left, int top, int width, int height) {
  Control c = label(left, top, width, height);
  c.kind = ControlKind::image;
  c.picture = p;
  return c;
}

Control shape(int left, int top, int width, int height, Rgb colour) {
  Control c = label(left, top, width, height);
  c.kind = ControlKind::shape;
  c.fore = colour;
  return c;
}

// Columns of the problem table and the five answer squares, in twips as designed.
constexpr int column_left[8] = {1875, 2835, 3795, 4755, 5715, 6675, 7635, 8595};
constexpr int answer_left[5] = {4035, 5010, 6015, 7005, 8055};
// The digits count the answer squares from the left by their numbers.
static_assert(std::is_sorted(std::begin(answer_left), std::end(answer_left)));

// The x, y and z rows of the problem table and the five answer squares, each with its frame.
void design_puzzle_squares(BoardView& v) {
  for (int i = 0; i < puzzle_square_count; ++i) {
    int left, top;
    if (i < first_answer_square) {
      left = twips(column_left[i % column_count]);
      top = twips(i < y_square(1) ? 480 : i < z_square(1) ? 1065 : 1725);
    } else {
      left = twips(answer_left[i - first_answer_square]);
      top = twips(2490);
    }
    Control& sq = v.puzzle_square[i];
    sq = label(left, top, twips(525), twips(345));
    sq.centred = true;
    sq.font_size = 14.25;
    sq.transparent = false;
    sq.pointer = Pointer::no_drop;
    if (i < y_square(1)) {  // x row: green squares, blue digits
      sq.back = {0, 160, 0};
      sq.fore = blue;
    } else if (i < z_square(1)) {  // y row: red squares, black digits
      sq.back = {224, 0, 0};
      sq.fore = black;
    } else if (i < first_answer_square) {  // z row: yellow squares, red digits
      sq.back = yellow;
      sq.fore = red;
      sq.font_family = "Arial Narrow";
    } else {  // answer squares: purple, yellow digits
      sq.back = {176, 0, 176};
      sq.fore = yellow;
      sq.font_family = "Arial Narrow";
    }
    Control& frame = v.puzzle_square_background[i];
    frame = picture(Picture::plain_backing, left - 2, top - 5, sq.width + 4, sq.height + 10);
  }
}

void design_column_backdrops(BoardView& v) {
  for (int i = 0; i < column_count; ++i) {
    v.xy_back_shape[i] = shape(v.puzzle_square[i].left - 6, 23, v.puzzle_square[i].width + 12, 124, blue);
    v.xy_back_shape[i].back = blue;
    v.xy_back_shape[i].transparent = false;
  }
}

void design_row_titles(BoardView& v) {
  v.X_label = label(twips(600), twips(480), 40, 23, "x =");
  v.Y_label = label(twips(600), twips(1065), 40, 23, "y =");
  v.z_label = label(twips(645), twips(1725), 40, 23, "z =");
  for (Control* c : {&v.X_label, &v.Y_label, &v.z_label}) c->font_size = 14.25;
}

// "= ?" in front of the answer squares, the question mark on a backing like a square's frame.
void design_question_mark(BoardView& v) {
  v.equal_sign_label = label(twips(3030), twips(2490), 20, 23, "=");
  v.equal_sign_label.font_size = 14.25;
  v.Q_label = label(twips(3045) + 16, twips(2490), twips(525), twips(345), "?");
  v.Q_label.font_size = 14.25;
  v.Q_label.centred = true;
  v.Q_label.fore = black;
  v.Q_background_image = picture(Picture::question_backing, v.Q_label.left - 2, v.Q_label.top - 5,
                                 v.Q_label.width + 4, v.Q_label.height + 10);
}

void design_formula_label(BoardView& v) {
  v.formula_label = label(twips(3225), twips(4125), twips(8925), 22);
  v.formula_label.font_size = 12;
  v.formula_label.fore = red;
}

// The formula choices stand between the Combat players' panels (Q's ends at 146, P's begins
// at 520), so a name or score label never covers a box or a caption that a player must click.
// The solution lines hang 60 below the first choice; from 156 their first line clears the frames
// of the answer squares of Calculate Value (186 + 23 + 5).
void design_formula_choices(BoardView& v) {
  for (int i = 0; i < 5; ++i) {
    Control& box = v.function_choice_command[i];
    box = label(152, 156 + 25 * i, 20, 20);
    box.kind = ControlKind::check_box;
    Control& text = v.function_choice_label[i];
    text = label(176, 156 + 25 * i, 340, 22);
    text.font_size = 12;
    text.fore = red;
  }
}

void design_start_button(BoardView& v, const TextCatalogue& texts) {
  v.start_image = picture(Picture::start_button, twips(510), twips(615), twips(630), twips(630));
  v.start_image.visible = true;
  v.start_image.pointer = Pointer::hand;
  // "start" in lower case is the designed caption.
  v.start_label = label(4, 12, 102, 22);
  show_text(v.start_label, texts, words::start);
  v.start_label.visible = true;
  v.start_label.centred = true;
  v.start_label.font_size = 14.25;
  v.start_background_panel = picture(Picture::start_panel, v.start_image.left - 6, v.start_image.top - 6,
                                     v.start_image.width + 12, v.start_image.height + 12);
  v.start_background_panel.visible = true;
  v.start_dark = shape(v.start_image.left, v.start_image.top, v.start_image.width - 4,
                       v.start_image.height - 4, {40, 40, 40});
  v.start_dark.back = {40, 40, 40};
  v.start_dark.transparent = false;
}

void design_skip_button(BoardView& v, const TextCatalogue& texts) {
  v.skip_problem_command = label(293, 351, 100, 25);
  show_text(v.skip_problem_command, texts, words::skip_problem);
  v.skip_problem_command.kind = ControlKind::button;
  v.skip_problem_command.bold = false;
}

// In the bottom-left corner, which no designed control uses once a problem is over; the game-over
// panel, made later, lies over it.
void design_picture_button(BoardView& v, const TextCatalogue& texts) {
  v.picture_command = label(8, 352, 96, 25);
  show_text(v.picture_command, texts, words::picture_button);
  v.picture_command.kind = ControlKind::button;
  v.picture_command.bold = false;
  v.picture_command.pointer = Pointer::hand;
}

// Only 17 pixels lie between the line's top and the column backdrops (top 23): a 15-pixel line
// keeps its descenders two pixels clear of them.
void design_instruction_line(BoardView& v, const TextCatalogue& texts) {
  v.instruction_label = label(twips(2085), twips(90), 480, 15);
  show_text(v.instruction_label, texts, words::click_start);
  v.instruction_label.visible = true;
  v.instruction_label.font_size = 10;
}

// The correct and incorrect pictures, and a red cross over each answer square.
void design_answer_pictures(BoardView& v) {
  v.correct_image = picture(Picture::correct, 196, 195, 240, 90);
  v.incorrect_image = picture(Picture::incorrect, 196, 195, 240, 90);
  for (int k = 1; k <= answer_square_count; ++k) {
    const Control& sq = v.puzzle_square[answer_square(k)];
    v.Big_red_X[k] = picture(Picture::red_cross, sq.left, sq.top - 4, sq.width, sq.height + 8);
  }
}

// The frame under a pressed square, and the one that marks the revealed answer.
void design_square_highlights(BoardView& v) {
  v.puzzle_square_yellow = shape(0, 0, twips(525) + 2, twips(345) + 2, yellow);
  v.puzzle_square_yellow_combat = shape(0, 0, twips(525), twips(345), yellow);
}

void design_solution_lines(BoardView& v) {
  for (int i = 0; i < 6; ++i) {
    Control& step = v.correct_step_label[i];
    step = label(117, 210 + 23 * i, 500, 20);
    step.fore = red;
    step.font_family = "MS Sans Serif";
    step.font_size = 9.75;
  }
}

// The game-over display sits inside the chalk board; its places are relative to the board.
void design_chalk_board(BoardView& v, const TextCatalogue& texts) {
  v.chalk_board = picture(Picture::chalk_board, 6, 187, 620, 190);
  v.solutions_label = label(200, 3, 220, 24);
  show_text(v.solutions_label, texts, words::solutions);
  v.solutions_label.fore = {255, 255, 255};
  v.solutions_label.font_size = 14.25;
  v.solutions_label.centred = true;
  v.solutions_label.visible = true;
  v.advanced_game_over = label(0, 30, 620, 150);
  v.advanced_well_done_label = label(20, 20, 580, 32);
  v.advanced_well_done_label.fore = yellow;
  v.advanced_well_done_label.font_size = 18;
  v.advanced_well_done_label.italic = true;
  v.advanced_well_done_label.centred = true;
  v.advanced_well_done_label.visible = true;
  v.game_over_face = picture(Picture::smiling_face, 280, 60, 60, 60);
  v.game_over_face.visible = true;
  v.game_over_label = label(20, 120, 580, 30);
  show_text(v.game_over_label, texts, words::game_over);
  v.game_over_label.fore = {255, 255, 255};
  v.game_over_label.font_size = 18;
  v.game_over_label.centred = true;
  v.game_over_label.visible = true;
}

// Each slot holds its longest caption ("Problem  10 of 10", "Average Score 1232", "Time Bonus  32",
// "Score  132", "Total Score  32767") and keeps it more than two blanks from the next one, so
// neighbours never read as one caption.
void design_status_bar(BoardView& v) {
  v.status_bar_image = picture(Picture::status_bar, 0, twips(5715), twips(9690), twips(405));
  v.status_bar_image.visible = true;
  struct Slot {
    Control* c;
    int left;
    int width;
  };
  for (Slot s : {Slot{&v.game_level_label, 4, 66}, Slot{&v.Problem_number_label, 72, 112},
                 Slot{&v.average_score_label, 190, 128}, Slot{&v.time_bonus, 323, 100},
                 Slot{&v.score_label, 429, 70}, Slot{&v.total_game_score_label, 504, 124}}) {
    *s.c = label(s.left, v.status_bar_image.top + 4, s.width, 19);
    s.c->visible = true;
    s.c->fore = {255, 255, 255};
    s.c->font_size = 9.75;
  }
}

void design_player_panel(BoardView& v, const TextCatalogue& texts) {
  v.q_player_label = label(152, 202, 84, 20);
  show_text(v.q_player_label, texts, words::q_player);
  v.p_player_label = label(411, 202, 84, 20);
  show_text(v.p_player_label, texts, words::p_player);
  v.q_player_score_label = label(152, 238, 84, 20);
  v.p_player_score_label = label(411, 238, 84, 20);
  for (Control* c : {&v.q_player_score_label, &v.p_player_score_label})
    show_text(*c, texts, words::score, {plain_number(0)});
  for (Control* c :
       {&v.q_player_label, &v.p_player_label, &v.q_player_score_label, &v.p_player_score_label}) {
    c->transparent = false;
    c->back = black;
    c->fore = player_text;
    c->font_size = 12;
    c->centred = true;
  }
  v.q_player_border_shape = shape(152, 198, 84, 64, {0, 200, 0});
  v.p_player_border_shape = shape(411, 198, 84, 64, {0, 200, 0});
  v.q_combat_instructions_label = label(152, 303, 440, 20);
  show_text(v.q_combat_instructions_label, texts, words::q_buzz);
  v.p_combat_instructions_label = label(152, 327, 440, 20);
  show_text(v.p_combat_instructions_label, texts, words::p_buzz);
  v.combat_answer_explanation = label(130, 170, 470, 20);
  show_text(v.combat_answer_explanation, texts, words::answer_shown);
}

// Box 0 and 1 are the first-time tutorials, whose texts come with the problem; box 2 the welcome.
void design_tutorial_boxes(BoardView& v, const TextCatalogue& texts) {
  for (int i = 0; i < 3; ++i) {
    Control& box = v.initial_instructions_textbox[i];
    box = label(0, 0, 560, 90);
    box.kind = ControlKind::text_box;
    box.transparent = false;
    box.back = {255, 255, 225};
    box.bold = false;
    box.font_family = "Times New Roman";
    box.font_size = 10;
  }
  v.initial_instructions_textbox[1].height = 150;
  v.initial_instructions_textbox[2].width = 600;
  show_text(v.initial_instructions_textbox[2], texts, words::welcome);
}

}  // namespace

BoardView designed_board_view(const TextCatalogue& texts) {
  BoardView v;
  design_puzzle_squares(v);
  design_column_backdrops(v);
  design_row_titles(v);
  design_question_mark(v);
  design_formula_label(v);
  design_formula_choices(v);
  design_start_button(v, texts);
  design_skip_button(v, texts);
  design_picture_button(v, texts);
  design_instruction_line(v, texts);
  design_answer_pictures(v);
  design_square_highlights(v);
  design_solution_lines(v);
  design_chalk_board(v, texts);
  design_status_bar(v);
  design_player_panel(v, texts);
  design_tutorial_boxes(v, texts);
  return v;
}

std::vector<Stacked> stacking_order(const BoardView& v) {
  std::vector<Stacked> order;
  const auto on_board = [&](const Control& c) { order.push_back({&c, nullptr}); };
  const auto backdrops = [&] {
    for (const Control& c : v.xy_back_shape) on_board(c);
  };
  if (v.backdrops_behind) backdrops();
  on_board(v.status_bar_image);
  if (!v.backdrops_behind) backdrops();
  for (const Control& c : v.puzzle_square_background) on_board(c);
  on_board(v.Q_background_image);
  // The problem and the status bar's figures.
  for (const Control& c : v.puzzle_square) on_board(c);
  for (const Control* c : {&v.X_label, &v.Y_label, &v.z_label, &v.equal_sign_label, &v.Q_label, &v.formula_label,
                           &v.instruction_label, &v.game_level_label, &v.Problem_number_label,
                           &v.average_score_label, &v.time_bonus, &v.score_label, &v.total_game_score_label})
    on_board(*c);
  for (std::size_t i = 0; i < v.function_choice_command.size(); ++i) {
    on_board(v.function_choice_command[i]);
    on_board(v.function_choice_label[i]);
  }
  // The start panel and the worked solution's steps over it.
  for (const Control* c : {&v.start_background_panel, &v.start_image, &v.start_dark, &v.start_label}) on_board(*c);
  for (const Control& c : v.correct_step_label) on_board(c);
  for (const Control* c : {&v.q_player_border_shape, &v.p_player_border_shape, &v.q_player_label, &v.p_player_label,
                           &v.q_player_score_label, &v.p_player_score_label, &v.q_combat_instructions_label,
                           &v.p_combat_instructions_label, &v.combat_answer_explanation, &v.skip_problem_command,
                           &v.picture_command, &v.puzzle_square_yellow, &v.puzzle_square_yellow_combat})
    on_board(*c);
  for (std::size_t k = 1; k < v.Big_red_X.size(); ++k) on_board(v.Big_red_X[k]);
  for (const Control* c : {&v.correct_image, &v.incorrect_image}) on_board(*c);
  for (const Control& c : v.initial_instructions_textbox) on_board(c);
  on_board(v.chalk_board);
  order.push_back({&v.solutions_label, &v.chalk_board});
  order.push_back({&v.advanced_game_over, &v.chalk_board});
  for (const Control* c : {&v.advanced_well_done_label, &v.game_over_face, &v.game_over_label})
    order.push_back({c, &v.advanced_game_over});
  return order;
}

}  // namespace zenquo
