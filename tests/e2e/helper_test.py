#!/usr/bin/python3
"""The end-to-end helper's own promises:
- its X server keeps its state when the last client leaves: a server that
  resets then turns away, under load, the clients that connect meanwhile;
- a run leaves nothing outside its folder: its bus listens there, and its
  X server's socket in /tmp goes with it, after a sweep for the daemons
  that name the run's folder too;
- a run whose daemon outlives it (a process that left the run's process
  groups, as speech-dispatcher does) fails at close, and the daemon is gone
  afterwards;
- every utterance in Orca's log is found, whatever Orca writes after it.

Usage: helper_test.py
"""

import os
import subprocess
import time

import pelvora_e2e as e2e
import screen_reader


def main(argv):
    no_reset()
    nothing_left()
    left_daemon()
    orca_log_read()
    print("helper: the X server keeps its state and leaves no socket; the bus listens in the run's folder; "
          "a daemon left running fails the run and is stopped; every utterance of Orca's log is read")


def no_reset():
    with e2e.Session(buses=False) as session:
        # a reset deletes the root window's properties; each xprop is a client that leaves
        session.run("xprop", "-root", "-f", "PELVORA_PROBE", "8s", "-set", "PELVORA_PROBE", "kept")
        for _ in range(10):
            time.sleep(0.1)
            if "kept" not in session.run("xprop", "-root", "PELVORA_PROBE"):
                raise e2e.Failure("the X server reset when its last client left")


def nothing_left():
    session = e2e.Session()
    bus = session.env["DBUS_SESSION_BUS_ADDRESS"]
    socket = f"/tmp/.X11-unix/X{session.env['DISPLAY'].lstrip(':')}"
    ours = os.stat(socket).st_ino
    # as the screen-reader run stops Orca's speech daemons
    e2e.kill_processes_naming(session.runtime)
    session.close()
    if not bus.startswith(f"unix:path={session.runtime}/"):
        raise e2e.Failure(f"the session bus listened outside the run's folder: {bus}")
    # another test's server may have taken the number since, with a socket of its own
    try:
        if os.stat(socket).st_ino == ours:
            raise e2e.Failure(f"the X server left {socket}")
    except FileNotFoundError:
        pass


def left_daemon():
    session = e2e.Session(buses=False)
    # detached, and naming the run's folder only in its environment
    daemon = subprocess.Popen(["sleep", "600"], env=session.env, start_new_session=True)
    try:
        session.close()
    except e2e.Failure as failure:
        if f"{daemon.pid} sleep 600" not in str(failure):
            raise e2e.Failure(f"the close named another process: {failure}")
    else:
        raise e2e.Failure("a daemon left running did not fail the run")
    try:
        daemon.wait(timeout=5)
    except subprocess.TimeoutExpired:
        daemon.kill()
        raise e2e.Failure("the daemon left running was not stopped")
    if os.path.exists(session.runtime):
        raise e2e.Failure("the run's folder is still there")


def orca_log_read():
    """The ways Orca 43 writes an utterance to its debug log (orca/speech.py)."""
    log = "\n".join([
        "17:02:11.123456 - SPEECH OUTPUT: 'Kód A, 10 volt, következik a 2. karakter.'",
        "SPEECH OUTPUT: 'C223'[{'family': {'name': 'hu', 'locale': 'hu'}}]",
        "SPEECH OUTPUT: 'bal alt ' {'family': {'name': 'hu'}}",
        "SPEECH OUTPUT: 'E' voice=uppercase{'average-pitch': 5.6}",
        "SPEECH OUTPUT: 'u'{'family': {}}",
        "SPEECH OUTPUT: 'első sor",
        "második sor'",
        "INFO: something else with 'quotes'",
        "SPEECH OUTPUT: 'it's' [{}]",
    ])
    wanted = ["Kód A, 10 volt, következik a 2. karakter.", "C223", "bal alt ", "E", "u",
              "első sor\nmásodik sor", "it's"]
    found = screen_reader.utterances(log)
    if found != wanted:
        raise e2e.Failure(f"Orca's log read as {found!r}, not {wanted!r}")


if __name__ == "__main__":
    e2e.main(main)
