#!/usr/bin/env python3
"""Puts the page's folder together: the page's files, the module, and the
module again as a script (a page opened from the file system may not fetch a
.wasm), and the service worker, whose cache name is the files' checksum and
which keeps beforehand what a page from a web server fetches; the chart's
picture, one of two by the screen, is kept as it is shown.

    assemble.py MODULE SERVICE_WORKER_TEMPLATE OUT_DIR FILE...
"""
import base64
import hashlib
import json
import pathlib
import shutil
import sys
from html.parser import HTMLParser


class Links(HTMLParser):
    """The files the page's head names: its scripts, style, icons, manifest
    and the preloaded module; not the pictures, which depend on the screen,
    nor the module's script form, which only a page from a file takes."""

    def __init__(self):
        super().__init__()
        self.names = set()

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        name = attrs.get('href') if tag == 'link' else attrs.get('src') if tag == 'script' else None
        if name and '/' not in name and ':' not in name:
            self.names.add(name)


def main() -> None:
    module, template, out, *files = sys.argv[1:]
    out = pathlib.Path(out)
    out.mkdir(parents=True, exist_ok=True)
    made = {}
    for name in files:
        source = pathlib.Path(name)
        made[source.name] = source.read_bytes()
    wasm = pathlib.Path(module).read_bytes()
    made['pelvora.wasm'] = wasm
    made['pelvora-module.js'] = ('self.pelvoraModule = "' + base64.b64encode(wasm).decode('ascii') + '";\n').encode()
    checksum = hashlib.sha256()
    for name in sorted(made):
        checksum.update(name.encode() + b'\0' + made[name])
    links = Links()
    links.feed(made['index.html'].decode('utf-8'))
    missing = links.names - made.keys()
    if missing:
        sys.exit(f'assemble.py: the page names files not made: {sorted(missing)}')
    cached = ['./', 'index.html'] + sorted(links.names)
    worker = pathlib.Path(template).read_text(encoding='utf-8')
    worker = worker.replace('@CACHE_VERSION@', checksum.hexdigest()[:16]).replace('@FILES@', json.dumps(cached))
    made['sw.js'] = worker.encode()
    for name, data in made.items():
        (out / name).write_bytes(data)
    for stale in out.iterdir():
        if stale.name not in made:
            shutil.rmtree(stale) if stale.is_dir() else stale.unlink()


if __name__ == '__main__':
    main()
