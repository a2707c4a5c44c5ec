#!/usr/bin/python3
"""The page in a real browser, headless Chromium over the DevTools protocol,
used as a person would: keys, clicks and touches on the menus, a phone's
keyboard, paste and copy; what a screen reader gets (Chromium's accessibility
tree); a phone's screen (a screenshot at 360 x 740, touch only); the page
installed and reloaded without a network through its service worker; and
the page opened from the file system.

    page_test.py SITE_DIR WORK_DIR PELVORA_DECODE

WORK_DIR (in the build tree) holds the browser's profile while it runs and
keeps the phone's screenshot, phone.png."""

import asyncio
import json
import os
import pathlib
import struct
import subprocess
import sys
import urllib.error
import urllib.request

# nothing written into the source tree
sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from browser import Browser, Server  # noqa: E402

SITE = pathlib.Path(sys.argv[1]).resolve()
WORK = pathlib.Path(sys.argv[2]).resolve()
DECODE = sys.argv[3]
failures = []


def check(condition, what):
    print(('ok   ' if condition else 'FAIL ') + what)
    if not condition:
        failures.append(what)


# ---- a person's input

KEY_CODES = {'Escape': ('Escape', 27), 'Backspace': ('Backspace', 8), 'Tab': ('Tab', 9), 'F10': ('F10', 121),
             'ArrowDown': ('ArrowDown', 40), 'ArrowUp': ('ArrowUp', 38), 'ArrowLeft': ('ArrowLeft', 37),
             'ArrowRight': ('ArrowRight', 39), 'Home': ('Home', 36), 'End': ('End', 35), 'PageUp': ('PageUp', 33),
             'PageDown': ('PageDown', 34), 'Enter': ('Enter', 13)}
ALT, CTRL = 1, 2


def code_of(ch):
    if ch.isdigit():
        return f'Digit{ch}', ord(ch)
    if ch.isalpha() and ch.isascii():
        return f'Key{ch.upper()}', ord(ch.upper())
    return '', 0


async def press(page, key, modifiers=0, commands=None):
    """One key pressed and released: a named key, or a character typed."""
    if key in KEY_CODES:
        code, vk = KEY_CODES[key]
        down = dict(type='rawKeyDown', key=key, code=code, windowsVirtualKeyCode=vk)
    else:
        code, vk = code_of(key)
        down = dict(type='keyDown' if not modifiers & (ALT | CTRL) else 'rawKeyDown', key=key, code=code,
                    windowsVirtualKeyCode=vk)
        if down['type'] == 'keyDown':
            down.update(text=key, unmodifiedText=key)
    down['modifiers'] = modifiers
    if commands:
        down['commands'] = commands
    await page.send('Input.dispatchKeyEvent', **down)
    await page.send('Input.dispatchKeyEvent', type='keyUp', key=key, code=down['code'],
                    windowsVirtualKeyCode=down['windowsVirtualKeyCode'], modifiers=modifiers)


async def type_text(page, text):
    for ch in text:
        await press(page, ch)


async def centre(page, object_name):
    box = await page.evaluate(f'''(() => {{
        const r = document.querySelector('[data-object-name="{object_name}"]').getBoundingClientRect();
        return [r.x + r.width / 2, r.y + r.height / 2]; }})()''')
    return box


async def click(page, object_name):
    x, y = await centre(page, object_name)
    for kind in ('mouseMoved', 'mousePressed', 'mouseReleased'):
        await page.send('Input.dispatchMouseEvent', type=kind, x=x, y=y, button='left', clickCount=1)


async def tap(page, object_name):
    x, y = await centre(page, object_name)
    await page.send('Input.dispatchTouchEvent', type='touchStart', touchPoints=[{'x': x, 'y': y}])
    await page.send('Input.dispatchTouchEvent', type='touchEnd', touchPoints=[])


# ---- what the page shows

async def shown(page):
    return await page.evaluate('''(() => {
        const by = (name) => document.querySelector(`[data-object-name="${name}"]`);
        return {
            code: by('Label4').value, line: by('Label1').value,
            focus: document.activeElement && document.activeElement.dataset.objectName,
            enabled: ['MEN1', 'ka1', 'ka2', 'ka3', 'ka4'].filter((n) => by(n).getAttribute('aria-disabled') !== 'true'),
            open: [...document.querySelectorAll('[role=menu]')].filter((m) => !m.hidden).map((m) => m.id),
            said: document.getElementById('announcer').textContent,
        }; })()''')


async def settled(page):
    # the live region is filled a moment after the event
    await asyncio.sleep(0.12)
    return await shown(page)


async def open_page(browser, url, language='en-US'):
    page = await browser.new_page(('Page', 'Runtime', 'Accessibility'))
    await page.send('Emulation.setUserAgentOverride', userAgent='Mozilla/5.0 Chrome', acceptLanguage=language)
    await page.send('Page.navigate', url=url)
    await page.wait_for('document.documentElement.dataset.modelReady')
    return page


# ---- the cases

async def keyboard(browser, url):
    page = await open_page(browser, url)
    s = await shown(page)
    check(s['focus'] == 'Label4' and s['enabled'] == ['MEN1', 'ka1'] and s['code'] == '',
          f'at start the code box has the focus, only MENÜ and 1.karakter are enabled: {s}')

    await press(page, 'x')
    s = await settled(page)
    # what a refusal says is the scenario table's (tests/scenarios/window.scenarios)
    check(s['said'] != '' and s['code'] == '', f'a key not offered is refused and said: {s["said"]!r}')
    await press(page, '2', ALT)
    s = await settled(page)
    check(s['said'] != '' and not s['open'], f'Alt+2 at start opens nothing and says why: {s["said"]!r}')

    await press(page, '1', ALT)
    s = await shown(page)
    check(s['open'] == ['menu-ka1'] and s['focus'] == 'k1ke', f'Alt+1 opens 1.karakter at its first item: {s}')
    await press(page, '2')
    s = await settled(page)
    check(s['code'] == 'E' and not s['open'] and s['focus'] == 'Label4' and s['said'] == '',
          f'in the open menu 2 picks the 25 V row, the refusal is not said again: {s}')
    await type_text(page, '47')
    s = await settled(page)
    check(s['said'] == 'Kód nagy E 4 7, 25 volt, következik a 4. karakter.' and s['focus'] == 'Label4',
          f'a step that leaves the focus in the code box is said once through the live region: {s["said"]!r}')
    await press(page, '4', ALT)
    await press(page, '5')
    s = await settled(page)
    check(s['code'] == 'E475' and s['line'] == 'Érték: 4.70 uF  25V' and s['focus'] == 'Label1'
          and s['enabled'] == ['MEN1'], f'the fourth character brings the value line and its focus: {s}')

    await press(page, 'Backspace')
    s = await shown(page)
    check(s['code'] == 'E47' and s['line'] == '' and s['enabled'] == ['MEN1', 'ka4'],
          f'Backspace takes the last character back: {s}')
    await press(page, 'Escape')
    s = await shown(page)
    check(s['code'] == '' and s['focus'] == 'Label4', f'Escape starts over: {s}')

    await type_text(page, 'e1')
    await press(page, 'M', ALT)
    await press(page, 't')
    s = await shown(page)
    check(s['code'] == '' and not s['open'], f'Alt+M, T is Törlés: {s}')
    await type_text(page, 'H99')
    await press(page, 'M', ALT)
    await press(page, 'K')
    s = await shown(page)
    check(s['code'] == '' and s['focus'] == 'Label4' and s['enabled'] == ['MEN1', 'ka1'],
          f'Alt+M, K (Kilépés) leaves a fresh window, as a tab cannot close: {s}')

    await press(page, 'F10')
    await press(page, 'ArrowDown')
    await press(page, 'ArrowDown')
    await press(page, 'ArrowDown')
    s = await shown(page)
    check(s['open'] == ['menu-MEN1'] and s['focus'] == 'Kilps1', f'F10 and the arrows walk MENÜ past the separator: {s}')
    await press(page, 'Escape')
    s = await shown(page)
    check(not s['open'] and s['focus'] == 'Label4', f'Escape closes the menu, the keys go to the code box again: {s}')

    # Left and Right go to the next enabled menu, on the bar and in an open menu
    walked = []
    for key in ('F10', 'ArrowRight', 'ArrowDown', 'ArrowRight', 'ArrowLeft', 'ArrowLeft'):
        await press(page, key)
        s = await shown(page)
        walked.append((s['open'], s['focus']))
    check(walked == [([], 'MEN1'), ([], 'ka1'), (['menu-ka1'], 'k1ke'), (['menu-MEN1'], 'rls2'),
                     (['menu-ka1'], 'k1ke'), (['menu-MEN1'], 'rls2')],
          f'the arrows pass the disabled menus, round the bar: {walked}')
    await press(page, 'Escape')

    # the chart is read line by line, where the model's reading position is
    await page.evaluate('document.getElementById("chart").focus()')
    line_at = '''(() => {
        const chart = document.getElementById("chart");
        return document.getElementById(chart.getAttribute("aria-activedescendant")).textContent; })()'''
    lines = (await page.evaluate('document.querySelector(".chart-lines").innerText')).split('\n')
    read = []
    for key in ('ArrowDown', 'ArrowDown', 'End', 'ArrowUp', 'PageUp', 'PageDown', 'Home'):
        await press(page, key)
        read.append(await page.evaluate(line_at))
    expected = [lines[1], lines[2], lines[-1], lines[-2], lines[0], lines[-1], lines[0]]
    check(read == expected, f'the chart\'s keys move its line: {read[:3]} … instead of {expected[:3]} …')
    await page.evaluate('document.getElementById("codeBox").focus()')

    await type_text(page, 'A')
    await press(page, 'Tab')
    s = await shown(page)
    check(s['focus'] == 'Label1' and s['code'] == 'A', f'Tab moves to the value line: {s}')
    await type_text(page, '475')
    s = await shown(page)
    check(s['code'] == 'A475', f'typing goes on wherever the focus is: {s}')

    # the browser's language gives the separator, and a change of it counts from the next value line
    await page.send('Emulation.setUserAgentOverride', userAgent='Mozilla/5.0 Chrome', acceptLanguage='hu-HU')
    await page.wait_for('navigator.language === "hu-HU"')
    # the protocol's override does not announce itself; a browser does, with this
    await page.evaluate('dispatchEvent(new Event("languagechange"))')
    await press(page, 'Escape')
    await type_text(page, 'D108')
    s = await shown(page)
    check(s['line'] == 'Érték: 1,00 nF  20V', f'after a languagechange to Hungarian the separator is a comma: {s}')
    return page


async def sample_of_markings(page):
    """Markings typed with real key events give the Linux program's lines."""
    letters = 'eGJACDEVH'
    markings = [letters[i % 9] + str(1 + i % 9) + str(i * 7 % 10) + str(i * 3 % 10) for i in range(0, 45, 2)]
    printed = subprocess.run([DECODE], input='\n'.join(markings) + '\n', capture_output=True, text=True, check=True,
                             env=dict(os.environ, LC_ALL='hu_HU.UTF-8')).stdout.split('\n')
    wrong = []
    for marking, line in zip(markings, printed):
        await press(page, 'Escape')
        await type_text(page, marking)
        s = await shown(page)
        if f'{s["code"]}\t{s["line"]}' != line:
            wrong.append((marking, s['line'], line))
    check(not wrong and len(markings) == 23, f'{len(markings)} markings typed give pelvora-decode\'s lines: {wrong}')


async def before_the_module(browser, url):
    """What is typed while the module is still on its way is not lost."""
    page = await browser.new_page(('Page', 'Runtime'), isolated=True)
    await page.send('Fetch.enable', patterns=[{'urlPattern': '*pelvora.wasm*'}])
    await page.send('Page.navigate', url=url)
    paused = await page.wait_event('Fetch.requestPaused')
    await page.wait_for('document.activeElement && document.activeElement.id === "codeBox"')
    shown_at_once = await page.evaluate('document.querySelectorAll("[role=menuitem]").length')
    await type_text(page, 'C2')
    ready = await page.evaluate('!!document.documentElement.dataset.modelReady')
    await page.send('Fetch.continueRequest', requestId=paused['requestId'])
    await page.wait_for('document.documentElement.dataset.modelReady')
    s = await shown(page)
    check(shown_at_once == 5 + 3 + 9 + 9 + 10 + 10 and not ready and s['code'] == 'C2' and s['enabled'] == ['MEN1', 'ka3'],
          f'the window is there before the module, and keys typed meanwhile count once it comes: {s}')


# Every control's colours and every focus mark as the page draws them
# (computed styles and boxes), against the make-up of a model of the test's
# own: the page holds none of them itself. The colour scheme's colours are
# the system's ButtonText and ButtonFace.
FOLLOWS_THE_MODEL = '''(async () => {
    const makeup = (await self.pelvoraModel.load(await self.pelvoraModel.fetchModule())).makeup();
    const client = document.getElementById('client');
    const probe = client.appendChild(document.createElement('div'));
    const resolved = (c) => {
        probe.style.color = ({ text: 'ButtonText', face: 'ButtonFace' })[c] ?? c;
        return getComputedStyle(probe).color;
    };
    const wrong = [];
    const compare = (what, shown, wanted) => { if (shown !== wanted) wrong.push(`${what}: ${shown}, not ${wanted}`); };
    for (const [name, c] of Object.entries(makeup.controls)) {
        const style = getComputedStyle(document.getElementById(name));
        compare(`${name} text`, style.color, resolved(c.colours.text));
        compare(`${name} background`, style.backgroundColor, resolved(c.colours.background));
    }
    const rects = [...document.querySelectorAll('.badge-drawing rect')];
    makeup.badgeDrawing.forEach((d, i) => {
        compare(`badge rectangle ${i} pen`, getComputedStyle(rects[2 * i]).fill, resolved(d.pen));
        compare(`badge rectangle ${i} brush`, getComputedStyle(rects[2 * i + 1]).fill, resolved(d.brush));
    });
    const area = client.getBoundingClientRect();
    const unit = area.width / makeup.clientArea.width;
    let bars = 0;
    for (const name of makeup.tabOrder) {
        const { geometry, focusMarkDrawing: mark } = makeup.controls[name];
        document.getElementById(name).focus();
        const shown = [...document.getElementById('focusMark').children];
        compare(`${name}'s focus mark, rectangles`, shown.length, mark.rects.length);
        shown.forEach((bar, i) => {
            const r = mark.rects[i] ?? {};
            const at = mark.byClientArea ? r : { ...r, x: geometry.x + r.x, y: geometry.y + r.y };
            const box = bar.getBoundingClientRect();
            const logical = [box.x - area.x, box.y - area.y, box.width, box.height].map((v) => Math.round(v / unit));
            compare(`${name}'s focus mark ${i}`, logical.join(' '), [at.x, at.y, at.width, at.height].join(' '));
            compare(`${name}'s focus mark ${i} colour`, getComputedStyle(bar).backgroundColor, resolved(mark.colour));
            ++bars;
        });
    }
    // a chart that does not load: the model's note in its colours, within its margin
    const picture = document.querySelector('.chart-picture');
    const failed = new Promise((resolve) => picture.addEventListener('error', resolve));
    picture.srcset = '';
    picture.src = 'no-such-chart.jpg';
    await failed;
    await new Promise(requestAnimationFrame);
    const note = document.querySelector('.chart-note');
    compare("the chart's note", note && note.textContent, makeup.chartUnavailableNote);
    if (note) {
        const style = getComputedStyle(note);
        compare("the chart's note, text", style.color, resolved(makeup.chartNote.text));
        compare("the chart's note, background", style.backgroundColor, resolved(makeup.chartNote.background));
        compare("the chart's note, margin", Math.round(parseFloat(style.paddingLeft) / unit), makeup.chartNote.margin);
        compare("the chart's note, size", Math.round(note.getBoundingClientRect().width / unit),
                makeup.controls.chart.geometry.width);
    }
    probe.remove();
    return { wrong, controls: Object.keys(makeup.controls).length, rects: rects.length, bars };
})()'''


async def colours_and_focus_marks(browser, url):
    page = await open_page(browser, url)
    result = await page.evaluate(FOLLOWS_THE_MODEL)
    check(result['controls'] == 5 and result['rects'] == 6 and result['bars'] >= 3 and not result['wrong'],
          f'the controls\' colours, the badge\'s, the focus marks and the chart\'s note are the model\'s: {result}')


async def clipboard(browser, url):
    await browser.send('Browser.grantPermissions', {'origin': url.rstrip('/'), 'permissions': [
        'clipboardReadWrite', 'clipboardSanitizedWrite']})
    page = await open_page(browser, url, 'hu-HU')
    write = 'navigator.clipboard.writeText({})'
    await page.evaluate(write.format(json.dumps('  C223\n')))
    await press(page, 'v', CTRL, ['paste'])
    s = await shown(page)
    check(s['code'] == 'C223' and s['line'] == 'Érték: 220,00 uF  16V' and s['focus'] == 'Label1',
          f'Ctrl+V pastes a marking, blanks trimmed: {s}')
    await page.evaluate(write.format('""'))
    await press(page, 'Escape')
    await type_text(page, 'A475')
    await press(page, 'c', CTRL, ['copy'])
    copied = await page.evaluate('navigator.clipboard.readText()')
    check(copied == 'A475\tÉrték: 4,70 uF  10V', f'Ctrl+C copies the line pelvora-decode prints: {copied!r}')
    # a part of the value line selected is the user's own copy
    await page.evaluate('(() => { const l = document.getElementById("valueLine"); l.focus(); l.setSelectionRange(7, 11); })()')
    await press(page, 'c', CTRL, ['copy'])
    copied = await page.evaluate('navigator.clipboard.readText()')
    s = await settled(page)
    check(copied == '4,70' and s['said'] == 'Kimásolva a kijelölés.',
          f'a selection in the value line is copied as it is, and said: {copied!r}, {s["said"]!r}')


def ax_nodes(tree):
    nodes = tree['nodes']
    by_id = {n['nodeId']: n for n in nodes}

    def value(node, key):
        return (node.get(key) or {}).get('value')

    def props(node):
        return {p['name']: p['value'].get('value') for p in node.get('properties', [])}

    return nodes, by_id, value, props


async def accessibility(page):
    tree = await page.send('Accessibility.getFullAXTree')
    nodes, by_id, value, props = ax_nodes(tree)
    roles = [(value(n, 'role'), value(n, 'name')) for n in nodes if not n.get('ignored')]
    check(('menubar', 'Menüsor') in roles, 'the menu bar is a menubar')
    titles = [name for role, name in roles if role == 'menuitem']
    check(titles[:5] == ['MENÜ', '1.karakter', '2.karakter', '3.karakter', '4.karakter'],
          f'the bar\'s five menus are menu items with their captions: {titles[:5]}')
    keyed = [props(n).get('keyshortcuts') for n in nodes if value(n, 'role') == 'menuitem'][:5]
    check(keyed == ['Alt+M', 'Alt+1', 'Alt+2', 'Alt+3', 'Alt+4'], f'with their access keys: {keyed}')
    disabled = [value(n, 'name') for n in nodes if value(n, 'role') == 'menuitem' and props(n).get('disabled')]
    check(disabled == ['1.karakter', '2.karakter', '3.karakter', '4.karakter'],
          f'after the fourth character only MENÜ is enabled: {disabled}')
    boxes = {value(n, 'name'): (value(n, 'role'), value(n, 'value'), props(n).get('readonly'), props(n).get('focused'))
             for n in nodes if value(n, 'role') == 'textbox'}
    check(boxes.get('Kód D 1 0 8, 20 volt, kész.') == ('textbox', 'D108', False, None),
          f'the code box says the code as people say it: {boxes}')
    check(boxes.get('Érték 1,00 nanofarad, 20 volt, kész.') == ('textbox', 'Érték: 1,00 nF  20V', True, True),
          f'the value line, read-only and focused, says the value in words: {boxes}')
    chart = next((n for n in nodes if value(n, 'name') == 'Magyarázó táblázat'), None)
    lines = []

    def texts(node):
        for child in node.get('childIds', []):
            c = by_id[child]
            if value(c, 'role') == 'StaticText':
                lines.append(value(c, 'name'))
            texts(c)

    if chart:
        texts(chart)
    check(chart is not None and value(chart, 'description') == 'Soronként olvasható, fel és le nyíllal.'
          and len(lines) == 19 and lines[0] == 'Pelvora kód' and lines[-1].startswith('D 1 0 8, 10-szer'),
          f'the chart has its lines as text, one by one: {len(lines)} lines, {lines[:1]} … {lines[-1:]}')
    live = [props(n) for n in nodes if value(n, 'role') == 'status']
    check(len(live) == 1 and live[0].get('live') == 'assertive', f'one live region for what is said: {live}')


TARGETS = '''(() => {
    const out = [];
    for (const e of document.querySelectorAll('[role=menuitem], input, #chart')) {
        const r = e.getBoundingClientRect();
        if (r.width > 0) out.push([e.dataset.objectName, r.x, r.y, r.width, r.height]);
    }
    return out; })()'''


async def phone(browser, url):
    page = await browser.new_page(('Page', 'Runtime'))
    await page.send('Emulation.setDeviceMetricsOverride', width=360, height=740, deviceScaleFactor=2, mobile=True)
    await page.send('Emulation.setTouchEmulationEnabled', enabled=True, maxTouchPoints=5)
    await page.send('Emulation.setUserAgentOverride', userAgent='Mozilla/5.0 (Linux; Android 14) Mobile Chrome',
                    acceptLanguage='hu-HU')
    await page.send('Page.navigate', url=url)
    await page.wait_for('document.documentElement.dataset.modelReady')

    width = await page.evaluate('[document.documentElement.scrollWidth, innerWidth]')
    check(width[0] <= width[1] == 360, f'at 360 px nothing is cut or scrolls sideways: {width}')
    small = [t for t in await page.evaluate(TARGETS) if t[3] < 24 or t[4] < 24]
    check(not small, f'every target on the screen is at least 24 x 24 CSS px: {small}')
    bar = [t for t in await page.evaluate(TARGETS) if t[0] in ('MEN1', 'ka1', 'ka2', 'ka3', 'ka4')]
    check(all(a[1] + a[3] <= b[1] + 0.5 for a, b in zip(bar, bar[1:])) and bar[-1][1] + bar[-1][3] <= 360,
          f'the menu titles stand side by side on the screen: {bar}')
    inside = await page.evaluate('''(() => {
        const c = document.getElementById('client').getBoundingClientRect();
        return [...document.getElementById('client').children].filter((e) => e.id !== 'focusMark').every((e) => {
            const r = e.getBoundingClientRect();
            return r.left >= c.left - 0.5 && r.right <= c.right + 0.5 && r.bottom <= c.bottom + 0.5; }); })()''')
    check(inside, 'every control lies inside the window, which scales as a whole')

    # touch only: the menus, then the phone's keyboard in the code box
    await tap(page, 'ka1')
    await page.wait_for('!document.getElementById("menu-ka1").hidden')
    small = [t for t in await page.evaluate(TARGETS) if t[3] < 24 or t[4] < 24]
    check(not small, f'the open menu\'s items are at least 24 x 24 CSS px: {small}')
    last = (await page.evaluate(TARGETS))
    bottom = max(t[2] + t[4] for t in last)
    check(bottom <= 740, f'the open menu fits on the screen: bottom at {bottom}')
    await tap(page, 'MEN1')
    s = await shown(page)
    check(s['open'] == ['menu-MEN1'], f'a tap on another title while a menu is open opens that one: {s}')
    await tap(page, 'ka1')
    await page.wait_for('!document.getElementById("menu-ka1").hidden')
    await tap(page, 'k1C')
    for menu, item in (('ka2', 'k22'), ('ka3', 'k32'), ('ka4', 'k43')):
        await tap(page, menu)
        await page.wait_for(f'!document.getElementById("menu-{menu}").hidden')
        await tap(page, item)
    s = await shown(page)
    check(s['code'] == 'C223' and s['line'] == 'Érték: 220,00 uF  16V', f'taps on the menus decode C223: {s}')
    await tap(page, 'MEN1')
    await page.wait_for('!document.getElementById("menu-MEN1").hidden')
    await tap(page, 'rls2')
    await tap(page, 'Label4')
    s = await shown(page)
    mode = await page.evaluate('document.getElementById("codeBox").inputMode')
    check(s['code'] == '' and s['focus'] == 'Label4' and mode == 'text',
          f'Törlés by touch; a tap on the code box brings the phone\'s keyboard: {s}, inputmode {mode}')
    # a phone's keyboard sends text, not keys
    for ch in 'a47':
        await page.send('Input.insertText', text=ch)
    await page.send('Input.insertText', text='x')
    s = await settled(page)
    check(s['code'] == 'A47' and s['said'] != '', f'the on-screen keyboard types, a refused character is said: {s}')
    await page.send('Input.insertText', text='5')
    s = await shown(page)
    check(s['code'] == 'A475' and s['line'] == 'Érték: 4,70 uF  10V', f'and decodes: {s}')

    shot = await page.send('Page.captureScreenshot', format='png')
    import base64
    (WORK / 'phone.png').write_bytes(base64.b64decode(shot['data']))
    print(f'     the phone\'s screen: {WORK / "phone.png"}')


def served(url):
    """The status, the type and the body of one file from the server."""
    try:
        with urllib.request.urlopen(url) as answer:
            return answer.status, answer.headers.get_content_type(), answer.read()
    except urllib.error.HTTPError as error:
        return error.code, '', b''


async def manifest_and_icons(page, server):
    links = await page.evaluate('[...document.querySelectorAll("link[href], script[src], img[src]")]'
                                '.map((e) => e.getAttribute("href") || e.getAttribute("src"))')
    manifest = json.loads(served(server.url + 'manifest.webmanifest')[2])
    icons = manifest.get('icons', [])
    missing = [(n, served(server.url + n)[0]) for n in links + [i['src'] for i in icons]]
    missing = [m for m in missing if m[1] != 200]
    check(not missing and 'icon.svg' in links, f'every file the page and its manifest name answers: {missing}')
    wrong = []
    for icon in icons:
        status, kind, body = served(server.url + icon['src'])
        if kind != icon['type']:
            wrong.append((icon['src'], kind))
        elif kind == 'image/png':
            width, height = struct.unpack('>II', body[16:24])
            if icon['sizes'] != f'{width}x{height}':
                wrong.append((icon['src'], icon['sizes'], width, height))
    check(not wrong, f'each icon is of the type and size the manifest says: {wrong}')
    kinds = {(i['sizes'], i.get('purpose', 'any')) for i in icons}
    check({('192x192', 'any'), ('512x512', 'any'), ('512x512', 'maskable')} <= kinds,
          f'the manifest has icons of 192 and 512 px and a maskable one: {kinds}')


WAY_BACK = '''(() => {
    const dialog = document.getElementById('wayBack');
    const lines = dialog ? [...dialog.querySelectorAll('li')] : [];
    const r = dialog ? dialog.getBoundingClientRect() : null;
    return {
        open: !!dialog && dialog.open, focus: document.activeElement && document.activeElement.id,
        lines: lines.map((li) => li.textContent), names: lines.map((li) => li.getAttribute('aria-label')),
        said: dialog ? dialog.querySelector('.announcer').textContent : '',
        entryName: dialog ? dialog.querySelector('input').getAttribute('aria-label') : '',
        inputMode: dialog ? dialog.querySelector('input').inputMode : '',
        box: r ? [r.x, r.y, r.width, r.height] : null,
    }; })()'''


async def way_back_shown(page):
    await asyncio.sleep(0.12)
    return await page.evaluate(WAY_BACK)


async def tap_line(page, line):
    x, y = await page.evaluate(f'''(() => {{
        const r = document.querySelectorAll('#wayBack li')[{line}].getBoundingClientRect();
        return [r.x + r.width / 2, r.y + r.height / 2]; }})()''')
    await page.send('Input.dispatchTouchEvent', type='touchStart', touchPoints=[{'x': x, 'y': y}])
    await page.send('Input.dispatchTouchEvent', type='touchEnd', touchPoints=[])


# "Visszafelé…": its wiring to the model's way back, by keys, and on a phone
# by taps and the phone's keyboard
async def way_back(browser, url):
    page = await open_page(browser, url, 'hu-HU')
    await type_text(page, 'C2')
    await press(page, 'M', ALT)
    await press(page, 'v')
    w = await way_back_shown(page)
    check(w['open'] and w['focus'] == 'wayBackEntry' and w['inputMode'] == 'text',
          f'Alt+M, V opens the small window, the entry line focused, a keyboard with letters: {w}')
    await press(page, 'Enter')
    w = await way_back_shown(page)
    check(w['open'] and w['entryName'] == 'Írjon értéket, például 4,7 mikrofarad 10 volt.',
          f'Enter with nothing written is refused, said in the entry line: {w}')
    await type_text(page, '4,7uF 10V')
    w = await way_back_shown(page)
    check(w['lines'] == ['A475  Érték: 4,70 uF  10V'] and w['said'] == 'A 4 7 5, 4,70 mikrofarad, 10 volt.',
          f'typing answers as it goes, and the answer is said: {w}')
    await press(page, 'Escape')
    s, w = await shown(page), await way_back_shown(page)
    check(not w['open'] and s['code'] == 'C2' and s['focus'] == 'Label4',
          f'Escape closes it and leaves the window as it was: {s} {w}')
    await press(page, 'M', ALT)
    await press(page, 'v')
    await type_text(page, '4,7uF 10V')
    await press(page, 'ArrowDown')
    await press(page, 'Enter')
    s, w = await settled(page), await way_back_shown(page)
    check(not w['open'] and s['code'] == 'A475' and s['line'] == 'Érték: 4,70 uF  10V' and s['focus'] == 'Label1',
          f'Down, Enter chooses A475, which the window shows decoded: {s} {w}')

    phone_page = await browser.new_page(('Page', 'Runtime'))
    await phone_page.send('Emulation.setDeviceMetricsOverride', width=360, height=740, deviceScaleFactor=2,
                          mobile=True)
    await phone_page.send('Emulation.setTouchEmulationEnabled', enabled=True, maxTouchPoints=5)
    await phone_page.send('Emulation.setUserAgentOverride', userAgent='Mozilla/5.0 (Linux; Android 14) Mobile Chrome',
                          acceptLanguage='hu-HU')
    await phone_page.send('Page.navigate', url=url)
    await phone_page.wait_for('document.documentElement.dataset.modelReady')
    await tap(phone_page, 'MEN1')
    await phone_page.wait_for('!document.getElementById("menu-MEN1").hidden')
    await tap(phone_page, 'Visszafel1')
    for ch in ['4', ',', '7', 'u', 'F', ' ', '1', '0', 'V']:
        await phone_page.send('Input.insertText', text=ch)
    w = await way_back_shown(phone_page)
    check(w['open'] and w['box'] and w['box'][2] == 360 and w['lines'] == ['A475  Érték: 4,70 uF  10V'],
          f'on a phone a full-width sheet, the phone\'s keyboard types: {w}')
    await tap_line(phone_page, 0)
    s, w = await shown(phone_page), await way_back_shown(phone_page)
    check(not w['open'] and s['code'] == 'A475', f'a tap on A475 chooses it: {s} {w}')


async def offline(browser, server):
    page = await browser.new_page(('Page', 'Runtime'))
    await page.send('Page.navigate', url=server.url)
    await page.wait_for('document.documentElement.dataset.modelReady')
    await page.wait_for('navigator.serviceWorker.ready.then(() => !!navigator.serviceWorker.controller)'
                        ' || false', timeout=20)
    await page.wait_for('navigator.serviceWorker.controller !== null', timeout=20)
    manifest = await page.send('Page.getAppManifest')
    parsed = json.loads(manifest.get('data') or '{}')
    check(not manifest.get('errors') and parsed.get('name') == 'Pelvora kódok' and parsed.get('display') == 'standalone',
          f'the web app manifest parses: {manifest.get("errors")}')
    installable = await page.send('Page.getInstallabilityErrors')
    check(installable.get('installabilityErrors') == [], f'the page installs: {installable}')
    await manifest_and_icons(page, server)
    server.__exit__(None, None, None)
    await page.send('Page.reload', ignoreCache=True)
    await page.wait_for('document.readyState === "complete" && !!document.documentElement.dataset.modelReady', 20)
    await type_text(page, 'V108')
    s = await shown(page)
    check(s['line'] == 'Érték: 1.00 nF  35V' and await page.evaluate('!!navigator.serviceWorker.controller'),
          f'with the server gone, a reload comes from the service worker and works: {s}')
    await page.wait_for('(() => { const p = document.querySelector(".chart-picture");'
                        ' return !p || p.complete; })()')
    chart = await page.evaluate('(() => { const p = document.querySelector(".chart-picture");'
                                ' return p ? p.naturalWidth : 0; })()')
    check(chart > 0, f'and shows the chart\'s picture, kept as it was first shown: {chart} px wide')


async def from_file(browser):
    page = await open_page(browser, (SITE / 'index.html').as_uri())
    await type_text(page, 'G107')
    s = await shown(page)
    check(s['line'] == 'Érték: 10.00 nF  4V', f'opened from the file system, the page works: {s}')


async def main():
    async with Browser(WORK / 'profile') as browser:
        with Server(SITE) as server:
            page = await keyboard(browser, server.url)
            await accessibility(page)
            await sample_of_markings(page)
            await before_the_module(browser, server.url)
            await clipboard(browser, server.url)
            await colours_and_focus_marks(browser, server.url)
            await phone(browser, server.url)
            await way_back(browser, server.url)
        await from_file(browser)
        server = Server(SITE).__enter__()
        await offline(browser, server)
    print(f'{len(failures)} failed' if failures else 'all passed')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(asyncio.run(main()))
