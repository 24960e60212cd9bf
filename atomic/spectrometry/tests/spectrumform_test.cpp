// The electromagnetic-spectrum window driven headless: clicks on the spectrum picture.
#include "atomic/spectrometry/spectrumform.h"
#include "atomic/spectrometry/tests/spectrometryfixture.h"
#include "testing/axisreading.h"
#include <QAction>
#include <QTest>

using namespace zv;
using namespace zv::atomic;

namespace {
struct SpectrumTest : SpectrometryWindowTest {
    spectrumform* w = nullptr;
    void SetUp() override {
        SpectrometryWindowTest::SetUp();
        openFromAtomicMenu(2);
        w = spectrumform::existing();
        ASSERT_NE(w, nullptr);
    }
    // Clicks the spectrum at pixel column px of its inner area.
    void clickColumn(int px, Qt::MouseButton b = Qt::LeftButton, int height = 20) {
        const QPoint at = w->spectrum->contentsRect().topLeft() + QPoint(px, height);
        QTest::mouseClick(w->spectrum, b, Qt::NoModifier, at);
    }
    bool plotNear(double x, double y) const {
        return anyPixel(w->plot, x - 0.4, y - 0.06, x + 0.4, y + 0.06, w->plot->penColor);
    }
};
} // namespace

TEST_F(SpectrumTest, CreationTexts) {
    EXPECT_EQ(w->windowTitle(), "Electromagnetic Spectrum");
    EXPECT_FALSE(atomicEnabled());
    EXPECT_EQ(w->WAVELENGTH->text(), "   ");
    // No reading before a colour is chosen: the design's sample digits never show.
    EXPECT_EQ(w->frequency->text(), "");
    EXPECT_EQ(w->energy->text(), "");
    // No wave before a colour is chosen, only the frame's ticks, one at each distance.
    {
        const QImage& img = w->plot->image();
        int other = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                other += img.pixelColor(x, y) != QColor(Qt::white) && img.pixelColor(x, y) != kit::kFrameEdge;
        EXPECT_EQ(other, 0);
    }
    painted::expectTickAtEveryNumber(w->plot);
    // The picture's inner width is 6990 twips, the wavelength linear across it.
    EXPECT_EQ(w->spectrum->innerWidth(), twipsToPx(6990));
    EXPECT_DOUBLE_EQ(w->spectrum->leftX(), 393);
    EXPECT_DOUBLE_EQ(w->spectrum->spanX(), 360);
}

TEST_F(SpectrumTest, ClicksShowWavelengthFrequencyAndEnergy) {
    const int width = w->spectrum->innerWidth();
    // f = 2.99792458e17 nm/s / lambda, E = 6.62607015e-34 J s x f, each cut to its first digits.
    struct Case { int px; const char* nm; const char* f; const char* e; };
    const Case cases[] = {
        {0, " 393 nm", " 7.62", " 5.05"},          // 7.6283E+14 Hz, 5.0546E-19 J
        {254, " 589 nm", " 5.08", " 3.37"},        // 393 + 254 x 360 / 466 = 589.2: 5.0881E+14, 3.3714E-19
        {width - 1, " 752 nm", " 3.98", " 2.64"},  // 752.2: 3.9854E+14, 2.6408E-19
    };
    for (const Case& c : cases) {
        clickColumn(c.px);
        EXPECT_EQ(w->WAVELENGTH->text(), c.nm) << c.px;
        EXPECT_EQ(w->frequency->text(), c.f) << c.px;
        EXPECT_EQ(w->energy->text(), c.e) << c.px;
    }
    // Any button and any height give the same reading.
    clickColumn(0);
    clickColumn(254, Qt::RightButton, 45);
    EXPECT_EQ(w->WAVELENGTH->text(), " 589 nm");
    EXPECT_EQ(w->energy->text(), " 3.37");
}

TEST_F(SpectrumTest, WaveAndTicks) {
    // 480 nm: a period of 120 units; crest (y 2) at 30, trough (y 0) at 90, middle at 60.
    w->spectrum_MouseDown(1, 0, 480, 0.5);
    EXPECT_TRUE(plotNear(30, 1.97));
    EXPECT_FALSE(plotNear(30, 1.0));
    EXPECT_TRUE(plotNear(90, 0.03));
    EXPECT_TRUE(plotNear(60, 1.0));
    // Ticks every 25 units on the frame at the top and the bottom, drawn again after the clear.
    painted::expectTickAtEveryNumber(w->plot);
    const QImage& img = w->plot->image();
    for (int i = 0; i <= 200; i += 25) {
        const int column = int(std::floor(w->plot->toPixel(i, 0).x() + 1e-9));
        for (int row : {0, kit::kTickLength - 1, img.height() - kit::kTickLength, img.height() - 1})
            EXPECT_EQ(img.pixelColor(column, row), kit::kFrameEdge) << i << " " << row;
    }
    // The next click replaces the drawing: at 700 nm the wave crosses the middle near 90,
    // where 480 nm had its trough, and has its crest at 43.75.
    w->spectrum_MouseDown(1, 0, 700, 0.5);
    EXPECT_FALSE(plotNear(90, 0.03));
    EXPECT_TRUE(plotNear(43.75, 1.97));
}

// The distances under the wave stand under their ticks (one unit of the plot is 4 nm).
TEST_F(SpectrumTest, DistanceNumbersStandAtTheirTicks) {
    clickColumn(254);
    w->repaint();
    const std::vector<painted::AxisNumber> numbers = {{w->Label4, 0}, {w->Label5, 100}, {w->Label6, 200}};
    for (const auto& n : numbers) {
        EXPECT_EQ(n.label->text(), QString::number(4 * n.value)) << n.value;
        EXPECT_TRUE(painted::tickAt(w->plot, n.value, 3)) << n.value;
    }
    painted::expectNumbersAtValues(w, w->plot, numbers, true);
    snapshot(w, QStringLiteral("spectrumform-589nm"));
}

TEST_F(SpectrumTest, ExitHandsTheToolsBackToTheMainMenu) {
    w->tools.instruct->trigger();
    ASSERT_NE(shell::Instructions::existing(), nullptr);
    EXPECT_EQ(shell::Instructions::existing()->Label1->text(), "The Electromagnetic Spectrum");
    shell::returnForm = QStringLiteral("spectrumform");
    w->tools.mnuExit->trigger();
    flushEvents();
    EXPECT_EQ(shell::returnForm, "Zelvarin");
    EXPECT_EQ(spectrumform::existing(), nullptr);
    EXPECT_EQ(shell::Instructions::existing(), nullptr);
    EXPECT_TRUE(atomicEnabled());

    openFromAtomicMenu(2);
    w = spectrumform::existing();
    ASSERT_NE(w, nullptr);
    shell::returnForm = QStringLiteral("spectrumform");
    w->close();
    flushEvents();
    EXPECT_EQ(shell::returnForm, "Zelvarin");
    EXPECT_TRUE(atomicEnabled());
}
