#!/usr/bin/python3
"""Writes the molecule viewer's sample structure files into data/molecules, and the
bond lengths they must read back with into viewer/tests/molecule_bonds.txt.

Needs Debian's python3-rdkit (run with /usr/bin/python3); the committed output means
that building and testing never need it.

For each molecule: the structure from its SMILES (PubChem's isomeric SMILES), hydrogens
added, several conformers embedded (ETKDG) and optimised with the MMFF94 force field,
the conformer of lowest energy kept, bond orders in Kekule form (1, 2, 3), and the
molecule centred on the middle of its bounding box. The file has the viewer's columns:

  record 1          the atom count, the name from column 18 (at most 22 characters)
  one per atom      x, y, z in columns 8-14, 17-23, 26-32 (angstrom), the element
                    symbol in columns 33-34 (34-35 from atom 10 on)
  then              the bond count
  one per bond      first atom in columns 4-7, second in 8-14, order in 19-23

Every record begins with a non-blank character (the reader counts columns from there).
The script reads each file back with those column rules and fails when a bond length
differs from the optimised structure's by 1E-3 angstrom or more, when a label or count
is wrong, or when the chair of cyclohexane has ring torsions far from 55 degrees.

References: SMILES from PubChem (https://pubchem.ncbi.nlm.nih.gov); MMFF94: T. A. Halgren,
J. Comput. Chem. 17 (1996) 490-519; ETKDG: S. Riniker and G. A. Landrum, J. Chem. Inf.
Model. 55 (2015) 2562-2574. The cyclohexane chair's ring torsion of about 55 degrees:
e.g. E. L. Eliel and S. H. Wilen, Stereochemistry of Organic Compounds (1994).

    /usr/bin/python3 tools/molecules/make_molecules.py
"""
import math
import os
import sys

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


def col7(v):
    """A coordinate right-aligned in 7 columns with as many decimals as fit."""
    for d in range(5, -1, -1):
        t = f"{v:.{d}f}"
        if float(t) == 0:
            t = t.lstrip("-")
        if len(t) <= 7:
            return t.rjust(7)
    raise ValueError(f"{v} does not fit 7 columns")


def build(smiles):
    mol = Chem.AddHs(Chem.MolFromSmiles(smiles))
    params = AllChem.ETKDGv3()
    params.randomSeed = SEED
    cids = list(AllChem.EmbedMultipleConfs(mol, numConfs=CONFORMERS, params=params))
    if not cids:
        raise RuntimeError(f"{smiles}: no conformer")
    results = AllChem.MMFFOptimizeMoleculeConfs(mol, maxIters=5000, mmffVariant="MMFF94")
    best = min((e, cid) for cid, (notConverged, e) in zip(cids, results) if notConverged == 0)[1]
    Chem.Kekulize(mol, clearAromaticFlags=True)
    conf = mol.GetConformer(best)
    pos = [conf.GetAtomPosition(i) for i in range(mol.GetNumAtoms())]
    lo = [min(p[a] for p in pos) for a in range(3)]
    hi = [max(p[a] for p in pos) for a in range(3)]
    mid = [(lo[a] + hi[a]) / 2 for a in range(3)]
    xyz = [[p[a] - mid[a] for a in range(3)] for p in pos]
    return mol, conf, xyz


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
    ref_path = os.path.join(root, "viewer", "tests", "molecule_bonds.txt")
    os.makedirs(out, exist_ok=True)
    failures = 0
    refs = ["# file, bond, first atom, second atom, length in angstrom of the MMFF94 structure"]
    for fname, name, smiles in MOLECULES:
        mol, conf, xyz = build(smiles)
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
            refs.append(f"{fname}.txt,{b},{a1},{a2},{exact:.5f}")
        if fname == "cyclohex":
            ring = [a.GetIdx() for a in mol.GetAtoms() if a.GetSymbol() == "C"]
            for t in range(6):
                a, b, c, d = (ring[(t + s) % 6] for s in range(4))
                tor = abs(rdMolTransforms.GetDihedralDeg(conf, a, b, c, d))
                if not 50 <= tor <= 60:
                    print(f"cyclohexane: ring torsion {tor:.1f} degrees, not a chair")
                    failures += 1
        print(f"{fname}.txt: {mol.GetNumAtoms()} atoms, {mol.GetNumBonds()} bonds")
    with open(ref_path, "w") as f:
        f.write("\n".join(refs) + "\n")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
