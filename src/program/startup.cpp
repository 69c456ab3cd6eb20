// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/startup.h"

#include "records/history_file.h"

namespace zenquo {

bool start_up(GameSettings& settings, RandomSource& random) {
  settings = GameSettings{};
  random.seed_from_clock();
  settings.data_file_path = history_file_name;
  const bool history_ready = ensure_history_file(settings.data_file_path);
  settings.known_players = load_known_players(settings.data_file_path);
  return history_ready;
}

}  // namespace zenquo
