// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "summary/roster.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <set>

#include "records/utf8.h"

namespace zenquo {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
  return text;
}

std::string loose_key(std::string_view name) {
  std::string key(trimmed(name));
  for (char& c : key) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return key;
}

// A field that is not UTF-8 came from a spreadsheet saved in the old single-byte encoding.
std::string as_utf8(std::string_view text) {
  if (is_valid_utf8(text)) return std::string(text);
  std::string out;
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x80) {
      out.push_back(ch);
    } else {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

// One record of RFC 4180 CSV at a time. A record whose quotes do not close before the end of the
// file is taken to end with its first line, so that one stray quote costs one row, not the rest
// of the roster.
class CsvRows {
 public:
  explicit CsvRows(std::string_view bytes) : bytes_(bytes) {}

  // The next record's fields; false at the end. `sound` is false for a record that is not
  // well-formed CSV or has a line end inside a field.
  bool next(std::vector<std::string>& fields, bool& sound) {
    if (at_ >= bytes_.size()) return false;
    fields.clear();
    sound = true;
    const std::size_t start = at_;
    std::string field;
    bool quoted_field = false;
    while (true) {
      if (at_ >= bytes_.size()) {
        fields.push_back(std::move(field));
        return true;
      }
      const char c = bytes_[at_];
      if (c == '\r' || c == '\n') {
        at_ += (c == '\r' && at_ + 1 < bytes_.size() && bytes_[at_ + 1] == '\n') ? 2 : 1;
        fields.push_back(std::move(field));
        return true;
      }
      if (c == ',') {
        ++at_;
        fields.push_back(std::move(field));
        field.clear();
        quoted_field = false;
        continue;
      }
      if (c == '"' && std::string_view(trimmed(field)).empty() && !quoted_field) {
        // A quoted field: up to the quote that is not doubled.
        field.clear();
        quoted_field = true;
        std::size_t i = at_ + 1;
        bool closed = false;
        for (; i < bytes_.size(); ++i) {
          if (bytes_[i] != '"') {
            if (bytes_[i] == '\r' || bytes_[i] == '\n') sound = false;
            field.push_back(bytes_[i]);
          } else if (i + 1 < bytes_.size() && bytes_[i + 1] == '"') {
            field.push_back('"');
            ++i;
          } else {
            closed = true;
            break;
          }
        }
        if (!closed) {
          skip_first_line(start);
          fields.clear();
          sound = false;
          return true;
        }
        at_ = i + 1;
        // Only blanks may stand between the closing quote and the end of the field.
        while (at_ < bytes_.size() && is_blank(bytes_[at_])) ++at_;
        if (at_ < bytes_.size() && bytes_[at_] != ',' && bytes_[at_] != '\r' && bytes_[at_] != '\n') {
          sound = false;
          while (at_ < bytes_.size() && bytes_[at_] != '\r' && bytes_[at_] != '\n') ++at_;
        }
        continue;
      }
      if (quoted_field || c == '"') sound = false;
      field.push_back(c);
      ++at_;
    }
  }

 private:
  void skip_first_line(std::size_t start) {
    at_ = start;
    while (at_ < bytes_.size() && bytes_[at_] != '\r' && bytes_[at_] != '\n') ++at_;
    if (at_ < bytes_.size())
      at_ += (bytes_[at_] == '\r' && at_ + 1 < bytes_.size() && bytes_[at_ + 1] == '\n') ? 2 : 1;
  }

  std::string_view bytes_;
  std::size_t at_ = 0;
};

bool all_blank(const std::vector<std::string>& fields) {
  return std::all_of(fields.begin(), fields.end(), [](const std::string& f) { return trimmed(f).empty(); });
}

}  // namespace

bool Roster::add(const std::string& name, RosterEntry entry) {
  if (trimmed(name).empty() || exact_.contains(name)) return false;
  exact_.emplace(name, std::move(entry));
  auto [at, added] = loose_.try_emplace(loose_key(name), name, 0);
  ++at->second.second;
  return true;
}

const RosterEntry* Roster::find(std::string_view name) const {
  if (const auto found = exact_.find(name); found != exact_.end()) return &found->second;
  const auto loose = loose_.find(loose_key(name));
  // Two roster names that differ in letter case alone are two pupils: neither is guessed.
  if (loose == loose_.end() || loose->second.second != 1) return nullptr;
  return &exact_.find(loose->second.first)->second;
}

RosterReading parse_roster(std::string_view bytes) {
  RosterReading reading;
  reading.readable = true;
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  CsvRows rows(bytes);
  std::vector<std::string> fields;
  bool sound = true;
  std::size_t name_column = 0, id_column = 1, group_column = 2;
  bool first = true;
  while (rows.next(fields, sound)) {
    if (sound && all_blank(fields)) continue;
    if (first && sound) {
      first = false;
      // A header names the columns; without one they are name, id and group.
      std::size_t name_at = fields.size(), id_at = fields.size(), group_at = fields.size();
      for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::string key = loose_key(fields[i]);
        if (key == "name" && name_at == fields.size()) name_at = i;
        if (key == "id" && id_at == fields.size()) id_at = i;
        if (key == "group" && group_at == fields.size()) group_at = i;
      }
      if (name_at != fields.size()) {
        name_column = name_at;
        id_column = id_at;
        group_column = group_at;
        continue;
      }
    }
    first = false;
    if (!sound || name_column >= fields.size()) {
      ++reading.skipped_rows;
      continue;
    }
    const auto field = [&fields](std::size_t column) {
      return column < fields.size() ? as_utf8(trimmed(fields[column])) : std::string();
    };
    if (!reading.roster.add(field(name_column), {field(id_column), field(group_column)}))
      ++reading.skipped_rows;
  }
  return reading;
}

RosterReading read_roster(const std::string& path) {
  RosterReading reading;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return reading;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return reading;
  }
  if (static_cast<std::size_t>(info.st_size) > roster_size_limit) {
    ::close(fd);
    reading.readable = true;
    reading.too_large = true;
    return reading;
  }
  std::string bytes;
  char block[65536];
  bool failed = false;
  while (bytes.size() <= roster_size_limit) {
    const ssize_t got = ::read(fd, block, sizeof block);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) failed = true;
    if (got <= 0) break;
    bytes.append(block, static_cast<std::size_t>(got));
  }
  ::close(fd);
  if (failed) return reading;
  // A file that grew while it was read.
  if (bytes.size() > roster_size_limit) {
    reading.readable = true;
    reading.too_large = true;
    return reading;
  }
  return parse_roster(bytes);
}

std::vector<std::string> missing_from_roster(const Roster& roster, const std::vector<std::string>& names) {
  std::vector<std::string> missing;
  std::set<std::string_view> said;
  for (const std::string& name : names) {
    if (roster.find(name) == nullptr && said.insert(name).second) missing.push_back(name);
  }
  return missing;
}

}  // namespace zenquo
