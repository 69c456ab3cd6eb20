// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The board from the keyboard: each key goes where a click on its control goes, and a key that
// means nothing at a moment changes nothing.
#include <algorithm>
#include <cctype>
#include <functional>

#include "board/board_keys.h"
#include "board_fixture.h"

namespace zenquo::testing {
namespace {

// The digit that answers with answer square `square` (or ticks formula choice `square`).
char32_t digit_for(const std::vector<int>& order, int control) {
  // The digit comes from the control's position in `order`, not from its number: with order {24,
  // 25, 26, 27, 28}, control 26 sits at index 2 and gets '3'; once a wrong answer leaves only {25,
  // 27} on show, control 27 gets '2'.
  for (std::size_t k = 0; k < order.size(); ++k)
    if (order[k] == control) return static_cast<char32_t>(U'1' + k);
  // A control that is not on show records a failure but still returns '0', so the caller goes on;
  // the open-problem row below lists '0' among the keys that must change nothing.
  ADD_FAILURE() << "control " << control << " is not on show";
  return U'0';
}

// A board fixture that a table's steps can drive.
class Board : public BoardTest {
 public:
  // Board exists only so a table row can drive the fixture from outside: an empty TestBody lets it
  // be built as a plain object, and the using declarations make BoardTest's protected helpers
  // public for the `reach` lambdas.
  void TestBody() override {}
  using BoardTest::answer_right;
  using BoardTest::answer_wrong;
  using BoardTest::buzz;
  using BoardTest::game;
  using BoardTest::history_lines;
  using BoardTest::load;
  using BoardTest::play_problem;
  using BoardTest::sound;
  using BoardTest::start;
  using BoardTest::state;
  using BoardTest::tick;
  using BoardTest::view;
};

// One row of the ignored-key table: the kind of game to load, how to reach the moment from a fresh
// board, and the keys that must do nothing there.
struct IgnoredCase {
  const char* moment;
  GameKind kind;
  std::function<void(Board&)> reach;  // from a freshly loaded board to the moment
  std::u32string keys;
};

class IgnoredKeys : public ::testing::TestWithParam<IgnoredCase> {};

// Each key gets its own board. A key that wrongly acted would otherwise leave the next key at a
// different moment and hide that key's result.
TEST_P(IgnoredKeys, ChangeNothing) {
  const IgnoredCase& c = GetParam();
  for (char32_t key : c.keys) {
    Board t;
    t.load(c.kind);
    c.reach(t);
    // The snapshot is taken after `reach`, and the sound log is cleared only after that, so only
    // sounds made by the key under test count.
    const BoardView view_before = t.view();
    const BoardState state_before = t.state();
    const int saved_before = t.history_lines();
    t.sound.clear();
    t.game().press_key(key);
    // The view is compared whole with ==. The state is compared only through the fields checked
    // below.
    EXPECT_TRUE(t.view() == view_before) << c.moment << ": key " << char(key) << " changed the board";
    EXPECT_EQ(t.state().problem_number, state_before.problem_number) << c.moment << ": key " << char(key);
    EXPECT_EQ(t.state().problem_solved, state_before.problem_solved) << c.moment << ": key " << char(key);
    EXPECT_EQ(t.state().clock_running, state_before.clock_running) << c.moment << ": key " << char(key);
    EXPECT_EQ(t.state().q_buzzed, state_before.q_buzzed) << c.moment << ": key " << char(key);
    EXPECT_EQ(t.state().p_buzzed, state_before.p_buzzed) << c.moment << ": key " << char(key);
    EXPECT_EQ(t.state().buzz_count, state_before.buzz_count) << c.moment << ": key " << char(key);
    EXPECT_TRUE(t.sound.events.empty()) << c.moment << ": key " << char(key) << " made a sound";
    // A key that ended and saved the game would show here as an extra history line.
    EXPECT_EQ(t.history_lines(), saved_before) << c.moment;
  }
}

// The game kinds shared by the rows below; the two combat kinds differ only in the way to play.
const GameKind calculate{101, calculate_value, ten_problem_game};
const GameKind choose{210, choose_formula, ten_problem_game};
const GameKind combat{205, calculate_value, combat_game_type};
const GameKind combat_choose{205, choose_formula, combat_game_type};

INSTANTIATE_TEST_SUITE_P(
    Moments, IgnoredKeys,
    ::testing::Values(IgnoredCase{"before the first problem", calculate, [](Board&) {}, U"12345sSqPx"},
                      IgnoredCase{"laid out, before the first tick", calculate,
                                  [](Board& board) { board.start(); }, U"12345\r s"},
                      IgnoredCase{"open problem", calculate,
                                  [](Board& board) {
                                    board.start();
                                    board.tick();
                                  },
                                  U"69\r sqp0"},
                      IgnoredCase{"right answer, before the tick that ends it", calculate,
                                  [](Board& board) {
                                    board.start();
                                    board.tick();
                                    board.answer_right();
                                  },
                                  U"12345\r s"},
                      IgnoredCase{"wrong answer, before the tick that ends it", calculate,
                                  [](Board& board) {
                                    board.start();
                                    board.tick();
                                    board.answer_wrong();
                                  },
                                  U"12345\r "},
                      IgnoredCase{"open Choose Formula problem", choose,
                                  [](Board& board) {
                                    board.start();
                                    board.tick();
                                  },
                                  U"6\r s"},
                      IgnoredCase{"game over panel", calculate,
                                  [](Board& board) {
                                    // Ten problems, each answered right after one tick, finish a
                                    // ten-problem game and leave the game over panel showing.
                                    for (int n = 0; n < 10; ++n) board.play_problem(1, true);
                                  },
                                  U"12345sq"},
                      IgnoredCase{"Combat, nobody has buzzed in", combat,
                                  [](Board& board) {
                                    board.start();
                                    board.tick();
                                  },
                                  U"12345\r "},
                      IgnoredCase{"Combat Choose Formula, nobody has buzzed in", combat_choose,
                                  [](Board& board) {
                                    board.start();
                                    board.tick();
                                  },
                                  U"12345\r "},
                      IgnoredCase{"Combat, Q answering", combat,
                                  [](Board& board) {
                                    board.start();
                                    board.tick();
                                    board.buzz('q');
                                  },
                                  U"qQpPsS\r 6"},
                      IgnoredCase{"Combat, P may steal after Q's wrong answer", combat,
                                  [](Board& board) {
                                    board.start();
                                    board.tick();
                                    board.buzz('q');
                                    board.answer_wrong();
                                    // Twenty-five ticks of 100 ms put 2.5 seconds on the fake
                                    // clock after Q's wrong answer; the row's name has P still
                                    // able to steal at that point.
                                    board.tick(25);
                                  },
                                  U"12345qQ\r "}),
    [](const auto& row) {
      // Each character of `moment` that is not a letter or digit becomes '_', so "Combat, Q
      // answering" names the case Combat__Q_answering.
      std::string name;
      for (const char* p = row.param.moment; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
      return name;
    });

// Two boards on the same draws and clock: one is played with the mouse's handlers, the other
// with keys alone. After every step both must show exactly the same.
struct Player {
  // Repeats BoardTest's setup, but each Player owns its own settings, clock, random, sound and
  // history. The two boards share nothing, so any difference between them comes from how they were
  // driven.
  explicit Player(GameKind kind) {
    settings.player_name = "Alex Doe";
    settings.first_name = "Alex";
    settings.new_player = false;
    settings.figure_tutorial_seen = true;
    settings.game_code = static_cast<std::int16_t>(kind.game_code);
    settings.way_to_play = static_cast<WayToPlay>(kind.way);
    set_game_type(settings, static_cast<GameType>(kind.type));
    board = std::make_unique<BoardGame>(settings, sound, clock, random, history, english_texts());
    board->load();
  }
  GameSettings settings;
  FakeClock clock;
  ScriptedRandom random;
  RecordingSound sound;
  FakeHistory history;
  std::unique_ptr<BoardGame> board;
};

class KeysAndClicks : public ::testing::TestWithParam<GameKind> {
 protected:
  // Both players are built from the same GetParam(), so they start from the same kind of game.
  KeysAndClicks() : mouse(GetParam()), keys(GetParam()) {}

  // The mouse board takes all n ticks before the key board takes any. The boards are compared only
  // once both have ticked.
  void tick(int n = 1) {
    for (Player* p : {&mouse, &keys}) {
      for (int i = 0; i < n; ++i) {
        p->clock.advance(0.1);
        p->board->timer1_tick();
        p->board->timer2_tick();
      }
    }
    expect_same("tick");
  }
  void start() {
    mouse.board->click_start();
    // The starts alternate: the 1st, 3rd, 5th… go through Enter and the 2nd, 4th… through space,
    // so both keys get tested as the Start button.
    keys.board->press_key(++starts % 2 ? enter_key : space_key);
    expect_same("start");
  }
  void skip() {
    mouse.board->click_skip();
    keys.board->press_key(U'S');
    expect_same("skip");
  }
  void buzz(char32_t key) {
    // The mouse board gets the buzz through key_press and the key board through press_key; after
    // each buzz the two boards must match.
    mouse.board->key_press(key);
    keys.board->press_key(key);
    expect_same("buzz");
  }
  // What to pick is read only from the mouse board. This works because expect_same has just
  // checked that the key board shows the same.
  void answer(bool right) {
    const BoardView& v = mouse.board->view();
    const ProblemFields& p = mouse.board->state().problem;
    if (mouse.settings.way_to_play == choose_formula) {
      const std::vector<int> order = formula_choices_in_reading_order(mouse.board->state().shows);
      // `pick` ends as the last control, in reading order, whose match with the right answer
      // equals `right`; -1 means none matched, and the ASSERT stops this answer.
      int pick = -1;
      for (int i : order)
        if ((v.function_choice_label[i].caption == p.correct_formula_text) == right) pick = i;
      ASSERT_GE(pick, 0);
      // The key goes in before the click, and both happen before a single expect_same compares the
      // boards.
      keys.board->press_key(digit_for(order, pick));
      mouse.board->click_formula_choice(pick);
    } else {
      const std::vector<int> order = answer_squares_in_reading_order(mouse.board->state().shows);
      int pick = -1;
      for (int k : order)
        if ((caption_value(v.puzzle_square[k].caption) == p.correct_answer) == right) pick = k;
      ASSERT_GE(pick, 0);
      keys.board->press_key(digit_for(order, pick));
      mouse.board->click_square(pick);
    }
    expect_same(right ? "right answer" : "wrong answer");
  }
  void expect_same(const char* step) {
    // `steps` counts every comparison, so a failure tells how far into the game the boards parted.
    ++steps;
    EXPECT_TRUE(mouse.board->view() == keys.board->view()) << step << " (step " << steps << ")";
    EXPECT_EQ(mouse.board->state().total_score, keys.board->state().total_score) << step;
    EXPECT_EQ(mouse.sound.events, keys.sound.events) << step;
  }

  Player mouse;
  Player keys;
  int starts = 0;
  int steps = 0;
};

TEST_P(KeysAndClicks, PlayTheSameGame) {
  const bool is_combat = GetParam().type == combat_game_type;
  // One loop round plays one problem. The cap of 30 stops a game that never ends, and HasFailure
  // stops it at the first mismatch.
  for (int n = 0; n < 30 && !HasFailure(); ++n) {
    const std::string& caption = mouse.board->view().start_label.caption;
    // The Start label is checked only from the second round on; once it reads Show Scores or Play
    // Again, the game is over.
    if (n > 0 && (caption == board_texts::show_scores || caption == board_texts::play_again)) break;
    start();
    tick();
    if (!is_combat) {
      // Answers are right, wrong, right… by n % 3: n = 1, 4, 7 answer wrong. The round then ticks
      // 2 times when n % 3 == 2 and 25 times otherwise.
      answer(n % 3 != 1);
      tick(n % 3 == 2 ? 2 : 25);
      continue;
    }
    // Combat cycles four scripts: Q answers right; P answers wrong and Q steals right; an
    // immediate skip; P answers wrong and the problem is then skipped.
    switch (n % 4) {
      case 0:
        buzz(U'q');
        answer(true);
        tick(15);
        break;
      case 1:
        buzz(U'P');
        answer(false);
        tick(3);
        buzz(U'Q');
        answer(true);
        tick(15);
        break;
      case 2: skip(); break;
      default:
        buzz(U'p');
        answer(false);
        tick(3);
        skip();
        break;
    }
  }
  const std::string& end = keys.board->view().start_label.caption;
  EXPECT_TRUE(end == board_texts::show_scores || end == board_texts::play_again) << end;
  // Both boards must have saved the same history; a ten-problem game saves one line and a combat
  // game saves none.
  EXPECT_EQ(mouse.history.games, keys.history.games);
  EXPECT_EQ(keys.history.games.size(), is_combat ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Games, KeysAndClicks,
                         ::testing::Values(GameKind{101, calculate_value, ten_problem_game},
                                           GameKind{210, choose_formula, ten_problem_game},
                                           GameKind{206, figure_formula, ten_problem_game},
                                           GameKind{205, calculate_value, combat_game_type},
                                           GameKind{205, choose_formula, combat_game_type}),
                         [](const auto& row) {
                           // The test name is built from the numbers `way` and `type`, because
                           // GameKind has no name field.
                           return "way_" + std::to_string(row.param.way) + "_type_" +
                                  std::to_string(row.param.type);
                         });

TEST_F(BoardTest, DigitsCountTheAnswerSquaresOnShowFromTheLeft) {
  load({101, calculate_value, ten_problem_game});
  start();
  tick();
  // All five answer squares are on show, and reading order equals index order.
  EXPECT_EQ(answer_squares_in_reading_order(state().shows), (std::vector<int>{24, 25, 26, 27, 28}));
  const int right = right_square();
  answer_wrong();
  // The chosen square keeps its cross beside the framed right one; the rest go.
  const std::vector<int> order = answer_squares_in_reading_order(state().shows);
  ASSERT_EQ(order.size(), 2u);
  // Comparing `left` shows that reading order follows position on screen, not index.
  EXPECT_LT(view().puzzle_square[order[0]].left, view().puzzle_square[order[1]].left);
  EXPECT_NE(std::find(order.begin(), order.end(), right), order.end());
}

TEST_F(BoardTest, DigitsTickTheFormulaChoicesFromTheTop) {
  load({210, choose_formula, ten_problem_game});
  start();
  tick();
  EXPECT_EQ(formula_choices_in_reading_order(state().shows), (std::vector<int>{0, 1, 2, 3, 4}));
  const int right = right_choice();
  // Reading order here is 0..4, so choice i answers with '1' + i; a right choice at index 2 is
  // ticked by '3'.
  game().press_key(static_cast<char32_t>(U'1' + right));
  EXPECT_TRUE(view().correct_image.visible);
  EXPECT_TRUE(state().problem_solved);
}

}  // namespace
}  // namespace zenquo::testing
