// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where finished games are kept. The board adds the game it has just finished and the score
// summary reads back the games of the same kind, both through this interface, so neither needs to
// know that the program keeps them in a file (records/file_history_store.h) and tests can keep
// them in memory.
#include <cstdint>
#include <vector>

#include "app/text_catalogue.h"

#include "app/clock.h"
#include "app/game_settings.h"

namespace zenquo {

class HistoryStore {
 public:
  virtual ~HistoryStore() = default;

  // Keeps one finished one-player game: settings.player_name, clock.today(), game_code,
  // time_trial_game, `score`, hint_delay and way_to_play. True only when it is safely kept.
  virtual bool append(const GameSettings& settings, std::int16_t score, const Clock& clock) = 0;

  // The scores of the games kept for settings.player_name (compared exactly) with the same
  // game_code, time_trial_game and way_to_play, oldest first.
  virtual std::vector<std::int16_t> collect_game_scores(const GameSettings& settings) const = 0;
};

// The message box of a game whose result could not be kept.
inline constexpr Text not_saved_title_words = ZQ_TEXT("History", "Score Not Saved");
inline constexpr Text not_saved_message_words =
    ZQ_TEXT("History",
            "Sorry, the result of this game could not be saved.  The folder of the game may be "
            "read-only or the disk may be full.  You can go on playing, but this game will not count "
            "in your scores.");
inline constexpr const char* not_saved_title = not_saved_title_words.source;
inline constexpr const char* not_saved_message = not_saved_message_words.source;

}  // namespace zenquo
