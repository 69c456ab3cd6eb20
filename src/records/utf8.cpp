// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/utf8.h"

namespace zenquo {

char32_t next_code_point(std::string_view text, std::size_t& i) {
  const auto c = static_cast<unsigned char>(text[i]);
  if (c < 0x80) {
    ++i;
    return c;
  }
  int extra;
  char32_t smallest;
  if (c >= 0xC2 && c <= 0xDF) {
    extra = 1;
    smallest = 0x80;
  } else if (c >= 0xE0 && c <= 0xEF) {
    extra = 2;
    smallest = 0x800;
  } else if (c >= 0xF0 && c <= 0xF4) {
    extra = 3;
    smallest = 0x10000;
  } else {
    // Continuation bytes 0x80 to 0xBF, the overlong leads 0xC0 and 0xC1, and 0xF5 and above start
    // no sequence, so they come back as stray values.
    ++i;
    return stray_byte + c;
  }
  // Fewer than `extra` bytes follow the lead: for E2 82 at the end of the text, size − i is 2, not
  // above extra, so only the lead is consumed.
  if (text.size() - i <= static_cast<std::size_t>(extra)) {
    ++i;
    return stray_byte + c;
  }
  // 0x3F >> extra keeps the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for
  // four.
  char32_t code = c & (0x3Fu >> extra);
  for (int k = 1; k <= extra; ++k) {
    const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
    if ((next & 0xC0u) != 0x80u) {
      ++i;
      return stray_byte + c;
    }
    code = (code << 6) | (next & 0x3Fu);
  }
  // Rejects overlong forms (E0 80 80 gives 0, below 0x800), values past 0x10FFFF and surrogates;
  // each failure consumes only the lead byte, so decoding resumes at the next byte.
  if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
    ++i;
    return stray_byte + c;
  }
  i += static_cast<std::size_t>(extra) + 1;
  return code;
}

bool is_valid_utf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    if (is_stray(next_code_point(text, i))) return false;
  }
  return true;
}

}  // namespace zenquo
