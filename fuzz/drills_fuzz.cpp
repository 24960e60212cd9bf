// The drills' readers of typed text: the two significant-figure entries (plain or in
// exponent form) with an operator,
// a concentration and a volume with a formula weight, and a chain of conversion factors.
// Input lines: first entry, second entry, concentration or volume text; the remaining
// bytes choose an operator, a flask and the factors of a chain.
#include "fuzz/check.h"
#include "drills/model/dimanmodel.h"
#include "core/numtext.h"
#include "drills/model/sigfigsmodel.h"
#include "drills/model/solutionmodel.h"
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

using namespace fuzzcheck;
using namespace zv::drills;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString all = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
    const QStringList lines = all.split(QLatin1Char('\n'));
    const QString a = lines.value(0), b = lines.value(1), c = lines.value(2);
    const QByteArray rest = lines.mid(3).join(QLatin1Char('\n')).toUtf8();

    static const char* const ops[] = {"+", "-", "x", "/"};
    const int op = rest.isEmpty() ? 0 : uint8_t(rest[0]) % 4;
    const SigFigAnswer s = sigFigCalculate(a, b, QLatin1String(ops[op]));
    if (s.ok) {
        requireShown(s.answer, "significant-figure answer");
        // The answer carries, by the drill's own counting rule, the figures of a product or
        // quotient and the last place of a sum or difference, also in exponent form; a
        // non-zero answer of up to seven figures within the entries' range reads back as
        // one. (Below 1E-12 a quotient may need more than the nineteen decimals the answer
        // is written with.)
        const EntryCount ca = countEntry(a), cb = countEntry(b), shown = countEntry(s.answer);
        auto place = [](const EntryCount& c) { return c.decimals >= 0 ? -c.decimals : -(c.decimals + 1); };
        const double v = zv::leadingNumber(s.answer);
        if (op >= 2 && std::fabs(v) >= 1e-12)
            require(shown.significant == std::min(ca.significant, cb.significant), "an answer keeps the smaller count of figures", a + "|" + b + "|" + s.answer);
        if (op < 2 && v != 0)
            require(place(shown) == std::max(place(ca), place(cb)), "a sum keeps the coarser last place", a + "|" + b + "|" + s.answer);
        if (v != 0 && s.answer.trimmed().size() <= 10 && shown.significant <= 7 && std::fabs(v) >= 1e-9 && std::fabs(v) < 1e10)
            require(sigFigCalculate(s.answer, QStringLiteral("1"), QStringLiteral("x")).ok, "an answer reads back as an entry", s.answer);
    } else {
        require(!s.message.isEmpty() && !s.title.isEmpty(), "a refused entry has a message and a title", a + "|" + b);
    }
    const EntryCount e = countEntry(a);
    require(e.significant >= 0 && e.significant <= a.size(), "significant figures within the typed digits", a);

    const int flask = rest.size() > 1 ? uint8_t(rest[1]) % 6 : 2;
    const double weight = zv::leadingNumber(b);
    const SolutionTexts t = solutionTexts(c, flasks()[flask].litres, std::isfinite(weight) ? weight : 0, true, a + " ");
    if (t.ok) {  // what the window computed, without the texts the student typed
        for (const QString& x : {t.molesLine.mid(1 + c.size()), t.gramsLine, t.sentence.left(t.sentence.indexOf(" g of ")), t.weight})
            requireShown(x, "solution text");
    }
    const MolarityText m = molarityText(c, rest.size() > 2 ? uint8_t(rest[2]) % 51 : 10, std::isfinite(weight) ? weight : 0);
    if (m.ok) requireShown(m.text, "molarity");

    std::vector<int> chain;
    for (int i = 3; i < rest.size() && chain.size() < size_t(kMaxChain); ++i) {
        const int k = uint8_t(rest[i]) % 70;
        if (factor(k) && canAppend(chain, k)) chain.push_back(k);
    }
    const ChainResult r = evaluateChain(chain);
    require(r.ok, "a chain built by canAppend stays within single precision", r.answer);
    requireShown(r.answer, "chain answer");
    return 0;
}
