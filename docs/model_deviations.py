#!/usr/bin/env python3
"""Measured deviations of the ROZIZI equations of state from reference equations: the
tables of docs/GUIDE.md's "Which model to trust where" and the figures of the prose of
README.md, docs/GUIDE.md and docs/ENGINE.md.

Runs the built programs with answer files (one answer a line, as at the console) and
reads the molar volume, the homogenisation pressure or the isochore pressure they print.

The tables give the deviation (model - reference) / reference x 100 % of each program at a
few typical fluid-inclusion states, and the isochore pressures of the H2O-NaCl programs.
Their references are the package's reference equations, run the same way:
  water  Dazaz14 (Haar, Gallagher and Kell 1984)
  CO2    Didad18 (Span and Wagner 1996)
  CH4    Didad19 (Setzmann and Wagner 1991)
The isochore of pure water with homogenisation temperature Th is the reference's
liquid molar volume at homogenisation (Vh at Th); its pressure at T is the reference's
pressure at that volume and T. No reference covers the salt solutions: at 10 and
20 mass% NaCl the table gives the pressures the two programs print.
A value the program follows with its range warning is marked "out of range"; a
state where it prints no value, a "Warning: no ..." line, an "ERROR" or "No solution"
line gives "no result".

The figures are measured against IAPWS-95 (water) and Span-Wagner (CO2), evaluated here
from their published coefficients, independent of the programs, and so are Henry's law
for CO2 in water, the Peng-Robinson constants and the halite liquidus of Sterner et al.
(1988). A "within" or "up to" is the largest deviation over a grid of states, refined
around its best local maxima by a pattern search (Deviations.extreme); where the largest
lies at a vapour pressure, where the stable phase changes, it is the limit there. The temperature up to which a program gives a
one-gas fluid two phases is found by bisection on its refusal as above the model's
critical temperature. After the tables the script prints one line a figure,

    figure NAME [DOCUMENT, ...]: TEXT

and each document named (a path from the top of the source tree) holds TEXT, its line
breaks read as blanks; tests/docs/check_guide_tables.py checks the tables and the
figures.

Usage:  python3 docs/model_deviations.py [build/bin]
Standard library only (with the Span-Wagner coefficients of
tests/console/Didad18/reference.py). Each program run is bounded by 300 s of CPU time (only
a hang reaches it) and exits by itself at the end of its answers.
"""

import cmath
import concurrent.futures
import math
import os
import re
import subprocess
import sys

BIN = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
    os.path.dirname(os.path.abspath(__file__)), '..', 'build', 'bin')

# Answers that choose the pure fluid, before the menu, per program and fluid.
# Component orders as the programs ask them:
#   Didad4, Vivor3, Didad7, Didad2: H2O CO2 CH4 N2 C2H6 H2S NH3 H2 O2 CO
#   Didad11: H2O CO2 CH4 N2
#   Didad10: H2O CO2 CH4 N2 H2S H2 O2 CO;  Didad9: H2O CO2 CH4 H2S;  Didad6: H2O CO2 CH4
#   Didad12: H2O CO2;  Didad8: salt choice, then CO2 CH4 N2 C2H6 H2S NH3 H2 O2 CO H2O
#   Didad15: salt choice, then CO2 H2O.  The pure-fluid programs ask nothing.
def _ten(i):
    x = ['0'] * 10
    x[i] = '1'
    return x

COMPOSITION = {
    ('Didad4', 'H2O'): _ten(0), ('Vivor3', 'H2O'): _ten(0), ('Didad7', 'H2O'): _ten(0),
    ('Didad11', 'H2O'): ['1', '0', '0', '0'], ('Didad2', 'H2O'): _ten(0),
    ('Didad4', 'CO2'): _ten(1), ('Didad4', 'CH4'): _ten(2),
    ('Vivor3', 'CO2'): _ten(1), ('Vivor3', 'CH4'): _ten(2),
    ('Didad7', 'CO2'): _ten(1),
    ('Didad2', 'CO2'): _ten(1),
    ('Didad10', 'H2O'): ['1'] + ['0'] * 7,
    ('Didad10', 'CO2'): ['0', '1'] + ['0'] * 6,
    ('Didad10', 'CH4'): ['0', '0', '1'] + ['0'] * 5,
    ('Didad9', 'H2O'): ['1', '0', '0', '0'],
    ('Didad9', 'CO2'): ['0', '1', '0', '0'],
    ('Didad9', 'CH4'): ['0', '0', '1', '0'],
    ('Didad6', 'H2O'): ['1', '0', '0'],
    ('Didad6', 'CO2'): ['0', '1', '0'],
    ('Didad12', 'H2O'): ['1', '0'],
    ('Didad12', 'CO2'): ['0', '1'],
    ('Didad8', 'H2O'): ['1'] + ['0'] * 9 + ['1'],
    ('Didad15', 'H2O'): ['1', '0', '1'],
}
PURE_PROGRAMS = {'Dazaz14', 'Didad18', 'Didad19', 'Didad17', 'Didad13', 'Didad21'}
NO_HOMOGENISATION = {'Didad13', 'Didad15'}

REFERENCE = {'H2O': 'Dazaz14', 'CO2': 'Didad18', 'CH4': 'Didad19'}
PROGRAMS = {
    'H2O': ['Didad9', 'Didad10', 'Didad6', 'Didad12', 'Didad8', 'Didad15',
            'Didad4', 'Vivor3', 'Didad7', 'Didad11', 'Didad2'],
    'CO2': ['Didad4', 'Vivor3', 'Didad7', 'Didad2', 'Didad17', 'Didad13',
            'Didad9', 'Didad10'],
    'CH4': ['Didad21', 'Didad4', 'Vivor3', 'Didad10', 'Didad9'],
}
# States: ('V', phase label, T in °C, P in MPa) for a molar volume,
#         ('Ph', label, T in °C) for the vapour pressure (homogenisation into the
#         liquid at the given temperature).
STATES = {
    'H2O': [('V', 'liquid', 25, 10), ('V', 'vapour', 25, 0.002),
            ('Ph', 'vapour pressure', 25),
            ('V', 'liquid', 200, 10), ('V', 'vapour', 200, 1),
            ('Ph', 'vapour pressure', 200), ('Ph', 'vapour pressure', 300),
            ('V', 'vapour', 400, 10), ('V', 'fluid', 400, 50),
            ('V', 'fluid', 400, 100), ('V', 'fluid', 400, 300),
            ('V', 'fluid', 600, 100), ('V', 'fluid', 600, 300)],
    'CO2': [('V', 'liquid', 20, 10), ('V', 'vapour', 20, 3),
            ('Ph', 'vapour pressure', 0), ('Ph', 'vapour pressure', 20),
            ('V', 'fluid', 200, 10), ('V', 'fluid', 200, 100),
            ('V', 'fluid', 400, 200), ('V', 'fluid', 600, 300)],
    'CH4': [('V', 'liquid', -150, 5), ('V', 'vapour', -150, 0.1),
            ('Ph', 'vapour pressure', -150),
            ('V', 'fluid', 25, 10), ('V', 'fluid', 25, 100),
            ('V', 'fluid', 200, 100), ('V', 'fluid', 300, 200)],
}

NUMBER = r'([-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?)'
VOLUME_LINE = re.compile(r'^\s*(?:Calculated )?Molar Volume = ' + NUMBER + ' cc/mol', re.M)
EMPTY_VOLUME = re.compile(r'^\s*(?:Calculated )?Molar Volume = \s*$', re.M)
SECOND_LINE = re.compile(r'^\s*(?:A s|S)econd mathematical solution = ' + NUMBER + ' cc/mol',
                         re.M)
PH_LINE = re.compile(r'^\s*Ph = ' + NUMBER + ' MPa', re.M)


def answers(program, fluid, state):
    """The answers for a state of a pure fluid (its name) or of a composition (the list of
    answers that gives it)."""
    if isinstance(fluid, list):
        head = fluid
    else:
        head = [] if program in PURE_PROGRAMS else list(COMPOSITION[(program, fluid)])
    if state[0] == 'V':
        return head + ['1', 'n', str(state[2]), str(state[3])]
    menu = '5' if program in PURE_PROGRAMS else '6'
    return head + [menu, '0', str(state[2]), '1', 'n']


def run(program, lines):
    # A bound of CPU time, not of wall time: a busy machine makes the run longer only.
    done = subprocess.run(['sh', '-c', 'ulimit -t 300; exec "$0"', os.path.join(BIN, program)],
                          input='\n'.join(lines) + '\n', capture_output=True,
                          encoding='latin-1')
    return done.stdout


def measure(program, fluid, state):
    """(value, note, second root): note is '', 'out of range', 'no result',
    'out of range, no value' or 'no procedure'."""
    if state[0] == 'Ph' and program in NO_HOMOGENISATION:
        return None, 'no procedure', None
    out = run(program, answers(program, fluid, state))
    # The result starts after the last answer echoed (the pressure or temperature).
    start = out.find('Pressure (MPa) = ' + str(state[3])) if state[0] == 'V' else 0
    result = out[start:] if start >= 0 else out
    refusal = re.search(r'ERROR|No solution|Warning: no .*', result)
    if refusal:
        ranged = re.search(r'range|limit', refusal.group(0))
        return None, 'out of range, no value' if ranged else 'no result', None
    match = (VOLUME_LINE if state[0] == 'V' else PH_LINE).search(result)
    if not match or float(match.group(1)) <= 0:
        return None, 'no result', None
    note = 'out of range' if 'Warning: outside the range' in result else ''
    second = SECOND_LINE.search(result) if state[0] == 'V' else None
    return float(match.group(1)), note, float(second.group(1)) if second else None


def deviation(value, reference):
    d = (value - reference) / reference * 100
    if abs(d) >= 1000:
        return 'x %.3g' % (value / reference)
    return ('%+.2f %%' if abs(d) < 1 else '%+.1f %%') % d


def cell(value, reference, note, second):
    """The deviation of the stable (first) root; where the model's stable root is the
    other phase (its second root lies nearer the reference), both are shown."""
    if value is None:
        return note
    text = deviation(value, reference)
    if second is not None and abs(second - reference) < abs(value - reference):
        text += ' (other phase stable; metastable root %s)' % deviation(second, reference)
    return text + (' (out of range)' if note else '')


def state_name(state):
    if state[0] == 'V':
        return '%s, %g °C, %g MPa' % (state[1], state[2], state[3])
    return '%s at %g °C' % (state[1], state[2])


# The tables' values, (fluid, program, state) -> (value, reference value), for the
# figures of the prose drawn from them.
MEASURED = {}


def table(fluid, pool):
    ref = REFERENCE[fluid]
    progs = PROGRAMS[fluid]
    jobs = {(p, s): pool.submit(measure, p, fluid, s)
            for s in STATES[fluid] for p in [ref] + progs}
    rows = ['| %s state | %s (reference) | %s |' % (fluid, ref, ' | '.join(progs)),
            '|---|---|' + '---|' * len(progs)]
    for s in STATES[fluid]:
        rv, rnote, _ = jobs[(ref, s)].result()
        unit = 'cc/mol' if s[0] == 'V' else 'MPa'
        if rv is None:
            rows.append('| %s | %s |%s' % (state_name(s), rnote, ' |' * len(progs)))
            continue
        cells = []
        for p in progs:
            value, note, second = jobs[(p, s)].result()
            MEASURED[(fluid, p, s)] = (value, rv)
            cells.append(cell(value, rv, note, second))
        rows.append('| %s | %.6g %s%s | %s |' % (state_name(s), rv, unit,
                    ' (out of range)' if rnote else '', ' | '.join(cells)))
    return '\n'.join(rows)


# H2O-NaCl isochores: (Th, T) in °C, the salinities in mass% NaCl.
ISOCHORES = [(100, 200), (100, 300), (200, 300), (200, 400), (300, 400), (300, 500),
             (350, 400), (350, 500), (400, 500)]
SALINITIES = [0, 10, 20]
ISOCHORE_PROGRAMS = ['Vivor32', 'Vivor38']
PRESSURE_LINE = re.compile(r'^\s*(?:Calculated )?Pressure = ' + NUMBER + ' MPa', re.M)
VH_LINE = re.compile(r'^\s*Vh = ' + NUMBER + ' cc/mol', re.M)


def isochore_answers(program, salinity, th, t):
    if program == 'Vivor32':
        head = ['1'] if salinity == 0 else ['2', str(salinity)]
    else:
        head = ['0'] if salinity == 0 else ['1', str(salinity), '0', '0']
    return head + ['2', 'n', str(th), str(t)]


def isochore_pressure(program, salinity, th, t):
    """(pressure on the isochore of the given Th at t, note) as measure() gives them."""
    out = run(program, isochore_answers(program, salinity, th, t))
    result = out[out.find('Isochore:'):]
    if re.search(r'ERROR|No solution|Warning: no .*', result):
        return None, 'no result'
    match = PRESSURE_LINE.search(result)
    if not match:
        return None, 'no result'
    notes = []
    if 'above the critical temperature' in out:
        notes.append('Th above the critical temperature')
    if 'Warning: outside the range' in result:
        notes.append('out of range')
    return float(match.group(1)), ', '.join(notes)


def water_isochore(th, t):
    """The pressure of pure water at t on its isochore of homogenisation temperature th:
    the reference equation's liquid volume at homogenisation, then its pressure at that
    volume and t."""
    out = run(REFERENCE['H2O'], ['5', '0', str(th), '1', 'n'])
    if 'No solution' in out or 'Warning: no solution' in out:
        return None
    volume = VH_LINE.search(out)
    if not volume:
        return None
    out = run(REFERENCE['H2O'], ['2', 'n', str(t), volume.group(1)])
    pressure = PRESSURE_LINE.search(out[out.find('Molar Volume (cc/mol) = '):])
    return float(pressure.group(1)) if pressure else None


# (program, salinity, Th, T) -> pressure or None, Dazaz14's at salinity 0 among them.
ISOCHORE_MEASURED = {}


def isochore_table(pool):
    ref = REFERENCE['H2O']
    columns = [(p, x) for x in SALINITIES for p in ISOCHORE_PROGRAMS]
    refs = {(th, t): pool.submit(water_isochore, th, t) for th, t in ISOCHORES}
    jobs = {(p, x, th, t): pool.submit(isochore_pressure, p, x, th, t)
            for th, t in ISOCHORES for p, x in columns}
    rows = ['| H2O-NaCl isochore | %s (reference, 0 mass%%) | %s |' % (
                ref, ' | '.join('%s, %d mass%%' % c for c in columns)),
            '|---|---|' + '---|' * len(columns)]
    for th, t in ISOCHORES:
        rv = refs[(th, t)].result()
        ISOCHORE_MEASURED[('Dazaz14', 0, th, t)] = rv
        cells = []
        for p, x in columns:
            value, note = jobs[(p, x, th, t)].result()
            ISOCHORE_MEASURED[(p, x, th, t)] = value
            if value is None:
                cells.append(note)
                continue
            if x == 0 and rv is not None:
                text = deviation(value, rv)
            else:
                text = '%.4g MPa' % value
            cells.append(text + (' (%s)' % note if note else ''))
        rows.append('| Th %d °C, at %d °C | %s | %s |' % (
            th, t, '%.6g MPa' % rv if rv is not None else 'no result', ' | '.join(cells)))
    return '\n'.join(rows)


# ---------------------------------------------------------------- reference equations
# IAPWS-95 (Wagner and Pruss 2002) for water and Span and Wagner (1996) for CO2, evaluated
# here from their published residual Helmholtz energies, independent of the programs.
# The CO2 coefficients are those of the Span-Wagner evaluation that checks Didad18's
# transcripts (tests/console/Didad18/reference.py).
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests',
                                'console', 'Didad18'))
import reference as span_wagner  # noqa: E402


class Helmholtz:
    """A multiparameter equation: the residual Helmholtz energy phi_r(delta, tau) / RT as
    sums of polynomial (n, d, t), exponential (n, d, t, c), Gaussian (n, d, t, alpha,
    beta, gamma, epsilon) and non-analytic (n, a, b, beta, A, B, C, D) terms. R in
    J/(mol K), Tc in K, rhoc in mol/cm3."""

    def __init__(self, R, Tc, rhoc, pol, ex, gau, na):
        self.R, self.Tc, self.rhoc = R, Tc, rhoc
        self.pol, self.ex, self.gau, self.na = pol, ex, gau, na

    def phir(self, d, t):
        v = 0
        for n, dd, tt in self.pol:
            v += n * d ** dd * t ** tt
        for n, dd, tt, c in self.ex:
            v += n * d ** dd * t ** tt * cmath.exp(-d ** c)
        for n, dd, tt, al, be, ga, ep in self.gau:
            v += n * d ** dd * t ** tt * cmath.exp(-al * (d - ep) ** 2 - be * (t - ga) ** 2)
        for n, a, b, beta, A, B, C, D in self.na:
            q = (d - 1) ** 2
            theta = (1 - t) + A * q ** (1 / (2 * beta))
            v += n * (theta ** 2 + B * q ** a) ** b * d * cmath.exp(-C * q - D * (t - 1) ** 2)
        return v

    def dphir(self, d, t):
        """d phi_r / d delta by a complex step."""
        h = 1e-20 * d
        return self.phir(d + 1j * h, t).imag / h

    def pressure(self, T, d):
        """MPa at T (K) and reduced density d."""
        return d * self.rhoc * self.R * T * (1 + d * self.dphir(d, self.Tc / T))

    def gibbs(self, T, d):
        """G / RT less a function of T alone."""
        t = self.Tc / T
        return math.log(d) + self.phir(d, t).real + d * self.dphir(d, t)


def _solve(f, a, b):
    """The root of f between a and b (logarithms), where f changes sign: regula falsi with
    the Illinois halving, a bisection where the bracket has not halved in four steps,
    until the bracket is narrower than 1e-13."""
    fa, fb = f(a), f(b)
    side, width = 0, abs(b - a)
    for step in range(1, 400):
        if abs(b - a) <= 1e-13 * max(abs(a), abs(b), 1):
            break
        c = (a * fb - b * fa) / (fb - fa) if fb != fa else 0.5 * (a + b)
        if step % 4 == 0:
            if abs(b - a) > width / 2:
                c = 0.5 * (a + b)
            width = abs(b - a)
        if not min(a, b) < c < max(a, b):
            c = 0.5 * (a + b)
        fc = f(c)
        if fc == 0:
            return c
        if (fc < 0) == (fb < 0):
            b, fb = c, fc
            if side == -1:
                fa /= 2
            side = -1
        else:
            a, fa = c, fc
            if side == 1:
                fb /= 2
            side = 1
    return 0.5 * (a + b)


class Fluid:
    """The stable states of a Helmholtz equation: below Tc the vapour branch rises from the
    ideal gas to its spinodal and the liquid branch from its spinodal to the densest
    liquid; the saturation pressure equals their Gibbs energies (bisection); at a pressure
    the stable root is the liquid above it, the vapour below."""

    def __init__(self, eq):
        self.eq, self._spinodals, self._saturation = eq, {}, {}

    def spinodals(self, T):
        """(delta, P) of the vapour and of the liquid spinodal on a grid of 2 % steps in
        the density, or None above Tc."""
        if T not in self._spinodals:
            found = None
            if T < self.eq.Tc:
                ds = [1e-6 * 1.02 ** k for k in range(int(math.log(4e6) / math.log(1.02)))]
                ps = [self.eq.pressure(T, d) for d in ds]
                i = 0
                while i + 1 < len(ps) and ps[i + 1] > ps[i]:
                    i += 1
                j = len(ps) - 1
                while j > i and ps[j - 1] > ps[j]:   # a fall at extreme compression
                    j -= 1
                while j > i and ps[j - 1] < ps[j]:
                    j -= 1
                found = (ds[i], ps[i], ds[j], ps[j])
            self._spinodals[T] = found
        return self._spinodals[T]

    def _root(self, T, P, lo, hi):
        return math.exp(_solve(lambda x: self.eq.pressure(T, math.exp(x)) - P,
                               math.log(lo), math.log(hi)))

    def _ideal(self, T, P):
        return P / (self.eq.rhoc * self.eq.R * T)

    def _vapour(self, T, P, sp):
        return self._root(T, P, 1e-3 * self._ideal(T, P), sp[0])

    def _liquid(self, T, P, sp):
        hi = sp[2] * 1.05
        while self.eq.pressure(T, hi) < P:
            hi *= 1.05
        return self._root(T, P, sp[2], hi)

    def saturation(self, T):
        """The vapour pressure (MPa) at T (K), None above Tc."""
        if T not in self._saturation:
            sp = self.spinodals(T)
            found = None
            if sp:
                dg = lambda x: (self.eq.gibbs(T, self._liquid(T, math.exp(x), sp))
                                - self.eq.gibbs(T, self._vapour(T, math.exp(x), sp)))
                # Within the spinodals' pressures, where both branches have a root.
                found = math.exp(_solve(dg, math.log(max(sp[3] * (1 + 1e-9), 1e-6 * sp[1])),
                                        math.log(sp[1] * (1 - 1e-9))))
            self._saturation[T] = found
        return self._saturation[T]

    def density(self, T, P):
        """The reduced density of the stable state at T (K) and P (MPa)."""
        psat = self.saturation(T)
        if psat is None:
            hi = 1.0
            while self.eq.pressure(T, hi) < P:
                hi *= 1.5
            return self._root(T, P, 1e-3 * self._ideal(T, P), hi)
        sp = self.spinodals(T)
        return self._liquid(T, P, sp) if P > psat else self._vapour(T, P, sp)

    def volume(self, T, P):
        """The molar volume (cm3/mol) of the stable state at T (K) and P (MPa)."""
        return 1 / (self.density(T, P) * self.eq.rhoc)

    def saturated_liquid(self, T):
        """The reduced density of the saturated liquid at T (K)."""
        return self._liquid(T, self.saturation(T), self.spinodals(T))


IAPWS95 = Helmholtz(
    8.314371357587, 647.096, 322.0 / 18.015268 / 1000,
    list(zip([0.12533547935523e-1, 0.78957634722828e1, -0.87803203303561e1,
              0.31802509345418, -0.26145533859358, -0.78199751687981e-2,
              0.88089493102134e-2],
             [1, 1, 1, 2, 2, 3, 4], [-0.5, 0.875, 1, 0.5, 0.75, 0.375, 1])),
    list(zip([-0.66856572307965, 0.20433810950965, -0.66212605039687e-4,
              -0.19232721156002, -0.25709043003438, 0.16074868486251,
              -0.40092828925870e-1, 0.39343422603254e-6, -0.75941377088144e-5,
              0.56250979351888e-3, -0.15608652257135e-4, 0.11537996422951e-8,
              0.36582165144204e-6, -0.13251180074668e-11, -0.62639586912454e-9,
              -0.10793600908932, 0.17611491008752e-1, 0.22132295167546,
              -0.40247669763528, 0.58083399985759, 0.49969146990806e-2,
              -0.31358700712549e-1, -0.74315929710341, 0.47807329915480,
              0.20527940895948e-1, -0.13636435110343, 0.14180634400617e-1,
              0.83326504880713e-2, -0.29052336009585e-1, 0.38615085574206e-1,
              -0.20393486513704e-1, -0.16554050063734e-2, 0.19955571979541e-2,
              0.15870308324157e-3, -0.16388568342530e-4, 0.43613615723811e-1,
              0.34994005463765e-1, -0.76788197844621e-1, 0.22446277332006e-1,
              -0.62689710414685e-4, -0.55711118565645e-9, -0.19905718354408,
              0.31777497330738, -0.11841182425981],
             [1, 1, 1, 2, 2, 3, 4, 4, 5, 7, 9, 10, 11, 13, 15, 1, 2, 2, 2, 3, 4, 4, 4, 5, 6,
              6, 7, 9, 9, 9, 9, 9, 10, 10, 12, 3, 4, 4, 5, 14, 3, 6, 6, 6],
             [4, 6, 12, 1, 5, 4, 2, 13, 9, 3, 4, 11, 4, 13, 1, 7, 1, 9, 10, 10, 3, 7, 10,
              10, 6, 10, 10, 1, 2, 3, 4, 8, 6, 9, 8, 16, 22, 23, 23, 10, 50, 44, 46, 50],
             [1] * 15 + [2] * 20 + [3] * 4 + [4] + [6] * 4)),
    [(-0.31306260323435e2, 3, 0, 20, 150, 1.21, 1),
     (0.31546140237781e2, 3, 1, 20, 150, 1.21, 1),
     (-0.25213154341695e4, 3, 4, 20, 250, 1.25, 1)],
    [(-0.14874640856724, 3.5, 0.85, 0.3, 0.32, 0.2, 28, 700),
     (0.31806110878444, 3.5, 0.95, 0.3, 0.32, 0.2, 32, 800)])
SPAN_WAGNER = Helmholtz(span_wagner.R, span_wagner.Tc, 1 / span_wagner.Vc, span_wagner.pol,
                        span_wagner.ex, span_wagner.gau, span_wagner.na)
WATER = Fluid(IAPWS95)
CARBON_DIOXIDE = Fluid(SPAN_WAGNER)
K = 273.15


# ---------------------------------------------------------------- figures of the prose
# Each figure is a phrase with its numbers, named, and the documents that carry it:
# (name, documents, text). The documents must hold the text as printed (their line
# breaks count as blanks).
README, GUIDE, ENGINE = 'README.md', 'docs/GUIDE.md', 'docs/ENGINE.md'


def pct(d, signed=True):
    """A deviation in %: three figures from 100 %, two below (one decimal under 10 %,
    two under 1 %)."""
    digits = 0 if abs(d) >= 9.95 else 1 if abs(d) >= 0.995 else 2
    return ('%+.*f %%' if signed else '%.*f %%') % (digits, d if signed else abs(d))


def deg(t):
    return '%g °C' % round(t, 2)


def at(t):
    """A temperature a search found."""
    return '%.4g °C' % t


def mpa(p):
    return '%.4g MPa' % p


def dev(value, reference):
    return (value - reference) / reference * 100


class Deviations:
    """The deviation of a program's value from the reference's at points (T, P) (°C,
    MPa), evaluated over grids: model(T, P) runs the program in the pool, reference(T, P)
    is evaluated here; each point once."""

    def __init__(self, pool, model, reference):
        self.pool, self.model, self.reference = pool, model, reference
        self.known = {}

    def at(self, points):
        """{(T, P): (deviation %, program value, reference value)} of the points; a point
        where the program prints no value has deviation None."""
        new = [p for p in dict.fromkeys(points) if p not in self.known]
        jobs = {p: self.pool.submit(self.model, *p) for p in new}
        for p in new:
            reference = self.reference(*p)
            value = jobs[p].result()
            self.known[p] = (dev(value, reference) if value else None, value, reference)
        return {p: self.known[p] for p in points}

    def extreme(self, temperatures, pressures, key=abs, halvings=8, starts=2):
        """The point of the largest key(deviation) on the grid of the temperatures and
        pressures (sorted lists; a single value for an isotherm or an isobar), refined
        from each of the grid's best local maxima (at most `starts`) by a pattern search:
        the best point so far and its eight neighbours (two on an isotherm or isobar) a
        width away, within the grid's bounds; a better neighbour is taken and the widths
        kept, else the widths are halved, from half the grid's spacing at the start, until
        they have been halved `halvings` times (and at most 60 rounds). Returns (T, P,
        deviation, value, reference, points without a value)."""
        axes = [sorted(temperatures), sorted(pressures)]
        found = self.at([(t, p) for t in axes[0] for p in axes[1]])
        seen = set(found)
        value = lambda p: key(self.known[p][0]) if self.known[p][0] is not None else -math.inf

        def neighbours(p, widths):
            values = [sorted({min(max(x + f * w, axis[0]), axis[-1]) for f in (-1, 0, 1)})
                      for axis, x, w in zip(axes, p, widths)]
            return [(t, q) for t in values[0] for q in values[1]]

        def spacing(axis, x):
            k = axis.index(x)
            return max([axis[j] - axis[j - 1] for j in (k, k + 1) if 0 < j < len(axis)] or [0])

        def on_grid(p):
            i, j = axes[0].index(p[0]), axes[1].index(p[1])
            return [(t, q) for t in axes[0][max(i - 1, 0):i + 2]
                    for q in axes[1][max(j - 1, 0):j + 2]]

        local = [p for p in found if value(p) > -math.inf
                 and all(value(p) >= value(q) for q in on_grid(p))]
        results = []
        for best in sorted(local, key=value, reverse=True)[:starts]:
            widths = [spacing(a, x) / 2 for a, x in zip(axes, best)]
            halved = rounds = 0
            while halved < halvings and rounds < 60:
                rounds += 1
                near = neighbours(best, widths)
                seen.update(self.at(near))
                better = max(near, key=value)
                if value(better) > value(best):
                    best = better
                else:
                    widths = [w / 2 for w in widths]
                    halved += 1
            results.append(best)
        best = max(results, key=value)
        missing = sum(1 for p in seen if self.known[p][0] is None)
        return best + self.known[best] + (missing,)


def volumes(pool, program, fluid):
    """Deviations of the program's stable molar volume of a pure fluid from the reference
    equation's."""
    reference = {'H2O': WATER, 'CO2': CARBON_DIOXIDE}[fluid]
    return Deviations(pool, lambda t, p: measure(program, fluid, ('V', '', t, p))[0],
                      lambda t, p: reference.volume(t + K, p))


def within(fit, text=None):
    """'within X %, S at T and P' of an extreme() result, with a note of states without
    a volume, which no document carries. In a text of its own: %(d)s the deviation as pct()
    prints it, %(d1)s with one decimal, %(T)s, %(P)s (%(P5)s to five figures), the value
    %(v)s (%(v5)s, %(v6)s to five, six figures) and the reference %(r)s (%(r5)s)."""
    t, p, d, value, reference, missing = fit
    note = ' [%d states without a volume]' % missing if missing else ''
    return 'within %s, %s at %s and %s%s' % (pct(d, False), pct(d), at(t), mpa(p), note) \
        if text is None else text % {'d': pct(d), 'T': at(t), 'P': mpa(p),
                                     'v': '%.4g' % value, 'r': '%.4g' % reference,
                                     'd1': '%+.1f %%' % d, 'P5': '%.5g MPa' % p,
                                     'v5': '%.5g' % value, 'v6': '%.6g' % value,
                                     'r5': '%.5g' % reference} + note


def listing(items):
    """'a, b and c'."""
    return ', '.join(items[:-1]) + ' and ' + items[-1] if len(items) > 1 else items[0]


def grid(lo, hi, step):
    n = int(round((hi - lo) / step))
    return [round(lo + step * k, 10) for k in range(n + 1)]


def log_grid(lo, hi, per_decade):
    n = int(round(math.log10(hi / lo) * per_decade))
    return [float('%.4g' % (lo * (hi / lo) ** (k / n))) for k in range(n + 1)]


def homogenisation_pressure(program, composition, t):
    """Ph (MPa) of the program's homogenisation into the liquid at t (°C), None where it
    prints no solution."""
    return measure(program, composition, ('Ph', '', t))[0]


def didad10_figures(pool):
    """Didad10 (Duan, Moller and Weare 1996) against IAPWS-95 and Span-Wagner."""
    water = volumes(pool, 'Didad10', 'H2O')
    co2 = volumes(pool, 'Didad10', 'CO2')
    psat = homogenisation_pressure('Didad10', 'CO2', 25)
    psat_sw = CARBON_DIOXIDE.saturation(25 + K)
    highest = lambda d: d
    lowest = lambda d: -d
    # The searched extremes, each over its grid (°C, MPa), run side by side.
    searches = {
        'co2-liquid-25C': (co2, [25], log_grid(6.5, 500, 6), abs),
        'co2-vapour-25C': (co2, [25], log_grid(0.1, 2, 6), abs),
        'co2-vapour-near-saturation': (co2, [25], grid(2, psat - 1e-4, (psat - 1e-4 - 2) / 8),
                                       lowest),
        'co2-100-800C': (co2, grid(100, 800, 50), log_grid(0.1, 800, 3), abs),
        'co2-near-critical': (co2, [31, 33, 35] + grid(40, 100, 10), grid(5, 20, 1), abs),
        'water-dense': (water, grid(350, 1000, 50), grid(200, 500, 100), abs),
        'water-700C': (water, grid(700, 1000, 100), log_grid(0.1, 1000, 3), abs),
        'steam': (water, grid(300, 1000, 100), log_grid(0.01, 1, 3), abs),
        'water-near-critical': (water, grid(350, 600, 25), grid(15, 100, 5), highest),
        'co2-liquid-for-vapour': (co2, [25], grid(psat, psat_sw, (psat_sw - psat) / 8), lowest),
        'water-500C': (water, [500], grid(15, 100, 5), highest),
        'water-600C': (water, [600], grid(15, 100, 5), highest),
    }
    with concurrent.futures.ThreadPoolExecutor(max_workers=len(searches)) as searching:
        jobs = {k: searching.submit(v[0].extreme, *v[1:]) for k, v in searches.items()}
        fit = {k: job.result() for k, job in jobs.items()}

    # Two extremes lie at a step, where the stable phase changes: the search only comes
    # near them. Their figures are the limits at the step, taken where they exceed what
    # the search found: water's saturated liquid of IAPWS-95 at its vapour pressure
    # against Didad10's vapour there; Didad10's liquid at its own vapour pressure of CO2
    # against Span-Wagner's vapour there.
    def beyond(name, key, t, p, value, reference):
        d = dev(value, reference)
        if key(d) > key(fit[name][2]):
            fit[name] = (t, p, d, value, reference, fit[name][5])
    t = fit['water-near-critical'][0]
    if t + K < IAPWS95.Tc:
        p = WATER.saturation(t + K)
        beyond('water-near-critical', highest, t, p, measure('Didad10', 'H2O', ('V', '', t, p))[0],
               1 / (WATER.saturated_liquid(t + K) * IAPWS95.rhoc))
    roots = [v for v in measure('Didad10', 'CO2', ('V', '', 25, psat))[0::2] if v]
    beyond('co2-liquid-for-vapour', lowest, 25, psat, min(roots),
           CARBON_DIOXIDE.volume(25 + K, psat))
    figures = []
    add = lambda name, docs, text: figures.append(('didad10-' + name, docs, text))

    # The steps of the reference fluid's two coefficient sets at Tr = 154 T / em =
    # 273.15 K, at 20 MPa: CH4 (em 154 K) against Didad19, CO2 (247 K), H2O (510 K).
    for fluid, em in (('CH4', 154.0), ('CO2', 247.0), ('H2O', 510.0)):
        step = 273.15 * em / 154.0 - K
        v1, v2 = (measure('Didad10', fluid, ('V', '', '%.4f' % t, 20))[0]
                  for t in (step - 0.001, step + 0.001))
        if fluid == 'CH4':
            ref = measure('Didad19', 'CH4', ('V', '', '%.4f' % step, 20))[0]
            text = 'CH4 steps at %s from %.4g to %.4g cc/mol (%s; `Didad19`, Setzmann-Wagner, ' \
                   '%.4g)' % (deg(step), v1, v2, pct(dev(v2, v1)), ref)
        elif fluid == 'CO2':
            ref = CARBON_DIOXIDE.volume(step + K, 20)
            text = 'CO2 at %s from %.5g to %.5g cc/mol (%s; Span-Wagner %.5g, so %s below ' \
                   'the step and %s above it)' % (deg(step), v1, v2, pct(dev(v2, v1)), ref,
                                                  pct(dev(v1, ref)), pct(dev(v2, ref)))
        else:
            ref = WATER.volume(step + K, 20)
            text = 'water at %s from %.5g to %.5g cc/mol (%s; IAPWS-95 %.5g)' % (
                deg(step), v1, v2, pct(dev(v2, v1)), ref)
        add('step-' + fluid, [README], text)

    # Where it serves.
    add('co2-liquid-25C', [README], 'as a liquid from 6.5 to 500 MPa (%s)' % within(
        fit['co2-liquid-25C']))
    add('co2-vapour-25C', [README], 'as a vapour up to 2 MPa (%s)' % within(
        fit['co2-vapour-25C']))
    add('co2-100-800C', [README, GUIDE], 'CO2 from 100 to 800 °C up to 800 MPa (%s)' % within(
        fit['co2-100-800C']))
    d, v, r = co2.at([(0, 20)])[(0, 20)]
    add('co2-0C', [README], '%.4g cc/mol at 0 °C and 20 MPa against %.4g, %s' % (v, r, pct(d)))
    add('water-dense', [README, GUIDE], 'dense supercritical water, 200 to 500 MPa from 350 to '
        '1000 °C (%s)' % within(fit['water-dense']))
    add('water-700C', [README, GUIDE], 'water at 700 to 1000 °C at every pressure up to '
        '1000 MPa (%s)' % within(fit['water-700C']))
    add('steam', [README], 'steam at 0.01 to 1 MPa from 300 to 1000 °C (%s)' % within(
        fit['steam']))

    # Where it does not serve.
    for t, p in ((25, 1), (200, 10)):
        d = water.at([(t, p)])[(t, p)][0]
        add('liquid-water-%dC' % t, [README], '%s too %s at %s and %g MPa' % (
            pct(d, False), 'small' if d < 0 else 'large', deg(t), p))
    add('water-near-critical', [README, GUIDE], within(
        fit['water-near-critical'], 'over 350 to 600 °C at 15 to 100 MPa up to %(d1)s: '
        '%(v5)s cc/mol at %(T)s and %(P)s against %(r5)s'))
    for t, p in ((380, 25), (400, 30)):
        d, v, r = water.at([(t, p)])[(t, p)]
        add('water-%dC' % t, [README, GUIDE], '%.4g cc/mol at %s and %g MPa against %.4g, %s' % (
            v, deg(t), p, r, pct(d)))
    for t in (500, 600):
        add('water-%dC-max' % t, [README, GUIDE], within(
            fit['water-%dC' % t], 'up to %(d)s at %(T)s (at %(P)s)'))
    boils = [(t, homogenisation_pressure('Didad10', 'H2O', t), WATER.saturation(t + K))
             for t in (25, 200, 300, 350)]
    add('water-boils', [README, GUIDE], 'its water boils at %s, against %s MPa' % (
        listing(['%.3g MPa at %s' % (p, deg(t)) for t, p, _ in boils]),
        listing(['%.3g' % r for _, _, r in boils])))
    v = water.at([(25, 0.1)])[(25, 0.1)][1]
    add('water-vapour-25C', [README], 'it puts water at 25 °C and 0.1 MPa in the %s' % (
        'vapour' if v > 1 / IAPWS95.rhoc else 'liquid'))
    add('co2-vapour-near-saturation', [README], within(
        fit['co2-vapour-near-saturation'], 'CO2 vapour at 25 °C from 2 MPa to its own vapour '
        'pressure (up to %(d)s: %(v)s cc/mol at %(P)s against %(r)s)'))
    add('co2-liquid-for-vapour', [README, GUIDE], within(
        fit['co2-liquid-for-vapour'], 'between its own vapour pressure at 25 °C, %.4g MPa, and '
        'Span-Wagner\'s, %.4g MPa, a liquid where CO2 is a vapour (up to %%(d1)s: %%(v6)s cc/mol '
        'at %%(P5)s against %%(r5)s)' % (psat, psat_sw)))
    add('co2-near-critical', [README, GUIDE], within(
        fit['co2-near-critical'], 'CO2 near its critical point, from 31 to 100 °C at 5 to '
        '20 MPa, up to %(d)s: %(v)s cc/mol at %(T)s and %(P)s against %(r)s'))
    v, _, second = measure('Didad10', 'CO2', ('V', '', 40, 8.5))
    r = CARBON_DIOXIDE.volume(40 + K, 8.5)
    add('co2-40C', [README], '%s, %.6g at 40 °C and 8.5 MPa against %.5g, %s' % (
        'a single root' if second is None else 'the first of two roots', v, r, pct(dev(v, r))))
    return figures


def one_phase(program, fluid, t):
    """Whether the program refuses the homogenisation of the pure fluid at t (°C) as above
    its model's critical temperature."""
    out = run(program, answers(program, fluid, ('Ph', '', '%.4f' % t)))
    return 'above the critical temperature of the model' in out


def critical_temperature(program, fluid, real):
    """The temperature (°C) up to which the program gives the pure fluid two phases
    (bisection to 0.0005 K on its refusal, between 5 K below the real critical
    temperature and 80 K above it)."""
    lo, hi = real - 5, real + 80
    while hi - lo > 0.0005:
        mid = 0.5 * (lo + hi)
        if one_phase(program, fluid, mid):
            hi = mid
        else:
            lo = mid
    return lo, hi


def critical_figures():
    real = {'CO2': SPAN_WAGNER.Tc - K, 'H2O': IAPWS95.Tc - K}
    cases = [(p, f) for f in ('CO2', 'H2O') for p in ('Didad10', 'Didad9', 'Didad6')]
    with concurrent.futures.ThreadPoolExecutor(max_workers=len(cases) + 1) as pool:
        jobs = {c: pool.submit(critical_temperature, c[0], c[1], real[c[1]]) for c in cases}
        didad4 = critical_temperature('Didad4', 'CO2', real['CO2'])
        tc = {c: jobs[c].result()[0] for c in cases}
    pc = homogenisation_pressure('Didad4', 'CO2', '%.4f' % didad4[0])
    return [
        ('geofluid-critical-temperatures', [README, GUIDE],
         'CO2 up to %.2f °C in `Didad10`, %.2f °C in `Didad9` and %.2f °C in `Didad6` '
         '(%.2f °C in nature), water up to %.2f, %.2f and %.2f °C (%.2f °C in nature)' % (
             tc[('Didad10', 'CO2')], tc[('Didad9', 'CO2')], tc[('Didad6', 'CO2')], real['CO2'],
             tc[('Didad10', 'H2O')], tc[('Didad9', 'H2O')], tc[('Didad6', 'H2O')],
             real['H2O'])),
        ('didad4-critical-point', [README],
         'its pure CO2 splits into liquid and vapour up to %.2f °C: the model\'s critical '
         'point is %.2f K, %.3g MPa' % (didad4[0], didad4[0] + K, pc))]


def mixture_figures(pool):
    """The H2O-CO2 figures of the guide's choice of a program."""
    figures = []
    add = lambda name, docs, text: figures.append((name, docs, text))
    head = {'Didad9': ['%s', '%s', '0', '0'], 'Didad10': ['%s', '%s'] + ['0'] * 6,
            'Didad6': ['%s', '%s', '0'], 'Didad4': ['%s', '%s'] + ['0'] * 8,
            'Vivor3': ['%s', '%s'] + ['0'] * 8, 'Didad7': ['%s', '%s'] + ['0'] * 8,
            'Didad2': ['%s', '%s'] + ['0'] * 8, 'Didad11': ['%s', '%s', '0', '0'],
            'Didad8': ['1', '%s'] + ['0'] * 8 + ['%s'], 'Didad15': ['1', '%s', '%s']}

    def composition(program, x_co2):
        order = (x_co2, 1 - x_co2) if program in ('Didad8', 'Didad15') else (1 - x_co2, x_co2)
        values = iter('%g' % x for x in order)
        return [next(values) if a == '%s' else a for a in head[program]]

    def ph(program, x_co2, t):
        return pool.submit(homogenisation_pressure, program, composition(program, x_co2), t)

    text = lambda p: 'no solution' if p is None else '%.4g MPa' % p
    jobs = {(p, t): ph(p, 0.1, t) for p in ('Didad9', 'Didad10', 'Didad6') for t in (250, 350)}
    r = {k: j.result() for k, j in jobs.items()}
    add('h2o-co2-homogenisation-250C', [GUIDE], 'at 250 °C gives %s in `Didad9`, %s in '
        '`Didad10` and %s in `Didad6`' % tuple(text(r[(p, 250)]) for p in
                                               ('Didad9', 'Didad10', 'Didad6')))
    add('h2o-co2-homogenisation-350C', [GUIDE], 'at 350 °C %s, %s and %s MPa' % tuple(
        text(r[(p, 350)]).replace(' MPa', '') for p in ('Didad9', 'Didad10', 'Didad6')))

    # The models' water boiling, against IAPWS-95.
    psat = lambda t, p: WATER.saturation(t + K)
    boil = {p: Deviations(pool, lambda t, _, p=p: homogenisation_pressure(p, 'H2O', t), psat)
            for p in ('Didad9', 'Didad6', 'Didad10')}
    fixed = {p: boil[p].at([(250, 0), (350, 0)]) for p in boil}
    fit = boil['Didad9'].extreme(grid(200, 350, 10), [0])
    add('didad9-water-boils', [GUIDE], 'within %s of its true vapour pressure from 200 to '
        '350 °C (%s at %s; %.4g MPa at 250 °C, %.4g MPa at 350 °C; IAPWS-95: %.4g and '
        '%.4g MPa)' % (pct(fit[2], False), pct(fit[2]), at(fit[0]), fixed['Didad9'][(250, 0)][1],
                       fixed['Didad9'][(350, 0)][1], fixed['Didad9'][(250, 0)][2],
                       fixed['Didad9'][(350, 0)][2]))
    lows = sorted({pct(-fixed['Didad6'][k][0], False) for k in fixed['Didad6']})
    add('didad6-water-boils', [GUIDE], '`Didad6`\'s %s low (%.4g and %.4g MPa)' % (
        ' to '.join(x.replace(' %', '') for x in lows) + ' %', fixed['Didad6'][(250, 0)][1],
        fixed['Didad6'][(350, 0)][1]))
    add('didad10-water-boils-times', [GUIDE], '`Didad10`\'s %.2g and %.2g times too high '
        '(%.4g and %.4g MPa)' % tuple(
            [fixed['Didad10'][k][1] / fixed['Didad10'][k][2] for k in ((250, 0), (350, 0))]
            + [fixed['Didad10'][k][1] for k in ((250, 0), (350, 0))]))

    # Dissolved CO2 at 25 °C.
    bubble9, bubble10, water10 = (ph('Didad9', 0.005, 25), ph('Didad10', 0.005, 25),
                                  pool.submit(homogenisation_pressure, 'Didad10', 'H2O', 25))
    add('didad9-bubble-25C', [GUIDE], 'puts the bubble pressure of x(CO2) = 0.005 at 25 °C '
        'at %.4g MPa' % bubble9.result())
    add('didad10-bubble-25C', [GUIDE], '`Didad10`\'s %.3g MPa is its water\'s vapour '
        'pressure alone (%.3g MPa)' % (bubble10.result(), water10.result()))

    # x(CO2) = 0.1 at 400 °C and 100 MPa.
    def spread(programs):
        jobs = [pool.submit(measure, p, composition(p, 0.1), ('V', '', 400, 100))
                for p in programs]
        v = [j.result()[0] for j in jobs]
        return '%.1f to %.1f cc/mol' % (min(v), max(v))
    add('h2o-co2-volumes', [GUIDE], 'the cubic programs give %s, the geofluid programs '
        '(`Didad9`, `Didad10`, `Didad6`, `Didad8`, `Didad15`) %s' % (
            spread(['Didad4', 'Vivor3', 'Didad7', 'Didad11', 'Didad2']),
            spread(['Didad9', 'Didad10', 'Didad6', 'Didad8', 'Didad15'])))
    return figures


def span(values):
    """'A to B %' of the deviations' magnitudes, as pct() prints them."""
    lo, hi = (pct(min(abs(v) for v in values), False), pct(max(abs(v) for v in values), False))
    return lo if lo == hi else '%s to %s' % (lo.replace(' %', ''), hi)


def table_figures():
    """The figures of the prose about the tables, from the tables' values and IAPWS-95."""
    figures = []
    add = lambda name, docs, text: figures.append((name, docs, text))
    d = lambda f, p, s: dev(*MEASURED[(f, p, s)]) if MEASURED[(f, p, s)][0] else None
    h2o, co2, ch4 = STATES['H2O'], STATES['CO2'], STATES['CH4']

    # The water reference Dazaz14 against IAPWS-95.
    hgk = {s: MEASURED[('H2O', 'Didad9', s)][1] for s in h2o}
    volume = {s: dev(hgk[s], WATER.volume(s[2] + K, s[3])) for s in h2o if s[0] == 'V'}
    worst = max(volume, key=lambda s: abs(volume[s]))
    boiling = max(abs(dev(hgk[s], WATER.saturation(s[2] + K))) for s in h2o if s[0] == 'Ph')
    add('dazaz14-iapws95', [GUIDE], 'its molar volumes lie within %s of IAPWS-95 (%s at %s and '
        '%g MPa) and its vapour pressures within %s' % (
            pct(volume[worst], False), pct(volume[worst]), deg(worst[2]), worst[3],
            pct(boiling, False)))
    isochore = {}
    for th, t in ISOCHORES:
        mine = ISOCHORE_MEASURED[('Dazaz14', 0, th, t)]
        if mine is not None:
            isochore[(th, t)] = dev(mine, IAPWS95.pressure(t + K, WATER.saturated_liquid(th + K)))
    worst = max(isochore, key=lambda k: abs(isochore[k]))
    add('dazaz14-isochores', [GUIDE], 'within %s of the same construction with IAPWS-95: %s '
        'for Th %d °C at %d °C, within %s from Th 300 °C' % (
            pct(isochore[worst], False), pct(isochore[worst]), worst[0], worst[1],
            pct(max(abs(v) for k, v in isochore.items() if k[0] >= 300), False)))

    # The prose under the three tables.
    ratio = lambda p: MEASURED[('H2O', p, h2o[2])][0] / MEASURED[('H2O', p, h2o[2])][1]
    add('didad9-boils-25C', [GUIDE], '`Didad9`\'s water boils at 25 °C at %.0f times the true '
        'vapour pressure' % ratio('Didad9'))
    add('didad10-boils-25C', [GUIDE], 'puts water\'s vapour pressure %.3g times too high at '
        '25 °C' % ratio('Didad10'))
    large = [d('H2O', 'Didad10', s) for s in h2o if s[0] == 'V' and abs(d('H2O', 'Didad10', s)) >= 10]
    add('didad10-table-times', [GUIDE], '"x %.3g": the value is %.3g times the reference' % (
        ratio('Didad10'), ratio('Didad10')))
    add('didad12-table-water', [GUIDE], 'Water in `Didad12` is the Haar-Gallagher-Kell equation '
        'itself (%s)' % pct(max(abs(d('H2O', 'Didad12', s)) for s in h2o
                                if MEASURED[('H2O', 'Didad12', s)][0]), False))
    add('didad10-table-water', [GUIDE], 'by far more than the table\'s %s' % span(large))
    add('didad10-table-co2', [GUIDE], 'serves CO2 within %s at these states' % pct(
        max(abs(d('CO2', 'Didad10', s)) for s in co2), False))
    small = [d('CH4', 'Didad4', s) for s in ch4 if s[1] == 'liquid' or s[0] == 'V' and s[3] >= 100]
    small += [d('CO2', 'Didad4', s) for s in co2 if s[0] == 'V' and s[3] >= 100]
    add('didad4-table', [GUIDE], 'a molar volume %s too small' % span(small))
    cubic = ['Didad4', 'Vivor3', 'Didad7', 'Didad11', 'Didad2']
    dense = [d('H2O', p, s) for p in cubic for s in h2o if s[1] in ('liquid', 'fluid')]
    at400 = [d('H2O', p, ('V', 'fluid', 400, 100)) for p in cubic]
    def squeezed(program):
        # The first molar volume printed for water at 25 °C and 1e9 MPa, if any.
        out = run(program, answers(program, 'H2O', ('V', '', 25, '1e9')))
        found = VOLUME_LINE.search(out[out.find('Pressure (MPa) = 1e9'):])
        return found and float(found.group(1)) > 0
    add('cubic-1e9-MPa', [GUIDE], '(%s give water a molar volume even at 1e9 MPa)' % listing(
        ['`%s`' % p for p in ('Didad4', 'Vivor3', 'Didad2', 'Didad11', 'Didad7') if squeezed(p)]))
    add('cubic-table-water', [GUIDE], 'make water %s too voluminous wherever it is liquid or '
        'dense (%s to %s at 400 °C and 100 MPa)' % (span(dense), pct(min(at400)), pct(max(at400))))

    # The isochore table.
    iso = ISOCHORE_MEASURED
    rel = lambda p, th, t: dev(iso[(p, 0, th, t)], iso[('Dazaz14', 0, th, t)])
    rows = [r for r in ISOCHORES if iso[('Dazaz14', 0) + r] is not None]
    add('vivor32-isochores-low', [GUIDE], 'its isochores of Th 300 °C and above lie %s low for '
        'water' % span([rel('Vivor32', *r) for r in rows if r[0] >= 300]))
    add('vivor38-isochores-high', [GUIDE], 'for water at Th 100 °C it is %s high' % span(
        [rel('Vivor38', *r) for r in rows if r[0] == 100]))
    add('vivor38-isochores-use', [GUIDE], 'from 300 °C with Th from 200 °C (within %s of '
        'water)' % pct(max(abs(rel('Vivor38', *r)) for r in rows if r[0] >= 200 and r[1] >= 300),
                       False))
    add('vivor32-isochores-use', [GUIDE], 'within %s of water for Th 100 to 200 °C' % pct(
        max(abs(rel('Vivor32', *r)) for r in rows if r[0] <= 200), False))
    apart = lambda r, x: (max(iso[('Vivor32', x) + r], iso[('Vivor38', x) + r])
                          / min(iso[('Vivor32', x) + r], iso[('Vivor38', x) + r]) - 1) * 100
    add('isochores-salt', [GUIDE], 'the two agree within %s from Th 200 °C and differ by up '
        'to %s at Th 100 °C' % tuple(pct(max(apart(r, x) for r in ISOCHORES for x in (10, 20)
                                             if keep(r[0])), False)
                                     for keep in (lambda th: th >= 200, lambda th: th == 100)))
    return figures


def isochore_start_figures():
    """Where the isochores of Vivor32 and Vivor38 start."""
    out = run('Vivor32', isochore_answers('Vivor32', 0, 350, 400))
    three = re.search(r'Three-phase curve Pressure \(Ph\) = ' + NUMBER, out).group(1)
    starts = []
    for x in SALINITIES:
        out = run('Vivor38', isochore_answers('Vivor38', x, 300, 400))
        starts.append(re.search(r'Homogenisation pressure = ' + NUMBER, out).group(1))
    common = starts[0] if len(set(starts)) == 1 else '/'.join(starts)
    return [('vivor32-start', [GUIDE], '(%s MPa for water at Th 350 °C, whose vapour pressure '
             'is %.4g MPa)' % (three, WATER.saturation(350 + K))),
            ('vivor38-start', [GUIDE], '(%s MPa at Th 300 °C for 0, 10 and 20 mass%%; water: '
             '%.4g MPa)' % (common, WATER.saturation(300 + K)))]


def engine_figures(pool):
    """The engine notes' examples of first temperatures: the dew point of CH4-C2H6 0.7/0.3
    on Soave at 6.9493 MPa, the bubble point of H2O-CO2-CH4 0.9/0.05/0.05 on Duan 1992 at
    200 MPa."""
    def th(t0):
        out = run('Vivor3', ['0', '0', '0.7', '0', '0.3', '0', '0', '0', '0', '0', '6', '1',
                             '6.9493', str(t0), '0', 'n'])
        found = re.search(r'Th = ' + NUMBER + ' K', out)
        return found.group(1) if found else 'no result'
    firsts = grid(-150, 0, 2)
    results = dict(zip(firsts, pool.map(th, firsts)))
    counts = {}
    for t0 in firsts:
        counts[results[t0]] = counts.get(results[t0], 0) + 1
    def th9(t0):
        out = run('Didad9', ['0.9', '0.05', '0.05', '0', '6', '1', '200', str(t0), '1', 'n'])
        found = re.search(r'Th = ' + NUMBER + ' K', out)
        return found.group(1) if found else 'no result'
    ladder = {t0: pool.submit(th9, t0) for t0 in (0, 50, 250)}
    by_result = {}
    for t0 in (-150, -120, -100, -56, -50):
        by_result.setdefault(results[t0], []).append('%d' % t0)
    crossings = sorted((k for k in counts if k != 'no result'), key=float)
    apart = ('dew points, mode 0, at %s K): ' % ' and '.join(crossings),
             'the nearer crossing, %.1f K from the other' % (float(crossings[-1])
                                                             - float(crossings[0])))
    return [('vivor3-crossings', [ENGINE], apart[0]), ('vivor3-crossings-apart', [ENGINE], apart[1]),
            ('vivor3-example', [GUIDE], '%s K from -40 °C, %s K from -56 °C' % (
                results[-40], results[-56])),
            ('vivor3-first-temperatures', [ENGINE], 'from first temperatures of -150 to 0 C in '
             'steps of 2 K it gives %s (%s)' % (
                 listing(['%s K from %d' % (k, counts[k]) for k in sorted(counts)]),
                 ', '.join('%s K from %s C' % (k, listing(v)) for k, v in sorted(by_result.items())))),
            ('didad9-other-branch', [ENGINE], 'H2O-CO2-CH4 0.9/0.05/0.05 on Duan 1992 into the '
             'liquid (mode 1) at 200 MPa gives %s' % '; '.join(
                 '%s K from %s C' % (k, listing(['%d' % t for t in ladder
                                                 if ladder[t].result() == k]))
                 for k in sorted({j.result() for j in ladder.values()})))]


def fugacity_coefficient(eq, T, d):
    """phi of a Helmholtz equation at T (K) and reduced density d: ln phi = phi_r + Z - 1
    - ln Z."""
    t = eq.Tc / T
    z = 1 + d * eq.dphir(d, t)
    return math.exp(eq.phir(d, t).real + z - 1 - math.log(z))


def henry_figures():
    """Henry's law for x(CO2) = 0.005 dissolved in water at 25 °C, beside the bubble
    pressures of Didad9 and Didad10: with the Henry's constant 162 MPa of Carroll, Slupsky
    and Mather (1991) the fugacity H x, the pressure of CO2 with that fugacity by
    Span-Wagner, and water's vapour pressure by IAPWS-95 added; with Sander's (2015) kH =
    3.3e-4 mol/(m3 Pa) the partial pressure c / kH, c the molality times water's density."""
    x, T = 0.005, 25 + K
    fugacity = 162 * x
    co2 = math.exp(_solve(lambda y: math.log(math.exp(y) * fugacity_coefficient(
        SPAN_WAGNER, T, CARBON_DIOXIDE.density(T, math.exp(y))) / fugacity),
        math.log(fugacity), math.log(2 * fugacity)))
    water = WATER.saturation(T)
    molality = x / ((1 - x) * 18.015268e-3)
    density = 18.015268e-3 / (WATER.volume(T, 0.101325) * 1e-6)   # kg/m3
    sander = molality * density / 3.3e-4 / 1e6
    return [('henry-co2-25C', [GUIDE], 'Henry\'s law gives about %.2f MPa: %.2f MPa of CO2 '
             'fugacity with the Henry\'s constant 162 MPa of Carroll, Slupsky and Mather (1991, '
             'J Phys Chem Ref Data 20:1201-1209), which is %.3f MPa of CO2 by Span-Wagner, and '
             'water adds %.3f MPa (%.2f MPa of CO2 with kH(CO2) = 3.3e-4 mol/(m3 Pa) at 25 °C, '
             'the value of Sander\'s compilation, Sander 2015, Atmos Chem Phys 15:4399-4981)'
             % (co2 + water, fugacity, co2, water, sander))]


def omega_figures():
    """Didad4's constants against Peng and Robinson's: theirs are A and B at the critical
    point, where Z^3 - (1 - B) Z^2 + (A - 3B^2 - 2B) Z - (AB - B^2 - B^3) = (Z - Zc)^3,
    found here by bisection on B."""
    def cubic(b):
        zc = (1 - b) / 3
        a = 3 * zc ** 2 + 3 * b ** 2 + 2 * b
        return a, zc ** 3 - (a * b - b * b - b ** 3)
    lo, hi = 0.01, 0.2
    while hi - lo > 1e-15:
        mid = 0.5 * (lo + hi)
        if (cubic(mid)[1] < 0) == (cubic(lo)[1] < 0):
            lo = mid
        else:
            hi = mid
    omega_a, omega_b = (1 + math.sqrt(3)) / 6, math.sqrt(3) / 3 - 0.5
    published_a, published_b = cubic(lo)[0], lo
    return [('didad4-omega', [README], 'Omega a = (1+√3)/6 = %.5f and Omega b = √3/3 - 1/2 = '
             '%.5f (slightly %s the published %.5f and %.5f)' % (
                 omega_a, omega_b, 'below' if omega_a < published_a and omega_b < published_b
                 else 'off', published_a, published_b))]


# Sterner, Hall and Bodnar (1988): halite liquidus of H2O-NaCl, mass% NaCl in t / 100 °C.
STERNER_HALITE = [26.242, 0.4928, 1.42, -0.223, 0.04129, 0.006295, -0.001967, 0.0001112]


def sterner_halite(t):
    return sum(c * (t / 100) ** k for k, c in enumerate(STERNER_HALITE))


def melting(program, phases, t):
    """The output of the salinity program for H2O-NaCl, the salinity from the final
    melting of the phase ('y' among the phases' answers) at t °C."""
    return run(program, ['1', '1'] + phases + ['%g' % t])


HALITE = ['n', 'n', 'y']
SALINITY_LINE = re.compile(NUMBER + ' mass% NaCl')


def salt_figures(pool):
    """Vaze1e's molten halite and its Oakes density of a dilute solution; Vaze2e's halite
    (Naden) against Sterner et al. (1988), evaluated here."""
    limits = re.search(r'Limits: \+?' + NUMBER + ' to ' + NUMBER, melting('Vaze1e', HALITE, 100))
    top = float(limits.group(2))
    molten = re.search(r'NaCl: ' + NUMBER + ' mass%', melting('Vaze1e', HALITE, top)).group(1)
    dilute = melting('Vaze1e', ['y', 'n', 'n'], -0.1)
    oakes = re.search(r'Oakes et al\. \(1990\)\tNaCl: ' + NUMBER, dilute).group(1)
    density = re.search(r'Density aqueous solution = ' + NUMBER, dilute).group(1)
    water = 18.015268 / WATER.volume(25 + K, 0.101325)
    temperatures = [0.1] + grid(5, 500, 5)
    naden = dict(zip(temperatures, pool.map(
        lambda t: float(SALINITY_LINE.search(melting('Vaze2e', HALITE, t)).group(1)),
        temperatures)))
    below = [sterner_halite(t) - naden[t] for t in temperatures]
    lowest = min((t for t in temperatures if t <= 100), key=lambda t: naden[t])
    vaze1e = re.search(r'NaCl: ' + NUMBER + ' mass%', melting('Vaze1e', HALITE, 100)).group(1)
    return [('vaze1e-molten-halite', [GUIDE], 'at %g °C `Vaze1e` gives %s mass%% NaCl' % (
                top, molten)),
            ('vaze1e-oakes-density', [GUIDE], '`1 1 y n n -0.1` (%.2f mass%% NaCl) prints %s '
             'g/cc, %.4f g/cc above pure water\'s %.5f g/cc' % (
                 float(oakes), density, float(density) - water, water)),
            ('vaze2e-halite', [GUIDE], 'lies %.2f to %.1f mass%% below Sterner et al. (1988) '
             'from 0.1 to 500 °C and falls from %.2f mass%% at 0.1 °C to %.2f mass%% at about '
             '%g °C (`1 1 n n y 100`: %s mass%% against `Vaze1e`\'s %s, which is Sterner et '
             'al.\'s %.4f)' % (min(below), max(below), naden[0.1], naden[lowest], lowest,
                               '%g' % naden[100], vaze1e, sterner_halite(100)))]


# The guide's examples: the program, its answers, the output line from which the example
# shows the result, and the documents. Every line from there on that holds a digit (but
# the engine's list of iterations) is a figure.
EXAMPLES = [
    ('Didad18', ['1', 'n', '20', '6'], 'Temperature (', [GUIDE]),
    ('Didad4', ['0', '0.9', '0.1'] + ['0'] * 7 + ['6', '1', '5', '-10', '1', 'n'],
     'Result of Liquid-Vapour', [GUIDE]),
    ('Vaze1e', ['1', '1', 'y', 'n', 'n', '-10'], 'Limits:', [GUIDE]),
]
# Single lines the guide quotes: the program, its answers, the line's pattern.
QUOTED = [
    ('Didad13', ['1', 'n', '300', '50'], r'Calculated Molar Volume = \S+ cc/mol'),
    ('Didad13', ['1', 'n', '300', '50'], r'Warning: no molar volume, .*'),
    ('Didad18', ['3', 'n', '6', '10'], r'Calculated Temperature = \S+ K'),
]


def example_figures():
    figures = []
    for program, lines, start, docs in EXAMPLES:
        out = run(program, lines)
        shown = out[out.rfind(start):]
        for k, line in enumerate(l for l in shown.splitlines()
                                 if re.search(r'\d', l) and 'Iteration number' not in l):
            figures.append(('example-%s-%d' % (program, k + 1), docs, ' '.join(line.split())))
        if program == 'Didad4':
            found = re.search(r'Temperature = \S+ K, ' + NUMBER + r' .C\s+Pressure = ' + NUMBER,
                              shown)
            figures.append(('example-Didad4-rounded', docs, 'at %.2f °C and %s MPa: equal '
                            'fugacities' % (float(found.group(1)), found.group(2))))
    for k, (program, lines, pattern) in enumerate(QUOTED):
        found = re.search(pattern, run(program, lines))
        figures.append(('quoted-%s-%d' % (program, k + 1), [GUIDE],
                        found.group(0).strip() if found else 'no line ' + pattern))
    figures.append(('co2-vapour-pressure-20C', [GUIDE], 'above CO2\'s vapour pressure at 20 °C '
                    '(%.4g MPa)' % CARBON_DIOXIDE.saturation(20 + K)))
    return figures


def main():
    with concurrent.futures.ThreadPoolExecutor(max_workers=8) as pool, \
            concurrent.futures.ThreadPoolExecutor(max_workers=4) as groups:
        # The bisections for the critical temperatures, one program run at a time each,
        # go on beside everything else.
        critical = groups.submit(critical_figures)
        parts = [table(f, pool) for f in ('H2O', 'CO2', 'CH4')] + [isochore_table(pool)]
        print('\n\n'.join(parts))
        jobs = [groups.submit(f, pool) for f in (didad10_figures, mixture_figures,
                                                  engine_figures)]
        figures = (table_figures() + isochore_start_figures() + example_figures()
                   + henry_figures() + omega_figures() + salt_figures(pool)
                   + [f for job in jobs for f in job.result()] + critical.result())
    print('\nFigures of the prose: each line "figure NAME [DOCUMENTS]: TEXT"; each document '
          'holds TEXT, its line breaks read as blanks.')
    for name, docs, text in sorted(figures):
        print('figure %s [%s]: %s' % (name, ', '.join(docs), text))


if __name__ == '__main__':
    main()
