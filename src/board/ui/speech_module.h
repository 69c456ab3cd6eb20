// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one door into the speech module (libzenquo_speech.so), which reads the board aloud through
// Qt TextToSpeech and the desktop's speech engine (speech-dispatcher with espeak-ng on Debian).
// The board loads it on first use, so that the program never pays for the speech libraries at
// start-up, and goes on silent when it is missing. Both sides are built from this header.
#include <QLocale>
#include <QString>
#include <functional>

#include "app/speaker.h"

namespace zenquo {

// Each utterance as it is handed to the engine, with the language it is said in.
using SpeechListener = std::function<void(const QString& text, const QLocale& locale)>;

struct SpeechEntries {
  static constexpr const char* interface_name = "read aloud";
  // A speaker over the desktop's engine, speaking the language of the screens; the caller owns
  // it. It is not available() when there is no engine; `why` then says why.
  Speaker* (*make_speaker)(QString* why);
  // The language the speaker says what follows in: the module keeps no state of the screens.
  void (*speak_in)(Speaker* speaker, const QLocale& locale);
  // Hears every utterance the speaker hands to the engine (tests, a log).
  void (*listen)(Speaker* speaker, SpeechListener listener);
};

}  // namespace zenquo
