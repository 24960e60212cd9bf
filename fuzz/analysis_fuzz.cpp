// The elemental analysis lab's readers of typed text: the formula check of the hub
// (against every sample of the table) and the answer boxes of the determinations. The
// first byte picks the sample, the rest is the typed text.
#include "fuzz/check.h"
#include "core/datapaths.h"
#include "core/elements.h"
#include "analysis/model/formulacheck.h"
#include "analysis/model/labmodel.h"
#include <cstdint>

using namespace fuzzcheck;
using namespace zv::analysis;

namespace {
struct Tables {
    std::vector<QString> symbols;
    SampleTable samples = fillSampleTable();
    Tables() {
        zv::setDataRoot(QStringLiteral(ZV_DATA_DIR));
        symbols = zv::shell::readTextTable(QStringLiteral("atsym.dt"), 106, 106);
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Tables t;
    if (size < 1 || size > 4096) return 0;
    const int sample = data[0] % (kSamples + 1);  // 0: no sample drawn yet
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    const FormulaCheck c = checkFormula(text, t.symbols, t.samples[sample]);
    if (c.outcome == FormulaOutcome::InputError) {
        require(!c.message.isEmpty(), "a refused formula says why", text);
    } else {
        require(!c.verdict.isEmpty(), "every verdict shows a text", text);
        requireShown(c.verdict, "the formula verdict");
        for (int16_t n : c.enteredCounts) require(n >= 0, "counts are never negative", text);
        if (c.outcome == FormulaOutcome::Correct)
            require(c.enteredCounts == t.samples[sample].molecularCounts, "correct means the sample's counts", text);
        // The box then holds the rewritten text, which checks the same way.
        if (!c.rewritten.isEmpty()) {
            const FormulaCheck again = checkFormula(c.rewritten, t.symbols, t.samples[sample]);
            require(again.outcome == c.outcome && again.enteredCounts == c.enteredCounts,
                    "the rewritten formula gives the same verdict", text);
        }
    }

    double a = -1;
    if (readAnswer(text, a)) {
        require(std::isfinite(a), "an accepted answer is a finite number", text);
        for (int e : {C, H, N, S, Cl, I}) {
            const Judgement j = judge(static_cast<Element>(e), sample, t.samples[sample].massPercents[e], a);
            requireShown(j.comment, "a verdict label");
            requireShown(j.explanation, "an explanation label");
            require(std::isfinite(j.accepted), "the accepted percent is finite", text);
        }
    }
    return 0;
}
