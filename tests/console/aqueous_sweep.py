#!/usr/bin/env python3
# usage: tests/console/aqueous_sweep.py build/bin
"""Sweep of the aqueous programs (Vivor38, Vivor32, Vaze1e to Vaze5e, Riro4z) over grids of
salinities, temperatures (the ends of each field included) and bad inputs: every printed value
that no state has (a density above 2.2 g/cc or not positive, a negative pressure or temperature in K, a mass% above
100 or negative, a non-finite number) must carry a Warning, ERROR or No solution line next
to it (the line itself or the next non-empty line)."""
import itertools, re, subprocess, sys
B = sys.argv[1]
bad = []
num = r'(-?[0-9.]+(?:e[+-]?[0-9]+)?|nan|inf|-nan|-inf)'
def run(prog, answers):
    out = subprocess.run([f"{B}/{prog}"], input=answers.encode(), capture_output=True, timeout=30).stdout.decode('latin-1')
    lines = [l for l in out.split('\n')]
    for i, l in enumerate(lines):
        nxt = next((x for x in lines[i+1:] if x.strip()), '')
        flagged = 'Warning' in nxt or 'ERROR' in nxt or 'Warning' in l or 'No solution' in l or 'Error' in l
        problems = []
        if re.search(r'\b(nan|inf)\b', l): problems.append('nonfinite')
        for m in re.finditer(num + r' g/cc', l):
            v = float(m.group(1));
            if not (0 < v <= 2.2): problems.append('density')
        for m in re.finditer(num + r' mass%', l):
            v = float(m.group(1))
            if not (0 <= v <= 100): problems.append('mass%')
        for m in re.finditer(r'[Pp]ressure[^=]*= ' + num + ' MPa', l):
            if float(m.group(1)) < 0: problems.append('negative P')
        for m in re.finditer(num + r' K\b', l):
            if float(m.group(1)) <= 0: problems.append('T<=0K')
        for m in re.finditer(num + ' MPa', l):
            if float(m.group(1)) < 0 and 'negative P' not in problems: problems.append('negative P')
        if problems and not flagged:
            bad.append((prog, answers.replace('\n', ' '), l, problems))
n = 0
# Vivor38: salinity entries x procedures x temperatures
sal = ['0\n', '1\n0\n0\n0\n', '1\n10\n0\n0\n', '1\n25\n0\n0\n', '1\n40\n30\n0\n', '1\n99\n0\n0\n', '1\n0\n0\n99\n',
       '2\n1\n1\n1\n', '2\n6\n0\n0\n', '2\n0\n0\n3\n', '2\n1e6\n0\n0\n', '3\n0.5\n0.3\n0.1\n0.1\n', '3\n1e-9\n1\n0\n0\n']
ths = ['-273', '-100', '0', '100', '200', '300', '374', '450', '500', '700', '1000', '1e300']
for s, th in itertools.product(sal, ths):
    for proc in ['1\nn\n{th}\n', '2\nn\n{th}\n{t}\n', '3\nn\n{th}\n{p}\n', '4\nn\n1\n{d}\n', '4\nn\n2\n{v}\n']:
        for t, p, d, v in [('400', '100', '0.9', '20'), ('150', '1e6', '25', '1e-3'), ('1e300', '-5', '1e-9', '1e9')]:
            run('Vivor38', s + proc.format(th=th, t=t, p=p, d=d, v=v)); n += 1
# Vivor32
sal32 = ['1\n', '2\n10\n', '2\n25\n', '2\n38.16\n', '2\n60\n', '2\n99.9\n', '3\n5\n', '4\n0.3\n', '4\n0.999\n']
for s in sal32:
    run('Vivor32', s + '1\n'); n += 1
    for th, t in [('100', '150'), ('300', '400'), ('-2', '10'), ('500', '900'), ('400', '1e300')]:
        run('Vivor32', s + f'2\nn\n{th}\n{t}\n'); n += 1
        run('Vivor32', s + f'2\nn\n2\n{th}\n{th}\n{t}\n'); n += 1
        run('Vivor32', s + f'2\nn\n1\n{th}\n{t}\n'); n += 1
    for t, p in [('300', '100'), ('500', '300'), ('200', '1000'), ('800', '10'), ('1e300', '1'), ('400', '-10')]:
        run('Vivor32', s + f'3\n{t}\n{p}\n'); n += 1
# Vaze1e procedure 1 and 2
temps = ['-300', '-60', '-52', '-50.4', '-22.9', '-21.2', '-10.7', '-5', '-2.3', '0', '0.05', '0.1', '25', '300', '770', '770.5', '800.5', '801', '801.01', '1000']
for sysn in ['1', '2', '3', '4', '5']:
    for ph in ['y\nn\nn\n', 'n\ny\nn\n', 'n\nn\ny\n', 'y\n', 'n\ny\n', 'y\nn\n', 'y\nn\nn\nn\n']:
        for t in temps:
            run('Vaze1e', f'{sysn}\n1\n{ph}{t}\n{t}\n1\n0.5\n'); n += 1
    for unit in ['1', '2']:
        for w in ['0', '1', '10', '23.2', '26.3', '30', '60', '99.99', '1e6']:
            for field in ['1', '2', '3', '4', '5']:
                run('Vaze1e', f'{sysn}\n2\n{unit}\n{w}\n{w}\n{w}\n{field}\n'); n += 1
for prog in ['Vaze2e']:
    for sysn in ['1', '2', '3', '4']:
        for ph in ['y\nn\nn\n', 'n\ny\nn\n', 'n\nn\ny\n', 'y\n', 'y\nn\n']:
            for t in temps:
                run(prog, f'{sysn}\n1\n{ph}{t}\n{t}\n1\n0.5\n'); n += 1
        for unit in ['1', '2']:
            for w in ['0', '10', '26.3', '60', '99.99', '1e6']:
                for field in ['1', '2', '3', '4', '5']:
                    run(prog, f'{sysn}\n2\n{unit}\n{w}\n{w}\n{field}\n'); n += 1
for prog, systems in [('Vaze3e', ['1', '2', '3']), ('Riro4z', ['1', '2']), ('Vaze5e', [''])]:
    for sysn in systems:
        for t in temps + ['-35.24', '-33.02', '-1e300']:
            for proc in ['1', '2']:
                pre = f'{sysn}\n' if sysn else ''
                run(prog, f'{pre}{proc}\n1\n{t}\n{t}\n0.5\n'); n += 1
                run(prog, f'{pre}{proc}\n2\n{t}\n{t}\n0.5\n'); n += 1
print(n, 'runs,', len(bad), 'unflagged')
seen = {}
for b in bad:
    seen.setdefault((b[0], b[2].split("=")[0][:40], tuple(b[3])), []).append(b)
for k, v in seen.items(): print(len(v), v[0])
