#!/usr/bin/python3
"""The real window under Xvfb in GNOME's dark theme and in the C locale.

Usage: look.py PROGRAM LOCPATH [SCREENSHOT.png]

1. With Qt's GTK 3 platform theme and GTK_THEME=Adwaita:dark: Alt+2 at the
   start leaves the menu bar exactly as it was; after A, 4, 7, 5 by keyboard
   the code box is black on white (WCAG contrast 4.5:1 at least) on the dark
   window. The screenshot is kept for a person to look at.
2. Under LC_ALL=C both the legacy WM_NAME and _NET_WM_NAME read
   "Pelvora kódok".
Fails when Qt's GTK 3 platform theme is not installed.
"""

import os
import subprocess
import time

import pelvora_e2e as e2e
from pelvora_e2e import Failure, wait_for

GTK3_THEME = "/usr/lib/x86_64-linux-gnu/qt6/plugins/platformthemes/libqgtk3.so"
CLIENT_HEIGHT = 422
CODE_BOX = (142, 21, 48, 24)  # client coordinates and size


class Session(e2e.Session):
    """Xvfb and the program, with no buses: what a bare X session gives."""

    def __init__(self, program, extra_env):
        super().__init__(env=extra_env, buses=False)
        try:
            self.start([program])
            # by process: under the fault being checked the title itself is wrong
            self.window = self.focus_window(by_pid=True)
            time.sleep(0.3)
        except BaseException:
            self.close(check=False)
            raise

    def screenshot(self):
        """The window's pixels as (width, height, rows of (r, g, b))."""
        data = subprocess.run(["import", "-window", self.window, "-depth", "8", "ppm:-"], check=True, capture_output=True,
                              timeout=20, env=self.env).stdout
        fields, at = [], 0
        while len(fields) < 4:  # P6, width, height, maximum
            while data[at:at + 1].isspace():
                at += 1
            end = at
            while not data[end:end + 1].isspace():
                end += 1
            fields.append(data[at:end])
            at = end
        at += 1
        width, height = int(fields[1]), int(fields[2])
        if fields[3] != b"255":
            raise Failure(f"unexpected screenshot depth {fields[3]!r}")
        pixels = data[at:]
        rows = [[tuple(pixels[(y * width + x) * 3:(y * width + x) * 3 + 3]) for x in range(width)]
                for y in range(height)]
        return width, height, rows


def luminance(rgb):
    def channel(value):
        c = value / 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = rgb
    return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b)


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)))
    return (lb + 0.05) / (la + 0.05)


def dark_theme(program, locpath, keep):
    with Session(program, {"LC_ALL": "hu_HU.UTF-8", "LOCPATH": locpath,
                           "QT_QPA_PLATFORMTHEME": "gtk3", "GTK_THEME": "Adwaita:dark"}) as session:
        width, height, rows = session.screenshot()
        bar = height - CLIENT_HEIGHT  # no window manager: the menu bar and the client area
        if luminance(rows[bar + 5][5]) > 0.1:
            raise Failure(f"the dark theme did not reach the window (background {rows[bar + 5][5]})")

        session.keys("alt+2")
        time.sleep(0.3)
        _, _, after = session.screenshot()
        if after[:bar] != rows[:bar]:
            raise Failure("Alt+2 on the disabled 2.karakter changed the menu bar")

        session.keys("alt+1", "a", "alt+2", "4", "alt+3", "7", "alt+4", "5")
        x0, y0, w, h = CODE_BOX

        def code_shown():
            _, _, shot = session.screenshot()
            box = [shot[bar + y0 + y][x0 + x] for y in range(h) for x in range(w)]
            code_shown.shot = shot
            return sum(1 for p in box if p == (0, 0, 0)) > 40
        wait_for("the code in black in the code box", code_shown)
        shot = code_shown.shot
        box = [shot[bar + y0 + y][x0 + x] for y in range(h) for x in range(w)]
        ground = shot[bar + y0 + 1][x0 + 1]
        if ground != (255, 255, 255):
            raise Failure(f"the code box is not white: {ground}")
        ratio = max(contrast(p, ground) for p in box)
        if ratio < 4.5:
            raise Failure(f"the code box's contrast is {ratio:.2f}:1")
        if keep:
            subprocess.run(["import", "-window", session.window, keep], check=True, env=session.env)


def titles_in_the_c_locale(program):
    with Session(program, {"LC_ALL": "C"}) as session:
        # xprop itself in UTF-8, so that it prints the Latin-1 STRING as text
        env = dict(session.env, LC_ALL="C.UTF-8")
        for name in ("WM_NAME", "_NET_WM_NAME"):
            shown = session.run("xprop", "-id", session.window, "-notype", name, env=env)
            if shown != f'{name} = "{e2e.TITLE}"':
                raise Failure(f"under LC_ALL=C: {shown}")


def main(argv):
    program, locpath = argv[:2]
    keep = argv[2] if len(argv) > 2 else None
    titles_in_the_c_locale(program)
    if not os.path.exists(GTK3_THEME):
        raise e2e.Missing(f"Qt's GTK 3 platform theme is not installed ({GTK3_THEME})")
    dark_theme(program, locpath, keep)
    print("end-to-end look: dark theme code box, disabled menu key and titles passed")


if __name__ == "__main__":
    e2e.main(main)
