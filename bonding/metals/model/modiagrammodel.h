#pragma once
// The qualitative molecular-orbital diagram of a complex ML6, ML5 or ML4: the five
// metal d levels at the left (y = 40), the ligand orbitals at the right (sigma at
// y = 20, pi at 30 for donors or 60 for acceptors), and the molecular orbitals in the
// middle. Sigma bonding pushes the ligand-based sigma MOs down and the metal sigma*
// levels up; pi donors push the pi-sensitive metal levels up, pi acceptors pull them down.
// Coordinates are diagram units: x from 0 (left) to 100 (right), y from 0 (bottom)
// to 70 (top). No energies in units are meant: the picture is qualitative.
#include <optional>
#include <vector>

namespace zv::bonding {

enum class Geometry { ML6, ML5, ML4 };
enum class LigandType { SigmaOnly, PiDonor, PiAcceptor };

struct MoSettings {
    Geometry geometry = Geometry::ML6;
    LigandType ligand = LigandType::SigmaOnly;
    int sigma = 25;  // sigma strength S, 0 to 50
    int pi = 0;      // pi strength P, 0 to 50 (0 whenever the ligands are sigma only)
};

// The working levels of one drawing (double precision from the integer strengths).
struct MoLevels {
    double L = 0;       // ligand pi orbitals (pi ligands only)
    double ySigma = 0;  // sigma-bonding MOs: 20 - S/6
    double yPi = 0;     // ligand-based pi MOs: L -/+ P/16
    double e1 = 0;      // upper sigma* metal level: 40 + S/2
    double e2 = 0;      // lower sigma* metal level (ML5: 40 + S/3, ML4: 40 + S/6)
    double t1 = 0, t2 = 0, t3 = 0;  // pi-sensitive metal levels
};
MoLevels moLevels(const MoSettings& s);

enum class MoPen { Black, Blue, Red };  // atomic levels, MO levels, correlation lines

// One straight stroke, in drawing order; the coordinates are handed to the picture in
// single precision.
struct MoStroke {
    MoPen pen;
    float x1, y1, x2, y2;
};

// Where a Greek-letter label moves (its left edge and top edge in diagram units).
struct MoLabelPlace {
    double left, top;
};

struct MoDiagram {
    std::vector<MoStroke> strokes;
    // Labels moved by this drawing; a label left empty keeps its place.
    std::optional<MoLabelPlace> slab, sslab, plab, pslab;
    bool piLabelsVisible = false;      // plab and pslab
    bool piDonorLegend = false;        // "pi donor" under L = 30
    bool piAcceptorLegend = false;     // "pi acceptor" under L = 60
};

// Everything one drawing puts on the diagram, from the window's current settings.
MoDiagram drawDiagram(const MoSettings& s);

} // namespace zv::bonding
