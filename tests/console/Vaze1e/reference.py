#!/usr/bin/env python3
"""Independent values for the Vaze1e transcripts.

The correlations of Hall et al. (1987), Sterner et al. (1988), Bodnar et al. (1989),
Oakes et al. (1990) and Bodnar (1993), written from their published polynomials; every
inverse (melting temperature from salinity, cotectic ratio, bulk ratio by the lever
rule, density) is found by bisection on a bracket that holds one sign change, not by
the secant search of the programs. Molar masses from IUPAC atomic weights.

usage: reference.py   (prints the values quoted by the transcripts, 6 significant digits)
"""

T0 = 273.15
M_NaCl = 22.989768 + 35.4527
M_KCl = 39.09873 + 35.4527
M_CaCl2 = 40.078 + 2 * 35.4527
M_H2O = 2 * 1.00794 + 15.9994


def molality(w, M):
    return 1000.0 * w / ((100.0 - w) * M) if 0.0 < w < 100.0 else 0.0


def bisect(f, lo, hi, n=200):
    flo = f(lo)
    for _ in range(n):
        mid = 0.5 * (lo + hi)
        fm = f(mid)
        if (fm < 0) == (flo < 0):
            lo, flo = mid, fm
        else:
            hi = mid
    return 0.5 * (lo + hi)


# Hall et al. (1987): depression theta = c S + e S^3.
def hall_theta(S, X):
    c = 0.144 * X + 0.4597
    e = 0.0001123 * X ** 3 + 4.633e-05 * X ** 2 + 0.0001999 * X + 0.0002227
    return c * S + e * S ** 3


def hall_weight(TK, X):
    theta = T0 - TK
    return bisect(lambda S: hall_theta(S, X) - theta, -200.0, 200.0)


def hall_fpd(wn, wk):
    S = wn + wk
    return T0 - (hall_theta(S, wn / S) if S > 0 else 0.0)


HALITE = [(39.19843568, 0, 0), (13.5927107, 1, 0), (-12.95646989, 0, 1), (-22.39663458, 1, 1),
          (-1.52357614, 2, 0), (9.2967245, 1, 2), (6.55485254, 2, 3), (-0.66512956, 3, 3),
          (-0.39464296, 3, 1), (0.83679331, 3, 0), (-3.61131899, 2, 4), (0.00275314, 7, 1),
          (0.00822892, 6, 2), (-0.00608193, 7, 2), (0.00344002, 7, 3), (-0.00531261, 6, 6),
          (0.04128563, 4, 7), (0.00629464, 5, 9), (-0.00488294, 6, 0)]
SYLVITE = [(21.88644809, 0, 0), (20.27990158, 1, 0), (3.2545117, 0, 1), (-6.43202667, 1, 1),
           (-9.60299248, 2, 0), (7.03770644, 0, 2), (5.80727278, 2, 1), (6.97961319, 1, 3),
           (-0.77994533, 3, 1), (4.07787875, 3, 0), (-0.87240194, 4, 0), (0.0003704, 6, 1),
           (-0.31288876, 6, 8), (-9.92786125, 2, 9), (0.00215197, 9, 9), (17.59451286, 0, 9),
           (0.09174297, 5, 0), (-0.00377589, 6, 0)]


def sterner_weight(field, TK, R):
    psi = (TK - T0) / 100.0
    if field == 2:
        return 40.36947594 + 14.80771966 * psi - 14.08238722 * R
    table = {3: HALITE, 4: SYLVITE}.get(field)
    return sum(c * psi ** i * R ** j for c, i, j in table) if table else 0.0


def bodnar_weight(TK):
    d = T0 - TK
    return 1.78 * d - 0.0442 * d * d + 0.000557 * d ** 3 if TK < T0 else 0.0


def bodnar_fpd(w):
    return T0 - bisect(lambda d: 1.78 * d - 0.0442 * d * d + 0.000557 * d ** 3 - w, 0.0, 200.0)


OA = [0.000793, -23.60559803, -14.28248382, -6.28485097, -1.63493939, -0.22344814, -0.0123308]
OB = [0, 5.93722121, 8.52707977, 3.58341351, 0.50474224, 0, 0]
OC = [0, 0, 1.46447853, 1.42997903, 0, -0.34061248, -0.08075286]


def oakes_weight(TK, R):
    if TK >= T0:
        return 0.0
    t = (TK - T0) / 10.0
    return (sum(OA[i] * t ** i for i in range(7)) + sum(OB[i] * t ** i * R for i in range(1, 5))
            + sum(OC[i] * t ** i * R * R for i in range(2, 7)))


DENS = [(-252.80766161, 0, 0, 0), (-4.46838599, 0, 0, 1), (-3.11224433, 0, 0, 3),
        (433.1827019, 0, 1, 0), (-232.8637478, 0, 2, 0), (51.80774407, 0, 3, 0),
        (0.39937513, 1, 1, 0), (37.89983342, 1, 0, 1), (4.51383486, 0, 3, 1),
        (3.00567613, 0, 1, 3), (108.45638078, 1, 2, 1), (-111.52366055, 1, 1, 1),
        (-34.82557222, 1, 3, 1), (0.05251418, 1, 3, 2)]


def oakes_density(TK, R):
    t = (TK - T0) / 10.0
    w = oakes_weight(TK, R)
    return bisect(lambda D: sum(c * t ** i * D ** j * R ** k for c, i, j, k in DENS) - w, 0.95, 1.5)


def oakes_fpd(wn, wc):
    S = wn + wc
    # ice liquidus rises monotonically from 0 C down to its maximum near -29 C (NaCl)
    return bisect(lambda T: oakes_weight(T, wn / S) - S, 244.0, T0 - 1e-9)


# Bodnar et al. (1989) best fits
def wt_cotectic(line, TK):
    x = (TK - T0) / 10.0
    if line == 1:
        return 25.6743 + 17.2124 * x + 7.56202 * x * x
    if line == 2:
        return sum(c * x ** i for i, c in enumerate([85.6477, 247.446, 363.399, 273.419, 113.808, 24.9004, 2.24041]))
    if line == 3:
        return 29.7431 + 1.5925 * x - 0.0206421 * x * x
    if line == 4:
        x *= 10.0
        return 25.7374 - 1.62877 * x - 0.0761984 * x * x
    x /= 10.0
    return sum(c * x ** i for i, c in enumerate([29.533, 6.7067, 5.3719, -5.1417, 2.8524, -0.8603, 0.14529, -0.013132, 0.00049413]))


def ratio_cotectic_fit(line, w):
    if line == 1:
        W = w - 23.155912
        r = 1 - 0.0791167 * W + 0.00125604 * W ** 2 - 0.000271644 * W ** 3
    elif line == 2:
        W = w - 19.598744
        r = sum(c * W ** (i + 1) for i, c in enumerate([0.344132, -0.151218, 0.0683974, -0.0193577, 0.00311905, -0.000266682, 9.44611e-06]))
    elif line == 3:
        W = w - 25.988025
        r = 0.780564 - 0.00876766 * W + 0.000486941 * W ** 2
    elif line == 4:
        W = w - 26.219173
        r = 1 - 0.0767182 * W - 0.00235108 * W ** 2 + 0.0005388 * W ** 3
    else:
        W = 1.0 / w
        r = sum(c * W ** i for i, c in enumerate([5.6588, -1602.7, 210060, -15421000, 676840000, -17633000000, 252620000000, -1536500000000]))
    return min(1.0, max(0.0, r))


SURFACES = {1: (lambda T, R: sterner_weight(2, T, R), hall_weight),
            2: (lambda T, R: sterner_weight(4, T, R), hall_weight),
            3: (lambda T, R: sterner_weight(2, T, R), lambda T, R: sterner_weight(4, T, R)),
            4: (lambda T, R: sterner_weight(2, T, R), lambda T, R: sterner_weight(3, T, R)),
            5: (lambda T, R: sterner_weight(3, T, R), lambda T, R: sterner_weight(4, T, R))}


def cotectic_exact(line, TK):
    first, second = SURFACES[line]
    R = bisect(lambda R: first(TK, R) - second(TK, R), 0.0, 1.0)
    return R, second(TK, R)


def final_ratio(field, TK, Rc, Wtc, Rs, Wts):
    def f(R):
        frac = (R - Rs) / (Rc - Rs)
        return (1 - frac) * Wts + frac * Wtc - sterner_weight(field, TK, R)
    if abs(f(Rc)) < 1e-9:   # final melting at the cotectic itself: the bulk is that liquid
        return Rc
    lo, hi = sorted((Rc, Rs))
    return bisect(f, lo, hi)


def ternary(name, line, field, cotec, Tlow, Thigh):
    """Cotectic composition at Tlow and bulk composition at final melting of `field`."""
    if cotec == 1:
        Rc, Wtc = cotectic_exact(line, Tlow)
    else:
        Wtc = wt_cotectic(line, Tlow)
        Rc = ratio_cotectic_fit(line, Wtc)
    Rs = None
    if field == 1:
        R, w = Rc, hall_weight(Thigh, Rc)
    else:
        if field == 2:
            Rs, Wts = 1.0, 100 * M_NaCl / (2 * M_H2O + M_NaCl)
        else:
            Wts = 100.0
            Rs = {4: 1.0, 2: 0.0, 3: 0.0}.get(line)
            if Rs is None:
                t = (Tlow - T0) / 100
                Rs = 1 + sum(c * t ** (i + 1) for i, c in enumerate(
                    [0.020264, -0.097448, 0.17525, -0.15457, 0.073088, -0.019135, 0.0026234, -0.00014801]))
        R = final_ratio(field, Thigh, Rc, Wtc, Rs, Wts)
        w = sterner_weight(field, Thigh, R)
    show("NaCl-KCl %s: cotectic NaCl KCl ratio" % name, Wtc * Rc, (1 - Rc) * Wtc, Rc)
    if Rs is not None:
        show("    solid ratio", Rs)
    show("    final NaCl m ratio", R * w, molality(R * w, M_NaCl), R)


def g(x):
    return "%.6g" % x


def show(label, *values):
    print(label, " ".join(g(v) for v in values))


if __name__ == "__main__":
    T = T0 - 10
    show("NaCl ice -10 C: Hall w m", hall_weight(T, 1), molality(hall_weight(T, 1), M_NaCl))
    show("  Oakes w m dens", oakes_weight(T, 1), molality(oakes_weight(T, 1), M_NaCl), oakes_density(T, 1))
    show("  Bodnar w m", bodnar_weight(T), molality(bodnar_weight(T), M_NaCl))
    for field, t in ((2, 0.0), (3, 25.0), (3, 300.0)):
        w = sterner_weight(field, T0 + t, 1.0)
        show("NaCl field %d at %g C: w m" % (field, t), w, molality(w, M_NaCl))
    T = T0 - 5
    w = hall_weight(T, 0.0)
    show("KCl ice -5 C: Hall w m", w, molality(w, M_KCl))
    w = sterner_weight(4, T0 + 50, 0.0)
    show("KCl sylvite 50 C: w m", w, molality(w, M_KCl))
    T = T0 - 30
    show("CaCl2 ice -30 C: Oakes w m dens", oakes_weight(T, 0), molality(oakes_weight(T, 0), M_CaCl2), oakes_density(T, 0))
    # H2O-NaCl-CaCl2, ice at -30 C, NaCl fraction 0.3
    w = oakes_weight(T, 0.3)
    show("NaCl-CaCl2 ice -30 C R 0.3: NaCl w m, CaCl2 w m, dens", 0.3 * w, molality(0.3 * w, M_NaCl),
         0.7 * w, molality(0.7 * w, M_CaCl2), oakes_density(T, 0.3))
    # procedure 2
    show("Tm(ice) of 10 mass% NaCl: Hall Oakes Bodnar (C)", hall_fpd(10, 0) - T0, oakes_fpd(10, 0) - T0, bodnar_fpd(10) - T0)
    show("Tm(ice) of 0.5 mass% NaCl: Hall Oakes Bodnar (C)", hall_fpd(0.5, 0) - T0, oakes_fpd(0.5, 0) - T0, bodnar_fpd(0.5) - T0)
    show("Tm(ice) of 2 mol/kg KCl (C)", hall_fpd(0, 100 * 2 * M_KCl / (1000 + 2 * M_KCl)) - T0)
    show("Tm(ice) of 20 mass% CaCl2 (C)", oakes_fpd(0, 20) - T0)
    show("Tm(hydrohalite) of 25 mass% NaCl (C)", bisect(lambda T: sterner_weight(2, T, 1) - 25, 200, 300) - T0)
    show("Tm(halite) of 30 mass% NaCl (C)", bisect(lambda T: sterner_weight(3, T, 1) - 30, 273, 700) - T0)
    show("Tm(sylvite) of 30 mass% KCl (C)", bisect(lambda T: sterner_weight(4, T, 0) - 30, 273, 500) - T0)
    show("Tm(halite) of 25 NaCl + 5 KCl (C)", bisect(lambda T: sterner_weight(3, T, 25 / 30) - 30, 273, 700) - T0)
    show("Tm(ice) of 5 NaCl + 5 KCl (C)", hall_fpd(5, 5) - T0)
    # H2O-NaCl-KCl: (phases, cotectic line, method, cotectic and final-melting temperature in C)
    for name, line, field, cotec, tlow, thigh in (
            ("ice+hh, ice last", 1, 1, 1, -22.5, -15),
            ("ice+hh, ice last, best fit", 1, 1, 2, -22.5, -15),
            ("hh+sylvite, sylvite last", 3, 4, 1, -22.5, 20),
            ("ice+hh, hh last", 1, 2, 1, -22.5, -5),
            ("halite+sylvite, halite last, best fit", 5, 3, 2, 100, 200),
            ("ice+sylvite, ice last", 2, 1, 1, -15, -5),
            ("ice+sylvite, sylvite last, best fit", 2, 4, 2, -12, 10),
            ("hh+halite, halite last", 4, 3, 1, -1, 100),
            ("ice+hh at equal temperatures (hh last)", 1, 2, 1, -22, -22)):
        ternary(name, line, field, cotec, T0 + tlow, T0 + thigh)
    # Melting temperatures outside the stability limits printed for the phase: the
    # programs give the error line instead of these numbers.
    show("outside: Tm(ice) of 40 mass% NaCl, Hall Bodnar (C; limits -21.2 to 0)",
         hall_fpd(40, 0) - T0, bodnar_fpd(40) - T0)
    show("outside: Tm(ice) of 28 mass% NaCl, Hall Bodnar (C; limits -21.2 to 0)",
         hall_fpd(28, 0) - T0, bodnar_fpd(28) - T0)
    show("outside: NaCl ice at -30 C, Hall Bodnar w (beyond the eutectic 23.2 mass%)",
         hall_weight(T0 - 30, 1), bodnar_weight(T0 - 30))
    show("outside: NaCl halite at 1000 C, Sterner w (above 100 mass%)", sterner_weight(3, T0 + 1000, 1.0))
