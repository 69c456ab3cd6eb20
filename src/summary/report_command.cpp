// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "summary/report_command.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace zenquo {

namespace {

void say(const std::string& message) { std::fprintf(stderr, "zenquo: %s\n", message.c_str()); }

bool write_all(std::FILE* out, const std::string& bytes) {
  return std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size() && std::fflush(out) == 0;
}

bool write_csv(const std::string& path, const std::string& csv) {
  if (path.empty() || path == "-") return write_all(stdout, csv);
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (out == nullptr) return false;
  const bool written = write_all(out, csv);
  return std::fclose(out) == 0 && written;
}

}  // namespace

int run_report_command_line(int argc, char** argv, ReportPdfWriter write_pdf) {
  const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
  if (!is_report_command_line(arguments)) return -1;
  const ReportCommand command = parse_report_command(arguments);
  if (command.help) {
    std::fputs(command_line_help, stdout);
    return std::fflush(stdout) == 0 ? exit_report_written : exit_usage_or_output_error;
  }
  if (!command.error.empty()) {
    say(command.error);
    std::fputs("Try 'zenquo --help'.\n", stderr);
    return exit_usage_or_output_error;
  }

  ReadTally tally;
  std::vector<ReportRow> rows;
  if (command.history_paths.size() == 1) {
    // One file needs no merging by date, and its games are folded as they are read.
    HistoryReadCounts counts;
    rows = report_rows_of_file(command.history_paths.front(), command.filter, counts);
    tally.add(command.history_paths.front(), counts);
  } else {
    ClassHistory history;
    for (const std::string& path : command.history_paths) tally.add(path, history.add_file(path));
    rows = history.rows(command.filter);
  }
  for (const std::string& message : tally.messages) say(message);
  if (const std::string summary = tally.summary(); !summary.empty()) say(summary);

  if (!command.pdf_path.empty()) {
    if (!write_pdf(command.pdf_path, rows, filter_description(command.filter), argc, argv)) {
      say("cannot write the PDF to " + command.pdf_path);
      return exit_usage_or_output_error;
    }
  } else if (!write_csv(command.csv_path, report_csv(rows))) {
    say("cannot write the CSV to " +
        (command.csv_path.empty() ? std::string("standard output") : command.csv_path) + ": " +
        std::strerror(errno));
    return exit_usage_or_output_error;
  }
  return tally.exit_status();
}

}  // namespace zenquo
