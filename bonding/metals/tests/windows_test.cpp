// The metal and transition-metal windows driven headless: their controls, drawings and
// the ways back to the menus.
#include "core/datapaths.h"
#include "core/palette.h"
#include "platform/form.h"
#include "shell/instructions.h"
#include "shell/menus.h"
#include "bonding/metals/metal.h"
#include "bonding/metals/model/metalmodel.h"
#include "bonding/metals/ml6mos.h"
#include "platform/messages.h"
#include "bonding/metals/orbital.h"
#include "shell/picturemenu.h"
#include "shell/shared.h"
#include "bonding/metals/spectra.h"
#include "testing/axisreading.h"
#include "testing/painted.h"
#include "testing/plotcheck.h"
#include "testing/wordingcheck.h"
#include "testing/windowtest.h"
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <vector>

using namespace zv;
using namespace zv::bonding;
using zv::kit::topTwipsOf;

namespace zv::bonding { void registerMetalWindows(); }

namespace {

struct MetalWindowTest : WindowTest {
    static void SetUpTestSuite() { registerOnce(registerMetalWindows); }
    // The bonding menu as it stands while one of its windows is open.
    static shell::PictureMenu* menuDisabled() {
        auto* m = static_cast<shell::PictureMenu*>(Forms::show(QStringLiteral("molecularOld")));
        if (m) m->setEnabled(false);
        return m;
    }
    static bool menuShownAndEnabled() {
        Form* m = Forms::existing(QStringLiteral("molecularOld"));
        return m && m->isVisible() && m->isEnabled();
    }
    // The colour a picture box shows at a point of its user scale.
    static QColor at(PictureBox* p, double x, double y) { return p->colorAt(x, y); }
};

} // namespace

// The ions' names in the legend read at 4.5:1 or more on the grey they are painted on,
// and each curve stands at 3:1 or more on the plot's white, in a colour of its own.
TEST_F(MetalWindowTest, SpectraLegendAndCurvesAreLegible) {
    menuDisabled();
    auto* w = spectra::show();
    ASSERT_NE(w, nullptr);
    w->repaint();
    const QImage img = w->grab().toImage();
    const QPoint legend = w->Image1->mapTo(w, QPoint(0, 0));
    OptionButton* options[] = {w->Co, w->Cu, w->Ni, w->Cr, w->Mn};
    for (OptionButton* o : options) {
        // The legend's row beside the option button.
        const int row = o->mapTo(w, QPoint(0, o->height() / 2)).y();
        const QRect area(legend.x(), row - 10, w->Image1->width(), 20);
        EXPECT_GE(painted::inkContrast(img, area), 4.5) << o->objectName().toStdString();
    }
    std::vector<QColor> curves;
    for (OptionButton* o : options) {
        QTest::mouseClick(o, Qt::LeftButton);
        const QColor c = w->plot->penColor;
        EXPECT_GE(zv::contrastRatio(c.rgb(), qRgb(255, 255, 255)), 3.0) << o->objectName().toStdString();
        for (const QColor& other : curves) EXPECT_NE(c, other) << o->objectName().toStdString();
        curves.push_back(c);
    }
}

// The scales' numbers stand where the plot draws their values: each wavelength centred
// on its tick's column, each absorbance level with its tick's row.
TEST_F(MetalWindowTest, SpectraNumbersStandAtTheirTicks) {
    menuDisabled();
    auto* w = spectra::show();
    ASSERT_NE(w, nullptr);
    w->repaint();
    const auto number = [w](const char* name) { return w->findChild<QLabel*>(QLatin1String(name)); };
    std::vector<painted::AxisNumber> across, up;
    const char* wavelengths[] = {"Label7", "Label8", "Label9", "Label10", "Label11"};
    for (int i = 0; i < 5; ++i) across.push_back({number(wavelengths[i]), 50.0 * i});  // 400 + 2x nm
    const char* absorbances[] = {"Label16", "Label15", "Label14", "Label13", "Label12"};
    for (int i = 0; i < 5; ++i) up.push_back({number(absorbances[i]), 2.0 - 0.4 * i});
    for (const auto& n : across) {
        ASSERT_NE(n.label, nullptr);
        EXPECT_EQ(n.label->text(), QString::number(400 + 2 * n.value)) << n.value;
        EXPECT_TRUE(painted::tickAt(w->plot, n.value, 3)) << n.value;
    }
    for (const auto& n : up) ASSERT_NE(n.label, nullptr);
    painted::expectNumbersAtValues(w, w->plot, across, true);
    painted::expectNumbersAtValues(w, w->plot, up, false);
    // The absorbances end left of the frame, each the same way.
    for (const auto& n : up) EXPECT_EQ(n.label->geometry().right(), up[0].label->geometry().right());
    EXPECT_LT(up[0].label->geometry().right(), w->plot->x());
}

// The period numbers read at 4.5:1 on the window, and each filled band stands at 3:1 on
// the band's grey.
TEST_F(MetalWindowTest, MetalPeriodColoursAreLegible) {
    menuDisabled();
    auto* w = Metal::show();
    ASSERT_NE(w, nullptr);
    w->repaint();
    const QImage img = w->grab().toImage();
    for (const char* name : {"period4", "period5", "period6"}) {
        QWidget* l = w->findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(l, nullptr) << name;
        EXPECT_GE(painted::inkContrast(img, painted::areaIn(l, w)), 4.5) << name;
    }
    for (const MetalPeriod& p : metal::periods())
        EXPECT_GE(zv::contrastRatio(metal::bandColour(p).rgb(), qRgb(192, 192, 192)), 3.0) << p.period;
}

TEST_F(MetalWindowTest, MetalOpensOnPotassiumAndFillsEachBand) {
    menuDisabled();
    auto* w = Metal::show();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Metallic Bonding");
    EXPECT_EQ(w->melt->caption(), "63.5");
    EXPECT_DOUBLE_EQ(w->meltingPoint, 63.5);
    EXPECT_TRUE(w->p4->isVisible() && w->pm4->isVisible());
    EXPECT_FALSE(w->p5->isVisible() || w->p6->isVisible() || w->pm5->isVisible() || w->pm6->isVisible());
    // One step of 150 twips at the bottom in dark red, the black half line at 900, grey above.
    EXPECT_EQ(at(w->p4, 250, 1725), QColor(192, 0, 0));
    EXPECT_EQ(at(w->p4, 250, 1500), QColor(192, 192, 192));
    EXPECT_EQ(at(w->p4, 250, 900), QColor(0, 0, 0));

    struct Case { const char* button; const char* melt; int period; double filledY, emptyY; QColor colour; };
    const Case cases[] = {
        {"hg", "-38.83", 6, 10, -1, QColor(0, 0, 255)},     // full band: box top 0
        {"cs", "28.5", 6, 2900, 2600, QColor(0, 0, 255)},   // 2750 to 3000 only
        {"ag", "961.78", 5, 300, 100, QColor(0, 110, 0)},
        {"zn", "419.53", 4, 10, -1, QColor(192, 0, 0)},
        {"w", "3422", 6, 1600, 1400, QColor(0, 0, 255)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(w->buttons.at(c.button), Qt::LeftButton);
        EXPECT_EQ(w->melt->caption(), QString::fromLatin1(c.melt));
        PictureBox* bands[] = {w->p4, w->p5, w->p6};
        QLabel* pics[] = {w->pm4, w->pm5, w->pm6};
        for (int p = 4; p <= 6; ++p) {
            EXPECT_EQ(bands[p - 4]->isVisible(), p == c.period);
            EXPECT_EQ(pics[p - 4]->isVisible(), p == c.period);
        }
        PictureBox* b = bands[c.period - 4];
        EXPECT_EQ(at(b, 250, c.filledY), c.colour);
        if (c.emptyY >= 0) { EXPECT_EQ(at(b, 250, c.emptyY), b->background()); }
    }
    // The same button twice: the band is cleared first, so the picture is the same.
    QTest::mouseClick(w->buttons.at("cs"), Qt::LeftButton);
    const QImage once = w->p6->image();
    QTest::mouseClick(w->buttons.at("cs"), Qt::LeftButton);
    EXPECT_EQ(w->p6->image(), once);
}

TEST_F(MetalWindowTest, MetalExitsBothWays) {
    // Exit item: back on the bonding menu (the viewer's menu too when it is part of the build).
    menuDisabled();
    auto* w = Metal::show();
    ASSERT_NE(w, nullptr);
    w->tools.mnuExit->trigger();
    flush();
    EXPECT_EQ(Metal::existing(), nullptr);
    EXPECT_TRUE(menuShownAndEnabled());
    if (Forms::has("molecular")) { EXPECT_TRUE(Forms::existing("molecular")->isEnabled()); }

    // The close box, with the instructions open: the menu is enabled and the viewer gone.
    Forms::unload("molecularOld");
    flush();
    w = Metal::show();
    w->tools.instruct->trigger();
    ASSERT_NE(shell::Instructions::existing(), nullptr);
    EXPECT_EQ(shell::instructionFile, "ZVinst\\metallic.txt");
    EXPECT_EQ(shell::Instructions::existing()->Label1->caption(), "Metallic Bonding");
    EXPECT_FALSE(shell::Instructions::existing()->text1->toPlainText().isEmpty());
    w->close();
    flush();
    EXPECT_EQ(Metal::existing(), nullptr);
    EXPECT_EQ(shell::Instructions::existing(), nullptr);
    EXPECT_TRUE(menuShownAndEnabled());  // shown afresh though it was not loaded
}

TEST_F(MetalWindowTest, OrbitalLevelsFollowTheScrollBar) {
    auto* w = orbital::show();
    ASSERT_NE(w, nullptr);
    // Titled as the menu row that opens it; no text touches the window's sides ("Weak" under
    // the bar's left end stands clear of the left edge).
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Crystal Field Splitting"));
    const zv::painted::EdgeMargin edge = zv::painted::textEdgeMargin(w);
    EXPECT_GE(edge.pixels, 6) << edge.control << " \"" << edge.text << "\"";
    // It opens as its bar stands, at the weak end: sigma* at 500, sigma at 2600 - 500.
    EXPECT_EQ(w->strength->value(), 500);
    EXPECT_NEAR(topTwipsOf(w->P2), 500, 7.5);
    EXPECT_NEAR(topTwipsOf(w->P6a), 2100, 7.5);
    EXPECT_NEAR(w->linetop->from().y() * 15, 630, 1e-9);
    EXPECT_NEAR(w->Linebot->to().y() * 15, 2100, 1e-9);
    struct Case { int v; double p2, p6a; };
    for (const Case& c : {Case{490, 490, 2110}, Case{0, 0, 2600}, Case{500, 500, 2100}}) {
        w->strength->setValue(c.v);
        EXPECT_NEAR(topTwipsOf(w->P2), c.p2, 7.5) << c.v;
        EXPECT_NEAR(topTwipsOf(w->P6a), c.p6a, 7.5) << c.v;
        EXPECT_NEAR(w->linetop->from().y() * 15, c.v + 130, 1e-9);
        EXPECT_NEAR(w->Linebot->to().y() * 15, 2600 - c.v, 1e-9);
    }
    // One click on the right arrow from the start.
    w->strength->setValue(500);
    QTest::mouseClick(w->strength->bar(), Qt::LeftButton, {}, QPoint(w->strength->bar()->width() - 3, 5));
    EXPECT_EQ(w->strength->value(), 490);
    EXPECT_NEAR(topTwipsOf(w->P2), 490, 7.5);

    w->tools.instruct->trigger();
    EXPECT_EQ(shell::Instructions::existing()->Label1->caption(), "Crystal Field Splitting");
    EXPECT_FALSE(shell::Instructions::existing()->text1->toPlainText().isEmpty());
    w->tools.mnuExit->trigger();
    flush();
    EXPECT_EQ(orbital::existing(), nullptr);
    EXPECT_EQ(shell::Instructions::existing(), nullptr);
    EXPECT_TRUE(menuShownAndEnabled());
}

TEST_F(MetalWindowTest, BondingMenuOpensTheCrystalFieldWindow) {
    auto* m = static_cast<shell::PictureMenu*>(Forms::show("molecularOld"));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->menuselect(6).opens, "Zelvarin");
    EXPECT_EQ(m->menuselect(7).opens, "orbital");
    // The new area lies between Metallic Bonding and Main Menu.
    EXPECT_GE(m->menuselect(7).top, m->menuselect(5).top + m->menuselect(5).height);
    EXPECT_LE(m->menuselect(7).top + m->menuselect(7).height, m->menuselect(6).top);
    m->menuselect_Click(7);
    ASSERT_NE(orbital::existing(), nullptr);
    EXPECT_FALSE(m->isEnabled());
    orbital::existing()->close();
    flush();
    EXPECT_TRUE(menuShownAndEnabled());
    m->menuselect_Click(5);
    ASSERT_NE(Metal::existing(), nullptr);
    EXPECT_EQ(Metal::existing()->melt->caption(), "63.5");
}

TEST_F(MetalWindowTest, Ml6mosOpensOctahedralSigmaOnly) {
    menuDisabled();
    auto* w = ml6mos::show();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Transition Metal Bonding");
    EXPECT_TRUE(w->octa->isChecked());
    EXPECT_TRUE(w->cn6->isVisible() && w->im6->isVisible());
    EXPECT_FALSE(w->cn5->isVisible() || w->cn4->isVisible() || w->im5->isVisible() || w->im4->isVisible());
    EXPECT_FALSE(w->pi->isVisible() || w->pilabel->isVisible());
    EXPECT_EQ(w->pi->value(), 0);
    EXPECT_EQ(w->sigma->value(), 25);
    EXPECT_FALSE(w->plab->isVisible() || w->pslab->isVisible() || w->lpidonorlab1->isVisible() ||
                 w->lpiacclab1->isVisible());
    // Blue sigma-bonding MO at 15.83, black metal level at 40, red line toward the sigma* level.
    EXPECT_EQ(w->modiagram->colorAt(37.5, 20 - 25.0 / 6), QColor(0, 0, 255));
    EXPECT_EQ(w->modiagram->colorAt(6.5, 40), QColor(0, 0, 0));
    EXPECT_EQ(w->modiagram->colorAt(46.5, 52.5), QColor(0, 0, 255));
    EXPECT_EQ(w->modiagram->colorAt(36.5, 46.25), QColor(255, 0, 0));  // halfway along (29,40)-(44,52.5)
    // slab's top left corner stands at (48, 15.23) in diagram units.
    const QPointF slab = w->modiagram->toUser(w->slab->pos() - w->modiagram->contentsRect().topLeft());
    EXPECT_NEAR(slab.x(), 48, 0.3);
    EXPECT_NEAR(slab.y(), 15.2333, 0.1);
    // Each legend reads as one phrase, "sigma donor", "pi donor", "pi acceptor": the word
    // begins a blank after its Greek letter, on the same line, and the letter is not cut.
    const std::pair<const char*, const char*> legends[] = {
        {"Label5", "Label6"}, {"lpidonorlab1", "lpidonorlab2"}, {"lpiacclab1", "lpiacclab2"}};
    for (const auto& [letterName, wordName] : legends) {
        SCOPED_TRACE(letterName);
        const auto* letter = w->findChild<QLabel*>(letterName);
        const auto* word = w->findChild<QLabel*>(wordName);
        ASSERT_TRUE(letter && word);
        const QFontMetrics fl(letter->font()), fw(word->font());
        EXPECT_GE(letter->width(), fl.horizontalAdvance(letter->text()));
        EXPECT_GE(word->x() - (letter->x() + fl.horizontalAdvance(letter->text())), fw.horizontalAdvance(' '));
        EXPECT_LE(word->x() - (letter->x() + fl.horizontalAdvance(letter->text())), 2 * fw.horizontalAdvance(' '));
        EXPECT_EQ(word->y(), letter->y());
    }
}

TEST_F(MetalWindowTest, Ml6mosLigandTypesAndGeometries) {
    menuDisabled();
    auto* w = ml6mos::show();
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w->pidonor, Qt::LeftButton);
    EXPECT_TRUE(w->pi->isVisible() && w->pilabel->isVisible());
    EXPECT_EQ(w->pi->value(), 0);
    EXPECT_TRUE(w->lpidonorlab1->isVisible() && w->lpidonorlab2->isVisible());
    EXPECT_EQ(w->modiagram->colorAt(68.5, 30), QColor(0, 0, 0));  // ligand pi level at L = 30
    w->pi->setValue(30);
    EXPECT_EQ(w->modiagram->colorAt(37.5, 30 - 30.0 / 16), QColor(0, 0, 255));
    // Sigma only again: the bar hides and returns to 0, the pi levels go.
    QTest::mouseClick(w->sigmaonly, Qt::LeftButton);
    EXPECT_FALSE(w->pi->isVisible());
    EXPECT_EQ(w->pi->value(), 0);
    EXPECT_EQ(w->modiagram->colorAt(68.5, 30), QColor(255, 255, 255));
    EXPECT_FALSE(w->plab->isVisible() || w->lpidonorlab1->isVisible());
    QTest::mouseClick(w->pidonor, Qt::LeftButton);
    EXPECT_EQ(w->pi->value(), 0);

    // Geometry: caption, check mark, pictures and the ligand count; S, P and ligand type kept.
    w->sigma->setValue(40);
    w->sqrpl->trigger();
    EXPECT_EQ(w->windowTitle(), "Square Planar");
    EXPECT_TRUE(w->sqrpl->isChecked());
    EXPECT_FALSE(w->octa->isChecked() || w->sqrpy->isChecked());
    EXPECT_TRUE(w->cn4->isVisible() && w->im4->isVisible() && !w->cn6->isVisible() && !w->im6->isVisible());
    EXPECT_EQ(w->llabel->caption(), "4 L orbitals");
    EXPECT_EQ(w->sigma->value(), 40);
    EXPECT_TRUE(w->pidonor->value());
    EXPECT_EQ(w->modiagram->colorAt(68.5, 20), QColor(255, 255, 255));  // four ligands start at 72
    EXPECT_EQ(w->modiagram->colorAt(73.5, 20), QColor(0, 0, 0));
    // The checked geometry again: its caption, the same diagram.
    const QImage before = w->modiagram->image();
    w->sqrpl->trigger();
    EXPECT_TRUE(w->sqrpl->isChecked());
    EXPECT_EQ(w->modiagram->image(), before);
    w->sqrpy->trigger();
    EXPECT_EQ(w->windowTitle(), "Square Pyramidal");
    EXPECT_EQ(w->llabel->caption(), "5 L orbitals");
    QTest::mouseClick(w->piacceptor, Qt::LeftButton);
    EXPECT_TRUE(w->lpiacclab1->isVisible() && !w->lpidonorlab1->isVisible());

    w->tools.instruct->trigger();
    EXPECT_EQ(shell::instructionFile, "ZVinst\\mo.txt");
    EXPECT_EQ(shell::Instructions::existing()->Label1->caption(), "Transition Metal Bonding");
    w->tools.mnuExit->trigger();
    flush();
    EXPECT_EQ(ml6mos::existing(), nullptr);
    EXPECT_EQ(shell::Instructions::existing(), nullptr);
    EXPECT_TRUE(menuShownAndEnabled());
}

TEST_F(MetalWindowTest, SpectraAccumulatesCurvesUntilCleared) {
    menuDisabled();
    auto* w = spectra::show();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "UV-Vis Spectroscopy");
    EXPECT_TRUE(w->Co->value());
    EXPECT_EQ(w->Label1->caption(), "0.1 M");
    EXPECT_EQ(w->plot->penColor, QColor(132, 0, 77));
    const QColor white(255, 255, 255), magenta(132, 0, 77), blue(0, 0, 220);
    // Empty axes: the flat line of the start-up is erased, the ticks stand.
    EXPECT_EQ(w->plot->colorAt(100, 0.5), white);
    painted::expectTickAtEveryNumber(w->plot);

    // Cobalt at 0.1 M peaks near 510 nm (x = 55) at the stored absorbance.
    const double a55 = w->absorbances[55];
    EXPECT_GT(a55, 0.4);
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    EXPECT_EQ(w->plot->colorAt(55, a55), magenta);
    // Twice the concentration: a second curve of the same colour, the first one stays.
    w->concentrate->setValue(200);
    EXPECT_EQ(w->Label1->caption(), "0.2 M");
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    EXPECT_EQ(w->plot->colorAt(55, 2 * a55), magenta);
    EXPECT_EQ(w->plot->colorAt(55, a55), magenta);

    // Another ion: nothing drawn until Get Spectrum, then in its own colour over the others.
    QTest::mouseClick(w->Cr, Qt::LeftButton);
    EXPECT_EQ(w->plot->penColor, blue);
    EXPECT_FALSE(w->plot->colorAt(87, w->absorbances[87] * 2).isValid());  // 2.6 at 0.2 M: above the plot
    w->concentrate->setValue(100);
    const double cr87 = w->absorbances[87];  // 574 nm at 0.1 M
    EXPECT_EQ(w->plot->colorAt(87, cr87), white);
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    EXPECT_EQ(w->plot->colorAt(87, cr87), blue);
    EXPECT_EQ(w->plot->colorAt(55, a55), magenta);

    // Clear: ticks only, and the pen stays black until an ion is chosen.
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_EQ(w->plot->colorAt(87, cr87), white);
    painted::expectTickAtEveryNumber(w->plot);
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    EXPECT_EQ(w->plot->colorAt(87, cr87), QColor(0, 0, 0));
    w->concentrate->setValue(0);
    EXPECT_EQ(w->Label1->caption(), "0 M");
    EXPECT_EQ(w->plot->colorAt(87, cr87), QColor(0, 0, 0));  // the bar changes only the text

    // Pointer readout: left edge 400, right edge 800.
    w->plot_MouseMove(0, 0, 0, 1.0);
    EXPECT_EQ(w->Label3->caption(), "400");
    EXPECT_EQ(w->Label4->caption(), "1");
    w->plot_MouseMove(0, 0, 200, 1.234567e-5);
    EXPECT_EQ(w->Label3->caption(), "800");
    EXPECT_EQ(w->Label4->caption(), "1.23E-05");
    // The room inside the frame round the scale reads as the scale's ends.
    w->plot_MouseMove(0, 0, -2.5, -0.04);
    EXPECT_EQ(w->Label3->caption(), "400");
    EXPECT_EQ(w->Label4->caption(), "0");
    w->plot_MouseMove(0, 0, 202.5, 2.04);
    EXPECT_EQ(w->Label3->caption(), "800");
    EXPECT_EQ(w->Label4->caption(), "2");
    QTest::mouseMove(w->plot, QPoint(w->plot->width() / 2, w->plot->height() / 2));
    EXPECT_FALSE(w->Label3->caption().isEmpty());

    w->tools.instruct->trigger();
    EXPECT_EQ(shell::instructionFile, "ZVinst\\uvvis.txt");
    EXPECT_EQ(shell::Instructions::existing()->Label1->caption(), "UV-Vis Spectroscopy");
    EXPECT_EQ(w->tools.mnuExit->objectName(), "cmdExit");
    w->tools.mnuExit->trigger();
    flush();
    EXPECT_EQ(spectra::existing(), nullptr);
    EXPECT_EQ(shell::Instructions::existing(), nullptr);
    EXPECT_TRUE(menuShownAndEnabled());
}

// Manganese(II) absorbs too weakly for its curve to leave the axis: the window says so
// beside the plot, until the plot is cleared; a curve that shows needs no note.
TEST_F(MetalWindowTest, SpectraSaysWhyAFlatCurveCannotBeSeen) {
    auto* w = spectra::show();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->flatNote->isVisible());  // the start-up's flat line is no student's curve
    QTest::mouseClick(w->Command2, Qt::LeftButton);  // cobalt(II) rises well off the axis
    EXPECT_FALSE(w->flatNote->isVisible());
    QTest::mouseClick(w->Mn, Qt::LeftButton);
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    ASSERT_TRUE(w->flatNote->isVisible());
    EXPECT_EQ(w->flatNote->caption(), "Manganese(II) at 0.1 M absorbs at most 0.0033: too little to show.");
    // Its curve is drawn all the same, along absorbance 0: a run of its colour across the plot.
    const QImage& img = w->plot->image();
    const int zero = int(std::floor(w->plot->toPixel(0, 0).y() + 1e-9));
    int dark = 0;
    for (int y = zero - 2; y <= zero + 1; ++y)
        for (int x = 0; x < img.width(); ++x) dark += img.pixelColor(x, y) == QColor(139, 0, 0);
    EXPECT_GT(dark, img.width() / 2);
    flush();
    expectReadable(w);
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_FALSE(w->flatNote->isVisible());
    // At 0 M every ion's curve lies on the axis.
    QTest::mouseClick(w->Co, Qt::LeftButton);
    w->concentrate->setValue(0);
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    EXPECT_TRUE(w->flatNote->caption().startsWith("Cobalt(II) at 0 M")) << w->flatNote->caption().toStdString();
}

TEST_F(MetalWindowTest, SpectraRefusesDamagedFiles) {
    DataFolder data;
    ASSERT_TRUE(data.copy({"ZVpicts/bonding/Image1.bmp", "dtxt/co.dt", "dtxt/cu.dt", "dtxt/ni.dt"}));
    auto write = [&](const char* name, const QByteArray& text) { ASSERT_TRUE(data.write(QStringLiteral("dtxt/") + name, text)); };
    data.use();

    // Later: a short file and a bad item leave the previous ion, its option and its spectrum.
    auto* w = spectra::show();
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w->Ni, Qt::LeftButton);
    const auto nickel = w->absorbances;
    write("cu.dt", "0.1,0.2,0.3\n");
    QTest::mouseClick(w->Cu, Qt::LeftButton);
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_TRUE(msgs[0].text.contains("cu.dt") && msgs[0].text.contains("item 4")) << msgs[0].text.toStdString();
    EXPECT_TRUE(w->Ni->value());
    EXPECT_FALSE(w->Cu->value());
    EXPECT_EQ(w->absorbances, nickel);
    EXPECT_EQ(w->plot->penColor, QColor(0, 77, 30));
    QTest::mouseClick(w->Cr, Qt::LeftButton);  // missing
    ASSERT_EQ(msgs.size(), 2u);
    EXPECT_TRUE(msgs[1].text.contains("chrome.dt", Qt::CaseInsensitive)) << msgs[1].text.toStdString();
    EXPECT_TRUE(w->Ni->value());
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    for (QLabel* l : w->findChildren<QLabel*>()) {
        EXPECT_FALSE(l->text().contains("inf") || l->text().contains("nan")) << l->objectName().toStdString();
    }
    w->unload();
    flush();

    // At opening: the window is not shown and the message names the file and the item.
    QByteArray text;
    for (int k = 0; k < 201; ++k) text += (k == 9 ? QByteArray("nan") : QByteArray("0.3")) + "\n";
    write("co.dt", text);
    msgs.clear();
    EXPECT_EQ(Forms::show("spectra"), nullptr);
    EXPECT_EQ(spectra::existing(), nullptr);
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_TRUE(msgs[0].text.contains("co.dt") && msgs[0].text.contains("item 10")) << msgs[0].text.toStdString();
}

// Each window as a student leaves it after its main actions: every plot and white drawing
// panel framed on four sides (the crystal-field diagram, the MO diagram, the metal's band),
// its numbers at their values, its points solid marks; every text in the program's face,
// written one way, off the window's sides.
TEST_F(MetalWindowTest, EveryDiagramFramedAndEveryTextInTheProgramsFace) {
    struct Case { const char* window; std::function<void(Form*)> act; };
    const Case cases[] = {
        {"orbital", [](Form* f) { static_cast<orbital*>(f)->strength->setValue(0); }},
        {"ml6mos",
         [](Form* f) {
             auto* w = static_cast<ml6mos*>(f);
             QTest::mouseClick(w->pidonor, Qt::LeftButton);
             w->pi->setValue(30);
         }},
        {"Metal", [](Form* f) { QTest::mouseClick(f->findChild<QPushButton*>(QStringLiteral("cs")), Qt::LeftButton); }},
        {"spectra",
         [](Form* f) {
             auto* w = static_cast<spectra*>(f);
             QTest::mouseClick(w->Command2, Qt::LeftButton);
             QTest::mouseClick(w->Mn, Qt::LeftButton);
             QTest::mouseClick(w->Command2, Qt::LeftButton);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        Form* f = Forms::show(QLatin1String(c.window));
        ASSERT_NE(f, nullptr);
        c.act(f);
        flush();
        for (const ReadingFault& fault : plotFaults(f)) ADD_FAILURE() << describe(fault).toStdString();
        for (const ReadingFault& fault : wordingFaults(f)) ADD_FAILURE() << describe(fault).toStdString();
        Forms::unload(QLatin1String(c.window));
        flush();
    }
}

TEST_F(MetalWindowTest, EveryWindowOpensAndRedrawsAgain) {
    // Opened, painted and closed again and again (speed is the bonding benchmark's).
    for (const char* name : {"Metal", "orbital", "ml6mos", "spectra"}) {
        for (int i = 0; i < 3; ++i) {
            Form* f = Forms::show(name);
            ASSERT_NE(f, nullptr) << name;
            f->grab();
            Forms::unload(name);
            flush();
        }
    }
    auto* mo = ml6mos::show();
    auto* sp = spectra::show();
    for (int i = 0; i < 3; ++i) {
        mo->sigma->setValue(i % 2 ? 10 : 40);
        mo->modiagram->repaint();
        sp->Command2_Click();
        sp->plot->repaint();
    }
    EXPECT_EQ(mo->sigma->value(), 40);
}
