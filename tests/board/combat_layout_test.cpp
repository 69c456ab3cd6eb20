// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the two players see at every moment of a Combat problem, in every way to play: no player's
// label lies over anything a player must click or over a line of the solution, and a player's
// labels stay readable.
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "board_fixture.h"

namespace zenquo::testing {
namespace {

// Pairs a printable name with a pointer into the BoardView it was taken from, so a failed
// expectation can say which control is at fault.
struct Named {
  std::string name;
  const Control* control;
};

// Rectangles count as half-open, so controls that only share an edge do not overlap: with a at
// left 0, width 10 and b at left 10, the test b.left < a.left + a.width is 10 < 10, which is
// false.
bool overlap(const Control& a, const Control& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

// Gives "(left,top widthxheight)"; the test also compares these strings to tell whether a label
// has moved or changed size.
std::string rect_of(const Control& c) {
  return "(" + std::to_string(c.left) + "," + std::to_string(c.top) + " " + std::to_string(c.width) + "x" +
         std::to_string(c.height) + ")";
}

// Relative luminance and contrast ratio as the web's accessibility guidelines define them.
double luminance(Rgb c) {
  // Scales a 0 to 255 channel to 0..1 and linearises it: 255 gives s = 1 and (1.055 / 1.055)^2.4 =
  // 1, while channel values of 10 or less take the straight division by 12.92.
  auto channel = [](int v) {
    const double s = v / 255.0;
    return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  // The weights add up to 1, so white has luminance 1 and black 0.
  return 0.2126 * channel(c.red) + 0.7152 * channel(c.green) + 0.0722 * channel(c.blue);
}
double contrast(Rgb a, Rgb b) {
  const double la = luminance(a), lb = luminance(b);
  // Putting the larger luminance on top makes the ratio at least 1 whatever the argument order;
  // white on black gives (1 + 0.05) / (0 + 0.05) = 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The labels of the two players' panels: names, scores and buzz instructions (clicks on them only beep).
std::vector<Named> player_labels(const BoardView& v) {
  // The order matters: after the next problem the test compares each label with the rectangle
  // saved at the same index, so both lists must come from this function.
  return {{"q_player_label", &v.q_player_label},
          {"p_player_label", &v.p_player_label},
          {"q_player_score_label", &v.q_player_score_label},
          {"p_player_score_label", &v.p_player_score_label},
          {"q_combat_instructions_label", &v.q_combat_instructions_label},
          {"p_combat_instructions_label", &v.p_combat_instructions_label}};
}

// Everything a click can act on: answer squares, formula boxes and their captions, the skip and start
// buttons.
std::vector<Named> clickable_controls(const BoardView& v) {
  std::vector<Named> all;
  // The bound 28 is inclusive, so the last answer square is checked too.
  for (int k = first_answer_square; k <= 28; ++k)
    all.push_back({"puzzle_square(" + std::to_string(k) + ")", &v.puzzle_square[k]});
  // Each of the five formula choices adds both its button and its caption label.
  for (int i = 0; i < 5; ++i) {
    all.push_back({"function_choice_command(" + std::to_string(i) + ")", &v.function_choice_command[i]});
    all.push_back({"function_choice_label(" + std::to_string(i) + ")", &v.function_choice_label[i]});
  }
  all.push_back({"skip_problem_command", &v.skip_problem_command});
  all.push_back({"start_image", &v.start_image});
  return all;
}

// Each value is one thing a story does to the game; perform turns it into fixture calls.
enum class Act { q_buzz, p_buzz, right, wrong, time_out, steal_time_up, skip, next };

// The text in what becomes the moment in failure messages, and the prefix for the moments of the
// ticks that follow it.
struct Step {
  const char* what;
  Act act;
};

struct Story {
  const char* name;
  std::vector<Step> steps;
};

// Built once; the suite takes its indices from stories().size(), so a story added here runs under
// every way to play, and a story's position is its parameter.
const std::vector<Story>& stories() {
  static const std::vector<Story> all = {
      {"BothWrong",
       {{"Q buzzes", Act::q_buzz},
        {"Q answers wrong", Act::wrong},
        {"P steals", Act::p_buzz},
        {"P answers wrong", Act::wrong}}},
      {"RightAnswer", {{"P buzzes", Act::p_buzz}, {"P answers right", Act::right}}},
      {"TimeOutThenSkip",
       {{"Q buzzes", Act::q_buzz},
        {"Q lets the time run out", Act::time_out},
        {"skip during the steal", Act::skip}}},
      {"StealTimeUp",
       {{"P buzzes", Act::p_buzz},
        {"P answers wrong", Act::wrong},
        {"the steal time runs out", Act::steal_time_up}}},
      {"SkipBeforeAnyBuzz", {{"skip", Act::skip}}},
      // The player who answered keeps a grey name and score beside the solution.
      {"WrongThenSkip",
       {{"P buzzes", Act::p_buzz}, {"P answers wrong", Act::wrong}, {"skip during the steal", Act::skip}}},
      {"WrongThenSkipTwice",
       {{"Q buzzes", Act::q_buzz},
        {"Q answers wrong", Act::wrong},
        {"skip during the steal", Act::skip},
        {"next problem", Act::next},
        {"P buzzes", Act::p_buzz},
        {"P lets the time run out", Act::time_out},
        {"skip during the steal", Act::skip}}},
  };
  return all;
}

// Any value other than calculate_value or choose_formula is named FigureFormula; the result
// becomes part of a test name.
std::string way_name(int way) {
  switch (way) {
    case calculate_value: return "CalculateValue";
    case choose_formula: return "ChooseFormula";
    default: return "FigureFormula";
  }
}

// The parameter is a way to play and the index of a story in stories().
class CombatLayout : public BoardTest, public ::testing::WithParamInterface<std::tuple<int, std::size_t>> {
 protected:
  void perform(Act act) {
    switch (act) {
      case Act::q_buzz: buzz('q'); break;
      case Act::p_buzz: buzz('p'); break;
      case Act::right: answer_right(); break;
      case Act::wrong: answer_wrong(); break;
      // 80 ticks passes the answer limit, which combat_test.cpp shows running out between 74 and
      // 76 ticks after a buzz; 1510 matches the 1500 plus 10 ticks that close the steal window
      // there.
      case Act::time_out: tick(80); break;
      case Act::steal_time_up: tick(1510); break;
      case Act::skip: game().click_skip(); break;
      case Act::next: start(); break;
    }
  }
  void check(const std::string& moment) {
    const BoardView& v = view();
    // A score stands under its player's name.
    EXPECT_EQ(v.q_player_score_label.left, v.q_player_label.left) << moment;
    EXPECT_EQ(v.p_player_score_label.left, v.p_player_label.left) << moment;
    // Hidden labels are skipped since they cover nothing; hidden controls and hidden step lines
    // are skipped the same way below.
    for (const auto& [name, label] : player_labels(v)) {
      if (!label->visible) continue;
      for (const auto& [other, control] : clickable_controls(v)) {
        if (!control->visible) continue;
        EXPECT_FALSE(overlap(*label, *control)) << moment << ": " << name << " " << rect_of(*label)
                                                << " covers " << other << " " << rect_of(*control);
      }
      // The lines of the shown solution count as covered just like clickable controls.
      for (std::size_t k = 0; k < v.correct_step_label.size(); ++k) {
        const Control& step = v.correct_step_label[k];
        if (!step.visible) continue;
        EXPECT_FALSE(overlap(*label, step)) << moment << ": " << name << " " << rect_of(*label)
                                            << " covers correct_step_label(" << k << ") " << rect_of(step);
      }
      // The contrast is measured against the label's own back colour, which only fills the label
      // when it is not transparent; 4.5 is the guidelines' ratio for normal text.
      if (!label->transparent) {
        EXPECT_GE(contrast(label->fore, label->back), 4.5) << moment << ": " << name << " is hard to read";
      }
    }
  }
};

TEST_P(CombatLayout, NoPlayerLabelCoversAnythingToClickAndEachStaysReadable) {
  const auto [way, story_index] = GetParam();
  const Story& story = stories()[story_index];
  load({203, way, combat_game_type});
  start();
  check("start click");
  for (int i = 0; i < 3; ++i) {
    tick();
    check("waiting for a buzz, tick " + std::to_string(i));
  }
  // The rectangles are saved after the waiting ticks and before any step, as the layout a later
  // problem must return to.
  const std::vector<Named> designed = player_labels(view());
  std::vector<std::string> designed_rects;
  for (const auto& [name, label] : designed) designed_rects.push_back(rect_of(*label));
  for (const auto& [what, act] : story.steps) {
    perform(act);
    check(what);
    if (act == Act::next) {
      // Whatever moved aside for a solution is back where the panel is designed to stand.
      const std::vector<Named> now = player_labels(view());
      for (std::size_t i = 0; i < now.size(); ++i)
        EXPECT_EQ(rect_of(*now[i].control), designed_rects[i]) << what << ": " << now[i].name;
    }
    // Twenty-five ticks take in delayed changes: in combat_test.cpp the solution lines appear on
    // the 21st tick after the last wrong answer.
    for (int i = 0; i < 25; ++i) {
      tick();
      check(std::string(what) + ", tick " + std::to_string(i));
    }
  }
}

// Three ways times seven stories give 21 test instances.
INSTANTIATE_TEST_SUITE_P(Board, CombatLayout,
                         ::testing::Combine(::testing::Values(calculate_value, choose_formula,
                                                              figure_formula),
                                            ::testing::Range<std::size_t>(0, stories().size())),
                         [](const auto& row) {
                           // A name such as "ChooseFormula_StealTimeUp" joins the way and the
                           // story's name.
                           return way_name(std::get<0>(row.param)) + "_" +
                                  stories()[std::get<1>(row.param)].name;
                         });

}  // namespace
}  // namespace zenquo::testing
