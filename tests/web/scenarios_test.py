#!/usr/bin/python3
"""The window's scenarios (tests/scenarios/window.scenarios) through the page
in headless Chromium: keys and clicks on the menus as page_test sends them,
the clipboard, and what a screen reader hears (the live region's words, else
the focused control's name); "Visszafelé…"'s small window likewise. The page's alert vibrates as well as sounding;
the test counts the vibrations.

    scenarios_test.py SITE_DIR WORK_DIR TABLE

WORK_DIR (in the build tree) holds the browser's profile while it runs."""

import asyncio
import json
import pathlib
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from browser import Browser, Server  # noqa: E402
# page_test reads SITE_DIR and WORK_DIR from the same places
from page_test import ALT, CTRL, KEY_CODES, click, open_page, press  # noqa: E402

SITE = pathlib.Path(sys.argv[1]).resolve()
WORK = pathlib.Path(sys.argv[2]).resolve()
TABLE = pathlib.Path(sys.argv[3])
CLIPBOARD_AT_START = 'unchanged'
STEPS = ('type', 'key', 'paste', 'choose')
CHECKS = ('code', 'value', 'said', 'clipboard', 'refused', 'wayBack', 'answer')
# the table's names of the keys the small window takes, as the page names them
WAY_BACK_KEYS = {'Enter': 'Enter', 'Up': 'ArrowUp', 'Down': 'ArrowDown', 'Home': 'Home', 'End': 'End'}
KEY_CODES.update({'ArrowUp': ('ArrowUp', 38), 'Home': ('Home', 36), 'End': ('End', 35)})


def unquoted(raw):
    if not raw.startswith('"'):
        return raw
    if len(raw) < 2 or not raw.endswith('"'):
        raise ValueError(f'a quoted value that does not end in its quote: {raw}')
    out, i, body = [], 0, raw[1:-1]
    while i < len(body):
        c = body[i]
        if c == '\\':
            i += 1
            out.append({'t': '\t', 'n': '\n', '"': '"', '\\': '\\'}[body[i]])
        else:
            out.append(c)
        i += 1
    return ''.join(out)


def read_scenarios(path):
    """The table's blocks: name, line, steps (verb, target, argument, line), checks."""
    scenarios = []
    for number, line in enumerate(path.read_text(encoding='utf-8').split('\n'), 1):
        line = line.rstrip('\r')
        if not line or line.startswith('#'):
            continue
        word, sep, rest = line.partition(':')
        if not sep or (rest and not rest.startswith(' ')):
            raise ValueError(f'{path}:{number}: not "word: value"')
        value = unquoted(rest[1:])
        if word == 'scenario':
            scenarios.append(dict(name=value, line=number, steps=[], checks={}))
            continue
        scenario = scenarios[-1]
        verb, _, target = word.partition('@')
        if verb in STEPS:
            if scenario['checks']:
                raise ValueError(f'{path}:{number}: a step after the checks')
            scenario['steps'].append((verb, target, value, number))
        elif verb in CHECKS and not target:
            scenario['checks'][verb] = value
        else:
            raise ValueError(f'{path}:{number}: no such step or check: {line}')
    return scenarios


# the page's alert: counted where it vibrates
COUNT_ALERTS = '''Object.defineProperty(Navigator.prototype, 'vibrate', {configurable: true, value() {
    window.pelvoraAlerts = (window.pelvoraAlerts || 0) + 1; return true; }});'''

OBSERVED = '''(async () => {
    const by = (name) => document.querySelector(`[data-object-name="${name}"]`);
    // while it is open, the small window's live region and focused part speak
    const wayBack = document.getElementById('wayBack');
    const open = !!wayBack && wayBack.open;
    const live = (open ? wayBack.querySelector('.announcer') : document.getElementById('announcer')).textContent;
    const focused = document.activeElement;
    const lines = open ? wayBack.querySelector('[role=listbox]') : null;
    return {code: by('Label4').value, value: by('Label1').value,
            said: live || (focused && focused.getAttribute('aria-label')) || '',
            clipboard: await navigator.clipboard.readText(), alerts: window.pelvoraAlerts || 0,
            wayBack: open ? [...lines.children].map((li) => li.textContent).join('\\n') : 'closed',
            answer: open ? lines.getAttribute('aria-description') || '' : ''};
})()'''


async def key(page, argument):
    """One key of a `key:` step; False for one the driver does not know."""
    ctrl = alt = False
    while True:
        if argument.startswith('Ctrl+') and len(argument) > 5:
            ctrl, argument = True, argument[5:]
        elif argument.startswith('Alt+') and len(argument) > 4:
            alt, argument = True, argument[4:]
        else:
            break
    if ctrl and argument in ('C', 'V'):
        await press(page, argument.lower(), CTRL, ['copy' if argument == 'C' else 'paste'])
    elif argument in ('Backspace', 'Escape') and not (ctrl or alt):
        await press(page, argument)
    elif argument in WAY_BACK_KEYS and not (ctrl or alt):
        await press(page, WAY_BACK_KEYS[argument])
    elif argument == 'Space' and not (ctrl or alt):
        await press(page, ' ')
    elif len(argument) == 1 and not ctrl:
        await press(page, argument, ALT if alt else 0)
    else:
        return False
    return True


async def choose(page, object_name):
    """A click on the item's menu title, then on the item, as a person would;
    an item whose menu does not open cannot be clicked."""
    menu = await page.evaluate(f'''(() => {{
        const item = document.querySelector('[data-object-name="{object_name}"]');
        const menu = item && item.closest('[role=menu]');
        return menu ? menu.id.replace(/^menu-/, '') : ''; }})()''')
    if not menu:
        return False
    await click(page, menu)
    await asyncio.sleep(0.05)
    if await page.evaluate(f'!document.querySelector(\'[data-object-name="{object_name}"]\').closest("[role=menu]").hidden'):
        await click(page, object_name)
    return True


async def run(page, url, scenario):
    """The differences the page shows from the scenario's checks."""
    await page.send('Page.navigate', url=url)
    await page.wait_for('document.documentElement.dataset.modelReady')
    await page.evaluate(f'navigator.clipboard.writeText({json.dumps(CLIPBOARD_AT_START)})')
    alerts = 0
    for verb, target, argument, line in scenario['steps']:
        alerts = (await page.evaluate(OBSERVED))['alerts']
        known = not target or (target == 'wayBack' and await page.evaluate(
            '!!document.getElementById("wayBack") && document.getElementById("wayBack").open'))
        if not known:
            pass
        elif verb == 'type':
            for ch in argument:
                await press(page, ch)
        elif verb == 'key':
            known = await key(page, argument)
        elif verb == 'paste':
            await page.evaluate(f'navigator.clipboard.writeText({json.dumps(argument)})')
            await press(page, 'v', CTRL, ['paste'])
        elif verb == 'choose':
            known = await choose(page, argument)
        else:
            known = False
        if not known:
            return [f'line {line}: the page driver cannot do {verb}{"@" + target if target else ""}: {argument}']
        # the live region is filled a moment after the event
        await asyncio.sleep(0.12)
    shown = await page.evaluate(OBSERVED)
    shown['refused'] = 'yes' if shown['alerts'] > alerts else 'no'
    return [f'{what}: shown {json.dumps(shown[what], ensure_ascii=False)}, want {json.dumps(want, ensure_ascii=False)}'
            for what, want in scenario['checks'].items() if shown[what] != want]


async def main():
    scenarios = read_scenarios(TABLE)
    if not scenarios:
        print(f'FAIL no scenario in {TABLE}')
        return 1
    failures = 0
    async with Browser(WORK / 'profile') as browser:
        with Server(SITE) as server:
            await browser.send('Browser.grantPermissions', {'origin': server.url.rstrip('/'), 'permissions': [
                'clipboardReadWrite', 'clipboardSanitizedWrite']})
            page = await open_page(browser, server.url, 'hu-HU')
            await page.send('Page.addScriptToEvaluateOnNewDocument', source=COUNT_ALERTS)
            for scenario in scenarios:
                differences = await run(page, server.url, scenario)
                heading = f'scenario {scenario["name"]} (line {scenario["line"]}), page'
                print(('FAIL ' if differences else 'ok   ') + heading)
                for difference in differences:
                    print(f'     {heading}: {difference}')
                failures += bool(differences)
    print(f'{failures} failed' if failures else 'all passed')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(asyncio.run(main()))
