// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The board's words all come from its catalogue, and a change of language in the middle of a game
// re-words the board without changing what any click or key does.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/number_text.h"
#include "board/board_game.h"
#include "board/board_keys.h"
#include "board/board_speech.h"
#include "catalogue/catalogue.h"
#include "support/fakes.h"
#include "support/marking_texts.h"

namespace zenquo::testing {
namespace {

// A catalogue whose language the player changes: it asks whichever catalogue is chosen.
class ChangingTexts final : public TextCatalogue {
 public:
  std::string text(const Text& t) const override { return current->text(t); }
  const TextCatalogue* current = &english_texts();
};

// Captions the board does not word itself: the numbers of the table, the row titles and "= ?"
// (mathematics), and what the catalogue and the solutions compose (window caption, formulas,
// hints, steps, tutorials), which their own tests cover.
bool worded_elsewhere(const BoardView& v, const Control& c) {
  auto in = [&c](const auto& row) { return &c >= row.data() && &c < row.data() + row.size(); };
  return in(v.puzzle_square) || in(v.function_choice_label) || in(v.correct_step_label) ||
         &c == &v.initial_instructions_textbox[0] || &c == &v.initial_instructions_textbox[1] ||
         &c == &v.formula_label || &c == &v.X_label || &c == &v.Y_label || &c == &v.z_label ||
         &c == &v.equal_sign_label || &c == &v.Q_label;
}

// What may stand outside the marks: the blanks and signs of the designed number formats, digits.
std::string stray_words(const std::string& shown) {
  std::string stray;
  for (char ch : unmarked(shown))
    if (ch != ' ' && ch != '-' && ch != '+' && (ch < '0' || ch > '9')) stray += ch;
  return stray;
}

// Every caption of the board's own words, and every word the screen reader would say of the board
// (the solution steps it reads out as they stand aside), holds nothing the catalogue did not give.
void expect_all_marked(const BoardState& before, const BoardState& after, const TextCatalogue& texts,
                       const std::string& where) {
  const BoardView& v = after.view;
  // A move that changed nothing on the board has nothing new to say.
  if (v == before.view) return;
  for_each_control(v, [&](const Control& c) {
    if (!worded_elsewhere(v, c)) {
      EXPECT_EQ(stray_words(c.caption), "") << where << ": " << c.caption;
    }
  });
  std::vector<std::string> spoken = board_announcements(before, after, true, texts);
  for (int i = 0; i < puzzle_square_count; ++i) spoken.push_back(square_name(after, i, texts));
  for (int i = 0; i < 5; ++i) spoken.push_back(formula_choice_name(after, i, texts));
  spoken.push_back(square_description(x_square(2), texts));
  spoken.push_back(row_title_name('y', texts));
  for (const std::string& said : spoken) {
    bool step = false;
    for (const Control& line : v.correct_step_label) step = step || said == line.caption;
    if (!step) {
      EXPECT_EQ(stray_words(said), "") << where << ": said " << said;
    }
  }
}

struct Kind {
  GameType type;
  WayToPlay way;
  int game_code;
};

// One board with the outside world faked, as the window and a player would drive it.
struct Table {
  Table(Kind kind, const TextCatalogue& texts) {
    settings.player_name = "Alex Doe";
    settings.first_name = "Alex";
    settings.new_player = false;
    settings.figure_tutorial_seen = true;
    settings.game_code = static_cast<std::int16_t>(kind.game_code);
    settings.way_to_play = kind.way;
    set_game_type(settings, kind.type);
    board = std::make_unique<BoardGame>(settings, sound, clock, random, history, texts);
    board->load();
  }

  const BoardView& view() const { return board->view(); }
  const BoardState& state() const { return board->state(); }

  // The player's n-th move: wait, press start, buzz in, or answer (right on odd problems, wrong
  // on even ones).
  void move(int n) {
    const BoardView& v = view();
    const BoardState& s = state();
    const bool start_shown = v.start_image.visible && !s.clock_running;
    if (start_shown && n % 7 == 0) {
      board->press_key(enter_key);
    } else if (s.clock_running && settings.combat_game && v.key_preview && n % 5 == 0) {
      board->press_key(s.problem_number % 2 ? U'q' : U'p');
    } else if (s.clock_running && !s.problem_solved && ticks_open >= 30 && n % 9 == 0) {
      answer(s.problem_number % 2 == 1);
    } else {
      clock.advance(0.1);
      board->timer1_tick();
      board->timer2_tick();
    }
    // A Time Trial counts only whole seconds of open problems: the answers take three seconds.
    ticks_open = state().problem_number == problem ? ticks_open + 1 : 0;
    problem = state().problem_number;
    const std::vector<BoardOutcome> taken = board->take_outcomes();
    outcomes.insert(outcomes.end(), taken.begin(), taken.end());
  }

  void answer(bool right) {
    const BoardView& v = view();
    const ProblemFields& p = state().problem;
    if (settings.way_to_play == choose_formula) {
      for (int i = 0; i < 5; ++i) {
        const bool is_right = v.function_choice_label[i].caption == p.correct_formula_text;
        if (v.function_choice_command[i].visible && is_right == right) return board->click_formula_choice(i);
      }
      return;
    }
    for (int k = first_answer_square; k <= last_answer_square; ++k) {
      const bool is_right = caption_value(v.puzzle_square[k].caption) == p.correct_answer;
      if (v.puzzle_square[k].visible && is_right == right) return board->click_square(k);
    }
  }

  bool over() const {
    for (BoardOutcome o : outcomes)
      if (o == BoardOutcome::open_score_summary || o == BoardOutcome::board_reloaded) return true;
    return false;
  }

  GameSettings settings;
  FakeClock clock;
  ScriptedRandom random;
  RecordingSound sound;
  FakeHistory history;
  std::unique_ptr<BoardGame> board;
  std::vector<BoardOutcome> outcomes;
  int problem = 0;
  int ticks_open = 0;
};

const Kind every_kind[] = {
    {ten_problem_game, calculate_value, 101},    {ten_problem_game, choose_formula, 105},
    {ten_problem_game, figure_formula, 209},     {time_trial_game_type, calculate_value, 103},
    {time_trial_game_type, choose_formula, 104}, {time_trial_game_type, figure_formula, 110},
    {combat_game_type, calculate_value, 102},    {combat_game_type, choose_formula, 106},
    {combat_game_type, figure_formula, 212},
};

std::string name_of(Kind k, int move) {
  return "game type " + std::to_string(k.type) + ", way " + std::to_string(k.way) + ", code " +
         std::to_string(k.game_code) + ", move " + std::to_string(move);
}

constexpr int longest_game = 20000;  // moves; a Time Trial of Figure Formula lasts 300 s of ticks

// Each kind of game is a test of its own: a whole Time Trial takes a while under the sanitizers.
class BoardWordsInEveryKind : public ::testing::TestWithParam<Kind> {};

INSTANTIATE_TEST_SUITE_P(Board, BoardWordsInEveryKind, ::testing::ValuesIn(every_kind),
                         [](const ::testing::TestParamInfo<Kind>& row) {
                           return "type" + std::to_string(row.param.type) + "_way" +
                                  std::to_string(row.param.way) + "_code" +
                                  std::to_string(row.param.game_code);
                         });

TEST_P(BoardWordsInEveryKind, WholeGamesWordEverythingThroughTheCatalogue) {
  const Kind kind = GetParam();
  MarkingTexts marking;
  Table table(kind, marking);
  expect_all_marked(BoardState{}, table.state(), marking, name_of(kind, 0));
  BoardState before = table.state();
  int n = 1;
  for (; n < longest_game && !table.over(); ++n) {
    table.move(n);
    expect_all_marked(before, table.state(), marking, name_of(kind, n));
    before = table.state();
    if (::testing::Test::HasFailure()) return;
  }
  ASSERT_TRUE(table.over()) << name_of(kind, n);
  // The game went through its end: the well-done line and both end buttons were worded.
  EXPECT_TRUE(table.view().advanced_well_done_label.caption.find("\u00abWell Done, ") == 0)
      << table.view().advanced_well_done_label.caption;
}

// Everything of a control but its words: what a player can click and see besides reading.
void expect_same_play(const BoardView& a, const BoardView& b, const std::string& where) {
  std::vector<const Control*> left, right;
  for_each_control(a, [&left](const Control& c) { left.push_back(&c); });
  for_each_control(b, [&right](const Control& c) { right.push_back(&c); });
  ASSERT_EQ(left.size(), right.size());
  for (std::size_t i = 0; i < left.size(); ++i) {
    Control x = *left[i];
    Control y = *right[i];
    const bool number = i < static_cast<std::size_t>(puzzle_square_count);
    if (!number) x.caption = y.caption = {};
    EXPECT_EQ(x.wording.text, y.wording.text) << where << ", control " << i;
    x.wording = y.wording = {};
    EXPECT_TRUE(x == y) << where << ", control " << i << ": " << left[i]->caption << " / "
                        << right[i]->caption;
  }
  EXPECT_EQ(a.key_preview, b.key_preview) << where;
  EXPECT_EQ(a.board_pointer, b.board_pointer) << where;
}

// The same game twice on the same draws and times: once in English throughout, once with the
// language changed to another and back at moments that matter (a start button about to show
// scores or play again, an open problem, a Combat turn). Every move must do the same on both
// boards, and each change of language re-words every caption of the board's own words.
TEST_P(BoardWordsInEveryKind, ChangingTheLanguageMidGameChangesNoClickAndRewordsTheBoard) {
  const Kind kind = GetParam();
  MarkingTexts marking;
  ChangingTexts changing;
  Table english(kind, english_texts());
  Table changed(kind, changing);
  BoardState before = changed.state();
  int n = 1;
  for (; n < longest_game && !english.over(); ++n) {
    // Change every 37 moves, so that over a whole game each kind of moment is met in both languages.
    if (n % 37 == 0) {
      changing.current = changing.current == &marking ? &english_texts() : &marking;
      changed.board->retranslate();
      if (changing.current == &marking) {
        expect_all_marked(before, changed.state(), marking, name_of(kind, n) + " (re-worded)");
      } else {
        // Back in English, every caption on show reads as if never changed: the board's own
        // words and the open problem's formula, hints, formula choices and worked solution alike.
        std::vector<const Control*> e, c;
        for_each_control(english.view(), [&e](const Control& x) { e.push_back(&x); });
        for_each_control(changed.view(), [&c](const Control& x) { c.push_back(&x); });
        for (std::size_t i = 0; i < e.size(); ++i) {
          if (e[i]->visible || e[i]->wording.text) {
            EXPECT_EQ(c[i]->caption, e[i]->caption) << name_of(kind, n) << ", control " << i;
          }
        }
        EXPECT_EQ(changed.state().problem.formula_text, english.state().problem.formula_text);
        EXPECT_EQ(changed.state().problem.hint_text, english.state().problem.hint_text);
        EXPECT_EQ(changed.state().problem.correct_formula_text, english.state().problem.correct_formula_text);
        EXPECT_EQ(changed.state().shows.wrong_variant, english.state().shows.wrong_variant);
      }
    }
    english.move(n);
    changed.move(n);
    const std::string where = name_of(kind, n);
    expect_same_play(english.view(), changed.view(), where);
    const BoardState& a = english.state();
    const BoardState& b = changed.state();
    EXPECT_EQ(a.start_action, b.start_action) << where;
    EXPECT_EQ(a.problem_number, b.problem_number) << where;
    EXPECT_EQ(a.total_score, b.total_score) << where;
    EXPECT_EQ(a.p_player_score, b.p_player_score) << where;
    EXPECT_EQ(a.q_player_score, b.q_player_score) << where;
    EXPECT_EQ(a.clock_running, b.clock_running) << where;
    EXPECT_EQ(english.outcomes, changed.outcomes) << where;
    before = b;
    if (::testing::Test::HasFailure()) return;
  }
  ASSERT_TRUE(english.over()) << name_of(kind, n);
  EXPECT_EQ(english.history.games, changed.history.games) << name_of(kind, n);
}

// The end button's decision lives in the board's state: whatever its caption reads in whatever
// language, "show scores" opens the summary and "Play Again" starts a new Combat game.
TEST(BoardWords, EndButtonDoesWhatItsStateSaysInAnyLanguage) {
  for (const Kind kind : {every_kind[0], every_kind[6]}) {
    MarkingTexts marking;
    ChangingTexts changing;
    Table table(kind, changing);
    int n = 1;
    for (; n < longest_game && table.state().start_action != StartAction::show_scores &&
           table.state().start_action != StartAction::play_again;
         ++n)
      table.move(n);
    const bool combat = kind.type == combat_game_type;
    ASSERT_EQ(table.state().start_action, combat ? StartAction::play_again : StartAction::show_scores);
    changing.current = &marking;
    table.board->retranslate();
    EXPECT_EQ(table.view().start_label.caption,
              combat ? "\u00abPlay Again\u00bb" : "\u00abshow scores\u00bb");
    // Let the chalk board go, then press the button.
    while (!table.view().start_image.visible || table.state().clock_running) table.move(1);
    table.board->click_start();
    EXPECT_EQ(
        table.board->take_outcomes(),
        std::vector<BoardOutcome>{combat ? BoardOutcome::board_reloaded : BoardOutcome::open_score_summary});
    if (combat) {
      EXPECT_EQ(table.state().problem_number, 1);
      EXPECT_EQ(table.view().start_label.visible, false);
    }
  }
}

// A translation may move the numbers: the board and its speech fill whatever order the
// catalogue's template gives.
class ReorderingTexts final : public TextCatalogue {
 public:
  std::string text(const Text& t) const override {
    const std::string source = t.source;
    if (source == "Problem %1 of 10") return "10 / %1 :Problem";
    if (source == "%1 equals %2") return "%2 <- %1";
    if (source == "answer %1: %2") return "%2 (%1)";
    return source;
  }
};

TEST(BoardWords, TemplatesMayPutTheNumbersWhereTheLanguageWants) {
  ReorderingTexts reordering;
  Table table(every_kind[0], reordering);
  table.board->click_start();
  EXPECT_EQ(table.view().Problem_number_label.caption, "10 /  1 :Problem");
  BoardState s = table.board->state();
  BoardView& v = s.view;
  v.puzzle_square[x_square(3)].caption = "-8";
  EXPECT_EQ(square_name(s, x_square(3), reordering), "minus 8 <- x");
  const int first = answer_squares_in_reading_order(s.shows).front();
  EXPECT_EQ(square_name(s, first, reordering),
            spoken_caption(v.puzzle_square[first].caption, english_texts()) + " (1)");
}

}  // namespace
}  // namespace zenquo::testing
