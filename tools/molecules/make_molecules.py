#!/usr/bin/python3
"""Writes the molecule viewer's sample structure files into data/molecules, and the
bond lengths they must read back with into viewer/model/tests/molecule_bonds.txt.

Needs Debian's python3-rdkit (run with /usr/bin/python3); the committed output means
that building and testing never need it.

For each molecule: the structure from its SMILES (PubChem's isomeric SMILES), hydrogens
added, several conformers embedded (ETKDG) and optimised with the MMFF94 force field, the
conformer of lowest energy kept. Where an experimental gas-phase geometry exists (the
molecules in EXPERIMENT below), that conformer is optimised again with every bond held at
its experimental length, so the bond lengths are the measured ones and MMFF94 only sets
the angles the measurements do not fix the same way. Then the bond orders in Kekule form
(1, 2, 3), and the molecule centred on the middle of its bounding box. The file has the
viewer's columns:

  record 1          the atom count, the name from column 18 (at most 22 characters)
  one per atom      x, y, z in columns 8-14, 17-23, 26-32 (angstrom), the element
                    symbol in columns 33-34 (34-35 from atom 10 on)
  then              the bond count
  one per bond      first atom in columns 4-7, second in 8-14, order in 19-23

Every record begins with a non-blank character (the reader counts columns from there).
The script reads each file back with those column rules and fails when a bond length
differs from the structure's by 1E-3 angstrom or more, when a bond of a molecule with an
experimental geometry has no experimental length or differs from it by 0.02 angstrom or
more, when a label or count is wrong, or when the chair of cyclohexane has ring torsions
far from 55 degrees.

Experimental gas-phase bond lengths (angstrom), as listed in NIST CCCBDB (Computational
Chemistry Comparison and Benchmark DataBase, Release 22, 2022, "Experimental geometry")
or in the original gas-phase studies named beside them in EXPERIMENT. Beta-D-glucose,
caffeine and cholesterol have no experimental gas-phase geometry (only crystal
structures); they keep their MMFF94 structures, whose bond lengths for such organic
molecules lie within about 0.01-0.02 angstrom of experiment (Halgren 1996).

References: SMILES from PubChem (https://pubchem.ncbi.nlm.nih.gov); MMFF94: T. A. Halgren,
J. Comput. Chem. 17 (1996) 490-519; ETKDG: S. Riniker and G. A. Landrum, J. Chem. Inf.
Model. 55 (2015) 2562-2574. The cyclohexane chair's ring torsion of about 55 degrees:
e.g. E. L. Eliel and S. H. Wilen, Stereochemistry of Organic Compounds (1994).

    /usr/bin/python3 tools/molecules/make_molecules.py
"""
import argparse
import math
import os
import sys

# The command line is checked before RDKit is loaded, so that --help answers without it.
if __name__ == "__main__":
    argparse.ArgumentParser(description="Writes the molecule viewer's sample structure files "
                            "(no arguments; run with /usr/bin/python3).").parse_args()

from rdkit import Chem
from rdkit.Chem import AllChem, rdMolTransforms

CONFORMERS = 12
SEED = 20240611

# file name, name shown, SMILES
MOLECULES = [
    ("water", "water", "O"),
    ("ammonia", "ammonia", "N"),
    ("methane", "methane", "C"),
    ("co2", "carbon dioxide", "O=C=O"),
    ("ethyne", "ethyne", "C#C"),
    ("ethanol", "ethanol", "CCO"),
    ("aceticacid", "acetic acid", "CC(=O)O"),
    ("glycine", "glycine", "C(C(=O)O)N"),
    ("ch2cl2", "dichloromethane", "C(Cl)Cl"),
    ("cf4", "tetrafluoromethane", "C(F)(F)(F)F"),
    ("ch3br", "bromomethane", "CBr"),
    ("benzene", "benzene", "C1=CC=CC=C1"),
    ("cyclohex", "cyclohexane", "C1CCCCC1"),
    ("thiophene", "thiophene", "C1=CSC=C1"),
    ("glucose", "beta-D-glucose", "C([C@@H]1[C@H]([C@@H]([C@H]([C@@H](O1)O)O)O)O)O"),
    ("caffeine", "caffeine", "CN1C=NC2=C1C(=O)N(C(=O)N2C)C"),
    ("cholest", "cholesterol",
     "C[C@H](CCCC(C)C)[C@H]1CC[C@@H]2[C@@]1(CC[C@H]3[C@H]2CC=C4[C@@]3(CC[C@@H](C4)O)C)C"),
]

MAX_ATOMS, MAX_BONDS = 105, 200

# Experimental gas-phase bond lengths, angstrom. Each entry: a two-atom SMARTS pattern
# (explicit hydrogens are atoms, #1), the length, and where it comes from. Every bond of
# a molecule listed here must match exactly one pattern. "ax"/"eq" entries of cyclohexane
# are told apart by geometry (see AXIAL).
EXPERIMENT = {
    # CCCBDB; re from Hoy, Mills and Strey (1972): r(OH) 0.958, HOH 104.5.
    "water": [("[#8]-[#1]", 0.958, "CCCBDB")],
    # CCCBDB: r(NH) 1.012, HNH 106.7.
    "ammonia": [("[#7]-[#1]", 1.012, "CCCBDB")],
    # CCCBDB: r(CH) 1.087.
    "methane": [("[#6]-[#1]", 1.087, "CCCBDB")],
    # re: r(CO) 1.160 (Herzberg, Electronic Spectra of Polyatomic Molecules; CCCBDB lists
    # 1.162).
    "co2": [("[#6]=[#8]", 1.160, "Herzberg")],
    # CCCBDB: r(CC) 1.203, r(CH) 1.063.
    "ethyne": [("[#6]#[#6]", 1.203, "CCCBDB"), ("[#6]-[#1]", 1.063, "CCCBDB")],
    # trans-ethanol, microwave: r(CC) 1.512, r(CO) 1.431, r(OH) 0.971, r(CH) 1.088-1.091
    # in the methyl group and 1.096 in the methylene group (CCCBDB).
    "ethanol": [("[CH3]-[CH2]", 1.512, "CCCBDB"), ("[#6]-[#8]", 1.431, "CCCBDB"),
                ("[#8]-[#1]", 0.971, "CCCBDB"), ("[CH3]-[#1]", 1.090, "CCCBDB"),
                ("[CH2]-[#1]", 1.096, "CCCBDB")],
    # Electron diffraction, J. L. Derissen, J. Mol. Struct. 7 (1971) 67: r(CC) 1.520,
    # r(C=O) 1.214, r(C-O) 1.364, r(CH) 1.102, r(OH) 0.97.
    "aceticacid": [("[CH3]-[#6]", 1.520, "Derissen 1971"), ("[#6]=[#8]", 1.214, "Derissen 1971"),
                   ("[#6]-[OH1]", 1.364, "Derissen 1971"), ("[#6]-[#1]", 1.102, "Derissen 1971"),
                   ("[#8]-[#1]", 0.970, "Derissen 1971")],
    # Main conformer, electron diffraction with rotational constants: K. Iijima, K. Tanaka
    # and S. Onuma, J. Mol. Struct. 246 (1991) 257: r(CC) 1.526, r(CN) 1.467, r(C=O)
    # 1.205, r(C-O) 1.355, r(CH) 1.081, r(NH) 1.001, r(OH) 0.966.
    "glycine": [("[CH2]-[#6]", 1.526, "Iijima 1991"), ("[#6]-[#7]", 1.467, "Iijima 1991"),
                ("[#6]=[#8]", 1.205, "Iijima 1991"), ("[#6]-[OH1]", 1.355, "Iijima 1991"),
                ("[#6]-[#1]", 1.081, "Iijima 1991"), ("[#7]-[#1]", 1.001, "Iijima 1991"),
                ("[#8]-[#1]", 0.966, "Iijima 1991")],
    # CCCBDB: r(CH) 1.087, r(CCl) 1.765.
    "ch2cl2": [("[#6]-[#1]", 1.087, "CCCBDB"), ("[#6]-[Cl]", 1.765, "CCCBDB")],
    # CCCBDB: r(CF) 1.315.
    "cf4": [("[#6]-[#9]", 1.315, "CCCBDB")],
    # CCCBDB: r(CH) 1.082, r(CBr) 1.934.
    "ch3br": [("[#6]-[#1]", 1.082, "CCCBDB"), ("[#6]-[Br]", 1.934, "CCCBDB")],
    # CCCBDB: r(CC) 1.397, r(CH) 1.084; both Kekule bonds of the ring are 1.397.
    "benzene": [("[#6]~[#6]", 1.397, "CCCBDB"), ("[#6]-[#1]", 1.084, "CCCBDB")],
    # Semi-experimental equilibrium structure from rotational coherence spectroscopy:
    # G. Bruegger et al., J. Phys. Chem. A 115 (2011) 5567: r(CC) 1.526, r(CH) 1.098
    # axial and 1.093 equatorial.
    "cyclohex": [("[#6]-[#6]", 1.526, "Bruegger 2011"), ("[#6]-[#1]ax", 1.098, "Bruegger 2011"),
                 ("[#6]-[#1]eq", 1.093, "Bruegger 2011")],
    # Microwave: B. Bak, D. Christensen, L. Hansen-Nygaard and J. Rastrup-Andersen,
    # J. Mol. Spectrosc. 7 (1961) 58 (CCCBDB): r(CS) 1.714, r(C2=C3) 1.370, r(C3-C4)
    # 1.423, r(C2-H) 1.078, r(C3-H) 1.081.
    "thiophene": [("[#6]-[#16]", 1.714, "Bak 1961"), ("[#6]=[#6]", 1.370, "Bak 1961"),
                  ("[#6;!$([#6]-[#16])]-[#6;!$([#6]-[#16])]", 1.423, "Bak 1961"),
                  ("[$([#6]-[#16])]-[#1]", 1.078, "Bak 1961"),
                  ("[$([#6](-[#1])(~[#6])~[#6])]-[#1]", 1.081, "Bak 1961")],
}
AGREEMENT = 0.02  # angstrom: the largest difference a written bond may have from experiment
HOLD = 1.0e7      # kcal/(mol A^2): force constant that holds a bond at its length


def col7(v):
    """A coordinate right-aligned in 7 columns with as many decimals as fit."""
    for d in range(5, -1, -1):
        t = f"{v:.{d}f}"
        if float(t) == 0:
            t = t.lstrip("-")
        if len(t) <= 7:
            return t.rjust(7)
    raise ValueError(f"{v} does not fit 7 columns")


def experimental_lengths(fname, mol, conf):
    """{bond index: (length, source)} for every bond of a molecule with an experimental
    geometry; raises when a bond matches no pattern or more than one."""
    if fname not in EXPERIMENT:
        return {}
    kek = Chem.Mol(mol)
    Chem.Kekulize(kek, clearAromaticFlags=True)
    found = {}
    for pattern, length, source in EXPERIMENT[fname]:
        place = pattern[-2:] if pattern.endswith(("ax", "eq")) else None
        query = Chem.MolFromSmarts(pattern[:-2] if place else pattern)
        for i, j in kek.GetSubstructMatches(query, uniquify=True):
            if place and (place == "ax") != axial(mol, conf, i, j):
                continue
            b = kek.GetBondBetweenAtoms(i, j).GetIdx()
            if b in found:
                raise RuntimeError(f"{fname}: bond {b + 1} matches {pattern} and another pattern")
            found[b] = (length, source)
    missing = [b.GetIdx() + 1 for b in kek.GetBonds() if b.GetIdx() not in found]
    if missing:
        raise RuntimeError(f"{fname}: bonds {missing} have no experimental length")
    return found


def axial(mol, conf, c, h):
    """Whether the C-H bond c-h of a cyclohexane ring is axial: nearly parallel to the
    normal of the ring's mean plane."""
    ring = [a.GetIdx() for a in mol.GetAtoms() if a.GetSymbol() == "C"]
    pts = [conf.GetAtomPosition(k) for k in ring]
    mid = [sum(p[a] for p in pts) / len(pts) for a in range(3)]
    normal = [0.0, 0.0, 0.0]
    for k in range(len(pts)):  # sum of the cross products of neighbouring spokes
        u = [pts[k][a] - mid[a] for a in range(3)]
        v = [pts[(k + 1) % len(pts)][a] - mid[a] for a in range(3)]
        normal = [normal[0] + u[1] * v[2] - u[2] * v[1], normal[1] + u[2] * v[0] - u[0] * v[2],
                  normal[2] + u[0] * v[1] - u[1] * v[0]]
    pc, ph = conf.GetAtomPosition(c), conf.GetAtomPosition(h)
    bond = [ph[a] - pc[a] for a in range(3)]
    cosine = abs(sum(bond[a] * normal[a] for a in range(3))) / (math.hypot(*bond) * math.hypot(*normal))
    return cosine > 0.9


def build(fname, smiles):
    mol = Chem.AddHs(Chem.MolFromSmiles(smiles))
    params = AllChem.ETKDGv3()
    params.randomSeed = SEED
    cids = list(AllChem.EmbedMultipleConfs(mol, numConfs=CONFORMERS, params=params))
    if not cids:
        raise RuntimeError(f"{smiles}: no conformer")
    results = AllChem.MMFFOptimizeMoleculeConfs(mol, maxIters=5000, mmffVariant="MMFF94")
    best = min((e, cid) for cid, (notConverged, e) in zip(cids, results) if notConverged == 0)[1]
    conf = mol.GetConformer(best)
    lengths = experimental_lengths(fname, mol, conf)
    if lengths:
        # The same force field with every bond held at its measured length.
        props = AllChem.MMFFGetMoleculeProperties(mol, mmffVariant="MMFF94")
        ff = AllChem.MMFFGetMoleculeForceField(mol, props, confId=best)
        for b, (length, _) in lengths.items():
            bond = mol.GetBondWithIdx(b)
            ff.MMFFAddDistanceConstraint(bond.GetBeginAtomIdx(), bond.GetEndAtomIdx(), False, length, length, HOLD)
        ff.Initialize()
        if ff.Minimize(maxIts=20000) != 0:
            raise RuntimeError(f"{fname}: the held optimisation did not converge")
    Chem.Kekulize(mol, clearAromaticFlags=True)
    pos = [conf.GetAtomPosition(i) for i in range(mol.GetNumAtoms())]
    lo = [min(p[a] for p in pos) for a in range(3)]
    hi = [max(p[a] for p in pos) for a in range(3)]
    mid = [(lo[a] + hi[a]) / 2 for a in range(3)]
    xyz = [[p[a] - mid[a] for a in range(3)] for p in pos]
    return mol, conf, xyz, lengths


def write(name, mol, xyz):
    n, bonds = mol.GetNumAtoms(), list(mol.GetBonds())
    assert n <= MAX_ATOMS and len(bonds) <= MAX_BONDS, name
    assert len(name) <= 22 and "," not in name and name[0].isalpha(), name
    lines = [str(n).ljust(17) + name]
    for k, atom in enumerate(mol.GetAtoms(), start=1):
        x, y, z = xyz[k - 1]
        lines.append(str(k).ljust(7) + col7(x) + "  " + col7(y) + "  " + col7(z) + (" " if k >= 10 else "")
                     + atom.GetSymbol())
    lines.append(str(len(bonds)))
    for b, bond in enumerate(bonds, start=1):
        order = int(bond.GetBondTypeAsDouble())
        assert order in (1, 2, 3), (name, order)
        lines.append(str(b).ljust(3) + str(bond.GetBeginAtomIdx() + 1).rjust(4)
                     + str(bond.GetEndAtomIdx() + 1).rjust(7) + "    " + str(order).rjust(5))
    return "\r\n".join(lines) + "\r\n"


def read_back(text):
    """The viewer's column rules (records trimmed at the left, columns from 1)."""
    recs = [r.strip() for r in text.split("\r\n")]
    n = int(recs[0][:17])
    atoms = []
    for k in range(1, n + 1):
        r = recs[k]
        lab = r[32:34] if k < 10 else r[33:35]
        atoms.append((float(r[7:14]), float(r[16:23]), float(r[25:32]), lab))
    m = int(recs[n + 1])
    bonds = []
    for b in range(1, m + 1):
        r = recs[n + 1 + b]
        bonds.append((int(r[3:7]), int(r[7:14]), int(r[18:23])))
    return recs[0][17:39], atoms, bonds


def main():
    root = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    out = os.path.join(root, "data", "molecules")
    ref_path = os.path.join(root, "viewer", "model", "tests", "molecule_bonds.txt")
    os.makedirs(out, exist_ok=True)
    failures = 0
    refs = ["# file, bond, first atom, second atom, length in angstrom of the structure written"]
    for fname, name, smiles in MOLECULES:
        mol, conf, xyz, lengths = build(fname, smiles)
        text = write(name, mol, xyz)
        with open(os.path.join(out, fname + ".txt"), "w", newline="") as f:
            f.write(text)
        shown, atoms, bonds = read_back(text)
        if shown != name or len(atoms) != mol.GetNumAtoms() or len(bonds) != mol.GetNumBonds():
            print(f"{fname}: name or counts do not read back")
            failures += 1
        for k, atom in enumerate(mol.GetAtoms()):
            if atoms[k][3] != atom.GetSymbol():
                print(f"{fname}: atom {k + 1} reads back as {atoms[k][3]!r}")
                failures += 1
        for b, bond in enumerate(mol.GetBonds(), start=1):
            i, j = bond.GetBeginAtomIdx(), bond.GetEndAtomIdx()
            exact = rdMolTransforms.GetBondLength(conf, i, j)
            a1, a2, _ = bonds[b - 1]
            p, q = atoms[a1 - 1], atoms[a2 - 1]
            read = math.dist(p[:3], q[:3])
            if abs(read - exact) >= 1e-3:
                print(f"{fname}: bond {b} reads {read:.5f}, optimised {exact:.5f}")
                failures += 1
            if lengths and abs(read - lengths[b - 1][0]) >= AGREEMENT:
                print(f"{fname}: bond {b} reads {read:.5f}, experiment {lengths[b - 1][0]:.3f} ({lengths[b - 1][1]})")
                failures += 1
            refs.append(f"{fname}.txt,{b},{a1},{a2},{exact:.5f}")
        if fname == "cyclohex":
            ring = [a.GetIdx() for a in mol.GetAtoms() if a.GetSymbol() == "C"]
            for t in range(6):
                a, b, c, d = (ring[(t + s) % 6] for s in range(4))
                tor = abs(rdMolTransforms.GetDihedralDeg(conf, a, b, c, d))
                if not 50 <= tor <= 60:
                    print(f"cyclohexane: ring torsion {tor:.1f} degrees, not a chair")
                    failures += 1
        note = "experimental bond lengths" if lengths else "MMFF94 bond lengths (no gas-phase experiment)"
        print(f"{fname}.txt: {mol.GetNumAtoms()} atoms, {mol.GetNumBonds()} bonds, {note}")
    with open(ref_path, "w") as f:
        f.write("\n".join(refs) + "\n")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
