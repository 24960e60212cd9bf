#include "organic/model/organicmodel.h"
#include "core/atomweights.h"
#include "core/palette.h"
#include "core/segmentclip.h"
#include "core/numtext.h"
#include <algorithm>
#include <cmath>
#include <numbers>

namespace zv::organic {

namespace {
// Molar mass from the atom counts, with the element table's standard atomic weights.
constexpr double weight(int c, int h, int n, int o, int f = 0, int cl = 0, int br = 0, int i = 0) {
    using namespace atomweight;
    return c * C + h * H + n * N + o * O + f * F + cl * Cl + br * Br + i * I;
}
} // namespace

namespace acidity {
namespace {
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
    {1, 5, 4.09, "o-Anisic acid (2-methoxybenzoic acid)", weight(8, 8, 0, 3)},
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
QColor groupColour(int g) { return paletteColor(g == 0 ? 1 : g == 1 ? 2 : 4); }
QString groupCaption(int g) {
    static const char* const c[kGroups] = {"Amine", "Benzoic Acid", "Carboxylic Acid"};
    return QString::fromLatin1(c[g]);
}
QString substituentCaption(int s) { return QString::fromLatin1(kSubstituentCaption[s]); }
} // namespace acidity

namespace boiling {
namespace {
// Normal boiling points, °C, whole degrees: CRC Handbook of Chemistry and Physics,
// "Physical Constants of Organic Compounds". With H the branched groups give alkanes
// already in the table: isopropyl-H is propane (-42), sec-butyl-H butane (-0.5, shown 0),
// isobutyl-H and tert-butyl-H isobutane (-12). Ethyl chloride boils at 12.3 (NIST Chemistry
// WebBook), so 12; the sec-butyl halides, 2-chloro-, 2-bromo- and 2-iodobutane, at 68.2, 91.2
// and 120 (CRC); ethanol at 78.29, so 78; methyl iodide
// 42.4, 1-chlorobutane 78.4, 1-bromobutane 101.6, isobutylamine 67.7, hexylamine 132.8.
const double kBp[kAlkyls][kGroups] = {
    {-161, -78, -24, 4, 42, 65, -6},   {-89, -37, 12, 38, 72, 78, 17},    {-42, -3, 46, 71, 102, 97, 48},
    {-42, -11, 35, 60, 89, 82, 32},    {0, 32, 78, 102, 130, 117, 78},    {0, 25, 68, 91, 120, 100, 63},
    {-12, 16, 68, 91, 120, 108, 68},   {-12, 12, 51, 72, 98, 83, 45},     {36, 63, 108, 129, 157, 137, 105},
    {69, 92, 134, 155, 181, 158, 133}};
const int kCarbons[kAlkyls] = {1, 2, 3, 3, 4, 4, 4, 4, 5, 6};
const char* const kStem[kAlkyls] = {"methyl", "ethyl", "propyl", "isopropyl", "butyl", "sec-butyl", "isobutyl",
                                    "tert-butyl", "pentyl", "hexyl"};
const char* const kAlkane[kAlkyls] = {"methane", "ethane", "propane", "propane", "butane", "butane",
                                      "isobutane", "isobutane", "pentane", "hexane"};
const char* const kAlcohol[kAlkyls] = {"methanol", "ethanol", "propanol", "isopropanol", "butanol", "sec-butanol",
                                       "isobutanol", "tert-butanol", "pentanol", "hexanol"};
} // namespace

double boilingPoint(int a, int g) { return kBp[a][g]; }
double molecularWeight(int a, int g) {
    const int n = kCarbons[a];
    switch (g) {
    case 0: return weight(n, 2 * n + 2, 0, 0);              // alkane
    case 1: return weight(n, 2 * n + 1, 0, 0, 1);           // fluoride
    case 2: return weight(n, 2 * n + 1, 0, 0, 0, 1);        // chloride
    case 3: return weight(n, 2 * n + 1, 0, 0, 0, 0, 1);     // bromide
    case 4: return weight(n, 2 * n + 1, 0, 0, 0, 0, 0, 1);  // iodide
    case 5: return weight(n, 2 * n + 2, 0, 1);              // alcohol
    default: return weight(n, 2 * n + 3, 1, 0);             // amine
    }
}
QString name(int a, int g) {
    static const char* const suffix[kGroups] = {"", " fluoride", " chloride", " bromide", " iodide", "", "amine"};
    if (g == 0) return QString::fromLatin1(kAlkane[a]);
    if (g == 5) return QString::fromLatin1(kAlcohol[a]);
    return QString::fromLatin1(kStem[a]) + QString::fromLatin1(suffix[g]);
}
QString boilingPointText(double bp) { return numText(bp) + QStringLiteral(" \u00b0C"); }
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
    // Each alkene in a colour of its own hue family, dark enough to read as a caption on the
    // window's grey, and the twelve spread in hue and lightness so that a student tells them
    // apart: red and a darker maroon, a burnt orange, a dark gold and an olive green, a deep
    // and a mid green, a teal, a pure and a steel blue, a violet, a magenta and a dark purple.
    static const Alkene k[kAlkenes] = {
        {"ethylene", "32.6", 28, "eth", QColor(180, 0, 0), 240},
        {"propene", "29.9", 42, "pro", QColor(150, 50, 0), 720},
        {"1-Butene", "30.1", 56, "but1", QColor(100, 82, 0), 1200},
        {"1-Hexene", "30.2", 84, "hex1", QColor(0, 64, 0), 1680},
        {"cis-2-Butene", "28.4", 56, "cis2but", QColor(0, 0, 255), 2160},
        {"cis-2-Pentene", "28.1", 70, "cis2pent", QColor(150, 0, 150), 3120},
        {"trans-2-Butene", "27.4", 56, "trans2but", QColor(100, 0, 180), 2640},
        {"trans-2-Pentene", "27.2", 70, "trans2pent", QColor(110, 0, 0), 3600},
        {"2-Methylpropene", "28.1", 56, "2meth", QColor(55, 85, 0), 4080},
        {"2,3-Dimethyl-1-Butene", "27.8", 84, "23dimeth", QColor(0, 95, 95), 4560},
        {"2-Methyl-2-Pentene", "26.7", 84, "2meth2pent", QColor(30, 70, 180), 5040},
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
        return {QString::fromLatin1(name[i]), QString::fromLatin1(pict[i]), false};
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
            QStringLiteral("%1%2").arg(ethane ? "e" : "b").arg(i + 1), true};
}
bool cycleEnds(Molecule m, double angle) { return angle >= (m == Molecule::Cyclohexane ? 420 : 360); }

double torsionEnergy(Molecule m, double degrees) {
    const double phi = degrees * std::numbers::pi / 180;
    if (m == Molecule::Ethane) return 6.0 * (1 + std::cos(3 * phi));
    // The four coefficients solved from V(0) = 19, V(60) = 3.8, V(120) = 16, V(180) = 0.
    const double a0 = 293.0 / 30, a1 = 68.0 / 30, a2 = -8.0 / 30, a3 = 217.0 / 30;
    return a0 + a1 * std::cos(phi) + a2 * std::cos(2 * phi) + a3 * std::cos(3 * phi);
}

EnergyDiagram energyDiagram(Molecule m) {
    EnergyDiagram d;
    if (m == Molecule::Cyclohexane) {
        static const Station forms[7] = {{0, 0, "chair"},      {1, 45, "half-chair"}, {2, 23, "twist-boat"},
                                         {3, 29, "boat"},      {4, 23, "twist-boat"}, {5, 45, "half-chair"},
                                         {6, 0, "chair"}};
        d.xMax = 6;
        d.kJMax = 50;
        d.xTitle = QStringLiteral("ring inversion");
        for (int f = 0; f < 6; ++f)
            for (int i = 0; i < 30; ++i) {
                const double s = i / 30.0;
                d.curve.push_back({forms[f].x + s, forms[f].kJ + (forms[f + 1].kJ - forms[f].kJ) * (1 - std::cos(std::numbers::pi * s)) / 2});
            }
        d.curve.push_back({6, 0});
        d.stations.assign(std::begin(forms), std::end(forms));
        return d;
    }
    const bool ethane = m == Molecule::Ethane;
    d.xMax = 360;
    d.kJMax = ethane ? 15 : 25;
    d.xTitle = ethane ? QStringLiteral("H-C-C-H torsion angle (degrees)") : QStringLiteral("C-C-C-C torsion angle (degrees)");
    for (int a = 0; a <= 360; a += 60) d.xNumbers.push_back(a);
    for (int a = 0; a <= 360; a += 2) d.curve.push_back({double(a), torsionEnergy(m, a)});
    static const char* const butaneNames[7] = {"syn", "gauche", "eclipsed", "anti", "eclipsed", "gauche", "syn"};
    for (int k = 0; k <= 6; ++k)
        d.stations.push_back({60.0 * k, torsionEnergy(m, 60.0 * k),
                              ethane ? (k % 2 == 0 ? "eclipsed" : "staggered") : butaneNames[k]});
    return d;
}
} // namespace conformation

namespace markovnikov {
QString basePicture(int b) { return QStringLiteral("base%1").arg(b); }
QString reagentPicture(int r) { return QStringLiteral("add%1").arg(r); }
QString productPicture(int b, int r) { return QStringLiteral("b%1a%2").arg(b).arg(r); }
bool twoEquivalents(int b, int r) { return (b == 3 || b == 4) && (r == 3 || r == 4); }
} // namespace markovnikov

QColor readableOn(const QColor& c, const QColor& background, double ratio) {
    if (contrastRatio(c, background) >= ratio) return c;
    // The largest whole-channel scale k (0..255 of 255) at which the darker colour still
    // reads: the ratio only grows as k falls, so halving finds it.
    auto scaled = [&](int k) {
        return QColor(c.red() * k / 255, c.green() * k / 255, c.blue() * k / 255);
    };
    int lo = 0, hi = 255;  // lo reads, hi does not
    while (hi - lo > 1) {
        const int mid = (lo + hi) / 2;
        const QColor m = scaled(mid);
        (contrastRatio(m, background) >= ratio ? lo : hi) = mid;
    }
    return scaled(lo);
}

bool seriesApart(const QColor& a, const QColor& b) {
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())}) >=
           kSeriesApart;
}

std::vector<QColor> readableSeries(const std::vector<QColor>& colours, const QColor& background, double ratio) {
    return readableSeries(colours, [&](size_t i) { return readableOn(colours[i], background, ratio); });
}

std::vector<QColor> readableSeries(const std::vector<QColor>& colours, const std::function<QColor(size_t)>& readable) {
    std::vector<size_t> order(colours.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    auto lum = [](const QColor& c) { return relativeLuminance(c); };
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return lum(colours[a]) > lum(colours[b]); });
    std::vector<QColor> out(colours.size());
    std::vector<QColor> given;
    for (size_t i : order) {
        const QColor r = readable(i);
        QColor c = r;
        // Darker by a tenth of the readable colour at a time; black ends the search.
        for (int k = 9; k >= 0; --k) {
            bool apart = true;
            for (const QColor& g : given) apart = apart && seriesApart(c, g);
            if (apart) break;
            c = QColor(r.red() * k / 10, r.green() * k / 10, r.blue() * k / 10);
        }
        out[i] = c;
        given.push_back(c);
    }
    return out;
}

void LabelLayout::addDisc(const QPointF& centre, double radius) {
    const QRectF r(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    if (std::find(m_discs.begin(), m_discs.end(), r) == m_discs.end()) m_discs.push_back(r);
}

QPointF LabelLayout::leaderEnd(const QRectF& box, const QPointF& centre) {
    return {std::clamp(centre.x(), box.left(), box.right()), std::clamp(centre.y(), box.top(), box.bottom())};
}

std::optional<LabelLayout::Placement> LabelLayout::place(const QString& name, const QPointF& centre, double radius,
                                                         const QSizeF& size) {
    for (const auto& [n, at] : m_named)
        if (n == name && std::abs(at.x() - centre.x()) < 0.5 && std::abs(at.y() - centre.y()) < 0.5)
            return std::nullopt;
    const QRectF area(QPointF(0, 0), m_area);
    const double w = size.width(), h = size.height(), gap = 2;
    const double x = centre.x(), y = centre.y();
    std::vector<std::pair<QPointF, bool>> tops;  // top-left corner, needs a leader
    // Touching the disc: right and left of it (level, a little higher, a little lower),
    // above and below it.
    const double d0 = radius + gap;
    for (double dy : {-h / 2, -h + 2, -2.0}) tops.push_back({{x + d0, y + dy}, false});
    for (double dy : {-h / 2, -h + 2, -2.0}) tops.push_back({{x - d0 - w, y + dy}, false});
    tops.push_back({{x - w / 2, y - d0 - h}, false});
    tops.push_back({{x - w / 2, y + d0}, false});
    // Then one to three label heights further out, joined to the disc by a leader line.
    for (int ring = 1; ring <= 3; ++ring) {
        const double d = d0 + ring * h;
        const QPointF far[] = {{x + d, y - h / 2},     {x - d - w, y - h / 2}, {x - w / 2, y - d - h},
                               {x - w / 2, y + d},     {x + d, y - d - h},     {x + d, y + d},
                               {x - d - w, y - d - h}, {x - d - w, y + d}};
        for (const QPointF& t : far) tops.push_back({t, true});
    }
    for (const auto& [t, leader] : tops) {
        const QRectF box(t, size);
        if (!area.contains(box)) continue;
        const QRectF spaced = box.adjusted(-1, -1, 1, 1);
        bool free = true;
        for (const QRectF& r : m_taken) free = free && !spaced.intersects(r);
        for (const QRectF& r : m_discs) free = free && !box.intersects(r);
        for (const auto& [a, b] : m_leaders) free = free && !segmentMeets(a, b, spaced);
        if (free && leader) {
            const QPointF end = leaderEnd(box, centre);
            for (const QRectF& r : m_taken) free = free && !segmentMeets(centre, end, r);
        }
        if (!free) continue;
        m_taken.push_back(box);
        if (leader) m_leaders.emplace_back(centre, leaderEnd(box, centre));
        m_named.emplace_back(name, centre);
        return Placement{box, leader};
    }
    return std::nullopt;
}

} // namespace zv::organic
