#!/usr/bin/env python3
"""Sweep of the equation-of-state programs over grids of inputs: every value that
no state of a fluid has must carry a warning or error line next to it.

Each case drives one program through its dialogue at the console (answering
each question as it is asked, from the case's answers) and reads the
transcript for result values that no state has:
  - a pressure given as a result that is 0, negative or above 1e100 MPa,
  - a temperature given as a result that is not positive or above 1e100 K,
  - a molar volume that is not positive, or one offered at a typed pressure
    at or below 0 MPa (a liquid under tension),
  - a fugacity or activity that is not positive or above 1e100,
  - any nan or inf.
Such a value must be followed, past the other lines of its block (further
fugacities, the second root, excess volume, deviation), by a line that starts
with "Warning", "ERROR" or "No solution". A stop where a homogenisation
search says "No solution" is not checked here.

usage: tests/console/sweep_values.py BUILD_DIR/bin [--program NAME ...] [--jobs N]
                                     [--quick] [--show N]
Prints the unflagged values found (program, answers, the lines) and exits
with status 1 when there are any.
"""
import argparse
import itertools
import math
import os
import re
import select
import subprocess
import sys
import time
from concurrent.futures import ThreadPoolExecutor

# ---------------------------------------------------------------- the grids

TEMPERATURES = [-273, -100, 0, 25, 300, 1000, 1e300]        # degrees Celsius
PRESSURES = [-10, 0, 1e-300, 0.1, 50, 1e300]                 # MPa
VOLUMES = [1e-300, 0.5, 20, 50, 1000, 1e300]                 # cc/mol
REFERENCES = [1e-300, -1, 0, 0.1, 1e300]                     # MPa
QUICK_TEMPERATURES = [0, 25, 300, 1e300]
QUICK_PRESSURES = [-10, 0, 1e-300, 50, 1e300]
QUICK_VOLUMES = [1e-300, 20, 1e300]
QUICK_REFERENCES = [1e-300, 0.1, 1e300]

# Compositions (fractions by gas name); a program that does not ask for one
# of the gases is not swept with it.
MIXTURE_COMPOSITIONS = [
    {"H2O": 1.0},
    {"CO2": 1.0},
    {"H2O": 0.5, "CO2": 0.5},
    {"CO2": 0.95, "CH4": 0.05},
]

# Programs: (name, kind, compositions or None, menu numbers of the procedures).
#   mixture: 1 volume, 2 pressure, 3 temperature, 4 fugacity, 5 activity
#   pure:    1 volume, 2 pressure, 3 temperature, 4 fugacity, then property items
PROGRAMS = [
    ("Didad2", "mixture", [1, 2, 3, 4, 5]),
    ("Didad4", "mixture", [1, 2, 3, 4, 5]),
    ("Didad6", "mixture", [1, 2, 3, 4, 5]),
    ("Didad7", "mixture", [1, 2, 3, 4, 5]),
    ("Didad8", "mixture", [1, 2, 3, 4, 5]),
    ("Didad9", "mixture", [1, 2, 3, 4, 5]),
    ("Didad10", "mixture", [1, 2, 3, 4, 5]),
    ("Didad11", "mixture", [1, 2, 3, 4, 5]),
    ("Didad12", "mixture", [1, 2, 3]),
    ("Didad15", "mixture", [1, 2, 3, 4]),
    ("Didad23", "mixture", [1, 2, 3, 4, 5]),
    ("Vivor3", "mixture", [1, 2, 3, 4, 5]),
    ("Didad17", "pure", [1, 2, 3, 4, 10]),
    ("Didad18", "pure", [1, 2, 3, 4, 12]),
    ("Didad19", "pure", [1, 2, 3, 4, 12]),
    ("Didad20", "pure", [1, 2, 3, 4, 16]),
    ("Didad21", "pure", [1, 2, 3, 4, 10]),
    ("Didad22", "pure", [1, 2, 3, 4, 12]),
    ("Didad25", "pure", [1, 2, 3, 4, 10]),
    ("Didad29", "pure", [1, 2, 3, 4, 12]),
    ("Dazaz14", "pure", [1, 2, 3, 4, 14]),
    ("Didad13", "pure", [1, 2, 3]),
    ("Didad28", "pure", [1, 2, 3]),
]

# The fuzz cases of the issue, as answer lists.
FIXED_CASES = [
    ("Didad9", "0.5 0.5 0 0 2 y 40 50 400"),
    ("Didad2", "1 0 0 0 0 0 0 0 0 0 5 2 100 1 1"),
    ("Didad6", "1 0 0 5 2 100 1 1"),
    ("Didad9", "1 0 0 0 5 2 100 1 1"),
    ("Vivor3", "1 0 0 0 0 0 0 0 0 0 5 2 100 1 1"),
    ("Didad11", "0 0.95 0.05 0 4 1 10 1e300 1"),
    ("Didad10", "0 0 0 0 0 0 0 1 5 1 25 10 3 1e-300"),
    ("Didad10", "0 0 0 0 0 0 0 1 5 1 25 10 2 1e-300"),
    ("Dazaz14", "1 n 25 0"),
    ("Dazaz14", "1 n 25 -10"),
    ("Didad13", "1 n 300 50"),
    ("Didad18", "3 n 6 10"),
]


def cases(quick):
    Ts = QUICK_TEMPERATURES if quick else TEMPERATURES
    Ps = QUICK_PRESSURES if quick else PRESSURES
    Vs = QUICK_VOLUMES if quick else VOLUMES
    Rs = QUICK_REFERENCES if quick else REFERENCES
    for name, kind, procedures in PROGRAMS:
        comps = MIXTURE_COMPOSITIONS if kind == "mixture" else [{}]
        for comp in comps:
            for proc in procedures:
                base = {"program": name, "comp": comp, "menu": proc, "compare": "y", "exp": 10}
                if proc == 1:
                    for T, P in itertools.product(Ts, Ps):
                        yield dict(base, T=T, P=P)
                elif proc == 2:
                    for T, V in itertools.product(Ts, Vs):
                        yield dict(base, T=T, V=V)
                elif proc == 3:
                    for P, V in itertools.product(Ps, Vs):
                        yield dict(base, P=P, V=V)
                elif kind == "mixture" and proc == 5:
                    for T, P, choice in itertools.product([25, 300], Ps, [1, 2]):
                        yield dict(base, pair=1, T=T, P=P, choice=choice, standard=1)
                        for R in Rs:
                            for std in (2, 3):
                                yield dict(base, pair=1, T=T, P=P, choice=choice, standard=std, Pref=R)
                    for T, V in itertools.product([25, 300], Vs):
                        yield dict(base, pair=2, T=T, V=V, standard=1)
                        yield dict(base, pair=2, T=T, V=V, standard=3, Pref=0.1)
                else:
                    for T, P, choice in itertools.product(Ts, Ps, [1, 2]):
                        yield dict(base, pair=1, T=T, P=P, choice=choice, T0=25, P0=0.1)
                    for T, V in itertools.product(Ts, Vs):
                        yield dict(base, pair=2, T=T, V=V, T0=25, P0=0.1)
    for name, answers in FIXED_CASES:
        yield {"program": name, "fixed": answers.split()}


# ---------------------------------------------------------------- the console

class Refused(Exception):
    """The program refused an answer (or asked something the case cannot answer)."""


def number(x):
    return repr(x) if isinstance(x, float) else str(x)


def answer(case, text):
    """The case's answer to the question at the end of the transcript `text`."""
    lines = text.split("\n")
    prompt = lines[-1]
    before = "\n".join(lines[-25:-1])
    p = prompt.lstrip()
    m = re.match(r"x\((\w+)\) = $", p)
    if m:
        return number(case["comp"].get(m.group(1), 0))
    if p.startswith("choose number:"):
        last_heading = max(
            (before.rfind(h), h)
            for h in ("Calculation procedure:", "Select a pair", "mathematical solution",
                      "Standard State Conditions:", "Mixing model:", "Salinity aqueous solution")
        )[1]
        if last_heading == "Calculation procedure:":
            return number(case["menu"])
        if last_heading == "Select a pair":
            return number(case["pair"])
        if last_heading == "mathematical solution":
            return number(case.get("choice", 1))
        if last_heading == "Standard State Conditions:":
            return number(case["standard"])
        if last_heading == "Mixing model:":
            return "1"
        if last_heading == "Salinity aqueous solution":
            return "1"
        raise Refused("menu: " + before[-80:])
    if p.startswith("Comparison to experimental data?"):
        return case["compare"]
    if p.startswith("Experimental"):
        return number(case["exp"])
    if p.startswith("Do you what other reference fugacities"):
        return "n"
    if p.startswith("Temperature (") or p.startswith("Temperature ("):
        return number(case["T"])
    if p.startswith("Pressure (MPa) = "):
        return number(case["P"])
    if p.startswith("Molar Volume (cc/mol) = "):
        return number(case["V"])
    if p.startswith("Reference Pressure (MPa) = "):
        return number(case["Pref"])
    if p.startswith("Standard state conditions:") and "T0" in p:
        return number(case.get("T0", 25))
    if p.startswith("P0 (MPa) = "):
        return number(case.get("P0", 0.1))
    if "NaCl" in p and ("molality" in p.lower() or "Molality" in p):
        return "0"
    raise Refused("question: " + repr(p))


def blocked_on_input(pid):
    try:
        with open(f"/proc/{pid}/syscall") as f:
            fields = f.read().split()
    except OSError:
        return False
    # read(0, ...): waiting for the next answer
    return len(fields) >= 2 and fields[0] == "0" and fields[1] == "0x0"


def run(exe, case, timeout):
    """The transcript of one case, answering each question as it is asked."""
    proc = subprocess.Popen([exe], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL)
    fd = proc.stdout.fileno()
    os.set_blocking(fd, False)
    out = bytearray()
    fixed = list(case.get("fixed", []))
    asked = {}
    start = time.monotonic()
    status = "complete"
    try:
        while True:
            if time.monotonic() - start > timeout:
                status = "timeout"
                break
            ready, _, _ = select.select([fd], [], [], 0.002)
            if ready:
                chunk = os.read(fd, 65536)
                if not chunk:
                    break   # the program has ended
                out += chunk
                continue
            if proc.poll() is not None:
                continue
            if not blocked_on_input(proc.pid):
                continue
            # Drain what was written before the read began.
            while True:
                ready, _, _ = select.select([fd], [], [], 0)
                if not ready:
                    break
                chunk = os.read(fd, 65536)
                if not chunk:
                    break
                out += chunk
            text = out.decode("latin-1")
            if "fixed" in case:
                if not fixed:
                    proc.stdin.close()
                    continue
                reply = fixed.pop(0)
            else:
                prompt = text.split("\n")[-1]
                asked[prompt] = asked.get(prompt, 0) + 1
                previous = text.split("\n")[-2] if "\n" in text else ""
                if asked[prompt] > 12 or "ERROR" in previous:
                    status = "refused"   # the answer was refused: the case ends here
                    break
                try:
                    reply = answer(case, text)
                except Refused as e:
                    status = "unanswered " + str(e)
                    break
            proc.stdin.write((reply + "\n").encode())
            proc.stdin.flush()
    finally:
        if proc.poll() is None:
            proc.kill()
        proc.wait()
    return out.decode("latin-1"), status


# ---------------------------------------------------------------- the check

NUM = r"(-?(?:\d+\.?\d*(?:e[-+]?\d+)?|nan|inf|-nan|-inf))"
VALUE_LINES = [
    ("pressure", re.compile(r"^(?:Calculated )?Pressure = " + NUM + r" MPa")),
    ("temperature", re.compile(r"^Calculated Temperature = " + NUM + r" K")),
    ("volume", re.compile(r"^(?:Calculated )?Molar Volume(?: = |: )" + NUM + r" cc/mol")),
    ("volume", re.compile(r"^(?:A )?[Ss]econd mathematical solution = " + NUM + r" cc/mol")),
    ("volume", re.compile(r"^\t[12]\. " + NUM + r" cc/mol")),
    ("fugacity", re.compile(r"^f\(\w+\) = " + NUM + r" MPa")),
    ("activity", re.compile(r"^a\(\w+\) = " + NUM + r" ")),
]
BLOCK = re.compile(r"^(f\(\w+\) = |a\(\w+\) = |\t[12]\. |(A )?[Ss]econd mathematical solution|"
                   r"Excess Molar Volume|No calculation of excess|Deviation = |Polar coordination|\t+angle = )")
WORD = re.compile(r"^\s*(Warning|ERROR|No solution)")


def typed_pressure(case):
    return case.get("P") if "fixed" not in case else None


def impossible(kind, value, case):
    if math.isnan(value) or math.isinf(value):
        return "not a number"
    if kind == "pressure":
        return "pressure not positive" if value <= 0 else ("above 1e100" if value > 1e100 else None)
    if kind == "temperature":
        return "temperature not positive" if value <= 0 else ("above 1e100" if value > 1e100 else None)
    if kind == "volume":
        if value <= 0:
            return "volume not positive"
        P = typed_pressure(case)
        if P is not None and P <= 0 and case.get("pair", 1) == 1 and case["menu"] in (1, 4, 5):
            return "volume offered at a pressure at or below 0"
        return None
    if value <= 0:
        return kind + " not positive"
    if value > 1e100:
        return kind + " above 1e100"
    return None


def unflagged(text, case):
    """(reason, line, following lines) of each impossible value without a word next to it."""
    lines = text.split("\n")
    found = []
    for i, line in enumerate(lines):
        for kind, pattern in VALUE_LINES:
            m = pattern.match(line)
            if not m:
                continue
            value = float(m.group(1))
            why = impossible(kind, value, case)
            if why is None:
                break
            j = i + 1
            while j < len(lines) and (not lines[j].strip() or BLOCK.match(lines[j])):
                j += 1
            if j >= len(lines) or not WORD.match(lines[j]):
                found.append((why, line, lines[i + 1:j + 1]))
            break
    return found


def describe(case):
    if "fixed" in case:
        return " ".join(case["fixed"])
    keys = [k for k in ("menu", "pair", "T", "P", "V", "choice", "standard", "Pref") if k in case]
    comp = ",".join(f"{k}={v}" for k, v in case["comp"].items())
    return (comp + " " if comp else "") + " ".join(f"{k}={number(case[k])}" for k in keys)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("bin")
    ap.add_argument("--program", action="append")
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("--quick", action="store_true", help="smaller grids")
    ap.add_argument("--timeout", type=float, default=60.0)
    ap.add_argument("--show", type=int, default=3, help="cases shown per program and reason")
    args = ap.parse_args()

    todo = [c for c in cases(args.quick) if not args.program or c["program"] in args.program]
    problems = {}
    statuses = {}

    def one(case):
        exe = os.path.join(args.bin, case["program"])
        text, status = run(exe, case, args.timeout)
        return case, status, unflagged(text, case)

    with ThreadPoolExecutor(max_workers=args.jobs) as pool:
        for case, status, found in pool.map(one, todo):
            key = (case["program"], status.split(":")[0])
            statuses[key] = statuses.get(key, 0) + 1
            for why, line, after in found:
                problems.setdefault((case["program"], why), []).append((case, line, after))

    print(f"{len(todo)} cases")
    for (program, status), n in sorted(statuses.items()):
        print(f"  {program}: {n} {status}")
    for (program, why), items in sorted(problems.items()):
        print(f"\n{program}: {why} without a warning, {len(items)} cases")
        for case, line, after in items[: args.show]:
            print(f"  answers: {describe(case)}")
            print(f"    {line!r}")
            for a in after[-3:]:
                print(f"    {a!r}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
