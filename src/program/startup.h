#pragma once
// What the program does to the game before the splash appears.
#include "app/game_settings.h"
#include "app/random_source.h"

namespace zenquo {

// Gives every setting its default, seeds the random source from the clock, makes sure
// "vexdata.txt" exists in the current folder and reads the known players from it. The splash
// window does the rest of the start-up (placing itself, hiding its captions).
// False when the history file could not be created; the game still runs, with no known players.
bool start_up(GameSettings& settings, RandomSource& random);

}  // namespace zenquo
