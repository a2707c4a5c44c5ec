#!/usr/bin/python3
"""throughput.py MARKINGS DECODER: the median of five runs of cat and of
DECODER, each reading MARKINGS from standard input; prints "cat SECONDS" and
"decode SECONDS"."""
import os
import statistics
import subprocess
import sys
import time

markings, decoder = sys.argv[1], sys.argv[2]


def seconds(command):
    with open(markings, "rb") as source, open(os.devnull, "wb") as sink:
        start = time.perf_counter()
        subprocess.run(command, stdin=source, stdout=sink, check=True)
        return time.perf_counter() - start


runs = {"cat": [], "decode": []}
for _ in range(5):
    runs["cat"].append(seconds(["cat"]))
    runs["decode"].append(seconds([decoder]))
for name, times in runs.items():
    print(name, statistics.median(times))
