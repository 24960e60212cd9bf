#pragma once
// The elemental analysis laboratory without widgets: the 23 unknown compounds, the
// analysis record every window of the lab shares, the sample draws, the simulated
// measurements (absorber weights, N2 volume, acid formed) and the judging of the
// student's mass percents. Random numbers come in through a function, so that a test
// can feed a fixed list and the windows pass the program's random source.
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

namespace zv::analysis {

// Index of each analysed element in every per-element array of the lab.
enum Element { C = 0, H = 1, N = 2, S = 3, O = 4, Cl = 5, I = 6 };
constexpr int kElements = 7;
constexpr int kSamples = 23;  // rows 1..23; row 0 stays empty

// Atomic weights the lab computes with, g/mol: the IUPAC standard atomic weights of the
// program's element table (dtxt\atweight.dt, which the Molecular Weight tool reads), as
// the labels show them: iodine's 126.90447 to the thousandth.
constexpr double kWeightC = 12.011, kWeightH = 1.008, kWeightN = 14.007, kWeightS = 32.06, kWeightO = 15.999,
                 kWeightCl = 35.45, kWeightI = 126.904;
constexpr double kMolarCO2 = 44.009;  // g/mol
constexpr double kMolarH2O = 18.015;  // g/mol
constexpr double kMolarN2 = 28.014;   // g/mol
constexpr double kMolarVolume = 22.4; // L/mol of an ideal gas at 0 degC and 1 atm

struct SampleCompound {
    QString molecularFormula;                 // as the student is to write it
    double molarMass = 0;                     // g/mol; 0 for rows 1..12
    std::array<double, kElements> massPercents{};   // true mass percents, stored as given
    std::array<int16_t, kElements> molecularCounts{}; // atoms of each element
};
using SampleTable = std::array<SampleCompound, kSamples + 1>;

// Rows 1..23 of the unknowns (row 0 empty), as the hub fills them when it is created.
SampleTable fillSampleTable();

// The shared analysis record: lives for the whole run, never written to a file.
struct AnalysisRecord {
    SampleTable sampleTable{};
    int16_t sampleIndex = 0;   // 1..23 once a sample was drawn
    double sampleMass = 0;     // g received
    double massCH = 0, massN = 0, massS = 0, massClI = 0;   // g portions
    double massCO2 = 0, massH2O = 0;                         // g absorbed
    double co2Before = 0, co2After = 0, h2oBefore = 0, h2oAfter = 0;  // g absorber weights
    double percentC = 0, percentH = 0, percentN = 0, percentS = 0, percentCl = 0, percentI = 0;  // accepted
    bool showHCalc = false;
    int16_t n2Volume = 0;      // ml of N2
    double molesAcid = 0;      // mol H2SO4
    bool showICalc = false;
    double molesCl = 0, molesI = 0;          // mol halide in massClI
    double volumeEq2 = 0, volumeEq1 = 0;     // ml AgNO3 to the equivalence points
    // The element whose worked calculation the last judgement of this sample offered
    // (-1: none yet); the hub's "show calculation" opens it.
    int lastCalculation = -1;
};
AnalysisRecord& record();

// The row of the current sample; the empty row 0 when no sample (or a bad index) is set.
const SampleCompound& currentSample(const AnalysisRecord& r);
double& acceptedPercent(AnalysisRecord& r, Element e);

// A uniform random number in [0, 1), one per call.
using RandomDraw = std::function<double()>;
// Whole part (floor) of a*r + b: the lab's way of drawing a whole number.
int wholeDraw(double a, double b, double r);

enum class Category { Random, Oxygen, Nitrogen, Sulfur, Halogen, Hydrocarbon };
struct CategoryInfo {
    const char* item;     // menu item name
    const char* caption;  // menu item caption
    int a, b;             // sample index = whole part of a*r + b
    const char* suffix;   // message suffix after the grams received
};
const CategoryInfo& categoryInfo(Category c);
constexpr int kCategories = 6;

// Draws a category's sample index from one r.
int16_t drawSampleIndex(Category c, double r);
// Portions for the current sampleIndex (CH, N, S, ClI, then the base amount, one r each),
// sampleMass, and the accepted percents set to the true ones. Clears the last calculation.
void drawPortions(AnalysisRecord& rec, const RandomDraw& r);
// "You received 4.127 g of a sample containing sulfur"
QString receivedText(double sampleMass, Category c);

// ---- measurements of the determination windows ----

// Absorber weights before (two r: CO2 then H2O absorber, 50.000..59.999 g) and the
// CO2 and H2O that burning massCH gives, then the weights after.
void burnForCandH(AnalysisRecord& rec, const RandomDraw& r);
// ml of N2 from massN, whole ml with halves to even; 0 outside the nitrogen samples 3..9.
int16_t nitrogenVolume(int sampleIndex, double massN, double percentN);
// "volume of gas collected:   71 mL"
QString gasVolumeText(int n2Volume);
// mol H2SO4 from massS (one per molecule); keeps `previous` when the row has no molar mass.
double acidMoles(double massS, double molarMass, double previous);
// "0.523 g of the sample were used for the combustion"
QString portionText(double grams);
// "55.123 g"
QString gramsText(double grams);

// ---- judging an answer ----

// Reads a typed mass percent: the leading number of the text, an empty box as 0.
// False when the text starts with no number or the number is not finite.
bool readAnswer(const QString& text, double& value);
// The message asking again when readAnswer refused a text.
QString answerRefusedText();

enum class Verdict { Correct, Close, Wrong, ZeroCorrect, ZeroIncorrect };
struct Judgement {
    Verdict verdict;
    QString comment;      // verdict label
    QString explanation;  // explanation label (empty for Wrong: it stays hidden)
    bool storeAccepted;   // false in the zero case: the accepted percent keeps its 0
    double accepted;      // the value to store
    bool offersCalculation;  // the calculation button may show (before the titration rule)
    bool offersTryAgain;
};
struct Tolerances { double close, wrong; };  // d < close: correct; d < wrong: close
Tolerances tolerances(Element e);

// The mass percents a student can work out from what the windows show: the absorber
// weights to 1 mg, the N2 volume in whole ml, and a titration's equivalence volume read
// on the 0.1 ml steps of its curve (either point of the jump, so a range).
struct ReadingRange { double lo, hi; };
ReadingRange readingsPercent(Element e, const AnalysisRecord& r);
// The 0.1 ml readings a student may take for an equivalence volume: those within 0.12 ml.
ReadingRange tenthsAround(double ml);

// d is the distance of the answer from the true percent, or from the readings' range
// where that is nearer: an answer worked from the shown readings is never marked down
// for the readings' own rounding.
Judgement judge(Element e, int sampleIndex, double truePercent, double answer, ReadingRange readings);
Judgement judge(Element e, int sampleIndex, double truePercent, double answer);
// " mass percent Cl" and so on.
QString symbolOf(Element e);

} // namespace zv::analysis
