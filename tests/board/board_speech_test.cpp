// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears of the board: the names made from what the board shows, and the
// announcements of what changed.
#include "board/board_speech.h"

#include "board_fixture.h"

namespace zenquo::testing {
namespace {

// Checks what a screen reader hears of the board. spoken_caption turns a caption into words, and
// square_name, square_description, formula_line_name and formula_choice_name name the controls
// from a BoardState, some set by hand (judged_board) and some reached by playing a real game
// through the BoardTest fixture. board_announcements takes two successive states and returns what
// changed between them. The announcement tests feed it each state in turn through a step lambda,
// so the result depends on calling it after every event and then moving last forward.
struct SpokenCase {
  const char* caption;
  const char* spoken;
};

class Spoken : public ::testing::TestWithParam<SpokenCase> {};

TEST_P(Spoken, ReadsNumbersAsWords) {
  EXPECT_EQ(spoken_caption(GetParam().caption, english_texts()), GetParam().spoken);
}

// Only a minus followed by digits becomes "minus": a lone "-" and the empty caption come back
// unchanged, and "?" is spelled out.
INSTANTIATE_TEST_SUITE_P(Captions, Spoken,
                         ::testing::Values(SpokenCase{"-8", "minus 8"}, SpokenCase{"12", "12"},
                                           SpokenCase{"0", "0"}, SpokenCase{"?", "question mark"},
                                           SpokenCase{"-", "-"}, SpokenCase{"", ""},
                                           SpokenCase{"-120", "minus 120"}));

// A board set by hand: three answer squares on show, the second crossed out, the third framed.
BoardState judged_board() {
  BoardState s;
  // Starts from the English designed view; only the captions and flags set below differ from it.
  s.view = designed_board_view(english_texts());
  BoardView& v = s.view;
  v.puzzle_square[x_square(3)].caption = "-8";
  v.puzzle_square[y_square(3)].caption = "5";
  v.puzzle_square[z_square(8)].caption = "?";
  const char* answers[] = {"4", "7", "-6", "9", "11"};
  for (int k = 1; k <= 5; ++k) v.puzzle_square[answer_square(k)].caption = answers[k - 1];
  // Squares 1, 3 and 4 are shown in both shows and view, and square 2 keeps a caption but stays
  // hidden. The spoken digits count shown squares only, so square 3 is "answer 2" and square 4 is
  // "answer 3".
  for (int k : {1, 3, 4}) {
    s.shows.square[std::size_t(answer_square(k))] = true;
    v.puzzle_square[answer_square(k)].visible = true;
  }
  // Big_red_X and crossed_out are indexed by the answer number k, so index 3 crosses out
  // answer_square(3), which is spoken as "answer 2".
  v.Big_red_X[3].visible = true;
  s.shows.crossed_out[3] = true;
  // The yellow frame is moved onto square 4 in the view and recorded in shows.framed_square, so
  // both agree on which square is the right answer.
  v.puzzle_square_yellow_combat.visible = true;
  v.puzzle_square_yellow_combat.left = v.puzzle_square[answer_square(4)].left;
  v.puzzle_square_yellow_combat.top = v.puzzle_square[answer_square(4)].top;
  s.shows.framed_square = answer_square(4);
  return s;
}

TEST(BoardSpeech, SquaresSayTheirRowAndValueOrTheirNumberAmongTheAnswers) {
  const BoardState v = judged_board();
  const struct {
    int square;
    const char* name;
  } cases[] = {
      {x_square(3), "x equals minus 8"},
      {y_square(3), "y equals 5"},
      {z_square(8), "z equals question mark"},
      {answer_square(1), "answer 1: 4"},
      {answer_square(2), "answer: 7"},  // hidden: no digit picks it
      {answer_square(3), "answer 2: minus 6, crossed out"},
      {answer_square(4), "answer 3: 9, the right answer"},
  };
  for (const auto& c : cases) EXPECT_EQ(square_name(v, c.square, english_texts()), c.name) << c.square;
  EXPECT_EQ(square_description(x_square(3), english_texts()), "column 3");
  EXPECT_EQ(square_description(z_square(8), english_texts()), "column 8");
  // Answer squares have no column, so their description is empty, unlike the x and z rows.
  EXPECT_EQ(square_description(answer_square(1), english_texts()), "");
}

TEST(BoardSpeech, FormulaLineIsAFormulaOrAHint) {
  BoardView v = designed_board_view(english_texts());
  v.formula_label.caption = "z = x + 5";
  EXPECT_EQ(formula_line_name(v, false, english_texts()), "formula: z = x + 5");
  // A hint names itself: said once, not "hint: Hint 1: ...".
  v.formula_label.caption = "Hint 1: z = x + 5";
  EXPECT_EQ(formula_line_name(v, true, english_texts()), "Hint 1: z = x + 5");
  EXPECT_EQ(row_title_name('y', english_texts()), "y row");
}

// Said from what the board decided, in a real game: the square chosen wrong is crossed out, the
// right one framed, and a new problem clears both.
TEST_F(BoardTest, AJudgedSquareSaysCrossedOutOrRightAnswer) {
  load({203, calculate_value, ten_problem_game});
  start();
  tick();
  const int wrong = wrong_square();
  const int right = right_square();
  answer_wrong();
  EXPECT_TRUE(square_name(state(), wrong, english_texts()).ends_with(", crossed out")) << wrong;
  EXPECT_TRUE(square_name(state(), right, english_texts()).ends_with(", the right answer")) << right;
  // Waits out the solution so that start opens the next problem; its squares must carry neither
  // judgement mark.
  tick(40);
  start();
  tick();
  for (int k = first_answer_square; k <= last_answer_square; ++k) {
    const std::string name = square_name(state(), k, english_texts());
    EXPECT_EQ(name.find(", crossed out"), std::string::npos) << name;
    EXPECT_EQ(name.find(", the right answer"), std::string::npos) << name;
  }
}

TEST_F(BoardTest, FormulaChoicesAreNumberedFromTheTopAndSayWhenWrong) {
  load({210, choose_formula, ten_problem_game});
  start();
  tick();
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(formula_choice_name(state(), i, english_texts()),
              "formula " + std::to_string(i + 1) + ": " + view().function_choice_label[i].caption);
  answer_wrong();
  EXPECT_EQ(formula_choice_name(state(), 0, english_texts()),
            "formula 1: " + view().function_choice_label[0].caption + ", wrong");
}

// Every announcement of one problem, from the start click to its solution.
TEST_F(BoardTest, OneProblemIsAnnouncedInOrder) {
  settings.hint_delay = 5;
  load({206, figure_formula, ten_problem_game});
  std::vector<std::string> said;
  BoardState last = state();
  // Runs one event, keeps what changed since last, then moves last forward. Without that last
  // step, earlier changes would be announced again on every later event.
  auto step = [&](const std::function<void()>& event) {
    event();
    for (const std::string& s : board_announcements(last, state(), true, english_texts())) said.push_back(s);
    last = state();
  };
  step([&] { start(); });
  EXPECT_EQ(said, (std::vector<std::string>{"Problem  1 of 10"}));
  for (int i = 0; i < 110; ++i) step([&] { tick(); });
  const ProblemFields& p = state().problem;
  // A hint equal to the one before it is not expected again, so repeated hint texts are dropped
  // from the expected list.
  std::vector<std::string> expected = {"Problem  1 of 10", board_texts::answer_from_squares, p.hint_text[1]};
  for (int k = 2; k <= 4; ++k)
    if (p.hint_text[k] != p.hint_text[k - 1]) expected.push_back(p.hint_text[k]);
  // rfind with position 0 only matches at the start, so this checks that the first hint begins
  // "Hint 1: ".
  ASSERT_EQ(p.hint_text[1].rfind("Hint 1: ", 0), 0u) << p.hint_text[1];
  EXPECT_EQ(said, expected);
  step([&] { answer_wrong(); });
  expected.push_back("Wrong. Score -20");
  expected.push_back(board_texts::click_next_problem);
  EXPECT_EQ(said, expected);
  for (int i = 0; i < 25; ++i) step([&] { tick(); });
  // After the solution shows, each visible step line is expected in order, read as it stands.
  for (const Control& line : view().correct_step_label)
    if (line.visible) expected.push_back(line.caption);
  EXPECT_EQ(said, expected);
  EXPECT_GE(said.size(), expected.size());
}

TEST_F(BoardTest, CombatTimeOutStealAndGameOverAreAnnounced) {
  load({107, calculate_value, combat_game_type});
  BoardState last = state();
  std::vector<std::string> said;
  auto step = [&](const std::function<void()>& event) {
    event();
    for (const std::string& s : board_announcements(last, state(), false, english_texts())) said.push_back(s);
    last = state();
  };
  step([&] { start(); });
  step([&] { tick(); });
  // Drops the problem announcement and the first tick, so the comparison starts at Q's buzz.
  said.clear();
  step([&] { buzz('q'); });
  step([&] {
    // A single jump of 7.6 s before one tick lets Q's answer time run out. Q loses a point, is
    // told too slow, and P's instructions follow.
    clock.advance(7.6);
    tick();
  });
  EXPECT_EQ(said,
            (std::vector<std::string>{board_texts::q_answer_now, "Player Q Score -1", board_texts::q_too_slow,
                                      view().p_combat_instructions_label.caption}));
  // P steals and wins four more problems after it; the fifth point ends the game.
  step([&] { buzz('p'); });
  for (int n = 0; n < 5; ++n) {
    step([&] { answer_right(); });
    step([&] { tick(); });
    // The fifth point ends the game, so the loop stops before pressing start again.
    if (state().p_player_score == 5) break;
    step([&] { tick(15); });
    step([&] { start(); });
    step([&] { tick(); });
    step([&] { buzz('p'); });
  }
  ASSERT_EQ(state().p_player_score, 5);
  // The game-over panel's last four announcements are the well-done line, both scores and the
  // play-again prompt.
  const std::vector<std::string> end(said.end() - 4, said.end());
  EXPECT_EQ(end, (std::vector<std::string>{"Game Over Well Done, Player P!!! ", "Q's Score  -1",
                                           "P's Score  5", board_texts::click_play_again}));
}

}  // namespace
}  // namespace zenquo::testing
