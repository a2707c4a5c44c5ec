#!/usr/bin/python3
"""Runs the Orca screen reader with the program and checks what it says.

Usage: screen_reader.py PROGRAM LOCPATH

Starts Xvfb, a session bus, the accessibility bus and Orca (with its own
preferences, speech through speech-dispatcher to ALSA's null device, every
utterance in its debug log), then the program; enters a marking with the
keyboard, walks the menus from F10, reads the value line by character and the
chart by line (its worked examples among them), opens the context menu,
takes a character back, clears, pastes, copies, has keys refused, and checks
after each step what Orca spoke, that nothing was said twice or old, and how
many words it took. Needs no sound device; the speech daemons Orca starts are
stopped with the run. Fails when Orca is not installed.
PELVORA_SHOW_SPEECH=1 prints each step's words and their count; PELVORA_KEEP_ORCA_LOG=FILE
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


# Orca writes each utterance as SPEECH OUTPUT: '…', then what voice it took,
# with or without a blank: " voice=NAME", "{…}" or "[{…}]"; the text may
# hold quotes and newlines.
UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)'(?= ?(?:voice=\w+)?(?:[\[{]|$))", re.M | re.S)


def utterances(log):
    """Every utterance in Orca's debug log, in order."""
    return UTTERANCE.findall(log)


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
        return utterances(text)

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
        """Waits until Orca, since the last step, has said `wanted` (a
        substring; "" for anything); returns what it said up to that."""
        said = []

        def probe():
            new = self.spoken()[self.seen:]
            for i, words in enumerate(new):
                if wanted in words:
                    said.extend(new[:i + 1])
                    self.seen += i + 1
                    return True
            return False
        try:
            e2e.wait_for(f"{step}: Orca saying {wanted!r}", probe, timeout)
        except e2e.Failure:
            raise e2e.Failure(f"{step}: Orca did not say {wanted!r}; it said {self.spoken()[self.seen:]!r}")
        return said

    def since(self, start):
        """What Orca said after the first `start` utterances; they count as seen."""
        new = self.spoken()[start:]
        self.seen = max(self.seen, start + len(new))
        return new


def set_clipboard(text):
    # xclip stays in the background to serve it, until the X server goes
    subprocess.run(["xclip", "-selection", "clipboard", "-i"], input=text.encode(), check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=e2e.TIMEOUT)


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
        raise e2e.Missing("orca is not installed")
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


# Orca says the key it heard and then what changed: a dozen words or fewer
# for every key that enters, takes back or is refused.
BUDGET = 12


def words(utterances):
    return sum(len(u.split()) for u in utterances)


def accessible_text(control):
    """The text a control offers a screen reader (its Text interface)."""
    app = e2e.wait_for("the program on the accessibility bus", e2e.accessible_application)
    return e2e.shown_text(e2e.wait_for("the readable controls", lambda: e2e.readable_controls(app))[control])


def run(session, orca):
    session.focus_window()
    orca.expect("start-up", "Kód üres, gépelje a feszültség betűjét, vagy Alt 1.", timeout=30)
    counts = []

    def step(keys, wanted, budget=BUDGET):
        before = orca.seen
        press(session, *keys)
        said = orca.expect("+".join(keys), wanted)
        time.sleep(0.3)  # what Orca says after it, in the same step
        said += orca.since(before + len(said))
        counts.append(("+".join(keys), words(said), said, budget))
        if os.environ.get("PELVORA_SHOW_SPEECH"):
            print(f"{'+'.join(keys)}\t{words(said)}\t{' | '.join(said)}", flush=True)
        if budget is not None and words(said) > budget:
            raise e2e.Failure(f"{'+'.join(keys)}: {words(said)} words, more than {budget}: {said!r}")
        return said

    # the first character from its menu, the rest typed; a refused key is said
    # each menu says what it is as it opens, its items in words
    step(("alt", "1"), "1. karakter menü, kis e, 2,5 volt")
    step(("Down",), "G, 4 volt")
    step(("Up",), "kis e, 2,5 volt")
    step(("Right",), "Menü, Törlés")
    step(("Left",), "1. karakter menü, kis e, 2,5 volt")
    step(("Escape",), "Kód üres")
    step(("F10",), "Menü, Törlés")
    step(("Right",), "1. karakter menü, kis e, 2,5 volt")
    step(("Left",), "Menü, Törlés")
    step(("Escape",), "Kód üres")
    step(("a",), "Kód A, 10 volt, következik a 2. karakter.")
    step(("4",), "Kód A 4, 10 volt, következik a 3. karakter.")
    step(("x",), "x nem választható, a 3. karakter, Alt 3.")
    step(("7",), "Kód A 4 7, 10 volt, következik a 4. karakter.")
    step(("5",), "Érték 4,70 mikrofarad, 10 volt, kész.")
    # the value line read by character and by word, as it is shown
    shown = accessible_text("value line")
    if shown != "Érték: 4,70 uF  10V":
        raise e2e.Failure(f"the value line offers {shown!r}, not its shown text")
    step(("ctrl", "Right"), "Érték", budget=None)
    step(("ctrl", "Right"), "4,70", budget=None)
    offset = shown.index("uF")  # the caret is at the next word's start
    for _ in range(3):
        offset += 1
        character = shown[offset]
        said = step(("Right",), "", budget=None)
        if character not in [u if not u.strip() else u.strip() for u in said]:
            raise e2e.Failure(f"Right: Orca did not say the character {character!r} alone: {said!r}")
    # Shift+End selects the rest, and says so
    said = step(("shift", "End"), "10V", budget=None)
    if not any("kijelölve" in u for u in said):
        orca.expect("shift+End", "kijelölve")
    step(("shift", "Tab"), "Kód A 4 7 5, 10 volt, kész.")
    step(("ctrl", "c"), "Kimásolva, A 4 7 5, 4,70 mikrofarad, 10 volt.")
    # the context menu: said as it opens, without the window's title, and
    # the focus said again as it closes
    said = step(("shift", "F10"), "Helyi menü, Másolás.")
    if any("Pelvora" in u for u in said):
        raise e2e.Failure(f"the context menu was said with the window's title: {said!r}")
    step(("Escape",), "Kód A 4 7 5, 10 volt, kész.")
    # the code taken back is not read out first
    said = step(("BackSpace",), "Kód A 4 7, 10 volt, következik a 4. karakter.")
    if any("A475" in u for u in said):
        raise e2e.Failure(f"Backspace read the old code: {said!r}")
    step(("Escape",), "Kód üres, gépelje a feszültség betűjét, vagy Alt 1.")
    step(("BackSpace",), "Nincs mit törölni, az 1. karakter, Alt 1.")
    step(("ctrl", "c"), "Nincs mit másolni, az 1. karakter, Alt 1.")
    # the two e rows are told apart as people say them
    step(("shift", "e"), "Kód nagy E, 25 volt")
    step(("BackSpace",), "Kód üres")
    step(("e",), "Kód kis e, 2,5 volt")
    step(("Tab",), "Érték még nincs.")
    step(("Tab",), "Magyarázó táblázat")
    # the chart line by line, each as it offers it
    lines = accessible_text("chart").split("\n")
    for line in lines[1:]:
        step(("Down",), line)
    said = " ".join(orca.spoken())
    for part in ("0,001 egyenlő 1 millifarad", "kis e, 2,5 volt", "nagy E, 25 volt", "osztva 10 000-rel mikrofarad, 1 nanofarad"):
        if part not in said:
            raise e2e.Failure(f"the chart's line {part!r} was not said")
    step(("Up",), lines[-2])
    # a selection in the chart is what Ctrl+C copies, and it is said
    step(("shift", "Down"), "", budget=None)
    step(("ctrl", "c"), "Kimásolva a kijelölés.")
    # select all from the context menu is confirmed
    step(("Menu",), "Helyi menü, Másolás.")
    step(("Down",), "Az összes kijelölése")
    step(("Return",), "Az összes kijelölve.")
    step(("Tab",), "Kód kis e, 2,5 volt")
    # Törlés from its menu: the focus comes back from the menu to the code box
    step(("alt", "m"), "Menü, Törlés")
    step(("t",), "Kód üres, gépelje a feszültség betűjét, vagy Alt 1.")
    # a disabled menu's key is refused, and said so
    step(("alt", "3"), "Ez a menü tiltva, az 1. karakter, Alt 1.")
    if shutil.which("xclip"):
        # a paste is said once; Orca adds its own "A tartalom beillesztve a
        # vágólapról" (5 words) to the focus going to the value line, which is
        # true of a marking
        set_clipboard("C223")
        said = step(("ctrl", "v"), "Érték 220,00 mikrofarad, 16 volt, kész.", budget=BUDGET + 5)
        if sum(u.strip() == "C223" for u in said) > 1:
            raise e2e.Failure(f"the paste was said more than once: {said!r}")
        # a key refused right after a paste is said alone, not as Orca's paste
        said = step(("alt", "1"), "Ez a menü tiltva, a kód kész, újrakezdés iszkép.")
        if any("beillesztve" in u for u in said):
            raise e2e.Failure(f"Alt+1 after a paste was said as pasted: {said!r}")
        step(("BackSpace",), "Kód C 2 2, 16 volt, következik a 4. karakter.")
        # a paste, of a start or over a finished code, is said once: the
        # control's name, not the text it took as well; where the focus moves,
        # Orca puts its notice before it (5 words)
        for pasted, wanted, budget in ((" a4 ", "Kód A 4, 10 volt, következik a 3. karakter.", BUDGET),
                                       ("A475", "Érték 4,70 mikrofarad, 10 volt, kész.", BUDGET + 5),
                                       ("C223", "Érték 220,00 mikrofarad, 16 volt, kész.", BUDGET + 5)):
            set_clipboard(pasted)
            said = step(("ctrl", "v"), wanted, budget=budget)
            if sum(wanted in u for u in said) != 1 or any(u.strip() in ("A4", "A475", "C223") or "Érték:" in u
                                                           for u in said):
                raise e2e.Failure(f"the paste of {pasted!r} was said more than once: {said!r}")
        # a millifarad value's copy is said without the microfarads the line adds
        set_clipboard("A102")
        step(("ctrl", "v"), "Érték 1,00 millifarad, azaz 1000,00 mikrofarad, 10 volt, kész.")
        step(("ctrl", "c"), "Kimásolva, A 1 0 2, 1,00 millifarad, 10 volt.")
        step(("BackSpace",), "Kód A 1 0, 10 volt, következik a 4. karakter.")
        # a paste that is no marking is refused, and only the refusal is heard:
        # nothing was pasted, whatever Orca would put before it; twice, since
        # Orca drops a name it has just heard
        set_clipboard("szia")
        for _ in range(2):
            said = step(("ctrl", "v"), "A vágólapon nincs jelölés, a 4. karakter, Alt 4.")
            if any("beillesztve" in u for u in said):
                raise e2e.Failure(f"a refused paste was said as pasted: {said!r}")
    # "Visszafelé…": its small window says what to write, an answer is said
    # as the user moves to it, and the marking chosen is said in the window
    step(("alt", "m"), "Menü, Törlés")
    step(("v",), "Például 4,7 mikrofarad 10 volt")
    session.xdotool("type", "--delay", "120", "4,7uF 10V")
    orca.expect("4,7uF 10V typed", "V")  # each key echoed as it is typed
    # entering the list, Orca adds its size ("1 elemű lista", 3 words) to the
    # list's name and the line
    step(("Down",), "A 4 7 5, 4,70 mikrofarad, 10 volt.", budget=BUDGET + 3)
    step(("Return",), "Érték 4,70 mikrofarad, 10 volt, kész.")
    longest = max(count for _, count, _, budget in counts if budget)
    print(f"orca: every step said, in {longest} words at most (key echo included); the value line by character, "
          f"the chart line by line, refused keys, Backspace, Escape, Törlés and the way back")


if __name__ == "__main__":
    e2e.main(main)
