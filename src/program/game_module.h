// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's windows live in a module of their own, which the program loads when it starts the
// game or writes a PDF. A report in CSV or the command-line help then never loads the windowing
// libraries, whose loading alone takes longer than reading a large history.

namespace zenquo {

// Runs the game's event loop and returns the program's exit status.
using RunGame = int (*)(int argc, char** argv);
inline constexpr const char* run_game_symbol = "zenquo_run_game";
// A `ReportPdfWriter`.
inline constexpr const char* write_report_pdf_symbol = "zenquo_write_report_pdf";

}  // namespace zenquo
