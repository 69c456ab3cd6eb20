// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/language.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

#include "app/ui/settings_file.h"
#include "app/ui/text_fit.h"

namespace zenquo {

namespace {

const QString language_key = QStringLiteral("screen/language");

// in_use is the language whose translators are installed, which can differ from chosen: chosen is
// empty to follow the desktop, and in_use falls back to "en" when no translation file loads.
struct LanguageState {
  std::unique_ptr<ComputerSettings> store;
  QStringList folders;
  QString chosen;
  QString in_use = QStringLiteral("en");
  std::unique_ptr<QTranslator> program;
  std::unique_ptr<QTranslator> qt_dialogs;
};

// Function-local static, built on first use, so every function here shares one state.
LanguageState& state() {
  static LanguageState s;
  return s;
}

// Exact, case-sensitive match against the codes of spoken_languages().
bool speaks(const QString& code) {
  for (const SpokenLanguage& l : spoken_languages())
    if (l.code == code) return true;
  return false;
}

// Takes the translators of the language before away and puts those of `code` in place. Qt tells
// every window of each change.
void install(const QString& code) {
  LanguageState& s = state();
  // Both translators are taken out of the application before the pointers that own them are reset.
  if (s.program) QCoreApplication::removeTranslator(s.program.get());
  if (s.qt_dialogs) QCoreApplication::removeTranslator(s.qt_dialogs.get());
  s.program.reset();
  s.qt_dialogs.reset();
  // Set to English before loading, so that a failed load below leaves in_use telling the truth.
  s.in_use = QStringLiteral("en");
  // English needs no translator; removing one has already told every window.
  if (code == QStringLiteral("en")) return;
  auto program = std::make_unique<QTranslator>();
  bool found = false;
  // The first folder holding zenquo_<code> wins; none at all leaves the program in English.
  for (const QString& folder : s.folders) {
    if (program->load(QStringLiteral("zenquo_") + code, folder)) {
      found = true;
      break;
    }
  }
  if (!found) return;
  auto qt_dialogs = std::make_unique<QTranslator>();
  // Qt's own dialog texts are optional: the program's translation is installed whether or not
  // these load.
  if (qt_dialogs->load(QStringLiteral("qtbase_") + code,
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(qt_dialogs.get());
    s.qt_dialogs = std::move(qt_dialogs);
  }
  QCoreApplication::installTranslator(program.get());
  s.program = std::move(program);
  s.in_use = code;
}

// Example: chosen empty and the desktop's languages ["fr-FR", "es-ES"] give "es"; chosen "de"
// gives "de".
QString wanted(const QString& chosen) {
  return chosen.isEmpty() ? desktop_language(QLocale::system().uiLanguages()) : chosen;
}

class ScreenTexts final : public TextCatalogue {
 public:
  // Looked up on every call, so text composed after a language change comes in the new one.
  std::string text(const Text& text) const override { return screen_text(text).toStdString(); }
  bool brackets_negative_operands() const override {
    return zenquo::brackets_negative_operands(language_in_use().toStdString());
  }
};

}  // namespace

const QList<SpokenLanguage>& spoken_languages() {
  static const QList<SpokenLanguage> languages{
      {QStringLiteral("en"), QStringLiteral("English")},
      {QStringLiteral("de"), QStringLiteral("Deutsch")},
      {QStringLiteral("es"), QString::fromUtf8("Espa\u00f1ol")},
  };
  return languages;
}

QString desktop_language(const QStringList& ui_languages) {
  for (const QString& tag : ui_languages) {
    // Keeps only the primary subtag, lower-cased: "de-CH" and "pt_BR" become "de" and "pt".
    const QString code = tag.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
    if (speaks(code)) return code;
  }
  return QStringLiteral("en");
}

QStringList translation_folders() {
  const QDir program_dir(QCoreApplication::applicationDirPath());
  return {program_dir.filePath(QStringLiteral("translations")),
          QDir::cleanPath(program_dir.filePath(QStringLiteral("../share/zenquo/translations")))};
}

void keep_language_preference(const QString& settings_file, const QStringList& folders) {
  LanguageState& s = state();
  s.store = std::make_unique<ComputerSettings>(settings_file);
  s.folders = folders;
  const QString kept = s.store->value(language_key).toString();
  // A stored code the program no longer speaks counts as no choice, so the desktop decides.
  s.chosen = speaks(kept) ? kept : QString();
  install(wanted(s.chosen));
}

QString chosen_language() { return state().chosen; }

void choose_language(const QString& code) {
  LanguageState& s = state();
  // An unknown code becomes empty, which removes the stored key. Without a store
  // (keep_language_preference never called) the choice is used but not kept.
  s.chosen = speaks(code) ? code : QString();
  if (s.store) {
    if (s.chosen.isEmpty())
      s.store->remove(language_key);
    else
      s.store->set_value(language_key, s.chosen);
  }
  install(wanted(s.chosen));
}

QString language_in_use() { return state().in_use; }

const TextCatalogue& screen_texts() {
  static const ScreenTexts texts;
  return texts;
}

void Words::keep(std::function<void()> words) {
  // Runs once at once, then is kept; again() replays every kept caption in the order given.
  words();
  all_.push_back(std::move(words));
}

void Words::keep(QLabel* label, const Text& text) {
  // The label's pointer is captured as it is, so again() must not run after the label is gone.
  keep([label, text] {
    label->setText(screen_text(text));
    fit_text(label);
  });
}

void Words::keep(QAbstractButton* button, const Text& text) {
  keep([button, text] {
    button->setText(screen_text(text));
    fit_text(button);
  });
}

void Words::keep_title(QWidget* window, const Text& text) {
  keep([window, text] { window->setWindowTitle(screen_text(text)); });
}

void Words::again() const {
  for (const auto& words : all_) words();
}

}  // namespace zenquo
