#pragma once
// The computations of the specific-heat, calorimeter, Gibbs-energy, bond-energy and
// heat-transfer windows: plain functions and one small state class, no widgets.
#include <QString>
#include <array>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

namespace zv::thermo {

// ---- Specific heat: blocks of wood, copper and glass (index 0, 1, 2) over burners.
namespace spheat {
constexpr std::array<double, 3> specificHeat = {1.76, 0.385, 0.84};  // J/(g °C)
constexpr std::array<float, 3> density = {0.68f, 8.96f, 2.6f};       // g/cm³
constexpr std::array<double, 3> centreX = {1192, 2850, 4590};        // twips
// The blocks' middle height, twips: low enough for the tallest block (5 g of wood, 1360
// twips) to leave 8 pixels under the captions above it.
constexpr double centreY = 1058;
constexpr float startTemp = 20;                                      // °C
// Temperature rise of each block, heat J / (mass g × c), each rounded to single precision.
std::array<float, 3> computeRise(int heatAdded, int blockMass);
// Temperature after `seconds` of a `flameSeconds` run: 20 + (rise / flameSeconds) × seconds.
float blockTemp(float rise, int flameSeconds, int seconds);
// The window spells its unit one way, "°C", as its axis title does: the same unit in
// "deg. C" would not fit the final texts ("20.0 °C → 214. °C") in their labels.
// Running label: the first 5 characters of the sign-place text, cut, then " °C".
QString tempText(float t);
// Final label: "20.0 °C → ", the same cut text without its sign place, and " °C".
QString finalText(float t);
// " 3 second flame".
QString flameText(int seconds);
struct Rect { double left, top, width, height; };  // twips
// A block of mass m g centred at its fixed point: side 700 × volume^0.333 twips (copper 1.1× tall).
Rect block(int i, int blockMass);
} // namespace spheat

// ---- Bomb calorimeter.
namespace calorim {
struct Fuel { const char* item; const char* caption; double kcalPerMol; double molarMass; };
extern const std::array<Fuel, 9> fuels;
constexpr int vesselCapacity = 100;  // cal/°C
// " 500. mg" when the value is a whole multiple of 10 (the point marks the zero as significant), else " 123 mg".
QString massText(int value, const QString& unit);
// While dragging: " 123 mg" with no point.
QString dragText(int value, const QString& unit);
// Temperature rise °C of the water and vessel: 1000 × kcal/mol × (g / molar mass) cal
// over (water g + vessel) cal/°C, in single precision.
float deltaT(const Fuel& f, double sampleGrams, int waterGrams);
// "20.00 °C → ", the first 6 characters of the sign-place text of 20 + ΔT without the sign
// place, then " °C": "20.00 °C → 22.87 °C".
QString changeText(float dT);
struct Point { double x, y; };
// The 200 curve points: (0.025 t, ΔT − ΔT e^(−0.02 t)), t = 1..200.
std::vector<Point> curve(float dT);
// The 98 flash circle radii: i + j for i = 0..6 and j = 1, 1.3, …, 4.9.
std::vector<double> flashRadii();
} // namespace calorim

// ---- Gibbs energy: ΔG = ΔH − TΔS.
namespace gibbs {
struct Reaction { double dH; double dS; };  // kJ, J/K before they are stored as whole numbers
extern const std::array<Reaction, 5> reactions;
// The whole-number values the window stores (half to even).
int16_t storedDeltaH(int r);
int16_t storedDeltaS(int r);
// ΔG kJ, worked exactly in joules (so that terms that cancel give 0), kept as single.
float deltaG(int deltaH, int deltaS, int temperature);
// ΔG cut to 5 characters (≤ 0) or 4 (> 0) of its number text (an exponent kept), read back and shown
// with sign place; a value within 0.01 of 0 keeps its digits up to the first that is not 0
// (" .005", "-.005"), so the text has the sign of the point's mark, and only 0 shows " 0".
QString deltaGText(float g);
// True when the point is drawn red (ΔG zero or negative).
inline bool spontaneous(float g) { return g <= 0; }

// The points a student takes (T in K, ΔG in kJ), in the order taken: the path the bars trace,
// each step from one point to the next once. A step taken again (a bar moved back over values
// it passed, or swept to and fro) adds no line: the path's loose end moves on to the point
// without one, so that the path holds no more than the steps that differ however long the
// student sweeps. A point the same as the last adds nothing.
class Path {
public:
    void take(double t, double g);
    void clear();
    // The points, a point that is no number where the path leaves off and starts afresh.
    const std::vector<std::pair<double, double>>& points() const { return m_points; }
    // The index of the point taken last (no point taken: none).
    size_t latest() const { return m_points.size() - 1; }
    bool empty() const { return m_points.empty(); }

private:
    std::vector<std::pair<double, double>> m_points;
    std::set<std::array<double, 4>> m_steps;  // each step's ends, the lesser first
};
} // namespace gibbs

// ---- Bond energy of A2 + B2 -> 2AB.
namespace bonde {
// ΔH = E(A-A) + E(B-B) − 2 E(A-B), 16-bit.
int16_t deltaH(int aa, int bb, int ab);
// "= 100. kJ" for whole multiples of 10, "= 105 kJ" otherwise.
QString dhText(int dh);
// "Exothermic", "Endothermic", or empty (the word is hidden) at 0.
QString thermicText(int dh);
// " 250 kJ/mol".
QString energyText(int e);
// The energy of both A-B bonds that form: "2 x 200 = 400 kJ".
QString totalText(int ab);
struct Bar { double top, height, width; };
Bar aaBond(int e);   // left stays 690
double a2Left(int e);
double plusLeft(int e);  // Image2, between the molecules
Bar bbBond(int e);   // left stays 2445
double b2Left(int e);
Bar abBond(int e, int which);  // which 1 or 2; left stays 4785
double abBallLeft(int e);      // b3 and b4
} // namespace bonde

// ---- Heat transfer: six objects of equal mass mixed in an insulated chamber.
namespace mixing {
constexpr int kObjects = 6;
constexpr std::array<float, kObjects> specificHeat = {4.184f, 1.76f, 0.84f, 0.451f, 0.385f, 0.902f};
constexpr std::array<const char*, kObjects> names = {"water", "wood", "glass", "iron", "copper", "aluminum"};
constexpr std::array<double, kObjects> shelfLeft = {240, 1560, 2880, 4200, 5520, 6840};
extern const QString msgOccupied, msgUsed, msgNothingToSend, msgAlreadyEmpty;
// What the objects can be: nothing is colder than absolute zero, and water is mixed only
// as a liquid, from its freezing to its boiling point at 1 atm (the latent heats of
// freezing and boiling are not in the model).
constexpr double kAbsoluteZero = -273.15;           // °C
constexpr int kWater = 0;                           // the object's index
constexpr double kWaterFreezes = 0, kWaterBoils = 100;  // °C at 1 atm
extern const QString msgBelowAbsoluteZero, msgWaterRange, msgWaterWouldFreeze, msgWaterWouldBoil;

class Chamber {
public:
    int16_t controllerObject = -1;   // -1: sent on
    int16_t chamberSlot = 0;
    int16_t lastPicked = -1;
    std::array<int16_t, kObjects> inChamber{};
    std::array<int16_t, kObjects> objTemp{};
    std::array<bool, kObjects> onShelf{true, true, true, true, true, true};
    bool controllerFull = false;     // the controller shows a picture
    QString temperature = QStringLiteral("20");
    QString finaltemp;

    // Each returns the message to show, or an empty text when the move was made. A send
    // that would take water in the chamber below 0 °C or above 100 °C is refused.
    QString pick(int k);
    QString send();
    QString remove();
    void empty();
    // One step of the spin (+1 or −1). Does nothing while the controller is empty, at the
    // ends of the 16-bit range, or where spinLimit refuses; returns whether it changed the
    // temperature.
    bool spin(int step);
    // The message for a step that would take the controller's object below absolute zero
    // (-274 °C is refused, -273 °C is not) or water out of its liquid range; else empty.
    QString spinLimit(int step) const;
    // The specific-heat-weighted mean of the objects in the chamber: the sums exact (in
    // thousandths), the mean kept in single precision.
    float mix() const;
    // The first five characters of its sign-place text without the blank ("27.78", ".5"), an
    // exponent kept ("2.866E-06").
    static QString finalText(float q);
};
} // namespace mixing

} // namespace zv::thermo
