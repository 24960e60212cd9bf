#include "drills/model/sigfigsmodel.h"
#include "core/numtext.h"
#include "core/singleprecision.h"
#include <cmath>

namespace zv::drills {

EntryCount countEntry(const QString& text) {
    QString t = text.trimmed();
    if (t.startsWith('-')) t.remove(0, 1);
    const int point = t.indexOf('.');
    QString digits = t;
    digits.remove('.');
    int first = 0;
    while (first < digits.size() && digits[first] == '0') ++first;
    QString sig = digits.mid(first);
    EntryCount c;
    if (point >= 0) {
        c.significant = sig.size();
        c.decimals = t.size() - point - 1;
    } else {
        int trailing = 0;
        while (trailing < sig.size() && sig[sig.size() - 1 - trailing] == '0') ++trailing;
        c.significant = sig.size() - trailing;
        c.decimals = -(trailing + 1);
    }
    return c;
}

namespace {
bool acceptable(const QString& t) {
    for (int i = 0; i < t.size(); ++i) {
        const QChar ch = t[i];
        if ((ch >= '0' && ch <= '9') || ch == '.' || (ch == '-' && i == 0)) continue;
        return false;
    }
    return t.count('.') <= 1;  // a second point is not a number
}

// Rounds r to `places` decimals (negative: to tens, hundreds...) by the floor of r + 0.5,
// scaling step by step: single precision before the floor, double after it.
double roundToPlaces(float r, int places) {
    float scaled = r;
    if (places >= 0)
        for (int i = 0; i < places; ++i) scaled *= 10.0f;
    else
        for (int i = 0; i < -places; ++i) scaled /= 10.0f;
    double v = std::floor(double(scaled) + 0.5);
    if (places >= 0)
        for (int i = 0; i < places; ++i) v /= 10.0;
    else
        for (int i = 0; i < -places; ++i) v *= 10.0;
    return v;
}

// The answer's caption: a "##." pattern with `places` zeros, or the value's text when
// the rounding went to a place left of the written decimals.
QString shown(double v, int places, bool pattern) {
    if (pattern) return format(v, "##." + QString(places, '0'));
    return numText(float(v));
}

// Exponent of the leading digit of a value, read from its 7-digit text.
int leadingExponent(float r) {
    double v = std::fabs(val(plainText(r)));
    int e = 0;
    if (v == 0) return 0;
    while (v >= 10) { v /= 10; ++e; }
    while (v < 1) { v *= 10; --e; }
    return e;
}
} // namespace

SigFigAnswer sigFigCalculate(const QString& firstText, const QString& secondText, const QString& op) {
    SigFigAnswer a;
    const QString t1 = firstText.trimmed(), t2 = secondText.trimmed();
    auto refuse = [&](const char* m, const char* title) {
        a.message = QString::fromLatin1(m);
        a.title = QString::fromLatin1(title);
        return a;
    };
    if (t1.size() > 10 || t2.size() > 10) return refuse("Too many digits.", "Invalid Entry");
    if (!acceptable(t1) || !acceptable(secondText)) return refuse("Only numbers, please.", "Invalid Entry");
    // The values are held in single precision. Ten characters of digits stay far inside
    // its range; a value beyond it is refused all the same, never turned into infinity.
    const double d1 = val(t1), d2 = val(t2);
    if (!finiteAsSingle(d1) || !finiteAsSingle(d2)) return refuse("Too many digits.", "Invalid Entry");
    const float v1 = float(d1), v2 = float(d2);
    if (v1 == 0 || v2 == 0) return refuse("Zero is unacceptable.", "Zero Entry");
    const EntryCount c1 = countEntry(t1), c2 = countEntry(t2);
    // Single precision holds seven significant digits; more would change the counts.
    if (c1.significant > 7 || c2.significant > 7) return refuse("Too many digits.", "Invalid Entry");

    float r;
    if (op == QLatin1String("+")) r = v1 + v2;
    else if (op == QLatin1String("-")) r = v1 - v2;
    else if (op == QLatin1String("x")) r = v1 * v2;
    else r = v1 / v2;
    if (!std::isfinite(r)) return refuse("Too many digits.", "Invalid Entry");

    if (op == QLatin1String("+") || op == QLatin1String("-")) {
        const int m = std::min(c1.decimals, c2.decimals);
        // To a place left of the units: tens are one division, hundreds two.
        const int places = m >= 0 ? m : m + 1;
        a.answer = shown(roundToPlaces(r, places), places, m >= 0);
    } else {
        const int s = std::min(c1.significant, c2.significant);
        const int e = leadingExponent(r);
        int k = std::min(s - e - 1, 19);
        double v = roundToPlaces(r, k);
        // A rounding carried to the next power of ten (9.96 to 10.0) has one place fewer.
        if (r != 0 && std::fabs(v) >= std::pow(10.0, e + 1) * (1 - 1e-12)) v = roundToPlaces(r, --k);
        a.answer = shown(v, k, k >= 0);
    }
    a.ok = true;
    return a;
}

} // namespace zv::drills
