// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the rules need of Unicode beyond ASCII to compare and check players' names. The tables
// themselves are large and belong to the platform: the front end hands in its own (Qt's on the
// desktop, the browser's in the page), and the rules stay plain C++.
#include <string>
#include <string_view>

namespace zenquo {

class UnicodeTables {
 public:
  virtual ~UnicodeTables() = default;
  // Whether the character shows nothing itself: a formatting character (general category Cf,
  // such as a zero-width space or a direction mark) or a non-character.
  virtual bool is_invisible(char32_t code) const = 0;
  // Valid UTF-8 in its composed form (NFC); a leading byte-order mark stays a character.
  virtual std::string composed(std::string_view text) const = 0;
  // The form in which two names count as the same person's: decomposed (NFD), lower-cased, then
  // composed again (NFC), so that case is ignored whichever spelling of a letter was typed.
  virtual std::string name_key(std::string_view text) const = 0;
  // The character with its letter case folded (simple case folding).
  virtual char32_t folded(char32_t code) const = 0;
};

}  // namespace zenquo
