#include "shell/periodic/table/model/plotmodel.h"
#include "core/elements.h"
#include "core/numtext.h"
#include "core/singleprecision.h"
#include <cmath>

namespace zv::periodic {

using shell::kNotAvailable;

namespace {
constexpr Ticks kAtomicTicks{27, 10};

const std::vector<float>& propertyByIndex(const ElementData& d, int index) {
    switch (index) {
    case 2: return d.meltingPoint;
    case 3: return d.boilingPoint;
    case 4: return d.electronAffinity;
    case 5: return d.electronegativity;
    case 6: return d.ionizationEnergy;
    case 7: return d.covalentRadius;
    case 8: return d.ionicRadius;
    default: return d.isotopeCount;   // 11
    }
}

std::vector<float> densities(const ElementData& d) {
    std::vector<float> v(ElementData::kArraySize + 1, 0.0f);
    for (int k = 1; k <= ElementData::kLast; ++k) {
        const double x = leadingNumber(d.densityText[k]);
        v[k] = finiteAsSingle(x) ? float(x) : 0.0f;  // the load refuses a table with such a text
    }
    return v;
}

std::vector<float> copyOf(const std::vector<float>& table) {
    std::vector<float> v(ElementData::kArraySize + 1, 0.0f);
    for (int k = 1; k <= ElementData::kLast && k < int(table.size()); ++k) v[k] = table[k];
    return v;
}

// The vertical axis's end texts and the values they name.
void setVerticalEnds(PlotDrawing& p, const QString& minLabel, const QString& maxLabel) {
    p.Label23 = minLabel;
    p.Label10 = maxLabel;
    p.Label23At = leadingNumber(minLabel);
    p.Label10At = leadingNumber(maxLabel);
}

// Whether element n has a value: one the table shows (1 to 105) that its table does not mark
// missing (-10). Entry 0 and the entries above the last element hold 0, which no table item
// put there.
bool held(const std::vector<float>& v, int n) {
    return n >= 1 && n <= ElementData::kLast && n < int(v.size()) && v[n] != kNotAvailable;
}
float at(const std::vector<float>& v, int n) { return n >= 0 && n < int(v.size()) ? v[n] : 0.0f; }
} // namespace

namespace {
// One row a property, in the menus' order: its item of "Atomic Number Graphs"; its Index in
// the two slice menus (0 for the atomic weight, which has no slice plots); the top of its
// vertical axis and the axis's end texts; its title, and the atomic-number plot's own where
// that menu names the property otherwise; the ticks of its atomic-number plot; the codes of
// its plots against period and against group, and the ticks only the plots against group
// draw. The density plot against period also runs below its axis (its code 2, plotVsPeriod).
// Each top holds every value its table ships, so that each stands at its height inside the
// frame (the plot tests check them all against the shipped tables).
struct PropertyRow {
    AtomicItem item;
    int index;
    double yMax;
    const char *minLabel, *maxLabel, *title, *atomicTitle;
    std::optional<Ticks> atomicTicks;
    int periodCode, groupCode;
    std::optional<Ticks> groupTicks;
};
constexpr std::nullopt_t kNone = std::nullopt;
const PropertyRow kPropertyRows[] = {
    {AtomicItem::Atwgt, 0, 270, "0", "265", "Atomic Weight", nullptr, kAtomicTicks, 0, 0, kNone},
    {AtomicItem::Density, 1, 25, "0 g/mL", "25 g/mL", "Density", nullptr, kNone, 2, 8, Ticks{2.5, 1}},
    {AtomicItem::MeltPoint, 2, 4200, "0 K", "4200 K", "Melting Point", nullptr, kNone, 5, 9, Ticks{500, 1}},
    {AtomicItem::boilpoint, 3, 5900, "0", "5900", "Boiling Point", nullptr, kNone, 10, 19, kNone},
    {AtomicItem::Ea, 4, 370, "0", "370", "Electron Affinity", nullptr, kNone, 11, 20, kNone},
    {AtomicItem::electroneg, 5, 5, "0", "5", "Electronegativity", nullptr, kNone, 12, 21, kNone},
    {AtomicItem::IE, 6, 2400, "0", "2400", "Ionization Energy", nullptr, kNone, 13, 22, kNone},
    // A round top above the table's largest radius, francium's 260 pm (caesium's is 244), so
    // that both peaks stand inside the frame.
    {AtomicItem::covradii, 7, 280, "0", "280", "Covalent Radii", nullptr, kNone, 14, 23, kNone},
    {AtomicItem::ionicradii, 8, 240, "0", "240", "Ionic Radii", nullptr, kAtomicTicks, 15, 24, kNone},
    {AtomicItem::isotopes, 11, 12, "0", "12", "Number of Isotopes", "# of Isotopes", kAtomicTicks, 18, 28, kNone},
};

std::optional<SliceSetup> sliceSetup(int index, bool againstGroup) {
    for (const PropertyRow& r : kPropertyRows)
        if (r.index != 0 && r.index == index)
            return SliceSetup{againstGroup ? r.groupCode : r.periodCode, r.yMax, QString::fromLatin1(r.minLabel),
                              QString::fromLatin1(r.maxLabel), QString::fromLatin1(r.title),
                              againstGroup ? r.groupTicks : std::nullopt};
    return std::nullopt;
}
} // namespace

AtomicSetup atomicSetup(AtomicItem item) {
    for (const PropertyRow& r : kPropertyRows)
        if (r.item == item)
            return {QString::fromLatin1(r.atomicTitle ? r.atomicTitle : r.title), QString::fromLatin1(r.minLabel),
                    QString::fromLatin1(r.maxLabel), r.yMax, r.atomicTicks};
    return {};
}

const std::vector<int>& sliceIndexes() {
    static const std::vector<int> indexes = [] {
        std::vector<int> v;
        for (const PropertyRow& r : kPropertyRows)
            if (r.index != 0) v.push_back(r.index);
        return v;
    }();
    return indexes;
}

std::optional<SliceSetup> periodPlotSetup(int index) { return sliceSetup(index, false); }

std::optional<SliceSetup> groupPlotSetup(int index) { return sliceSetup(index, true); }

std::vector<float> atomicValues(const ElementData& d, AtomicItem item) {
    switch (item) {
    case AtomicItem::Atwgt: return copyOf(d.atomicWeight);
    case AtomicItem::Density: return densities(d);
    case AtomicItem::MeltPoint: return copyOf(d.meltingPoint);
    case AtomicItem::boilpoint: return copyOf(d.boilingPoint);
    case AtomicItem::Ea: return copyOf(d.electronAffinity);
    case AtomicItem::electroneg: return copyOf(d.electronegativity);
    case AtomicItem::IE: return copyOf(d.ionizationEnergy);
    case AtomicItem::covradii: return copyOf(d.covalentRadius);
    case AtomicItem::ionicradii: return copyOf(d.ionicRadius);
    case AtomicItem::isotopes: return copyOf(d.isotopeCount);
    }
    return copyOf({});
}

std::vector<float> sliceValues(const ElementData& d, int index) {
    if (index == 1) return densities(d);
    return copyOf(propertyByIndex(d, index));
}

PlotDrawing plotVsAtomicNumber(const std::vector<float>& values, const AtomicSetup& setup) {
    PlotDrawing p;
    p.left = 0;
    p.right = 105;
    p.top = setup.yMax;
    p.bottom = 0;
    p.yTitle = setup.title;
    p.xTitle = QStringLiteral("Atomic Number");
    p.Label24 = QStringLiteral("1");
    p.Label25 = QStringLiteral("104");
    setVerticalEnds(p, setup.minLabel, setup.maxLabel);
    p.Label24At = 1;
    p.Label25At = 104;
    // A line from each value to the next; a missing value breaks the curve, and a value with
    // none on either side stands alone. No element past the last has a value to draw.
    for (int n = 1; n <= ElementData::kLast; ++n) {
        if (!held(values, n)) continue;
        const double y = at(values, n);
        if (held(values, n - 1)) p.lines.push_back({double(n - 1), at(values, n - 1), double(n), y});
        else if (!held(values, n + 1)) p.lonePoints.push_back({double(n), y});
    }
    return p;
}

PlotDrawing plotVsPeriod(const std::vector<float>& values, const ElementData& d, int group, const SliceSetup& setup) {
    PlotDrawing p;
    p.left = 0;
    p.right = 8;
    p.top = setup.yMax;
    p.bottom = setup.code == 2 ? -1 : 0;   // the density plot leaves room below its axis
    p.yTitle = setup.title;
    p.xTitle = QStringLiteral("Period");
    for (int period = 1; period <= 7; ++period) p.xNumbers.push_back({double(period), QString::number(period)});
    setVerticalEnds(p, setup.minLabel, setup.maxLabel);
    // Missing elements are left out; the line through the points joins their neighbours.
    for (int n = 1; n <= ElementData::kLast; ++n)
        if (held(values, n) && d.groupNumber[n] == float(group)) p.points.push_back({double(d.periodNumber[n]), at(values, n)});
    // A group with one value has no line to run through it: that value stands alone.
    if (p.points.size() == 1) p.lonePoints.swap(p.points);
    return p;
}

PlotDrawing plotVsGroup(const std::vector<float>& values, const ElementData& d, int period, const SliceSetup& setup) {
    PlotDrawing p;
    if (period == 7) {
        p.refused = true;
        return p;
    }
    p.left = 0;
    p.right = 19;
    p.top = setup.yMax;
    p.bottom = 0;
    p.yTitle = setup.title;
    p.xTitle = QStringLiteral("Group");
    // Every second group, evenly: a number under every group would crowd the axis, and
    // an uneven choice reads like a misprint. The row ends at the noble gases.
    for (int group = 2; group <= 18; group += 2) p.xNumbers.push_back({double(group), QString::number(group)});
    setVerticalEnds(p, setup.minLabel, setup.maxLabel);
    // The elements the line runs through, in its order: period 6 runs through caesium,
    // barium and lanthanum, then hafnium to radon (cerium to lutetium stand below).
    std::vector<int> line;
    if (period == 6) {
        line = {55, 56, 57};
        for (int n = 72; n <= 86; ++n) line.push_back(n);
    } else {
        for (int n = rowFirst(period); n <= rowLast(period); ++n) line.push_back(n);
    }
    const auto& g = d.groupNumber;
    // A line from each element back to the one before it. A value marked missing is left
    // out: the line to or from it is not drawn, so the curve breaks there instead of
    // dropping below the axis. Period 6's lines from hafnium on end a group back from their
    // element, lanthanum's place for hafnium's.
    for (size_t i = 1; i < line.size(); ++i) {
        const int n = line[i], before = line[i - 1];
        if (!held(values, n) || !held(values, before)) continue;
        const double back = period == 6 && n >= 72 ? g[n] - 1 : g[before];
        p.lines.push_back({g[n], at(values, n), back, at(values, before)});
    }
    // A value whose neighbours on the line both have none stands alone, where the plot's
    // range reaches it: the rows below the table stand at groups 19 to 32, at or past the
    // right edge, where their lines are cut off too.
    for (size_t i = 0; i < line.size(); ++i) {
        const int n = line[i];
        const bool joined = (i > 0 && held(values, line[i - 1])) || (i + 1 < line.size() && held(values, line[i + 1]));
        if (held(values, n) && !joined && g[n] >= p.left && g[n] <= p.right) p.lonePoints.push_back({g[n], at(values, n)});
    }
    p.noCorrelation = period == 8 || period == 9;
    return p;
}

TickPlaces tickPlaces(const Ticks& t, double yMax, double tickXLimit) {
    TickPlaces p;
    const long long ys = roundHalfEvenInt(t.yStep), xs = roundHalfEvenInt(t.xStep);
    if (ys > 0)
        for (long long y = 1; y <= yMax; y += ys) p.up.push_back(double(y));
    if (xs > 0)
        for (long long x = 1; x <= tickXLimit; x += xs) p.across.push_back(double(x));
    return p;
}

bool PlotMemory::beginSlicePlot(int code) {
    const bool clear = !lastPlotCode || *lastPlotCode != code;
    lastPlotCode = code;
    return clear;
}

} // namespace zv::periodic
