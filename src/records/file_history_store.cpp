// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/file_history_store.h"

#include "records/history_file.h"

namespace zenquo {

bool FileHistoryStore::append(const GameSettings& settings, std::int16_t score, const Clock& clock) {
  // The file's writer also notes the score in the settings, which are not the store's to change.
  GameSettings writer = settings;
  return append_history_record(writer, score, clock);
}

std::vector<std::int16_t> FileHistoryStore::collect_game_scores(const GameSettings& settings) const {
  return zenquo::collect_game_scores(settings);
}

}  // namespace zenquo
