#!/usr/bin/python3
"""What a screen reader user hears: Orca, the desktop's screen reader, runs headless beside the
real program, and its debug log shows the words it speaks ("SPEECH OUTPUT: '...'") after Ctrl+R
(the new pair, the one the gradient shows), a typed number (its pencil), a number without a
pencil typed twice ("FOUT!" each time), the key for the next shape (the shape), and on a
photograph opened in "Referentie" the arrow that moves the mark (the colour there and its
pencil) and Enter (that pencil on the left).

Orca speaks through speech-dispatcher, whose sound goes to libao's null driver; braille is off.
Orca, speech-dispatcher and libao get a home of their own, so nothing of the user's is read or
written. Orca is started as its own command starts it, less two things: it writes its debug log
line by line (its command writes it in blocks, so the last lines would wait for the next block),
and it does not refuse to run beside another Orca of the same user, so two runs of this test at
once do not stop each other (each has its own buses and display).

usage: e2e_orca.py PATH/TO/palvenda   (run through atspi_session.sh)
       e2e_orca.py --orca PREFERENCES-FOLDER DEBUG-LOG   (Orca itself, started by the first)
"""
import os
import re
import struct
import subprocess
import sys
import tempfile
import time
import zlib

import pyatspi

# The key that steps the gradient to its next shape, from the first to the second.
SHAPE_KEY = "F8"
SECOND_SHAPE = "Vorm: rechthoek, van het midden naar de randen"
# A photograph of one flat colour, a pencil's own: the mark on it reads that colour and pencil.
PHOTO_COLOUR = (0x4D, 0x6B, 0x4F)
PHOTO_PENCIL = "278 Chrome oxide green"
POINTING = "Wijs een kleur aan"  # the start of the picture's description once it is shown

CAPTION = "Palvenda vs.4.0"
GRADIENT = re.compile(r"^Kleurverloop van (.+) naar (.+)$")
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'\s*(\{.*\})?$")
TIMEOUT = 15  # seconds for each thing awaited; far more than any of them takes


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


class SpeechLog:
    """Orca's debug log, followed as Orca writes it: the spoken lines kept apart."""

    def __init__(self, path):
        self.path = path
        open(path, "w").close()
        self._file = open(path, encoding="utf-8", errors="replace")
        self._pending = ""
        self._lines = []
        self._spoken = []

    def _read(self):
        self._pending += self._file.read()
        *lines, self._pending = self._pending.split("\n")
        for line in lines:
            self._lines.append(line)
            spoken = SPOKEN.search(line)
            if spoken:
                self._spoken.append(spoken.group(1))

    def _wait(self, condition, timeout):
        deadline = time.monotonic() + timeout
        while True:
            self._read()
            if condition():
                return True
            if time.monotonic() > deadline:
                return False
            time.sleep(0.05)

    def spoken_count(self):
        self._read()
        return len(self._spoken)

    def wait_for_line(self, text, timeout=TIMEOUT):
        """Waits until a line of the log contains the text."""
        if not self._wait(lambda: any(text in line for line in self._lines), timeout):
            fail("Orca's log has no line with %r after %d s" % (text, timeout))

    def wait_for_speech(self, since, matches, what, timeout=TIMEOUT):
        """Waits for the utterances spoken after the first `since` until `matches` accepts them;
        returns them."""
        if not self._wait(lambda: matches(self._spoken[since:]), timeout):
            fail("%s: Orca said %s" % (what, self._spoken[since:]))
        return self._spoken[since:]


def run_orca(preferences, debug_log):
    """Orca as its command runs it with --debug-file and braille disabled."""
    from orca import debug
    debug.debugLevel = debug.LEVEL_ALL
    debug.eventDebugLevel = debug.LEVEL_OFF
    debug.debugFile = open(debug_log, "w", buffering=1, encoding="utf-8")
    from orca import orca
    manager = orca.getSettingsManager()
    manager.activate(preferences, {"enableBraille": False})
    sys.path.insert(0, manager.getPrefsDir())
    sys.exit(orca.main())


def private_home(home):
    """A home for Orca and speech-dispatcher: speech-dispatcher's sound to libao's null
    driver, its socket in the home's runtime folder. Returns their environment."""
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
               XDG_DATA_HOME=os.path.join(home, "data"), XDG_CACHE_HOME=os.path.join(home, "cache"),
               XDG_RUNTIME_DIR=os.path.join(home, "run"))
    for folder in ("config/speech-dispatcher", "data", "cache", "run", "orca"):
        os.makedirs(os.path.join(home, folder), mode=0o700, exist_ok=True)
    with open(os.path.join(home, ".libao"), "w") as libao:
        libao.write("default_driver=null\n")
    with open(os.path.join(home, "config/speech-dispatcher/speechd.conf"), "w") as conf:
        conf.write('AudioOutputMethod "libao"\nAddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\n')
    env["SPEECHD_ADDRESS"] = "unix_socket:" + os.path.join(home, "run/speechd.sock")
    return env


def start_speech(home, env):
    socket = os.path.join(home, "run/speechd.sock")
    speech = subprocess.Popen(["speech-dispatcher", "--run-single", "--timeout", "0",
                               "--config-dir", os.path.join(home, "config/speech-dispatcher"),
                               "--socket-path", socket, "--log-dir", home],
                              env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    deadline = time.monotonic() + TIMEOUT
    while not os.path.exists(socket):
        if speech.poll() is not None or time.monotonic() > deadline:
            fail("speech-dispatcher did not open its socket")
        time.sleep(0.05)
    return speech


def start_orca(home, env, log):
    with open(os.path.join(home, "orca.out"), "w") as out:  # a file, which never fills as a pipe would
        orca = subprocess.Popen([sys.executable, os.path.abspath(__file__), "--orca", os.path.join(home, "orca"),
                                 log.path], env=env, stdout=out, stderr=subprocess.STDOUT)
    return orca


def find_frame(process):
    desktop = pyatspi.Registry.getDesktop(0)
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        if process.poll() is not None:
            fail("the program ended with exit code %d before its window showed" % process.returncode)
        for app in desktop:
            if app is not None and app.name == "Palvenda":
                for child in app:
                    if child is not None and child.getRole() == pyatspi.ROLE_FRAME:
                        return child
        time.sleep(0.2)
    fail("no window of the program on the accessibility bus")


def gradient_ends(frame):
    for child in frame:
        match = GRADIENT.match(child.name or "")
        if match:
            return match.groups()
    fail("no gradient named 'Kleurverloop van ... naar ...'")


def write_png(path, colour, width=40, height=30):
    """A PNG of one colour: 8-bit RGB rows, each after its filter byte (0, none)."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    rows = (b"\0" + bytes(colour) * width) * height
    with open(path, "wb") as png:
        png.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
                  chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def wait_until(found):
    """Waits until found() gives something, and returns it; None after the timeout."""
    deadline = time.monotonic() + TIMEOUT
    while True:
        value = found()
        if value or time.monotonic() > deadline:
            return value
        time.sleep(0.1)


def picture_view(frame):
    """The picture of the window "Referentie" once it shows one, as its description says."""
    for window in frame.getApplication():
        if window is not None and window.name == "Referentie":
            view = pyatspi.findDescendant(window, lambda node: node is not None and node.name == "Foto")
            if view is not None:
                view.clearCache()
                if view.description.startswith(POINTING):
                    return view
    return None


def focus_window(title):
    """Gives the window the keyboard, as a window manager would; the display has none."""
    window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", title],
                            check=True, capture_output=True, text=True, timeout=TIMEOUT).stdout.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True, timeout=TIMEOUT)


def press(*keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", "--delay", "60", *keys], check=True, timeout=TIMEOUT)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "60", text], check=True, timeout=TIMEOUT)


def said(text):
    """Accepts the utterances once one of them contains the text."""
    return lambda spoken: any(text in s for s in spoken)


def run(program, home, log, orca):
    mark = log.spoken_count()
    # A configuration of its own: all pencils owned, and nothing of the user's read or written.
    process = subprocess.Popen([program], env=dict(os.environ, XDG_CONFIG_HOME=os.path.join(home, "palvenda")))
    try:
        frame = find_frame(process)
        focus_window("^Palvenda vs\\.4\\.0$")
        # Orca has the window once it has said its name.
        log.wait_for_speech(mark, said(CAPTION), "the window got the focus")

        mark = log.spoken_count()
        press("ctrl+r")
        spoken = log.wait_for_speech(mark, said(", rechts "), "Ctrl+R")
        pair = "Links %s, rechts %s" % gradient_ends(frame)
        if not said(pair)(spoken):
            fail("after Ctrl+R the gradient shows %r, Orca said %s" % (pair, spoken))

        mark = log.spoken_count()
        press("Tab")  # from the first button to the left number field
        type_text("143")
        log.wait_for_speech(mark, said("Links 143 Cobalt blue"), "143 typed")

        for wrong in ("999", "998"):  # the second leaves "FOUT!" standing as it was
            mark = log.spoken_count()
            press("ctrl+a")
            type_text(wrong)
            log.wait_for_speech(mark, said("FOUT!"), wrong + " typed")

        mark = log.spoken_count()
        press(SHAPE_KEY)
        log.wait_for_speech(mark, said(SECOND_SHAPE), SHAPE_KEY)

        # A photograph opened with Ctrl+O through the dialog, its file typed in the name field.
        photo = os.path.join(home, "groen.png")
        write_png(photo, PHOTO_COLOUR)
        mark = log.spoken_count()
        press("ctrl+o")
        log.wait_for_speech(mark, said("Foto openen"), "Ctrl+O")
        type_text(photo)
        press("Return")
        view = wait_until(lambda: picture_view(frame))
        if view is None:
            fail("Referentie shows no picture after %s was opened" % photo)
        # The closed dialog leaves the keyboard nowhere: no window manager gives it back. The
        # picture has it then; Orca has it once it has said how to point, which is what the
        # picture says before a mark is moved.
        mark = log.spoken_count()
        focus_window("^Referentie$")
        log.wait_for_speech(mark, said(POINTING), "Referentie got the focus")
        mark = log.spoken_count()
        press("Right")
        hex_code = "#%02X%02X%02X" % PHOTO_COLOUR
        spoken = log.wait_for_speech(mark, said(hex_code), "the mark moved on the photograph")
        if not said(PHOTO_PENCIL)(spoken):
            fail("the mark on %s names no %r: Orca said %s" % (hex_code, PHOTO_PENCIL, spoken))
        mark = log.spoken_count()
        press("Return")
        log.wait_for_speech(mark, said("Links " + PHOTO_PENCIL), "Enter on the mark")
        if not wait_until(lambda: gradient_ends(frame)[0] == PHOTO_PENCIL):
            fail("after Enter on the mark the gradient goes from %s to %s" % gradient_ends(frame))

        # Orca goes first: while it listens to keys, the toolkit's bridge holds each key until
        # Orca has seen it, and a key still held when the program ends is never freed, which the
        # sanitizer build reports as a leak of the toolkit's.
        stop(orca)
        press("Escape")  # Referentie closes, and the keyboard goes back to the main window
        if not wait_until(lambda: frame.getState().contains(pyatspi.STATE_ACTIVE)):
            fail("the main window is not active again after Esc closed Referentie")
        press("Escape")
        if process.wait(timeout=TIMEOUT) != 0:
            fail("exit code %d after Esc" % process.returncode)
    finally:
        if process.poll() is None:
            process.kill()


def stop(process):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def main():
    if sys.argv[1] == "--orca":
        run_orca(*sys.argv[2:4])
    program = sys.argv[1]
    with tempfile.TemporaryDirectory(prefix="palvenda-orca-") as home:
        env = private_home(home)
        log = SpeechLog(os.path.join(home, "orca-debug.log"))
        speech = start_speech(home, env)
        orca = None
        try:
            orca = start_orca(home, env, log)
            log.wait_for_line("ORCA: Startup complete")  # Orca listens for the desktop's events
            run(program, home, log, orca)
        except SystemExit:
            if orca is not None:
                with open(os.path.join(home, "orca.out")) as out:
                    print("Orca's output:\n" + out.read(), file=sys.stderr)
            raise
        finally:
            for process in (orca, speech):
                if process is not None:
                    stop(process)
    print("Orca said the pair after Ctrl+R, the typed pencil, FOUT! twice, the shape, and the colour and pencil"
          " under the mark on a photograph")


if __name__ == "__main__":
    main()
