#!/usr/bin/python3
"""throughput.py MARKINGS DECODER: the median of five interleaved runs each of
cat, of awk '{print $1 "\\tx"}' (a line read and a short line written for
each, the floor a decoder can aim at) and of DECODER, each reading MARKINGS
from standard input; then DECODER --encode - on 100 000 requests of a value
with a marking and of one without (whose nearest markings it names), and
single calls of DECODER beside single calls of cat. Prints one "NAME SECONDS"
line for each: cat, awk, decode, encode_exact, encode_nearest, call_cat and
call."""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

markings, decoder = sys.argv[1], sys.argv[2]
# Debian's awk by default; mawk by name where it is installed
awk = shutil.which("mawk") or shutil.which("awk")


def seconds(command, source_path):
    with open(source_path, "rb") as source, open(os.devnull, "wb") as sink:
        start = time.perf_counter()
        # a request without a marking exits with 1: only the time counts
        subprocess.run(command, stdin=source, stdout=sink, stderr=sink, check=False)
        return time.perf_counter() - start


def medians(commands, rounds):
    runs = {name: [] for name in commands}
    for _ in range(rounds):
        for name, (command, source) in commands.items():
            runs[name].append(seconds(command, source))
    return {name: statistics.median(times) for name, times in runs.items()}


with tempfile.TemporaryDirectory() as work:
    exact, nearest, one = (os.path.join(work, name) for name in ("exact", "nearest", "one"))
    with open(exact, "w") as f:
        f.write("47uF 16V\n" * 100_000)
    with open(nearest, "w") as f:
        f.write("4.75uF 10V\n" * 100_000)
    with open(one, "w") as f:
        f.write("A475\n")
    results = medians({"cat": (["cat"], markings), "awk": ([awk, '{print $1 "\tx"}'], markings),
                       "decode": ([decoder], markings)}, 5)
    results |= medians({"encode_exact": ([decoder, "--encode", "-"], exact),
                        "encode_nearest": ([decoder, "--encode", "-"], nearest)}, 5)
    results |= medians({"call_cat": (["cat"], one), "call": ([decoder, "A475"], one)}, 51)
for name, value in results.items():
    print(name, value)
