#pragma once
// What every harness checks besides crashes: a failed property prints what was seen
// and aborts, so that libFuzzer saves the input as a reproducer.
#include <QByteArray>
#include <algorithm>
#include <QString>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace fuzzcheck {

[[noreturn]] inline void fail(const char* what, const QString& seen) {
    std::fprintf(stderr, "PROPERTY FAILED: %s\n  seen: \"%s\"\n", what, seen.toUtf8().constData());
    std::abort();
}

inline void require(bool ok, const char* what, const QString& seen = QString()) {
    if (!ok) fail(what, seen);
}

inline bool isLetter(QChar c) { return c.isLetter(); }
inline bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// A text a person reads holds no "inf" or "nan" (as words of their own, any case) and no
// negative zero ("-0", "-.0", "-0.00", "-0E+00").
// Whether t holds `word` (lower case ASCII) at i, in any case. No allocation: the
// harnesses check thousands of texts per input.
inline bool wordAt(const QString& t, int i, QLatin1String word) {
    if (i + word.size() > t.size()) return false;
    for (int k = 0; k < word.size(); ++k) {
        const char16_t c = t[i + k].unicode();
        if ((c >= 'A' && c <= 'Z' ? c + 32 : c) != char16_t(word[k].unicode())) return false;
    }
    return true;
}

inline QString infOrNan(const QString& t) {
    const int n = t.size();
    for (int i = 0; i + 3 <= n; ++i) {
        const bool inf = wordAt(t, i, QLatin1String("inf"));
        if (!inf && !wordAt(t, i, QLatin1String("nan"))) continue;
        const bool before = i > 0 && isLetter(t[i - 1]);
        const bool after = i + 3 < n && isLetter(t[i + 3]) && !(inf && wordAt(t, i, QLatin1String("infinity")));
        if (!before && !after) return QStringLiteral("inf or nan");
    }
    return QString();
}

inline QString shownFault(const QString& t) {
    if (QString why = infOrNan(t); !why.isEmpty()) return why;
    const int n = t.size();
    for (int i = 0; i < n; ++i) {
        if (t[i] != QLatin1Char('-')) continue;
        if (i > 0 && (isLetter(t[i - 1]) || isDigit(t[i - 1]) || t[i - 1] == QLatin1Char('.'))) continue;
        int j = i + 1, digits = 0, nonZero = 0;
        while (j < n && (isDigit(t[j]) || t[j] == QLatin1Char('.'))) {
            if (isDigit(t[j])) { ++digits; if (t[j] != QLatin1Char('0')) ++nonZero; }
            ++j;
        }
        if (digits > 0 && nonZero == 0) return QStringLiteral("negative zero");
    }
    return QString();
}

inline void requireShown(const QString& t, const char* where) {
    const QString why = shownFault(t);
    if (!why.isEmpty()) fail(where, why + QStringLiteral(" in ") + t);
}

// Same value to `digits` significant digits: b lies within half a unit of the last digit of a.
inline bool sameToDigits(double a, double b, int digits) {
    if (a == b) return true;
    if (!std::isfinite(a) || !std::isfinite(b)) return false;
    // Half a unit of the last digit, plus the few ulps that parsing the rounded text
    // back may land away from its exact decimal value.
    const double scale = std::max(std::fabs(a), std::fabs(b));
    const double tol = 0.5000001 * std::pow(10.0, 1 - digits) * scale + 4 * 2.220446049250313e-16 * scale;
    return std::fabs(a - b) <= tol + 4 * 4.9406564584124654e-324;
}

} // namespace fuzzcheck
