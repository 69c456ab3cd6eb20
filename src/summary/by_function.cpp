// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "summary/by_function.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <exception>
#include <queue>
#include <thread>

#include "app/menus.h"
#include "app/number_text.h"
#include "records/history_lines.h"

namespace zenquo {

namespace {

constexpr std::int64_t seconds_a_day = 24 * 60 * 60;

// Lower-cases ASCII A to Z only; every other byte, including those of multi-byte UTF-8 letters,
// stays as it is, so this key ignores letter case only for plain Latin letters.
std::string folded(std::string_view name) {
  std::string key(name);
  for (char& c : key) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return key;
}

// Division in C++ rounds toward zero, so a moment before 1970 needs one day taken off: -1 gives
// -1/86400 = 0 with remainder -1, hence day -1, while 86399 stays day 0.
std::int32_t day_of(std::int64_t moment) {
  std::int64_t day = moment / seconds_a_day;
  if (moment % seconds_a_day < 0) --day;
  return static_cast<std::int32_t>(day);
}

}  // namespace

// Counts the functions where the pupil is at not yet after at least needs_help_answers answers.
// For example, not-yet cells with 6, 3 and 5 answers count two, which reaches needs_help_functions
// and gives true.
bool ByFunctionRow::needs_help() const {
  const auto struggling = std::count_if(functions.begin(), functions.end(), [](const FunctionCell& cell) {
    return cell.band == MasteryBand::not_yet && cell.answers >= needs_help_answers;
  });
  return struggling >= needs_help_functions;
}

ClassAnswers::ClassAnswers() = default;
ClassAnswers::~ClassAnswers() = default;

// The answer before is checked first; otherwise the index lookup either finds the pupil or gives
// the place where the new name goes. The new name is appended to names_ before add_last, so pupil
// numbers are positions in names_, in the order the names were first met.
std::size_t ClassAnswers::pupil_of(std::string_view name) {
  if (last_pupil_ < names_.size() && names_[last_pupil_] == name) return last_pupil_;
  const NameIndex::Place place = index_.look_up(name);
  if (place.found) {
    last_pupil_ = index_.position(place);
  } else {
    last_pupil_ = names_.size();
    names_.emplace_back(name);
    index_.add_last(place);
  }
  return last_pupil_;
}

void ClassAnswers::take(const AnswerRecord& record) {
  Answer answer;
  // Seconds since the day count's origin: day 2 at time of day 3600 gives 2 * 86400 + 3600 =
  // 176400.
  answer.moment = std::int64_t{day_number(record.date)} * seconds_a_day + record.time_of_day;
  answer.pupil = static_cast<std::uint32_t>(pupil_of(record.player));
  answer.way = static_cast<std::int8_t>(record.way_to_play);
  answer.function = static_cast<std::int8_t>(record.function);
  answer.grade = grade_of(record);
  answers_.push_back(answer);
}

namespace {

// The part of a large answer file one thread reads: its answers in file order, each with the
// reader's own number for its pupil, and the pupils' names in the order met.
struct AnswerStretch {
  std::vector<std::string> names;
  NameIndex index{names};
  std::size_t last = 0;
  // Lines that parsed into an answer; skipped counts those that did not, plus the over-long lines
  // the reader reports after the loop.
  long records = 0;
  long skipped = 0;

  template <class Answer>
  void read(const std::string& path, const HistoryByteRange& range, std::vector<Answer>& answers) {
    HistoryLines lines(path, range);
    AnswerRecord record;
    std::string_view player;
    for (std::string_view line; lines.next(line);) {
      if (!parse_answer_fields(line, record, player)) {
        ++skipped;
        continue;
      }
      ++records;
      Answer answer;
      answer.moment = std::int64_t{day_number(record.date)} * seconds_a_day + record.time_of_day;
      answer.pupil = static_cast<std::uint32_t>(pupil_of(player));
      answer.way = static_cast<std::int8_t>(record.way_to_play);
      answer.function = static_cast<std::int8_t>(record.function);
      answer.grade = grade_of(record);
      answers.push_back(answer);
    }
    skipped += static_cast<long>(lines.long_lines());
  }

  // A game's answers come one after the other: most lines are the pupil of the line before.
  std::size_t pupil_of(std::string_view field) {
    if (last < names.size() && names[last] == field) return last;
    const NameIndex::Place place = index.look_up(field);
    if (place.found) return last = index.position(place);
    last = names.size();
    names.emplace_back(field);
    index.add_last(place);
    return last;
  }
};

bool is_regular_file(const std::string& path) {
  // O_NONBLOCK keeps the open from waiting when the path is a FIFO. The descriptor is checked with
  // fstat and closed again whatever the outcome.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  struct stat info {};
  const bool regular = fd >= 0 && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  if (fd >= 0) ::close(fd);
  return regular;
}

}  // namespace

AnswerReadCounts ClassAnswers::add_file(const std::string& path) {
  // The file start is recorded before any check, so a file that cannot be read still counts as an
  // empty file in the merge. Clearing folded_ makes the next rows() learn again.
  file_starts_.push_back(answers_.size());
  folded_ = false;
  AnswerReadCounts counts;
  // The line reader takes a file it cannot open, or one that is not a regular file, for an empty
  // one; the counts tell them apart.
  if (!is_regular_file(path)) return counts;
  counts.readable = true;
  // A large file is read in stretches at once, one per processor; the answers are then put
  // together in file order, since the ratings learn from them in the order they were given.
  const int readers = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
  const std::vector<HistoryByteRange> ranges = split_history_file(path, readers, 8u << 20);
  // Both vectors are sized once and never grow, so each stretch's name index keeps referring to
  // its own names while the threads run.
  std::vector<AnswerStretch> stretches(ranges.size());
  std::vector<std::vector<Answer>> read(ranges.size());
  {
    std::vector<std::exception_ptr> failed(ranges.size());
    std::vector<std::thread> helpers;
    // An exception leaving a thread function would end the program, so each stretch's failure is
    // kept and rethrown on this thread.
    const auto guarded = [&](std::size_t k) {
      try {
        stretches[k].read(path, ranges[k], read[k]);
      } catch (...) {
        failed[k] = std::current_exception();
      }
    };
    // The helpers take stretches 1 onward, while the calling thread reads stretch 0 itself.
    for (std::size_t k = 1; k < ranges.size(); ++k) helpers.emplace_back(guarded, k);
    guarded(0);
    // Every helper is joined before any rethrow, so no thread still writes into stretches or read.
    // Of several failures, the lowest stretch's is thrown.
    for (std::thread& helper : helpers) helper.join();
    for (const std::exception_ptr& e : failed) {
      if (e) std::rethrow_exception(e);
    }
  }
  std::size_t total = answers_.size();
  for (const auto& part : read) total += part.size();
  answers_.reserve(total);
  std::vector<std::uint32_t> pupil_of_own;
  for (std::size_t k = 0; k < ranges.size(); ++k) {
    AnswerStretch& stretch = stretches[k];
    counts.records += stretch.records;
    counts.skipped_lines += stretch.skipped;
    pupil_of_own.clear();
    // Maps each stretch-local pupil number to the class's number through the shared pupil_of, in
    // stretch order. Pupils are therefore numbered as if the file had been read on one thread.
    for (const std::string& field : stretch.names)
      pupil_of_own.push_back(static_cast<std::uint32_t>(pupil_of(answer_player_name(field))));
    for (Answer answer : read[k]) {
      answer.pupil = pupil_of_own[answer.pupil];
      answers_.push_back(answer);
    }
    // Frees the stretch's answers as soon as they are copied, so the peak memory is not two full
    // copies.
    read[k] = {};
  }
  return counts;
}

void ClassAnswers::add(const std::vector<AnswerRecord>& answers) {
  file_starts_.push_back(answers_.size());
  folded_ = false;
  for (const AnswerRecord& record : answers) take(record);
}

// Learning is lazy: the ratings are rebuilt from nothing on the first rows() after answers were
// added, then reused until the next add.
void ClassAnswers::fold() const {
  if (folded_) return;
  mastery_ = NumberedMastery();
  const auto learn = [this](const Answer& a) {
    mastery_.learn(a.pupil, a.way, a.function, a.grade, day_of(a.moment));
  };
  if (file_starts_.size() <= 1) {
    // One file is learnt in its own order.
    for (const Answer& a : answers_) learn(a);
  } else {
    // The files' answers by moment, each file's in its own order, the earlier file first on a tie.
    const auto end_of = [this](std::size_t file) {
      return file + 1 < file_starts_.size() ? file_starts_[file + 1] : answers_.size();
    };
    // The greater-than order turns the priority queue into a min-heap: earliest moment first, and
    // on equal moments the lower file index. File 0 at moments [10, 30] and file 1 at [10, 20] are
    // learnt as f0@10, f1@10, f1@20, f0@30.
    struct Cursor {
      std::int64_t moment;
      std::size_t file;
      std::size_t at;
      bool operator>(const Cursor& other) const {
        return moment != other.moment ? moment > other.moment : file > other.file;
      }
    };
    std::priority_queue<Cursor, std::vector<Cursor>, std::greater<>> next;
    for (std::size_t f = 0; f < file_starts_.size(); ++f) {
      // Empty files have no cursor and are skipped.
      if (file_starts_[f] < end_of(f)) next.push({answers_[file_starts_[f]].moment, f, file_starts_[f]});
    }
    while (!next.empty()) {
      Cursor c = next.top();
      next.pop();
      learn(answers_[c.at]);
      // Only the next answer of the same file enters the queue, so a file whose moments go down is
      // still learnt in its own order.
      if (++c.at < end_of(c.file)) {
        c.moment = answers_[c.at].moment;
        next.push(c);
      }
    }
  }
  folded_ = true;
}

std::vector<ByFunctionRow> ClassAnswers::rows() const {
  fold();
  // Which ways each pupil answered in.
  std::vector<std::array<int, way_count>> answered(names_.size(), std::array<int, way_count>{});
  for (const Answer& a : answers_) {
    if (a.way >= 0 && a.way < way_count) ++answered[a.pupil][static_cast<std::size_t>(a.way)];
  }
  std::vector<std::size_t> order;
  std::vector<std::string> keys(names_.size());
  for (std::size_t p = 0; p < names_.size(); ++p) {
    // Nameless pupils get no row, although their answers were still learnt into the ratings.
    if (names_[p].empty()) continue;
    order.push_back(p);
    keys[p] = folded(names_[p]);
  }
  // Ties on the folded key fall back to the exact bytes, so "Anna" sorts before "anna".
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return keys[a] != keys[b] ? keys[a] < keys[b] : names_[a] < names_[b];
  });
  std::vector<ByFunctionRow> rows;
  for (const std::size_t p : order) {
    for (int way = 0; way < way_count; ++way) {
      if (answered[p][static_cast<std::size_t>(way)] == 0) continue;
      ByFunctionRow row;
      row.name = names_[p];
      row.way = static_cast<WayToPlay>(way);
      // Cell f - 1 holds function f. The row's answer total adds the ratings' per-function counts.
      for (int f = 1; f <= function_count; ++f) {
        const FunctionMastery m = mastery_.of(p, way, f);
        FunctionCell& cell = row.functions[static_cast<std::size_t>(f - 1)];
        cell.function = f;
        cell.band = m.band;
        cell.answers = m.answers;
        row.answers += m.answers;
      }
      rows.push_back(std::move(row));
    }
  }
  return rows;
}

std::vector<ByFunctionRow> ClassAnswers::rows(WayToPlay way) const {
  // Builds every row first and then drops the other ways, so this costs as much as rows().
  std::vector<ByFunctionRow> all = rows();
  std::erase_if(all, [way](const ByFunctionRow& row) { return row.way != way; });
  return all;
}

const Text& band_text(MasteryBand band) {
  switch (band) {
    case MasteryBand::sure: return by_function_text::sure;
    case MasteryBand::learning: return by_function_text::learning;
    case MasteryBand::not_yet: return by_function_text::not_yet;
    case MasteryBand::not_seen: break;
  }
  // not_seen, and any value outside the four named bands, read as not seen.
  return by_function_text::not_seen;
}

std::vector<std::string> by_function_headings(bool with_roster) {
  std::vector<std::string> headings = {"Name"};
  if (with_roster) {
    headings.emplace_back("Id");
    headings.emplace_back("Group");
  }
  headings.emplace_back("Way to play");
  headings.emplace_back("Answers");
  for (int f = 1; f <= function_count; ++f) headings.push_back("Function " + plain_number(f));
  headings.emplace_back("Needs help");
  return headings;
}

namespace {

void append_field(std::string& csv, std::string_view text, CsvReader reader) {
  // Only the quoting differs between readers; fields are separated by the caller.
  csv += reader == CsvReader::spreadsheet ? spreadsheet_csv_quoted(text) : csv_quoted(text);
}

void append_roster_fields(std::string& csv, const Roster& roster, std::string_view name, CsvReader reader) {
  // A name the roster does not know still gets both fields, quoted and empty, so the columns stay
  // in line.
  const RosterEntry* entry = roster.find(name);
  csv += ',';
  append_field(csv, entry != nullptr ? entry->id : std::string(), reader);
  csv += ',';
  append_field(csv, entry != nullptr ? entry->group : std::string(), reader);
}

}  // namespace

std::string by_function_csv(const std::vector<ByFunctionRow>& rows, const Roster* roster, CsvReader reader) {
  std::string csv;
  csv.reserve(256 * (rows.size() + 1));
  // The byte order mark goes only to spreadsheets and comes before the header.
  if (reader == CsvReader::spreadsheet) csv += utf8_byte_order_mark;
  const std::vector<std::string> headings = by_function_headings(roster != nullptr);
  for (std::size_t i = 0; i < headings.size(); ++i) {
    if (i > 0) csv += ',';
    append_field(csv, headings[i], reader);
  }
  csv += "\r\n";
  // The band words and way captions always come from the English texts, whatever the screen
  // language.
  const TextCatalogue& english = english_texts();
  for (const ByFunctionRow& row : rows) {
    append_field(csv, row.name, reader);
    if (roster != nullptr) append_roster_fields(csv, *roster, row.name, reader);
    csv += ',';
    append_field(csv, way_caption(row.way, english), reader);
    csv += ',';
    // The answer count is written unquoted.
    csv += plain_number(row.answers);
    for (const FunctionCell& cell : row.functions) {
      csv += ',';
      append_field(csv, english.text(band_text(cell.band)), reader);
    }
    csv += ',';
    append_field(csv, row.needs_help() ? "yes" : "no", reader);
    csv += "\r\n";
  }
  return csv;
}

std::string with_roster_columns(const std::string& csv, const std::vector<std::string>& names,
                                const Roster& roster, CsvReader reader) {
  std::string out;
  out.reserve(csv.size() + 32 * (names.size() + 1));
  std::size_t at = 0;
  // A leading byte order mark is copied on its own, so the first row's name starts at the byte
  // after it.
  if (std::string_view(csv).starts_with(utf8_byte_order_mark)) {
    out += utf8_byte_order_mark;
    at = utf8_byte_order_mark.size();
  }
  // Every row of the report begins with its quoted name: the new fields go after its closing quote.
  for (std::size_t row = 0; at < csv.size(); ++row) {
    std::size_t end = at;
    // Inside a quoted name, a doubled quote stands for one quote and is stepped over; the scan
    // stops at a lone quote. For "a""b",x the end lands just past the quote after b.
    if (csv[end] == '"') {
      for (++end; end < csv.size(); ++end) {
        if (csv[end] != '"') continue;
        if (end + 1 < csv.size() && csv[end + 1] == '"') {
          ++end;
        } else {
          break;
        }
      }
      ++end;
    }
    out.append(csv, at, end - at);
    // Row 0 is the header row and gets the headings instead of roster fields.
    if (row == 0) {
      out += ',';
      append_field(out, "Id", reader);
      out += ',';
      append_field(out, "Group", reader);
    } else {
      // Data row r takes names[r - 1].
      append_roster_fields(out, roster, row - 1 < names.size() ? names[row - 1] : std::string(), reader);
    }
    const std::size_t line_end = csv.find("\r\n", end);
    // The rest of the line is copied up to and including its CR LF; a last line without CR LF runs
    // to the end of the text.
    const std::size_t next = line_end == std::string::npos ? csv.size() : line_end + 2;
    out.append(csv, end, next - end);
    at = next;
  }
  return out;
}

}  // namespace zenquo
