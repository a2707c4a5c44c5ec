#!/usr/bin/python3
"""Typing, Backspace, paste and copy under a real X server and clipboard.

Usage: clipboard.py PROGRAM LOCPATH PELVORA_DECODE

Types a marking, takes a character back, pastes through the X clipboard and
the primary selection (written with xclip), rejects a bad paste, and copies
the result, reading the clipboard back: it must hold the line pelvora-decode
prints. The code box and the value line are read through the accessibility
bus. Fails when xclip is not installed.
"""

import shutil
import subprocess
import time

import pelvora_e2e as e2e


def main(argv):
    program, locpath, decoder = argv[:3]
    if shutil.which("xclip") is None:
        raise e2e.Missing("xclip is not installed")
    with e2e.Session(env={"LC_ALL": "hu_HU.UTF-8", "LOCPATH": locpath}) as session:
        session.start([program])
        run(session, decoder)


def set_selection(selection, text):
    # xclip stays in the background to serve the selection, until the X
    # server goes or another owner takes it
    subprocess.run(["xclip", "-selection", selection, "-i"], input=text.encode(), check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=e2e.TIMEOUT)


def clipboard():
    return subprocess.run(["xclip", "-selection", "clipboard", "-o"], capture_output=True, check=True,
                          timeout=e2e.TIMEOUT).stdout.decode()


def run(session, decoder):
    window = session.focus_window()

    app = e2e.wait_for("the program on the accessibility bus", e2e.accessible_application)

    # found afresh each time: a control that speaks again is a new object
    def shown(control):
        controls = e2e.readable_controls(app)
        return e2e.shown_text(controls[control]) if controls else None

    def shows(step, code, line):
        """The code box shows `code`, the value line `line`."""
        def probe():
            return shown("code box") == code and shown("value line") == line
        try:
            e2e.wait_for(f"{step}: code {code!r}, value line {line!r}", probe)
        except e2e.Failure:
            raise e2e.Failure(f"{step}: the window shows {shown('code box')!r} and {shown('value line')!r}, "
                              f"not {code!r} and {line!r}")

    def keys(*sequence):
        session.keys(*sequence, pause=0)

    keys("a", "4", "KP_7", "5")  # a keypad digit too
    shows("typed a475", "A475", "Érték: 4,70 uF  10V")
    keys("BackSpace")
    shows("Backspace", "A47", "")

    set_selection("clipboard", "  C223 \n")
    with e2e.Events(session, "object:text-changed:insert") as events:
        keys("ctrl+v")
        shows("Ctrl+V of C223 with blanks", "C223", "Érték: 220,00 uF  16V")
    # the focus going to the value line says what changed, by its name: a text
    # change told as well is read before it (the value said twice)
    inserted = sorted(text for _, _, text in events.heard)
    if inserted:
        raise e2e.Failure(f"the paste told screen readers of the texts {inserted!r}")
    # a refused paste is said where the focus is, by a name change that
    # carries the name, not by the focus moving (after a paste, Orca would
    # say "pasted" before it); the same refusal again withdraws the last first
    set_selection("clipboard", "C22x")
    refusal = "A vágólapon nincs jelölés, a kód kész, újrakezdés iszkép."
    with e2e.Events(session, "object:property-change:accessible-name", "object:state-changed:focused") as events:
        for _ in range(2):
            keys("ctrl+v")
            time.sleep(0.3)
    shows("Ctrl+V of C22x, not a marking", "C223", "Érték: 220,00 uF  16V")
    told = [(kind, text) for kind, _, text in events.heard]
    name = "object:property-change:accessible-name"
    if told != [(name, refusal), (name, ""), (name, refusal)]:
        raise e2e.Failure(f"the refused pastes told screen readers {told!r}")

    keys("ctrl+c")
    # the program's own locale and, in a sanitizer build, its sanitizer settings
    expected = subprocess.run([decoder, "C223"], capture_output=True, check=True,
                              env=session.env).stdout.decode()
    e2e.wait_for("the copied line", lambda: clipboard() == expected.rstrip("\n"))

    set_selection("clipboard", "A4")
    keys("shift+Insert")
    shows("Shift+Insert of A4", "A4", "")
    keys("ctrl+c")
    if clipboard() != "A4":
        raise e2e.Failure("Ctrl+C before the fourth character changed the clipboard")

    set_selection("primary", "D108")
    session.xdotool("mousemove", "--window", window, "60", "200")
    session.xdotool("click", "2")
    shows("middle button with D108 selected", "D108", "Érték: 1,00 nF  20V")
    keys("Escape")
    shows("Escape", "", "")

    # a menu opened and closed with Escape leaves the keys to the code: "4"
    # is not lost to the disabled 4.karakter's access key
    keys("a", "alt+2")
    time.sleep(0.5)  # the menu opens
    keys("Escape")
    time.sleep(0.5)  # and closes
    keys("4", "7", "5")
    shows("a, Alt+2, Escape, 475", "A475", "Érték: 4,70 uF  10V")
    print("clipboard: typing, Backspace, paste, middle-button paste, copy, Escape and Escape from a menu passed")


if __name__ == "__main__":
    e2e.main(main)
