// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "summary/report_command.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/number_text.h"
#include "app/version.h"
#include "summary/by_function.h"
#include "summary/roster.h"

namespace zenquo {

namespace {

// A file as the system knows it, whatever path or link leads to it.
struct FileId {
  dev_t device = 0;
  ino_t inode = 0;
  bool operator==(const FileId&) const = default;
};

std::optional<FileId> file_id(const struct stat& info) { return FileId{info.st_dev, info.st_ino}; }

std::optional<FileId> id_of_path(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return std::nullopt;
  return file_id(info);
}

void say(const std::string& message) {
  const std::string line = "zenquo: " + message + "\n";
  const std::string shown = ::isatty(STDERR_FILENO) ? terminal_safe(line) : line;
  std::fputs(shown.c_str(), stderr);
}

int usage_error(const std::string& reason) {
  say(reason);
  std::fputs(command_line_usage, stderr);
  std::fputs("Try 'zenquo --help'.\n", stderr);
  return exit_usage_or_output_error;
}

// Every byte of `bytes` to `fd`, through short writes and signals; false with errno set.
bool write_fully(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t wrote = ::write(fd, bytes.data(), bytes.size());
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) {
      if (wrote == 0) errno = EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(wrote));
  }
  return true;
}

std::string reason_of(int error) { return std::strerror(error); }

// Writes `bytes` to the file at `path`, which is replaced only once they are all on disk: a full
// disk, a file-size limit or a fault halfway leaves an earlier report as it was. Empty when
// written, else why not.
std::string write_file_whole(const std::string& path, std::string_view bytes) {
  struct stat info {};
  const bool exists = ::stat(path.c_str(), &info) == 0;
  if (exists && S_ISDIR(info.st_mode)) return "it is a folder";
  if (exists && !S_ISREG(info.st_mode)) {
    // A device or a pipe cannot be replaced (and must not be, even by root): written in place.
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return reason_of(errno);
    const bool written = write_fully(fd, bytes);
    const int error = errno;
    if (::close(fd) != 0 && written) return reason_of(errno);
    return written ? std::string() : reason_of(error);
  }
  // Through a link, the file it leads to is replaced, not the link.
  std::string target = path;
  if (exists) {
    if (char* real = ::realpath(path.c_str(), nullptr)) {
      target = real;
      std::free(real);
    }
  }
  const std::size_t slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : target.substr(0, std::max<std::size_t>(slash, 1));
  const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  std::string temporary = folder + "/." + base + ".XXXXXX";
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return "cannot make a file in " + folder + ": " + reason_of(errno);
  // The permissions a new file would get, or those of the report it replaces.
  mode_t mode = 0;
  if (exists) {
    mode = info.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  bool written = ::fchmod(fd, mode) == 0 && write_fully(fd, bytes) && ::fsync(fd) == 0;
  int error = errno;
  if (::close(fd) != 0 && written) {
    written = false;
    error = errno;
  }
  if (written && ::rename(temporary.c_str(), target.c_str()) != 0) {
    written = false;
    error = errno;
  }
  if (!written) {
    ::unlink(temporary.c_str());
    return reason_of(error);
  }
  // The new name itself on disk too.
  const int folder_fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder_fd >= 0) {
    ::fsync(folder_fd);
    ::close(folder_fd);
  }
  return {};
}

struct HistoryInput {
  std::string path;
  std::optional<FileId> id;
};

// Each file once, however it is named; the repeats are said. A path that cannot be looked at
// is kept, to be counted as unreadable.
std::vector<HistoryInput> distinct_inputs(const std::vector<std::string>& paths) {
  std::vector<HistoryInput> inputs;
  for (const std::string& path : paths) {
    const std::optional<FileId> id = id_of_path(path);
    const auto same = std::find_if(inputs.begin(), inputs.end(),
                                   [&id](const HistoryInput& input) { return id && input.id == id; });
    if (same != inputs.end()) {
      say(path + ": the same file as " + same->path + ", read once");
      continue;
    }
    inputs.push_back({path, id});
  }
  return inputs;
}

// The input `output` would overwrite, or none.
const HistoryInput* overwritten_input(const std::vector<HistoryInput>& inputs, const std::optional<FileId>& output) {
  if (!output) return nullptr;
  for (const HistoryInput& input : inputs) {
    if (input.id == output) return &input;
  }
  return nullptr;
}

int run_report(int argc, char** argv, const ReportCommand& command, ReportPdfWriter write_pdf) {
  const std::vector<HistoryInput> inputs = distinct_inputs(command.history_paths);
  const bool to_stdout = command.pdf_path.empty() && (command.csv_path.empty() || command.csv_path == "-");
  const std::string output_path = command.pdf_path.empty() ? command.csv_path : command.pdf_path;
  // A report written over its own history would destroy what it reports on.
  std::optional<FileId> output;
  if (to_stdout) {
    struct stat info {};
    if (::fstat(STDOUT_FILENO, &info) == 0 && S_ISREG(info.st_mode)) output = file_id(info);
  } else {
    output = id_of_path(output_path);
  }
  if (const HistoryInput* input = overwritten_input(inputs, output)) {
    say((to_stdout ? std::string("standard output") : output_path) + " is the history file " + input->path +
        "; the report would overwrite it");
    return exit_usage_or_output_error;
  }

  // The roster is read first: a report whose Id column a gradebook needs is not written without it.
  std::optional<RosterReading> roster;
  if (!command.roster_path.empty()) {
    if (id_of_path(command.roster_path) && id_of_path(command.roster_path) == output) {
      say((to_stdout ? std::string("standard output") : output_path) + " is the roster " + command.roster_path +
          "; the report would overwrite it");
      return exit_usage_or_output_error;
    }
    roster = read_roster(command.roster_path);
    if (!roster->readable) {
      say(command.roster_path + ": the roster cannot be read; no report written");
      return exit_usage_or_output_error;
    }
    if (roster->too_large) {
      say(command.roster_path + ": larger than any roster; no report written");
      return exit_usage_or_output_error;
    }
    if (roster->skipped_rows > 0)
      say(command.roster_path + ": " + plain_number(roster->skipped_rows) +
          (roster->skipped_rows == 1 ? " row" : " rows") + " skipped, not pupils");
  }

  const CsvReader reader = command.raw ? CsvReader::program : CsvReader::spreadsheet;
  ReadTally tally;
  std::vector<ReportRow> rows;
  std::vector<std::string> names;  // the CSV's rows' names, in its order
  std::string by_function;         // the report by function's CSV
  if (command.by_function) {
    tally.kind = "answer";
    ClassAnswers answers;
    for (const HistoryInput& input : inputs) {
      const AnswerReadCounts counts = answers.add_file(input.path);
      tally.add(input.path, {counts.readable, counts.records, counts.skipped_lines});
    }
    const std::vector<ByFunctionRow> function_rows = answers.rows();
    for (const ByFunctionRow& row : function_rows) names.push_back(row.name);
    by_function = by_function_csv(function_rows, roster ? &roster->roster : nullptr, reader);
  } else {
    ClassHistory history;
    for (const HistoryInput& input : inputs) tally.add(input.path, history.add_file(input.path));
    rows = history.rows(command.filter);
    for (const ReportRow& row : rows) names.push_back(row.name);
  }
  for (const std::string& message : tally.messages) say(message);
  if (const std::string summary = tally.summary(); !summary.empty()) say(summary);
  // A pupil the roster does not know keeps the row; the teacher is told whom to add.
  if (roster) {
    for (const std::string& name : missing_from_roster(roster->roster, names))
      say("not in the roster " + command.roster_path + ": " + name);
  }

  // An empty report would take the place of a good one for nothing but a mistyped path.
  if (!to_stdout && tally.records == 0) {
    say("not one " + tally.kind + " record could be read; " + output_path + " is not written");
    return exit_usage_or_output_error;
  }

  if (!command.pdf_path.empty()) {
    // Qt is given the program's name only: the file names are not its options.
    char* qt_argv[] = {argc > 0 ? argv[0] : nullptr, nullptr};
    char name[] = "zenquo";
    if (qt_argv[0] == nullptr) qt_argv[0] = name;
    if (!write_pdf(command.pdf_path, rows, filter_description(command.filter, english_texts()), 1, qt_argv)) {
      say("cannot write the PDF to " + command.pdf_path);
      return exit_usage_or_output_error;
    }
    return tally.exit_status();
  }
  std::string csv = command.by_function ? std::move(by_function) : report_csv(rows, reader);
  if (roster && !command.by_function) csv = with_roster_columns(csv, names, roster->roster, reader);
  if (to_stdout) {
    // Names are whatever the players typed: a terminal shows them, it does not obey them. The
    // mark is for spreadsheets, not for eyes.
    if (::isatty(STDOUT_FILENO)) {
      if (csv.starts_with(utf8_byte_order_mark)) csv.erase(0, utf8_byte_order_mark.size());
      csv = terminal_safe(csv);
    }
    std::fflush(stdout);
    if (!write_fully(STDOUT_FILENO, csv)) {
      say(std::string("cannot write the CSV to standard output: ") + std::strerror(errno));
      return exit_usage_or_output_error;
    }
  } else if (const std::string failure = write_file_whole(command.csv_path, csv); !failure.empty()) {
    say("cannot write the CSV to " + command.csv_path + ": " + failure + "; nothing was changed");
    return exit_usage_or_output_error;
  }
  return tally.exit_status();
}

}  // namespace

std::string terminal_safe(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  char code[8];
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    const bool line_end = (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ||
                          (c == '\n' && i > 0 && text[i - 1] == '\r') || (c == '\n' && i + 1 == text.size());
    if ((c < 0x20 || c == 0x7f) && !line_end) {
      std::snprintf(code, sizeof code, "\\x%02x", c);
      shown += code;
    } else if (c == 0xc2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
               static_cast<unsigned char>(text[i + 1]) <= 0x9f) {
      // The C1 controls, CSI among them, in UTF-8.
      std::snprintf(code, sizeof code, "\\u%04x", static_cast<unsigned char>(text[++i]));
      shown += code;
    } else {
      shown += static_cast<char>(c);
    }
  }
  return shown;
}

int run_report_command_line(int argc, char** argv, ReportPdfWriter write_pdf) {
  const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
  if (!is_report_command_line(arguments)) return -1;
  const ReportCommand command = parse_report_command(arguments);
  if (!command.error.empty()) return usage_error(command.error);
  if (command.help || command.version) {
    std::fputs(command.help ? command_line_help().c_str() : "zenquo " ZENQUO_VERSION "\n", stdout);
    return std::fflush(stdout) == 0 ? exit_report_written : exit_usage_or_output_error;
  }
  try {
    return run_report(argc, argv, command, write_pdf);
  } catch (const std::bad_alloc&) {
    // Nothing half-written is left: an output file is replaced only once it is whole.
    say("out of memory; no report written");
    return exit_usage_or_output_error;
  }
}

}  // namespace zenquo
