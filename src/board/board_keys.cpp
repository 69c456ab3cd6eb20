// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Keys on the board: digits answer, Enter and Space press the start button, S skips, and Q and P
// buzz in (Combat).
#include "board/board_keys.h"

#include "board/board_game.h"

namespace zenquo {

std::vector<int> answer_squares_in_reading_order(const BoardShows& shows) {
  std::vector<int> shown;
  for (int k = first_answer_square; k <= last_answer_square; ++k)
    if (shows.square[std::size_t(k)]) shown.push_back(k);
  return shown;
}

std::vector<int> formula_choices_in_reading_order(const BoardShows& shows) {
  std::vector<int> shown;
  for (int i = 0; i < int(shows.choice_box.size()); ++i)
    if (shows.choice_box[std::size_t(i)]) shown.push_back(i);
  return shown;
}

void BoardGame::press_key(char32_t key) {
  if (key >= U'1' && key <= U'9') {
    answer_by_number(static_cast<int>(key - U'0'));
  } else if (key == enter_key || key == space_key) {
    click_start();
  } else if (key == U's' || key == U'S') {
    click_skip();
  } else {
    key_press(key);
  }
}

// While formula choices show, the digits tick them; otherwise they pick answer squares. A click on
// a square that takes no answer beeps, but a digit that means nothing at the moment (before the
// problem's clock allows an answer, or in Combat before anybody buzzed in) is simply ignored.
void BoardGame::answer_by_number(int n) {
  if (const std::vector<int> choices = choice_boxes_shown(); !choices.empty()) {
    if (n <= int(choices.size())) click_formula_choice(choices[std::size_t(n - 1)]);
    return;
  }
  const std::vector<int> squares = answer_squares_shown();
  if (n > int(squares.size())) return;
  const int square = squares[std::size_t(n - 1)];
  if (takes_answer(square)) click_square(square);
}

std::vector<int> BoardGame::answer_squares_shown() const { return answer_squares_in_reading_order(s_.shows); }

std::vector<int> BoardGame::choice_boxes_shown() const { return formula_choices_in_reading_order(s_.shows); }

}  // namespace zenquo
