#!/usr/bin/env python3
"""Writes the bond-length energy tables of the bond length and energy window.

    python3 make_bond_tables.py /work/main/data

writes dtxt/hfdata.txt, dtxt/hcldata.txt and dtxt/hbrdata.txt: 451 pairs
"length, energy", the bond length in bohr from 0.00 to 4.50 every 0.01 (two
decimals, so that the window's lookup of a length rounded to two decimals
matches exactly) and the energy in hartree to 1E-10.

Each curve is a Morse potential whose well depth is the molecule's bond
dissociation energy D0, so that the bond energy a student reads from a fit at
the minimum is the measured bond energy:

    V(r) = D0 (1 - exp(-a (r - re)))^2 - D0,   a = we (mu / 2 D0)^(1/2)

(we as an angular frequency, mu the reduced mass; in atomic units hbar = 1).
V is zero for separated atoms and -D0 at re. The window adds a fixed offset
per molecule to every tabulated energy, so the file holds V(r) - offset.

Sources:
- re, we, wexe, D0: K. P. Huber and G. Herzberg, Molecular Spectra and
  Molecular Structure IV, Constants of Diatomic Molecules (1979), as tabulated
  in the NIST Chemistry WebBook: HF 0.9168 A, 4138.3 cm-1, 89.9 cm-1, 5.869 eV;
  H35Cl 1.2746 A, 2991.0 cm-1, 52.8 cm-1, 4.434 eV; H79Br 1.4144 A, 2649.0 cm-1,
  45.2 cm-1, 3.758 eV. wexe is listed for reference: the Morse curve here is
  fixed by D0 and we alone.
- Isotope masses: AME2016 / NIST atomic weights and isotopic compositions:
  1H 1.00782503223, 19F 18.99840316273, 35Cl 34.968852682, 79Br 78.9183376 u.
- CODATA 2018: bohr radius 0.529177210903 A, hartree 27.211386245988 eV and
  219474.6313632 cm-1, atomic mass unit 1822.888486209 electron masses.

The script reads every file back and checks it: 451 ascending pairs on the
0.01 grid, the minimum at the grid point nearest re, the depth there within
1E-4 hartree of D0, and the energy rising towards zero beyond it.
"""
import argparse
import math
import os
import sys

BOHR = 0.529177210903          # angstrom
HARTREE_EV = 27.211386245988
HARTREE_CM = 219474.6313632
AMU = 1822.888486209           # electron masses

MASS = {"H": 1.00782503223, "F": 18.99840316273, "Cl": 34.968852682, "Br": 78.9183376}

# name, file, halogen, re (A), we (cm-1), wexe (cm-1), D0 (eV), the window's offset (hartree)
MOLECULES = [
    ("HF", "hfdata.txt", "F", 0.9168, 4138.3, 89.9, 5.869, 97.5308399242),
    ("HCl", "hcldata.txt", "Cl", 1.2746, 2991.0, 52.8, 4.434, 455.053754449853),
    ("HBr", "hbrdata.txt", "Br", 1.4144, 2649.0, 45.2, 3.758, 2570.2446831038),
]


def morse(name, halogen, re_a, we, d0_ev):
    mu = MASS["H"] * MASS[halogen] / (MASS["H"] + MASS[halogen]) * AMU
    depth = d0_ev / HARTREE_EV
    omega = we / HARTREE_CM
    a = omega * math.sqrt(mu / (2 * depth))
    re = re_a / BOHR
    return (lambda r: depth * (1 - math.exp(-a * (r - re))) ** 2 - depth), re, depth


def main():
    ap = argparse.ArgumentParser(description="Writes the bond-length energy tables into DATA_FOLDER/dtxt.")
    ap.add_argument("data_folder", metavar="DATA_FOLDER")
    folder = os.path.join(ap.parse_args().data_folder, "dtxt")
    os.makedirs(folder, exist_ok=True)
    for name, fname, halogen, re_a, we, wexe, d0, offset in MOLECULES:
        v, re, depth = morse(name, halogen, re_a, we, d0)
        path = os.path.join(folder, fname)
        with open(path, "w", newline="\r\n") as out:
            for i in range(451):
                out.write("%.2f, %.10f\n" % (i / 100, v(i / 100) - offset))
        # Read back as the window does: fields separated by commas and line ends.
        with open(path) as f:
            items = [t.strip() for t in f.read().replace("\n", ",").split(",") if t.strip()]
        assert len(items) == 902, fname
        lengths = [float(t) for t in items[0::2]]
        energies = [float(t) + offset for t in items[1::2]]
        assert lengths == [round(i / 100, 2) for i in range(451)], fname
        low = min(range(451), key=lambda i: energies[i])
        assert abs(lengths[low] - re) <= 0.005 + 1e-12, (fname, lengths[low], re)
        assert abs(energies[low] + depth) < 1e-4, (fname, energies[low], depth)
        assert all(energies[i] < energies[i + 1] for i in range(low, 450)), fname
        assert -0.5 * depth < energies[-1] < 0, fname
        print("%s: re %.5f bohr, minimum %.2f bohr, depth %.6f hartree (%.1f kJ/mol)"
              % (name, re, lengths[low], -energies[low], -energies[low] * 2625.4996))


if __name__ == "__main__":
    main()
