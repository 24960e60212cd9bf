// The electron-configuration window: its model (counts, boxes, notation, hit test,
// element search) and the window driven by pointer moves and clicks.
#include "aufbau.h"
#include "windowfixture.h"
#include "datapaths.h"
#include "shared.h"
#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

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

TEST(AufbauModel, SuperscriptStandsOverItsOwnEntry) {
    // 6d with and without 5f electrons (thorium, uranium).
    EXPECT_EQ(econf::superscriptLeft(QStringLiteral("226262a62a62ea6202"), 18), 8235);
    EXPECT_EQ(econf::superscriptLeft(QStringLiteral("226262a62a62ea6231"), 18), 8445);
    EXPECT_EQ(econf::superscriptLeft(QStringLiteral("226262a62a62ea6231"), 17), 8235);
    // No gap: every superscript at its design place.
    for (int k = 1; k <= 18; ++k)
        EXPECT_EQ(econf::superscriptLeft(QStringLiteral("226262a62a62ea6231"), k), econf::superscriptSlotLeft(k));
    // Palladium: 5s is empty, so 4d's superscript takes the ninth place.
    EXPECT_EQ(econf::superscriptLeft(QStringLiteral("226262a60a00000000"), 10), 6330);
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
        if (b->point(80, 120).value() < 128) n += 1;
        if (b->point(155, 120).value() < 128) n += 2;
        return n;
    }
    static void clickAt(aufbau* w, double x, double y) {
        w->Picture1_MouseMove(0, 0, x, y);
        w->Picture1_Click();
    }
};

TEST_F(AufbauWindow, OpensOnHydrogen) {
    aufbau* w = open();
    ASSERT_NE(w, nullptr);
    snapshot(w, "aufbau");
    EXPECT_EQ(w->windowTitle(), "Electron Configurations");
    EXPECT_EQ(w->atomname->text(), "Hydrogen");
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
    EXPECT_LT(w->Picture1->point(6, 50).value(), 100);
    EXPECT_EQ(w->Picture1->point(15, 50), QColor(Qt::white));
    bool ink = false;
    for (int x = 125; x < 143 && !ink; ++x)
        for (int y = 67; y < 80 && !ink; ++y) ink = w->Picture1->point(x, y).value() < 100;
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
    EXPECT_LT(w->Picture1->point(123, 70).value(), 100);  // the frame

    clickAt(w, 245, 70);  // copper
    EXPECT_EQ(w->atomname->text(), "Copper");
    EXPECT_EQ(w->numelec[7]->text(), "10");
    for (int b = 11; b <= 15; ++b) EXPECT_EQ(arrowsIn(w->orbit[b]), 3) << b;
    EXPECT_EQ(w->Picture1->point(123, 70), QColor(255, 255, 255));  // the old frame is gone
}

TEST_F(AufbauWindow, FewerElectronsClearOnlyTheBoxesThatEmpty) {
    aufbau* w = open();
    clickAt(w, 400, 30);  // neon, row 2 column 18
    EXPECT_EQ(w->atomname->text(), "Neon");
    EXPECT_EQ(arrowsIn(w->orbit[5]), 3);
    // A mark in box 2 survives a change that leaves its occupancy alone.
    w->orbit[2]->pset(200, 200, Qt::red);
    clickAt(w, 20, 30);  // lithium
    EXPECT_EQ(w->atomname->text(), "Lithium");
    EXPECT_EQ(w->orbit[2]->point(200, 200), QColor(Qt::white));  // 2s went from 2 to 1: redrawn
    w->orbit[1]->pset(200, 200, Qt::red);
    clickAt(w, 40, 30);  // beryllium: box 1 stays 2
    EXPECT_EQ(w->orbit[1]->point(200, 200), QColor(Qt::red));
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
    EXPECT_EQ(w->numelec[18]->x() * 15, 8235);
    clickAt(w, 106, 175);  // uranium: 5f3 6d1
    EXPECT_EQ(w->atomname->text(), "Uranium");
    EXPECT_EQ(w->numelec[17]->text(), "3");
    EXPECT_EQ(w->numelec[18]->x() * 15, 8445);
    EXPECT_EQ(w->spectroscopic->text().right(15), "   7s   5f   6d");
    snapshot(w, "aufbau-U");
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
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("dtxt");
    const QString real = zv::dataRoot();
    for (const char* f : {"atsym.dt", "gn.dt", "period.dt", "atnames.dt", "ECNF.dt"})
        QFile::copy(real + "/dtxt/" + f, dir.path() + "/dtxt/" + f);
    zv::setDataRoot(dir.path());
    EXPECT_EQ(aufbau::load(), nullptr);
    zv::setDataRoot(QString());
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
