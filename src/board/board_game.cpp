// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/board_game.h"

#include <algorithm>
#include <utility>

#include "app/number_text.h"
#include "board/board_texts.h"
#include "catalogue/answer_choices.h"
#include "catalogue/catalogue.h"
#include "catalogue/generator.h"
#include "catalogue/hints.h"
#include "mastery/answer_record.h"
#include "solutions/solutions.h"

namespace zenquo {

// Every collaborator is taken at construction; the view starts as the designed board in the
// current language, and load() sets it again from the same design before each game.
BoardGame::BoardGame(GameSettings& settings, SoundSink& sound, const Clock& clock, RandomSource& random,
                     HistoryStore& history, const TextCatalogue& texts, AnswerStore& answers)
    : settings_(settings),
      sound_(sound),
      clock_(clock),
      random_(random),
      history_(history),
      texts_(texts),
      answers_(answers) {
  s_.view = designed_board_view(texts_);
}

// Hands over the outcomes gathered since the last call and leaves the list empty, so each outcome
// is taken exactly once.
std::vector<BoardOutcome> BoardGame::take_outcomes() { return std::exchange(outcomes_, {}); }

// Game time, which stands still while paused. If the clock reads 100 when a pause begins and 130
// when it ends, paused_seconds_ grows by 30 and a clock of 140 gives 110. During the pause,
// paused_at_ is used instead of the clock, so the result stays frozen.
double BoardGame::now() const { return (paused() ? paused_at_ : clock_.now()) - paused_seconds_; }

void BoardGame::pause() {
  // Pauses nest: only the outermost pause records the moment it began.
  if (pause_depth_++ == 0) paused_at_ = clock_.now();
}

void BoardGame::resume() {
  // A resume without a pause is ignored, so the depth never goes below zero. Only the last resume
  // adds the paused span: with pauses at 10 and 12 and resumes at 15 and 20, the span added is 20
  // − 10 = 10 seconds.
  if (pause_depth_ == 0) return;
  if (--pause_depth_ == 0) paused_seconds_ += clock_.now() - paused_at_;
}

namespace {

namespace words = board_words;

// The welcome text greets a new player's first one-player game of function 1.
void show_welcome_text(BoardView& v) {
  // The welcome is the third tutorial text box; the first two are the tutorials that
  // hide_first_time_tutorials() takes away.
  Control& welcome = v.initial_instructions_textbox[2];
  welcome.left = 12;
  welcome.top = 110;
  welcome.visible = true;
}

// The Combat notice and the solution lines hang below the first formula choice.
void place_solution_lines(BoardView& v) {
  const Control& first_choice = v.function_choice_command[0];
  v.combat_answer_explanation.left = first_choice.left;
  v.combat_answer_explanation.top = first_choice.top + 20;
  // Six solution lines, 23 pixels apart: with the first choice at top t they stand at t+60, t+83,
  // … up to t+175, all at left 117.
  for (int i = 0; i < 6; ++i) {
    v.correct_step_label[i].left = 117;
    v.correct_step_label[i].top = first_choice.top + 60 + 23 * i;
  }
  v.formula_label.fore = red;
}

// Each player's score sits under the name and the border frames both; the buzz instructions stand
// one under the other.
void place_player_labels(BoardView& v, WayToPlay way, const TextCatalogue& texts) {
  // Player q stands at 152,202 by default; Calculate Value lowers it to 225, and Choose Formula
  // spreads the players to 62 and 520. Player p always takes q's top afterwards.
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
  // The references pair each name with its score and border, so one loop places both players. Each
  // score goes 36 pixels under its name and is reset to 0; each border goes 4 pixels above.
  const struct {
    const Control& name;
    Control& score;
    Control& border;
  } players[] = {{v.q_player_label, v.q_player_score_label, v.q_player_border_shape},
                 {v.p_player_label, v.p_player_score_label, v.p_player_border_shape}};
  for (const auto& player : players) {
    player.score.left = player.name.left;
    player.score.top = player.name.top + 36;
    show_text(player.score, texts, words::score, {plain_number(0)});
    player.border.left = player.name.left;
    player.border.top = player.name.top - 4;
  }
  v.q_combat_instructions_label.left = 152;
  v.q_combat_instructions_label.top = 303;
  v.p_combat_instructions_label.left = 152;
  // The two buzz instructions share a left edge and stand 24 pixels apart.
  v.p_combat_instructions_label.top = 303 + 24;
}

void place_skip_button_and_tutorials(BoardView& v) {
  v.skip_problem_command.left = 293;
  v.skip_problem_command.top = 351;
  v.initial_instructions_textbox[0].left = 41;
  v.initial_instructions_textbox[0].top = 216;
  v.initial_instructions_textbox[1].left = 41;
  v.initial_instructions_textbox[1].top = 200;
}

void place_column_backdrops(BoardView& v) {
  // Each column's backdrop is 6 pixels left of that column's square, at top 23, and stays hidden
  // until the board shows it. The loop uses the first column_count squares as the columns.
  for (int i = 0; i < column_count; ++i) {
    v.xy_back_shape[i].top = 23;
    v.xy_back_shape[i].left = v.puzzle_square[i].left - 6;
    v.xy_back_shape[i].visible = false;
  }
}

void place_answer_row(BoardView& v, int top) {
  // The answer squares, the equal sign and the question mark always share one row, so moving the
  // row moves all of them.
  for (int k = first_answer_square; k <= last_answer_square; ++k) v.puzzle_square[k].top = top;
  v.equal_sign_label.top = top;
  v.Q_label.top = top;
}

// Calculate Value shows only one column, so its answer row, formula and pictures move up under
// it; the Combat panel pushes the pictures down.
void place_answer_squares(BoardView& v, WayToPlay way, bool combat) {
  // Traced results: one-player Figure Formula puts both pictures at top 195; Combat Figure Formula
  // at 300; Combat Calculate Value at 310 with the answer row at 186; one-player Choose Formula at
  // 200. Combat Choose Formula puts the right picture at 200 and the wrong one at 298.
  place_answer_row(v, 166);
  v.formula_label.top = 275;
  v.correct_image.left = 196;
  v.correct_image.top = 195;
  v.incorrect_image.left = 196;
  if (combat) v.correct_image.top = 300;
  if (way == calculate_value) {
    v.correct_image.top = combat ? 310 : 225;
    v.formula_label.top = 146;
    place_answer_row(v, 186);
  }
  if (way == choose_formula) v.correct_image.top = 200;
  v.incorrect_image.top = combat && way == choose_formula ? 298 : v.correct_image.top;
}

// Hints are centred under the whole table; the given formula stands left-aligned.
void place_formula_label(BoardView& v, WayToPlay way) {
  // Only Figure Formula centres the line, from left 10; the other ways start it at left 215.
  v.formula_label.centred = way == figure_formula;
  v.formula_label.left = way == figure_formula ? 10 : 215;
}

void hide_status_scores(BoardView& v) {
  v.total_game_score_label.visible = false;
  v.average_score_label.visible = false;
  v.score_label.visible = false;
  v.Problem_number_label.visible = false;
}

std::int16_t time_trial_length(const GameSettings& settings) {
  // Algebra games last 300 seconds for Figure Formula and 120 for the other ways; every other game
  // lasts 60.
  if (is_algebra_code(settings.game_code)) return settings.way_to_play == figure_formula ? 300 : 120;
  return 60;
}

// The Combat game shows the players' points where a one-player game shows its total and bonus.
void write_status_bar_start(BoardView& v, bool combat, const TextCatalogue& texts) {
  // In Combat, the total label shows p's points and the bonus label shows q's, both starting at 0.
  if (combat) {
    show_text(v.total_game_score_label, texts, words::p_status, {plain_number(0)});
    v.total_game_score_label.visible = true;
    show_text(v.time_bonus, texts, words::q_status, {plain_number(0)});
  } else {
    for (Control* c : {&v.total_game_score_label, &v.time_bonus}) {
      // Both the caption and the wording are cleared, so a later retranslate() leaves these labels
      // empty instead of restoring an old text.
      c->caption.clear();
      c->wording = {};
    }
  }
}

void place_start_dark_and_chalk_board(BoardView& v) {
  v.advanced_game_over.visible = false;
  // The dark panel sits 4 pixels right of and below the start image, wherever that image stands.
  v.start_dark.left = v.start_image.left + 4;
  v.start_dark.top = v.start_image.top + 4;
  v.chalk_board.left = 6;
  v.chalk_board.top = 187;
  v.solutions_label.left = 200;
  v.solutions_label.top = 3;
}

// Each square's frame and the question mark's backing follow their square wherever it was moved.
// The hand icon only becomes a square's pointer once the square is switched to it, so the squares
// stay unclickable here.
void place_square_frames(BoardView& v) {
  // Each backing sits 2 pixels left of and 5 pixels above its square, and the question mark's
  // backing is offset the same way.
  for (int i = 0; i < puzzle_square_count; ++i) {
    v.puzzle_square_background[i].left = v.puzzle_square[i].left - 2;
    v.puzzle_square_background[i].top = v.puzzle_square[i].top - 5;
  }
  v.Q_background_image.left = v.Q_label.left - 2;
  v.Q_background_image.top = v.Q_label.top - 5;
}

}  // namespace

namespace {

// The practice's title stands where a game's stands, after the product's name.
std::string practice_caption(const TextCatalogue& texts) {
  // The caption is the product name, fourteen spaces, then the practice title in the current
  // language.
  return std::string(product_name) + std::string(14, ' ') + texts.text(menu_text::practise_weak);
}

}  // namespace

// What the player knows is learnt afresh from every answer kept, at the start of each practice.
void BoardGame::start_practice() {
  // Any earlier practice is dropped first, so a game that is not a practice keeps none. Mastery is
  // rebuilt from scratch, so answers learnt in an earlier practice are not counted twice.
  // problem_settings_ copies the settings only after the practice title is set.
  practice_.reset();
  if (!practising()) return;
  mastery_ = Mastery();
  answers_.for_each_answer([this](const AnswerRecord& answer) { mastery_.learn(answer); });
  practice_.emplace(settings_.player_name, settings_.way_to_play);
  settings_.practised_functions.clear();
  settings_.game_title = texts_.text(menu_text::practise_weak);
  s_.view.caption = practice_caption(texts_);
  problem_settings_ = settings_;
}

// Each problem is one of its function's Practice Game, without the first-time tutorials, which
// belong to a first game. Choose Formula offers the formulas of every function but the last
// level's.
void BoardGame::draw_practice_function() {
  // The next function comes from what mastery shows. A number below 1 plays function 1's Practice
  // Game, but the raw number is what is recorded as met and shown as the level. Starting from a
  // fresh copy of the settings means nothing from the previous problem carries over.
  const int function = practice_->next(mastery_, clock_, random_);
  problem_settings_ = settings_;
  problem_settings_.game_code = static_cast<std::int16_t>(practice_code(function < 1 ? 1 : function));
  problem_settings_.new_player = false;
  problem_settings_.figure_tutorial_seen = true;
  std::vector<std::int16_t>& met = settings_.practised_functions;
  // Functions are recorded once each, in the order first met.
  if (std::find(met.begin(), met.end(), function) == met.end())
    met.push_back(static_cast<std::int16_t>(function));
  show_text(s_.view.game_level_label, words::level, {plain_number(function)});
}

// Placing the window on the screen and running the two timers are the window's business.
void BoardGame::load() {
  BoardView& v = s_.view;
  // The view is rebuilt from the design before anything is placed, so the placement below never
  // starts from where a previous game left a control.
  v = designed_board_view(texts_);
  s_.shows = {};
  s_.start_action = StartAction::start;
  s_.shown_score = 0;
  answers_kept_ = true;
  const bool combat = settings_.combat_game;
  const WayToPlay way = settings_.way_to_play;

  s_.reloading = false;
  if (settings_.new_player && !combat && settings_.game_code == first_practice_code && !practising())
    show_welcome_text(v);
  refresh_menus(settings_, s_.menus);
  place_solution_lines(v);

  s_.timing = ProblemTiming{settings_.time_allowance};
  s_.answer_limit = s_.timing.limit(7);
  s_.steal_limit = s_.timing.limit(150);  // seconds: the long steal window is designed
  if (combat) v.time_bonus.visible = true;
  place_player_labels(v, way, texts_);
  s_.p_player_score = 0;
  s_.q_player_score = 0;

  place_skip_button_and_tutorials(v);
  place_column_backdrops(v);
  place_answer_squares(v, way, combat);
  place_formula_label(v, way);
  v.skip_problem_command.pointer = Pointer::hand;

  hide_status_scores(v);
  s_.total_score = 0;
  settings_.time_trial_seconds = time_trial_length(settings_);
  // Combat counts by its own rule, a time trial by the time left, and every other game by problems
  // out of ten.
  s_.problem_count = combat                      ? ProblemCount::combat
                     : settings_.time_trial_game ? ProblemCount::time_left
                                                 : ProblemCount::of_ten;
  show_text(v.advanced_well_done_label, words::well_done_player, {settings_.first_name});
  s_.elapsed_seconds = 0;
  s_.clock_running = false;
  s_.game_over_ticks = 0;

  settings_.game_title = game_title(settings_, texts_);
  v.caption = window_caption(settings_, texts_);
  // This runs after the game title and caption are set, so a practice's title and caption replace
  // them.
  start_practice();
  write_status_bar_start(v, combat, texts_);
  show_text(v.game_level_label, words::level, {plain_number(level_number(settings_.game_code))});

  place_start_dark_and_chalk_board(v);
  s_.problem_number = 0;
  // This must come after place_answer_squares, since the frames follow the squares to wherever
  // they were moved.
  place_square_frames(v);
}

// ---- small helpers over the view ----

void BoardGame::cue(Cue c) {
  // Sounds and beeps play only while the player has sound on.
  if (settings_.sound_on) sound_.play(c);
}

void BoardGame::beep() {
  if (settings_.sound_on) sound_.beep();
}

void BoardGame::show_text(Control& c, const Text& text, std::vector<Wording::Argument> arguments) {
  zenquo::show_text(c, texts_, text, std::move(arguments));
}

void BoardGame::clear_text(Control& c) {
  // The wording is cleared along with the caption, so retranslate() leaves this control empty.
  c.caption.clear();
  c.wording = {};
}

void BoardGame::set_start_action(StartAction action) {
  // Indexed by the StartAction's value, so this order must match the enum's: start, next problem,
  // show scores, play again.
  static constexpr const Text* captions[] = {&words::start, &words::next_problem, &words::show_scores,
                                             &words::play_again};
  s_.start_action = action;
  show_text(s_.view.start_label, *captions[static_cast<int>(action)]);
}

void BoardGame::show_score(long points) {
  // The points are remembered as well as shown: record_answer reads them as what a right
  // one-player answer earns.
  s_.shown_score = points;
  show_text(s_.view.score_label, words::score, {signed_number(points)});
}

void BoardGame::retranslate() {
  BoardView& v = s_.view;
  // Only controls written from a wording are recomposed; a caption set directly, such as a table
  // cell or solution line, is left as it is.
  for_each_control(v, [this](Control& c) {
    if (c.wording.text) c.caption = say(texts_, c.wording);
  });
  v.caption = window_caption(settings_, texts_);
  if (practising()) v.caption = practice_caption(texts_);
  draw_tutorials();
  // A variant of 0 means no problem has been drawn yet, so there are no problem words to compose
  // again.
  if (s_.problem.variant_number != 0) retranslate_problem();
}

// The problem's own words: its formula, its hints, its formula choices and its worked solution,
// each composed again from what the problem is and what the board shows of it.
void BoardGame::retranslate_problem() {
  ProblemFields& p = s_.problem;
  p.formula_text = formula_text_for(p.variant_number, p.param_a, p.param_b, p.param_c, texts_);
  p.hint_text = compose_hints(problem_settings(), p, texts_);
  // Only Choose Formula keeps the right formula's caption.
  if (!p.correct_formula_text.empty())
    p.correct_formula_text = correct_formula_caption(problem_settings(), p.variant_number, texts_);
  draw_formula_line();
  for (int i = 0; i < 5; ++i) draw_choice(i);
  draw_solution();
}

// ---- drawing the state into the view ----

void BoardGame::draw_table() {
  for (int i = 0; i < puzzle_square_count; ++i) s_.view.puzzle_square[i].caption = s_.shows.table[i];
}

void BoardGame::draw_formula_line() {
  const ProblemFields& p = s_.problem;
  std::string& caption = s_.view.formula_label.caption;
  switch (s_.shows.formula_line) {
    case FormulaLine::nothing: caption.clear(); break;
    case FormulaLine::formula: caption = p.formula_text; break;
    case FormulaLine::hint:
      // The hint stage is clamped to the five hints: stage 7 shows the fifth, and a negative stage
      // shows the first.
      caption = p.hint_text[static_cast<std::size_t>(std::clamp<int>(p.hint_stage, 0, 4))];
      break;
  }
}

void BoardGame::draw_choice(int i) {
  const std::int16_t variant = s_.shows.choice_variant[static_cast<std::size_t>(i)];
  // A line offering variant 0 is drawn empty.
  s_.view.function_choice_label[i].caption =
      variant != 0 ? correct_formula_caption(problem_settings(), variant, texts_) : std::string();
}

void BoardGame::draw_solution() {
  // The solution is composed again on every call rather than stored. Lines past steps_shown, or
  // past what the solution has, are blanked.
  const std::size_t shown = static_cast<std::size_t>(s_.shows.steps_shown);
  std::vector<std::string> lines;
  if (shown > 0)
    lines = zenquo::show_solution(settings_.way_to_play, s_.problem, s_.shows.table, texts_).lines;
  for (std::size_t k = 0; k < s_.view.correct_step_label.size(); ++k)
    s_.view.correct_step_label[k].caption = k < shown && k < lines.size() ? lines[k] : std::string();
}

void BoardGame::draw_tutorials() {
  Control* tutorials = s_.view.initial_instructions_textbox.data();
  // Each tutorial is rewritten only if it was written before, so a tutorial never shown stays
  // empty.
  if (s_.shows.welcome_tutorial_written) tutorials[0].caption = welcome_tutorial_text(texts_);
  if (s_.shows.figure_tutorial_written) tutorials[1].caption = figure_tutorial_text(texts_);
}

// ---- what the board shows ----

void BoardGame::show_start_button(bool shown) {
  BoardView& v = s_.view;
  s_.shows.start_button = shown;
  v.start_label.visible = shown;
  v.start_image.visible = shown;
  v.start_background_panel.visible = shown;
}

void BoardGame::show_skip_button(bool shown) {
  s_.shows.skip_button = shown;
  s_.view.skip_problem_command.visible = shown;
}

void BoardGame::show_picture_button(bool shown) {
  s_.shows.picture_button = shown;
  s_.view.picture_command.visible = shown;
}

void BoardGame::show_right_picture(bool shown) {
  s_.shows.right_picture = shown;
  s_.view.correct_image.visible = shown;
}

void BoardGame::show_wrong_picture(bool shown) {
  s_.shows.wrong_picture = shown;
  s_.view.incorrect_image.visible = shown;
}

// The chalk board comes to the front with the well-done line, the face and "Game Over ".
void BoardGame::show_game_over_panel() {
  BoardView& v = s_.view;
  // The picture and formula line go first, then the chalk board is brought in front of the rest of
  // the board.
  show_right_picture(false);
  show_formula_line(false);
  s_.shows.game_over_panel = true;
  s_.shows.game_over = true;
  v.chalk_board.visible = true;
  v.chalk_board_in_front = true;
  v.advanced_game_over.visible = true;
}

void BoardGame::hide_game_over_panel() {
  s_.shows.game_over_panel = false;
  s_.view.chalk_board.visible = false;
}

void BoardGame::show_formula_line(bool shown) {
  s_.shows.formula_line_shown = shown;
  s_.view.formula_label.visible = shown;
}

void BoardGame::set_formula_line(FormulaLine what) {
  s_.shows.formula_line = what;
  draw_formula_line();
}

void BoardGame::show_choice_box(int i, bool shown) {
  s_.shows.choice_box[static_cast<std::size_t>(i)] = shown;
  s_.view.function_choice_command[i].visible = shown;
}

void BoardGame::let_choice_take_answer(int i, bool takes) {
  s_.shows.choice_takes_answer[static_cast<std::size_t>(i)] = takes;
  s_.view.function_choice_command[i].enabled = takes;
}

void BoardGame::rule_out_choice(int i, bool ruled_out) {
  s_.shows.choice_ruled_out[static_cast<std::size_t>(i)] = ruled_out;
  s_.view.function_choice_label[i].fore = ruled_out ? grey_out : red;
}

void BoardGame::offer_variant(int i, std::int16_t variant) {
  s_.shows.choice_variant[static_cast<std::size_t>(i)] = variant;
  draw_choice(i);
}

void BoardGame::hide_solution() {
  s_.shows.steps_shown = 0;
  for (Control& line : s_.view.correct_step_label) line.visible = false;
  draw_solution();
}

bool BoardGame::takes_answer(int square) const {
  // Only answer squares take answers, and only while the board has them switched on.
  return square >= first_answer_square && square <= last_answer_square && s_.shows.squares_take_answers;
}

void BoardGame::set_answer_squares_clickable(bool clickable) {
  s_.shows.squares_take_answers = clickable;
  for (int k = first_answer_square; k <= last_answer_square; ++k) {
    // The pointer mirrors the state: a hand while clickable, a no-drop sign otherwise.
    s_.view.puzzle_square[k].pointer = clickable ? Pointer::hand : Pointer::no_drop;
  }
}

void BoardGame::set_formula_choices_enabled(bool enabled) {
  for (int i = 0; i < 5; ++i) let_choice_take_answer(i, enabled);
}

bool BoardGame::square_holds_answer(int k) const {
  // A square is compared by value, so two squares holding the right value would both count as
  // holding the answer.
  return s_.problem.answer_values[static_cast<std::size_t>(answer_position(k))] == s_.problem.correct_answer;
}

void BoardGame::hide_answer_square(int k) {
  s_.shows.square[static_cast<std::size_t>(k)] = false;
  s_.view.puzzle_square[k].visible = false;
  s_.view.puzzle_square_background[k].visible = false;
  // Hiding a square also takes away any cross drawn over it.
  s_.shows.crossed_out[static_cast<std::size_t>(answer_position(k))] = false;
  s_.view.Big_red_X[answer_position(k)].visible = false;
}

void BoardGame::unframe_answer_square() {
  s_.shows.framed_square = 0;
  s_.view.puzzle_square_yellow_combat.visible = false;
}

void BoardGame::frame_answer_square(int k) {
  s_.shows.framed_square = static_cast<std::int16_t>(k);
  Control& frame = s_.view.puzzle_square_yellow_combat;
  frame.left = s_.view.puzzle_square[k].left;
  frame.top = s_.view.puzzle_square[k].top;
  frame.visible = true;
}

void BoardGame::show_formula_line_answer() {
  rule_out_choice(0, false);
  offer_variant(0, s_.problem.variant_number);
  show_choice_box(0, false);
}

void BoardGame::hide_formula_lines_1_to_4() {
  for (int i = 1; i < 5; ++i) {
    s_.view.function_choice_label[i].visible = false;
    show_choice_box(i, false);
  }
}

void BoardGame::show_next_problem_button() {
  BoardView& v = s_.view;
  // The next-problem caption is drawn at size 12, whatever size the start label had before.
  v.start_label.font_size = 12;
  set_start_action(StartAction::next_problem);
  show_start_button(true);
  v.X_label.visible = false;
  v.Y_label.visible = false;
}

}  // namespace zenquo
