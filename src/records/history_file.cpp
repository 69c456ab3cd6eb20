// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/history_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/number_text.h"
#include "records/history_lines.h"
#include "records/line_append.h"
#include "records/name_index.h"
#include "records/utf8.h"

namespace zenquo {
namespace {

// A record as it stands in the read buffer. The texts point into the line and are still in the
// encoding they were written in; decoded_text() turns them into UTF-8.
struct RecordView {
  std::string_view name;
  std::string_view date;
  std::int16_t game_code = 0;
  bool time_trial = false;
  std::int16_t score = 0;
  std::int16_t hint_delay = 0;
  std::int16_t way_to_play = 0;
};

// Walks one line, without its line end, field by field.
class FieldReader {
 public:
  explicit FieldReader(std::string_view line) : p_(line.data()), end_(line.data() + line.size()) {}

  bool text(std::string_view& out) {
    skip_blanks();
    if (p_ < end_ && *p_ == '"') {
      const char* start = ++p_;
      if (!find(start, '"')) return false;
      out = std::string_view(start, static_cast<std::size_t>(p_ - start));
      // Whatever stands between the closing quote and the comma is not part of the text; the
      // writer puts the comma right after the quote.
      if (p_ + 1 < end_ && p_[1] == ',') {
        ++p_;
      } else if (!find(p_ + 1, ',')) {
        return false;
      }
    } else {
      const char* start = p_;
      if (!find(p_, ',')) return false;
      out = std::string_view(start, static_cast<std::size_t>(p_ - start));
      // The writer puts every text between quotes and has no escape for a quote, so a bare text
      // with a quote in it could never be written back as itself.
      if (out.find('"') != std::string_view::npos) return false;
    }
    ++p_;
    return true;
  }

  // Blanks may stand on either side of the digits: a hand edit often leaves one before a comma.
  bool number(std::int16_t& out) {
    skip_blanks();
    const char* p = p_;
    const bool negative = p < end_ && *p == '-';
    if (negative) ++p;
    const char* digits = p;
    int value = 0;
    while (p < end_ && static_cast<unsigned>(*p - '0') <= 9) {
      value = value * 10 + (*p - '0');
      if (value > 32768) return false;
      ++p;
    }
    if (p == digits || (!negative && value == 32768)) return false;
    out = static_cast<std::int16_t>(negative ? -value : value);
    p_ = p;
    skip_blanks();
    return true;
  }

  bool flag(bool& out) {
    skip_blanks();
    static constexpr std::string_view yes = "#TRUE#";
    static constexpr std::string_view no = "#FALSE#";
    const std::string_view rest(p_, static_cast<std::size_t>(end_ - p_));
    if (rest.starts_with(yes)) {
      out = true;
      p_ += yes.size();
    } else if (rest.starts_with(no)) {
      out = false;
      p_ += no.size();
    } else {
      return false;
    }
    skip_blanks();
    return true;
  }

  bool comma() {
    if (p_ == end_ || *p_ != ',') return false;
    ++p_;
    return true;
  }

  bool at_end() const { return p_ == end_; }

 private:
  // The scans work on a local pointer: a member written through would be reloaded after every
  // byte read, since a char may alias it.
  void skip_blanks() {
    const char* p = p_;
    while (p < end_ && *p == ' ') ++p;
    p_ = p;
  }
  // Moves to the first `c` at or after `from`; false when the line ends first. In line rather than
  // memchr: the fields are a few bytes long, and four calls a record cost more than the search.
  bool find(const char* from, char c) {
    const char* p = from;
#if defined(__SSE2__)
    const __m128i wanted = _mm_set1_epi8(c);
    // Thirty-two bytes at the first look hold the end of nearly every name: the search then
    // stops at one place the processor foresees.
    if (end_ - p >= 32) {
      const int low =
          _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), wanted));
      const int high = _mm_movemask_epi8(
          _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16)), wanted));
      const std::uint32_t hits = static_cast<std::uint32_t>(low) | static_cast<std::uint32_t>(high) << 16;
      if (hits != 0) {
        p_ = p + std::countr_zero(hits);
        return true;
      }
      p += 32;
    }
    for (; end_ - p >= 16; p += 16) {
      const int hits =
          _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), wanted));
      if (hits != 0) {
        p_ = p + std::countr_zero(static_cast<unsigned>(hits));
        return true;
      }
    }
#endif
    for (; p < end_; ++p) {
      if (*p == c) {
        p_ = p;
        return true;
      }
    }
    return false;
  }

  const char* p_;
  const char* end_;
};

// The delays of 5 to 60 seconds in steps of 5 as bits of one word: the compiler turns a remainder
// in this rarely taken looking branch into a division, which every record would wait for.
constexpr std::uint64_t hint_delay_bits = [] {
  std::uint64_t bits = 0;
  for (int delay = 5; delay <= 60; delay += 5) bits |= std::uint64_t{1} << delay;
  return bits;
}();

bool is_valid_hint_delay(int delay) {
  return delay == hint_delay_none ||
         (static_cast<unsigned>(delay) < 64 && (hint_delay_bits >> static_cast<unsigned>(delay) & 1) != 0);
}

// The fields after the name, up to the end of the line.
bool parse_after_name(FieldReader& fields, RecordView& record) {
  if (!fields.text(record.date) || !fields.number(record.game_code) || !fields.comma() ||
      !fields.flag(record.time_trial) || !fields.comma() || !fields.number(record.score) || !fields.comma() ||
      !fields.number(record.hint_delay) || !fields.comma() || !fields.number(record.way_to_play) ||
      !fields.at_end()) {
    return false;
  }
  return is_valid_game_code(record.game_code) && record.way_to_play >= calculate_value &&
         record.way_to_play <= figure_formula && is_valid_hint_delay(record.hint_delay);
}

bool has_high_byte(std::string_view text) {
  const char* p = text.data();
  std::size_t n = text.size();
  std::uint64_t seen = 0;
  if (n >= 8 && n <= 24) {
    // Three words that overlap as the length needs, with no turn of a loop to foresee: names and
    // dates are of this length.
    std::uint64_t first, middle, last;
    std::memcpy(&first, p, 8);
    std::memcpy(&middle, p + std::min<std::size_t>(8, n - 8), 8);
    std::memcpy(&last, p + n - 8, 8);
    seen = first | middle | last;
  } else if (n > 24) {
    for (; n > 8; n -= 8, p += 8) {
      std::uint64_t word;
      std::memcpy(&word, p, 8);
      seen |= word;
    }
    // The last eight bytes, some of them perhaps looked at already.
    std::uint64_t word;
    std::memcpy(&word, p + n - 8, 8);
    seen |= word;
  } else {
    for (; n > 0; --n, ++p) seen |= static_cast<unsigned char>(*p);
  }
  return (seen & 0x8080808080808080u) != 0;
}

void append_latin1_as_utf8(std::string_view text, std::string& out) {
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x80) {
      out.push_back(ch);
    } else {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
}

// A text field in UTF-8. Names written by an older single-byte writer are Latin-1, and a text
// that is not valid UTF-8 must be one of those. Each field is judged on its own: a stray byte in
// one field says nothing about the name in another. `scratch` holds a converted text.
inline std::string_view decoded_text(std::string_view field, std::string& scratch) {
  if (!has_high_byte(field) || is_valid_utf8(field)) return field;
  scratch.clear();
  append_latin1_as_utf8(field, scratch);
  return scratch;
}

// Whether the name just read, once decoded, is `wanted` exactly. Decodes only when it could
// make a difference, which is never for ASCII names.
bool name_is(std::string_view field, std::string_view wanted, bool wanted_is_ascii, std::string& scratch) {
  if (!has_high_byte(field) || is_valid_utf8(field)) return field == wanted;
  // A Latin-1 name always turns into non-ASCII text.
  if (wanted_is_ascii) return false;
  scratch.clear();
  append_latin1_as_utf8(field, scratch);
  return scratch == wanted;
}

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Closing can report a write error of its own (on network folders), so the writer checks it.
  bool close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

// Opens the history file for appending without waiting on a pipe nobody reads; only a regular
// file can hold the history. -1 when it cannot be opened or is something else.
int open_for_appending(const std::string& path, int access) {
  const int fd = ::open(path.c_str(), access | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0666);
  if (fd < 0) return -1;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Calls on_line with a reader at the start of every line of the file, in order. Returns how many
// lines were passed over unseen for being too long.
template <class OnLine>
std::uint64_t for_each_line(const std::string& path, OnLine&& on_line, HistoryByteRange range = {}) {
  HistoryLines lines(path, range);
  for (std::string_view line; lines.next(line);) {
    FieldReader fields(line);
    on_line(fields);
  }
  return lines.long_lines();
}

}  // namespace

std::string history_date_text(const LocalDate& date) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d-%02d-%04d", date.month, date.day, date.year);
  return text;
}

std::optional<HistoryRecord> parse_history_line(std::string_view line) {
  // One line end at the end is allowed; one anywhere else would make this two lines.
  if (!without_line_end(line)) return std::nullopt;
  FieldReader fields(line);
  RecordView view;
  if (!fields.text(view.name) || !parse_after_name(fields, view)) return std::nullopt;
  HistoryRecord record;
  std::string scratch;
  record.name = decoded_text(view.name, scratch);
  record.date = decoded_text(view.date, scratch);
  record.game_code = view.game_code;
  record.time_trial = view.time_trial;
  record.score = view.score;
  record.hint_delay = view.hint_delay;
  record.way_to_play = view.way_to_play;
  return record;
}

std::string format_history_line(const HistoryRecord& record) {
  std::string line;
  line.reserve(record.name.size() + record.date.size() + 48);
  line += '"';
  line += record.name;
  line += "\",\"";
  line += record.date;
  line += "\",";
  line += plain_number(record.game_code);
  line += record.time_trial ? ",#TRUE#," : ",#FALSE#,";
  line += plain_number(record.score);
  line += ',';
  line += plain_number(record.hint_delay);
  line += ',';
  line += plain_number(record.way_to_play);
  line += "\r\n";
  return line;
}

bool ensure_history_file(const std::string& path) {
  FileDescriptor file(open_for_appending(path, O_WRONLY));
  if (file.get() < 0) return false;
  return file.close();
}

std::vector<std::string> load_known_players(const std::string& path) {
  std::vector<std::string> known_players;
  NameIndex seen(known_players);
  std::string scratch;
  RecordView record;
  for_each_line(path, [&](FieldReader& fields) {
    if (!fields.text(record.name)) return;
    const std::string_view name = decoded_text(record.name, scratch);
    // Once a name is listed, its further lines cannot change the list, whatever they hold. A
    // nameless record cannot come from a sign-in; it would only be a blank entry in the list.
    if (name.empty()) return;
    const NameIndex::Place place = seen.look_up(name);
    if (place.found || !parse_after_name(fields, record)) return;
    known_players.emplace_back(name);
    seen.add_last(place);
  });
  return known_players;
}

void restore_player_settings(GameSettings& settings, const std::string& path, const std::string& name) {
  const bool name_is_ascii = !has_high_byte(name);
  std::string scratch;
  RecordView record;
  // Other players' lines are left at their names.
  for_each_line(path, [&](FieldReader& fields) {
    if (!fields.text(record.name) || !name_is(record.name, name, name_is_ascii, scratch) ||
        !parse_after_name(fields, record)) {
      return;
    }
    restore_from_last_game(settings, {record.name, record.date, record.game_code, record.time_trial,
                                      record.score, record.hint_delay, record.way_to_play});
  });
}

bool append_history_record(const std::string& path, const HistoryRecord& record) {
  return append_whole_line(path, format_history_line(record));
}

bool append_whole_line(const std::string& path, std::string_view line) {
  // Appending needs only write access; reading is for the last byte, and a file the player may
  // write but not read still takes the record.
  bool readable = true;
  int fd = open_for_appending(path, O_RDWR);
  if (fd < 0 && errno == EACCES) {
    readable = false;
    fd = open_for_appending(path, O_WRONLY);
  }
  FileDescriptor file(fd);
  if (file.get() < 0) return false;
  // Another copy of the game may be appending too. Its line can be half copied into the file
  // when this one looks at the last byte, and its write can come up short on a full disk; the
  // lock keeps the look, the write and a cut-back of each copy together. On a file system
  // without locks the record is still written, with only those rare overlaps left unguarded.
  int locked;
  do {
    locked = ::flock(file.get(), LOCK_EX);
  } while (locked != 0 && errno == EINTR);
  struct stat info {};
  if (::fstat(file.get(), &info) != 0) return false;

  // A crash or power loss can leave a last line without its end. Starting on a fresh line keeps
  // that fragment from swallowing this record; readers skip the fragment on its own line. Where
  // the last byte cannot be read, the line end is written anyway: at worst it makes an empty
  // line, which every reader passes over.
  std::string payload;
  if (info.st_size > 0) {
    char last = '\r';
    if (readable && ::pread(file.get(), &last, 1, info.st_size - 1) != 1) return false;
    if (last != '\n') payload = "\r\n";
  }
  payload += line;

  // One unbuffered write of the whole line: another copy of the game appending at the same time
  // cannot land in the middle of it, and a full disk shows here rather than at a later flush.
  ssize_t written;
  do {
    written = ::write(file.get(), payload.data(), payload.size());
  } while (written < 0 && errno == EINTR);
  // Once fsync has put the line on disk there is nothing left for close to report.
  if (written == static_cast<ssize_t>(payload.size()) && ::fsync(file.get()) == 0) return true;

  // The player is about to hear that this game does not count, so no reader may count it
  // either: a line cut short after its last digit, or a whole line that never reached the disk
  // for sure, would still read as a record. Under the lock nothing else has been appended since
  // the size was taken; without it, the cut is made only when the file holds exactly what this
  // write added.
  if (written > 0) {
    struct stat now {};
    if (locked == 0 || (::fstat(file.get(), &now) == 0 && now.st_size == info.st_size + written)) {
      while (::ftruncate(file.get(), info.st_size) != 0 && errno == EINTR) {
      }
    }
  }
  return false;
}

std::vector<std::int16_t> collect_game_scores(const std::string& path, const std::string& player_name,
                                              std::int16_t game_code, bool time_trial,
                                              std::int16_t way_to_play) {
  std::vector<std::int16_t> scores;
  const bool name_is_ascii = !has_high_byte(player_name);
  std::string scratch;
  RecordView record;
  for_each_line(path, [&](FieldReader& fields) {
    if (fields.text(record.name) && name_is(record.name, player_name, name_is_ascii, scratch) &&
        parse_after_name(fields, record) && record.game_code == game_code &&
        record.time_trial == time_trial && record.way_to_play == way_to_play) {
      scores.push_back(record.score);
    }
  });
  return scores;
}

HistoryReadCounts read_history_records(const std::string& path, HistoryRecordCallback on_record,
                                       void* context) {
  return read_history_records(path, HistoryByteRange{}, on_record, context);
}

HistoryReadCounts read_history_records(const std::string& path, HistoryByteRange range,
                                       HistoryRecordCallback on_record, void* context) {
  HistoryReadCounts counts;
  {
    // The line reader treats a file it cannot open, or one that is not a regular file, as empty;
    // a report must tell them apart.
    FileDescriptor probe(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat info {};
    if (probe.get() < 0 || ::fstat(probe.get(), &info) != 0 || !S_ISREG(info.st_mode)) return counts;
  }
  counts.readable = true;
  // Two buffers: the name and the date may both need decoding.
  std::string name_scratch, date_scratch;
  RecordView view;
  HistoryRecordView record;
  // A line too long to be a record is not a record either, and is counted with the others.
  counts.skipped_lines += static_cast<long>(for_each_line(
      path,
      [&](FieldReader& fields) {
        if (!fields.text(view.name) || !parse_after_name(fields, view)) {
          ++counts.skipped_lines;
          return;
        }
        record.name = decoded_text(view.name, name_scratch);
        record.date = decoded_text(view.date, date_scratch);
        record.game_code = view.game_code;
        record.time_trial = view.time_trial;
        record.score = view.score;
        record.hint_delay = view.hint_delay;
        record.way_to_play = view.way_to_play;
        ++counts.records;
        on_record(context, record);
      },
      range));
  return counts;
}

}  // namespace zenquo
