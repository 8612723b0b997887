"""A speech module for Orca that says nothing aloud: every text Orca would speak is
written as one line, "<seconds since the epoch>\t<text>", to the file that
$UC_ORCA_TRANSCRIPT names. Orca loads it in place of its speech-dispatcher module."""

import os
import time

from orca import speechserver


class SpeechServer(speechserver.SpeechServer):
    _active = None

    @staticmethod
    def getFactoryName():
        return "transcript"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer._server()]

    @staticmethod
    def getSpeechServer(info=None):
        return SpeechServer._server()

    @staticmethod
    def shutdownActiveServers():
        if SpeechServer._active is not None:
            SpeechServer._active.shutdown()

    @staticmethod
    def _server():
        if SpeechServer._active is None:
            SpeechServer._active = SpeechServer()
        return SpeechServer._active

    def __init__(self):
        super().__init__()
        # Line-buffered, so that the test reads each row as soon as it is said.
        self._file = open(os.environ["UC_ORCA_TRANSCRIPT"], "a", buffering=1,
                          encoding="utf-8")

    def getInfo(self):
        return ["transcript", "transcript"]

    def getVoiceFamilies(self):
        return []

    def _write(self, text):
        text = " ".join(str(text).split())
        if text and not self._file.closed:
            self._file.write("%.3f\t%s\n" % (time.time(), text))

    def speak(self, text=None, acss=None, interrupt=True):
        if text is not None:
            self._write(text)

    def speakCharacter(self, character, acss=None):
        self._write(character)

    def sayAll(self, utteranceIterator, progressCallback):
        for context, _acss in utteranceIterator:
            self._write(context.utterance)

    def shutdown(self):
        if not self._file.closed:
            self._file.close()
