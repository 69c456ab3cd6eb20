// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A second copy of the game, as far as the history file is concerned: it appends records from
// its own process so that the fault tests can run two writers at once, kill one in the middle
// of its work, or run one as a user who may not write the folder.
//
//   history_append_helper append <path> <name> <count>   scores 0 .. count-1, in order
//   history_append_helper ensure <path>
//
// Exit status: 0 when every operation succeeded, 3 at the first that failed, 2 on bad usage (the
// sanitizers use 1 and 23 of their own).
#include <cstdlib>
#include <string>

#include "app/clock.h"
#include "records/file_history_store.h"
#include "records/history_file.h"

namespace {

class FixedDateClock final : public zenquo::Clock {
 public:
  double now() const override { return 0; }
  zenquo::LocalDate today() const override { return {2001, 3, 7}; }
  int time_of_day() const override { return 0; }
};

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  zenquo::GameSettings settings;
  if (mode == "ensure" && argc == 3) {
    settings.data_file_path = argv[2];
    return zenquo::ensure_history_file(settings.data_file_path) ? 0 : 3;
  }
  if (mode == "append" && argc == 5) {
    settings.data_file_path = argv[2];
    settings.player_name = argv[3];
    const long count = std::strtol(argv[4], nullptr, 10);
    const FixedDateClock clock;
    for (long i = 0; i < count; ++i) {
      if (!zenquo::FileHistoryStore(settings.data_file_path)
               .append(settings, static_cast<std::int16_t>(i % 32768), clock))
        return 3;
    }
    return 0;
  }
  return 2;
}
