#!/usr/bin/env python3
"""Write the configuration, orbital-energy and quantum-number tables in data/dtxt.

  ECNF.dt   106 quoted texts: electrons in each of the 18 subshells in filling
            order 1s 2s 2p 3s 3p 4s 3d 4p 5s 4d 5p 6s 4f 5d 6p 7s 5f 6d, one
            hexadecimal digit each (a = 10 ... e = 14).
  econf.dt  106 quoted texts: occupancy of the 56 orbital boxes of those
            subshells (0 empty, 1 one electron, 2 a pair), filled by Hund's
            rule: every box of a subshell takes one electron before any pairs.
  orbnrg.dt H to Ar: symbol and the Hartree-Fock orbital energies (hartree)
            of 1s, 2s, 2p, 3s, 3p (0 where unoccupied); then the occupancy of
            the nine boxes 1s, 2s, 2p x3, 3s, 3p x3 for each element.
  qnum.dat  n, l, m of the thirty boxes of the shells n = 1 to 4.

Ground-state configurations are the observed ones (NIST Atomic Spectra
Database ground levels), with the anomalies such as Cr 3d5 4s1, Cu 3d10 4s1,
Nb, Mo, Ru, Rh, Pd, Ag, Pt, Au, La, Ce, Gd, Ac, Th, Pa, U, Np, Cm.
Lawrencium's observed 7p1 electron has no place among these subshells; it is
written as the 6d1 of the older assignment. Rf, Db and Sg are the predicted
6d2, 6d3 and 6d4 with 7s2.

Orbital energies: restricted Hartree-Fock values for the neutral ground
states (Clementi and Roetti, At. Data Nucl. Data Tables 14 (1974) 177; Bunge
et al., Phys. Rev. A 46 (1992) 3691); hydrogen is exact, -0.5 hartree.

Usage: make_orbital_tables.py [--out DIR]   (default: data/dtxt of the repository)
"""

import argparse
import os

SUBSHELLS = ["1s", "2s", "2p", "3s", "3p", "4s", "3d", "4p", "5s", "4d",
             "5p", "6s", "4f", "5d", "6p", "7s", "5f", "6d"]
CAPACITY = {"s": 2, "p": 6, "d": 10, "f": 14}

NOBLE = {"He": 2, "Ne": 10, "Ar": 18, "Kr": 36, "Xe": 54, "Rn": 86}

# Written as a noble-gas core plus the subshells beyond it.
CONFIG = {
    1: "1s1", 2: "1s2",
    3: "[He] 2s1", 4: "[He] 2s2", 5: "[He] 2s2 2p1", 6: "[He] 2s2 2p2",
    7: "[He] 2s2 2p3", 8: "[He] 2s2 2p4", 9: "[He] 2s2 2p5", 10: "[He] 2s2 2p6",
    11: "[Ne] 3s1", 12: "[Ne] 3s2", 13: "[Ne] 3s2 3p1", 14: "[Ne] 3s2 3p2",
    15: "[Ne] 3s2 3p3", 16: "[Ne] 3s2 3p4", 17: "[Ne] 3s2 3p5", 18: "[Ne] 3s2 3p6",
    19: "[Ar] 4s1", 20: "[Ar] 4s2", 21: "[Ar] 3d1 4s2", 22: "[Ar] 3d2 4s2",
    23: "[Ar] 3d3 4s2", 24: "[Ar] 3d5 4s1", 25: "[Ar] 3d5 4s2", 26: "[Ar] 3d6 4s2",
    27: "[Ar] 3d7 4s2", 28: "[Ar] 3d8 4s2", 29: "[Ar] 3d10 4s1", 30: "[Ar] 3d10 4s2",
    31: "[Ar] 3d10 4s2 4p1", 32: "[Ar] 3d10 4s2 4p2", 33: "[Ar] 3d10 4s2 4p3",
    34: "[Ar] 3d10 4s2 4p4", 35: "[Ar] 3d10 4s2 4p5", 36: "[Ar] 3d10 4s2 4p6",
    37: "[Kr] 5s1", 38: "[Kr] 5s2", 39: "[Kr] 4d1 5s2", 40: "[Kr] 4d2 5s2",
    41: "[Kr] 4d4 5s1", 42: "[Kr] 4d5 5s1", 43: "[Kr] 4d5 5s2", 44: "[Kr] 4d7 5s1",
    45: "[Kr] 4d8 5s1", 46: "[Kr] 4d10", 47: "[Kr] 4d10 5s1", 48: "[Kr] 4d10 5s2",
    49: "[Kr] 4d10 5s2 5p1", 50: "[Kr] 4d10 5s2 5p2", 51: "[Kr] 4d10 5s2 5p3",
    52: "[Kr] 4d10 5s2 5p4", 53: "[Kr] 4d10 5s2 5p5", 54: "[Kr] 4d10 5s2 5p6",
    55: "[Xe] 6s1", 56: "[Xe] 6s2", 57: "[Xe] 5d1 6s2", 58: "[Xe] 4f1 5d1 6s2",
    59: "[Xe] 4f3 6s2", 60: "[Xe] 4f4 6s2", 61: "[Xe] 4f5 6s2", 62: "[Xe] 4f6 6s2",
    63: "[Xe] 4f7 6s2", 64: "[Xe] 4f7 5d1 6s2", 65: "[Xe] 4f9 6s2", 66: "[Xe] 4f10 6s2",
    67: "[Xe] 4f11 6s2", 68: "[Xe] 4f12 6s2", 69: "[Xe] 4f13 6s2", 70: "[Xe] 4f14 6s2",
    71: "[Xe] 4f14 5d1 6s2", 72: "[Xe] 4f14 5d2 6s2", 73: "[Xe] 4f14 5d3 6s2",
    74: "[Xe] 4f14 5d4 6s2", 75: "[Xe] 4f14 5d5 6s2", 76: "[Xe] 4f14 5d6 6s2",
    77: "[Xe] 4f14 5d7 6s2", 78: "[Xe] 4f14 5d9 6s1", 79: "[Xe] 4f14 5d10 6s1",
    80: "[Xe] 4f14 5d10 6s2", 81: "[Xe] 4f14 5d10 6s2 6p1", 82: "[Xe] 4f14 5d10 6s2 6p2",
    83: "[Xe] 4f14 5d10 6s2 6p3", 84: "[Xe] 4f14 5d10 6s2 6p4",
    85: "[Xe] 4f14 5d10 6s2 6p5", 86: "[Xe] 4f14 5d10 6s2 6p6",
    87: "[Rn] 7s1", 88: "[Rn] 7s2", 89: "[Rn] 6d1 7s2", 90: "[Rn] 6d2 7s2",
    91: "[Rn] 5f2 6d1 7s2", 92: "[Rn] 5f3 6d1 7s2", 93: "[Rn] 5f4 6d1 7s2",
    94: "[Rn] 5f6 7s2", 95: "[Rn] 5f7 7s2", 96: "[Rn] 5f7 6d1 7s2", 97: "[Rn] 5f9 7s2",
    98: "[Rn] 5f10 7s2", 99: "[Rn] 5f11 7s2", 100: "[Rn] 5f12 7s2", 101: "[Rn] 5f13 7s2",
    102: "[Rn] 5f14 7s2", 103: "[Rn] 5f14 6d1 7s2", 104: "[Rn] 5f14 6d2 7s2",
    105: "[Rn] 5f14 6d3 7s2", 106: "[Rn] 5f14 6d4 7s2",
}

# Restricted Hartree-Fock orbital energies, hartree: 1s, 2s, 2p, 3s, 3p.
ENERGY = [
    ("H", -0.5, 0, 0, 0, 0),
    ("He", -0.91796, 0, 0, 0, 0),
    ("Li", -2.47774, -0.19632, 0, 0, 0),
    ("Be", -4.73267, -0.30927, 0, 0, 0),
    ("B", -7.69534, -0.49471, -0.30986, 0, 0),
    ("C", -11.32552, -0.70563, -0.43334, 0, 0),
    ("N", -15.62906, -0.94532, -0.56759, 0, 0),
    ("O", -20.66866, -1.24431, -0.63191, 0, 0),
    ("F", -26.38276, -1.57254, -0.73002, 0, 0),
    ("Ne", -32.77244, -1.93039, -0.85041, 0, 0),
    ("Na", -40.47850, -2.79703, -1.51814, -0.18210, 0),
    ("Mg", -49.03173, -3.76772, -2.28222, -0.25305, 0),
    ("Al", -58.50103, -4.91067, -3.21830, -0.39342, -0.20995),
    ("Si", -68.81246, -6.15654, -4.25605, -0.53984, -0.29711),
    ("P", -79.96971, -7.51110, -5.40096, -0.69642, -0.39171),
    ("S", -92.00445, -9.00429, -6.68251, -0.87953, -0.43737),
    ("Cl", -104.88442, -10.60748, -8.07206, -1.07291, -0.50640),
    ("Ar", -118.61035, -12.32215, -9.57146, -1.27735, -0.59102),
]


def parse(z):
    text = CONFIG[z]
    counts = dict.fromkeys(SUBSHELLS, 0)
    for part in text.split():
        if part.startswith("["):
            core = NOBLE[part[1:-1]]
            for sub, n in parse_core(core).items():
                counts[sub] += n
        else:
            counts[part[:2]] += int(part[2:])
    total = sum(counts.values())
    if total != z:
        raise SystemExit(f"element {z}: {text} holds {total} electrons")
    for sub, n in counts.items():
        if n > CAPACITY[sub[1]]:
            raise SystemExit(f"element {z}: {sub}{n} overfills the subshell")
    return counts


def parse_core(core):
    counts = dict.fromkeys(SUBSHELLS, 0)
    left = core
    for sub in SUBSHELLS:
        take = min(left, CAPACITY[sub[1]])
        counts[sub] = take
        left -= take
        if left == 0:
            break
    return counts


def boxes(sub, n):
    """Hund's rule: one electron in each box before any box takes a pair."""
    size = CAPACITY[sub[1]] // 2
    occ = [0] * size
    for i in range(n):
        occ[i % size] += 1
    return occ


def hexdigit(n):
    return "0123456789abcdef"[n]


def write(path, lines):
    with open(path, "w", newline="") as f:
        for line in lines:
            f.write(line + "\r\n")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", default=os.path.join(here, "..", "..", "data", "dtxt"))
    out = ap.parse_args().out

    ecnf, econf = [], []
    for z in range(1, 107):
        counts = parse(z)
        ecnf.append('"' + "".join(hexdigit(counts[s]) for s in SUBSHELLS) + '"')
        occ = []
        for s in SUBSHELLS:
            occ += boxes(s, counts[s])
        assert len(occ) == 56
        econf.append('"' + "".join(str(b) for b in occ) + '"')
    write(os.path.join(out, "ECNF.dt"), ecnf)
    write(os.path.join(out, "econf.dt"), econf)

    lines = []
    for sym, *e in ENERGY:
        lines.append('"%s",' % sym + ",".join(("%.5f" % v) if v else "0" for v in e))
    order = ["1s", "2s", "2p", "3s", "3p"]
    for z in range(1, 19):
        counts = parse(z)
        occ = []
        for s in order:
            occ += boxes(s, counts[s])
        lines.append(",".join(str(b) for b in occ))
    write(os.path.join(out, "orbnrg.dt"), lines)

    qn = []
    for sub in ["1s", "2s", "2p", "3s", "3p", "3d", "4s", "4p", "4d", "4f"]:
        n, l = int(sub[0]), "spdf".index(sub[1])
        for m in range(-l, l + 1):
            qn.append("%d,%d,%d" % (n, l, m))
    assert len(qn) == 30
    write(os.path.join(out, "qnum.dat"), qn)


if __name__ == "__main__":
    main()
