// The electron-configuration window: its model (counts, boxes, notation, hit test,
// element search) and the window driven by pointer moves and clicks.
#include "atomic/orbitals/aufbau.h"
#include "atomic/orbitals/tests/orbitalfixture.h"
#include "core/datapaths.h"
#include "shell/shared.h"
#include <QAction>
#include <QDir>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <vector>

using zv::atomic::aufbau;
namespace econf = zv::atomic::econf;

TEST(AufbauModel, CountCharactersAndTheirSuperscripts) {
    const QString s = QStringLiteral("2a9fA -");
    EXPECT_EQ(econf::subshellCount(s, 1), 2);
    EXPECT_EQ(econf::subshellCount(s, 2), 10);
    EXPECT_EQ(econf::subshellCount(s, 3), 9);
    EXPECT_EQ(econf::subshellCount(s, 4), 15);
    EXPECT_EQ(econf::subshellCount(s, 5), 0);   // upper case counts nothing
    EXPECT_EQ(econf::subshellCount(s, 6), 0);   // a blank
    EXPECT_EQ(econf::subshellCount(s, 7), 0);   // a lone sign
    EXPECT_EQ(econf::subshellCount(s, 8), 0);   // beyond the end
    EXPECT_EQ(econf::superscriptText(s, 2), "10");
    EXPECT_EQ(econf::superscriptText(s, 4), "15");
    EXPECT_EQ(econf::superscriptText(s, 3), "9");
    EXPECT_EQ(econf::superscriptText(s, 5), "");
    EXPECT_EQ(econf::notation(QStringLiteral("2262")), "   1s   2s   2p   3s");
    EXPECT_EQ(econf::notation(QString()), "");
}

TEST(AufbauModel, BoxLayoutFollowsTheSubshells) {
    EXPECT_EQ(econf::firstBox(7), 11);   // 3d
    EXPECT_EQ(econf::lastBox(7), 15);
    EXPECT_EQ(econf::firstBox(18), 52);  // 6d
    EXPECT_EQ(econf::lastBox(18), 56);
    EXPECT_EQ(econf::boxLeft(1), 1560);
    EXPECT_EQ(econf::boxTop(1), 3960);
    EXPECT_EQ(econf::boxLeft(5), 2760);
    EXPECT_EQ(econf::boxLeft(35), 7080);
    EXPECT_EQ(econf::boxTop(35), 720);
    EXPECT_EQ(econf::boxTop(54), 135);
    EXPECT_EQ(econf::boxTop(55), 120);
    int total = 0;
    for (int k = 1; k <= 18; ++k) total += econf::lastBox(k) - econf::firstBox(k) + 1;
    EXPECT_EQ(total, 56);
}

TEST(AufbauModel, HitTestRowsColumnsAndGridLines) {
    struct Case { double x, y; int row, column, left, top, right, bottom; };
    const Case cases[] = {
        {8, 9, 1, 1, 8, 9, 28, 25},          // first pixel of H's cell
        {29, 25, 1, 1, 8, 9, 28, 25},
        {30, 26, 0, 2, 31, 0, 51, 0},        // a grid line between rows
        {30, 27, 0, 2, 31, 0, 51, 0},
        {380, 12, 1, 17, 376, 9, 396, 25},
        {125, 130, 7, 6, 123, 122, 143, 138},
        {60, 160, 8, 19, 54, 150, 74, 166},  // below the table: column 19
        {146, 170, 9, 0, 0, 169, 0, 185},    // between two lower cells
        {500, 500, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        econf::Cell h = econf::hitTest(c.x, c.y);
        EXPECT_EQ(h.row, c.row) << c.x << "," << c.y;
        EXPECT_EQ(h.column, c.column) << c.x << "," << c.y;
        EXPECT_EQ(h.left, c.left);
        EXPECT_EQ(h.top, c.top);
        EXPECT_EQ(h.right, c.right);
        EXPECT_EQ(h.bottom, c.bottom);
    }
}

TEST(AufbauModel, CellsOfTheTableAndTheElementSearch) {
    EXPECT_TRUE(econf::cellValid(1, 17));
    EXPECT_FALSE(econf::cellValid(1, 2));
    EXPECT_FALSE(econf::cellValid(2, 3));
    EXPECT_TRUE(econf::cellValid(7, 3));
    EXPECT_FALSE(econf::cellValid(7, 4));
    EXPECT_FALSE(econf::cellValid(8, 18));
    EXPECT_TRUE(econf::cellValid(9, 32));
    EXPECT_FALSE(econf::cellValid(0, 1));

    const econf::Tables t = econf::Tables::load();
    EXPECT_EQ(econf::elementAt(t, 1, 1), 1);
    EXPECT_EQ(econf::elementAt(t, 1, 17), 1);   // hydrogen's second cell
    EXPECT_EQ(econf::elementAt(t, 1, 18), 2);
    EXPECT_EQ(econf::elementAt(t, 2, 1), 3);    // lithium, not the last alkali metal
    EXPECT_EQ(econf::elementAt(t, 4, 6), 24);
    EXPECT_EQ(econf::elementAt(t, 6, 3), 57);
    EXPECT_EQ(econf::elementAt(t, 6, 4), 72);
    EXPECT_EQ(econf::elementAt(t, 6, 18), 86);
    EXPECT_EQ(econf::elementAt(t, 7, 3), 89);
    EXPECT_EQ(econf::elementAt(t, 7, 4), 0);
    EXPECT_EQ(econf::elementAt(t, 8, 19), 58);
    EXPECT_EQ(econf::elementAt(t, 8, 32), 71);
    EXPECT_EQ(econf::elementAt(t, 9, 32), 103);
    // Every element 1 to 103 has exactly one cell that shows it (hydrogen two).
    std::map<int, int> cells;
    for (int row = 1; row <= 9; ++row)
        for (int col = 1; col <= 32; ++col)
            if (int z = econf::elementAt(t, row, col)) ++cells[z];
    EXPECT_EQ(cells.size(), 103u);
    EXPECT_EQ(cells[1], 2);
    for (int z = 2; z <= 103; ++z) EXPECT_EQ(cells[z], 1) << z;
}

TEST(AufbauModel, NotationLaysEachSuperscriptAfterItsNameAndTheNextNameAfterIt) {
    // Every character 100 twips wide, a gap of 50: an entry is gap, name, superscript.
    const auto width = [](const QString& t) { return 100.0 * t.size(); };
    struct Case {
        const char* counts;
        double left, leftmost, rightLimit;
        std::vector<std::array<double, 3>> places;  // k, name left, superscript left
        double rowLeft, rowRight;
    };
    const Case cases[] = {
        // 1s2 2s10 2p6: the two-digit superscript pushes 2p on by its whole width.
        {"2a6", 1000, 500, 5000, {{1, 1050, 1250}, {2, 1400, 1600}, {3, 1850, 2050}}, 1000, 2150},
        // Empty subshells take no place (3s and 3p absent).
        {"22600f", 1000, 500, 5000, {{1, 1050, 1250}, {2, 1400, 1600}, {3, 1750, 1950}, {6, 2100, 2300}}, 1000, 2500},
        // Too long for the limit: the row moves left just enough ...
        {"2a6", 1000, 500, 1800, {{1, 700, 900}, {2, 1050, 1250}, {3, 1500, 1700}}, 650, 1800},
        // ... but never past its leftmost place.
        {"2a6", 1000, 800, 1800, {{1, 850, 1050}, {2, 1200, 1400}, {3, 1650, 1850}}, 800, 1950},
        {"", 1000, 500, 5000, {}, 1000, 1000},
    };
    for (const Case& c : cases) {
        const econf::NotationLayout L =
            econf::layoutNotation(QString::fromLatin1(c.counts), c.left, c.leftmost, c.rightLimit, 50, width);
        ASSERT_EQ(L.places.size(), c.places.size()) << c.counts;
        for (size_t i = 0; i < c.places.size(); ++i) {
            EXPECT_EQ(L.places[i].k, int(c.places[i][0])) << c.counts << " " << i;
            EXPECT_DOUBLE_EQ(L.places[i].nameLeft, c.places[i][1]) << c.counts << " " << i;
            EXPECT_DOUBLE_EQ(L.places[i].superscriptLeft, c.places[i][2]) << c.counts << " " << i;
        }
        EXPECT_DOUBLE_EQ(L.left, c.rowLeft) << c.counts;
        EXPECT_DOUBLE_EQ(L.right, c.rowRight) << c.counts;
    }
}

struct AufbauWindow : OrbitalWindowTest {
    aufbau* open() {
        menuDisabled();
        aufbau* w = aufbau::show();
        EXPECT_NE(w, nullptr);
        return w;
    }
    static int arrowsIn(zv::PictureBox* b) {
        // Dark pixels along the up arrow's shaft (x = 80 twips) and the down arrow's (155).
        int n = 0;
        if (b->colorAt(80, 120).value() < 128) n += 1;
        if (b->colorAt(155, 120).value() < 128) n += 2;
        return n;
    }
    static void clickAt(aufbau* w, double x, double y) {
        w->Picture1_MouseMove(0, 0, x, y);
        w->Picture1_Click();
    }
    // Where the i-th shown subshell name is drawn, in pixels of the window's client area.
    static QRectF nameRect(aufbau* w, int i) {
        return w->spectroscopic->nameRect(i).translated(w->spectroscopic->pos());
    }
};

TEST_F(AufbauWindow, OpensOnHydrogen) {
    aufbau* w = open();
    ASSERT_NE(w, nullptr);
    snapshot(w, "aufbau");
    EXPECT_EQ(w->windowTitle(), "Electron Configurations");
    EXPECT_EQ(w->atomname->text(), "Hydrogen");
    // The name stands in the face of the heading and the subshell names, not a serif of its own.
    for (const QWidget* t : std::initializer_list<const QWidget*>{w->Label21, w->subshellLabel[1]})
        EXPECT_EQ(QFontInfo(w->atomname->font()).family(), QFontInfo(t->font()).family()) << t->objectName().toStdString();
    EXPECT_TRUE(w->atomname->font().bold());
    EXPECT_EQ(w->spectroscopic->text(), "   1s");
    EXPECT_EQ(w->numelec[1]->text(), "1");
    for (int k = 2; k <= 18; ++k) EXPECT_EQ(w->numelec[k]->text(), "") << k;
    EXPECT_EQ(w->boxState[1], 1);
    EXPECT_EQ(arrowsIn(w->orbit[1]), 1);
    EXPECT_EQ(arrowsIn(w->orbit[2]), 0);
    // The frame of the opening click is a point at the origin; no cell is framed yet.
    EXPECT_EQ(w->frameLeft, 0);
    EXPECT_EQ(w->frameBottom, 0);
    // The small table: its grid and a symbol in the chromium cell.
    EXPECT_LT(w->Picture1->colorAt(6, 50).value(), 100);
    EXPECT_EQ(w->Picture1->colorAt(15, 50), QColor(Qt::white));
    bool ink = false;
    for (int x = 125; x < 143 && !ink; ++x)
        for (int y = 67; y < 80 && !ink; ++y) ink = w->Picture1->colorAt(x, y).value() < 100;
    EXPECT_TRUE(ink);
}

TEST_F(AufbauWindow, ChromiumAndCopperShowTheirAnomalies) {
    aufbau* w = open();
    clickAt(w, 130, 70);  // row 4, column 6
    EXPECT_EQ(w->atomname->text(), "Chromium");
    EXPECT_EQ(w->spectroscopic->text(), "   1s   2s   2p   3s   3p   4s   3d");
    EXPECT_EQ(w->numelec[6]->text(), "1");
    EXPECT_EQ(w->numelec[7]->text(), "5");
    for (int b = 10; b <= 15; ++b) EXPECT_EQ(w->boxState[b], 1) << b;  // 4s and five 3d singles
    EXPECT_EQ(arrowsIn(w->orbit[10]), 1);
    EXPECT_EQ(arrowsIn(w->orbit[9]), 3);
    EXPECT_EQ(w->frameLeft, 123);
    EXPECT_EQ(w->frameTop, 65);
    EXPECT_LT(w->Picture1->colorAt(123, 70).value(), 100);  // the frame

    clickAt(w, 245, 70);  // copper
    EXPECT_EQ(w->atomname->text(), "Copper");
    EXPECT_EQ(w->numelec[7]->text(), "10");
    for (int b = 11; b <= 15; ++b) EXPECT_EQ(arrowsIn(w->orbit[b]), 3) << b;
    EXPECT_EQ(w->Picture1->colorAt(123, 70), QColor(255, 255, 255));  // the old frame is gone
}

TEST_F(AufbauWindow, FewerElectronsClearOnlyTheBoxesThatEmpty) {
    aufbau* w = open();
    clickAt(w, 400, 30);  // neon, row 2 column 18
    EXPECT_EQ(w->atomname->text(), "Neon");
    EXPECT_EQ(arrowsIn(w->orbit[5]), 3);
    // A mark in box 2 survives a change that leaves its occupancy alone.
    w->orbit[2]->point(200, 200, Qt::red);
    clickAt(w, 20, 30);  // lithium
    EXPECT_EQ(w->atomname->text(), "Lithium");
    EXPECT_EQ(w->orbit[2]->colorAt(200, 200), QColor(Qt::white));  // 2s went from 2 to 1: redrawn
    w->orbit[1]->point(200, 200, Qt::red);
    clickAt(w, 40, 30);  // beryllium: box 1 stays 2
    EXPECT_EQ(w->orbit[1]->colorAt(200, 200), QColor(Qt::red));
    EXPECT_EQ(arrowsIn(w->orbit[3]), 0);
    EXPECT_EQ(w->boxState[3], 0);
}

TEST_F(AufbauWindow, ClicksOffTheTableDoNothing) {
    aufbau* w = open();
    clickAt(w, 130, 70);
    ASSERT_EQ(w->atomname->text(), "Chromium");
    const QPoint cells[] = {{30, 26}, {30, 27}, {100, 30}, {100, 130}, {430, 30}, {10, 160}};
    for (QPoint p : cells) {
        clickAt(w, p.x(), p.y());
        EXPECT_EQ(w->atomname->text(), "Chromium") << p.x() << "," << p.y();
        EXPECT_EQ(w->frameLeft, 123);
    }
}

TEST_F(AufbauWindow, SecondHydrogenCellAndTheLowerRows) {
    aufbau* w = open();
    clickAt(w, 385, 15);
    EXPECT_EQ(w->atomname->text(), "Hydrogen");
    EXPECT_EQ(w->frameLeft, 376);
    clickAt(w, 100, 130);  // row 7 column 5: not offered
    EXPECT_EQ(w->atomname->text(), "Hydrogen");
    clickAt(w, 60, 175);   // thorium: 6d without 5f
    EXPECT_EQ(w->atomname->text(), "Thorium");
    EXPECT_EQ(w->numelec[18]->text(), "2");
    // 6d (the last name shown) carries its superscript right after it.
    ASSERT_EQ(w->spectroscopic->placeCount(), 17);
    EXPECT_NEAR(w->numelec[18]->x(), nameRect(w, 16).right(), 1.0);
    clickAt(w, 106, 175);  // uranium: 5f3 6d1
    EXPECT_EQ(w->atomname->text(), "Uranium");
    EXPECT_EQ(w->numelec[17]->text(), "3");
    ASSERT_EQ(w->spectroscopic->placeCount(), 18);
    EXPECT_NEAR(w->numelec[17]->x(), nameRect(w, 16).right(), 1.0);
    EXPECT_NEAR(w->numelec[18]->x(), nameRect(w, 17).right(), 1.0);
    EXPECT_EQ(w->spectroscopic->text().right(15), "   7s   5f   6d");
    snapshot(w, "aufbau-U");
}

TEST_F(AufbauWindow, NotationNeverOverprintsAndStaysInTheWindow) {
    aufbau* w = open();
    // Mercury (3d10 4d10 4f14 5d10) and uranium (5f3 6d1) first, then every element.
    std::vector<int16_t> elements{80, 92};
    for (int16_t z = 1; z <= 103; ++z) elements.push_back(z);
    for (int16_t z : elements) {
        int16_t shown = z;
        w->showElement(shown);
        if (z == 80) snapshot(w, "aufbau-Hg");
        // The rectangles of every name and every shown superscript, left to right.
        std::vector<QRectF> row;
        int place = 0;
        for (int k = 1; k <= 18; ++k) {
            if (w->numelec[k]->text().isEmpty()) continue;
            const QRectF name = nameRect(w, place++);
            const QRectF sup = QRectF(w->numelec[k]->geometry());
            EXPECT_NEAR(sup.left(), name.right(), 1.0) << z << " subshell " << k;  // right after its name
            row.push_back(name);
            row.push_back(sup);
        }
        ASSERT_EQ(place, w->spectroscopic->placeCount()) << z;
        for (size_t i = 0; i < row.size(); ++i) {
            for (size_t j = i + 1; j < row.size(); ++j)
                EXPECT_FALSE(row[i].intersects(row[j])) << z << ": rectangles " << i << " and " << j;
            if (i + 1 < row.size()) {
                EXPECT_LE(row[i].right(), row[i + 1].left()) << z << " at " << i;
            }
        }
        if (!row.empty()) {
            EXPECT_LE(row.back().right(), w->client()->width()) << z;
            // Clear of the p boxes and their names at the left.
            EXPECT_GE(row.front().left(), 3120 / 15) << z;
        }
    }
}

TEST_F(AufbauWindow, HeadingShowsAllItsWords) {
    aufbau* w = open();
    zv::Label* h = w->Label21;
    EXPECT_EQ(h->objectName(), "Label21");
    EXPECT_EQ(h->text(), "Spectroscopic Notation:");
    EXPECT_GE(h->width(), QFontMetricsF(h->font()).horizontalAdvance(h->text()));
    EXPECT_GE(h->x(), 0);
    EXPECT_EQ((h->x() + h->width()) * 15, 3495 + 2175);  // its right edge stays where designed
}

TEST_F(AufbauWindow, RealPointerMovesAndClicks) {
    aufbau* w = open();
    const QPoint inCell(247, 90);  // row 5, column 11: silver
    QTest::mouseMove(w->Picture1, inCell);
    QTest::mouseClick(w->Picture1, Qt::LeftButton, {}, inCell);
    EXPECT_EQ(w->atomname->text(), "Silver");
    EXPECT_EQ(w->numelec[10]->text(), "10");
}

TEST_F(AufbauWindow, ExitsReturnToTheAtomicMenu) {
    aufbau* w = open();
    w->tools.instruct->trigger();
    w->tools.mnuExit->trigger();
    flush();
    EXPECT_EQ(aufbau::existing(), nullptr);
    EXPECT_EQ(zv::Forms::existing("Instructions"), nullptr);
    EXPECT_TRUE(menuEnabled());
    w = open();
    w->close();  // the window manager's close
    flush();
    EXPECT_EQ(aufbau::existing(), nullptr);
    EXPECT_TRUE(menuEnabled());
}

TEST_F(AufbauWindow, MissingTableIsReportedAndTheWindowIsNotShown) {
    DataFolder data;
    ASSERT_TRUE(data.copy({"dtxt/atsym.dt", "dtxt/gn.dt", "dtxt/period.dt", "dtxt/atnames.dt", "dtxt/ECNF.dt"}));
    EXPECT_EQ(data.with([] { return aufbau::load(); }), nullptr);
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_TRUE(msgs[0].text.contains("econf.dt", Qt::CaseInsensitive));
}

TEST_F(AufbauWindow, ShortConfigurationStringsShowEmptyBoxesAndNoSubshells) {
    aufbau* w = open();
    w->tables.counts[11] = "22";
    w->tables.boxes[11] = "212";
    clickAt(w, 20, 50);  // sodium, with its strings cut short
    EXPECT_EQ(w->spectroscopic->text(), "   1s   2s");
    EXPECT_EQ(w->boxState[3], 2);
    EXPECT_EQ(w->boxState[4], 0);
    EXPECT_EQ(w->boxState[6], 0);
    EXPECT_EQ(w->numelec[3]->text(), "");
}
