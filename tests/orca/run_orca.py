#!/usr/bin/python3
"""Starts Orca as /usr/bin/orca would, under a process name of its own and with the
transcript module in place of speech-dispatcher, so that it makes no sound and stays
apart from an Orca that the user runs: Orca names itself "orca", refuses to start while
another process of that name runs, and with --replace kills it.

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
# This copy listens on the test's private bus only: an Orca that the user runs is no
# reason to stay away, and --replace is never passed, so none is ended.
launcher["otherOrcas"] = lambda: []
sys.argv = [sys.argv[0]] + sys.argv[2:]
sys.exit(launcher["main"]())
