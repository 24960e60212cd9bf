// The periodic table's typed lookup: a name, a number or a symbol typed into its box,
// on the element tables the window reads.
#include "fuzz/check.h"
#include "core/datapaths.h"
#include "core/numtext.h"
#include "shell/periodic/table/model/tablemodel.h"
#include <cstdint>
#include <cstring>

using namespace fuzzcheck;
using namespace zv::periodic;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const ElementData d = [] {
        zv::setDataRoot(QStringLiteral(ZV_DATA_DIR));
        return ElementData::load();
    }();
    if (size > 4096) return 0;
    const QString s = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const Lookup l = lookupText(d, s);
    if (lookupAccepted(l)) {
        const int n = nearestElement(l.selected);
        require(n >= 1 && n <= ElementData::kLast, "an accepted lookup names an element of the table", s);
        const PanelTexts t = panelTexts(d, n);
        for (const QString* p : {&t.Label4, &t.Label3, &t.Label15, &t.Label9, &t.Label6, &t.Label12, &t.Label14,
                                 &t.Label17, &t.Label19, &t.Label21, &t.Label33, &t.Label30, &t.Label34, &t.Label32,
                                 &t.Label35})
            requireShown(*p, "a text of the information panel");
        const SymbolCell cell = symbolCell(d, n);
        if (cell.drawn) require(cell.cell.right > cell.cell.left && cell.cell.bottom > cell.cell.top,
                                "a drawn symbol stands in a cell", s);
    }
    // Any number the lookup could hand on.
    if (size >= 8) {
        double v = 0;
        std::memcpy(&v, data, 8);
        const int n = nearestElement(v);
        require(n >= -1 && n <= ElementData::kLast + 1, "the nearest element stays near the table", s);
        Lookup any;
        any.found = true;
        any.selected = v;
        if (lookupAccepted(any)) require(nearestElement(v) >= 1 && nearestElement(v) <= ElementData::kLast,
                                         "an accepted number names an element", s);
    }
    return 0;
}
