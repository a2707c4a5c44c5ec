#!/usr/bin/python3
"""page_timing.py SITE_DIR EMPTY_PAGE WORK_DIR ROUNDS: the page's first paint,
which shows the window as the model makes it (its HTML carries it), and the
moment the module answers (the model ready), against an empty page's first
paint, in one
headless Chromium, interleaved, each load in a fresh browser context (no
cache, no service worker), over loopback with gzip as a web host serves;
plain, and on a slow phone (CPU 4x slower, 150 ms latency, 1.6 Mbit/s down,
750 kbit/s up). Medians of ROUNDS, the ratios of one round's pair; and the
module's and the page's sizes. A benchmark: it never fails on a timing."""
import asyncio
import gzip
import pathlib
import shutil
import statistics
import sys

# nothing written into the source tree
sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / 'tests' / 'web'))
from browser import Browser, Server  # noqa: E402

site, empty, work, rounds = (pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]), pathlib.Path(sys.argv[3]),
                             int(sys.argv[4]))
PROFILES = {
    'plain': None,
    'slow phone': dict(cpu=4, latency=150, down=1.6e6 / 8, up=750e3 / 8),
}

TIMES = '''(() => {
    const paint = performance.getEntriesByName('first-paint')[0];
    const shown = performance.getEntriesByName('pelvora-model-ready')[0];
    return [paint ? paint.startTime : null, shown ? shown.startTime : null]; })()'''


async def load(browser, url, profile, wait_model):
    context = await browser.send('Target.createBrowserContext')
    target = await browser.send('Target.createTarget', {'url': 'about:blank',
                                                        'browserContextId': context['browserContextId']})
    attached = await browser.send('Target.attachToTarget', {'targetId': target['targetId'], 'flatten': True})
    from browser import Session
    page = Session(browser, attached['sessionId'])
    browser.sessions[page.session_id] = page
    for domain in ('Page', 'Runtime', 'Network'):
        await page.send(f'{domain}.enable')
    await page.send('Network.setCacheDisabled', cacheDisabled=True)
    await page.send('Emulation.setDeviceMetricsOverride', width=360, height=740, deviceScaleFactor=2, mobile=True)
    if profile:
        await page.send('Emulation.setCPUThrottlingRate', rate=profile['cpu'])
        await page.send('Network.emulateNetworkConditions', offline=False, latency=profile['latency'],
                        downloadThroughput=profile['down'], uploadThroughput=profile['up'])
    await page.send('Page.navigate', url=url)
    await page.wait_for('document.readyState === "complete"', timeout=60)
    if wait_model:
        await page.wait_for('!!document.documentElement.dataset.modelReady', timeout=60)
    await page.wait_for("performance.getEntriesByName('first-paint').length > 0", timeout=60)
    times = await page.evaluate(TIMES)
    await browser.send('Target.closeTarget', {'targetId': target['targetId']})
    await browser.send('Target.disposeBrowserContext', {'browserContextId': context['browserContextId']})
    return times


def size(path):
    data = path.read_bytes()
    return len(data), len(gzip.compress(data, 9, mtime=0))


async def main():
    served = work / 'served'
    shutil.rmtree(served, ignore_errors=True)
    shutil.copytree(site, served)
    shutil.copy(empty, served / 'empty.html')
    results = {}
    async with Browser(work / 'profile') as browser:
        with Server(served, gzip_bodies=True) as server:
            for name, profile in PROFILES.items():
                pairs = []
                await load(browser, server.url, profile, True)  # unmeasured: warms the browser
                for round in range(rounds):
                    order = (0, 1) if round % 2 == 0 else (1, 0)
                    got = {}
                    for which in order:
                        got[which] = await load(browser, server.url + ('index.html' if which == 0 else 'empty.html'),
                                                profile, which == 0)
                    pairs.append((got[0][0], got[0][1], got[1][0]))
                results[name] = pairs
    shutil.rmtree(served, ignore_errors=True)

    print(f'page load, median of {rounds} (360 x 740, fresh context each)')
    print('model shown: the page\'s first paint, the window in it; model ready: the module answers')
    print(f'{"profile":<12} {"empty page FP":>14} {"model shown":>12} {"model ready":>12} {"shown ratio":>12} {"ready ratio":>12}')
    for name, pairs in results.items():
        e = statistics.median(p[2] for p in pairs)
        f = statistics.median(p[0] for p in pairs)
        m = statistics.median(p[1] for p in pairs)
        fr = statistics.median(p[0] / p[2] for p in pairs)
        mr = statistics.median(p[1] / p[2] for p in pairs)
        print(f'{name:<12} {e:>11.0f} ms {f:>9.0f} ms {m:>9.0f} ms {fr:>11.2f}x {mr:>11.2f}x')
    print('sizes (bytes, gzip -9)')
    wasm = site.parent / 'module' / 'pelvora.wasm'
    rows = [('module (pelvora.wasm)', wasm)] + [(p.name, p) for p in sorted(site.iterdir())]
    total = [0, 0]
    for label, path in rows:
        raw, packed = size(path)
        print(f'  {label:<24} {raw:>8} {packed:>8}')
        if path.parent == site:
            total = [total[0] + raw, total[1] + packed]
    print(f'  {"the folder, all files":<24} {total[0]:>8} {total[1]:>8}')


asyncio.run(main())
