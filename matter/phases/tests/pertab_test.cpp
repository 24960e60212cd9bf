// The phases-of-the-elements window: tables, colours and temperature texts.
#include "core/datapaths.h"
#include "core/elements.h"
#include "matter/phases/pertab.h"
#include "matter/phases/model/phasemodel.h"
#include "matter/phases/tests/phasefixture.h"
#include "platform/kit.h"
#include "testing/painted.h"
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>

using namespace zv;
using zv::matter::pertab;

namespace {
QColor cellBack(const pertab* w, int z) { return w->atom[z]->palette().color(QPalette::Window); }
}

TEST_F(PhaseWindowTest, PhaseTableStartsAtOneKelvin) {
    pertab* w = pertab::show();
    for (const ShownMessage& m : msgs) ADD_FAILURE() << m.text.toStdString();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Label1->text(), " 1 Kelvin");
    EXPECT_EQ(w->HScroll1->value(), 1);
    ASSERT_EQ(w->meltingPoints.size(), 107u);
    ASSERT_EQ(w->boilingPoints.size(), 107u);
    EXPECT_EQ(w->atom[1]->text(), "H");
    EXPECT_EQ(w->atom[103]->text(), "Lr");
    EXPECT_EQ(w->atom[1]->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    int unknown = 0;
    for (int z = 1; z <= 103; ++z) {
        SCOPED_TRACE(z);
        const float mp = w->meltingPoints[z], bp = w->boilingPoints[z];
        if (bp == -10.0f && mp == -10.0f) {
            EXPECT_EQ(cellBack(w, z), paletteColor(15));
            ++unknown;
        } else if (bp == -10.0f) {
            EXPECT_EQ(cellBack(w, z), paletteColor(9));  // solid below a known melting point
        } else if (mp == -10.0f) {
            EXPECT_EQ(cellBack(w, z), paletteColor(2));  // helium stays liquid
        } else {
            EXPECT_EQ(cellBack(w, z), paletteColor(9));
        }
    }
    EXPECT_GT(unknown, 0);
    EXPECT_EQ(cellBack(w, 2), paletteColor(2));   // helium does not freeze at 1 atm: no melting point, liquid
    w->HScroll1->setValue(5);
    EXPECT_EQ(cellBack(w, 2), paletteColor(12));  // and a gas above its boiling point (4.222 K)
    // Berkelium, californium and einsteinium: melting points known (CRC 1259, 1173 and
    // 1133 K), boiling points not. Solid up to the melting point, unknown above it;
    // fermium (no value known) unknown throughout.
    struct Case { int z; int meltsAt; };
    for (const Case& c : {Case{97, 1259}, Case{98, 1173}, Case{99, 1133}}) {
        SCOPED_TRACE(c.z);
        w->HScroll1->setValue(1);
        EXPECT_EQ(cellBack(w, c.z), paletteColor(9));
        w->HScroll1->setValue(c.meltsAt);
        EXPECT_EQ(cellBack(w, c.z), paletteColor(9));
        w->HScroll1->setValue(c.meltsAt + 1);
        EXPECT_EQ(cellBack(w, c.z), paletteColor(15));
    }
    w->HScroll1->setValue(1);
    EXPECT_EQ(cellBack(w, 100), paletteColor(15));
}

TEST_F(PhaseWindowTest, PhaseTableColoursFollowTheTemperature) {
    pertab* w = pertab::show();
    w->HScroll1->setValue(300);
    EXPECT_EQ(w->Label1->text(), " 300. Kelvin");
    EXPECT_EQ(cellBack(w, 80), paletteColor(2));   // mercury liquid
    EXPECT_EQ(cellBack(w, 35), paletteColor(2));   // bromine liquid
    EXPECT_EQ(cellBack(w, 8), paletteColor(12));   // oxygen gas
    EXPECT_EQ(cellBack(w, 26), paletteColor(9));   // iron solid
    w->HScroll1->setValue(6000);
    EXPECT_EQ(w->Label1->text(), " 6000. Kelvin");
    for (int z = 1; z <= 103; ++z) {
        const float mp = w->meltingPoints[z], bp = w->boilingPoints[z];
        if (mp != -10.0f && bp != -10.0f && bp < 6000) { EXPECT_EQ(cellBack(w, z), paletteColor(12)) << z; }
    }
    // Strict comparisons with the tables' own values: at an element's melting point it is
    // still solid, at its boiling point still liquid, one kelvin above it has changed.
    int exactChecks = 0;
    for (int z = 1; z <= 103; ++z) {
        const float mp = w->meltingPoints[z], bp = w->boilingPoints[z];
        // Carbon and arsenic sublime: their melting and boiling points are one value.
        if (mp == -10.0f || bp == -10.0f || mp < 1 || bp > 5999 || bp <= mp) continue;
        SCOPED_TRACE(z);
        const int below = static_cast<int>(std::floor(mp));   // at or below the melting point
        w->HScroll1->setValue(below);
        EXPECT_EQ(cellBack(w, z), paletteColor(9));
        w->HScroll1->setValue(below + 1);
        EXPECT_EQ(cellBack(w, z), below + 1 > bp ? paletteColor(12) : paletteColor(2));
        const int atBoil = static_cast<int>(std::floor(bp));
        if (atBoil > mp) {
            w->HScroll1->setValue(atBoil);
            EXPECT_EQ(cellBack(w, z), paletteColor(2));
        }
        w->HScroll1->setValue(atBoil + 1);
        EXPECT_EQ(cellBack(w, z), paletteColor(12));
        if (mp == below) ++exactChecks;
    }
    EXPECT_GT(exactChecks, 5);  // many melting points are whole numbers of kelvin
    // A sublimation point given as both melting and boiling point: solid up to it, gas one
    // kelvin above it, never liquid.
    for (int z : {6, 33}) {
        SCOPED_TRACE(z);
        const float sp = w->meltingPoints[z];
        ASSERT_EQ(w->boilingPoints[z], sp);
        w->HScroll1->setValue(static_cast<int>(sp));
        EXPECT_EQ(cellBack(w, z), paletteColor(9));
        w->HScroll1->setValue(static_cast<int>(sp) + 1);
        EXPECT_EQ(cellBack(w, z), paletteColor(12));
    }
    w->HScroll1->setValue(1811);
    EXPECT_EQ(w->Label1->text(), " 1811 Kelvin");
}

// The bar recolours only the cells whose phase changes. After each sweep of it (up in
// steps, down at once, a kelvin at a time across mercury's and bromine's melting and boiling
// points, and out to the end and back), every cell shows its phase's colour at the bar's
// temperature with the symbol's ink that reads on it, painted as a plain label of its
// symbol, face, frame and colours is; and the window on the screen is the one a paint of
// the whole window gives: no cell is left as it was painted before.
TEST_F(PhaseWindowTest, PhaseTableRecolouredCellByCellLooksAsPaintedWhole) {
    pertab* w = pertab::show();
    ASSERT_NE(w, nullptr);
    const auto kelvins = [](int from, int to) {
        std::vector<int> v;
        for (int t = from; from <= to ? t <= to : t >= to; t += from <= to ? 1 : -1) v.push_back(t);
        return v;
    };
    struct Sweep { const char* what; std::vector<int> values; };
    const Sweep sweeps[] = {
        {"up in steps", {100, 300, 1000, 2000, 4000, 6000}},
        {"down at once", {1}},
        {"across mercury's melting point (234.3 K)", kelvins(230, 240)},
        {"across bromine's melting and boiling points (265.95 and 331.95 K)", kelvins(262, 335)},
        {"down across mercury's boiling point (629.77 K)", kelvins(635, 625)},
        {"out to the end and back", {6000, 1500}},
    };
    for (const Sweep& sweep : sweeps) {
        SCOPED_TRACE(sweep.what);
        for (int t : sweep.values) {
            w->HScroll1->setValue(t);
            QCoreApplication::processEvents();
        }
        const int t = w->HScroll1->value();
        for (int z = 1; z <= 103; ++z) {
            const QColor ground =
                paletteColor(zv::matter::phaseColour(zv::matter::phaseAt(w->meltingPoints[z], w->boilingPoints[z], t)));
            const QColor ink = contrastRatio(QColor(Qt::white), ground) >= contrastRatio(QColor(Qt::black), ground)
                                   ? QColor(Qt::white)
                                   : QColor(Qt::black);
            EXPECT_EQ(cellBack(w, z), ground) << z;
            EXPECT_EQ(w->atom[z]->palette().color(QPalette::WindowText), ink) << z;
            Label* cell = w->atom[z];
            Label plain(cell->text(), w->client());
            plain.setFont(cell->font());
            plain.setAlignment(cell->alignment());
            plain.setFrameStyle(cell->frameStyle());
            plain.setGeometry(cell->geometry());
            kit::setBackground(&plain, ground);
            kit::setTextColor(&plain, ink);
            EXPECT_TRUE(cell->grab().toImage() == plain.grab().toImage()) << z;
        }
        // What the screen shows (the window's store of pixels) against a paint of it whole.
        const QImage shown = w->screen()->grabWindow(w->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage whole = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown.size(), whole.size());
        EXPECT_TRUE(shown == whole);
    }
}

TEST_F(PhaseWindowTest, PhaseTableDragChangesOnlyTheText) {
    pertab* w = pertab::show();
    w->HScroll1->setValue(10);
    EXPECT_EQ(w->Label1->text(), " 10. Kelvin");
    w->HScroll1->setValue(1);
    EXPECT_EQ(w->Label1->text(), "1 Kelvin");
    QScrollBar* bar = w->HScroll1->bar();
    bar->setSliderDown(true);
    bar->setSliderPosition(2999);  // 3000 K
    EXPECT_EQ(w->Label1->text(), " 3000. Kelvin");
    EXPECT_EQ(cellBack(w, 26), paletteColor(9));  // iron is recoloured only when the drag ends
    bar->setSliderPosition(0);     // dragged back to 1 K
    EXPECT_EQ(w->Label1->text(), "1.0 Kelvin");
    bar->setSliderPosition(1999);  // 2000 K
    EXPECT_EQ(cellBack(w, 26), paletteColor(9));
    bar->setSliderDown(false);
    EXPECT_EQ(w->Label1->text(), " 2000. Kelvin");
    EXPECT_EQ(cellBack(w, 26), paletteColor(2));
}

TEST_F(PhaseWindowTest, PhaseTableWithAShortTableIsNotShown) {
    DataFolder data;
    ASSERT_TRUE(data.copy({"dtxt/meltp.dt"}));
    ASSERT_TRUE(data.write("dtxt/bp.dt", "20.28\r\n4.216\r\n1615\r\n"));  // three items, 106 needed
    data.use();
    EXPECT_EQ(pertab::show(), nullptr);
    flush();
    EXPECT_EQ(pertab::existing(), nullptr);
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_TRUE(msgs[0].text.contains("bp.dt", Qt::CaseInsensitive)) << msgs[0].text.toStdString();
    data.remove("dtxt/bp.dt");
    msgs.clear();
    EXPECT_EQ(pertab::show(), nullptr);
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_TRUE(msgs[0].text.contains("bp.dt", Qt::CaseInsensitive));
}

TEST_F(PhaseWindowTest, PhaseTableCellsDoNotOverlapAndFitTheWindow) {
    pertab* w = pertab::show();
    const QRect area = w->client()->rect();
    for (int z = 1; z <= 103; ++z) {
        EXPECT_TRUE(area.contains(w->atom[z]->geometry())) << z;
        for (int k = z + 1; k <= 103; ++k) {
            const QRect a = w->atom[z]->geometry().adjusted(0, 0, -2, -2), b = w->atom[k]->geometry().adjusted(0, 0, -2, -2);
            EXPECT_FALSE(a.intersects(b)) << z << " " << k;
        }
    }
}

// Every symbol reads on its cell's colour (measured on the painted cell): white cells of
// unknown phase (Fm to Lr), red gas cells, blue and green ones, and the legend's chips.
TEST_F(PhaseWindowTest, PhaseTableSymbolsReadOnEveryCellColour) {
    using zv::painted::ownContrast;
    pertab* w = pertab::show();
    for (int t : {1, 300, 2000, 6000}) {
        w->HScroll1->setValue(t);
        for (int z = 1; z <= 103; ++z) EXPECT_GE(ownContrast(w->atom[z]), 4.5) << "Z " << z << " at " << t << " K";
    }
    for (Label* l : {w->Label4, w->Label3, w->Label5, w->Label6}) EXPECT_GE(ownContrast(l), 4.5) << l->text().toStdString();
}

// A one-stroke symbol (I, black on a red gas cell at 6000 K) stands on whole pixels: across
// the middle of the letter every pixel is its cell's colour or at least half ink, with no
// pale half-tone edge that reads as neither.
TEST_F(PhaseWindowTest, PhaseTableOneStrokeSymbolShowsNoPaleEdge) {
    pertab* w = pertab::show();
    w->HScroll1->setValue(6000);
    QLabel* iodine = w->atom[53];
    ASSERT_EQ(iodine->text(), "I");
    const QImage shot = iodine->grab().toImage();
    const QColor back = cellBack(w, 53), ink = iodine->palette().color(QPalette::WindowText);
    // How far a pixel is from the cell's colour towards the ink: 0 on the cell, 1 on the ink.
    auto towardsInk = [&](const QColor& c) {
        const auto far = [](const QColor& a, const QColor& b) {
            return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
        };
        return double(far(c, back)) / far(ink, back);
    };
    const int y = shot.height() / 2;
    int inked = 0;
    for (int x = 2; x < shot.width() - 2; ++x) {
        const double f = towardsInk(shot.pixelColor(x, y));
        inked += f >= 0.5;
        EXPECT_TRUE(f == 0 || f >= 0.5) << x << " " << shot.pixelColor(x, y).name().toStdString();
    }
    EXPECT_GE(inked, 2);
}
