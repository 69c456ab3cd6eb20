// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The answer file's reader under libFuzzer. The input is written as the answer file and read back;
// the result is checked against a plain model of the file, its lines cut one obvious step at a
// time and each parsed on its own:
//
// - the reader gives exactly the model's records, in order, and counts every other line as
//   skipped;
// - every record read is in range, and its line as written reads back as the same record.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/answer_file.h"
#include "records/history_lines.h"

namespace {

using Lines = std::vector<std::string>;

// The lines of `bytes` as the history's readers cut them; over-long ones are counted apart.
Lines model_lines(std::string_view bytes, long& long_lines) {
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  Lines lines;
  std::string line;
  const auto end_line = [&] {
    if (line.size() <= zenquo::history_line_limit) {
      lines.push_back(line);
    } else {
      ++long_lines;
    }
    line.clear();
  };
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
      end_line();
    } else {
      line += c;
    }
  }
  if (!line.empty()) end_line();
  return lines;
}

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "answer_file_fuzz: %s\n", what);
  std::abort();
}

std::string folder;

void remove_folder() {
  ::unlink((folder + "/vexanswers.txt").c_str());
  ::rmdir(folder.c_str());
}

const std::string& answer_path() {
  static const std::string path = [] {
    char pattern[] = "/tmp/zenquo_answer_fuzz_XXXXXX";
    if (::mkdtemp(pattern) == nullptr) fail("cannot make a folder for the answer file");
    folder = pattern;
    std::atexit(remove_folder);
    return folder + "/vexanswers.txt";
  }();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string& path = answer_path();
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) fail("cannot write the answer file");
  }

  long skipped = 0;
  std::vector<zenquo::AnswerRecord> model;
  for (const std::string& line : model_lines(bytes, skipped)) {
    if (const auto record = zenquo::parse_answer_line(line)) {
      model.push_back(*record);
    } else {
      ++skipped;
    }
  }

  std::vector<zenquo::AnswerRecord> read;
  const zenquo::AnswerReadCounts counts =
      zenquo::for_each_answer_record(path, [&](const zenquo::AnswerRecord& r) { read.push_back(r); });
  if (!counts.readable) fail("a regular file read as unreadable");
  if (read != model) fail("the reader's records are not the model's");
  if (counts.records != static_cast<long>(model.size())) fail("the records counted are not those read");
  if (counts.skipped_lines != skipped) fail("the lines skipped are not the model's");

  for (const zenquo::AnswerRecord& r : read) {
    if (!zenquo::is_valid_answer(r)) fail("a record out of range was read");
    const std::string line = zenquo::format_answer_line(r);
    if (line.empty()) fail("a record read cannot be written");
    const auto again = zenquo::parse_answer_line(line);
    if (!again || *again != r) fail("a record written does not read back as itself");
  }
  return 0;
}
