// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The whole-file readers of the history under libFuzzer. The input is written as the history file
// and read back by every reader; each result is checked against a plain model of the file built
// from parse_history_line, one line at a time:
//
// - the line reader, with a block and a line limit of a few bytes chosen by the first input byte,
//   gives exactly the model's lines, wherever the block edges fall among line ends of every kind,
//   a byte-order mark and over-long lines;
// - the known players are the model's distinct names in the order first met, so every listed name
//   is distinct and reads back from a line of the file;
// - the scores collected for a listed player are the model's, never more than the file has lines;
// - restoring a listed player takes that player's last record.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/game_settings.h"
#include "records/file_history_store.h"
#include "records/history_file.h"
#include "records/history_lines.h"

namespace {

using Lines = std::vector<std::string>;

// The lines of `bytes` as the file's rules define them, one obvious step at a time.
Lines model_lines(std::string_view bytes, std::size_t limit) {
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  Lines lines;
  std::string line;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
      if (line.size() <= limit) lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  if (!line.empty() && line.size() <= limit) lines.push_back(line);
  return lines;
}

Lines read_lines(const std::string& path, std::size_t block, std::size_t limit) {
  zenquo::HistoryLines reader(path, block, limit);
  Lines lines;
  for (std::string_view line; reader.next(line);) lines.emplace_back(line);
  return lines;
}

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "history_file_fuzz: %s\n", what);
  std::abort();
}

std::string folder;

void remove_folder() {
  ::unlink((folder + "/vexdata.txt").c_str());
  ::rmdir(folder.c_str());
}

const std::string& history_path() {
  static const std::string path = [] {
    char pattern[] = "/tmp/zenquo_history_fuzz_XXXXXX";
    if (::mkdtemp(pattern) == nullptr) fail("cannot make a folder for the history file");
    folder = pattern;
    std::atexit(remove_folder);
    return folder + "/vexdata.txt";
  }();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t small_limit = 1 + data[0] % 16;
  const std::size_t small_block = small_limit + 2 + data[0] / 16;
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::string& path = history_path();
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) fail("cannot write the history file");
  }

  if (read_lines(path, small_block, small_limit) != model_lines(bytes, small_limit)) {
    fail("the line reader with small blocks disagrees with the model");
  }

  const Lines lines = model_lines(bytes, zenquo::history_line_limit);
  if (read_lines(path, zenquo::history_block_size, zenquo::history_line_limit) != lines) {
    fail("the line reader disagrees with the model");
  }
  std::vector<zenquo::HistoryRecord> records;
  std::vector<std::string> names;
  std::set<std::string> seen;
  for (const std::string& line : lines) {
    const auto record = zenquo::parse_history_line(line);
    if (!record) continue;
    records.push_back(*record);
    if (!record->name.empty() && seen.insert(record->name).second) names.push_back(record->name);
  }

  zenquo::GameSettings settings;
  settings.data_file_path = path;
  settings.known_players = zenquo::load_known_players(settings.data_file_path);
  if (settings.known_players != names) fail("the known players are not the distinct names of the records");
  if (names.empty()) return 0;

  // The first player, for the game of that player's first record; the last player restored.
  const std::string& first = names.front();
  const zenquo::HistoryRecord* game = nullptr;
  const zenquo::HistoryRecord* last_of_last = nullptr;
  for (const auto& r : records) {
    if (game == nullptr && r.name == first) game = &r;
    if (r.name == names.back()) last_of_last = &r;
  }
  settings.player_name = first;
  settings.game_code = game->game_code;
  settings.time_trial_game = game->time_trial;
  settings.way_to_play = static_cast<zenquo::WayToPlay>(game->way_to_play);
  std::vector<std::int16_t> scores;
  for (const auto& r : records) {
    if (r.name == first && r.game_code == game->game_code && r.time_trial == game->time_trial &&
        r.way_to_play == game->way_to_play) {
      scores.push_back(r.score);
    }
  }
  const std::vector<std::int16_t> collected =
      zenquo::FileHistoryStore(settings.data_file_path).collect_game_scores(settings);
  if (collected.size() > lines.size()) fail("more scores collected than the file has lines");
  if (collected != scores) fail("the scores collected are not those of the player's records");

  zenquo::GameSettings restored;
  restored.data_file_path = path;
  zenquo::restore_player_settings(restored, restored.data_file_path, names.back());
  if (restored.new_player || restored.game_code != last_of_last->game_code ||
      restored.way_to_play != last_of_last->way_to_play || restored.hint_delay != last_of_last->hint_delay ||
      restored.time_trial_game != last_of_last->time_trial) {
    fail("restoring a player did not take that player's last record");
  }
  return 0;
}
