// Frequencies and photon energies of visible light, worked by hand from f = c / lambda
// and E = h f with the CODATA values c = 2.99792458e17 nm/s and h = 6.62607015e-34 J s,
// each text the first five characters of the number (cut, not rounded):
// 589 nm: f = 2.99792458e17 / 589 = 5.089855e14 Hz, E = 6.62607015e-34 x f = 3.372574e-19 J.
#include "atomic/spectrometry/model/emspectrum.h"
#include "atomic/spectrometry/model/spectrometrypics.h"
#include <cmath>
#include <gtest/gtest.h>

using namespace zv::atomic;

TEST(PhotonReading, QuotedClicks) {
    struct Case { double x; const char* nm; const char* f; const char* e; };
    const Case cases[] = {
        {589, " 589 nm", " 5.08", " 3.37"},    // 5.089855E+14 is cut, not rounded
        {393, " 393 nm", " 7.62", " 5.05"},    // 7.628307E+14, 5.054570E-19
        {752.4, " 752 nm", " 3.98", " 2.64"},  // the whole part of the wavelength; 3.984482E+14
        {500.99, " 500 nm", " 5.98", " 3.96"}, // 5.984001E+14, 3.965041E-19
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

TEST(SpectrumStrip, ColoursOfTheVisibleRange) {
    EXPECT_EQ(wavelengthColor(300), QColor(0, 0, 0));
    EXPECT_EQ(wavelengthColor(800), QColor(0, 0, 0));
    EXPECT_EQ(wavelengthColor(510), QColor(0, 255, 0));
    EXPECT_EQ(wavelengthColor(645), QColor(255, 0, 0));
}
