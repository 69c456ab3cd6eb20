// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A language 40 % longer than English, for checking that every text still fits: each word grows
// by 40 % of its letters (rounded up), so a sentence can still wrap between its words. Numbered
// arguments, numbers, blanks and the signs of formulas stay as they are, so templates fill and
// read as before.
#include <QChar>
#include <QString>
#include <QTranslator>
#include <cmath>

namespace zenquo {

inline QString longer_by_two_fifths(const QString& source) {
  QString out;
  out.reserve(source.size() * 2);
  qsizetype i = 0;
  while (i < source.size()) {
    if (source[i] == QLatin1Char('%') && i + 1 < source.size() && source[i + 1].isDigit()) {
      out += source.mid(i, 2);
      i += 2;
      continue;
    }
    if (!source[i].isLetter()) {
      out += source[i++];
      continue;
    }
    qsizetype end = i;
    while (end < source.size() && source[end].isLetter()) ++end;
    const QString word = source.mid(i, end - i);
    out += word;
    const auto extra = static_cast<qsizetype>(std::ceil(0.4 * static_cast<double>(word.size())));
    for (qsizetype k = 0; k < extra; ++k) out += word[k % word.size()].toLower();
    i = end;
  }
  return out;
}

class PseudoLanguage final : public QTranslator {
 public:
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char* disambiguation = nullptr,
                    int n = -1) const override {
    Q_UNUSED(context);
    Q_UNUSED(disambiguation);
    Q_UNUSED(n);
    if (source == nullptr || *source == '\0') return {};
    return longer_by_two_fifths(QString::fromUtf8(source));
  }
};

}  // namespace zenquo
