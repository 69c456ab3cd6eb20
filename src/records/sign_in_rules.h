// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the sign-in screen checks and sets; the screen itself only shows the outcome.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/game_settings.h"
#include "app/history_store.h"
#include "app/text_catalogue.h"
#include "app/unicode_tables.h"

namespace zenquo {

// Shown with an exclamation icon; the typed text stays for correction.
struct NameRefusal {
  std::string message;
  std::string title;
};

// Each a text of the catalogue; the names below them are their English sources.
namespace sign_in_text {
inline constexpr Text empty_name_message = ZQ_TEXT("SignIn", "You must enter your name to play!");
//: The title of the box that refuses a name.
inline constexpr Text name_title = ZQ_TEXT("SignIn", "Name");
// The history file keeps a name between double quotes with no escape, one record per line.
//: The two blanks between the sentences are designed.
inline constexpr Text unsafe_name_message =
    ZQ_TEXT("SignIn",
            "Your name cannot contain a double quote (\") or a special character such as a tab or a line "
            "break.  Please type your name with letters, numbers and blanks.");
// A name with a character that shows nothing (a zero-width space, a byte-order mark, a mark that
// turns the writing direction) looks exactly like another player's name in the list.
//: The two blanks between the sentences are designed.
inline constexpr Text invisible_name_message =
    ZQ_TEXT("SignIn",
            "Your name cannot contain an invisible character, such as a zero-width space or a mark that "
            "changes the writing direction.  Please type your name with letters, numbers and blanks.");
//: The two blanks between the sentences are designed.
inline constexpr Text name_in_use_message =
    ZQ_TEXT("SignIn",
            "Sorry, your first name is already being used by another player.  Please enter your first and "
            "last name.");
inline constexpr Text name_in_use_title = ZQ_TEXT("SignIn", "Name Error");
}  // namespace sign_in_text

inline constexpr const char* empty_name_message = sign_in_text::empty_name_message.source;
inline constexpr const char* empty_name_title = sign_in_text::name_title.source;
inline constexpr const char* unsafe_name_message = sign_in_text::unsafe_name_message.source;
inline constexpr const char* unsafe_name_title = sign_in_text::name_title.source;
inline constexpr const char* invisible_name_message = sign_in_text::invisible_name_message.source;
inline constexpr const char* invisible_name_title = sign_in_text::name_title.source;
inline constexpr const char* name_in_use_message = sign_in_text::name_in_use_message.source;
inline constexpr const char* name_in_use_title = sign_in_text::name_in_use_title.source;

// The name a typed text signs in and is saved as: its composed Unicode form (NFC), so that an é
// typed as e and a combining accent is the same name as an é typed as one letter.
std::string typed_name_form(const std::string& typed, const UnicodeTables& unicode);

// The checks of signing in with a typed name, in order: empty; a double quote, a control
// character or bytes that are not UTF-8; an invisible formatting character (Unicode category Cf)
// or a non-character; equal to a known name ignoring letter case, compared in composed form.
// Blanks are not trimmed: "Ann " is not "Ann".
std::optional<NameRefusal> check_typed_name(const std::string& typed,
                                            const std::vector<std::string>& known_players,
                                            const TextCatalogue& texts, const UnicodeTables& unicode);

// Sets player_name to typed_name_form(typed) and first_name from it.
void sign_in_typed(GameSettings& settings, const std::string& typed, const UnicodeTables& unicode);
// Sets player_name to `name` byte for byte, as the history has it, and first_name from it, then
// restores the player's settings from the history.
void sign_in_listed(GameSettings& settings, const std::string& name, const HistoryStore& history);

// The order of the sign-in list: alphabetical with letter case folded, code point by code point,
// so that "ann" sits beside "Ann" rather than after "Zoe"; names equal but for case (or spelled
// with different bytes) go by their exact bytes, so no two distinct names tie.
bool listed_before(std::string_view a, std::string_view b, const UnicodeTables& unicode);

// The rows of the sign-in list. Each row stands for one entry of the known players, and signing
// in from a row uses that entry's exact bytes: the shown text of two names can be the same
// (different Unicode spellings written by older copies of the game), the names never are.
class PlayerList {
 public:
  // `names` must outlive the list and stay unchanged, and `unicode` outlive it.
  PlayerList(const std::vector<std::string>& names, const UnicodeTables& unicode);

  std::size_t size() const { return order_.size(); }
  // The exact name a row signs in as.
  const std::string& name(std::size_t row) const { return (*names_)[order_[row]]; }
  // The first row whose name starts with `typed`, letter case folded; none when no name does.
  std::optional<std::size_t> first_row_starting_with(std::string_view typed) const;

 private:
  const std::vector<std::string>* names_;
  const UnicodeTables* unicode_;
  std::vector<std::uint32_t> order_;
};

}  // namespace zenquo
