// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A change of language draws the same state again: in every state of a game, the board switched to
// German shows exactly what a board that played in German throughout shows, and switched back to
// English exactly what a board that never left English shows, every control of the view alike,
// the hidden ones too.
#include <gtest/gtest.h>
#include <QString>
#include <QTranslator>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/number_text.h"
#include "board/board_game.h"
#include "board/board_keys.h"
#include "board/board_speech.h"
#include "catalogue/catalogue.h"
#include "support/fakes.h"

namespace zenquo::testing {
namespace {

// German as the program ships it, from the translations the build makes.
class GermanTexts final : public TextCatalogue {
 public:
  GermanTexts() {
    loaded = translator_.load(QStringLiteral("zenquo_de"), QStringLiteral(ZENQUO_TRANSLATIONS_DIR));
  }
  std::string text(const Text& t) const override {
    const QString translated = translator_.translate(t.context, t.source);
    return translated.isEmpty() ? std::string(t.source) : translated.toStdString();
  }
  bool brackets_negative_operands() const override { return zenquo::brackets_negative_operands("de"); }
  bool loaded = false;

 private:
  QTranslator translator_;
};

// The catalogue of a board whose player changes the language.
class ChangingTexts final : public TextCatalogue {
 public:
  std::string text(const Text& t) const override { return current->text(t); }
  bool brackets_negative_operands() const override { return current->brackets_negative_operands(); }
  const TextCatalogue* current = &english_texts();
};

struct Kind {
  const char* name;
  GameType type;
  WayToPlay way;
  int game_code;
  bool new_player = false;  // greeted with the welcome text and the tutorials
};

// Every way to play with every option, and a new player's first game with its tutorials.
const Kind kinds[] = {
    {"ten calculate value", ten_problem_game, calculate_value, 101},
    {"ten choose formula", ten_problem_game, choose_formula, 205},
    {"ten figure formula", ten_problem_game, figure_formula, 209},
    {"time trial calculate value", time_trial_game_type, calculate_value, 103},
    {"time trial choose formula", time_trial_game_type, choose_formula, 104},
    {"time trial figure formula", time_trial_game_type, figure_formula, 110},
    {"combat calculate value", combat_game_type, calculate_value, 102},
    {"combat choose formula", combat_game_type, choose_formula, 206},
    {"combat figure formula", combat_game_type, figure_formula, 212},
    {"new player figure formula", ten_problem_game, figure_formula, 101, true},
};

// One board driven as a player would, moves chosen on the English board and made on every board.
struct Board {
  Board(const Kind& kind, const TextCatalogue& texts) {
    settings.player_name = "Alex Doe";
    settings.first_name = "Alex";
    settings.new_player = kind.new_player;
    settings.figure_tutorial_seen = !kind.new_player;
    settings.hint_delay = 2;  // every hint within a problem
    settings.game_code = static_cast<std::int16_t>(kind.game_code);
    settings.way_to_play = kind.way;
    set_game_type(settings, kind.type);
    board = std::make_unique<BoardGame>(settings, sound, clock, random, history, texts);
    board->load();
  }
  const BoardView& view() const { return board->view(); }
  const BoardState& state() const { return board->state(); }

  GameSettings settings;
  FakeClock clock;
  ScriptedRandom random;
  RecordingSound sound;
  FakeHistory history;
  std::unique_ptr<BoardGame> board;
};

// The moves of a game: what to do at this tick of the open problem.
enum class Move { tick, start, buzz_q, buzz_p, answer_right, answer_wrong, skip };

// ticks_open counts the moves since the problem began, ticks_closed those since its clock stopped.
Move next_move(const Board& b, int ticks_open, int ticks_closed) {
  const BoardState& s = b.state();
  const BoardView& v = b.view();
  const int n = s.problem_number;
  const bool combat = b.settings.combat_game;
  if (!s.clock_running) {
    // Between problems: a moment to read the solution, then the next one; the game's end waits
    // for the game-over panel to go.
    const bool end = s.start_action == StartAction::show_scores || s.start_action == StartAction::play_again;
    return v.start_image.visible && !end && ticks_closed > 30 ? Move::start : Move::tick;
  }
  if (!combat) {
    // Figure Formula waits for the hints on every third problem: all four, or the first where a
    // Time Trial holds them back to half a minute.
    const int wait = n % 3 == 0 ? 10 * std::min(4 * b.settings.hint_delay, 35) + 15 : 25;
    if (ticks_open == wait) return n % 2 ? Move::answer_right : Move::answer_wrong;
    return Move::tick;
  }
  // Combat: Q buzzes in and answers right on odd problems; on even ones Q answers wrong (or, on
  // the sixth, runs out of time) and P steals right, or the problem is skipped.
  if (ticks_open == 10) return Move::buzz_q;
  if (ticks_open == 25 && n != 6) return n % 2 ? Move::answer_right : Move::answer_wrong;
  if (ticks_open == 110) return n % 4 == 0 ? Move::buzz_p : Move::skip;
  if (ticks_open == 125) return Move::answer_right;
  return Move::tick;
}

// The square or formula line that answers right or wrong, found on the English board.
int answer_of(const Board& english, bool right) {
  const BoardView& v = english.view();
  const ProblemFields& p = english.state().problem;
  if (english.settings.way_to_play == choose_formula) {
    for (int i = 0; i < 5; ++i)
      if (v.function_choice_command[i].visible && v.function_choice_command[i].enabled &&
          (v.function_choice_label[i].caption == p.correct_formula_text) == right)
        return i;
    return -1;
  }
  for (int k = first_answer_square; k <= last_answer_square; ++k)
    if (v.puzzle_square[k].visible &&
        (caption_value(v.puzzle_square[k].caption) == p.correct_answer) == right)
      return k;
  return -1;
}

void make(Board& b, Move m, int answer) {
  switch (m) {
    case Move::tick:
      b.clock.advance(0.1);
      b.board->timer1_tick();
      b.board->timer2_tick();
      break;
    case Move::start: b.board->click_start(); break;
    case Move::buzz_q: b.board->key_press(U'q'); break;
    case Move::buzz_p: b.board->key_press(U'p'); break;
    case Move::skip: b.board->click_skip(); break;
    case Move::answer_right:
    case Move::answer_wrong:
      if (answer < 0) break;
      if (b.settings.way_to_play == choose_formula) {
        b.board->click_formula_choice(answer);
      } else {
        b.board->click_square(answer);
      }
      break;
  }
}

// What a player sees change: which controls show, their colours and the formula line's words.
std::string what_shows(const BoardView& v) {
  std::ostringstream out;
  for_each_control(
      v, [&out](const Control& c) { out << c.visible << c.enabled << c.checked << c.back.red << ','; });
  out << v.formula_label.caption << '|' << v.instruction_label.caption;
  return out.str();
}

// The first control in which two views differ, or empty when they are the same.
std::string first_difference(const BoardView& a, const BoardView& b) {
  if (a == b) return {};
  if (a.caption != b.caption) return "window caption: " + a.caption + " / " + b.caption;
  std::vector<const Control*> left, right;
  for_each_control(a, [&left](const Control& c) { left.push_back(&c); });
  for_each_control(b, [&right](const Control& c) { right.push_back(&c); });
  for (std::size_t i = 0; i < left.size(); ++i)
    if (!(*left[i] == *right[i]))
      return "control " + std::to_string(i) + (left[i]->visible ? " (shown)" : " (hidden)") + ": \"" +
             left[i]->caption + "\" / \"" + right[i]->caption + "\"";
  return "the board's own fields";
}

class BoardLanguage : public ::testing::TestWithParam<Kind> {};

INSTANTIATE_TEST_SUITE_P(EveryKind, BoardLanguage, ::testing::ValuesIn(kinds),
                         [](const ::testing::TestParamInfo<Kind>& row) {
                           std::string name = row.param.name;
                           for (char& ch : name)
                             if (ch == ' ') ch = '_';
                           return name;
                         });

TEST_P(BoardLanguage, SwitchingToGermanAndBackDrawsTheSameState) {
  const Kind kind = GetParam();
  GermanTexts german_texts;
  ASSERT_TRUE(german_texts.loaded) << "zenquo_de.qm in " << ZENQUO_TRANSLATIONS_DIR;
  ChangingTexts changing;
  Board english(kind, english_texts());
  Board german(kind, german_texts);
  Board switching(kind, changing);

  std::string shown_before;
  int ticks_open = 0, ticks_closed = 0, problem = 0, switches = 0;
  bool game_over_met = false, hint_met = false, steps_met = false, steal_met = false, shut_out_met = false;
  for (int move = 0; move < 6000; ++move) {
    const Move m = next_move(english, ticks_open, ticks_closed);
    const int answer =
        m == Move::answer_right || m == Move::answer_wrong ? answer_of(english, m == Move::answer_right) : -1;
    for (Board* b : {&english, &german, &switching}) make(*b, m, answer);
    ticks_open = english.state().problem_number == problem ? ticks_open + 1 : 0;
    problem = english.state().problem_number;
    ticks_closed = english.state().clock_running ? 0 : ticks_closed + 1;

    // Whenever what shows changes, the language goes to German and back.
    const std::string shown = what_shows(english.view());
    if (shown == shown_before) continue;
    shown_before = shown;
    const std::string where =
        std::string(kind.name) + ", move " + std::to_string(move) + ", problem " + std::to_string(problem);
    ++switches;
    changing.current = &german_texts;
    switching.board->retranslate();
    ASSERT_EQ(first_difference(switching.view(), german.view()), "") << where << ", switched to German";
    changing.current = &english_texts();
    switching.board->retranslate();
    ASSERT_EQ(first_difference(switching.view(), english.view()), "") << where << ", back in English";

    const BoardView& v = english.view();
    game_over_met = game_over_met || v.chalk_board.visible;
    hint_met = hint_met || (kind.way == figure_formula && v.formula_label.visible && !v.start_image.visible);
    steps_met = steps_met || v.correct_step_label[0].visible;
    steal_met = steal_met || english.state().steal_open;
    shut_out_met =
        shut_out_met || (v.q_player_label.visible && v.q_player_label.back != v.p_player_label.back);
    if (game_over_met && !v.chalk_board.visible) break;
  }
  // The game went through the states it is meant to show.
  EXPECT_TRUE(game_over_met) << kind.name;
  EXPECT_TRUE(steps_met) << kind.name;
  if (kind.way == figure_formula) {
    EXPECT_TRUE(hint_met) << kind.name;
  }
  if (kind.type == combat_game_type) {
    EXPECT_TRUE(steal_met) << kind.name;
    EXPECT_TRUE(shut_out_met) << kind.name;
  }
  EXPECT_GT(switches, 20) << kind.name;
}

// The answer squares on show as the eye reads them on the view: left to right.
std::vector<int> squares_off_the_view(const BoardView& v) {
  std::vector<int> shown;
  for (int k = first_answer_square; k <= last_answer_square; ++k)
    if (v.puzzle_square[k].visible) shown.push_back(k);
  std::stable_sort(shown.begin(), shown.end(),
                   [&v](int a, int b) { return v.puzzle_square[a].left < v.puzzle_square[b].left; });
  return shown;
}

// The formula lines on show as the eye reads them on the view: top to bottom.
std::vector<int> choices_off_the_view(const BoardView& v) {
  std::vector<int> shown;
  for (int i = 0; i < 5; ++i)
    if (v.function_choice_command[i].visible) shown.push_back(i);
  std::stable_sort(shown.begin(), shown.end(), [&v](int a, int b) {
    return v.function_choice_command[a].top < v.function_choice_command[b].top;
  });
  return shown;
}

// A screen reader hears what happened in the game, never that the words changed: switched to
// German in any state, the board says nothing, and back in English nothing either. In every state
// the digits count the answer squares and formula lines as the eye reads them.
TEST_P(BoardLanguage, SwitchingLanguageIsNotAnnounced) {
  const Kind kind = GetParam();
  GermanTexts german_texts;
  ASSERT_TRUE(german_texts.loaded) << "zenquo_de.qm in " << ZENQUO_TRANSLATIONS_DIR;
  ChangingTexts changing;
  Board english(kind, english_texts());
  Board switching(kind, changing);
  const bool hints = kind.way == figure_formula;

  int ticks_open = 0, ticks_closed = 0, problem = 0, said = 0;
  std::string shown_before;
  for (int move = 0; move < 6000; ++move) {
    const Move m = next_move(english, ticks_open, ticks_closed);
    const int answer =
        m == Move::answer_right || m == Move::answer_wrong ? answer_of(english, m == Move::answer_right) : -1;
    const BoardState before = switching.state();
    for (Board* b : {&english, &switching}) make(*b, m, answer);
    ticks_open = english.state().problem_number == problem ? ticks_open + 1 : 0;
    problem = english.state().problem_number;
    ticks_closed = english.state().clock_running ? 0 : ticks_closed + 1;
    said += int(board_announcements(before, switching.state(), hints, changing).size());

    const std::string where =
        std::string(kind.name) + ", move " + std::to_string(move) + ", problem " + std::to_string(problem);
    const BoardState& s = english.state();
    ASSERT_EQ(answer_squares_in_reading_order(s.shows), squares_off_the_view(s.view)) << where;
    ASSERT_EQ(formula_choices_in_reading_order(s.shows), choices_off_the_view(s.view)) << where;

    const std::string shown = what_shows(english.view());
    if (shown == shown_before) continue;
    shown_before = shown;
    const BoardState in_english = switching.state();
    changing.current = &german_texts;
    switching.board->retranslate();
    ASSERT_NE(switching.view().instruction_label.caption, in_english.view.instruction_label.caption) << where;
    EXPECT_EQ(board_announcements(in_english, switching.state(), hints, changing), std::vector<std::string>{})
        << where << ", switched to German";
    const BoardState in_german = switching.state();
    changing.current = &english_texts();
    switching.board->retranslate();
    EXPECT_EQ(board_announcements(in_german, switching.state(), hints, changing), std::vector<std::string>{})
        << where << ", back in English";
    if (s.shows.game_over_panel) break;
  }
  // The game itself was told.
  EXPECT_GT(said, 20) << kind.name;
}

}  // namespace
}  // namespace zenquo::testing
