// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language of the screens. The program's own texts come from its translations
// (zenquo_<code>.qm), the buttons of Qt's own dialogs from Qt's (qtbase_<code>.qm). The desktop's
// locale chooses, unless the player picked a language in the Settings menu: that choice belongs
// to this computer, like the screen size, and is kept beside it, never in the history file.
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "app/text_catalogue.h"

class QAbstractButton;
class QLabel;
class QWidget;

namespace zenquo {

struct SpokenLanguage {
  QString code;  // "en", "de", "es"
  QString name;  // in the language itself, as a menu shows it to someone who reads only that one
};

// The languages the program speaks, in menu order.
const QList<SpokenLanguage>& spoken_languages();

// The language `ui_languages` (the desktop's preferences, most wanted first, as
// QLocale::uiLanguages() gives them) asks for: the first the program speaks, else English.
QString desktop_language(const QStringList& ui_languages);

// Where the program's translations are looked for: beside the program, then where they are
// installed relative to it.
QStringList translation_folders();

// Reads the player's choice from `settings_file` (an INI file), or from the platform's store for
// this program when empty, and puts the language in place. Without this call the program speaks
// the desktop's language and keeps no choice.
void keep_language_preference(const QString& settings_file = QString(),
                              const QStringList& folders = translation_folders());

// The player's choice: a code, or empty to follow the desktop.
QString chosen_language();

// Keeps `code` (empty: follow the desktop) and puts it in place at once: every open window gets a
// QEvent::LanguageChange and redoes its texts.
void choose_language(const QString& code);

// The language the screens speak now.
QString language_in_use();

// A text in the language in use. Defined here, so that a module that links nothing of the game
// (the Progress chart) words its texts the same way.
inline QString screen_text(const Text& text) {
  return QCoreApplication::translate(text.context, text.source);
}

// The catalogue the rules are handed: the texts of the language in use, asked of Qt's translators
// each time, so that texts composed after a change of language come in the new one.
const TextCatalogue& screen_texts();

// The captions of a window that come from the catalogue: each is shown at once, fitted to its
// control, and shown again by again() after a change of language.
class Words {
 public:
  void keep(std::function<void()> words);
  void keep(QLabel* label, const Text& text);
  void keep(QAbstractButton* button, const Text& text);
  void keep_title(QWidget* window, const Text& text);
  void again() const;

 private:
  std::vector<std::function<void()>> all_;
};

}  // namespace zenquo
