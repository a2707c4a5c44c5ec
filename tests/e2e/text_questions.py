#!/usr/bin/python3
"""Asks every readable control every question of the accessibility Text
interface that a screen reader may ask, over the bus, and checks that each
is answered at once, sensibly, and that the window goes on working.

Usage: text_questions.py PROGRAM LOCPATH

Starts Xvfb, the buses and the program; for the value line, the code box
and the chart, at the start and after the marking A475: text at, before and
after every offset (one before the start and one past the end included), by
character, word (start and end), sentence (start and end) and line (start
and end), and the character at each offset. The questions run in a child
process with a deadline, so that a window that spins fails the test rather
than hanging it. Then the window must still take a key.
"""

import json
import subprocess
import sys
import time

import pelvora_e2e as e2e
from pelvora_e2e import Failure, wait_for

# all questions of one pass, every control; a spinning window never answers
DEADLINE = 60.0


def ask_all():
    """The child: asks, checks, prints what it found as JSON."""
    import pyatspi

    boundaries = {
        "char": pyatspi.TEXT_BOUNDARY_CHAR,
        "word start": pyatspi.TEXT_BOUNDARY_WORD_START,
        "word end": pyatspi.TEXT_BOUNDARY_WORD_END,
        "sentence start": pyatspi.TEXT_BOUNDARY_SENTENCE_START,
        "sentence end": pyatspi.TEXT_BOUNDARY_SENTENCE_END,
        "line start": pyatspi.TEXT_BOUNDARY_LINE_START,
        "line end": pyatspi.TEXT_BOUNDARY_LINE_END,
    }
    app = e2e.accessible_application()
    controls = e2e.readable_controls(app)
    faults, words, asked = [], {}, 0
    for name, node in controls.items():
        text = node.queryText()
        whole = text.getText(0, -1)
        count = text.characterCount
        for offset in range(-1, count + 2):
            inside = 0 <= offset < count
            for kind, boundary in boundaries.items():
                for question in ("at", "before", "after"):
                    ask = {"at": text.getTextAtOffset, "before": text.getTextBeforeOffset,
                           "after": text.getTextAfterOffset}[question]
                    try:
                        piece, start, end = ask(offset, boundary)
                    except Exception as error:  # the bus's timeout: the window did not answer
                        faults.append(f"{name} {question} {offset} by {kind}: no answer ({error})")
                        print(json.dumps({"faults": faults, "words": words, "asked": asked}))
                        return
                    asked += 1
                    where = f"{name} {question} {offset} by {kind}: {piece!r} [{start}, {end})"
                    if start >= 0 and (start > end or end > count or whole[start:end] != piece):
                        faults.append(f"{where} is not the text's piece there")
                    elif question == "at" and inside and not (start <= offset < end):
                        faults.append(f"{where} does not hold the offset")
                    elif question == "before" and inside and start >= 0 and end > offset:
                        faults.append(f"{where} is not before the offset")
                    elif question == "after" and inside and piece and start <= offset:
                        faults.append(f"{where} is not after the offset")
            if inside:
                text.getCharacterAtOffset(offset)
                asked += 1
        # the words, as a screen reader steps through them
        found, offset = [], 0
        while offset < count and len(found) <= count:
            piece, start, end = text.getTextAtOffset(offset, pyatspi.TEXT_BOUNDARY_WORD_START)
            found.append(piece)
            offset = max(end, offset + 1)
        words[name] = found
    print(json.dumps({"faults": faults, "words": words, "asked": asked}))


def one_pass(session, when):
    started = time.monotonic()
    try:
        done = subprocess.run([sys.executable, "-B", __file__, "--ask"], capture_output=True, timeout=DEADLINE,
                              env=session.env)
    except subprocess.TimeoutExpired:
        raise Failure(f"{when}: the window did not answer every Text question within {DEADLINE:.0f} s")
    if done.returncode != 0:
        raise Failure(f"{when}: asking failed: {done.stderr.decode(errors='replace').strip()[-2000:]}")
    found = json.loads(done.stdout)
    if found["faults"]:
        raise Failure(f"{when}: {len(found['faults'])} wrong answers, the first: " + "; ".join(found["faults"][:5]))
    return found, time.monotonic() - started


def main(argv):
    program, locpath = argv[:2]
    with e2e.Session(env={"LC_ALL": "hu_HU.UTF-8", "LOCPATH": locpath}) as session:
        session.start([program])
        session.focus_window()
        app = wait_for("the program on the accessibility bus", e2e.accessible_application)
        wait_for("the readable controls", lambda: e2e.readable_controls(app))

        def shown(control):
            return e2e.shown_text(e2e.readable_controls(app)[control])

        start, took_start = one_pass(session, "at the start")
        session.keys("a", "4", "7", "5")
        wait_for("the value line", lambda: shown("value line") == "Érték: 4,70 uF  10V")
        marked, took_marked = one_pass(session, "after A475")
        words = [w.strip() for w in marked["words"]["value line"]]
        if words != ["Érték:", "4,70", "uF", "10V"]:
            raise Failure(f"the value line reads as the words {words!r}")
        # the window still works
        session.keys("Escape")
        wait_for("the code box cleared after the questions", lambda: shown("code box") == "")
        print(f"text questions: {start['asked']} at the start in {took_start:.1f} s, {marked['asked']} after A475 "
              f"in {took_marked:.1f} s, all answered; the value line's words {words}")


if __name__ == "__main__":
    if sys.argv[1:] == ["--ask"]:
        ask_all()
    else:
        e2e.main(main)
