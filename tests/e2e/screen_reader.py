#!/usr/bin/python3
"""Runs the Orca screen reader with the program and checks what it says.

Usage: screen_reader.py PROGRAM LOCPATH

Starts Xvfb, a session bus, the accessibility bus and Orca (with its own
preferences, speech through speech-dispatcher to ALSA's null device, every
utterance in its debug log), then the program; enters a marking with the
keyboard, takes a character back, clears, and checks after each step the
words Orca spoke. Needs no sound device; the speech daemons Orca starts are
stopped with the run. Exits 77 (skipped) when Orca is not installed.
PELVORA_SHOW_SPEECH=1 prints all that was spoken; PELVORA_KEEP_ORCA_LOG=FILE
keeps Orca's log of a failed run.
"""

import os
import re
import shutil
import subprocess
import time

import pelvora_e2e as e2e

STEP_TIMEOUT = 15.0

# Runs /usr/bin/orca with its log line-buffered (Orca writes it through an
# 8 KiB buffer, so the last words of a step could wait there for the next
# step), and without its refusal to start beside another Orca of the same
# user: that one is on another display and bus, and this run is on its own.
LAUNCHER = """
import builtins, sys
del sys.path[0]  # the working folder: Orca's own package comes first
log = sys.argv[-1]
real_open = builtins.open
def line_buffered(file, mode='r', *args, **kwargs):
    if file == log and 'w' in mode:
        return real_open(file, mode, buffering=1, encoding='utf-8')
    return real_open(file, mode, *args, **kwargs)
builtins.open = line_buffered
sys.argv[0] = orca = sys.argv.pop(1)
with real_open(orca, encoding='utf-8') as source:
    code = compile(source.read(), orca, 'exec')
script = {'__name__': 'orca_script', '__file__': orca}
exec(code, script)
if 'otherOrcas' in script:
    script['otherOrcas'] = lambda: []
sys.exit(script['main']())
"""


def speech_settings(home, config):
    """speech-dispatcher as Debian sets it up, but speaking to ALSA's null
    device: with no sound device it would otherwise stop answering, and
    Orca would wait for it for ever."""
    system = "/etc/speech-dispatcher"
    folder = os.path.join(config, "speech-dispatcher")
    os.makedirs(folder)
    with open(os.path.join(system, "speechd.conf"), encoding="utf-8") as f:
        conf = f.read()
    with open(os.path.join(folder, "speechd.conf"), "w", encoding="utf-8") as f:
        f.write(conf + '\nAudioOutputMethod "alsa"\nDefaultModule espeak-ng\n')
    for name in ("modules", "clients"):
        os.symlink(os.path.join(system, name), os.path.join(folder, name))
    with open(os.path.join(home, ".asoundrc"), "w", encoding="utf-8") as f:
        f.write("pcm.!default { type null }\n")


class Orca:
    def __init__(self, session):
        runtime = session.runtime
        self.log = os.path.join(runtime, "orca.log")
        self.output = os.path.join(runtime, "orca.out")
        prefs = os.path.join(runtime, "orca-prefs")
        os.makedirs(prefs)
        env = dict(session.env)
        env.update({
            "XDG_CONFIG_HOME": os.path.join(runtime, "config"),
            "XDG_DATA_HOME": os.path.join(runtime, "data"),
            "XDG_CACHE_HOME": os.path.join(runtime, "cache"),
            "GSETTINGS_BACKEND": "memory",
            "NO_AT_BRIDGE": "1",
        })
        speech_settings(env["HOME"], env["XDG_CONFIG_HOME"])
        with open(self.output, "wb") as output:
            self.process = subprocess.Popen(
                ["/usr/bin/python3", "-c", LAUNCHER, shutil.which("orca"), "-u", prefs, "--debug-file", self.log],
                env=env, stdin=subprocess.DEVNULL, stdout=output, stderr=subprocess.STDOUT)
        session.processes.append(self.process)
        self.runtime = runtime
        self.seen = 0  # utterances already matched

    def stop(self):
        """Orca and the speech daemons it started: speech-dispatcher leaves
        Orca's process group and ignores SIGTERM, so it is found by the
        run's folder and killed."""
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait()
        e2e.kill_processes_naming(self.runtime)

    def said_on_its_own(self):
        with open(self.output, encoding="utf-8", errors="replace") as output:
            return output.read().strip()

    def spoken(self):
        try:
            with open(self.log, encoding="utf-8", errors="replace") as log:
                text = log.read()
        except FileNotFoundError:
            return []
        return re.findall(r"SPEECH OUTPUT: '(.*?)' ?(?:\{.*)?$", text, re.M)

    def wait_ready(self, timeout=30):
        """Orca is ready once it has registered for the toolkit's events."""
        def probe():
            if self.process.poll() is not None:
                raise e2e.Failure(f"Orca ended with status {self.process.returncode} before it was ready: "
                                  f"{self.said_on_its_own() or 'it said nothing'}")
            try:
                with open(self.log, encoding="utf-8", errors="replace") as log:
                    return "DEFAULT: activating script for None" in log.read()
            except FileNotFoundError:
                return False
        e2e.wait_for("Orca to start", probe, timeout)

    def expect(self, step, wanted, timeout=STEP_TIMEOUT):
        """Waits until Orca, since the last step, has said `wanted` (a substring)."""
        def probe():
            said = self.spoken()[self.seen:]
            for i, words in enumerate(said):
                if wanted in words:
                    self.seen += i + 1
                    return True
            return False
        try:
            e2e.wait_for(f"{step}: Orca saying {wanted!r}", probe, timeout)
        except e2e.Failure:
            raise e2e.Failure(f"{step}: Orca did not say {wanted!r}; it said {self.spoken()[self.seen:]!r}")


def press(session, *keys):
    """Presses a chord the way a person does: each key down, then up, ~80 ms apart."""
    for key in keys:
        session.xdotool("keydown", key)
        time.sleep(0.08)
    for key in reversed(keys):
        session.xdotool("keyup", key)
        time.sleep(0.08)


def main(argv):
    program, locpath = argv[:2]
    if shutil.which("orca") is None:
        raise e2e.Skip("orca is not installed")
    with e2e.Session(env={"LC_ALL": "hu_HU.UTF-8", "LOCPATH": locpath}) as session:
        orca = Orca(session)
        try:
            orca.wait_ready()
            session.start([program])
            run(session, orca)
        except e2e.Failure:
            if os.environ.get("PELVORA_KEEP_ORCA_LOG") and os.path.exists(orca.log):
                shutil.copy(orca.log, os.environ["PELVORA_KEEP_ORCA_LOG"])
            raise
        finally:
            orca.stop()


def run(session, orca):
    session.focus_window()
    orca.expect("start-up", "Kód: üres; következik az 1.karakter, Alt+1", timeout=30)

    steps = (
        # the first character from its menu, the rest typed
        (("alt", "1"), "e   /2,5V/"),
        (("a",), "Kód: A (10V); következik a 2.karakter, Alt+2"),
        (("4",), "Kód: A4 (10V); következik a 3.karakter, Alt+3"),
        (("7",), "Kód: A47 (10V); következik a 4.karakter, Alt+4"),
        (("5",), "Érték: 4,70 uF  10V"),
        # back to the code box: with all four in, no character menu is open to the user
        (("shift", "Tab"), "Kód: A475 (10V); kész, a karaktermenük tiltva; újrakezdés: Esc"),
        (("BackSpace",), "Kód: A47 (10V); következik a 4.karakter, Alt+4"),
        (("Escape",), "Kód: üres; következik az 1.karakter, Alt+1"),
        # the two e rows are told apart by their voltage
        (("shift", "e"), "Kód: E (25V)"),
        (("BackSpace",), "Kód: üres"),
        (("e",), "Kód: e (2,5V)"),
        (("Tab",), "Érték: még nincs"),
        (("Tab",), "Magyarázó táblázat"),
        (("Tab",), "Kód: e (2,5V)"),
        # Törlés from its menu: the focus comes back from the menu to the code box
        (("alt", "m"), "Törlés"),
        (("t",), "Kód: üres; következik az 1.karakter, Alt+1"),
        # a disabled menu's key: the code box says again which menu comes next
        (("alt", "3"), "Kód: üres; következik az 1.karakter, Alt+1"),
    )
    for keys, wanted in steps:
        press(session, *keys)
        orca.expect("+".join(keys), wanted)
    # the chart's text, as Orca read it when the chart took the focus
    said = " ".join(orca.spoken())
    for part in ("1 = 1F = Farad", "kis e 2,5V", "nagy E 25V", "H 50V", "0,000000001 = 1nF 20V"):
        if part not in said:
            raise e2e.Failure(f"the chart's text was not spoken in full: {part!r} missing")
    if os.environ.get("PELVORA_SHOW_SPEECH"):
        print("\n".join(orca.spoken()))
    print("orca: start-up, each typed and picked character, the result, Backspace, Escape, Törlés "
          "and the chart were spoken")


if __name__ == "__main__":
    e2e.main(main)
