// The photoelectric-effect window driven headless: wavelength, intensity and metal.
#include "atomic/spectrometry/photoeff.h"
#include "atomic/spectrometry/tests/spectrometryfixture.h"
#include <QAction>
#include <QRawFont>
#include <QScrollBar>
#include <QTest>
#include <cmath>
#include <vector>

using namespace zv;
using namespace zv::atomic;

namespace {
const QColor kYellow(255, 255, 0);

struct PhotoeffTest : SpectrometryWindowTest {
    photoeff* w = nullptr;
    void SetUp() override {
        SpectrometryWindowTest::SetUp();
        openFromAtomicMenu(3);
        w = photoeff::existing();
        ASSERT_NE(w, nullptr);
    }
    // Drags a scroll bar's thumb to a value and lets go.
    void drag(ScrollBar* bar, int value, bool release) {
        bar->bar()->setSliderDown(true);
        bar->bar()->setValue(std::abs(value - bar->min()));
        if (release) bar->bar()->setSliderDown(false);
    }
    // Rows (in wave-picture units) where column x of the wave has its drawing.
    bool waveNear(double x, double y) const {
        return anyPixel(w->wavepic, x - 0.3, y - 0.12, x + 0.3, y + 0.12, w->wavepic->penColor);
    }
};
} // namespace

TEST_F(PhotoeffTest, StartsDarkAtSixHundredNanometres) {
    snapshot(w, "photoeff");
    EXPECT_FALSE(atomicEnabled());
    EXPECT_EQ(w->windowTitle(), "The Photoelectric Effect");
    EXPECT_EQ(w->wavelength->value(), 600);
    EXPECT_EQ(w->intensity->value(), 50);
    EXPECT_EQ(w->intensity->min(), 100);  // 100 at the top end
    EXPECT_EQ(w->threshold, 452);
    EXPECT_TRUE(w->optNa->isChecked());
    EXPECT_EQ(w->signal->value(), 0);
    EXPECT_EQ(w->signal->max(), 200);  // the largest current: the needle's whole sweep
    EXPECT_EQ(w->signallbl->text(), "0 \u00b5A");
    EXPECT_EQ(w->wavelbl->text(), " 600 nm");
    EXPECT_EQ(w->intlbl->text(), " 50%");
    EXPECT_EQ(w->Label4->text(), "200 nm");
    EXPECT_EQ(w->tools.periodictable->text(), "Periodic &Table");
}

// Arrows drawn as arrows: the photons' arrow is the arrow character, in a face that has it;
// the scale bar's arrow is drawn under "200 nm" across exactly its 735 twips, a head at
// each end and the shaft between, with no dashes standing in for it.
TEST_F(PhotoeffTest, ArrowsAreRealArrows) {
    EXPECT_EQ(w->Label5->text(), "\u2190 photons");
    EXPECT_TRUE(QRawFont::fromFont(w->Label5->font()).supportsCharacter(QChar(0x2190)));
    EXPECT_EQ(w->Label1->geometry().left(), w->Label4->geometry().left());
    EXPECT_EQ(w->Label1->width(), w->Label4->width());
    EXPECT_EQ(w->Label1->width(), twipsToPx(735));
    EXPECT_EQ(w->Label1->y(), w->Label4->geometry().bottom() + 1);
    const QImage a = w->Label1->grab().toImage();
    const int mid = a.height() / 2;
    const QRgb ground = painted::opaque(a.pixel(0, 0));
    const auto inked = [&](int x, int y) { return qGray(painted::opaque(a.pixel(x, y))) < qGray(ground) - 80; };
    for (int x = 1; x < a.width() - 1; ++x) EXPECT_TRUE(inked(x, mid) || inked(x, mid - 1)) << x;
    // The heads: wider than the shaft near each end, not in the middle.
    const auto column = [&](int x) { int n = 0; for (int y = 0; y < a.height(); ++y) n += inked(x, y); return n; };
    EXPECT_GE(column(5), 3);
    EXPECT_GE(column(a.width() - 6), 3);
    EXPECT_LE(column(a.width() / 2), 2);
}

TEST_F(PhotoeffTest, SodiumAtHalfIntensityAcrossTheThreshold) {
    struct Case { int w; int current; const char* label; };
    const Case cases[] = {
        {440, 100, " 100 \u00b5A"}, {447, 100, " 100 \u00b5A"}, {448, 100, " 100 \u00b5A"}, {452, 74, " 74 \u00b5A"},
        {457, 5, " 5 \u00b5A"},     {458, 0, "0 \u00b5A"},      {449, 95, " 95 \u00b5A"},   {700, 0, "0 \u00b5A"},
    };
    for (const Case& c : cases) {
        w->wavelength->setValue(c.w);
        EXPECT_EQ(w->signal->value(), c.current) << c.w;
        EXPECT_EQ(w->signallbl->text(), c.label) << c.w;
        EXPECT_EQ(w->wavelbl->text(), QStringLiteral(" %1 nm").arg(c.w));
    }
}

TEST_F(PhotoeffTest, GaugeCountsStepByStep) {
    w->intensity->setValue(37);
    w->optK->setValue(true);
    w->wavelength->setValue(545);  // 2 x 37 x 0.05 = 3.7
    EXPECT_EQ(w->signal->value(), 3);
    EXPECT_EQ(w->lastCount, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(w->threshold, 540);

    // Sodium to cesium at 500 nm and full intensity: from 0 up to 200, one by one.
    w->optNa->setValue(true);
    w->intensity->setValue(100);
    w->wavelength->setValue(500);
    ASSERT_EQ(w->signal->value(), 0);
    QTest::mouseClick(w->optCs, Qt::LeftButton);
    EXPECT_EQ(w->threshold, 580);
    ASSERT_EQ(w->lastCount.size(), 201u);
    EXPECT_EQ(w->lastCount.front(), 0);
    EXPECT_EQ(w->lastCount.back(), 200);
    EXPECT_EQ(w->signallbl->text(), " 200 \u00b5A");

    // Back down through the band: 2 x 100 x 0.24 = 48 exactly, not one short.
    w->wavelength->setValue(580 + 2);
    EXPECT_EQ(w->signal->value(), 48);
    EXPECT_EQ(w->lastCount.back(), 48);
}

TEST_F(PhotoeffTest, IntensityScalesTheCurrentAndTheGlow) {
    w->wavelength->setValue(400);
    EXPECT_EQ(w->signal->value(), 100);
    w->intensity->setValue(25);
    EXPECT_EQ(w->signal->value(), 50);
    EXPECT_EQ(w->intlbl->text(), " 25%");
    w->wavelength->setValue(452 + 2);  // 2 x 25 x 0.24 = 12
    EXPECT_EQ(w->signal->value(), 12);

    w->intensity->setValue(100);
    const double x = photoeff::kGlowX, y = photoeff::kGlowY;
    EXPECT_TRUE(anyPixel(w->Picture2, x - 5, y - 70, x + 5, y - 60, kYellow));
    w->intensity->setValue(0);
    EXPECT_EQ(w->signal->value(), 0);
    EXPECT_EQ(w->intlbl->text(), " 0%");
    // A flat ellipse: the glow is gone above and below the filament's line.
    EXPECT_FALSE(anyPixel(w->Picture2, x - 5, y - 70, x + 5, y - 30, kYellow));
    EXPECT_FALSE(anyPixel(w->Picture2, x - 5, y + 30, x + 5, y + 70, kYellow));
}

TEST_F(PhotoeffTest, DraggingUpdatesOnlyTheLabelsUntilRelease) {
    w->wavelength->setValue(430);
    ASSERT_EQ(w->signal->value(), 100);
    const QImage before = w->wavepic->image();
    drag(w->wavelength, 600, false);
    EXPECT_EQ(w->wavelbl->text(), " 600 nm");
    EXPECT_EQ(w->signal->value(), 100);
    EXPECT_EQ(w->wavepic->image(), before);
    w->wavelength->bar()->setSliderDown(false);
    EXPECT_EQ(w->signal->value(), 0);
    EXPECT_NE(w->wavepic->image(), before);

    drag(w->intensity, 80, false);
    EXPECT_EQ(w->intlbl->text(), "80");
    w->intensity->bar()->setSliderDown(false);
    EXPECT_EQ(w->intlbl->text(), " 80%");
}

TEST_F(PhotoeffTest, WaveHasAPeriodOfAQuarterOfTheWavelength) {
    // At 800 nm one period spans 200 units: crest (y 2) at 50, trough (y 0) at 150 -
    // beyond the picture's 184 units - and the middle at 100.
    w->wavelength->setValue(800);
    EXPECT_TRUE(waveNear(50, 1.98));
    EXPECT_FALSE(waveNear(50, 1.0));
    EXPECT_TRUE(waveNear(100, 1.0));
    // At 200 nm four periods: crests at 12.5, 62.5, 112.5; troughs at 37.5, 87.5.
    w->wavelength->setValue(200);
    EXPECT_TRUE(waveNear(62.5, 1.98));
    EXPECT_TRUE(waveNear(87.5, 0.05));
    EXPECT_FALSE(waveNear(87.5, 1.98));
}

TEST_F(PhotoeffTest, WaveStandsClearOfTheTubeAndTheLamp) {
    const QRect wave = w->wavepic->geometry();
    for (QWidget* other : std::initializer_list<QWidget*>{w->Picture1, w->Picture2, w->Lamp})
        EXPECT_FALSE(wave.intersects(other->geometry())) << other->objectName().toStdString();
    // Between them: the light travels from the lamp on the right to the tube on the left.
    EXPECT_GE(wave.left(), w->Picture1->geometry().right());
    EXPECT_LE(wave.right(), w->Picture2->geometry().left());
    // Still a period and more of the wave at 400 nm (100 units of 4 nm).
    EXPECT_GT(w->wavepic->spanX(), 100);
}

// The words on the apparatus stand on the window's plain grey: two pixels round each text
// show nothing of the tube, its leads or the wave.
TEST_F(PhotoeffTest, ApparatusWordsStandClearOfTheDrawing) {
    const QImage shot = w->grab().toImage();
    for (QLabel* l : std::initializer_list<QLabel*>{w->Label5, w->Label6, w->Label7, w->Label8, w->Lamp}) {
        const QRect text = painted::labelTextRect(l).translated(l->parentWidget()->mapTo(w, QPoint(0, 0)));
        const QRect ring = text.adjusted(-2, -2, 2, 2);
        const QRgb ground = painted::opaque(shot.pixel(ring.topLeft()));
        int marks = 0;
        for (int y = ring.top(); y <= ring.bottom(); ++y)
            for (int x = ring.left(); x <= ring.right(); ++x)
                if (!text.contains(x, y) && painted::opaque(shot.pixel(x, y)) != ground) ++marks;
        EXPECT_EQ(marks, 0) << l->text().toStdString();
    }
}

TEST_F(PhotoeffTest, DialNumbersStandWhereTheNeedlePoints) {
    // The needle is drawn in dark red; its pixels nearest each number of the dial.
    auto needleDistance = [&](zv::Label* number) {
        const QImage img = w->signal->grab().toImage();
        const QPointF c = QRectF(number->geometry()).center();
        double best = 1e9;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor p = img.pixelColor(x, y);
                if (p.red() > 150 && p.green() < 80 && p.blue() < 80) best = std::min(best, std::hypot(x - c.x(), y - c.y()));
            }
        return best;
    };
    std::vector<QString> texts;
    for (zv::Label* n : w->scale) {
        ASSERT_NE(n, nullptr);
        texts.push_back(n->text());
        EXPECT_EQ(n->parentWidget(), w->signal);
        EXPECT_TRUE(w->signal->rect().contains(n->geometry())) << n->text().toStdString();
    }
    EXPECT_EQ(texts, (std::vector<QString>{"0", "100", "200"}));
    for (zv::Label* n : w->scale) {
        const int value = n->text().toInt();
        for (zv::Label* other : w->scale) {
            w->signal->setValue(other->text().toInt());
            if (other == n) {
                EXPECT_LT(needleDistance(n), 7) << value;
            } else {
                EXPECT_GT(needleDistance(n), 12) << value << " with the needle at " << other->text().toStdString();
            }
        }
    }
    // Full intensity well below the threshold: 200 microamperes, the needle on "200".
    w->intensity->setValue(100);
    w->wavelength->setValue(300);
    EXPECT_EQ(w->signal->value(), 200);
    EXPECT_EQ(w->signallbl->text(), " 200 \u00b5A");
    EXPECT_LT(needleDistance(w->scale[2]), 7);
}

TEST_F(PhotoeffTest, ExitReturnsToTheAtomicMenu) {
    w->tools.instruct->trigger();
    ASSERT_NE(shell::Instructions::existing(), nullptr);
    EXPECT_EQ(shell::Instructions::existing()->Label1->text(), "Photoelectric Effect");
    EXPECT_TRUE(shell::Instructions::existing()->shownText.contains("threshold"));
    w->tools.mnuExit->trigger();
    flushEvents();
    EXPECT_EQ(photoeff::existing(), nullptr);
    EXPECT_EQ(shell::Instructions::existing(), nullptr);
    EXPECT_TRUE(atomicEnabled());

    openFromAtomicMenu(3);
    w = photoeff::existing();
    ASSERT_NE(w, nullptr);
    w->close();
    flushEvents();
    EXPECT_EQ(photoeff::existing(), nullptr);
    EXPECT_TRUE(atomicEnabled());
}

TEST_F(PhotoeffTest, PicturesKeepTheirPixelSizeOnAnyScreen) {
    const QSize apparatus = w->Picture1->size(), bulb = w->Picture2->size();
    EXPECT_EQ(apparatus, QSize(193, 249));
    w->unload();
    flushEvents();
    setTwipsPerPixel(12, 12);
    photoeff* small = photoeff::load();
    ASSERT_NE(small, nullptr);
    const QSize apparatus12 = small->Picture1->size(), bulb12 = small->Picture2->size();
    const int waveWidth12 = small->wavepic->width();
    small->unload();
    flushEvents();
    setTwipsPerPixel(15, 15);
    EXPECT_EQ(apparatus12, apparatus);
    EXPECT_EQ(bulb12, bulb);
    EXPECT_EQ(waveWidth12, 1500 / 12);  // other controls follow the twips
}
