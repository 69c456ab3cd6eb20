// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// `zenquo --report ...` and `zenquo --help`: the class report written from the command line,
// without a window, for a teacher's script or a scheduled job. Plain C++, so that a report in CSV
// never loads the windowing libraries.

#include <string>
#include <string_view>
#include <vector>

#include "summary/class_report.h"

namespace zenquo {

// Writes the report as a PDF to `path`; false when it could not be written.
using ReportPdfWriter = bool (*)(const std::string& path, const std::vector<ReportRow>& rows,
                                 const std::string& subtitle, int argc, char** argv);

// Runs the report or the help when the command line asks for one and returns the exit status;
// -1 when the command line is the game's own and the game should start. `write_pdf` is called
// only for a report asked for with --pdf.
int run_report_command_line(int argc, char** argv, ReportPdfWriter write_pdf);

// `text` as a terminal may be given it: every control character but the line ends is shown as
// \xHH, and the C1 controls (U+0080 to U+009F, which some terminals obey as escapes) as \u00HH.
std::string terminal_safe(std::string_view text);

}  // namespace zenquo
