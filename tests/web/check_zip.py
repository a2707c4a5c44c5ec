#!/usr/bin/python3
"""The ZIP holds the page's folder as it is, one folder, nothing else:
    check_zip.py ZIP SITE_DIR"""
import pathlib
import sys
import zipfile

archive, site = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
with zipfile.ZipFile(archive) as z:
    packed = {i.filename: z.read(i) for i in z.infolist() if not i.is_dir()}
    folders = {name.split('/')[0] for name in z.namelist()}
wanted = {f'{site.name}/{p.name}': p.read_bytes() for p in site.iterdir()}
problems = []
if folders != {site.name}:
    problems.append(f'not one folder: {sorted(folders)}')
if packed.keys() != wanted.keys():
    problems.append(f'files differ: {sorted(packed.keys() ^ wanted.keys())}')
problems += [f'{name} differs' for name in packed.keys() & wanted.keys() if packed[name] != wanted[name]]
print('\n'.join(problems) or f'{archive.name}: {len(packed)} files in {site.name}/, as built')
sys.exit(1 if problems else 0)
