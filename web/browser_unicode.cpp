// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser_unicode.h"

#include <emscripten/val.h>

#include <string>

namespace zenquo {
namespace {

using emscripten::val;

val js_text(std::string_view text) { return val(std::string(text)); }

val one_character(char32_t code) { return val::global("String").call<val>("fromCodePoint", static_cast<unsigned>(code)); }

// The number of code points of a JavaScript string.
int code_points(const val& text) { return val::global("Array").call<val>("from", text)["length"].as<int>(); }

class BrowserUnicode final : public UnicodeTables {
 public:
  bool is_invisible(char32_t code) const override {
    // Non-characters: U+FDD0..U+FDEF and the last two code points of every plane.
    if ((code >= 0xFDD0 && code <= 0xFDEF) || (code & 0xFFFE) == 0xFFFE) return true;
    const val format = val::global("RegExp").new_(std::string("^\\p{Cf}$"), std::string("u"));
    return format.call<bool>("test", one_character(code));
  }
  std::string composed(std::string_view text) const override {
    return js_text(text).call<std::string>("normalize", std::string("NFC"));
  }
  std::string name_key(std::string_view text) const override {
    return js_text(text)
        .call<val>("normalize", std::string("NFD"))
        .call<val>("toLowerCase")
        .call<std::string>("normalize", std::string("NFC"));
  }
  // JavaScript has no case folding of its own. Simple folding maps a character to its lower case
  // where that is one character; going through upper case first also folds the letters whose
  // lower case has other forms (final sigma to sigma, long s to s).
  char32_t folded(char32_t code) const override {
    const val c = one_character(code);
    for (const val& candidate : {c.call<val>("toUpperCase").call<val>("toLowerCase"), c.call<val>("toLowerCase")}) {
      if (code_points(candidate) == 1) return static_cast<char32_t>(candidate.call<unsigned>("codePointAt", 0));
    }
    return code;
  }
};

}  // namespace

const UnicodeTables& browser_unicode() {
  static const BrowserUnicode tables;
  return tables;
}

}  // namespace zenquo
