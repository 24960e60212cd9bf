#include "matter/gases/model/gaslawmodel.h"
#include <algorithm>
#include "core/numtext.h"
#include <cmath>

namespace zv::matter {

float GasLawModel::volume(int p, int m, int t, double molarMass) {
    const double n = (m / 1000.0) / molarMass;
    const int mmHg = 100 * p;  // the bars keep this within 100..2000
    const double P = mmHg / 760.0;
    const int T = t + 273;
    return static_cast<float>(T * (R * n) / P);
}

QString GasLawModel::volumeText(float v) {
    if (!std::isfinite(v)) return QStringLiteral(" ---- Liters");
    const QString s = numText(v);
    const QString shown = s.contains(QLatin1Char('E')) ? cut(s, 4) + s.right(4) : cut(s, 4);
    return shown + QStringLiteral(" Liters");
}

int GasLawModel::pistonFrame(float v) {
    const double f = 45.0 - static_cast<double>(v) * 45.0 / 2.32;
    if (!std::isfinite(f)) return 45;
    return static_cast<int>(roundHalfEvenInt(f));
}

int GasLawModel::meterFrame(int p) { return static_cast<int>(roundHalfEvenInt(45.0 - p * 45.0 / 20.0)); }

QString GasLawModel::valueLabel(int shown, int barValue, const QString& unit) {
    const bool tens = barValue % 10 == 0;
    return numText(shown) + (tens ? QStringLiteral(". ") : QStringLiteral(" ")) + unit;
}

QRect GasLawModel::dialogPlace(const QRect& screen, const QRect& main, const QSize& dialog) {
    auto clampY = [&](int y) { return std::clamp(y, screen.top(), std::max(screen.top(), screen.bottom() + 1 - dialog.height())); };
    auto clampX = [&](int x) { return std::clamp(x, screen.left(), std::max(screen.left(), screen.right() + 1 - dialog.width())); };
    const QRect tries[4] = {
        QRect(QPoint(main.right() + 1, clampY(main.top())), dialog),
        QRect(QPoint(main.left() - dialog.width(), clampY(main.top())), dialog),
        QRect(QPoint(clampX(main.left()), main.bottom() + 1), dialog),
        QRect(QPoint(clampX(main.left()), main.top() - dialog.height()), dialog),
    };
    for (const QRect& r : tries)
        if (screen.contains(r) && !r.intersects(main)) return r;
    return QRect(QPoint(clampX(screen.right() + 1 - dialog.width()), clampY(main.top())), dialog);
}

} // namespace zv::matter
