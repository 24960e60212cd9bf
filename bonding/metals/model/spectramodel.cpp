#include "bonding/metals/model/spectramodel.h"
#include "core/fieldfile.h"
#include "core/numtext.h"
#include <algorithm>
#include <cmath>

namespace zv::bonding::spectrum {

const std::array<SpectrumIon, 5>& ions() {
    // Pink, cyan, green, blue and red, each darkened (its hue kept) until it reads at 5.5:1
    // or more on the window's grey (192, 192, 192), where the legend writes the ion's name: a
    // margin over the 4.5:1 a text needs, so that the legend's small charges, whose smoothed
    // strokes come out lighter, read at 5:1 as painted. On the plot's white the curves then
    // stand at 10:1.
    static const std::array<SpectrumIon, 5> list{{
        {"Co", "Co2+", "dtxt\\co.dt", 132, 0, 77, "Cobalt(II)"},
        {"Cu", "Cu2+", "dtxt\\cu.dt", 0, 74, 74, "Copper(II)"},
        {"Ni", "Ni2+", "dtxt\\ni.dt", 0, 77, 30, "Nickel(II)"},
        {"Cr", "Cr3+", "dtxt\\chrome.dt", 0, 0, 220, "Chromium(III)"},
        {"Mn", "Mn2+", "dtxt\\mn.dt", 139, 0, 0, "Manganese(II)"},
    }};
    return list;
}

const SpectrumIon* ion(const QString& option) {
    for (const SpectrumIon& i : ions())
        if (option == QLatin1String(i.option)) return &i;
    return nullptr;
}

Absorbances read(const QString& file) {
    Absorbances a{};
    FieldFile f = FieldFile::openData(file);
    for (int k = 0; k < kPoints; ++k) a[k] = f.readDouble();
    f.close();
    return a;
}

double wavelength(int k) { return 400 + 2 * k; }
double concentration(int scrollValue) { return scrollValue / 1000.0; }
QString concentrationText(int scrollValue) { return plainText(concentration(scrollValue)) + QStringLiteral(" M"); }

std::vector<Point> curve(const Absorbances& a, int scrollValue) {
    const double f = concentration(scrollValue) / kStoredMolarity;
    std::vector<Point> pts;
    pts.reserve(kPoints);
    for (int i = 0; i < kPoints; ++i) pts.push_back({double(i), a[i] * f});
    return pts;
}

double peak(const std::vector<Point>& curve) {
    double top = 0;
    for (const Point& p : curve) top = std::max(top, p.y);
    return top;
}

bool tooFlatToSee(double peak, double absorbancePerPixel) { return peak < 3 * absorbancePerPixel; }

QString flatCurveNote(const SpectrumIon& ion, int scrollValue, double peak) {
    return QString::fromLatin1(ion.name) + QStringLiteral(" at ") + concentrationText(scrollValue) +
           QStringLiteral(" absorbs at most ") + format(peak, QStringLiteral("0.0000")) +
           QStringLiteral(": too little to show.");
}

std::vector<Tick> ticks() {
    std::vector<Tick> t;
    for (int x = 0; x <= 200; x += 25) t.push_back({double(x), 0, double(x), 0.075});
    // Added up 0.2 at a time; the last sum lies just below 2, so the top tick is drawn.
    for (double y = 0; y <= 2; y += 0.2) t.push_back({0, y, 4, y});
    return t;
}

QString wavelengthText(double x) {
    const double nm = std::floor(2 * x + 400);
    if (!std::isfinite(nm)) return QString();
    return plainText(nm);
}

QString absorbanceText(double y) {
    if (!std::isfinite(y)) return QString();
    const QString t = plainText(static_cast<float>(y));
    if (t.contains(QLatin1Char('E'), Qt::CaseInsensitive)) return cutKeepingExponent(t, 4);
    return t.left(5);
}

} // namespace zv::bonding::spectrum
