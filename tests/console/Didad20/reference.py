#!/usr/bin/env python3
"""Expected transcripts of Didad19 (CH4), Didad20 (C2H6) and Didad22 (N2),
independent of the programs.

The dialogue texts are written out below line by line. Every number in them
comes from the published equations evaluated here from their coefficients
alone (analytic derivatives of the reduced Helmholtz energy written afresh;
the nitrogen ideal-gas part by numerical integration of its heat-capacity
equation), the states of the fluid found on the branches of the isotherm by
scanning and bisection, saturation by equal fugacities. Numbers are printed as the programs print
them: six significant digits.

Cases that run the core's liquid-vapour engine (homogenisation and the
liquid-vapour split) keep the engine's own block (its iteration count, table
and checks) as the engine prints it; this script takes that block from the
case file and checks the pressure, temperature and both phase volumes in it
against saturation() below.

    python3 reference.py          compare the generated cases with the files
    python3 reference.py --write  rewrite them
"""
import math, os, re, sys

HERE = os.path.dirname(os.path.abspath(__file__))
CONSOLE = os.path.dirname(HERE)
sys.path.insert(0, CONSOLE)
from isotherm_branches import branches, crossings
DEG = '\xb0'

# ---------------------------------------------------------------- equations

class Fluid:
    pass

def methane():
    f = Fluid()
    f.name = 'CH4'; f.R = 8.31451; f.Tc = 190.564; f.M = 12.011 + 4 * 1.00794
    f.Vc = 1000 * f.M / 162.66
    a = [9.91243972, -6.33270087, 3.0016, 0.008449, 4.6942, 3.4865, 1.6572, 1.4115]
    th = [3.4004323, 10.26951575, 20.43932747, 29.93744884, 79.13351945]
    def ideal(tau, delta):
        p = math.log(delta) + a[0] + a[1] * tau + a[2] * math.log(tau); pt = a[1] + a[2] / tau; ptt = -a[2] / tau ** 2
        for ai, ti in zip(a[3:], th):
            E = math.exp(-ti * tau)
            p += ai * math.log(1 - E); pt += ai * ti * E / (1 - E); ptt -= ai * ti * ti * E / (1 - E) ** 2
        return p, pt, ptt
    f.ideal = ideal
    f.terms = [('p', *x) for x in [
        (0.04367901028, 1, -0.5), (0.6709236199, 1, 0.5), (-1.765577859, 1, 1), (0.8582330241, 2, 0.5),
        (-1.206513052, 2, 1), (0.512046722, 2, 1.5), (-0.0004000010791, 2, 4.5), (-0.01247842423, 3, 0),
        (0.03100269701, 4, 1), (0.001754748522, 4, 3), (-3.171921605e-6, 8, 1), (-2.24034684e-6, 9, 3),
        (2.947056156e-7, 10, 3)]] + [('e', *x) for x in [
        (0.1830487909, 1, 0, 1), (0.1511883679, 1, 1, 1), (-0.4289363877, 1, 2, 1), (0.06894002446, 2, 0, 1),
        (-0.01408313996, 4, 0, 1), (-0.0306305483, 5, 2, 1), (-0.02969906708, 6, 2, 1),
        (-0.01932040831, 1, 5, 2), (-0.1105739959, 2, 5, 2), (0.09952548995, 3, 5, 2),
        (0.008548437825, 4, 2, 2), (-0.06150555662, 4, 4, 2), (-0.04291792423, 3, 12, 3),
        (-0.0181320729, 5, 8, 3), (0.0344590476, 5, 10, 3), (-0.00238591945, 8, 10, 3),
        (-0.01159094939, 2, 10, 4), (0.06641693602, 3, 14, 4), (-0.0237154959, 4, 12, 4),
        (-0.03961624905, 4, 18, 4), (-0.01387292044, 4, 22, 4), (0.03389489599, 5, 18, 4),
        (-0.002927378753, 6, 14, 4)]] + [('g', *x) for x in [
        (0.00009324799946, 2, 2, 20, 200, 1.07, 1), (-6.287171518, 0, 0, 40, 250, 1.11, 1),
        (12.71069467, 0, 1, 40, 250, 1.11, 1), (-6.423953466, 0, 2, 40, 250, 1.11, 1)]]
    return f

def ethane():
    f = Fluid()
    f.name = 'C2H6'; f.R = 8.31451; f.Tc = 305.33; f.M = 2 * 12.011 + 6 * 1.00794; f.Vc = 1000 / 6.87
    q = [-23.446765, 3.8159476, 8.6021299, -3.3075735, -0.55956678, 5.0722267, -5.5074874]
    def ideal(tau, delta):
        E = math.exp(q[6] * tau)
        p = (q[0] + math.log(delta) + q[1] * math.log(tau) + q[2] * tau ** (-1 / 3) + q[3] * tau ** (-2 / 3)
             + q[4] / tau + q[5] * math.log(1 - E))
        pt = (q[1] / tau - q[2] / 3 * tau ** (-4 / 3) - 2 / 3 * q[3] * tau ** (-5 / 3) - q[4] / tau ** 2
              - q[5] * q[6] * E / (1 - E))
        ptt = (-q[1] / tau ** 2 + 4 / 9 * q[2] * tau ** (-7 / 3) + 10 / 9 * q[3] * tau ** (-8 / 3)
               + 2 * q[4] / tau ** 3 - q[5] * q[6] ** 2 * E / (1 - E) ** 2)
        return p, pt, ptt
    f.ideal = ideal
    f.terms = [('p', *x) for x in [
        (0.4621543056, 1, 0), (-1.9236936387, 1, 1.5), (0.39878604003, 1, 2.5), (0.016054532372, 2, -0.5),
        (0.12895242219, 2, 1.5), (0.035458320491, 2, 2), (0.034927844540, 3, 0), (-0.011306183380, 3, 1),
        (-0.039809032779, 3, 2.5), (0.00083031936834, 6, 0), (0.00045921575183, 7, 2),
        (1.7530287917e-7, 7, 5), (-0.000070919516126, 8, 2)]] + [('e', n, d, t, 2) for n, d, t in [
        (-0.23436162249, 1, 5), (0.084574697645, 1, 6), (0.1486105201, 2, 3.5), (-0.10016857867, 2, 5.5),
        (-0.059264824388, 3, 3), (-0.041263514217, 3, 7), (0.021855161869, 5, 6),
        (-0.000074552720958, 6, 8.5), (-0.0098859085572, 7, 4), (0.0010208416499, 8, 6.5),
        (-0.00052189655847, 10, 5.5)]] + [('e', n, d, t, 4) for n, d, t in [
        (0.000098592162030, 2, 22), (0.046865140856, 3, 11), (-0.019558011646, 3, 18),
        (-0.046557161651, 4, 11), (0.0032877905376, 4, 23), (0.13572090185, 5, 17),
        (-0.10846471455, 5, 18), (-0.0067502836903, 5, 23)]]
    return f

def nitrogen():
    f = Fluid()
    f.name = 'N2'; f.R = 8.31434; f.Tc = 126.193; f.M = 2 * 14.00674; f.Vc = 1000 / 11.177
    N = [-837.079888737, 37.9147114487, -0.601737844275, 3.50418363823, -8.74955653028e-06,
         1.48958507239e-08, -2.56370354277e-12, 1.00773735767, 3353.4061]
    T0, P0, H0, S0, R = 298.15, 0.101325, 8669.0, 191.502, f.R
    def cp0R(T):
        u = N[8] / T
        return (N[0] / T ** 3 + N[1] / T ** 2 + N[2] / T + N[3] + N[4] * T + N[5] * T * T + N[6] * T ** 3
                + N[7] * u * u * math.exp(u) / math.expm1(u) ** 2)
    x = [0.1488743389816312, 0.4333953941292472, 0.6794095682990244, 0.8650633666889845, 0.9739065285171717]
    w = [0.2955242247147529, 0.2692667193099963, 0.2190863625159820, 0.1494513491505806, 0.0666713443086881]
    def integral(g, a, b, n=40):   # 10-point Gauss-Legendre on n panels
        h = (b - a) / n; s = 0.0
        for k in range(n):
            m = a + (k + 0.5) * h
            s += sum(wi * (g(m + 0.5 * h * xi) + g(m - 0.5 * h * xi)) for xi, wi in zip(x, w)) * 0.5 * h
        return s
    def ideal(tau, delta):
        T = f.Tc / tau; rho = delta / f.Vc; rho0 = P0 / (R * T0)
        h = H0 + R * integral(cp0R, T0, T)
        s = S0 + R * integral(lambda t: cp0R(t) / t, T0, T) - R * math.log(rho * T / (rho0 * T0))
        return h / (R * T) - 1 - s / R, (h - R * T) / (R * f.Tc), -(cp0R(T) - 1) / tau ** 2
    f.ideal = ideal
    f.terms = [('p', *x) for x in [
        (0.9499541827, 1, 0.25), (-2.049741504, 1, 1), (0.2650110798, 1, 1.5), (-0.3785445194, 1, 3),
        (0.2481718513, 2, 0.25), (-0.1748429008, 2, 0.5), (0.07311459372, 2, 2), (0.1895290433, 2, 3),
        (-0.2046287122, 3, 0.25), (0.6387017148, 3, 0.5), (-0.5272986168, 3, 0.75),
        (0.05551383553, 4, 1), (-0.02813080718, 4, 2), (-0.007001895093, 4, 3),
        (-0.0008191106396, 6, 1), (0.001659823569, 6, 2)]] + [('e', n, d, t, l) for n, d, t, l in [
        (-0.04927710927, 1, 3, 3), (0.1138121942, 1, 4, 3), (-0.05032519699, 2, 1, 2),
        (0.06012817812, 2, 2, 2), (-0.0955140963197, 2, 5, 2), (-0.01100721771, 2, 8, 4),
        (-0.0001484600538, 2, 20, 4), (-0.005806483467, 3, 22, 3), (0.06512013679, 4, 4, 2),
        (0.0211835414, 4, 6, 2), (0.0128443221, 4, 14, 4), (-0.0105447491, 4, 18, 4)]]
    return f

def residual(f, tau, delta):
    """phi, phi_d, phi_dd, phi_t, phi_tt, phi_dt of the residual part"""
    s = [0.0] * 6
    for term in f.terms:
        kind, n, d, t = term[:4]
        if kind == 'g':
            al, be, ga, ep = term[4:]
            F = math.exp(-al * (delta - ep) ** 2); Fd = -2 * al * (delta - ep) * F
            Fdd = (4 * al * al * (delta - ep) ** 2 - 2 * al) * F
            G = math.exp(-be * (tau - ga) ** 2); Gt = -2 * be * (tau - ga) * G
            Gtt = (4 * be * be * (tau - ga) ** 2 - 2 * be) * G
        else:
            G, Gt, Gtt = 1.0, 0.0, 0.0
            if kind == 'e':
                c = term[4]
                F = math.exp(-delta ** c); Fd = -c * delta ** (c - 1) * F
                Fdd = -c * (c - 1) * delta ** (c - 2) * F - c * delta ** (c - 1) * Fd
            else:
                F, Fd, Fdd = 1.0, 0.0, 0.0
        D = delta ** d; Dd = d * delta ** (d - 1); Ddd = d * (d - 1) * delta ** (d - 2)
        T = tau ** t; Tt = t * tau ** (t - 1); Ttt = t * (t - 1) * tau ** (t - 2)
        x, xd, xdd = D * F, Dd * F + D * Fd, Ddd * F + 2 * Dd * Fd + D * Fdd
        y, yt, ytt = T * G, Tt * G + T * Gt, Ttt * G + 2 * Tt * Gt + T * Gtt
        s[0] += n * x * y; s[1] += n * xd * y; s[2] += n * xdd * y
        s[3] += n * x * yt; s[4] += n * x * ytt; s[5] += n * xd * yt
    return s

def props(f, T, V):
    tau, delta = f.Tc / T, f.Vc / V
    phi, d, dd, t, tt, dt = residual(f, tau, delta)
    i0, it, itt = f.ideal(tau, delta)
    R = f.R
    P = R * T / V * (1 + delta * d)
    A = R * T * (i0 + phi)
    S = R * (tau * (it + t) - i0 - phi)
    U = R * T * tau * (it + t)
    Cv = -R * tau * tau * (itt + tt)
    X = 1 + delta * d - delta * tau * dt
    Y = 1 + 2 * delta * d + delta * delta * dd
    W = 1000 * R * T / f.M * (Y - X * X / (tau * tau * (itt + tt)))
    z1 = delta * d
    return dict(P=P, A=A, S=S, U=U, H=U + P * V, G=A + P * V, Cv=Cv, Cp=Cv + R * X * X / Y,
                w=math.sqrt(W), mu=-(delta * d + delta * delta * dd + delta * tau * dt)
                / ((X * X - tau * tau * (itt + tt) * Y) * R / V),
                lnphi=phi + z1 - math.log(1 + z1) if z1 > -1 else 0.0, Y=Y)

def pressure(f, T, V):
    tau, delta = f.Tc / T, f.Vc / V
    return f.R * T / V * (1 + delta * residual(f, tau, delta)[1])

_branches = {}

def stable_roots(f, T, P):
    """The states of the fluid at (T, P) in order of volume: the root on the liquid
    branch and the root on the vapour branch (one on an isotherm without a loop),
    each where it exists and its isochoric heat capacity is positive."""
    key = (f.name, T)
    if key not in _branches:
        _branches[key] = branches(lambda V: pressure(f, T, V), f.Vc)
    roots = []
    for a, b in crossings(_branches[key], P):
        for _ in range(200):
            c = 0.5 * (a + b)
            if pressure(f, T, c) > P: a = c
            else: b = c
        r = 0.5 * (a + b)
        if props(f, T, r)['Cv'] > 0: roots.append(r)
    return roots

def temperature(f, P, V):
    a, b = 0.3 * f.Tc, 20 * f.Tc
    for _ in range(200):
        c = 0.5 * (a + b)
        if pressure(f, c, V) < P: a = c
        else: b = c
    return 0.5 * (a + b)

def saturation(f, T, p):
    for _ in range(300):
        r = stable_roots(f, T, p)
        lnl, lnv = props(f, T, r[0])['lnphi'], props(f, T, r[-1])['lnphi']
        p *= math.exp(lnl - lnv)
        if abs(lnl - lnv) < 1e-14: break
    r = stable_roots(f, T, p)
    return p, r[0], r[-1]

def viscosity(T, V):
    C = [-3.032813828, 16.918880086, -37.189364917, 41.288861858, -24.61592114, 8.9488430959,
         -1.8739245042, 0.2096610139, -0.0096570437074]
    g = [(0.47177003, 1, 0), (-0.23950311, 1, 1), (0.39808301, 2, 0), (-0.27343335, 2, 1),
         (0.3519226, 2, 1.5), (-0.21101308, 3, 0), (-0.00478579, 3, 2), (0.07378129, 4, 0),
         (-0.030425255, 4, 1), (-0.30435286, 1, 0), (0.001215675, 1, 1)]
    Ts = T / 245; d = (1000 / 6.87) / V; t = 305.33 / T
    eta0 = 12.0085 * math.sqrt(Ts) * sum(c * Ts ** (i / 3 - 1) for i, c in enumerate(C))
    X0 = sum(a * d ** r * t ** s for a, r, s in g[:9])
    X1 = 1 + sum(a * d ** r * t ** s for a, r, s in g[9:])
    return eta0 + 15.977 * X0 / X1

# ---------------------------------------------------------------- dialogue

def num(x):
    """A number as the programs print it: general format, six significant digits."""
    s = '%g' % x
    return '0' if s == '-0' else s

class Transcript:
    def __init__(self):
        self.out = ''
        self.answers = []
    def item(self, breaks, text=''):
        self.out += '\n' * breaks + text
    def ask(self, breaks, prompt, answer):
        self.item(breaks, prompt)
        self.out += str(answer) + '\n'
        self.answers.append(str(answer))
    def raw(self, text):
        self.out += text

RULE = '_' * 79
PROGRAMS = {
    19: dict(fluid=methane(), line='Program DIDAD19, version 06/02',
             reference='\tSetzmann U, Wagner W (1991) J.Phys.Chem.Ref.Data, 20:1061-1155.',
             range=['\tTemperature: -182.5 to 351.9 ' + DEG + 'C', '\tMaximum pressure: 1000 MPa'],
             name='Calculation of properties of pure CH4', item4='\t(4)  Fugacity and coefficients',
             extra=[], exit='\t(16) Exit', retry="Please answer with 'y' or 'n'",
             fraction='First volume fraction estimation of vapour (default=0.5) : ',
             warning='and pressures lie within the limits of the immiscibility field',
             standard='Standard state conditions:\tT0 (' + DEG + 'Celsius) = ', label='f(CH4) = '),
    20: dict(fluid=ethane(), line='Program DIDAD20, version 06/02',
             reference='\tFriend DG, Ingham H, Ely JF (1991) J.Phys.Chem.Ref.Data, 20:275-347.',
             range=['\tTemperature: -183.5 to 351.9 ' + DEG + 'C', '\tMaximum pressure: 70 MPa'],
             name='Calculation of properties of pure C2H6', item4='\t(4)  Fugacity and coefficients',
             extra=['\t(16) Viscosity'], exit='\t(17) Exit', retry="Please answer wih 'y' or 'n'",
             fraction='First volume fraction estimation of vapour (default=0.5) = ',
             warning='and pressures lie within the limits of the immiscibility field',
             standard='Standard state conditions:\tT0 (' + DEG + 'Celsius) = ', label='f(C2H6) = '),
    22: dict(fluid=nitrogen(), line='Program DIDAD22, version 06/02',
             reference='\tJacobsen RT, Steward RB, Jahangiri M (1986) J.Phys.Chem.Ref.Data,15:735',
             range=['\tTemperature: -210.0 to 1726.9 ' + DEG + 'C', '\tMaximum pressure: 1000 MPa'],
             name='Calculation of properties of pure N2',
             item4='\t(4)  Fugacity (+ coefficients) at selected P-T conditions',
             extra=[], exit='\t(16) Exit', retry="Please answer wih 'y' or 'n'",
             fraction='First volume fraction estimation of vapour (default=0.5) = ',
             warning='and pressures lie within the limits of the immiscibility field.',
             standard='Standard state conditions:\tT0 (' + DEG + 'C) = ', label='f(N2) = '),
}
PROPERTY_ITEMS = ['\t(7)  Helmholtz energy', '\t(8)  Entropy', '\t(9)  Internal Energy', '\t(10) Enthalpy',
                  '\t(11) Gibbs Energy', '\t(12) Heat Capacity (at constant volume)',
                  '\t(13) Heat Capacity (at constant pressure)', '\t(14) Speed of Sound',
                  '\t(15) Joule-Thomson coefficient']

def banner(t, p, choice):
    t.item(0, RULE)
    t.item(1, p['line'])
    t.item(2, 'ROZIZI: package of computer programs for fluid inclusion studies')
    t.item(2, 'Program for individual equation of state:')
    t.item(2, p['reference'])
    t.item(2, p['range'][0]); t.item(1, p['range'][1])
    t.item(2, p['name'])
    t.item(2, RULE)
    t.item(1, 'Calculation procedure:')
    items = ['\t(1)  Molar volume (density) at selected P-T conditions', '\t(2)  Pressure at selected V-T conditions',
             '\t(3)  Temperature at selected P-V conditions', p['item4'], '\t(5)  Homogenisation conditions',
             '\t(6)  Liquid-Vapour equilibrium'] + PROPERTY_ITEMS + p['extra'] + [p['exit']]
    t.item(2, items[0])
    for it in items[1:]: t.item(1, it)
    t.ask(2, '\t\t\t\t\t\t\tchoose number: ', choice)

def comparison(t, p, answers):
    for a in answers:
        t.ask(2, 'Comparison to experimental data?  (y/n) : ', a)
        if a not in ('y', 'n'): t.item(1, p['retry'])
    t.item(2, RULE)

def closing(t):
    t.item(2, RULE)
    t.item(1, 'End of program')

def volume_line(f, V):
    return num(V) + ' cc/mol (' + num(f.M / V) + ' g/cc)'

def choice(t, p, TK, P, pick=1):
    """The root choice: returns the chosen volume."""
    f = p['fluid']
    r = stable_roots(f, TK, P)
    G, L = r[-1], r[0]
    if len(r) >= 2:
        t.item(1, 'A least two mathematical solution for molar volume:')
        t.item(2, '\t1. ' + volume_line(f, G))
        t.item(1, '\t2. ' + volume_line(f, L))
        t.ask(2, '\t\t\t\t\t\tchoose number: ', pick)
        return G if pick == 1 else L
    t.item(1, 'Calculated Molar Volume: ' + volume_line(f, G))
    return G

def property_branch(t, p, item, pair, T, second, standard=None, pick=1, pairs_typed=()):
    f = p['fluid']
    t.item(1, 'Select a pair of fixed parameters: ')
    t.item(1)
    for wrong in pairs_typed:
        t.item(1, '\t(1) Temperature and Pressure'); t.item(1, '\t(2) Temperature and Molar Volume')
        t.ask(2, '\t\t\t\t\t\tchoose number: ', wrong)
        t.item(1, 'ERROR: "' + str(wrong) + '" is not one of the choices 1 or 2'); t.item(1)
    t.item(1, '\t(1) Temperature and Pressure'); t.item(1, '\t(2) Temperature and Molar Volume')
    t.ask(2, '\t\t\t\t\t\tchoose number: ', pair)
    t.ask(1, 'Temperature (' + DEG + 'Celsius) = ', T)
    TK = T + 273.15
    if pair == 1:
        t.ask(0, 'Pressure (MPa) = ', second)
        V = choice(t, p, TK, second, pick)
    else:
        t.ask(0, 'Molar Volume (cc/mol) = ', second)
        V = second
        P = pressure(f, TK, V)
        t.item(1, 'Calculated Pressure = ' + num(P) + ' MPa (' + num(10 * P) + ' bar)')
    T0 = V0 = None
    if standard:
        t.ask(2, p['standard'], standard[0])
        t.ask(0, '\t\t\t\t\t\t\tP0 (MPa) = ', standard[1])
        T0 = standard[0] + 273.15
        V0 = choice(t, p, T0, standard[1])
    t.item(2, RULE)
    t.item(1, 'Result of calculations:')
    t.item(1)
    return TK, V, T0, V0

def energy_lines(t, p, item, TK, V, T0, V0):
    f = p['fluid']
    key = {7: 'A', 9: 'U', 10: 'H', 11: 'G'}[item]
    X, X0 = props(f, TK, V)[key], props(f, T0, V0)[key]
    compact = p is PROGRAMS[22]
    function = {7: 'Function Helmholtz energy = ', 9: 'Function Internal energy = ',
                10: 'Function Enthalpy = ', 11: 'Function Gibbs energy = '}[item]
    standard = {7: 'Standard state Helmholtz energy = ', 9: 'Standard state Energy = ',
                10: 'Standard state Enthalpy = ',
                11: 'Standard state Gibbs Energy = ' if compact else 'Standard state Gibbs energy = '}[item]
    letter = {7: 'Helmholtz energy (A', 9: 'Internal energy (U', 10: 'Enthalpy (H', 11: 'Gibbs energy (G'}[item]
    relative = 'Relative ' + letter + ('-' if compact else ' - ') + key + '0) = '
    t.item(1, function + num(X) + (' J/(mol)' if item == 11 else ' J/mol'))
    t.item(1, standard + num(X0) + ' J/mol')
    t.item(1, relative + num(X - X0) + ' J/mol')

# ---------------------------------------------------------------- cases

def engine_block(program, case):
    """The engine's block of a case file: from its first line to its restart question."""
    text = open(os.path.join(CONSOLE, 'Didad%d' % program, case + '.out'), encoding='latin-1').read()
    start = text.index('\n' + '*' * 75)
    end = text.index('Do you want to change the numerical approximation? (y/n) ')
    return text[start:end + len('Do you want to change the numerical approximation? (y/n) ')], text

def check_engine(block, f, T=None, P=None):
    """The engine's temperature, pressure and phase volumes against saturation()."""
    Tk = float(re.search(r'Temperature = (\S+) K', block).group(1))
    Pe = float(re.search(r'Pressure = (\S+) MPa', block).group(1))
    vols = sorted(float(v) for v in re.findall(r'Phase \d\t\t(\S+) cc/mol', block))
    p, Vl, Vv = saturation(f, Tk, Pe)
    def close(a, b, what):
        if abs(a - b) > 6e-6 * abs(b):
            raise SystemExit('engine block: %s %g, expected %g' % (what, a, b))
    close(Pe, p, 'pressure'); close(vols[0], Vl, 'liquid volume'); close(vols[-1], Vv, 'vapour volume')
    if T is not None: close(Tk, T, 'temperature')
    return Tk, Pe, Vl, Vv

def liquid_vapour(program, T, P):
    """Procedure (6) at 100 cc/mol and T (C) from P (MPa) and the fraction 0.5."""
    p = PROGRAMS[program]
    t = Transcript(); banner(t, p, 6); t.item(2, RULE)
    t.item(1, 'The chosen bulk fluid composition puts restrictions on the maximum')
    t.item(1, 'temperature and pressure of the system. Be sure that temperatures')
    t.item(1, p['warning'])
    t.ask(2, 'Bulk molar volume (cc/mol) = ', 100)
    t.ask(1, 'Temperature (' + DEG + 'C) = ', T)
    t.ask(1, 'First pressure estimation (MPa) = ', P)
    t.ask(1, p['fraction'], 0.5)
    block, _ = engine_block(program, 'liquid_vapour')
    check_engine(block, p['fluid'], T=T + 273.15)
    t.raw(block); t.raw('n\n'); t.answers.append('n')
    closing(t)
    return t

def one_root(p, celsius, P):
    """Procedure (1) where the isotherm has one state at P: the root printed once."""
    f = p['fluid']
    t = Transcript(); banner(t, p, 1); comparison(t, p, ['n'])
    t.ask(1, 'Temperature (' + DEG + 'Celsius) = ', celsius); t.ask(0, 'Pressure (MPa) = ', P)
    r = stable_roots(f, celsius + 273.15, P)
    assert len(r) == 1
    t.item(1, 'Calculated Molar Volume = '); t.raw(volume_line(f, r[0]))
    closing(t)
    return t

def cases():
    out = {}

    # ---- Didad19
    p = PROGRAMS[19]; f = p['fluid']
    # (1) two stable roots, compared; an upper-case letter and a word are refused.
    t = Transcript(); banner(t, p, 1); comparison(t, p, ['Y', 'yes', 'y'])
    t.ask(1, 'Temperature (' + DEG + 'Celsius) = ', -150); t.ask(0, 'Pressure (MPa) = ', 0.1)
    t.ask(1, 'Experimental molar volume (cc/mol) = ', 10000)
    r = stable_roots(f, 123.15, 0.1); G, L = r[-1], r[0]
    assert len(r) == 2   # vapour and liquid (the loops inside the two-phase region lie between)
    t.item(1, 'Calculated Molar Volume = '); t.raw(volume_line(f, G))
    t.item(2, 'Deviation = ' + num((G - 10000) * 100 / G) + ' %'); t.item(1)
    t.item(1, 'A second mathematical solution = '); t.raw(volume_line(f, L))
    t.item(2, 'Deviation = ' + num((L - 10000) * 100 / L) + ' %')
    closing(t); out[(19, 'volume_two_roots_compare')] = t
    # (3) temperature at given pressure and volume
    t = Transcript(); banner(t, p, 3); comparison(t, p, ['n'])
    t.ask(1, 'Pressure (MPa) = ', 10); t.ask(0, 'Molar Volume (cc/mol) = ', 200)
    T = temperature(f, 10, 200)
    t.item(1, 'Calculated Temperature = ' + num(T) + ' K'); t.raw(' (' + num(T - 273.15) + ' ' + DEG + 'C)')
    closing(t); out[(19, 'temperature')] = t
    # (7) Helmholtz energy at T, P with a standard state
    t = Transcript(); banner(t, p, 7)
    t.item(2, RULE)
    TK, V, T0, V0 = property_branch(t, p, 7, 1, 25, 10, standard=(25, 0.1))
    energy_lines(t, p, 7, TK, V, T0, V0); closing(t); out[(19, 'helmholtz')] = t
    # (8) entropy at T, V: the fixed standard entropy and the absolute entropy
    t = Transcript(); banner(t, p, 8); t.item(2, RULE)
    TK, V, _, _ = property_branch(t, p, 8, 2, 0, 200)
    S = props(f, TK, V)['S']
    t.item(1, 'Function Entropy = ' + num(S) + ' J/(mol K)')
    t.item(1, 'Standard state Entropy (25 ' + DEG + 'C, 1 bar) = 186.260 J/(mol K)')
    t.item(1, 'Absolute Entropy = ' + num(S + 186.26) + ' J/(mol K)')
    closing(t); out[(19, 'entropy')] = t
    # (14) speed of sound in the liquid, chosen from two roots
    t = Transcript(); banner(t, p, 14); t.item(2, RULE)
    TK, V, _, _ = property_branch(t, p, 14, 1, -150, 0.1, pick=2)
    t.item(1, 'Speed of sound = ' + num(props(f, TK, V)['w']) + ' m/s')
    closing(t); out[(19, 'sound_liquid')] = t
    # (1) compressed liquid: the stretch of falling pressure in the two-phase loop
    # (near 98 cc/mol) is no state
    out[(19, 'volume_compressed_liquid')] = one_root(p, -123.15, 5)
    # (6) liquid-vapour split: Didad19's fraction prompt ends " : "
    out[(19, 'liquid_vapour')] = liquid_vapour(19, -100, 2)
    # (16) Exit
    t = Transcript(); banner(t, p, 16); t.item(2, RULE); closing(t); out[(19, 'exit')] = t

    # ---- Didad20
    p = PROGRAMS[20]; f = p['fluid']
    # (2) pressure, compared
    t = Transcript(); banner(t, p, 2); comparison(t, p, ['y'])
    t.ask(1, 'Temperature (' + DEG + 'Celsius) = ', 50); t.ask(0, 'Molar Volume (cc/mol) = ', 300)
    t.ask(1, 'Experimental Pressure (MPa) = ', 7)
    P = pressure(f, 323.15, 300)
    t.item(1, 'Calculated Pressure = ' + num(P) + ' MPa (' + num(10 * P) + ' bar)')
    t.item(2, 'Deviation = ' + num((P - 7) * 100 / P) + ' %')
    closing(t); out[(20, 'pressure_compare')] = t
    # (4) fugacity at a supercritical state
    t = Transcript(); banner(t, p, 4); t.item(2, RULE)
    TK, V, _, _ = property_branch(t, p, 4, 1, 100, 5)
    phi = math.exp(props(f, TK, V)['lnphi'])
    t.item(1, p['label'] + num(phi * 5) + ' MPa  (coef = ' + num(phi) + ')')
    closing(t); out[(20, 'fugacity')] = t
    # (8) entropy: the equation's entropy is absolute already
    t = Transcript(); banner(t, p, 8); t.item(2, RULE)
    TK, V, _, _ = property_branch(t, p, 8, 1, 25, 0.101325)
    S = props(f, TK, V)['S']
    t.item(1, 'Function Entropy = ' + num(S) + ' J/(mol K)')
    t.item(1, 'Standard state Entropy (25 ' + DEG + 'C,1 bar) = 229.12 J/(mol K)')
    t.item(1, 'Absolute Entropy = ' + num(S) + ' J/(mol K)')
    closing(t); out[(20, 'entropy')] = t
    # (10) enthalpy of the liquid (its one state at -100 C, 1 MPa) against the gas at 25 C and 1 atm
    t = Transcript(); banner(t, p, 10); t.item(2, RULE)
    TK, V, T0, V0 = property_branch(t, p, 10, 1, -100, 1, standard=(25, 0.101325))
    energy_lines(t, p, 10, TK, V, T0, V0); closing(t); out[(20, 'enthalpy')] = t
    # (12), (13) heat capacities, (15) Joule-Thomson coefficient, at T and V
    for item, key, label, unit, case in [(12, 'Cv', 'Heat capacity (constant V) = ', ' J/(mol K)', 'cv'),
                                         (13, 'Cp', 'Heat capacity (constant P) = ', ' J/(mol K)', 'cp'),
                                         (15, 'mu', 'Joule-Thomson coefficient = ', ' K/MPa', 'joule_thomson')]:
        t = Transcript(); banner(t, p, item); t.item(2, RULE)
        TK, V, _, _ = property_branch(t, p, item, 2, 40, 250)
        t.item(1, label + num(props(f, TK, V)[key]) + unit)
        closing(t); out[(20, case)] = t
    # (16) viscosity of the liquid; the pair menu refuses 0 and 3 first
    t = Transcript(); banner(t, p, 16); t.item(2, RULE)
    TK, V, _, _ = property_branch(t, p, 16, 2, -50, 60, pairs_typed=(0, 3))
    t.item(1, 'Viscosity = ' + num(viscosity(TK, V)) + '*1e-6  Pa s')
    closing(t); out[(20, 'viscosity')] = t
    # (1) compressed liquids: at -50 C the liquid lies below a stretch of falling
    # pressure in the two-phase loop (near 139 cc/mol); at -180 C the equation's
    # gas-like root near 41400 cc/mol has a negative heat capacity
    out[(20, 'volume_compressed_liquid')] = one_root(p, -50, 10)
    out[(20, 'volume_cold_liquid')] = one_root(p, -180, 10)
    # (17) Exit
    t = Transcript(); banner(t, p, 17); t.item(2, RULE); closing(t); out[(20, 'exit')] = t

    # ---- Didad22
    p = PROGRAMS[22]; f = p['fluid']
    # (4) fugacity of the liquid at -150 C, 5 MPa (item 4's own text)
    t = Transcript(); banner(t, p, 4); t.item(2, RULE)
    TK, V, _, _ = property_branch(t, p, 4, 1, -150, 5)
    phi = math.exp(props(f, TK, V)['lnphi'])
    t.item(1, p['label'] + num(phi * 5) + ' MPa  (coef = ' + num(phi) + ')')
    closing(t); out[(22, 'fugacity')] = t
    # (8) entropy with a typed standard state
    t = Transcript(); banner(t, p, 8); t.item(2, RULE)
    TK, V, T0, V0 = property_branch(t, p, 8, 1, 0, 10, standard=(25, 0.101325))
    t.item(1, 'Function Entropy = ' + num(props(f, TK, V)['S']) + ' J/(mol K)')
    t.item(1, 'Standard state Entropy = ' + num(props(f, T0, V0)['S']) + ' J/(molK)')
    closing(t); out[(22, 'entropy')] = t
    # (9), (11) with the compact labels
    for item, case in [(9, 'energy'), (11, 'gibbs')]:
        t = Transcript(); banner(t, p, item); t.item(2, RULE)
        TK, V, T0, V0 = property_branch(t, p, item, 2, -180, 40, standard=(25, 0.101325))
        energy_lines(t, p, item, TK, V, T0, V0); closing(t); out[(22, case)] = t
    # (1) one supercritical root, printed once
    t = Transcript(); banner(t, p, 1); comparison(t, p, ['n'])
    t.ask(1, 'Temperature (' + DEG + 'Celsius) = ', 25); t.ask(0, 'Pressure (MPa) = ', 100)
    r = stable_roots(f, 298.15, 100)
    assert len(r) == 1
    t.item(1, 'Calculated Molar Volume = '); t.raw(volume_line(f, r[0]))
    closing(t); out[(22, 'volume_one_root')] = t
    # (5) bubble point at -150 C
    t = Transcript(); banner(t, p, 5); t.item(2, RULE)
    t.item(1, 'The chosen bulk fluid composition puts restrictions on the maximum')
    t.item(1, 'homogenisation temperature and pressure of the system. Be sure that')
    t.item(1, 'temperatures and pressures lie within the limits of the immiscibility field.')
    t.item(2, 'Select homogenisation:'); t.item(2, '\t(0) Temperature'); t.item(1, '\t(1) Pressure')
    t.ask(2, '\t\t\t\t\t\tchoose number: ', 0)
    t.ask(1, '\tHomogenisation temperature (' + DEG + 'Celsius) = ', -150)
    t.item(1, 'What is the mode of homogenisation:')
    t.item(2, '\t(0) vapour'); t.item(1, '\t(1) liquid'); t.item(1, '\t(2) critical')
    t.ask(2, '\t\t\t\t\t\tchoose number: ', 1)
    block, _ = engine_block(22, 'homogenisation_liquid')
    Th, Ph, Vl, Vv = check_engine(block, f, T=123.15)
    t.raw(block); t.raw('n\n'); t.answers.append('n')
    t.item(1, 'Homogenisation conditions:')
    t.item(2, '\tTh = ' + num(Th) + ' K (' + num(Th - 273.15) + ' ' + DEG + 'C)')
    t.item(1, '\tPh = ' + num(Ph) + ' MPa (' + num(10 * Ph) + ' bar)')
    t.item(1, '\tVh = ' + num(Vl) + ' cc/mol')
    t.item(1, '\tDh = ' + num(f.M / Vl) + ' g/cc')
    closing(t); out[(22, 'homogenisation_liquid')] = t
    # (6) liquid-vapour split: the third warning line ends with a full stop
    out[(22, 'liquid_vapour')] = liquid_vapour(22, -160, 1.5)
    # (16) Exit
    t = Transcript(); banner(t, p, 16); t.item(2, RULE); closing(t); out[(22, 'exit')] = t
    return out

def main():
    write = '--write' in sys.argv
    bad = 0
    for (program, case), t in cases().items():
        base = os.path.join(CONSOLE, 'Didad%d' % program, case)
        answers = '\n'.join(t.answers) + '\n'
        if write:
            open(base + '.in', 'w').write(answers)
            open(base + '.out', 'w', encoding='latin-1', newline='').write(t.out)
            continue
        same = (open(base + '.in').read() == answers
                and open(base + '.out', encoding='latin-1', newline='').read() == t.out)
        print(('ok   ' if same else 'DIFF ') + base)
        bad += not same
    sys.exit(1 if bad else 0)

if __name__ == '__main__':
    main()
