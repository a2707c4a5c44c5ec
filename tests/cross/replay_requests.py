#!/usr/bin/env python3
"""replay_requests.py REQUESTS REF_LOCPATH REFERENCE LOCPATH PROGRAM

Gives PROGRAM and REFERENCE every request the command-line
tests made (REQUESTS, written by cli_tests with PELVORA_RECORD_REQUESTS: per
line the locale, the input and the arguments, each in hex after a "-"), and
fails if any output, message or exit status differs by a byte, each with its
own build's locales.
"""
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor


def unhex(field):
    return bytes.fromhex(field[1:])


def run(command, locpath, locale, request_input):
    env = {"LC_ALL": locale.decode(), "PATH": "/usr/bin:/bin", "LOCPATH": locpath}
    done = subprocess.run(command, input=request_input, env=env,
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=120)
    return done.returncode, done.stdout, done.stderr


def main():
    requests_path, ref_locpath, reference, locpath, program = sys.argv[1:]
    with open(requests_path, "rb") as f:
        requests = [line.split() for line in f.read().splitlines() if line]
    requests = [(unhex(r[0].decode()), unhex(r[1].decode()), [unhex(a.decode()) for a in r[2:]])
                for r in requests]

    def compare(request):
        locale, request_input, args = request
        expected = run([reference, *args], ref_locpath, locale, request_input)
        got = run([program, *args], locpath, locale, request_input)
        return request, expected, got

    differ = 0
    with ThreadPoolExecutor(max_workers=int(os.environ.get("PELVORA_JOBS") or os.cpu_count())) as pool:
        for (locale, request_input, args), expected, got in pool.map(compare, requests):
            if expected != got:
                differ += 1
                if differ <= 5:
                    print(f"differs: {args!r} under {locale!r}, input {request_input[:80]!r}:\n"
                          f"  amd64 {expected!r:.300}\n  here  {got!r:.300}", file=sys.stderr)
    encode = sum(1 for _, _, args in requests if any(a.startswith(b"--enc") for a in args))
    print(f"{len(requests)} requests of the command-line tests ({encode} of them --encode): "
          f"{len(requests) - differ} the same, {differ} differ")
    return 1 if differ or not requests else 0


if __name__ == "__main__":
    sys.exit(main())
