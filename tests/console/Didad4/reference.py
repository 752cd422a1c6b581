#!/usr/bin/env python3
"""Independent numbers of the Didad4 cases on pure CO2 at 20 C (volume_stable_*).

Peng-Robinson (1976) with this package's constants, Omega_a = (1 + sqrt 3)/6 and
Omega_b = sqrt 3 / 3 - 1/2, and the critical values of Reid, Prausnitz and Sherwood
(1977): Tc 304.2 K, Pc 7.38 MPa, acentric factor 0.225. The two volumes at a pressure
are bisected on the isotherm's branches; the vapour pressure is bisected on the
equality of the two roots' molar Gibbs energies, G(V) = A(V) + P V with A from the
integral of the pressure along the isotherm, and so says which root is stable.
Standard-library Python 3.
"""
import math

R = 8.31451
Tc, Pc, w = 304.2, 7.38, 0.225
Oa = (1 + math.sqrt(3)) / 6
Ob = math.sqrt(3) / 3 - 0.5
T = 293.15
m = 0.37464 + 1.54226 * w - 0.26992 * w * w
alpha = (1 + m * (1 - math.sqrt(T / Tc))) ** 2
a = Oa * R * R * Tc * Tc / Pc * alpha
b = Ob * R * Tc / Pc


def P(V):
    return R * T / (V - b) - a / (V * V + 2 * b * V - b * b)


def bisect(f, lo, hi):
    flo = f(lo)
    for _ in range(200):
        mid = 0.5 * (lo + hi)
        if (f(mid) > 0) == (flo > 0):
            lo, flo = mid, f(mid)
        else:
            hi = mid
    return 0.5 * (lo + hi)


def spinodals():
    # local minimum and maximum of P(V) by scanning
    Vs = [b * (1.0005 ** k) * 1.01 for k in range(40000)]
    Vmin = Vmax = None
    for i in range(1, len(Vs) - 1):
        p0, p1, p2 = P(Vs[i - 1]), P(Vs[i]), P(Vs[i + 1])
        if Vmin is None and p1 < p0 and p1 < p2:
            Vmin = Vs[i]
        elif Vmin is not None and p1 > p0 and p1 > p2:
            Vmax = Vs[i]
            break
    return Vmin, Vmax


Vmin, Vmax = spinodals()


def roots(p):
    liquid = bisect(lambda V: P(V) - p, b * 1.0001, Vmin)
    vapour = bisect(lambda V: P(V) - p, Vmax, 1e6)
    return liquid, vapour


def dG(p):
    """G(vapour) - G(liquid) at pressure p: integral of (p - P) dV from liquid to vapour."""
    l, v = roots(p)
    n = 20000
    h = (v - l) / n
    s = (p - P(l)) + (p - P(v))
    for i in range(1, n):
        s += (4 if i % 2 else 2) * (p - P(l + i * h))
    return s * h / 3


Psat = bisect(dG, 5.0, 6.2)
print("PR CO2 vapour pressure at 20 C (package constants): %.6g MPa" % Psat)
for p in (6.0, 5.5):
    l, v = roots(p)
    first = l if dG(p) > 0 else v
    second = v if first == l else l
    M = 44.01
    print("%g MPa: stable %.6g cc/mol (%.6g g/cc), second %.6g cc/mol (%.6g g/cc)"
          % (p, first, M / first, second, M / second))
