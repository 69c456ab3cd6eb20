# SPDX-FileCopyrightText: The Zenquo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A speech server for Orca that makes no sound but writes down what it is given to say. Orca
decides what to say exactly as it does with a synthesizer (and logs it as "SPEECH OUTPUT" in its
debug file); this server writes each utterance, a line each, to the file named by
ZENQUO_SPEECH_FILE as it arrives, so the test machine needs neither a speech daemon nor an audio
device. Orca loads it by the module name in its settings (speechServerFactory), found on
PYTHONPATH."""
import os

from orca import speechserver


class SpeechServer(speechserver.SpeechServer):
    _server = None

    @staticmethod
    def getFactoryName():
        return "silent"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer.getSpeechServer()]

    @staticmethod
    def getSpeechServer(info=None):
        if SpeechServer._server is None:
            SpeechServer._server = SpeechServer()
        return SpeechServer._server

    @staticmethod
    def shutdownActiveServers():
        SpeechServer._server = None

    def __init__(self):
        super().__init__()
        self._out = open(os.environ["ZENQUO_SPEECH_FILE"], "a", encoding="utf-8")

    def _say(self, text):
        self._out.write(" ".join(str(text).split()) + "\n")
        self._out.flush()

    def getInfo(self):
        return ["silent", "silent"]

    def getVoiceFamilies(self):
        return []

    def speak(self, text=None, acss=None, interrupt=True):
        if text:
            self._say(text)

    def speakCharacter(self, character, acss=None):
        self._say(character)

    def speakKeyEvent(self, event, acss=None):
        self._say(event.getKeyName())

    def sayAll(self, utteranceIterator, progressCallback):
        for context, _acss in utteranceIterator:
            self._say(context.utterance)
