#!/usr/bin/env python3
"""Write the element tables in data/dtxt (item k belongs to atomic number k).

Where the values come from:
  * Debian's bodr package (Blue Obelisk Data Repository, MIT licence),
    /usr/share/bodr/elements.xml: symbols, names (in the program's American
    spelling, see AMERICAN_NAMES), atomic weights (g/mol), melting and
    boiling points (K), first ionization energies (given in eV there,
    converted with 1 eV = 96.48533212 kJ/mol, the elementary charge times the
    Avogadro constant, CODATA 2018) and Pauling electronegativities.
  * bodr's isotopes.xml, beside elements.xml: the number of naturally
    occurring isotopes of each element is the number of its isotopes with a
    natural abundance there (the IUPAC isotopic compositions: tin's 10 are
    the most). An element with none has no natural isotopic composition and
    gets -10.
  * Standard reference values, in the tables below: densities (CRC Handbook
    of Chemistry and Physics; solids and liquids near 20-25 degC, gases at
    0 degC and 1 atm, all in g/mL), ionic radii (Shannon 1976 effective ionic
    radii, each with the ion it belongs to, and Pauling's 1960 crystal radius
    of the phosphide ion, which Shannon lacks; see IONIC_RADIUS), covalent
    radii (Cordero et al. 2008, one scale for every element it covers),
    electron affinities (Ning and Lu 2022, see ELECTRON_AFFINITY_EV, converted
    from eV as the ionization energies are), and the corrections to bodr
    listed in OVERRIDES, each with its source.
  * Group and period numbers follow from the atomic number.

Besides the tables of the element record, irion.dt holds, for each ionic radius in
ir.dt, the ion it belongs to ("C4+"; "N3-, CN 4" where the coordination number is not 6),
a quoted text, empty where no radius is given.

-10 marks a value that is not known (in atdens.dt the quoted text "-10").

The files are in the sequential field format read by the program: one item
per line, CR LF line ends, texts in double quotes, numbers in plain decimal.

Usage: make_element_tables.py [--bodr DIR] [--out DIR]
"""

import argparse
import os
import sys
import xml.etree.ElementTree as ET

LAST_Z = 106
UNKNOWN = -10
EV_TO_KJ_PER_MOL = 96.48533212
CML = "{http://www.xml-cml.org/schema}"

# Density in g/mL, written as text exactly as given here.
DENSITY = {
    1: "0.0000899", 2: "0.0001785", 3: "0.534", 4: "1.85", 5: "2.34",
    6: "2.267", 7: "0.0012506", 8: "0.001429", 9: "0.001696",
    10: "0.0009002", 11: "0.968", 12: "1.738", 13: "2.70", 14: "2.329",
    15: "1.823", 16: "2.07", 17: "0.003214", 18: "0.0017837", 19: "0.862",
    20: "1.55", 21: "2.985", 22: "4.506", 23: "6.11", 24: "7.19",
    25: "7.21", 26: "7.874", 27: "8.90", 28: "8.908", 29: "8.96",
    30: "7.14", 31: "5.91", 32: "5.323", 33: "5.727", 34: "4.81",
    35: "3.1028", 36: "0.003749", 37: "1.532", 38: "2.64", 39: "4.472",
    40: "6.52", 41: "8.57", 42: "10.28", 43: "11", 44: "12.45",
    45: "12.41", 46: "12.023", 47: "10.49", 48: "8.65", 49: "7.31",
    50: "7.265", 51: "6.697", 52: "6.24", 53: "4.933", 54: "0.005894",
    55: "1.93", 56: "3.51", 57: "6.162", 58: "6.770", 59: "6.77",
    60: "7.01", 61: "7.26", 62: "7.52", 63: "5.244", 64: "7.90",
    65: "8.23", 66: "8.540", 67: "8.79", 68: "9.066", 69: "9.32",
    70: "6.90", 71: "9.841", 72: "13.31", 73: "16.69", 74: "19.25",
    75: "21.02", 76: "22.59", 77: "22.56", 78: "21.45", 79: "19.30",
    80: "13.534", 81: "11.85", 82: "11.34", 83: "9.78", 84: "9.196",
    # 85 astatine, 87 francium: never made in weighable amounts.
    86: "0.00973", 88: "5.5", 89: "10.07", 90: "11.7", 91: "15.37",
    92: "19.1", 93: "20.45", 94: "19.816", 95: "12", 96: "13.51",
    97: "14.78", 98: "15.1", 99: "8.84",
}

# Ionic radii in pm: R. D. Shannon, "Revised effective ionic radii and systematic studies
# of interatomic distances in halides and chalcogenides", Acta Cryst. A32, 751-767 (1976),
# its effective ionic radii (the scale on which O2- in sixfold coordination is 140 pm,
# worked out from the distances between ions in crystals, mostly oxides and fluorides).
# One table for every value but phosphorus's (below), each given with its ion: Shannon
# lists a radius for each charge and coordination number, so a radius means nothing
# without them. Each element has its common ion, or where it forms no simple ion, the
# cation of its oxides in the oxidation state of its group (B3+, C4+, Si4+, At7+, Xe8+):
# the radius that carries the trend across a period. Coordination 6 unless the entry gives
# another (the ion text then says so, "N3-, CN 4"); manganese, iron and cobalt are their
# high-spin ions, as in their oxides and aqueous ions.
# Phosphorus alone is from another table, the crystal radii of L. Pauling, The Nature of
# the Chemical Bond, 3rd ed. (Cornell University Press, 1960): Shannon has no phosphide
# ion. Pauling's radii stand on the same footing, O2- = 140 pm, and Shannon's own values
# for the sulfide, selenide and telluride ions (S2- 184, Se2- 198, Te2- 221) are Pauling's
# values, so P3- compares with S2- and Cl- beside it as they compare with each other.
# Hydrogen is left unknown: Shannon gives H+, a bare proton, only negative radii (-38 pm
# for one neighbour, -18 pm for two: an O-H bond is shorter than the oxide ion's own
# radius), which are no size to plot, and he has no hydride ion H-. Of the noble gases he
# lists only xenon, as Xe8+ (40 pm for four neighbours, 48 pm for six), the xenon(VIII)
# of the perxenates such as Na4XeO6, where six oxygen atoms surround it: the ion of its
# group's highest oxidation state, as carbon and silicon are given theirs. Nothing is
# measured for the heaviest elements: those are written as unknown.
#   (radius, ion) or (radius, ion, coordination number)
IONIC_RADIUS = {
    3: (76, "Li+"),
    4: (45, "Be2+"),
    5: (27, "B3+"),
    6: (16, "C4+"),
    7: (146, "N3-", 4),
    8: (140, "O2-"),
    9: (133, "F-"),
    11: (102, "Na+"),
    12: (72, "Mg2+"),
    13: (53.5, "Al3+"),
    14: (40, "Si4+"),
    # Phosphorus: the phosphide ion P3-, as nitrogen is its nitride ion: Pauling's 212 pm
    # (his N3- is 171 pm, so on his scale too the phosphide is the larger).
    15: (212, "P3-"),
    16: (184, "S2-"),
    17: (181, "Cl-"),
    19: (138, "K+"),
    20: (100, "Ca2+"),
    21: (74.5, "Sc3+"),
    22: (60.5, "Ti4+"),
    23: (64, "V3+"),
    24: (61.5, "Cr3+"),
    25: (83, "Mn2+"),  # high spin
    26: (64.5, "Fe3+"),  # high spin
    27: (74.5, "Co2+"),  # high spin
    28: (69, "Ni2+"),
    29: (73, "Cu2+"),
    30: (74, "Zn2+"),
    31: (62, "Ga3+"),
    32: (53, "Ge4+"),
    33: (58, "As3+"),
    34: (198, "Se2-"),
    35: (196, "Br-"),
    37: (152, "Rb+"),
    38: (118, "Sr2+"),
    39: (90, "Y3+"),
    40: (72, "Zr4+"),
    41: (64, "Nb5+"),
    42: (59, "Mo6+"),
    43: (64.5, "Tc4+"),
    44: (68, "Ru3+"),
    45: (66.5, "Rh3+"),
    # Palladium and platinum: Pd2+ and Pt2+ have four neighbours at the corners of a
    # square in nearly all their compounds (PdCl4 2-, cisplatin), and for CN 4 Shannon
    # lists only that square-planar arrangement: 64 and 60 pm (for six neighbours 86 and
    # 80 pm). Gold's Au3+ below is the same case (see there).
    46: (64, "Pd2+", 4),
    47: (115, "Ag+"),
    48: (95, "Cd2+"),
    49: (80, "In3+"),
    50: (69, "Sn4+"),
    51: (76, "Sb3+"),
    52: (221, "Te2-"),
    53: (220, "I-"),
    54: (48, "Xe8+"),
    55: (167, "Cs+"),
    56: (135, "Ba2+"),
    57: (103.2, "La3+"),
    58: (101, "Ce3+"),
    59: (99, "Pr3+"),
    60: (98.3, "Nd3+"),
    61: (97, "Pm3+"),
    62: (95.8, "Sm3+"),
    63: (94.7, "Eu3+"),
    64: (93.8, "Gd3+"),
    65: (92.3, "Tb3+"),
    66: (91.2, "Dy3+"),
    67: (90.1, "Ho3+"),
    68: (89, "Er3+"),
    69: (88, "Tm3+"),
    70: (86.8, "Yb3+"),
    71: (86.1, "Lu3+"),
    72: (71, "Hf4+"),
    73: (64, "Ta5+"),
    74: (60, "W6+"),
    75: (63, "Re4+"),
    76: (63, "Os4+"),
    77: (68, "Ir3+"),
    78: (60, "Pt2+", 4),
    # Gold: Au3+ has the eight d electrons of Pd2+ and Pt2+ and, like them, four
    # neighbours at the corners of a square (AuCl4-, the gold(III) halides); for CN 4
    # Shannon lists only that square-planar arrangement, 68 pm (for six neighbours 85 pm).
    79: (68, "Au3+", 4),
    80: (102, "Hg2+"),
    81: (150, "Tl+"),
    82: (119, "Pb2+"),
    83: (103, "Bi3+"),
    84: (94, "Po4+"),
    85: (62, "At7+"),
    87: (180, "Fr+"),
    88: (148, "Ra2+", 8),
    89: (112, "Ac3+"),
    90: (94, "Th4+"),
    91: (78, "Pa5+"),
    92: (73, "U6+"),
    93: (75, "Np5+"),
    94: (86, "Pu4+"),
    95: (97.5, "Am3+"),
    96: (97, "Cm3+"),
    97: (96, "Bk3+"),
    98: (95, "Cf3+"),
    102: (110, "No2+"),
}


def ionic_radius(z):
    """Ionic radius of element z in pm, or UNKNOWN."""
    entry = IONIC_RADIUS.get(z)
    return entry[0] if entry else UNKNOWN


def ion_text(z):
    """The ion an ionic radius belongs to, as the panel shows it beside the value: its
    charge ("C4+"), and its coordination number where that is not 6 ("N3-, CN 4").
    Empty where no radius is given."""
    entry = IONIC_RADIUS.get(z)
    if not entry:
        return ""
    return entry[1] if len(entry) == 2 else "%s, CN %d" % (entry[1], entry[2])


# Covalent (single-bond) radius in pm: B. Cordero et al., "Covalent radii
# revisited", Dalton Trans. 2008, 2832-2838, which covers hydrogen to curium.
# One scale throughout, so the curve has no steps where an older table would
# hand over to another. Carbon is its sp3 value; manganese, iron and cobalt
# are its low-spin values, which continue the trend from chromium to nickel.
# Berkelium onwards: none measured.
COVALENT_RADIUS = {
    1: 31, 2: 28, 3: 128, 4: 96, 5: 84, 6: 76, 7: 71, 8: 66, 9: 57, 10: 58,
    11: 166, 12: 141, 13: 121, 14: 111, 15: 107, 16: 105, 17: 102, 18: 106,
    19: 203, 20: 176, 21: 170, 22: 160, 23: 153, 24: 139, 25: 139, 26: 132,
    27: 126, 28: 124, 29: 132, 30: 122, 31: 122, 32: 120, 33: 119, 34: 120,
    35: 120, 36: 116, 37: 220, 38: 195, 39: 190, 40: 175, 41: 164, 42: 154,
    43: 147, 44: 146, 45: 142, 46: 139, 47: 145, 48: 144, 49: 142, 50: 139,
    51: 139, 52: 138, 53: 139, 54: 140, 55: 244, 56: 215, 57: 207, 58: 204,
    59: 203, 60: 201, 61: 199, 62: 198, 63: 198, 64: 196, 65: 194, 66: 192,
    67: 192, 68: 189, 69: 190, 70: 187, 71: 187, 72: 175, 73: 170, 74: 162,
    75: 151, 76: 144, 77: 141, 78: 136, 79: 136, 80: 132, 81: 145, 82: 146,
    83: 148, 84: 140, 85: 150, 86: 150, 87: 260, 88: 221, 89: 215, 90: 206,
    91: 200, 92: 196, 93: 190, 94: 187, 95: 180, 96: 169,
}

# The electronegativities are bodr's, on Pauling's scale: the values A. L. Allred worked
# out again from newer thermochemical data (J. Inorg. Nucl. Chem. 17, 215 (1961);
# fluorine 3.98 where Pauling had 4.0), and for the elements he did not recalculate,
# Pauling's own one-decimal values (The Nature of the Chemical Bond, 3rd ed., 1960).
# A Pauling electronegativity is worked out from the bond energies of an element's
# compounds. bodr gives none for promethium, europium, terbium and ytterbium, and the
# one-decimal figures other tables print for them (1.13, 1.2, 1.1, 1.1) are interpolated
# between their neighbours, not derived; they stay unknown, like the values below.
ESTIMATED_ELECTRONEGATIVITY = (
    # Francium (0.7) and astatine (2.2): never made in weighable amounts, so no bond
    # energy of their compounds was ever measured.
    87, 85,
    # Radium (0.9), actinium (1.1), thorium (1.3), protactinium (1.5) and polonium
    # (2.0) carry the same kind of figure as francium and astatine in Pauling's 1960
    # list: the value of the lighter element the table then set above each (barium,
    # lanthanum, hafnium, tantalum; polonium just under tellurium's 2.1), placed by the
    # trend of the column. Uranium shows what such a figure is worth: Pauling's list
    # gave it tungsten's 1.7, and Allred's value from its compounds is 1.38. Allred
    # recalculated uranium, neptunium and plutonium (1.38, 1.36, 1.28), which are shown.
    88, 89, 90, 91, 84,
    # The actinides from americium on: every table gives each of them the same 1.3, an
    # extrapolation along the series, not a value from bond energies.
    95, 96, 97, 98, 99, 100, 101, 102,
)

# First ionization energies in eV of technetium and the actinides, so that the whole
# series comes from one reference: the NIST Atomic Spectra Database (A. Kramida,
# Yu. Ralchenko, J. Reader and NIST ASD Team, ionization energies of the neutral atoms)
# and the measurements it rests on. None marks a value that was never measured. Most
# agree with bodr to the 0.1 kJ/mol shown; the ones that do not are noted.
IONIZATION_ENERGY_EV = {
    # Technetium: 7.11938 eV from the series limit of its Rydberg levels (C. Mattolat
    # et al., "Determination of the first ionization potential of technetium", Phys.
    # Rev. A (2010)); bodr's 7.28 eV (702.4 kJ/mol) is the older, far less precise value.
    43: 7.11938,
    # Actinium: 43394.45(20) cm-1 = 5.380226(24) eV, from three Rydberg series measured
    # by laser resonance ionization (J. Rossnagel, S. Raeder et al., Phys. Rev. A (2012));
    # bodr's 5.17 eV (498.8 kJ/mol) is a superseded value.
    89: 5.380226,
    # Thorium 6.3067 eV, uranium 6.19405 eV, neptunium 6.2655 eV, plutonium 6.02576 eV,
    # americium 5.97381 eV: NIST ASD, all from laser spectroscopy.
    90: 6.3067,
    92: 6.19405,
    93: 6.2655,
    94: 6.02576,
    95: 5.97381,
    # Curium: 5.992241(20) eV, NIST ASD's current value (578.2 kJ/mol); the 5.99141(25) eV
    # of the older resonance-ionization work gave 578.1.
    96: 5.992241,
    # Berkelium and californium: 49989(2) and 50665(2) cm-1 = 6.19785 and 6.28166 eV
    # (Koehler et al., Angew. Chem. 1996, resonance ionization mass spectroscopy).
    97: 6.19785,
    98: 6.28166,
    # Einsteinium: 6.36840(6) eV, NIST ASD's current value (614.5 kJ/mol); the 6.36758 eV
    # of an earlier resonance-ionization measurement gave 614.4. bodr's 6.42 eV
    # (619.4 kJ/mol) is the value derived from the trend of the series before the
    # measurement (J. Sugar, "Revised ionization energies of the neutral actinides",
    # J. Chem. Phys. 60, 4103 (1974)), as are its 6.50 and 6.58 eV for fermium and
    # mendelevium and the 5.89 eV tables give protactinium.
    99: 6.36840,
    # Protactinium: no measurement; the 5.89 eV above is not one.
    91: None,
    # Rutherfordium, dubnium and seaborgium: never measured; the values tables give
    # (6.02, 6.8 and 7.8 eV in NIST ASD) are calculated or estimated.
    104: None,
    105: None,
    106: None,
    # Fermium 6.52 eV and mendelevium 6.59 eV, measured by surface ionization a few
    # atoms at a time (T. K. Sato et al., "First ionization potentials of Fm, Md, No,
    # and Lr", J. Am. Chem. Soc. 140, 14609 (2018)).
    100: 6.52,
    101: 6.59,
    # Nobelium 6.62621 eV, from its Rydberg series by laser resonance ionization
    # (Chhetri et al., Phys. Rev. Lett. 120, 263003 (2018)); bodr's 6.65 eV is a
    # prediction.
    102: 6.62621,
    # Lawrencium 4.96 eV (Sato et al., "Measurement of the first ionization potential
    # of lawrencium, element 103", Nature 520, 209 (2015)); bodr's 4.9 eV is a
    # prediction.
    103: 4.96,
}

# Electron affinities in eV, every element from one compilation: C. Ning and Y. Lu,
# "Electron affinities of atoms and structures of atomic negative ions", J. Phys. Chem.
# Ref. Data 51, 021502 (2022), its table of recommended values, which rests on
# photodetachment thresholds and photoelectron spectra; a measurement published since is
# named beside its value. Converted as the ionization energies are (1 eV =
# 96.48533212 kJ/mol, rounded to the table's 0.1 kJ/mol). bodr's electron affinities
# are not used: many of them predate the measurements of the last twenty years
# (gallium's 0.41 eV, lanthanum's 0.47 eV, rhenium's 0.15 eV, thallium's 0.377 eV), and it
# gives every lanthanide the same estimated 0.5 eV.
#   NOT_BOUND: the atom forms no stable negative ion (an added electron does not stay
#     bound), written 0 as the program has always shown these atoms.
#   None: never measured (written -10, "Not Available"), or measured only in a way the
#     compilation does not accept as settled (europium, thulium: see below).
NOT_BOUND = "not bound"
ELECTRON_AFFINITY_EV = {
    1: 0.754195, 2: NOT_BOUND, 3: 0.618049, 4: NOT_BOUND, 5: 0.279723,
    6: 1.2621226, 8: 1.46111297, 9: 3.4011898, 10: NOT_BOUND,
    # Nitrogen forms no stable anion either: N- lies above the neutral atom and falls
    # apart, so no photodetachment threshold can be measured. The -0.07 eV (-6.8 kJ/mol)
    # some tables print is an estimate of how far above it lies (from the N- states seen
    # as resonances in electron scattering), not a measured affinity; nitrogen is shown
    # as the other atoms without a stable anion are.
    7: NOT_BOUND,
    11: 0.547926, 12: NOT_BOUND, 13: 0.43283, 14: 1.3895212, 15: 0.746609,
    16: 2.0771042, 17: 3.612725, 18: NOT_BOUND,
    19: 0.501459, 20: 0.02455, 21: 0.17938, 22: 0.07554, 23: 0.52766,
    24: 0.675928,  # 0.67584 eV in the older photodetachment work: 65.2 kJ/mol either way
    25: NOT_BOUND, 26: 0.153236, 27: 0.662255, 28: 1.15716, 29: 1.23578,
    30: NOT_BOUND, 31: 0.301166, 32: 1.2326764, 33: 0.804486, 34: 2.020667,
    35: 3.363588, 36: NOT_BOUND,
    37: 0.485916, 38: 0.05206, 39: 0.31129, 40: 0.43328, 41: 0.9174, 42: 0.74723,
    # Technetium: no measurement; the 0.55 eV tables give is an estimate.
    43: None,
    # Ruthenium: 1.04638(25) eV, the photodetachment threshold measured by P. L. Norquist
    # et al., Phys. Rev. A 59, 1896 (1999), the measurement quoted for it: 100.96 kJ/mol,
    # 101.0 as the table rounds it.
    44: 1.04638,
    45: 1.14289, 46: 0.56214, 47: 1.30447, 48: NOT_BOUND, 49: 0.38392,
    50: 1.11207, 51: 1.047401, 52: 1.970875, 53: 3.0590465, 54: NOT_BOUND,
    # Cesium: 0.4715983(38) eV, a later, more precise measurement (J. E. Navarro Navarrete
    # et al.); 45.5 kJ/mol as with the compilation's value.
    55: 0.4715983,
    56: 0.14462,
    # The lanthanides. Lanthanum 0.557546 eV; cerium 0.600160 eV (Fu, Tang, Lu and Ning,
    # Chin. Phys. B 29, 073201 (2020)); praseodymium 0.10923 eV, neodymium 0.09749 eV,
    # gadolinium 0.212 eV, terbium 0.13131 eV and dysprosium 0.015 eV, each measured;
    # lutetium 0.23882 eV (Fu, Tang, Lu and Ning, Chin. J. Chem. Phys. 32, 187 (2019)).
    # Ytterbium, with its filled 4f and 6s subshells, forms no stable anion. Promethium,
    # samarium, holmium and erbium have only calculated values, none measured.
    # Europium (0.116 eV) and thulium (1.029 eV) each have one measurement that the
    # compilation gives as disputed (thulium's far above what calculations find, and
    # far above its neighbours); neither is shown as data, and the instructions say why.
    57: 0.557546, 58: 0.600160, 59: 0.10923, 60: 0.09749, 61: None, 62: None,
    63: None, 64: 0.212, 65: 0.13131, 66: 0.015, 67: None, 68: None, 69: None,
    70: NOT_BOUND, 71: 0.23882,
    # Hafnium: 0.178 eV, measured; bodr's 0 is no measurement.
    72: 0.178,
    73: 0.328859, 74: 0.8165, 75: 0.060396, 76: 1.077661, 77: 1.564057,
    78: 2.1251, 79: 2.30861, 80: NOT_BOUND, 81: 0.320053, 82: 0.356721,
    83: 0.942362,
    # Polonium: no measurement; the 1.9 eV tables give is an estimate from the trend of
    # its group.
    84: None,
    # Astatine: 2.41578 eV (Leimbach et al., "The electron affinity of astatine", Nat.
    # Commun. 11, 3824 (2020)).
    85: 2.41578,
    86: NOT_BOUND,
    # Thorium 0.607690 eV (Tang et al., Phys. Rev. Lett. 123, 203002 (2019)) and uranium
    # 0.31497 eV (Tang et al., Phys. Rev. A 103, L050801 (2021)) are the only actinides
    # measured; francium, radium, actinium and the others have calculated values only.
    90: 0.607690,
    92: 0.31497,
}
for _z in range(87, LAST_Z + 1):
    ELECTRON_AFFINITY_EV.setdefault(_z, None)
if sorted(ELECTRON_AFFINITY_EV) != list(range(1, LAST_Z + 1)):
    raise SystemExit("ELECTRON_AFFINITY_EV must give every element from 1 to %d" % LAST_Z)


def electron_affinity_kj(z):
    """Electron affinity of element z in kJ/mol as the table writes it."""
    ev = ELECTRON_AFFINITY_EV[z]
    if ev is None:
        return UNKNOWN
    if ev == NOT_BOUND:
        return 0
    return round(ev * EV_TO_KJ_PER_MOL, 1)


# Names as the program spells them (American usage); bodr uses IUPAC's.
AMERICAN_NAMES = {13: "Aluminum", 55: "Cesium"}

# Corrections to bodr, in the tables' own units. Melting and boiling points
# are in kelvins at 1 atm, from the CRC Handbook of Chemistry and Physics
# (97th ed., "Melting, boiling, triple, and critical points of the elements")
# unless noted: T = t + 273.15, a value given in whole degrees Celsius rounded
# to the kelvin, one given with decimals converted exactly (113.7 degC is
# 386.85 K). Where an element defines a fixed point of the International
# Temperature Scale of 1990 (H. Preston-Thomas, Metrologia 27, 3 (1990)), the
# table holds that temperature itself.
OVERRIDES = {
    # Iron melts at 1538 degC (CRC); bodr has an older 1808 K.
    ("meltp", 26): 1811,
    # bodr writes 0 for astatine's ionization energy; measured 9.3175 eV
    # (Rothe et al. 2013).
    ("ie", 85): round(9.31751 * EV_TO_KJ_PER_MOL, 1),
    # Polonium boils at 962 degC (CRC); bodr gives none.
    ("boilp", 84): 1235,
    # bodr's boiling points of berkelium and californium lie at or below
    # their melting points; neither has been measured.
    ("boilp", 97): UNKNOWN,
    ("boilp", 98): UNKNOWN,
    # Iron boils at 2861 degC (CRC); bodr has 3023 K.
    ("boilp", 26): 3134,
    # CRC boiling points: beryllium 2469 degC, magnesium 1090 degC, silicon
    # 3265 degC, manganese 2061 degC, barium 1897 degC (the temperature at
    # which barium's vapour pressure reaches 1 atm in the CRC's vapour-pressure
    # table; some editions list 1845 degC).
    ("boilp", 4): 2742,
    ("boilp", 12): 1363,
    ("boilp", 14): 3538,
    ("boilp", 25): 2334,
    ("boilp", 56): 2170,
    # CRC melting points: titanium 1668 degC, vanadium 1910 degC, chromium
    # 1907 degC.
    ("meltp", 22): 1941,
    ("meltp", 23): 2183,
    ("meltp", 24): 2180,
    # CRC melting points of the transition and s-block metals where bodr keeps
    # older values (degC): calcium 842, manganese 1246, nickel 1455, copper
    # 1084.62, strontium 777, niobium 2477, technetium 2157, ruthenium 2334,
    # rhodium 1964, palladium 1554.9, barium 727, lanthanum 920, hafnium 2233,
    # tantalum 3017, rhenium 3186, osmium 3033, iridium 2446, platinum 1768.2
    # (palladium and platinum converted exactly: 1828.05 and 2041.35 K).
    # Copper's is the ITS-90 freezing point, 1357.77 K (1084.62 degC). The
    # metallic-bonding window shows the same values in degC.
    ("meltp", 20): 1115,
    ("meltp", 25): 1519,
    ("meltp", 28): 1728,
    ("meltp", 29): 1357.77,
    ("meltp", 38): 1050,
    ("meltp", 41): 2750,
    ("meltp", 43): 2430,
    ("meltp", 44): 2607,
    ("meltp", 45): 2237,
    ("meltp", 46): 1828.05,
    ("meltp", 56): 1000,
    ("meltp", 57): 1193,
    ("meltp", 72): 2506,
    ("meltp", 73): 3290,
    ("meltp", 75): 3459,
    ("meltp", 76): 3306,
    ("meltp", 77): 2719,
    ("meltp", 78): 2041.35,
    # Helium does not freeze at 1 atm (it needs about 25 atm); bodr's 0.95 K
    # is the melting point under pressure.
    ("meltp", 2): UNKNOWN,
    # Carbon and arsenic sublime at 1 atm: the sublimation point is both their
    # melting and boiling point, so no liquid range is shown. Graphite sublimes
    # near 3642 degC (the value of the standard element tables; its triple
    # point lies near 4600 K and 10 MPa). Grey arsenic sublimes at 614 degC
    # (N. A. Gokcen, "The As (Arsenic) System", Bull. Alloy Phase Diagrams 10
    # (1989)); it melts at 817 degC only under 36 bar.
    ("meltp", 6): 3915,
    ("boilp", 6): 3915,
    ("meltp", 33): 887,
    ("boilp", 33): 887,
    # Values never measured are written as unknown, so the panels say "Not
    # Available" rather than show a prediction as data. bodr's melting points
    # of fermium (1800 K), mendelevium and nobelium (1100 K) and lawrencium
    # (1900 K) are predictions; so are astatine's 575/610 K and francium's
    # 300/950 K (neither element was ever made in a visible amount).
    ("meltp", 85): UNKNOWN,
    ("boilp", 85): UNKNOWN,
    ("meltp", 87): UNKNOWN,
    ("boilp", 87): UNKNOWN,
    ("meltp", 100): UNKNOWN,
    ("meltp", 101): UNKNOWN,
    ("meltp", 102): UNKNOWN,
    ("meltp", 103): UNKNOWN,
    # Polonium's first ionization energy was measured by laser resonance
    # ionization of its Rydberg series (D. A. Fink et al., CERN-ISOLDE):
    # 8.41807 eV, 812.2 kJ/mol. bodr's 8.414 eV is an older value.
    ("ie", 84): round(8.41807 * EV_TO_KJ_PER_MOL, 1),
    # CRC melting and boiling points where bodr's differ beyond their shown
    # digits: argon boils at -185.85 degC, chlorine melts at -101.5 degC (171.6 K), copper boils at
    # 2562 degC, krypton at 119.73 K (NIST Chemistry WebBook), mercury at
    # 356.62 degC, helium-4 at 4.222 K (its normal boiling point on the
    # ITS-90, as the real-gases window uses), and gold melts at 1064.18 degC
    # (the ITS-90 fixed point, 1337.33 K).
    ("boilp", 18): 87.30,
    ("meltp", 17): 171.6,
    ("boilp", 29): 2835,
    ("boilp", 36): 119.73,
    ("boilp", 80): 629.77,
    ("boilp", 2): 4.222,
    ("meltp", 79): 1337.33,
    # The ITS-90 fixed points (Preston-Thomas 1990): the triple points of neon,
    # oxygen, argon and mercury, the melting point of gallium, the freezing points
    # of indium, tin, zinc, aluminum and silver (gold's and copper's are above).
    # A triple point lies within a few hundredths of a kelvin of the melting point
    # at 1 atm (the CRC's -248.59, -218.79 and -189.34 degC for the three gases).
    # bodr keeps older values (Ag 1235.1, Sn 505.12, Zn 692.73, In 429.78 K).
    # Hydrogen's fixed point, 13.8033 K, belongs to equilibrium hydrogen, not to
    # the ordinary gas whose CRC melting point is shown.
    ("meltp", 10): 24.5561,
    ("meltp", 8): 54.3584,
    ("meltp", 18): 83.8058,
    ("meltp", 80): 234.3156,
    ("meltp", 31): 302.9146,
    ("meltp", 49): 429.7485,
    ("meltp", 50): 505.078,
    ("meltp", 30): 692.677,
    ("meltp", 13): 933.473,
    ("meltp", 47): 1234.93,
    # The remaining CRC melting points (degC) where bodr's differ: hydrogen
    # -259.16, lithium 180.50, boron 2075, fluorine -219.67, sodium 97.794,
    # magnesium 650, silicon 1414, potassium 63.5, germanium
    # 938.25, krypton -157.37, rubidium 39.30, cadmium 321.07, antimony 630.63,
    # tellurium 449.51, iodine 113.7, xenon -111.75, cesium 28.5, samarium 1072,
    # ytterbium 824, lead 327.46, bismuth 271.406, thorium 1750.
    ("meltp", 1): 13.99,
    ("meltp", 3): 453.65,
    ("meltp", 5): 2348,
    ("meltp", 9): 53.48,
    ("meltp", 11): 370.944,
    ("meltp", 12): 923,
    ("meltp", 14): 1687,
    ("meltp", 19): 336.65,
    ("meltp", 32): 1211.4,
    ("meltp", 36): 115.78,
    ("meltp", 37): 312.45,
    ("meltp", 48): 594.22,
    ("meltp", 51): 903.78,
    ("meltp", 52): 722.66,
    ("meltp", 53): 386.85,
    ("meltp", 54): 161.4,
    ("meltp", 55): 301.65,
    ("meltp", 62): 1345,
    ("meltp", 70): 1097,
    ("meltp", 82): 600.61,
    ("meltp", 83): 544.556,
    ("meltp", 90): 2023,
    # Nitrogen boils at 77.355 K (NIST Chemistry WebBook, -195.795 degC).
    # The remaining CRC boiling points (degC) where bodr's differ: hydrogen
    # -252.879, boron 4000, fluorine -188.11, neon -246.046, sodium 882.940,
    # phosphorus (white) 280.5, sulfur 444.61, chlorine -34.04, potassium 759,
    # vanadium 3407, chromium 2671, germanium 2833, bromine 58.8, strontium
    # 1377, yttrium 3345, niobium 4744, ruthenium 4150, rhodium 3695,
    # palladium 2963, silver 2162, indium 2072, tin 2602, xenon -108.099,
    # cerium 3443, praseodymium 3520, europium 1529, holmium 2700, erbium
    # 2868, lutetium 3402, hafnium 4603, tantalum 5458, tungsten 5555, rhenium
    # 5596, osmium 5012, iridium 4428, platinum 3825, gold 2856, lead 1749,
    # radon -61.7, thorium 4788, uranium 4131.
    ("boilp", 7): 77.355,
    ("boilp", 1): 20.271,
    ("boilp", 5): 4273,
    ("boilp", 9): 85.04,
    ("boilp", 10): 27.104,
    ("boilp", 11): 1156.09,
    ("boilp", 15): 553.65,
    ("boilp", 16): 717.76,
    ("boilp", 17): 239.11,
    ("boilp", 19): 1032,
    ("boilp", 23): 3680,
    ("boilp", 24): 2944,
    ("boilp", 32): 3106,
    ("boilp", 35): 331.95,
    ("boilp", 38): 1650,
    ("boilp", 39): 3618,
    ("boilp", 41): 5017,
    ("boilp", 44): 4423,
    ("boilp", 45): 3968,
    ("boilp", 46): 3236,
    ("boilp", 47): 2435,
    ("boilp", 49): 2345,
    ("boilp", 50): 2875,
    ("boilp", 54): 165.051,
    ("boilp", 58): 3716,
    ("boilp", 59): 3793,
    ("boilp", 63): 1802,
    ("boilp", 67): 2973,
    ("boilp", 68): 3141,
    ("boilp", 71): 3675,
    ("boilp", 72): 4876,
    ("boilp", 73): 5731,
    ("boilp", 74): 5828,
    ("boilp", 75): 5869,
    ("boilp", 76): 5285,
    ("boilp", 77): 4701,
    ("boilp", 78): 4098,
    ("boilp", 79): 3129,
    ("boilp", 82): 2022,
    ("boilp", 86): 211.45,
    ("boilp", 90): 5061,
    ("boilp", 92): 4404,
    # The boiling points of radium, actinium and protactinium to curium are left unknown.
    # None was observed at 1 atm: each is extrapolated from vapour pressures measured
    # far lower, and the figures in circulation disagree from table to table, by
    # about 600 K for radium (bodr's 1413 K, 1140 degC; others 2010 K, 1737 degC) and
    # americium (bodr's 2880 K, 2607 degC; others 2284 K, 2011 degC), and by tens to
    # hundreds of kelvins for the rest (protactinium 4300 or 4273 K, neptunium 4175
    # or 4447 K, plutonium 3501 to 3508 K, curium 3373 or 3383 K). None of them
    # could be confirmed in the CRC Handbook that the other values come from. Actinium's
    # 3198 degC (3471 K, bodr's 3470 K) is of the same kind: extrapolated, and given in
    # the tables as about 3500 K, uncertain by 300 K either way.
    ("boilp", 88): UNKNOWN,
    ("boilp", 89): UNKNOWN,
    ("boilp", 91): UNKNOWN,
    ("boilp", 93): UNKNOWN,
    ("boilp", 94): UNKNOWN,
    ("boilp", 95): UNKNOWN,
    ("boilp", 96): UNKNOWN,
    # Berkelium, californium and einsteinium have measured melting points
    # (CRC: 986, 900 and 860 degC); their boiling points are not known.
    ("meltp", 97): 1259,
    ("meltp", 98): 1173,
    ("meltp", 99): 1133,
    # CRC boiling points where bodr keeps older ones: aluminum 2519 degC,
    # cobalt 2927 degC, nickel 2913 degC; sulfur (rhombic) melts at
    # 115.21 degC. Kept to the hundredth where the CRC gives it.
    ("boilp", 13): 2792,
    ("boilp", 27): 3200,
    ("boilp", 28): 3186,
    ("meltp", 16): 388.36,
    # IUPAC standard atomic weights 2021 (Prohaska et al., Pure Appl. Chem. 94,
    # 573 (2022)) where bodr's older values differ in the digits the program
    # shows (seven significant figures): Be 9.0121831, Mn 54.938043,
    # As 74.921595, Se 78.971, Y 88.905838, Nb 92.90637, Mo 95.95,
    # Cd 112.414, Yb 173.045, Hf 178.486, Th 232.0377; and for argon, whose
    # standard atomic weight is now the interval [39.792, 39.963], its
    # conventional value 39.95, as the table gives hydrogen's 1.008 and the
    # gas-law window uses.
    ("atweight", 4): 9.0121831,
    ("atweight", 18): 39.95,
    ("atweight", 25): 54.938043,
    ("atweight", 33): 74.921595,
    ("atweight", 34): 78.971,
    ("atweight", 39): 88.905838,
    ("atweight", 41): 92.90637,
    ("atweight", 42): 95.95,
    ("atweight", 48): 112.414,
    ("atweight", 70): 173.045,
    ("atweight", 72): 178.486,
    ("atweight", 90): 232.0377,
    # The same report's values where bodr's older ones differ only beyond the
    # shown digits, so that the file holds the standard values throughout.
    ("atweight", 9): 18.998403162,
    ("atweight", 13): 26.9815384,
    ("atweight", 15): 30.973761998,
    ("atweight", 21): 44.955907,
    ("atweight", 27): 58.933194,
    ("atweight", 45): 102.90549,
    ("atweight", 55): 132.90545196,
    ("atweight", 59): 140.90766,
    ("atweight", 65): 158.925354,
    ("atweight", 67): 164.930329,
    ("atweight", 69): 168.934219,
    ("atweight", 79): 196.96657,
    # Dubnium's longest-lived isotope is 268Db, the mass number periodic tables
    # give in brackets; bodr has 270.
    ("atweight", 105): 268,
}


def group_and_period(z):
    """Group (1-18, or 19-32 for the two rows below the table) and period
    (1-7, or 8 and 9 for those two rows) of atomic number z."""
    if z <= 2:
        return (1 if z == 1 else 18), 1
    for period, first, last in ((2, 3, 10), (3, 11, 18)):
        if first <= z <= last:
            offset = z - first
            return (offset + 1 if offset < 2 else offset + 11), period
    for period, first in ((4, 19), (5, 37)):
        if first <= z <= first + 17:
            return z - first + 1, period
    for period, first, row in ((6, 55, 8), (7, 87, 9)):
        if first <= z <= first + 31:
            offset = z - first
            if offset < 3:
                return offset + 1, period
            if offset < 17:
                return offset - 3 + 19, row
            return offset - 13, period
    raise ValueError("no place in the table for atomic number %d" % z)


def read_bodr_elements(path):
    """Map atomic number -> {property: (text, units)} from elements.xml."""
    elements = {}
    for atom in ET.parse(path).getroot().iter(CML + "atom"):
        props = {}
        for child in atom:
            ref = child.get("dictRef", "")
            if not ref.startswith("bo:"):
                continue
            text = child.get("value")
            if text is None:
                text = (child.text or "").strip()
            props[ref[3:]] = (text, child.get("units", ""))
        z = int(props["atomicNumber"][0])
        elements[z] = props
    return elements


def count_natural_isotopes(path):
    """Map symbol -> number of isotopes with a natural abundance."""
    counts = {}
    for iso in ET.parse(path).getroot().iter(CML + "isotope"):
        if any(s.get("dictRef") == "bo:relativeAbundance" for s in iso):
            symbol = iso.get("elementType")
            counts[symbol] = counts.get(symbol, 0) + 1
    return counts


def number(props, key, expected_units, scale=1.0, digits=None):
    """bodr value of key in the table's unit, or UNKNOWN when bodr has none."""
    if key not in props:
        return UNKNOWN
    text, units = props[key]
    if units != expected_units:
        sys.exit("elements.xml: %s in %r, expected %r" % (key, units, expected_units))
    value = float(text) * scale
    return round(value, digits) if digits is not None else value


def fmt_number(value):
    if float(value) == int(value):
        return str(int(value))
    return repr(float(value))


def write_table(out_dir, name, items):
    if len(items) != LAST_Z:
        raise ValueError("%s: %d items" % (name, len(items)))
    data = "".join(item + "\r\n" for item in items)
    with open(os.path.join(out_dir, name), "wb") as f:
        f.write(data.encode("ascii"))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--bodr", default="/usr/share/bodr")
    parser.add_argument("--out", default=os.path.join(here, "..", "data", "dtxt"))
    args = parser.parse_args()

    elements = read_bodr_elements(os.path.join(args.bodr, "elements.xml"))
    isotopes = count_natural_isotopes(os.path.join(args.bodr, "isotopes.xml"))

    tables = {name: [] for name in (
        "atsym", "atnames", "atweight", "atdens", "meltp", "boilp", "ea", "ie",
        "en", "cr", "ir", "iso", "gn", "period", "irion")}

    for z in range(1, LAST_Z + 1):
        p = elements[z]
        symbol = p["symbol"][0]
        values = {
            "atweight": number(p, "mass", "units:atmass"),
            "meltp": number(p, "meltingpoint", "siUnits:kelvin"),
            "boilp": number(p, "boilingpoint", "siUnits:kelvin"),
            "ea": electron_affinity_kj(z),
            "ie": number(p, "ionization", "units:ev", EV_TO_KJ_PER_MOL, 1),
            "en": number(p, "electronegativityPauling", "boUnits:paulingScaleUnit"),
            "cr": COVALENT_RADIUS.get(z, UNKNOWN),
            "ir": ionic_radius(z),
            "iso": isotopes.get(symbol, UNKNOWN),
        }
        if z in IONIZATION_ENERGY_EV:
            ev = IONIZATION_ENERGY_EV[z]
            values["ie"] = UNKNOWN if ev is None else round(ev * EV_TO_KJ_PER_MOL, 1)
        if z in ESTIMATED_ELECTRONEGATIVITY:
            values["en"] = UNKNOWN
        for (table, oz), value in OVERRIDES.items():
            if oz == z:
                values[table] = value
        group, period = group_and_period(z)
        values["gn"] = group
        values["period"] = period

        tables["atsym"].append('"%s"' % symbol)
        tables["atnames"].append('"%s"' % AMERICAN_NAMES.get(z, p["name"][0].capitalize()))
        tables["atdens"].append('"%s"' % DENSITY.get(z, str(UNKNOWN)))
        tables["irion"].append('"%s"' % ion_text(z))
        for name, value in values.items():
            tables[name].append(fmt_number(value))

    os.makedirs(args.out, exist_ok=True)
    for name, items in tables.items():
        write_table(args.out, name + ".dt", items)
    # The phase diagrams read their own boiling-point table.
    write_table(args.out, "bp.dt", tables["boilp"])


if __name__ == "__main__":
    main()
