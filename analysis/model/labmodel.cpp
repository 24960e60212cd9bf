/*
 * Holds the 23 unknowns, the one shared analysis record and the simulated laboratory steps. A run
 * goes through drawSampleIndex, then drawPortions, then the measurements of each determination
 * window. Answers are judged with readingsPercent and judge. Every draw takes its random numbers
 * from the RandomDraw passed in, and each function reads them in a fixed order, so a fixed list
 * reproduces a whole run. currentSample falls back to the empty row 0, so a record with no sample
 * reads zero percents and counts.
 */
#include "analysis/model/labmodel.h"
#include "core/numtext.h"
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace zv::analysis {

// Rows 1..12 store a molar mass of 0; acidMoles and readingsPercent read that 0 as "no molar
// mass".
SampleTable fillSampleTable() {
    // Percents to three decimals as stored (not recomputed): C H N S O Cl I, from the
    // lab's atomic weights (labmodel.h), the program's element table's.
    struct Row { const char* formula; double molar; double p[7]; int16_t n[7]; };
    static const Row rows[kSamples] = {
        {"C6H6", 0, {92.257, 7.743, 0, 0, 0, 0, 0}, {6, 6, 0, 0, 0, 0, 0}},
        {"C6H14", 0, {83.625, 16.375, 0, 0, 0, 0, 0}, {6, 14, 0, 0, 0, 0, 0}},
        {"C5H5N", 0, {75.921, 6.372, 17.708, 0, 0, 0, 0}, {5, 5, 1, 0, 0, 0, 0}},
        {"C6H7N", 0, {77.383, 7.577, 15.04, 0, 0, 0, 0}, {6, 7, 1, 0, 0, 0, 0}},
        {"C2H8N2", 0, {39.97, 13.418, 46.612, 0, 0, 0, 0}, {2, 8, 2, 0, 0, 0, 0}},
        {"C4H11N", 0, {65.689, 15.16, 19.151, 0, 0, 0, 0}, {4, 11, 1, 0, 0, 0, 0}},
        {"C6H5NO2", 0, {58.537, 4.094, 11.378, 0, 25.991, 0, 0}, {6, 5, 1, 0, 2, 0, 0}},
        {"C2H5NO2", 0, {32, 6.713, 18.659, 0, 42.626, 0, 0}, {2, 5, 1, 0, 2, 0, 0}},
        {"CH4N2O", 0, {20, 6.713, 46.646, 0, 26.64, 0, 0}, {1, 4, 2, 0, 1, 0, 0}},
        {"C6H6O", 0, {76.574, 6.426, 0, 0, 17, 0, 0}, {6, 6, 0, 0, 1, 0, 0}},
        {"C2H6O", 0, {52.144, 13.128, 0, 0, 34.728, 0, 0}, {2, 6, 0, 0, 1, 0, 0}},
        {"C3H8O3", 0, {39.126, 8.756, 0, 0, 52.117, 0, 0}, {3, 8, 0, 0, 3, 0, 0}},
        {"C6H6SO3", 158.171, {45.562, 3.824, 0, 20.269, 30.345, 0, 0}, {6, 6, 0, 1, 3, 0, 0}},
        {"C2H6S", 62.13, {38.664, 9.734, 0, 51.601, 0, 0, 0}, {2, 6, 0, 1, 0, 0, 0}},
        {"C3H8S", 76.157, {47.314, 10.589, 0, 42.097, 0, 0, 0}, {3, 8, 0, 1, 0, 0, 0}},
        {"C12H6Cl4", 291.98, {49.364, 2.071, 0, 0, 0, 48.565, 0}, {12, 6, 0, 0, 0, 4, 0}},
        {"CCl4", 153.811, {7.809, 0, 0, 0, 0, 92.191, 0}, {1, 0, 0, 0, 0, 4, 0}},
        {"C6Cl6", 284.766, {25.307, 0, 0, 0, 0, 74.693, 0}, {6, 0, 0, 0, 0, 6, 0}},
        {"C7H10Cl3I", 327.411, {25.679, 3.079, 0, 0, 0, 32.482, 38.76}, {7, 10, 0, 0, 0, 3, 1}},
        {"C6H12ClI", 246.516, {29.234, 4.907, 0, 0, 0, 14.38, 51.479}, {6, 12, 0, 0, 0, 1, 1}},
        {"C6H4ClI", 238.452, {30.222, 1.691, 0, 0, 0, 14.867, 53.22}, {6, 4, 0, 0, 0, 1, 1}},
        {"C6H5I", 204.01, {35.325, 2.47, 0, 0, 0, 0, 62.205}, {6, 5, 0, 0, 0, 0, 1}},
        {"CH3I", 141.939, {8.462, 2.13, 0, 0, 0, 0, 89.407}, {1, 3, 0, 0, 0, 0, 1}},
    };
    // Value-initialising the table leaves row 0 with an empty formula and zero percents and
    // counts.
    SampleTable t{};
    for (int k = 1; k <= kSamples; ++k) {
        const Row& row = rows[k - 1];
        SampleCompound& s = t[k];
        s.molecularFormula = QString::fromLatin1(row.formula);
        s.molarMass = row.molar;
        for (int e = 0; e < kElements; ++e) {
            s.massPercents[e] = row.p[e];
            s.molecularCounts[e] = row.n[e];
        }
    }
    return t;
}

// A function-local static, so every caller gets the same record from its first use to the end of
// the run.
AnalysisRecord& record() {
    static AnalysisRecord r;
    return r;
}

const SampleCompound& currentSample(const AnalysisRecord& r) {
    const int k = r.sampleIndex;
    return (k >= 1 && k <= kSamples) ? r.sampleTable[k] : r.sampleTable[0];
}

// The function returns a reference so that the caller can store an accepted percent into the
// record.
double& acceptedPercent(AnalysisRecord& r, Element e) {
    switch (e) {
    case C: return r.percentC;
    case H: return r.percentH;
    case N: return r.percentN;
    case S: return r.percentS;
    case Cl: return r.percentCl;
    case I: return r.percentI;
    default: break;
    }
    // O, or any value that is not an analysed element, gets this one shared variable instead of a
    // record field. A write through it lasts only until the next such call, because each call
    // resets it to 0.
    static double none = 0;  // the record holds no accepted percent for O
    none = 0;
    return none;
}

// Worked example: a = 23, b = 1 and r = 0.5 give floor(12.5 + 1) = 13. Any r in [0, 1) then yields
// 1..23.
int wholeDraw(double a, double b, double r) { return static_cast<int>(std::floor(a * r + b)); }

const CategoryInfo& categoryInfo(Category c) {
    // The array is indexed by the enumerator's value, so the rows must stay in Category order. The
    // ranges are: Random 1..23, Oxygen 7..13, Nitrogen 3..9, Sulfur 13..15, Halogen 16..23,
    // Hydrocarbon 1..2.
    static const CategoryInfo infos[kCategories] = {
        {"RandomSample", "random sample", 23, 1, " g of a random sample"},
        {"OxygenSample", "sample containing oxygen", 7, 7, " g of a sample containing oxygen"},
        {"NitrogenSample", "sample containing nitrogen", 7, 3, " g of a sample containing nitrogen"},
        {"SulfurSample", "sample containing sulfur", 3, 13, " g of a sample containing sulfur"},
        {"HalogenSample", "sample containing halogen", 8, 16, " g of a sample containing halogen"},
        {"HydrocarbonSample", "hydrocarbon sample", 2, 1, " g of a hydrocarbon sample"},
    };
    return infos[static_cast<int>(c)];
}

int16_t drawSampleIndex(Category c, double r) {
    const CategoryInfo& info = categoryInfo(c);
    return static_cast<int16_t>(wholeDraw(info.a, info.b, r));
}

// This takes five draws, in this order: CH, N, S, ClI, then the base amount. Each portion is a
// whole number of milligrams; for example, a = 500 and b = 500 give 0.500 to 0.999 g.
void drawPortions(AnalysisRecord& rec, const RandomDraw& r) {
    const int k = rec.sampleIndex;
    rec.massCH = wholeDraw(500, 500, r()) / 1000.0;
    rec.massN = wholeDraw(500, 500, r()) / 1000.0;
    // For sample 14, the sulfur portion is 0.500 to 0.899 g.
    rec.massS = (k == 14 ? wholeDraw(400, 500, r()) : wholeDraw(500, 500, r())) / 1000.0;
    // The Cl and I portion keeps every equivalence point of the halide samples inside the burette.
    int a = 1000, b = 500;
    // The halide portions are: the default 0.500–1.499 g, 16 0.500–0.999, 17 0.500–0.599, 18
    // 0.500–0.699, 19 0.900–1.399, and 20 and 21 1.200–1.499 g.
    if (k == 16) { a = 500; b = 500; }
    else if (k == 17) { a = 100; b = 500; }
    else if (k == 18) { a = 200; b = 500; }
    else if (k == 19) { a = 500; b = 900; }
    else if (k == 20 || k == 21) { a = 300; b = 1200; }
    rec.massClI = wholeDraw(a, b, r()) / 1000.0;
    // The base is 1.000 to 1.999 g. It is added to the four portions, so the mass received is
    // always larger than their sum.
    const double base = wholeDraw(1000, 1000, r()) / 1000.0;
    rec.sampleMass = base + rec.massN + rec.massCH + rec.massS + rec.massClI;
    const SampleCompound& s = currentSample(rec);
    // The accepted percents start at the true ones and keep them until a judgement's value is
    // stored.
    rec.percentC = s.massPercents[C];
    rec.percentH = s.massPercents[H];
    rec.percentN = s.massPercents[N];
    rec.percentS = s.massPercents[S];
    rec.percentCl = s.massPercents[Cl];
    rec.percentI = s.massPercents[I];
    // This resets the stored element so that "show calculation" cannot open a worked calculation
    // of the previous sample.
    rec.lastCalculation = -1;
}

QString receivedText(double sampleMass, Category c) {
    return QStringLiteral("You received ") + format(sampleMass, QStringLiteral("0.000")) +
           QString::fromLatin1(categoryInfo(c).suffix);
}

void burnForCandH(AnalysisRecord& rec, const RandomDraw& r) {
    // There are two draws: the CO2 absorber first, then the H2O absorber.
    rec.co2Before = wholeDraw(10000, 50000, r()) / 1000.0;
    rec.h2oBefore = wholeDraw(10000, 50000, r()) / 1000.0;
    const SampleCompound& p = currentSample(rec);
    // CO2 carries one C; H2O carries two H.
    rec.massCO2 = rec.massCH * p.massPercents[C] / 100 / kWeightC * kMolarCO2;
    rec.massH2O = rec.massCH * p.massPercents[H] / 100 / kWeightH * kMolarH2O / 2;
    // The weights after are kept unrounded; readingsPercent rounds them to whole milligrams, as
    // they are shown.
    rec.co2After = rec.massCO2 + rec.co2Before;
    rec.h2oAfter = rec.massH2O + rec.h2oBefore;
}

int16_t nitrogenVolume(int sampleIndex, double massN, double percentN) {
    if (sampleIndex < 3 || sampleIndex > 9) return 0;
    // Worked example: 0.500 g at 17.708 % N is 0.08854 g, which is 0.0031606 mol N2, 0.070797 L
    // and 70.797 ml. That rounds to 71 ml.
    const double ml = massN * percentN / 100 / kMolarN2 * kMolarVolume * 1000;
    // A non-finite, negative or over-range value gives 0, so the cast to int16_t below always
    // receives a value in range.
    if (!std::isfinite(ml) || ml < 0 || ml > 32767) return 0;
    return static_cast<int16_t>(roundHalfEvenInt(ml));
}

QString gasVolumeText(int n2Volume) {
    return QStringLiteral("volume of gas collected:   ") + plainText(n2Volume) + QStringLiteral(" mL");
}

double acidMoles(double massS, double molarMass, double previous) {
    // Each sulfur row (13..15) holds one S, so the moles of acid equal the moles of sample. For
    // example, 0.600 g / 62.13 g/mol = 0.0096572 mol.
    return molarMass != 0 ? massS / molarMass : previous;
}

QString portionText(double grams) {
    return format(grams, QStringLiteral("0.000")) + QStringLiteral(" g of the sample were used for the combustion");
}

QString gramsText(double grams) { return format(grams, QStringLiteral("0.000")) + QStringLiteral(" g"); }

bool readAnswer(const QString& text, double& value) {
    QString t = text;
    t.remove(QLatin1Char(' '));
    // A box that holds only spaces counts as an answer of 0.
    if (t.isEmpty()) { value = 0; return true; }
    // The pattern needs an optional sign and then a digit, or a point followed by a digit, so "-3"
    // and ".5" pass while "abc" and "." are refused.
    static const QRegularExpression startsWithNumber(QStringLiteral("^[+-]?(\\d|\\.\\d)"));
    if (!startsWithNumber.match(t).hasMatch()) return false;
    const double v = leadingNumber(text);
    if (!std::isfinite(v)) return false;
    value = v;
    return true;
}

QString answerRefusedText() { return QStringLiteral("Please enter the mass percent as a number."); }

QString symbolOf(Element e) {
    static const char* symbols[kElements] = {"C", "H", "N", "S", "O", "Cl", "I"};
    return QString::fromLatin1(symbols[e]);
}

// As an example, an S answer 0.15 away from the readings is close, and one 0.25 away is wrong.
Tolerances tolerances(Element e) {
    switch (e) {
    case S: return {0.1, 0.2};
    case Cl:
    case I: return {0.1, 0.5};
    default: return {0.05, 0.2};
    }
}

namespace {
// From row 16 on (the halide samples), the text points to the precipitate's colour and its single
// equivalence point. Below row 16, it points to the missing precipitate.
QString zeroExplanation(Element e, int sampleIndex) {
    switch (e) {
    case H: return QStringLiteral("since there was no H2O absorbed, the sample doesn't contain any H");
    case N: return QStringLiteral("since there was no N2 collected, the sample doesn't contain any N");
    case S: return QStringLiteral("since there was no H2SO4 produced, the sample doesn't contain any S");
    case Cl:
        return sampleIndex >= 16 ? QStringLiteral("since the precipitate is yellow and there is only one equivalence "
                                                  "point, the sample doesn't contain any Cl")
                                 : QStringLiteral("since there is no precipitate, the sample doesn't contain any Cl");
    case I:
        return sampleIndex >= 16 ? QStringLiteral("since the precipitate is white and there is only one equivalence "
                                                  "point, the sample doesn't contain any I")
                                 : QStringLiteral("since there is no precipitate, the sample doesn't contain any I");
    default: return QString();
    }
}
} // namespace

ReadingRange tenthsAround(double ml) {
    // The 0.1 ml points of a steep curve that a student may take as the equivalence: either
    // end of the step that holds it, and the point beyond when the volume lies within
    // 0.02 ml of a step (the whole-mV or 0.1-pH readings then show the next step as steep).
    const double reach = 0.12;
    // The 1e-9 keeps an exact tenth from dropping out through binary rounding. Worked example: ml
    // = 12.34 gives 12.3 to 12.4, while ml = 12.39 gives 12.3 to 12.5, because 12.39 lies within
    // 0.02 of 12.4.
    return {std::ceil((ml - reach) * 10 - 1e-9) / 10, std::floor((ml + reach) * 10 + 1e-9) / 10};
}

ReadingRange readingsPercent(Element e, const AnalysisRecord& r) {
    const SampleCompound& p = currentSample(r);
    const double t = p.massPercents[e];
    // Whole milligrams of a weight as its "0.000" text shows it.
    auto mg = [](double g) { return static_cast<double>(roundHalfEvenInt(g * 1000)); };
    auto single = [](double v) { return ReadingRange{v, v}; };
    switch (e) {
    case C:
        if (r.massCH <= 0) return single(t);
        return single(100 * ((mg(r.co2After) - mg(r.co2Before)) / 1000) / kMolarCO2 * kWeightC / r.massCH);
    case H:
        if (r.massCH <= 0) return single(t);
        return single(100 * 2 * ((mg(r.h2oAfter) - mg(r.h2oBefore)) / 1000) / kMolarH2O * kWeightH / r.massCH);
    case N:
        if (r.massN <= 0) return single(t);
        return single(100 * (r.n2Volume / 1000.0) / kMolarVolume * kMolarN2 / r.massN);
    case S: {
        if (r.massS <= 0 || p.molarMass <= 0 || p.molecularCounts[S] <= 0) return single(t);
        // One H2SO4 per S takes two NaOH of 0.70 M: the percent per ml is that of 0.35 mol/l.
        const double ml = p.molecularCounts[S] * r.massS / p.molarMass / 0.35 * 1000;
        const ReadingRange v = tenthsAround(ml);
        const double perMl = 100 / 1000.0 * 0.35 * kWeightS / r.massS;
        return {v.lo * perMl, v.hi * perMl};
    }
    case Cl:
    case I: {
        if (r.massClI <= 0 || p.molarMass <= 0) return single(t);
        const double molesI = p.molecularCounts[I] * r.massClI / p.molarMass;
        const double molesCl = p.molecularCounts[Cl] * r.massClI / p.molarMass;
        const ReadingRange eq1 = tenthsAround(molesI / 0.4 * 1000);            // iodide's point
        const ReadingRange eq2 = tenthsAround((molesI + molesCl) / 0.4 * 1000); // the last point
        const double perMl = 100 / 1000.0 * 0.4 * (e == I ? kWeightI : kWeightCl) / r.massClI;
        if (e == I) return {eq1.lo * perMl, eq1.hi * perMl};
        // Beside iodide, chloride's volume is the difference of two readings. The range therefore
        // pairs the opposite ends of the two ranges, which gives its widest span.
        if (molesI > 0) return {(eq2.lo - eq1.hi) * perMl, (eq2.hi - eq1.lo) * perMl};
        return {eq2.lo * perMl, eq2.hi * perMl};
    }
    default: return single(t);
    }
}

// Without readings, the range collapses to the true percent.
Judgement judge(Element e, int sampleIndex, double t, double a) { return judge(e, sampleIndex, t, a, {t, t}); }

Judgement judge(Element e, int sampleIndex, double t, double a, ReadingRange readings) {
    // For every element but C, a true 0 accepts only an answer of exactly 0. The stored accepted
    // percent then stays 0.
    if (e != C && t == 0) {
        const bool right = a == 0;
        return {right ? Verdict::ZeroCorrect : Verdict::ZeroIncorrect,
                right ? QStringLiteral("correct;") : QStringLiteral("incorrect;"), zeroExplanation(e, sampleIndex),
                false, 0, false, false};
    }
    const Tolerances tol = tolerances(e);
    // An answer inside the span that joins the true percent and the readings gets d = 0. Worked
    // example: with a true 92.257 and a reading of 92.30, an answer of 92.33 has d = 0.03 and is
    // correct, while 92.45 has d = 0.15 and is close.
    const double lo = std::min({t, readings.lo, readings.hi}), hi = std::max({t, readings.lo, readings.hi});
    const double d = a < lo ? lo - a : (a > hi ? a - hi : 0);
    const QString tail = QStringLiteral(" mass percent ") + symbolOf(e);
    // A correct answer stores the student's own value; close and wrong answers store the true
    // percent.
    if (d < tol.close)
        return {Verdict::Correct, QStringLiteral("correct,"),
                QStringLiteral("the sample contains ") + format(a, QStringLiteral("0.00")) + tail, true, a, true, false};
    if (d < tol.wrong)
        return {Verdict::Close, QStringLiteral("close,"),
                QStringLiteral("the sample contains ") + format(t, QStringLiteral("0.00")) + tail, true, t, true, false};
    // The bound in the text matches the wrong limit in tolerances for each element.
    const QString bound = (e == Cl || e == I) ? QStringLiteral("0.5") : QStringLiteral("0.2");
    return {Verdict::Wrong, QStringLiteral("Your answer differs from the correct result by more than ") + bound,
            QString(), true, t, true, true};
}

} // namespace zv::analysis
