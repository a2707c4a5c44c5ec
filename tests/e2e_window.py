#!/usr/bin/python3
"""Drives the program under a real X server the way a person does.

Usage: e2e_window.py PROGRAM LOCPATH

Starts Xvfb, a session bus and the accessibility bus, then the program in a
Hungarian locale; finds its window by title, decodes markings with the
keyboard (access keys) and with the mouse, reads the code box and the value
line back through the accessibility bus, clears, and leaves with "Kilépés".
The program must exit with status 0.
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

TIMEOUT = 20.0


class Failure(Exception):
    pass


def wait_for(what, probe, timeout=TIMEOUT):
    deadline = time.monotonic() + timeout
    last = None
    while time.monotonic() < deadline:
        try:
            last = probe()
            if last:
                return last
        except Exception as error:  # the tree may be mid-update
            last = error
        time.sleep(0.05)
    raise Failure(f"timed out waiting for {what} (last seen: {last!r})")


def start_xvfb():
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
        pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_end, 16)
        if not chunk:
            raise Failure("Xvfb did not start")
        number += chunk
    os.close(read_end)
    return xvfb, ":" + number.decode().strip()


def start_accessibility_buses(env, processes):
    """A private session bus and the accessibility bus, named in `env`; the
    bus joins `processes`. Returns the launcher, for stop_launcher."""
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env)
    processes.append(bus)
    env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().decode().strip()
    # in a group of its own: the launcher starts the accessibility bus as
    # its child, and a killed launcher would leave that bus running
    launcher = subprocess.Popen(
        ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env=env,
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
    env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    return launcher


def stop_launcher(launcher):
    """Ends the accessibility bus launcher and the bus it started."""
    try:
        os.killpg(launcher.pid, signal.SIGKILL)
    except ProcessLookupError:
        pass
    launcher.wait()


class Session:
    def __init__(self, command, locpath, start=True):
        self.processes = []
        self.runtime = tempfile.mkdtemp(prefix="pelvora-e2e-")
        os.chmod(self.runtime, 0o700)
        xvfb, display = start_xvfb()
        self.processes.append(xvfb)
        env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": self.runtime,
            "XDG_RUNTIME_DIR": self.runtime,
            "DISPLAY": display,
            "LC_ALL": "hu_HU.UTF-8",
            "LOCPATH": locpath,
        }
        for name in ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"):
            if name in os.environ:
                env[name] = os.environ[name]
        self.launcher = start_accessibility_buses(env, self.processes)
        self.env = env
        os.environ.update(env)  # for xdotool and pyatspi in this process
        self.command = command
        self.app = None
        if start:
            self.start()

    def start(self):
        self.app = subprocess.Popen(self.command, env=self.env)

    def close(self):
        for process in [self.app] + self.processes[::-1]:
            if process is not None and process.poll() is None:
                process.kill()
                process.wait()
        stop_launcher(self.launcher)
        shutil.rmtree(self.runtime, ignore_errors=True)

    def xdotool(self, *args):
        done = subprocess.run(["xdotool", *args], capture_output=True, text=True, timeout=TIMEOUT)
        if done.returncode != 0:
            raise Failure(f"xdotool {' '.join(args)}: status {done.returncode}: {done.stderr.strip()}")
        return done.stdout.strip()


def descendants(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def accessible_application(name="Pelvora kódok"):
    """The program's root on the accessibility bus, or None while it is not there."""
    import pyatspi  # only once the environment names the buses

    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == name:
            return app
    return None


def main():
    program, locpath = sys.argv[1], sys.argv[2]
    session = Session([program], locpath)
    try:
        run(session)
    finally:
        session.close()


def focus_window(session):
    window = session.xdotool("search", "--sync", "--onlyvisible", "--name", "^Pelvora kódok$")
    window = window.split()[0]
    session.xdotool("windowfocus", "--sync", window)
    return window


def run(session):
    focus_window(session)

    import pyatspi  # after the environment names the buses

    app = wait_for("the program on the accessibility bus", accessible_application)

    def named(prefix):
        for node in descendants(app):
            if node.name.startswith(prefix):
                return node
        return None

    def code_box():
        # "Kód: A47 (10V); következik ...": the code, without what follows it
        node = named("Kód:")
        return node.name.split(";")[0].split(" (")[0] if node else None

    def value_line():
        node = named("Érték:")
        return node.name if node else None

    def expect(what, probe, wanted):
        wait_for(f"{what} = {wanted!r}", lambda: probe() == wanted)

    expect("code box", code_box, "Kód: üres")

    # the keyboard: Alt + the menu's access key, then the item's key
    def keys(*sequence):
        for key in sequence:
            session.xdotool("key", "--clearmodifiers", key)
            time.sleep(0.15)

    keys("alt+1", "a")
    expect("code box", code_box, "Kód: A")
    keys("alt+2", "4", "alt+3", "7", "alt+4", "5")
    expect("code box", code_box, "Kód: A475")
    expect("value line", value_line, "Érték: 4,70 uF  10V")

    keys("alt+m", "t")
    expect("code box", code_box, "Kód: üres")
    expect("value line", value_line, "Érték: még nincs")

    # "2" in the first menu is the 25 V row, whose own key E is taken by "e"
    keys("alt+1", "2")
    expect("code box", code_box, "Kód: E")

    # the mouse: click the menu's title, then the item
    def click(node):
        extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        x, y = extents.x + extents.width // 2, extents.y + extents.height // 2
        session.xdotool("mousemove", "--sync", str(x), str(y))
        session.xdotool("click", "1")

    def menu_item(name, role):
        def find():
            for node in descendants(app):
                if node.name == name and node.getRole() == role and node.getState().contains(pyatspi.STATE_SHOWING):
                    return node
            return None
        return wait_for(f"{name!r} on the screen", find)

    for title, digit, code in (("2.karakter", "4", "E4"), ("3.karakter", "7", "E47"), ("4.karakter", "5", "E475")):
        click(menu_item(title, pyatspi.ROLE_MENU_ITEM))
        click(menu_item(digit, pyatspi.ROLE_MENU_ITEM))
        expect("code box", code_box, f"Kód: {code}")
    expect("value line", value_line, "Érték: 4,70 uF  25V")

    keys("alt+m", "k")
    try:
        status = session.app.wait(timeout=TIMEOUT)
    except subprocess.TimeoutExpired:
        raise Failure("the program did not exit after Kilépés")
    if status != 0:
        raise Failure(f"the program exited with status {status}")
    print("end-to-end: keyboard and mouse decoding, clear and exit passed")


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        sys.exit(1)
