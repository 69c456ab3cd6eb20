// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/history_lines.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace zenquo {
namespace {

// The high bit of every zero byte of v, and maybe of bytes above the first zero byte, which is
// why only the first one found counts.
std::uint64_t zero_bytes(std::uint64_t v) { return (v - 0x0101010101010101u) & ~v & 0x8080808080808080u; }

int first_byte(std::uint64_t hits) {
  if constexpr (std::endian::native == std::endian::little) return std::countr_zero(hits) / 8;
  return std::countl_zero(hits) / 8;
}

// The first CR or LF in [p, end), or end. Sixteen bytes at a time where the processor has the
// instructions for it, eight elsewhere: lines are mostly names and dates.
const char* find_line_end(const char* p, const char* end) {
#if defined(__SSE2__)
  const __m128i lf = _mm_set1_epi8('\n');
  const __m128i cr = _mm_set1_epi8('\r');
  // A line of the file is some fifty bytes: looking at sixty-four at once finds its end at the
  // first look, where a loop of sixteen would stop after a varying number of turns, which the
  // processor cannot foresee.
  for (; end - p >= 64; p += 64) {
    std::uint64_t hits = 0;
    for (int i = 0; i < 4; ++i) {
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i));
      const int found = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, lf), _mm_cmpeq_epi8(bytes, cr)));
      hits |= static_cast<std::uint64_t>(static_cast<unsigned>(found)) << (16 * i);
    }
    if (hits != 0) return p + std::countr_zero(hits);
  }
  for (; end - p >= 16; p += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const int hits = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, lf), _mm_cmpeq_epi8(bytes, cr)));
    if (hits != 0) return p + std::countr_zero(static_cast<unsigned>(hits));
  }
#endif
  constexpr std::uint64_t ones = 0x0101010101010101u;
  for (; end - p >= 8; p += 8) {
    std::uint64_t word;
    std::memcpy(&word, p, 8);
    const std::uint64_t hits = zero_bytes(word ^ (ones * '\n')) | zero_bytes(word ^ (ones * '\r'));
    if (hits != 0) return p + first_byte(hits);
  }
  while (p < end && *p != '\n' && *p != '\r') ++p;
  return p;
}

constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

}  // namespace

HistoryLines::HistoryLines(const std::string& path, std::size_t block_size, std::size_t line_limit)
    : HistoryLines(path, HistoryByteRange{}, block_size, line_limit) {}

HistoryLines::HistoryLines(const std::string& path, HistoryByteRange range, std::size_t block_size,
                           std::size_t line_limit)
    : block_size_(block_size), line_limit_(line_limit) {
  // Without O_NONBLOCK, opening a pipe waits until someone opens its other end.
  fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd_ < 0) return;
  struct stat info {};
  // A device or a pipe may never end, and a folder has no lines.
  if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode) ||
      (range.begin > 0 && ::lseek(fd_, static_cast<off_t>(range.begin), SEEK_SET) < 0)) {
    ::close(fd_);
    fd_ = -1;
    return;
  }
  ::posix_fadvise(fd_, static_cast<off_t>(range.begin), 0, POSIX_FADV_SEQUENTIAL);
  start_checked_ = range.begin > 0;
  bounded_ = range.end > range.begin;
  left_ = bounded_ ? range.end - range.begin : 0;
  // A small file gets a small buffer, which grows up to a block should the file grow meanwhile.
  const auto size = static_cast<std::size_t>(bounded_ ? left_ : static_cast<std::uint64_t>(info.st_size));
  capacity_ = size < block_size_ ? std::max<std::size_t>(size + 1, 256) : block_size_;
  capacity_ = std::min(capacity_, block_size_);
  buffer_.reset(new char[capacity_]);  // left unset: every byte is read in before use
}

HistoryLines::~HistoryLines() {
  if (fd_ >= 0) ::close(fd_);
}

bool HistoryLines::next(std::string_view& line) {
  if (fd_ < 0) return false;
  for (;;) {
    if (!start_checked_) {
      if (end_ - begin_ < byte_order_mark.size() && !at_eof_) {
        fill();
        continue;
      }
      start_checked_ = true;
      if (std::string_view(buffer_.get() + begin_, end_ - begin_).starts_with(byte_order_mark)) {
        begin_ += byte_order_mark.size();
      }
    }
    const char* const start = buffer_.get() + begin_;
    const char* const end = buffer_.get() + end_;
    const char* const line_end = find_line_end(start, end);
    // A CR as the last byte read may be the first half of a CR LF.
    const bool undecided = line_end == end || (*line_end == '\r' && line_end + 1 == end && !at_eof_);
    if (!undecided) {
      std::size_t after = static_cast<std::size_t>(line_end - buffer_.get()) + 1;
      if (*line_end == '\r' && line_end + 1 < end && line_end[1] == '\n') ++after;
      const auto length = static_cast<std::size_t>(line_end - start);
      begin_ = after;
      if (skipping_ || length > line_limit_) {
        skipping_ = false;
        ++long_lines_;
        continue;
      }
      line = std::string_view(start, length);
      return true;
    }
    if (at_eof_) {
      // The last line has no end.
      const auto length = static_cast<std::size_t>(end - start);
      begin_ = end_;
      if (skipping_ || length > line_limit_) {
        skipping_ = false;
        ++long_lines_;
        return false;
      }
      if (length == 0) return false;
      line = std::string_view(start, length);
      return true;
    }
    fill();
  }
}

void HistoryLines::fill() {
  char* const data = buffer_.get();
  std::size_t pending = end_ - begin_;
  const std::size_t last_cr = pending > 0 && data[end_ - 1] == '\r' ? 1 : 0;
  // Before the first line is known to start, the few bytes held may yet be a byte-order mark.
  if (start_checked_ && (skipping_ || pending - last_cr > line_limit_)) {
    // Too long to be a line of the file: the rest of it is passed over, not kept.
    skipping_ = true;
    begin_ = end_ - last_cr;
    pending = last_cr;
  }
  std::memmove(data, data + begin_, pending);
  begin_ = 0;
  end_ = pending;
  if (end_ == capacity_) {
    // Only a buffer smaller than a block fills up: a line held is never longer than the limit.
    capacity_ = std::min(2 * capacity_, block_size_);
    std::unique_ptr<char[]> bigger(new char[capacity_]);
    std::memcpy(bigger.get(), data, end_);
    buffer_ = std::move(bigger);
  }
  std::size_t room = capacity_ - end_;
  if (bounded_) room = static_cast<std::size_t>(std::min<std::uint64_t>(room, left_));
  if (bounded_ && room == 0) {
    at_eof_ = true;
    return;
  }
  for (;;) {
    const ssize_t got = ::read(fd_, buffer_.get() + end_, room);
    if (got < 0 && errno == EINTR) continue;
    // The end, or a read error: what was read still counts.
    if (got <= 0) {
      at_eof_ = true;
    } else {
      end_ += static_cast<std::size_t>(got);
      if (bounded_) left_ -= static_cast<std::uint64_t>(got);
    }
    return;
  }
}

std::vector<HistoryByteRange> split_history_file(const std::string& path, int parts,
                                                 std::uint64_t least_bytes) {
  const std::vector<HistoryByteRange> whole{HistoryByteRange{}};
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return whole;
  struct stat info {};
  const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  const auto size = regular ? static_cast<std::uint64_t>(info.st_size) : 0;
  if (least_bytes > 0) parts = static_cast<int>(std::min<std::uint64_t>(parts, size / least_bytes));
  std::vector<std::uint64_t> starts{0};
  char window[64 * 1024];
  for (int k = 1; k < parts; ++k) {
    // The first line that begins at or after the k-th even cut, looked for no further than the
    // next cut.
    const std::uint64_t cut = size / static_cast<std::uint64_t>(parts) * static_cast<std::uint64_t>(k);
    const std::uint64_t next_cut =
        size / static_cast<std::uint64_t>(parts) * static_cast<std::uint64_t>(k + 1);
    for (std::uint64_t at = std::max(cut > 0 ? cut - 1 : 0, starts.back()); at < next_cut;) {
      const ssize_t got = ::pread(fd, window, sizeof window, static_cast<off_t>(at));
      if (got <= 0) break;
      if (const void* lf = std::memchr(window, '\n', static_cast<std::size_t>(got))) {
        const std::uint64_t start =
            at + static_cast<std::uint64_t>(static_cast<const char*>(lf) - window) + 1;
        if (start < size) starts.push_back(start);
        break;
      }
      at += static_cast<std::uint64_t>(got);
    }
  }
  ::close(fd);
  std::vector<HistoryByteRange> ranges;
  for (std::size_t i = 0; i < starts.size(); ++i) {
    ranges.push_back({starts[i], i + 1 < starts.size() ? starts[i + 1] : 0});
  }
  return ranges;
}

}  // namespace zenquo
