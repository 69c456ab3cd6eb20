#include "records/sign_in_rules.h"

#include <QString>

#include "records/history_file.h"

namespace zenquo {
namespace {

bool is_ascii(const std::string& text) {
  for (char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool equal_ascii_ignoring_case(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (ascii_lower(a[i]) != ascii_lower(b[i])) return false;
  }
  return true;
}

// C0 controls, DEL and the C1 controls (U+0080 to U+009F, C2 80 to C2 9F in UTF-8).
bool has_unsafe_character(const std::string& text) {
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

}  // namespace

std::optional<NameRefusal> check_typed_name(const std::string& typed, const std::vector<std::string>& known_players) {
  if (typed.empty()) return NameRefusal{empty_name_message, empty_name_title};
  if (has_unsafe_character(typed)) return NameRefusal{unsafe_name_message, unsafe_name_title};
  const bool typed_is_ascii = is_ascii(typed);
  // Letters beyond ASCII (É and é) need the Unicode case tables; names are UTF-8.
  QString typed_lower;
  for (const std::string& known : known_players) {
    bool same;
    if (typed_is_ascii && is_ascii(known)) {
      same = equal_ascii_ignoring_case(typed, known);
    } else {
      if (typed_lower.isNull()) typed_lower = QString::fromStdString(typed).toLower();
      same = QString::fromStdString(known).toLower() == typed_lower;
    }
    if (same) return NameRefusal{name_in_use_message, name_in_use_title};
  }
  return std::nullopt;
}

void sign_in_typed(GameSettings& settings, const std::string& name) {
  settings.player_name = name;
  settings.first_name = first_name_of(name);
}

void sign_in_listed(GameSettings& settings, const std::string& name) {
  sign_in_typed(settings, name);
  restore_player_settings(settings, settings.player_name);
}

}  // namespace zenquo
