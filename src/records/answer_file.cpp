// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/answer_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "app/number_text.h"
#include "records/history_lines.h"
#include "records/line_append.h"
#include "records/utf8.h"

namespace zenquo {
namespace {

// Walks the fields of one line, without its line end. Every field but the last ends at a comma.
// Every step is inlined into the line's parse: called a dozen times a line, the calls themselves
// cost more than the parse once the file is long.
class Fields {
 public:
  explicit Fields(std::string_view line) : rest_(line) {}

  // `width` digits, nothing else.
  [[gnu::always_inline]] bool digits(int width, int& out) {
    if (rest_.size() < static_cast<std::size_t>(width)) return false;
    int value = 0;
    for (int i = 0; i < width; ++i) {
      const char c = rest_[static_cast<std::size_t>(i)];
      if (c < '0' || c > '9') return false;
      value = value * 10 + (c - '0');
    }
    out = value;
    rest_.remove_prefix(static_cast<std::size_t>(width));
    return true;
  }

  [[gnu::always_inline]] bool literal(char c) {
    if (rest_.empty() || rest_.front() != c) return false;
    rest_.remove_prefix(1);
    return true;
  }

  // A decimal number from `low` to `high`, with a minus sign when negative.
  [[gnu::always_inline]] bool number(long low, long high, long& out) {
    const bool negative = literal('-');
    long value = 0;
    std::size_t n = 0;
    while (n < rest_.size() && rest_[n] >= '0' && rest_[n] <= '9') {
      if (n == 9) return false;  // far beyond any field's range
      value = value * 10 + (rest_[n] - '0');
      ++n;
    }
    if (n == 0) return false;
    rest_.remove_prefix(n);
    value = negative ? -value : value;
    if (value < low || value > high) return false;
    out = value;
    return true;
  }

  [[gnu::always_inline]] bool int16(std::int16_t& out) {
    long value = 0;
    if (!number(-32768, 32767, value)) return false;
    out = static_cast<std::int16_t>(value);
    return true;
  }

  [[gnu::always_inline]] bool flag(bool& out) {
    long value = 0;
    if (!number(0, 1, value)) return false;
    out = value == 1;
    return true;
  }

  // Whole seconds, a point and one decimal, kept as tenths.
  [[gnu::always_inline]] bool tenths(std::int32_t& out) {
    long whole = 0;
    int tenth = 0;
    if (rest_.starts_with('-') || !number(0, 99999999, whole) || !literal('.') || !digits(1, tenth))
      return false;
    out = static_cast<std::int32_t>(whole * 10 + tenth);
    return true;
  }

  // The optional more-time field: absent (the name's quote follows) for a game timed as designed.
  bool time_allowance(TimeAllowance& out) {
    out = TimeAllowance::normal;
    if (!rest_.empty() && rest_.front() == '"') return true;
    long tenths = 0;
    // Normal is never written: a line that names it is not one this writer makes.
    return number(0, 30, tenths) && tenths != 10 && time_allowance_from_tenths(tenths, out) && literal(',');
  }

  // The last field: everything between a quote at its start and a quote that ends the line.
  [[gnu::always_inline]] bool quoted_rest(std::string_view& out) {
    if (rest_.size() < 2 || rest_.front() != '"' || rest_.back() != '"') return false;
    out = rest_.substr(1, rest_.size() - 2);
    rest_ = {};
    return true;
  }

 private:
  std::string_view rest_;
};

bool parse_fields(std::string_view line, AnswerRecord& r, std::string_view& player) {
  Fields f(line);
  int hours = 0, minutes = 0, seconds = 0;
  const bool ok = f.digits(4, r.date.year) && f.literal('-') && f.digits(2, r.date.month) && f.literal('-') &&
                  f.digits(2, r.date.day) && f.literal(',') && f.digits(2, hours) && f.literal(':') &&
                  f.digits(2, minutes) && f.literal(':') && f.digits(2, seconds) && f.literal(',') &&
                  hours < 24 && minutes < 60 && seconds < 60 && f.int16(r.game_code) && f.literal(',') &&
                  f.int16(r.way_to_play) && f.literal(',') && f.int16(r.option) && f.literal(',') &&
                  f.int16(r.function) && f.literal(',') && f.int16(r.variant) && f.literal(',') &&
                  f.int16(r.a) && f.literal(',') && f.int16(r.b) && f.literal(',') && f.int16(r.c) &&
                  f.literal(',') && f.flag(r.right) && f.literal(',') && f.flag(r.first_try) &&
                  f.literal(',') && f.tenths(r.tenths) && f.literal(',') && f.int16(r.hints) &&
                  f.literal(',') && f.int16(r.points) && f.literal(',') && f.time_allowance(r.time_allowance) &&
                  f.quoted_rest(player);
  r.time_of_day = (hours * 60 + minutes) * 60 + seconds;
  return ok && is_valid_answer(r);
}

// A name that is not valid UTF-8 was written by an older single-byte writer, as in the history:
// it is Latin-1, and is returned in UTF-8.
void set_player(std::string_view name, std::string& out) {
  // The same player as the line before, as most lines are: `out` is valid UTF-8, so `name` is.
  if (name == out) return;
  if (is_valid_utf8(name)) {
    out.assign(name);
    return;
  }
  out.clear();
  for (const char ch : name) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x80) {
      out.push_back(ch);
    } else {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
}

}  // namespace

bool parse_answer_fields(std::string_view line, AnswerRecord& record, std::string_view& player) {
  return parse_fields(line, record, player);
}

std::string answer_player_name(std::string_view field) {
  std::string name;
  set_player(field, name);
  return name;
}

std::string answer_file_path(const std::string& history_path) {
  const std::size_t slash = history_path.rfind('/');
  if (slash == std::string::npos) return answer_file_name;
  return history_path.substr(0, slash + 1) + answer_file_name;
}

std::optional<AnswerRecord> parse_answer_line(std::string_view line) {
  if (!without_line_end(line)) return std::nullopt;
  AnswerRecord record;
  std::string_view player;
  if (!parse_fields(line, record, player)) return std::nullopt;
  set_player(player, record.player);
  return record;
}

std::string format_answer_line(const AnswerRecord& r) {
  if (!is_valid_answer(r) || r.player.find_first_of("\r\n") != std::string::npos) return {};
  char head[48];
  std::snprintf(head, sizeof head, "%04d-%02d-%02d,%02d:%02d:%02d,", r.date.year, r.date.month, r.date.day,
                r.time_of_day / 3600, r.time_of_day / 60 % 60, r.time_of_day % 60);
  std::string line = head;
  line.reserve(line.size() + r.player.size() + 80);
  for (const std::int16_t n : {r.game_code, r.way_to_play, r.option, r.function, r.variant, r.a, r.b, r.c}) {
    line += plain_number(n);
    line += ',';
  }
  line += r.right ? "1," : "0,";
  line += r.first_try ? "1," : "0,";
  line += std::to_string(r.tenths / 10);
  line += '.';
  line += static_cast<char>('0' + r.tenths % 10);
  line += ',';
  line += plain_number(r.hints);
  line += ',';
  line += plain_number(r.points);
  line += ',';
  if (!designed_timing(r.time_allowance)) {
    line += plain_number(time_allowance_tenths(r.time_allowance));
    line += ',';
  }
  line += '"';
  line += r.player;
  line += "\"\r\n";
  return line;
}

bool append_answer_record(const std::string& path, const AnswerRecord& record) noexcept {
  try {
    const std::string line = format_answer_line(record);
    return !line.empty() && append_whole_line(path, line);
  } catch (...) {
    // Only memory can run out here; the game goes on, and says at its end that not every answer
    // was kept.
    return false;
  }
}

AnswerReadCounts read_answer_records(const std::string& path, AnswerRecordCallback on_record, void* context) {
  AnswerReadCounts counts;
  {
    // The line reader takes a file it cannot open, or one that is not a regular file, for an
    // empty one; the counts tell them apart.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    struct stat info {};
    const bool regular = fd >= 0 && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (fd >= 0) ::close(fd);
    if (!regular) return counts;
  }
  counts.readable = true;
  HistoryLines lines(path);
  AnswerRecord record;
  std::string_view player;
  for (std::string_view line; lines.next(line);) {
    if (!parse_fields(line, record, player)) {
      ++counts.skipped_lines;
      continue;
    }
    set_player(player, record.player);
    ++counts.records;
    on_record(context, record);
  }
  counts.skipped_lines += static_cast<long>(lines.long_lines());
  return counts;
}

}  // namespace zenquo
