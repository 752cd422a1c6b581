#!/usr/bin/env python3
"""Homogenisation temperatures at given pressures from many first temperatures.

For each fluid, mode (bubble or dew) and pressure of the grid, the program is
run from every first temperature of the grid; the set of points found from any
of them is collected. A run that ends without a solution ("No solution", or a
last iterate in place of a result) while another first temperature found a point
at the same pressure is a failure: the model has a point there and the search
did not reach it. Every point counted as found is checked on the table the
program prints: two distinct phases (molar volumes or compositions apart), the
bulk composition on the liquid at a bubble point and on the vapour at a dew
point, and equal fugacities of every component in the two phases to the printed
digits; a printed point that fails these checks is a failure too.

usage: first_temperature_sweep.py BUILD_DIR [--only PROGRAM] [--jobs N]
         [--first-temperatures T,T,...] [--verbose]
Exit status 0 where no run fails, 1 otherwise.
"""

import argparse
import concurrent.futures
import os
import re
import resource
import subprocess
import sys
import tempfile
import time

# Composition layouts: the gases each program asks for, in its order.
TEN = ["H2O", "CO2", "CH4", "N2", "C2H6", "H2S", "NH3", "H2", "O2", "CO"]
LAYOUT = {
    "Didad9": ["H2O", "CO2", "CH4", "H2S"],
    "Didad4": TEN,
    "Vivor3": TEN,
    "Didad6": ["H2O", "CO2", "CH4"],
    "Didad10": ["H2O", "CO2", "CH4", "N2", "H2S", "H2", "O2", "CO"],
}

BUBBLE, DEW = 1, 0   # the answers of the mode question (liquid, vapour)

# (program, {gas: fraction}, mode, pressures in MPa)
WIDE = [1, 3, 8, 15, 30, 60, 100, 150, 200]
GRID = [
    ("Didad9", {"H2O": 0.95, "CH4": 0.05}, BUBBLE, WIDE),
    ("Didad9", {"H2O": 0.9, "CH4": 0.1}, BUBBLE, WIDE),
    ("Didad9", {"H2O": 0.7, "CH4": 0.3}, DEW, WIDE),
    ("Didad9", {"H2O": 0.95, "CO2": 0.05}, BUBBLE, WIDE),
    ("Didad9", {"H2O": 0.9, "CO2": 0.1}, BUBBLE, WIDE),
    ("Didad9", {"H2O": 0.7, "CO2": 0.3}, DEW, WIDE),
    ("Didad4", {"CO2": 0.8, "CH4": 0.2}, BUBBLE, [2, 4, 6, 7, 8, 8.3829]),
    ("Didad4", {"CO2": 0.8, "CH4": 0.2}, DEW, [2, 4, 6, 7, 8]),
    ("Didad4", {"CO2": 0.9, "N2": 0.1}, BUBBLE, [2, 4, 6, 8, 10.856]),
    ("Didad4", {"CO2": 0.9, "N2": 0.1}, DEW, [2, 4, 6, 8]),
    ("Didad4", {"CH4": 0.7, "C2H6": 0.3}, BUBBLE, [1, 2, 4, 6]),
    ("Didad4", {"CH4": 0.7, "C2H6": 0.3}, DEW, [1, 2, 4, 6, 6.9493]),
    ("Vivor3", {"CO2": 0.8, "CH4": 0.2}, BUBBLE, [2, 4, 6, 7, 8, 8.3829]),
    ("Vivor3", {"CO2": 0.8, "CH4": 0.2}, DEW, [2, 4, 6, 7, 8]),
    ("Vivor3", {"CO2": 0.9, "N2": 0.1}, BUBBLE, [2, 4, 6, 8, 10.856]),
    ("Vivor3", {"CO2": 0.9, "N2": 0.1}, DEW, [2, 4, 6, 8]),
    ("Vivor3", {"CH4": 0.7, "C2H6": 0.3}, BUBBLE, [1, 2, 4, 6]),
    # A retrograde dew of CH4-C2H6: two dew points at 6.9493 MPa.
    ("Vivor3", {"CH4": 0.7, "C2H6": 0.3}, DEW, [1, 2, 4, 6, 6.9493]),
    ("Didad6", {"H2O": 0.9, "CO2": 0.1}, BUBBLE, [5, 20, 50, 100, 150]),
    ("Didad6", {"H2O": 0.7, "CO2": 0.3}, DEW, [5, 20, 50, 100, 150]),
    ("Didad10", {"H2O": 0.9, "CO2": 0.1}, BUBBLE, [5, 20, 50, 100, 150]),
    ("Didad10", {"H2O": 0.7, "CO2": 0.3}, DEW, [5, 20, 50, 100, 150]),
    # Next to the top of a CO2-rich dew curve, where the curve's pressure is
    # nearly flat in the temperature.
    ("Didad4", {"CO2": 0.95, "CH4": 0.05}, DEW, [4, 7, 7.6987]),
    # H2O-CO2-CH4 at 200 MPa: a bubble curve with two pressures at one temperature.
    ("Didad9", {"H2O": 0.9, "CO2": 0.05, "CH4": 0.05}, BUBBLE, [100, 200]),
    # Near-ambient dew points of H2O-CO2.
    ("Didad10", {"H2O": 0.8, "CO2": 0.2}, DEW, [0.6, 0.7, 0.77608, 1.2]),
]
FIRST_TEMPERATURES = [-50, 0, 50, 150, 250, 350]   # degrees Celsius

CPU_LIMIT = 120   # seconds of CPU time a run may take before it counts as hung

TH = re.compile(rb"\tTh = (\S+) K")
PH = re.compile(rb"\tPh = (\S+) MPa")


def composition(program, fluid):
    return [str(fluid.get(gas, 0)) for gas in LAYOUT[program]]


def run(build, program, answers):
    """(stdout, CPU seconds, exit status) of one run on the answers."""
    def limit():
        resource.setrlimit(resource.RLIMIT_CPU, (CPU_LIMIT, CPU_LIMIT))
    with tempfile.TemporaryFile() as fin, tempfile.TemporaryFile() as fout:
        fin.write("\n".join(answers).encode() + b"\n")
        fin.seek(0)
        proc = subprocess.Popen([os.path.join(build, "bin", program)], stdin=fin, stdout=fout,
                                stderr=subprocess.DEVNULL, preexec_fn=limit)
        _, status, usage = os.wait4(proc.pid, 0)
        proc.returncode = os.waitstatus_to_exitcode(status)
        fout.seek(0)
        return fout.read(), usage.ru_utime + usage.ru_stime, proc.returncode


PHASE = re.compile(rb"^Phase ([12])\t\t(\S+) cc/mol$")
COMPONENT = re.compile(rb"^x\((\w+)\)\t+(\S+) \(f = (\S+) MPa\)$")


def table(out):
    """The phases of the last result table printed: [(volume, {gas: (x, f)})]."""
    block = out[out.rfind(b"Result of Liquid-Vapour"):]
    phases = []
    for line in block.split(b"\n"):
        m = PHASE.match(line)
        if m:
            phases.append((float(m.group(2)), {}))
            continue
        m = COMPONENT.match(line)
        if m and phases:
            phases[-1][1][m.group(1).decode()] = (float(m.group(2)), float(m.group(3)))
    return phases


def table_faults(out, fluid, mode):
    """What is wrong with the printed point: an empty list for two distinct phases
    in equilibrium with the bulk composition on the right side."""
    phases = table(out)
    if len(phases) != 2:
        return ["no table of two phases"]
    faults = []
    (v1, c1), (v2, c2) = phases
    bulk = c1 if mode == BUBBLE else c2
    for gas, x in fluid.items():
        if gas not in c1 or gas not in c2:
            faults.append("%s missing" % gas)
            continue
        if abs(bulk[gas][0] - x) > 1e-6:
            faults.append("x(%s) %g is not the bulk's %g" % (gas, bulk[gas][0], x))
        f1, f2 = c1[gas][1], c2[gas][1]
        if abs(f1 - f2) > 1e-5 * max(abs(f1), abs(f2)):
            faults.append("f(%s) %g and %g" % (gas, f1, f2))
    apart = max(abs(c1[g][0] - c2[g][0]) for g in fluid if g in c1 and g in c2) if not faults else 1.0
    if not (v1 < v2) or (apart <= 1e-4 and abs(v1 - v2) <= 0.01 * v2):
        faults.append("phases of %g and %g cc/mol are no two distinct phases" % (v1, v2))
    return faults


def homogenisation(build, program, fluid, mode, P, T0):
    """(Th in K or None, solved, faults of the printed point, CPU seconds) of one
    run at the pressure P (MPa) from the first temperature T0 (C)."""
    answers = composition(program, fluid) + ["6", "1", repr(P), repr(T0), str(mode), "n"]
    out, cpu, _ = run(build, program, answers)
    tail = out[out.rfind(b"Homogenisation conditions:"):] if b"Homogenisation conditions:" in out else b""
    th = TH.search(tail)
    solved = bool(th) and b"No solution" not in out and b"no solution found" not in out
    return (float(th.group(1)) if th else None, solved, table_faults(out, fluid, mode) if solved else [], cpu)


def label(program, fluid, mode):
    return "%s %s %s" % (program, "-".join("%s %g" % (g, x) for g, x in fluid.items()),
                         "bubble" if mode == BUBBLE else "dew")


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("build")
    ap.add_argument("--only", help="programs to sweep, comma-separated")
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("--first-temperatures", help="first temperatures in C, comma-separated")
    ap.add_argument("--verbose", action="store_true", help="print every run")
    args = ap.parse_args()
    firsts = [float(t) for t in args.first_temperatures.split(",")] if args.first_temperatures \
        else FIRST_TEMPERATURES
    only = set(args.only.split(",")) if args.only else None
    grid = [g for g in GRID if only is None or g[0] in only]

    runs = [(k, P, T0) for k, (_, _, _, pressures) in enumerate(grid) for P in pressures for T0 in firsts]
    results = {}
    start = time.time()
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        futures = {pool.submit(homogenisation, args.build, grid[k][0], grid[k][1], grid[k][2], P, T0):
                   (k, P, T0) for (k, P, T0) in runs}
        for f in concurrent.futures.as_completed(futures):
            results[futures[f]] = f.result()

    failures = 0
    points = {}
    for (k, P, T0), (th, solved, faults, _) in results.items():
        if solved and not faults:
            points.setdefault((k, P), set()).add(th)
    no_solution = [r for r in results.values() if not r[1]]
    slowest = max((r[3] for r in no_solution), default=0.0)
    for k, (program, fluid, mode, pressures) in enumerate(grid):
        name = label(program, fluid, mode)
        for P in pressures:
            found = sorted(points.get((k, P), ()))
            for T0 in firsts:
                th, solved, faults, cpu = results[(k, P, T0)]
                if args.verbose:
                    print("%-36s %8g MPa from %6g C: %s (%.2f s)"
                          % (name, P, T0, "%.3f K" % th if solved else "no solution", cpu))
                if faults:
                    failures += 1
                    print("FAIL %s at %g MPa from %g C: %.3f K printed as a solution: %s"
                          % (name, P, T0, th, "; ".join(faults)))
                elif not solved and found:
                    failures += 1
                    print("FAIL %s at %g MPa from %g C: no solution; found from other first temperatures: %s"
                          % (name, P, T0, ", ".join("%.3f K" % t for t in found)))
            if len(found) > 1:
                print("note %s at %g MPa: points %s" % (name, P, ", ".join("%.3f K" % t for t in found)))
    print("%d runs (%d fluids and modes, %d first temperatures), %d points found, %d without a solution "
          "(slowest %.2f s CPU), %d failures, %.0f s"
          % (len(results), len(grid), len(firsts), sum(len(v) for v in points.values()), len(no_solution),
             slowest, failures, time.time() - start))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
