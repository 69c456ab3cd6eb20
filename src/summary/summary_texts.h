// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every text the score summary shows, in one place: each a text of the catalogue, and under
// summary_text its English source, for what shows it before a language is chosen.
#include "app/text_catalogue.h"

namespace zenquo::summary_message {

inline constexpr Text heading = ZQ_TEXT("Summary", "SCORE SUMMARY");
inline constexpr Text this_game_box = ZQ_TEXT("Summary", "THIS GAME");
//: The first line of a box label; the second line is "SCORE".
inline constexpr Text highest_box_1 = ZQ_TEXT("Summary", "YOUR HIGHEST");
inline constexpr Text highest_box_2 = ZQ_TEXT("Summary", "SCORE");
inline constexpr Text average_box = ZQ_TEXT("Summary", "AVERAGE");
inline constexpr Text rank_heading = ZQ_TEXT("Summary", "RANK");
inline constexpr Text this_game_line = ZQ_TEXT("Summary", "This Game");

inline constexpr Text play_again = ZQ_TEXT("Summary", "Play the same game again");
inline constexpr Text advance = ZQ_TEXT("Summary", "Advance to the next recommended game");
// A third button beside the two designed ones, in the free space right of the note.
inline constexpr Text see_progress = ZQ_TEXT("Summary", "See my progress");
inline constexpr Text different_level_note =
    ZQ_TEXT("Summary", "To play again at a different level, use the menu at the top.");

inline constexpr Text promoted = ZQ_TEXT("Summary", "You've been promoted...");
inline constexpr Text keep_it_up = ZQ_TEXT("Summary", "Keep up the good work!!!");

// Two blanks at the end: every score appended brings one more blank before its digits.
//: The scores follow this text; keep the two blanks at its end.
inline constexpr Text high_scores_lead = ZQ_TEXT("Summary", "Your Highest Scores:  ");

// Under this game's score, only for a game played with more time than designed (Settings > Time):
// its score stands apart from the timed games and earns no place among them.
inline constexpr Text more_time_note = ZQ_TEXT("Summary", "More time: not ranked");
inline constexpr Text no_time_limit_note = ZQ_TEXT("Summary", "No time limit: not ranked");

inline constexpr Text ten_problem_game = ZQ_TEXT("Summary", "Ten Problem Game");
//: %1 lists the numbers of the functions a practice of weak functions drew, "3, 7, 12".
inline constexpr Text functions_practised = ZQ_TEXT("Summary", "Functions practised: %1");
inline constexpr Text time_trial_game = ZQ_TEXT("Summary", "Time Trial Game");

// The title of the confirmation box is the caption of the button that opens it.
inline constexpr Text advance_box_title = advance;

//: %1 is the level's number with a blank before it (" 4").
inline constexpr Text level_number = ZQ_TEXT("Summary", " LEVEL%1");
//: %1 is a number of games with a blank before it (" 10"): the designed text has two blanks there.
inline constexpr Text your_last_games = ZQ_TEXT("Summary", "YOUR LAST %1 GAME");
//: %1 is a number of games with a blank before it (" 10"): the designed text has two blanks there.
inline constexpr Text rank_for_last_games = ZQ_TEXT("Summary", "For Your Last %1 Games");

//: %1 is the player's first name.
inline constexpr Text congratulations = ZQ_TEXT("Summary", "Congratulations, %1!!!!");
//: %1 is a rank's name in capitals, e.g. "PLAYER".
inline constexpr Text old_rank = ZQ_TEXT("Summary", "Your old rank was %1.");
//: %1 is a rank's name in capitals, e.g. "VETERAN".
inline constexpr Text new_rank = ZQ_TEXT("Summary", "Your new rank is %1.");

}  // namespace zenquo::summary_message

namespace zenquo::summary_text {

inline constexpr const char* heading = summary_message::heading.source;
inline constexpr const char* this_game_box = summary_message::this_game_box.source;
inline constexpr const char* highest_box_1 = summary_message::highest_box_1.source;
inline constexpr const char* highest_box_2 = summary_message::highest_box_2.source;
inline constexpr const char* average_box = summary_message::average_box.source;
inline constexpr const char* rank_heading = summary_message::rank_heading.source;
inline constexpr const char* this_game_line = summary_message::this_game_line.source;

inline constexpr const char* play_again = summary_message::play_again.source;
inline constexpr const char* advance = summary_message::advance.source;
inline constexpr const char* see_progress = summary_message::see_progress.source;
inline constexpr const char* different_level_note = summary_message::different_level_note.source;

inline constexpr const char* promoted = summary_message::promoted.source;
inline constexpr const char* keep_it_up = summary_message::keep_it_up.source;

inline constexpr const char* high_scores_lead = summary_message::high_scores_lead.source;

inline constexpr const char* ten_problem_game = summary_message::ten_problem_game.source;
inline constexpr const char* time_trial_game = summary_message::time_trial_game.source;

// The title of the confirmation box is the caption of the button that opens it.
inline constexpr const char* advance_box_title = advance;

}  // namespace zenquo::summary_text
