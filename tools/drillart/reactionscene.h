#pragma once
// The atoms of the three balancing clips: each reaction's molecules laid out flat, with
// real bond lengths (in ångström) and the bond angles of their shapes projected on the
// page, once as reactants and once as products. Every atom of the reactants moves to a
// place in the products, so the same atoms stand in every frame of a clip.
//
// Bond lengths and angles (CRC Handbook of Chemistry and Physics, "Bond lengths in
// crystals and molecules"; NIST CCCBDB experimental geometries):
//   NH4+  N-H 1.03, tetrahedral (seen down a two-fold axis: a cross)
//   NO3-  N-O 1.25, trigonal planar, 120 degrees
//   N2    1.10     O2 1.21     H2O  O-H 0.96, 104.5 degrees
//   CO2   C-O 1.16, linear
//   Fe2O3 Fe-O 1.95 (hematite), Fe-O-Fe 130 degrees
//   Fe    Fe-Fe 2.48 (nearest neighbours in alpha-iron)
//   C2H6O C-C 1.54, C-O 1.43, C-H 1.09, O-H 0.96, tetrahedral angles (zigzag in the page)
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace drillclips {

struct Atom {
    std::string element;
    double x, y;  // ångström, y upwards
};

struct Molecule {
    std::vector<Atom> atoms;
    std::vector<std::pair<int, int>> bonds;
};

struct Placed {
    Molecule molecule;
    double dx, dy;
};

struct Scene {
    std::vector<Atom> start, end;                       // atom i moves from start[i] to end[i]
    std::vector<std::pair<int, int>> startBonds, endBonds;  // by atom index
};

inline Atom polar(const std::string& e, const Atom& from, double length, double degrees) {
    const double a = degrees * M_PI / 180.0;
    return {e, from.x + length * std::cos(a), from.y + length * std::sin(a)};
}

inline Molecule ammonium() {
    const double a = 1.03 * std::sin(54.75 * M_PI / 180.0);  // projected N-H of a tetrahedron
    return {{{"N", 0, 0}, {"H", a, 0}, {"H", -a, 0}, {"H", 0, a}, {"H", 0, -a}}, {{0, 1}, {0, 2}, {0, 3}, {0, 4}}};
}
inline Molecule nitrate() {
    Atom n{"N", 0, 0};
    return {{n, polar("O", n, 1.25, 90), polar("O", n, 1.25, 210), polar("O", n, 1.25, 330)}, {{0, 1}, {0, 2}, {0, 3}}};
}
inline Molecule diatomic(const std::string& e, double length) {
    return {{{e, -length / 2, 0}, {e, length / 2, 0}}, {{0, 1}}};
}
inline Molecule water() {
    Atom o{"O", 0, 0};
    return {{o, polar("H", o, 0.96, -90 - 52.25), polar("H", o, 0.96, -90 + 52.25)}, {{0, 1}, {0, 2}}};
}
inline Molecule carbonDioxide() { return {{{"C", 0, 0}, {"O", -1.16, 0}, {"O", 1.16, 0}}, {{0, 1}, {0, 2}}}; }
inline Molecule atom(const std::string& e) { return {{{e, 0, 0}}, {}}; }
inline Molecule ironOxide() {
    // O=Fe-O-Fe=O: the bridging oxygen in the middle, Fe-O-Fe 130 degrees.
    Atom o{"O", 0, 0.4};
    Atom fe1 = polar("Fe", o, 1.95, 180 + 25), fe2 = polar("Fe", o, 1.95, -25);
    return {{o, fe1, fe2, polar("O", fe1, 1.95, 150), polar("O", fe2, 1.95, 30)}, {{0, 1}, {0, 2}, {1, 3}, {2, 4}}};
}
inline Molecule ironCluster() {
    Atom a{"Fe", 0, 0};
    Atom b = polar("Fe", a, 2.48, 0), c = polar("Fe", a, 2.48, 60), d = polar("Fe", b, 2.48, 60);
    return {{a, b, c, d}, {{0, 1}, {0, 2}, {1, 2}, {1, 3}, {2, 3}}};
}
inline Molecule ethanol() {
    // H3C-CH2-O-H as a zigzag; the out-of-plane hydrogens drawn at their projected places.
    Atom c1{"C", 0, 0};
    Atom c2 = polar("C", c1, 1.54, 35.25);
    Atom o = polar("O", c2, 1.43, -35.25);
    Atom ho = polar("H", o, 0.96, 35.25);
    return {{c1, c2, o, ho, polar("H", c1, 1.09, 215.25), polar("H", c1, 1.09 * 0.94, 110),
             polar("H", c1, 1.09 * 0.94, 290), polar("H", c2, 1.09 * 0.94, 70), polar("H", c2, 1.09 * 0.94, 110 + 20)},
            {{0, 1}, {1, 2}, {2, 3}, {0, 4}, {0, 5}, {0, 6}, {1, 7}, {1, 8}}};
}

inline void flatten(const std::vector<Placed>& side, std::vector<Atom>& atoms, std::vector<std::pair<int, int>>& bonds) {
    for (const Placed& p : side) {
        const int base = int(atoms.size());
        for (const Atom& a : p.molecule.atoms) atoms.push_back({a.element, a.x + p.dx, a.y + p.dy});
        for (auto b : p.molecule.bonds) bonds.push_back({base + b.first, base + b.second});
    }
}

// Pairs reactant and product atoms of each element from left to right, so that atoms
// travel the shortest ways across the picture.
inline Scene buildScene(const std::vector<Placed>& reactants, const std::vector<Placed>& products) {
    Scene s;
    std::vector<Atom> r, p;
    std::vector<std::pair<int, int>> rb, pb;
    flatten(reactants, r, rb);
    flatten(products, p, pb);
    s.start = r;
    s.startBonds = rb;
    std::map<std::string, std::vector<int>> rByElement, pByElement;
    for (int i = 0; i < int(r.size()); ++i) rByElement[r[i].element].push_back(i);
    for (int i = 0; i < int(p.size()); ++i) pByElement[p[i].element].push_back(i);
    std::vector<int> productOf(p.size(), -1);  // product index -> atom index
    s.end = r;
    for (auto& [e, ri] : rByElement) {
        std::vector<int>& pi = pByElement[e];
        auto byX = [](const std::vector<Atom>& v) { return [&v](int a, int b) { return v[a].x < v[b].x; }; };
        std::sort(ri.begin(), ri.end(), byX(r));
        std::sort(pi.begin(), pi.end(), byX(p));
        for (size_t k = 0; k < ri.size() && k < pi.size(); ++k) {
            s.end[ri[k]] = p[pi[k]];
            productOf[pi[k]] = ri[k];
        }
    }
    for (auto b : pb)
        if (productOf[b.first] >= 0 && productOf[b.second] >= 0) s.endBonds.push_back({productOf[b.first], productOf[b.second]});
    return s;
}

// The clips in the order of the balancing windows: 0 ammonium nitrate, 1 iron oxide, 2 ethanol.
inline Scene reactionScene(int which) {
    if (which == 0)  // 2 NH4NO3 -> 2 N2 + 4 H2O + O2
        return buildScene({{ammonium(), -5.2, 1.3}, {nitrate(), -2.6, 1.3}, {ammonium(), 2.6, -1.6}, {nitrate(), 5.2, -1.6}},
                          {{diatomic("N", 1.10), -5.5, 1.8}, {diatomic("N", 1.10), -5.5, -1.8}, {water(), -2.2, 2.1},
                           {water(), 1.2, 2.1}, {water(), -2.2, -1.4}, {water(), 1.2, -1.4}, {diatomic("O", 1.21), 5.0, 0.3}});
    if (which == 1)  // 2 Fe2O3 + 3 C -> 4 Fe + 3 CO2
        return buildScene({{ironOxide(), -3.0, 1.6}, {ironOxide(), 3.0, -0.8}, {atom("C"), -5.5, -2.4},
                           {atom("C"), -1.0, -2.8}, {atom("C"), 6.0, 2.4}},
                          {{ironCluster(), -6.0, -1.6}, {carbonDioxide(), 3.0, 2.3}, {carbonDioxide(), 3.0, 0},
                           {carbonDioxide(), 3.0, -2.3}});
    // C2H6O + 3 O2 -> 2 CO2 + 3 H2O
    return buildScene({{ethanol(), -5.6, -0.4}, {diatomic("O", 1.21), 2.5, 2.2}, {diatomic("O", 1.21), 2.5, 0},
                       {diatomic("O", 1.21), 2.5, -2.2}},
                      {{carbonDioxide(), -4.5, 1.5}, {carbonDioxide(), -4.5, -1.5}, {water(), 1.0, 2.3},
                       {water(), 1.0, -0.9}, {water(), 4.6, 0.7}});
}

// Atoms of each element in a list.
inline std::map<std::string, int> elementCounts(const std::vector<Atom>& atoms) {
    std::map<std::string, int> n;
    for (const Atom& a : atoms) ++n[a.element];
    return n;
}

constexpr int kClipFrames = 45;     // 10 still, 25 moving, 10 still
constexpr int kClipWidth = 320;
constexpr int kClipHeight = 192;

// Progress of the rearrangement at a frame, 0 (reactants) to 1 (products), eased.
inline double progress(int frame) {
    double s = (frame - 10) / 24.0;
    if (s < 0) s = 0;
    if (s > 1) s = 1;
    return 0.5 - 0.5 * std::cos(M_PI * s);
}

} // namespace drillclips
