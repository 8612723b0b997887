#!/usr/bin/python3
"""Keystroke latency as a person sees it: from a key sent to the X server (XTest) to the
first damage of the program's window, timed from outside the process, with both units
chosen so that each keystroke runs one conversion and its read of the store.

The program runs with a private store holding the six values, alone or among N other
keys, in alternating blocks, so that both sides share the machine's state. Needs an X
server with a window manager on $DISPLAY (Xvfb and openbox) and Debian's python3-xlib:

    Xvfb :77 & DISPLAY=:77 openbox &
    DISPLAY=:77 /usr/bin/python3 bench/keystroke_outside.py build/src/app/unitconverter
"""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

from Xlib import X, XK, display
from Xlib.ext import damage, xtest

PREFERENCES = (
    '[HKEY_CURRENT_USER\\Software\\Quillmore Ostrand\\Unit Converter 3.5\\Preferences]\n'
    '"TopMost"="0"\n"SavePositionOnScreen"="0"\n"RunManyCopies"="1"\n"RoundResult"="1"\n'
)


def make_store(folder, keys):
    os.makedirs(os.path.join(folder, 'quillmore-unit-converter'), exist_ok=True)
    with open(os.path.join(folder, 'quillmore-unit-converter', 'registry.reg'), 'w',
              encoding='utf-8') as f:
        f.write('REGEDIT4\n\n' + PREFERENCES)
        for i in range(keys):
            f.write('\n[HKEY_CURRENT_USER\\Software\\Bench\\Key%d]\n"Value"="%d"\n' % (i, i))


def find_window(d, pid, timeout=20.0):
    atom = d.intern_atom('_NET_WM_PID')
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        for w in d.screen().root.query_tree().children:
            try:
                p = w.get_full_property(atom, X.AnyPropertyType)
                attrs = w.get_attributes()
            except Exception:
                continue
            if p and p.value[0] == pid and attrs.map_state == X.IsViewable:
                return w
            # Under a window manager the client sits inside a frame.
            try:
                for c in w.query_tree().children:
                    p = c.get_full_property(atom, X.AnyPropertyType)
                    if p and p.value[0] == pid and c.get_attributes().map_state == X.IsViewable:
                        return c
            except Exception:
                continue
        time.sleep(0.05)
    return None


def click(d, window, x, y):
    pos = window.translate_coords(d.screen().root, 0, 0)
    xtest.fake_input(d, X.MotionNotify, x=-pos.x + x, y=-pos.y + y)
    xtest.fake_input(d, X.ButtonPress, 1)
    xtest.fake_input(d, X.ButtonRelease, 1)
    d.sync()
    time.sleep(0.3)


def measure(program, keys, presses):
    d = display.Display()
    with tempfile.TemporaryDirectory() as home:
        make_store(home, keys)
        env = dict(os.environ, XDG_CONFIG_HOME=home, HOME=home)
        proc = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        try:
            window = find_window(d, proc.pid)
            if window is None:
                sys.exit('the window did not show')
            time.sleep(0.5)
            # Client coordinates of "Метр" in Из:, "Миллиметр" in В: and the quantity box.
            click(d, window, 199, 130)
            click(d, window, 415, 146)
            click(d, window, 248, 75)
            d.damage_query_version()
            dmg = window.damage_create(damage.DamageReportRawRectangles)
            d.sync()
            codes = [d.keysym_to_keycode(XK.string_to_keysym(k)) for k in ('2', 'BackSpace')]
            times = []
            for i in range(presses):
                while d.pending_events():
                    d.next_event()
                code = codes[i % 2]
                start = time.perf_counter()
                xtest.fake_input(d, X.KeyPress, code)
                xtest.fake_input(d, X.KeyRelease, code)
                d.flush()
                while True:
                    event = d.next_event()
                    if event.type == d.extension_event.DamageNotify:
                        break
                times.append((time.perf_counter() - start) * 1e3)
                time.sleep(0.03)  # let the frame finish before the next key
            d.damage_destroy(dmg)
            return times
        finally:
            proc.terminate()
            proc.wait(timeout=10)
            d.close()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('program')
    parser.add_argument('--keys', type=int, default=200000)
    parser.add_argument('--blocks', type=int, default=4)
    parser.add_argument('--presses', type=int, default=100)
    args = parser.parse_args()
    results = {0: [], args.keys: []}
    for _ in range(args.blocks):
        for keys in results:
            results[keys] += measure(args.program, keys, args.presses)
    base = statistics.median(results[0])
    for keys, times in results.items():
        q = statistics.quantiles(times, n=10)
        print('%7d keys: median %.2f ms (10th-90th %.2f-%.2f ms) over %d keys pressed'
              % (keys, statistics.median(times), q[0], q[-1], len(times)))
    print('ratio of medians: %.3f' % (statistics.median(results[args.keys]) / base))


if __name__ == '__main__':
    main()
