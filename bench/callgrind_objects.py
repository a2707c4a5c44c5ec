"""Self cost of each loaded object in a callgrind profile: what the
instructions of a start-up were spent in, library by library."""
import collections
import os
import re

PROGRAM = "(the program)"
_NAME = re.compile(r"c?ob=(?:\((\d+)\))?\s*(.*)")


def self_cost_by_object(path):
    """{object file: instructions executed in its own code} of a profile
    written with callgrind's default events (Ir first); the profiled
    program's own file is named PROGRAM, so that two programs compare."""
    names = {}
    cost = collections.Counter()
    positions = 1
    current = None
    call_cost_follows = False
    program = None
    with open(path) as profile:
        for line in profile:
            head = line[:1]
            if head.isdigit() or head in "+-*":
                # the line after calls= is the callee's inclusive cost, not ours
                if call_cost_follows:
                    call_cost_follows = False
                    continue
                fields = line.split()
                if len(fields) > positions:
                    cost[current] += int(fields[positions])
            elif line.startswith(("ob=", "cob=")):
                number, name = _NAME.match(line.rstrip("\n")).groups()
                if number is not None and name:
                    names[number] = name
                if line.startswith("ob="):
                    current = names[number] if number is not None else name
            elif line.startswith("calls="):
                call_cost_follows = True
            elif line.startswith("positions:"):
                positions = len(line.split()) - 1
            elif line.startswith("cmd:"):
                program = os.path.realpath(line.split()[1])
    if program in cost:
        cost[PROGRAM] = cost.pop(program)
    return cost
