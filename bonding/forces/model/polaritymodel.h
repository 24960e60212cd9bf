#pragma once
// Molecular polarity of AX3 (trigonal planar) and AX2 (linear) molecules: bond-dipole
// vectors from electronegativity differences, their sum and its arrow. Coordinates are
// twips on the window's surface, y growing downward. No widgets.
#include <array>
#include <vector>

namespace zv::bonding::polarity {

struct Vec { double x = 0, y = 0; };
struct Segment { Vec from, to; };

// One bond vector: it starts at `start` and ends at start + difference x perUnit; its
// two arrowhead lines run from the end to end + head1 and end + head2.
struct BondVector { Vec start, perUnit, head1, head2; };
struct Geometry {
    int terminals;                       // 3 (AX3) or 2 (AX2)
    std::array<BondVector, 3> vectors;   // terminal atoms 1..terminals
    Vec origin;                          // where the resultant arrow starts
    bool trigonal;
};
const Geometry& trigonalPlanar();
const Geometry& linear();

// Pauling electronegativities of the elements on the menus: the program's own values
// (dtxt\en.dt, the periodic table's electronegativity table, entries 1, 9, 17, 35, 5, 13,
// 4 and 12).
struct Element { const char* symbol; float electronegativity; int atomicNumber; };
constexpr Element hydrogen{"H", 2.20f, 1}, fluorine{"F", 3.98f, 9}, chlorine{"Cl", 3.16f, 17}, bromine{"Br", 2.96f, 35};
constexpr Element boron{"B", 2.04f, 5}, aluminium{"Al", 1.61f, 13}, beryllium{"Be", 1.57f, 4}, magnesium{"Mg", 1.31f, 12};

// What one redraw shows for electronegativities en[0] (central) and en[1..].
struct Dipoles {
    std::array<float, 4> difference{};    // index 1..3: terminal minus central
    std::array<Vec, 3> ends{};            // end of each vector as placed (single precision)
    std::vector<Segment> bondHeads;       // two lines per vector
    double A = 0, B = 0;                  // resultant components after the zero threshold
    bool polar = false;
    Vec tip;                              // origin + (A, B)
    double spread = 0;                    // head spread (radians) when both components are non-zero
    std::vector<Segment> resultantHead;   // two lines from the tip
};
Dipoles dipoles(const Geometry& g, const std::array<float, 4>& en);

} // namespace zv::bonding::polarity
