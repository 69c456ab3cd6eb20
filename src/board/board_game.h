// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of the board: a game from its load to its end, one event at a time. The window
// forwards clicks, key presses and the ticks of its two 100 ms timers, mirrors view() after each
// event and acts on the outcomes it takes from the queue.
#include <cstdint>
#include <optional>
#include <vector>

#include "app/answer_store.h"
#include "app/clock.h"
#include "app/game_settings.h"
#include "app/history_store.h"
#include "app/menus.h"
#include "app/random_source.h"
#include "app/sound.h"
#include "app/text_catalogue.h"
#include "board/board_state.h"
#include "board/board_view.h"
#include "mastery/mastery.h"
#include "mastery/practice_draw.h"

namespace zenquo {

struct TutorialsShown;

// What the window must do beyond mirroring the view.
enum class BoardOutcome {
  open_score_summary,  // "show scores": reloading is set; close the board, open the summary
  result_not_saved,    // the finished game could not be appended: show the message box, play on
  answers_not_saved,   // some answers of the finished game could not be kept: say so, play on
  board_reloaded,      // "Play Again" rebuilt the board in place (menus and caption were redone)
};

class BoardGame {
 public:
  // A finished one-player game goes to `history`, every answer to `answers`. The board words
  // everything it shows in `texts`.
  BoardGame(GameSettings& settings, SoundSink& sound, const Clock& clock, RandomSource& random,
            HistoryStore& history, const TextCatalogue& texts, AnswerStore& answers = unkept_answers());

  // Sets the board up for a fresh game of the selected kind, from the designed board.
  void load();

  // The start button: click, mouse button pressed, pointer moved while pressed (position in
  // pixels from the image's top-left corner).
  void click_start();
  void press_start();
  void move_over_start(int x, int y);

  // puzzle_square(i), i = 0 to last_answer_square; positions in pixels from the square's top-left corner.
  void press_square(int i);
  void move_over_square(int i, int x, int y);
  void click_square(int i);

  // function_choice_command(i), i = 0..4.
  void click_formula_choice(int i);
  void click_skip();
  // A key pressed on the board: its character or key code ('q', 'Q', 'p', 'P' matter).
  void key_press(char32_t key);
  // Every key the board answers to (board/board_keys.h): digits 1 to 9 answer with the answer
  // square or formula choice of that number in reading order, Enter and Space press the start
  // button, S the skip button, and the rest goes to key_press. Each goes through the handler that
  // a click on the same control calls.
  void press_key(char32_t key);
  // A click on a player's name, score or buzz instruction.
  void click_player_panel();

  void timer1_tick();
  void timer2_tick();

  // A modal question (the quit question, About, a message box) is open over the board: the game
  // stands still until it closes. No tick does anything meanwhile, and the time the question stays
  // open counts towards no problem, answer or steal clock. Questions may nest; the game goes on
  // once the last one has closed.
  void pause();
  void resume();
  bool paused() const { return pause_depth_ > 0; }

  // The board is about to be closed by the program itself (a menu command, Exit), so closing it
  // must ask no quit question.
  void begin_reload() { s_.reloading = true; }

  // Whether a click on it would answer now: an answer square, a formula choice. A front end marks
  // them so; a replayed game plays by them.
  bool square_takes_answer(int i) const {
    return i >= 0 && i <= last_answer_square && s_.shows.square[static_cast<std::size_t>(i)] && takes_answer(i);
  }
  bool choice_takes_answer(int i) const {
    const auto line = static_cast<std::size_t>(i);
    return i >= 0 && i < 5 && s_.shows.choice_box[line] && s_.shows.choice_takes_answer[line] &&
           s_.clock_running && !s_.shows.start_button;
  }
  // Whether a click on the start button would do something now.
  bool start_takes_click() const { return s_.shows.start_button && !s_.clock_running; }
  // The settings the open problem was made for: the game's own, except in a practice of weak
  // functions, where each problem is one of its function's Practice Game.
  const GameSettings& problem_settings() const { return practising() ? problem_settings_ : settings_; }
  // A practice of weak functions is under way: ten problems, kept only as answers.
  bool practising() const { return settings_.practise_weak && ten_problem_game(); }

  const BoardView& view() const { return s_.view; }
  const BoardState& state() const { return s_; }
  const MenuState& menus() const { return s_.menus; }
  MenuState& menus() { return s_.menus; }

  // The catalogue's language has changed: the same state is drawn again in it. Every caption that
  // is one of the board's texts is said again, and so are the window's caption, the first-time
  // tutorials and the open problem's formula, hints, formula choices and worked solution. Nothing
  // the game decides on changes.
  void retranslate();

  // The outcomes raised since the last call, oldest first.
  std::vector<BoardOutcome> take_outcomes();

 private:
  enum class Side { q, p };
  // Why nobody may answer any more, or why a player's turn ended.
  enum class TurnEnd { wrong_square, wrong_formula, time_out, steal_time_up };

  // Start sequence and layout.
  void start_new_combat_game();
  void leave_for_score_summary();
  void clear_last_problem();
  void hide_player_panel();
  void reset_buzz_ins();
  void count_problem();
  void start_problem_clock();
  void lay_out_problem();
  void start_practice();
  void draw_practice_function();
  void show_tutorials(const TutorialsShown& tutorials);
  void show_square(int i);
  void hide_problem_table();
  void show_column_backdrops();
  void lay_out_calculate_value();
  void lay_out_formula_choices();
  void lay_out_figure_formula();
  void fill_answer_squares(SquareCaptions& squares);
  void open_problem();
  void show_player_panel();

  // Problem clock and game end.
  void show_open_problem();
  void show_time_left(double t);
  void reveal_hints();
  void end_problem(double t);
  void add_problem_points();
  void show_average_score();
  bool game_is_over() const;
  void end_game();
  void put_away_player_panel();
  void update_time_bonus(double t);
  void blink_and_game_over_panel();

  // Answers and what follows them.
  void answer_by_number(int n);
  // Keeps the answer just given, before the board acts on it; a failure is said at the game's end.
  void record_answer(bool right);
  void flash_correct_picture();
  void flash_incorrect_picture();
  void hide_first_time_tutorials();
  void wrong_square(int i);
  void cross_out_square(int i);
  void frame_right_square_beside(int chosen);
  // A wrong square or formula: the problem is worth -20 instead of its time bonus.
  void charge_wrong_answer();
  void right_square(int i);
  void right_formula_choice();
  void wrong_formula_choice(int i);
  void reveal_answer();
  void show_solution();
  void show_next_problem_button();

  // The two-player game.
  void buzz_in(Side side);
  void end_turn(TurnEnd how, int chosen_square);
  void open_steal_window(Side side);
  void combat_reveal(TurnEnd how, int chosen_square);
  void answer_countdown();
  // Whoever could still buzz in is out: their instruction and frame go and nothing takes an
  // answer. Returns the players shut out.
  std::vector<Side> shut_out_waiting_players();
  void keep_player_labels_off_solution();
  void put_player_labels_in_their_frames();
  void steal_countdown();
  void win_point(Side side);
  void write_player_score(Side side);
  void set_player_back(Side side, Rgb colour);
  static Side other_side(Side side);
  bool& buzzed(Side side);
  std::int16_t& points(Side side);
  Control& player_label(Side side);
  Control& player_score_label(Side side);
  Control& border_shape(Side side);
  Control& buzz_instructions(Side side);
  std::optional<Side> answering_side() const;
  bool both_players_done() const;

  // What the board shows: each sets the state and draws it into the view.
  void show_start_button(bool shown);
  void press_start_button(bool pressed);
  void show_skip_button(bool shown);
  void show_picture_button(bool shown);
  void show_right_picture(bool shown);
  void show_wrong_picture(bool shown);
  void show_game_over_panel();
  void hide_game_over_panel();
  void show_formula_line(bool shown);
  void set_formula_line(FormulaLine what);
  void show_choice_box(int i, bool shown);
  void let_choice_take_answer(int i, bool takes);
  void rule_out_choice(int i, bool ruled_out);
  void offer_variant(int i, std::int16_t variant);
  void hide_solution();
  void show_player(Side side, bool shown);
  void show_buzz_instructions(Side side, bool shown);
  bool& panel_shown(Side side);
  bool& may_buzz(Side side);
  bool& is_shut_out(Side side);
  // Whether a click on this square is an answer now.
  bool takes_answer(int square) const;
  // Captions composed from the state in the board's language: the table's numbers, the formula
  // line, the formula choices, the worked solution's lines on show and the tutorials.
  void draw_table();
  void draw_formula_line();
  void draw_choice(int i);
  void draw_solution();
  void draw_tutorials();

  // Small helpers over the view.
  bool one_player() const { return !settings_.combat_game; }
  bool ten_problem_game() const { return !settings_.time_trial_game && !settings_.combat_game; }
  // The game's own time: the clock's reading less every pause so far; it stands still while paused.
  double now() const;
  double seconds_since(double reading) const { return now() - reading; }
  void set_answer_squares_clickable(bool clickable);
  void set_formula_choices_enabled(bool enabled);
  void hide_answer_square(int k);
  void frame_answer_square(int k);
  void unframe_answer_square();
  bool square_holds_answer(int k) const;
  void show_formula_line_answer();
  void hide_formula_lines_1_to_4();
  void retranslate_problem();
  // The answer squares and formula check boxes on show, in reading order.
  std::vector<int> answer_squares_shown() const;
  std::vector<int> choice_boxes_shown() const;
  void cue(Cue c);
  void beep();
  // Puts one of the board's texts on a control and keeps its wording for retranslate().
  void show_text(Control& c, const Text& text, std::vector<Wording::Argument> arguments = {});
  // Takes the text off a control.
  static void clear_text(Control& c);
  void instruct(const Text& text) {
    s_.shows.instruction = &text;
    show_text(s_.view.instruction_label, text);
  }
  void show_instruction(bool shown) {
    s_.shows.instruction_shown = shown;
    s_.view.instruction_label.visible = shown;
  }
  void set_start_action(StartAction action);
  void show_score(long points);

  GameSettings& settings_;
  SoundSink& sound_;
  const Clock& clock_;
  RandomSource& random_;
  HistoryStore& history_;
  const TextCatalogue& texts_;
  AnswerStore& answers_;
  BoardState s_;
  bool answers_kept_ = true;  // every answer of this game so far is kept
  // A practice of weak functions: what the player knows, learnt from every answer kept and from
  // each one given since, and the draw of the next function.
  GameSettings problem_settings_;
  Mastery mastery_;
  std::optional<PracticeGame> practice_;
  std::vector<BoardOutcome> outcomes_;
  int pause_depth_ = 0;
  double paused_at_ = 0;       // clock reading when the outermost pause began
  double paused_seconds_ = 0;  // the length of every pause that has ended
};

}  // namespace zenquo
