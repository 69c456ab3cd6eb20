#pragma once
// What the sign-in screen checks and sets; the screen itself only shows the outcome.
#include <optional>
#include <string>
#include <vector>

#include "app/game_settings.h"

namespace zenquo {

// Shown with an exclamation icon; the typed text stays for correction.
struct NameRefusal {
  std::string message;
  std::string title;
};

inline constexpr const char* empty_name_message = "You must enter your name to play!";
inline constexpr const char* empty_name_title = "Name";
// The history file keeps a name between double quotes with no escape, one record per line.
inline constexpr const char* unsafe_name_message =
    "Your name cannot contain a double quote (\") or a special character such as a tab or a line "
    "break.  Please type your name with letters, numbers and blanks.";
inline constexpr const char* unsafe_name_title = "Name";
inline constexpr const char* name_in_use_message =
    "Sorry, your first name is already being used by another player.  Please enter your first and "
    "last name.";
inline constexpr const char* name_in_use_title = "Name Error";

// The checks of signing in with a typed name, in order: empty; a double quote or a control
// character; equal to a known name ignoring letter case. Blanks are not trimmed: "Ann " is not
// "Ann".
std::optional<NameRefusal> check_typed_name(const std::string& typed, const std::vector<std::string>& known_players);

// Both set player_name and first_name; the listed form also calls restore_player_settings.
void sign_in_typed(GameSettings& settings, const std::string& name);
void sign_in_listed(GameSettings& settings, const std::string& name);

}  // namespace zenquo
