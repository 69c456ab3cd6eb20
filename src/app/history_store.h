// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where finished games are kept. The board adds the game it has just finished, the score summary
// reads back the games of the same kind, and the Progress and Class Report windows read every
// record, all through this interface, so none of them needs to know that the program keeps them
// in a file (records/file_history_store.h) and tests can keep them in memory.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "app/text_catalogue.h"

#include "app/clock.h"
#include "app/game_settings.h"

namespace zenquo {

// A record as a reader meets it: its texts in UTF-8, in the reader's buffer, and valid only
// until the call it is passed to returns. Nothing is copied per record: a long history is read
// at the speed of its lines.
struct HistoryRecordView {
  std::string_view name;
  std::string_view date;  // "MM-DD-YYYY"
  std::int16_t game_code = 0;
  bool time_trial = false;
  std::int16_t score = 0;
  std::int16_t hint_delay = 0;
  std::int16_t way_to_play = 0;
};

using HistoryRecordCallback = void (*)(void* context, const HistoryRecordView& record);

// What a reading of a whole history, or of one stretch of it, met.
struct HistoryReadCounts {
  bool readable = false;  // false when the history could not be opened for reading
  long records = 0;
  long skipped_lines = 0;  // lines that are not records, read past as every reader does
};

// What a player's last kept game gives back at sign-in: its game, way to play, hint delay and
// game type; a player with a game kept is no longer new, and one who has figured formulas has
// seen their tutorial.
inline void restore_from_last_game(GameSettings& settings, const HistoryRecordView& last) {
  set_game_type(settings, last.time_trial ? time_trial_game_type : ten_problem_game);
  settings.hint_delay = last.hint_delay;
  settings.way_to_play = static_cast<WayToPlay>(last.way_to_play);
  settings.game_code = last.game_code;
  settings.new_player = false;
  if (last.way_to_play == figure_formula) settings.figure_tutorial_seen = true;
}

// A stretch of the history, [begin, end) in the store's own units (bytes of a file); an end of 0
// reads on to the end. The default stretch is the whole history.
struct HistoryStretch {
  std::uint64_t begin = 0;
  std::uint64_t end = 0;
  bool operator==(const HistoryStretch&) const = default;
};

// The records of a history, read in order. A teacher's report reads many of these at once.
class HistoryReader {
 public:
  virtual ~HistoryReader() = default;

  // The history cut into at most `parts` stretches, each at least `least_size` long, which can
  // be read at the same time and together hold every record once, in order. A history that is
  // not worth cutting stays one stretch.
  virtual std::vector<HistoryStretch> stretches(int /*parts*/, std::uint64_t /*least_size*/) const {
    return {HistoryStretch{}};
  }

  // Calls on_record(context, record) with every record of `stretch`, in order.
  virtual HistoryReadCounts read_records(const HistoryStretch& stretch, HistoryRecordCallback on_record,
                                         void* context) const = 0;

  // The same with any callable taking a const HistoryRecordView&.
  template <class OnRecord>
  HistoryReadCounts for_each_record(const HistoryStretch& stretch, OnRecord&& on_record) const {
    using Callable = std::remove_reference_t<OnRecord>;
    return read_records(
        stretch, [](void* f, const HistoryRecordView& record) { (*static_cast<Callable*>(f))(record); },
        const_cast<void*>(static_cast<const void*>(std::addressof(on_record))));
  }
  template <class OnRecord>
  HistoryReadCounts for_each_record(OnRecord&& on_record) const {
    return for_each_record(HistoryStretch{}, std::forward<OnRecord>(on_record));
  }
};

class HistoryStore : public HistoryReader {
 public:
  // Makes sure the history is there to take games, creating an empty one where there is none.
  // False when it cannot take any; every reader then finds no record.
  virtual bool prepare() = 0;

  // The names of the history, each once, in the order first met; names are compared exactly. A
  // nameless record lists nobody.
  virtual std::vector<std::string> known_players() const = 0;

  // The last game kept for `name` (compared exactly) decides the game, way to play, hint delay
  // and game type of `settings`; the history holds one-player games only, so a Combat selection
  // gives way to the restored game type. A name with no game leaves the settings as they are.
  virtual void restore_player_settings(GameSettings& settings, const std::string& name) const = 0;

  // Keeps one finished one-player game: settings.player_name, clock.today(), game_code,
  // time_trial_game, `score`, hint_delay and way_to_play. True only when it is safely kept.
  // The settings are the board's to change: keeping a game changes nothing in them.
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
