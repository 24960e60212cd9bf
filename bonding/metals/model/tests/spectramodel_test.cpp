#include "core/datapaths.h"
#include "core/fieldfile.h"
#include "bonding/metals/model/spectramodel.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cmath>

using namespace zv;
using namespace zv::bonding;

TEST(SpectrumTexts, ConcentrationWavelengthAndAbsorbance) {
    const struct { int v; const char* text; } conc[] = {{100, "0.1 M"}, {125, "0.125 M"}, {0, "0 M"}, {200, "0.2 M"}, {1, "0.001 M"}};
    for (const auto& c : conc) EXPECT_EQ(spectrum::concentrationText(c.v), QString::fromLatin1(c.text)) << c.v;

    EXPECT_EQ(spectrum::wavelengthText(0), "400");
    EXPECT_EQ(spectrum::wavelengthText(200), "800");
    EXPECT_EQ(spectrum::wavelengthText(37.6), "475");  // 475.2 rounded down
    EXPECT_EQ(spectrum::wavelengthText(-0.2), "399");  // floor, not truncation

    // Single-precision text; an exponent text keeps its first four characters and its exponent.
    const struct { double y; const char* text; } abs[] = {
        {1.234567e-5, "1.23E-05"}, {0.5, "0.5"}, {1.23456, "1.234"}, {0, "0"}, {2, "2"}, {-3.5e-6, "-3.5E-06"},
        {0.00012345, "0.000"}};
    for (const auto& a : abs) EXPECT_EQ(spectrum::absorbanceText(a.y), QString::fromLatin1(a.text)) << a.y;
    EXPECT_EQ(spectrum::absorbanceText(std::nan("")), "");
}

TEST(SpectrumCurve, ScalesWithConcentration) {
    spectrum::Absorbances a{};
    for (int k = 0; k < spectrum::kPoints; ++k) a[k] = 0.01 * k;
    a[205] = 99;  // beyond the spectrum: never drawn
    const auto base = spectrum::curve(a, 100), twice = spectrum::curve(a, 200), none = spectrum::curve(a, 0);
    ASSERT_EQ(base.size(), 201u);
    for (int i = 0; i < 201; ++i) {
        EXPECT_DOUBLE_EQ(base[i].x, i);
        EXPECT_DOUBLE_EQ(base[i].y, a[i]);
        EXPECT_DOUBLE_EQ(twice[i].y, 2 * a[i]);
        EXPECT_DOUBLE_EQ(none[i].y, 0);
    }
}

TEST(SpectrumCurve, NineWavelengthAndElevenAbsorbanceTicks) {
    const auto t = spectrum::ticks();
    ASSERT_EQ(t.size(), 20u);
    for (int i = 0; i < 9; ++i) {
        EXPECT_DOUBLE_EQ(t[i].x1, 25 * i);
        EXPECT_DOUBLE_EQ(t[i].y2, 0.075);
    }
    EXPECT_NEAR(t[19].y1, 2.0, 1e-9);
    EXPECT_DOUBLE_EQ(t[19].x2, 4);
}

// The committed spectra: where each ion absorbs, and how strongly at 0.1 M.
TEST(SpectrumFiles, BandsWherePublished) {
    struct Case { const char* option; double peakNm; double lo, hi; };
    const Case cases[] = {
        {"Co", 510, 0.4, 0.7},    // 19400 cm-1, eps about 5
        {"Cu", 800, 1.0, 1.4},    // 12500 cm-1, eps about 12
        {"Cr", 406, 1.3, 1.6},    // 24600 cm-1, eps 15 (and 17400 cm-1, eps 13)
        {"Ni", 400, 0.3, 0.6},    // the tail of 25300 cm-1, eps 5
        {"Mn", 0, 0, 0.04},       // spin-forbidden: nearly flat
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        const SpectrumIon* ion = spectrum::ion(c.option);
        ASSERT_NE(ion, nullptr);
        const spectrum::Absorbances a = spectrum::read(QString::fromLatin1(ion->file));
        int peak = 0;
        for (int k = 0; k < spectrum::kPoints; ++k) {
            EXPECT_GE(a[k], 0);
            if (a[k] > a[peak]) peak = k;
        }
        for (int k = spectrum::kPoints; k < spectrum::kSlots; ++k) EXPECT_EQ(a[k], 0);
        if (c.peakNm > 0) { EXPECT_NEAR(spectrum::wavelength(peak), c.peakNm, 6); }
        EXPECT_GT(a[peak], c.lo);
        EXPECT_LT(a[peak], c.hi);
    }
    // Chromium's second band: a maximum near 575 nm (17400 cm-1) between the ends.
    const spectrum::Absorbances cr = spectrum::read("dtxt\\chrome.dt");
    int best = 50;
    for (int k = 50; k < 150; ++k) if (cr[k] > cr[best]) best = k;
    EXPECT_NEAR(spectrum::wavelength(best), 575, 4);
    EXPECT_NEAR(cr[best], 1.3, 0.05);
}

// A curve that rises less than three pixel rows off the axis cannot be told from it: the
// window says so. On the plot's 2.0 absorbance units over 143 rows a row spans 0.014, so
// the threshold stands at 0.042.
TEST(SpectrumCurve, TooFlatToSeeAndWhatTheWindowSays) {
    const double row = 2.0 / 143;
    struct Case { double peak, perRow; bool flat; };
    const Case cases[] = {
        {0.0033, row, true},   // manganese(II) at 0.1 M
        {0.55, row, false},    // cobalt(II) at 0.1 M
        {0, row, true},        // any ion at 0 M
        {0.03, 0.01, false},   // exactly three rows: seen
        {0.0299, 0.01, true},
    };
    for (const Case& c : cases) EXPECT_EQ(spectrum::tooFlatToSee(c.peak, c.perRow), c.flat) << c.peak;

    EXPECT_EQ(spectrum::peak({{0, 0.2}, {1, 0.7}, {2, 0.5}}), 0.7);
    EXPECT_EQ(spectrum::peak({}), 0);
    // Manganese's file peaks at its first point, 0.003256 at 0.1 M, twice that at 0.2 M.
    const SpectrumIon& mn = *spectrum::ion("Mn");
    const spectrum::Absorbances a = spectrum::read(QString::fromLatin1(mn.file));
    EXPECT_DOUBLE_EQ(spectrum::peak(spectrum::curve(a, 100)), 0.003256);
    EXPECT_EQ(spectrum::flatCurveNote(mn, 100, 0.003256),
              "Manganese(II) at 0.1 M absorbs at most 0.0033: too little to show.");
    EXPECT_EQ(spectrum::flatCurveNote(mn, 200, 0.006512),
              "Manganese(II) at 0.2 M absorbs at most 0.0065: too little to show.");
    EXPECT_EQ(spectrum::flatCurveNote(*spectrum::ion("Co"), 0, 0),
              "Cobalt(II) at 0 M absorbs at most 0.0000: too little to show.");
}

TEST(SpectrumFiles, DamagedFilesNameTheFileAndItem) {
    QTemporaryDir tmp;
    const QString saved = dataRoot();
    setDataRoot(tmp.path());
    QDir(tmp.path()).mkpath("dtxt");
    auto write = [&](const QByteArray& text) {
        QFile f(tmp.path() + "/dtxt/co.dt");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    };
    auto message = [&]() -> QString {
        try {
            spectrum::read("dtxt\\co.dt");
        } catch (const DataError& e) {
            return e.text;
        }
        return QString();
    };
    // Missing.
    QString m = message();
    EXPECT_TRUE(m.contains("co.dt", Qt::CaseInsensitive)) << m.toStdString();

    QByteArray good;
    for (int k = 0; k < 201; ++k) good += "0.5\n";
    write(good + "junk after the spectrum is never read\n");
    EXPECT_TRUE(message().isEmpty());

    QByteArray shortFile;
    for (int k = 0; k < 200; ++k) shortFile += "0.5\n";
    write(shortFile);
    m = message();
    EXPECT_TRUE(m.contains("co.dt", Qt::CaseInsensitive) && m.contains("201")) << m.toStdString();

    for (const QByteArray& bad : {QByteArray("abc"), QByteArray("inf"), QByteArray("nan"), QByteArray("1e999")}) {
        QByteArray text;
        for (int k = 0; k < 201; ++k) text += (k == 57 ? bad : QByteArray("0.25")) + "\n";
        write(text);
        m = message();
        EXPECT_TRUE(m.contains("co.dt", Qt::CaseInsensitive) && m.contains("58")) << bad.constData() << ": " << m.toStdString();
    }
    setDataRoot(saved);
}
