#!/usr/bin/python3
"""Prints the accessible tree of the running unitconverter as a screen reader sees it
through AT-SPI: role, name, description, the states that matter, and the actions with
their keys. With --press NAME it first runs the "press" action of the first object of
that name, then prints the tree again."""

import sys
import time

import pyatspi

STATES = {
    pyatspi.STATE_SELECTED: "selected",
    pyatspi.STATE_SELECTABLE: "selectable",
    pyatspi.STATE_FOCUSABLE: "focusable",
    pyatspi.STATE_FOCUSED: "focused",
    pyatspi.STATE_CHECKED: "checked",
    pyatspi.STATE_HAS_POPUP: "has-popup",
    pyatspi.STATE_EDITABLE: "editable",
    pyatspi.STATE_READ_ONLY: "read-only",
}


def find_application(name, seconds=20):
    deadline = time.time() + seconds
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == name:
                return app
        time.sleep(0.25)
    sys.exit(f"no application {name!r} on the accessibility bus")


def describe(node):
    parts = [node.getRoleName()]
    localized = node.getLocalizedRoleName()
    if localized and localized != node.getRoleName():
        parts.append(f"({localized})")
    parts.append(repr(node.name))
    if node.description:
        parts.append(f"description={node.description!r}")
    states = node.getState()
    shown = [label for state, label in STATES.items() if states.contains(state)]
    if not states.contains(pyatspi.STATE_SHOWING):
        shown.append("not-showing")
    if shown:
        parts.append("[" + " ".join(shown) + "]")
    try:
        action = node.queryAction()
        names = []
        for i in range(action.nActions):
            key = action.getKeyBinding(i)
            names.append(action.getName(i) + (f"({key})" if key else ""))
        if names:
            parts.append("actions: " + ", ".join(names))
    except NotImplementedError:
        pass
    return " ".join(parts)


def dump(node, depth=0, out=sys.stdout):
    out.write("  " * depth + describe(node) + "\n")
    for child in node:
        if child is not None:
            dump(child, depth + 1, out)


def find(node, name):
    if node.name == name:
        return node
    for child in node:
        if child is not None:
            found = find(child, name)
            if found is not None:
                return found
    return None


def press(root, name):
    target = find(root, name)
    if target is None:
        sys.exit(f"nothing named {name!r}")
    action = target.queryAction()
    for i in range(action.nActions):
        if action.getName(i).lower() == "press":
            action.doAction(i)
            return
    sys.exit(f"{name!r} has no press action")


EVENTS = []


def note_event(event):
    source = event.source
    name = source.name if source is not None else "?"
    detail = f" {event.any_data.name!r}" if hasattr(event.any_data, "name") else ""
    EVENTS.append(f"{event.type} {name!r} {event.detail1}{detail}")


def pump(seconds):
    """Lets the events that arrive in the next `seconds` reach note_event."""
    from gi.repository import GLib

    loop = GLib.MainLoop()
    GLib.timeout_add(int(seconds * 1000), loop.quit)
    loop.run()


def main():
    args = sys.argv[1:]
    # The application is known by its desktop id, which is also its name.
    app = find_application("org.quillmore.UnitConverter")
    for kind in (
        "object:state-changed:selected",
        "object:state-changed:showing",
        "object:selection-changed",
        "object:children-changed",
    ):
        pyatspi.Registry.registerEventListener(note_event, kind)
    # Give the window a moment to show everything.
    time.sleep(0.5)
    dump(app)
    while len(args) >= 2 and args[0] == "--press":
        name = args[1]
        args = args[2:]
        print(f"\n--- after pressing {name!r} ---")
        EVENTS.clear()
        press(app, name)
        pump(1.0)
        dump(app)
        if EVENTS:
            print("events:")
            for line in EVENTS:
                print("  " + line)


if __name__ == "__main__":
    main()
