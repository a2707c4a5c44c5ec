#!/usr/bin/python3
"""The program on a Wayland compositor, natively, with no X display.

Usage: wayland_window.py PROGRAM APP_ID

Starts a headless weston on a socket and runtime folder of its own, a
session bus and the accessibility bus, then the program with
QT_QPA_PLATFORM=wayland and no DISPLAY. It must come up, stay up without a
word on standard error, and end with status 0 when "Kilépés" in "MENÜ" is
chosen. Headless weston has no keyboard or pointer to press with, so the
item is triggered the way a screen reader would, through its accessible
action. A second start, with the Wayland protocol traced, shows the
window's app id is the desktop entry's name.

/usr/bin/python3: Debian's pyatspi is there only.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

from e2e_window import TIMEOUT, Failure, accessible_application, start_accessibility_buses, stop_launcher, wait_for

SKIP = 77


def wayland_plugin_present():
    try:
        output = subprocess.run(["qtpaths6", "--plugin-dir"], capture_output=True, text=True).stdout.strip()
    except OSError:
        output = ""
    plugin_dir = output or "/usr/lib/x86_64-linux-gnu/qt6/plugins"
    return os.path.exists(os.path.join(plugin_dir, "platforms", "libqwayland-generic.so"))


class Session:
    def __init__(self):
        self.processes = []
        self.launcher = None
        self.runtime = tempfile.mkdtemp(prefix="pelvora-wayland-")
        os.chmod(self.runtime, 0o700)
        self.socket = "pelvora-" + os.path.basename(self.runtime)
        env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": self.runtime,
            "XDG_RUNTIME_DIR": self.runtime,
            "LC_ALL": "C.UTF-8",
        }
        for name in ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"):
            if name in os.environ:
                env[name] = os.environ[name]
        if "ASAN_OPTIONS" in env:
            # a leak inside a library unloaded at exit keeps its callers'
            # frames, which tests/lsan.supp names
            env["ASAN_OPTIONS"] += ":fast_unwind_on_malloc=0"
        self.weston_log = os.path.join(self.runtime, "weston.log")
        weston = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", f"--socket={self.socket}", "--idle-time=0",
             f"--log={self.weston_log}"],
            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.processes.append(weston)
        wait_for("weston's socket", lambda: os.path.exists(os.path.join(self.runtime, self.socket)))

        self.launcher = start_accessibility_buses(env, self.processes)
        self.env = env
        os.environ.update(env)  # for pyatspi in this process
        os.environ.pop("DISPLAY", None)

    def start(self, program, extra=None):
        env = dict(self.env, QT_QPA_PLATFORM="wayland", WAYLAND_DISPLAY=self.socket)
        env.update(extra or {})
        err = tempfile.TemporaryFile(dir=self.runtime)
        app = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=err,
                               stdin=subprocess.DEVNULL)
        self.processes.insert(0, app)
        return app, err

    def close(self):
        for process in self.processes:
            if process.poll() is None:
                process.kill()
                process.wait()
        if self.launcher:
            stop_launcher(self.launcher)
        shutil.rmtree(self.runtime, ignore_errors=True)


def descendants(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def read(err):
    err.seek(0)
    return err.read().decode(errors="replace")


def run(session, program, app_id):
    app, err = session.start(program)

    import pyatspi  # after the environment names the buses

    def application():
        if app.poll() is not None:
            raise Failure(f"the program ended with {app.returncode}: {read(err)}")
        return accessible_application()

    accessible = wait_for("the program on the accessibility bus", application)
    time.sleep(1.0)
    if app.poll() is not None:
        raise Failure(f"the program ended by itself with {app.returncode}")
    if read(err):
        raise Failure(f"the program speaks on standard error: {read(err)}")
    print("up and silent on Wayland")

    def exit_item():
        for node in descendants(accessible):
            if node.name == "Kilépés" and node.getRole() == pyatspi.ROLE_MENU_ITEM:
                return node
        return None

    item = wait_for("MENÜ → Kilépés", exit_item)
    action = item.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(0)
    try:
        status = app.wait(timeout=TIMEOUT)
    except subprocess.TimeoutExpired:
        raise Failure(f"Kilépés ({names}) did not end the program")
    if status != 0:
        raise Failure(f"exit status {status}: {read(err)}")
    if read(err):
        raise Failure(f"the program spoke on standard error: {read(err)}")
    print(f"Kilépés ({names[0]}): exit status 0, nothing on standard error")

    # the window's app id, as the compositor is told it
    app, err = session.start(program, {"WAYLAND_DEBUG": "client"})

    def app_id_line():
        if app.poll() is not None:
            raise Failure(f"the traced program ended with {app.returncode}")
        return next((line for line in read(err).splitlines() if "set_app_id" in line), None)

    line = wait_for("the window's app id", app_id_line)
    if f'set_app_id("{app_id}")' not in line:
        raise Failure(f"the app id is not {app_id}: {line.strip()}")
    print(f"app id: {app_id}")


def main():
    program, app_id = sys.argv[1], sys.argv[2]
    if shutil.which("weston") is None:
        print("SKIP: weston is not installed")
        return SKIP
    if not wayland_plugin_present():
        print("SKIP: Qt's Wayland plugin (qt6-wayland) is not installed")
        return SKIP
    session = Session()
    try:
        run(session, program, app_id)
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        try:
            with open(session.weston_log, encoding="utf-8", errors="replace") as log:
                print("weston's log, last lines:\n" + "".join(log.readlines()[-15:]), file=sys.stderr)
        except OSError:
            pass
        return 1
    finally:
        session.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
