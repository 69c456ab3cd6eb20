// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/startup.h"

#include "records/history_file.h"

namespace zenquo {

bool start_up(GameSettings& settings, RandomSource& random) {
  settings = GameSettings{};
  random.seed_from_clock();
  settings.data_file_path = "vexdata.txt";
  const bool history_ready = ensure_history_file(settings);
  load_known_players(settings);
  return history_ready;
}

}  // namespace zenquo
