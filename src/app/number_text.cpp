// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/number_text.h"

#include <cctype>

namespace zenquo {

std::string plain_number(long value) { return std::to_string(value); }

std::string signed_number(long value) {
  // A value of zero or more gets a leading blank where a negative value has its minus, so equal
  // digit counts give equal widths: 7 gives " 7" and -7 gives "-7".
  std::string text = value < 0 ? std::string() : std::string(1, ' ');
  text += std::to_string(value);
  return text;
}

double caption_value(std::string_view caption) {
  std::size_t i = 0;
  while (i < caption.size() && (caption[i] == ' ' || caption[i] == '\t')) ++i;
  bool negative = false;
  // Only one sign is taken, so "--3" stops at the second minus and reads as -0.
  if (i < caption.size() && (caption[i] == '-' || caption[i] == '+')) {
    negative = caption[i] == '-';
    ++i;
  }
  double value = 0;
  while (i < caption.size() && std::isdigit(static_cast<unsigned char>(caption[i]))) {
    value = value * 10 + (caption[i] - '0');
    ++i;
  }
  if (i < caption.size() && caption[i] == '.') {
    double scale = 0.1;
    for (++i; i < caption.size() && std::isdigit(static_cast<unsigned char>(caption[i])); ++i) {
      // Each fractional digit is weighted by a scale that shrinks tenfold, so "2.35" adds 0.3 and
      // then 0.05 to 2.
      value += (caption[i] - '0') * scale;
      scale /= 10;
    }
  }
  return negative ? -value : value;
}

}  // namespace zenquo
