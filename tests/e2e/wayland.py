#!/usr/bin/python3
"""The program on a Wayland compositor, natively, with no X display.

Usage: wayland.py PROGRAM APP_ID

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

import shutil
import subprocess
import tempfile
import time

import pelvora_e2e as e2e
from pelvora_e2e import TIMEOUT, Failure, wait_for


def start(session, program, extra=None):
    err = tempfile.TemporaryFile(dir=session.runtime)
    app = session.start([program], env=extra, stdout=subprocess.DEVNULL, stderr=err, stdin=subprocess.DEVNULL)
    return app, err


def read(err):
    err.seek(0)
    return err.read().decode(errors="replace")


def run(session, program, app_id):
    app, err = start(session, program)

    import pyatspi  # after the environment names the buses

    def application():
        if app.poll() is not None:
            raise Failure(f"the program ended with {app.returncode}: {read(err)}")
        return e2e.accessible_application()

    accessible = wait_for("the program on the accessibility bus", application)
    time.sleep(1.0)
    if app.poll() is not None:
        raise Failure(f"the program ended by itself with {app.returncode}")
    if read(err):
        raise Failure(f"the program speaks on standard error: {read(err)}")
    print("up and silent on Wayland")

    def exit_item():
        for node in e2e.descendants(accessible):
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
    app, err = start(session, program, {"WAYLAND_DEBUG": "client"})

    def app_id_line():
        if app.poll() is not None:
            raise Failure(f"the traced program ended with {app.returncode}")
        return next((line for line in read(err).splitlines() if "set_app_id" in line), None)

    line = wait_for("the window's app id", app_id_line)
    if f'set_app_id("{app_id}")' not in line:
        raise Failure(f"the app id is not {app_id}: {line.strip()}")
    print(f"app id: {app_id}")


def main(argv):
    program, app_id = argv[:2]
    if shutil.which("weston") is None:
        raise e2e.Missing("weston is not installed")
    if not e2e.wayland_plugin_present():
        raise e2e.Missing("Qt's Wayland plugin (qt6-wayland) is not installed")
    with e2e.Session(display="wayland") as session:
        try:
            run(session, program, app_id)
        except Failure as failure:
            try:
                with open(session.weston_log, encoding="utf-8", errors="replace") as log:
                    tail = "".join(log.readlines()[-15:])
            except OSError:
                raise failure
            raise Failure(f"{failure}\nweston's log, last lines:\n{tail}")


if __name__ == "__main__":
    e2e.main(main)
