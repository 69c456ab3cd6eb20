// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader says about the board: a name for each control a player reads or presses,
// made from what the board shows, and the announcements of what changed after an event. The
// captions stay as designed; these are the spoken words beside them, in the language of `texts`.
#include <string>
#include <vector>

#include "app/text_catalogue.h"
#include "board/board_state.h"
#include "board/board_view.h"

namespace zenquo {

// "-8" is read "minus 8", "?" "question mark"; any other caption as it stands.
std::string spoken_caption(const std::string& caption, const TextCatalogue& texts);

// puzzle_square(i): "x equals minus 8" in the table, "answer 3: 4" for the third answer square
// on show (the digit 3 picks it), with ", crossed out" or ", the right answer" once judged.
std::string square_name(const BoardState& s, int i, const TextCatalogue& texts);
// The column of a table square, "column 3"; empty for an answer square.
std::string square_description(int i, const TextCatalogue& texts);

// "x row", "y row", "z row".
std::string row_title_name(char row, const TextCatalogue& texts);
// The formula line: "formula: z = ..." where it is given; where the hints appear, the hint as
// shown, which names itself ("Hint 1: ...").
std::string formula_line_name(const BoardView& v, bool hints, const TextCatalogue& texts);
// function_choice_command(i): "formula 2: z = ...", and ", wrong" once greyed out.
std::string formula_choice_name(const BoardState& s, int i, const TextCatalogue& texts);
// The start button reads its caption: "start", "Next Problem", "show scores" or "Play Again".
std::string start_button_name(const BoardView& v);

// What a player who cannot see the board must hear after an event, in order: the next problem,
// right or wrong with the points, the game-over total, a new instruction (the Combat time-out
// among them), the Combat steal, each hint as it appears, and each solution step.
std::vector<std::string> board_announcements(const BoardState& before, const BoardState& after, bool hints,
                                             const TextCatalogue& texts);

namespace board_speech {
//: %1 is x, y or z, %2 the value in the square.
inline constexpr Text equals = ZQ_TEXT("Speech", "%1 equals %2");
//: A negative number read aloud; %1 is its value without the sign.
inline constexpr Text minus = ZQ_TEXT("Speech", "minus %1");
inline constexpr Text question_mark = ZQ_TEXT("Speech", "question mark");
//: %1 is the digit that picks the answer square, %2 its value.
inline constexpr Text numbered_answer = ZQ_TEXT("Speech", "answer %1: %2");
//: An answer square no digit picks; %1 is its value.
inline constexpr Text answer = ZQ_TEXT("Speech", "answer: %1");
//: Said after an answer square's name.
inline constexpr Text crossed_out = ZQ_TEXT("Speech", ", crossed out");
//: Said after an answer square's name.
inline constexpr Text right_answer_mark = ZQ_TEXT("Speech", ", the right answer");
inline constexpr Text column = ZQ_TEXT("Speech", "column %1");
//: %1 is x, y or z.
inline constexpr Text row = ZQ_TEXT("Speech", "%1 row");
//: %1 is the formula, as shown.
inline constexpr Text formula = ZQ_TEXT("Speech", "formula: %1");
//: %1 is the digit that ticks the formula, %2 the formula.
inline constexpr Text numbered_formula = ZQ_TEXT("Speech", "formula %1: %2");
//: Said after a formula choice's name.
inline constexpr Text wrong_choice = ZQ_TEXT("Speech", ", wrong");
//: %1 is the score label as shown, or nothing in the two-player game.
inline constexpr Text right = ZQ_TEXT("Speech", "Right. %1");
//: %1 is the score label as shown, or nothing in the two-player game.
inline constexpr Text wrong = ZQ_TEXT("Speech", "Wrong. %1");
//: %1 is the player's score label as shown.
inline constexpr Text player_q = ZQ_TEXT("Speech", "Player Q %1");
//: %1 is the player's score label as shown.
inline constexpr Text player_p = ZQ_TEXT("Speech", "Player P %1");
}  // namespace board_speech

}  // namespace zenquo
