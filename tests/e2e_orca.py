#!/usr/bin/python3
"""Runs the Orca screen reader with the program and checks what it says.

Usage: e2e_orca.py PROGRAM LOCPATH

Starts Xvfb, a session bus, the accessibility bus and Orca (with its own
preferences, no synthesizer, every utterance in its debug log), then the
program; enters a marking with the keyboard, takes a character back, clears,
and checks after each step the words Orca spoke. Exits 77 (skipped) when
Orca is not installed. PELVORA_SHOW_SPEECH=1 prints all that was spoken;
PELVORA_KEEP_ORCA_LOG=FILE keeps Orca's log of a failed run.
"""

import os
import re
import shutil
import subprocess
import sys
import time

import e2e_window as e2e

SKIP = 77
STEP_TIMEOUT = 15.0


class Orca:
    def __init__(self, session):
        self.log = os.path.join(session.runtime, "orca.log")
        prefs = os.path.join(session.runtime, "orca-prefs")
        os.makedirs(prefs)
        env = dict(session.env)
        env.update({
            "XDG_CONFIG_HOME": os.path.join(session.runtime, "config"),
            "XDG_DATA_HOME": os.path.join(session.runtime, "data"),
            "XDG_CACHE_HOME": os.path.join(session.runtime, "cache"),
            "GSETTINGS_BACKEND": "memory",
            "NO_AT_BRIDGE": "1",
        })
        # Orca writes its log through an 8 KiB buffer, so the last words of a
        # step could wait there for the next step: run it line-buffered
        launcher = (
            "import builtins, runpy, sys\n"
            "log = sys.argv[-1]\n"
            "real_open = builtins.open\n"
            "def line_buffered(file, mode='r', *args, **kwargs):\n"
            "    if file == log and 'w' in mode:\n"
            "        return real_open(file, mode, buffering=1, encoding='utf-8')\n"
            "    return real_open(file, mode, *args, **kwargs)\n"
            "builtins.open = line_buffered\n"
            "sys.argv[0] = orca = sys.argv.pop(1)\n"
            "runpy.run_path(orca, run_name='__main__')\n")
        self.process = subprocess.Popen(
            ["/usr/bin/python3", "-c", launcher, shutil.which("orca"), "-u", prefs, "--debug-file", self.log],
            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        session.processes.append(self.process)
        self.seen = 0  # utterances already matched

    def spoken(self):
        try:
            with open(self.log, encoding="utf-8", errors="replace") as log:
                text = log.read()
        except FileNotFoundError:
            return []
        return re.findall(r"SPEECH OUTPUT: '(.*?)' ?(?:\{.*)?$", text, re.M)

    def wait_log(self, what, pattern, timeout=STEP_TIMEOUT):
        def probe():
            try:
                with open(self.log, encoding="utf-8", errors="replace") as log:
                    return re.search(pattern, log.read())
            except FileNotFoundError:
                return None
        e2e.wait_for(what, probe, timeout)

    def expect(self, step, wanted, timeout=STEP_TIMEOUT):
        """Waits until Orca, since the last step, has said `wanted` (a substring)."""
        def probe():
            said = self.spoken()[self.seen:]
            for i, words in enumerate(said):
                if wanted in words:
                    self.seen += i + 1
                    return True
            return False
        try:
            e2e.wait_for(f"{step}: Orca saying {wanted!r}", probe, timeout)
        except e2e.Failure:
            raise e2e.Failure(f"{step}: Orca did not say {wanted!r}; it said {self.spoken()[self.seen:]!r}")


def press(session, *keys):
    """Presses a chord the way a person does: each key down, then up, ~80 ms apart."""
    for key in keys:
        session.xdotool("keydown", key)
        time.sleep(0.08)
    for key in reversed(keys):
        session.xdotool("keyup", key)
        time.sleep(0.08)


def main():
    program, locpath = sys.argv[1], sys.argv[2]
    if shutil.which("orca") is None:
        print("orca is not installed: skipped")
        return SKIP
    session = e2e.Session([program], locpath, start=False)
    orca = None
    try:
        orca = Orca(session)
        # Orca is ready once it has registered for the toolkit's events
        orca.wait_log("Orca to start", r"DEFAULT: activating script for None", timeout=30)
        session.start()
        run(session, orca)
    except e2e.Failure:
        if orca and os.environ.get("PELVORA_KEEP_ORCA_LOG"):
            shutil.copy(orca.log, os.environ["PELVORA_KEEP_ORCA_LOG"])
        raise
    finally:
        session.close()
    return 0


def run(session, orca):
    window = session.xdotool("search", "--sync", "--onlyvisible", "--name", "^Pelvora kódok$").split()[0]
    session.xdotool("windowfocus", "--sync", window)
    orca.expect("start-up", "Kód: üres; következik az 1.karakter, Alt+1", timeout=30)

    steps = (
        # the first character from its menu, the rest typed
        (("alt", "1"), "e   /2,5V/"),
        (("a",), "Kód: A (10V); következik a 2.karakter, Alt+2"),
        (("4",), "Kód: A4 (10V); következik a 3.karakter, Alt+3"),
        (("7",), "Kód: A47 (10V); következik a 4.karakter, Alt+4"),
        (("5",), "Érték: 4,70 uF  10V"),
        # back to the code box: with all four in, no character menu is open to the user
        (("shift", "Tab"), "Kód: A475 (10V); kész, a karaktermenük tiltva; újrakezdés: Esc"),
        (("BackSpace",), "Kód: A47 (10V); következik a 4.karakter, Alt+4"),
        (("Escape",), "Kód: üres; következik az 1.karakter, Alt+1"),
        # the two e rows are told apart by their voltage
        (("shift", "e"), "Kód: E (25V)"),
        (("BackSpace",), "Kód: üres"),
        (("e",), "Kód: e (2,5V)"),
        (("Tab",), "Érték: még nincs"),
        (("Tab",), "Magyarázó táblázat"),
        (("Tab",), "Kód: e (2,5V)"),
        # Törlés from its menu: the focus comes back from the menu to the code box
        (("alt", "m"), "Törlés"),
        (("t",), "Kód: üres; következik az 1.karakter, Alt+1"),
        # a disabled menu's key: the code box says again which menu comes next
        (("alt", "3"), "Kód: üres; következik az 1.karakter, Alt+1"),
    )
    for keys, wanted in steps:
        press(session, *keys)
        orca.expect("+".join(keys), wanted)
    # the chart's text, as Orca read it when the chart took the focus
    said = " ".join(orca.spoken())
    for part in ("1 = 1F = Farad", "kis e 2,5V", "nagy E 25V", "H 50V", "0,000000001 = 1nF 20V"):
        if part not in said:
            raise e2e.Failure(f"the chart's text was not spoken in full: {part!r} missing")
    if os.environ.get("PELVORA_SHOW_SPEECH"):
        print("\n".join(orca.spoken()))
    print("orca: start-up, each typed and picked character, the result, Backspace, Escape, Törlés "
          "and the chart were spoken")


if __name__ == "__main__":
    try:
        sys.exit(main())
    except e2e.Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        sys.exit(1)
