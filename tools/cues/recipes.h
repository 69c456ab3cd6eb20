#pragma once
// The sounds of the game, each made from scratch by a recipe of its own.
#include <string>
#include <vector>

#include "synth.h"

namespace zenquo::cues {

struct CueRecipe {
  std::string file_name;
  Samples (*make)();
};

// The eight cue files of the game and "beep.wav", the alert beep.
const std::vector<CueRecipe>& cue_recipes();

}  // namespace zenquo::cues
