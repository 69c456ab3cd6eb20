#include "board/board_game.h"

#include <utility>

#include "app/number_text.h"
#include "board/board_texts.h"
#include "catalogue/catalogue.h"

namespace zenquo {

BoardGame::BoardGame(GameSettings& settings, SoundSink& sound, const Clock& clock, RandomSource& random,
                     HistoryStore& history)
    : settings_(settings), sound_(sound), clock_(clock), random_(random), history_(history) {
  s_.view = designed_board_view();
}

std::vector<BoardOutcome> BoardGame::take_outcomes() { return std::exchange(outcomes_, {}); }

double BoardGame::now() const { return (paused() ? paused_at_ : clock_.now()) - paused_seconds_; }

void BoardGame::pause() {
  if (pause_depth_++ == 0) paused_at_ = clock_.now();
}

void BoardGame::resume() {
  if (pause_depth_ == 0) return;
  if (--pause_depth_ == 0) paused_seconds_ += clock_.now() - paused_at_;
}

void BoardGame::load() {
  namespace texts = board_texts;
  BoardView& v = s_.view;
  v = designed_board_view();
  const bool combat = settings_.combat_game;
  const int way = settings_.way_to_play;

  // 1. Placing the window is the window's business.
  s_.reloading = false;

  // 2.
  if (settings_.new_player && !combat && settings_.game_code == 101) {
    Control& welcome = v.initial_instructions_textbox[2];
    welcome.left = 12;
    welcome.top = 110;
    welcome.visible = true;
  }

  // 3.
  refresh_menus(settings_, s_.menus);

  // 4.
  const Control& first_choice = v.function_choice_command[0];
  v.combat_answer_explanation.left = first_choice.left;
  v.combat_answer_explanation.top = first_choice.top + 20;
  for (int i = 0; i < 6; ++i) {
    v.correct_step_label[i].left = 117;
    v.correct_step_label[i].top = first_choice.top + 60 + 23 * i;
  }
  v.formula_label.fore = red;

  // 5.
  s_.answer_limit = 7;
  s_.steal_limit = 150;
  if (combat) v.time_bonus.visible = true;

  // 6.
  v.q_player_label.left = 152;
  v.q_player_label.top = 202;
  v.p_player_label.left = 411;
  if (way == calculate_value) v.q_player_label.top = 225;
  if (way == choose_formula) {
    v.q_player_label.left = 62;
    v.q_player_label.top = 202;
    v.p_player_label.left = 520;
  }
  v.p_player_label.top = v.q_player_label.top;
  for (Side side : {Side::q, Side::p}) {
    const Control& name = player_label(side);
    Control& score = player_score_label(side);
    score.left = name.left;
    score.top = name.top + 36;
    score.caption = std::string(texts::player_score_prefix) + "0";
    Control& border = border_shape(side);
    border.left = name.left;
    border.top = name.top - 4;
  }
  v.q_combat_instructions_label.left = 152;
  v.q_combat_instructions_label.top = 303;
  v.p_combat_instructions_label.left = 152;
  v.p_combat_instructions_label.top = 303 + 24;
  s_.p_player_score = 0;
  s_.q_player_score = 0;

  // 7.
  v.skip_problem_command.left = 293;
  v.skip_problem_command.top = 351;
  v.initial_instructions_textbox[0].left = 41;
  v.initial_instructions_textbox[0].top = 216;
  v.initial_instructions_textbox[1].left = 41;
  v.initial_instructions_textbox[1].top = 200;

  // 8.
  for (int i = 0; i < 8; ++i) {
    v.xy_back_shape[i].top = 23;
    v.xy_back_shape[i].left = v.puzzle_square[i].left - 6;
    v.xy_back_shape[i].visible = false;
  }

  // 9.
  auto place_answer_row = [&v](int top) {
    for (int k = first_answer_square; k <= 28; ++k) v.puzzle_square[k].top = top;
    v.equal_sign_label.top = top;
    v.Q_label.top = top;
  };
  place_answer_row(166);
  v.formula_label.top = 275;
  v.correct_image.left = 196;
  v.correct_image.top = 195;
  v.incorrect_image.left = 196;
  if (combat) v.correct_image.top = 300;
  if (way == calculate_value) {
    v.correct_image.top = combat ? 310 : 225;
    v.formula_label.top = 146;
    place_answer_row(186);
  }
  if (way == choose_formula) v.correct_image.top = 200;
  v.incorrect_image.top = combat && way == choose_formula ? 298 : v.correct_image.top;

  // 10.
  v.formula_label.centred = way == figure_formula;
  v.formula_label.left = way == figure_formula ? 10 : 215;

  // 11.
  v.skip_problem_command.pointer = Pointer::hand;

  // 12.
  v.total_game_score_label.visible = false;
  v.average_score_label.visible = false;
  v.score_label.visible = false;
  v.Problem_number_label.visible = false;
  s_.total_score = 0;

  // 13.
  if (is_algebra_code(settings_.game_code)) {
    settings_.time_trial_seconds = way == figure_formula ? 300 : 120;
  } else {
    settings_.time_trial_seconds = 60;
  }

  // 14.
  v.advanced_well_done_label.caption =
      std::string(texts::well_done_prefix) + settings_.first_name + texts::well_done_player_end;

  // 15.
  s_.elapsed_seconds = 0;
  s_.clock_running = false;
  s_.game_over_ticks = 0;

  // 16. The timers are the window's.

  // 17.
  settings_.game_title = game_title(settings_);
  v.caption = window_caption(settings_);

  // 18.
  if (combat) {
    v.total_game_score_label.caption = std::string(texts::p_status_prefix) + "0";
    v.total_game_score_label.visible = true;
    v.time_bonus.caption = std::string(texts::q_status_prefix) + "0";
  } else {
    v.total_game_score_label.caption.clear();
    v.time_bonus.caption.clear();
  }

  // 19.
  v.game_level_label.caption = texts::level_prefix + plain_number(level_number(settings_.game_code));

  // 20.
  v.advanced_game_over.visible = false;
  v.start_dark.left = v.start_image.left + 4;
  v.start_dark.top = v.start_image.top + 4;
  s_.problem_number = 0;

  // 21.
  v.chalk_board.left = 6;
  v.chalk_board.top = 187;
  v.solutions_label.left = 200;
  v.solutions_label.top = 3;

  // 22. The hand icon only becomes the pointer once a square is switched to it, so the squares
  // stay unclickable here.
  for (int i = 0; i < 29; ++i) {
    v.puzzle_square_background[i].left = v.puzzle_square[i].left - 2;
    v.puzzle_square_background[i].top = v.puzzle_square[i].top - 5;
  }
  v.Q_background_image.left = v.Q_label.left - 2;
  v.Q_background_image.top = v.Q_label.top - 5;
}

// ---- small helpers over the view ----

void BoardGame::cue(Cue c) {
  if (settings_.sound_on) sound_.play(c);
}

void BoardGame::beep() {
  if (settings_.sound_on) sound_.beep();
}

SquareCaptions BoardGame::square_captions() const {
  SquareCaptions squares;
  for (int i = 0; i < 29; ++i) squares[i] = s_.view.puzzle_square[i].caption;
  return squares;
}

void BoardGame::store_square_captions(const SquareCaptions& squares) {
  for (int i = 0; i < 29; ++i) s_.view.puzzle_square[i].caption = squares[i];
}

void BoardGame::set_answer_squares_clickable(bool clickable) {
  for (int k = first_answer_square; k <= 28; ++k) {
    s_.view.puzzle_square[k].pointer = clickable ? Pointer::hand : Pointer::no_drop;
  }
}

void BoardGame::set_formula_choices_enabled(bool enabled) {
  for (Control& box : s_.view.function_choice_command) box.enabled = enabled;
}

bool BoardGame::square_holds_answer(int k) const {
  return caption_value(s_.view.puzzle_square[k].caption) == s_.problem.correct_answer;
}

void BoardGame::hide_answer_square(int k) {
  s_.view.puzzle_square[k].visible = false;
  s_.view.puzzle_square_background[k].visible = false;
  s_.view.Big_red_X[k - 23].visible = false;
}

void BoardGame::frame_answer_square(int k) {
  Control& frame = s_.view.puzzle_square_yellow_combat;
  frame.left = s_.view.puzzle_square[k].left;
  frame.top = s_.view.puzzle_square[k].top;
  frame.visible = true;
}

void BoardGame::show_formula_line_answer() {
  BoardView& v = s_.view;
  v.function_choice_label[0].fore = red;
  v.function_choice_label[0].caption = s_.problem.correct_formula_text;
  v.function_choice_command[0].visible = false;
}

void BoardGame::hide_formula_lines_1_to_4() {
  for (int i = 1; i < 5; ++i) {
    s_.view.function_choice_label[i].visible = false;
    s_.view.function_choice_command[i].visible = false;
  }
}

void BoardGame::show_next_problem_button() {
  BoardView& v = s_.view;
  v.start_label.font_size = 12;
  v.start_label.caption = board_texts::next_problem;
  v.start_label.visible = true;
  v.start_image.visible = true;
  v.start_background_panel.visible = true;
  v.X_label.visible = false;
  v.Y_label.visible = false;
}

}  // namespace zenquo
