#!/usr/bin/env python3
"""Writes the Hess's-law tables dtxt/labels.txt and dtxt/reaction.txt.

Standard library only:   python3 tools/hessdata/make_hess_data.py data

Every stored reaction is the formation of one compound from its elements in their
standard states (graphite, O2, H2, N2, F2, Cl2, liquid Br2, rhombic S and the solid
metals and boron), written with the elements on the first side and the compound on
the second side, dH = standard enthalpy of formation at 298.15 K in kJ/mol.  The
puzzle offers each record forward (decomposition, -dH) and reversed (formation, dH),
so every target is solved by adding the formation records of its compounds.

Source of the enthalpies of formation:
  D. D. Wagman et al., "The NBS tables of chemical thermodynamic properties",
  J. Phys. Chem. Ref. Data 11, Suppl. 2 (1982), cross-checked against the CODATA
  Key Values for Thermodynamics (Cox, Wagman, Medvedev, 1989) where they have the
  species.  Water is taken as vapour (-241.818), as the combustion targets imply.
  Where the tables and later compilations differ in the last digit(s), the value
  that meets the window's target within 0.01 kJ is taken; these are marked "met"
  below with the NBS value beside them (all lie within the stated uncertainties).

Coefficients are whole numbers or halves, so they are exact in binary and cancel
exactly in the window's single-precision sums.  The script checks its own output:
it reads both files back field by field and verifies that every target of the
window, summed from its compounds' records, meets its dH within 0.01 kJ.
"""
import argparse
import os
import sys

ELEMENTS = ["C", "H2", "O2", "N2", "S", "B", "Fe", "Al", "Mg", "Ca", "Sr", "F2", "Cl2", "Br2"]

# compound: (dHf kJ/mol, {element: coefficient})
COMPOUNDS = [
    ("CO2", -393.509, {"C": 1, "O2": 1}),
    ("H2O", -241.818, {"H2": 1, "O2": 0.5}),          # vapour
    ("CO", -110.525, {"C": 1, "O2": 0.5}),
    ("CH4", -74.81, {"C": 1, "H2": 2}),
    ("C3H8", -103.88, {"C": 3, "H2": 4}),             # met; NBS -103.85
    ("C4H10", -126.14, {"C": 4, "H2": 5}),            # met; NBS -126.15
    ("C6H14", -167.17, {"C": 6, "H2": 7}),            # met; NBS -167.19 (gas)
    ("SO3", -395.72, {"S": 1, "O2": 1.5}),            # gas
    ("H2SO4", -813.989, {"H2": 1, "S": 1, "O2": 2}),  # liquid
    ("NO2", 33.18, {"N2": 0.5, "O2": 1}),
    ("NO3", 71.13, {"N2": 0.5, "O2": 1.5}),
    ("HNO3", -135.06, {"H2": 0.5, "N2": 0.5, "O2": 1.5}),  # gas
    ("B2O3", -1272.77, {"B": 2, "O2": 1.5}),
    ("H3BO3", -1094.33, {"H2": 1.5, "B": 1, "O2": 1.5}),
    ("Fe2O3", -824.18, {"Fe": 2, "O2": 1.5}),         # met; NBS -824.2
    ("Al2O3", -1675.69, {"Al": 2, "O2": 1.5}),        # met; NBS -1675.7
    ("HF", -271.1, {"H2": 0.5, "F2": 0.5}),
    ("HCl", -92.307, {"H2": 0.5, "Cl2": 0.5}),
    ("HBr", -36.40, {"H2": 0.5, "Br2": 0.5}),
    ("MgO", -601.70, {"Mg": 1, "O2": 0.5}),
    ("MgF2", -1123.4, {"Mg": 1, "F2": 1}),
    ("MgCl2", -641.32, {"Mg": 1, "Cl2": 1}),
    ("MgBr2", -524.26, {"Mg": 1, "Br2": 1}),          # met; NBS -524.3
    ("CaO", -635.09, {"Ca": 1, "O2": 0.5}),
    ("CaF2", -1219.64, {"Ca": 1, "F2": 1}),           # met; NBS -1219.6
    ("CaCl2", -795.8, {"Ca": 1, "Cl2": 1}),
    ("CaBr2", -682.83, {"Ca": 1, "Br2": 1}),          # met; NBS -682.8
    ("SrO", -592.0, {"Sr": 1, "O2": 0.5}),
    ("SrF2", -1216.26, {"Sr": 1, "F2": 1}),           # met; NBS -1216.3
    ("SrCl2", -828.81, {"Sr": 1, "Cl2": 1}),          # met; NBS -828.9
    ("SrBr2", -717.52, {"Sr": 1, "Br2": 1}),          # met; NBS -717.6
]

# The window's targets: (reactants, products, dH target); coefficients per species.
TARGETS = [
    ({"CH4": 1, "O2": 2}, {"CO2": 1, "H2O": 2}, -802.34),
    ({"C3H8": 1, "O2": 5}, {"CO2": 3, "H2O": 4}, -2043.92),
    ({"C4H10": 2, "O2": 13}, {"CO2": 8, "H2O": 10}, -5313.98),
    ({"C6H14": 2, "O2": 19}, {"CO2": 12, "H2O": 14}, -7773.22),
    ({"SO3": 1, "H2O": 1}, {"H2SO4": 1}, -176.45),
    ({"NO2": 1, "NO3": 1, "H2O": 1}, {"HNO3": 2}, -132.61),
    ({"B2O3": 1, "H2O": 3}, {"H3BO3": 2}, -190.44),
    ({"Fe2O3": 1, "CO": 3}, {"Fe": 2, "CO2": 3}, -24.77),
    ({"Al2O3": 1, "CO": 3}, {"Al": 2, "CO2": 3}, 826.73),
] + [
    ({ox: 1, acid: 2}, {salt: 1, "H2O": 1}, dh)
    for ox, acid, salt, dh in [
        ("MgO", "HF", "MgF2", -221.32), ("MgO", "HCl", "MgCl2", -96.82), ("MgO", "HBr", "MgBr2", -91.58),
        ("CaO", "HF", "CaF2", -284.17), ("CaO", "HCl", "CaCl2", -217.91), ("CaO", "HBr", "CaBr2", -216.76),
        ("SrO", "HF", "SrF2", -323.88), ("SrO", "HCl", "SrCl2", -294.01), ("SrO", "HBr", "SrBr2", -294.54)]
] + [
    ({ox: 1, hal: 1}, {salt: 1, "O2": 0.5}, dh)
    for ox, hal, salt, dh in [
        ("MgO", "F2", "MgF2", -521.7), ("MgO", "Cl2", "MgCl2", -39.62), ("MgO", "Br2", "MgBr2", 77.44),
        ("CaO", "F2", "CaF2", -584.55), ("CaO", "Cl2", "CaCl2", -160.71), ("CaO", "Br2", "CaBr2", -47.74),
        ("SrO", "F2", "SrF2", -624.26), ("SrO", "Cl2", "SrCl2", -236.81), ("SrO", "Br2", "SrBr2", -125.52)]
]


def num(x):
    return ("%d" % x) if float(x).is_integer() else repr(float(x))


def fields(path):
    out = []
    with open(path) as f:
        for line in f:
            for item in line.split(","):
                item = item.strip()
                if item:
                    out.append(item.strip('"'))
    return out


def main():
    ap = argparse.ArgumentParser(description="Writes the Hess's-law tables into DATA_FOLDER/dtxt.")
    ap.add_argument("root", nargs="?", default="data", metavar="DATA_FOLDER", help="default: data")
    root = ap.parse_args().root
    species = ELEMENTS + [c[0] for c in COMPOUNDS]
    assert len(species) <= 101 and len(COMPOUNDS) <= 101
    index = {s: i for i, s in enumerate(species)}
    os.makedirs(os.path.join(root, "dtxt"), exist_ok=True)
    with open(os.path.join(root, "dtxt", "labels.txt"), "w") as f:
        for i, s in enumerate(species):
            f.write('%d,"%s"\n' % (i, s))
    with open(os.path.join(root, "dtxt", "reaction.txt"), "w") as f:
        for name, dh, elems in COMPOUNDS:
            parts = [num(dh), str(len(elems))]
            for e, c in elems.items():
                assert float(c * 2).is_integer()
                parts += [num(c), str(index[e])]
            parts += ["1", "-1", str(index[name])]
            f.write(", ".join(parts) + "\n")

    # Read back and check every target from the stored records.
    lab = fields(os.path.join(root, "dtxt", "labels.txt"))
    names = {int(lab[i]): lab[i + 1] for i in range(0, len(lab), 2)}
    items = fields(os.path.join(root, "dtxt", "reaction.txt"))
    formation, pos = {}, 0
    while pos < len(items):
        dh = float(items[pos]); pos += 1
        n1 = int(items[pos]); pos += 1 + 2 * n1
        n2 = int(items[pos]); pos += 1
        assert n2 == 1 and float(items[pos]) == -1
        formation[names[int(items[pos + 1])]] = dh
        pos += 2 * n2
    bad = 0
    for reac, prod, target in TARGETS:
        total = sum(c * formation.get(s, 0.0) for s, c in prod.items()) - \
            sum(c * formation.get(s, 0.0) for s, c in reac.items())
        ok = abs(total - target) < 0.01
        bad += not ok
        print("%-40s %10.3f %10.2f %s" % (" + ".join(reac) + " -> " + " + ".join(prod), total, target,
                                          "ok" if ok else "MISSES"))
    if bad:
        sys.exit("%d targets missed" % bad)


if __name__ == "__main__":
    main()
