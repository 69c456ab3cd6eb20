// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/sound.h"

namespace zenquo {

std::string_view cue_file(Cue cue) {
  switch (cue) {
    case Cue::cheer: return "cheer.wav";
    case Cue::right_answer: return "tada.wav";
    case Cue::wrong_answer: return "m_error.wav";
    case Cue::click: return "Musica.wav";
    case Cue::applause: return "5applaus.wav";
    case Cue::new_problem: return "laserppt.wav";
    case Cue::promotion: return "ds9sting.wav";
    case Cue::drum_roll: return "drumroll.wav";
  }
  // Reached only for a value outside the eight enumerators, since every case returns; the caller
  // then gets an empty view, which names no file.
  return {};
}

}  // namespace zenquo
