#!/usr/bin/python3
"""The program as a screen reader meets it, over a real AT-SPI bus.

Usage: atspi_client.py PROGRAM CASE, inside an X session with the
accessibility bus (x11-session --accessibility). It starts PROGRAM with
Qt's accessibility switched on and waits for its window on the bus.

CASE is one of:
  tree     reads the window's tree; presses Start, then Stop, through the
           Action interface; hears the events that announce the results and
           reads them: the new log lines through the Text interface, Label3's
           and the status bar's new names; ends the program through Exit.
  keys     gives the window the X input focus and types on it as a person
           would (xdotool): Return and Enter on the focused Start, a letter
           alone for Stop, Alt+X for Exit; reads the log after each.
  speech   starts the real Orca (screen_reader.py) before the program and
           listens to what it says as a blind user works by keys alone:
           Alt+S, Alt+L, Alt+P, Alt+T and Alt+C, each heard with the text of
           its result, said once; results that come together (Alt+P or
           Alt+L typed while Test runs, presses faster than speech) each
           said at most once, in order, the last once; the status bar's state word said once,
           at start-up and while running; flat review meeting the log's
           lines one by one; Tab speaking each button once; a result while
           the window is not active. Needs a window manager (x11-session --window-manager),
           which makes the window the active one.
  review   with the real Orca, as speech: 200 lines in the log, scrolled
           to its end, then by keys to its middle; each time flat review
           of the window reads the lines the log shows and none of the
           others, at the scale the environment sets. Needs a window
           manager.
  places   at the scale the environment sets (QT_SCALE_FACTOR, QT_FONT_DPI
           or Xft.dpi), whose ratio QUORVANE_TEST_PIXEL_RATIO gives: the
           frame stands where X has the window (xwininfo), a click at the
           centre of each button presses it, and of each line the log shows
           puts the caret on that line, the object at each child's centre
           is that child, the range of each shown line's text is its own
           row, and the lines scrolled out of view, and the ranges of their
           texts, stand on no pixel of the window. Needs a window manager.

Prints what it checks and exits non-zero on the first check that fails.
It runs under Debian's /usr/bin/python3, which sees python3-pyatspi.
"""

import os
import re
import shutil
import subprocess
import sys
import time

try:
    import pyatspi
    from gi.repository import GLib
    from screen_reader import Mark, ScreenReader, ScreenReaderError, says, words
except ImportError as error:
    print("FAIL: %s: python3-pyatspi is missing; scripts/test installs it" % error, flush=True)
    sys.exit(1)

TIMEOUT = 20  # seconds for anything to happen


def fail(message):
    print("FAIL: " + message, flush=True)
    sys.exit(1)


def check(condition, message):
    if not condition:
        fail(message)
    print("ok: " + message, flush=True)


def pump(seconds):
    """Lets the bus deliver what it has, for that long."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.01)


def wait_for(condition, what):
    end = time.monotonic() + TIMEOUT
    while time.monotonic() < end:
        result = condition()
        if result:
            return result
        pump(0.05)
    fail("timed out waiting for " + what)


class Session:
    """The program under test, its window on the bus, and the events heard from it."""

    def __init__(self, program):
        self.events = []
        pyatspi.Registry.registerEventListener(
            self.events.append, "object:property-change:accessible-name", "object:text-changed:insert")
        environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.process = subprocess.Popen([program], env=environment)
        self.frame = wait_for(self.find_frame, "the window \"Quorvane\" on the accessibility bus")

    def find_frame(self):
        if self.process.poll() is not None:
            fail("the program ended with status %d before its window showed" % self.process.returncode)
        for application in pyatspi.Registry.getDesktop(0):
            if application is None or application.name != "Quorvane":
                continue
            for window in application:
                if window is not None and window.name == "Quorvane":
                    return window
        return None

    def child(self, role, name_start=""):
        for child in self.frame:
            if child.getRoleName() == role and child.name.startswith(name_start):
                return child
        fail("no %s named %r... in the window" % (role, name_start))

    def log_text(self):
        return self.child("text", "Log").queryText().getText(0, -1)

    def press(self, button):
        actions = button.queryAction()
        names = [actions.getName(i) for i in range(actions.nActions)]
        check("Press" in names, "%s has the Press action" % button.name)
        actions.doAction(names.index("Press"))

    def heard(self, kind, source, data, what):
        """Waits for the event of that kind from that object, with that text unless None.

        A line inserted after others comes with the paragraph break before it."""
        def found():
            return any(event.type == kind and event.source == source and
                       (data is None or event.any_data in (data, "\u2029" + data))
                       for event in self.events)
        wait_for(found, "%s from the %s %r" % (kind, source.getRoleName(), source.name))
        check(True, what)

    def wait_for_exit(self):
        try:
            status = self.process.wait(TIMEOUT)
        except subprocess.TimeoutExpired:
            self.process.kill()
            fail("the program did not end")
        check(status == 0, "the program ended with status 0 (%d)" % status)

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


def check_tree(session):
    frame = session.frame
    check(frame.getRoleName() == "frame", "the window is a frame (%s)" % frame.getRoleName())
    expected = [
        ("heading", "Quorvane"),
        ("label", "Frequency / Hz = "),
        ("label", "Tick / msec = "),
        ("label", "Elapsed Time / msec = 0"),
        ("push button", "Start"),
        ("push button", "Stop"),
        ("push button", "Lap"),
        ("push button", "Test"),
        ("push button", "Clear"),
        ("push button", "Exit"),
        ("text", "Log"),
        ("status bar", "Ready."),
    ]
    children = [(child.getRoleName(), child.name) for child in frame]
    print("the window's children: %r" % children, flush=True)
    check(len(children) == len(expected) and
          all(role == want_role and (name == want_name or want_name.endswith("= ") and name.startswith(want_name))
              for (role, name), (want_role, want_name) in zip(children, expected)),
          "its children are the heading, the three labels, the six buttons, the log and the status bar, in that order")
    for name, key in [("Start", "S"), ("Stop", "P"), ("Lap", "L"), ("Test", "T"), ("Clear", "C"), ("Exit", "X")]:
        actions = session.child("push button", name).queryAction()
        press = [actions.getName(i) for i in range(actions.nActions)].index("Press")
        binding = actions.getKeyBinding(press)
        check(binding == "Alt+" + key, "%s is pressed with %s (%s)" % (name, "Alt+" + key, binding))
    log = session.child("text", "Log")
    states = log.getState()
    check(states.contains(pyatspi.STATE_MULTI_LINE) and states.contains(pyatspi.STATE_READ_ONLY),
          "the log is multi-line and read-only")
    check(session.log_text() == "", "the log is empty")


def check_commands(session):
    label3 = session.child("label", "Elapsed Time / msec = ")
    status = session.child("status bar")
    log = session.child("text", "Log")
    name_changed = "object:property-change:accessible-name"
    inserted = "object:text-changed:insert"

    # Only what the commands announce: none of what the start-up did.
    session.events.clear()
    session.press(session.child("push button", "Start"))
    session.heard(inserted, log, "Started", "Start: the log announced its new line \"Started\"")
    session.heard(name_changed, status, None, "Start: the status bar announced a new name")
    check(status.name == "Running...", "Start: the status bar reads \"Running...\"")
    session.heard(name_changed, label3, None, "Start: Label3 announced a new name")
    check(label3.name != "Elapsed Time / msec = 0", "Start: Label3 reads %r" % label3.name)

    session.events.clear()
    session.press(session.child("push button", "Stop"))
    session.heard(name_changed, label3, None, "Stop: Label3 announced a new name")
    total = label3.name[len("Elapsed Time / msec = "):]
    print("Label3 now reads %r" % label3.name, flush=True)
    # Qt announces the line break and the new line as two insertions.
    session.heard(inserted, log, "Stopped: " + total, "Stop: the log announced \"Stopped: %s\"" % total)
    check(session.log_text() == "Started\nStopped: " + total,
          "Stop: the log's text reads \"Started\", then \"Stopped: %s\"" % total)
    session.heard(name_changed, status, None, "Stop: the status bar announced a new name")
    check(status.name == "Stopped.", "Stop: the status bar reads \"Stopped.\"")

    session.press(session.child("push button", "Exit"))
    session.wait_for_exit()


def focus_window():
    """Gives the program's window the X input focus, which keys go to."""
    if shutil.which("xdotool") is None:
        fail("xdotool is missing (package xdotool); scripts/test installs it")
    window = wait_for(lambda: subprocess.run(["xdotool", "search", "--name", "^Quorvane$"],
                                             capture_output=True, text=True).stdout.split(),
                      "the window on the X display")[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)


def check_keys(session):
    focus_window()
    steps = [
        ("Return", "Return on the focused Start", lambda log: log == "Started"),
        ("KP_Enter", "Enter on the keypad", lambda log: log == "Started\nReStarted"),
        ("p", "P alone, Stop's access key, while Start has the focus",
         lambda log: log.startswith("Started\nReStarted\nStopped: ")),
    ]
    for key, what, logged in steps:
        subprocess.run(["xdotool", "key", key], check=True)
        wait_for(lambda: logged(session.log_text()), "the log after " + what)
        check(True, "%s: the log reads %r" % (what, session.log_text()))
    subprocess.run(["xdotool", "key", "alt+x"], check=True)
    session.wait_for_exit()


def check_speech(session, reader):
    if shutil.which("xdotool") is None:
        fail("xdotool is missing (package xdotool); scripts/test installs it")

    def key(*keys):
        reader.settle()
        subprocess.run(["xdotool", "key"] + list(keys), check=True)

    def hear(text, what):
        """Checks that Orca says the text since the mark; the utterance."""
        try:
            utterance = reader.wait_for(mark, text)
        except ScreenReaderError as error:
            fail("%s: %s" % (what, error))
        check(True, "%s: Orca said %r" % (what, utterance))
        return utterance

    def heard_once(text, what):
        said = [utterance for utterance in reader.since(mark) if says(utterance, text)]
        if len(said) != 1:
            fail("%s: %r was said %d times: %r" % (what, text, len(said), reader.since(mark)))
        check(True, "%s: %r was said once" % (what, text))

    log = session.child("text", "Log")

    def log_lines():
        text = log.queryText()
        return text.getText(0, -1).split("\n") if text.characterCount else []

    # Orca's status-bar command, Insert+KP_Enter pressed twice: the bar's
    # name, then its role, the name said once.
    def status_bar(name, when):
        nonlocal mark
        mark = reader.mark()
        key("Insert+KP_Enter", "Insert+KP_Enter")
        hear(name, "the status bar " + when)
        hear("statusbar", "the status bar " + when)
        heard_once(name, "the status bar " + when)

    mark = Mark(0, 0)  # since Orca started
    hear("Start push button", "the focus on Start")
    status_bar("Ready.", "at start-up")

    def command(keys, name, lines):
        """Types the keys and hears the command's result, said once; the
        result and what was said meanwhile."""
        nonlocal mark
        mark = reader.mark()
        key(keys)
        wait_for(lambda: len(log_lines()) == lines, "%d lines in the log after %s" % (lines, name))
        result = log_lines()[-1] if lines else "Log cleared"
        hear(result, "%s (%s)" % (name, keys))
        heard_once(result, name)
        return result, reader.since(mark)

    label3 = session.child("label", "Elapsed Time / msec = ")
    started, _ = command("alt+s", "Start", 1)
    check(started == "Started", "Start: the result is \"Started\"")
    command("alt+l", "Lap", 2)
    stopped, _ = command("alt+p", "Stop", 3)
    check(stopped == "Stopped: " + label3.name[len("Elapsed Time / msec = "):],
          "Stop: the result is \"Stopped: \" and the value text Label3 and the log's last line show")
    tested, said = command("alt+t", "Test", 15)
    check(tested.startswith("Test End: "), "Test: the result is \"Test End: \" and the total")
    check(not any(re.search(r"Lap\W*[0-9]", utterance) for utterance in said), "Test: one announcement, none of its laps")

    # Results that come together: keys typed while Test holds the window
    # run as it ends, and presses come faster than Orca speaks. Each result
    # is said at most once, never with another's text, and in order; the
    # last is said exactly once.
    def burst(presses, last, what):
        """Types the keys, each followed by its pause, until the log ends in
        a line that begins with last."""
        nonlocal mark
        before = len(log_lines())
        mark = reader.mark()
        reader.settle()
        for keys, pause in presses:
            subprocess.run(["xdotool", "key", keys], check=True)
            time.sleep(pause)
        wait_for(lambda: len(log_lines()) > before and log_lines()[-1].startswith(last),
                 "a line %r... at the end of the log after %s" % (last, what))
        pump(0.5)  # a key Qt handed on twice (ScreenReader.settle) has come by now
        lines = log_lines()[before:]
        results = [line for line in lines if not re.match(r"Test Start$|Lap #", line)]
        hear(results[-1], what)
        reader.settle(0.5)
        said = reader.since(mark)
        heard_at = []
        for result in results:
            places = [i for i, utterance in enumerate(said) if says(utterance, result)]
            if len(places) > 1 or result == results[-1] and len(places) != 1:
                fail("%s: %r was said %d times: %r" % (what, result, len(places), said))
            heard_at += places
        check(heard_at == sorted(heard_at),
              "%s: of %r, Orca said each at most once, the last once, in order: %r" % (what, results, said))

    for delay in (0.1, 0.3, 0.5, 0.7, 0.9):
        burst([("alt+t", delay), ("alt+p", 0)], "Stopped: ", "Alt+P %.1f s into Test" % delay)
    for delay in (0.2, 0.6):
        burst([("alt+t", delay), ("alt+l", 0)], "Lap: ", "Alt+L %.1f s into Test" % delay)
    burst([("alt+s", 0.15)] + [("alt+l", 0.15)] * 5 + [("alt+p", 0)], "Stopped: ",
          "Alt+S, five Alt+L and Alt+P, 0.15 s apart")

    # Flat review of the whole window from its top, the log scrolled to its
    # end and holding more lines than it shows.
    check_window_review(session, reader, "at its end")

    command("alt+c", "Clear", 0)
    # Two lines again, for the review.
    command("alt+s", "Start", 1)
    command("alt+l", "Lap", 2)
    first, second = log_lines()

    status_bar("Running...", "after Lap")

    # Flat review, from the focused button down line by line (KP_Page_Up:
    # the next line), until it meets the log's first line.
    def review_next_line():
        nonlocal mark
        mark = reader.mark()
        key("KP_Page_Up")
        try:
            return reader.wait_for_next(mark, "the next line in flat review")
        except ScreenReaderError as error:
            fail(str(error))

    # Orca enters it at the focus, and says that button's word.
    mark = reader.mark()
    key("KP_Subtract")
    hear("Entering flat review", "flat review")
    hear("Start", "flat review")
    for _ in range(6):
        line = review_next_line()
        if says(line, first):
            break
    check(says(line, first) and not says(line, second), "flat review: the log's first line alone (%r)" % line)
    line = review_next_line()
    check(says(line, second) and not says(line, first), "flat review: then its second line alone (%r)" % line)
    mark = reader.mark()
    key("KP_Subtract")
    hear("Leaving flat review", "flat review")

    # Tab from Start goes round the buttons and the log, and back to Start.
    mark = reader.mark()
    order = ["Stop", "Lap", "Test", "Clear", "Exit", "Log", "Start"]
    for name in order:
        key("Tab")
        hear(name + (" read only text" if name == "Log" else " push button"), "Tab to " + name)
    for name in order[:-2] + order[-1:]:
        heard_once(name + " push button", "Tab")

    # With the window minimized none is active: a result still reaches the reader.
    subprocess.run(["xdotool", "getactivewindow", "windowminimize", "--sync"], check=True)
    wait_for(lambda: not session.frame.getState().contains(pyatspi.STATE_ACTIVE), "the window to be inactive")
    mark = reader.mark()
    session.press(session.child("push button", "Stop"))
    wait_for(lambda: len(log_lines()) == 3, "3 lines in the log after Stop")
    hear(log_lines()[-1], "Stop while the window is not active")

    session.press(session.child("push button", "Exit"))
    session.wait_for_exit()


def shown_log_lines(session):
    """The log's lines, and the numbers of those it shows: those whose first
    character stands on pixels (the places case checks that they are the
    ones drawn there)."""
    text = session.child("text", "Log").queryText()
    lines, shown, offset = [], [], 0
    while offset < text.characterCount:
        line, start, end = text.getTextAtOffset(offset, pyatspi.TEXT_BOUNDARY_LINE_START)
        if text.getRangeExtents(start, start + 1, pyatspi.DESKTOP_COORDS)[3] > 0:
            shown.append(len(lines))
        lines.append(line.strip())
        offset = max(end, offset + 1)
    return lines, shown


def check_window_review(session, reader, where):
    """Flat review of the whole window from its top (Insert+KP_Home, then
    KP_Page_Up line by line to the status bar): the heading and the labels,
    then the buttons, then the lines the log shows, each once and in order,
    then the status bar; never a line scrolled out of view."""
    def key(*keys):
        reader.settle()
        subprocess.run(["xdotool", "key"] + list(keys), check=True)

    def hear(mark, text):
        try:
            reader.wait_for(mark, text)
        except ScreenReaderError as error:
            fail("flat review with the log %s: %s" % (where, error))

    lines, shown = shown_log_lines(session)
    check(len(shown) >= 3 and shown == list(range(shown[0], shown[-1] + 1)),
          "the log %s shows lines %d to %d of %d" % (where, shown[0] + 1, shown[-1] + 1, len(lines)))
    status = session.child("status bar").name
    review = []
    mark = reader.mark()
    key("KP_Subtract")
    hear(mark, "Entering flat review")
    reader.settle()
    mark = reader.mark()
    key("Insert+KP_Home")
    try:
        review = [reader.wait_for_next(mark, "the top line in flat review")]
        # Orca says the status bar's dots as words ("Running dot dot dot"),
        # and a log line may begin with its word ("Stopped: ...").
        def at_status_bar():
            return (words(review[-1])[:len(words(status))] == words(status) and
                    not any(says(review[-1], line) for line in lines))

        while not at_status_bar() and len(review) < 30:
            mark = reader.mark()
            key("KP_Page_Up")
            review.append(reader.wait_for_next(mark, "the next line in flat review"))
    except ScreenReaderError as error:
        fail("flat review with the log %s: %s; it read %r" % (where, error, review))
    print("flat review with the log %s read %r" % (where, review), flush=True)
    mark = reader.mark()
    key("KP_Subtract")
    hear(mark, "Leaving flat review")
    buttons = [i for i, line in enumerate(review) if all(says(line, name) for name in ("Start", "Stop", "Lap"))]
    labels = [i for i, line in enumerate(review) if any(says(line, label.name) for label in session.frame
                                                          if label.getRoleName() in ("heading", "label"))]
    logged = [i for i, said in enumerate(review) if any(says(said, line) for line in lines)]
    check(labels == [0, 1, 2, 3] and buttons == [4] and all(says(review[5], name) for name in ("Test", "Clear", "Exit"))
          and logged and logged[0] == 6, "flat review %s: the heading and labels, then the buttons, then the log" % where)
    # Lines may share a text (two laps as long): a line is told by its place.
    check(logged == list(range(6, 6 + len(shown))) and
          all(says(review[6 + k], lines[i]) for k, i in enumerate(shown)),
          "flat review %s: the lines the log shows (%d to %d), each on a line of its own, in order" %
          (where, shown[0] + 1, shown[-1] + 1))
    check(logged[-1] + 1 == len(review) - 1, "flat review %s: then the status bar" % where)
    hidden = {line for i, line in enumerate(lines) if i not in shown} - {lines[i] for i in shown}
    check(not any(says(said, line) for said in review for line in hidden),
          "flat review %s: none of the %d lines scrolled out of view" % (where, len(hidden)))


def check_review(session, reader):
    if shutil.which("xdotool") is None:
        fail("xdotool is missing (package xdotool); scripts/test installs it")
    try:
        reader.wait_for(Mark(0, 0), "Start push button")
    except ScreenReaderError as error:
        fail("the focus on Start: %s" % error)
    log = session.child("text", "Log")
    session.press(session.child("push button", "Start"))
    lap = session.child("push button", "Lap")
    actions = lap.queryAction()
    press = [actions.getName(i) for i in range(actions.nActions)].index("Press")
    for _ in range(199):
        actions.doAction(press)
    wait_for(lambda: log.queryText().getText(0, -1).count("\n") == 199, "200 lines in the log")
    reader.settle(0.5)
    check_window_review(session, reader, "at its end")

    # The log takes the focus, goes to its top, and a page down at a time
    # to its middle, as by a person reading it.
    reader.settle()
    log.queryComponent().grabFocus()
    wait_for(lambda: log.getState().contains(pyatspi.STATE_FOCUSED), "the log to have the focus")
    for keys in ["ctrl+Home"] + ["Next"] * 12:
        reader.settle()
        subprocess.run(["xdotool", "key", keys], check=True)
    reader.settle(0.5)
    lines, shown = shown_log_lines(session)
    check(0 < shown[0] and shown[-1] < len(lines) - 1,
          "the log is scrolled to its middle: lines %d to %d of %d" % (shown[0] + 1, shown[-1] + 1, len(lines)))
    check_window_review(session, reader, "in its middle")

    session.press(session.child("push button", "Exit"))
    session.wait_for_exit()


def check_places(session):
    for program, package in [("xdotool", "xdotool"), ("xwininfo", "x11-utils")]:
        if shutil.which(program) is None:
            fail("%s is missing (package %s); scripts/test installs it" % (program, package))
    ratio = float(os.environ["QUORVANE_TEST_PIXEL_RATIO"])
    window = wait_for(lambda: subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Quorvane$"],
                                             capture_output=True, text=True).stdout.split(),
                      "the window on the X display")[0]
    subprocess.run(["xdotool", "windowactivate", "--sync", window], check=True)
    pump(0.5)
    info = subprocess.run(["xwininfo", "-id", window], capture_output=True, text=True, check=True).stdout

    def field(name):
        return int(re.search(r"%s:\s*(-?[0-9]+)" % name, info).group(1))

    def extents(accessible):
        box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return box.x, box.y, box.width, box.height

    shown = (field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height"))
    frame = extents(session.frame)
    check(shown[2:] == (round(352 * ratio), round(333 * ratio)),
          "the window is 352 x 333 at the scale %s: %d x %d on the screen" % (ratio, shown[2], shown[3]))
    # Qt knows a window's corner only to its own pixels, rounded, which at
    # scales up to 2 puts it at most one screen pixel off.
    check(frame[2:] == shown[2:] and all(abs(a - b) <= 1 for a, b in zip(frame[:2], shown[:2])),
          "the frame %r stands where X has the window %r" % (frame, shown))

    def centre(box):
        return box[0] + box[2] // 2, box[1] + box[3] // 2

    def click(point):
        subprocess.run(["xdotool", "mousemove", "--sync", str(point[0]), str(point[1]), "click", "1"], check=True)

    for child in session.frame:
        at = session.frame.queryComponent().getAccessibleAtPoint(*centre(extents(child)), pyatspi.DESKTOP_COORDS)
        check(at is not None and at.name == child.name and at.getRoleName() == child.getRoleName(),
              "the object at the centre of the %s %r is itself" % (child.getRoleName(), child.name))

    log = session.child("text", "Log")

    def lines():
        text = log.queryText().getText(0, -1)
        return text.split("\n") if text else []

    for name, logged in [("Start", lambda: lines() == ["Started"]), ("Lap", lambda: lines()[-1].startswith("Lap: ")),
                         ("Test", lambda: lines()[-1].startswith("Test End: ")), ("Clear", lambda: lines() == []),
                         ("Start", lambda: lines() == ["Started"]), ("Test", lambda: len(lines()) == 13)]:
        button = session.child("push button", name)
        click(centre(extents(button)))
        wait_for(logged, "the log after a click on %s" % name)
        check(True, "a click at the centre of %s %r presses it: the log ends %r" %
              (name, extents(button), lines()[-1:]))

    # The log now holds more lines than it shows, scrolled to the end. The
    # window may reach past the screen's bottom edge, where no click goes.
    screen = [int(size) for size in subprocess.run(["xdotool", "getdisplaygeometry"], capture_output=True,
                                                   text=True, check=True).stdout.split()]
    text = log.queryText()
    box = extents(log)
    offset, hidden, clicked = 0, 0, 0
    while offset < text.characterCount:
        line, start, end = text.getTextAtOffset(offset, pyatspi.TEXT_BOUNDARY_LINE_START)
        place = text.getRangeExtents(start, start + 1, pyatspi.DESKTOP_COORDS)
        # The range a review takes from the line's text, as Orca's does.
        reviewed = text.getRangeExtents(start, start + len(line), pyatspi.DESKTOP_COORDS)
        if place[2] == 0 and place[3] == 0:
            hidden += 1
            check(not shown[1] <= place[1] < shown[1] + shown[3],
                  "the hidden line %r stands on no pixel of the window: %r" % (line.strip(), place))
            check(reviewed[2:] == (0, 0) and not shown[1] <= reviewed[1] < shown[1] + shown[3],
                  "so does the range of its text: %r" % (reviewed,))
        else:
            check(box[0] <= place[0] and place[0] + place[2] <= box[0] + box[2] and box[1] <= place[1] and
                  place[1] + place[3] <= box[1] + box[3], "the line %r stands in the log: %r" % (line.strip(), place))
            check(reviewed[1] == place[1] and reviewed[3] == place[3],
                  "the range of its text is its own row: %r" % (reviewed,))
            if centre(place)[1] >= screen[1]:
                print("the line %r is below the screen's bottom edge, out of a click's reach" % line.strip())
            else:
                click(centre(place))
                wait_for(lambda: start <= text.caretOffset < end, "the caret on the line clicked, %r" % line.strip())
                clicked += 1
                check(True, "a click on the line %r puts the caret on it (%d)" % (line.strip(), text.caretOffset))
        offset = max(end, offset + 1)
    check(hidden > 0 and clicked > 0, "%d shown lines clicked, %d scrolled out of view" % (clicked, hidden))

    click(centre(extents(session.child("push button", "Exit"))))
    session.wait_for_exit()


def main():
    if len(sys.argv) != 3 or sys.argv[2] not in ("tree", "keys", "speech", "review", "places"):
        print(__doc__, file=sys.stderr)
        return 2
    reader = None
    if sys.argv[2] in ("speech", "review"):
        try:
            reader = ScreenReader()
        except ScreenReaderError as error:
            fail(str(error))
    try:
        session = Session(sys.argv[1])
        try:
            if sys.argv[2] == "tree":
                check_tree(session)
                check_commands(session)
            elif sys.argv[2] == "keys":
                check_keys(session)
            elif sys.argv[2] == "places":
                check_places(session)
            elif sys.argv[2] == "review":
                check_review(session, reader)
            else:
                check_speech(session, reader)
        finally:
            session.stop()
    finally:
        if reader is not None:
            reader.stop()
    return 0


if __name__ == "__main__":
    sys.exit(main())
