#!/usr/bin/python3
"""Drives the running unitconverter by keyboard and checks what a screen reader hears of
it over AT-SPI. Run by check_atspi_events.sh inside Xvfb, a window manager and a private
session bus with the accessibility bus started; the program is started here.

    atspi_events.py <unitconverter>

It checks that:
  - every unit button is labelled by its list's frame, "Из:" or "В:";
  - a conversion shows a notification that carries the result;
  - a category change gives object:state-changed:selected on the new item (and takes
    it from the old one) and shows a notification that carries the category;
  - the keyboard focus stays where it was while the notifications speak;
  - a category change that hides the focused unit leaves the focus in the same list, on
    its first unit, and a category change under a focused unit says the unit's new name.

Every wait polls the GLib main loop up to a deadline: nothing sleeps a fixed time."""

import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
import pyatspi
from gi.repository import Atspi, GLib

# Generous for a loaded machine; a passing run takes a few seconds.
TIMEOUT = 30.0

EVENTS = []


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    subprocess.run(["sh", "-c", "xprop -root _NET_ACTIVE_WINDOW; xdotool getwindowfocus getwindowname; xdotool search --name Quillmore"])

    if EVENTS:
        print("events seen:", file=sys.stderr)
        for event in EVENTS:
            print("  %s" % (event,), file=sys.stderr)
    sys.exit(1)


def pump_until(condition, what, timeout=TIMEOUT):
    """Runs the main loop until condition() returns something true, and returns it."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + timeout
    # Wakes the loop now and then, so that conditions that no event reports are seen too.
    ticker = GLib.timeout_add(50, lambda: True)
    try:
        while True:
            found = condition()
            if found:
                return found
            if time.monotonic() > deadline:
                fail("timed out waiting for " + what)
            context.iteration(True)
    finally:
        GLib.source_remove(ticker)


def note(event):
    source = event.source
    try:
        role = source.getRole()
        name = source.name
    except Exception:  # a source gone by now
        role, name = None, None
    EVENTS.append((event.type, role, name, event.detail1))


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def find_application(name):
    def found():
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == name:
                return app
        return None

    return pump_until(found, "the application %r on the accessibility bus" % name)


def focused(app):
    for node in walk(app):
        if node.getState().contains(pyatspi.STATE_FOCUSED):
            return node
    return None


def label_of(node):
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            return relation.getTarget(0).name
    return None


def key(*names):
    subprocess.run(["xdotool", "key", "--clearmodifiers"] + list(names), check=True)


def seen(kind, role, name, detail1):
    return any(event == (kind, role, name, detail1) for event in EVENTS)


def expect(kind, role, name, detail1, what):
    pump_until(lambda: seen(kind, role, name, detail1), what)


def check_unit_buttons(app):
    labels = {}
    for node in walk(app):
        if node.getRole() == pyatspi.ROLE_RADIO_BUTTON:
            labels.setdefault(label_of(node), []).append(node.name)
    if set(labels) != {"Из:", "В:"}:
        fail("unit buttons labelled by %r, wanted 'Из:' and 'В:'" % sorted(labels, key=str))
    if labels["Из:"] != labels["В:"] or len(labels["Из:"]) != 20:
        fail("the two lists differ: %r" % labels)


def tab_to(app, wanted, what):
    """Presses Tab until the focus is on a node for which wanted(node) holds."""
    for _ in range(12):
        node = pump_until(lambda: focused(app), "a focused control")
        if wanted(node):
            return node
        before = node
        key("Tab")
        pump_until(lambda: focused(app) not in (None, before), "the focus to move on")
    fail("Tab never reached " + what)


def main():
    program = sys.argv[1]
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    env.pop("WAYLAND_DISPLAY", None)
    for kind in (
        "object:state-changed:selected",
        "object:state-changed:showing",
        "object:state-changed:focused",
        "object:property-change:accessible-name",
    ):
        pyatspi.Registry.registerEventListener(note, kind)
    process = subprocess.Popen([program], env=env)
    try:
        app = find_application("org.quillmore.UnitConverter")
        # Every question goes to the program: a kept answer may predate the event that
        # changed it, as when the window became active before the first look.
        app.set_cache_mask(Atspi.Cache.NONE)
        def active_frame():
            for window in app:
                if window is not None and window.getState().contains(pyatspi.STATE_ACTIVE):
                    return window
            return None

        frame = pump_until(active_frame, "the main window to be active")
        print("window:", frame.name)

        check_unit_buttons(app)
        print("ok: every unit button is labelled by its list's frame")

        # A conversion by keyboard only: Миллиметр in the target list, Метр in the source
        # list, then 2 in the quantity box.
        tab_to(app, lambda n: n.getRole() == pyatspi.ROLE_RADIO_BUTTON and label_of(n) == "В:",
               "the target list")
        key("Down")
        pump_until(lambda: focused(app).name == "Миллиметр", "Миллиметр to take the focus")
        tab_to(app, lambda n: n.getRole() == pyatspi.ROLE_RADIO_BUTTON and label_of(n) == "Из:",
               "the source list")
        key("space")
        quantity = tab_to(app, lambda n: n.name == "Количество величин", "the quantity box")
        EVENTS.clear()
        key("2")
        expect("object:state-changed:showing", pyatspi.ROLE_NOTIFICATION, "2000 Миллиметр", 1,
               "a notification of the result 2000 Миллиметр")
        print("ok: the conversion shows a notification of its result")

        # Category changes from the keyboard, the focus staying in the quantity box.
        key("ctrl+Next")
        expect("object:state-changed:selected", pyatspi.ROLE_LIST_ITEM, "Масса", 1,
               "Масса to become selected")
        expect("object:state-changed:showing", pyatspi.ROLE_NOTIFICATION, "Масса", 1,
               "a notification of the category Масса")
        if not seen("object:state-changed:selected", pyatspi.ROLE_LIST_ITEM, "Длина", 0):
            fail("Длина did not let go of the selection")
        print("ok: Ctrl+PgDown selects Масса and announces it")
        key("ctrl+Prior")
        expect("object:state-changed:showing", pyatspi.ROLE_NOTIFICATION, "Длина", 1,
               "a notification of the category Длина")
        expect("object:state-changed:selected", pyatspi.ROLE_LIST_ITEM, "Длина", 1,
               "Длина to become selected again")
        if focused(app) != quantity:
            fail("the focus moved to %r" % (focused(app).name,))
        if any(e[0] == "object:state-changed:focused" and e[3] == 1 for e in EVENTS):
            fail("an announcement moved the focus")
        print("ok: Ctrl+PgUp back to Длина; the focus never moved")

        # Давление's last unit (slot 7) focused in each list in turn; Радиоактивность,
        # next, has three units, and the focus has to stay in the list.
        for _ in range(4):
            key("ctrl+Next")
        expect("object:state-changed:showing", pyatspi.ROLE_NOTIFICATION, "Давление", 1,
               "a notification of the category Давление")
        for caption in ("В:", "Из:"):
            tab_to(app, lambda n: n.getRole() == pyatspi.ROLE_RADIO_BUTTON
                          and label_of(n) == caption, "the list " + caption)
            key("Up")
            pump_until(lambda: focused(app).name == "Метр ртутного столба",
                       "Метр ртутного столба in %s to take the focus" % caption)
            EVENTS.clear()
            key("ctrl+Next")
            expect("object:state-changed:showing", pyatspi.ROLE_NOTIFICATION,
                   "Радиоактивность. %s Кюри" % caption, 1,
                   "a notification of Радиоактивность and the focused Кюри in " + caption)
            node = pump_until(lambda: focused(app), "a focused control")
            if node.getRole() != pyatspi.ROLE_RADIO_BUTTON or label_of(node) != caption \
                    or node.name != "Кюри":
                fail("the focus left the list %s for %r (%s)" % (
                    caption, node.name, node.getRoleName()))
            print("ok: a category that hides the focused unit leaves the focus on Кюри in "
                  + caption)
            key("ctrl+Prior")
            expect("object:state-changed:showing", pyatspi.ROLE_NOTIFICATION,
                   "Давление. %s Паскаль" % caption, 1,
                   "a notification of Давление and the focused Паскаль in " + caption)
        print("ok: a category change under a focused unit says the unit")
    finally:
        process.terminate()
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()


if __name__ == "__main__":
    main()
