// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The history as the program keeps it: the file at settings.data_file_path (history_file.h).
#include "app/history_store.h"

namespace zenquo {

class FileHistoryStore final : public HistoryStore {
 public:
  // Appends one line; true only when the whole line is on disk.
  bool append(const GameSettings& settings, std::int16_t score, const Clock& clock) override;
  // Reads the whole file again on every call: there is no cache.
  std::vector<std::int16_t> collect_game_scores(const GameSettings& settings) const override;
};

}  // namespace zenquo
