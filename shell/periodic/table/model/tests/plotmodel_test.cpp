// The property plots' model: value series, scales, axis texts, ticks and the rule that
// decides when a period or group plot clears the area.
#include "shell/periodic/table/model/plotmodel.h"
#include "shell/periodic/table/model/tests/realdata.h"
#include <gtest/gtest.h>
#include <algorithm>

using namespace zv::periodic;
using table_tests::realData;

namespace {
std::vector<float> constant(float v) {
    std::vector<float> x(ElementData::kArraySize + 1, 0.0f);
    for (int k = 1; k <= ElementData::kLast; ++k) x[k] = v;
    return x;
}
bool anyBelowAxis(const PlotDrawing& p) {
    for (const Segment& s : p.lines)
        if (s.y1 < 0 || s.y2 < 0) return true;
    for (const Point& c : p.points)
        if (c.y < 0) return true;
    return false;
}
} // namespace

TEST(PlotValues, SeriesAreCopiedFromTheTablesAndDensityIsItsLeadingNumber) {
    const ElementData& d = realData();
    const auto w = atomicValues(d, AtomicItem::Atwgt);
    ASSERT_EQ(w.size(), 111u);
    EXPECT_FLOAT_EQ(w[26], 55.845f);
    EXPECT_EQ(w[0], 0.0f);
    EXPECT_FLOAT_EQ(w[105], 268.0f);   // dubnium, the last element the table shows
    EXPECT_EQ(w[106], 0.0f);
    const auto dens = atomicValues(d, AtomicItem::Density);
    EXPECT_FLOAT_EQ(dens[26], 7.874f);
    EXPECT_FLOAT_EQ(dens[2], 0.0001785f);
    EXPECT_EQ(dens[85], -10.0f);   // "-10" stays the mark of a missing value
    EXPECT_EQ(dens[105], -10.0f);
    EXPECT_EQ(sliceValues(d, 1), dens);
    EXPECT_EQ(sliceValues(d, 5), atomicValues(d, AtomicItem::electroneg));
    EXPECT_EQ(sliceValues(d, 11), atomicValues(d, AtomicItem::isotopes));
    EXPECT_FLOAT_EQ(sliceValues(d, 6)[2], 2372.3f);
    EXPECT_FLOAT_EQ(sliceValues(d, 2)[26], 1811.0f);
    EXPECT_FLOAT_EQ(atomicValues(d, AtomicItem::Ea)[90], 58.6f);   // thorium's measured value
    EXPECT_EQ(atomicValues(d, AtomicItem::Ea)[87], -10.0f);
}

TEST(PlotSetups, AxisTextsAndTopsOfThePlots) {
    const AtomicSetup w = atomicSetup(AtomicItem::Atwgt);
    EXPECT_EQ(w.title, "Atomic Weight");
    EXPECT_EQ(w.maxLabel, "265");
    EXPECT_EQ(w.yMax, 270);
    ASSERT_TRUE(w.ticks);
    EXPECT_EQ(atomicSetup(AtomicItem::Density).maxLabel, "25 g/mL");
    EXPECT_EQ(atomicSetup(AtomicItem::MeltPoint).minLabel, "0 K");
    EXPECT_EQ(atomicSetup(AtomicItem::isotopes).title, "# of Isotopes");
    EXPECT_FALSE(atomicSetup(AtomicItem::IE).ticks);
    EXPECT_TRUE(atomicSetup(AtomicItem::ionicradii).ticks);
    // The covalent radii reach francium's 260 pm: every plot of them runs to a round 280,
    // its top label the top.
    EXPECT_EQ(atomicSetup(AtomicItem::covradii).yMax, 280);
    EXPECT_EQ(atomicSetup(AtomicItem::covradii).maxLabel, "280");
    for (const auto& setup : {periodPlotSetup(7), groupPlotSetup(7)}) {
        EXPECT_EQ(setup->yMax, 280);
        EXPECT_EQ(setup->maxLabel, "280");
    }

    const auto dp = periodPlotSetup(1);
    ASSERT_TRUE(dp);
    EXPECT_EQ(dp->code, 2);
    EXPECT_EQ(dp->maxLabel, "25 g/mL");
    const auto dg = groupPlotSetup(1);
    ASSERT_TRUE(dg);
    EXPECT_EQ(dg->code, 8);
    EXPECT_EQ(dg->minLabel, "0 g/mL");
    EXPECT_TRUE(dg->ticks);
    EXPECT_EQ(periodPlotSetup(2)->title, "Melting Point");
    // A property is spelt one way in both kinds of plot and in the panel's menus.
    for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 11})
        EXPECT_EQ(groupPlotSetup(i)->title, periodPlotSetup(i)->title) << i;
    // Every plot kind and property has its own code.
    std::vector<int> codes;
    for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 11}) {
        codes.push_back(periodPlotSetup(i)->code);
        codes.push_back(groupPlotSetup(i)->code);
    }
    std::sort(codes.begin(), codes.end());
    EXPECT_EQ(std::adjacent_find(codes.begin(), codes.end()), codes.end());
    for (int i : {0, 9, 10, 12, -1}) {
        EXPECT_FALSE(periodPlotSetup(i)) << i;
        EXPECT_FALSE(groupPlotSetup(i)) << i;
    }
}

// Every axis end of every plot is written one way: the number, and its unit after a blank
// in the same spelling at both ends ("0 g/mL" and "25 g/mL", "0 K" and "4200 K").
TEST(PlotSetups, AxisEndsWriteTheirUnitOneWay) {
    struct Ends { QString plot, min, max; };
    std::vector<Ends> all;
    for (AtomicItem item : {AtomicItem::Atwgt, AtomicItem::Density, AtomicItem::MeltPoint, AtomicItem::boilpoint,
                            AtomicItem::Ea, AtomicItem::electroneg, AtomicItem::IE, AtomicItem::covradii,
                            AtomicItem::ionicradii, AtomicItem::isotopes}) {
        const AtomicSetup a = atomicSetup(item);
        all.push_back({QStringLiteral("vs atomic number: ") + a.title, a.minLabel, a.maxLabel});
    }
    for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 11}) {
        all.push_back({QStringLiteral("vs period: ") + periodPlotSetup(i)->title, periodPlotSetup(i)->minLabel,
                       periodPlotSetup(i)->maxLabel});
        all.push_back({QStringLiteral("vs group: ") + groupPlotSetup(i)->title, groupPlotSetup(i)->minLabel,
                       groupPlotSetup(i)->maxLabel});
    }
    const auto unit = [](const QString& end) { return end.section(QLatin1Char(' '), 1); };
    const auto number = [](const QString& end) { return end.section(QLatin1Char(' '), 0, 0); };
    for (const Ends& e : all) {
        SCOPED_TRACE(e.plot.toStdString() + ": " + e.min.toStdString() + " / " + e.max.toStdString());
        for (const QString& end : {e.min, e.max}) {
            bool isNumber = false;
            number(end).toDouble(&isNumber);
            EXPECT_TRUE(isNumber);  // a unit stands after a blank, never joined to the number
        }
        EXPECT_EQ(unit(e.min), unit(e.max));
    }
    EXPECT_EQ(unit(atomicSetup(AtomicItem::Density).maxLabel), QStringLiteral("g/mL"));
    EXPECT_EQ(unit(groupPlotSetup(2)->maxLabel), QStringLiteral("K"));
}

// Each end number stands at the value it reads, not at the plot's edge: the atomic
// weight's "265" under the top of 270, "104" at element 104 of a scale that runs to 105,
// the density's "0 g/mL" at 0 of a scale that runs down to -1.
TEST(PlotEnds, EachEndNumberStandsAtTheValueItReads) {
    const ElementData& d = realData();
    struct Case { const char* plot; PlotDrawing p; double min, max, first, last; };
    const Case cases[] = {
        {"atomic weight", plotVsAtomicNumber(atomicValues(d, AtomicItem::Atwgt), atomicSetup(AtomicItem::Atwgt)), 0,
         265, 1, 104},
        {"density", plotVsAtomicNumber(atomicValues(d, AtomicItem::Density), atomicSetup(AtomicItem::Density)), 0, 25,
         1, 104},
        {"density vs period", plotVsPeriod(sliceValues(d, 1), d, 14, *periodPlotSetup(1)), 0, 25, 0, 0},
        {"melting point vs group", plotVsGroup(sliceValues(d, 2), d, 3, *groupPlotSetup(2)), 0, 4200, 0, 0},
        {"isotopes vs group", plotVsGroup(sliceValues(d, 11), d, 4, *groupPlotSetup(11)), 0, 12, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plot);
        EXPECT_EQ(c.p.Label23At, c.min);
        EXPECT_EQ(c.p.Label10At, c.max);
        EXPECT_EQ(c.p.Label24At, c.first);
        EXPECT_EQ(c.p.Label25At, c.last);
        EXPECT_LE(c.p.Label10At, c.p.top);
        EXPECT_GE(c.p.Label23At, c.p.bottom);
    }
}

namespace {
// Every value a plot draws: the ends of its lines, its points and its lone points.
std::vector<Point> drawnValues(const PlotDrawing& p) {
    std::vector<Point> v = p.points;
    v.insert(v.end(), p.lonePoints.begin(), p.lonePoints.end());
    for (const Segment& s : p.lines) {
        v.push_back({s.x1, s.y1});
        v.push_back({s.x2, s.y2});
    }
    return v;
}
const AtomicItem kAtomicItems[] = {AtomicItem::Atwgt, AtomicItem::Density, AtomicItem::MeltPoint, AtomicItem::boilpoint,
                                   AtomicItem::Ea, AtomicItem::electroneg, AtomicItem::IE, AtomicItem::covradii,
                                   AtomicItem::ionicradii, AtomicItem::isotopes};
} // namespace

// Each plot's range holds every value the shipped tables give its property, so that each
// stands at its height inside the frame, none run flat along the top or shown only as the
// kit's triangle beyond it (caesium's 244 and francium's 260 pm covalent radii): every held
// value of every table, against every plot kind's range, and every value every plot draws,
// for every group and period a student can pick. A top label other than the top stands
// below it (the atomic weight's "265" under 270, dubnium's 268 between).
TEST(PlotRanges, EveryShippedValueStandsBetweenItsPlotsBottomAndTop) {
    const ElementData& d = realData();
    // Every held value of the table within the plot's range, and the top label no higher.
    const auto holdsTable = [](const std::vector<float>& v, const PlotDrawing& p, const std::string& plot) {
        for (int n = 1; n <= ElementData::kLast; ++n) {
            if (v[n] == -10.0f) continue;
            EXPECT_LE(v[n], p.top) << plot << ", element " << n;
            EXPECT_GE(v[n], p.bottom) << plot << ", element " << n;
        }
        EXPECT_LE(p.Label10At, p.top) << plot;
    };
    // Every value the plot draws within its range.
    const auto drawsInRange = [](const PlotDrawing& p, const std::string& plot) {
        for (const Point& c : drawnValues(p)) {
            EXPECT_LE(c.y, p.top) << plot << ": " << c.x << ", " << c.y;
            EXPECT_GE(c.y, p.bottom) << plot << ": " << c.x << ", " << c.y;
        }
    };
    for (AtomicItem item : kAtomicItems) {
        const std::vector<float> v = atomicValues(d, item);
        const PlotDrawing p = plotVsAtomicNumber(v, atomicSetup(item));
        const std::string name = "vs atomic number: " + p.yTitle.toStdString();
        holdsTable(v, p, name);
        drawsInRange(p, name);
    }
    for (int index : sliceIndexes()) {
        const std::vector<float> v = sliceValues(d, index);
        const std::string title = periodPlotSetup(index)->title.toStdString();
        holdsTable(v, plotVsPeriod(v, d, 1, *periodPlotSetup(index)), "vs period: " + title);
        holdsTable(v, plotVsGroup(v, d, 1, *groupPlotSetup(index)), "vs group: " + title);
        for (int group = 0; group <= 32; ++group) {
            const PlotDrawing p = plotVsPeriod(v, d, group, *periodPlotSetup(index));
            drawsInRange(p, "vs period: " + p.yTitle.toStdString() + ", group " + std::to_string(group));
        }
        for (int period = 0; period <= 9; ++period) {
            const PlotDrawing p = plotVsGroup(v, d, period, *groupPlotSetup(index));
            drawsInRange(p, "vs group: " + p.yTitle.toStdString() + ", period " + std::to_string(period));
        }
    }
}

// The two slice menus offer the same properties in one order, each titled alike in both
// kinds of plot.
TEST(PlotSetups, BothSliceMenusOfferTheSameProperties) {
    EXPECT_EQ(sliceIndexes(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 11}));
    const char* titles[] = {"Density", "Melting Point", "Boiling Point", "Electron Affinity", "Electronegativity",
                            "Ionization Energy", "Covalent Radii", "Ionic Radii", "Number of Isotopes"};
    for (size_t k = 0; k < sliceIndexes().size(); ++k) {
        EXPECT_EQ(periodPlotSetup(sliceIndexes()[k])->title, titles[k]);
        EXPECT_EQ(groupPlotSetup(sliceIndexes()[k])->title, titles[k]);
    }
    // Only the density and melting-point plots against group draw ticks.
    for (int i : sliceIndexes()) {
        EXPECT_FALSE(periodPlotSetup(i)->ticks) << i;
        EXPECT_EQ(bool(groupPlotSetup(i)->ticks), i == 1 || i == 2) << i;
    }
}

TEST(PlotTicks, AtomicWeightTicksAndTheHorizontalLimit) {
    const Ticks t = *atomicSetup(AtomicItem::Atwgt).ticks;
    auto p = tickPlaces(t, 270, 0);
    EXPECT_EQ(p.up, (std::vector<double>{1, 28, 55, 82, 109, 136, 163, 190, 217, 244}));
    EXPECT_TRUE(p.across.empty());
    // After a plot with ticks of its own the horizontal ticks reach 18: at 1 and 11.
    p = tickPlaces(t, 270, 18);
    EXPECT_EQ(p.up.size(), 10u);
    EXPECT_EQ(p.across, (std::vector<double>{1, 11}));
}

TEST(PlotTicks, DensityAgainstGroupStepsAreRoundedHalfToEven) {
    const Ticks t = *groupPlotSetup(1)->ticks;
    const auto p = tickPlaces(t, 25, 18);
    EXPECT_EQ(p.up, (std::vector<double>{1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25}));  // 2.5 taken as 2
    ASSERT_EQ(p.across.size(), 18u);
    EXPECT_EQ(p.across.front(), 1);
    EXPECT_EQ(p.across.back(), 18);
    const auto m = tickPlaces(*groupPlotSetup(2)->ticks, 4200, 18);
    ASSERT_GE(m.up.size(), 9u);
    EXPECT_EQ(m.up[8], 4001);  // every 500 from 1
    EXPECT_EQ(m.across.front(), 1);
    const auto none = tickPlaces({0.4, 0.2}, 10, 18);  // steps of 0 draw nothing
    EXPECT_TRUE(none.up.empty() && none.across.empty());
}

TEST(PlotVsAtomicNumber, AMissingValueBreaksTheCurve) {
    auto v = constant(5.0f);
    v[3] = -10.0f;
    const PlotDrawing p = plotVsAtomicNumber(v, atomicSetup(AtomicItem::electroneg));
    EXPECT_EQ(p.left, 0);
    EXPECT_EQ(p.right, 105);
    EXPECT_EQ(p.top, 5);
    EXPECT_EQ(p.bottom, 0);
    EXPECT_EQ(p.xTitle, "Atomic Number");
    EXPECT_EQ(p.Label24, "1");
    EXPECT_TRUE(p.xNumbers.empty());
    EXPECT_EQ(p.Label25, "104");
    EXPECT_EQ(p.Label10, "5");
    // 1-2, then 4-5 to 104-105: the line into 3 and out of it left out. Entries 106 to 110
    // hold the copy's 0, no value: nothing runs along 0 past element 105.
    ASSERT_EQ(p.lines.size(), 102u);
    EXPECT_EQ(p.lines[0], (Segment{1, 5, 2, 5}));
    EXPECT_EQ(p.lines[1], (Segment{4, 5, 5, 5}));
    EXPECT_EQ(p.lines.back(), (Segment{104, 5, 105, 5}));
    EXPECT_TRUE(p.lonePoints.empty());   // 2 and 4 each have a neighbour
    EXPECT_FALSE(anyBelowAxis(p));
}

// A value whose neighbours both have none is a point of its own; every value is drawn, by a
// line or as a point, and nothing where no value is held.
TEST(PlotVsAtomicNumber, ALoneValueIsAPointAndNoValueIsDrawnAtZero) {
    struct Case { const char* name; std::vector<std::pair<int, float>> given; std::vector<Segment> lines; std::vector<Point> alone; };
    const Case cases[] = {
        // Hydrogen with a value and helium without: hydrogen alone.
        {"hydrogen alone", {{1, 2.2f}}, {}, {{1, 2.2f}}},
        // Two values with a gap of one between: two points, no line across the gap.
        {"two apart", {{62, 1.17f}, {64, 1.2f}}, {}, {{62, 1.17f}, {64, 1.2f}}},
        // A run of three: two lines, no point.
        {"a run", {{66, 1.22f}, {67, 1.23f}, {68, 1.24f}}, {{66, 1.22f, 67, 1.23f}, {67, 1.23f, 68, 1.24f}}, {}},
        // The last element alone: a point at 105; 106 (the copy's 0) is no neighbour.
        {"the last element", {{105, 268}}, {}, {{105, 268}}},
        // A held 0 is a value (helium's electron affinity): drawn at 0 like any other.
        {"a measured zero", {{1, 72.8f}, {2, 0}}, {{1, 72.8f, 2, 0}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<float> v = constant(-10.0f);   // no element with a value but those given
        for (const auto& [n, value] : c.given) v[size_t(n)] = value;
        const PlotDrawing p = plotVsAtomicNumber(v, atomicSetup(AtomicItem::electroneg));
        EXPECT_EQ(p.lines, c.lines);
        EXPECT_EQ(p.lonePoints, c.alone);
    }
    // Nothing at all where no entry holds a value: the copy's zeros at 0 and 106 to 110 too.
    const PlotDrawing none = plotVsAtomicNumber(constant(-10.0f), atomicSetup(AtomicItem::Ea));
    EXPECT_TRUE(none.lines.empty());
    EXPECT_TRUE(none.lonePoints.empty());
}

// The shipped tables: each plot's points standing alone, read off the tables (an element is
// alone where both neighbours read -10), and where each plot's last value stands. The tables
// hold an item for every element to 105, so electron affinity past 86, electronegativity past
// 100 and element 105 of most tables are the -10 of a value not known: nothing is drawn there,
// no stroke along 0.
TEST(PlotVsAtomicNumber, EveryKnownValueOfTheShippedTablesIsDrawn) {
    const ElementData& d = realData();
    struct Case { AtomicItem item; std::vector<Point> alone; double last; };
    const Case cases[] = {
        {AtomicItem::Atwgt, {}, 105},                                         // dubnium 268
        {AtomicItem::Density, {{86, 0.00973f}}, 99},                          // radon between -10s
        {AtomicItem::MeltPoint, {{1, 13.99f}, {86, 202}}, 99},                // helium does not freeze
        {AtomicItem::boilpoint, {{86, 211.45f}, {90, 5061}, {92, 4404}}, 92},
        {AtomicItem::Ea, {{90, 58.6f}, {92, 30.4f}}, 92},                     // thorium, uranium
        {AtomicItem::electroneg, {{1, 2.2f}, {62, 1.17f}, {64, 1.2f}}, 94},   // H, Sm, Gd
        {AtomicItem::IE, {}, 103},
        {AtomicItem::covradii, {}, 96},
        {AtomicItem::ionicradii, {{102, 110}}, 102},                          // No2+
        {AtomicItem::isotopes, {}, 92},
    };
    for (const Case& c : cases) {
        const PlotDrawing p = plotVsAtomicNumber(atomicValues(d, c.item), atomicSetup(c.item));
        SCOPED_TRACE(p.yTitle.toStdString());
        EXPECT_EQ(p.lonePoints, c.alone);
        double last = 0;
        for (const Segment& s : p.lines) last = std::max({last, s.x1, s.x2});
        for (const Point& q : p.lonePoints) last = std::max(last, q.x);
        EXPECT_EQ(last, c.last);
        EXPECT_FALSE(anyBelowAxis(p));
    }
    // The lanthanides' electronegativities: lanthanum to neodymium joined, promethium missing,
    // samarium and gadolinium alone, dysprosium to thulium joined, ytterbium missing,
    // lutetium joined to hafnium.
    const PlotDrawing en = plotVsAtomicNumber(atomicValues(d, AtomicItem::electroneg), atomicSetup(AtomicItem::electroneg));
    std::vector<std::pair<double, double>> joined;
    for (const Segment& s : en.lines)
        if (s.x2 >= 57 && s.x2 <= 72) joined.emplace_back(s.x1, s.x2);
    EXPECT_EQ(joined, (std::vector<std::pair<double, double>>{
                          {56, 57}, {57, 58}, {58, 59}, {59, 60}, {66, 67}, {67, 68}, {68, 69}, {71, 72}}));
}

// Every value the shipped tables hold stands on its plot, for every plot kind, group and
// period: at the end of a line, or as a lone point of its own at its own place. Two lone
// values near each other (samarium's and gadolinium's electronegativities, two elements
// apart) are two lone points, never one standing for both.
TEST(PlotLoneValues, EveryHeldValueIsOnALineOrALonePointOfItsOwn) {
    const ElementData& d = realData();
    const auto onLine = [](const PlotDrawing& p, Point c) {
        return std::any_of(p.lines.begin(), p.lines.end(), [&](const Segment& s) {
            return (Point{s.x1, s.y1} == c) || (Point{s.x2, s.y2} == c);
        });
    };
    const auto alone = [](const PlotDrawing& p, Point c) {
        return std::count(p.lonePoints.begin(), p.lonePoints.end(), c) == 1;
    };
    // Each value once: on a line, among the series' points or as a lone point, not two of them.
    const auto check = [&](const PlotDrawing& p, Point c, const std::string& plot) {
        const bool inSeries = std::count(p.points.begin(), p.points.end(), c) == 1;
        EXPECT_EQ(int(onLine(p, c) || inSeries) + int(alone(p, c)), 1) << plot << ": " << c.x << ", " << c.y;
    };
    for (AtomicItem item : kAtomicItems) {
        const std::vector<float> v = atomicValues(d, item);
        const PlotDrawing p = plotVsAtomicNumber(v, atomicSetup(item));
        for (int n = 1; n <= ElementData::kLast; ++n)
            if (v[n] != -10.0f) check(p, {double(n), v[n]}, "vs atomic number: " + p.yTitle.toStdString());
    }
    for (int index : sliceIndexes()) {
        const std::vector<float> v = sliceValues(d, index);
        for (int group = 1; group <= 32; ++group) {
            const PlotDrawing p = plotVsPeriod(v, d, group, *periodPlotSetup(index));
            const std::string name = "vs period: " + p.yTitle.toStdString() + ", group " + std::to_string(group);
            for (int n = 1; n <= ElementData::kLast; ++n)
                if (v[n] != -10.0f && d.groupNumber[n] == float(group)) check(p, {double(d.periodNumber[n]), v[n]}, name);
            // A group of one value is that lone point; one of more is a series.
            EXPECT_TRUE(p.lonePoints.empty() || p.points.empty()) << name;
            EXPECT_NE(p.points.size(), 1u) << name;
        }
        for (int period : {1, 2, 3, 4, 5, 6, 8, 9}) {
            const PlotDrawing p = plotVsGroup(v, d, period, *groupPlotSetup(index));
            const std::string name = "vs group: " + p.yTitle.toStdString() + ", period " + std::to_string(period);
            for (int n = 1; n <= ElementData::kLast; ++n) {
                const bool onThisLine = d.periodNumber[n] == period && !(period == 6 && n >= 58 && n <= 71);
                // The rows below the table stand at groups 19 to 32: only group 19 is on the plot.
                if (v[n] != -10.0f && onThisLine && d.groupNumber[n] <= p.right) check(p, {d.groupNumber[n], v[n]}, name);
            }
        }
    }
    // The lanthanides' electronegativities: samarium and gadolinium, each its own.
    const PlotDrawing en = plotVsAtomicNumber(atomicValues(d, AtomicItem::electroneg), atomicSetup(AtomicItem::electroneg));
    EXPECT_EQ(std::count(en.lonePoints.begin(), en.lonePoints.end(), Point{62, 1.17f}), 1);
    EXPECT_EQ(std::count(en.lonePoints.begin(), en.lonePoints.end(), Point{64, 1.2f}), 1);
}

// A group with one value has no line through it: that value is a lone point, drawn as the
// others are (xenon's ionic radius, the only noble-gas ion; a column of the rows below the
// table, one element each at period 8 or 9).
TEST(PlotVsPeriod, AGroupOfOneValueIsALonePoint) {
    const ElementData& d = realData();
    PlotDrawing p = plotVsPeriod(sliceValues(d, 8), d, 18, *periodPlotSetup(8));
    EXPECT_EQ(p.lonePoints, (std::vector<Point>{{5, 48}}));
    EXPECT_TRUE(p.points.empty());
    p = plotVsPeriod(sliceValues(d, 7), d, 19, *periodPlotSetup(7));   // cerium and thorium
    EXPECT_TRUE(p.lonePoints.empty());
    EXPECT_EQ(p.points.size(), 2u);
    p = plotVsPeriod(sliceValues(d, 7), d, 26, *periodPlotSetup(7));   // terbium; berkelium has none
    EXPECT_EQ(p.lonePoints, (std::vector<Point>{{8, 194}}));
    // Two values are a series: krypton's and xenon's electronegativities.
    p = plotVsPeriod(sliceValues(d, 5), d, 18, *periodPlotSetup(5));
    EXPECT_TRUE(p.lonePoints.empty());
    EXPECT_EQ(p.points.size(), 2u);
}

TEST(PlotVsPeriod, NobleGasesAreJoinedAcrossMissingValues) {
    const ElementData& d = realData();
    // Ionization energy: helium to radon at periods 1 to 6, a circle at each.
    PlotDrawing p = plotVsPeriod(sliceValues(d, 6), d, 18, *periodPlotSetup(6));
    ASSERT_EQ(p.points.size(), 6u);
    EXPECT_EQ(p.points[0], (Point{1, 2372.3f}));
    EXPECT_EQ(p.points[1], (Point{2, 2080.7f}));
    EXPECT_EQ(p.points[5], (Point{6, 1037.1f}));
    EXPECT_TRUE(p.lines.empty());   // the line runs through the points
    EXPECT_EQ(p.xTitle, "Period");
    // Each period's number stands under its own points, not in a spaced-out text.
    EXPECT_EQ(p.Label24, "");
    ASSERT_EQ(p.xNumbers.size(), 7u);
    for (int k = 0; k < 7; ++k) EXPECT_EQ(p.xNumbers[k], (AxisNumber{double(k + 1), QString::number(k + 1)}));
    EXPECT_EQ(p.Label25, "");
    EXPECT_EQ(p.right, 8);
    EXPECT_EQ(p.bottom, 0);
    // Electronegativity: only krypton and xenon have values.
    p = plotVsPeriod(sliceValues(d, 5), d, 18, *periodPlotSetup(5));
    EXPECT_EQ(p.points, (std::vector<Point>{{4, 3}, {5, 2.6f}}));
    EXPECT_FALSE(anyBelowAxis(p));
    // Group 1 with a value missing in the middle: its neighbours are joined.
    auto v = sliceValues(d, 6);
    v[19] = -10.0f;   // potassium
    p = plotVsPeriod(v, d, 1, *periodPlotSetup(6));
    ASSERT_EQ(p.points.size(), 6u);
    EXPECT_EQ(p.points[2], (Point{3, v[11]}));
    EXPECT_EQ(p.points[3], (Point{5, v[37]}));
}

// Group 7 has no electron affinity and no isotope count for technetium: the line runs from
// manganese at period 4 straight to rhenium at period 6, and no point stands at period 5.
TEST(PlotVsPeriod, GroupSevenJoinsManganeseToRheniumAcrossTechnetium) {
    const ElementData& d = realData();
    EXPECT_EQ(plotVsPeriod(sliceValues(d, 4), d, 7, *periodPlotSetup(4)).points, (std::vector<Point>{{4, 0}, {6, 5.8f}}));
    EXPECT_EQ(plotVsPeriod(sliceValues(d, 11), d, 7, *periodPlotSetup(11)).points, (std::vector<Point>{{4, 1}, {6, 2}}));
    // Technetium's other values are known: period 5 has its point (ionization energy 686.9).
    EXPECT_EQ(plotVsPeriod(sliceValues(d, 6), d, 7, *periodPlotSetup(6)).points,
              (std::vector<Point>{{4, 717.3f}, {5, 686.9f}, {6, 755.8f}}));
}

TEST(PlotVsPeriod, DensityRoomBelowTheAxisAndEmptyColumns) {
    const ElementData& d = realData();
    PlotDrawing p = plotVsPeriod(sliceValues(d, 1), d, 14, *periodPlotSetup(1));
    EXPECT_EQ(p.bottom, -1);
    EXPECT_EQ(p.top, 25);
    EXPECT_EQ(p.points.size(), 5u);   // C, Si, Ge, Sn, Pb
    p = plotVsPeriod(sliceValues(d, 1), d, 0, *periodPlotSetup(1));
    EXPECT_TRUE(p.lines.empty());
    EXPECT_TRUE(p.points.empty());
    EXPECT_EQ(p.yTitle, "Density");
}

TEST(PlotVsGroup, PeriodTwoAndItsMissingValue) {
    const ElementData& d = realData();
    PlotDrawing p = plotVsGroup(sliceValues(d, 6), d, 2, *groupPlotSetup(6));
    EXPECT_EQ(p.right, 19);
    EXPECT_EQ(p.top, 2400);
    EXPECT_EQ(p.xTitle, "Group");
    EXPECT_EQ(p.Label24, "");
    std::vector<AxisNumber> groups;
    for (int g = 2; g <= 18; g += 2) groups.push_back({double(g), QString::number(g)});  // every second group, evenly
    EXPECT_EQ(p.xNumbers, groups);
    ASSERT_EQ(p.lines.size(), 7u);   // Li-Be, Be-B, ..., F-Ne
    EXPECT_EQ(p.lines[0], (Segment{2, 899.5f, 1, 520.2f}));
    EXPECT_EQ(p.lines[1], (Segment{13, 800.6f, 2, 899.5f}));
    EXPECT_TRUE(p.points.empty());
    // Neon has no electronegativity: the line to it is left out, nothing drops below 0.
    p = plotVsGroup(sliceValues(d, 5), d, 2, *groupPlotSetup(5));
    EXPECT_EQ(p.lines.size(), 6u);
    EXPECT_FALSE(anyBelowAxis(p));
    EXPECT_FALSE(p.refused);
    EXPECT_FALSE(p.noCorrelation);
}

// A value whose neighbours along the period both have none is a point of its own, where the
// plot reaches: hydrogen's electronegativity and melting point beside helium's none.
TEST(PlotVsGroup, ALoneValueAlongAPeriodIsAPoint) {
    const ElementData& d = realData();
    struct Case { int property, period; std::vector<Point> alone; size_t lines; };
    const Case cases[] = {
        {5, 1, {{1, 2.2f}}, 0},      // electronegativity: helium has none
        {2, 1, {{1, 13.99f}}, 0},    // melting point: helium does not freeze at 1 atm
        {6, 1, {}, 1},               // ionization energy: helium to hydrogen
        {8, 1, {}, 0},               // ionic radius: neither has one
        // Period 5's electron affinity: technetium's missing breaks the line in two, each
        // part with its neighbours (rubidium to molybdenum, ruthenium to xenon).
        {4, 5, {}, 15},
        // The lanthanides' electronegativities: samarium and gadolinium stand alone, but at
        // groups 23 and 25, right of the plot, where the row's lines are cut off too.
        {5, 8, {}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.property) + " along period " + std::to_string(c.period));
        const PlotDrawing p = plotVsGroup(sliceValues(d, c.property), d, c.period, *groupPlotSetup(c.property));
        EXPECT_EQ(p.lonePoints, c.alone);
        EXPECT_EQ(p.lines.size(), c.lines);
    }
}

TEST(PlotVsGroup, PeriodSixJoinsLanthanumToHafnium) {
    const ElementData& d = realData();
    const auto v = sliceValues(d, 6);
    const PlotDrawing p = plotVsGroup(v, d, 6, *groupPlotSetup(6));
    ASSERT_EQ(p.lines.size(), 17u);
    EXPECT_EQ(p.lines[0], (Segment{2, v[56], 1, v[55]}));
    EXPECT_EQ(p.lines[1], (Segment{3, v[57], 2, v[56]}));
    EXPECT_EQ(p.lines[2], (Segment{4, v[72], 3, v[57]}));
    EXPECT_EQ(p.lines[16], (Segment{18, v[86], 17, v[85]}));
    for (const Segment& s : p.lines) EXPECT_LE(std::max(s.x1, s.x2), 18);   // no lanthanide
}

TEST(PlotVsGroup, PeriodSevenIsRefusedAndTheLowerRowsNoteTheirLackOfTrend) {
    const ElementData& d = realData();
    PlotDrawing p = plotVsGroup(sliceValues(d, 6), d, 7, *groupPlotSetup(6));
    EXPECT_TRUE(p.refused);
    EXPECT_TRUE(p.lines.empty());
    p = plotVsGroup(sliceValues(d, 6), d, 8, *groupPlotSetup(6));
    EXPECT_TRUE(p.noCorrelation);
    ASSERT_EQ(p.lines.size(), 13u);
    for (const Segment& s : p.lines) EXPECT_GE(std::min(s.x1, s.x2), 19);   // at or past the right edge
    EXPECT_TRUE(plotVsGroup(sliceValues(d, 6), d, 9, *groupPlotSetup(6)).noCorrelation);
    p = plotVsGroup(sliceValues(d, 6), d, 0, *groupPlotSetup(6));
    EXPECT_TRUE(p.lines.empty());
    EXPECT_FALSE(p.refused);
    EXPECT_EQ(p.yTitle, "Ionization Energy");
}

TEST(PlotMemory, OnlyTheSamePlotAsTheLastKeepsTheArea) {
    PlotMemory m;
    EXPECT_TRUE(m.beginSlicePlot(12));    // nothing plotted yet
    EXPECT_FALSE(m.beginSlicePlot(12));   // the same property and kind again
    EXPECT_TRUE(m.beginSlicePlot(21));    // same property, other kind
    EXPECT_TRUE(m.beginSlicePlot(12));
    EXPECT_EQ(m.lastPlotCode, 12);
    EXPECT_EQ(m.tickXLimit, 0);
}
