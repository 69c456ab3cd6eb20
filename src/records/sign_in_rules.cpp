// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/sign_in_rules.h"

#include <algorithm>
#include <utility>

#include "records/history_file.h"
#include "records/utf8.h"

namespace zenquo {
namespace {

bool is_ascii(std::string_view text) {
  for (char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

char32_t ascii_lower(char32_t c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }

bool equal_ascii_ignoring_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (ascii_lower(static_cast<unsigned char>(a[i])) != ascii_lower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

// C0 controls, DEL and the C1 controls (U+0080 to U+009F, C2 80 to C2 9F in UTF-8).
bool has_unsafe_character(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7F || c == '"') return true;
    if (c == 0xC2 && i + 1 < text.size()) {
      const auto next = static_cast<unsigned char>(text[i + 1]);
      if (next >= 0x80 && next <= 0x9F) return true;
    }
  }
  return false;
}

// Formatting characters show nothing themselves; non-characters are never meant to be shown.
bool has_invisible_character(std::string_view text, const UnicodeTables& unicode) {
  for (std::size_t i = 0; i < text.size();) {
    const char32_t code = next_code_point(text, i);
    if (code < 0x80) continue;
    if (unicode.is_invisible(code)) return true;
  }
  return false;
}

char32_t folded(char32_t code, const UnicodeTables& unicode) {
  return code < 0x80 ? ascii_lower(code) : unicode.folded(code);
}

// Compares the texts code point by code point with letter case folded: negative, zero or
// positive. A text that is the beginning of the other comes first.
int compare_folded(std::string_view a, std::string_view b, const UnicodeTables& unicode) {
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < a.size() && j < b.size()) {
    const auto ca = static_cast<unsigned char>(a[i]);
    const auto cb = static_cast<unsigned char>(b[j]);
    char32_t fa;
    char32_t fb;
    if ((ca | cb) < 0x80) {
      fa = ascii_lower(ca);
      fb = ascii_lower(cb);
      ++i;
      ++j;
    } else {
      fa = folded(next_code_point(a, i), unicode);
      fb = folded(next_code_point(b, j), unicode);
    }
    if (fa != fb) return fa < fb ? -1 : 1;
  }
  if (i < a.size()) return 1;
  if (j < b.size()) return -1;
  return 0;
}

// Whether `text` begins with `prefix`, letter case folded.
bool starts_with_folded(std::string_view text, std::string_view prefix, const UnicodeTables& unicode) {
  std::size_t i = 0;
  std::size_t j = 0;
  while (j < prefix.size()) {
    if (i == text.size()) return false;
    if (folded(next_code_point(text, i), unicode) != folded(next_code_point(prefix, j), unicode)) return false;
  }
  return true;
}

// The first seven folded code points packed into one number that orders as compare_folded
// does, so that sorting a long list mostly compares numbers held side by side rather than
// names scattered over the heap. Each value takes one byte, one more than an ASCII value so that
// a name that has ended (0) comes before any letter; a value beyond ASCII becomes one mark above
// them all and ends the key. The lowest byte says whether a name of seven ASCII values goes on.
// Names whose keys are equal are compared in full.
std::uint64_t sort_key(std::string_view name, const UnicodeTables& unicode) {
  std::uint64_t key = 0;
  std::size_t i = 0;
  for (int slot = 0; slot < 7 && i < name.size(); ++slot) {
    const char32_t f = folded(next_code_point(name, i), unicode);
    const int shift = 8 * (7 - slot);
    if (f >= 0x80) return key | std::uint64_t{0x81} << shift;
    key |= static_cast<std::uint64_t>(f + 1) << shift;
  }
  return i < name.size() ? key | 1 : key;
}

}  // namespace

std::string typed_name_form(const std::string& typed, const UnicodeTables& unicode) {
  if (is_ascii(typed)) return typed;
  return unicode.composed(typed);
}

std::optional<NameRefusal> check_typed_name(const std::string& typed,
                                            const std::vector<std::string>& known_players,
                                            const TextCatalogue& texts, const UnicodeTables& unicode) {
  const auto refusal = [&texts](const Text& message, const Text& title) {
    return NameRefusal{texts.text(message), texts.text(title)};
  };
  if (typed.empty()) return refusal(sign_in_text::empty_name_message, sign_in_text::name_title);
  if (has_unsafe_character(typed) || !is_valid_utf8(typed))
    return refusal(sign_in_text::unsafe_name_message, sign_in_text::name_title);
  if (has_invisible_character(typed, unicode))
    return refusal(sign_in_text::invisible_name_message, sign_in_text::name_title);
  // Letters beyond ASCII (É and é, or an E with a combining accent) need the Unicode tables;
  // names are UTF-8. A known name that is ASCII through and through is compared byte by byte.
  const std::string typed_key = unicode.name_key(typed);
  const bool key_is_ascii = is_ascii(typed_key);
  for (const std::string& known : known_players) {
    const bool same = is_ascii(known) ? key_is_ascii && equal_ascii_ignoring_case(typed_key, known)
                                      : unicode.name_key(known) == typed_key;
    if (same) return refusal(sign_in_text::name_in_use_message, sign_in_text::name_in_use_title);
  }
  return std::nullopt;
}

void sign_in_typed(GameSettings& settings, const std::string& typed, const UnicodeTables& unicode) {
  settings.player_name = typed_name_form(typed, unicode);
  settings.first_name = first_name_of(settings.player_name);
}

void sign_in_listed(GameSettings& settings, const std::string& name, const HistoryStore& history) {
  settings.player_name = name;
  settings.first_name = first_name_of(name);
  history.restore_player_settings(settings, settings.player_name);
}

bool listed_before(std::string_view a, std::string_view b, const UnicodeTables& unicode) {
  const int by_letters = compare_folded(a, b, unicode);
  return by_letters != 0 ? by_letters < 0 : a < b;
}

PlayerList::PlayerList(const std::vector<std::string>& names, const UnicodeTables& unicode)
    : names_(&names), unicode_(&unicode) {
  std::vector<std::pair<std::uint64_t, std::uint32_t>> keyed;
  keyed.reserve(names.size());
  for (std::size_t i = 0; i < names.size(); ++i)
    keyed.emplace_back(sort_key(names[i], unicode), static_cast<std::uint32_t>(i));
  std::sort(keyed.begin(), keyed.end(), [&names, &unicode](const auto& a, const auto& b) {
    if (a.first != b.first) return a.first < b.first;
    return listed_before(names[a.second], names[b.second], unicode);
  });
  order_.reserve(keyed.size());
  for (const auto& entry : keyed) order_.push_back(entry.second);
}

std::optional<std::size_t> PlayerList::first_row_starting_with(std::string_view typed) const {
  if (typed.empty()) return std::nullopt;
  // The list is sorted by folded letters, so the names that start with the typed letters stand
  // together, from the first that does not come before them.
  const auto it = std::partition_point(
      order_.begin(), order_.end(), [&](std::uint32_t i) { return compare_folded((*names_)[i], typed, *unicode_) < 0; });
  if (it == order_.end() || !starts_with_folded((*names_)[*it], typed, *unicode_)) return std::nullopt;
  return static_cast<std::size_t>(it - order_.begin());
}

}  // namespace zenquo
