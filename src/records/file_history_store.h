// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The history as the program keeps it: one file (history_file.h).
#include <string>

#include "app/history_store.h"

namespace zenquo {

class FileHistoryStore final : public HistoryStore {
 public:
  explicit FileHistoryStore(std::string path = history_file_name) : path_(std::move(path)) {}

  const std::string& path() const { return path_; }

  bool prepare() override;
  // The start-up's one read of the file, at the speed of its lines.
  std::vector<std::string> known_players() const override;
  void restore_player_settings(GameSettings& settings, const std::string& name) const override;

  // Appends one line; true only when the whole line is on disk.
  bool append(const GameSettings& settings, std::int16_t score, const Clock& clock) override;
  // Reads the whole file again on every call: there is no cache.
  std::vector<std::int16_t> collect_game_scores(const GameSettings& settings) const override;

  // Stretches that begin just after a line end, so that no line is cut (split_history_file).
  std::vector<HistoryStretch> stretches(int parts, std::uint64_t least_size) const override;
  HistoryReadCounts read_records(const HistoryStretch& stretch, HistoryRecordCallback on_record,
                                 void* context) const override;

 private:
  std::string path_;
};

}  // namespace zenquo
