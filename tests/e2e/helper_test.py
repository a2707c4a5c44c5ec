#!/usr/bin/python3
"""The end-to-end helper's own promise: a run whose daemon outlives it (a
process that left the run's process groups, as speech-dispatcher does)
fails at close, and the daemon is gone afterwards.

Usage: helper_test.py
"""

import os
import subprocess

import pelvora_e2e as e2e


def main(argv):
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
    print("helper: a daemon left running fails the run and is stopped")


if __name__ == "__main__":
    e2e.main(main)
