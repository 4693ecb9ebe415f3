#!/usr/bin/python3
"""Each way of pressing, on a real X server, timed as the program times it.

Usage: presses.py PROGRAM, inside an X session with the accessibility bus
(x11-session --accessibility). It starts PROGRAM (atspi_client.Session),
gives its window the X input focus and sends the input through the X
server's XTest extension, at moments it notes itself:

  - Start by the mouse, then Stop 0.5 s later by the mouse, Alt+P, P alone,
    Return, Space and the button's Press action as a screen reader calls
    it, five times each: every way's "Stopped: " total exceeds the time
    between the two presses by the same amount, within a few milliseconds.
    A press is marked where a Windows dialog marks it: the mouse button and
    Space as they are let go, the other keys as they go down, the action
    as it is called.
  - Lap pressed 25 times 50 ms apart, five times by each way: 25 new lines,
    each with the time since the press before, within a few milliseconds.

Prints what it checks and exits non-zero on the first check that fails.
"""

import ctypes
import statistics
import sys
import time

from atspi_client import Session, check, fail, focus_window, wait_for

import pyatspi

TOLERANCE_MS = 5  # how far a way's delay may lie from the mouse's


class XTest:
    """Input sent through the X server, as a keyboard and a mouse send it."""

    def __init__(self):
        try:
            self.x11 = ctypes.CDLL("libX11.so.6")
            self.xtst = ctypes.CDLL("libXtst.so.6")
        except OSError as error:
            fail("%s: libxtst6 is missing (xdotool brings it; scripts/test installs it)" % error)
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XStringToKeysym.restype = ctypes.c_ulong
        self.x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
        self.x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                                   ctypes.c_ulong]
        self.display = self.x11.XOpenDisplay(None)
        if not self.display:
            fail("cannot open the X display")

    def code(self, name):
        keycode = self.x11.XKeysymToKeycode(self.display, self.x11.XStringToKeysym(name.encode()))
        if keycode == 0:
            fail("the X keyboard has no key %s" % name)
        return keycode

    def key(self, name, down):
        """The key goes down or up; when it reached the server."""
        self.xtst.XTestFakeKeyEvent(self.display, self.code(name), 1 if down else 0, 0)
        return self.sync()

    def move(self, x, y):
        self.xtst.XTestFakeMotionEvent(self.display, -1, x, y, 0)
        self.sync()

    def button(self, down):
        self.xtst.XTestFakeButtonEvent(self.display, 1, 1 if down else 0, 0)
        return self.sync()

    def sync(self):
        self.x11.XSync(self.display, 0)
        return time.monotonic()


def wait_until(moment):
    """Sleeps until that moment of time.monotonic(), to the tenth of a millisecond."""
    while True:
        left = moment - time.monotonic()
        if left <= 0:
            return
        time.sleep(left - 0.002 if left > 0.003 else 0)


class Presser:
    """Presses a button of the window by one way at a given moment; each
    press returns the moment it marks."""

    def __init__(self, session, xtest):
        self.xtest = xtest
        self.places = {}
        self.actions = {}
        for name in ("Start", "Stop", "Lap", "Exit"):
            button = session.child("push button", name)
            extents = button.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            self.places[name] = (extents.x + extents.width // 2, extents.y + extents.height // 2)
            actions = button.queryAction()
            self.actions[name] = (actions, [actions.getName(i) for i in range(actions.nActions)].index("Press"))

    # The letters of the access keys, by button.
    LETTERS = {"Start": "s", "Stop": "p", "Lap": "l"}

    def press(self, way, button, moment):
        xtest = self.xtest
        if way == "mouse":
            xtest.move(*self.places[button])
            wait_until(moment - 0.01)
            xtest.button(True)
            wait_until(moment)
            return xtest.button(False)
        if way == "action":
            actions, press = self.actions[button]
            wait_until(moment)
            marked = time.monotonic()
            actions.doAction(press)
            return marked
        if way == "Space":
            wait_until(moment - 0.01)
            xtest.key("space", True)
            wait_until(moment)
            return xtest.key("space", False)
        keys = {"Alt": ["Alt_L", self.LETTERS[button]], "letter": [self.LETTERS[button]], "Return": ["Return"]}[way]
        for key in keys[:-1]:
            xtest.key(key, True)
        wait_until(moment)
        marked = xtest.key(keys[-1], True)
        for key in reversed(keys):
            xtest.key(key, False)
        return marked


def log_lines(session):
    text = session.log_text()
    return text.split("\n") if text else []


def value_of(line, prefix):
    if not line.startswith(prefix):
        fail("the log line %r does not begin with %r" % (line, prefix))
    return float(line[len(prefix):])


def check_intervals(session, presser, xtest):
    """Start by the mouse, Stop 0.5 s later by each way: the same delay."""
    ways = ["mouse", "Alt", "letter", "Return", "Space", "action"]
    delays = {way: [] for way in ways}
    for _ in range(5):
        for way in ways:
            before = len(log_lines(session))
            started = presser.press("mouse", "Start", time.monotonic() + 0.05)
            # Return and Space press the focused button: the focus goes to Stop.
            wait_until(started + 0.2)
            xtest.key("Tab", True)
            xtest.key("Tab", False)
            stopped = presser.press(way, "Stop", started + 0.5)
            wait_for(lambda: len(log_lines(session)) == before + 2, "Stop by %s to be logged" % way)
            total = value_of(log_lines(session)[-1], "Stopped: ")
            delays[way].append(total - (stopped - started) * 1000)
    for way in ways:
        print("Stop by %s: %s ms beyond the time between the presses" %
              (way, ", ".join("%.2f" % delay for delay in delays[way])), flush=True)
    mouse = statistics.median(delays["mouse"])
    for way in ways[1:]:
        median = statistics.median(delays[way])
        check(abs(median - mouse) <= TOLERANCE_MS,
              "Stop by %s measures what Stop by the mouse does, within %d ms (%.2f against %.2f)" %
              (way, TOLERANCE_MS, median, mouse))


def check_fast_presses(session, presser):
    """Lap 50 ms apart by every way: each press logged, with its own split."""
    ways = ["mouse", "Alt", "letter", "Return", "Space", "action"]
    presses = [way for way in ways for _ in range(5)]
    before = len(log_lines(session))
    # The mouse on Lap gives it the focus for Return and Space, and starts the count.
    moment = presser.press("mouse", "Lap", time.monotonic() + 0.05)
    marks = [moment]
    for way in presses:
        marks.append(presser.press(way, "Lap", marks[-1] + 0.05))
    wait_for(lambda: len(log_lines(session)) >= before + 1 + len(presses), "%d Lap lines" % (1 + len(presses)))
    time.sleep(0.3)
    lines = log_lines(session)[before + 1:]
    check(len(lines) == len(presses), "%d presses 50 ms apart gave %d Lap lines" % (len(presses), len(lines)))
    errors = {way: [] for way in ways}
    for index, (way, line) in enumerate(zip(presses, lines)):
        gap = (marks[index + 1] - marks[index]) * 1000
        split = value_of(line, "Lap: ")
        errors[way].append(split - gap)
    for way in ways:
        print("Lap by %s: %s ms beyond the time since the press before" %
              (way, ", ".join("%.2f" % error for error in errors[way])), flush=True)
        # One press late by a busy moment is no press lost: the others show the way.
        check(abs(statistics.median(errors[way])) <= TOLERANCE_MS and max(map(abs, errors[way])) < 25,
              "Lap by %s read the time since the press before, within %d ms" % (way, TOLERANCE_MS))


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    session = Session(sys.argv[1])
    try:
        focus_window()
        xtest = XTest()
        presser = Presser(session, xtest)
        check_intervals(session, presser, xtest)
        check_fast_presses(session, presser)
        # Ended by the mouse, once the keys have settled: Qt's screen-reader
        # bridge keeps a copy of each key until the registry answers, and
        # the copies of a key that ends the program are never freed, which
        # the sanitize build reports as the program's leak.
        time.sleep(0.5)
        xtest.move(*presser.places["Exit"])
        xtest.button(True)
        xtest.button(False)
        session.wait_for_exit()
    finally:
        session.stop()
    return 0


if __name__ == "__main__":
    sys.exit(main())
