// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every text the score summary shows, in one place.

namespace zenquo::summary_text {

inline constexpr const char* heading = "SCORE SUMMARY";
inline constexpr const char* this_game_box = "THIS GAME";
inline constexpr const char* highest_box_1 = "YOUR HIGHEST";
inline constexpr const char* highest_box_2 = "SCORE";
inline constexpr const char* average_box = "AVERAGE";
inline constexpr const char* rank_heading = "RANK";
inline constexpr const char* this_game_line = "This Game";

inline constexpr const char* play_again = "Play the same game again";
inline constexpr const char* advance = "Advance to the next recommended game";
// A third button beside the two designed ones, in the free space right of the note.
inline constexpr const char* see_progress = "See my progress";
inline constexpr const char* different_level_note =
    "To play again at a different level, use the menu at the top.";

inline constexpr const char* promoted = "You've been promoted...";
inline constexpr const char* keep_it_up = "Keep up the good work!!!";

// Two blanks at the end: every score appended brings one more blank before its digits.
inline constexpr const char* high_scores_lead = "Your Highest Scores:  ";

inline constexpr const char* ten_problem_game = "Ten Problem Game";
inline constexpr const char* time_trial_game = "Time Trial Game";

// The title of the confirmation box is the caption of the button that opens it.
inline constexpr const char* advance_box_title = advance;

}  // namespace zenquo::summary_text
