// Frequencies and photon energies of visible light, worked by hand from f = c / lambda
// and E = h f with the CODATA values c = 2.99792458e17 nm/s and h = 6.62607015e-34 J s,
// each text the first five characters of the number (cut, not rounded):
// 589 nm: f = 2.99792458e17 / 589 = 5.089855e14 Hz, E = 6.62607015e-34 x f = 3.372574e-19 J.
#include "atomic/spectrometry/model/emspectrum.h"
#include "atomic/spectrometry/model/spectrometrypics.h"
#include <QFontInfo>
#include <cmath>
#include <gtest/gtest.h>

using namespace zv::atomic;

TEST(PhotonReading, QuotedClicks) {
    struct Case { double x; const char* nm; const char* f; const char* e; };
    const Case cases[] = {
        {589, " 589 nm", " 5.08", " 3.37"},    // 5.089855E+14 is cut, not rounded
        {393, " 393 nm", " 7.62", " 5.05"},    // 7.628307E+14, 5.054570E-19
        {752.4, " 752 nm", " 3.98", " 2.64"},  // the whole part of the wavelength; 3.986602E+14
        // Worked from the wavelength shown, not the one clicked: a click at 500.99 nm reads
        // 500 nm, 5.995849E+14 Hz and 3.972894E-19 J (from 500.99: 5.98, 3.96, which c / 500
        // worked by hand would contradict).
        {500.99, " 500 nm", " 5.99", " 3.97"},
        // A c rounded to 2.99e17 nm/s would read 6.16 and 2.76 here; the exact c and CODATA h give
        // 485 nm: 2.99792458e17 / 485 = 6.181288E+14 Hz, x 6.62607015e-34 = 4.095770E-19 J;
        // 717 nm: 4.181206E+14 Hz, 2.770494E-19 J.
        {485, " 485 nm", " 6.18", " 4.09"},
        {717, " 717 nm", " 4.18", " 2.77"},
        // Within the whole nanometre the same: 485.6 nm would give 6.17 and 717.5 nm 2.76.
        {485.6, " 485 nm", " 6.18", " 4.09"},
        {717.5, " 717 nm", " 4.18", " 2.77"},
    };
    for (const Case& c : cases) {
        const PhotonReading r = photonReading(c.x);
        EXPECT_EQ(r.wavelengthText, c.nm) << c.x;
        EXPECT_EQ(r.frequencyText, c.f) << c.x;
        EXPECT_EQ(r.energyText, c.e) << c.x;
    }
}

TEST(PhotonReading, SinglePrecisionValues) {
    const PhotonReading r = photonReading(589);
    EXPECT_EQ(r.frequency, static_cast<float>(2.99792458e17 / 589.0f));
    EXPECT_NEAR(r.frequency, 5.089855e14f, 1e8f);
    EXPECT_NEAR(r.energy, 3.372574e-19f, 1e-25f);
    EXPECT_EQ(r.energy, static_cast<float>(static_cast<double>(r.frequency) * 6.62607015e-34));
}

TEST(PhotonReading, ClicksOnTheBorderAreTakenAtTheEdge) {
    EXPECT_EQ(photonReading(391.7).wavelengthText, " 393 nm");
    EXPECT_EQ(photonReading(760).wavelengthText, " 753 nm");
    const PhotonReading r = photonReading(NAN);
    EXPECT_TRUE(std::isfinite(r.frequency));
    EXPECT_FALSE(r.frequencyText.contains("nan", Qt::CaseInsensitive));
}

TEST(SpectrumStrip, WavelengthRunsLinearlyAcrossThePicture) {
    const int width = 466;
    EXPECT_NEAR(stripWavelength(0, width, 393, 753), 393 + 0.5 * 360 / 466.0, 1e-9);
    EXPECT_NEAR(stripWavelength(width - 1, width, 393, 753), 753 - 0.5 * 360 / 466.0, 1e-9);
    // Equal steps in pixels are equal steps in wavelength.
    EXPECT_NEAR(stripWavelength(233, width, 393, 753) - stripWavelength(0, width, 393, 753), 233 * 360 / 466.0, 1e-9);

    const QImage img = spectrumStrip(QSize(width, 50), 393, 753);
    ASSERT_EQ(img.size(), QSize(width, 50));
    auto colourAt = [&](double nm) { return QColor(img.pixel(int((nm - 393) / 360 * width), 10)); };
    const QColor yellow = colourAt(580), green = colourAt(530), blue = colourAt(460), red = colourAt(680);
    EXPECT_GT(yellow.red(), 200);
    EXPECT_GT(yellow.green(), 200);
    EXPECT_LT(yellow.blue(), 60);
    EXPECT_GT(green.green(), 200);
    EXPECT_LT(green.red(), green.green());
    EXPECT_GT(blue.blue(), 200);
    EXPECT_LT(blue.red(), 60);
    EXPECT_GT(red.red(), 200);
    EXPECT_LT(red.green(), 40);
    // Each column holds one colour from top to the tick band.
    EXPECT_EQ(img.pixel(100, 0), img.pixel(100, 30));
}

// The scale under the colours: every 50 nm a white tick hangs from the colours, and under
// each 100 nm tick its number stands centred on the tick's column, apart from it by blank
// rows, whole inside the picture.
TEST(SpectrumStrip, EachNumberStandsUnderItsOwnTick) {
    const int width = 466, height = 48;  // the window's picture, inside its frame
    const QImage img = spectrumStrip(QSize(width, height), 393, 753);
    const auto white = [&](int x, int y) { return qGray(img.pixel(x, y)) > 128; };
    // Where the colours end: the first row that is black in a column of bright yellow.
    const int yellow = int((580 - 393) / 360.0 * width);
    int band = 0;
    while (band < height && qGray(img.pixel(yellow, band)) > 40) ++band;
    ASSERT_LT(band, height - 8);
    for (int nm = 400; nm <= 750; nm += 50) {
        SCOPED_TRACE(nm);
        const int column = int(std::floor((nm - 393) / 360.0 * width));
        int tickEnd = band;
        while (tickEnd < height && white(column, tickEnd)) ++tickEnd;
        EXPECT_GE(tickEnd - band, 3);  // a tick of its own
        if (nm % 100 != 0) continue;
        // The number: the white ink under its tick, its digits the run of inked columns
        // (letters a blank column apart at most) that holds the tick's column; "700" is
        // followed by its unit after a blank.
        int top = height, bottom = -1;
        std::vector<bool> inked(size_t(width), false);
        for (int y = tickEnd; y < height; ++y)
            for (int x = std::max(0, column - 20); x <= std::min(width - 1, column + 20); ++x)
                if (white(x, y)) {
                    top = std::min(top, y), bottom = std::max(bottom, y);
                    inked[size_t(x)] = true;
                }
        ASSERT_GE(bottom, 0);
        EXPECT_GE(top, tickEnd + 1);     // a blank row between the tick and the digits
        EXPECT_GE(bottom - top + 1, 6);  // digits a student reads
        EXPECT_LT(bottom, height - 1);
        const auto blankRun = [&](int x, int step) { return !inked[size_t(x)] && !inked[size_t(x + step)]; };
        int left = column, right = column;
        while (left > 1 && !blankRun(left - 1, -1)) --left;
        while (right < width - 2 && !blankRun(right + 1, 1)) ++right;
        EXPECT_NEAR((left + right + 1) / 2.0, column + 0.5, 1.5);
        EXPECT_GE(left, 1);  // whole inside the picture
        EXPECT_GE(right - left + 1, 12);  // three digits
        EXPECT_LE(right - left + 1, 22);
    }
}

TEST(SpectrumStrip, ColoursOfTheVisibleRange) {
    EXPECT_EQ(wavelengthColor(300), QColor(0, 0, 0));
    EXPECT_EQ(wavelengthColor(800), QColor(0, 0, 0));
    EXPECT_EQ(wavelengthColor(510), QColor(0, 255, 0));
    EXPECT_EQ(wavelengthColor(645), QColor(255, 0, 0));
}

// The pictures' numbers and signs are lettered in the program's one sans face, the face the
// windows' texts resolve to (DejaVu Sans), not in a sans face of their own.
TEST(SpectrumStrip, LetteredInTheProgramFace) {
    for (int pixels : {7, 10, 12}) {
        const QFontInfo shown(pictureFace(pixels));
        EXPECT_EQ(shown.family(), QStringLiteral("DejaVu Sans")) << pixels;
        EXPECT_EQ(shown.pixelSize(), pixels);
    }
}
