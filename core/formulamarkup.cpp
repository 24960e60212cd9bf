#include "core/formulamarkup.h"

namespace zv {

namespace {

bool asciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
bool sign(QChar c) { return c == QLatin1Char('+') || c == QLatin1Char('-') || c == QChar(0x2212); }

// After these a digit begins a term: it is a coefficient, not a count.
bool beginsTerm(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('+') || c == QChar(0x2192); }

} // namespace

std::vector<FormulaRun> parseFormulaMarkup(const QString& m, const MarkupRules& rules) {
    std::vector<FormulaRun> out;
    auto put = [&](QString text, RunPlace place) {
        if (text.isEmpty()) return;
        if (place == RunPlace::Raised && rules.trueMinus) text.replace(QLatin1Char('-'), QChar(0x2212));
        // Text on the line joins the line run before it; each marked run stands alone.
        if (place == RunPlace::Line && !out.empty() && out.back().place == RunPlace::Line) out.back().text += text;
        else out.push_back({std::move(text), place});
    };
    bool coefficient = true;  // a plain digit here would begin a term
    bool inCount = false;     // the last run is a count's lowered digits, which go on
    const qsizetype n = m.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = m[i];
        if ((c == QLatin1Char('_') || c == QLatin1Char('^')) && i + 1 < n) {
            const RunPlace place = c == QLatin1Char('_') ? RunPlace::Lowered : RunPlace::Raised;
            if (m[i + 1] == QLatin1Char('{')) {
                qsizetype close = m.indexOf(QLatin1Char('}'), i + 2);
                if (close < 0) close = n;
                put(m.mid(i + 2, close - i - 2), place);
                i = close;
                coefficient = inCount = false;
                continue;
            }
            qsizetype j = i + 1;
            while (j < n && (asciiDigit(m[j]) || (place == RunPlace::Raised && sign(m[j])))) ++j;
            if (j > i + 1) {
                put(m.mid(i + 1, j - i - 1), place);
                i = j - 1;
                coefficient = inCount = false;
                continue;
            }
        }
        if (rules.digitsLowered && asciiDigit(c)) {
            // A count's digits are one lowered run ("C12"); a coefficient's stay on the line
            // and, like any digit, leave the coefficient state as it was.
            if (coefficient) put(QString(c), RunPlace::Line);
            else if (inCount) out.back().text += c;
            else put(QString(c), RunPlace::Lowered);
            inCount = !coefficient;
            continue;
        }
        inCount = false;
        put(QString(c), RunPlace::Line);
        coefficient = beginsTerm(c);
    }
    return out;
}

} // namespace zv
