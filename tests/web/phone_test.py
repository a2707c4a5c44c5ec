#!/usr/bin/python3
"""The page on a phone, in headless Chromium over the DevTools protocol, used
with a thumb: 360 x 740 and 740 x 360 at three device pixels per CSS pixel,
touch only. The big buttons for the next character, text readable from 320
to 430 px wide in both orientations, the window across a screen held
sideways, dark mode and forced colours, a larger default font, a tap before
the module is there, a link to a marking, and sharing it.

    phone_test.py SITE_DIR WORK_DIR

WORK_DIR (in the build tree) holds the browser's profile while it runs and
keeps the screenshots, phone-*.png."""

import asyncio
import base64
import pathlib
import sys

# nothing written into the source tree
sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from browser import Browser, Server  # noqa: E402

SITE = pathlib.Path(sys.argv[1]).resolve()
WORK = pathlib.Path(sys.argv[2]).resolve()
failures = []


def check(condition, what):
    print(('ok   ' if condition else 'FAIL ') + what)
    if not condition:
        failures.append(what)


async def phone_page(browser, url, width=360, height=740, dark=False, before_navigate=None):
    page = await browser.new_page(('Page', 'Runtime'), isolated=True)
    await page.send('Emulation.setDeviceMetricsOverride', width=width, height=height, deviceScaleFactor=3, mobile=True,
                    screenOrientation={'type': 'portraitPrimary' if height > width else 'landscapePrimary',
                                       'angle': 0 if height > width else 90})
    await page.send('Emulation.setTouchEmulationEnabled', enabled=True, maxTouchPoints=5)
    await page.send('Emulation.setUserAgentOverride', userAgent='Mozilla/5.0 (Linux; Android 14) Mobile Chrome',
                    acceptLanguage='hu-HU')
    await page.send('Emulation.setEmulatedMedia',
                    features=[{'name': 'prefers-color-scheme', 'value': 'dark' if dark else 'light'}])
    if before_navigate:
        await before_navigate(page)
    await page.send('Page.navigate', url=url)
    return page


async def ready(page):
    await page.wait_for('document.documentElement.dataset.modelReady')


async def tap_at(page, selector):
    x, y, w, h = await page.evaluate(f'''(() => {{
        const r = document.querySelector('{selector}').getBoundingClientRect();
        return [r.x, r.y, r.width, r.height]; }})()''')
    point = {'x': x + w / 2, 'y': y + h / 2}
    await page.send('Input.dispatchTouchEvent', type='touchStart', touchPoints=[point])
    await page.send('Input.dispatchTouchEvent', type='touchEnd', touchPoints=[])
    return w, h


SHOWN = '''(() => ({
    code: document.getElementById('codeBox').value, line: document.getElementById('valueLine').value,
    address: location.hash, history: history.length,
    open: [...document.querySelectorAll('[role=menu]')].filter((m) => !m.hidden).map((m) => m.id),
    pad: [...document.querySelectorAll('#nextPad > button[data-item]')].map((b) => b.dataset.item),
}))()'''

# the computed size of every text shown, and of the smallest
SMALLEST_TEXT = '''(() => {
    const walker = document.createTreeWalker(document.getElementById('window'), NodeFilter.SHOW_TEXT);
    const sizes = [];
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
        const element = node.parentElement;
        if (!node.textContent.trim() || !element.getClientRects().length) continue;
        if (element.closest('.chart-lines, .announcer, [hidden]')) continue;
        sizes.push([parseFloat(getComputedStyle(element).fontSize), node.textContent.trim().slice(0, 12)]);
    }
    for (const box of document.querySelectorAll('#window input'))
        sizes.push([parseFloat(getComputedStyle(box).fontSize), box.id]);
    sizes.sort((a, b) => a[0] - b[0]);
    return sizes[0]; })()'''


async def screenshot(page, name):
    shot = await page.send('Page.captureScreenshot', format='png')
    (WORK / name).write_bytes(base64.b64decode(shot['data']))


async def four_taps(browser, url):
    """A marking goes in with four taps on the big buttons, each at least 44 x 44 CSS px, through the model's
    rules: the buttons are those of the enabled character menu."""
    page = await phone_page(browser, url)
    await ready(page)
    at_start = await page.evaluate(SHOWN)
    first = at_start['pad']
    sizes = []
    for item in ('k1A', 'k24', 'k37', 'k45'):
        sizes.append(await tap_at(page, f'#nextPad > button[data-item="{item}"]'))
    s = await page.evaluate(SHOWN)
    small = [size for size in sizes if size[0] < 44 or size[1] < 44]
    check(len(first) == 9 and first[0] == 'k1ke' and s['code'] == 'A475' and s['line'] == 'Érték: 4,70 uF  10V'
          and not small and s['pad'] == [],
          f'four taps on the big buttons enter A475: {s}, first buttons {first}, sizes {sizes}')
    check(s['address'] == '#A475' and s['history'] == at_start['history'],
          f'the address follows the marking without new history entries: {s}')
    await screenshot(page, 'phone-360x740.png')


async def readable(browser, url):
    """No text under 12 px from 320 to 430 px wide, either way up; held sideways the window spans the screen,
    the chart beside the badge and the value line."""
    smallest = {}
    for width, height in ((320, 640), (360, 740), (430, 932), (640, 320), (740, 360), (932, 430)):
        page = await phone_page(browser, url, width, height)
        await ready(page)
        smallest[(width, height)] = await page.evaluate(SMALLEST_TEXT)
        if (width, height) == (740, 360):
            layout = await page.evaluate('''(() => {
                const box = (id) => document.getElementById(id).getBoundingClientRect().toJSON();
                return { used: box('window').width / innerWidth, chart: box('chart'), badge: box('badge'),
                         line: box('valueLine'), pad: box('nextPad'),
                         scrolls: document.documentElement.scrollWidth > innerWidth }; })()''')
            await screenshot(page, 'phone-740x360.png')
    under = {size: text for size, text in smallest.items() if text[0] < 12}
    check(not under, f'no text is under 12 px: the smallest {smallest}')
    chart, badge, line, pad = layout['chart'], layout['badge'], layout['line'], layout['pad']
    check(layout['used'] >= 0.8 and not layout['scrolls'] and chart['x'] >= badge['x'] + badge['width']
          and chart['x'] >= line['x'] + line['width'] and chart['y'] < line['y'] and pad['x'] < chart['x']
          and pad['height'] > 0, f'held sideways the window spans the screen, the chart beside: {layout}')


async def colour_modes(browser, url):
    """Dark mode gives the model's text and face colours their dark values; forced colours keep the focus mark
    and the drawing."""
    page = await phone_page(browser, url, dark=True)
    await ready(page)
    dark = await page.evaluate('''(() => {
        const style = (id) => getComputedStyle(document.getElementById(id));
        const level = (c) => c.match(/\\d+/g).slice(0, 3).reduce((a, b) => a + Number(b), 0) / 3;
        return { body: level(getComputedStyle(document.body).backgroundColor),
                 face: style('valueLine').backgroundColor === getComputedStyle(document.body).backgroundColor,
                 text: level(style('valueLine').color), button: level(getComputedStyle(
                     document.querySelector('#nextPad > button')).backgroundColor) }; })()''')
    check(dark['body'] < 128 and dark['face'] and dark['text'] > 170 and dark['button'] < 128,
          f'dark mode darkens the face and lightens the text: {dark}')
    await screenshot(page, 'phone-360x740-dark.png')

    await page.send('Emulation.setEmulatedMedia', features=[{'name': 'prefers-color-scheme', 'value': 'dark'},
                                                            {'name': 'forced-colors', 'value': 'active'}])
    await page.evaluate('document.getElementById("codeBox").focus()')
    forced = await page.evaluate('''(() => {
        const mark = document.querySelector('#focusMark > div');
        const rects = [...document.querySelectorAll('.badge-drawing rect')].map((r) => getComputedStyle(r).fill);
        return { mark: mark && getComputedStyle(mark).backgroundColor,
                 box: getComputedStyle(document.getElementById('codeBox')).backgroundColor,
                 page: getComputedStyle(document.body).backgroundColor, fills: rects }; })()''')
    # the drawing's rectangles, pen and brush each: the face, the black body, the white band
    face, body, band = forced['fills'][1], forced['fills'][3], forced['fills'][5]
    check(forced['mark'] and forced['mark'] != forced['box'] and face == forced['page'] and body != face
          and band != body, f'in forced colours the focus mark stands out of the code box, and the capacitor of '
          f'the page: {forced}')


async def larger_default_font(browser, url):
    """A larger default font size (32 px, set on the root as a browser's setting does) makes the text larger."""
    page = await phone_page(browser, url)
    await ready(page)
    size = 'parseFloat(getComputedStyle(document.querySelector(".menu-title")).fontSize)'
    before = await page.evaluate(size)
    await page.evaluate('document.documentElement.style.fontSize = "32px"')
    after = await page.evaluate(size)
    check(after >= 24 and after > before, f'a 32 px default font makes the menus\' text larger: {before} -> {after}')


async def early_tap(browser, url):
    """A tap on a menu before the module is there opens that menu once it comes."""
    async def hold_module(page):
        await page.send('Fetch.enable', patterns=[{'urlPattern': '*pelvora.wasm*'}])

    page = await phone_page(browser, url, before_navigate=hold_module)
    paused = await page.wait_event('Fetch.requestPaused')
    await page.wait_for('document.getElementById("codeBox") !== null')
    await tap_at(page, '[data-object-name="ka1"]')
    waiting = await page.evaluate('!document.documentElement.dataset.modelReady')
    await page.send('Fetch.continueRequest', requestId=paused['requestId'])
    await ready(page)
    s = await page.evaluate(SHOWN)
    check(waiting and s['open'] == ['menu-ka1'], f'a tap before the module opens its menu once it comes: {s}')


async def link_and_share(browser, url):
    """index.html#A475 opens with A475 decoded; the value line goes to the share sheet."""
    async def share_sheet(page):
        await page.send('Page.addScriptToEvaluateOnNewDocument', source='''
            navigator.share = (data) => { self.shared = data; return Promise.resolve(); };''')

    page = await phone_page(browser, url + 'index.html#A475', before_navigate=share_sheet)
    await ready(page)
    s = await page.evaluate(SHOWN)
    check(s['code'] == 'A475' and s['line'] == 'Érték: 4,70 uF  10V' and s['address'] == '#A475',
          f'index.html#A475 opens decoded: {s}')
    await tap_at(page, '#nextPad > .share')
    shared = await page.evaluate('self.shared || null')
    check(shared and shared['text'] == 'Érték: 4,70 uF  10V' and shared['url'].endswith('index.html#A475'),
          f'the value line is shared with its link: {shared}')


async def main():
    async with Browser(WORK / 'profile') as browser:
        with Server(SITE) as server:
            await four_taps(browser, server.url)
            await readable(browser, server.url)
            await colour_modes(browser, server.url)
            await larger_default_font(browser, server.url)
            await early_tap(browser, server.url)
            await link_and_share(browser, server.url)
    print(f'     the screenshots: {WORK}/phone-*.png')
    print(f'{len(failures)} failed' if failures else 'all passed')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(asyncio.run(main()))
