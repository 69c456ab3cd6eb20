// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "summary/class_report.h"

#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#endif

#include <algorithm>
#include <atomic>
#include <cstring>
#include <exception>
#include <map>
#include <memory>
#include <new>
#include <thread>
#include <tuple>

#include "app/number_text.h"
#include "records/answer_file.h"
#include "records/file_history_store.h"
#include "summary/ranks.h"

namespace zenquo {

namespace {

constexpr std::size_t trend_games = 2 * recent_games;

std::string folded(std::string_view name) {
  std::string key(name);
  for (char& c : key) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return key;
}

std::string plural(long count, const char* one, const char* many) {
  return plain_number(count) + " " + (count == 1 ? one : many);
}

// The players met by one reader of a file, in the order first met. A class's few hundred
// names come again and again, so a small table of guesses stands in front of the index and saves
// most of its keyed hashing: two guesses for each mix of a name's length and outer bytes, the
// one last right first. A guess holds the bytes of the name it stands for (all of them for the
// names of up to 24 bytes nearly every class has), so that checking it needs no look at the
// list of names, which lies elsewhere in memory; a longer name is checked against the list too.
// Names made to share a guess cost one comparison more each, no more.
class ReaderPlayers {
 public:
  ReaderPlayers() = default;
  // The index refers to the list of names beside it.
  ReaderPlayers(const ReaderPlayers&) = delete;
  ReaderPlayers& operator=(const ReaderPlayers&) = delete;

  // The player's position; a name met for the first time goes at the end of `names`.
  std::size_t find_or_add(std::string_view name) {
    Guess key = key_of(name);
    Guess* const guess = &guesses_[2 * guess_set(key)];
    if (is_guess(guess[0], key, name)) return guess[0].player - 1;
    if (is_guess(guess[1], key, name)) {
      std::swap(guess[0], guess[1]);
      return guess[0].player - 1;
    }
    const NameIndex::Place place = index_.look_up(name);
    std::size_t player;
    if (place.found) {
      player = index_.position(place);
    } else {
      player = names.size();
      names.emplace_back(name);
      index_.add_last(place);
    }
    key.player = static_cast<std::uint32_t>(player + 1);
    guess[1] = guess[0];
    guess[0] = key;
    return player;
  }

  std::vector<std::string> names;

 private:
  static constexpr int guess_bits = 12;
  static constexpr std::size_t held_bytes = 24;

  // A name's length and three of its words, which overlap as the length needs (a name shorter
  // than a word is one word with zeros after it), and the player it stands for.
  struct Guess {
    std::uint64_t words[3] = {};
    std::uint32_t size = 0;
    std::uint32_t player = 0;  // + 1; 0 for none
  };

  static std::uint64_t word_at(const char* p) {
    std::uint64_t word;
    std::memcpy(&word, p, 8);
    return word;
  }

  static Guess key_of(std::string_view name) {
    Guess key;
    const std::size_t n = name.size();
    key.size = static_cast<std::uint32_t>(n);
    const char* p = name.data();
    if (n < 8) {
      std::memcpy(&key.words[0], p, n);
    } else {
      key.words[0] = word_at(p);
      key.words[1] = word_at(p + std::min<std::size_t>(8, n - 8));
      key.words[2] = word_at(p + n - 8);
    }
    return key;
  }

  // A cheap mix of the name's length and of its first and last eight bytes.
  static std::size_t guess_set(const Guess& key) {
    const std::uint64_t mixed =
        key.words[0] * 0x9E3779B97F4A7C15u ^ (key.words[2] + key.size) * 0xC2B2AE3D27D4EB4Fu;
    return static_cast<std::size_t>(mixed >> (64 - guess_bits));
  }

  bool is_guess(const Guess& guess, const Guess& key, std::string_view name) const {
    // Every word compared, with no early way out for the processor to foresee.
    const bool same = ((guess.words[0] ^ key.words[0]) | (guess.words[1] ^ key.words[1]) |
                       (guess.words[2] ^ key.words[2]) | (guess.size ^ key.size)) == 0;
    return guess.player != 0 && same && (name.size() <= held_bytes || names[guess.player - 1] == name);
  }

  NameIndex index_{names};
  std::vector<Guess> guesses_ = std::vector<Guess>(std::size_t{2} << guess_bits);
};

// The texts many rows share, each made once per report: a class plays a few kinds of game, stands
// on a few ranks and last played on a few days.
class RowTexts {
 public:
  const std::string& date(int day) {
    auto [at, added] = dates_.try_emplace(day);
    if (added) at->second = iso_date(day);
    return at->second;
  }
  const std::string& game(const GameKind& kind) {
    auto [at, added] = games_.try_emplace({kind.game_code, kind.way_to_play, kind.time_trial});
    if (added) at->second = kind_description(kind, english_texts());
    return at->second;
  }
  const std::string& rank(int index, bool time_trial) {
    auto [at, added] = ranks_.try_emplace({index, time_trial});
    if (added) at->second = ladder_rank(index, time_trial, english_texts());
    return at->second;
  }

 private:
  std::map<int, std::string> dates_;
  std::map<std::tuple<std::int16_t, std::int16_t, bool>, std::string> games_;
  std::map<std::pair<int, bool>, std::string> ranks_;
};

// A row from what the report needs of a player's games in the filter: how many, the last one,
// and the scores of the last one's kind (the best, and up to ten of the latest, oldest first).
ReportRow make_row(std::string name, int games_played, int last_day, const GameKind& last_kind,
                   int best_score, std::vector<std::int16_t> last_ten, RowTexts& texts) {
  ReportRow row;
  row.name = std::move(name);
  row.games_played = games_played;
  row.last_day = last_day;
  row.last_date = texts.date(last_day);
  row.last_kind = last_kind;
  row.last_game = texts.game(last_kind);
  row.best_score = best_score;
  row.last_ten = std::move(last_ten);
  row.recent = recent_averages(row.last_ten);
  row.rank = rank_index(row.recent.average, last_kind.time_trial);
  row.rank_name = texts.rank(row.rank, last_kind.time_trial);
  return row;
}

// Rows by name, letter case ignored first, then exact.
std::vector<ReportRow> sorted_by_name(std::vector<ReportRow> rows) {
  // The folded names are made once, not in every comparison.
  std::vector<std::string> keys;
  keys.reserve(rows.size());
  for (const ReportRow& row : rows) keys.push_back(folded(row.name));
  std::vector<std::size_t> order(rows.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return keys[a] != keys[b] ? keys[a] < keys[b] : rows[a].name < rows[b].name;
  });
  keys = {};
  // Put in order where they stand, one cycle of the permutation at a time: a second list of
  // rows would double the memory of a report of a million players at its peak.
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (order[i] == i) continue;
    ReportRow held = std::move(rows[i]);
    std::size_t j = i;
    while (order[j] != i) {
      const std::size_t from = order[j];
      rows[j] = std::move(rows[from]);
      order[j] = j;
      j = from;
    }
    rows[j] = std::move(held);
    order[j] = j;
  }
  return rows;
}

}  // namespace

ClassHistory::ClassHistory() = default;
ClassHistory::~ClassHistory() = default;

std::uint16_t ClassHistory::Game::packed(std::int16_t game_code, std::int16_t way_to_play, bool time_trial,
                                         bool dated) {
  return static_cast<std::uint16_t>(game_code | way_to_play << 10 | (time_trial ? 1 << 12 : 0) |
                                    (dated ? dated_bit : 0));
}

GameKind ClassHistory::Game::kind() const {
  static_assert(level_21_code < 1024 && figure_formula < 4);
  static_assert(sizeof(Game) == 8);
  return {game_code(), static_cast<std::int16_t>(bits >> 10 & 3), (bits >> 12 & 1) != 0};
}

namespace {

// Fresh memory comes a small page at a time, each on its first touch: for the tens of megabytes
// a large history's games take while it is read, the kernel is asked for huge pages where it
// gives them on request. Only a hint: without it the memory is the same, a little slower.
void ask_for_huge_pages([[maybe_unused]] void* memory, [[maybe_unused]] std::size_t bytes) {
#if defined(MADV_HUGEPAGE)
  constexpr std::uintptr_t huge_page = std::uintptr_t{2} << 20;
  const auto start = reinterpret_cast<std::uintptr_t>(memory);
  const std::uintptr_t begin = (start + huge_page - 1) / huge_page * huge_page;
  const std::uintptr_t end = (start + bytes) / huge_page * huge_page;
  if (end > begin) ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#endif
}

// The days of the dates a reader meets, each date read as a day once: a history holds a few
// hundred dates a year, each on many records, mostly one after another. A date is its ten bytes;
// one of any other length is no date at all.
class DayCache {
 public:
  int day(std::string_view date) {
    if (date.size() != 10) return 0;
    std::uint64_t head;
    std::uint16_t tail;
    std::memcpy(&head, date.data(), 8);
    std::memcpy(&tail, date.data() + 8, 2);
    Entry& entry = entries_[((head ^ tail) * 0x9E3779B97F4A7C15u) >> (64 - slot_bits)];
    if (!entry.used || entry.head != head || entry.tail != tail)
      entry = {head, tail, true, history_day(date)};
    return entry.day;
  }

 private:
  static constexpr int slot_bits = 8;
  struct Entry {
    std::uint64_t head = 0;
    std::uint16_t tail = 0;
    bool used = false;
    int day = 0;
  };
  std::vector<Entry> entries_ = std::vector<Entry>(std::size_t{1} << slot_bits);
};

}  // namespace

// One reader of a history, on a thread of its own: it takes the stretches not yet taken, one at
// a time and in order, so that a reader slowed down by other work on the machine reads fewer of
// them. Each game goes to the end of one list in the order read, its player as the reader met
// them; only once every stretch is read are the games handed out to their players, each
// player's room made at once.
struct ClassHistory::Reader {
  struct Kept {
    std::uint32_t player = 0;  // in the reader's list
    Game game;
  };
  // Where a stretch's games stand in `games`.
  struct Stretch {
    std::size_t index = 0;  // in the history
    std::size_t begin = 0, end = 0;
    // Games before the stretch's first readable date take the last one before the stretch,
    // which is known only once the stretches before it are read: until then their day is 0.
    int last_good_day = 0;
    // How many games of each of the reader's players the stretch holds; then, once every stretch
    // is read, where the stretch's first game of each goes in that player's games.
    std::vector<std::uint32_t> places;
  };

  explicit Reader(std::size_t expected_games) {
    try {
      games.reserve(expected_games);
    } catch (const std::bad_alloc&) {
      // The room is a guess from the history's size, which may be all junk: under a memory
      // limit the list grows with the games actually found instead.
    }
    ask_for_huge_pages(games.data(), games.capacity() * sizeof(Kept));
  }

  ReaderPlayers players;
  std::vector<Kept> games;
  std::vector<Stretch> stretches;  // in the order read, which is the history's
  DayCache days;
  bool readable = false;  // that of the first stretch, when this reader read it
  HistoryReadCounts counts;

  void read(const HistoryReader& history, const std::vector<HistoryStretch>& ranges,
            std::atomic<std::size_t>& next) {
    for (std::size_t k; (k = next.fetch_add(1)) < ranges.size();) {
      Stretch stretch{k, games.size(), 0, 0, std::vector<std::uint32_t>(players.names.size())};
      std::vector<std::uint32_t>& found = stretch.places;
      int last_good_day = 0;
      const HistoryReadCounts read = history.for_each_record(ranges[k], [&](const HistoryRecordView& record) {
        const int day = days.day(record.date);
        if (day != 0) last_good_day = day;
        const auto player = static_cast<std::uint32_t>(players.find_or_add(record.name));
        if (player == found.size()) found.push_back(0);
        ++found[player];
        games.push_back({player,
                         {last_good_day, record.score,
                          Game::packed(record.game_code, record.way_to_play, record.time_trial, day != 0)}});
      });
      if (k == 0) readable = read.readable;
      counts.records += read.records;
      counts.skipped_lines += read.skipped_lines;
      stretch.end = games.size();
      stretch.last_good_day = last_good_day;
      stretches.push_back(std::move(stretch));
    }
  }

  // Hands each game of this reader's stretches to its player in the report's list, at the
  // places worked out for the stretch. `carried_days` are the last readable days before each
  // stretch of the history.
  void hand_out(const std::vector<std::uint32_t>& player_of, const std::vector<int>& carried_days,
                std::vector<Games>& to) {
    for (Stretch& stretch : stretches) {
      const int carried_day = carried_days[stretch.index];
      std::uint32_t* const places = stretch.places.data();
      for (std::size_t g = stretch.begin; g < stretch.end; ++g) {
        const Kept& kept = games[g];
        Game game = kept.game;
        if (game.order_day == 0) game.order_day = carried_day;
        to[player_of[kept.player]][places[kept.player]++] = game;
      }
    }
  }
};

// How many stretches a large file is read in at once: one per processor.
int ClassHistory::automatic_parts() {
  return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
}

namespace {

// Runs read(k) for every k in [0, count) at once, k = 0 on this thread; an exception on any of
// them (running out of memory) is thrown again here once all have ended.
template <class Read>
void read_at_once(std::size_t count, Read&& read) {
  std::vector<std::exception_ptr> failed(count);
  const auto guarded = [&](std::size_t k) {
    try {
      read(k);
    } catch (...) {
      failed[k] = std::current_exception();
    }
  };
  {
    std::vector<std::jthread> helpers;
    for (std::size_t k = 1; k < count; ++k) helpers.emplace_back(guarded, k);
    if (count > 0) guarded(0);
  }
  for (const std::exception_ptr& e : failed) {
    if (e) std::rethrow_exception(e);
  }
}

}  // namespace

HistoryReadCounts ClassHistory::add_file(const std::string& path, int parts) {
  return add(FileHistoryStore(path), parts);
}

HistoryReadCounts ClassHistory::add(const HistoryReader& history, int parts) {
  ++files_;
  // A large history is read in stretches at once, on one thread per processor. A few stretches
  // per processor, each taken by the next thread free, so that the threads end at about the same
  // time even when other work takes a processor for a while; a stretch of less than a few
  // megabytes is not worth it.
  const int threads = automatic_parts();
  const std::vector<HistoryStretch> ranges =
      history.stretches(parts > 0 ? parts : (threads > 1 ? 4 * threads : 1), parts > 0 ? 0 : 4u << 20);
  const std::size_t reader_count = std::min(ranges.size(), static_cast<std::size_t>(threads));
  // Room for as many games as the history could hold, should one reader read it all: every
  // stretch but the last has a known size, about that of the others, and no record is shorter
  // than some thirty bytes. Only the memory actually written to is ever taken.
  const std::size_t expected =
      ranges.size() > 1 ? static_cast<std::size_t>(std::min<std::uint64_t>(
                              (ranges[0].end - ranges[0].begin) * ranges.size() / 32, std::uint64_t{1} << 24))
                        : 0;
  std::vector<std::unique_ptr<Reader>> readers(reader_count);
  for (auto& reader : readers) reader = std::make_unique<Reader>(expected);
  {
    std::atomic<std::size_t> next{0};
    read_at_once(reader_count, [&](std::size_t r) { readers[r]->read(history, ranges, next); });
  }

  HistoryReadCounts counts;
  // Each reader's players in the report's list, and each stretch's reader.
  std::vector<std::vector<std::uint32_t>> player_of(readers.size());
  std::vector<std::pair<std::size_t, Reader::Stretch*>> stretches(ranges.size());
  for (std::size_t r = 0; r < readers.size(); ++r) {
    Reader& reader = *readers[r];
    counts.readable = counts.readable || reader.readable;
    counts.records += reader.counts.records;
    counts.skipped_lines += reader.counts.skipped_lines;
    for (Reader::Stretch& stretch : reader.stretches) stretches[stretch.index] = {r, &stretch};
    for (const std::string& name : reader.players.names) {
      const NameIndex::Place place = index_.look_up(name);
      if (place.found) {
        player_of[r].push_back(static_cast<std::uint32_t>(index_.position(place)));
      } else {
        player_of[r].push_back(static_cast<std::uint32_t>(names_.size()));
        names_.push_back(name);
        games_.emplace_back();
        index_.add_last(place);
      }
    }
  }
  // Each player's games of this history take one block, made at once, in which each stretch's
  // games of the player follow those of the stretches before it.
  std::vector<std::uint32_t> found(names_.size());
  std::vector<int> carried_days(stretches.size());
  int carried_day = 0;
  for (std::size_t k = 0; k < stretches.size(); ++k) {
    const auto [r, stretch] = stretches[k];
    carried_days[k] = carried_day;
    if (stretch == nullptr) continue;
    if (stretch->last_good_day != 0) carried_day = stretch->last_good_day;
    const std::vector<std::uint32_t>& players = player_of[r];
    std::vector<std::uint32_t>& places = stretch->places;
    for (std::size_t q = 0; q < places.size(); ++q) {
      const std::uint32_t games = places[q];
      places[q] = found[players[q]];
      found[players[q]] += games;
    }
  }
  std::vector<Games> added(names_.size());
  for (std::size_t p = 0; p < added.size(); ++p) added[p].resize(found[p]);
  found = {};
  // The readers' games go to their places at once, each reader's own stretches on its thread.
  read_at_once(readers.size(),
               [&](std::size_t r) { readers[r]->hand_out(player_of[r], carried_days, added); });
  stretches = {};
  readers.clear();

  for (std::size_t p = 0; p < added.size(); ++p) {
    Games& mine = games_[p];
    Games& theirs = added[p];
    if (theirs.empty()) continue;
    if (mine.empty()) {
      mine = std::move(theirs);
      continue;
    }
    // Each history keeps its own order; on the same day the earlier history's games come first.
    Games merged;
    merged.reserve(mine.size() + theirs.size());
    std::size_t i = 0, j = 0;
    while (i < mine.size() && j < theirs.size()) {
      if (theirs[j].order_day < mine[i].order_day) {
        merged.push_back(theirs[j++]);
      } else {
        merged.push_back(mine[i++]);
      }
    }
    merged.insert(merged.end(), mine.begin() + static_cast<std::ptrdiff_t>(i), mine.end());
    merged.insert(merged.end(), theirs.begin() + static_cast<std::ptrdiff_t>(j), theirs.end());
    mine = std::move(merged);
    theirs = {};
  }
  return counts;
}

std::vector<ReportRow> ClassHistory::rows(const ReportFilter& filter) const {
  const auto in_filter = [&filter](const Game& g) {
    if (filter.game_code != 0 && g.game_code() != filter.game_code) return false;
    if (!filter.has_dates()) return true;
    const int day = g.day();
    return day != 0 && (filter.from_day == 0 || day >= filter.from_day) &&
           (filter.to_day == 0 || day <= filter.to_day);
  };
  std::vector<ReportRow> rows;
  RowTexts texts;
  for (std::size_t p = 0; p < names_.size(); ++p) {
    const std::string& name = names_[p];
    const Games& games = games_[p];
    // Nameless records are nobody's.
    if (name.empty()) continue;
    // From the last game back: the last one in the filter decides the kind whose best score and
    // latest ten count.
    int games_played = 0;
    const Game* last = nullptr;
    int best_score = 0;
    std::vector<std::int16_t> last_ten;
    for (auto it = games.rbegin(); it != games.rend(); ++it) {
      if (!in_filter(*it)) continue;
      ++games_played;
      if (last == nullptr) {
        last = &*it;
        best_score = it->score;
      }
      if (it->kind_bits() != last->kind_bits()) continue;
      best_score = std::max<int>(best_score, it->score);
      if (last_ten.size() < trend_games) last_ten.push_back(it->score);
    }
    if (last == nullptr) continue;
    std::reverse(last_ten.begin(), last_ten.end());
    rows.push_back(
        make_row(name, games_played, last->day(), last->kind(), best_score, std::move(last_ten), texts));
  }
  return sorted_by_name(std::move(rows));
}

std::vector<std::int16_t> ClassHistory::game_codes() const {
  std::vector<bool> seen(1024, false);
  for (const Games& games : games_) {
    for (const Game& g : games) {
      if (g.game_code() > 0) seen[static_cast<std::size_t>(g.game_code())] = true;
    }
  }
  std::vector<std::int16_t> codes;
  for (std::size_t c = 0; c < seen.size(); ++c) {
    if (seen[c]) codes.push_back(static_cast<std::int16_t>(c));
  }
  return codes;
}

std::pair<int, int> ClassHistory::day_range() const {
  std::pair<int, int> range{0, 0};
  for (const Games& games : games_) {
    for (const Game& g : games) {
      const int day = g.day();
      if (day == 0) continue;
      if (range.first == 0 || day < range.first) range.first = day;
      range.second = std::max(range.second, day);
    }
  }
  return range;
}

namespace {

void append_csv_quoted(std::string& out, std::string_view text, bool as_text = false) {
  out += '"';
  if (as_text) out += '\'';
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

// OWASP's advice for CSV files opened in spreadsheets: these first characters start a formula
// (or, tab and carriage return, hide one behind white space).
bool starts_formula(std::string_view text) {
  return !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
}

void append_spreadsheet_quoted(std::string& out, std::string_view text) {
  append_csv_quoted(out, text, starts_formula(text));
}

}  // namespace

std::string csv_quoted(std::string_view text) {
  std::string field;
  append_csv_quoted(field, text);
  return field;
}

std::string spreadsheet_csv_quoted(std::string_view text) {
  std::string field;
  append_spreadsheet_quoted(field, text);
  return field;
}

std::vector<ReportRow> rows_in_language(std::vector<ReportRow> rows, const TextCatalogue& texts) {
  for (ReportRow& row : rows) {
    row.last_game = kind_description(row.last_kind, texts);
    row.rank_name = ladder_rank(row.rank, row.last_kind.time_trial, texts);
  }
  return rows;
}

std::vector<std::string> report_headings(const TextCatalogue& texts) {
  std::vector<std::string> headings;
  for (const Text& heading : report_heading_texts) headings.push_back(texts.text(heading));
  return headings;
}

std::vector<std::string> report_headings() { return report_headings(english_texts()); }

std::string trend_text(const ReportRow& row) {
  const std::optional<long> change = row.recent.change();
  if (!change) return {};
  return (*change > 0 ? "+" : "") + plain_number(*change);
}

std::string report_csv(const std::vector<ReportRow>& rows, CsvReader reader) {
  std::string csv;
  // Room for rows of ordinary names, so that a class's report is not copied as it grows.
  csv.reserve(128 * (rows.size() + 1));
  const bool spreadsheet = reader == CsvReader::spreadsheet;
  if (spreadsheet) csv += utf8_byte_order_mark;
  const auto text = [&csv, spreadsheet](std::string_view field) {
    if (spreadsheet) {
      append_spreadsheet_quoted(csv, field);
    } else {
      append_csv_quoted(csv, field);
    }
  };
  const std::vector<std::string> headings = report_headings();
  for (std::size_t i = 0; i < headings.size(); ++i) {
    if (i > 0) csv += ',';
    text(headings[i]);
  }
  csv += "\r\n";
  // The numbers are written as numbers: a trend of "-20" is a number to a spreadsheet, never a
  // formula.
  for (const ReportRow& row : rows) {
    text(row.name);
    csv += ',';
    csv += plain_number(row.games_played);
    csv += ',';
    text(row.last_date);
    csv += ',';
    text(row.last_game);
    csv += ',';
    csv += plain_number(row.best_score);
    csv += ',';
    csv += plain_number(row.recent.shown());
    csv += ',';
    text(row.rank_name);
    csv += ',';
    csv += trend_text(row);
    csv += "\r\n";
  }
  return csv;
}

std::string filter_description(const ReportFilter& filter, const TextCatalogue& texts) {
  const std::string games =
      filter.game_code == 0 ? texts.text(report_text::all_games) : short_game_name(filter.game_code, texts);
  const std::string from = iso_date(filter.from_day);
  const std::string to = iso_date(filter.to_day);
  if (filter.from_day != 0 && filter.to_day != 0)
    return say(texts, report_text::between_dates, {games, from, to});
  if (filter.from_day != 0) return say(texts, report_text::from_date, {games, from});
  if (filter.to_day != 0) return say(texts, report_text::up_to_date, {games, to});
  return say(texts, report_text::all_dates, {games});
}

namespace {

// Only the documented forms: a date of another form would be read some other way than meant
// ("01-02-2024" is the 2nd of January to some and the 1st of February to others).
std::optional<int> iso_day(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  for (std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u}) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
  }
  return typed_day(text);
}

bool starts_with_dash(std::string_view text) { return !text.empty() && text.front() == '-'; }

// The options that take a value: "--csv FILE" or "--csv=FILE".
constexpr std::string_view valued_options[] = {"--from", "--to", "--csv", "--pdf", "--roster"};
// The ones that take none.
constexpr std::string_view flag_options[] = {"--report", "--by-function", "--raw", "--help", "-h", "--version"};

}  // namespace

bool is_report_command_line(const std::vector<std::string>& arguments) {
  // Qt's own options for the game's windows: the windowing system, the X display, the style and
  // the geometry, each with its value, and the right-to-left layout.
  constexpr std::string_view qt_valued[] = {"-platform", "-platformtheme", "-display", "-style",
                                            "-qwindowgeometry", "-geometry"};
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& arg = arguments[i];
    if (arg == "-reverse") continue;
    if (std::find(std::begin(qt_valued), std::end(qt_valued), arg) == std::end(qt_valued) ||
        i + 1 == arguments.size() || arguments[i + 1].empty() || starts_with_dash(arguments[i + 1]))
      return true;
    ++i;
  }
  return false;
}

ReportCommand parse_report_command(const std::vector<std::string>& args) {
  ReportCommand command;
  std::string& error = command.error;
  const auto fail = [&error](std::string reason) {
    if (error.empty()) error = std::move(reason);
  };
  std::vector<std::string> seen;  // each option once
  std::string stray;              // the first word that is neither an option nor after --report
  bool options_done = false;
  for (std::size_t i = 0; i < args.size() && error.empty(); ++i) {
    const std::string& arg = args[i];
    if (options_done || arg == "-" || !starts_with_dash(arg)) {
      command.history_paths.push_back(arg);
      if (stray.empty() && !command.report && !command.by_function) stray = arg.empty() ? "''" : arg;
      continue;
    }
    if (arg == "--") {
      options_done = true;
      continue;
    }
    const std::size_t equals = arg.find('=');
    const std::string name = arg.substr(0, equals);
    const bool valued = std::find(std::begin(valued_options), std::end(valued_options), name) !=
                        std::end(valued_options);
    const bool flag =
        std::find(std::begin(flag_options), std::end(flag_options), name) != std::end(flag_options);
    if (!valued && !flag) {
      fail("unknown option " + arg);
      break;
    }
    if (std::find(seen.begin(), seen.end(), name) != seen.end()) {
      fail(name + " given twice");
      break;
    }
    seen.push_back(name);
    if (flag) {
      if (equals != std::string::npos) {
        fail(name + " takes no value");
      } else if (name == "--report") {
        command.report = true;
      } else if (name == "--raw") {
        command.raw = true;
      } else if (name == "--by-function") {
        command.by_function = true;
      } else if (name == "--version") {
        command.version = true;
      } else {
        command.help = true;
      }
      continue;
    }
    std::string value;
    if (equals != std::string::npos) {
      value = arg.substr(equals + 1);
    } else if (i + 1 < args.size() && !(starts_with_dash(args[i + 1]) && args[i + 1] != "-")) {
      value = args[++i];
    } else {
      fail(name + " needs a value");
      break;
    }
    if (name == "--from" || name == "--to") {
      const std::optional<int> day = iso_day(value);
      if (!day) {
        fail("not a date: " + value + " (write YYYY-MM-DD)");
      } else {
        (name == "--from" ? command.filter.from_day : command.filter.to_day) = *day;
      }
    } else if (value.empty()) {
      fail(name + " needs a file");
    } else if (name == "--csv") {
      command.csv_path = value;
    } else if (name == "--roster") {
      command.roster_path = value;
    } else {
      command.pdf_path = value;
    }
  }
  if (error.empty()) {
    const std::size_t option_count = seen.size();
    if (command.version && (option_count > 1 || !command.history_paths.empty())) {
      fail("--version takes no other arguments");
    } else if (command.version) {
      return command;
    } else if (!command.report && !command.by_function && !stray.empty()) {
      fail("unexpected argument " + stray + " (a report needs --report)");
    } else if (!command.report && !command.by_function && option_count > (command.help ? 1u : 0u)) {
      fail("the options need --report");
    } else if (command.help) {
      return command;
    } else if (!command.report && !command.by_function) {
      fail("a report needs --report");
    } else if (command.report && command.by_function) {
      fail("give either --report or --by-function, not both");
    } else if (command.by_function && !command.pdf_path.empty()) {
      fail("--by-function writes CSV, not a PDF");
    } else if (command.by_function && (command.filter.from_day != 0 || command.filter.to_day != 0)) {
      fail("--from and --to are for --report");
    } else if (!command.csv_path.empty() && !command.pdf_path.empty()) {
      fail("give either --csv or --pdf, not both");
    } else if (command.pdf_path == "-") {
      fail("a PDF goes to a file, not to standard output");
    } else if (command.filter.from_day != 0 && command.filter.to_day != 0 &&
               command.filter.from_day > command.filter.to_day) {
      fail("--from is after --to");
    } else if (command.raw && !command.pdf_path.empty()) {
      fail("--raw is for CSV, not for a PDF");
    } else if (!command.roster_path.empty() && !command.pdf_path.empty()) {
      fail("--roster is for CSV, not for a PDF");
    }
  }
  if (command.history_paths.empty())
    command.history_paths.push_back(command.by_function ? answer_file_name : history_file_name);
  return command;
}

const char* const command_line_usage =
    "Usage: zenquo\n"
    "       zenquo --report [--from DATE] [--to DATE] [--csv FILE | --pdf FILE] [--raw] [--]\n"
    "                       [HISTORY_FILE ...]\n"
    "       zenquo --by-function [--csv FILE] [--raw] [--] [ANSWER_FILE ...]\n"
    "       zenquo --help\n"
    "       zenquo --version\n"
    "Both reports in CSV also take --roster FILE.\n";

std::string command_line_help() {
  // %1 is the history file's name, %2 the answer file's.
  static constexpr std::string_view help =
      "Usage: zenquo\n"
      "       zenquo --report [--from DATE] [--to DATE] [--csv FILE | --pdf FILE] [--raw] [--]\n"
      "                       [HISTORY_FILE ...]\n"
      "       zenquo --by-function [--csv FILE] [--raw] [--] [ANSWER_FILE ...]\n"
      "       zenquo --help\n"
      "       zenquo --version\n"
      "Both reports in CSV also take --roster FILE.\n"
      "\n"
      "Without arguments, or with only Qt's options -platform NAME, -platformtheme NAME,\n"
      "-display DISPLAY, -style NAME, -qwindowgeometry GEOMETRY, -geometry GEOMETRY and -reverse,\n"
      "starts the game; its history is %1 in the current folder.\n"
      "\n"
      "--report writes the class report without opening a window: one row per player with the\n"
      "number of games, the date and kind of the last game, and, for that kind of game, the best\n"
      "score, the average of the last 5 games, its rank and the change from the 5 before.\n"
      "\n"
      "  HISTORY_FILE   history files to read (default: %1 in the current folder);\n"
      "                 several files merge into one report, a player's games in date order;\n"
      "                 a file named twice (by any path or link) is read once\n"
      "  --from DATE    only games played on or after DATE (YYYY-MM-DD)\n"
      "  --to DATE      only games played on or before DATE (YYYY-MM-DD)\n"
      "  --csv FILE     write CSV (UTF-8, a header row) to FILE; '-' is standard output\n"
      "  --pdf FILE     write a printable PDF to FILE\n"
      "                 with neither, CSV goes to standard output\n"
      "  --raw          CSV for programs: names exactly as typed and no byte-order mark; without\n"
      "                 it, the CSV is for spreadsheets: it starts with a UTF-8 byte-order mark and\n"
      "                 a text that begins with = + - @ or a tab gets a leading '\n"
      "  --             the arguments after it are history files, even if they begin with -\n"
      "\n"
      "--by-function writes the class report by function as CSV: one row per pupil and way to\n"
      "play, with what the pupil knows of each of the 21 functions (sure, learning, not yet or\n"
      "not seen) and whether the pupil needs help (not yet in 2 or more functions after at\n"
      "least 5 answers each). It reads answer files (default: %2 in the current folder);\n"
      "several files merge into one report, the answers in the order they were given.\n"
      "\n"
      "  --roster FILE  a class roster, CSV of name, id and group (a header row may name the\n"
      "                 columns); the CSV gains Id and Group columns after the name, so that a\n"
      "                 gradebook can match pupils by id. Names missing from the roster keep\n"
      "                 their rows, with the Id and Group empty, and are listed on standard error\n"
      "\n"
      "A report never overwrites one of its history files, and a report to FILE replaces it only\n"
      "once the whole report is written; until then FILE stays as it was. On a terminal, control\n"
      "characters in names are shown as \\xHH (\\u00HH for the C1 ones).\n"
      "\n"
      "Files that cannot be read, files without a single record (an empty one too), files named\n"
      "twice and skipped lines (too long ones too) are counted on standard error; the report still\n"
      "comes out, except to a FILE when not one record could be read: FILE is then kept.\n"
      "Exit status: 0 report written; 1 report written, but some files could not be read or held\n"
      "no records; 2 wrong options, or the report could not be written (also when out of memory).\n"
      "\n"
      "Example: zenquo --report --csv class.csv /home/*/.local/share/zenquo/%1\n"
      "         zenquo --by-function --roster roster.csv /home/*/.local/share/zenquo/%2\n";
  return fill(help, {history_file_name, answer_file_name});
}

void ReadTally::add(const std::string& path, const HistoryReadCounts& counts) {
  ++files;
  records += counts.records;
  skipped_lines += counts.skipped_lines;
  if (!counts.readable) {
    ++unreadable;
    messages.push_back(path + ": cannot be read");
  } else if (counts.records == 0) {
    ++without_records;
    messages.push_back(path + ": no " + kind + " records" +
                       (counts.skipped_lines > 0
                            ? " (" + plural(counts.skipped_lines, "line", "lines") + " skipped)"
                            : std::string()));
  } else if (counts.skipped_lines > 0) {
    messages.push_back(path + ": " + plural(counts.skipped_lines, "line", "lines") + " skipped, not " + kind +
                       " records");
  }
}

std::string ReadTally::summary() const {
  if (unreadable == 0 && without_records == 0 && skipped_lines == 0) return {};
  return plain_number(files - unreadable - without_records) + " of " +
         plural(files, (kind + " file").c_str(), (kind + " files").c_str()) + " read; " + plain_number(unreadable) +
         " unreadable, " + plain_number(without_records) + " without records, " +
         plural(skipped_lines, "line", "lines") + " skipped";
}

}  // namespace zenquo
