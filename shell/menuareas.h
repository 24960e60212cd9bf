#pragma once
// The choices of every picture menu, written once: each menu window lays its click areas
// from these tables, and the menu-art generator (tools/menuart) draws each choice's words
// inside the same rectangles, so that a word and the area that answers to it cannot drift
// apart. Plain data without Qt, so that a generator can include it.
#include <span>
#include <string_view>

namespace zv::shell {

// A rectangle in twips as the menus are designed (15 twips a pixel); a menu scales its
// areas to the screen when it loads.
struct TwipsRect {
    int left, top, width, height;
};

// One click area of a picture menu. In a topic menu, the row that opens the main menu
// (kMainMenu) is the menu's way back; a window opened from a menu row goes back to that menu.
struct MenuChoice : TwipsRect {
    const char* opens;  // the window the choice shows, by name; "" for a menu's own choices
    const char* words;  // what the picture shows inside the area; "" where a window's own label stands
};

// The main menu's window name.
inline constexpr const char* kMainMenu = "Zelvarin";

// The main menu. Areas 0 to 7 and 9 are the topic cards; 8 quits.
inline constexpr MenuChoice kZelvarinMenu[] = {
    {{165, 1920, 1005, 1725}, "tools", "Tools and Reference"},
    {{1770, 1980, 1005, 1725}, "tasks", "Basic Tasks"},
    {{3585, 1980, 1005, 1725}, "atomic", "Atomic Structures"},
    {{5025, 2145, 1905, 1725}, "molecularOld", "Molecular Structure and Bonding"},
    {{225, 4245, 1140, 1725}, "equilib", "Equilibria"},
    {{1695, 4155, 1395, 1800}, "matter", "Properties of Matter"},
    {{3240, 4095, 1065, 1620}, "reactmenu", "Reactivity"},
    {{4440, 4200, 1590, 1500}, "thermo", "Thermodynamics"},
    {{360, 6480, 1080, 585}, "", "Quit"},
    {{6120, 4080, 1095, 1695}, "Organic", "Organic"},
};
// Where the main menu's "About Zelvarin" label was designed to stand; the picture leaves
// this spot plain.
inline constexpr TwipsRect kZelvarinAboutLabel = {7995, 240, 1170, 195};

// Choice 0 starts the plotter.
inline constexpr MenuChoice kToolsMenu[] = {
    {{2880, 2040, 1365, 615}, "", "Plotter"},
    {{2880, 2685, 2430, 615}, "periodic", "Periodic Table"},
    {{2880, 3330, 3750, 615}, "units", "Units of Concentration"},
    {{2880, 3975, 3735, 855}, "molweight", "Molecular Weight and Weight Percent"},
    {{480, 6720, 1095, 495}, "Zelvarin", "Main Menu"},
};

inline constexpr MenuChoice kMatterMenu[] = {
    {{960, 1680, 1635, 420}, "gaslaw", "Gas Laws"},
    {{960, 2100, 2055, 420}, "henrys", "Henry's Law"},
    {{960, 2520, 5295, 420}, "boltzform2", "Gas Phase Boltzmann Distributions"},
    {{960, 2940, 5895, 420}, "boltzform", "Liquid Phase Boltzmann Distributions"},
    {{960, 3360, 4455, 420}, "points", "Equilibrium Vapor Pressure"},
    {{960, 3780, 3795, 420}, "pertab", "Phases of the Elements"},
    {{960, 4200, 3975, 420}, "Dissol", "Enthalpy of Dissolution"},
    {{960, 4620, 3495, 420}, "collig", "Colligative Properties"},
    {{960, 5040, 3375, 420}, "gases", "Different Gas Laws"},
    {{960, 5460, 2655, 420}, "Density", "Density of Gases"},
    {{480, 6720, 1215, 435}, "Zelvarin", "Main Menu"},
    // The wave-properties window has no other way in.
    {{960, 5880, 3300, 420}, "debroglies", "Wave Properties"},
};
// The matter menu's own label " Different Gas Laws", laid over choice 8: the picture puts
// only the bullet there, beside the label. Its top puts the base line of its larger face
// halfway between those of the rows above and below, so that the column steps evenly.
inline constexpr TwipsRect kMatterGasesLabel = {960, 5025, 3555, 360};

inline constexpr MenuChoice kAtomicMenu[] = {
    {{600, 2280, 2970, 405}, "msform", "Mass Spectroscopy"},
    {{600, 2685, 5250, 405}, "haaform", "Atomic Absorption and Emission"},
    {{600, 3090, 4155, 405}, "spectrumform", "Electromagnetic Spectrum"},
    {{600, 3495, 3945, 405}, "photoeff", "The Photoelectric Effect"},
    {{600, 3900, 2370, 405}, "orbview", "Orbital Shapes"},
    {{600, 4305, 3120, 405}, "qnumbers", "Quantum Numbers"},
    {{600, 4710, 2625, 405}, "orbenergy", "Orbital Energies"},
    {{600, 5115, 3810, 405}, "aufbau", "Electron Configurations"},
    {{420, 6690, 1215, 390}, "Zelvarin", "Main Menu"},
};

// The bonding menu.
inline constexpr MenuChoice kMolecularOldMenu[] = {
    {{1080, 2520, 2475, 480}, "coulomb", "Coulomb's Law"},
    {{1080, 3120, 3000, 480}, "polar3", "Molecular Polarity"},
    {{1080, 3720, 3495, 480}, "plotme", "Bond Length/Energy"},
    {{1080, 4320, 4035, 480}, "ml6mos", "Transition Metal Bonding"},
    {{1080, 4920, 3420, 480}, "spectra", "UV-Vis Spectroscopy"},
    {{1080, 5520, 2910, 480}, "Metal", "Metallic Bonding"},
    {{360, 6600, 1335, 495}, "Zelvarin", "Main Menu"},
    // The crystal-field window has no other way in.
    {{1080, 6120, 3600, 480}, "orbital", "Crystal Field Splitting"},
};

// The molecule viewer's menu: the viewer first, under the window's own label "Molecular
// Structure and Analysis" (the picture leaves it plain), then the bonding menu's choices up
// to its return to the main menu.
inline constexpr MenuChoice kMolecularMenu[] = {
    {{960, 1800, 4455, 615}, "MDIForm1", ""},
    kMolecularOldMenu[0],
    kMolecularOldMenu[1],
    kMolecularOldMenu[2],
    kMolecularOldMenu[3],
    kMolecularOldMenu[4],
    kMolecularOldMenu[5],
    kMolecularOldMenu[6],
};

inline constexpr MenuChoice kEquilibMenu[] = {
    {{1200, 2400, 3975, 495}, "fescn1", "Chemical Equilibrium"},
    {{1200, 3000, 2655, 495}, "ph", "Acids and Bases"},
    {{1200, 3600, 1710, 495}, "buffer", "Buffer pH"},
    {{1200, 4200, 2070, 495}, "titration", "pH Titration"},
    {{1200, 4800, 3135, 495}, "bufsol", "Buffer Solutions"},
    {{1200, 5400, 3615, 495}, "equi1", "Le Chatelier's Principle"},
    {{480, 6720, 1215, 375}, "Zelvarin", "Main Menu"},
    // The Le Chatelier stresses window has no other way in.
    {{1200, 6000, 3375, 495}, "lechat", "Le Chatelier Stresses"},
};

inline constexpr MenuChoice kReactMenu[] = {
    {{1800, 2400, 2925, 405}, "stn", "Limiting Reagents"},
    {{1800, 2805, 3405, 405}, "rates1", "Rate Measurement"},
    {{1800, 3210, 2940, 405}, "rates", "Rates of Reaction"},
    {{1800, 3615, 3060, 405}, "radioact", "Radioactive Decay"},
    {{1800, 4020, 3510, 405}, "ecell", "Electrochemical Cells"},
    {{1800, 4425, 3210, 405}, "netion", "Net Ionic Equations"},
    {{1800, 4830, 1935, 405}, "electrolysis", "Electrolysis"},
    {{1800, 5235, 2055, 405}, "saltph", "pH of Salts"},
    {{360, 6720, 1335, 495}, "Zelvarin", "Main Menu"},
};

inline constexpr MenuChoice kThermoMenu[] = {
    {{1440, 2040, 2295, 495}, "sheat1", "Specific Heat"},
    {{1440, 2640, 2055, 495}, "calform", "Calorimetry"},
    {{1440, 3240, 5190, 495}, "bondenrg", "Bond Energy - Heats of Reaction"},
    {{1440, 3840, 5055, 495}, "Gibbs", "Gibbs Law of Thermodynamics"},
    {{1440, 4440, 2160, 495}, "hess", "Hess's Law"},
    {{1440, 5040, 2415, 495}, "heattrans", "Heat Transfer"},
    {{360, 6720, 1335, 375}, "Zelvarin", "Main Menu"},
};

inline constexpr MenuChoice kOrganicMenu[] = {
    {{1440, 2160, 3975, 495}, "Organicph", "pH of Organic Molecules"},
    {{1440, 2760, 2175, 495}, "orgbp", "Boiling Point"},
    {{1440, 3360, 3855, 495}, "heat", "Heats of Hydrogenation"},
    {{1440, 3960, 3855, 495}, "conanal", "Conformational Analysis"},
    {{1440, 4560, 3255, 495}, "markov", "Markovnikov's Rule"},
    {{1440, 5160, 2415, 495}, "huckel", "Huckel's Rule"},
    {{480, 6600, 1095, 495}, "Zelvarin", "Main Menu"},
};

inline constexpr MenuChoice kTasksMenu[] = {
    {{2520, 1680, 3375, 525}, "eqbal1", "Balancing Equations"},
    {{2520, 2295, 3375, 525}, "ionizer", "Ionic Compounds"},
    {{2520, 2910, 3015, 525}, "Analysis", "Elemental Analysis"},
    {{2520, 3525, 3135, 525}, "oxprog", "Oxidation Numbers"},
    {{2520, 4140, 3165, 525}, "Solutions", "Solution Making"},
    {{2520, 4755, 3525, 525}, "molarity", "Molarity Calculations"},
    {{2520, 5370, 3495, 525}, "diman", "Dimensional Analysis"},
    {{2520, 5985, 3375, 525}, "sigfigs", "Significant Figures"},
    {{240, 6600, 1455, 495}, "Zelvarin", "Main Menu"},
};

// Every topic menu, by its window name. A window that rows of two menus open (the bonding
// windows) goes back to the one listed first.
struct TopicMenuTable {
    const char* name;
    std::span<const MenuChoice> choices;
};
inline constexpr TopicMenuTable kTopicMenus[] = {
    {"tools", kToolsMenu},         {"tasks", kTasksMenu},     {"atomic", kAtomicMenu},
    {"molecularOld", kMolecularOldMenu}, {"equilib", kEquilibMenu}, {"matter", kMatterMenu},
    {"reactmenu", kReactMenu},     {"thermo", kThermoMenu},   {"Organic", kOrganicMenu},
    {"molecular", kMolecularMenu},
};

// The row of a menu that is its way back (the one opening the main menu), or -1.
constexpr int wayBack(std::span<const MenuChoice> menu) {
    for (std::size_t i = 0; i < menu.size(); ++i)
        if (std::string_view(menu[i].opens) == kMainMenu) return static_cast<int>(i);
    return -1;
}

// A topic menu's rows by the menu's name; empty for a name that is not a topic menu.
constexpr std::span<const MenuChoice> topicMenu(std::string_view name) {
    for (const TopicMenuTable& m : kTopicMenus)
        if (name == m.name) return m.choices;
    return {};
}

// The name of the topic menu a row of which opens `window`, or "" when none does.
constexpr const char* menuOpening(std::string_view window) {
    for (const TopicMenuTable& m : kTopicMenus)
        for (const MenuChoice& c : m.choices)
            if (!window.empty() && window == c.opens) return m.name;
    return "";
}

// The row of a menu that opens `window`, or -1.
constexpr int rowOpening(std::span<const MenuChoice> menu, std::string_view window) {
    for (std::size_t i = 0; i < menu.size(); ++i)
        if (window == menu[i].opens) return static_cast<int>(i);
    return -1;
}

// Every topic menu has its way back.
static_assert([] {
    for (const TopicMenuTable& m : kTopicMenus)
        if (wayBack(m.choices) < 0) return false;
    return true;
}());

} // namespace zv::shell
