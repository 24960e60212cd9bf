#include "organicmodel.h"
#include "numtext.h"
#include "palette.h"
#include <cmath>

namespace zv::organic {

namespace acidity {
namespace {
// Molar mass from the atom counts, with the IUPAC standard atomic weights
// (abridged, 2013): C 12.011, H 1.008, N 14.007, O 15.999, F 18.998, Cl 35.45.
constexpr double weight(int c, int h, int n, int o, int f = 0, int cl = 0) {
    return c * 12.011 + h * 1.008 + n * 14.007 + o * 15.999 + f * 18.998 + cl * 35.45;
}
const char* const kSubstituentCaption[kSubstituents] = {
    "H", "Cl", "F", "ClCH2", "FCH2", "CH3O", "O2N", "NCCH2", "CH3", "(CH3)2", "(CH3)3", "(CH3)2CH", "CH3OCH2",
    "CH3CH2", "(CH3CH2)2", "(CH3CH2)3"};
// pKa at 25 °C, of the acid or of the amine's conjugate acid: CRC Handbook of Chemistry
// and Physics, "Dissociation Constants of Organic Acids and Bases" (after Perrin 1965,
// Serjeant and Dempsey 1979).
const Compound kCompounds[] = {
    {0, 0, 9.25, "Ammonia", weight(0, 3, 1, 0)},
    {0, 8, 10.66, "Methylamine", weight(1, 5, 1, 0)},
    {0, 9, 10.73, "Dimethylamine", weight(2, 7, 1, 0)},
    {0, 10, 9.80, "Trimethylamine", weight(3, 9, 1, 0)},
    {0, 11, 10.63, "Isopropylamine", weight(3, 9, 1, 0)},
    {0, 13, 10.65, "Ethylamine", weight(2, 7, 1, 0)},
    {0, 14, 10.84, "Diethylamine", weight(4, 11, 1, 0)},
    {0, 15, 10.75, "Triethylamine", weight(6, 15, 1, 0)},
    {1, 0, 4.204, "Benzene carboxylic acid", weight(7, 6, 0, 2)},
    {1, 1, 2.90, "o-Chloro-benzene carboxylic acid", weight(7, 5, 0, 2, 0, 1)},
    {1, 2, 3.27, "o-Fluoro-benzene carboxylic acid", weight(7, 5, 0, 2, 1)},
    {1, 5, 4.09, "o-Anisole carboxylic acid", weight(8, 8, 0, 3)},
    {1, 6, 2.17, "o-Nitro-benzene carboxylic acid", weight(7, 5, 1, 4)},
    {1, 8, 3.91, "o-Methyl-benzene carboxylic acid", weight(8, 8, 0, 2)},
    {2, 3, 2.87, "Chloroacetic acid", weight(2, 3, 0, 2, 0, 1)},
    {2, 4, 2.59, "Fluoroacetic acid", weight(2, 3, 0, 2, 1)},
    {2, 7, 2.47, "Cyanoacetic acid", weight(3, 3, 1, 2)},
    {2, 8, 4.756, "Acetic acid", weight(2, 4, 0, 2)},
    {2, 11, 4.84, "Methylpropanoic acid", weight(4, 8, 0, 2)},
    {2, 12, 3.57, "Methoxyacetic acid", weight(3, 6, 0, 3)},
    {2, 13, 4.87, "Propanoic acid", weight(3, 6, 0, 2)}};
} // namespace

bool fits(int g, int s) { return compound(g, s) != nullptr; }
const Compound* compound(int g, int s) {
    for (const Compound& c : kCompounds)
        if (c.group == g && c.substituent == s) return &c;
    return nullptr;
}

double solutionPH(double pKa, bool base, double molar) {
    const double ka = std::pow(10.0, -pKa);
    // Positive charge minus negative charge at [H+] = h: it rises with h, so its one
    // root is found by halving the interval of log h.
    auto excess = [&](double h) {
        const double ionised = base ? molar * h / (h + ka) : -molar * ka / (h + ka);
        return h + ionised - kWater / h;
    };
    double lo = -16, hi = 2;  // log10 [H+]
    for (int i = 0; i < 200 && hi - lo > 1e-13; ++i) {
        const double mid = (lo + hi) / 2;
        (excess(std::pow(10.0, mid)) > 0 ? hi : lo) = mid;
    }
    return -(lo + hi) / 2;
}

double pH(const Compound& c) { return solutionPH(c.pKa, isBase(c), 1.0); }
QString pHText(double pH) { return format(pH, QStringLiteral("0.00")); }

QString structurePicture(int g, int s) { return QStringLiteral("%1_%2").arg(g).arg(s); }
QString windowPicture(int g, int s) { return QStringLiteral("%1m%2").arg(g).arg(s); }
QColor groupColour(int g) { return qbColor(g == 0 ? 1 : g == 1 ? 2 : 4); }
QString groupCaption(int g) {
    static const char* const c[kGroups] = {"Amine", "Benzoic Acid", "Carboxylic Acid"};
    return QString::fromLatin1(c[g]);
}
QString substituentCaption(int s) { return QString::fromLatin1(kSubstituentCaption[s]); }
} // namespace acidity

namespace boiling {
namespace {
const double kBp[kAlkyls][kGroups] = {
    {-161, -78, -24, 4, 43, 65, -6},   {-89, -37, 13, 38, 72, 79, 17},    {-45, 3, 46, 71, 102, 97, 48},
    {-45, -11, 35, 60, 89, 82, 49},    {0, 32, 77, 100, 130, 117, 78},    {0, 25, 67, 90, 119, 100, 63},
    {-1, 16, 68, 91, 120, 108, 65},    {-1, 12, 51, 72, 98, 83, 45},      {36, 63, 108, 129, 157, 137, 105},
    {69, 92, 134, 155, 181, 158, 130}};
const double kMw[kAlkyls][kGroups] = {
    {16, 34, 51, 95, 142, 32, 31},     {30, 48, 65, 109, 156, 46, 45},    {45, 63, 80, 124, 171, 61, 59},
    {46, 64, 81, 125, 172, 62, 60},    {58, 76, 93, 137, 184, 74, 73},    {59, 77, 94, 138, 185, 75, 74},
    {60, 78, 95, 139, 186, 76, 72},    {61, 79, 96, 140, 187, 77, 76},    {72, 90, 107, 151, 198, 88, 87},
    {86, 104, 121, 165, 212, 102, 87}};
const char* const kStem[kAlkyls] = {"methyl", "ethyl", "propyl", "isopropyl", "butyl", "secbutyl", "isobutyl",
                                    "tertbutyl", "pentyl", "hexyl"};
const char* const kAlkane[kAlkyls] = {"methane", "ethane", "propane", "isopropane", "butane", "secbutane",
                                      "isobutane", "tertbutane", "pentane", "hexane"};
const char* const kAlcohol[kAlkyls] = {"methanol", "ethanol", "propanol", "isopropanol", "butanol", "secbutanol",
                                       "isobutanol", "tertbutanol", "pentanol", "hexanol"};
} // namespace

double boilingPoint(int a, int g) { return kBp[a][g]; }
double molecularWeight(int a, int g) { return kMw[a][g]; }
QString name(int a, int g) {
    static const char* const suffix[kGroups] = {"", " fluoride", " chloride", " bromide", " iodide", "", " amine"};
    if (g == 0) return QString::fromLatin1(kAlkane[a]);
    if (g == 5) return QString::fromLatin1(kAlcohol[a]);
    if (a == 2 && g == 2) return QStringLiteral("propyl choride");  // as the table has it
    return QString::fromLatin1(kStem[a]) + QString::fromLatin1(suffix[g]);
}
QString picture(int a, int g) { return QStringLiteral("a%1f%2").arg(a).arg(g); }
int alkylColour(int a) {
    static const int c[kAlkyls] = {13, 15, 11, 12, 9, 14, 2, 0, 5, 6};
    return c[a];
}
int groupColour(int g) {
    static const int c[kGroups] = {12, 9, 2, 5, 6, 14, 11};
    return c[g];
}
QString alkylCaption(int a) {
    static const char* const c[kAlkyls] = {"Methyl", "Ethyl", "Propyl", "Isopropyl", "Butyl", "Sec-Butyl",
                                           "Isobutyl", "Tert-Butyl", "Pentyl", "Hexyl"};
    return QString::fromLatin1(c[a]);
}
QString alkylControl(int a) {
    static const char* const c[kAlkyls] = {"a_methyl", "a_ethyl", "a_propyl", "a_isopropyl", "a_butyl",
                                           "a_secbutyl", "a_isobutyl", "a_tertbutyl", "a_pentyl", "a_hexyl"};
    return QString::fromLatin1(c[a]);
}
QString groupCaption(int g) {
    static const char* const c[kGroups] = {"Hydrogen", "Fluorine", "Chlorine", "Bromine", "Iodine", "Hydroxyl",
                                           "Amine"};
    return QString::fromLatin1(c[g]);
}
QString groupControl(int g) {
    static const char* const c[kGroups] = {"f_hydrogen", "f_fluorine", "f_chlorine", "f_bromine", "f_iodine",
                                           "f_hydroxide", "f_amine"};
    return QString::fromLatin1(c[g]);
}
double groupTop(int g) {
    static const double t[kGroups] = {240, 600, 1320, 1680, 2040, 960, 2400};
    return t[g];
}
} // namespace boiling

namespace hydrogenation {
const Alkene& alkene(int i) {
    static const Alkene k[kAlkenes] = {
        {"ethylene", "32.6", 28, "eth", QColor(255, 0, 0), 240},
        {"propene", "29.9", 42, "pro", QColor(255, 128, 0), 720},
        {"1-Butene", "30.1", 56, "but1", QColor(255, 255, 0), 1200},
        {"1-Hexene", "30.2", 84, "hex1", QColor(0, 64, 0), 1680},
        {"cis-2-Butene", "28.4", 56, "cis2but", QColor(0, 0, 255), 2160},
        {"cis-2-Pentene", "28.1", 70, "cis2pent", QColor(255, 0, 255), 3120},
        {"trans-2-Butene", "27.4", 56, "trans2but", QColor(128, 0, 128), 2640},
        {"trans-2-Pentene", "27.2", 70, "trans2pent", QColor(128, 0, 0), 3600},
        {"2-Methylpropene", "28.1", 56, "2meth", QColor(128, 128, 0), 4080},
        {"2,3-Dimethyl-1-Butene", "27.8", 84, "23dimeth", QColor(0, 128, 128), 4560},
        {"2-Methyl-2-Pentene", "26.7", 84, "2meth2pent", QColor(128, 128, 255), 5040},
        {"2,3-Dimethyl-2-Butene", "26.4", 84, "23dimeth2but", QColor(64, 0, 64), 5520}};
    return k[i];
}
} // namespace hydrogenation

namespace conformation {
Step step(Molecule m, double angle) {
    const int k = int(angle / 60 + 0.5);
    if (m == Molecule::Cyclohexane) {
        static const char* const pict[8] = {"chair", "halfchair", "skew", "halfchair2", "chair2", "halfchair2",
                                            "skew", "halfchair"};
        static const char* const name[8] = {"Chair", "Half-chair", "Skew boat", "Half-chair", "Chair",
                                            "Half-chair", "Skew boat", "Half-chair"};
        const int i = ((k % 8) + 8) % 8;
        return {QString::fromLatin1(name[i]), QString::fromLatin1(pict[i]), QStringLiteral("potcyc3"), false};
    }
    // Gauche and anti name where butane's two methyl groups stand; ethane's staggered
    // forms are all alike.
    static const char* const butane[6] = {"eclipsed", "staggered, gauche", "eclipsed", "staggered, anti",
                                          "eclipsed", "staggered, gauche"};
    static const char* const ethaneName[6] = {"eclipsed", "staggered", "eclipsed", "staggered", "eclipsed",
                                              "staggered"};
    const int i = ((k % 6) + 6) % 6;
    const bool ethane = m == Molecule::Ethane;
    return {QString::fromLatin1(ethane ? ethaneName[i] : butane[i]),
            QStringLiteral("%1%2").arg(ethane ? "e" : "b").arg(i + 1),
            ethane ? QStringLiteral("poteth3") : QStringLiteral("potbut3"), true};
}
bool cycleEnds(Molecule m, double angle) { return angle >= (m == Molecule::Cyclohexane ? 420 : 360); }
} // namespace conformation

namespace markovnikov {
QString basePicture(int b) { return QStringLiteral("base%1").arg(b); }
QString reagentPicture(int r) { return QStringLiteral("add%1").arg(r); }
QString productPicture(int b, int r) { return QStringLiteral("b%1a%2").arg(b).arg(r); }
bool twoEquivalents(int b, int r) { return (b == 3 || b == 4) && (r == 3 || r == 4); }
} // namespace markovnikov

} // namespace zv::organic
