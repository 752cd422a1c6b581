#!/usr/bin/env python3
"""Independent values for the Vivor32 transcripts.

The critical curve of Knight and Bodnar (1989), the liquid + vapour + halite curve and the
halite liquidus of Bodnar, the isochores of Bodnar and Vityk (1994) and the halite and
hydrohalite liquidus of Sterner et al. (1988), written from their published polynomials in
degrees Celsius and bar. Every inverse (liquidus temperatures, the homogenisation
temperatures where an isochore meets a curve) is found by bisection on a bracket with one
sign change, not by the programs' secant or halving searches. Molar masses from IUPAC
atomic weights.

usage: reference.py   (prints the values quoted by the transcripts, 6 significant digits)
"""
import importlib.util
import math
import pathlib

# The liquidus of Sterner et al. and the bisection come from the Vaze1e reference.
_spec = importlib.util.spec_from_file_location(
    "vaze1e_reference", pathlib.Path(__file__).resolve().parent.parent / "Vaze1e" / "reference.py")
_vaze1e = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(_vaze1e)
bisect, sterner_weight = _vaze1e.bisect, _vaze1e.sterner_weight

T0 = 273.15
M_NaCl = 22.989768 + 35.4527
M_H2O = 2 * 1.00794 + 15.9994
NW = 1000.0 / M_H2O


def g6(x):
    return f"{x:.6g}"


def fractions_from_mass(w):
    m = 1000.0 * w / ((100.0 - w) * M_NaCl)
    return NW / (NW + m), m / (NW + m)


def mass_from_fractions(xw, xn):
    return 100.0 * xn * M_NaCl / (xw * M_H2O + xn * M_NaCl)


def tc_knight(w):
    return 374.1 + 8.8 * w + 0.1771 * w ** 2 - 0.02113 * w ** 3 + 0.0007334 * w ** 4 if w > 0 else 374.1


def pc_knight(t):
    return (2094 - 20.56 * t + 0.06896 * t ** 2 - 8.903e-05 * t ** 3 + 4.214e-08 * t ** 4) / 10.0


def vc_knight(w):
    if w <= 0:
        return 56.0
    psi = math.log(1 + w)
    sv = 3.106 - 0.5967 * psi - 0.01066 * psi ** 2 + 0.01267 * psi ** 3
    return 100 * sv / (w / M_NaCl + (100 - w) / M_H2O)


def plvh(t):
    if not -21.0 < t < 800.0:
        return 0.0
    if t <= 180:
        return math.exp(-5.38 + 0.0688 * t - 0.000208 * t ** 2 + 2.96e-07 * t ** 3) / 10.0
    p = t / 100.0
    return (-135.99 + 304.37 * p - 236.18 * p ** 2 + 78.625 * p ** 3 - 10.094 * p ** 4 + 0.4244 * p ** 5) / 10.0


def halite_t(w):
    """Halite liquidus of Sterner et al. at vapour saturation, in C (NaCl alone)."""
    return bisect(lambda t: sterner_weight(3, t + T0, 1.0) - w, 0.0, 801.0)


def hydrohalite_t(w):
    return bisect(lambda t: sterner_weight(2, t + T0, 1.0) - w, -30.0, 0.2)


def slope_dtdp(w):
    return (-38.38 + 0.9 * w - 0.0029 * w * w) / 100.0


def halite_p(t, w):
    """Pressure (MPa) of the halite liquidus at t (C)."""
    to = halite_t(w)
    return plvh(to) + (t - to) / slope_dtdp(w)


def isochore(t, th, ph, w):
    a = 18.28 + 1.4413 * w + 0.0047241 * w ** 2 - 0.0024213 * w ** 3 + 3.8064e-05 * w ** 4
    b = 0.019041 - 0.015268 * w + 0.000566012 * w ** 2 - 4.2329e-06 * w ** 3 - 3.0354e-08 * w ** 4
    c = -0.00015988 + 3.6892e-05 * w - 1.9473e-06 * w ** 2 + 4.1674e-08 * w ** 3 - 3.3008e-10 * w ** 4
    return ph + (a + b * th + c * th * th) / 10.0 * (t - th)


def critical(title, w, xw=None, xn=None):
    if xw is None:
        xw, xn = fractions_from_mass(w)
    tc = tc_knight(w)
    vc = vc_knight(w)
    print(f"== {title}: {g6(w)} mass%, x(H2O) {g6(xw)} x(NaCl) {g6(xn)}")
    print("  Vc", g6(vc), "dens", g6((xn * M_NaCl + xw * M_H2O) / vc), "Pc", g6(pc_knight(tc)),
          g6(10 * pc_knight(tc)), "Tc", g6(tc + T0), g6(tc))


critical("critical_no_salt", 0.0)
critical("critical_fraction: x(NaCl) 0.0331", mass_from_fractions(1 - 0.0331, 0.0331), 1 - 0.0331, 0.0331)
critical("critical_mass_30", 30.0)

w = 10.0
tc = tc_knight(w)
ph = plvh(200)
p = isochore(300, 200, ph, w)
print("== isochore_vapour: 10 mass%, Th 200, T 300, Pexp 150: Tc", g6(tc), "Ph", g6(ph), g6(10 * ph),
      "P", g6(p), g6(10 * p), "dev", g6((p - 150) * 100 / p))

m = 5.7
w = 100 * m * M_NaCl / (m * M_NaCl + 1000)
xw, xn = NW / (NW + m), m / (NW + m)
ph = plvh(100)
p = isochore(100, 100, ph, w)
print(f"== isochore_hydrohalite: {m} molal, {g6(w)} mass%, x {g6(xw)} {g6(xn)}: lowest Th",
      g6(hydrohalite_t(w)), "Ph", g6(ph), g6(10 * ph), "P at 100", g6(p), g6(10 * p))

w = 35.0
xw, xn = fractions_from_mass(w)
to = halite_t(w)
thigh = to + slope_dtdp(w) * (600 - plvh(to))
tm = 250.0
ph = halite_p(tm, w)
tlv = bisect(lambda t: isochore(t, tm, ph, w) - plvh(t), 0.0, tm - 1e-9)
pm = plvh(220)
p = isochore(300, 220, pm, w)
print(f"== isochore_halite: 35 mass%, x {g6(xw)} {g6(xn)}: start P {g6(plvh(to))} T {g6(to)};"
      f" 600 MPa T {g6(thigh)}; Tm 250: P {g6(ph)} {g6(10 * ph)}; theoretical Th(L+V) {g6(tlv)};"
      f" measured 220: P {g6(pm)} {g6(10 * pm)}; T 300: P {g6(p)} {g6(10 * p)}")
ph = halite_p(200, w)
print(f"== isochore_halite_no_crossing: Tm 200: P {g6(ph)} {g6(10 * ph)}; the isochore at -21 C:",
      g6(isochore(-21, 200, ph, w)), "MPa, above the three-phase curve down to its end")
pm = plvh(150)
p = isochore(250, 150, pm, w)
print("  measured 150: P", g6(pm), g6(10 * pm), "T 250: P", g6(p), g6(10 * p), "dev", g6((p - 100) * 100 / p))
ph = plvh(300)
p = isochore(350, 300, ph, w)
print("== isochore_halite_field_by_vapour: 35 mass%: lowest Th", g6(halite_t(w)), "Th 300: Ph", g6(ph), g6(10 * ph),
      "T 350: P", g6(p), g6(10 * p))

w = 10.0
th = bisect(lambda t: isochore(400, t, plvh(t), w) - 200, 100.0, 400.0)
print("== homogenisation_vapour: 10 mass%, 400 C, 200 MPa: Th", g6(th + T0), g6(th))
print("== homogenisation_below_absolute_zero: -300 and -273.15 C refused, then the same state: Th",
      g6(th + T0), g6(th))

w = 40.0
th = bisect(lambda t: isochore(350, t, plvh(t), w) - 300, 100.0, 350.0)
ph = plvh(th)
tt = bisect(lambda t: isochore(t, th, ph, w) - halite_p(t, w), th, halite_t(w))
print("== homogenisation_halite: 40 mass%, 350 C, 300 MPa: lowest", g6(halite_t(w)), "partial Th", g6(th + T0),
      g6(th), "total Th", g6(tt + T0), g6(tt), "liquidus at 300 MPa", g6(halite_t(w) + slope_dtdp(w) * (300 - plvh(halite_t(w)))))
