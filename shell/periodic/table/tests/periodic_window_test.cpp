// The periodic table window driven headless: the picture, hover and selection, typed
// lookups, the panel, the property plots with their menus and messages, and the hand-offs.
#include "core/datapaths.h"
#include "shell/instructions.h"
#include "platform/kit.h"
#include "platform/windowcheck.h"
#include "platform/axisnumbers.h"
#include "platform/messages.h"
#include "platform/plotmarks.h"
#include "shell/periodic/table/periodic.h"
#include "shell/shared.h"
#include "testing/flushevents.h"
#include "testing/axisreading.h"
#include "testing/plotcheck.h"
#include "testing/wordingcheck.h"
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QStyle>
#include <QFontMetrics>
#include <functional>
#include <QFontInfo>
#include "testing/windowtest.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <map>

namespace zv::periodic { void registerTableWindows(); }

using namespace zv;
using namespace zv::periodic;
using Table = zv::periodic::periodic;

namespace {
const QColor kCellColour(0, 255, 255);
const QColor kInvertedCell(255, 0, 0);

// An asking window that lends the table, as every topic window does.
class asker : public FormT<asker> {
public:
    static constexpr const char* kName = "gaslaw";
    asker() { setClientSizeTwips(2000, 2000); }
};

struct PeriodicWindow : ::testing::Test {
    std::vector<ShownMessage> msgs;
    Table* w = nullptr;

    static void SetUpTestSuite() {
        registerTableWindows();
        asker::registerForm();
    }
    void SetUp() override {
        setMessageHook([this](const ShownMessage& r) { msgs.push_back(r); return MessageAnswer::Ok; });
        w = Table::show();
        ASSERT_NE(w, nullptr);
        QApplication::processEvents();
    }
    void TearDown() override {
        for (const QString& n : Forms::names()) Forms::unload(n);
        shell::Instructions::unloadIfLoaded();
        zv::flushEvents();
        setMessageHook([](const ShownMessage&) { return MessageAnswer::Ok; });
        shell::returnForm = "Zelvarin";
    }
    // Moves the pointer to a picture pixel, then presses a button there.
    void hover(int x, int y) { w->Picture1_MouseMove(0, 0, x, y); }
    void click(int x, int y, int button = 1) {
        hover(x, y);
        w->Picture1_MouseDown(button, 0, x, y);
    }
    void type(const QString& s) {
        w->text1->setText(s);
        w->text1_KeyPress(13);
    }
    QColor pixel(int x, int y) const { return QColor(w->Picture1->image().pixel(x, y)); }
    // The top edge of a cell's highlight ring, away from its symbol.
    bool highlighted(int row, int column) const {
        const CellBox b = cellBox(row, column);
        return pixel(b.left + 1, b.top) == kInvertedCell && pixel(b.right, b.bottom) == kInvertedCell;
    }
    int highlightCount() const {
        int count = 0;
        for (int r = 1; r <= 9; ++r)
            for (int c = 1; c <= 32; ++c)
                if (cellHoldsElement(r, c) && highlighted(r, c)) ++count;
        return count;
    }
    std::vector<QPoint> blackPixels() const {
        std::vector<QPoint> v;
        const QImage& img = w->plot->image();
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (QColor(img.pixel(x, y)) == Qt::black) v.emplace_back(x, y);
        return v;
    }
    bool allStillBlack(const std::vector<QPoint>& pts) const {
        for (const QPoint& p : pts)
            if (QColor(w->plot->image().pixel(p)) != Qt::black) return false;
        return true;
    }
    bool menusEnabled(bool atomic, bool slices) const {
        return w->graphs->menuAction()->isEnabled() == atomic && w->grphPeriod->menuAction()->isEnabled() == slices &&
               w->groupgraph->menuAction()->isEnabled() == slices;
    }
    QPoint centreOf(int row, int column) const {
        const CellBox b = cellBox(row, column);
        return {(b.left + b.right) / 2, (b.top + b.bottom) / 2};
    }
};
} // namespace

TEST_F(PeriodicWindow, OpensWithHydrogenSelectedOnTheDrawnTable) {
    EXPECT_EQ(w->windowTitle(), "Periodic Table");
    EXPECT_EQ(w->Label3->text(), "H");
    EXPECT_EQ(w->Label4->text(), "1");
    EXPECT_EQ(w->Label15->text(), "Hydrogen");
    EXPECT_EQ(w->previousElement, 1);
    EXPECT_TRUE(msgs.empty());
    // The empty table: background, frame, cell outlines and fill; the bottom edge black all along.
    EXPECT_EQ(pixel(10, 60), QColor(0, 128, 128));
    EXPECT_EQ(pixel(1, 60), Qt::black);
    EXPECT_EQ(pixel(294, 60), Qt::black);
    EXPECT_EQ(pixel(100, 1), Qt::black);
    EXPECT_EQ(pixel(100, 158), Qt::black);
    EXPECT_EQ(pixel(148, 158), Qt::black);
    EXPECT_EQ(pixel(26, 20), Qt::black);    // left line of column 1
    EXPECT_EQ(pixel(278, 20), Qt::black);   // right line of column 18
    EXPECT_EQ(pixel(30, 13), Qt::black);    // top line of row 1
    EXPECT_EQ(pixel(60, 114), Qt::black);   // top line of the lower rows
    EXPECT_EQ(pixel(60, 138), Qt::black);
    EXPECT_EQ(pixel(100, 20), QColor(0, 128, 128));   // no cell in row 1, column 6
    EXPECT_EQ(pixel(265, 15), kCellColour);
    // Hydrogen's cell is highlighted and no other.
    EXPECT_TRUE(highlighted(1, 1));
    EXPECT_EQ(highlightCount(), 1);
    // Its Tools menu offers only the instructions and the exit.
    QStringList names;
    for (QAction* a : w->toolsMenu.menu->actions()) names << a->objectName();
    EXPECT_EQ(names, (QStringList{"instruct", "adash", "mnuExit"}));
    EXPECT_EQ(w->graphs->title(), "Atomic Number &Graphs");
    EXPECT_EQ(w->grphPeriod->title(), "Graph &Period vs ...");
    EXPECT_EQ(w->groupgraph->title(), "Graph Group vs ...");
    EXPECT_EQ(w->propselect.at(4)->text(), "Electron Affinity ");
    EXPECT_EQ(w->grppropselect.at(4)->text(), "Electron Affinity");
    EXPECT_FALSE(w->plot->isVisible());
}

// Every symbol is drawn as large as its cell allows: its ink stays off the cell's
// outermost pixels (where the highlight runs) and is at least 7 of the cell's 11 rows
// high, so that Ti and Tl, or Ni and Nb, can be told apart.
TEST_F(PeriodicWindow, SymbolsFillTheirCellsAndKeepOffTheHighlight) {
    type("Fe");   // hydrogen's cell unmarked
    const QImage& img = w->Picture1->image();
    auto ink = [&](const CellBox& b) {
        QRect r;
        for (int y = b.top; y <= b.bottom; ++y)
            for (int x = b.left; x <= b.right; ++x)
                if (QColor(img.pixel(x, y)).lightness() < 128) r |= QRect(x, y, 1, 1);
        return r;
    };
    std::map<QString, QImage> glyphs;
    for (int k = 1; k <= 105; ++k) {
        if (k == 26) continue;   // iron's cell is highlighted
        const CellBox b = symbolCell(w->data, k).cell;
        const QRect r = ink(b);
        ASSERT_FALSE(r.isEmpty()) << k;
        EXPECT_GT(r.left(), b.left) << k;
        EXPECT_LT(r.right(), b.right) << k;
        EXPECT_GT(r.top(), b.top) << k;
        EXPECT_LT(r.bottom(), b.bottom) << k;
        EXPECT_GE(r.height(), 7) << w->data.elementSymbol[k].toStdString();
        glyphs[w->data.elementSymbol[k]] = img.copy(b.left, b.top, b.right - b.left + 1, b.bottom - b.top + 1);
    }
    EXPECT_NE(glyphs.at("Ti"), glyphs.at("Tl"));
    EXPECT_NE(glyphs.at("Ni"), glyphs.at("Nb"));
    // Hydrogen's second place carries its symbol too.
    EXPECT_FALSE(ink(cellBox(1, 17)).isEmpty());
    // The highlight ring of a symbol's cell is whole.
    type("Mg");
    EXPECT_TRUE(highlighted(3, 2));
}

TEST_F(PeriodicWindow, TheNameUnderThePointer) {
    const QPoint fe = centreOf(4, 8);
    hover(fe.x(), fe.y());
    EXPECT_TRUE(w->Label7->isVisible());
    EXPECT_EQ(w->Label7->text(), "Iron");
    hover(centreOf(1, 17).x(), centreOf(1, 17).y());
    EXPECT_EQ(w->Label7->text(), "Hydrogen");
    hover(centreOf(1, 8).x(), centreOf(1, 8).y());   // empty part of row 1
    EXPECT_EQ(w->Label7->text(), "");
    hover(100, 105);                                   // gap above the lower rows
    EXPECT_EQ(w->Label7->text(), "");
    hover(centreOf(8, 19).x(), centreOf(8, 19).y());
    EXPECT_EQ(w->Label7->text(), "Cerium");
    // The text box getting the focus hides the name.
    w->text1_GotFocus();
    EXPECT_FALSE(w->Label7->isVisible());
    EXPECT_EQ(w->selectionMode, 1);
}

TEST_F(PeriodicWindow, RealPointerEventsSelectTheCellUnderThePointer) {
    const QPoint fe = centreOf(4, 8) + QPoint(w->Picture1->frameWidth(), w->Picture1->frameWidth());
    QTest::mouseMove(w->Picture1, fe);
    QTest::mousePress(w->Picture1, Qt::LeftButton, {}, fe);
    QTest::mouseRelease(w->Picture1, Qt::LeftButton, {}, fe);
    EXPECT_EQ(w->Label3->text(), "Fe");
    EXPECT_TRUE(highlighted(4, 8));
    EXPECT_EQ(highlightCount(), 1);
}

TEST_F(PeriodicWindow, ClickingSelectsAndMovesTheHighlight) {
    const QPoint fe = centreOf(4, 8);
    click(fe.x(), fe.y());
    EXPECT_EQ(w->Label3->text(), "Fe");
    EXPECT_EQ(w->Label9->text(), " 55.845 a.m.u.");
    EXPECT_TRUE(highlighted(4, 8));
    EXPECT_FALSE(highlighted(1, 1));
    EXPECT_EQ(pixel(27, 14), kCellColour);   // hydrogen's ring is gone again
    // The same element twice keeps its highlight.
    click(fe.x(), fe.y());
    EXPECT_TRUE(highlighted(4, 8));
    EXPECT_EQ(highlightCount(), 1);
    // Hydrogen's second place highlights its cell in column 1.
    click(centreOf(1, 17).x(), centreOf(1, 17).y());
    EXPECT_EQ(w->Label3->text(), "H");
    EXPECT_TRUE(highlighted(1, 1));
    EXPECT_FALSE(highlighted(1, 17));
    EXPECT_EQ(highlightCount(), 1);
    // Empty places change nothing.
    click(centreOf(1, 8).x(), centreOf(1, 8).y());
    click(100, 105);
    EXPECT_EQ(w->Label3->text(), "H");
    EXPECT_EQ(highlightCount(), 1);
    // A lower-row cell.
    click(centreOf(9, 32).x(), centreOf(9, 32).y());
    EXPECT_EQ(w->Label15->text(), "Lawrencium");
    EXPECT_TRUE(highlighted(9, 32));
    EXPECT_TRUE(msgs.empty());
}

TEST_F(PeriodicWindow, TypedNamesNumbersAndSymbols) {
    type("carbon");
    EXPECT_EQ(w->Label15->text(), "Carbon");
    EXPECT_TRUE(highlighted(2, 14));
    EXPECT_EQ(w->text1->text(), "");
    type("26");
    EXPECT_EQ(w->Label3->text(), "Fe");
    type("Sn");
    EXPECT_EQ(w->Label4->text(), "50");
    type("6.5");
    EXPECT_EQ(w->Label3->text(), "C");
    type("0.6");
    EXPECT_EQ(w->Label3->text(), "H");
    type("Rf");
    EXPECT_TRUE(highlighted(7, 4));
    EXPECT_EQ(highlightCount(), 1);
    // Both spellings of the names written two ways.
    type("aluminium");
    EXPECT_EQ(w->Label3->text(), "Al");
    type("caesium");
    EXPECT_EQ(w->Label3->text(), "Cs");
    EXPECT_TRUE(highlighted(6, 1));
    EXPECT_TRUE(msgs.empty());
}

TEST_F(PeriodicWindow, RefusedTextsKeepThePreviousElement) {
    type("Fe");
    for (const char* bad : {"c", "0", "0.5", "106", "1e999", "99999999999999999999999", "-3", "nan",
                            "Hydrogenhydrogenhydrogenhydrogen"}) {
        msgs.clear();
        type(QString::fromLatin1(bad));
        ASSERT_EQ(msgs.size(), 1u) << bad;
        EXPECT_EQ(msgs[0].text, "Please enter an existing Element");
        EXPECT_EQ(msgs[0].title, "Error");
        EXPECT_EQ(msgs[0].icon, MessageIcon::Error);
        EXPECT_EQ(w->Label3->text(), "Fe") << bad;
        EXPECT_TRUE(highlighted(4, 8)) << bad;
        EXPECT_EQ(highlightCount(), 1) << bad;
    }
    // Enter on an empty box does nothing at all.
    msgs.clear();
    type("");
    EXPECT_TRUE(msgs.empty());
    EXPECT_EQ(w->Label3->text(), "Fe");
}

// Every element, selected by its number, fills the whole panel with finite texts.
TEST_F(PeriodicWindow, EveryElementFillsThePanel) {
    for (int n = 1; n <= 105; ++n) {
        type(QString::number(n));
        ASSERT_EQ(w->Label4->text(), QString::number(n));
        EXPECT_EQ(w->Label3->text(), w->data.elementSymbol[n]);
        EXPECT_EQ(highlightCount(), 1) << n;
        for (Label* l : {w->Label9, w->Label6, w->Label12, w->Label14, w->Label17, w->Label19, w->Label21, w->Label33,
                         w->Label30, w->Label34, w->Label32, w->Label35}) {
            EXPECT_TRUE(l->isVisible());
            EXPECT_FALSE(l->text().contains("inf", Qt::CaseInsensitive)) << n;
            EXPECT_FALSE(l->text().contains("nan", Qt::CaseInsensitive)) << n;
            EXPECT_FALSE(l->text().isEmpty()) << n;
        }
        // No table holds these two: the panel says so rather than showing 0.
        EXPECT_EQ(w->Label17->text(), " Not Available") << n;
        EXPECT_EQ(w->Label33->text(), " Not Available") << n;
    }
    EXPECT_EQ(w->Label6->text(), " Not Available");   // dubnium: no density known
    EXPECT_EQ(w->Label19->text(), " Not Available");
    EXPECT_TRUE(msgs.empty());
}

// The notes beside a value (graphite's sublimation, the ion of a radius, its coordination)
// are read whole where the value stands: inside the value's label, clear of the table
// picture and of the window's side, and set no smaller than 7 points; a plain value
// afterwards is back at the panel's own size.
TEST_F(PeriodicWindow, NotedValuesStayWholeBesideTheirCaptions) {
    const QFont panel = w->Label9->font();
    struct Case { const char* typed; Label* Table::*label; const char* text; };
    const Case cases[] = {
        {"C", &Table::Label12, " 3915 K (sublimes)"}, {"C", &Table::Label14, " 3915 K (sublimes)"},
        {"As", &Table::Label12, " 887 K (sublimes)"}, {"C", &Table::Label34, " 16 pm (C4+)"},
        {"N", &Table::Label34, " 146 pm (N3-, CN 4)"}, {"Ra", &Table::Label34, " 148 pm (Ra2+, CN 8)"},
        {"P", &Table::Label34, " 212 pm (P3-)"}, {"Pd", &Table::Label34, " 64 pm (Pd2+, CN 4)"},
        {"Pt", &Table::Label34, " 60 pm (Pt2+, CN 4)"}, {"Xe", &Table::Label34, " 48 pm (Xe8+)"},
    };
    for (const Case& c : cases) {
        type(c.typed);
        Label* l = w->*c.label;
        ASSERT_EQ(l->text(), c.text) << c.typed;
        EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(l->text()), l->contentsRect().width()) << c.text;
        EXPECT_GE(l->font().pointSizeF(), 7.0) << c.text;
        const QRect r = l->geometry();
        EXPECT_LE(r.right(), w->Picture1->geometry().left()) << c.text;
        EXPECT_LE(r.right(), l->parentWidget()->width() - 8) << c.text;
    }
    type("Fe");
    EXPECT_EQ(w->Label34->text(), " 64.5 pm (Fe3+)");
    EXPECT_EQ(w->Label34->font().pointSizeF(), panel.pointSizeF());
    EXPECT_EQ(w->Label12->font().pointSizeF(), panel.pointSizeF());
}

TEST_F(PeriodicWindow, PicksWithoutAPropertyAskForOne) {
    click(centreOf(3, 1).x(), centreOf(3, 1).y(), 2);
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].text, "Please Select a property from the menus above.");
    EXPECT_EQ(msgs[0].title, "Periodic");
    EXPECT_EQ(msgs[0].buttons, MessageButtons::OkCancel);
    w->Picture1_DblClick();
    EXPECT_EQ(msgs.size(), 2u);
    EXPECT_FALSE(w->plot->isVisible());
}

TEST_F(PeriodicWindow, PlotAgainstGroupThenAnotherPeriodKeepsTheArea) {
    w->propselect.at(5)->trigger();   // Electronegativity
    EXPECT_EQ(w->selectionMode, 2);
    EXPECT_TRUE(w->lblselectaperiod->isVisible());
    EXPECT_TRUE(w->Label36->isVisible());
    EXPECT_FALSE(w->lblselectagroup->isVisible());
    // The prompt reads as one line in one face and size, its last word included.
    EXPECT_EQ(w->lblselectaperiod->font(), w->Label36->font());
    EXPECT_EQ(w->lblselectagroup->font(), w->Label36->font());
    click(centreOf(2, 1).x(), centreOf(2, 1).y(), 2);
    EXPECT_TRUE(msgs.empty());
    ASSERT_TRUE(w->plot->isVisible());
    EXPECT_EQ(w->lblxaxis->text(), "Group");
    EXPECT_EQ(w->lblyaxis->text(), "Electronegativity");
    EXPECT_EQ(w->Label10->text(), "5");
    EXPECT_EQ(w->Label23->text(), "0");
    EXPECT_TRUE(w->lblcontinue->isVisible());
    EXPECT_FALSE(w->lblselectaperiod->isVisible());
    EXPECT_TRUE(menusEnabled(false, false));
    EXPECT_FALSE(w->text1->isEnabled());
    const auto first = blackPixels();
    EXPECT_GT(first.size(), 100u);

    w->plot_Click();
    EXPECT_FALSE(w->plot->isVisible());
    EXPECT_EQ(w->lblxaxis->text(), "");
    EXPECT_EQ(w->Label10->text(), "");
    EXPECT_FALSE(w->lblcontinue->isVisible());
    EXPECT_TRUE(w->lblselectaperiod->isVisible());
    EXPECT_TRUE(menusEnabled(true, true));
    EXPECT_TRUE(w->text1->isEnabled());

    click(centreOf(3, 1).x(), centreOf(3, 1).y(), 2);   // period 3, same property
    EXPECT_TRUE(allStillBlack(first));
    EXPECT_GT(blackPixels().size(), first.size());

    w->plot_Click();
    w->propselect.at(6)->trigger();   // another property clears first
    click(centreOf(3, 1).x(), centreOf(3, 1).y(), 2);
    EXPECT_FALSE(allStillBlack(first));
}

TEST_F(PeriodicWindow, AnAtomicNumberPlotLeavesTheLastSlicePlotAlone) {
    w->grppropselect.at(1)->trigger();   // density against period
    EXPECT_EQ(w->selectionMode, 3);
    EXPECT_TRUE(w->lblselectagroup->isVisible());
    click(centreOf(4, 8).x(), centreOf(4, 8).y(), 2);   // group 8
    ASSERT_TRUE(w->plot->isVisible());
    EXPECT_EQ(w->lblxaxis->text(), "Period");
    EXPECT_EQ(w->Label10->text(), "25 g/mL");
    // -1 stands the kit's room above the plot's lower edge.
    EXPECT_NEAR(w->plot->toPixel(0, -1).y(), w->plot->innerHeight() - kPlotRoom, 1e-9);
    w->plot_Click();

    w->atomicItems.at(AtomicItem::Atwgt)->trigger();
    ASSERT_TRUE(w->plot->isVisible());
    EXPECT_EQ(w->lblxaxis->text(), "Atomic Number");
    EXPECT_EQ(w->Label24->text(), "1");
    EXPECT_EQ(w->Label25->text(), "104");
    EXPECT_EQ(w->Label10->text(), "265");
    EXPECT_TRUE(menusEnabled(true, false));   // another atomic-number plot may follow
    EXPECT_FALSE(w->text1->isEnabled());
    const auto atomic = blackPixels();
    w->plot_Click();

    click(centreOf(4, 8).x(), centreOf(4, 8).y(), 2);   // density against period again
    EXPECT_TRUE(allStillBlack(atomic));
}

// The numbers of the horizontal axis stand under the points they name: period 6 right
// under radon's point, not between the labels 6 and 7.
TEST_F(PeriodicWindow, AxisNumbersStandUnderTheirPoints) {
    auto centreUnder = [&](Label* n) { return n->x() + n->width() / 2.0; };
    // The middle of the pixel column where the plot draws x, which the kit centres a number
    // on within a pixel and a half (kNumberReach).
    auto pointAt = [&](double x) { return columnOf(w->plot, x, w->client()); };
    w->grppropselect.at(6)->trigger();
    click(centreOf(6, 18).x(), centreOf(6, 18).y(), 2);   // group 18 against period
    ASSERT_TRUE(w->plot->isVisible());
    {
        // Framed as every plot is: its lower and right edges show in the frame's grey.
        const QImage shot = w->grab().toImage();
        const QRect r(w->plot->mapTo(w, QPoint(0, 0)), w->plot->size());
        EXPECT_EQ(shot.pixelColor(r.center().x(), r.bottom()), kit::kFrameEdge);
        EXPECT_EQ(shot.pixelColor(r.right(), r.center().y()), kit::kFrameEdge);
    }
    EXPECT_EQ(w->Label24->text(), "");
    for (int k = 0; k < 7; ++k) {
        Label* n = w->axisNumbers[k];
        ASSERT_TRUE(n->isVisible()) << k;
        EXPECT_EQ(n->text(), QString::number(k + 1));
        EXPECT_NEAR(centreUnder(n), pointAt(k + 1), kNumberReach) << k;
        EXPECT_GT(n->y(), w->plot->geometry().bottom());   // below the plot area
    }
    for (size_t k = 7; k < w->axisNumbers.size(); ++k) EXPECT_FALSE(w->axisNumbers[k]->isVisible());
    // A click on the plot takes them away with the other axis texts.
    w->plot_Click();
    for (Label* n : w->axisNumbers) EXPECT_FALSE(n->isVisible());
    // The plot against group numbers 2, 4, ... 18 the same way: evenly, each number
    // readable and clear of its neighbours and of the plot, inside the window.
    w->propselect.at(6)->trigger();
    click(centreOf(3, 1).x(), centreOf(3, 1).y(), 2);
    const int groups[] = {2, 4, 6, 8, 10, 12, 14, 16, 18};
    for (size_t k = 0; k < std::size(groups); ++k) {
        Label* n = w->axisNumbers[k];
        ASSERT_TRUE(n->isVisible());
        EXPECT_EQ(n->text(), QString::number(groups[k]));
        EXPECT_NEAR(centreUnder(n), pointAt(groups[k]), kNumberReach) << groups[k];
        const QFontMetrics fm(n->font());
        const QRect text = QStyle::alignedRect(n->layoutDirection(), n->alignment(),
                                               QSize(fm.horizontalAdvance(n->text()), fm.height()),
                                               n->contentsRect()).translated(n->pos());
        EXPECT_TRUE(w->client()->rect().contains(text)) << groups[k];
        EXPECT_FALSE(text.intersects(w->plot->geometry())) << groups[k];
        if (k > 0) {
            const Label* before = w->axisNumbers[k - 1];
            const double gap = (n->x() + n->width() / 2.0 - fm.horizontalAdvance(n->text()) / 2.0) -
                               (before->x() + before->width() / 2.0 + fm.horizontalAdvance(before->text()) / 2.0);
            EXPECT_GE(gap, 6) << groups[k - 1] << " / " << groups[k];
        }
    }
    EXPECT_FALSE(w->axisNumbers[9]->isVisible());
    // The plots against atomic number keep their two end labels only.
    w->plot_Click();
    w->atomicItems.at(AtomicItem::IE)->trigger();
    for (Label* n : w->axisNumbers) EXPECT_FALSE(n->isVisible());
    EXPECT_EQ(w->Label24->text(), "1");
}

// Every end number of every kind of plot stands at the value it reads (within a pixel and a
// half of the column or row where the plot draws it), and every text of the window stays
// whole and apart from the panel beside the plot: "0 g/mL" among the panel's last rows.
TEST_F(PeriodicWindow, EndNumbersStandAtTheirValuesClearOfThePanel) {
    const auto textCentre = [&](const Label* l) {
        const QFontMetrics fm(l->font());
        const QRect r = QStyle::alignedRect(l->layoutDirection(), l->alignment(),
                                            QSize(fm.horizontalAdvance(l->text()), fm.height()), l->contentsRect());
        return QPointF(l->x() + r.left() + r.width() / 2.0, l->y() + r.top() + r.height() / 2.0);
    };
    struct Case { const char* plot; std::function<void()> show; double bottom, top, first, last; };
    const Case cases[] = {
        {"atomic weight", [&] { w->atomicItems.at(AtomicItem::Atwgt)->trigger(); }, 0, 265, 1, 104},
        {"density", [&] { w->atomicItems.at(AtomicItem::Density)->trigger(); }, 0, 25, 1, 104},
        {"density vs period",
         [&] {
             w->grppropselect.at(1)->trigger();
             click(centreOf(4, 8).x(), centreOf(4, 8).y(), 2);
         },
         0, 25, 0, 0},
        {"melting point vs group",
         [&] {
             w->propselect.at(2)->trigger();
             click(centreOf(4, 1).x(), centreOf(4, 1).y(), 2);
         },
         0, 4200, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plot);
        c.show();
        ASSERT_TRUE(w->plot->isVisible());
        QApplication::processEvents();
        EXPECT_NEAR(textCentre(w->Label23).y(), rowOf(w->plot, c.bottom, w->client()), 1.5);
        EXPECT_NEAR(textCentre(w->Label10).y(), rowOf(w->plot, c.top, w->client()), 1.5);
        if (c.last > 0) {
            EXPECT_NEAR(textCentre(w->Label24).x(), columnOf(w->plot, c.first, w->client()), 1.5);
            EXPECT_NEAR(textCentre(w->Label25).x(), columnOf(w->plot, c.last, w->client()), 1.5);
        }
        for (const ReadingFault& f : readingFaults(w)) ADD_FAILURE() << describe(f).toStdString();
        for (const ReadingFault& f : plotFaults(w)) ADD_FAILURE() << describe(f).toStdString();
        for (const ReadingFault& f : wordingFaults(w)) ADD_FAILURE() << describe(f).toStdString();
        w->plot_Click();
    }
}

// The headings (the prompt, the element's symbol and name, the name under the pointer)
// stand in the window's one sans-serif face, larger and bold, as its other texts do.
TEST_F(PeriodicWindow, HeadingsInTheWindowsOwnFace) {
    const QString face = QFontInfo(w->Label8->font()).family();
    for (const QLabel* l : {w->Label1, w->Label3, w->Label15, w->Label7, w->Label2}) {
        EXPECT_EQ(QFontInfo(l->font()).family(), face) << l->objectName().toStdString();
        EXPECT_TRUE(l->font().bold()) << l->objectName().toStdString();
    }
    EXPECT_GT(w->Label3->font().pointSizeF(), w->Label15->font().pointSizeF());
    for (const ReadingFault& f : readingFaults(w)) ADD_FAILURE() << describe(f).toStdString();
}

TEST_F(PeriodicWindow, DoubleClickPicksTheClickedCell) {
    w->grppropselect.at(6)->trigger();
    click(centreOf(1, 18).x(), centreOf(1, 18).y());   // the press of a double click selects helium
    EXPECT_EQ(w->Label3->text(), "He");
    hover(centreOf(4, 1).x(), centreOf(4, 1).y());      // the pointer moved, the click cell did not
    w->Picture1_DblClick();
    ASSERT_TRUE(w->plot->isVisible());
    EXPECT_EQ(w->lblyaxis->text(), "Ionization Energy");
    // Helium's point at period 1 is drawn (group 18), not potassium's group.
    const QPointF he = w->plot->toPixel(1, 2372.3);
    bool found = false;
    for (int dx = -2; dx <= 2; ++dx)
        for (int dy = -2; dy <= 2; ++dy)
            found |= w->plot->image().pixelColor(int(he.x()) + dx, int(he.y()) + dy) == Qt::black;
    EXPECT_TRUE(found);
}

TEST_F(PeriodicWindow, PeriodSevenIsRefusedAndTheLowerRowsExplain) {
    w->propselect.at(2)->trigger();
    click(centreOf(7, 1).x(), centreOf(7, 1).y(), 2);
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].text, "Sorry, no graph available");
    EXPECT_EQ(msgs[0].title, "Periodic  Graphs");
    EXPECT_EQ(msgs[0].icon, MessageIcon::Warning);
    EXPECT_FALSE(w->plot->isVisible());
    EXPECT_TRUE(menusEnabled(true, true));
    EXPECT_TRUE(w->text1->isEnabled());
    // The property still waits for a period, and the window says so.
    EXPECT_EQ(w->selectionMode, 2);
    EXPECT_TRUE(w->lblselectaperiod->isVisible());
    EXPECT_FALSE(w->lblcontinue->isVisible());

    msgs.clear();
    click(centreOf(8, 20).x(), centreOf(8, 20).y(), 2);
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].text, "There is no periodic correllation\nfor the Lanthanides or the Actinides");
    EXPECT_EQ(msgs[0].title, QApplication::applicationName());   // the program's own title
    EXPECT_EQ(msgs[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(msgs[0].icon, MessageIcon::None);
    EXPECT_TRUE(w->plot->isVisible());
    EXPECT_TRUE(menusEnabled(false, false));
}

TEST_F(PeriodicWindow, TicksOfTheGroupPlotsReachTheAtomicNumberPlots) {
    auto tickAt = [&](double x) {
        // The kit's tick at x: painted in the frame's colour up from the lower edge, in the
        // pixel column where the plot draws x.
        const QImage& img = w->plot->image();
        const int column = int(std::floor(w->plot->toPixel(x, 0).x()));
        return img.pixelColor(column, img.height() - 2) == kit::kFrameEdge;
    };
    w->atomicItems.at(AtomicItem::Atwgt)->trigger();
    EXPECT_FALSE(tickAt(11));   // no horizontal ticks before a plot with ticks of its own
    w->plot_Click();
    w->propselect.at(1)->trigger();
    click(centreOf(2, 1).x(), centreOf(2, 1).y(), 2);   // density against group, period 2
    EXPECT_EQ(w->memory.tickXLimit, 18);
    w->plot_Click();
    w->atomicItems.at(AtomicItem::Atwgt)->trigger();
    EXPECT_TRUE(tickAt(11));
    EXPECT_TRUE(tickAt(1));
    EXPECT_FALSE(tickAt(21));
}

// Every number of both axes of every kind of plot has its tick: against atomic number
// (with ticks of its own and without), against period and against group, one drawn over
// another, and after Clear Plot, which leaves the numbers standing.
TEST_F(PeriodicWindow, EveryNumberOfEveryPlotHasItsTick) {
    w->atomicItems.at(AtomicItem::Atwgt)->trigger();
    painted::expectTickAtEveryNumber(w->plot);
    WindowTest::snapshot(w, QStringLiteral("periodic-atomic-weight"));
    w->plot_Click();
    w->atomicItems.at(AtomicItem::IE)->trigger();
    painted::expectTickAtEveryNumber(w->plot);
    w->cmdClearPlot->click();
    painted::expectTickAtEveryNumber(w->plot);
    w->plot_Click();
    w->grppropselect.at(1)->trigger();   // density against period
    click(centreOf(4, 8).x(), centreOf(4, 8).y(), 2);
    painted::expectTickAtEveryNumber(w->plot);
    WindowTest::snapshot(w, QStringLiteral("periodic-density-by-period"));
    w->plot_Click();
    w->propselect.at(2)->trigger();      // melting point against group, period 3, then 4 over it
    click(centreOf(3, 1).x(), centreOf(3, 1).y(), 2);
    painted::expectTickAtEveryNumber(w->plot);
    w->plot_Click();
    click(centreOf(4, 1).x(), centreOf(4, 1).y(), 2);
    painted::expectTickAtEveryNumber(w->plot);
    WindowTest::snapshot(w, QStringLiteral("periodic-melting-point-by-group"));
    w->cmdClearPlot->click();
    painted::expectTickAtEveryNumber(w->plot);
}

TEST_F(PeriodicWindow, ClearPlotAndOverlayItems) {
    w->atomicItems.at(AtomicItem::IE)->trigger();
    EXPECT_FALSE(blackPixels().empty());
    w->cmdClearPlot->click();
    EXPECT_TRUE(blackPixels().empty());
    EXPECT_TRUE(w->plot->isVisible());
    const bool before = w->optperiodOverlay->isChecked();
    w->optperiodOverlay_Click();
    EXPECT_NE(w->optperiodOverlay->isChecked(), before);
    w->optperiodOverlay->trigger();
    EXPECT_EQ(w->optperiodOverlay->isChecked(), before);
    w->optGroupOverlay_Click();
    EXPECT_TRUE(w->optGroupOverlay->isChecked());
}

TEST_F(PeriodicWindow, AKeyOnThePictureGoesToTheTextBoxUntyped) {
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w, 30000));
    w->propselect.at(3)->trigger();
    w->Picture1->setFocus();
    ASSERT_TRUE(w->Picture1->hasFocus());
    QTest::keyClick(w->Picture1, Qt::Key_A);
    EXPECT_TRUE(w->text1->hasFocus());
    EXPECT_EQ(w->text1->text(), "");
    // The text box got the focus from the student: the waiting property is given up.
    EXPECT_EQ(w->selectionMode, 1);
    EXPECT_FALSE(w->Label7->isVisible());
}

TEST_F(PeriodicWindow, ClosingAndExitGiveControlBack) {
    w->unload();
    zv::flushEvents();
    asker* a = asker::show();
    shell::lendTool(a, "periodic");
    EXPECT_FALSE(a->isEnabled());
    ASSERT_NE(Table::existing(), nullptr);
    w = Table::existing();
    EXPECT_EQ(shell::returnForm, "gaslaw");
    // The instructions open with the table's own text and title.
    w->toolsMenu.instruct->trigger();
    ASSERT_NE(shell::Instructions::existing(), nullptr);
    EXPECT_EQ(shell::Instructions::existing()->Label1->text(), "Periodic Table");
    EXPECT_GT(shell::Instructions::existing()->shownText.size(), 500);
    // Exit item: the asker comes back enabled, the viewer goes, returnForm is reset.
    w->toolsMenu.mnuExit->trigger();
    zv::flushEvents();
    EXPECT_EQ(Table::existing(), nullptr);
    EXPECT_TRUE(a->isEnabled());
    EXPECT_EQ(shell::Instructions::existing(), nullptr);
    EXPECT_EQ(shell::returnForm, "Zelvarin");
    // The window manager's close does the same.
    a->setEnabled(true);
    shell::lendTool(a, "periodic");
    w = Table::existing();
    ASSERT_NE(w, nullptr);
    w->close();
    zv::flushEvents();
    EXPECT_EQ(Table::existing(), nullptr);
    EXPECT_TRUE(a->isEnabled());
    EXPECT_EQ(shell::returnForm, "Zelvarin");
    // Reopened, it starts afresh.
    w = Table::show();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Label3->text(), "H");
    EXPECT_EQ(w->selectionMode, 0);
}

TEST(PeriodicWindowData, AShortTableStopsTheWindowWithAMessage) {
    zv::periodic::registerTableWindows();
    zv::WindowTest::DataFolder data;
    ASSERT_TRUE(data.copy({QStringLiteral("dtxt")}));
    ASSERT_TRUE(data.write(QStringLiteral("dtxt/ie.dt"), "1312\n2372.3\n520.2\n"));
    zv::WindowTest::RecordedMessages msgs;
    Form* w = data.with([] { return Forms::show("periodic"); });
    zv::flushEvents();
    EXPECT_EQ(w, nullptr);
    EXPECT_EQ(Table::existing(), nullptr);
    ASSERT_EQ(msgs.seen.size(), 1u);
    EXPECT_TRUE(msgs.seen[0].text.contains("ie.dt", Qt::CaseInsensitive)) << msgs.seen[0].text.toStdString();
}

// On a screen of 12 twips a pixel the table picture keeps its pixels and the plot area
// still covers it exactly.
TEST(PeriodicWindowScreen, PictureAndPlotKeepTheirPixelSize) {
    zv::periodic::registerTableWindows();
    setTwipsPerPixel(12, 12);
    Table* w = Table::load();
    setTwipsPerPixel(15, 15);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Picture1->innerWidth(), 296);
    EXPECT_EQ(w->Picture1->innerHeight(), 159);
    EXPECT_EQ(w->plot->pos(), w->Picture1->pos());
    EXPECT_EQ(w->plot->size(), QSize(297, 161));
    EXPECT_EQ(w->Label3->text(), "H");
    w->unload();
    zv::flushEvents();
}

// Electronegativity against period for group 1, then for group 2 over it (the same plot
// does not clear): each group a series, the line through its points the kit's, its points
// marked. Where a point of group 2 stands within a mark's spacing of group 1's (rubidium's
// 0.82 and strontium's 0.95, caesium's 0.79 and barium's 0.89), the mark there stands for
// both, so that no two black discs run into one blot; group 1's marks stay where they were.
TEST_F(PeriodicWindow, GroupsOverlaidAgainstPeriodKeepTheirMarksApart) {
    w->grppropselect.at(5)->trigger();
    click(centreOf(2, 1).x(), centreOf(2, 1).y(), 2);   // group 1
    ASSERT_TRUE(w->plot->isVisible());
    const std::vector<PictureBox::PlottedMark> first = w->plot->plottedMarks();
    EXPECT_GE(first.size(), 6u);   // hydrogen on, a period apart
    w->plot_Click();
    click(centreOf(2, 2).x(), centreOf(2, 2).y(), 2);   // group 2 over it
    ASSERT_TRUE(w->plot->isVisible());
    const auto& marks = w->plot->plottedMarks();
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(marks[i].middle, first[i].middle) << i;
    EXPECT_GT(marks.size(), first.size());
    for (size_t i = 0; i < marks.size(); ++i)
        for (size_t j = i + 1; j < marks.size(); ++j)
            EXPECT_GE(std::max(std::abs(marks[i].middle.x() - marks[j].middle.x()), std::abs(marks[i].middle.y() - marks[j].middle.y())),
                      kMarkSpacing)
                << marks[i].x << ", " << marks[i].y << " and " << marks[j].x << ", " << marks[j].y;
    // Beryllium 1.57 to magnesium 1.31: the line through group 2's points at period 2.5.
    const QPointF mid = w->plot->toPixel(2.5, (1.57 + 1.31) / 2);
    bool line = false;
    for (int dy = -1; dy <= 1; ++dy) line |= w->plot->image().pixelColor(int(mid.x()), int(mid.y()) + dy) == Qt::black;
    EXPECT_TRUE(line);
    zv::flushEvents();
    for (const ReadingFault& f : plotFaults(w)) ADD_FAILURE() << describe(f).toStdString();
}

// Every known value shows on the plots against atomic number, and nothing where none is
// held. Hydrogen's electronegativity, helium having none, stands as the kit's mark, painted
// whole; so do samarium's and gadolinium's, each its own although only two elements apart
// (a student who reads gadolinium's 1.20 in the panel finds its dot at gadolinium), and, on
// the electron-affinity plot, thorium's and uranium's. Right of uranium that plot holds no
// value and shows nothing: no stroke along 0 past the last element.
TEST_F(PeriodicWindow, ALoneValueShowsAsAMarkAndNothingWhereNoValueIsHeld) {
    const auto markedAt = [&](double x, double y) {
        const MarkPlace place = placeMark(w->plot, x, y, MarkShape::Disc);
        for (const QPoint& d : markPixels(MarkShape::Disc))
            if (QColor(w->plot->image().pixel(place.middle + d)) != Qt::black) return false;
        return true;
    };
    const auto markedValues = [&] {
        std::vector<std::pair<double, double>> v;
        for (const PictureBox::PlottedMark& m : w->plot->plottedMarks()) v.emplace_back(m.x, m.y);
        return v;
    };
    w->atomicItems.at(AtomicItem::electroneg)->trigger();
    ASSERT_TRUE(w->plot->isVisible());
    EXPECT_EQ(markedValues(), (std::vector<std::pair<double, double>>{{1, 2.2f}, {62, 1.17f}, {64, 1.2f}}));
    EXPECT_TRUE(markedAt(1, 2.2f));
    EXPECT_TRUE(markedAt(62, 1.17f));
    EXPECT_TRUE(markedAt(64, 1.2f));
    EXPECT_GT(placeMark(w->plot, 64, 1.2f, MarkShape::Disc).middle.x(),
              placeMark(w->plot, 62, 1.17f, MarkShape::Disc).middle.x());
    zv::flushEvents();
    // Samarium's and gadolinium's marks stand 5 px apart on this scale and touch: two lone
    // values, each its own mark with its middle clear of the other's, which the kit's check
    // of a series' marks lets stand. Nothing is found.
    for (const ReadingFault& f : plotFaults(w)) ADD_FAILURE() << describe(f).toStdString();

    w->plot_Click();
    w->atomicItems.at(AtomicItem::Ea)->trigger();
    EXPECT_EQ(markedValues(), (std::vector<std::pair<double, double>>{{90, 58.6f}, {92, 30.4f}}));
    EXPECT_TRUE(markedAt(92, 30.4f));
    const int pastUranium = int(w->plot->toPixel(92, 0).x()) + kMarkReach + 1;
    for (const QPoint& p : blackPixels()) EXPECT_LT(p.x(), pastUranium) << p.x() << ", " << p.y();
}

// Every lone value of every plot has its own mark, at its own place: against atomic number
// for every property, against group for every property and period, against period for every
// property and group (a group of one value, xenon's ionic radius or a column of the rows
// below the table, is a lone value too), each plot of a kind drawn over the ones before it as
// a student adds them. A mark is drawn once at its place: the same plot drawn again over
// itself adds none, and a value whose very place a mark holds already (two lanthanides'
// values a pixel apart, each at period 8) is marked by it.
TEST_F(PeriodicWindow, EveryLoneValueOfEveryPlotHasItsOwnMark) {
    int checked = 0;
    const auto expectOwnMarks = [&](const PlotDrawing& p, const std::string& plot) {
        for (const Point& c : p.lonePoints) {
            const std::string value = plot + ": " + std::to_string(c.x) + ", " + std::to_string(c.y);
            const MarkPlace place = placeMark(w->plot, c.x, c.y, MarkShape::Disc);
            ASSERT_TRUE(place.shown) << value;
            const auto& marks = w->plot->plottedMarks();
            const auto own = std::find_if(marks.begin(), marks.end(), [&](const PictureBox::PlottedMark& m) {
                return m.middle == place.middle && m.shape == place.shape && m.colour == Qt::black;
            });
            ASSERT_NE(own, marks.end()) << value;
            // Painted, in sight as the kit holds every mark (a tick at an axis number may
            // cross one standing on the axis: hydrogen's melting point).
            const std::vector<QPoint> pixels = markPixels(place.shape);
            const auto black = std::count_if(pixels.begin(), pixels.end(), [&](QPoint d) {
                return QColor(w->plot->image().pixel(place.middle + d)) == Qt::black;
            });
            EXPECT_GE(double(black), kMarkShown * double(pixels.size())) << value;
            ++checked;
        }
    };
    for (const auto& [item, action] : w->atomicItems) {
        action->trigger();
        ASSERT_TRUE(w->plot->isVisible());
        expectOwnMarks(plotVsAtomicNumber(atomicValues(w->data, item), atomicSetup(item)), action->text().toStdString());
        w->plot_Click();
    }
    for (int index : sliceIndexes()) {
        w->propselect.at(index)->trigger();
        for (int period : {1, 2, 3, 4, 5, 6, 8, 9}) {
            w->dispatchGroupGraph(period);
            ASSERT_TRUE(w->plot->isVisible());
            expectOwnMarks(plotVsGroup(sliceValues(w->data, index), w->data, period, *groupPlotSetup(index)),
                           "vs group, " + w->lblyaxis->text().toStdString() + ", period " + std::to_string(period));
            w->plot_Click();
        }
        w->grppropselect.at(index)->trigger();
        for (int group = 1; group <= 32; ++group) {
            w->dispatchPeriodGraph(group);
            ASSERT_TRUE(w->plot->isVisible());
            expectOwnMarks(plotVsPeriod(sliceValues(w->data, index), w->data, group, *periodPlotSetup(index)),
                           "vs period, " + w->lblyaxis->text().toStdString() + ", group " + std::to_string(group));
            w->plot_Click();
        }
    }
    EXPECT_GE(checked, 70);   // 78 in the shipped tables
    // Hydrogen's electronegativity along period 1, drawn again over itself: one mark.
    w->propselect.at(5)->trigger();
    const auto hydrogenMarks = [&] {
        return std::count_if(w->plot->plottedMarks().begin(), w->plot->plottedMarks().end(),
                             [](const PictureBox::PlottedMark& m) { return m.x == 1 && m.y == 2.2f; });
    };
    w->dispatchGroupGraph(1);
    EXPECT_EQ(hydrogenMarks(), 1);
    w->plot_Click();
    w->dispatchGroupGraph(1);
    EXPECT_EQ(hydrogenMarks(), 1);
}

// The covalent radii run to caesium's 244 pm and francium's 260 pm: every plot of them has
// its top at 280, labelled "280", and both peaks stand at their heights inside the frame,
// clear of its top line; on group 1's plot against period both are the kit's marks, neither
// the triangle of a point beyond the top.
TEST_F(PeriodicWindow, CovalentRadiusPeaksStandInsideTheFrame) {
    const QImage* img = nullptr;
    // The topmost black pixel in the column where the plot draws x.
    const auto topInk = [&](double x) {
        const int column = int(std::floor(w->plot->toPixel(x, 0).x()));
        for (int y = 0; y < img->height(); ++y)
            if (QColor(img->pixel(column, y)) == Qt::black) return y;
        return -1;
    };
    w->atomicItems.at(AtomicItem::covradii)->trigger();
    ASSERT_TRUE(w->plot->isVisible());
    EXPECT_EQ(w->Label10->text(), "280");
    img = &w->plot->image();
    for (const auto& [z, radius] : {std::pair{55, 244.0}, std::pair{87, 260.0}}) {
        ASSERT_EQ(w->data.covalentRadius[z], float(radius)) << z;
        const double peak = w->plot->toPixel(z, radius).y();
        EXPECT_GE(peak, kPlotRoom) << z;   // the kit's room above it, inside the frame
        EXPECT_NEAR(topInk(z), peak, 1.5) << z;
    }
    for (const QPoint& p : blackPixels()) EXPECT_GT(p.y(), 0) << "a stroke along the frame's top line at " << p.x();
    zv::flushEvents();
    for (const ReadingFault& f : plotFaults(w)) ADD_FAILURE() << describe(f).toStdString();
    w->plot_Click();

    w->grppropselect.at(7)->trigger();
    click(centreOf(2, 1).x(), centreOf(2, 1).y(), 2);   // group 1
    ASSERT_TRUE(w->plot->isVisible());
    EXPECT_EQ(w->Label10->text(), "280");
    for (const auto& peak : {std::pair{6, 244.0}, std::pair{7, 260.0}}) {
        const int period = peak.first;
        const double radius = peak.second;
        const auto& marks = w->plot->plottedMarks();
        const auto mark = std::find_if(marks.begin(), marks.end(), [&](const PictureBox::PlottedMark& m) {
            return m.x == period && m.y == radius;
        });
        ASSERT_NE(mark, marks.end()) << period;
        EXPECT_EQ(mark->shape, MarkShape::Disc) << period;
        EXPECT_NEAR(mark->middle.y(), w->plot->toPixel(period, radius).y(), 1) << period;
        EXPECT_GT(mark->middle.y() - kMarkReach, 0) << period;   // a clear pixel below the frame's line
    }
    zv::flushEvents();
    for (const ReadingFault& f : plotFaults(w)) ADD_FAILURE() << describe(f).toStdString();
}
