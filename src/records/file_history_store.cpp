// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/file_history_store.h"

#include "records/history_file.h"
#include "records/history_lines.h"

namespace zenquo {

// Opens the history file for appending, creating it when missing; true only when it is a regular
// file and closing it reports no error.
bool FileHistoryStore::prepare() { return ensure_history_file(path_); }

// Each non-empty name appears once, in the order of its first line that reads as a whole record.
std::vector<std::string> FileHistoryStore::known_players() const { return load_known_players(path_); }

void FileHistoryStore::restore_player_settings(GameSettings& settings, const std::string& name) const {
  zenquo::restore_player_settings(settings, path_, name);
}

bool FileHistoryStore::append(const GameSettings& settings, std::int16_t score, const Clock& clock) {
  HistoryRecord record;
  record.name = settings.player_name;
  // The date is stored as MM-DD-YYYY text, e.g. 03-07-2001.
  record.date = history_date_text(clock.today());
  record.game_code = settings.game_code;
  record.time_trial = settings.time_trial_game;
  record.score = score;
  record.hint_delay = settings.hint_delay;
  record.way_to_play = settings.way_to_play;
  // On a failed or short write the file is cut back to its earlier size.
  return append_history_record(path_, record);
}

std::vector<std::int16_t> FileHistoryStore::collect_game_scores(const GameSettings& settings) const {
  // Scores come in file order, only from lines that match all four of name, game code, time trial
  // and way to play.
  return zenquo::collect_game_scores(path_, settings.player_name, settings.game_code,
                                     settings.time_trial_game, settings.way_to_play);
}

std::vector<HistoryStretch> FileHistoryStore::stretches(int parts, std::uint64_t least_size) const {
  return split_history_file(path_, parts, least_size);
}

HistoryReadCounts FileHistoryStore::read_records(const HistoryStretch& stretch,
                                                 HistoryRecordCallback on_record, void* context) const {
  // readable stays false for a missing or non-regular file, telling it apart from an empty one.
  return read_history_records(path_, stretch, on_record, context);
}

}  // namespace zenquo
