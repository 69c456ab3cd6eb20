// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board's speaker: the speech module (board/ui/speech_module.h), loaded the first time the
// board asks whether it can read aloud. Without the module or without a speech engine it stays
// silent and says why once on the error stream.
#include <QLocale>
#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "app/speaker.h"

namespace zenquo {

struct SpeechEntries;

class BoardSpeaker final : public Speaker {
 public:
  // `module_path`: the module, relative to the program's folder.
  explicit BoardSpeaker(std::string module_path);
  ~BoardSpeaker() override;

  bool available() const override;
  // Said in the language of the screens at that moment: the player may have changed it.
  void say(const std::string& text) override;
  // Whether the speech module lies where the program looks for it, without loading it; once it
  // has been loaded, whether it can speak. The board offers its Read aloud button only then.
  bool installed() const;
  // Hears every utterance handed to the engine, with its language (tests).
  void listen(std::function<void(const QString& text, const QLocale& locale)> listener);
  // Why nothing can be said; empty when the speaker is available.
  QString why_silent() const;

  // The one speaker of the program's boards.
  static BoardSpeaker& shared();

 private:
  void load() const;
  std::string module_path_;
  mutable bool tried_ = false;
  mutable const SpeechEntries* module_ = nullptr;
  mutable std::unique_ptr<Speaker> speaker_;
  mutable QString why_;
};

}  // namespace zenquo
