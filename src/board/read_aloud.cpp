// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/read_aloud.h"

#include <vector>

#include "board/board_speech.h"

namespace zenquo {

namespace {

// The column whose z the player is asked for: the one whose z square shows "?".
int asked_column(const BoardView& v) {
  // Scans columns from 1 upward, so the first column whose z square is both visible and captioned
  // "?" is the one returned.
  for (int column = 1; column <= column_count; ++column) {
    const Control& z = v.puzzle_square[z_square(column)];
    if (z.visible && z.caption == "?") return column;
  }
  // 0 is never a column number here: read_aloud_text then adds no square names.
  return 0;
}

void add_line(std::string& text, const std::string& line) {
  // An empty line adds nothing, and a newline goes only between lines, so the text never starts or
  // ends with one.
  if (line.empty()) return;
  if (!text.empty()) text += '\n';
  text += line;
}

}  // namespace

std::string read_aloud_text(const BoardState& s, const TextCatalogue& texts) {
  const BoardView& v = s.view;
  std::string text;
  for (const Control& step : v.correct_step_label) {
    if (step.visible) add_line(text, step.caption);
  }
  // Any visible solution step replaces the instruction, formula and squares entirely.
  if (!text.empty()) return text;

  if (v.instruction_label.visible) add_line(text, v.instruction_label.caption);
  // A hint stage above 0 makes formula_line_name speak the hint instead of the formula.
  if (v.formula_label.visible) add_line(text, formula_line_name(v, s.problem.hint_stage > 0, texts));
  if (const int column = asked_column(v); column != 0) {
    std::string names;
    for (int i : {x_square(column), y_square(column), z_square(column)}) {
      // Hidden squares are skipped: with only z showing, the line holds just its name.
      if (!v.puzzle_square[i].visible) continue;
      if (!names.empty()) names += ", ";
      names += square_name(s, i, texts);
    }
    add_line(text, names);
  }
  return text;
}

bool read_board_aloud(const BoardState& s, const TextCatalogue& texts, Speaker& speaker) {
  if (!speaker.available()) return false;
  const std::string text = read_aloud_text(s, texts);
  if (text.empty()) return false;
  speaker.say(text);
  return true;
}

}  // namespace zenquo
