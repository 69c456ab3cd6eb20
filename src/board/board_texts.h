// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board's own words, exactly as the player reads them (blanks included).
namespace zenquo::board_texts {

// The start button's caption is also its state; "start" and "show scores" are lower case by design.
inline constexpr const char* start = "start";
inline constexpr const char* next_problem = "Next Problem";
inline constexpr const char* show_scores = "show scores";
inline constexpr const char* play_again = "Play Again";

// The button that opens the picture of the function (V does the same).
inline constexpr const char* picture_button = "Picture";

inline constexpr const char* answer_from_squares =
    "Click on the correct answer from the purple squares below.";
inline constexpr const char* answer_from_checkboxes =
    "Click on the correct answer from the checkboxes below.";
inline constexpr const char* click_next_problem = "Please click on next problem button.";
inline constexpr const char* click_show_scores = "Now click on the show scores button to see your results.";
inline constexpr const char* click_play_again = "Click on the Play Again button to start another game.";

// Status bar pieces; the numbers follow them.
inline constexpr const char* problem_prefix = "Problem ";
inline constexpr const char* of_ten = " of 10";
inline constexpr const char* time_left_prefix = "Time Left";  // the signed number brings its blank
inline constexpr const char* time_left_zero = "Time Left 0";
inline constexpr const char* average_prefix = "Average Score";
inline constexpr const char* time_bonus_prefix = "Time Bonus ";
inline constexpr const char* time_bonus_start = "Time Bonus 25";
inline constexpr const char* time_bonus_zero = "Time Bonus 0";
inline constexpr const char* score_prefix = "Score ";
inline constexpr const char* total_prefix = "Total Score ";
inline constexpr const char* level_prefix = "Level ";

inline constexpr const char* well_done_prefix = "Well Done, ";
inline constexpr const char* well_done_player_end = "!!!";
inline constexpr const char* well_done_combat_end = "!!! ";  // the blank is designed

// The two-player game. The status bar's two blanks before the points are designed.
inline constexpr const char* p_status_prefix = "P's Score  ";
inline constexpr const char* q_status_prefix = "Q's Score  ";
inline constexpr const char* player_score_prefix = "Score ";
inline constexpr const char* player_q = "Player Q";
inline constexpr const char* player_p = "Player P";
inline constexpr const char* q_answer_now = "Player Q please click on the correct answer.";
inline constexpr const char* p_answer_now = "Player P please click on the correct answer.";
inline constexpr const char* q_too_slow = "Sorry, Player Q, you took too long to answer.";
inline constexpr const char* p_too_slow = "Sorry, Player P, you took too long to answer.";
inline constexpr const char* answer_time_prefix = "Time Left ";
inline constexpr const char* steal_time_prefix = "Steal Time ";

}  // namespace zenquo::board_texts
