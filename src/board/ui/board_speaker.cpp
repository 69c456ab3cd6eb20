// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Kept apart from the speech module itself: whatever links this file must not link Qt
// TextToSpeech.
#include "board/ui/board_speaker.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

#include "app/program_module.h"
#include "app/ui/language.h"
#include "board/ui/speech_module.h"

namespace zenquo {

BoardSpeaker::BoardSpeaker(std::string module_path) : module_path_(std::move(module_path)) {}

BoardSpeaker::~BoardSpeaker() = default;

// One speaker serves the whole program; it is built on the first call from the module path fixed
// at build time, then reused.
BoardSpeaker& BoardSpeaker::shared() {
  static BoardSpeaker speaker(ZENQUO_SPEECH_MODULE_FROM_PROGRAM);
  return speaker;
}

// Runs at most once, because tried_ is set before anything is loaded, so a failure is never
// retried and its reason is printed only once; why_ gets the reason from the loader or from
// make_speaker, or a stock one when the engine does not answer.
void BoardSpeaker::load() const {
  if (tried_) return;
  tried_ = true;
  std::string error;
  const SpeechEntries* module = load_program_module<SpeechEntries>(module_path_.c_str(), &error);
  if (module == nullptr) {
    why_ = QString::fromStdString(error);
  } else {
    module_ = module;
    speaker_.reset(module->make_speaker(&why_));
    if (!speaker_->available() && why_.isEmpty()) why_ = QStringLiteral("the speech engine does not answer");
  }
  if (!why_.isEmpty()) std::fprintf(stderr, "zenquo: the board cannot be read aloud: %s\n", qPrintable(why_));
}

bool BoardSpeaker::available() const {
  load();
  return speaker_ != nullptr && speaker_->available();
}

// The locale is set from the language in use before each utterance, so a language change applies
// from the next say.
void BoardSpeaker::say(const std::string& text) {
  if (!available()) return;
  module_->speak_in(speaker_.get(), QLocale(language_in_use()));
  speaker_->say(text);
}

// With no working speaker the listener is dropped and never called.
void BoardSpeaker::listen(std::function<void(const QString& text, const QLocale& locale)> listener) {
  if (available()) module_->listen(speaker_.get(), std::move(listener));
}

bool BoardSpeaker::installed() const {
  // Once loaded, a speaker without an engine counts as none.
  if (tried_) return speaker_ != nullptr && speaker_->available();
  // Before any load, only checks that a file exists at the module path under the program's
  // directory.
  return QFileInfo(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                   QString::fromStdString(module_path_))
      .isFile();
}

// May trigger the one load; an empty result means the board can be read aloud.
QString BoardSpeaker::why_silent() const { return available() ? QString() : why_; }

}  // namespace zenquo
