#!/usr/bin/python3
"""Runs the program under valgrind's memcheck: a start, one decoded marking,
a Backspace and a close through "Kilépés", all under Xvfb with the keyboard.
Each key waits for the state the one before it leads to, read through the
accessibility bus: under valgrind the program runs some 30 times slower.

Usage: memcheck.py PROGRAM LOCPATH SUPPRESSIONS
Fails on any memcheck error or definite leak that the suppressions (the
toolkit's one-time allocations) do not cover.
"""

import subprocess

import pelvora_e2e as e2e
from pelvora_e2e import Failure

STATE_TIMEOUT = 120.0


def main(argv):
    program, locpath, suppressions = argv[:3]
    command = ["valgrind", "--tool=memcheck", "--error-exitcode=99", "--leak-check=full",
               "--show-leak-kinds=definite", "--errors-for-leak-kinds=definite",
               f"--suppressions={suppressions}", "--num-callers=30", program]
    with e2e.Session(env={"LC_ALL": "hu_HU.UTF-8", "LOCPATH": locpath}) as session:
        session.start(command)
        run(session)


def run(session):
    session.focus_window()
    app = e2e.wait_for("the program on the accessibility bus", e2e.accessible_application, STATE_TIMEOUT)

    def shows(code, line):
        """Waits until the code box shows `code` and the value line `line`."""
        def state():
            # found afresh each time: a control that speaks again is a new object
            controls = e2e.readable_controls(app)
            if not controls:
                return (None, None)
            return (e2e.shown_text(controls["code box"]), e2e.shown_text(controls["value line"]))

        def probe():
            return state() == (code, line)
        try:
            e2e.wait_for(f"{code!r} and {line!r}", probe, STATE_TIMEOUT)
        except Failure:
            raise Failure(f"under memcheck the window shows {state()!r}, not {code!r} and {line!r}")

    # the menus for the first two characters, the keyboard for the rest
    shows("", "")
    for keys, code in ((("alt+1", "a"), "A"), (("alt+2", "4"), "A4"), (("7",), "A47")):
        session.keys(*keys, pause=0.5)
        shows(code, "")
    session.keys("5")
    shows("A475", "Érték: 4,70 uF  10V")
    session.keys("BackSpace")
    shows("A47", "")
    session.keys("alt+m", "k", pause=0.5)
    try:
        status = session.app.wait(timeout=STATE_TIMEOUT)
    except subprocess.TimeoutExpired:
        raise Failure("the program did not exit after Kilépés")
    if status != 0:
        raise Failure(f"memcheck exit status {status} (99: errors or definite leaks)")
    print("memcheck: no errors, no definite leaks")


if __name__ == "__main__":
    e2e.main(main)
