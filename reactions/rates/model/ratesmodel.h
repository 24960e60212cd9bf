#pragma once
// Rates of reaction: a first-order reaction A -> B in solution. The rate constant comes
// from the Arrhenius equation k = A e^(-Ea/RT); a run follows [A] = [A]0 e^(-kt) for
// 100 seconds, one point a second; the solution's blue fades with [A]. Beside it an
// energy-profile diagram (twips, y down, 25 twips a kJ) shows the reactants, the
// transition state at the activation energy k is computed with, and the products,
// joined by straight lines and rounded corners.
#include <QString>
#include <array>
#include <cstdint>

namespace zv::reactions::ratesmodel {

// Gas constant in kJ/(mol K), formed in double precision as the product.
inline const double gasConstant = 1e-3 * 8.314;
// The pre-exponential factor is held as 500 times this factor: 2 000 000 per second.
constexpr float arrheniusFactor = 4000.0f;
constexpr float preFactorAtLoad = 500.0f;
constexpr int kelvinOffset = 273;  // added to the Celsius bar
constexpr int runSeconds = 100;    // points at t = 0, 1, ..., 100 s

// k in 1/s: preFactor x 4000 x e^x with x = -Ea / (T R) in double precision, stored as a single.
float rateConstant(float preFactor, float activationEnergyKJ, float temperatureK);

// Bar values to the model: Ea = value / 2.5 kJ/mol (42 to 60), [A]0 = value / 10 mol/L,
// T = value + 273 K; the energy change of the diagram is (50 - value) / 2.5 kJ (-40 to 20),
// always below the smallest Ea, as an endothermic step's barrier must be.
float activationEnergyOf(int vscroll2);
double energyChangeOf(int vscroll1);
float initialConcOf(int vscroll3);
float temperatureOf(int vscroll4);

// One run: [A] at t = 0..100 s. The exponent is the single -k times t, the exponential
// is taken in double precision and [A]0 times it stored as a single.
struct Run {
    std::array<float, runSeconds + 1> timePoints{};
    std::array<float, runSeconds + 1> concPoints{};
    float initialRate = 0;  // [A](1 s) - [A](0), mol/L per s, single precision
};
float concentrationAt(float initialConc, float k, int t);
Run react(float initialConc, float k);

// "Initial rate = ", the number text of the rate (no sign-place blank), " M/s":
// "Initial rate = -.007591069 M/s". The instructions say that only its first three
// figures carry the chemistry: the rate is the difference of two singles near [A]0.
QString initialRateText(float initialRate);

// The run counter after a run: one more when a bar has been set (lastChanged 1 to 4);
// it stops at the top of its 16-bit range instead of wrapping to a negative count.
int16_t countRun(int16_t runCount, int16_t lastChanged);

// Blue of the solution for [A] = x mol/L: RGB(c, c, 255), c = 255 - 255 x from the single
// x, exact in double precision, to the nearest whole number with halves to even.
struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};
Rgb solutionColour(float x);

// Value labels under the bars: the energies the model and the diagram use.
QString activationText(int vscroll2);    // Ea: " 44 kJ/mol", " 44.4 kJ/mol"
QString energyChangeText(int vscroll1);  // (50 - value, 16-bit) / 2.5: "-20 kJ/mol", " 0 kJ/mol"
QString concentrationText(int vscroll3);  // " 1 M", " .5 M"
QString temperatureText(int vscroll4);    // " 0"

// --- Energy-profile diagram (twips in the diagram's box, y down) -------------------------

struct Segment {
    int x1, y1, x2, y2;
    bool operator==(const Segment&) const = default;
};
// Circular arc of the diagram: centre, radius, start and end angle (radians,
// counter-clockwise on the screen from 3 o'clock, with pi written as 3.14159).
struct Arc {
    double x, y, radius, start, end;
};

constexpr double pi = 3.14159;
constexpr int zeroLevelY = 2440;      // the reactants level: zero energy
constexpr double twipsPerKJ = 25;     // so one step of either energy bar (0.4 kJ) is 10 twips
constexpr int twipsPerBarStep = 10;
constexpr int cornerRadius = 150;
constexpr Segment reactantsLevel{480, 2440, 840, 2440};
constexpr Segment transitionDesign{1800, 480, 2160, 480};
constexpr Segment productsDesign{3120, 2445, 3435, 2445};
constexpr int16_t transitionAtLoad = 1340;

// Heights of the two movable levels, in 16-bit whole twips, 25 twips a kJ above the
// reactants: the transition state at 2440 - 25 Ea = 2440 - 10 s2 (s2 = 105..150), the
// products at 2440 - 25 DE = 2440 - 10 (50 - v1).
int16_t transitionLevelY(int vscroll2);
int16_t productsLevelY(int vscroll1);
// Tops of their labels: 500 above the transition state, 75 below the products level.
int transitionLabelTop(int16_t levelY);
int productsLabelTop(int16_t levelY);

// The joins between the three levels: the rising and falling lines 150 twips in from the
// level ends and 100 off their heights, and the four corner arcs of radius 150, each from
// its level's end to where its line begins.
struct Profile {
    Segment rising;   // reactants to transition state
    Segment falling;  // transition state to products
    std::array<Arc, 4> corners;
};
Profile profile(const Segment& reactants, const Segment& transition, const Segment& products);

} // namespace zv::reactions::ratesmodel
