#!/usr/bin/env python3
"""Independent values for the Vivor38 transcripts.

The isochores and liquid density of Zhang and Frantz (1987), written from their published
coefficients in degrees Celsius and bar; the homogenisation temperature from a density is
found by bisection on the density polynomial (the smallest temperature where it meets the
density, scanning upward from -273 C), not by a cubic solver. Molar masses from IUPAC
atomic weights.

usage: reference.py   (prints the values quoted by the transcripts, 6 significant digits)
"""

M_H2O = 2 * 1.00794 + 15.9994
M = {"NaCl": 22.989768 + 35.4527, "KCl": 39.09873 + 35.4527, "CaCl2": 40.078 + 2 * 35.4527}
SALTS = ["NaCl", "KCl", "CaCl2"]
A = {"H2O": (28.57, -0.06509, 0.0, 0.0), "NaCl": (28.73, -0.06477, -0.2009, 0.003186),
     "KCl": (28.46, -0.06403, -0.2306, 0.003166), "CaCl2": (28.48, -0.06445, -0.4159, 0.007438)}
G = {"H2O": (1.0094, -0.00052715, 8.005e-07, -8.1263e-09, 0, 0, 0, 0, 0, 0),
     "NaCl": (1.0014, -0.00022323, -1.3472e-06, -4.6597e-09, 0.023547, 0.0045636, 0.00048805,
              -6.498e-05, -5.3074e-05, 1.009e-06),
     "KCl": (0.99332, -6.8142e-05, -2.4507e-06, -2.4031e-09, 0.13685, -0.048163, 0.011572,
             -0.00051422, -4.9706e-05, 1.7647e-06),
     "CaCl2": (1.0035, -0.00019683, -2.2258e-06, -5.4078e-10, 0.095487, -0.0093761, 0.0010691,
               -5.539e-05, -7.1541e-06, 4.4599e-07)}
NW = 1000.0 / M_H2O   # moles of water in a kilogram


def g6(x):
    return f"{x:.6g}"


def molality_from_mass(w, salt):
    return 1000.0 * w / ((100.0 - w) * M[salt])


def parts(m):
    """Relative salt amounts r and molalities, or None for pure water."""
    S = sum(m.values())
    if S == 0:
        return None
    return {s: m[s] / S for s in SALTS}


def isochore(m, th):
    """Intercept and slope (bar, bar/C) of the isochore through th (C)."""
    r = parts(m)
    if r is None:
        sr = lambda k: A["H2O"][k]
        sm = lambda k: 0.0
    else:
        sr = lambda k: sum(r[s] * A[s][k] for s in SALTS)
        sm = lambda k: sum(m[s] * A[s][k] for s in SALTS)
    a1 = 0.0061 + (0.2385 - sr(0)) * th - (0.002855 + sr(1)) * th ** 2 - sm(2) * th - sm(3) * th ** 2
    a2 = sr(0) + sr(1) * th + 9.888e-06 * th ** 2 + sm(2) + sm(3) * th
    return a1, a2


def pressure(m, tc, th):
    a1, a2 = isochore(m, th)
    return 0.1 * (a1 + a2 * tc)


def temperature(m, p, th):
    a1, a2 = isochore(m, th)
    return (10 * p - a1) / a2 + 273.15


def density(m, th):
    r = parts(m)
    if r is None:
        g = G["H2O"]
        return g[0] + g[1] * th + g[2] * th ** 2 + g[3] * th ** 3
    rho = 0.0
    for s in SALTS:
        g, x = G[s], m[s]
        rho += r[s] * (g[0] + g[1] * th + g[2] * th ** 2 + g[3] * th ** 3)
        rho += g[4] * x + g[5] * x ** 2 + g[6] * x ** 3 + th * (g[7] * x + g[8] * x ** 2) + th ** 2 * g[9] * x
    return rho


def fractions(m):
    n = NW + sum(m.values())
    return NW / n, {s: m[s] / n for s in SALTS}


def molar_mass(xw, xs):
    return xw * M_H2O + sum(xs[s] * M[s] for s in SALTS)


def th_from_density(m, d):
    f = lambda t: density(m, t) - d
    # The liquid on its homogenisation curve expands on heating: the first crossing above
    # absolute zero where the density falls through d.
    t, step = -273.0, 0.5
    while not (f(t) > 0 and f(t + step) <= 0):
        t += step
    lo, hi = t, t + step
    for _ in range(200):
        mid = 0.5 * (lo + hi)
        if (f(mid) > 0) == (f(lo) > 0):
            lo = mid
        else:
            hi = mid
    return 0.5 * (lo + hi)


def case(title, m, xw=None, xs=None):
    print(f"== {title}")
    if xw is None:
        xw, xs = fractions(m)
        print("  x:", g6(xw), *(g6(xs[s]) for s in SALTS if xs[s] > 0))
    return molar_mass(xw, xs)


zero = {s: 0.0 for s in SALTS}

mw = case("water_molar_volume: Th 200 C", zero)
d = density(zero, 200)
print("  Ph", g6(pressure(zero, 200, 200)), "V", g6(M_H2O / d), "dens", g6(d))

m = dict(zero, NaCl=molality_from_mass(10, "NaCl"))
case("nacl_mass_pressure: 10 mass% NaCl, Th 250, T 400, Pexp 300", m)
P = pressure(m, 400, 250)
print("  Ph", g6(pressure(m, 250, 250)), "P", g6(P), "dev", g6((P - 300) * 100 / P))

m = {"NaCl": 1.0, "KCl": 0.5, "CaCl2": 0.3}
case("molality_temperature: 1, 0.5, 0.3 molal, Th 180, P 150, Texp 350", m)
T = temperature(m, 150, 180)
print("  T", g6(T), g6(T - 273.15), "dev", g6((T - 623.15) * 100 / T))

xw, xs = 0.95, {"NaCl": 0.03, "KCl": 0.01, "CaCl2": 0.01}
m = {s: 1000 * xs[s] / (xw * M_H2O) for s in SALTS}
mw = case("fractions_homogenisation_density: x 0.95 0.03 0.01 0.01, density 1.05, Thexp 150", m, xw, xs)
th = th_from_density(m, 1.05)
print("  V", g6(mw / 1.05), "Th", g6(th + 273.15), g6(th), "Ph", g6(pressure(m, th, th)),
      "dev", g6((th - 150) * 100 / (th + 273.15)))

mw = case("homogenisation_molar_volume: water, V 20", zero)
th = th_from_density(zero, M_H2O / 20)
print("  dens", g6(M_H2O / 20), "Th", g6(th + 273.15), g6(th), "Ph", g6(pressure(zero, th, th)))

m = {"NaCl": 1.0, "KCl": 0.0, "CaCl2": 0.0}
case("salinity menu refused, molality 1 NaCl", m)

m = dict(zero, NaCl=molality_from_mass(20, "NaCl"), KCl=molality_from_mass(5, "KCl"))
case("bad_salinities: 20 mass% NaCl, 5 mass% KCl", m)

print("== water density at 700 C (no molar volume):", g6(density(zero, 700)))
print("== pressure_below_homogenisation: water Th 200, T 150:", g6(pressure(zero, 150, 200)))
m = {"NaCl": 1000 * 0.1 / M_H2O, "KCl": 0.0, "CaCl2": 0.0}
xw, xs = fractions(m)
d = density(m, 100)
V = molar_mass(xw, xs) / d
print("== fractions_refused as normalised (x 1, 0.1 -> 1/1.1, 0.1/1.1): V", g6(V), "dens", g6(d),
      "dev", g6((V - 20) * 100 / V))

m = {"NaCl": 0.0, "KCl": 0.0, "CaCl2": 1.0}
mw = case("cacl2_th_from_density: 1 mol/kg CaCl2, 1.05 g/cc", m)
th = th_from_density(m, 1.05)
print("  V", g6(mw / 1.05), "Th", g6(th + 273.15), g6(th), "Ph", g6(pressure(m, th, th)))
print("== pressure_above_range: water Th 200, T 900:", g6(pressure(zero, 900, 200)))
T = temperature(zero, 1e9, 200)
print("== temperature_at_huge_pressure: water Th 200, P 1e9:", g6(T), g6(T - 273.15))
