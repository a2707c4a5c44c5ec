#!/usr/bin/python3
"""Runs the program under valgrind's memcheck: a start, one decoded marking
and a close through "Kilépés", all under Xvfb with the keyboard.

Usage: memcheck_window.py PROGRAM LOCPATH SUPPRESSIONS
Fails on any memcheck error or definite leak that the suppressions (the
toolkit's one-time allocations) do not cover.
"""

import subprocess
import sys
import time

import e2e_window as e2e


def main():
    program, locpath, suppressions = sys.argv[1:4]
    command = ["valgrind", "--tool=memcheck", "--error-exitcode=99", "--leak-check=full",
               "--show-leak-kinds=definite", "--errors-for-leak-kinds=definite",
               f"--suppressions={suppressions}", "--num-callers=30", program]
    session = e2e.Session(command, locpath)
    try:
        window = session.xdotool("search", "--sync", "--onlyvisible", "--name", "^Pelvora kódok$").split()[0]
        session.xdotool("windowfocus", "--sync", window)
        for key in ("alt+1", "a", "alt+2", "4", "alt+3", "7", "alt+4", "5"):
            session.xdotool("key", "--clearmodifiers", key)
            time.sleep(0.5)  # valgrind runs the program some 30 times slower
        time.sleep(1)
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
