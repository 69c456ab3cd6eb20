// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words the rules put on screen, in the player's language.
//
// Every text a player reads is declared with ZQ_TEXT(context, source): the English source, exactly
// as it is shown (every blank kept), and the context that groups it for the translators. A text
// that holds numbers or names is a template: "%1" to "%9" stand for its arguments, so that a
// translation may put them where its grammar wants them. Numbers reach a template already written
// in their designed form (app/number_text.h), the same in every language.
//
// The rules never pick a language themselves. They are handed a TextCatalogue the way they are
// handed the clock and the sound: the English one returns every source unchanged, and the windows
// hand over screen_texts() (app/ui/language.h), which asks Qt's translators.
#include <initializer_list>
#include <string>
#include <string_view>

namespace zenquo {

struct Text {
  const char* context;
  const char* source;
};

// The translators' tools find every ZQ_TEXT by name (lupdate is told it is QT_TRANSLATE_NOOP), so
// both of its arguments must be plain string literals.
#define ZQ_TEXT(context, source) \
  ::zenquo::Text { context, source }

class TextCatalogue {
 public:
  virtual ~TextCatalogue() = default;
  // The text in this catalogue's language, or its source where it has none.
  virtual std::string text(const Text& text) const = 0;
  // Whether this language writes a negative number in brackets where it follows an operator
  // sign, as German and Spanish schools require ("-27 + (-2)", "8/(-9)"). English keeps the
  // bare number ("-27 + -2"), which is how the game was designed.
  virtual bool brackets_negative_operands() const { return false; }
};

// Whether the language of `code` ("en", "de", ...) brackets negative operands.
bool brackets_negative_operands(std::string_view code);

// English: every text is its own source.
const TextCatalogue& english_texts();

// `pattern` with each "%1" to "%9" replaced by the argument of that number; a marker without an
// argument, and every other '%', stay as they are. An argument is never read for markers.
std::string fill(std::string_view pattern, std::initializer_list<std::string_view> arguments);

// fill(), except that an argument that is a negative number ("-2") goes in brackets wherever its
// marker follows an operator sign (+, -, ·, ×, −, *, /, with or without blanks): "%1 + %2"
// with -27 and -2 gives "-27 + (-2)". A marker after anything else ("= %3", ": %1", "|%1|") and
// an argument that is not a negative number are filled as they are.
std::string fill_bracketing_negative_operands(std::string_view pattern,
                                              std::initializer_list<std::string_view> arguments);

// The text of `text` in `texts`, filled with `arguments`.
inline std::string say(const TextCatalogue& texts, const Text& text,
                       std::initializer_list<std::string_view> arguments = {}) {
  return fill(texts.text(text), arguments);
}

// say() for a calculation: negative operands are bracketed where the catalogue's language wants it.
inline std::string say_calculation(const TextCatalogue& texts, const Text& text,
                                   std::initializer_list<std::string_view> arguments) {
  const std::string pattern = texts.text(text);
  return texts.brackets_negative_operands() ? fill_bracketing_negative_operands(pattern, arguments)
                                            : fill(pattern, arguments);
}

}  // namespace zenquo
