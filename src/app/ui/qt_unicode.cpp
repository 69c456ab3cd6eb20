// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/qt_unicode.h"

#include <QChar>
#include <QString>
#include <QStringDecoder>

namespace zenquo {
namespace {

// QString::fromUtf8 drops a leading byte-order mark; in a name it must stay a character.
QString decoded(std::string_view text) {
  QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
  return decoder.decode(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
}

class QtUnicode final : public UnicodeTables {
 public:
  bool is_invisible(char32_t code) const override {
    // Format characters (category Cf) and Unicode noncharacters count as invisible.
    return QChar::category(code) == QChar::Other_Format || QChar::isNonCharacter(code);
  }
  std::string composed(std::string_view text) const override {
    return decoded(text).normalized(QString::NormalizationForm_C).toStdString();
  }
  // Decomposing before lowering and recomposing after keeps accents while dropping case. For
  // example, "É" becomes E plus an acute accent, then e plus the accent, then "é".
  std::string name_key(std::string_view text) const override {
    return decoded(text)
        .normalized(QString::NormalizationForm_D)
        .toLower()
        .normalized(QString::NormalizationForm_C)
        .toStdString();
  }
  // Each code point is folded on its own, so a fold that would need several characters is not
  // applied.
  char32_t folded(char32_t code) const override { return QChar::toCaseFolded(code); }
};

}  // namespace

const UnicodeTables& qt_unicode() {
  // One instance is built on the first call and shared by every caller after.
  static const QtUnicode tables;
  return tables;
}

}  // namespace zenquo
