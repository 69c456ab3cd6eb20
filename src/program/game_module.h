// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's windows live in a module of their own, which the program loads when it starts the
// game or writes a PDF. A report in CSV or the command-line help then never loads the windowing
// libraries, whose loading alone takes longer than reading a large history.
#include "summary/report_command.h"

namespace zenquo {

// The entry points of the game's module, in its table (app/program_module.h).
struct GameModuleEntries {
  static constexpr const char* interface_name = "game windows";
  // Runs the game's event loop and returns the program's exit status.
  int (*run_game)(int argc, char** argv);
  ReportPdfWriter write_report_pdf;
};

}  // namespace zenquo
