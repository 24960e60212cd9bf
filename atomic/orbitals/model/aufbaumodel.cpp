#include "atomic/orbitals/model/aufbaumodel.h"
#include "core/elements.h"
#include "core/fieldfile.h"
#include "core/numtext.h"
#include <algorithm>
#include <cmath>

namespace zv::atomic::econf {

namespace {
struct Subshell {
    const char* name;
    int first, last;        // boxes
    int top;                // twips, all boxes of the subshell
    int labelLeft, labelTop;
    int superscript;        // designed left of numelec(k)
};
// Lefts of the boxes of s, p, d and f subshells.
constexpr int kS[] = {1560};
constexpr int kP[] = {2040, 2400, 2760};
constexpr int kD[] = {3120, 3480, 3840, 4200, 4560};
constexpr int kF[] = {4920, 5280, 5640, 6000, 6360, 6720, 7080};

constexpr Subshell kTable[kSubshells] = {
    {"1s", 1, 1, 3960, 1560, 4200, 4410},    {"2s", 2, 2, 3480, 1560, 3720, 4665},
    {"2p", 3, 5, 3120, 2400, 3360, 4905},    {"3s", 6, 6, 2760, 1560, 3000, 5145},
    {"3p", 7, 9, 2400, 2400, 2640, 5370},    {"4s", 10, 10, 2040, 1560, 2280, 5610},
    {"3d", 11, 15, 1920, 3840, 2160, 5865},  {"4p", 16, 18, 1680, 2400, 1920, 6090},
    {"5s", 19, 19, 1440, 1560, 1680, 6330},  {"4d", 20, 24, 1320, 3840, 1560, 6585},
    {"5p", 25, 27, 1080, 2400, 1320, 6825},  {"6s", 28, 28, 840, 1560, 1080, 7050},
    {"4f", 29, 35, 720, 6000, 960, 7290},    {"5d", 36, 40, 600, 3840, 840, 7500},
    {"6p", 41, 43, 480, 2400, 720, 7725},    {"7s", 44, 44, 360, 1560, 600, 7965},
    {"5f", 45, 51, 240, 6000, 480, 8235},    {"6d", 52, 56, 135, 3840, 360, 8445},
};

int subshellOfBox(int b) {
    for (int k = 0; k < kSubshells; ++k)
        if (b >= kTable[k].first && b <= kTable[k].last) return k;
    return -1;
}

struct Range { int from, to, edgeLow, edgeHigh; };
constexpr Range kRows[] = {
    {9, 25, 9, 25},    {28, 44, 28, 44},   {47, 62, 47, 62},   {65, 81, 65, 81},   {84, 100, 84, 100},
    {103, 119, 103, 119}, {121, 137, 122, 138}, {150, 166, 150, 166}, {169, 185, 169, 185},
};
constexpr Range kColumns[] = {
    {8, 29, 8, 28},       {30, 52, 31, 51},     {53, 76, 54, 74},     {77, 99, 77, 97},
    {100, 122, 100, 120}, {123, 144, 123, 143}, {145, 167, 146, 166}, {168, 190, 169, 189},
    {191, 214, 192, 212}, {215, 237, 215, 235}, {238, 259, 238, 258}, {260, 282, 261, 281},
    {283, 305, 284, 304}, {306, 329, 307, 327}, {330, 352, 330, 350}, {353, 374, 353, 373},
    {375, 398, 376, 396}, {399, 421, 399, 419},
    // The two rows below the table: columns 19 to 32.
    {54, 74, 54, 74},     {77, 97, 77, 97},     {100, 120, 100, 120}, {123, 143, 123, 143},
    {147, 167, 146, 166}, {170, 190, 169, 189}, {193, 213, 192, 212}, {216, 236, 215, 235},
    {239, 259, 238, 258}, {262, 282, 261, 281}, {285, 305, 284, 304}, {308, 328, 307, 327},
    {331, 351, 330, 350}, {354, 374, 353, 373},
};

QString charAt(const QString& s, int k) { return k >= 1 && k <= s.size() ? QString(s[k - 1]) : QString(); }
} // namespace

QString subshellName(int k) { return k >= 1 && k <= kSubshells ? QString::fromLatin1(kTable[k - 1].name) : QString(); }
int firstBox(int k) { return kTable[k - 1].first; }
int lastBox(int k) { return kTable[k - 1].last; }
int nameLabelLeft(int k) { return kTable[k - 1].labelLeft; }
int nameLabelTop(int k) { return kTable[k - 1].labelTop; }
int superscriptSlotLeft(int k) { return kTable[k - 1].superscript; }

int boxLeft(int b) {
    const int k = subshellOfBox(b);
    if (k < 0) return 0;
    const int i = b - kTable[k].first;
    switch (kTable[k].last - kTable[k].first + 1) {
    case 1: return kS[0];
    case 3: return kP[i];
    case 5: return kD[i];
    default: return kF[i];
    }
}

int boxTop(int b) {
    if (b == 55 || b == 56) return 120;  // the last two 6d boxes stand a little higher
    const int k = subshellOfBox(b);
    return k < 0 ? 0 : kTable[k].top;
}

int subshellCount(const QString& counts, int k) {
    const QString c = charAt(counts, k);
    if (c.isEmpty()) return 0;
    const QChar ch = c[0];
    if (ch >= QLatin1Char('a') && ch <= QLatin1Char('f')) return 10 + (ch.unicode() - 'a');
    return int(zv::leadingNumber(c));
}

QString superscriptText(const QString& counts, int k) {
    if (subshellCount(counts, k) == 0) return QString();
    const QString c = charAt(counts, k);
    const QChar ch = c[0];
    if (ch >= QLatin1Char('a') && ch <= QLatin1Char('f')) return QString::number(10 + (ch.unicode() - 'a'));
    return c;
}

int boxOccupancy(const QString& boxes, int b) {
    const QString c = charAt(boxes, b);
    return c.isEmpty() ? 0 : int(zv::leadingNumber(c));
}

QString notation(const QString& counts) {
    QString s;
    for (int k = 1; k <= kSubshells; ++k)
        if (subshellCount(counts, k) != 0) s += QStringLiteral("   ") + subshellName(k);
    return s;
}

NotationLayout layoutNotation(const QString& counts, double left, double leftmost, double rightLimit, double gap,
                              const std::function<double(const QString&)>& width) {
    NotationLayout L;
    double x = 0;  // from the row's start
    for (int k = 1; k <= kSubshells; ++k) {
        const QString sup = superscriptText(counts, k);
        if (sup.isEmpty()) continue;
        NotationPlace p;
        p.k = k;
        p.nameLeft = x + gap;
        p.superscriptLeft = p.nameLeft + width(subshellName(k));
        x = p.superscriptLeft + width(sup);
        L.places.push_back(p);
    }
    L.left = std::max(leftmost, std::min(left, rightLimit - x));
    L.right = L.left + x;
    for (NotationPlace& p : L.places) {
        p.nameLeft += L.left;
        p.superscriptLeft += L.left;
    }
    return L;
}

Tables Tables::load() {
    using namespace zv::shell;
    Tables t;
    t.symbol = readTextTable(QStringLiteral("atsym.dt"), kElements, kElements);
    t.group = readValueTable(QStringLiteral("GN.dt"), kElements, kElements);
    t.period = readValueTable(QStringLiteral("period.dt"), kElements, kElements);
    t.name = readTextTable(QStringLiteral("atnames.dt"), kElements, kElements);
    t.counts = readTextTable(QStringLiteral("ECNF.dt"), kElements, kElements);
    t.boxes = readTextTable(QStringLiteral("econf.dt"), kElements, kElements);
    return t;
}

static double numberOf(const QVariant& v) {
    if (v.typeId() == QMetaType::QString) return zv::leadingNumber(v.toString());
    bool ok = false;
    double d = v.toDouble(&ok);
    return ok && std::isfinite(d) ? d : 0.0;
}
double Tables::groupOf(int z) const { return z >= 1 && z < int(group.size()) ? numberOf(group[z]) : 0.0; }
double Tables::periodOf(int z) const { return z >= 1 && z < int(period.size()) ? numberOf(period[z]) : 0.0; }

Cell hitTest(double x, double y) {
    Cell c;
    for (int r = 0; r < 9; ++r) {
        if (y >= kRows[r].from && y <= kRows[r].to) {
            c.row = r + 1;
            c.top = kRows[r].edgeLow;
            c.bottom = kRows[r].edgeHigh;
            break;
        }
    }
    const int from = y < 138 ? 0 : 18, to = y < 138 ? 18 : 32;
    for (int i = from; i < to; ++i) {
        if (x >= kColumns[i].from && x <= kColumns[i].to) {
            c.column = i + 1;
            c.left = kColumns[i].edgeLow;
            c.right = kColumns[i].edgeHigh;
            break;
        }
    }
    return c;
}

bool cellValid(int row, int column) {
    switch (row) {
    case 1: return column == 1 || column == 17 || column == 18;
    case 2: case 3: return column == 1 || column == 2 || (column >= 13 && column <= 18);
    case 4: case 5: case 6: return column >= 1 && column <= 18;
    case 7: return column >= 1 && column <= 3;
    case 8: case 9: return column >= 19 && column <= 32;
    default: return false;
    }
}

std::pair<int, int> rowCandidates(int row, int column) {
    switch (row) {
    case 1: return {1, 2};
    case 2: return {3, 10};
    case 3: return {11, 18};
    case 4: return {19, 36};
    case 5: return {37, 54};
    case 6: return column < 4 ? std::pair{51, 57} : std::pair{71, 86};
    case 7: return {87, 89};
    case 8: return {58, 71};
    case 9: return {90, 103};
    default: return {1, 0};
    }
}

int elementAt(const Tables& t, int row, int column) {
    if (row == 7 && column > 3) return 0;
    if (!cellValid(row, column)) return 0;
    if (row == 1 && column == 17) return 1;
    auto [first, last] = rowCandidates(row, column);
    int found = 0;
    for (int n = first; n <= last; ++n)
        if (t.groupOf(n) == column) found = n;  // with consistent data exactly one matches
    return found;
}

bool symbolPlace(const Tables& t, int z, double& x, double& y) {
    if (z < 1 || z > 103) return false;
    const double g = t.groupOf(z);
    if ((z >= 58 && z <= 71) || (z >= 90 && z <= 103)) {
        x = 22.8 * (g - 19) + 58;
        y = z <= 71 ? 154 : 170;
        return true;
    }
    const int len = z < int(t.symbol.size()) ? int(t.symbol[z].size()) : 0;
    x = 23 * (g - 1) + (len == 1 ? 13 : 12);
    y = 18.4 * (t.periodOf(z) - 1) + 12;
    return true;
}

} // namespace zv::atomic::econf
