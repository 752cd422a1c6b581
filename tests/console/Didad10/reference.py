#!/usr/bin/env python3
"""Independent values for the Didad10 transcripts (Duan, Moller and Weare 1996).

The general equation of state is written here afresh from its published form:
CH4 as the reference fluid, evaluated at the reduced temperature Tr = 154 T / em
and the reduced volume Vr = V / (1000 (sm / 3.691)^3), with the mixture's well
depth em and diameter sm from the mixing rules with k1 and k2. Of the two
coefficient sets of the CH4 equation the one fitted for the reference fluid at
the reduced temperature serves (below Tr = 273.15 K the first, at and above it
the second), for every gas and mixture.

Nothing here follows the program's algorithms:
  - the states of the fluid are found on a fine grid of the isotherm from
    1 cm3/mol to 1e10 cm3/mol, the liquid branch rising without a fall from
    the densest volumes, the vapour branch falling without a rise to the ideal
    gas, each crossing bisected;
  - the fugacity coefficients come from the residual Helmholtz energy, the
    integral of (Z - 1) over the reduced density taken by Simpson's rule, and
    its derivative by the amount of each gas taken by central differences (Richardson-extrapolated),
    never from the closed form of ln phi;
  - of two roots the one of lower Gibbs energy (lower fugacity) is the stable
    one, and a root whose ln phi lies beyond 227 is never the stable one;
  - saturation is found by bisection on the pressure until the fugacities of
    the liquid and the vapour are equal; the temperature at a pressure and a
    volume by bisection on the temperature.
Molar masses from the IUPAC atomic weights of the program (H 1.00794,
C 12.011, N 14.00674, O 15.9994, S 32.066).

The liquid-vapour engine's own block (its iteration count and zero function)
is the engine's: the script checks its pressure, volumes and fugacities only.

usage: reference.py         prints the expected lines and checks every one of
                            them against the recorded .out files, in order
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

# ---------------------------------------------------------------- the equation

# a1 .. a14 of the CH4 reference equation: (below Tr = 273.15 K, at and above).
A = [None,
     (0.0592712688, 0.0375504388), (-9109.15571, -10873.0273), (526110.472, 1109648.61),
     (-0.00114465522, 0.000541589372), (146.264019, 112.094559), (16081.5415, -5921.91393),
     (5.1865012e-07, 4.37200027e-06), (0.0342384124, 0.495790731), (-112.378624, -164.902948),
     (2.60952701e-07, -7.07442825e-08), (-0.000516950314, 0.00965727297), (2.78134012, 0.487945175),
     (-73281.6798, 16225.7402), (0.15, 0.00899)]
EPS = {'H2O': 510.0, 'CO2': 247.0, 'CH4': 154.0, 'N2': 101.0, 'H2S': 289.5, 'H2': 34.6, 'O2': 123.7, 'CO': 98.0}
SIG = {'H2O': 2.88, 'CO2': 3.69, 'CH4': 3.691, 'N2': 3.63, 'H2S': 3.693, 'H2': 2.91, 'O2': 3.365, 'CO': 3.66}
K1 = {frozenset(('H2O', 'CO2')): 0.84, frozenset(('H2O', 'CH4')): 0.98, frozenset(('H2O', 'N2')): 0.89,
      frozenset(('CO2', 'CH4')): 0.8563, frozenset(('CH4', 'N2')): 0.9221}
K2 = {frozenset(('H2O', 'CO2')): 1.03}
GASES = ['H2O', 'CO2', 'CH4', 'N2', 'H2S', 'H2', 'O2', 'CO']
H, C, N, O, S = 1.00794, 12.011, 14.00674, 15.9994, 32.066
MASS = {'H2O': 2 * H + O, 'CO2': C + 2 * O, 'CH4': C + 4 * H, 'N2': 2 * N, 'H2S': 2 * H + S,
        'H2': 2 * H, 'O2': 2 * O, 'CO': C + O}
RBAR = 0.08314467   # L bar / (mol K)
R = 8.314467        # J / (mol K) = cm3 MPa / (mol K)


def parameters(n):
    """em (K) and sm (Angstrom) of the amounts n (a dict, any total)."""
    tot = sum(n.values())
    y = {g: v / tot for g, v in n.items() if v != 0.0}
    em = sum(math.sqrt(EPS[i] * EPS[j]) * y[i] * y[j] * K1.get(frozenset((i, j)), 1.0) for i in y for j in y)
    sm = sum(y[i] * y[j] * K2.get(frozenset((i, j)), 1.0) * 0.5 * (SIG[i] + SIG[j]) for i in y for j in y)
    return em, sm


def z_reference(Tr, rho):
    """Compressibility factor of the CH4 equation at Tr (K) and reduced density rho (mol/L)."""
    c = 0 if Tr < 273.15 else 1
    a = [None] + [A[k][c] for k in range(1, 15)]
    B = a[1] + a[2] / Tr ** 2 + a[3] / Tr ** 3
    Cc = a[4] + a[5] / Tr ** 2 + a[6] / Tr ** 3
    D = a[7] + a[8] / Tr ** 2 + a[9] / Tr ** 3
    E = a[10] + a[11] / Tr ** 2 + a[12] / Tr ** 3
    F = a[13] / Tr ** 3
    g = a[14] * rho * rho
    return 1.0 + B * rho + Cc * rho ** 2 + D * rho ** 4 + E * rho ** 5 + F * rho ** 2 * (1.0 + g) * math.exp(-g)


def reduced(n, T, V):
    """Tr and the reduced density of the mixture n at T (K) and molar volume V (cm3/mol)."""
    em, sm = parameters(n)
    return 154.0 * T / em, 1000.0 * (sm / 3.691) ** 3 / V, em, sm


def pressure(n, T, V):
    """MPa at T (K) and molar volume V (cm3/mol)."""
    Tr, rho, em, sm = reduced(n, T, V)
    Pbar_ref = z_reference(Tr, rho) * RBAR * Tr * rho
    return 0.1 * Pbar_ref * em / 154.0 * (3.691 / sm) ** 3


def residual_helmholtz(n, T, Vtot):
    """A_res / (R T) of the amounts n in the total volume Vtot (cm3): n times the
    integral of (Z - 1) / rho over the reduced density (Simpson, 4000 panels)."""
    ntot = sum(n.values())
    Tr, rho, _, _ = reduced(n, T, Vtot / ntot)
    m = 4000
    h = rho / m
    s = 0.0
    for k in range(m + 1):
        r = k * h
        # (Z - 1) / rho, finite at rho = 0 (the second virial coefficient)
        f = (z_reference(Tr, r) - 1.0) / r if k else (z_reference(Tr, 1e-9) - 1.0) / 1e-9
        s += (1 if k in (0, m) else (4 if k % 2 else 2)) * f
    return ntot * s * h / 3.0


def ln_phi(n, T, V):
    """ln phi of every gas present, at T (K) and molar volume V (cm3/mol)."""
    ntot = sum(n.values())
    Z = pressure(n, T, V) * V / (R * T)
    out = {}
    Vtot = V * ntot
    for g in n:
        if n[g] <= 0.0:
            continue

        def slope(d):
            up = dict(n); up[g] += d
            dn = dict(n); dn[g] -= d
            return (residual_helmholtz(up, T, Vtot) - residual_helmholtz(dn, T, Vtot)) / (2 * d)
        # central differences, extrapolated (Richardson): error of order d^4
        d = 1e-3 * ntot
        out[g] = (4 * slope(d / 2) - slope(d)) / 3 - math.log(Z)
    return out


def fugacities(n, T, V):
    """{gas: (coefficient, fugacity MPa)}, None where ln phi lies beyond 227."""
    P = pressure(n, T, V)
    tot = sum(n.values())
    out = {}
    for g, lp in ln_phi(n, T, V).items():
        out[g] = None if abs(lp) >= 227 else (math.exp(lp), math.exp(lp) * n[g] / tot * P)
    return out


# ---------------------------------------------------------------- the states

def bisect(f, a, b, steps=200):
    fa = f(a)
    for _ in range(steps):
        m = 0.5 * (a + b)
        fm = f(m)
        if (fm > 0) == (fa > 0):
            a, fa = m, fm
        else:
            b = m
    return 0.5 * (a + b)


def isotherm(n, T):
    V = [1.0]
    while V[-1] < 1e10:
        V.append(V[-1] * 1.002)
    return V, [pressure(n, T, v) for v in V]


def roots(n, T, p, grid=None):
    """(liquid, vapour): the root on the liquid branch (from the densest volumes
    up to the first rise of the pressure) and on the vapour branch (from the
    ideal gas in to the first rise), each None where its branch does not reach p."""
    V, P = grid or isotherm(n, T)
    a, j = spinodals((V, P))
    found = []
    for lo, hi in ((0, a), (j, len(V) - 1)):
        r = None
        for k in range(lo, hi):
            if P[k] >= p > P[k + 1]:
                r = bisect(lambda v: pressure(n, T, v) - p, V[k], V[k + 1])
                break
        found.append(r)
    return tuple(found)


def side_roots(n, T, p):
    """The vapour-side and the liquid-side root: each side's own, else the other's."""
    liquid, vapour = roots(n, T, p)
    return vapour or liquid, liquid or vapour


def gibbs(n, T, V):
    """sum x_i ln f_i, None where a fugacity is not defined."""
    tot = sum(n.values())
    s = 0.0
    for g, fc in fugacities(n, T, V).items():
        if fc is None:
            return None
        s += n[g] / tot * math.log(fc[1])
    return s


def liquid_stable(n, T, Vv, Vl):
    gv, gl = gibbs(n, T, Vv), gibbs(n, T, Vl)
    if (gv is None) != (gl is None):
        return gv is None
    return gv is not None and gl < gv


def spinodals(grid):
    """The indices of the liquid spinodal (end of the liquid branch) and of the
    vapour spinodal (start of the vapour branch) on the grid."""
    V, P = grid
    last = len(V) - 1
    j = last
    while j > 0 and P[j] < P[j - 1]:
        j -= 1
    a = 0
    while a < last and P[a + 1] < P[a]:
        a += 1
    return a, j


def saturation(n, T):
    """Vapour pressure of the pure fluid n at T: equal fugacities of the liquid
    and the vapour, by bisection between the spinodal pressures."""
    gas = next(iter(n))
    grid = isotherm(n, T)
    a, j = spinodals(grid)
    lo, hi = max(grid[1][a], 1e-9) * (1 + 1e-12), grid[1][j] * (1 - 1e-12)

    def diff(p):
        liquid, vapour = roots(n, T, p, grid)
        return math.log(fugacities(n, T, liquid)[gas][1] / fugacities(n, T, vapour)[gas][1])
    p = bisect(diff, lo, hi, 60)
    liquid, vapour = roots(n, T, p, grid)
    return p, liquid, vapour


def temperature_at(n, p, V, lo, hi):
    return bisect(lambda T: pressure(n, T, V) - p, lo, hi)


# ---------------------------------------------------------------- the lines

def g(x):
    return '%g' % x


def mass(n):
    return sum(n[gs] * MASS[gs] for gs in n)


def fluid(**x):
    return {k: float(v) for k, v in x.items()}


def dev(calc, exp):
    return 'Deviation = %s %%' % g((calc - exp) * 100.0 / calc)


CASES = {}


def case(name):
    def deco(f):
        CASES[name] = f
        return f
    return deco


@case('volume_two_roots')
def _():
    n, T, p = fluid(H2O=1), 623.15, 30.0
    Vv, Vl = side_roots(n, T, p)
    first, second = (Vl, Vv) if liquid_stable(n, T, Vv, Vl) else (Vv, Vl)
    M = mass(n)
    return ['Molar Volume = %s cc/mol (%s g/cc)' % (g(first), g(M / first)),
            'A second mathematical solution = %s cc/mol (%s g/cc)' % (g(second), g(M / second))]


@case('volume_cold_water')
def _():
    # Liquid water at 25 C and 50 MPa: one root, on the liquid branch; the
    # isotherm climbs without a fall to the densest volumes (no root past a loop).
    n, T, p = fluid(H2O=1), 298.15, 50.0
    liquid, vapour = roots(n, T, p)
    assert vapour is None
    return ['Molar Volume = %s cc/mol (%s g/cc)' % (g(liquid), g(mass(n) / liquid))]


@case('activity_reference_liquid_side')
def _():
    n, T, p, pref = fluid(H2O=1), 623.15, 30.0, 20.0
    Vv, Vl = side_roots(n, T, p)
    M = mass(n)
    f = fugacities(n, T, Vl)['H2O'][1]
    f0 = fugacities(n, T, side_roots(n, T, pref)[1])['H2O'][1]
    return ['\t1. %s cc/mol (%s g/cc)' % (g(Vv), g(M / Vv)),
            '\t2. %s cc/mol (%s g/cc)' % (g(Vl), g(M / Vl)),
            'a(H2O) = %s  (coef = %s)' % (g(f / f0), g(f / f0))]


@case('activity_ideal_gas')
def _():
    n, T, p, pref = fluid(H2=0.5, O2=0.5), 373.15, 10.0, 1.0
    V = side_roots(n, T, p)[0]
    fc = fugacities(n, T, V)
    return ['Calculated Molar Volume: %s cc/mol (%s g/cc)' % (g(V), g(mass(n) / V))] + [
        'a(%s) = %s  (coef = %s)' % (gs, g(fc[gs][1] / pref), g(fc[gs][1] / pref / 0.5)) for gs in ('H2', 'O2')]


@case('fugacity_nitrogen')
def _():
    n, T, p = fluid(N2=1), 298.15, 50.0
    V = side_roots(n, T, p)[0]
    c, f = fugacities(n, T, V)['N2']
    return ['Calculated Molar Volume: %s cc/mol (%s g/cc)' % (g(V), g(mass(n) / V)),
            'f(N2) = %s MPa  (coef = %s)' % (g(f), g(c))]


@case('fugacity_volume_pair')
def _():
    n = fluid(H2O=0.2, CO2=0.2, CH4=0.1, N2=0.1, H2S=0.1, H2=0.1, O2=0.1, CO=0.1)
    T, V = 773.15, 100.0
    fc = fugacities(n, T, V)
    return ['Pressure = %s MPa' % g(pressure(n, T, V))] + [
        'f(%s) = %s MPa  (coef = %s)' % (gs, g(fc[gs][1]), g(fc[gs][0])) for gs in GASES]


@case('pressure_published')
def _():
    P = pressure(fluid(CH4=1), 300.0, 100.0)
    return ['Calculated Pressure = %s MPa (%s bar)' % (g(P), g(10 * P)), dev(P, 20.0)]


@case('temperature_compare')
def _():
    T = temperature_at(fluid(CH4=1), 20.573, 100.0, 250.0, 400.0)
    return ['Calculated Temperature = %s K (%s \xb0C)' % (g(T), g(T - 273.15)), dev(T, 300.0)]


@case('volume_mixture_compare')
def _():
    n, T, p = fluid(H2O=0.5, CO2=0.5), 873.15, 200.0
    V = side_roots(n, T, p)[0]
    Vw = side_roots(fluid(H2O=1), T, p)[0]
    Vc = side_roots(fluid(CO2=1), T, p)[0]
    return ['Molar Volume = %s cc/mol (%s g/cc)' % (g(V), g(mass(n) / V)), dev(V, 45.0),
            'Excess Molar Volume = %s cc/mol' % g(V - 0.5 * Vw - 0.5 * Vc)]


def two_phase_lines(T):
    n = fluid(H2O=1)
    p, Vl, Vv = saturation(n, T)
    f = fugacities(n, T, Vl)['H2O'][1]
    return n, p, Vl, Vv, f


@case('homogenisation_bubble_pressure')
def _():
    n, p, Vl, Vv, f = two_phase_lines(623.15)
    return ['Pressure = %s MPa, %s bar' % (g(p), g(10 * p)),
            'x(H2O)\t\t1 (f = %s MPa)' % g(f),
            '\tPh = %s MPa (%s bar)' % (g(p), g(10 * p)),
            '\tVh = %s cc/mol' % g(Vl),
            '\tDh = %s g/cc' % g(mass(n) / Vl)]


@case('liquid_vapour_split')
def _():
    n, p, Vl, Vv, f = two_phase_lines(623.15)
    beta = (40.0 - Vl) / (Vv - Vl)
    return ['Pressure = %s MPa, %s bar' % (g(p), g(10 * p)),
            'Volume fraction vapour = %s' % g(beta * Vv / 40.0),
            'x(H2O)\t\t1 (f = %s MPa)' % g(f)]


def main():
    bad = 0
    for name, f in CASES.items():
        expected = f()
        path = os.path.join(HERE, name + '.out')
        with open(path, encoding='latin-1') as fh:
            lines = fh.read().split('\n')
        print(name)
        at = 0
        for line in expected:
            hit = next((k for k in range(at, len(lines)) if lines[k] == line), None)
            mark = 'ok ' if hit is not None else 'MISSING'
            print('  %s %s' % (mark, line.replace('\t', '\\t')))
            if hit is None:
                bad += 1
            else:
                at = hit + 1
    print('every line found' if bad == 0 else '%d lines not found' % bad)
    return 1 if bad else 0


if __name__ == '__main__':
    sys.exit(main())
