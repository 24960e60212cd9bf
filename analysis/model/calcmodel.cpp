#include "analysis/model/calcmodel.h"
#include "core/numtext.h"
#include <algorithm>
#include <cmath>

namespace zv::analysis {

namespace {
QString F3(double v) { return format(v, QStringLiteral("0.000")); }

// A worked value as a line shows it, and the number the next line goes on with: the
// next line multiplies what the student sees, so every line is true to its digits.
struct Shown {
    QString text;
    double value;
};
Shown shown(const QString& text) { return {text, leadingNumber(text)}; }
Shown fixed(double v, int decimals) {
    return shown(format(v, decimals == 0 ? QStringLiteral("0") : QStringLiteral("0.") + QString(decimals, QLatin1Char('0'))));
}
// Five significant figures (moles and element masses are small; three decimals would
// leave one or two digits and the product on the next line would not follow from them).
Shown sig5(double v) {
    if (v == 0 || !std::isfinite(v)) return fixed(0, 3);
    const int decimals = std::clamp(4 - static_cast<int>(std::floor(std::log10(std::fabs(v)))), 0, 12);
    Shown s = fixed(v, decimals);
    // Rounding may carry into a new digit (0.099999 -> 0.10000): one decimal fewer then.
    if (s.value != 0 && std::floor(std::log10(std::fabs(s.value))) > std::floor(std::log10(std::fabs(v))) && decimals > 0)
        s = fixed(v, decimals - 1);
    return s;
}
// The percent of a worked element mass in a portion, as its last line shows it.
Shown percentOf(const Shown& mass, double portion) { return fixed(portion > 0 ? mass.value / portion * 100 : 0, 2); }
// An atomic weight as the worked line writes it: the value the line multiplies by.
QString weightText(double w) { return plainText(w) + QStringLiteral(" g/mol"); }
// Whole milligrams of a weight shown to three decimals.
long long mg(double g) { return roundHalfEvenInt(g * 1000); }
QString labelName(int n) { return QStringLiteral("Label%1").arg(n); }

// The last two steps of every determination, on six labels from Label`first`: step `step`
// the element's mass from its moles and atomic weight, step `step` + 1 its percent of the
// portion weighed (`verb` "Determine" or "Calculate", as each window words it).
void massAndPercentSteps(CalcTexts& t, int first, int step, const QString& verb, const QString& el, const Shown& moles,
                          double weight, const Shown& portion) {
    const Shown mass = sig5(moles.value * weight);
    t[labelName(first)] = QStringLiteral("Step %1:  Figure weight of ").arg(step) + el + QStringLiteral(" in sample");
    t[labelName(first + 1)] = moles.text + QStringLiteral(" mol  *  ") + weightText(weight) + QStringLiteral("   =   ") +
                              mass.text + QStringLiteral(" g");
    t[labelName(first + 2)] = QStringLiteral("Step %1:  %2 the weight percentage of ").arg(step + 1).arg(verb) + el;
    t[labelName(first + 3)] = mass.text + QStringLiteral(" g");
    t[labelName(first + 4)] = portion.text + QStringLiteral(" g");
    t[labelName(first + 5)] = QStringLiteral("* 100   =   ") + percentOf(mass, portion.value).text + QStringLiteral(" %");
}
} // namespace

CalcTexts carbonHydrogenTexts(const AnalysisRecord& r, bool h) {
    // The gain of the absorber from the two weights as shown, then each line from the one before.
    const double before = h ? r.h2oBefore : r.co2Before, after = h ? r.h2oAfter : r.co2After;
    const Shown gain = fixed((mg(after) - mg(before)) / 1000.0, 3);
    const Shown moles = sig5(h ? gain.value / kMolarH2O * 2 : gain.value / kMolarCO2);
    const Shown portion = fixed(r.massCH, 3);
    const QString el = h ? QStringLiteral("H") : QStringLiteral("C");
    const QString gas = h ? QStringLiteral("H2O") : QStringLiteral("CO2");
    CalcTexts t;
    t[QStringLiteral("Label1")] = QStringLiteral("Step 1:  Determine the weight of the ") + gas + QStringLiteral(" produced");
    t[QStringLiteral("Label2")] = QStringLiteral("(") + F3(after) + QStringLiteral(" - ") + F3(before) +
                                  QStringLiteral(") g   =   ") + gain.text + QStringLiteral(" g");
    t[QStringLiteral("Label3")] = QStringLiteral("Step 2:  Calculate the number of moles of ") + el + QStringLiteral(" in the sample");
    t[QStringLiteral("Label4")] = h ? QStringLiteral("moles of H in sample   =   2 * moles of H2O produced")
                                    : QStringLiteral("moles of C in sample   =   moles of CO2 produced");
    t[QStringLiteral("Label5")] = QStringLiteral("=");
    t[QStringLiteral("Label6")] = gain.text + QStringLiteral(" g");
    t[QStringLiteral("Label7")] = (h ? QStringLiteral("18.015") : QStringLiteral("44.009")) + QStringLiteral(" g/mol");
    t[QStringLiteral("Label8")] = (h ? QStringLiteral("* 2   =   ") : QStringLiteral("=   ")) + moles.text + QStringLiteral(" mol");
    massAndPercentSteps(t, 9, 3, QStringLiteral("Determine"), el, moles, h ? kWeightH : kWeightC, portion);
    return t;
}

CalcTexts nitrogenTexts(const AnalysisRecord& r) {
    const Shown nN2 = sig5(r.n2Volume / 1000.0 / kMolarVolume);
    const Shown portion = fixed(r.massN, 3);
    CalcTexts t;
    t[QStringLiteral("Label1")] = QStringLiteral("Step 1:  Determine the number of moles N2 produced");
    t[QStringLiteral("Label2")] = plainText(static_cast<int>(r.n2Volume)) + QStringLiteral("/1000 L");
    t[QStringLiteral("Label3")] = QStringLiteral("22.4 L/mol");
    t[QStringLiteral("Label4")] = QStringLiteral(" =   ") + nN2.text + QStringLiteral(" mol");
    // The nitrogen's weight is the N2's: its moles by 28.014 g/mol.
    massAndPercentSteps(t, 5, 2, QStringLiteral("Calculate"), QStringLiteral("N"), nN2, kMolarN2, portion);
    return t;
}

double sulfurEquivalenceVolume(double molesAcid) { return 2 * molesAcid / kNaOHMolarity * 1000; }

CalcTexts sulfurTexts(const AnalysisRecord& r) {
    // The equivalence volume as the curve's 0.1 mL steps show it nearest.
    const Shown V = fixed(sulfurEquivalenceVolume(r.molesAcid), 1);
    const Shown moles = sig5(0.5 * (V.value / 1000) * kNaOHMolarity);
    const Shown portion = fixed(r.massS, 3);
    CalcTexts t;
    t[QStringLiteral("Label1")] = QStringLiteral("Step 1:  Determine the number of moles S in the sample");
    t[QStringLiteral("Label2")] = QStringLiteral("number of moles of S in sample   =   number of moles of H2SO4 in solution");
    t[QStringLiteral("Label3")] = QStringLiteral("=   1/2 * number of moles of NaOH added until equivalence point is reached");
    t[QStringLiteral("Label4")] = QStringLiteral("=   1/2 * (") + V.text + QStringLiteral(" / 1000) L  *  0.70 mol/L   =   ") +
                                  moles.text + QStringLiteral(" mol");
    massAndPercentSteps(t, 5, 2, QStringLiteral("Calculate"), QStringLiteral("S"), moles, kWeightS, portion);
    return t;
}

bool halideTallLayout(int sampleIndex, bool iodine) { return !iodine && sampleIndex >= 19 && sampleIndex <= 21; }

HalideLayout halideLayout(bool tall) {
    if (tall) return {1560, 2040, 2400, 2760, 3240, 3720, 4200, 4680, 4920, 4965, 4800, 5730};
    return {1200, 1680, 2040, 2400, 2880, 3360, 3840, 4320, 4560, 4605, 4440, 5370};
}

CalcTexts halideTexts(const AnalysisRecord& r, bool iodine) {
    // Volumes as the curve's 0.1 mL steps show them nearest; the chloride's share is the
    // difference of the two shown readings.
    const Shown eq1 = fixed(r.volumeEq1, 1), eq2 = fixed(r.volumeEq2, 1);
    const bool twoPoints = r.sampleIndex >= 19;
    const Shown Vd = fixed(eq2.value - eq1.value, 1);
    const Shown V = iodine ? eq1 : (twoPoints ? Vd : eq2);
    const Shown moles = sig5(V.value / 1000 * kAgNO3Molarity);
    const Shown portion = fixed(r.massClI, 3);
    const QString el = iodine ? QStringLiteral("I") : QStringLiteral("Cl");
    CalcTexts t;
    t[QStringLiteral("Label1")] = QStringLiteral("Step 1:  Figure number of mL AgNO3 needed to precipitate  ") + el + QStringLiteral(" -");
    if (iodine || !twoPoints) {
        t[QStringLiteral("Label2")] = QStringLiteral("volume needed to reach equivalence point   =   ") + V.text + QStringLiteral(" mL");
        t[QStringLiteral("Label3")] = QString();
    } else {
        t[QStringLiteral("Label2")] = QStringLiteral("volume until 2nd equivalence point - volume until 1st equivalence point   ");
        t[QStringLiteral("Label3")] = QStringLiteral("=   (") + eq2.text + QStringLiteral(" - ") + eq1.text +
                                      QStringLiteral(") mL   =   ") + Vd.text + QStringLiteral(" mL");
    }
    t[QStringLiteral("Label4")] = QStringLiteral("Step 2:  Determine the number of moles ") + el + QStringLiteral(" in the sample");
    t[QStringLiteral("Label5")] = QStringLiteral("number of moles of ") + el + QStringLiteral(" in sample   =   number of moles of ") + el +
                                  QStringLiteral("- in solution");
    t[QStringLiteral("Label6")] = QStringLiteral("=   number of moles of AgNO3 needed to precipitate  ") + el + QStringLiteral("-");
    t[QStringLiteral("Label7")] = QStringLiteral("=   (") + V.text + QStringLiteral(" / 1000) L  *  0.4 mol/L   =   ") +
                                  moles.text + QStringLiteral(" mol");
    massAndPercentSteps(t, 8, 3, QStringLiteral("Calculate"), el, moles, iodine ? kWeightI : kWeightCl, portion);
    return t;
}

} // namespace zv::analysis
