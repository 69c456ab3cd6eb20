// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The history file as a sequence of lines, read through one buffer of fixed size. Whatever the
// path turns out to be (a pipe nobody writes, an endless device, a folder, a file of one huge
// line), reading neither waits, nor runs for ever, nor takes more memory than the buffer.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/history_store.h"

namespace zenquo {

// The longest line that counts as a line of the file; a longer one is skipped unseen. The game
// writes names of at most 32,767 characters (the sign-in box's limit), at most 3 bytes each in
// UTF-8, and a record's other fields take a few dozen bytes.
inline constexpr std::size_t history_line_limit = 128 * 1024;
// Bytes read from the file at a time: twice the longest line, and no more, since the buffer is
// read over again for every line while it stays in the processor's cache, and every page of a
// fresh buffer costs a fault on its first touch.
inline constexpr std::size_t history_block_size = 256 * 1024;

// The line without its one line end (CR LF, LF or CR), or nothing when a line end stands anywhere
// else in it: then it would be two lines.
inline bool without_line_end(std::string_view& line) {
  if (line.ends_with("\r\n")) {
    line.remove_suffix(2);
  } else if (line.ends_with('\n') || line.ends_with('\r')) {
    line.remove_suffix(1);
  }
  return line.find_first_of("\r\n") == std::string_view::npos;
}

// A stretch of the file's bytes, [begin, end); an end of 0 reads on to the end of the file.
using HistoryByteRange = HistoryStretch;

// Cuts the file into at most `parts` stretches of about equal size, each at least `least_bytes`
// long, which can be read at the same time: each begins just after a LF, so no line, and no
// CR LF, is ever cut in two. A file too small to cut, without a LF where a cut should go, or
// that is not a regular file stays one stretch. The last stretch reads on to the end of the
// file, so lines added meanwhile are read as they would be otherwise.
std::vector<HistoryByteRange> split_history_file(const std::string& path, int parts,
                                                 std::uint64_t least_bytes);

class HistoryLines {
 public:
  // Opens `path` without waiting for anything. A path that is missing, unreadable or not a regular
  // file has no lines. `block_size` must exceed `line_limit` by at least two bytes; tests make
  // both small to put line ends on the edges of blocks.
  explicit HistoryLines(const std::string& path, std::size_t block_size = history_block_size,
                        std::size_t line_limit = history_line_limit);
  // The lines of one stretch of the file, which must begin where a line begins. The byte-order
  // mark is looked for only at the start of the file.
  HistoryLines(const std::string& path, HistoryByteRange range, std::size_t block_size = history_block_size,
               std::size_t line_limit = history_line_limit);
  ~HistoryLines();
  HistoryLines(const HistoryLines&) = delete;
  HistoryLines& operator=(const HistoryLines&) = delete;

  // The next line without its line end, valid until the next call; false after the last line.
  // A line ends at LF, at CR LF or at a lone CR; a UTF-8 byte-order mark before the first line
  // is not part of it; the last line may have no end.
  bool next(std::string_view& line);

  // The lines passed over so far for being longer than the limit.
  std::uint64_t long_lines() const { return long_lines_; }

 private:
  void fill();

  int fd_ = -1;
  std::size_t block_size_;
  std::size_t line_limit_;
  std::unique_ptr<char[]> buffer_;
  std::size_t capacity_ = 0;  // at most block_size_
  std::size_t begin_ = 0;     // the unread data is buffer_[begin_, end_)
  std::size_t end_ = 0;
  bool at_eof_ = false;
  bool skipping_ = false;       // inside a line longer than the limit
  bool start_checked_ = false;  // the byte-order mark has been looked for
  std::uint64_t left_ = 0;      // bytes of a stretch still to read; 0 reads to the end
  bool bounded_ = false;        // a stretch that ends before the end of the file
  std::uint64_t long_lines_ = 0;
};

}  // namespace zenquo
