#!/usr/bin/python3
"""Runs the program under valgrind's memcheck: a start, one decoded marking
(read back through the accessibility bus), a Backspace and a close through
"Kilépés", all under Xvfb with the keyboard.

Usage: memcheck_window.py PROGRAM LOCPATH SUPPRESSIONS
Fails on any memcheck error or definite leak that the suppressions (the
toolkit's one-time allocations) do not cover.
"""

import subprocess
import sys
import time

import e2e_window as e2e


def read_value_line(wanted="Érték: 4,70 uF  10V"):
    """The value line's accessible name, once it is `wanted` or a minute has passed."""
    import pyatspi  # after the session has named the buses

    def value_line():
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == "Pelvora kódok":
                for node in e2e.descendants(app):
                    if node.name.startswith("Érték:"):
                        return node.name
        return None

    try:
        return e2e.wait_for("the value line", lambda: value_line() == wanted and wanted, timeout=60)
    except e2e.Failure:
        return value_line()


def main():
    program, locpath, suppressions = sys.argv[1:4]
    command = ["valgrind", "--tool=memcheck", "--error-exitcode=99", "--leak-check=full",
               "--show-leak-kinds=definite", "--errors-for-leak-kinds=definite",
               f"--suppressions={suppressions}", "--num-callers=30", program]
    session = e2e.Session(command, locpath)
    try:
        window = session.xdotool("search", "--sync", "--onlyvisible", "--name", "^Pelvora kódok$").split()[0]
        session.xdotool("windowfocus", "--sync", window)
        # the menus for the first two characters, the keyboard for the rest
        for key in ("alt+1", "a", "alt+2", "4", "7", "5"):
            session.xdotool("key", "--clearmodifiers", key)
            time.sleep(0.5)  # valgrind runs the program some 30 times slower
        value_line = read_value_line()
        if value_line != "Érték: 4,70 uF  10V":
            raise e2e.Failure(f"under memcheck the value line is {value_line!r}")
        session.xdotool("key", "--clearmodifiers", "BackSpace")
        time.sleep(0.5)
        value_line = read_value_line("Érték: még nincs")
        if value_line != "Érték: még nincs":
            raise e2e.Failure(f"Backspace under memcheck left the value line {value_line!r}")
        for key in ("alt+m", "k"):
            session.xdotool("key", "--clearmodifiers", key)
            time.sleep(0.5)
        try:
            status = session.app.wait(timeout=120)
        except subprocess.TimeoutExpired:
            raise e2e.Failure("the program did not exit after Kilépés")
        if status != 0:
            raise e2e.Failure(f"memcheck exit status {status} (99: errors or definite leaks)")
        print("memcheck: no errors, no definite leaks")
    finally:
        session.close()


if __name__ == "__main__":
    try:
        main()
    except e2e.Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        sys.exit(1)
