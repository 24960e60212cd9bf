#pragma once
// The choices of every picture menu, written once: each menu window lays its click areas
// from these tables, and the menu-art generator (tools/menuart) draws each choice's words
// inside the same rectangles, so that a word and the area that answers to it cannot drift
// apart. Plain data without Qt, so that a generator can include it.
#include <span>

namespace zv::shell {

// A rectangle in twips as the menus are designed (15 twips a pixel); a menu scales its
// areas to the screen when it loads.
struct TwipsRect {
    int left, top, width, height;
};

// One click area of a picture menu.
struct MenuChoice : TwipsRect {
    const char* opens;  // the window the choice shows, by name; "" for a menu's own choices
    const char* words;  // what the picture shows inside the area; "" where a window's own label stands
};

// The main menu. Areas 0 to 7 and 9 are the topic cards; 8 quits.
inline constexpr MenuChoice kZelvarinMenu[] = {
    {165, 1920, 1005, 1725, "tools", "Tools and Reference"},
    {1770, 1980, 1005, 1725, "tasks", "Basic Tasks"},
    {3585, 1980, 1005, 1725, "atomic", "Atomic Structures"},
    {5025, 2145, 1905, 1725, "molecularOld", "Molecular Structure and Bonding"},
    {225, 4245, 1140, 1725, "equilib", "Equilibria"},
    {1695, 4155, 1395, 1800, "matter", "Properties of Matter"},
    {3240, 4095, 1065, 1620, "reactmenu", "Reactivity"},
    {4440, 4200, 1590, 1500, "thermo", "Thermodynamics"},
    {360, 6480, 1080, 585, "", "Quit"},
    {6120, 4080, 1095, 1695, "Organic", "Organic"},
};
// Where the main menu's "About Zelvarin" label was designed to stand; the picture leaves
// this spot plain.
inline constexpr TwipsRect kZelvarinAboutLabel = {7995, 240, 1170, 195};

// Choice 0 starts the plotter; the last returns to the main menu.
inline constexpr MenuChoice kToolsMenu[] = {
    {2880, 2040, 1365, 615, "", "Plotter"},
    {2880, 2640, 2430, 615, "periodic", "Periodic Table"},
    {2880, 3240, 3750, 615, "units", "Units of Concentration"},
    {2880, 3960, 3735, 855, "molweight", "Molecular Weight and Weight Percent"},
    {480, 6720, 1095, 495, "Zelvarin", "Main Menu"},
};

inline constexpr MenuChoice kMatterMenu[] = {
    {960, 1680, 1635, 420, "gaslaw", "Gas Laws"},
    {960, 2160, 2055, 375, "henrys", "Henry's Law"},
    {960, 2520, 5295, 435, "boltzform2", "Gas Phase Boltzmann Distribution"},
    {960, 3000, 5895, 375, "boltzform", "Liquid Phase Boltzmann Distribution"},
    {960, 3360, 4455, 450, "points", "Equilibrium Vapor Pressure"},
    {960, 3840, 3795, 375, "pertab", "Phases of the Elements"},
    {960, 4200, 3975, 345, "Dissol", "Enthalpy of Dissolution"},
    {960, 4560, 3495, 375, "collig", "Colligative Properties"},
    {960, 4920, 3375, 495, "gases", "Different Gas Laws"},
    {960, 5400, 2655, 495, "Density", "Density of Gases"},
    {480, 6720, 1215, 435, "Zelvarin", "Main Menu"},
    // The wave-properties window has no other way in.
    {960, 5880, 3300, 420, "debroglies", "Wave Properties"},
};
// The matter menu's own label " Different Gas Laws", laid over choice 8: the picture puts
// only the bullet there, beside the label.
inline constexpr TwipsRect kMatterGasesLabel = {960, 5040, 3555, 360};

inline constexpr MenuChoice kAtomicMenu[] = {
    {600, 2280, 2970, 495, "msform", "Mass Spectroscopy"},
    {600, 2760, 5250, 495, "haaform", "Atomic Absorption and Emission"},
    {600, 3240, 4155, 390, "spectrumform", "Electromagnetic Spectrum"},
    {600, 3600, 3945, 375, "photoeff", "The Photoelectric Effect"},
    {600, 3960, 2370, 510, "orbview", "Orbital Shapes"},
    {600, 4440, 3120, 375, "qnumbers", "Quantum Numbers"},
    {600, 4800, 2625, 390, "orbenergy", "Orbital Energies"},
    {600, 5160, 3810, 465, "aufbau", "Electron Configurations"},
    {420, 6690, 1215, 390, "Zelvarin", "Main Menu"},
};

// The bonding menu. Choice 6 returns to the main menu.
inline constexpr MenuChoice kMolecularOldMenu[] = {
    {1080, 2520, 2475, 405, "coulomb", "Coulomb's Law"},
    {1080, 3120, 3000, 495, "polar3", "Molecular Polarity"},
    {1080, 3720, 3495, 450, "plotme", "Bond Length/Energy"},
    {1080, 4320, 4035, 480, "ml6mos", "Transition Metal Bonding"},
    {1080, 4920, 3420, 465, "spectra", "UV-VIS Spectroscopy"},
    {1080, 5640, 2910, 390, "Metal", "Metallic Bonding"},
    {360, 6600, 1335, 495, "Zelvarin", "Main Menu"},
    // The crystal-field window has no other way in.
    {1080, 6150, 3600, 405, "orbital", "Crystal Field Splitting"},
};

// The molecule viewer's menu: the viewer first, under the window's own label "Molecular
// Structure and Analysis" (the picture leaves it plain), then the bonding menu's choices up
// to its return to the main menu.
inline constexpr MenuChoice kMolecularMenu[] = {
    {960, 1800, 4455, 615, "MDIForm1", ""},
    kMolecularOldMenu[0],
    kMolecularOldMenu[1],
    kMolecularOldMenu[2],
    kMolecularOldMenu[3],
    kMolecularOldMenu[4],
    kMolecularOldMenu[5],
    kMolecularOldMenu[6],
};

// Choice 6 returns to the main menu.
inline constexpr MenuChoice kEquilibMenu[] = {
    {1200, 2400, 3975, 450, "fescn1", "Chemical Equilibrium"},
    {1200, 3000, 2655, 480, "ph", "Acids and Bases"},
    {1200, 3600, 1710, 450, "buffer", "Buffer pH"},
    {1200, 4200, 2070, 495, "titration", "pH Titration"},
    {1200, 4800, 3135, 495, "bufsol", "pH Buffer Solutions"},
    {1200, 5400, 3615, 465, "equi1", "Le Chatelier's Principle"},
    {480, 6720, 1215, 375, "Zelvarin", "Main Menu"},
    // The Le Chatelier stresses window has no other way in.
    {1200, 6000, 3375, 465, "lechat", "Le Chatelier Stresses"},
};

inline constexpr MenuChoice kReactMenu[] = {
    {1800, 2400, 2925, 510, "stn", "Limiting Reagents"},
    {1800, 2880, 3405, 345, "rates1", "Rate of Measurement"},
    {1800, 3240, 2940, 360, "rates", "Rates of Reaction"},
    {1800, 3600, 3060, 495, "radioact", "Radioactive Decay"},
    {1800, 4080, 3510, 330, "ecell", "Electrochemical Cell"},
    {1800, 4440, 3210, 360, "netion", "Net Ionic Equations"},
    {1800, 4800, 1935, 375, "electrolysis", "Electrolysis"},
    {1800, 5280, 2055, 375, "saltph", "pH of Salts"},
    {360, 6720, 1335, 495, "Zelvarin", "Main Menu"},
};

inline constexpr MenuChoice kThermoMenu[] = {
    {1440, 2040, 2295, 495, "sheat1", "Specific Heat"},
    {1440, 2640, 2055, 525, "calform", "Calorimetry"},
    {1440, 3240, 5190, 435, "bondenrg", "Bond Energy-Heats of Reaction"},
    {1440, 3840, 5055, 450, "Gibbs", "Gibb's Law of Thermodynamics"},
    {1440, 4440, 2160, 375, "hess", "Hess's Law"},
    {1440, 5040, 2415, 450, "heattrans", "Heat Transfer"},
    {360, 6720, 1335, 375, "Zelvarin", "Main Menu"},
};

inline constexpr MenuChoice kOrganicMenu[] = {
    {1440, 2160, 3975, 495, "Organicph", "pH of Organic Molecules"},
    {1440, 2760, 2175, 495, "orgbp", "Boiling Point"},
    {1440, 3480, 3855, 375, "heat", "Heat of Hydrogenation"},
    {1440, 4080, 3855, 375, "conanal", "Conformational Analysis"},
    {1440, 4560, 3255, 495, "markov", "Markovnikov's Rule"},
    {1440, 5160, 2415, 375, "huckel", "Huckel's Rule"},
    {480, 6600, 1095, 495, "Zelvarin", "Main Menu"},
};

inline constexpr MenuChoice kTasksMenu[] = {
    {2520, 1680, 3375, 525, "eqbal1", "Balancing Equations"},
    {2520, 2280, 3375, 615, "ionizer", "Ionic Compounds"},
    {2520, 2880, 3015, 495, "Analysis", "Elemental Analysis"},
    {2520, 3480, 3135, 510, "oxprog", "Oxidation Numbers"},
    {2520, 4080, 3165, 510, "Solutions", "Solution Making"},
    {2520, 4680, 3525, 525, "molarity", "Molarity Calculations"},
    {2520, 5400, 3495, 495, "diman", "Dimensional Analysis"},
    {2520, 6000, 3375, 495, "sigfigs", "Significant Figures"},
    {240, 6600, 1455, 495, "Zelvarin", "Main Menu"},
};

} // namespace zv::shell
