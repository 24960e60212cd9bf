// The point grid model and the number-entry key filter.
#include "plotter/model/keyfilter.h"
#include "plotter/model/plotdata.h"
#include <QStringList>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace quindo;

namespace {
void fillRows(PlotData& d, int rows) {
    for (int r = 0; r < rows; ++r) {
        d.setCell(r, 1, QString::number(r + 1));
        d.setCell(r, 2, QString::number(10 * (r + 1)));
    }
}
} // namespace

TEST(PlotData, PointsEndAtTheFirstIncompleteRow) {
    PlotData d;
    fillRows(d, 5);
    d.setCell(2, 2, QString());   // row 2 has no y: rows 3 and 4 do not count
    d.gridToArrays();
    EXPECT_EQ(d.pointCount, 2);
    EXPECT_FLOAT_EQ(d.xData[2], 2);
    // element pointCount+1 holds the values read from the first incomplete row
    EXPECT_FLOAT_EQ(d.xData[3], 3);
    EXPECT_FLOAT_EQ(d.yData[3], 0);
    EXPECT_EQ(d.xText[3], "3");
    EXPECT_TRUE(d.yText[3].isEmpty());
}

TEST(PlotData, CellTextsReadAsTheirLeadingNumber) {
    struct Case { const char* text; float value; };
    const Case cases[] = {{"2.50", 2.5f}, {"1,5", 1.0f}, {"abc", 0.0f}, {" -3e2", -300.0f}, {"1.2.3", 1.2f},
                          {"-", 0.0f},    {"1e39", 0.0f}, {"-1e400", 0.0f}, {"3.4e38", 3.4e38f}};
    for (const Case& c : cases) {
        PlotData d;
        d.setCell(0, 1, QString::fromLatin1(c.text));
        d.setCell(0, 2, QStringLiteral("1"));
        d.gridToArrays();
        EXPECT_EQ(d.pointCount, 1) << c.text;
        EXPECT_FLOAT_EQ(d.xData[1], c.value) << c.text;
        EXPECT_EQ(d.xText[1], QString::fromLatin1(c.text));
    }
}

TEST(PlotData, FullGridCountsTwoHundredPoints) {
    PlotData d;
    fillRows(d, 200);
    d.gridToArrays();
    EXPECT_EQ(d.pointCount, 200);
    // Delete on a full grid moves rows up and leaves the old last point twice.
    d.deleteRow(0);
    EXPECT_EQ(d.pointCount, 200);
    EXPECT_EQ(d.cell(0, 1), "2");
    EXPECT_EQ(d.cell(198, 1), "200");
    EXPECT_EQ(d.cell(199, 1), "200");
    EXPECT_FALSE(d.insertRow(5));   // no row free for the last point
    EXPECT_EQ(d.pointCount, 200);
}

TEST(PlotData, DeleteRowFiveOfTenRewritesTextsAsPlainNumbers) {
    PlotData d;
    for (int r = 0; r < 10; ++r) {
        d.setCell(r, 1, QString::number(r + 1) + ".0");
        d.setCell(r, 2, QStringLiteral("0.50"));
    }
    d.gridToArrays();
    d.deleteRow(5);
    EXPECT_EQ(d.pointCount, 9);
    EXPECT_EQ(d.cell(4, 1), "5");
    EXPECT_EQ(d.cell(5, 1), "7");
    EXPECT_EQ(d.cell(8, 1), "10");
    EXPECT_EQ(d.cell(8, 2), "0.5");
    EXPECT_TRUE(d.cell(9, 1).isEmpty());
}

TEST(PlotData, InsertOpensAnEmptyRowAndKeepsThePoints) {
    PlotData d;
    fillRows(d, 4);
    d.gridToArrays();
    ASSERT_TRUE(d.insertRow(1));
    EXPECT_EQ(d.pointCount, 5);
    EXPECT_EQ(d.cell(0, 1), "1");
    EXPECT_TRUE(d.cell(1, 1).isEmpty());
    EXPECT_TRUE(d.cell(1, 2).isEmpty());
    EXPECT_EQ(d.cell(2, 1), "2");
    EXPECT_EQ(d.cell(4, 2), "40");
    d.gridToArrays();
    EXPECT_EQ(d.pointCount, 1);   // the empty row now ends the points until it is filled
}

TEST(PlotData, InsertBelowThePointsWritesTheIncompleteRowValues) {
    PlotData d;
    fillRows(d, 2);
    d.setCell(2, 1, QStringLiteral("5"));   // row 2 holds x only
    d.gridToArrays();
    ASSERT_EQ(d.pointCount, 2);
    ASSERT_TRUE(d.insertRow(4));
    EXPECT_EQ(d.pointCount, 3);
    EXPECT_EQ(d.cell(2, 1), "5");
    EXPECT_EQ(d.cell(2, 2), "0");
    EXPECT_TRUE(d.cell(4, 1).isEmpty());
}

TEST(PlotData, ArraysToGridWritesSevenDigitPlainTexts) {
    PlotData d;
    fillRows(d, 3);
    d.gridToArrays();
    d.xData[1] = 1.0f / 3.0f;
    d.xData[2] = 1e20f;
    d.yData[3] = -0.5f;
    d.setCell(5, 1, QStringLiteral("keep"));
    d.arraysToGrid();
    EXPECT_EQ(d.cell(0, 1), "0.3333333");
    EXPECT_EQ(d.cell(1, 1), "1E+20");
    EXPECT_EQ(d.cell(2, 2), "-0.5");
    EXPECT_EQ(d.cell(5, 1), "keep");
    EXPECT_EQ(d.xText[1], "1");   // the text arrays are not touched
}

// A save writes the rows above the first incomplete row. Whatever text stands at or
// below it is named, row by row as the grid numbers them, with the reason and the points
// kept. Grids are written one row a string, "x|y", an empty side an empty cell; the
// rows not given are empty.
TEST(PlotData, RowsASaveLeavesOutAreNamed) {
    const QString back = QStringLiteral(" Cancel goes back to row %1, to fill it in or delete it.");
    const QString start = QStringLiteral("The points end at the first row with an empty cell. ");
    struct Case {
        std::vector<const char*> grid;
        std::vector<int> left;   // rows numbered from 1
        const char* warning;     // between the opening sentence and the way back; "" for none
        int backTo;
    };
    const Case cases[] = {
        // every text is in a point: nothing to say
        {{}, {}, "", 0},
        {{"1|2", "3|4", "5|6"}, {}, "", 0},
        // the y of the second of four points cleared
        {{"1|2", "3|", "5|6", "7|8"}, {2, 3, 4},
         "Row 2 has no y value, so rows 2 to 4 will not be saved.\n\nOK saves point 1 only.", 2},
        // an empty row between points
        {{"1|2", "|", "5|6", "7|8"}, {3, 4},
         "Row 2 is empty, so rows 3 and 4 will not be saved.\n\nOK saves point 1 only.", 2},
        // one full row after an empty one: named by its number, not as "it", which is the
        // empty row the warning has just named
        {{"1|2", "|", "5|6"}, {3}, "Row 2 is empty, so row 3 will not be saved.\n\nOK saves point 1 only.", 2},
        {{"|", "5|6"}, {2}, "Row 1 is empty, so row 2 will not be saved.\n\nOK saves no points.", 1},
        // a point begun after three: the x alone is left out
        {{"1|2", "3|4", "5|6", "7|"}, {4}, "Row 4 has no y value, so it will not be saved.\n\nOK saves points 1 to 3 only.", 4},
        // no x in the first row: no point at all
        {{"|2", "3|4"}, {1, 2}, "Row 1 has no x value, so rows 1 and 2 will not be saved.\n\nOK saves no points.", 1},
        // six items are named; a seventh becomes the count of the rows not named
        {{"1|2", "|", "1|2", "1|2", "1|2", "|", "1|2", "|", "1|2", "|", "1|2", "|", "1|2", "|", "1|2"},
         {3, 4, 5, 7, 9, 11, 13, 15},
         "Row 2 is empty, so rows 3 to 5, 7, 9, 11, 13 and 15 will not be saved.\n\nOK saves point 1 only.", 2},
        {{"1|2", "|", "1|2", "1|2", "1|2", "|", "1|2", "|", "1|2", "|", "1|2", "|", "1|2", "|", "1|2", "|", "|9"},
         {3, 4, 5, 7, 9, 11, 13, 15, 17},
         "Row 2 is empty, so rows 3 to 5, 7, 9, 11, 13 and 2 more will not be saved.\n\nOK saves point 1 only.", 2},
    };
    for (const Case& c : cases) {
        PlotData d;
        for (size_t r = 0; r < c.grid.size(); ++r) {
            const QStringList xy = QString::fromLatin1(c.grid[r]).split('|');
            d.setCell(int(r), 1, xy[0]);
            d.setCell(int(r), 2, xy[1]);
        }
        const std::string trace = c.grid.empty() ? "empty grid" : std::string(c.grid[0]) + "...";
        std::vector<int> left;
        for (int r : d.rowsLeftOut()) left.push_back(r + 1);
        EXPECT_EQ(left, c.left) << trace;
        const QString expected = *c.warning ? start + QString::fromLatin1(c.warning) + back.arg(c.backTo) : QString();
        EXPECT_EQ(rowsLeftOutWarning(d), expected) << trace;
        d.gridToArrays();   // the points a save keeps end where the warning says
        if (c.backTo) { EXPECT_EQ(d.pointCount, c.backTo - 1) << trace; }
    }
    // The last row of the grid named by its own number.
    PlotData full;
    for (int r = 0; r < kGridRows; ++r) {
        full.setCell(r, 1, QStringLiteral("1"));
        full.setCell(r, 2, QStringLiteral("2"));
    }
    EXPECT_TRUE(rowsLeftOutWarning(full).isEmpty());
    full.setCell(kGridRows - 1, 1, QString());
    EXPECT_EQ(rowsLeftOutWarning(full), start + "Row 200 has no x value, so it will not be saved.\n\n"
                                                "OK saves points 1 to 199 only." + back.arg(200));
}

// ---------------------------------------------------------------- key filter

namespace {
// Feeds a key sequence to a fresh filter and returns what reached the box.
std::string typed(const std::string& keys) {
    KeyFilter f;
    std::string out;
    for (char c : keys) {
        int k = static_cast<unsigned char>(c);
        int r = f.filter(k);
        if (r == 8) { if (!out.empty()) out.pop_back(); }
        else if (r != 0) out += static_cast<char>(r);
    }
    return out;
}
} // namespace

TEST(KeyFilter, AcceptsNumbersAndSwallowsEverythingElse) {
    struct Case { std::string keys, box; };
    const Case cases[] = {
        {"-1.5E-3", "-1.5E-3"},
        {"1.2.3", "1.23"},        // a second point is swallowed
        {"1e5e6", "1e56"},        // a second exponent letter too
        {"1E5", "1E5"},
        {"5-", "5"},              // a minus after a digit is swallowed
        {"--1", "-1"},
        {"abcxyz1", "1"},         // letters other than E and e never pass
        {"1,5", "15"},
        {" 7", "7"},
        {"2E-", "2E-"},
        {"2E+3", "2E3"},          // no plus sign
        {"1.\b.5", "1.5"},        // Backspace over the point allows a new one
        {"1E\bE", "1E"},          // Backspace over E allows a new E
        {"\b\b3", "3"},
        {"\x16\x03", ""},         // paste and copy keys
    };
    for (const Case& c : cases) EXPECT_EQ(typed(c.keys), c.box) << c.keys;
}

TEST(KeyFilter, EnterSwallowedAndRestartsTheCountButKeepsTheFlags) {
    KeyFilter f;
    EXPECT_EQ(f.filter('1'), '1');
    EXPECT_EQ(f.filter('.'), '.');
    EXPECT_EQ(f.filter(13), 0);
    EXPECT_EQ(f.typedCount(), 0);
    EXPECT_EQ(f.filter('-'), '-');     // count is 0 again
    EXPECT_EQ(f.filter('.'), 0);       // the point flag stayed
    f.reset();
    EXPECT_EQ(f.filter('.'), '.');
    EXPECT_FALSE(f.exponentTyped());
}

TEST(KeyFilter, BackspaceWithNothingCountedPassesAndChangesNothing) {
    KeyFilter f;
    EXPECT_EQ(f.filter(8), 8);
    EXPECT_EQ(f.typedCount(), 0);
    f.filter('-');
    f.filter('.');
    f.filter(8);   // drops the point
    EXPECT_FALSE(f.pointTyped());
    EXPECT_EQ(f.typedCount(), 1);
    EXPECT_EQ(f.filter('-'), 0);   // the last counted character is a minus, not E
}
