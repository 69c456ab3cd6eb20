// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the program does to the game before the splash appears.
#include "app/game_settings.h"
#include "app/history_store.h"
#include "app/random_source.h"

namespace zenquo {

// Gives every setting its default, seeds the random source from the clock, makes sure the history
// (the file history_file_name in the current folder, for the program) exists and reads the known
// players from it, the only read of the history before a player signs in. The splash window does the rest of
// the start-up (placing itself, hiding its captions). False when the history file could not be created, or
// the path holds something other than a file (a pipe, a device, a folder); the game still runs, with no known
// players, and says at the end of each game that it was not saved.
bool start_up(GameSettings& settings, RandomSource& random, HistoryStore& history);

}  // namespace zenquo
