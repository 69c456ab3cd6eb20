// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/startup.h"

namespace zenquo {

bool start_up(GameSettings& settings, RandomSource& random, HistoryStore& history) {
  // The reset comes first because the two fields set below would otherwise be wiped by it.
  settings = GameSettings{};
  random.seed_from_clock();
  settings.data_file_path = history_file_name;
  const bool history_ready = history.prepare();
  // Read even when prepare() failed.
  settings.known_players = history.known_players();
  return history_ready;
}

}  // namespace zenquo
