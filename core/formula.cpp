#include "core/formula.h"
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace zv::periodic {

QString formulaErrorText(FormulaError e) {
    switch (e) {
    case FormulaError::None: return QString();
    case FormulaError::InvalidElement: return QStringLiteral("Invalid Element");
    case FormulaError::IncorrectParentheses: return QStringLiteral("Incorrect Parentheses");
    case FormulaError::TooManyElements:
        return QStringLiteral("Too Many Elements: a formula may hold at most %1 element symbols.").arg(kMaxFormulaEntries);
    case FormulaError::NumberTooLarge: return QStringLiteral("Number Too Large: a count in this formula is too large.");
    }
    return QString();
}

QString FormulaResult::message() const { return formulaErrorText(error); }

namespace {

inline bool isCapital(char16_t u) { return u >= 'A' && u <= 'Z'; }
inline bool isSmall(char16_t u) { return u >= 'a' && u <= 'z'; }
inline bool isDigit(char16_t u) { return u >= '0' && u <= '9'; }

// Characters a formula may hold besides the blank: ( ) digits A-Z [ ] ^ a-z.
inline bool allowedChar(char16_t u) {
    if (u == ' ') return true;
    if (u < 40 || u > 122) return false;
    if (u >= 42 && u <= 47) return false;
    if (u >= 58 && u <= 64) return false;
    return u != 92 && u != 95 && u != 96;
}

// Symbols 1..103 by their letters: a capital alone (column 26) or a capital and a small
// letter. Holds the first atomic number with that symbol, 0 for none. Table entries of
// any other shape could never equal a symbol that passed the checks, so they are left out.
struct SymbolIndex {
    std::array<std::array<int16_t, 27>, 26> at{};
    explicit SymbolIndex(const std::vector<QString>& symbols) {
        const int last = std::min<int>(kLastFormulaElement, static_cast<int>(symbols.size()) - 1);
        for (int j = 1; j <= last; ++j) {
            const QString& s = symbols[static_cast<size_t>(j)];
            if (s.isEmpty() || s.size() > 2) continue;
            const char16_t c1 = s[0].unicode();
            if (!isCapital(c1)) continue;
            int col = 26;
            if (s.size() == 2) {
                const char16_t c2 = s[1].unicode();
                if (!isSmall(c2)) continue;
                col = c2 - 'a';
            }
            int16_t& slot = at[c1 - 'A'][static_cast<size_t>(col)];
            if (slot == 0) slot = static_cast<int16_t>(j);
        }
    }
    // The element whose symbol starts at position k: the capital with the small letter
    // after it when that pair is a symbol, else the capital alone. len = letters used.
    int find(const char16_t* s, int n, int k, int& len) const {
        const char16_t c1 = s[k];
        if (!isCapital(c1)) return 0;
        const auto& row = at[c1 - 'A'];
        if (k + 1 < n && isSmall(s[k + 1])) {
            if (int j = row[s[k + 1] - 'a']) { len = 2; return j; }
        }
        len = 1;
        return row[26];
    }
};

// The leading number of the text from position p: blanks skipped, also between digits;
// 0 when no digit comes first. A formula can hold no sign, point or exponent.
double numberFrom(const char16_t* s, int n, int p) {
    double v = 0;
    int digits = 0;
    std::string longDigits;
    for (; p < n; ++p) {
        const char16_t u = s[p];
        if (u == ' ') continue;
        if (!isDigit(u)) break;
        ++digits;
        if (digits <= 15) {
            v = v * 10 + (u - '0');  // exact below 10^15
        } else {
            if (longDigits.empty()) longDigits = std::to_string(static_cast<long long>(v));
            longDigits += static_cast<char>(u);
        }
    }
    if (!longDigits.empty()) v = std::strtod(longDigits.c_str(), nullptr);
    return v;
}

int indexOf(const char16_t* s, int n, char16_t c, int from) {
    for (int i = from; i < n; ++i)
        if (s[i] == c) return i;
    return -1;
}

// Groups must be readable one way only: a bracket pair closes before the next one opens,
// and a parenthesised group lies wholly inside or outside a bracket pair. Anything else
// (a group nested deeper than one level, a bracket without its partner) would be counted
// with the wrong factor.
bool groupsReadable(const char16_t* s, int n) {
    bool inBracket = false;
    for (int k = 0; k < n; ++k) {
        if (s[k] == '[') {
            if (inBracket) return false;
            inBracket = true;
        } else if (s[k] == ']') {
            if (!inBracket) return false;
            inBracket = false;
        } else if (s[k] == '(') {
            int close = indexOf(s, n, ')', k);
            if (close < 0) close = n;
            for (int i = k + 1; i < close; ++i)
                if (s[i] == '[' || s[i] == ']') return false;
        }
    }
    return !inBracket;
}

FormulaResult parseOnce(const QString& text, const std::vector<QString>& symbols,
                        const std::vector<float>& weights) {
    FormulaResult r;
    r.formula = text + QLatin1Char(' ');
    const int n = static_cast<int>(r.formula.size());

    // Character check over the whole text.
    {
        const char16_t* s = reinterpret_cast<const char16_t*>(r.formula.constData());
        for (int k = 0; k < n; ++k)
            if (!allowedChar(s[k])) { r.error = FormulaError::InvalidElement; return r; }
    }

    const SymbolIndex index(symbols);

    // Symbol check: a small letter only right after a capital, [, ] or ^; every capital
    // (with its small letter) must be one of the symbols.
    {
        const char16_t* s = reinterpret_cast<const char16_t*>(r.formula.constData());
        for (int k = 0; k < n; ++k) {
            const char16_t u = s[k];
            if (isSmall(u)) {
                if (k == 0 || s[k - 1] < 65 || s[k - 1] > 94) { r.error = FormulaError::InvalidElement; return r; }
            } else if (isCapital(u)) {
                // The small letter belongs to the symbol: "Cx" is no symbol even though "C" is.
                const bool pair = k + 1 < n && isSmall(s[k + 1]);
                const int j = index.at[u - 'A'][pair ? s[k + 1] - 'a' : 26];
                if (j == 0) { r.error = FormulaError::InvalidElement; return r; }
            }
        }
    }

    // Parentheses check: as many "(" as ")".
    {
        int open = 0, close = 0;
        for (QChar c : r.formula) {
            if (c == QLatin1Char('(')) ++open;
            else if (c == QLatin1Char(')')) ++close;
        }
        if (open != close) { r.error = FormulaError::IncorrectParentheses; return r; }
    }

    // Nesting rewrite: an outer group that holds an inner one becomes a bracket pair; its
    // end is the first ")" after the inner group's ")".
    QString f = r.formula;
    char16_t* w = reinterpret_cast<char16_t*>(f.data());
    bool rewritten = false;
    for (int k = 0; k <= n - 5; ++k) {
        if (w[k] != '(') continue;
        const int p1 = indexOf(w, n, '(', k + 1);
        const int p2 = indexOf(w, n, ')', k);
        if (p1 < 0 || p2 < 0 || p1 > p2) continue;
        const int p3 = indexOf(w, n, ')', p2 + 1);
        if (p3 < 0) { r.error = FormulaError::IncorrectParentheses; return r; }
        w[k] = '[';
        w[p3] = ']';
        rewritten = true;
    }
    if (!groupsReadable(w, n)) { r.error = FormulaError::IncorrectParentheses; return r; }
    r.formula = f;
    r.rewritten = rewritten;
    const char16_t* s = w;

    // Counting with the bracket factor B and the group factor P; repeated symbols are
    // merged into their first entry as they come.
    double groupFactor = 1, bracketFactor = 1;
    int occurrences = 0;
    std::array<int, kMaxFormulaEntries> entryElement{};
    r.entries.reserve(8);
    for (int k = 0; k < n; ++k) {
        const char16_t u = s[k];
        if (u == '[') {
            const int close = indexOf(s, n, ']', k + 1);
            double v = numberFrom(s, n, close < 0 ? 0 : close + 1);
            if (v == 0) v = 1;
            groupFactor = bracketFactor = v;
            continue;
        }
        if (u == '(') {
            const int close = indexOf(s, n, ')', k);
            double v = numberFrom(s, n, close < 0 ? 0 : close + 1);
            // A group without a number of its own keeps the factor of the group around it.
            if (v == 0) v = 1;
            groupFactor = v * bracketFactor;
            continue;
        }
        if (u == ')') { groupFactor = bracketFactor; continue; }
        if (u == ']') { groupFactor = bracketFactor = 1; continue; }
        int len = 0;
        const int j = index.find(s, n, k, len);
        if (j == 0) continue;
        double atoms = numberFrom(s, n, k + len) * groupFactor;
        if (atoms == 0) atoms = groupFactor;
        if (++occurrences > kMaxFormulaEntries) {
            r.entries.clear();
            r.error = FormulaError::TooManyElements;
            return r;
        }
        bool merged = false;
        for (size_t e = 0; e < r.entries.size(); ++e) {
            if (entryElement[e] == j) {
                r.entries[e].atoms += atoms;
                merged = true;
                break;
            }
        }
        if (!merged) {
            entryElement[r.entries.size()] = j;
            const float weight = static_cast<size_t>(j) < weights.size() ? weights[static_cast<size_t>(j)] : 0.0f;
            r.entries.push_back({symbols[static_cast<size_t>(j)], atoms, weight});
        }
    }

    double total = 0;
    for (const FormulaEntry& e : r.entries) {
        total += e.atoms * static_cast<double>(e.weight);
        if (!std::isfinite(e.atoms) || !std::isfinite(total)) {
            r.entries.clear();
            r.error = FormulaError::NumberTooLarge;
            return r;
        }
    }
    r.formulaWeight = total;
    return r;
}

bool sameCounts(const FormulaResult& a, const FormulaResult& b) {
    if (a.entries.size() != b.entries.size()) return false;
    for (size_t i = 0; i < a.entries.size(); ++i)
        if (a.entries[i].symbol != b.entries[i].symbol || a.entries[i].atoms != b.entries[i].atoms) return false;
    return true;
}

} // namespace

FormulaResult parseFormula(const QString& text, const std::vector<QString>& symbols,
                           const std::vector<float>& weights) {
    FormulaResult r = parseOnce(text, symbols, weights);
    if (!r.ok() || !r.rewritten) return r;
    // The rewritten text goes back into the formula box, where the next calculation
    // reads it with one more blank, which lets the rewrite reach one position further.
    // A formula is accepted only when that text reads again, unchanged, to the same
    // counts; otherwise its groups have no single reading.
    const FormulaResult again = parseOnce(r.formula, symbols, weights);
    if (!again.ok() || again.rewritten || !sameCounts(r, again)) {
        FormulaResult refused;  // as any refused formula: the student's text stays in the box
        refused.formula = text + QLatin1Char(' ');
        refused.error = FormulaError::IncorrectParentheses;
        return refused;
    }
    return r;
}

} // namespace zv::periodic
