"""What the end-to-end runs share: a display server of their own (Xvfb or a
headless weston), the session and accessibility buses, the program, the
accessible tree, and a close that leaves nothing running.

Every run gets a private folder (HOME, XDG_RUNTIME_DIR, configuration); a
process that names that folder in its command line or environment belongs
to the run, and none may be left when the run ends.

/usr/bin/python3: Debian's pyatspi is there only.
"""

import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

TIMEOUT = 20.0
TITLE = "Pelvora kódok"


class Failure(Exception):
    pass


class Missing(Exception):
    """A tool the test needs is not installed: scripts/packages-test.txt
    names every one, so that is a failure too, never a skipped test."""


def wait_for(what, probe, timeout=TIMEOUT):
    deadline = time.monotonic() + timeout
    last = None
    while time.monotonic() < deadline:
        try:
            last = probe()
            if last:
                return last
        except Failure:
            raise
        except Exception as error:  # the tree may be mid-update
            last = error
        time.sleep(0.05)
    raise Failure(f"timed out waiting for {what} (last seen: {last!r})")


def processes_naming(folder):
    """The processes whose command line or environment names `folder`."""
    found = []
    marker = folder.encode()
    for entry in os.listdir("/proc"):
        if not entry.isdigit() or int(entry) == os.getpid():
            continue
        try:
            with open(f"/proc/{entry}/cmdline", "rb") as f:
                command = f.read()
            try:
                with open(f"/proc/{entry}/environ", "rb") as f:
                    environment = f.read()
            except PermissionError:
                environment = b""
            with open(f"/proc/{entry}/stat", "rb") as f:
                state = f.read().rsplit(b")", 1)[1].split()[0]
        except (FileNotFoundError, ProcessLookupError, PermissionError):
            continue
        if state == b"Z":
            continue
        if marker in command or marker in environment:
            found.append((int(entry), command.replace(b"\0", b" ").decode(errors="replace").strip()))
    return found


def kill_processes_naming(folder):
    """SIGKILL for daemons that leave their process group and ignore SIGTERM."""
    for pid, _ in processes_naming(folder):
        try:
            os.kill(pid, signal.SIGKILL)
        except ProcessLookupError:
            pass


def start_xvfb(env, log):
    """Xvfb on a free display, once it takes a client; its output goes to `log`.

    -noreset: by default Xvfb resets when its last client leaves, and under
    load a client connecting during the reset is turned away ("Can't open
    display"); the first client here, the probe, always leaves at once."""
    read_end, write_end = os.pipe()
    # without the run's folders in its environment, so that a sweep for
    # daemons naming the folder (kill_processes_naming) spares it: a killed
    # X server leaves its socket in /tmp, one asked to stop at close does not
    server_env = {name: value for name, value in env.items() if name not in ("HOME", "XDG_RUNTIME_DIR")}
    with open(log, "wb") as output:
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"],
            pass_fds=[write_end], stdout=output, stderr=subprocess.STDOUT, env=server_env)
    os.close(write_end)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_end, 16)
        if not chunk:
            break
        number += chunk
    os.close(read_end)
    display = ":" + number.decode().strip()

    def said():
        with open(log, encoding="utf-8", errors="replace") as f:
            return f.read().strip() or "nothing"

    def takes_a_client():
        if xvfb.poll() is not None:
            raise Failure(f"Xvfb ended with status {xvfb.returncode}: {said()}")
        probe = subprocess.run(["xdotool", "getdisplaygeometry"], env=dict(env, DISPLAY=display),
                               capture_output=True, timeout=TIMEOUT)
        return probe.returncode == 0
    if not number.endswith(b"\n"):
        xvfb.kill()
        xvfb.wait()
        raise Failure(f"Xvfb did not start: {said()}")
    try:
        wait_for(f"Xvfb on {display} to take a client", takes_a_client, timeout=10)
    except Failure:
        xvfb.kill()
        xvfb.wait()
        raise
    return xvfb, display


def wayland_plugin_present():
    try:
        output = subprocess.run(["qtpaths6", "--plugin-dir"], capture_output=True, text=True).stdout.strip()
    except OSError:
        output = ""
    plugin_dir = output or "/usr/lib/x86_64-linux-gnu/qt6/plugins"
    return os.path.exists(os.path.join(plugin_dir, "platforms", "libqwayland-generic.so"))


class Session:
    """A display server, optionally the buses, and the programs of one run.

    display: "x11" (Xvfb) or "wayland" (headless weston, no DISPLAY).
    env: the programs' environment beyond the private folders (a locale…).
    """

    def __init__(self, display="x11", env=None, buses=True):
        self.processes = []  # stopped last to first
        self.launcher = None
        self.app = None
        self.runtime = tempfile.mkdtemp(prefix="pelvora-e2e-")
        os.chmod(self.runtime, 0o700)
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": self.runtime,
            "XDG_RUNTIME_DIR": self.runtime,
            "LC_ALL": "C.UTF-8",
        }
        for name in ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"):
            if name in os.environ:
                self.env[name] = os.environ[name]
        self.env.update(env or {})
        self.display = display
        self.weston_log = None
        try:
            if display == "x11":
                xvfb, self.env["DISPLAY"] = start_xvfb(self.env, os.path.join(self.runtime, "xvfb.log"))
                self.processes.append(xvfb)
            else:
                self.start_weston()
            if buses:
                self.start_buses()
        except BaseException:
            self.close(check=False)
            raise
        # for xdotool, xclip and pyatspi in this process
        os.environ.update(self.env)
        if display != "x11":
            os.environ.pop("DISPLAY", None)

    def __enter__(self):
        return self

    def __exit__(self, kind, error, trace):
        # a failed run is reported as it failed; leftovers are still killed
        self.close(check=kind is None)

    def start_weston(self):
        socket = "pelvora-" + os.path.basename(self.runtime)
        self.weston_log = os.path.join(self.runtime, "weston.log")
        weston = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", f"--socket={socket}", "--idle-time=0",
             f"--log={self.weston_log}"],
            env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.processes.append(weston)
        wait_for("weston's socket", lambda: os.path.exists(os.path.join(self.runtime, socket)))
        self.env.update(QT_QPA_PLATFORM="wayland", WAYLAND_DISPLAY=socket)
        if "ASAN_OPTIONS" in self.env:
            # a leak inside a library unloaded at exit keeps its callers'
            # frames, which tests/support/lsan.supp names
            self.env["ASAN_OPTIONS"] += ":fast_unwind_on_malloc=0"

    def start_buses(self):
        """A private session bus and the accessibility bus, named in env."""
        # its socket in the run's folder, not in /tmp
        bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1",
                                f"--address=unix:dir={self.runtime}"],
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=self.env)
        self.processes.append(bus)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().decode().strip()
        # in a group of its own: the launcher starts the accessibility bus as
        # its child, and a killed launcher would leave that bus running
        self.launcher = subprocess.Popen(
            ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env=self.env,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        self.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"

    def start(self, command, env=None, **popen):
        """Starts the program under test (it is stopped first at close)."""
        self.app = subprocess.Popen(command, env=dict(self.env, **(env or {})), **popen)
        self.processes.append(self.app)
        return self.app

    def close(self, check=True):
        """Stops everything the run started; then fails if a process of the
        run's folder is still there (after killing it, so nothing stays)."""
        # asked first: a killed X server leaves its socket and lock in /tmp
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    process.kill()
            process.wait()
        if self.launcher:
            try:
                os.killpg(self.launcher.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            self.launcher.wait()
        # a moment for children of what was killed (xclip, a bus) to go
        deadline = time.monotonic() + 5
        left = processes_naming(self.runtime)
        while left and time.monotonic() < deadline:
            time.sleep(0.1)
            left = processes_naming(self.runtime)
        kill_processes_naming(self.runtime)
        shutil.rmtree(self.runtime, ignore_errors=True)
        if check and left:
            raise Failure("processes of the run were left running: "
                          + "; ".join(f"{pid} {command}" for pid, command in left))

    def run(self, *command, env=None):
        done = subprocess.run(command, capture_output=True, timeout=TIMEOUT, env=env or self.env)
        if done.returncode != 0:
            raise Failure(f"{' '.join(command)}: status {done.returncode}: {done.stderr.decode().strip()}"
                          f"{self.display_state()}")
        return done.stdout.decode().strip()

    def display_state(self):
        """Why a client may have missed the X server, for a failure's message."""
        if "DISPLAY" not in self.env or not self.processes:
            return ""
        xvfb = self.processes[0]
        socket = f"/tmp/.X11-unix/X{self.env['DISPLAY'].lstrip(':')}"
        alive = "running" if xvfb.poll() is None else f"ended with {xvfb.returncode}"
        try:
            with open(os.path.join(self.runtime, "xvfb.log"), encoding="utf-8", errors="replace") as f:
                said = f.read().strip()[-500:] or "nothing"
        except OSError:
            said = "no log"
        return (f" [Xvfb on {self.env['DISPLAY']} {alive}, {socket} "
                f"{'there' if os.path.exists(socket) else 'missing'}; it said: {said}]")

    def xdotool(self, *args):
        return self.run("xdotool", *args)

    def keys(self, *sequence, pause=0.15):
        for key in sequence:
            self.xdotool("key", "--clearmodifiers", key)
            time.sleep(pause)

    def focus_window(self, by_pid=False):
        """The program's window, found by title (or by process) and focused."""
        if by_pid:
            found = self.xdotool("search", "--sync", "--onlyvisible", "--pid", str(self.app.pid))
        else:
            found = self.xdotool("search", "--sync", "--onlyvisible", "--name", f"^{TITLE}$")
        window = found.split()[0]
        self.xdotool("windowfocus", "--sync", window)
        return window


def descendants(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def accessible_application(name=TITLE):
    """The program's root on the accessibility bus, or None while it is not there."""
    import pyatspi  # only once the environment names the buses

    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == name:
            return app
    return None


def named(app, prefix):
    """The first accessible under `app` whose name starts with `prefix`."""
    for node in descendants(app):
        if node.name.startswith(prefix):
            return node
    return None


def readable_controls(app):
    """The value line, the code box and the chart, in the window's painting
    order: the controls that offer their text. Found by that, not by their
    names, which say what happened and, for a moment, what was refused."""
    found = []
    for node in descendants(app):
        try:
            node.queryText()
        except NotImplementedError:
            continue
        if node.getRoleName() == "filler":
            found.append(node)
    if len(found) != 3:
        return None
    return dict(zip(("value line", "code box", "chart"), found))


def shown_text(node):
    """What a control shows, as it offers it to a screen reader (its Text interface)."""
    text = node.queryText()
    return text.getText(0, text.characterCount)


# A child that prints, one JSON line each, the accessibility events of the
# kinds named in argv[1] (comma-separated) until it is stopped.
LISTENER = """
import json, sys, pyatspi
def heard(event):
    try:
        source = event.source.name
    except Exception:
        source = ''
    data = event.any_data if isinstance(event.any_data, str) else ''
    print(json.dumps([event.type, source, data]), flush=True)
pyatspi.Registry.registerEventListener(heard, *sys.argv[1].split(','))
print(json.dumps('ready'), flush=True)
pyatspi.Registry.start()
"""


class Events:
    """The accessibility events of `kinds` the program sends while the
    block runs: heard, a list of (type, source's name, text)."""

    def __init__(self, session, *kinds):
        self.session, self.kinds, self.heard = session, kinds, []

    def __enter__(self):
        self.child = subprocess.Popen([sys.executable, "-c", LISTENER, ",".join(self.kinds)], env=self.session.env,
                                      stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.session.processes.append(self.child)
        if self.child.stdout.readline().strip() != '"ready"':
            raise Failure("the event listener did not start")
        time.sleep(0.5)  # the program learns of the new listener
        return self

    def __exit__(self, *error):
        time.sleep(0.5)  # the last events arrive
        self.child.kill()
        for line in self.child.stdout.read().splitlines():
            self.heard.append(tuple(json.loads(line)))
        self.child.wait()
        return False


def main(run):
    """Runs `run(argv)` as a test's main: a Failure or a Missing is "FAIL: …"
    and status 1."""
    try:
        run(sys.argv[1:])
    except Missing as missing:
        print(f"FAIL: {missing} (scripts/packages-test.txt)", file=sys.stderr)
        sys.exit(1)
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        sys.exit(1)
    sys.exit(0)
