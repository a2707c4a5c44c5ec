#!/usr/bin/python3
"""throughput.py MARKINGS DECODER: the median of five interleaved runs each of
cat, of awk '{print $1 "\\tx"}' (a line read and a short line written for
each, the floor a decoder can aim at) and of DECODER, each reading MARKINGS
from standard input; then DECODER on MARKINGS with every tenth line made a bad
one, beside DECODER on the good lines alone and mawk '{print $1}' on the same
bad batch (all writing to /dev/null), and DECODER on it with its messages
written to a file; then DECODER --encode - on
100 000 requests of a value with a marking and of one without (whose nearest
markings it names), the same one or 100 000 different ones, and single calls
of DECODER beside single calls of cat. Prints one "NAME SECONDS" line for
each: cat, awk, decode, bad_batch, good_lines, awk_bad_batch, bad_batch_file,
encode_exact, encode_nearest,
encode_nearest_distinct, call_cat and call."""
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


def seconds(command, source_path, messages_path=os.devnull):
    with open(source_path, "rb") as source, open(os.devnull, "wb") as sink, open(messages_path, "wb") as messages:
        start = time.perf_counter()
        # a request without a marking exits with 1: only the time counts
        subprocess.run(command, stdin=source, stdout=sink, stderr=messages, check=False)
        return time.perf_counter() - start


def medians(commands, rounds, messages_path=os.devnull):
    runs = {name: [] for name in commands}
    for _ in range(rounds):
        for name, (command, source) in commands.items():
            runs[name].append(seconds(command, source, messages_path))
    return {name: statistics.median(times) for name, times in runs.items()}


with tempfile.TemporaryDirectory() as work:
    exact, nearest, one = (os.path.join(work, name) for name in ("exact", "nearest", "one"))
    with open(exact, "w") as f:
        f.write("47uF 16V\n" * 100_000)
    with open(nearest, "w") as f:
        f.write("4.75uF 10V\n" * 100_000)
    # each value once: no refusal made before can be reused
    distinct = os.path.join(work, "distinct")
    with open(distinct, "w") as f:
        f.writelines(f"4.{i:05d}1uF 10V\n" for i in range(100_000))
    with open(one, "w") as f:
        f.write("A475\n")
    results = medians({"cat": (["cat"], markings), "awk": ([awk, '{print $1 "\tx"}'], markings),
                       "decode": ([decoder], markings)}, 5)
    # every tenth line bad, in the ways markings go wrong: a letter of no
    # voltage, a digit the position does not take, a character too many, no
    # marking at all
    bad_batch, good_lines = os.path.join(work, "bad_batch"), os.path.join(work, "good_lines")
    wrong = ["b475", "A075", "A4755", "ZZZZ"]
    with open(markings) as source, open(bad_batch, "w") as bad, open(good_lines, "w") as good:
        for number, line in enumerate(source):
            if number % 10 == 9:
                bad.write(wrong[number // 10 % len(wrong)] + "\n")
            else:
                bad.write(line)
                good.write(line)
    results |= medians({"bad_batch": ([decoder], bad_batch), "good_lines": ([decoder], good_lines),
                        "awk_bad_batch": ([awk, "{print $1}"], bad_batch)}, 5)
    # the messages kept in a file: what the disk adds to the same run
    results |= medians({"bad_batch_file": ([decoder], bad_batch)}, 5, os.path.join(work, "messages"))
    results |= medians({"encode_exact": ([decoder, "--encode", "-"], exact),
                        "encode_nearest": ([decoder, "--encode", "-"], nearest),
                        "encode_nearest_distinct": ([decoder, "--encode", "-"], distinct)}, 5)
    results |= medians({"call_cat": (["cat"], one), "call": ([decoder, "A475"], one)}, 51)
for name, value in results.items():
    print(name, value)
