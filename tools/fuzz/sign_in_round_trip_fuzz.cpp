// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A player's name on its round trip through the sign-in list under libFuzzer: names as a history
// file may hold them (whatever bytes a hand edit or an older copy of the game left between the
// quotes), the list built from the file, a sign-in from each row, the record the game then
// writes, and the file read back. One person keeps one name all the way:
// - the list holds every known player once, in list order;
// - a row signs in as exactly its own name, whose records restore that player's game;
// - the record written for it reads back as the same known player, with the score just written;
// - a typed name that the sign-in rules accept is saved in its composed form, reads back as one
//   new player, and is refused as in use when typed again.
// Any break of these, a crash or a sanitizer report is a finding.
#include <fuzzer/FuzzedDataProvider.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/clock.h"
#include "app/game_settings.h"
#include "records/file_history_store.h"
#include "records/history_file.h"
#include "app/ui/qt_unicode.h"
#include "records/sign_in_rules.h"

namespace {

class FixedClock final : public zenquo::Clock {
 public:
  double now() const override { return 0; }
  zenquo::LocalDate today() const override { return {2001, 3, 7}; }
  int time_of_day() const override { return 0; }
};

// A text with every byte outside printable ASCII as \xHH, so that the report shows the bytes.
std::string shown(std::string_view text) {
  std::string out;
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c >= 0x20 && c < 0x7F && c != '\\') {
      out += ch;
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
      out += escaped;
    }
  }
  return out;
}

[[noreturn]] void fail(const char* what, std::string_view name) {
  std::fprintf(stderr, "sign_in_round_trip_fuzz: %s\n  name: \"%s\"\n", what, shown(name).c_str());
  std::abort();
}

// A folder of this process's own, in memory where the system has one: every input writes the
// file and syncs it.
const std::string& history_path() {
  static const std::string path = [] {
    std::string folder =
        (::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") + std::string("/zenquo_fuzz_XXXXXX");
    if (::mkdtemp(folder.data()) == nullptr) std::abort();
    return folder + "/vexdata.txt";
  }();
  return path;
}

void write_history(const std::string& bytes) {
  std::FILE* file = std::fopen(history_path().c_str(), "wb");
  if (file == nullptr) std::abort();
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
}

std::vector<std::string> known_players_now(const zenquo::GameSettings& base) {
  zenquo::GameSettings s = base;
  s.known_players = zenquo::load_known_players(s.data_file_path);
  return s.known_players;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const int count = input.ConsumeIntegralInRange(0, 6);
  std::string bytes;
  for (int i = 0; i < count; ++i) {
    const std::string name = input.ConsumeRandomLengthString(48);
    bytes += "\"" + name + "\",\"03-07-2001\",101,#FALSE#," + std::to_string(i) + ",30,0\r\n";
  }
  const std::string typed = input.ConsumeRandomLengthString(48);
  write_history(bytes);

  const FixedClock clock;
  zenquo::GameSettings base;
  base.data_file_path = history_path();
  const std::vector<std::string> known = known_players_now(base);

  const zenquo::PlayerList list(known, zenquo::qt_unicode());
  if (list.size() != known.size()) fail("the list does not hold every known player", "");
  std::vector<std::string> listed;
  for (std::size_t row = 0; row < list.size(); ++row) {
    listed.push_back(list.name(row));
    if (row > 0 && zenquo::listed_before(list.name(row), list.name(row - 1), zenquo::qt_unicode())) {
      fail("the list is out of order here", list.name(row));
    }
  }
  std::vector<std::string> sorted_known = known;
  std::sort(listed.begin(), listed.end());
  std::sort(sorted_known.begin(), sorted_known.end());
  if (listed != sorted_known) fail("the list does not hold each known player exactly once", "");

  for (std::size_t row = 0; row < list.size(); ++row) {
    const std::string& name = list.name(row);
    zenquo::GameSettings player = base;
    player.known_players = known;
    zenquo::sign_in_listed(player, name, zenquo::FileHistoryStore(player.data_file_path));
    if (player.player_name != name) fail("a row signs in as another name", name);
    if (player.new_player) fail("a listed name's records are not found when it signs in", name);
    const auto score = static_cast<std::int16_t>(1000 + row);
    if (!zenquo::FileHistoryStore(player.data_file_path).append(player, score, clock))
      fail("a listed player's game is not saved", name);
    if (known_players_now(base) != known) fail("a listed player's record reads back as another player", name);
    const std::vector<std::int16_t> scores =
        zenquo::FileHistoryStore(player.data_file_path).collect_game_scores(player);
    if (scores.empty() || scores.back() != score) fail("a listed player's saved score is not theirs", name);
  }

  if (!zenquo::check_typed_name(typed, known, zenquo::english_texts(), zenquo::qt_unicode())) {
    zenquo::GameSettings player = base;
    zenquo::sign_in_typed(player, typed, zenquo::qt_unicode());
    const std::string saved = zenquo::typed_name_form(typed, zenquo::qt_unicode());
    if (player.player_name != saved) fail("a typed name is not signed in in its composed form", typed);
    if (!zenquo::FileHistoryStore(player.data_file_path).append(player, 7, clock))
      fail("a new player's game is not saved", typed);
    std::vector<std::string> expected = known;
    expected.push_back(saved);
    const std::vector<std::string> after = known_players_now(base);
    if (after != expected) fail("a new player's record does not read back as one new player", typed);
    const auto again = zenquo::check_typed_name(typed, after, zenquo::english_texts(), zenquo::qt_unicode());
    if (!again || again->message != zenquo::name_in_use_message)
      fail("a saved typed name can be typed again", typed);
    const zenquo::PlayerList with_new(after, zenquo::qt_unicode());
    bool found = false;
    for (std::size_t row = 0; row < with_new.size(); ++row) found = found || with_new.name(row) == saved;
    if (!found) fail("a new player is missing from the list", typed);
  }
  return 0;
}
