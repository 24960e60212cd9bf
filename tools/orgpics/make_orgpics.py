#!/usr/bin/python3
"""Structure pictures of the organic-chemistry windows.

Run with Debian's python3 and its packages python3-rdkit, python3-numpy and python3-pil:
    /usr/bin/python3 tools/orgpics/make_orgpics.py [data/ZVpicts]

Every picture is PNG content under the window's own file name (the program decides a
picture's format from its content), drawn at the pixel size of the control that holds it
(design twips / 15). Molecules are depicted by RDKit from SMILES; the conformations come
from RDKit 3D coordinates (ETKDG, then MMFF94 with the torsions held), so every Newman
projection and ring shape is a real geometry. The script checks what a reader would:
each depicted molecule has the formula its name says, each product is substrate plus
reagent, each conformation has the torsion its file stands for.

Energy references:
- Ethane's barrier 12.0 kJ/mol (2.9 kcal/mol; Weiss and Leroi, J. Chem. Phys. 48 (1968) 962;
  Eliel, Wilen and Mander, Stereochemistry of Organic Compounds, 1994, ch. 10).
- Butane: gauche 3.8, H/CH3 eclipsed 16, CH3/CH3 eclipsed (syn) 19 kJ/mol relative to anti
  (Clayden, Greeves and Warren, Organic Chemistry, 2nd ed., ch. 16; Eliel et al. ch. 10).
- Cyclohexane: chair 0, half-chair 45, twist-boat 23, boat 29 kJ/mol (Clayden et al. ch. 16;
  Squillacote et al., J. Am. Chem. Soc. 97 (1975) 3244 for the twist-boat).
"""
import math
import os
import sys

import numpy as np
from PIL import Image, ImageDraw, ImageFont
from rdkit import Chem
from rdkit.Chem import AllChem, Draw, rdMolTransforms
from rdkit.Chem.Draw import rdMolDraw2D
from rdkit.Chem.rdMolDescriptors import CalcMolFormula

OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "data", "ZVpicts")
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
FONT_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
written = []


def px(twips):
    return int(round(twips / 15))


def fail(msg):
    sys.exit("make_orgpics: " + msg)


def save(img, name):
    path = os.path.join(OUT, name)
    img.save(path, format="PNG")
    written.append(name)


def depict(smiles, size, name, legend="", expect=None, hs=False):
    mol = Chem.MolFromSmiles(smiles)
    if mol is None:
        fail("bad SMILES for " + name)
    formula = CalcMolFormula(mol)
    if expect and formula != expect:
        fail("%s shows %s, expected %s" % (name, formula, expect))
    if hs or mol.GetNumHeavyAtoms() == 2:  # ethane, ethylene: a bare line says too little
        mol = Chem.AddHs(mol)
    AllChem.Compute2DCoords(mol)
    w, h = size
    d = rdMolDraw2D.MolDraw2DCairo(w, h)
    o = d.drawOptions()
    o.clearBackground = True
    o.padding = 0.08
    # Bond length by the holder's height, so small molecules are not lost in a large box.
    o.fixedBondLength = max(18, min(60, min(w, h) // 4))
    o.minFontSize = 9 if min(w, h) < 120 else 12
    o.bondLineWidth = 2
    if legend:
        o.legendFontSize = 14
    d.DrawMolecule(mol, legend=legend)
    d.FinishDrawing()
    path = os.path.join(OUT, name)
    with open(path, "wb") as f:
        f.write(d.GetDrawingText())
    img = Image.open(path)
    if img.size != (w, h):
        fail("%s is %s, expected %s" % (name, img.size, size))
    written.append(name)
    return formula


def text_picture(text, size, name, points=14):
    img = Image.new("RGB", size, "white")
    dr = ImageDraw.Draw(img)
    font = ImageFont.truetype(FONT_BOLD, points)
    # Subscript digits: draw letters and digits separately.
    x = 2
    for ch in text:
        f = ImageFont.truetype(FONT_BOLD, points - 4) if ch.isdigit() else font
        y = (size[1] - points) // 2 + (5 if ch.isdigit() else 0) - 2
        dr.text((x, y), ch, fill="black", font=f)
        x += dr.textlength(ch, font=f)
    if x > size[0]:
        fail(name + " text does not fit")
    save(img, name)


# ---- acidity window: 21 amines and acids, two pictures each ------------------------------
ACIDS = {
    (0, 0): ("N", "Ammonia", "H3N"), (0, 8): ("CN", "Methylamine", "CH5N"),
    (0, 9): ("CNC", "Dimethylamine", "C2H7N"), (0, 10): ("CN(C)C", "Trimethylamine", "C3H9N"),
    (0, 11): ("CC(C)N", "Isopropylamine", "C3H9N"), (0, 13): ("CCN", "Ethylamine", "C2H7N"),
    (0, 14): ("CCNCC", "Diethylamine", "C4H11N"), (0, 15): ("CCN(CC)CC", "Triethylamine", "C6H15N"),
    (1, 0): ("OC(=O)c1ccccc1", "Benzoic acid", "C7H6O2"),
    (1, 1): ("OC(=O)c1ccccc1Cl", "2-Chlorobenzoic acid", "C7H5ClO2"),
    (1, 2): ("OC(=O)c1ccccc1F", "2-Fluorobenzoic acid", "C7H5FO2"),
    (1, 5): ("OC(=O)c1ccccc1OC", "2-Methoxybenzoic acid", "C8H8O3"),
    (1, 6): ("OC(=O)c1ccccc1[N+](=O)[O-]", "2-Nitrobenzoic acid", "C7H5NO4"),
    (1, 8): ("OC(=O)c1ccccc1C", "2-Methylbenzoic acid", "C8H8O2"),
    (2, 3): ("OC(=O)CCl", "Chloroacetic acid", "C2H3ClO2"), (2, 4): ("OC(=O)CF", "Fluoroacetic acid", "C2H3FO2"),
    (2, 7): ("OC(=O)CC#N", "Cyanoacetic acid", "C3H3NO2"), (2, 8): ("CC(=O)O", "Acetic acid", "C2H4O2"),
    (2, 11): ("CC(C)C(=O)O", "2-Methylpropanoic acid", "C4H8O2"),
    (2, 12): ("COCC(=O)O", "Methoxyacetic acid", "C3H6O3"), (2, 13): ("CCC(=O)O", "Propanoic acid", "C3H6O2"),
}
for (b, s), (smi, name, formula) in ACIDS.items():
    depict(smi, (px(4935), px(4095)), "%d_%d.bmp" % (b, s), expect=formula)
    depict(smi, (px(5175), px(5175)), "%dm%d.bmp" % (b, s), legend=name, expect=formula, hs=True)

# ---- boiling points: the 70 compounds R-X --------------------------------------------------
# Each alkyl group as SMILES with X where the group sits; with X = H the real alkane is shown
# ("isopropane" is propane, "tertbutane" isobutane).
ALKYLS = ["CX", "CCX", "CCCX", "CC(X)C", "CCCCX", "CCC(X)C", "CC(C)CX", "CC(C)(C)X", "CCCCCX", "CCCCCCX"]
GROUPS = ["", "F", "Cl", "Br", "I", "O", "N"]
CARBONS = [1, 2, 3, 3, 4, 4, 4, 4, 5, 6]
for a, r in enumerate(ALKYLS):
    for g, x in enumerate(GROUPS):
        smi = r.replace("(X)", "") if x == "" else r.replace("X", x)
        if x == "" and smi.endswith("X"):
            smi = smi[:-1]
        n = CARBONS[a]
        hyd = 2 * n + 2 - (0 if x == "" else 1) + (1 if x == "O" else 2 if x == "N" else 0)
        expect = ("C%dH%d" % (n, hyd) if n > 1 else "CH%d" % hyd) + {"": "", "F": "F", "Cl": "Cl", "Br": "Br",
                                                                       "I": "I", "O": "O", "N": "N"}[x]
        expect = expect.replace("C1H", "CH")
        # RDKit's Hill order puts N after H, the halogens alphabetically after H: same as built here.
        depict(smi, (px(2055), px(1455)), "a%df%d.bmp" % (a, g), expect=expect)

# ---- heats of hydrogenation: twelve alkenes, cis and trans as such ---------------------------
ALKENES = {"eth": ("C=C", "C2H4"), "pro": ("C=CC", "C3H6"), "but1": ("C=CCC", "C4H8"),
           "hex1": ("C=CCCCC", "C6H12"), "cis2but": ("C/C=C\\C", "C4H8"), "cis2pent": ("C/C=C\\CC", "C5H10"),
           "trans2but": ("C/C=C/C", "C4H8"), "trans2pent": ("C/C=C/CC", "C5H10"),
           "2meth": ("C=C(C)C", "C4H8"), "23dimeth": ("C=C(C)C(C)C", "C6H12"),
           "2meth2pent": ("CC(C)=CCC", "C6H12"), "23dimeth2but": ("CC(C)=C(C)C", "C6H12")}
for code, (smi, formula) in ALKENES.items():
    depict(smi, (px(5295), px(1935)), code + ".bmp", expect=formula)
for code in ("cis2but", "cis2pent"):
    m = Chem.MolFromSmiles(ALKENES[code][0])
    if not any(b.GetStereo() == Chem.BondStereo.STEREOZ for b in m.GetBonds()):
        fail(code + " is not cis")
for code in ("trans2but", "trans2pent"):
    m = Chem.MolFromSmiles(ALKENES[code][0])
    if not any(b.GetStereo() == Chem.BondStereo.STEREOE for b in m.GetBonds()):
        fail(code + " is not trans")

# ---- Markovnikov's rule ------------------------------------------------------------------------
BASES = ["C=CCC", "C=C(C)C", "CC1=CCCC1", "C#CCCCC", "C#CC"]
REAGENTS = ["HCl", "HBr", "HI", "Cl2", "Br2"]
HALOGEN = ["Cl", "Br", "I", "Cl", "Br"]
# H goes to the carbon that already has more H, X to the other; X2 adds one X to each
# carbon; an alkyne takes one HX (a vinyl halide) or two X2 (a tetrahalide).
PRODUCTS = {
    (0, "HX"): "CC(X)CC", (0, "X2"): "XCC(X)CC",
    (1, "HX"): "CC(C)(C)X", (1, "X2"): "XCC(C)(C)X",
    (2, "HX"): "CC1(X)CCCC1", (2, "X2"): "CC1(X)CCCC1X",
    (3, "HX"): "C=C(X)CCCC", (3, "X2"): "XC(X)C(X)(X)CCCC",
    (4, "HX"): "C=C(X)C", (4, "X2"): "XC(X)C(X)(X)C",
}
for i, smi in enumerate(BASES):
    depict(smi, (px(3255), px(1215)), "base%d.bmp" % i)
for j, r in enumerate(REAGENTS):
    text_picture(r, (px(615), px(375)), "add%d.bmp" % j)


def atoms(smiles):
    m = Chem.AddHs(Chem.MolFromSmiles(smiles))
    out = {}
    for at in m.GetAtoms():
        out[at.GetSymbol()] = out.get(at.GetSymbol(), 0) + 1
    return out


for i, base in enumerate(BASES):
    for j, r in enumerate(REAGENTS):
        kind = "X2" if j >= 3 else "HX"
        smi = PRODUCTS[(i, kind)].replace("X", HALOGEN[j])
        # Check: product = substrate + reagent (twice for an alkyne with a halogen).
        want = atoms(base)
        times = 2 if (i >= 3 and kind == "X2") else 1
        if kind == "HX":
            want["H"] = want.get("H", 0) + 1
            want[HALOGEN[j]] = want.get(HALOGEN[j], 0) + 1
        else:
            want[HALOGEN[j]] = want.get(HALOGEN[j], 0) + 2 * times
        if atoms(smi) != want:
            fail("b%da%d: %s is not %s + %s" % (i, j, smi, base, r))
        depict(smi, (px(4575), px(1455)), "b%da%d.bmp" % (i, j))


# ---- conformations ---------------------------------------------------------------------------
def conformer(smiles, torsions, seed=7):
    """3D coordinates with the given torsions ((a, b, c, d), degrees) held by MMFF94."""
    mol = Chem.AddHs(Chem.MolFromSmiles(smiles))
    if AllChem.EmbedMolecule(mol, randomSeed=seed) != 0:
        fail("no 3D coordinates for " + smiles)
    props = AllChem.MMFFGetMoleculeProperties(mol)
    conf = mol.GetConformer()
    for (a, b, c, d), deg in torsions:
        if mol.GetBondBetweenAtoms(b, c).IsInRing() is False:
            rdMolTransforms.SetDihedralDeg(conf, a, b, c, d, deg)
    ff = AllChem.MMFFGetMoleculeForceField(mol, props)
    for (a, b, c, d), deg in torsions:
        ff.MMFFAddTorsionConstraint(a, b, c, d, False, deg, deg, 1e4)
    ff.Minimize(maxIts=5000)
    for (a, b, c, d), deg in torsions:
        got = rdMolTransforms.GetDihedralDeg(conf, a, b, c, d)
        if abs((got - deg + 180) % 360 - 180) > 2:
            fail("torsion %s of %s is %.1f, wanted %.1f" % ((a, b, c, d), smiles, got, deg))
    return mol, np.array(conf.GetPositions())


def newman(smiles, front_ref, front, back, back_ref, angle, name, methyl_atoms=()):
    mol, pos = conformer(smiles, [((front_ref, front, back, back_ref), angle)])
    axis = pos[back] - pos[front]
    axis /= np.linalg.norm(axis)

    def flat(v):
        v = v - np.dot(v, axis) * axis
        return v / np.linalg.norm(v)

    up = flat(pos[front_ref] - pos[front])
    right = np.cross(up, axis)
    w, h = px(1455), px(1335)
    img = Image.new("RGB", (w * 4, h * 4), "white")  # drawn large, then reduced smoothly
    dr = ImageDraw.Draw(img)
    cx, cy, R, L = w * 2, h * 2, h * 0.6, h * 1.25
    font = ImageFont.truetype(FONT_BOLD, 44)

    def end(v, length):
        d = flat(v)
        return cx + length * np.dot(d, right), cy - length * np.dot(d, up)

    def subst(atom_idx, centre):
        return [n.GetIdx() for n in mol.GetAtomWithIdx(centre).GetNeighbors() if n.GetIdx() not in (front, back)]

    def tag(idx, x, y, colour):
        if idx in methyl_atoms:
            dr.ellipse([x - 30, y - 30, x + 30, y + 30], fill=colour)
            dr.text((x, y), "CH3", fill="black", font=font, anchor="mm")
        else:
            dr.text((x, y), "H", fill="black", font=font, anchor="mm")

    for n in subst(back, back):  # back carbon: bonds from the circle's rim
        x0, y0 = end(pos[n] - pos[back], R)
        x1, y1 = end(pos[n] - pos[back], L)
        dr.line([x0, y0, x1, y1], fill="black", width=8)
        tag(n, *end(pos[n] - pos[back], L + 36), (120, 170, 255))
    dr.ellipse([cx - R, cy - R, cx + R, cy + R], outline="black", width=8, fill="white")
    for n in subst(front, front):  # front carbon: bonds from the centre
        x1, y1 = end(pos[n] - pos[front], L)
        dr.line([cx, cy, x1, y1], fill="black", width=8)
        tag(n, *end(pos[n] - pos[front], L + 36), (255, 140, 120))
    dr.ellipse([cx - 10, cy - 10, cx + 10, cy + 10], fill="black")
    save(img.resize((w, h), Image.LANCZOS), name)


# Ethane: H2-C0-C1-H5 is the torsion; butane: C0-C1-C2-C3 with the methyls C0 and C3.
for k in range(6):
    newman("CC", 2, 0, 1, 5, 60.0 * k, "e%d.bmp" % (k + 1))
    newman("CCCC", 0, 1, 2, 3, 60.0 * k, "b%d.bmp" % (k + 1), methyl_atoms=(0, 3))

RING = [(i, (i + 1) % 6, (i + 2) % 6, (i + 3) % 6) for i in range(6)]
CHAIR = [55, -55, 55, -55, 55, -55]
FORMS = {
    "chair.bmp": CHAIR,
    "halfchair.bmp": [0, 15, -45, 60, -45, 15],     # four carbons in a plane
    "skew.bmp": [30, -65, 30, 30, -65, 30],         # twist-boat
    "halfchair2.bmp": [0, -15, 45, -60, 45, -15],
    "chair2.bmp": [-t for t in CHAIR],              # the flipped chair
}


def ring_picture(torsions, name):
    mol, pos = conformer("C1CCCCC1", list(zip(RING, [float(t) for t in torsions])), seed=11)
    ring = pos[:6]
    centre = ring.mean(axis=0)
    # The ring's mean plane from atoms 0..5, its x axis through carbon 0.
    _, _, vt = np.linalg.svd(ring - centre)
    normal = vt[2]
    if np.dot(np.cross(ring[0] - centre, ring[1] - centre), normal) < 0:
        normal = -normal
    ex = ring[0] - centre
    ex -= np.dot(ex, normal) * normal
    ex /= np.linalg.norm(ex)
    ey = np.cross(normal, ex)
    tilt = math.radians(70)  # seen from the side, a little from above
    view_up = math.cos(tilt) * ey + math.sin(tilt) * normal
    w, h = px(1455), px(1335)
    S = 4
    img = Image.new("RGB", (w * S, h * S), "white")
    dr = ImageDraw.Draw(img)
    scale = w * S / 4.6

    def project(p):
        v = p - centre
        return w * S / 2 + scale * np.dot(v, ex), h * S / 2 - scale * np.dot(v, view_up)

    depth = lambda p: np.dot(p - centre, math.sin(tilt) * ey - math.cos(tilt) * normal)
    bonds = [(i, (i + 1) % 6) for i in range(6)]
    hs = [(n.GetIdx(), at) for at in range(6) for n in mol.GetAtomWithIdx(at).GetNeighbors() if n.GetSymbol() == "H"]
    # The hydrogen on carbon 0 that points up from the ring in the first chair is marked red,
    # so that the flip shows it turning from axial to equatorial.
    marked = max((hi for hi, at in hs if at == 0), key=lambda hi: np.dot(pos[hi] - pos[0], normal))
    items = [(depth((pos[a] + pos[b]) / 2), "C", a, b) for a, b in bonds] + \
            [(depth((pos[hi] + pos[at]) / 2), "H", hi, at) for hi, at in hs]
    for _, kind, a, b in sorted(items, key=lambda t: t[0]):
        (x0, y0), (x1, y1) = project(pos[a]), project(pos[b])
        if kind == "C":
            dr.line([x0, y0, x1, y1], fill="black", width=14)
        else:
            colour = (220, 0, 0) if a == marked else (150, 150, 150)
            dr.line([x0, y0, x1, y1], fill=colour, width=6)
            dr.ellipse([x0 - 12, y0 - 12, x0 + 12, y0 + 12], fill=colour)
    save(img.resize((w, h), Image.LANCZOS), name)
    return np.dot(pos[marked] - pos[0], normal)


for name, tors in FORMS.items():
    ring_picture(tors, name)


# ---- potential-energy curves -----------------------------------------------------------------
def plot(name, xs, ys, xlabel, ticks, marks, ymax):
    w, h = px(9225), px(5340)
    S = 2
    img = Image.new("RGB", (w * S, h * S), "white")
    dr = ImageDraw.Draw(img)
    f = ImageFont.truetype(FONT, 13 * S)
    fb = ImageFont.truetype(FONT_BOLD, 14 * S)
    l, r, t, b = 70 * S, (w - 20) * S, 30 * S, (h - 55) * S
    X = lambda x: l + (x - xs[0]) / (xs[-1] - xs[0]) * (r - l)
    Y = lambda y: b - y / ymax * (b - t)
    dr.line([l, t, l, b, r, b], fill="black", width=2 * S)
    for v in range(0, int(ymax) + 1, 5):
        dr.line([l - 6 * S, Y(v), l, Y(v)], fill="black", width=S)
        dr.text((l - 10 * S, Y(v)), str(v), fill="black", font=f, anchor="rm")
    for x, text in ticks:
        dr.line([X(x), b, X(x), b + 6 * S], fill="black", width=S)
        dr.text((X(x), b + 9 * S), text, fill="black", font=f, anchor="mt")
    dr.text(((l + r) / 2, b + 30 * S), xlabel, fill="black", font=fb, anchor="mt")
    dr.text((8 * S, t - 22 * S), "Energy (kJ/mol)", fill="black", font=fb)
    dr.line([(X(x), Y(y)) for x, y in zip(xs, ys)], fill=(0, 0, 200), width=3 * S)
    for x, y, text in marks:
        dr.ellipse([X(x) - 5 * S, Y(y) - 5 * S, X(x) + 5 * S, Y(y) + 5 * S], fill=(200, 0, 0))
        dr.text((X(x), Y(y) - 9 * S), text, fill=(200, 0, 0), font=f, anchor="mb")
    save(img.resize((w, h), Image.LANCZOS), name)


angles = list(range(0, 361, 2))
deg = [float(a) for a in angles]
# Ethane: V = (V3/2)(1 + cos 3phi), V3 = 12 kJ/mol, phi the H-C-C-H torsion.
eth = [6.0 * (1 + math.cos(math.radians(3 * a))) for a in deg]
# Butane: a0 + a1 cos phi + a2 cos 2phi + a3 cos 3phi through syn 19, gauche 3.8,
# H/CH3 eclipsed 16 and anti 0 (symmetric about 180 degrees).
A = np.array([[1, math.cos(math.radians(p)), math.cos(math.radians(2 * p)), math.cos(math.radians(3 * p))]
              for p in (0, 60, 120, 180)])
coef = np.linalg.solve(A, np.array([19.0, 3.8, 16.0, 0.0]))
but = [float(np.dot(coef, [1, math.cos(math.radians(a)), math.cos(math.radians(2 * a)),
                           math.cos(math.radians(3 * a))])) for a in deg]
if abs(max(eth) - 12) > 1e-9 or abs(but[0] - 19) > 1e-9 or abs(but[90]) > 1e-9 or abs(but[30] - 3.8) > 1e-9:
    fail("torsional potentials do not meet their reference values")
if any(abs(but[i] - but[-1 - i]) > 1e-9 for i in range(len(but))):
    fail("butane's curve is not symmetric about 180 degrees")
ticks = [(a, str(a)) for a in range(0, 361, 60)]
plot("poteth3.bmp", deg, eth, "H-C-C-H torsion angle (degrees)", ticks,
     [(a, 6.0 * (1 + math.cos(math.radians(3 * a))), "eclipsed" if a % 120 == 0 else "staggered")
      for a in range(0, 361, 60)], 15)
names = {0: "syn", 60: "gauche", 120: "eclipsed", 180: "anti", 240: "eclipsed", 300: "gauche", 360: "syn"}
plot("potbut3.bmp", deg, but, "C-C-C-C torsion angle (degrees)", ticks,
     [(a, but[a // 2], names[a]) for a in range(0, 361, 60)], 25)
# Cyclohexane: chair -> half-chair -> twist-boat -> boat -> twist-boat -> half-chair -> chair,
# joined by cosine steps between the stationary points.
stations = [(0, 0, "chair"), (1, 45, "half-chair"), (2, 23, "twist-boat"), (3, 29, "boat"),
            (4, 23, "twist-boat"), (5, 45, "half-chair"), (6, 0, "chair")]
xs, ys = [], []
for (x0, y0, _), (x1, y1, _) in zip(stations, stations[1:]):
    for i in range(30):
        s = i / 30
        xs.append(x0 + s)
        ys.append(y0 + (y1 - y0) * (1 - math.cos(math.pi * s)) / 2)
xs.append(6.0)
ys.append(0.0)
plot("potcyc3.bmp", xs, ys, "ring inversion", [], [(x, y, n) for x, y, n in stations], 50)

# ---- what the windows ask for ------------------------------------------------------------------
expected = 42 + 70 + 12 + 35 + 20
if len(written) != expected or len(set(written)) != expected:
    fail("wrote %d pictures, expected %d" % (len(set(written)), expected))
print("make_orgpics: %d pictures in %s" % (len(written), os.path.abspath(OUT)))
