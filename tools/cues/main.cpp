// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the game's sound cues into the folder named on the command line.
#include <cstdio>
#include <filesystem>

#include "recipes.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  for (const auto& recipe : zenquo::cues::cue_recipes()) {
    const auto path = (folder / recipe.file_name).string();
    if (!zenquo::cues::write_wave_file(path, zenquo::cues::to_pcm(recipe.make()))) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
