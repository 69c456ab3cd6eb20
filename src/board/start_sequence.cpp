// The start button: from one problem to the next, the score summary, or a new Combat game.
#include <cstdlib>
#include <string>
#include <vector>

#include "app/number_text.h"
#include "board/board_game.h"
#include "board/board_texts.h"
#include "catalogue/answer_choices.h"
#include "catalogue/generator.h"
#include "catalogue/hints.h"

namespace zenquo {

namespace texts = board_texts;

void BoardGame::click_start() {
  BoardView& v = s_.view;
  // A hidden button takes no clicks; while a problem is open the button is hidden. After some
  // answers the button shows at once while the problem's clock still runs until the next tick
  // counts the points and decides whether the game is over: a click in between would start
  // another problem past the last one, and the game would never end.
  if (!v.start_image.visible || s_.clock_running) return;

  // 1.
  v.correct_image.visible = false;
  v.incorrect_image.visible = false;
  s_.flash_ticks = 0;
  v.initial_instructions_textbox[2].visible = false;

  // 2. A new Combat game: the board is rebuilt exactly as a fresh load builds it, and the click
  // carries on there with the first problem.
  if (v.start_label.caption == texts::play_again) {
    s_.reloading = true;
    load();
    outcomes_.push_back(BoardOutcome::board_reloaded);
  }

  clear_last_problem();  // 3 to 9

  // 10.
  if (v.start_label.caption == texts::show_scores) {
    if (settings_.time_trial_game) v.Problem_number_label.caption = texts::time_left_zero;
    s_.reloading = true;
    outcomes_.push_back(BoardOutcome::open_score_summary);
    return;
  }

  lay_out_problem();  // 11 and 12

  // 13.
  s_.problem_start_time = now();  // the time spent laying out does not count
  v.chalk_board.visible = false;
  if (settings_.way_to_play == choose_formula) {
    v.instruction_label.caption = texts::answer_from_checkboxes;
    s_.problem.correct_formula_text = correct_formula_caption(settings_, s_.problem.variant_number);
  } else {
    v.instruction_label.caption = texts::answer_from_squares;
  }
  v.X_label.visible = true;
  v.Y_label.visible = true;
  v.z_label.visible = true;
  s_.problem_solved = false;

  // 14.
  if (settings_.combat_game) {
    for (Side side : {Side::q, Side::p}) {
      player_label(side).visible = true;
      player_score_label(side).visible = true;
      buzz_instructions(side).visible = true;
    }
    v.skip_problem_command.visible = true;
  }
}

void BoardGame::clear_last_problem() {
  BoardView& v = s_.view;

  // 3.
  s_.clock_running = false;
  v.picture_command.visible = false;
  s_.wrong_formula_text.clear();
  for (int i = 0; i < 5; ++i) {
    v.function_choice_command[i].enabled = false;
    v.function_choice_command[i].visible = false;
    v.function_choice_command[i].checked = false;
    v.function_choice_label[i].visible = false;
  }
  for (Control& line : v.correct_step_label) line.visible = false;
  v.combat_answer_explanation.visible = false;
  for (Side side : {Side::q, Side::p}) {
    player_label(side).visible = false;
    player_score_label(side).visible = false;
    buzz_instructions(side).visible = false;
    border_shape(side).visible = false;
    set_player_back(side, black);
  }
  v.puzzle_square_yellow_combat.visible = false;
  s_.p_buzzed = false;
  s_.q_buzzed = false;
  s_.buzz_count = 0;
  s_.steal_open = false;
  v.skip_problem_command.visible = false;
  v.start_dark.visible = false;

  // 4.
  cue(Cue::click);

  // 5.
  for (int i = 0; i < 29; ++i) {
    v.puzzle_square[i].visible = false;
    v.puzzle_square_background[i].visible = false;
    v.puzzle_square_background[i].picture = Picture::plain_backing;
    if (i >= 17) v.puzzle_square[i].font_family = v.puzzle_square[25].font_family;
  }

  // 6.
  for (Control& backdrop : v.xy_back_shape) {
    backdrop.visible = false;
    backdrop.back = blue;
  }
  for (Control* c : {&v.X_label, &v.Y_label, &v.Q_label, &v.Q_background_image, &v.equal_sign_label,
                     &v.formula_label}) {
    c->visible = false;
  }
  for (int column = 1; column <= 8; ++column) v.puzzle_square[z_square(column)].fore = red;
  for (int k = 1; k <= 5; ++k) v.Big_red_X[k].visible = false;
  v.instruction_label.visible = false;

  // 7.
  ++s_.problem_number;
  for (Control& square : v.puzzle_square) square.pointer = Pointer::no_drop;
  if (settings_.time_trial_game) {
    if (s_.problem_number == 1) v.Problem_number_label.caption.clear();
  } else {
    v.Problem_number_label.caption = texts::problem_prefix + signed_number(s_.problem_number);
    if (!settings_.combat_game) v.Problem_number_label.caption += texts::of_ten;
  }
  v.Problem_number_label.visible = true;
  v.start_label.visible = false;
  v.start_image.visible = false;
  v.start_background_panel.visible = false;

  // 8.
  if (!settings_.combat_game) v.time_bonus.caption = texts::time_bonus_start;

  // 9.
  v.instruction_label.transparent = true;
  v.key_preview = settings_.combat_game;
  v.board_pointer = Pointer::hourglass;
  s_.problem_start_time = now();
  s_.problem_points = 100;
  s_.bonus_running = true;
  random_.seed_from_clock();
}

void BoardGame::lay_out_problem() {
  BoardView& v = s_.view;
  SquareCaptions squares = square_captions();

  // 11. The problem, then the board for the way to play.
  const TutorialsShown tutorials = generate_problem(settings_, s_.problem, squares, random_, sound_);
  if (tutorials.welcome_box) {
    v.initial_instructions_textbox[0].caption = welcome_tutorial_text();
    v.initial_instructions_textbox[0].visible = true;
  }
  if (tutorials.figure_box) {
    v.initial_instructions_textbox[1].caption = figure_tutorial_text();
    v.initial_instructions_textbox[1].visible = true;
  }

  auto show_square = [&v](int i) {
    v.puzzle_square[i].visible = true;
    v.puzzle_square_background[i].visible = true;
  };
  auto show_backdrops = [&v] {
    v.backdrops_behind = true;
    for (Control& backdrop : v.xy_back_shape) backdrop.visible = true;
  };

  switch (settings_.way_to_play) {
    case calculate_value:
      for (int i : {x_square(1), y_square(1), z_square(1)}) show_square(i);
      v.puzzle_square[z_square(1)].fore = black;
      for (int k = first_answer_square; k <= 28; ++k) show_square(k);
      v.formula_label.caption = s_.problem.formula_text;
      v.formula_label.visible = true;
      break;
    case choose_formula: {
      for (int i = 0; i < 24; ++i) show_square(i);
      show_backdrops();
      for (int i = 0; i < 5; ++i) {
        v.function_choice_command[i].visible = true;
        v.function_choice_command[i].checked = false;
        v.function_choice_command[i].enabled = !settings_.combat_game;
        v.function_choice_label[i].visible = true;
        v.function_choice_label[i].fore = red;
      }
      // A level with fewer candidates leaves the last lines with their earlier captions.
      const std::vector<std::string> captions = formula_choices(settings_, s_.problem.variant_number, random_);
      for (std::size_t i = 0; i < captions.size() && i < 5; ++i) v.function_choice_label[i].caption = captions[i];
      break;
    }
    default: {  // figure_formula
      for (int i = 0; i < 29; ++i) show_square(i);
      show_backdrops();
      const int column = s_.problem.missing_column;
      if (column >= 1 && column <= 8) {
        v.puzzle_square[z_square(column)].fore = black;
        for (int i : {x_square(column), y_square(column), z_square(column)}) {
          v.puzzle_square_background[i].picture = Picture::yellow_backing;
        }
      }
      break;
    }
  }
  s_.clock_running = true;

  // 12.
  if (settings_.way_to_play != choose_formula) fill_answer_squares(squares);
  store_square_captions(squares);
}

void BoardGame::fill_answer_squares(SquareCaptions& squares) {
  ProblemFields& p = s_.problem;
  make_answer_values(p.correct_answer, p, squares, random_);
  const int family = p.function_code - 100;
  if (family == 2) p.other_value = static_cast<std::int16_t>(std::abs(p.other_value));
  if ((family == 1 || family == 2) && settings_.game_code != 222) {
    make_max_min_answer_values(p.other_value, p.correct_answer, p, squares, random_);
  }
}

// ---- pressed looks ----

void BoardGame::press_start() {
  if (s_.view.start_image.visible) s_.view.start_dark.visible = true;
}

void BoardGame::move_over_start(int x, int y) {
  const Control& image = s_.view.start_image;
  if (x < 0 || y < 0 || x > image.width || y > image.height) s_.view.start_dark.visible = false;
}

void BoardGame::press_square(int i) {
  if (i < 0 || i > 28) return;
  const Control& square = s_.view.puzzle_square[i];
  if (!square.visible || square.pointer != Pointer::hand) return;
  Control& frame = s_.view.puzzle_square_yellow;
  frame.top = square.top;
  frame.left = s_.view.puzzle_square_background[i].left + 1;
  frame.visible = true;
}

void BoardGame::move_over_square(int i, int x, int y) {
  if (i < 0 || i > 28) return;
  const Control& square = s_.view.puzzle_square[i];
  if (x < 0 || y < 0 || x > square.width || y > square.height) s_.view.puzzle_square_yellow.visible = false;
}

}  // namespace zenquo
