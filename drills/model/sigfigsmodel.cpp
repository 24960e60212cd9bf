#include "drills/model/sigfigsmodel.h"
#include "core/numtext.h"
#include "core/singleprecision.h"
#include <algorithm>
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

using Big = __int128;

Big pow10(int n) {
    Big p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}
int digitCount(Big v) {
    if (v < 0) v = -v;
    int n = 1;
    while (v >= 10) { v /= 10; ++n; }
    return n;
}
// Floor division for a positive divisor.
Big floorDiv(Big a, Big b) {
    Big q = a / b;
    if ((a % b != 0) && (a < 0)) --q;
    return q;
}

// An entry as typed: its digits as a whole number and the count of typed decimals, so
// 40.05 is 4005 with 2 decimals. Reading stops at a second point, as the value does.
struct Decimal {
    Big digits = 0;
    int decimals = 0;
};
Decimal readDecimal(const QString& text) {
    Decimal d;
    bool negative = false, point = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (i == 0 && ch == QLatin1Char('-')) { negative = true; continue; }
        if (ch == QLatin1Char('.')) {
            if (point) break;
            point = true;
            continue;
        }
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9')) break;
        d.digits = d.digits * 10 + (ch.unicode() - '0');
        if (point) ++d.decimals;
    }
    if (negative) d.digits = -d.digits;
    return d;
}

// An exact result p / q (q > 0) of the two entries.
struct Ratio {
    Big p = 0, q = 1;
};
Ratio exactResult(const Decimal& a, const Decimal& b, const QString& op) {
    if (op == QLatin1String("+") || op == QLatin1String("-")) {
        const int d = std::max(a.decimals, b.decimals);
        const Big x = a.digits * pow10(d - a.decimals), y = b.digits * pow10(d - b.decimals);
        return {op == QLatin1String("+") ? x + y : x - y, pow10(d)};
    }
    if (op == QLatin1String("x")) return {a.digits * b.digits, pow10(a.decimals + b.decimals)};
    Ratio r{a.digits * pow10(b.decimals), b.digits * pow10(a.decimals)};
    if (r.q < 0) { r.p = -r.p; r.q = -r.q; }
    return r;
}

// The drill's rounding to `places` decimals (negative: to tens, hundreds...): the whole
// part of x + 1/2, worked on the exact ratio, so a half typed as a half stays a half.
// Returns the rounded value as whole units of 10^-places.
Big roundRatio(const Ratio& r, int places) {
    if (places >= 0) return floorDiv(2 * r.p * pow10(places) + r.q, 2 * r.q);
    const Big unit = pow10(-places);
    return floorDiv(2 * r.p + r.q * unit, 2 * r.q * unit);
}
double valueOf(Big units, int places) {
    // At most a dozen digits: the double nearest the decimal keeps every one of them.
    return places >= 0 ? double(units) / std::pow(10.0, places) : double(units) * std::pow(10.0, -places);
}

// Exponent of the leading digit of p / q (not 0).
int leadingExponent(const Ratio& r) {
    const Big p = r.p < 0 ? -r.p : r.p;
    int e = digitCount(p) - digitCount(r.q);
    // 10^e <= p / q < 10^(e+1), checked without leaving the range of the whole numbers.
    auto atLeast = [&](int k) { return k >= 0 ? p >= r.q * pow10(k) : p * pow10(-k) >= r.q; };
    while (!atLeast(e)) --e;
    while (atLeast(e + 1)) ++e;
    return e;
}

// The answer's caption: a "##." pattern with `places` zeros, or the value's text when
// the rounding went to a place left of the written decimals.
QString shown(double v, int places, bool pattern) {
    if (pattern) return format(v, "##." + QString(places, '0'));
    return numText(float(v));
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
    // The values decide only the zero test; the arithmetic below works on the typed digits.
    const double d1 = val(t1), d2 = val(t2);
    if (!finiteAsSingle(d1) || !finiteAsSingle(d2)) return refuse("Too many digits.", "Invalid Entry");
    const float v1 = float(d1), v2 = float(d2);
    if (v1 == 0 || v2 == 0) return refuse("Zero is unacceptable.", "Zero Entry");
    const EntryCount c1 = countEntry(t1), c2 = countEntry(t2);
    // The answer is written with at most seven significant digits (a whole number beyond
    // them would take the exponent form and lose its counts), so longer entries are refused.
    if (c1.significant > 7 || c2.significant > 7) return refuse("Too many digits.", "Invalid Entry");

    // The arithmetic works on the digits as typed (whole numbers scaled by powers of ten),
    // so 40.05 - 1.9 is exactly 38.15 and its half is rounded by the drill's rule.
    const Ratio r = exactResult(readDecimal(t1), readDecimal(t2), op);
    if (op == QLatin1String("+") || op == QLatin1String("-")) {
        const int m = std::min(c1.decimals, c2.decimals);
        // To a place left of the units: tens are one division, hundreds two.
        const int places = m >= 0 ? m : m + 1;
        a.answer = shown(valueOf(roundRatio(r, places), places), places, m >= 0);
    } else {
        const int s = std::min(c1.significant, c2.significant);
        const int e = leadingExponent(r);
        int k = std::min(s - e - 1, 19);
        Big units = roundRatio(r, k);
        // A rounding carried to the next power of ten (9.96 to 10.0) has one place fewer.
        if (digitCount(units) > s) units = roundRatio(r, --k);
        a.answer = shown(valueOf(units, k), k, k >= 0);
    }
    a.ok = true;
    return a;
}

} // namespace zv::drills
