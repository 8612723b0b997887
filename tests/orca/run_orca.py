#!/usr/bin/python3
"""Starts Orca as /usr/bin/orca would, under a process name of its own and with the
transcript module in place of speech-dispatcher, so that it neither makes a sound nor
meets (or ends) an Orca that the user runs: Orca names itself "orca", and refuses to
start while a process of that name runs, or with --replace kills it.

    run_orca.py <process name> <orca arguments...>"""

import ctypes
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import transcript_speech  # noqa: E402

sys.modules["orca.speechdispatcherfactory"] = transcript_speech
name = sys.argv[1].encode()


def own_name(_ignored):
    PR_SET_NAME = 15
    ctypes.CDLL(None).prctl(PR_SET_NAME, ctypes.c_char_p(name[:15]), 0, 0, 0)


launcher = {"__name__": "orca_launcher", "__file__": "/usr/bin/orca"}
with open("/usr/bin/orca", encoding="utf-8") as source:
    exec(compile(source.read(), "/usr/bin/orca", "exec"), launcher)
launcher["setProcessName"] = own_name
sys.argv = [sys.argv[0]] + sys.argv[2:]
sys.exit(launcher["main"]())
