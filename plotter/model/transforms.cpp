#include "plotter/model/transforms.h"
#include "core/numtext.h"
#include "core/singleprecision.h"
#include <algorithm>
#include <cmath>

namespace quindo {

namespace {
const QString kTooBig = QStringLiteral("No can do-- numbers too big");
} // namespace

bool answerNumber(const QString& answer, double& value) {
    int i = 0;
    const int n = answer.size();
    auto blank = [&](int k) { return k < n && (answer[k] == ' ' || answer[k] == '\t'); };
    while (blank(i)) ++i;
    if (i < n && (answer[i] == '+' || answer[i] == '-')) ++i;
    while (blank(i)) ++i;
    bool digit = i < n && answer[i].isDigit() && answer[i].unicode() < 128;
    if (!digit && i + 1 < n && answer[i] == '.') digit = answer[i + 1].isDigit() && answer[i + 1].unicode() < 128;
    if (!digit) return false;
    const double v = zv::leadingNumber(answer);
    if (!std::isfinite(v)) return false;
    value = v;
    return true;
}

QString axisName(int col) { return col == 1 ? QStringLiteral("x") : QStringLiteral("y"); }

Outcome addConstant(Column& v, int col, int n, double c) {
    n = std::min(n, kMaxPoints);
    for (int k = 1; k <= n; ++k)
        if (!zv::finiteAsSingle(double(v[k]) + c))
            return Outcome::refused(kTooBig, QStringLiteral("Add a constant to %1-values").arg(axisName(col)));
    for (int k = 1; k <= n; ++k) v[k] = static_cast<float>(double(v[k]) + c);
    return Outcome::done();
}

Outcome multiplyConstant(Column& v, int col, int n, double factor) {
    n = std::min(n, kMaxPoints);
    for (int k = 1; k <= n; ++k)
        if (!zv::finiteAsSingle(double(v[k]) * factor))
            return Outcome::refused(kTooBig, QStringLiteral("Multiply %1-values by a constant").arg(axisName(col)));
    for (int k = 1; k <= n; ++k) v[k] = static_cast<float>(double(v[k]) * factor);
    return Outcome::done();
}

Outcome raisePower(Column& v, int col, int n, double p) {
    n = std::min(n, kMaxPoints);
    if (p <= 0) {
        for (int k = 1; k <= n; ++k) {
            if (v[k] == 0) {
                return Outcome::refused(p < 0 ? QStringLiteral("No can do-- Division by zero!")
                                              : QStringLiteral("No can do-- Zero contained in data!"),
                                        QStringLiteral("Power??"));
            }
        }
    }
    Column saved = v;
    for (int k = 1; k <= n; ++k) {
        const double r = std::pow(double(v[k]), p);
        if (!zv::finiteAsSingle(r)) {
            for (int i = 1; i <= k; ++i) v[i] = saved[i];
            return {Outcome::Restored, QStringLiteral("Unable to Complete- Complex Results!"),
                    QStringLiteral("Raise to a Power")};
        }
        v[k] = static_cast<float>(r);
    }
    return Outcome::done();
}

namespace {
Outcome logOf(Column& v, int n, double divisor) {
    n = std::min(n, kMaxPoints);
    for (int k = 1; k <= n; ++k) {
        if (v[k] < 0) return Outcome::refused(QStringLiteral("No can do-- negative numbers"), QStringLiteral("Log??"));
        if (v[k] == 0) return Outcome::refused(QStringLiteral("No can do-- zero"), QStringLiteral("Log??"));
    }
    for (int k = 1; k <= n; ++k) v[k] = static_cast<float>(std::log(double(v[k])) / divisor);
    return Outcome::done();
}
} // namespace

Outcome naturalLog(Column& v, int, int n) { return logOf(v, n, 1.0); }
Outcome logBase10(Column& v, int, int n) { return logOf(v, n, std::log(10.0)); }

Outcome naturalExponent(Column& v, int col, int n) {
    n = std::min(n, kMaxPoints);
    for (int k = 1; k <= n; ++k)
        if (v[k] > 88) return Outcome::refused(kTooBig, QStringLiteral("e^") + axisName(col));
    for (int k = 1; k <= n; ++k) v[k] = static_cast<float>(std::exp(double(v[k])));
    return Outcome::done();
}

Outcome powerOfTen(Column& v, int col, int n) {
    n = std::min(n, kMaxPoints);
    for (int k = 1; k <= n; ++k)
        if (v[k] > 38) return Outcome::refused(kTooBig, QStringLiteral("10^") + axisName(col));
    for (int k = 1; k <= n; ++k) v[k] = static_cast<float>(std::pow(10.0, double(v[k])));
    return Outcome::done();
}

void sortPairs(Column& key, Column& other, int n) {
    for (int m = std::min(n, kMaxPoints); m >= 2; --m) {
        int j = 1;
        for (int k = 2; k <= m; ++k)
            if (key[k] > key[j]) j = k;
        std::swap(key[j], key[m]);
        std::swap(other[j], other[m]);
    }
}

void switchColumns(Column& x, Column& y, int n) {
    for (int k = 1; k <= std::min(n, kMaxPoints); ++k) std::swap(x[k], y[k]);
}

Outcome derivative(Column& x, Column& y, int n) {
    n = std::min(n, kMaxPoints);
    const Outcome cannot =
        Outcome::refused(QStringLiteral("Data cannot be differentiated!"), QStringLiteral("QUINDO"));
    for (int k = 1; k <= n - 1; ++k)
        if (x[k] == x[k + 1]) return cannot;
    Column nx = x, ny = y;
    for (int k = 1; k <= n - 1; ++k) {
        const float dy = y[k + 1] - y[k];
        const float dx = x[k + 1] - x[k];
        const double slope = double(dy) / double(dx);
        const double mid = (double(x[k]) + double(x[k + 1])) / 2;
        if (!std::isfinite(dy) || !zv::finiteAsSingle(slope)) return cannot;
        nx[k] = static_cast<float>(mid);
        ny[k] = static_cast<float>(slope);
    }
    x = nx;
    y = ny;
    return Outcome::done();
}

Outcome pluvexfit(Column& y, int n, float Aeq, float Ao) {
    n = std::min(n, kMaxPoints);
    if ((Aeq == 0 && Ao == 0) || !std::isfinite(Aeq) || !std::isfinite(Ao))
        return Outcome::refused(QStringLiteral("constants not obtained"), QStringLiteral("QUINDO"));
    if (Aeq == Ao) return Outcome::refused(QStringLiteral("Aeq can not equal Ao"), QString());
    for (int k = 1; k <= n; ++k)
        if (static_cast<float>(double(Aeq) - double(y[k])) == 0)
            return Outcome::refused(QStringLiteral("No can do-- zero"), QStringLiteral("Log??"));
    for (int k = 1; k <= n; ++k)
        y[k] = static_cast<float>(std::log(std::fabs((double(Aeq) - double(y[k])) / (double(Aeq) - double(Ao)))));
    return Outcome::done();
}

} // namespace quindo
