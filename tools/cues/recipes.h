// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sounds of the game, each made from scratch by a recipe of its own.
#include <string>
#include <vector>

#include "app/sound.h"
#include "synth.h"

namespace zenquo::cues {

struct CueRecipe {
  std::string file_name;
  Samples (*make)();
};

// The cue files of the game, named by the game itself (app/sound.h), and the alert beep.
const std::vector<CueRecipe>& cue_recipes();

}  // namespace zenquo::cues
