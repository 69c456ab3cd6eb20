// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The speech module: the only part of the game that links Qt TextToSpeech.
#include "board/ui/speech_module.h"

#include <QTextToSpeech>
#include <memory>

#include "app/program_module.h"

namespace zenquo {
namespace {

// A Speaker over one QTextToSpeech engine; when no engine can be made, speech_ stays null,
// available() is false and say() does nothing.
class TextToSpeechSpeaker final : public Speaker {
 public:
  // `why` may be null and is written only on failure: no engine listed, or the chosen engine in
  // its Error state right after construction, which is then dropped.
  explicit TextToSpeechSpeaker(QString* why) {
    // speech-dispatcher is Debian's way to espeak-ng and the other synthesizers; the first
    // engine Qt finds otherwise.
    const QStringList engines = QTextToSpeech::availableEngines();
    if (engines.isEmpty()) {
      if (why != nullptr) *why = QStringLiteral("no speech engine is installed");
      return;
    }
    const QString engine = engines.contains(QStringLiteral("speechd")) ? QStringLiteral("speechd") : engines.first();
    speech_ = std::make_unique<QTextToSpeech>(engine);
    if (speech_->state() == QTextToSpeech::Error) {
      if (why != nullptr) *why = speech_->errorString();
      speech_.reset();
    }
  }

  bool available() const override { return speech_ != nullptr && speech_->state() != QTextToSpeech::Error; }

  void say(const std::string& text) override {
    if (!available()) return;
    // Only a change of language resets the engine's locale; a locale of the same language with
    // another country leaves it as it is.
    if (speech_->locale().language() != locale_.language()) speech_->setLocale(locale_);
    const QString words = QString::fromStdString(text);
    if (listener_) listener_(words, locale_);
    // Any utterance still playing is stopped before the new one is handed over.
    speech_->stop();
    speech_->say(words);
  }

  void listen(SpeechListener listener) { listener_ = std::move(listener); }
  void speak_in(const QLocale& locale) { locale_ = locale; }

 private:
  // English until speak_in() is first called.
  QLocale locale_{QLocale::English};
  std::unique_ptr<QTextToSpeech> speech_;
  SpeechListener listener_;
};

// A speaker is returned even when no engine could be made; it is then not available(). The caller
// owns it.
Speaker* make_speaker(QString* why) { return new TextToSpeechSpeaker(why); }

// The static_cast holds only for speakers made by make_speaker above.
void speak_in(Speaker* speaker, const QLocale& locale) {
  static_cast<TextToSpeechSpeaker*>(speaker)->speak_in(locale);
}

void listen(Speaker* speaker, SpeechListener listener) {
  static_cast<TextToSpeechSpeaker*>(speaker)->listen(std::move(listener));
}

}  // namespace
}  // namespace zenquo

// The three entries stand in the order SpeechEntries declares its fields.
ZENQUO_MODULE_TABLE(zenquo::SpeechEntries, zenquo::make_speaker, zenquo::speak_in, zenquo::listen)
