#include "core/numtext.h"
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace zv {
namespace {

// %G with the type's significant digits gives exactly the rule we need:
// exponent form when the exponent is below -4 or not below the digit count.
std::string gText(double v, int digits) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Inf" : "-Inf";
    if (v == 0) return "0";  // -0 too; a value that is not zero keeps its digits under %G, never "-0"
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*G", digits, v);
    return buf;
}

QString signPlace(const std::string& g) {
    std::string s = g;
    bool neg = !s.empty() && s[0] == '-';
    if (neg) s.erase(0, 1);
    if (s.size() > 1 && s[0] == '0' && s[1] == '.') s.erase(0, 1);
    return QString::fromLatin1((neg ? "-" : " ") + s);
}

} // namespace

QString numText(float v) { return signPlace(gText(static_cast<double>(v), 7)); }
QString numText(double v) { return signPlace(gText(v, 15)); }
QString numText(int v) { return numText(static_cast<long long>(v)); }
QString numText(long long v) {
    return v < 0 ? QString::number(v) : QStringLiteral(" ") + QString::number(v);
}

QString plainText(float v) { return QString::fromLatin1(gText(static_cast<double>(v), 7).c_str()); }
QString plainText(double v) { return QString::fromLatin1(gText(v, 15).c_str()); }
QString plainText(int v) { return QString::number(v); }
QString plainText(long long v) { return QString::number(v); }

QString cut(const QString& s, int n) { return n <= 0 ? QString() : s.left(n); }

namespace {
// %E with the type's digits, trailing zeros of the mantissa dropped, two exponent digits
// at least: the exponent form that numText gives for values outside its plain range.
QString sciOf(double v, int digits) {
    if (!std::isfinite(v) || v == 0) return signPlace(gText(v, digits));
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*E", digits - 1, v);
    std::string s(buf);
    const size_t e = s.find('E');
    std::string mant = s.substr(0, e), ex = s.substr(e);
    if (mant.find('.') != std::string::npos) {
        while (mant.back() == '0') mant.pop_back();
        if (mant.back() == '.') mant.pop_back();
    }
    return signPlace(mant + ex);
}
} // namespace

QString sciText(float v) { return sciOf(static_cast<double>(v), 7); }
QString sciText(double v) { return sciOf(v, 15); }

bool showsDigit(const QString& text) {
    for (QChar c : text)
        if (c >= QLatin1Char('1') && c <= QLatin1Char('9')) return true;
    return false;
}

QString cutKeepingExponent(const QString& text, int head) {
    const qsizetype e = text.lastIndexOf(QLatin1Char('E'));
    if (e < 0) return text.left(head);
    // From the "E" on, so that a three-digit exponent ("E-120") keeps its letter.
    return text.left(std::min<qsizetype>(head, e)) + text.mid(e);
}

namespace {
template <typename T>
QString cutNumberOf(T v, int head) {
    QString t = cutKeepingExponent(numText(v), head);
    if (v != 0 && std::isfinite(static_cast<double>(v)) && !showsDigit(t))
        t = cutKeepingExponent(sciText(v), head);
    return t;
}
} // namespace

QString cutNumber(float v, int head) { return cutNumberOf(v, head); }
QString cutNumber(double v, int head) { return cutNumberOf(v, head); }

double roundHalfEven(double v) {
    if (!std::isfinite(v)) return v;
    double r = std::nearbyint(v);  // default rounding mode: to nearest, ties to even
    return r == 0 ? 0.0 : r;
}

long long roundHalfEvenInt(double v) {
    // Saturates: a value beyond the 64-bit range gives the nearest end of it and NaN
    // gives 0, so that no text or table item reaches an undefined conversion. Every
    // caller clamps the result to its own range (a frame, a column, a gauge).
    constexpr double kTwo63 = 9223372036854775808.0;  // 2^63, exactly representable
    if (std::isnan(v)) return 0;
    const double r = roundHalfEven(v);
    if (r >= kTwo63) return std::numeric_limits<long long>::max();
    if (r < -kTwo63) return std::numeric_limits<long long>::min();
    return static_cast<long long>(r);
}

namespace {

// Rounds |v| to `decimals` places, half away from zero, on its decimal digits
// (15 significant), so that 2.675 rounds to 2.68 as a person expects.
std::string fixedDigits(double a, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", a);  // d.dddddddddddddde+XX
    std::string mant;
    mant += buf[0];
    mant.append(buf + 2, 14);
    int exp = std::atoi(std::strchr(buf, 'e') + 1);
    // value = 0.mant * 10^(exp+1); digits before the point: exp+1
    int intDigits = exp + 1;
    int keep = intDigits + decimals;  // number of mantissa digits kept
    std::string digits;
    if (keep < 0) {
        digits = "0";
        intDigits = 1;
    } else {
        digits = mant.substr(0, std::min<size_t>(keep, mant.size()));
        while (static_cast<int>(digits.size()) < keep) digits += '0';
        bool up = keep < static_cast<int>(mant.size()) && mant[keep] >= '5';
        if (up) {
            int i = static_cast<int>(digits.size()) - 1;
            while (i >= 0 && digits[i] == '9') { digits[i] = '0'; --i; }
            if (i >= 0) digits[i]++;
            else { digits.insert(digits.begin(), '1'); intDigits++; }
        }
        if (digits.empty()) { digits.assign(1, '0'); }
    }
    // Split into integer and fraction parts.
    std::string intPart, frac;
    if (intDigits <= 0) {
        intPart = "0";
        frac = std::string(-intDigits, '0') + digits;
    } else {
        intPart = digits.substr(0, std::min<size_t>(intDigits, digits.size()));
        frac = intDigits < static_cast<int>(digits.size()) ? digits.substr(intDigits) : "";
    }
    frac.resize(decimals, '0');
    if (frac.size() > static_cast<size_t>(decimals)) frac.resize(decimals);
    size_t nz = intPart.find_first_not_of('0');
    intPart = nz == std::string::npos ? "" : intPart.substr(nz);
    return intPart + "." + frac;  // intPart may be empty: caller pads
}

} // namespace

QString format(double v, const QString& pattern) {
    if (!std::isfinite(v)) return v != v ? QStringLiteral("NaN") : (v > 0 ? QStringLiteral("Inf") : QStringLiteral("-Inf"));
    const QString p = pattern.trimmed().toLower();
    if (p == QLatin1String("scientific")) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.2E", v);
        QString s = QString::fromLatin1(buf);
        if (s.startsWith('-') && format(std::fabs(v), pattern) == QLatin1String("0.00E+00")) s.remove(0, 1);
        return s;
    }
    int minInt = 1, decimals = 2;
    bool point = true;  // a pattern's "." is always written, even with no decimals after it ("##." gives "15.")
    if (p != QLatin1String("fixed")) {
        int dot = pattern.indexOf('.');
        point = dot >= 0;
        QString ip = dot < 0 ? pattern : pattern.left(dot);
        QString fp = dot < 0 ? QString() : pattern.mid(dot + 1);
        minInt = ip.count('0');
        decimals = fp.count('0') + fp.count('#');
    }
    std::string d = fixedDigits(std::fabs(v), decimals);
    size_t dot = d.find('.');
    std::string ip = d.substr(0, dot), fp = d.substr(dot + 1);
    while (static_cast<int>(ip.size()) < minInt) ip.insert(ip.begin(), '0');
    std::string out = ip;
    if (point) out += "." + fp;
    bool allZero = (ip + fp).find_first_not_of('0') == std::string::npos;
    if (v < 0 && !allZero) out.insert(out.begin(), '-');
    return QString::fromLatin1(out.c_str());
}

namespace {
// The largest double rounded to the 15 significant digits the formatter writes: the
// text of the largest values lies a little above the range, and reads as its end.
constexpr long double kLargestText = 1.79769313486232e308L;
static_assert(std::numeric_limits<long double>::max_exponent > std::numeric_limits<double>::max_exponent,
              "a text just past the double range is measured in a wider type");

// A number text beyond the double range: up to kLargestText the largest double (with
// its sign), so that every text written for a finite value reads back as one; above it
// infinite.
double saturated(const std::string& t) {
    const long double wide = std::strtold(t.c_str(), nullptr);
    if (std::fabs(wide) > kLargestText) return wide > 0 ? HUGE_VAL : -HUGE_VAL;
    return wide > 0 ? std::numeric_limits<double>::max() : -std::numeric_limits<double>::max();
}

// Shared scanner of leadingNumber() and parseNumber(): reads the longest number prefix.
// Returns the count of characters consumed (0 when no digits were read).
int scanNumber(const QString& s, bool skipInnerBlanks, double& out) {
    std::string t;
    int i = 0, n = s.size(), consumed = 0;
    auto blank = [](QChar c) { return c == ' ' || c == '\t'; };
    while (i < n && blank(s[i])) ++i;
    bool digits = false, dot = false;
    if (i < n && (s[i] == '+' || s[i] == '-')) { t += char(s[i].unicode()); ++i; }
    auto skip = [&] { if (skipInnerBlanks) while (i < n && blank(s[i])) ++i; };
    skip();
    for (; i < n; ++i) {
        QChar c = s[i];
        if (skipInnerBlanks && blank(c)) continue;
        if (c.isDigit() && c.unicode() < 128) { t += char(c.unicode()); digits = true; consumed = i + 1; }
        else if (c == '.' && !dot) { t += '.'; dot = true; if (digits) consumed = i + 1; }
        else break;
    }
    if (!digits) { out = 0; return 0; }
    // exponent: E or e, optional sign, digits
    if (i < n && (s[i] == 'E' || s[i] == 'e')) {
        int j = i + 1;
        std::string e = "e";
        auto skipJ = [&] { if (skipInnerBlanks) while (j < n && blank(s[j])) ++j; };
        skipJ();
        if (j < n && (s[j] == '+' || s[j] == '-')) { e += char(s[j].unicode()); ++j; }
        skipJ();
        bool ed = false;
        while (j < n && ((s[j].isDigit() && s[j].unicode() < 128) || (skipInnerBlanks && blank(s[j])))) {
            if (!blank(s[j])) { e += char(s[j].unicode()); ed = true; consumed = j + 1; }
            ++j;
        }
        if (ed) t += e;
    }
    out = std::strtod(t.c_str(), nullptr);
    if (std::isinf(out)) out = saturated(t);
    if (out == 0) out = 0.0;  // no negative zero
    return consumed;
}
} // namespace

double leadingNumber(const QString& s) {
    double v = 0;
    scanNumber(s, true, v);
    return v;
}

bool parseNumber(const QString& s, double& out) {
    QString t = s.trimmed();
    if (t.isEmpty()) return false;
    double v = 0;
    int used = scanNumber(t, false, v);
    if (used != t.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

} // namespace zv
