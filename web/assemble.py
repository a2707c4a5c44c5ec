#!/usr/bin/env python3
"""Puts the page's folder together: the page's files, the module, and the
module again as a script (a page opened from the file system may not fetch a
.wasm), the icon taken
from the Windows icon's 256 px picture, and the service worker, whose cache
name is the files' checksum.

    assemble.py MODULE ICO SERVICE_WORKER_TEMPLATE OUT_DIR FILE...
"""
import base64
import hashlib
import json
import pathlib
import shutil
import struct
import sys


def png_from_ico(ico: bytes, size: int) -> bytes:
    count = struct.unpack_from('<HHH', ico)[2]
    for i in range(count):
        width, _, _, _, _, _, length, offset = struct.unpack_from('<BBBBHHII', ico, 6 + 16 * i)
        picture = ico[offset:offset + length]
        if (width or 256) == size and picture.startswith(b'\x89PNG'):
            return picture
    sys.exit(f'assemble.py: no {size} px PNG in the icon')


def main() -> None:
    module, ico, template, out, *files = sys.argv[1:]
    out = pathlib.Path(out)
    out.mkdir(parents=True, exist_ok=True)
    made = {}
    for name in files:
        source = pathlib.Path(name)
        made[source.name] = source.read_bytes()
    wasm = pathlib.Path(module).read_bytes()
    made['pelvora.wasm'] = wasm
    made['pelvora-module.js'] = ('self.pelvoraModule = "' + base64.b64encode(wasm).decode('ascii') + '";\n').encode()
    made['icon-256.png'] = png_from_ico(pathlib.Path(ico).read_bytes(), 256)
    checksum = hashlib.sha256()
    for name in sorted(made):
        checksum.update(name.encode() + b'\0' + made[name])
    cached = ['./'] + sorted(made)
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
