#pragma once
// The two virtual experiments that add a solute to water a tenth of a gram at a time:
// the temperature after dissolving (heat of solution) and the boiling and freezing
// points of the solution (colligative properties).
#include <QColor>
#include <QString>
#include <vector>

namespace zv::matter {

// Solute added so far, counted in whole tenths of a gram so that the fiftieth
// addition reaches exactly 5.0 g and no further one is possible.
class SoluteMass {
public:
    static constexpr int kMaxTenths = 50;
    int tenths() const { return m_tenths; }
    double grams() const { return m_tenths / 10.0; }
    bool full() const { return m_tenths >= kMaxTenths; }
    // One addition; false (and nothing changes) once 5.0 g are in.
    bool add() {
        if (full()) return false;
        ++m_tenths;
        return true;
    }
    void reset() { m_tenths = 0; }
private:
    int m_tenths = 0;
};

// What a plot of a value against the mass added shows (the dissolution's temperature, the
// solution's boiling or freezing point): one run of additions from each choice of a solute (or
// each restart of the mass) up to the next, as the (mass, value) points of its solute in the
// order they were added.
struct SolutePoint {
    double grams = 0;
    double value = 0;
};
struct SoluteRun {
    int solute = 0;
    std::vector<SolutePoint> points;
};
class SoluteRuns {
public:
    // One addition: continues the open run when it is of the same solute, otherwise opens one.
    void add(int solute, double grams, double value);
    // The next addition opens a new run (another solute chosen, or the mass restarted); the
    // runs so far stay.
    void restart() { m_open = false; }
    void clear() {
        m_runs.clear();
        m_open = false;
    }
    const std::vector<SoluteRun>& runs() const { return m_runs; }
    // Whether the point stands at a whole gram, where a student reads the curves off.
    static bool wholeGram(const SolutePoint& p);

private:
    std::vector<SoluteRun> m_runs;
    bool m_open = false;
};

// ---- enthalpy of dissolution ----
// KOH and H2SO4 release nearly the same heat per gram (57.61 / 56.12 = 1.03 and
// 95.3 / 98.07581 = 0.97 kJ/g), so their series run together.
struct DissolSolute {
    const char* formula;
    double heatSolution;   // kJ/mol, negative when heat is released
    double molarMass;      // g/mol
    // Its points' colour and its formula's in the legend beside the options: one colour for
    // a series wherever it shows, dark enough to read as a word on the window (and so as a
    // mark on the white plot).
    QColor colour;
};
constexpr int kDissolSoluteCount = 5;
const DissolSolute& dissolSolute(int index);   // 0 KOH, 1 NaCl, 2 NH4NO3, 3 NaOH, 4 H2SO4

// Final temperature (deg C) from 25 deg C after dissolving `grams` of the solute.
double finalTemperature(double heatSolution, double molarMass, double waterMass, double grams);
// " .10 g added", " 1.00 g added": the mass with its tenths digit, then "0 g added".
QString massAddedText(const SoluteMass& m);
// "25.0 °C → ", the first five characters of the number text of T (its leading blank
// dropped) and " °C": the start and end temperatures, each with its unit.
QString temperatureChangeText(double t);

// ---- colligative properties ----
// KOH and NaCl give nearly the same particles per gram (2 / 56.12 and 2 / 58.44 mol/g), so
// their series run together.
struct ColligSolute {
    const char* name;
    int vantHoff;
    double molarMass;
    QColor colour;   // its points' and its formula's in the legend, as for the dissolution
};
constexpr int kColligSoluteCount = 5;
const ColligSolute& colligSolute(int index);   // 0 KOH, 1 NaCl, 2 NH4NO3, 3 sucrose, 4 ethylene glycol

struct ColligPoint {
    double molality;   // mol of particles per kg of water
    float boilingPoint;
    double freezingPoint;
};
ColligPoint colligativePoint(int vantHoff, double molarMass, double waterMass, double grams);
QString boilingText(float bp);     // first 7 characters of the number text
QString freezingText(double fp);   // first 5 characters of the number text

} // namespace zv::matter
