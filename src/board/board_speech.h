// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader says about the board: a name for each control a player reads or presses,
// made from what the board shows, and the announcements of what changed after an event. The
// captions stay as designed; these are the spoken words beside them.
#include <string>
#include <vector>

#include "board/board_state.h"
#include "board/board_view.h"

namespace zenquo {

// "-8" is read "minus 8", "?" "question mark"; any other caption as it stands.
std::string spoken_caption(const std::string& caption);

// puzzle_square(i): "x equals minus 8" in the table, "answer 3: 4" for the third answer square
// on show (the digit 3 picks it), with ", crossed out" or ", the right answer" once judged.
std::string square_name(const BoardView& v, int i);
// The column of a table square, "column 3"; empty for an answer square.
std::string square_description(int i);

// "x row", "y row", "z row".
std::string row_title_name(char row);
// The formula line: "formula: z = ..." where it is given, "hint: ..." where the hints appear.
std::string formula_line_name(const BoardView& v, bool hints);
// function_choice_command(i): "formula 2: z = ...", and ", wrong" once greyed out.
std::string formula_choice_name(const BoardView& v, int i);
// The start button reads its caption: "start", "Next Problem", "show scores" or "Play Again".
std::string start_button_name(const BoardView& v);

// What a player who cannot see the board must hear after an event, in order: the next problem,
// right or wrong with the points, the game-over total, a new instruction (the Combat time-out
// among them), the Combat steal, each hint as it appears, and each solution step.
std::vector<std::string> board_announcements(const BoardState& before, const BoardState& after, bool hints);

namespace board_speech {
inline constexpr const char* equals = " equals ";
inline constexpr const char* minus = "minus ";
inline constexpr const char* question_mark = "question mark";
inline constexpr const char* answer = "answer";
inline constexpr const char* crossed_out = ", crossed out";
inline constexpr const char* right_answer_mark = ", the right answer";
inline constexpr const char* column = "column ";
inline constexpr const char* row = " row";
inline constexpr const char* formula = "formula: ";
inline constexpr const char* hint = "hint: ";
inline constexpr const char* formula_choice = "formula";
inline constexpr const char* wrong_choice = ", wrong";
inline constexpr const char* right = "Right. ";
inline constexpr const char* wrong = "Wrong. ";
inline constexpr const char* player_q = "Player Q ";
inline constexpr const char* player_p = "Player P ";
}  // namespace board_speech

}  // namespace zenquo
