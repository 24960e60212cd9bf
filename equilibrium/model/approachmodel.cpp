#include "equilibrium/model/approachmodel.h"
#include "platform/numtext.h"
#include <algorithm>
#include <cmath>

namespace zv::equilibrium {

std::array<float, 101> approachShape() {
    std::array<float, 101> f{};
    for (int t = 0; t <= 100; ++t) f[t] = float(1 - std::exp(-t / 10.0));
    return f;
}

double curveValue(double start, double final, float f) { return start + (final - start) * double(f); }

float plotTop(const std::array<double, 4>& s, const std::array<float, 4>& f, bool hasB, bool hasD) {
    double y = std::max({s[0], s[2], double(f[0]), double(f[2])});
    if (hasB) y = std::max({y, s[1], double(f[1])});
    if (hasD) y = std::max({y, s[3], double(f[3])});
    return float(y);
}

double labelTop(double conc, float ymax, double top) { return top + 2940 * (double(ymax) - conc) / double(ymax); }

std::array<bool, 3> labelsPushed(const std::array<double, 4>& t) {
    auto near = [](double x, double y) { return std::abs(x - y) < 60; };
    return {near(t[0], t[1]) || near(t[0], t[2]) || near(t[0], t[3]), near(t[1], t[2]) || near(t[1], t[3]),
            near(t[2], t[3])};
}

QString initialList(const QString& heading, const QStringList& names, const std::array<double, 4>& s, double b,
                    double c, double d) {
    QString text = heading + QStringLiteral("\r\n") + names.value(0) + QLatin1Char('=') + numText(s[0]);
    if (b > 0) text += QStringLiteral("\r\n") + names.value(1) + QLatin1Char('=') + numText(s[1]);
    if (c > 0) text += QStringLiteral("\r\n") + names.value(2) + QLatin1Char('=') + numText(s[2]);
    if (d > 0) text += QStringLiteral("\r\n") + names.value(3) + QLatin1Char('=') + numText(s[3]);
    return text;
}

QString finalList(const QStringList& names, const std::array<float, 4>& f, bool hasB, bool hasD) {
    const QString sci = QStringLiteral("SCIENTIFIC");
    QString text = QStringLiteral("Near Equilibrium");
    text += QStringLiteral("\r\n") + names.value(0) + QLatin1Char('=') + format(f[0], sci);
    if (hasB) text += QStringLiteral("\r\n") + names.value(1) + QLatin1Char('=') + format(f[1], sci);
    text += QStringLiteral("\r\n") + names.value(2) + QLatin1Char('=') + format(f[2], sci);
    if (hasD) text += QStringLiteral("\r\n") + names.value(3) + QLatin1Char('=') + format(f[3], sci);
    return text;
}

} // namespace zv::equilibrium
