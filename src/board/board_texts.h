// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board's own words, exactly as the player reads them in English (blanks included). The board
// says each of them through its TextCatalogue; numbers reach the templates already formatted.
#include "app/text_catalogue.h"

namespace zenquo::board_words {

// The start button. Its caption follows what the button does (BoardState::start_action), never
// the other way round; "start" and "show scores" are lower case by design.
inline constexpr Text start = ZQ_TEXT("Board", "start");
inline constexpr Text next_problem = ZQ_TEXT("Board", "Next Problem");
inline constexpr Text show_scores = ZQ_TEXT("Board", "show scores");
inline constexpr Text play_again = ZQ_TEXT("Board", "Play Again");

inline constexpr Text skip_problem = ZQ_TEXT("Board", "Skip Problem");
// The button that opens the picture of the function (V does the same).
inline constexpr Text picture_button = ZQ_TEXT("Board", "Picture");

// The instruction line above the table.
inline constexpr Text click_start = ZQ_TEXT("Board", "Click on the start button to begin.");
inline constexpr Text answer_from_squares =
    ZQ_TEXT("Board", "Click on the correct answer from the purple squares below.");
inline constexpr Text answer_from_checkboxes =
    ZQ_TEXT("Board", "Click on the correct answer from the checkboxes below.");
inline constexpr Text click_next_problem = ZQ_TEXT("Board", "Please click on next problem button.");
inline constexpr Text click_show_scores =
    ZQ_TEXT("Board", "Now click on the show scores button to see your results.");
inline constexpr Text click_play_again =
    ZQ_TEXT("Board", "Click on the Play Again button to start another game.");

inline constexpr Text welcome =
    ZQ_TEXT("Board",
            "Welcome to Zenquo!  Each problem is a table of x, y and z values made by one function "
            "z = f(x, y).  Click on the start button at the top left to see your first problem.  "
            "The Help menu explains the games, the ways to play and the scoring.");

// The game-over panel on the chalk board.
inline constexpr Text solutions = ZQ_TEXT("Board", "SOLUTIONS");
//: The blank at the end is designed.
inline constexpr Text game_over = ZQ_TEXT("Board", "Game Over ");
//: %1 is the player's first name.
inline constexpr Text well_done_player = ZQ_TEXT("Board", "Well Done, %1!!!");
//: %1 is "Player Q" or "Player P"; the blank at the end is designed.
inline constexpr Text well_done_combat = ZQ_TEXT("Board", "Well Done, %1!!! ");

// The status bar. A number written with its sign slot ("signed") brings its own blank before a
// value of zero or more, so "Problem %1 of 10" reads "Problem  3 of 10".
//: %1 is the problem's number with a blank before it.
inline constexpr Text problem_of_ten = ZQ_TEXT("Board", "Problem %1 of 10");
//: %1 is the problem's number (with a blank before it on the status bar).
inline constexpr Text problem_number = ZQ_TEXT("Board", "Problem %1");
//: Time Trial: %1 is the seconds left with a blank before them, so no blank stands before %1.
inline constexpr Text time_left = ZQ_TEXT("Board", "Time Left%1");
//: %1 is the average with a blank before it, so no blank stands before %1.
inline constexpr Text average_score = ZQ_TEXT("Board", "Average Score%1");
//: %1 is the bonus, which may bring a blank of its own.
inline constexpr Text time_bonus = ZQ_TEXT("Board", "Time Bonus %1");
//: %1 is the points, which may bring a blank of its own.
inline constexpr Text score = ZQ_TEXT("Board", "Score %1");
//: %1 is the game's total with a blank before it.
inline constexpr Text total_score = ZQ_TEXT("Board", "Total Score %1");
inline constexpr Text level = ZQ_TEXT("Board", "Level %1");

// The two-player game. The two blanks before a player's points on the status bar are designed.
inline constexpr Text q_player = ZQ_TEXT("Combat", "Q Player");
inline constexpr Text p_player = ZQ_TEXT("Combat", "P Player");
//: The two blanks before %1 are designed.
inline constexpr Text p_status = ZQ_TEXT("Combat", "P's Score  %1");
//: The two blanks before %1 are designed.
inline constexpr Text q_status = ZQ_TEXT("Combat", "Q's Score  %1");
inline constexpr Text player_q = ZQ_TEXT("Combat", "Player Q");
inline constexpr Text player_p = ZQ_TEXT("Combat", "Player P");
//: The blank at the end is designed.
inline constexpr Text q_buzz = ZQ_TEXT("Combat", "Q Player - if you see the answer, press the \"Q\" key. ");
//: The blank at the end is designed.
inline constexpr Text p_buzz = ZQ_TEXT("Combat", "P Player - if you see the answer, press the \"P\" key. ");
inline constexpr Text answer_shown =
    ZQ_TEXT("Combat", "The correct answer is shown above.  Please click on the next problem button.");
inline constexpr Text q_answer_now = ZQ_TEXT("Combat", "Player Q please click on the correct answer.");
inline constexpr Text p_answer_now = ZQ_TEXT("Combat", "Player P please click on the correct answer.");
inline constexpr Text q_too_slow = ZQ_TEXT("Combat", "Sorry, Player Q, you took too long to answer.");
inline constexpr Text p_too_slow = ZQ_TEXT("Combat", "Sorry, Player P, you took too long to answer.");
//: %1 is the seconds a player has left to answer.
inline constexpr Text answer_time = ZQ_TEXT("Combat", "Time Left %1");
//: %1 is the seconds left to steal the problem.
inline constexpr Text steal_time = ZQ_TEXT("Combat", "Steal Time %1");

}  // namespace zenquo::board_words

// The English captions, for tests and tools that read the board as an English-speaking player does.
namespace zenquo::board_texts {

inline constexpr const char* start = board_words::start.source;
inline constexpr const char* next_problem = board_words::next_problem.source;
inline constexpr const char* show_scores = board_words::show_scores.source;
inline constexpr const char* play_again = board_words::play_again.source;
inline constexpr const char* answer_from_squares = board_words::answer_from_squares.source;
inline constexpr const char* answer_from_checkboxes = board_words::answer_from_checkboxes.source;
inline constexpr const char* click_next_problem = board_words::click_next_problem.source;
inline constexpr const char* click_show_scores = board_words::click_show_scores.source;
inline constexpr const char* click_play_again = board_words::click_play_again.source;
inline constexpr const char* q_answer_now = board_words::q_answer_now.source;
inline constexpr const char* p_answer_now = board_words::p_answer_now.source;
inline constexpr const char* q_too_slow = board_words::q_too_slow.source;
inline constexpr const char* p_too_slow = board_words::p_too_slow.source;

}  // namespace zenquo::board_texts
