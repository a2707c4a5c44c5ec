#!/usr/bin/python3
"""throughput.py MARKINGS DECODER: the median of five interleaved runs each of
cat, of awk '{print $1 "\\tx"}' (a line read and a short line written for
each, the floor a decoder can aim at) and of DECODER, each reading MARKINGS
from standard input; prints "cat SECONDS", "awk SECONDS" and "decode SECONDS"."""
import os
import shutil
import statistics
import subprocess
import sys
import time

markings, decoder = sys.argv[1], sys.argv[2]
# Debian's awk by default; mawk by name where it is installed
awk = shutil.which("mawk") or shutil.which("awk")


def seconds(command):
    with open(markings, "rb") as source, open(os.devnull, "wb") as sink:
        start = time.perf_counter()
        subprocess.run(command, stdin=source, stdout=sink, check=True)
        return time.perf_counter() - start


commands = {"cat": ["cat"], "awk": [awk, '{print $1 "\tx"}'], "decode": [decoder]}
runs = {name: [] for name in commands}
for _ in range(5):
    for name, command in commands.items():
        runs[name].append(seconds(command))
for name, times in runs.items():
    print(name, statistics.median(times))
