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

// Electronegativities of the elements on the menus.
struct Element { const char* symbol; float electronegativity; };
constexpr Element hydrogen{"H", 2.1f}, fluorine{"F", 4.0f}, chlorine{"Cl", 3.5f}, bromine{"Br", 3.0f};
constexpr Element boron{"B", 2.0f}, aluminium{"Al", 1.6f}, beryllium{"Be", 1.5f}, magnesium{"Mg", 1.2f};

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
