"""The two branches of an isotherm, shared by the reference scripts of the
pure-fluid programs.

The isotherm is followed on a fine grid from 0.2 Vc to 1e10 cm3/mol. The vapour
branch runs in from infinite volume to the first volume where the pressure stops
rising (the vapour spinodal), the liquid branch out from the densest liquid, past
a stretch of rising pressure at extreme compression where an equation has one,
to the first volume where it stops falling (the liquid spinodal). Between the
spinodals the multiparameter equations draw stretches of falling pressure that
are no state of the fluid.
"""

def branches(pressure, Vc):
    """(V, P, liquid, vapour): the grid volumes and pressures and the grid ranges
    (first, last) of the liquid and the vapour branch; pressure(V) at the
    isotherm's temperature."""
    V = [0.2 * Vc]
    while V[-1] < 1e10:
        V.append(V[-1] * 1.002)
    P = [pressure(v) for v in V]
    falls = lambda k: P[k + 1] < P[k]
    j = len(V) - 1
    while j > 0 and falls(j - 1): j -= 1
    a = 0
    while a + 1 < j and not falls(a): a += 1
    b = a
    while b + 1 < j and falls(b): b += 1
    return V, P, (a, b), (j, len(V) - 1)

def crossings(grid, p):
    """The grid segments (V1, V2) of the liquid and then the vapour branch in which
    the pressure falls through p, at most one each."""
    V, P, liquid, vapour = grid
    found = []
    for lo, hi in (liquid, vapour):
        for k in range(lo, hi):
            if P[k] >= p > P[k + 1]:
                found.append((V[k], V[k + 1]))
                break
    return found
