// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sound cues of the game. Rules only name a cue; what plays it lives outside the rules.
#include <string_view>

namespace zenquo {

enum class Cue { cheer, right_answer, wrong_answer, click, applause, new_problem, promotion, drum_roll };

inline constexpr Cue all_cues[] = {Cue::cheer,    Cue::right_answer, Cue::wrong_answer, Cue::click,
                                   Cue::applause, Cue::new_problem,  Cue::promotion,    Cue::drum_roll};

// The wave file of each cue, looked up in the current folder first. This is the one list of the
// game's sound files: the synthesiser makes what it names, and the build installs what was made.
std::string_view cue_file(Cue cue);

// The wave file of the alert beep, beside the cue files.
inline constexpr const char* beep_file = "beep.wav";

// Where cues and beeps go. The play operations never look at the Sound setting: callers do.
class SoundSink {
 public:
  virtual ~SoundSink() = default;
  // Starts the cue and returns at once; a cue still playing is cut off.
  virtual void play(Cue cue) = 0;
  // The plain alert beep.
  virtual void beep() = 0;
};

}  // namespace zenquo
