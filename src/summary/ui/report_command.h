// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// `zenquo --report ...` and `zenquo --help`: the class report written from the command line,
// without a window, for a teacher's script or a scheduled job.

namespace zenquo {

// Runs the report or the help when the command line asks for one and returns the exit status;
// -1 when the command line is the game's own and the game should start.
int run_report_command_line(int argc, char** argv);

}  // namespace zenquo
