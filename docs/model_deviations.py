#!/usr/bin/env python3
"""Measured deviations of the ROZIZI equations of state from the reference equations.

Runs the built programs with answer files (one answer a line, as at the console),
reads the molar volume, the homogenisation pressure or the isochore pressure they
print, and prints the markdown tables "Which model to trust where" of docs/GUIDE.md:
the deviation (model - reference) / reference x 100 % of each program at a few typical
fluid-inclusion states, and the isochore pressures of the H2O-NaCl programs.

References, run the same way:
  water  Dazaz14 (Haar, Gallagher and Kell 1984; against IAPWS-95 over the states of
         the water table within 0.18 % in molar volume (-0.18 % at 400 °C and 300 MPa)
         and 0.08 % in vapour pressure; on the isochores of the H2O-NaCl table within
         1.6 % in pressure (-1.6 % for Th 100 °C at 300 °C))
  CO2    Didad18 (Span and Wagner 1996)
  CH4    Didad19 (Setzmann and Wagner 1991)
The isochore of pure water with homogenisation temperature Th is the reference's
liquid molar volume at homogenisation (Vh at Th); its pressure at T is the reference's
pressure at that volume and T. No reference covers the salt solutions: at 10 and
20 mass% NaCl the table gives the pressures the two programs print.

A value the program follows with its range warning is marked "out of range"; a
state where it prints no value, a "Warning: no ..." line, an "ERROR" or "No solution"
line gives "no result".

Usage:  python3 docs/model_deviations.py [build/bin]
Standard library only. Each program run is bounded by 300 s of CPU time (only a hang
reaches it) and exits by itself at the end of its answers.
"""

import concurrent.futures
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
        cells = []
        for p, x in columns:
            value, note = jobs[(p, x, th, t)].result()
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


def main():
    with concurrent.futures.ThreadPoolExecutor(max_workers=8) as pool:
        parts = [table(f, pool) for f in ('H2O', 'CO2', 'CH4')] + [isochore_table(pool)]
    print('\n\n'.join(parts))


if __name__ == '__main__':
    main()
