#!/usr/bin/env python3
"""Expected Didad18 transcripts, independent of the program.

The dialogue texts are written out here line by line; every number in them comes
from the Span-Wagner CO2 equation evaluated below from its published coefficients
alone, with all derivatives of the Helmholtz energy A(T, V) taken by complex step
and central differences, the states of the fluid found on the branches of the
isotherm by scanning and bisection, and saturation by equal fugacities. The cases of this folder that run the equilibrium engine
(homogenisation_temperature, homogenisation_pressure, liquid_vapour) carry the
engine's own table and are not generated here; their pressures, volumes and
fugacities agree with saturation() below to the printed digits.

    python3 reference.py          compare the generated cases with the files
    python3 reference.py --write  rewrite them
"""
import cmath, math, os, sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from isotherm_branches import branches, crossings

R=8.31451; Tc=304.1282; M=12.011+2*15.9994; Vc=1000*M*0.00213857998289136
a0=[8.37304456,-3.70454304,2.5,1.99427042,0.62105248,0.41195293,1.04028922,0.08327678]
th0=[3.15163,6.1119,6.77708,11.32384,27.08792]
pol=[(0.38856823203161,1,0),(2.9385475942740,1,0.75),(-5.5867188534934,1,1),(-0.76753199592477,1,2),(0.31729005580416,2,0.75),(0.54803315897767,2,2),(0.12279411220335,3,0.75)]
ex=[(2.1658961543220,1,1.5,1),(1.5841735109724,2,1.5,1),(-0.23132705405503,4,2.5,1),(0.058116916431436,5,0,1),(-0.55369137205382,5,1.5,1),(0.48946615909422,5,2,1),(-0.024275739843501,6,0,1),(0.062494790501678,6,1,1),(-0.12175860225246,6,2,1),(-0.37055685270086,1,3,2),(-0.016775879700426,1,6,2),(-0.11960736637987,4,3,2),(-0.045619362508778,4,6,2),(0.035612789270346,4,8,2),(-0.0074427727132052,7,6,2),(-0.0017395704902432,8,0,2),(-0.021810121289527,2,7,3),(0.024332166559236,3,12,3),(-0.037440133423463,3,16,3),(0.14338715756878,5,22,4),(-0.13491969083286,5,24,4),(-0.023151225053480,6,16,4),(0.012363125492901,7,24,4),(0.0021058321972940,8,8,4),(-0.00033958519026368,10,2,4),(0.0055993651771592,4,28,5),(-0.00030335118055646,8,14,6)]
gau=[(-213.65488688320,2,1,25,325,1.16,1),(26641.569149272,2,0,25,300,1.19,1),(-24027.212204557,2,1,25,300,1.19,1),(-283.41603423999,3,3,15,275,1.25,1),(212.47284400179,3,3,20,275,1.22,1)]
na=[(-0.66642276540751,3.5,0.875,0.3,0.7,0.3,10,275),(0.72608632349897,3.5,0.925,0.3,0.7,0.3,10,275),(0.055068668612842,3.0,0.875,0.3,0.7,1.0,12.5,275)]
def phir(d,t):
    s=0
    for n,dd,tt in pol: s+=n*d**dd*t**tt
    for n,dd,tt,c in ex: s+=n*d**dd*t**tt*cmath.exp(-d**c)
    for n,dd,tt,al,be,ga,ep in gau: s+=n*d**dd*t**tt*cmath.exp(-al*(d-ep)**2-be*(t-ga)**2)
    for n,a,b,bet,A,B,C,D in na:
        q=(d-1)**2
        theta=(1-t)+A*q**(1/(2*bet))
        Delta=theta**2+B*q**a
        s+=n*Delta**b*d*cmath.exp(-C*q-D*(t-1)**2)
    return s
def phi0(d,t):
    s=cmath.log(d)+a0[0]+a0[1]*t+a0[2]*cmath.log(t)
    for a,th in zip(a0[3:],th0): s+=a*cmath.log(1-cmath.exp(-th*t))
    return s
def A(T,V): return R*T*(phi0(Vc/V,Tc/T)+phir(Vc/V,Tc/T))
def Ares(T,V): return R*T*phir(Vc/V,Tc/T)
def dV(f,T,V): h=1e-30*V; return (f(T,V+1j*h)).imag/h
def dT(f,T,V): h=1e-30*T; return (f(T+1j*h,V)).imag/h
def P(T,V): return -dV(A,T,V)
def S(T,V): return -dT(A,T,V)
def U(T,V): return A(T,V).real+T*S(T,V)
def H(T,V): return U(T,V)+P(T,V)*V
def G(T,V): return A(T,V).real+P(T,V)*V
def d2(fp,x,step):
    return (fp(x+step)-fp(x-step))/(2*step)
def Cv(T,V): return T*d2(lambda x:S(x,V),T,1e-5*T)
def dPdT(T,V): return d2(lambda x:P(x,V),T,1e-5*T)
def dPdV(T,V): return d2(lambda x:P(T,x),V,1e-6*V)
def Cp(T,V): return Cv(T,V)-T*dPdT(T,V)**2/dPdV(T,V)
def w(T,V): return math.sqrt(-V*V*Cp(T,V)/Cv(T,V)*dPdV(T,V)/M*1000)
def JT(T,V): return (-T*dPdT(T,V)/dPdV(T,V)-V)/Cp(T,V)
def lnphi(T,V):
    p=P(T,V); Z=p*V/(R*T)
    return Ares(T,V).real/(R*T)+Z-1-math.log(Z)
def roots(T,p,lo=12.0,hi=1e8):
    r=[];V0=lo;f0=P(T,V0)-p;V1=V0
    while V1<hi:
        V1=V0*1.002; f1=P(T,V1)-p
        if (f0<0)!=(f1<0):
            a,b,fa=V0,V1,f0
            for i in range(100):
                m=0.5*(a+b);fm=P(T,m)-p
                if (fm<0)==(fa<0): a,fa=m,fm
                else: b=m
            r.append(0.5*(a+b))
        V0,f0=V1,f1
    return r
_branches = {}
def branch_roots(T,p):
    # The states of the fluid at (T, p) in order of volume: the root on the liquid and
    # on the vapour branch, each where it exists and its heat capacity is positive.
    if T not in _branches: _branches[T]=branches(lambda V: P(T,V), Vc)
    r=[]
    for a,b in crossings(_branches[T],p):
        x=root_near(T,p,0.5*(a+b),1.003)
        if Cv(T,x)>0: r.append(x)
    return r
def root_near(T,p,V,span=1.3):
    # root of P(T,V)=p bracketed within [V/span, V*span]
    r=roots(T,p,V/span,V*span)
    return min(r,key=lambda x:abs(x-V))
def saturation(T,p,VL,VV):
    for k in range(100):
        VL=root_near(T,p,VL,1.05); VV=root_near(T,p,VV,1.05)
        r=math.exp(lnphi(T,VL)-lnphi(T,VV)); p*=r
        if abs(r-1)<1e-13: break
    return p,VL,VV
def g(x): return '%g'%x

DEG = '\xb0'
RULE = '_' * 79

def fmt(x):
    s = '%g' % x
    return s

class T:
    def __init__(self): self.s = ''
    def item(self, breaks, text=''): self.s += '\n' * breaks + text
    def answer(self, a): self.s += a + '\n'   # echo of the typed line

def banner(t):
    t.item(0, RULE)
    t.item(1, 'Program DIDAD18, version 06/02')
    t.item(1, 'ROZIZI: package of computer programs for fluid inclusion studies')
    t.item(2, 'Program for individual equation of state:')
    t.item(2, '\tSpan R, Wagner W (1996) J.Phys.Chem.Ref.Data, 25:1509-1596.')
    t.item(2, '\tTemperature: -56.6 to 827 ' + DEG + 'C')
    t.item(1, '\tMaximum pressure: 800 MPa')
    t.item(2, 'Calculation of properties of pure CO2')
    t.item(2, RULE)
    t.item(1, 'Calculation procedure:')
    items = ['\t(1)  Molar volume (density) at selected P-T conditions',
             '\t(2)  Pressure at selected V-T conditions',
             '\t(3)  Temperature at selected P-V conditions',
             '\t(4)  Fugacity and coefficients',
             '\t(5)  Homogenisation conditions',
             '\t(6)  Liquid-Vapour equilibrium',
             '\t(7)  Helmholtz energy', '\t(8)  Entropy', '\t(9)  Internal Energy',
             '\t(10  Enthalpy', '\t(11) Gibbs Energy',
             '\t(12) Heat Capacity (at constant volume)',
             '\t(13) Heat Capacity (at constant pressure)',
             '\t(14) Speed of Sound', '\t(15) Joule-Thomson coefficient', '\t(16) Exit']
    t.item(2, items[0])
    for i in items[1:]: t.item(1, i)
    t.item(2, '\t\t\t\t\t\t\tchoose number: ')

def closing(t):
    t.item(2, RULE)
    t.item(1, 'End of program')

def compare(t, answers):
    t.item(2, 'Comparison to experimental data?  (y/n) : ')
    for a in answers[:-1]:
        t.answer(a)
        t.item(1, "Please answer wih 'y' or 'n'")
        t.item(2, 'Comparison to experimental data?  (y/n) : ')
    t.answer(answers[-1])

def dens(V): return M / V if V > 0 else 0.0

cases = {}

def case(name, inp, rc=0):
    def deco(f):
        cases[name] = (inp, f, rc)
        return f
    return deco

@case('exit', '16\n')
def _(t):
    banner(t); t.answer('16'); t.item(2, RULE); closing(t)

@case('menu_unknown', '23\n')
def _(t):
    banner(t); t.answer('23'); t.item(2, RULE); closing(t)

def one_state(name, celsius, p):
    # Procedure (1) where the isotherm has one state at p: the root printed once.
    def run(t):
        banner(t); t.answer('1'); compare(t, ['n']); t.item(2, RULE)
        t.item(1, 'Temperature (' + DEG + 'Celsius) = '); t.answer(celsius)
        t.item(0, 'Pressure (MPa) = '); t.answer(p)
        r = branch_roots(float(celsius) + 273.15, float(p)); assert len(r) == 1
        t.item(1, 'Calculated Molar Volume = ')
        t.item(0, fmt(r[0]) + ' cc/mol (' + fmt(dens(r[0])) + ' g/cc)')
        closing(t)
    cases[name] = ('1\nn\n%s\n%s\n' % (celsius, p), run, 0)

# Compressed liquids below the two-phase loops (stretches of falling pressure near 91
# and 86 cc/mol): one state each.
one_state('volume_compressed_liquid', '6.85', '10')
one_state('volume_cold_liquid', '-53.15', '5')

@case('volume_compare', '1\ny\n20\n5\n300\n')
def _(t):
    banner(t); t.answer('1'); compare(t, ['y']); t.item(2, RULE)
    t.item(1, 'Temperature (' + DEG + 'Celsius) = '); t.answer('20')
    t.item(0, 'Pressure (MPa) = '); t.answer('5')
    t.item(1, 'Experimental molar volume (cc/mol) = '); t.answer('300')
    TK = 20 + 273.15
    G = root_near(TK, 5, 312.9); L = root_near(TK, 5, 59.93)
    t.item(1, 'Calculated Molar Volume = ')
    t.item(0, fmt(G) + ' cc/mol (' + fmt(dens(G)) + ' g/cc)')
    t.item(2, 'Deviation = ' + fmt((G - 300) * 100 / G) + ' %'); t.item(1)
    t.item(1, 'A second mathematical solution = ' + fmt(L) + ' cc/mol (' + fmt(dens(L)) + ' g/cc)')
    t.item(2, 'Deviation = ' + fmt((L - 300) * 100 / L) + ' %')
    closing(t)

@case('volume_one_root', '1\nn\n50\n10\n')
def _(t):
    banner(t); t.answer('1'); compare(t, ['n']); t.item(2, RULE)
    t.item(1, 'Temperature (' + DEG + 'Celsius) = '); t.answer('50')
    t.item(0, 'Pressure (MPa) = '); t.answer('10')
    r = roots(50 + 273.15, 10); assert len(r) == 1
    t.item(1, 'Calculated Molar Volume = ')
    t.item(0, fmt(r[0]) + ' cc/mol (' + fmt(dens(r[0])) + ' g/cc)')
    closing(t)

@case('pressure', '2\nn\n50\n100\n')
def _(t):
    banner(t); t.answer('2'); compare(t, ['n']); t.item(2, RULE)
    t.item(1, 'Temperature (' + DEG + 'Celsius) = '); t.answer('50')
    t.item(0, 'Molar Volume (cc/mol) = '); t.answer('100')
    p = P(323.15, 100.0)
    t.item(1, 'Calculated Pressure = ' + fmt(p) + ' MPa (' + fmt(10 * p) + ' bar)')
    closing(t)

@case('pressure_wrong_letter', '2\nY\nyes\ny\n25\n60\n6.5\n')
def _(t):
    banner(t); t.answer('2'); compare(t, ['Y', 'yes', 'y']); t.item(2, RULE)
    t.item(1, 'Temperature (' + DEG + 'Celsius) = '); t.answer('25')
    t.item(0, 'Molar Volume (cc/mol) = '); t.answer('60')
    t.item(1, 'Experimental Pressure (MPa) = '); t.answer('6.5')
    p = P(298.15, 60.0)
    t.item(1, 'Calculated Pressure = ' + fmt(p) + ' MPa (' + fmt(10 * p) + ' bar)')
    t.item(2, 'Deviation = ' + fmt((p - 6.5) * 100 / p) + ' %')
    closing(t)

def temperature_at(p, V, start):
    a, b = start - 25, start + 30
    fa = P(a, V) - p
    for i in range(200):
        m = 0.5 * (a + b); fm = P(m, V) - p
        if (fm < 0) == (fa < 0): a, fa = m, fm
        else: b = m
    return 0.5 * (a + b)

@case('temperature_compare', '3\ny\n10\n60\n20\n')
def _(t):
    banner(t); t.answer('3'); compare(t, ['y']); t.item(2, RULE)
    t.item(1, 'Pressure (MPa) = '); t.answer('10')
    t.item(0, 'Molar Volume (cc/mol) = '); t.answer('60')
    t.item(1, 'Experimental Temperature (' + DEG + 'Celsius) = '); t.answer('20')
    TK = temperature_at(10, 60, 320)   # the highest temperature on the isochore (295 to 350 K)
    t.item(1, 'Calculated Temperature = ' + fmt(TK) + ' K')
    t.item(0, ' (' + fmt(TK - 273.15) + ' ' + DEG + 'C)')
    t.item(2, 'Deviation = ' + fmt((TK - 293.15) * 100 / TK) + ' %')
    closing(t)

def branch_head(t, methode, pair_answers):
    banner(t); t.answer(str(methode)); t.item(2, RULE)
    t.item(1, 'Select a pair of fixed parameters: '); t.item(1)
    for a in pair_answers:
        t.item(1, '\t(1) Temperature and Pressure')
        t.item(1, '\t(2) Temperature and Molar Volume')
        t.item(2, '\t\t\t\t\t\tchoose number: '); t.answer(a)
        if a not in ('1', '2'):
            t.item(1, 'ERROR: "' + a + '" is not one of the choices 1 or 2'); t.item(1)

def choice(t, TK, p, answer=None):
    r = branch_roots(TK, p)
    G, L = r[-1], r[0]
    if abs(G - L) > 1e-6:
        t.item(1, 'A least two mathematical solution for molar volume:')
        t.item(2, '\t1. ' + fmt(G) + ' cc/mol (' + fmt(dens(G)) + ' g/cc)')
        t.item(1, '\t2. ' + fmt(L) + ' cc/mol (' + fmt(dens(L)) + ' g/cc)')
        t.item(2, '\t\t\t\t\t\tchoose number: '); t.answer(answer)
        return G if answer == '1' else L
    t.item(1, 'Calculated Molar Volume: ' + fmt(G) + ' cc/mol (' + fmt(dens(G)) + ' g/cc)')
    return G

def state(t, pair, Tc_, second, answer=None):
    t.item(1, 'Temperature (' + DEG + 'Celsius) = '); t.answer(Tc_)
    TK = float(Tc_) + 273.15
    if pair == '1':
        t.item(0, 'Pressure (MPa) = '); t.answer(second)
        return TK, choice(t, TK, float(second), answer)
    t.item(0, 'Molar Volume (cc/mol) = '); t.answer(second)
    V = float(second); p = P(TK, V)
    t.item(1, 'Calculated Pressure = ' + fmt(p) + ' MPa (' + fmt(10 * p) + ' bar)')
    return TK, V

def standard(t, T0, P0, answer=None):
    t.item(2, 'Standard state conditions:\tT0 (' + DEG + 'Celsius) = '); t.answer(T0)
    t.item(0, '\t\t\t\t\t\t\tP0 (MPa) = '); t.answer(P0)
    TK0 = float(T0) + 273.15
    return TK0, choice(t, TK0, float(P0), answer)

def heading(t):
    t.item(2, RULE); t.item(1, 'Result of calculations:'); t.item(1)

@case('fugacity_two_roots', '4\n1\n20\n5\n1\n')
def _(t):
    branch_head(t, 4, ['1'])
    TK, V = state(t, '1', '20', '5', '1')
    heading(t)
    phi = math.exp(lnphi(TK, V))
    t.item(1, 'f(CO2) = ' + fmt(5 * phi) + ' MPa  (coef = ' + fmt(phi) + ')')
    closing(t)

def energy_case(name, methode, f, labels, unit, inp_state, std):
    def run(t):
        pair, Tc_, second = inp_state
        branch_head(t, methode, pair_list[name])
        TK, V = state(t, pair, Tc_, second)
        TK0, V0 = standard(t, *std)
        heading(t)
        X0 = f(TK0, V0); X = f(TK, V)
        t.item(1, labels[0] + fmt(X) + unit)
        t.item(1, labels[1] + fmt(X0) + ' J/mol')
        t.item(1, labels[2] + fmt(X - X0) + ' J/mol')
        closing(t)
    return run

pair_list = {}
def add_energy(name, methode, f, labels, unit, pairs, st, std):
    pair_list[name] = pairs
    inp = '%d\n' % methode + ''.join(p + '\n' for p in pairs) + st[1] + '\n' + st[2] + '\n' + std[0] + '\n' + std[1] + '\n'
    cases[name] = (inp, energy_case(name, methode, f, labels, unit, (pairs[-1], st[1], st[2]), std), 0)

Areal = lambda T, V: A(T, V).real
add_energy('helmholtz', 7, Areal, ['Function Helmholtz energy = ', 'Standard state Helmholtz energy = ', 'Relative Helmholtz energy (A - A0) = '], ' J/mol', ['2'], ('2', '40', '100'), ('25', '0.1'))
add_energy('energy', 9, U, ['Function Internal energy = ', 'Standard state Energy = ', 'Relative Internal energy (U - U0) = '], ' J/mol', ['1'], ('1', '40', '10'), ('25', '0.1'))
add_energy('enthalpy_pair_error', 10, H, ['Function Enthalpy = ', 'Standard state Enthalpy = ', 'Relative Enthalpy (H - H0) = '], ' J/mol', ['3', '0', '1'], ('1', '40', '10'), ('25', '0.1'))
add_energy('gibbs', 11, G, ['Function Gibbs energy = ', 'Standard state Gibbs energy = ', 'Relative Gibbs energy (G - G0) = '], ' J/(mol)', ['2'], ('2', '40', '100'), ('40', '10'))

@case('entropy', '8\n1\n40\n10\n')
def _(t):
    branch_head(t, 8, ['1'])
    TK, V = state(t, '1', '40', '10')
    heading(t)
    s = S(TK, V)
    t.item(1, 'Function Entropy = ' + fmt(s) + ' J/(mol K)')
    t.item(1, 'Standard state Entropy (25 ' + DEG + 'C,1 bar) = 213.785 J/(mol K)')
    t.item(1, 'Absolute Entropy = ' + fmt(s + 213.785) + ' J/(mol K)')
    closing(t)

def single(name, methode, pair, Tc_, second, answer, label, f, unit):
    inp = '%d\n%s\n%s\n%s\n' % (methode, pair, Tc_, second) + (answer + '\n' if answer else '')
    def run(t):
        branch_head(t, methode, [pair])
        TK, V = state(t, pair, Tc_, second, answer)
        heading(t)
        t.item(1, label + fmt(f(TK, V)) + unit)
        closing(t)
    cases[name] = (inp, run, 0)

single('cv', 12, '1', '40', '10', None, 'Heat capacity (constant V) = ', Cv, ' J/(mol K)')
single('cp_two_roots', 13, '1', '20', '5', '7', 'Heat capacity (constant P) = ', Cp, ' J/(mol K)')
single('cp_compressed_liquid', 13, '1', '6.85', '10', None, 'Heat capacity (constant P) = ', Cp, ' J/(mol K)')
single('sound', 14, '2', '40', '100', None, 'Speed of sound = ', w, ' m/s')
single('joule_thomson', 15, '1', '26.85', '0.1', None, 'Joule-Thomson coefficient = ', JT, ' K/MPa')

@case('not_a_number', 'abc\n1\nn\nx 5\n25\n10\n')
def _(t):
    banner(t); t.answer('abc')
    t.item(0, 'ERROR: "abc" is not a whole number')
    t.item(1, '\t\t\t\t\t\t\tchoose number: '); t.answer('1')
    compare(t, ['n']); t.item(2, RULE)
    t.item(1, 'Temperature (' + DEG + 'Celsius) = '); t.answer('x 5')
    t.item(0, 'ERROR: "x" is not a number')
    t.item(1, 'Temperature (' + DEG + 'Celsius) = '); t.answer('25')
    t.item(0, 'Pressure (MPa) = '); t.answer('10')
    r = roots(298.15, 10); assert len(r) == 1
    t.item(1, 'Calculated Molar Volume = ')
    t.item(0, fmt(r[0]) + ' cc/mol (' + fmt(dens(r[0])) + ' g/cc)')
    closing(t)

@case('end_of_input', '1\nn\n25\n', rc=1)
def _(t):
    banner(t); t.answer('1'); compare(t, ['n']); t.item(2, RULE)
    t.item(1, 'Temperature (' + DEG + 'Celsius) = '); t.answer('25')
    t.item(0, 'Pressure (MPa) = ')
    closing(t)

@case('homogenisation_no_choice', '5\n3\n1\n')
def _(t):
    banner(t); t.answer('5'); t.item(2, RULE)
    t.item(1, 'The chosen bulk fluid composition puts restrictions on the maximum')
    t.item(1, 'homogenisation temperature and pressure of the system. Be sure that')
    t.item(1, 'temperatures and pressures lie within the limits of the immiscibility field.')
    t.item(2, 'Select homogenisation:')
    t.item(2, '\t(0) Temperature'); t.item(1, '\t(1) Pressure')
    t.item(2, '\t\t\t\t\t\tchoose number: '); t.answer('3')
    t.item(1, 'What is the mode of homogenisation:')
    t.item(2, '\t(0) vapour'); t.item(1, '\t(1) liquid'); t.item(1, '\t(2) critical')
    t.item(2, '\t\t\t\t\t\tchoose number: '); t.answer('1')
    t.item(1, 'Homogenisation conditions:')
    t.item(2, '\tTh = 0 K (-273.15 ' + DEG + 'C)')
    t.item(1, '\tPh = 0 MPa (0 bar)')
    t.item(1, '\tVh = 0 cc/mol')
    t.item(1, '\tDh = 0 g/cc')
    closing(t)

def main():
    here = os.path.dirname(os.path.abspath(__file__))
    write = '--write' in sys.argv
    bad = 0
    for name, (inp, f, rc) in cases.items():
        t = T(); f(t)
        files = {name + '.in': inp, name + '.out': t.s}
        if rc: files[name + '.rc'] = '%d\n' % rc
        for fname, text in files.items():
            path = os.path.join(here, fname)
            if write:
                with open(path, 'w', encoding='latin-1', newline='') as fh: fh.write(text)
            else:
                with open(path, encoding='latin-1', newline='') as fh:
                    if fh.read() != text:
                        print('differs:', fname); bad += 1
    print('%d cases, %d files differ' % (len(cases), bad))
    return 1 if bad else 0

if __name__ == '__main__':
    sys.exit(main())
