// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules' texts, colours and fonts as Qt takes them. Inline, so that the modules loaded at run
// time, which link nothing of the game, share them too.
#include <QColor>
#include <QFont>
#include <QString>
#include <string>

#include "app/colour.h"

namespace zenquo {

// The rules' texts are UTF-8.
inline QString to_qstring(const std::string& text) { return QString::fromStdString(text); }

inline QColor to_qcolor(Rgb colour) { return QColor(colour.red, colour.green, colour.blue); }

// `family` is one of the font names the screens are designed in, plain ASCII.
inline QFont make_font(const char* family, int points, bool bold, bool italic = false) {
  QFont font(QString::fromLatin1(family), points);
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

}  // namespace zenquo
