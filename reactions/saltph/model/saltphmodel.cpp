#include "reactions/saltph/model/saltphmodel.h"
#include "equilibrium/model/equilibriumsolver.h"
#include "core/numtext.h"
#include <cmath>

namespace zv::reactions::salts {

void chooseCation(SaltState& s, int index) {
    if (index < 0 || index >= kCations) return;
    const Cation& c = kCationTable[index];
    s.cationKind = c.kind;
    if (c.ka != 0) s.ka = c.ka;
    s.anionCount = c.anionCount;
}

void chooseAnion(SaltState& s, int index) {
    if (index < 0 || index >= kAnions) return;
    const Anion& a = kAnionTable[index];
    s.anionKind = a.kind;
    if (a.kb != 0) s.kb = a.kb;
}

double weakIonMolarity(double c, double k) {
    double x = 0;
    for (int pass = 0; pass < kPasses; ++pass) x = std::pow((c - x) * k, 0.5);
    return x;
}

namespace {
double phOfHydrogen(double h) { return -std::log(h) / kLog10; }
} // namespace

double phByKinds(const SaltState& s) {
    const bool acidic = s.cationKind == Acidic;
    switch (s.anionKind) {
    case Neutral:
        if (!acidic) return 7;
        return phOfHydrogen(weakIonMolarity(1, s.ka));
    case Basic:
        if (!acidic) return phOfHydrogen(kWater / weakIonMolarity(s.anionCount, s.kb));
        {
            // HA+ + B- <=> A + HB from 1 M of the cation and the formula's anions: the
            // quotient starts at 0, below K, so the solver runs forward; [H+] = Ka [HA+] / [A].
            equilibrium::Mixture m;
            m.a = m.b = m.c = m.d = 1;
            m.A = 1;
            m.B = s.anionCount;
            m.C = 0;
            m.D = 0;
            const double K = s.ka * s.kb / kWater;
            equilibrium::solveEquilibrium(m, K);
            return phOfHydrogen(s.ka * m.A / m.D);
        }
    case Hydroxide:
        if (!acidic) return 14;
        // The cation's conjugate base (Kb' = Kw / Ka) in 1 M.
        return phOfHydrogen(kWater / weakIonMolarity(1, kWater / s.ka));
    default:
        return 7;
    }
}

double hydroxidePH(double ksp) {
    const double solubility = std::pow(ksp / 4, kCubeRoot);
    return phOfHydrogen(kWater / (2 * solubility));
}

double hydroxideSolubility(double ksp) { return std::cbrt(ksp / 4); }

QString hydroxideNote(double ksp) {
    const bool slightly = hydroxideSolubility(ksp) >= 1e-3;
    return QStringLiteral("The compound is ") +
           (slightly ? QStringLiteral("a slightly soluble") : QStringLiteral("an insoluble")) +
           QStringLiteral(" metal hydroxide. pH depends on solubility, not on Ka or Kb.");
}

bool insolubleHydroxide(int cation, int anion) {
    return cation >= 0 && cation < kCations && anion >= 0 && anion < kAnions &&
           kAnionTable[anion].kind == Hydroxide && kCationTable[cation].ksp != 0;
}

SaltPH findph(const SaltState& s, int cation, int anion) {
    SaltPH r;
    r.ph = phByKinds(s);
    r.note = insolubleHydroxide(cation, anion);
    if (r.note) r.ph = hydroxidePH(kCationTable[cation].ksp);
    return r;
}

QString phText(double ph) { return plainText(ph); }

QString roundedPHText(const QString& text) {
    QString s = text.trimmed();
    const bool negative = s.startsWith(QLatin1Char('-'));
    if (negative || s.startsWith(QLatin1Char('+'))) s.remove(0, 1);
    const int point = s.indexOf(QLatin1Char('.'));
    QString whole = point < 0 ? s : s.left(point);
    const QString fraction = point < 0 ? QString() : s.mid(point + 1);
    bool digits = !whole.isEmpty() || !fraction.isEmpty();
    for (QChar ch : whole + fraction) digits = digits && ch.isDigit();
    if (!digits) {
        // An exponent text (not a pH this window makes): round the value itself.
        const double v = leadingNumber(text);
        return plainText(std::isfinite(v) ? roundHalfEven(v * 100) / 100 : v);
    }
    if (fraction.size() <= 2) return plainText(leadingNumber(text));
    // Kept digits: the whole part and two decimals; the rest decides, compared as a
    // decimal fraction with one half.
    QString kept = (whole.isEmpty() ? QStringLiteral("0") : whole) + fraction.left(2);
    const QString rest = fraction.mid(2);
    bool up = rest[0] > QLatin1Char('5');
    if (rest[0] == QLatin1Char('5')) {
        bool aboveHalf = false;
        for (int i = 1; i < rest.size(); ++i) aboveHalf = aboveHalf || rest[i] != QLatin1Char('0');
        const bool odd = (kept.back().digitValue() % 2) == 1;
        up = aboveHalf || odd;
    }
    if (up) {
        int i = int(kept.size()) - 1;
        while (i >= 0 && kept[i] == QLatin1Char('9')) kept[i--] = QLatin1Char('0');
        if (i >= 0) kept[i] = QChar(kept[i].unicode() + 1);
        else kept.prepend(QLatin1Char('1'));
    }
    const QString rounded = (negative ? QStringLiteral("-") : QString()) + kept.left(kept.size() - 2) +
                            QLatin1Char('.') + kept.right(2);
    return plainText(leadingNumber(rounded));  // "4.60" -> "4.6", "-0.00" -> "0"
}

QString rangeText(int cationKind, int anionKind) {
    static const char* const kRange[4][4] = {
        {"= 7", "", ">7", ">7"},
        {"<7", "", "depends on strength of acid/base", "> 7"},
        {"", "", "", ""},
        {"", "", "", ""},
    };
    if (cationKind < 0 || cationKind > 3 || anionKind < 0 || anionKind > 3) return QString();
    return QString::fromLatin1(kRange[cationKind][anionKind]);
}

} // namespace zv::reactions::salts
