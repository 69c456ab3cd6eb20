// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The read-aloud key (R) and button: what the board says when asked, composed from what it shows,
// in the language of its texts.
#include <string>

#include "app/speaker.h"
#include "app/text_catalogue.h"
#include "board/board_state.h"

namespace zenquo {

// The worked solution while it shows, one line after another; otherwise the instruction, the
// formula line (or the hint that took its place) and the column asked about ("x equals 3,
// y equals minus 2, z equals question mark"). Empty when the board shows none of these.
std::string read_aloud_text(const BoardState& s, const TextCatalogue& texts);

// Hands the text to `speaker`. False, and nothing said, without a speech engine or without
// anything to say.
bool read_board_aloud(const BoardState& s, const TextCatalogue& texts, Speaker& speaker);


}  // namespace zenquo
