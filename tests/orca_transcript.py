#!/usr/bin/python3
"""Drives the running unitconverter by keyboard with Orca listening, and compares what
Orca says with a table of expected rows. Run by check_orca.sh inside Xvfb, a window
manager and a private session bus with the accessibility bus started.

    orca_transcript.py <unitconverter> <sandbox folder>

Orca runs under a name of its own with a speech module that writes each text it would
speak, timestamped, to a transcript. For each step the keys are pressed, and the rows
of the step must then be said, in their order, within a deadline; rows that Orca says
besides them (a key's echo, a window's title) are allowed. Every wait is bounded."""

import os
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
# Generous for a loaded machine: Orca starts in a few seconds, and says each step's rows
# well under a second after its keys when idle. A failing run of every step still ends
# inside the ctest time limit.
TIMEOUT = 30.0
STEP_TIMEOUT = 8.0
# Time for Orca to finish speaking after the last row of a step that it is expected to
# say, so that its tail does not count towards the next step.
SETTLE = 1.0

# (what the step shows, keys, rows Orca says in that order, rows it must not say). Keys
# are xdotool's names. A row ending in "..." stands for any row that begins with it.
WINDOW = "Quillmore Unit Converter 3.5 frame."
STEPS = [
    ("the window opens, focus on Convert", [], [WINDOW, "Конвертировать push button."], []),
    ("Tab to the target list", ["Tab"], ["В:", "Метр.", "не выбрано radio button"], []),
    ("a unit chosen by arrow", ["Down"], ["В:", "Миллиметр.", "выбрано radio button"], []),
    ("Tab to the source list", ["Tab"], ["Из:", "Метр.", "не выбрано radio button"], []),
    ("a unit chosen by Space", ["space"], ["выбрано"], []),
    ("Tab past the result to the quantity", ["Tab", "Tab"],
     ["Результат только для чтения text.", "Количество величин text."], []),
    ("a result, with its unit", ["2"], ["notification 2000 Миллиметр."], []),
    # A result too wide for its box: read once from the box, not again as a description
    # (the whole value is also the box's tool tip for the mouse).
    ("a result too wide for its box", list("1234567890123456789012"),
     ["notification 2..."], []),
    ("the wide result, said once", ["shift+Tab"], ["Результат только для чтения text."],
     ["2.12345678901235E+25.", "2,12345678901235E+25."]),
    ("back to the quantity, the result as before", ["Tab", "End"] + ["BackSpace"] * 22,
     ["Количество величин text.", "notification 2000 Миллиметр."], []),
    ("round to Convert", ["Tab"], ["Конвертировать push button."], []),
    # The result box keeps its text; the result is said all the same.
    ("Convert asked again", ["space"], ["notification 2000 Миллиметр."], []),
    ("back to the quantity", ["shift+Tab"], ["Количество величин text."], []),
    ("a category change from the quantity box", ["ctrl+Next"], ["notification Масса."], []),
    ("back to Длина", ["ctrl+Prior"], ["notification Длина."], []),
    ("back to the source list", ["shift+Tab", "shift+Tab"], ["Из:", "Метр."], []),
    ("a unit of the source list", ["Down"], ["Из:", "Миллиметр.", "выбрано radio button"], []),
    # The focused button now holds another unit, which is said.
    ("a category change from a unit", ["ctrl+Prior"], ["notification Углы. Из: Радиан."], []),
    ("on to Давление", ["ctrl+Next"] * 5, ["notification Давление. Из: Килопаскаль."], []),
    ("Давление's last unit", ["Up", "Up"], ["Из:", "Метр ртутного столба."], []),
    # Радиоактивность has three units: the focus stays in the list, on its first.
    ("a category change that hides the focused unit", ["ctrl+Next"],
     ["notification Радиоактивность. Из: Кюри."], [WINDOW, "Результат только для чтения text."]),
    ("the target list's last unit", ["shift+Tab", "Up"], ["В:", "Резерфорд.", "выбрано radio button"], []),
    ("the same from the target list", ["ctrl+Prior"], ["notification Давление. В: Мегапаскаль."], []),
    ("the target list's last unit again", ["Up", "Up", "Up"],
     ["В:", "Метр ртутного столба."], []),
    ("hidden from the target list", ["ctrl+Next"], ["notification Радиоактивность. В: Кюри."],
     ["Из:", "Конвертировать push button."]),
    ("Convert with no unit chosen: the error box", ["shift+Tab", "space"],
     ["alert Quillmore Unit Converter 3.5.", "Выберите величины для конвертирования!",
      "OK push button."], []),
    ("the error box closes", ["Return"], [WINDOW, "Конвертировать push button."], []),
    ("the settings panel", ["ctrl+comma"],
     ["Общие: panel.", "Поверх всех окон check box не отмечено."], []),
    ("the settings panel closes", ["Escape"], ["Конвертировать push button."], []),
    ("About", ["F1"], ["О программе dialog Version 3.5...", "Ok push button."], []),
    ("About closes", ["Return"], [WINDOW], []),
    # The menu keeps Orca's focus: no frame is read over its first item.
    ("the F10 menu", ["F10"], ["Посетить домашнюю страничку."], [WINDOW]),
    ("the menu closes", ["Escape"], [WINDOW], []),
]


FAILURES = []


def fail(message, transcript=None):
    print("FAIL: " + message, file=sys.stderr)
    if transcript is not None:
        print("transcript:", file=sys.stderr)
        for stamp, text in transcript.rows():
            print("  %.3f %s" % (stamp, text), file=sys.stderr)
    sys.exit(1)


def said(text, row):
    return text.startswith(row[:-3]) if row.endswith("...") else text == row


class Transcript:
    def __init__(self, path):
        self.path = path
        self.seen = 0  # rows already matched or passed over

    def rows(self):
        try:
            with open(self.path, encoding="utf-8") as lines:
                return [(float(line.split("\t", 1)[0]), line.rstrip("\n").split("\t", 1)[1])
                        for line in lines if "\t" in line and line.endswith("\n")]
        except FileNotFoundError:
            return []

    def expect(self, wanted, what):
        """Waits until the rows in `wanted` have been said, in order, after the rows
        already seen."""
        deadline = time.monotonic() + STEP_TIMEOUT
        while True:
            rows = self.rows()
            position = self.seen
            missing = list(wanted)
            for index in range(self.seen, len(rows)):
                if missing and said(rows[index][1], missing[0]):
                    missing.pop(0)
                    position = index + 1
            if not missing:
                self.seen = position
                return True
            if time.monotonic() > deadline:
                FAILURES.append("%s: Orca never said %r" % (what, missing[0]))
                print("FAIL: " + FAILURES[-1], flush=True)
                return False
            time.sleep(0.05)

    def settle(self, forbidden=(), what="", since=None):
        """Waits until Orca has been quiet for SETTLE seconds, then passes over what it
        said, which must hold none of the rows in `forbidden`."""
        deadline = time.monotonic() + STEP_TIMEOUT
        count = -1
        quiet_since = time.monotonic()
        while time.monotonic() < deadline:
            rows = self.rows()
            if len(rows) != count:
                count = len(rows)
                quiet_since = time.monotonic()
            elif time.monotonic() - quiet_since >= SETTLE:
                break
            time.sleep(0.05)
        rows = self.rows()
        for stamp, text in rows[self.seen if since is None else since:]:
            if any(said(text, row) for row in forbidden):
                FAILURES.append("%s: Orca also said %r" % (what, text))
                print("FAIL: " + FAILURES[-1], flush=True)
                return False
        self.seen = max(self.seen, len(rows))
        return True


def key(*names):
    subprocess.run(["xdotool", "key", "--clearmodifiers", "--delay", "150"] + list(names),
                   check=True, timeout=TIMEOUT)


def wait_for_window():
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "Quillmore"],
                               capture_output=True, text=True, timeout=TIMEOUT)
        if found.returncode == 0 and found.stdout.strip():
            return
        time.sleep(0.1)
    fail("the main window never showed")


def main():
    program, sandbox = sys.argv[1], sys.argv[2]
    path = os.path.join(sandbox, "transcript.txt")
    # Orca's own messages in Russian (Python's gettext reads LANGUAGE whatever the
    # locale), the role names from the C library's catalogues in English (it ignores
    # LANGUAGE under the C locale): the same rows whichever locales the machine has.
    env = dict(os.environ, UC_ORCA_TRANSCRIPT=path, LANGUAGE="ru", LANG="C", GTK_A11Y="none")
    for name in ("LC_ALL", "LC_MESSAGES"):
        env.pop(name, None)
    orca = subprocess.Popen(
        [sys.executable, os.path.join(HERE, "orca", "run_orca.py"), "uc-orca-test",
         "--user-prefs", os.path.join(sandbox, "orca"),
         "--debug-file", os.path.join(sandbox, "orca-debug.log")],
        env=env, stdout=subprocess.DEVNULL, stderr=subprocess.STDOUT)
    app = None
    transcript = Transcript(path)
    try:
        # Orca greets the user once it listens.
        deadline = time.monotonic() + TIMEOUT
        while not transcript.rows():
            if orca.poll() is not None:
                fail("Orca exited with %d before it spoke" % orca.returncode)
            if time.monotonic() > deadline:
                fail("Orca never spoke", transcript)
            time.sleep(0.1)
        transcript.settle()
        app_env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        app_env.pop("WAYLAND_DISPLAY", None)
        app = subprocess.Popen([program], env=app_env)
        wait_for_window()
        for what, keys, rows, forbidden in STEPS:
            since = transcript.seen
            if keys:
                key(*keys)
            # A failed step is reported and the next one tried: one run shows them all.
            if transcript.expect(rows, what) & transcript.settle(forbidden, what, since):
                print("ok: %s: %s" % (what, " | ".join(rows)), flush=True)
        if FAILURES:
            fail("%d of %d steps" % (len(FAILURES), len(STEPS)), transcript)
        if os.environ.get("UC_ORCA_SHOW"):  # the transcript of a passing run too
            for stamp, text in transcript.rows():
                print("  %.3f %s" % (stamp, text))
    finally:
        for process in (app, orca):
            if process is None:
                continue
            process.terminate()
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait(timeout=10)


if __name__ == "__main__":
    main()
