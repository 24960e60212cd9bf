// The limiting-reagent table reader and calculation. Whatever a table file holds, the
// reader either throws a DataError that names the file, or leaves five records whose
// product texts, for every amount the window can mix (0 to 200 g added to 20, 40 or
// 60 g), show a number: no inf, no nan, no negative zero, and a plot value that is finite.
#include "fuzz/check.h"
#include "reactions/limiting/limitingmodel.h"
#include <cstdint>

using namespace fuzzcheck;
using namespace zv::reactions;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    StoichSet set;
    try {
        zv::FieldFile f = zv::FieldFile::fromBytes(bytes, QStringLiteral("dtxt\\stoic2.dt"));
        set = readStoichSet(f);
    } catch (const zv::DataError& e) {
        require(e.text.contains(QLatin1String("stoic2.dt")), "a data error names its file", e.text);
        return 0;
    }
    for (const StoichRecord& r : set) {
        for (int fixed : {20, 40, 60}) {
            for (int added = 0; added <= kMaxAddedGrams; ++added) {
                const Amounts a = calcAmounts(r, added, fixed);
                requireShown(a.product1Text, "product 1 text");
                requireShown(a.product2Text, "product 2 text");
                require(a.product1Text.size() <= 9 && a.product2Text.size() <= 9, "a cut text stays short",
                        a.product1Text + QStringLiteral(" / ") + a.product2Text);
                require(std::isfinite(a.dotY) && a.dotY >= 0, "the dot stands on the plot's scale", a.product1Text);
                for (double v : a.chart) require(std::isfinite(v) && v >= 0, "chart points are amounts", a.product2Text);
            }
        }
    }
    requireShown(addedGramsText(0), "added grams");
    return 0;
}
