// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// `zenquo --report ...` under libFuzzer: the command line and the history files it reads both
// come from the input. Each run is in a fresh folder holding two histories, links to them, a
// folder and an earlier report, and the command line's checks are the program's promises:
//
// - the exit status is 0, 1 or 2, or the game's (-1) exactly for the command lines that start it;
// - no history the report read is changed, by whatever name or link it was given;
// - an exit status of 2 leaves the earlier report as it was;
// - nothing is left in the folder but its files and the report asked for (no half-written file);
// - a CSV written is a whole report: its header row first, after the mark unless --raw;
// - a PDF is never asked for on top of a history read.
//
// The input: its first byte says how many of the following lines are arguments; the rest is
// the first history, up to a byte 0xFF, and the second after it. An argument with a / could
// name any file of the machine and is not run.
#include <fcntl.h>
#include <sanitizer/common_interface_defs.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "summary/class_report.h"
#include "summary/report_command.h"

namespace {

namespace fs = std::filesystem;

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "report_command_fuzz: %s\n", what);
  std::abort();
}

std::string read_all(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void write_all(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) fail("cannot write a file of the folder");
}

struct Inode {
  dev_t device = 0;
  ino_t inode = 0;
  bool operator<(const Inode& o) const { return device != o.device ? device < o.device : inode < o.inode; }
  bool operator==(const Inode&) const = default;
};

bool inode_of(const std::string& path, Inode& id) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  id = {info.st_dev, info.st_ino};
  return true;
}

// The histories a run reads, by their inodes before it ran, for the PDF writer to check.
std::vector<Inode> read_inodes;

bool pdf_writer(const std::string& path, const std::vector<zenquo::ReportRow>&, const std::string&, int argc,
                char** argv) {
  Inode id;
  if (inode_of(path, id) && std::find(read_inodes.begin(), read_inodes.end(), id) != read_inodes.end()) {
    fail("a PDF was asked for on top of a history it read");
  }
  if (argc != 1 || argv[1] != nullptr) fail("the PDF writer was given more than the program's name");
  return path.size() % 2 == 0;  // both the written and the failed PDF
}

const std::string earlier_report = "earlier report\r\n";
const std::string vexdata =
    "\"Ann Lee\",\"01-05-2026\",205,#FALSE#,900,30,0\r\n\"=1+1\",\"01-06-2026\",101,#TRUE#,-20,30,2\r\n";
const std::vector<std::string> folder_files = {"a.txt",    "b.txt",      "hard.txt",   "link.txt",
                                               "out.csv",  "outlink.csv", "sub",       "vexdata.txt"};

// Standard output and error go nowhere during a run; the sanitizers still report where the
// fuzzer does.
int quiet_fd = -1, saved_out = -1, saved_err = -1;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  quiet_fd = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  saved_out = ::dup(STDOUT_FILENO);
  saved_err = ::dup(STDERR_FILENO);
  if (quiet_fd < 0 || saved_out < 0 || saved_err < 0) fail("cannot set up standard output");
  __sanitizer_set_report_fd(reinterpret_cast<void*>(static_cast<std::intptr_t>(saved_err)));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  std::vector<std::string> args;
  for (int n = data[0] % 9; n > 0 && !rest.empty(); --n) {
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    args.emplace_back(rest.substr(0, end));
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  for (const std::string& arg : args) {
    if (arg.find('/') != std::string::npos || arg.find('\0') != std::string::npos) return 0;
  }
  const std::size_t cut = std::min(rest.find('\xff'), rest.size());
  const std::string_view a = rest.substr(0, cut);
  const std::string_view b = rest.substr(std::min(cut + 1, rest.size()));

  char pattern[] = "/tmp/zenquo_report_fuzz_XXXXXX";
  if (::mkdtemp(pattern) == nullptr) fail("cannot make a folder");
  const std::string folder = pattern;
  const fs::path home = fs::current_path();
  fs::current_path(folder);
  write_all("vexdata.txt", vexdata);
  write_all("a.txt", a);
  write_all("b.txt", b);
  write_all("out.csv", earlier_report);
  fs::create_hard_link("a.txt", "hard.txt");
  fs::create_symlink("b.txt", "link.txt");
  fs::create_symlink("out.csv", "outlink.csv");
  fs::create_directory("sub");
  const std::map<std::string, std::string> before = {
      {"vexdata.txt", vexdata}, {"a.txt", std::string(a)}, {"b.txt", std::string(b)}, {"out.csv", earlier_report}};

  const bool starts_game = !zenquo::is_report_command_line(args);
  const zenquo::ReportCommand command = zenquo::parse_report_command(args);
  // Which of the folder's files the run reads.
  read_inodes.clear();
  std::vector<std::string> read_files;
  if (!starts_game && command.error.empty() && !command.help && !command.version) {
    for (const std::string& path : command.history_paths) {
      Inode id;
      if (!inode_of(path, id)) continue;
      read_inodes.push_back(id);
      for (const auto& [name, bytes] : before) {
        Inode file;
        if (inode_of(name, file) && file == id) read_files.push_back(name);
      }
    }
  }

  std::vector<std::string> argv_text{"zenquo"};
  argv_text.insert(argv_text.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& arg : argv_text) argv.push_back(arg.data());
  argv.push_back(nullptr);
  std::fflush(stdout);
  std::fflush(stderr);
  ::dup2(quiet_fd, STDOUT_FILENO);
  ::dup2(quiet_fd, STDERR_FILENO);
  const int status = starts_game ? -1 : zenquo::run_report_command_line(static_cast<int>(argv_text.size()), argv.data(), pdf_writer);
  std::fflush(stdout);
  std::fflush(stderr);
  ::dup2(saved_out, STDOUT_FILENO);
  ::dup2(saved_err, STDERR_FILENO);

  if (status < -1 || status > 2) fail("an exit status other than 0, 1 or 2");
  if (!starts_game && status == -1) fail("a command line other than the game's own started the game");
  for (const std::string& name : read_files) {
    if (read_all(name) != before.at(name)) fail("a history the report read was changed");
  }
  if (status == 2 && read_all("out.csv") != earlier_report) fail("a failed report changed the earlier one");
  std::vector<std::string> expected = folder_files;
  const std::string& csv = command.csv_path;
  if (status >= 0 && status < 2 && !csv.empty() && csv != "-" &&
      std::find(expected.begin(), expected.end(), csv) == expected.end()) {
    expected.push_back(csv);
  }
  for (const auto& entry : fs::directory_iterator(".")) {
    const std::string name = entry.path().filename().string();
    if (std::find(expected.begin(), expected.end(), name) == expected.end()) fail("a file was left behind");
  }
  if (status >= 0 && status < 2 && command.pdf_path.empty() && !csv.empty() && csv != "-") {
    Inode id;
    if (inode_of(csv, id)) {
      const std::string written = read_all(csv);
      const std::string header = command.raw ? "\"Name\"," : "\xEF\xBB\xBF\"Name\",";
      if (written.compare(0, header.size(), header) != 0 || !written.ends_with("\r\n"))
        fail("the CSV written is not a whole report");
    }
  }

  fs::current_path(home);
  std::error_code ignored;
  fs::remove_all(folder, ignored);
  return 0;
}
