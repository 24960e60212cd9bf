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
reagent, each conformation has the torsion its file stands for, and no label of a
conformation or an energy curve leaves its picture or runs into another. In an eclipsed
Newman projection the rear bonds are drawn turned by a few degrees, as textbooks do, so
that the rear groups are not hidden behind the front ones.

Energy references:
- Ethane's barrier 12.0 kJ/mol (2.9 kcal/mol; Weiss and Leroi, J. Chem. Phys. 48 (1968) 962;
  Eliel, Wilen and Mander, Stereochemistry of Organic Compounds, 1994, ch. 10).
- Butane: gauche 3.8, H/CH3 eclipsed 16, CH3/CH3 eclipsed (syn) 19 kJ/mol relative to anti
  (Clayden, Greeves and Warren, Organic Chemistry, 2nd ed., ch. 16; Eliel et al. ch. 10).
- Cyclohexane: chair 0, half-chair 45, twist-boat 23, boat 29 kJ/mol (Clayden et al. ch. 16;
  Squillacote et al., J. Am. Chem. Soc. 97 (1975) 3244 for the twist-boat).
"""
import argparse
import math
import os
import sys

# The command line is checked before RDKit is loaded, so that --help answers without it.
_ap = argparse.ArgumentParser(description="Draws the organic-chemistry windows' structure pictures "
                              "(run with /usr/bin/python3).")
_ap.add_argument("out", nargs="?", metavar="OUTPUT_FOLDER", help="default: data/ZVpicts",
                 default=os.path.join(os.path.dirname(__file__), "..", "..", "data", "ZVpicts"))
OUT = _ap.parse_args().out

import numpy as np
from PIL import Image, ImageDraw, ImageFont
from rdkit import Chem
from rdkit.Chem import AllChem, Draw, rdMolTransforms
from rdkit.Chem.Draw import rdMolDraw2D
from rdkit.Chem.rdMolDescriptors import CalcMolFormula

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


# The conformation picture box of the window, in pixels (design twips / 15).
CONF_W, CONF_H = px(3120), px(2280)
SS = 4  # drawn this many times larger, then reduced smoothly


def boxes_overlap(a, b, gap=0):
    return a[0] < b[2] + gap and b[0] < a[2] + gap and a[1] < b[3] + gap and b[1] < a[3] + gap


def formula_label(dr, text, font, small):
    """Width, height and a drawing function of a label whose digits are subscripts (CH3)."""
    parts = []
    x = 0
    for ch in text:
        f = small if ch.isdigit() else font
        parts.append((x, ch, f))
        x += dr.textlength(ch, font=f)
    asc, desc = font.getmetrics()
    height = asc + desc // 2

    def draw(cx, cy, colour):
        left, top = cx - x / 2, cy - height / 2
        for dx, ch, f in parts:
            dy = asc * 0.45 if ch.isdigit() else 0
            dr.text((left + dx, top + dy), ch, fill=colour, font=f)
    return x, height, draw


def newman(smiles, front_ref, front, back, back_ref, angle, name, methyl_atoms=()):
    """A Newman projection along the C-C bond. In an eclipsed form the rear bonds are drawn
    turned a little (as textbooks draw them), so that every rear group shows."""
    mol, pos = conformer(smiles, [((front_ref, front, back, back_ref), angle)])
    axis = pos[back] - pos[front]
    axis /= np.linalg.norm(axis)

    def flat(v):
        v = v - np.dot(v, axis) * axis
        return v / np.linalg.norm(v)

    up = flat(pos[front_ref] - pos[front])
    right = np.cross(up, axis)
    w, h = CONF_W * SS, CONF_H * SS
    img = Image.new("RGB", (w, h), "white")
    dr = ImageDraw.Draw(img)
    cx, cy = w / 2, h / 2
    R, L = h * 0.17, h * 0.33          # circle radius, bond length from the centre
    label_r = L                        # labels start here and move out until clear
    font = ImageFont.truetype(FONT_BOLD, 13 * SS)
    small = ImageFont.truetype(FONT_BOLD, 10 * SS)
    eclipsed = angle % 120 == 0  # 0, 120, 240: each rear group right behind a front one
    turn = math.radians(18) if eclipsed else 0.0

    def direction(v, extra=0.0):
        d = flat(v)
        return math.atan2(np.dot(d, up), np.dot(d, right)) + extra

    def subst(centre):
        return [n.GetIdx() for n in mol.GetAtomWithIdx(centre).GetNeighbors() if n.GetIdx() not in (front, back)]

    # Labels: (angle, text, colour, front?), spread apart where they would touch.
    labels = []
    for n in subst(back):
        a = direction(pos[n] - pos[back], turn)
        labels.append([a, "CH3" if n in methyl_atoms else "H", (0, 0, 170) if n in methyl_atoms else "black", False])
    for n in subst(front):
        a = direction(pos[n] - pos[front])
        labels.append([a, "CH3" if n in methyl_atoms else "H", (170, 0, 0) if n in methyl_atoms else "black", True])
    drawn = [formula_label(dr, t, font, small) for _, t, _, _ in labels]

    def box(i):
        a = labels[i][0]
        tw, th, _ = drawn[i]
        # The label's centre along its bond, just far enough out that the whole box stays
        # clear of the bonds' ends (a wide CH3 stands further out than an H).
        t = label_r
        while True:
            x, y = t * math.cos(a), t * math.sin(a)
            near = math.hypot(max(abs(x) - tw / 2, 0), max(abs(y) - th / 2, 0))
            if near >= L + 3 * SS:
                break
            t += SS
        return (cx + x - tw / 2, cy - y - th / 2, cx + x + tw / 2, cy - y + th / 2)

    for _ in range(200):
        moved = False
        for i in range(len(labels)):
            for j in range(i + 1, len(labels)):
                if boxes_overlap(box(i), box(j), gap=2 * SS):
                    # Turn the two apart around the centre, the front one back, the rear one on.
                    d = (labels[j][0] - labels[i][0] + math.pi) % (2 * math.pi) - math.pi
                    step = math.radians(1) * (1 if d >= 0 else -1)
                    labels[i][0] -= step
                    labels[j][0] += step
                    moved = True
        if not moved:
            break
    else:
        fail(name + ": its labels cannot be set apart")

    def end(a, length):
        return cx + length * math.cos(a), cy - length * math.sin(a)

    line = 3 * SS
    for n in subst(back):  # rear carbon: bonds from the circle's rim
        a = direction(pos[n] - pos[back], turn)
        dr.line([*end(a, R), *end(a, L)], fill="black", width=line)
    dr.ellipse([cx - R, cy - R, cx + R, cy + R], outline="black", width=line, fill="white")
    for n in subst(front):  # front carbon: bonds from the centre
        a = direction(pos[n] - pos[front])
        dr.line([cx, cy, *end(a, L)], fill="black", width=line)
    dr.ellipse([cx - 2 * line, cy - 2 * line, cx + 2 * line, cy + 2 * line], fill="black")
    boxes = [box(i) for i in range(len(labels))]
    for i, (b, (_, _, colour, _)) in enumerate(zip(boxes, labels)):
        if b[0] < 0 or b[1] < 0 or b[2] > w or b[3] > h:
            fail("%s: label %d leaves the picture" % (name, i))
        if math.hypot(max(b[0] - cx, 0, cx - b[2]), max(b[1] - cy, 0, cy - b[3])) < R + line:
            fail("%s: label %d covers the circle" % (name, i))
        drawn[i][2]((b[0] + b[2]) / 2, (b[1] + b[3]) / 2, colour)
    for i in range(len(boxes)):
        for j in range(i + 1, len(boxes)):
            if boxes_overlap(boxes[i], boxes[j]):
                fail("%s: labels %d and %d overlap" % (name, i, j))
    save(img.resize((CONF_W, CONF_H), Image.LANCZOS), name)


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
TILT = math.radians(70)  # seen from the side, a little from above


def ring_view(torsions):
    """The ring's atoms, its hydrogens and a projection seen from the side, a little from above."""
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
    view_up = math.cos(TILT) * ey + math.sin(TILT) * normal
    flat = lambda p: (np.dot(p - centre, ex), np.dot(p - centre, view_up))
    depth = lambda p: np.dot(p - centre, math.sin(TILT) * ey - math.cos(TILT) * normal)
    return mol, pos, normal, flat, depth


VIEWS = {name: ring_view(t) for name, t in FORMS.items()}
# One scale for all five forms, so that the ring keeps its size as it flips, chosen so the
# widest form with its hydrogens fits the picture with a margin.
_reach_x = max(abs(v[3](p)[0]) for v in VIEWS.values() for p in v[1])
_reach_y = max(abs(v[3](p)[1]) for v in VIEWS.values() for p in v[1])
RING_MARGIN = 8  # pixels
RING_SCALE = min((CONF_W / 2 - RING_MARGIN) / _reach_x, (CONF_H / 2 - RING_MARGIN) / _reach_y)


def ring_picture(name):
    mol, pos, normal, flat, depth = VIEWS[name]
    w, h = CONF_W * SS, CONF_H * SS
    img = Image.new("RGB", (w, h), "white")
    dr = ImageDraw.Draw(img)

    def project(p):
        x, y = flat(p)
        return w / 2 + RING_SCALE * SS * x, h / 2 - RING_SCALE * SS * y

    bonds = [(i, (i + 1) % 6) for i in range(6)]
    hs = [(n.GetIdx(), at) for at in range(6) for n in mol.GetAtomWithIdx(at).GetNeighbors() if n.GetSymbol() == "H"]
    # The hydrogen on carbon 0 that points up from the ring in the first chair is marked red,
    # so that the flip shows it turning from axial to equatorial.
    marked = max((hi for hi, at in hs if at == 0), key=lambda hi: np.dot(pos[hi] - pos[0], normal))
    items = [(depth((pos[a] + pos[b]) / 2), "C", a, b) for a, b in bonds] + \
            [(depth((pos[hi] + pos[at]) / 2), "H", hi, at) for hi, at in hs]
    dot = 3 * SS
    for _, kind, a, b in sorted(items, key=lambda t: t[0]):
        (x0, y0), (x1, y1) = project(pos[a]), project(pos[b])
        for x, y in ((x0, y0), (x1, y1)):
            if not (dot <= x <= w - dot and dot <= y <= h - dot):
                fail(name + ": the ring leaves the picture")
        if kind == "C":
            dr.line([x0, y0, x1, y1], fill="black", width=4 * SS)
        else:
            colour = (220, 0, 0) if a == marked else (130, 130, 130)
            dr.line([x0, y0, x1, y1], fill=colour, width=2 * SS)
            dr.ellipse([x0 - dot, y0 - dot, x0 + dot, y0 + dot], fill=colour)
    save(img.resize((CONF_W, CONF_H), Image.LANCZOS), name)


for name in FORMS:
    ring_picture(name)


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
    texts = []

    def text(xy, s, font, anchor, fill="black", halo=0):
        box = dr.textbbox(xy, s, font=font, anchor=anchor, stroke_width=halo)
        if box[0] < 0 or box[1] < 0 or box[2] > w * S or box[3] > h * S:
            fail("%s: \"%s\" leaves the picture" % (name, s))
        for other, o in texts:
            if boxes_overlap(box, o):
                fail("%s: \"%s\" runs into \"%s\"" % (name, s, other))
        texts.append((s, box))
        dr.text(xy, s, fill=fill, font=font, anchor=anchor, stroke_width=halo, stroke_fill="white")

    dr.line([l, t, l, b, r, b], fill="black", width=2 * S)
    for v in range(0, int(ymax) + 1, 5):
        dr.line([l - 6 * S, Y(v), l, Y(v)], fill="black", width=S)
        text((l - 10 * S, Y(v)), str(v), f, "rm")
    for x, s in ticks:
        dr.line([X(x), b, X(x), b + 6 * S], fill="black", width=S)
        text((X(x), b + 9 * S), s, f, "mt")
    text(((l + r) / 2, b + 30 * S), xlabel, fb, "mt")
    text((8 * S, t - 22 * S), "Energy (kJ/mol)", fb, "la")
    dr.line([(X(x), Y(y)) for x, y in zip(xs, ys)], fill=(0, 0, 200), width=3 * S)
    for x, y, s in marks:
        dr.ellipse([X(x) - 5 * S, Y(y) - 5 * S, X(x) + 5 * S, Y(y) + 5 * S], fill=(200, 0, 0))
        # The names of the first and last points stand inside the axes, not across their ends.
        anchor = "lb" if x == xs[0] else "rb" if x == xs[-1] else "mb"
        shift = -5 * S if x == xs[0] else 5 * S if x == xs[-1] else 0
        # A white halo keeps a name readable where the curve runs behind it.
        text((X(x) - shift, Y(y) - 9 * S), s, f, anchor, fill=(200, 0, 0), halo=2 * S)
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
