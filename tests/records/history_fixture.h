// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A private folder per test for history files, and whole-file reads and writes around it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "app/game_settings.h"
#include "records/file_history_store.h"
#include "records/history_file.h"

namespace zenquo::testing {

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = ::testing::TempDir() + "zenquo_records_XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed for " << pattern;
    path_ = pattern;
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() {
    // A test may have taken away the write permission; give it back so the folder can go.
    std::error_code ignored;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, ignored)) {
      if (entry.is_directory(ignored)) ::chmod(entry.path().c_str(), 0700);
    }
    ::chmod(path_.c_str(), 0700);
    std::filesystem::remove_all(path_, ignored);
  }
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

inline void write_file(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

inline std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every field, so that a failed comparison shows which one differs.
inline std::string describe(const HistoryRecord& r) {
  std::ostringstream out;
  out << "name=[" << r.name << "] date=[" << r.date << "] game_code=" << r.game_code
      << " time_trial=" << r.time_trial << " score=" << r.score << " hint_delay=" << r.hint_delay
      << " way_to_play=" << r.way_to_play;
  return out.str();
}

// Settings whose history file is `path`, signed in as `name`, playing the given game.
inline GameSettings settings_for(const std::string& path, const std::string& name = "", int game_code = 101,
                                 bool time_trial = false, int way_to_play = calculate_value) {
  GameSettings s;
  s.data_file_path = path;
  s.player_name = name;
  s.first_name = first_name_of(name);
  s.game_code = static_cast<std::int16_t>(game_code);
  set_game_type(s, time_trial ? time_trial_game_type : ten_problem_game);
  s.way_to_play = static_cast<WayToPlay>(way_to_play);
  return s;
}

// The scores the program's store collects from the settings' history file for their player and
// kind of game.
inline std::vector<std::int16_t> kept_scores(const GameSettings& s) {
  return FileHistoryStore(s.data_file_path).collect_game_scores(s);
}

}  // namespace zenquo::testing
