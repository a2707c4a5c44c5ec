#!/usr/bin/python3
"""summary.py WORK ROUNDS OURS THEIRS: the table bench/run prints, from the
first_frame rows in WORK/pelvora and WORK/baseline, the callgrind profiles
WORK/callgrind.pelvora.ROUND.PID.1 and WORK/callgrind.baseline.ROUND.PID.1
(to the first paint), the chart decode times OURS and THEIRS (µs), and
WORK/markings, WORK/throughput (cat, awk and the decoder side by side, a batch
with bad lines against its good lines alone and mawk, the
two kinds of request, single calls) and WORK/rss."""
import glob
import os
import re
import statistics
import sys

from callgrind_objects import self_cost_by_object

work, rounds, ours, theirs = sys.argv[1], int(sys.argv[2]), float(sys.argv[3]), float(sys.argv[4])


def rows(name):
    return [list(map(float, line.split())) for line in open(os.path.join(work, name)) if line.strip()]


pr, br = rows("pelvora"), rows("baseline")
p = [statistics.median(c) for c in zip(*pr)]
b = [statistics.median(c) for c in zip(*br)]
# the two runs of one round are neighbours in time: the median of their
# ratios is steadier than the ratio of the medians when the machine drifts
paired = [statistics.median(x[i] / y[i] for x, y in zip(pr, br)) if all(y[i] for y in br) else None
          for i in range(len(p))]
labels = ["first map (ms)", "first paint (ms)", "idle RSS (MiB)", "idle context switches / 3 s"]
p[2] /= 1024
b[2] /= 1024
print(f"start-up under Xvfb, medians of {rounds} interleaved rounds")
print(f"{'':30} {'pelvora':>10} {'baseline':>10} {'ratio':>7} {'paired':>7}")
for label, x, y, z in zip(labels, p, b, paired):
    ratio = f"{x / y:7.3f}" if y else "      -"
    pair = f"{z:7.3f}" if z else "      -"
    print(f"{label:30} {x:10.2f} {y:10.2f} {ratio} {pair}")


def first_paint_profile(name):
    """The round with the median count: part 1 of each is the dump after the
    first paint (a forked child writes no part)."""
    found = sorted((self_cost_by_object(path) for path in glob.glob(os.path.join(work, f"callgrind.{name}.*.*.1"))),
                   key=lambda profile: sum(profile.values()))
    return found[(len(found) - 1) // 2] if found else None


def library(path):
    return re.sub(r"\.so(\.[0-9]+)*$", "", os.path.basename(path or "?"))


pc, bc = first_paint_profile("pelvora"), first_paint_profile("baseline")
if pc and bc:
    pt, bt = sum(pc.values()), sum(bc.values())
    rounds_counted = len(glob.glob(os.path.join(work, "callgrind.pelvora.*.*.1")))
    print(f"{'instructions to first paint (M)':30} {pt / 1e6:10.2f} {bt / 1e6:10.2f} {pt / bt:7.3f}       -"
          f"   (callgrind, median of {rounds_counted})")
    by_library = {}
    for name in set(pc) | set(bc):
        ours_theirs = by_library.setdefault(library(name), [0, 0])
        ours_theirs[0] += pc.get(name, 0)
        ours_theirs[1] += bc.get(name, 0)
    print("  by library, where the two differ by 0.05 M or more:")
    for name, (x, y) in sorted(by_library.items(), key=lambda item: item[1][1] - item[1][0]):
        if abs(x - y) >= 50_000:
            print(f"  {name:28} {x / 1e6:10.2f} {y / 1e6:10.2f} {(x - y) / 1e6:+7.2f}")
else:
    print("instructions to first paint: no callgrind profile to the first paint")
print()
print(f"chart decode (µs, median)      libjpeg {ours:8.1f}   QImage::loadFromData {theirs:8.1f}   ratio {ours / theirs:.3f}")
size = os.path.getsize(os.path.join(work, "markings")) / 1e6
t = {name: float(value) for name, value in (line.split() for line in open(os.path.join(work, "throughput")))}
c, a, d = t["cat"], t["awk"], t["decode"]
rss = float(open(os.path.join(work, "rss")).read().split()[-1])
print(f"1 000 000 markings ({size:.1f} MB), median of 5: cat {c * 1e3:.1f} ms, awk {a * 1e3:.1f} ms, "
      f"pelvora-decode {d * 1e3:.1f} ms ({1e6 / d / 1e6:.2f} M markings/s, {d / a:.2f} x awk, {d / c:.0f} x cat), "
      f"max RSS {rss / 1024:.1f} MiB")
bb, gl, ab, bf = t["bad_batch"], t["good_lines"], t["awk_bad_batch"], t["bad_batch_file"]
print(f"the same markings, every tenth line bad, median of 5: pelvora-decode {bb * 1e3:.1f} ms, on the good lines "
      f"alone {gl * 1e3:.1f} ms (ratio {bb / gl:.2f}), mawk '{{print $1}}' {ab * 1e3:.1f} ms (ratio {bb / ab:.2f}); "
      f"messages to a file {bf * 1e3:.1f} ms (ratio {bf / gl:.2f})")
ex, ne = t["encode_exact"], t["encode_nearest"]
nd = t["encode_nearest_distinct"]
print(f"100 000 --encode requests, median of 5: with a marking {ex * 1e3:.1f} ms, without (nearest named) "
      f"{ne * 1e3:.1f} ms, ratio {ne / ex:.2f}; 100 000 different ones without {nd * 1e3:.1f} ms, ratio {nd / ex:.2f}")
cc, cd = t["call_cat"], t["call"]
print(f"one call, median of 51: cat {cc * 1e3:.2f} ms, pelvora-decode A475 {cd * 1e3:.2f} ms, ratio {cd / cc:.2f}")
