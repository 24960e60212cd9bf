// The set-up and approach windows driven headless: the hand solutions on screen, the
// refusals of K and of incomplete mixtures, and the ways back.
#include "equilibrium/windows/equi.h"
#include "equilibrium/windows/fescn.h"
#include "platform/form.h"
#include "platform/kit.h"
#include "shell/menus.h"
#include "platform/messages.h"
#include "shell/shared.h"
#include "testing/wordingcheck.h"
#include "testing/windowtest.h"
#include "platform/plotmarks.h"
#include "equilibrium/windows/approachview.h"
#include <QAction>
#include <QCoreApplication>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QRawFont>
#include <QTest>
#include <gtest/gtest.h>

using namespace zv;
using namespace zv::equilibrium;

namespace zv::equilibrium { void registerEquilibriumWindows(); }

namespace {

struct ApproachWindowTest : WindowTest {
    static void SetUpTestSuite() { registerOnce(registerEquilibriumWindows); }

    // What a student must be able to read: every shown value label inside the window,
    // clear of the plot, of the other controls and of every other label; and every curve
    // clear inside the plot's frame: a mark at an end of a range stands whole with four
    // free pixels between it and the frame (7.5 pixels of room less a mark's reach, rounded
    // down), where no species colour is drawn.
    static void checkReadable(QWidget* client, PictureBox* plot, const std::array<Label*, 4>& starts,
                              const std::array<Label*, 4>& ends, const std::vector<QWidget*>& controls) {
        std::vector<Label*> shown;
        for (Label* l : starts) if (!l->isHidden()) shown.push_back(l);
        for (Label* l : ends) if (!l->isHidden()) shown.push_back(l);
        for (Label* l : shown) {
            SCOPED_TRACE(l->objectName().toStdString() + " " + l->caption().toStdString());
            EXPECT_TRUE(client->rect().contains(l->geometry()));
            EXPECT_FALSE(l->geometry().intersects(plot->geometry()));
            for (QWidget* c : controls) EXPECT_FALSE(l->geometry().intersects(c->geometry())) << c->objectName().toStdString();
            for (Label* m : shown) {
                if (m != l) {
                    EXPECT_FALSE(l->geometry().intersects(m->geometry())) << m->objectName().toStdString();
                }
            }
        }
        const QImage& img = plot->image();
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const int clear = 4;
                if (x >= clear && y >= clear && x < img.width() - clear && y < img.height() - clear) continue;
                for (const QColor& c : kSpeciesColours) ASSERT_NE(img.pixel(x, y), c.rgb()) << x << " " << y;
            }
    }
    // No curve hides another where they cross or run together: every mark shows three fifths
    // of its pixels in its own colour.
    static void expectEveryMarkShows(const PictureBox* plot) {
        const QImage& img = plot->image();
        for (const PictureBox::PlottedMark& m : plot->plottedMarks()) {
            const std::vector<QPoint> pixels = markPixels(m.shape);
            int own = 0;
            for (const QPoint& d : pixels) own += img.pixelColor(m.middle + d) == m.colour ? 1 : 0;
            ASSERT_GE(5 * own, 3 * int(pixels.size())) << m.x << ", " << m.y << ": " << own << " of " << pixels.size();
        }
    }
    // The centre of a label and the pixel height, on the label's parent, of a value on the plot.
    static double centreOf(const QWidget* l) { return l->geometry().top() + l->height() / 2.0; }
    static double heightOf(const PictureBox* plot, double t, double value) {
        return plot->geometry().top() + plot->contentsRect().top() + plot->toPixel(t, value).y();
    }
};

// The time axis's caption written with a real arrow, in a face that draws it, whole in its label.
void expectTimeCaption(const Label* l, const QString& text) {
    EXPECT_EQ(l->caption(), text);
    EXPECT_FALSE(l->caption().contains(QLatin1String("->")));
    EXPECT_TRUE(QRawFont::fromFont(l->font()).supportsCharacter(QChar(0x2192)));
    EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(l->caption()), l->width());
}

TEST_F(ApproachWindowTest, GeneralReactionAsItOpens) {
    auto* menu = Forms::show(QStringLiteral("equilib"));
    ASSERT_NE(menu, nullptr);
    menu->setEnabled(false);
    auto* w = equi1::show();
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w->react, Qt::LeftButton);
    auto* a = equi2::existing();
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(msgs.empty());
    expectEveryMarkShows(a->plot);  // [A] falls through [B] as it rises
    // A <=> B, K = 1.5 from 0.1 of A: x / (0.1 - x) = 1.5 gives 0.04 and 0.06.
    EXPECT_EQ(a->initial->caption(), "Initial Concentrations\r\n[A]= .1\r\n[B]= 0");
    EXPECT_EQ(a->final->caption(), "Near Equilibrium\r\n[A]=4.00E-02\r\n[B]=6.00E-02");
    EXPECT_NEAR(a->equilibrium[0], 0.04, 1e-10);
    EXPECT_NEAR(a->equilibrium[2], 0.06, 1e-10);
    EXPECT_TRUE(a->Picture[0]->isVisible());
    EXPECT_FALSE(a->Picture[2]->isVisible());
    EXPECT_FALSE(a->eiimage->isVisible());
    // Time 0 to 100 and 0 to the largest concentration (0.1 of A, in single precision)
    // with the kit's room and a mark's reach (4.5 + 3 pixels) round both.
    EXPECT_NEAR(a->plot->toPixel(0, 0).x(), 7.5, 1e-9);
    EXPECT_NEAR(a->plot->toPixel(100, 0).x(), a->plot->innerWidth() - 7.5, 1e-9);
    EXPECT_NEAR(a->plot->toPixel(0, 0).y(), a->plot->innerHeight() - 7.5, 1e-9);
    EXPECT_NEAR(a->plot->toPixel(0, double(0.1f)).y(), 7.5, 1e-9);
    // Each label level with its curve's end, left of the plot at the start and right of
    // it at the end; the hidden B column plays no part.
    EXPECT_NEAR(centreOf(a->startLabels[0]), heightOf(a->plot, 0, 0.1), 1);
    EXPECT_NEAR(centreOf(a->startLabels[2]), heightOf(a->plot, 0, 0), 1);
    EXPECT_NEAR(centreOf(a->endLabels[0]), heightOf(a->plot, 100, 0.04), 1);
    EXPECT_NEAR(centreOf(a->endLabels[2]), heightOf(a->plot, 100, 0.06), 1);
    EXPECT_EQ(a->startLabels[0]->geometry().right(), a->startLabels[2]->geometry().right());
    EXPECT_LT(a->startLabels[0]->geometry().right(), a->plot->geometry().left());
    EXPECT_GT(a->endLabels[0]->geometry().left(), a->plot->geometry().right());
    checkReadable(a->client(), a->plot, a->startLabels, a->endLabels, {a->initial, a->final, a->exit, a->Label2});
    expectTimeCaption(a->Label2, QStringLiteral("Reagents proceeding \u2192 towards equilibrium"));
    snapshot(a, QStringLiteral("equi2"));
    EXPECT_TRUE(a->startLabels[0]->isVisible() && a->startLabels[2]->isVisible());
    EXPECT_FALSE(a->startLabels[1]->isVisible() || a->startLabels[3]->isVisible());
    // Blue and red dots, and no black or teal curve.
    const QImage img = a->plot->image();
    auto has = [&img](QColor c) {
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixelColor(x, y) == c) return true;
        return false;
    };
    EXPECT_TRUE(has(kSpeciesColours[0]) && has(kSpeciesColours[2]));
    EXPECT_FALSE(has(kSpeciesColours[3]));

    // A change in the set-up window while the approach is open is undone by "return".
    w->bars[0]->setValue(35);
    EXPECT_EQ(w->values[0]->caption(), "0.35");
    QTest::mouseClick(a->exit, Qt::LeftButton);
    flush();
    EXPECT_EQ(equi2::existing(), nullptr);
    EXPECT_EQ(w->values[0]->caption(), ".1");
    EXPECT_EQ(w->values[2]->caption(), "0");
    EXPECT_EQ(w->values[3]->caption(), "0");

    // Exit to the menu: the menu is enabled again.
    w->tools.mnuExit->trigger();
    flush();
    EXPECT_EQ(equi1::existing(), nullptr);
    EXPECT_TRUE(Forms::existing(QStringLiteral("equilib"))->isEnabled());
}

TEST_F(ApproachWindowTest, WeakAcidAndLigandReactions) {
    auto* w = equi1::show();
    ASSERT_NE(w, nullptr);
    w->rxn[2]->trigger();  // HA <=> H+ + A-
    EXPECT_EQ(w->names[0]->caption(), "[HA]");
    EXPECT_TRUE(w->values[3]->isVisibleTo(w) && !w->values[1]->isVisibleTo(w));
    QTest::mouseClick(w->react, Qt::LeftButton);
    auto* a = equi2::existing();
    ASSERT_NE(a, nullptr);
    // x^2 / (0.1 - x) = 1.5: x = (-1.5 + sqrt(2.85)) / 2 = 0.0940972.
    EXPECT_EQ(a->final->caption(), "Near Equilibrium\r\n[HA]=5.90E-03\r\n[H+]=9.41E-02\r\n[A-]=9.41E-02");
    EXPECT_EQ(a->initial->caption(), "Initial Concentrations\r\n[HA]= .1\r\n[H+]= 0\r\n[A-]= 0");
    // C and D coincide: their labels stand one above the other, the pair centred on the
    // shared end, [H+] first; neither lies on the other.
    for (const auto& side : {a->startLabels, a->endLabels}) {
        EXPECT_EQ(side[2]->geometry().bottom() + 1, side[3]->geometry().top());
        EXPECT_NEAR((centreOf(side[2]) + centreOf(side[3])) / 2,
                    heightOf(a->plot, side == a->startLabels ? 0 : 100, side == a->startLabels ? 0 : a->equilibrium[2]), 1);
    }
    checkReadable(a->client(), a->plot, a->startLabels, a->endLabels, {a->initial, a->final, a->exit, a->Label2});
    a->close();  // the window manager's close returns as "return" does
    flush();
    EXPECT_EQ(equi2::existing(), nullptr);

    // M + 4L with no L and no complex: nothing can react.
    w->rxn[3]->trigger();
    w->bars[1]->setValue(0);
    QTest::mouseClick(w->react, Qt::LeftButton);
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].text, "No reaction can occur with set concentrations.");
    EXPECT_EQ(equi2::existing(), nullptr);
}

TEST_F(ApproachWindowTest, EveryReactionReadable) {
    // Ends that meet or nearly meet ([SCN-] and [Fe3+], [M] and [L], [H+] and [A-]),
    // curves along the top and the bottom (M + 4L as it opens), the long product name.
    struct Run { int rxn; int bars[4]; const char* K; };
    const Run runs[] = {
        {1, {10, 0, 0, 0}, "1.5"},   {1, {0, 0, 10, 0}, "1.5"},  {1, {10, 0, 0, 0}, "1"},
        {1, {100, 0, 99, 0}, "1"},   {1, {100, 0, 0, 0}, "9e5"}, {2, {10, 0, 0, 0}, "1.5"},
        {2, {10, 0, 5, 0}, "0.01"},  {3, {10, 0, 0, 0}, "1.5"},  {3, {10, 0, 0, 5}, "1e-3"},
        {3, {0, 0, 10, 10}, "1e-3"}, {4, {10, 10, 0, 0}, "1.5"}, {4, {10, 100, 0, 0}, "1e5"},
        {4, {0, 0, 10, 0}, "1.5"},   {4, {100, 100, 100, 0}, "1"},
    };
    auto* w = equi1::show();
    ASSERT_NE(w, nullptr);
    for (const Run& r : runs) {
        SCOPED_TRACE(QStringLiteral("rxn%1 K %2 bars %3 %4 %5 %6").arg(r.rxn).arg(r.K).arg(r.bars[0]).arg(r.bars[1])
                         .arg(r.bars[2]).arg(r.bars[3]).toStdString());
        w->rxn[r.rxn - 1]->trigger();
        for (int i = 0; i < 4; ++i) w->bars[i]->setValue(r.bars[i]);
        w->eqconst->setText(QString::fromLatin1(r.K));
        QTest::mouseClick(w->react, Qt::LeftButton);
        auto* a = equi2::existing();
        ASSERT_NE(a, nullptr);
        checkReadable(a->client(), a->plot, a->startLabels, a->endLabels,
                      {a->initial, a->final, a->exit, a->Label2, a->Picture[r.rxn - 1]});
        snapshot(a, QStringLiteral("equi2-run%1").arg(&r - runs));
        QTest::mouseClick(a->exit, Qt::LeftButton);
        flush();
    }
    EXPECT_TRUE(msgs.empty());

    auto* f = fescn1::show();
    ASSERT_NE(f, nullptr);
    const int pairs[][2] = {{100, 100}, {100, 1}, {1, 100}, {10, 10}, {50, 100}, {100, 50}, {1, 1}, {100, 90}};
    for (const auto& p : pairs) {
        SCOPED_TRACE(p[0] * 1000 + p[1]);
        f->cas->setValue(p[0]);
        f->cbs->setValue(p[1]);
        QTest::mouseClick(f->react, Qt::LeftButton);
        auto* a = fescn2::existing();
        ASSERT_NE(a, nullptr);
        checkReadable(a->client(), a->plot, a->startLabels, a->endLabels, {a->initial, a->final, a->exit, a->Label2});
        QTest::mouseClick(a->exit, Qt::LeftButton);
        flush();
    }
}

// The set-up windows' headings share the face of the texts around them (no serif among the
// sans-serif ones), and the iron-thiocyanate reaction is written with its equilibrium arrow.
TEST_F(ApproachWindowTest, SetUpWindowsReadInOneFace) {
    auto* e = equi1::show();
    ASSERT_NE(e, nullptr);
    const QString family = QFontInfo(e->Label7->font()).family();
    for (const QWidget* t : std::initializer_list<const QWidget*>{e->Label6, e->names[0], e->values[0], e->react})
        EXPECT_EQ(QFontInfo(t->font()).family(), family) << t->objectName().toStdString();
    EXPECT_EQ(e->Label6->font().pointSizeF(), 13.5);
    expectReadable(e);
    snapshot(e, QStringLiteral("equi1"));
    e->tools.mnuExit->trigger();
    flush();

    auto* f = fescn1::show();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Label3->caption(), QStringLiteral("Fe3+(aq) + SCN-(aq) \u21cc Fe(SCN)2+(aq)"));
    EXPECT_TRUE(QRawFont::fromFont(f->Label3->font()).supportsCharacter(QChar(0x21cc)));
    for (const QWidget* t : std::initializer_list<const QWidget*>{f->Label6, f->Label4, f->Label1, f->cal, f->react})
        EXPECT_EQ(QFontInfo(t->font()).family(), QFontInfo(f->Label3->font()).family()) << t->objectName().toStdString();
    EXPECT_TRUE(f->Label6->isVisible());
    EXPECT_FALSE(f->Label4->isVisible());
    expectReadable(f);
    snapshot(f, QStringLiteral("fescn1"));
}

TEST_F(ApproachWindowTest, TypedK) {
    auto* w = equi1::show();
    ASSERT_NE(w, nullptr);
    const QString zero = QStringLiteral("K must be greater than zero.");
    const QString range = QStringLiteral("K is too large or too small for these concentrations.");
    struct Case { const char* text; QString message; float K; };
    const Case cases[] = {
        {"0", zero, 0},         {"-2", zero, 0},         {"abc", zero, 0},       {"1e-50", zero, 0},
        {"inf", zero, 0},       {"nan", zero, 0},        {"1e39", range, 0},     {"1e400", range, 0},
        {"1e6", range, 0},      {"-1e400", zero, 0},     {"-1e39", zero, 0},     {"3.5e38", range, 0},
        {"2e3", QString(), 2000}, {"1.5abc", QString(), 1.5f}, {"+ 2", QString(), 2},
        {"99999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999", range, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        msgs.clear();
        w->eqconst->setText(QString::fromLatin1(c.text));
        QTest::mouseClick(w->react, Qt::LeftButton);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(msgs.empty());
            ASSERT_NE(equi2::existing(), nullptr);
            EXPECT_EQ(equi2::existing()->K, c.K);
            for (double v : equi2::existing()->equilibrium) EXPECT_GE(v, 0);
            expectEveryMarkShows(equi2::existing()->plot);
            QTest::mouseClick(equi2::existing()->exit, Qt::LeftButton);
            flush();
        } else {
            ASSERT_EQ(msgs.size(), 1u);
            EXPECT_EQ(msgs[0].text, c.message);
            EXPECT_EQ(equi2::existing(), nullptr);
        }
    }
    // A reverse run from product only with a tiny K: 1/K past the reverse limit.
    w->bars[0]->setValue(0);
    w->bars[2]->setValue(10);
    w->eqconst->setText(QStringLiteral("1e-7"));
    msgs.clear();
    QTest::mouseClick(w->react, Qt::LeftButton);
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].text, range);
}

// Trace amounts at an extreme K are listed to their three figures, solved by hand:
// [ML4] = K [M] [L]^4 from 0.01 M of M and L, [A] = [B] / K from 0.01 M of B (the
// change in the large amounts lies far below their digits).
TEST_F(ApproachWindowTest, TraceAmountsAtExtremeK) {
    auto* w = equi1::show();
    ASSERT_NE(w, nullptr);
    struct Case { int rxn; int bars[4]; const char* K; const char* final; };
    const Case cases[] = {
        {4, {1, 1, 0, 0}, "1e-12", "Near Equilibrium\r\n[M]=1.00E-02\r\n[L]=1.00E-02\r\n[ML4]=1.00E-22"},
        {4, {1, 1, 0, 0}, "1e-10", "Near Equilibrium\r\n[M]=1.00E-02\r\n[L]=1.00E-02\r\n[ML4]=1.00E-20"},
        // The least K single precision holds, 1.401E-45: 1.401E-55, below a float's range.
        {4, {1, 1, 0, 0}, "1e-45", "Near Equilibrium\r\n[M]=1.00E-02\r\n[L]=1.00E-02\r\n[ML4]=1.40E-55"},
        {1, {0, 0, 1, 0}, "1e19", "Near Equilibrium\r\n[A]=1.00E-21\r\n[B]=1.00E-02"},
        {1, {0, 0, 1, 0}, "1e38", "Near Equilibrium\r\n[A]=1.00E-40\r\n[B]=1.00E-02"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.K);
        w->rxn[c.rxn - 1]->trigger();
        for (int i = 0; i < 4; ++i) w->bars[i]->setValue(c.bars[i]);
        w->eqconst->setText(QString::fromLatin1(c.K));
        QTest::mouseClick(w->react, Qt::LeftButton);
        auto* a = equi2::existing();
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->final->caption(), QString::fromLatin1(c.final));
        QTest::mouseClick(a->exit, Qt::LeftButton);
        flush();
    }
    EXPECT_TRUE(msgs.empty());
}

TEST_F(ApproachWindowTest, IronThiocyanate) {
    auto* w = fescn1::show();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->cal->caption(), "0");
    // With an ion at zero nothing can form: the general set-up window's message, and which
    // ion is missing; no window opens and this one stays as it was.
    const QString none = QStringLiteral("No reaction can occur with set concentrations.\n\n");
    struct Refused { int iron, thiocyanate; QString message; };
    const Refused refused[] = {
        {0, 0, none + "Without iron(III) and thiocyanate ions no Fe(SCN)2+ can form: raise [Fe3+] and [SCN-] above 0."},
        {0, 50, none + "Without iron(III) ions no Fe(SCN)2+ can form: raise [Fe3+] above 0."},
        {100, 0, none + "Without thiocyanate ions no Fe(SCN)2+ can form: raise [SCN-] above 0."},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.message.toStdString());
        w->cas->setValue(r.iron);
        w->cbs->setValue(r.thiocyanate);
        msgs.clear();
        QTest::mouseClick(w->react, Qt::LeftButton);
        ASSERT_EQ(msgs.size(), 1u);
        EXPECT_EQ(msgs[0].text, r.message);
        EXPECT_EQ(fescn2::existing(), nullptr);
        EXPECT_TRUE(w->isEnabled());
    }
    w->cas->setValue(100);
    EXPECT_EQ(w->cal->caption(), " .001 M");
    w->cbs->setValue(1);
    EXPECT_EQ(w->cbl->caption(), " 1E-05 M");  // below 1E-4: exponent form
    QTest::mouseClick(w->react, Qt::LeftButton);
    auto* a = fescn2::existing();
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(w->isEnabled());
    // x / ((0.001 - x)(0.00001 - x)) = 1200: x^2 * 1200 - x (1200 * 0.00101 + 1) + 1.2e-5 = 0.
    const double p = 1200 * 0.00101 + 1, x = (p - std::sqrt(p * p - 4 * 1200 * 1.2e-8 * 1000)) / (2 * 1200);
    EXPECT_NEAR(a->equilibrium[2], x, 1e-12);
    EXPECT_EQ(a->initial->caption(), "Initial Concentrations\r\n[Fe3+]= .001\r\n[SCN-]= 1E-05\r\n[Fe(SCN)2+] = 0");
    EXPECT_TRUE(a->final->caption().startsWith("Near Equilibrium\r\n[Fe3+]=9.9"));
    EXPECT_TRUE(a->final->caption().contains("\r\n[Fe(SCN)2+] ="));
    // SCN- starts at 1E-05, just above the product's 0: its label stands right above the
    // product's, the pair centred on the two starts; the long product name keeps off the plot.
    EXPECT_EQ(a->startLabels[1]->geometry().bottom() + 1, a->startLabels[2]->geometry().top());
    EXPECT_NEAR((centreOf(a->startLabels[1]) + centreOf(a->startLabels[2])) / 2,
                (heightOf(a->plot, 0, 1e-5) + heightOf(a->plot, 0, 0)) / 2, 1);
    checkReadable(a->client(), a->plot, a->startLabels, a->endLabels, {a->initial, a->final, a->exit, a->Label2});
    expectTimeCaption(a->Label2, QStringLiteral("Time \u2192"));
    snapshot(a, QStringLiteral("fescn2"));
    EXPECT_FALSE(a->startLabels[3]->isVisible() || a->endLabels[3]->isVisible());
    QTest::mouseClick(a->exit, Qt::LeftButton);
    flush();
    EXPECT_EQ(fescn2::existing(), nullptr);
    EXPECT_TRUE(w->isEnabled());
    EXPECT_EQ(w->cal->caption(), "0.001");
    EXPECT_EQ(w->cbl->caption(), "1E-05");
    // The bare numbers read back unchanged; the window manager's close returns too.
    QTest::mouseClick(w->react, Qt::LeftButton);
    ASSERT_NE(fescn2::existing(), nullptr);
    EXPECT_NEAR(fescn2::existing()->equilibrium[2], x, 1e-12);
    fescn2::existing()->close();
    flush();
    EXPECT_EQ(fescn2::existing(), nullptr);
    EXPECT_TRUE(w->isEnabled());
}

// Equal starting concentrations of Fe3+ and SCN-, which react one to one, stay equal all the
// way: the [SCN-] line, drawn after [Fe3+]'s, runs on it, and their marks take turns along
// it, each in its own shape and each seen, so that the [Fe3+] curve shows under the [SCN-]
// one over the whole time, and both stand apart from the product's. Every text of the window
// keeps 8 pixels from its sides.
TEST_F(ApproachWindowTest, IronThiocyanateEqualStartsShowBothCurves) {
    auto* w = fescn1::show();
    ASSERT_NE(w, nullptr);
    for (const int bar : {100, 50, 5}) {
        SCOPED_TRACE(bar);
        w->cas->setValue(bar);
        w->cbs->setValue(bar);
        QTest::mouseClick(w->react, Qt::LeftButton);
        auto* a = fescn2::existing();
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->equilibrium[0], a->equilibrium[1]);
        // In every fifth of the time, pixels of both curves show: the [SCN-] line, and three
        // fifths of a mark of each curve at least (their marks some 30 pixels, a tenth of the
        // time, apart where the curves run flat, closer where they fall).
        const QImage& img = a->plot->image();
        for (int tenth = 0; tenth < 9; ++tenth) {
            const int from = int(a->plot->toPixel(tenth * 10, 0).x()) - kMarkReach;
            const int to = int(a->plot->toPixel(tenth * 10 + 20, 0).x());
            int iron = 0, thiocyanate = 0;
            for (int x = std::max(0, from); x < std::min(img.width(), to); ++x)
                for (int y = 0; y < img.height(); ++y) {
                    iron += img.pixel(x, y) == kSpeciesColours[0].rgb() ? 1 : 0;
                    thiocyanate += img.pixel(x, y) == kSpeciesColours[1].rgb() ? 1 : 0;
                }
            EXPECT_GE(iron, 8) << tenth;
            EXPECT_GE(thiocyanate, 20) << tenth;
        }
        expectEveryMarkShows(a->plot);
        a->repaint();
        for (const ReadingFault& f : wordingFaults(a))
            ADD_FAILURE() << f.control.toStdString() << " \"" << f.text.toStdString() << "\": " << f.what.toStdString();
        if (bar == 50) snapshot(a, QStringLiteral("fescn2-equal"));
        QTest::mouseClick(a->exit, Qt::LeftButton);
        flush();
    }
}

} // namespace

namespace {

// Every species at the same start: the curves of the reactants, and of the products, run on
// one another all the way, and each still shows.
TEST_F(ApproachWindowTest, EqualStartsShowEveryCurve) {
    auto* w = equi1::show();
    ASSERT_NE(w, nullptr);
    for (int i = 0; i < 4; ++i) w->bars[i]->setValue(50);
    QTest::mouseClick(w->react, Qt::LeftButton);
    auto* a = equi2::existing();
    ASSERT_NE(a, nullptr);
    expectEveryMarkShows(a->plot);
}

} // namespace
