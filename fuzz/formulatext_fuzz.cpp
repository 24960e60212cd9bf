// The formula markup that the pictures and windows draw: "H_2O", "SO_4^{2-}", plain
// counts ("H2O") with the digits lowered. The input is one byte of rules (bit 0 lowers
// plain digits, bit 1 prints raised hyphens as minus signs) and then the markup, UTF-8.
#include "fuzz/check.h"
#include "core/formulamarkup.h"
#include <cstdint>

using namespace fuzzcheck;

namespace {

// The characters a reader sees: the text without the marks, a minus sign read as a hyphen.
QString visible(const QString& t) {
    QString out;
    for (QChar c : t) {
        if (c == QLatin1Char('_') || c == QLatin1Char('^') || c == QLatin1Char('{') || c == QLatin1Char('}')) continue;
        out += c == QChar(0x2212) ? QLatin1Char('-') : c;
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    zv::MarkupRules rules;
    rules.digitsLowered = data[0] & 1;
    rules.trueMinus = data[0] & 2;
    const QString markup = QString::fromUtf8(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    const std::vector<zv::FormulaRun> runs = zv::parseFormulaMarkup(markup, rules);

    QString all;
    for (size_t i = 0; i < runs.size(); ++i) {
        require(!runs[i].text.isEmpty(), "no run is empty", markup);
        require(i == 0 || runs[i].place != zv::RunPlace::Line || runs[i - 1].place != zv::RunPlace::Line,
                "text on the line is one run", markup);
        all += runs[i].text;
    }
    require(visible(all) == visible(markup), "the runs give back the visible characters in order", markup);
    if (!markup.contains(QLatin1Char('_')) && !markup.contains(QLatin1Char('^')) && !rules.digitsLowered)
        require(runs.empty() ? markup.isEmpty() : runs.size() == 1 && runs[0].text == markup,
                "a text without marks is one run on the line", markup);
    return 0;
}
