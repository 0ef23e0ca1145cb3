#!/usr/bin/python3
"""The real program as a screen reader finds it on the desktop's accessibility bus (at-spi2): a
frame named by the window's caption, the two lists told apart by their names with the pencil of
each side as their text, and Ctrl+R heard as a new pair on the gradient, whose two ends the lists
then show.

usage: e2e_atspi.py PATH/TO/palvenda   (run through atspi_session.sh)
"""
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

CAPTION = "Palvenda vs.4.0"
GRADIENT = re.compile(r"^Kleurverloop van (.+) naar (.+)$")


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def find_application(name, process, timeout=20):
    desktop = pyatspi.Registry.getDesktop(0)
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if process.poll() is not None:
            return None
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == name and app.childCount > 0:
                return app
        time.sleep(0.2)
    fail("no application named %r on the accessibility bus" % name)


def start(program):
    """Starts the program and finds it on the bus."""
    process = subprocess.Popen([program])
    app = find_application("Palvenda", process)
    if app is None:
        fail("the program ended with exit code %d before its window showed" % process.returncode)
    return process, app


def children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def pair_shown(frame):
    """The gradient's two ends, and each list's text by the list's name."""
    gradient = [c for c in children(frame) if GRADIENT.match(c.name or "")]
    if len(gradient) != 1:
        fail("expected one gradient named 'Kleurverloop van ... naar ...', found %d" % len(gradient))
    ends = GRADIENT.match(gradient[0].name).groups()
    lists = {}
    for c in children(frame):
        if c.getRole() == pyatspi.ROLE_COMBO_BOX:
            texts = [t for t in children(c) if t.getRole() == pyatspi.ROLE_TEXT]
            if len(texts) != 1:
                fail("list %r has %d text children" % (c.name, len(texts)))
            lists[c.name] = text_of(texts[0])
    return ends, lists


def lists_show(lists, ends):
    """Whether the lists show the gradient's two pencils. Two list items carry an apostrophe that
    the pencil's name lacks ("159 Hooker's green" for "159 Hookers green")."""
    shown = (lists["Potlood links"].replace("'", ""), lists["Potlood rechts"].replace("'", ""))
    return shown == ends


def press_and_listen(keys, settle=1.5, timeout=20):
    """Types the keys into the focused window and returns the names announced meanwhile: until
    the gradient has been announced and then nothing for `settle` seconds, or `timeout`."""
    heard = []
    quiet = {"source": None}

    def stop():
        pyatspi.Registry.stop()
        return False

    def on_name(event):
        heard.append(event.source.name)
        if any(name.startswith("Kleurverloop van ") for name in heard):
            if quiet["source"] is not None:
                GLib.source_remove(quiet["source"])
            quiet["source"] = GLib.timeout_add(int(settle * 1000), stop)

    pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")

    def press():
        subprocess.run(["xdotool", "key", "--clearmodifiers", keys], check=True)
        return False

    # Pressed once the listener is surely registered, also on a loaded machine.
    GLib.timeout_add(1000, press)
    GLib.timeout_add(timeout * 1000, stop)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(on_name, "object:property-change:accessible-name")
    return heard


def main():
    program = sys.argv[1]
    process, app = start(program)
    try:
        frames = [c for c in children(app) if c.getRole() == pyatspi.ROLE_FRAME]
        if len(frames) != 1:
            fail("expected one frame, the application has: %s" % [c.getRoleName() for c in children(app)])
        frame = frames[0]
        if frame.name != CAPTION:
            fail("the frame is named %r" % frame.name)

        ends, lists = pair_shown(frame)
        if sorted(lists) != ["Potlood links", "Potlood rechts"]:
            fail("the lists are named %s" % sorted(lists))
        if not lists_show(lists, ends):
            fail("the lists show %s, the gradient runs between %s" % (lists, ends))

        window_id = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Palvenda vs\\.4\\.0$"],
                                   check=True, capture_output=True, text=True, timeout=20).stdout.split()[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", window_id], check=True, timeout=20)
        heard = press_and_listen("ctrl+r")
        new_ends, new_lists = pair_shown(frame)
        if new_ends == ends:
            fail("Ctrl+R left the pair at %s" % (ends,))
        announced = "Kleurverloop van %s naar %s" % new_ends
        if announced not in heard:
            fail("the new pair was not announced; heard %s" % heard)
        if not lists_show(new_lists, new_ends):
            fail("after Ctrl+R the lists show %s, the gradient runs between %s" % (new_lists, new_ends))

        subprocess.run(["xdotool", "key", "Escape"], check=True)
        if process.wait(timeout=10) != 0:
            fail("exit code %d after Esc" % process.returncode)
    finally:
        if process.poll() is None:
            process.kill()
    print("frame %r; lists %s; Ctrl+R announced %r" % (CAPTION, sorted(lists), announced))


if __name__ == "__main__":
    main()
