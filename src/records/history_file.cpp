#include "records/history_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "app/number_text.h"

namespace zenquo {
namespace {

// A record as it stands in the read buffer. The texts point into the line and are still in the
// line's own encoding; decoded_text() turns them into UTF-8.
struct RecordView {
  std::string_view name;
  std::string_view date;
  std::int16_t game_code = 0;
  bool time_trial = false;
  std::int16_t score = 0;
  std::int16_t hint_delay = 0;
  std::int16_t way_to_play = 0;
};

// Walks one line field by field, touching each byte once. A line ends at its LF or at the end of
// the data; no step ever moves past the LF, so a line that is not a record cannot swallow the
// next one.
class FieldReader {
 public:
  FieldReader(const char* line_start, const char* end) : start_(line_start), p_(line_start), end_(end) {}

  const char* position() const { return p_; }

  // The whole line without its LF, found only when asked for.
  std::string_view line() const {
    const void* lf = std::memchr(start_, '\n', static_cast<std::size_t>(end_ - start_));
    const char* stop = lf != nullptr ? static_cast<const char*>(lf) : end_;
    return std::string_view(start_, static_cast<std::size_t>(stop - start_));
  }

  bool text(std::string_view& out) {
    skip_blanks();
    if (p_ < end_ && *p_ == '"') {
      const char* start = ++p_;
      if (!find_in_line('"')) return false;
      out = std::string_view(start, static_cast<std::size_t>(p_ - start));
      ++p_;
      // Whatever stands between the closing quote and the comma is not part of the text.
      if (!find_in_line(',')) return false;
    } else {
      const char* start = p_;
      if (!find_in_line(',')) return false;
      out = std::string_view(start, static_cast<std::size_t>(p_ - start));
      // The writer puts every text between quotes and has no escape for a quote, so a bare text
      // with a quote in it could never be written back as itself.
      if (out.find('"') != std::string_view::npos) return false;
    }
    ++p_;
    return true;
  }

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
    return true;
  }

  bool comma() {
    if (p_ == end_ || *p_ != ',') return false;
    ++p_;
    return true;
  }

  // Line ends are CR LF; a torn write or another editor may leave more CRs, or none.
  bool line_end() {
    const char* p = p_;
    while (p < end_ && *p == '\r') ++p;
    p_ = p;
    return p == end_ || *p == '\n';
  }

  // Leaves the reader on the LF of its line, or at the end of the data.
  void skip_line() {
    const void* lf = std::memchr(p_, '\n', static_cast<std::size_t>(end_ - p_));
    p_ = lf != nullptr ? static_cast<const char*>(lf) : end_;
  }

 private:
  // The scans work on a local pointer: a member written through would be reloaded after every
  // byte read, since a char may alias it.
  void skip_blanks() {
    const char* p = p_;
    while (p < end_ && *p == ' ') ++p;
    p_ = p;
  }
  // Moves to the first `c` of the line; false when the line ends first. Looks at eight bytes at
  // a time, since names and dates are the longest stretches of every line.
  bool find_in_line(char c) {
    constexpr std::uint64_t ones = 0x0101010101010101u;
    const std::uint64_t wanted = ones * static_cast<unsigned char>(c);
    constexpr std::uint64_t lf = ones * '\n';
    const char* p = p_;
    const char* const end = end_;
    for (; end - p >= 8; p += 8) {
      std::uint64_t word;
      std::memcpy(&word, p, 8);
      const std::uint64_t hits = zero_bytes(word ^ wanted) | zero_bytes(word ^ lf);
      if (hits != 0) {
        p += first_byte(hits);
        p_ = p;
        return *p == c;
      }
    }
    while (p < end && *p != c && *p != '\n') ++p;
    p_ = p;
    return p < end && *p == c;
  }
  // The high bit of every zero byte of v, and maybe of bytes above the first zero byte, which is
  // why only the first one found counts.
  static std::uint64_t zero_bytes(std::uint64_t v) {
    return (v - 0x0101010101010101u) & ~v & 0x8080808080808080u;
  }
  static int first_byte(std::uint64_t hits) {
    if constexpr (std::endian::native == std::endian::little) return std::countr_zero(hits) / 8;
    return std::countl_zero(hits) / 8;
  }

  const char* start_;
  const char* p_;
  const char* end_;
};

bool is_valid_hint_delay(int delay) { return delay == hint_delay_none || (delay >= 5 && delay <= 60 && delay % 5 == 0); }

// The fields after the name, up to the line end. On success the reader stands on the LF or at
// the end of the data.
bool parse_after_name(FieldReader& fields, RecordView& record) {
  if (!fields.text(record.date) || !fields.number(record.game_code) || !fields.comma() ||
      !fields.flag(record.time_trial) || !fields.comma() || !fields.number(record.score) || !fields.comma() ||
      !fields.number(record.hint_delay) || !fields.comma() || !fields.number(record.way_to_play) ||
      !fields.line_end()) {
    return false;
  }
  return is_valid_game_code(record.game_code) && record.way_to_play >= calculate_value &&
         record.way_to_play <= figure_formula && is_valid_hint_delay(record.hint_delay);
}

bool has_high_byte(std::string_view text) {
  std::uint64_t seen = 0;
  std::size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + i, 8);
    seen |= word;
  }
  for (; i < text.size(); ++i) seen |= static_cast<unsigned char>(text[i]);
  return (seen & 0x8080808080808080u) != 0;
}

bool is_valid_utf8(std::string_view text) {
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const auto* end = s + text.size();
  while (s < end) {
    const unsigned char c = *s;
    if (c < 0x80) {
      ++s;
      continue;
    }
    int extra;
    unsigned int smallest;
    if (c >= 0xC2 && c <= 0xDF) {
      extra = 1;
      smallest = 0x80;
    } else if (c >= 0xE0 && c <= 0xEF) {
      extra = 2;
      smallest = 0x800;
    } else if (c >= 0xF0 && c <= 0xF4) {
      extra = 3;
      smallest = 0x10000;
    } else {
      return false;
    }
    unsigned int code = c & (0x3Fu >> extra);
    if (end - s <= extra) return false;
    for (int i = 1; i <= extra; ++i) {
      if ((s[i] & 0xC0u) != 0x80u) return false;
      code = (code << 6) | (s[i] & 0x3Fu);
    }
    if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    s += extra + 1;
  }
  return true;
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

// A field of `line` in UTF-8. Names written by an older single-byte writer are Latin-1; a line
// that is not valid UTF-8 must be one of those. `scratch` holds a converted text.
std::string_view decoded_text(std::string_view field, std::string_view line, std::string& scratch) {
  if (!has_high_byte(field) || is_valid_utf8(line)) return field;
  scratch.clear();
  append_latin1_as_utf8(field, scratch);
  return scratch;
}

// Whether the name just read, once decoded, is `wanted` exactly. Decodes only when it could
// make a difference, which is never for ASCII names.
bool name_is(std::string_view field, const FieldReader& fields, std::string_view wanted, bool wanted_is_ascii,
             std::string& scratch) {
  if (field == wanted) return !has_high_byte(field) || is_valid_utf8(fields.line());
  // Only a Latin-1 name can turn into something else, and it always turns into non-ASCII text.
  if (wanted_is_ascii || !has_high_byte(field) || is_valid_utf8(fields.line())) return false;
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

// Calls on_lines with the data of the file in order, in large blocks of whole lines; the last
// block may end without a line end. A missing or unreadable file has no lines. The data lives
// only for the call.
template <class OnLines>
void for_each_block(const std::string& path, OnLines&& on_lines) {
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.get() < 0) return;
  ::posix_fadvise(file.get(), 0, 0, POSIX_FADV_SEQUENTIAL);
  std::size_t capacity = std::size_t{1} << 20;
  auto buffer = std::make_unique_for_overwrite<char[]>(capacity);
  std::size_t kept = 0;  // the start of a line whose end is in the next block
  for (;;) {
    if (kept == capacity) {
      // One line longer than the block: the block grows instead of cutting the line.
      auto bigger = std::make_unique_for_overwrite<char[]>(capacity * 2);
      std::memcpy(bigger.get(), buffer.get(), kept);
      buffer = std::move(bigger);
      capacity *= 2;
    }
    const ssize_t got = ::read(file.get(), buffer.get() + kept, capacity - kept);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;  // the end, or a read error: what was read still counts
    char* const data = buffer.get();
    const auto* last_lf = static_cast<const char*>(::memrchr(data + kept, '\n', static_cast<std::size_t>(got)));
    const std::size_t filled = kept + static_cast<std::size_t>(got);
    if (last_lf == nullptr) {
      kept = filled;
      continue;
    }
    const std::size_t whole = static_cast<std::size_t>(last_lf - data) + 1;
    on_lines(static_cast<const char*>(data), static_cast<const char*>(data + whole));
    kept = filled - whole;
    std::memmove(data, data + whole, kept);
  }
  if (kept > 0) on_lines(static_cast<const char*>(buffer.get()), static_cast<const char*>(buffer.get() + kept));
}

// Calls on_line with a reader at the start of every line. Whatever on_line reads of the line,
// the next call starts on the next line.
template <class OnLine>
void for_each_line(const std::string& path, OnLine&& on_line) {
  for_each_block(path, [&](const char* p, const char* end) {
    while (p < end) {
      FieldReader fields(p, end);
      on_line(fields);
      fields.skip_line();
      p = fields.position() + 1;
    }
  });
}

std::string date_text(const LocalDate& date) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d-%02d-%04d", date.month, date.day, date.year);
  return text;
}

// The names of the list, searched once per line of the file: an open-addressing table of indices
// into the list itself, so a lookup builds no string and a name is stored only once.
class NameIndex {
 public:
  explicit NameIndex(const std::vector<std::string>& names) : names_(names), slots_(1024) {}

  bool contains(std::string_view name) const { return slots_[find(name, hash(name))].index != 0; }

  // `name` must not be in the index yet and must just have been added at the end of the list.
  void add_last(std::string_view name) {
    // A quarter full at most: a search then rarely looks past its first slot.
    if (4 * (count_ + 1) > slots_.size()) grow();
    const std::uint64_t h = hash(name);
    slots_[find(name, h)] = {static_cast<std::uint32_t>(h), static_cast<std::uint32_t>(names_.size())};
    ++count_;
  }

 private:
  struct Slot {
    std::uint32_t hash = 0;
    std::uint32_t index = 0;  // the position in the list plus one; 0 for a free slot
  };

  static std::uint64_t hash(std::string_view name) {
    const std::size_t n = name.size();
    std::uint64_t h = 0x9E3779B97F4A7C15u ^ n;
    std::uint64_t tail = 0;
    if (n >= 8) {
      for (std::size_t i = 0; i + 8 <= n; i += 8) h = mix(h, load8(name.data() + i));
      // The last eight bytes, overlapping the words already taken: no copy of a short tail.
      tail = load8(name.data() + n - 8);
    } else {
      for (std::size_t i = 0; i < n; ++i) tail = (tail << 8) | static_cast<unsigned char>(name[i]);
    }
    // Names often differ only in their last letter, which lands in the top byte of the tail:
    // the finish spreads every bit over the low bits that pick the slot.
    h ^= tail;
    h = (h ^ (h >> 33)) * 0xFF51AFD7ED558CCDu;
    h = (h ^ (h >> 33)) * 0xC4CEB9FE1A85EC53u;
    return h ^ (h >> 33);
  }
  static std::uint64_t load8(const char* p) {
    std::uint64_t word;
    std::memcpy(&word, p, 8);
    return word;
  }
  static std::uint64_t mix(std::uint64_t h, std::uint64_t word) {
    h = (h ^ word) * 0xBF58476D1CE4E5B9u;
    return h ^ (h >> 29);
  }

  // The slot that holds `name`, or the free slot where it belongs.
  std::size_t find(std::string_view name, std::uint64_t h) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = h & mask;; i = (i + 1) & mask) {
      const Slot& slot = slots_[i];
      if (slot.index == 0) return i;
      if (slot.hash == static_cast<std::uint32_t>(h) && names_[slot.index - 1] == name) return i;
    }
  }

  void grow() {
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
      if (slot.index == 0) continue;
      std::size_t i = slot.hash & mask;
      while (slots_[i].index != 0) i = (i + 1) & mask;
      slots_[i] = slot;
    }
  }

  const std::vector<std::string>& names_;
  std::vector<Slot> slots_;
  std::size_t count_ = 0;
};

}  // namespace

std::optional<HistoryRecord> parse_history_line(std::string_view line) {
  FieldReader fields(line.data(), line.data() + line.size());
  RecordView view;
  if (!fields.text(view.name) || !parse_after_name(fields, view)) return std::nullopt;
  // A line end in the middle would make this two lines.
  const std::size_t used = static_cast<std::size_t>(fields.position() - line.data());
  if (used < line.size() && !(used + 1 == line.size() && line.back() == '\n')) return std::nullopt;
  HistoryRecord record;
  std::string scratch;
  record.name = decoded_text(view.name, fields.line(), scratch);
  record.date = decoded_text(view.date, fields.line(), scratch);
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

bool ensure_history_file(const GameSettings& settings) {
  FileDescriptor file(::open(settings.data_file_path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666));
  if (file.get() < 0) return false;
  return file.close();
}

void load_known_players(GameSettings& settings) {
  settings.known_players.clear();
  NameIndex seen(settings.known_players);
  std::string scratch;
  RecordView record;
  for_each_line(settings.data_file_path, [&](FieldReader& fields) {
    if (!fields.text(record.name)) return;
    const std::string_view name =
        has_high_byte(record.name) ? decoded_text(record.name, fields.line(), scratch) : record.name;
    // Once a name is listed, its further lines cannot change the list, whatever they hold. A
    // nameless record cannot come from a sign-in; it would only be a blank entry in the list.
    if (name.empty() || seen.contains(name)) return;
    if (!parse_after_name(fields, record)) return;
    settings.known_players.emplace_back(name);
    seen.add_last(name);
  });
}

void restore_player_settings(GameSettings& settings, const std::string& name) {
  const bool name_is_ascii = !has_high_byte(name);
  std::string scratch;
  RecordView record;
  // Other players' lines are left at their names.
  for_each_line(settings.data_file_path, [&](FieldReader& fields) {
    if (!fields.text(record.name) || !name_is(record.name, fields, name, name_is_ascii, scratch) ||
        !parse_after_name(fields, record)) {
      return;
    }
    set_game_type(settings, record.time_trial ? time_trial_game_type : ten_problem_game);
    settings.hint_delay = record.hint_delay;
    settings.way_to_play = static_cast<WayToPlay>(record.way_to_play);
    settings.game_code = record.game_code;
    settings.new_player = false;
    if (record.way_to_play == figure_formula) settings.figure_tutorial_seen = true;
  });
}

bool append_history_record(GameSettings& settings, std::int16_t score, const Clock& clock) {
  settings.last_game_score = score;
  HistoryRecord record;
  record.name = settings.player_name;
  record.date = date_text(clock.today());
  record.game_code = settings.game_code;
  record.time_trial = settings.time_trial_game;
  record.score = score;
  record.hint_delay = settings.hint_delay;
  record.way_to_play = settings.way_to_play;
  const std::string line = format_history_line(record);

  // Read access is for the last byte only; the write goes to the end whatever that is by then.
  FileDescriptor file(::open(settings.data_file_path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0666));
  if (file.get() < 0) return false;
  // Another copy of the game may be appending too. Its line can be half copied into the file
  // when this one looks at the last byte, and its write can come up short on a full disk; the
  // lock keeps the look and the write of each copy together. On a file system without locks
  // the record is still written, with only those rare overlaps left unguarded.
  int locked;
  do {
    locked = ::flock(file.get(), LOCK_EX);
  } while (locked != 0 && errno == EINTR);
  struct stat info {};
  if (::fstat(file.get(), &info) != 0) return false;

  // A crash or power loss can leave a last line without its end. Starting on a fresh line keeps
  // that fragment from swallowing this record; readers skip the fragment on its own line.
  std::string payload;
  if (info.st_size > 0) {
    char last = '\n';
    if (::pread(file.get(), &last, 1, info.st_size - 1) != 1) return false;
    if (last != '\n') payload = "\r\n";
  }
  payload += line;

  // One unbuffered write of the whole line: another copy of the game appending at the same time
  // cannot land in the middle of it, and a full disk shows here rather than at a later flush.
  ssize_t written;
  do {
    written = ::write(file.get(), payload.data(), payload.size());
  } while (written < 0 && errno == EINTR);
  if (locked == 0) ::flock(file.get(), LOCK_UN);
  if (written != static_cast<ssize_t>(payload.size())) return false;
  if (::fsync(file.get()) != 0) return false;
  return file.close();
}

std::vector<std::int16_t> collect_game_scores(const GameSettings& settings) {
  std::vector<std::int16_t> scores;
  const bool name_is_ascii = !has_high_byte(settings.player_name);
  std::string scratch;
  RecordView record;
  for_each_line(settings.data_file_path, [&](FieldReader& fields) {
    if (fields.text(record.name) && name_is(record.name, fields, settings.player_name, name_is_ascii, scratch) &&
        parse_after_name(fields, record) && record.game_code == settings.game_code &&
        record.time_trial == settings.time_trial_game && record.way_to_play == settings.way_to_play) {
      scores.push_back(record.score);
    }
  });
  return scores;
}

}  // namespace zenquo
