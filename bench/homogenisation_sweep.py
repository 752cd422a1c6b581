#!/usr/bin/env python3
"""Wall time of every engine program's homogenisation and liquid-vapour answer files.

Runs each program of build/bin over a grid of answer files (temperature given and
pressure given, bubble and dew, first estimates below, near and above the point,
compositions; the split at fixed volume) and prints, per program and procedure,
the number of runs, how many ended at a solution, and the median and worst wall
time. The worst answer file of each program is printed with its time, so that a
slow case can be rerun by hand:

    bench/homogenisation_sweep.py [build/bin] [--program NAME] [--slow MS] [--jobs N]

--slow lists every answer file above MS milliseconds (default 100), each marked
"solved" or "none" (ended without a solution). --jobs runs N answer files at
once: quicker, but each time then includes the others' load.
"""
import concurrent.futures
import os
import statistics
import subprocess
import sys
import time


def fractions(values, n):
    return " ".join(str(v) for v in (list(values) + [0] * n)[:n])


def grid(head, homogenisation, split, t_given, p_given, splits):
    """Answer files after `head`: menu `homogenisation` with the temperature given
    (both modes) and the pressure given (from each first temperature, both
    modes), and menu `split` at each (volume, temperature, first pressure)."""
    head = head + " " if head else ""
    cases = []
    for T in t_given:
        for mode in (0, 1):
            cases.append(("T-given", f"{head}{homogenisation} 0 {T} {mode} n"))
    for P, firsts in p_given:
        for T0 in firsts:
            for mode in (0, 1):
                cases.append(("P-given", f"{head}{homogenisation} 1 {P} {T0} {mode} n"))
    for V, T, P0 in splits:
        cases.append(("split", f"{head}{split} {V} {T} {P0} 0.5 n"))
    return cases


def mixture(prefix, comps, n_gas, t_given, p_given, splits):
    """A mixture program: each composition, then menus 6 and 7."""
    return [case for comp in comps
            for case in grid(" ".join(x for x in (prefix, fractions(comp, n_gas)) if x), 6, 7,
                             t_given, p_given, splits)]


def pure(t_given, p_given, splits):
    """A pure-fluid program: menus 5 and 6."""
    return grid("", 5, 6, t_given, p_given, splits)


CO2_CH4 = [(0, 0.9, 0.1), (0, 0.5, 0.5)]
CUBIC_T = [-60, -40, -20, 0, 20]
CUBIC_P = [(P, [-50, -20, 0, 20]) for P in (2, 4, 6, 7, 8)]
CUBIC_SPLIT = [(100, 0, 3), (60, -20, 2), (150, 10, 5)]

H2O_CO2 = [(0.9, 0.1), (0.7, 0.3)]
GEO_P = [(P, [200, 250, 300, 350]) for P in (5, 10, 20, 50)]


def geofluid(prefix, n_gas, t_given, splits):
    return mixture(prefix, H2O_CO2, n_gas, t_given, GEO_P, splits)


PROGRAMS = {
    "Didad4": mixture("", CO2_CH4, 10, CUBIC_T, CUBIC_P, CUBIC_SPLIT),
    "Vivor3": mixture("", CO2_CH4, 10, CUBIC_T, CUBIC_P, CUBIC_SPLIT),
    "Didad2": mixture("", CO2_CH4, 10, CUBIC_T, CUBIC_P, CUBIC_SPLIT),
    "Didad7": mixture("", CO2_CH4, 10, CUBIC_T, CUBIC_P, CUBIC_SPLIT),
    "Didad11": mixture("", CO2_CH4, 4, CUBIC_T, CUBIC_P, CUBIC_SPLIT),
    "Didad9": geofluid("", 4, [100, 200, 250, 300, 350], [(40, 250, 3), (100, 300, 5)]),
    "Didad6": geofluid("", 3, [350, 400, 450], [(40, 400, 30), (100, 350, 5)]),
    "Didad10": geofluid("", 8, [100, 200, 250, 300, 350], [(40, 250, 3), (100, 300, 5)]),
    # Didad8 asks the salinity first: (2) mass% NaCl = 0, then CO2 and eight more gases.
    "Didad8": [(kind, "2 0 " + " ".join(a.split(" ")[1:]))
               for kind, a in geofluid("", 10, [350, 400, 450], [(40, 400, 30)])],
    "Didad18": pure([-56, -30, 0, 20, 30.9], [(P, [-50, 0, 25, 100]) for P in (0.6, 2, 5, 7.3)],
                    [(100, 0, 3), (60, 20, 5), (300, -40, 1)]),
    "Didad19": pure([-182, -150, -120, -90, -83], [(P, [-170, -120, -90, 0]) for P in (0.02, 0.5, 2, 4.5)],
                    [(100, -120, 1), (60, -100, 3)]),
    "Didad20": pure([-180, -100, 0, 30, 32], [(P, [-150, -50, 20, 100]) for P in (0.001, 0.5, 2, 4.8)],
                    [(100, 0, 1), (150, 20, 3)]),
    "Didad22": pure([-209, -190, -170, -150, -147.1], [(P, [-200, -170, -150, 0]) for P in (0.02, 0.5, 2, 3.3)],
                    [(100, -170, 1), (60, -160, 2)]),
    "Didad21": pure([-182, -150, -120, -90, -83], [(P, [-170, -120, -90, 0]) for P in (0.02, 0.5, 2, 4.5)],
                    [(150, -130, 0.6), (60, -100, 3)]),
    "Didad25": pure([-209, -190, -170, -150, -147.1], [(P, [-200, -170, -150, 0]) for P in (0.02, 0.5, 2, 3.3)],
                    [(100, -170, 1), (60, -160, 2)]),
    "Didad17": pure([-56.558, -30, 0, 20, 31], [(P, [-50, 0, 25, 100]) for P in (0.6, 2, 5, 7.3)],
                    [(100, 0, 3), (60, 20, 5)]),
    "Dazaz14": pure([0.01, 50, 100, 200, 300, 370], [(P, [50, 150, 250, 400]) for P in (0.001, 0.1, 1, 10, 22)],
                    [(100, 100, 300), (40, 300, 10), (30, 200, 2)]),
    "Didad29": pure([-77.75, -30, 25, 100, 132], [(P, [-50, 0, 50, 150]) for P in (0.01, 0.1, 1, 5, 11)],
                    [(100, 20, 0.3), (100, 0, 0.4)]),
}


def run(binary, answers):
    start = time.perf_counter()
    proc = subprocess.run([binary], input=(answers.replace(" ", "\n") + "\n").encode(),
                          stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=120)
    elapsed = time.perf_counter() - start
    text = proc.stdout.decode("latin-1")
    solved = "Homogenisation conditions" in text or "Result of Liquid-Vapour" in text
    solved = solved and "No solution" not in text and "Warning: no solution found" not in text
    return elapsed * 1000.0, solved


def main(argv):
    bindir = "build/bin"
    only = None
    slow = 100.0
    jobs = 1
    args = list(argv)
    while args:
        a = args.pop(0)
        if a == "--program":
            only = args.pop(0)
        elif a == "--jobs":
            jobs = int(args.pop(0))
        elif a == "--slow":
            slow = float(args.pop(0))
        else:
            bindir = a
    print(f"{'program':9} {'procedure':8} {'runs':>5} {'solved':>6} {'median ms':>10} {'worst ms':>9}  worst answers")
    slow_cases = []
    for name, cases in PROGRAMS.items():
        if only and name != only:
            continue
        binary = os.path.join(bindir, name)
        by_kind = {}
        with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
            results = list(pool.map(lambda case: run(binary, case[1]), cases))
        for (kind, answers), (ms, solved) in zip(cases, results):
            by_kind.setdefault(kind, []).append((ms, solved, answers))
            if ms > slow:
                slow_cases.append((ms, name, answers, solved))
        for kind, rows in by_kind.items():
            times = [r[0] for r in rows]
            worst = max(rows)
            print(f"{name:9} {kind:8} {len(rows):5d} {sum(r[1] for r in rows):6d} "
                  f"{statistics.median(times):10.1f} {worst[0]:9.1f}  {worst[2]}")
        sys.stdout.flush()
    if slow_cases:
        print(f"\nAnswer files above {slow:g} ms:")
        for ms, name, answers, solved in sorted(slow_cases, reverse=True):
            print(f"{ms:8.1f} ms  {'solved' if solved else 'none  '}  {name} {answers}")


if __name__ == "__main__":
    main(sys.argv[1:])
