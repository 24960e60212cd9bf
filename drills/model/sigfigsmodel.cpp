#include "drills/model/sigfigsmodel.h"
#include "core/numtext.h"
#include "core/singleprecision.h"
#include <algorithm>
#include <cmath>

namespace zv::drills {

namespace {
// An entry split at its exponent letter: "5.0E2" is the mantissa "5.0" and the exponent 2.
// Without an "E" (or "e") the exponent is 0 and the mantissa the whole text.
struct Written {
    QString mantissa;
    int exponent = 0;
    bool hasExponent = false;
};
Written split(const QString& text) {
    Written w;
    int e = 0;
    while (e < text.size() && text[e] != QLatin1Char('E') && text[e] != QLatin1Char('e')) ++e;
    w.mantissa = text.left(e);
    if (e == text.size()) return w;
    w.hasExponent = true;
    // Digits beyond any accepted exponent are held at 999, so no count can overflow.
    int i = e + 1, sign = 1;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) sign = text[i++] == QLatin1Char('-') ? -1 : 1;
    for (; i < text.size() && text[i].isDigit(); ++i) w.exponent = std::min(999, w.exponent * 10 + text[i].digitValue());
    w.exponent *= sign;
    return w;
}
} // namespace

EntryCount countEntry(const QString& text) {
    const Written w = split(text.trimmed());
    QString t = w.mantissa;
    if (t.startsWith('-')) t.remove(0, 1);
    const int point = t.indexOf('.');
    QString digits = t;
    digits.remove('.');
    int first = 0;
    while (first < digits.size() && digits[first] == '0') ++first;
    QString sig = digits.mid(first);
    EntryCount c;
    // The power of ten of the last significant digit: -2 for "12.11", 2 for "1200".
    int lastPlace = 0;
    if (point >= 0) {
        c.significant = sig.size();
        lastPlace = -(t.size() - point - 1);
    } else {
        int trailing = 0;
        while (trailing < sig.size() && sig[sig.size() - 1 - trailing] == '0') ++trailing;
        c.significant = sig.size() - trailing;
        lastPlace = trailing;
    }
    lastPlace += w.exponent;
    // Typed decimals count as decimals; a whole number without a point keeps the place of
    // its last significant digit as -(place + 1), so "12" (units) is -1 and "12." is 0.
    if (lastPlace < 0 || (lastPlace == 0 && point >= 0)) c.decimals = -lastPlace;
    else c.decimals = -(lastPlace + 1);
    return c;
}

namespace {
// Digits, one decimal point and a leading minus sign; then, for the exponent form, an "E"
// (or "e") with an optional sign and one to three digits after a mantissa that has a digit.
bool acceptable(const QString& t) {
    const Written w = split(t);
    const QString& m = w.mantissa;
    for (int i = 0; i < m.size(); ++i) {
        const QChar ch = m[i];
        if ((ch >= '0' && ch <= '9') || ch == '.' || (ch == '-' && i == 0)) continue;
        return false;
    }
    if (m.count('.') > 1) return false;  // a second point is not a number
    if (!w.hasExponent) return true;
    if (!std::any_of(m.begin(), m.end(), [](QChar ch) { return ch >= '0' && ch <= '9'; })) return false;
    QString x = t.mid(m.size() + 1);
    if (x.startsWith('-') || x.startsWith('+')) x.remove(0, 1);
    return !x.isEmpty() && x.size() <= 3 && std::all_of(x.begin(), x.end(), [](QChar ch) { return ch >= '0' && ch <= '9'; });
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

// An entry as typed: its digits as a whole number and the count of decimals, so 40.05
// is 4005 with 2 decimals and 5.0E2 is 500 with none. Reading stops at a second point, as
// the value does. `inRange` is false when the number written out in full would need more
// than ten digits or a digit beyond the ninth decimal: the arithmetic stays within the
// whole numbers it works in, as it does for any ten typed characters.
struct Decimal {
    Big digits = 0;
    int decimals = 0;
    bool inRange = true;
};
Decimal readDecimal(const QString& text) {
    Decimal d;
    const Written w = split(text);
    bool negative = false, point = false;
    for (int i = 0; i < w.mantissa.size(); ++i) {
        const QChar ch = w.mantissa[i];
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
    if (d.digits != 0) {
        d.decimals -= w.exponent;
        if (d.decimals < -10) d.inRange = false;
        else if (d.decimals < 0) {
            d.digits *= pow10(-d.decimals);
            d.decimals = 0;
        }
        if (d.decimals > 9 || d.digits >= pow10(10)) d.inRange = false;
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

// The exponent form of units x 10^-places with every digit of the units, so that its zeros
// count: 50 tens is "5.0E2", 100 tens "1.00E3", -12 hundreds "-1.2E3".
QString exponentForm(Big units, int places) {
    const bool negative = units < 0;
    if (negative) units = -units;
    QString digits;
    for (Big u = units; u > 0; u /= 10) digits.prepend(QChar('0' + int(u % 10)));
    QString mantissa = digits.left(1);
    if (digits.size() > 1) mantissa += QLatin1Char('.') + digits.mid(1);
    return (negative ? QStringLiteral("-") : QString()) + mantissa + QLatin1Char('E') +
           QString::number(int(digits.size()) - 1 - places);
}

// An answer rounded to the units or to a place left of them (places <= 0). The value's
// text shows it while its last digit is not 0; trailing zeros of a whole number do not
// count, so a 0 that the rounding kept is shown as "20." when it is the units digit and in
// the exponent form when it stands further left (25.0 / 0.050 = 5.0E2, two figures). So
// does a value past seven digits, which the value's text would round.
QString wholeAnswer(Big units, int places) {
    const double v = valueOf(units, places);
    if (units == 0) return numText(float(v));
    if (places == 0 && units % 10 == 0) return format(v, QStringLiteral("##."));
    if (units % 10 == 0 || std::fabs(v) >= 1e7) return exponentForm(units, places);
    return numText(float(v));
}

// An answer rounded to `places` >= 0 decimals: a "##." pattern with that many zeros. A
// zero result is shown as "0" (the pattern would leave only its point).
QString decimalAnswer(Big units, int places) {
    if (units == 0) return places == 0 ? QStringLiteral("0") : format(0, "##." + QString(places, '0'));
    return format(valueOf(units, places), "##." + QString(places, '0'));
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
    const Decimal x1 = readDecimal(t1), x2 = readDecimal(t2);
    if (!x1.inRange || !x2.inRange)
        return refuse("Written out in full, that number needs more than ten digits.", "Invalid Entry");
    // The values decide only the zero test; the arithmetic below works on the typed digits.
    const double d1 = leadingNumber(t1), d2 = leadingNumber(t2);
    if (!finiteAsSingle(d1) || !finiteAsSingle(d2)) return refuse("Too many digits.", "Invalid Entry");
    const float v1 = float(d1), v2 = float(d2);
    if (v1 == 0 || v2 == 0) return refuse("Zero is unacceptable.", "Zero Entry");
    const EntryCount c1 = countEntry(t1), c2 = countEntry(t2);
    // At most seven significant digits, as a single-precision value holds them.
    if (c1.significant > 7 || c2.significant > 7) return refuse("Too many digits.", "Invalid Entry");

    // The arithmetic works on the digits as typed (whole numbers scaled by powers of ten),
    // so 40.05 - 1.9 is exactly 38.15 and its half is rounded by the drill's rule.
    const Ratio r = exactResult(x1, x2, op);
    if (op == QLatin1String("+") || op == QLatin1String("-")) {
        const int m = std::min(c1.decimals, c2.decimals);
        // To a place left of the units: tens are one division, hundreds two.
        const int places = m >= 0 ? m : m + 1;
        const Big units = roundRatio(r, places);
        a.answer = m >= 0 ? decimalAnswer(units, places) : wholeAnswer(units, places);
    } else {
        const int s = std::min(c1.significant, c2.significant);
        const int e = leadingExponent(r);
        int k = std::min(s - e - 1, 19);
        Big units = roundRatio(r, k);
        // A rounding carried to the next power of ten (9.96 to 10.0) has one place fewer.
        if (digitCount(units) > s) units = roundRatio(r, --k);
        a.answer = k >= 0 ? decimalAnswer(units, k) : wholeAnswer(units, k);
    }
    a.ok = true;
    return a;
}

} // namespace zv::drills
