#!/usr/bin/python3
"""Drives the program under a real X server the way a person does.

Usage: window.py PROGRAM LOCPATH

Starts Xvfb, a session bus and the accessibility bus, then the program in a
Hungarian locale; finds its window by title, decodes markings with the
keyboard (access keys) and with the mouse, reads the code box and the value
line back through the accessibility bus, clears, and leaves with "Kilépés".
The program must exit with status 0.
"""

import subprocess

import pelvora_e2e as e2e
from pelvora_e2e import Failure, wait_for


def main(argv):
    program, locpath = argv[:2]
    with e2e.Session(env={"LC_ALL": "hu_HU.UTF-8", "LOCPATH": locpath}) as session:
        session.start([program])
        run(session)


def run(session):
    session.focus_window()

    import pyatspi  # after the environment names the buses

    app = wait_for("the program on the accessibility bus", e2e.accessible_application)

    # found afresh each time: a control that speaks again is a new object
    def code_box():
        return e2e.shown_text(e2e.readable_controls(app)["code box"])

    def value_line():
        return e2e.shown_text(e2e.readable_controls(app)["value line"])

    def expect(what, probe, wanted):
        wait_for(f"{what} = {wanted!r}", lambda: probe() == wanted)

    expect("code box", code_box, "")

    # the keyboard: Alt + the menu's access key, then the item's key
    session.keys("alt+1", "a")
    expect("code box", code_box, "A")
    session.keys("alt+2", "4", "alt+3", "7", "alt+4", "5")
    expect("code box", code_box, "A475")
    expect("value line", value_line, "Érték: 4,70 uF  10V")

    session.keys("alt+m", "t")
    expect("code box", code_box, "")
    expect("value line", value_line, "")

    # "2" in the first menu is the 25 V row, whose own key E is taken by "e"
    session.keys("alt+1", "2")
    expect("code box", code_box, "E")

    # the mouse: click the menu's title, then the item
    def click(node):
        extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        x, y = extents.x + extents.width // 2, extents.y + extents.height // 2
        session.xdotool("mousemove", "--sync", str(x), str(y))
        session.xdotool("click", "1")

    def menu_item(name, role):
        def find():
            for node in e2e.descendants(app):
                if node.name == name and node.getRole() == role and node.getState().contains(pyatspi.STATE_SHOWING):
                    return node
            return None
        return wait_for(f"{name!r} on the screen", find)

    # the titles by what a screen reader hears for them
    for title, digit, code in (("2. karakter menü", "4", "E4"), ("3. karakter menü", "7", "E47"),
                               ("4. karakter menü", "5", "E475")):
        click(menu_item(title, pyatspi.ROLE_MENU_ITEM))
        click(menu_item(digit, pyatspi.ROLE_MENU_ITEM))
        expect("code box", code_box, code)
    expect("value line", value_line, "Érték: 4,70 uF  25V")

    session.keys("alt+m", "k")
    try:
        status = session.app.wait(timeout=e2e.TIMEOUT)
    except subprocess.TimeoutExpired:
        raise Failure("the program did not exit after Kilépés")
    if status != 0:
        raise Failure(f"the program exited with status {status}")
    print("end-to-end: keyboard and mouse decoding, clear and exit passed")


if __name__ == "__main__":
    e2e.main(main)
