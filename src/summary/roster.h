// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A class roster, roster.csv: each pupil's name with the school's id and group, so that a report's
// CSV can be imported into a gradebook that matches pupils by id. Teachers export it from
// whatever the school keeps, so it is read forgivingly: RFC 4180 CSV in UTF-8 (a byte-order mark,
// CR LF or LF, quoted fields with doubled quotes), and rows that cannot be a pupil are skipped
// and counted, never guessed at.
//
// The columns are name, id and group in that order, or in any order under a header row that
// names them ("Name", "Id" or "ID", "Group"; letter case ignored). A row without a name, with a
// line end in a field, or whose quotes do not close is skipped; so is a later row of a name
// already given. Text that is not UTF-8 is taken for Latin-1, as the history's older names are.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zenquo {

inline constexpr const char* roster_file_name = "roster.csv";
// Far beyond any school's class list; a larger file is refused rather than held in memory.
inline constexpr std::size_t roster_size_limit = 16u << 20;

struct RosterEntry {
  std::string id;
  std::string group;
};

class Roster {
 public:
  // Adds a pupil; false, and nothing changed, when the name is empty or already there.
  bool add(const std::string& name, RosterEntry entry);

  // The entry of `name`: the same name, or else the only one that differs from it in letter case
  // and blanks at the ends alone. Null when the roster does not know the name.
  const RosterEntry* find(std::string_view name) const;

  std::size_t size() const { return exact_.size(); }

 private:
  std::map<std::string, RosterEntry, std::less<>> exact_;
  // Loosely written names, and how many roster names each stands for.
  std::map<std::string, std::pair<std::string, int>, std::less<>> loose_;
};

struct RosterReading {
  bool readable = false;  // false for a missing or unreadable path, or one that is no regular file
  bool too_large = false;
  Roster roster;
  long skipped_rows = 0;  // rows that are not a pupil, blank ones not counted
};

// The roster from the bytes of a roster file.
RosterReading parse_roster(std::string_view bytes);
// The roster file at `path`.
RosterReading read_roster(const std::string& path);

// The names of `names` the roster does not know, each once, in the order met.
std::vector<std::string> missing_from_roster(const Roster& roster, const std::vector<std::string>& names);

}  // namespace zenquo
