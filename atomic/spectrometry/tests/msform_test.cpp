// The mass-spectrometry window with its movie window and isotope table, driven headless.
#include "atomic/spectrometry/msdisc.h"
#include "atomic/spectrometry/msform.h"
#include "atomic/spectrometry/msisotopes.h"
#include "core/numtext.h"
#include "atomic/spectrometry/tests/spectrometryfixture.h"
#include "testing/plotcheck.h"
#include "testing/wordingcheck.h"
#include <QAction>
#include <QFontMetricsF>
#include <QMenu>
#include <QStyle>
#include <QTest>

using namespace zv;
using namespace zv::atomic;

namespace {
const QColor kRed(255, 0, 0);

struct MsformTest : SpectrometryWindowTest {
    msform* w = nullptr;
    void SetUp() override {
        SpectrometryWindowTest::SetUp();
        openFromAtomicMenu(0);
        w = msform::existing();
        ASSERT_NE(w, nullptr);
    }
    QString formula() const {
        QString s;
        for (int k = 1; k <= 4; ++k) {
            if (!w->el[k]->isHidden()) s += w->el[k]->text();
            if (!w->en[k]->isHidden()) s += w->en[k]->text();
        }
        return s;
    }
    int checkedTypes() const {
        int c = 0;
        for (QAction* a : {w->hc, w->chno, w->bh, w->chs, w->Fl, w->Cl, w->Br, w->Iodine}) c += a->isChecked();
        return c;
    }
    bool barShown(int k) const { return !w->n[k]->isHidden() && !w->l[k]->isHidden() && !w->nl[k]->isHidden(); }
    // A red bar stands at mass m and reaches `height`.
    bool barAt(int m, double height) const {
        return anyPixel(w->spec, m - 0.05, 0.02 * height, m + 0.05, 0.9 * height, kRed);
    }
    // Middle of the painted columns, in window pixels, of a box's pixels that pass `inked`
    // within half a mass unit of mass m; NaN when none.
    template <class Inked>
    double inkMiddle(const PictureBox* box, int m, Inked inked) const {
        const QImage& img = box->image();
        const double half = 0.5 * img.width() / w->spec->spanX();
        const double at = w->spec->toPixel(m, 0).x() + w->spec->mapTo(w, w->spec->contentsRect().topLeft()).x() -
                          box->mapTo(w, box->contentsRect().topLeft()).x();
        int first = img.width(), last = -1;
        for (int x = std::max(0, int(at - half)); x <= std::min(img.width() - 1, int(at + half)); ++x)
            for (int y = 0; y < img.height(); ++y)
                if (inked(QColor(img.pixel(x, y)))) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
        if (last < 0) return NAN;
        return (first + last + 1) / 2.0 + box->mapTo(w, box->contentsRect().topLeft()).x();
    }
    double barMiddle(int m) const {
        return inkMiddle(w->spec, m, [](const QColor& c) { return c == kRed; });
    }
    double labelMiddle(int m) const {
        // The mass numbers are dark red on the grey strip: any pixel much redder than grey.
        return inkMiddle(w->speclab, m, [](const QColor& c) { return c.red() - c.green() > 40; });
    }
    // The number of mass m is printed whole and centred under its bar (within a pixel).
    bool massLabelAt(int m) const {
        const double label = labelMiddle(m), bar = barMiddle(m);
        return std::isfinite(label) && std::isfinite(bar) && std::abs(label - bar) <= 1.0;
    }
    bool specEmpty() const { return !anyPixelOtherThan(w->spec->image(), Qt::white); }
};
} // namespace

TEST_F(MsformTest, StartsWithPropane) {
    EXPECT_FALSE(atomicEnabled());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Mass Spectroscopy");
    EXPECT_TRUE(w->hc->isChecked());
    EXPECT_EQ(checkedTypes(), 1);
    EXPECT_EQ(w->n[1]->value(), 3);
    EXPECT_EQ(w->n[2]->value(), 8);
    // Each count reads as a number of atoms, "C: 3", never as a mass number ("3C").
    EXPECT_EQ(w->nl[1]->text(), ": 3");
    EXPECT_EQ(w->nl[2]->text(), ": 8");
    EXPECT_EQ(w->l[1]->text(), "C");
    EXPECT_EQ(w->l[2]->text(), "H");
    EXPECT_FALSE(barShown(3));
    EXPECT_FALSE(barShown(4));
    EXPECT_EQ(formula(), "C3H8");

    EXPECT_EQ(w->model.lowestMass, 44);
    const double h0 = w->model.peakHeight[0];
    EXPECT_NEAR(w->spec->topY(), 1.2 * h0, 1e-12);  // the largest bar reaches five sixths
    EXPECT_DOUBLE_EQ(w->spec->leftX(), 43);
    EXPECT_DOUBLE_EQ(w->spec->spanX(), 5);
    for (int m : {44, 45, 46}) EXPECT_TRUE(massLabelAt(m)) << m << ": label " << labelMiddle(m) << ", bar " << barMiddle(m);
    EXPECT_TRUE(barAt(44, h0));
    EXPECT_FALSE(anyPixel(w->spec, 43.9, 1.15 * h0, 44.1, 1.05 * h0, kRed));
    EXPECT_TRUE(barAt(45, w->model.peakHeight[1]));
    EXPECT_FALSE(anyPixel(w->spec, 43.3, 1.2 * h0, 43.7, 0, kRed));  // nothing left of the nominal mass
    // Every mass number points at a tick on the axis: its bar's foot, or the kit's tick
    // where the peak is too low to stand or absent (C3H8Br4's odd masses).
    const auto ticked = [this] {
        const std::vector<ReadingFault> faults = numberTickFaults(w);
        return faults.empty() ? std::string() : (faults[0].control + QStringLiteral(": ") + faults[0].what).toStdString();
    };
    EXPECT_EQ(ticked(), "");
    for (int m : {44, 45, 46})
        EXPECT_TRUE(std::any_of(w->spec->ticks().begin(), w->spec->ticks().end(),
                                [m](const PictureBox::AxisTick& t) { return t.value == m; })) << m;
    // C3H8Br4: a tick at each mass printed, the odd ones without a peak included.
    w->Br_Click();
    w->n[3]->setValue(4);
    w->calc_Click();
    ASSERT_FALSE(w->speclab->printedTexts().empty());
    for (const auto& t : w->speclab->printedTexts())
        EXPECT_TRUE(std::any_of(w->spec->ticks().begin(), w->spec->ticks().end(),
                                [&t](const PictureBox::AxisTick& k) { return k.value == t.text.toInt(); }))
            << t.text.toStdString();
}

// The mass numbers read at 4.5:1 or more against the grey they are printed on, each
// stands whole inside its strip, and no two of them touch.
TEST_F(MsformTest, MassNumbersAreLegibleAndApart) {
    const QImage strip = w->speclab->grab().toImage();
    for (int m : {44, 45, 46}) {
        const int mid = int(labelMiddle(m)) - w->speclab->mapTo(w, QPoint(0, 0)).x();
        EXPECT_GE(painted::inkContrast(strip, QRect(mid - 8, 0, 16, strip.height() / 2)), 4.5) << m;
    }
    // The blue captions of the axes read on their grey too.
    const QImage window = w->grab().toImage();
    for (QWidget* caption : {static_cast<QWidget*>(w->Label2), static_cast<QWidget*>(w->axisLetters[0]),
                             static_cast<QWidget*>(w->axisLetters[2])})
        EXPECT_GE(painted::inkContrast(window, painted::areaIn(caption, w)), 4.5)
            << caption->objectName().toStdString();
    w->Br_Click();
    w->n[3]->setValue(4);
    w->calc_Click();
    const auto& printed = w->speclab->printedTexts();
    ASSERT_EQ(printed.size(), 10u);  // C3H8Br4: offsets 0 to 9
    double previousRight = -1;
    for (const auto& t : printed) {
        const QFontMetricsF fm(t.font);
        const QRectF r(t.at, QSizeF(fm.horizontalAdvance(t.text), fm.height()));
        EXPECT_GE(r.left(), 0) << t.text.toStdString();
        EXPECT_LE(r.right(), w->speclab->innerWidth()) << t.text.toStdString();
        EXPECT_GT(r.left(), previousRight) << t.text.toStdString();
        previousRight = r.right();
    }
    for (int j = 0; j <= 9; ++j) EXPECT_TRUE(massLabelAt(w->model.lowestMass + j)) << j;
}

TEST_F(MsformTest, ChnoShowsFourBarsWithoutSingleSubscripts) {
    w->chno->trigger();
    EXPECT_TRUE(w->chno->isChecked());
    EXPECT_EQ(checkedTypes(), 1);
    for (int k = 1; k <= 4; ++k) EXPECT_TRUE(barShown(k)) << k;
    EXPECT_EQ(w->l[3]->text(), "N");
    EXPECT_EQ(w->l[4]->text(), "O");
    EXPECT_EQ(w->nl[3]->text(), ": 1");
    EXPECT_EQ(w->nl[4]->text(), ": 1");
    EXPECT_EQ(w->n[3]->min(), 8);  // top end 8, bottom end 1
    EXPECT_EQ(w->n[3]->max(), 1);
    EXPECT_EQ(formula(), "C3H8NO");
    EXPECT_EQ(w->enWidth[3], 10);
    // The formula is laid out left to right, each label where the previous one ends.
    EXPECT_EQ(w->elLeft[1], 480);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_DOUBLE_EQ(w->enLeft[k], w->elLeft[k] + pxToTwips(w->el[k]->width()));
        if (k < 4) {
            EXPECT_DOUBLE_EQ(w->elLeft[k + 1], w->enLeft[k] + w->enWidth[k]);
        }
        EXPECT_EQ(w->el[k]->x(), twipsToPx(w->elLeft[k]));
    }
    w->n[4]->setValue(3);
    EXPECT_EQ(formula(), "C3H8NO3");
    EXPECT_EQ(w->nl[4]->text(), ": 3");
    w->calc_Click();
    EXPECT_EQ(w->model.lowestMass, 36 + 8 + 14 + 48);
}

TEST_F(MsformTest, CaptionsFollowTheTypeWhateverCameBefore) {
    w->chno_Click();
    w->n[1]->setValue(5);
    w->bh_Click();
    EXPECT_FALSE(barShown(3));
    EXPECT_FALSE(barShown(4));
    EXPECT_TRUE(w->el[3]->isHidden());
    EXPECT_TRUE(w->en[4]->isHidden());
    EXPECT_EQ(w->l[1]->text(), "B");
    EXPECT_EQ(formula(), "B2H6");

    // The first count stays 2, yet its caption and formula symbol become carbon again.
    w->chs_Click();
    EXPECT_EQ(w->n[1]->value(), 2);
    EXPECT_EQ(w->l[1]->text(), "C");
    EXPECT_EQ(w->el[1]->text(), "C");
    EXPECT_EQ(formula(), "C2H6S");
    EXPECT_EQ(w->n[3]->min(), 2);

    w->n[3]->setValue(2);
    w->Cl_Click();  // the first two counts are kept, the third starts at 1 of 1 to 8
    EXPECT_EQ(w->n[1]->value(), 2);
    EXPECT_EQ(w->n[2]->value(), 6);
    EXPECT_EQ(w->n[3]->value(), 1);
    EXPECT_EQ(w->n[3]->min(), 8);
    EXPECT_EQ(formula(), "C2H6Cl");
    EXPECT_FALSE(barShown(4));

    w->Fl_Click();
    w->n[3]->setValue(20);
    w->Iodine_Click();
    EXPECT_EQ(w->n[3]->value(), 1);
    EXPECT_EQ(w->n[3]->min(), 20);
    EXPECT_EQ(formula(), "C2H6I");
    w->hc_Click();
    EXPECT_EQ(formula(), "C3H8");
    EXPECT_EQ(checkedTypes(), 1);
}

// Under each bar its symbol and count read as one ("C: 3", "Br: 8"), on one line, clear of
// the next bar's pair and of the window's side, at the largest counts and widest symbols;
// no text of the window reads a count as a mass number, and every mass number printed under
// the graph stands at its bar.
TEST_F(MsformTest, EachSymbolAndCountReadAsOneApartFromTheNext) {
    const auto inked = [&](const QLabel* l) {
        const QFontMetrics fm(l->font());
        return QStyle::alignedRect(l->layoutDirection(), l->alignment(),
                                   QSize(fm.horizontalAdvance(l->text()), fm.height()), l->contentsRect())
            .translated(l->pos());
    };
    struct Case { void (msform::*type)(); int count; };
    const Case cases[] = {{&msform::chno_Click, 8}, {&msform::hc_Click, 70}, {&msform::bh_Click, 70},
                          {&msform::Br_Click, 8}, {&msform::Cl_Click, 8}, {&msform::Iodine_Click, 20}};
    for (const Case& c : cases) {
        (w->*c.type)();
        for (int k = 1; k <= 4; ++k)
            if (barShown(k)) w->n[k]->setValue(std::min(c.count, std::max(w->n[k]->min(), w->n[k]->max())));
        flush();
        for (int k = 1; k <= 4; ++k) {
            if (!barShown(k)) continue;
            SCOPED_TRACE(w->l[k]->text().toStdString() + w->nl[k]->text().toStdString());
            EXPECT_EQ(w->nl[k]->text(), ": " + QString::number(w->n[k]->value()));
            const QRect symbol = inked(w->l[k]), count = inked(w->nl[k]);
            EXPECT_EQ(count.center().y(), symbol.center().y());
            EXPECT_NEAR(count.left(), symbol.right() + 1, 1);
            EXPECT_GE(symbol.left(), 8);
            if (k < 4 && barShown(k + 1)) {
                EXPECT_GE(inked(w->l[k + 1]).left() - count.right() - 1, 2 * QFontMetrics(w->nl[k]->font()).horizontalAdvance(' '));
            }
        }
        w->calc_Click();   // the mass numbers printed under their bars, at their values
        flush();
        expectReadable(w);
        for (const ReadingFault& f : wordingFaults(w)) ADD_FAILURE() << describe(f).toStdString();
        for (const ReadingFault& f : plotFaults(w)) ADD_FAILURE() << describe(f).toStdString();
    }
}

TEST_F(MsformTest, MovingABarClearsTheGraphUntilCalculate) {
    ASSERT_FALSE(specEmpty());
    w->n[2]->setValue(4);
    EXPECT_TRUE(specEmpty());
    EXPECT_EQ(formula(), "C3H4");
    EXPECT_EQ(w->model.lowestMass, 44);  // not recomputed yet
    QTest::mouseClick(w->calc, Qt::LeftButton);
    EXPECT_EQ(w->model.lowestMass, 40);
    EXPECT_FALSE(specEmpty());
    w->chno_Click();
    EXPECT_TRUE(specEmpty());
}

TEST_F(MsformTest, EightChlorinesDrawEighteenBarsAndLabels) {
    w->Cl_Click();
    w->n[3]->setValue(8);
    w->calc_Click();
    const int M = w->model.lowestMass;
    EXPECT_EQ(M, 36 + 8 + 280);
    ASSERT_EQ(w->model.highestOffset, 17);
    for (int j = 0; j <= 17; ++j) {
        const int m = M + j;
        EXPECT_TRUE(barAt(m, w->model.peakHeight[j]) || w->model.peakHeight[j] < 0.02 * w->spec->topY()) << m;
        EXPECT_TRUE(massLabelAt(m)) << m << ": label " << labelMiddle(m) << ", bar " << barMiddle(m);
    }
    EXPECT_DOUBLE_EQ(w->spec->leftX(), M - 1);
    EXPECT_DOUBLE_EQ(w->spec->leftX() + w->spec->spanX(), M + 17 + 2);
}

TEST_F(MsformTest, SeventyBoronAtomsAreDrawnWithoutOverrun) {
    w->bh_Click();
    w->n[1]->setValue(70);
    w->calc_Click();
    EXPECT_EQ(w->model.lowestMass, 700 + 6);
    EXPECT_EQ(w->model.highestOffset, 71);
    EXPECT_DOUBLE_EQ(w->spec->spanX(), 71 + 3);
    EXPECT_FALSE(specEmpty());
}

TEST_F(MsformTest, IsotopeTableReturnsByButtonAndByClose) {
    QTest::mouseClick(w->gettopes, Qt::LeftButton);
    msisotopes* t = msisotopes::existing();
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->isVisible());
    EXPECT_FALSE(w->isEnabled());
    EXPECT_EQ(t->rows.size(), 10u);
    EXPECT_EQ(t->rows[0].row->text(), "H      99.985%            H      0.015%");
    EXPECT_EQ(t->rows[4].massNumbers.size(), 3u);
    EXPECT_EQ(t->rows[9].massNumbers[0]->text(), "127");

    QTest::mouseClick(t->Command1, Qt::LeftButton);
    EXPECT_EQ(msisotopes::existing(), t);  // hidden, not unloaded
    EXPECT_FALSE(t->isVisible());
    EXPECT_TRUE(w->isEnabled());

    w->gettopes_Click();
    EXPECT_EQ(msisotopes::existing(), t);
    EXPECT_TRUE(t->isVisible());
    // The window manager's close does what Return does.
    t->close();
    flushEvents();
    EXPECT_EQ(msisotopes::existing(), t);
    EXPECT_FALSE(t->isVisible());
    EXPECT_TRUE(w->isEnabled());

    // The exit of the mass-spectrometry window takes the table with it.
    w->tools.mnuExit->trigger();
    flushEvents();
    EXPECT_EQ(msisotopes::existing(), nullptr);
    EXPECT_EQ(msform::existing(), nullptr);
    EXPECT_TRUE(atomicEnabled());
}

TEST_F(MsformTest, VisualizeOpensTheMoviesAndClosingReturns) {
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    msdisc* d = msdisc::existing();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->windowTitle(), "Mass Spectrometry");
    EXPECT_FALSE(w->isEnabled());
    EXPECT_TRUE(d->light->isChecked());
    EXPECT_EQ(d->clip(), "movies\\CFast.avi");
    EXPECT_EQ(d->MMControl1->from(), 0);
    EXPECT_EQ(d->MMControl1->to(), 1);
    EXPECT_TRUE(d->Command1->isEnabled());
    EXPECT_FALSE(d->Command2->isEnabled());

    QTest::mouseClick(d->Command1, Qt::LeftButton);
    EXPECT_FALSE(d->Command1->isEnabled());
    EXPECT_TRUE(d->Command2->isEnabled());
    EXPECT_EQ(d->MMControl1->to(), d->MMControl1->length());

    // Another clip while one plays: the new clip's first frame, Play available again.
    QTest::mouseClick(d->heavy, Qt::LeftButton);
    EXPECT_EQ(d->clip(), "movies\\Cslow.avi");
    EXPECT_EQ(d->MMControl1->to(), 1);
    EXPECT_TRUE(d->Command1->isEnabled());
    EXPECT_FALSE(d->Command2->isEnabled());

    d->Command1_Click();
    d->Command2_Click();
    EXPECT_TRUE(d->Command1->isEnabled());
    EXPECT_FALSE(d->Command2->isEnabled());
    d->medium->setValue(true);
    EXPECT_EQ(d->clip(), "movies\\Cmed.avi");
    d->mixture->setValue(true);
    EXPECT_EQ(d->clip(), "movies\\CAll.avi");

    d->close();
    flushEvents();
    EXPECT_EQ(msdisc::existing(), nullptr);
    EXPECT_TRUE(w->isEnabled());
}

TEST_F(MsformTest, ToolsMenuAndExits) {
    w->tools.instruct->trigger();
    shell::Instructions* v = shell::Instructions::existing();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->Label1->text(), "Mass Spectrometry");
    EXPECT_TRUE(v->shownText.contains("isotope"));
    EXPECT_EQ(w->tools.mnuExit->text(), "&Exit to Menu");

    // The window manager's close is the exit.
    w->close();
    flushEvents();
    EXPECT_EQ(msform::existing(), nullptr);
    EXPECT_EQ(shell::Instructions::existing(), nullptr);
    EXPECT_TRUE(atomicEnabled());

    // Opened again it starts afresh with propane.
    openFromAtomicMenu(0);
    w = msform::existing();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(formula(), "C3H8");
    EXPECT_EQ(w->model.lowestMass, 44);
}

TEST_F(MsformTest, MenuItemsCarryTheirCaptions) {
    EXPECT_EQ(w->moltype->title(), "Molecule Type");
    EXPECT_EQ(w->chx->title(), "Halocarbons");
    EXPECT_EQ(w->hc->text(), "Hydrocarbons");
    EXPECT_EQ(w->chno->text(), "CHNO Compounds");
    EXPECT_EQ(w->bh->text(), "Boron Hydrides");
    EXPECT_EQ(w->chs->text(), "Sulfides");
    EXPECT_EQ(w->Iodine->text(), "I");
    w->Br->trigger();
    EXPECT_TRUE(w->Br->isChecked());
    EXPECT_EQ(checkedTypes(), 1);
    EXPECT_EQ(w->l[3]->text(), "Br");
    // Triggering the checked item again keeps it checked.
    w->Br->trigger();
    EXPECT_TRUE(w->Br->isChecked());
    w->calc_Click();
    EXPECT_EQ(w->model.lowestMass, 36 + 8 + 79);
}
