#include "drills/model/solutionmodel.h"
#include "core/numtext.h"
#include <algorithm>
#include <cfloat>
#include <cmath>

namespace zv::drills {

const std::array<Flask, 6>& flasks() {
    static const std::array<Flask, 6> f = {{{"o1000ml", "1000 mL", 1.0f}, {"o500ml", "500 mL", 0.5f},
                                            {"o250ml", "250 mL", 0.25f}, {"o100ml", "100 mL", 0.1f},
                                            {"o50ml", "50 mL", 0.05f}, {"O25ml", "25 mL", 0.025f}}};
    return f;
}

QString shortNumber(const QString& text, int n) {
    const int e = text.indexOf('E');
    if (e < 0) return cut(text, n);
    return cut(text.left(e), 5) + text.mid(e);
}

QString weightText(double w) {
    const QString t = numText(w);
    if (t.contains('E')) return shortNumber(t, 7);
    const int point = t.indexOf('.');
    return cut(t, std::max(7, point < 0 ? int(t.size()) : point));
}

SolutionTexts solutionTexts(const QString& concText, float volume, double weight, bool hasElements,
                            const QString& formula) {
    SolutionTexts s;
    const double c = leadingNumber(concText);
    if (!std::isfinite(c) || c <= 0) {
        s.message = QStringLiteral("Enter a concentration above 0, in mol/L.");
        return s;
    }
    const double moles = c * volume, grams = weight * float(moles);
    if (!(moles >= FLT_MIN && moles <= FLT_MAX) || !(std::fabs(grams) <= FLT_MAX)) {
        s.message = QStringLiteral("That concentration is too large or too small to work with.");
        return s;
    }
    s.moles = float(moles);
    s.grams = float(weight * s.moles);
    const QString m = shortNumber(numText(s.moles), 8), g = shortNumber(numText(s.grams), 8);
    const QString w = weightText(weight);
    s.weight = hasElements ? w + " g/mol" : QString();
    s.sentence = g + " g of " + formula + "needed for the solution";
    s.molesLine = " " + concText + " mol/L x " + numText(volume) + " L = " + m + " mol";
    s.gramsLine = m + " mol x " + w + " g/mol = " + g + " g";
    s.ok = true;
    return s;
}

namespace {
// A solute whose solubility the window knows: its atoms, and the saturated solution at
// 20 °C. Sodium chloride: 36.0 g in 100 g of water at 20 °C (CRC Handbook of Chemistry
// and Physics, "Aqueous Solubility of Inorganic Compounds at Various Temperatures"), that
// is w = 36.0 / 136.0 = 0.2647 of the solution's mass. Its density, 1.201 g/mL,
// is the CRC's "Concentrative Properties of Aqueous Solutions" at 20 °C (24 %: 1.1804,
// 26 %: 1.1972 g/mL) carried on to 26.47 %; so a litre holds 1000 x 1.201 x 0.2647 / 58.44
// = 5.44 mol.
struct Saturation {
    std::vector<std::pair<const char*, double>> atoms;
    const char* formula;
    double molarity;           // mol/L of the saturated solution at 20 °C
    const char* shown;         // its molarity as the note says it
    const char* gramsPer100g;  // g in 100 g of water at 20 °C
};
const std::vector<Saturation>& saturations() {
    static const std::vector<Saturation> s = {{{{"Na", 1}, {"Cl", 1}}, "NaCl", 5.44, "5.4", "36.0"}};
    return s;
}
bool sameAtoms(const std::vector<periodic::FormulaEntry>& entries, const std::vector<std::pair<const char*, double>>& atoms) {
    if (entries.size() != atoms.size()) return false;
    for (const auto& atom : atoms)
        if (std::none_of(entries.begin(), entries.end(), [&atom](const periodic::FormulaEntry& e) {
                return e.symbol == QLatin1String(atom.first) && e.atoms == atom.second;
            }))
            return false;
    return true;
}
} // namespace

QString saturationNote(const std::vector<periodic::FormulaEntry>& entries, const QString& concentrationText) {
    const double c = leadingNumber(concentrationText);
    if (!std::isfinite(c)) return {};
    for (const Saturation& s : saturations())
        if (sameAtoms(entries, s.atoms) && c > s.molarity)
            return QStringLiteral("Cannot be made: water at 20 C dissolves at most ") + QLatin1String(s.gramsPer100g) +
                   QStringLiteral(" g of ") + QLatin1String(s.formula) + QStringLiteral(" in 100 g, about ") +
                   QLatin1String(s.shown) + QStringLiteral(" M.");
    return {};
}

MolarityText molarityText(const QString& volumeText, int grams, double weight) {
    MolarityText r;
    if (volumeText == QLatin1String("0")) {
        r.ok = true;
        r.text = QStringLiteral("0");
        return r;
    }
    const double v = leadingNumber(volumeText);
    const double w = leadingNumber(weightText(weight));
    if (!std::isfinite(v) || v <= 0) {
        r.message = v < 0 ? QStringLiteral("A volume cannot be negative.") : QStringLiteral("Enter a volume in litres above 0.");
        return r;
    }
    if (w <= 0) {
        r.message = QStringLiteral("Enter a formula: its formula weight is needed.");
        return r;
    }
    const double m = grams / (v * w);
    if (!std::isfinite(m)) {
        r.message = QStringLiteral("That volume is too small to work with.");
        return r;
    }
    // The first five characters of the text; an exponent text keeps five characters of
    // its mantissa and its exponent.
    r.text = shortNumber(numText(m).trimmed(), 5);
    r.ok = true;
    return r;
}

} // namespace zv::drills
