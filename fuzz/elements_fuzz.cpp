// The element tables of dtxt, as a school might edit them: the first byte picks one of the
// tables, the rest replaces it in a data folder of the harness's own (a copy of the real
// tables). Each window that reads that table then loads as it does when it opens: the
// periodic table, the molecular-weight window, the analysis laboratory and the two
// solution drills. A load either throws the data error naming the table, or everything
// the window then shows holds numbers: every text of the information panel, every
// property plot (against atomic number, period and group) with finite coordinates, the
// molecular-weight columns, the lab's formula verdicts and the drills' answers, with no
// inf, no nan and no negative zero.
#include "fuzz/check.h"
#include "core/datapaths.h"
#include "core/elements.h"
#include "core/fieldfile.h"
#include "core/formula.h"
#include "shell/periodic/formula/model/molweightmodel.h"
#include "core/numtext.h"
#include "shell/periodic/table/model/plotmodel.h"
#include "shell/periodic/table/model/tablemodel.h"
#include "analysis/model/formulacheck.h"
#include "analysis/model/labmodel.h"
#include "drills/model/solutionmodel.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <cstdint>
#include <cstdlib>

using namespace fuzzcheck;
using namespace zv::periodic;

namespace {

// Which windows read a table.
enum Reader { Periodic = 1, Weights = 2, Lab = 4 };  // Weights: the molecular-weight window and the drills

constexpr int kNoPlot = 0, kEveryPlot = -1;

// A table, the windows that read it, and the property plots it feeds: the plot against
// atomic number (an AtomicItem, or -1) and the period and group plots of a menu Index
// (kEveryPlot for the tables that place the elements: every such plot). Only those plots
// can change with the table; the others are drawn from the real tables and checked once.
struct Table {
    const char* name;
    int readers;
    int atomic;
    int slice;
};
constexpr int A(AtomicItem i) { return int(i); }
constexpr Table kTables[] = {
    {"atsym.dt", Periodic | Weights | Lab, -1, kNoPlot},
    {"atdens.dt", Periodic, A(AtomicItem::Density), 1},
    {"atnames.dt", Periodic, -1, kNoPlot},
    {"atweight.dt", Periodic | Weights, A(AtomicItem::Atwgt), kNoPlot},
    {"ie.dt", Periodic, A(AtomicItem::IE), 6},
    {"meltp.dt", Periodic, A(AtomicItem::MeltPoint), 2},
    {"boilp.dt", Periodic, A(AtomicItem::boilpoint), 3},
    {"ea.dt", Periodic, A(AtomicItem::Ea), 4},
    {"gn.dt", Periodic, -1, kEveryPlot},
    {"period.dt", Periodic, -1, kEveryPlot},
    {"en.dt", Periodic, A(AtomicItem::electroneg), 5},
    {"ir.dt", Periodic, A(AtomicItem::ionicradii), 8},
    {"iso.dt", Periodic, A(AtomicItem::isotopes), 11},
    {"cr.dt", Periodic, A(AtomicItem::covradii), 7},
    {"irion.dt", Periodic, -1, kNoPlot},
};
constexpr int kTableCount = int(sizeof kTables / sizeof kTables[0]);

// The data folder: dtxt holds a copy of every real table, one of which each input replaces.
struct DataFolder {
    QTemporaryDir dir;
    QByteArray original[kTableCount];
    DataFolder() {
        if (!dir.isValid() || !QDir(dir.path()).mkdir(QStringLiteral("dtxt"))) std::abort();
        for (int t = 0; t < kTableCount; ++t) {
            QFile real(QStringLiteral(ZV_DATA_DIR "/dtxt/") + QLatin1String(kTables[t].name));
            if (!real.open(QIODevice::ReadOnly)) std::abort();
            original[t] = real.readAll();
            write(t, original[t]);
        }
        zv::setDataRoot(dir.path());
    }
    void write(int t, const QByteArray& bytes) const {
        QFile f(dir.path() + QStringLiteral("/dtxt/") + QLatin1String(kTables[t].name));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) std::abort();
    }
};

void requireFinite(double v, const char* what) {
    if (!std::isfinite(v)) fail(what, zv::plainText(v));
}

void checkPlot(const PlotDrawing& p, const char* what) {
    for (double v : {p.left, p.top, p.right, p.bottom}) requireFinite(v, "a plot's scale is finite");
    for (const Segment& s : p.lines)
        for (double v : {s.x1, s.y1, s.x2, s.y2}) requireFinite(v, what);
    for (const Point& c : p.points)
        for (double v : {c.x, c.y}) requireFinite(v, what);
    for (const Point& c : p.lonePoints)
        for (double v : {c.x, c.y}) requireFinite(v, what);
    // The axis texts are the window's own words and numbers, whatever the tables hold.
    for (const AxisNumber& n : p.xNumbers) requireFinite(n.x, "an axis number stands at a finite place");
}

void checkSlicePlots(const ElementData& d, int index) {
    const std::vector<float> values = sliceValues(d, index);
    for (int group = 1; group <= ElementData::kLastColumn; ++group)
        checkPlot(plotVsPeriod(values, d, group, *periodPlotSetup(index)), "a point against period is finite");
    for (int period = 1; period <= 9; ++period)
        checkPlot(plotVsGroup(values, d, period, *groupPlotSetup(index)), "a point against group is finite");
}

constexpr int kSliceIndexes[] = {1, 2, 3, 4, 5, 6, 7, 8, 11};

// The window's load, its information panel for every element and the plots the table
// feeds (all of them after the first load that succeeds).
void checkPeriodicTable(const Table& table) {
    static bool first = true;
    const ElementData d = ElementData::load();
    const bool all = first;
    first = false;
    for (int n = 1; n <= ElementData::kLast; ++n) {
        const PanelTexts t = panelTexts(d, n);
        // The symbol (Label3) and the name (Label15) are words, whatever they spell.
        for (const QString* p : {&t.Label4, &t.Label9, &t.Label6, &t.Label12, &t.Label14, &t.Label17, &t.Label19,
                                 &t.Label21, &t.Label33, &t.Label30, &t.Label34, &t.Label32, &t.Label35})
            requireShown(*p, "a text of the information panel");
        const SymbolCell cell = symbolCell(d, n);
        if (cell.drawn) require(cell.cell.right > cell.cell.left && cell.cell.bottom > cell.cell.top,
                                "a drawn symbol stands in a cell", d.elementSymbol[n]);
    }
    for (int item = 0; item <= int(AtomicItem::isotopes); ++item) {
        if (!all && item != table.atomic) continue;
        const auto a = static_cast<AtomicItem>(item);
        checkPlot(plotVsAtomicNumber(atomicValues(d, a), atomicSetup(a)), "a point against atomic number is finite");
    }
    // The period and group menus' properties, for every column and row a click can pick.
    for (int index : kSliceIndexes)
        if (all || table.slice == kEveryPlot || table.slice == index) checkSlicePlots(d, index);
}

// Formulas typed into the molecular-weight window and the drills: each symbol of the
// table with the next one, with counts (or alone, where the pair does not parse), and a
// few everyday compounds.
std::vector<FormulaResult> parsedFormulas(const std::vector<QString>& symbols, const std::vector<float>& weights) {
    std::vector<FormulaResult> parsed;
    auto parse = [&](const QString& text) {
        FormulaResult r = parseFormula(text, symbols, weights);
        const bool ok = r.ok();
        if (ok) parsed.push_back(std::move(r));
        return ok;
    };
    for (const char* f : {"H2O", "C6H12O6", "Ca3(PO4)2", "K4(Fe(CN)6)", "UF6"}) parse(QLatin1String(f));
    for (int k = 1; k <= kLastFormulaElement; ++k) {
        const QString& next = symbols[size_t(k % kLastFormulaElement + 1)];
        if (!parse(symbols[size_t(k)] + QStringLiteral("2") + next + QStringLiteral("999"))) parse(symbols[size_t(k)]);
    }
    return parsed;
}

void checkWeights() {
    const std::vector<QString> symbols = zv::shell::readTextTable(QStringLiteral("atsym.dt"), 106, 106);
    const std::vector<float> weights = zv::shell::readSingleTable(QStringLiteral("atweight.dt"), 104, 106);
    // The solution drill writes the names capitalised: the same tables.
    require(zv::shell::readTextTable(QStringLiteral("Atsym.dt"), 106, 106) == symbols &&
                zv::shell::readSingleTable(QStringLiteral("Atweight.dt"), 104, 106) == weights,
            "a table's name is matched without regard to case");
    for (const FormulaResult& r : parsedFormulas(symbols, weights)) {
        requireFinite(r.formulaWeight, "a formula weight is finite");
        const WeightColumns c = weightColumns(r);
        if (c.ok()) {
            // The symbols column shows the symbols as typed, which the table may spell any way.
            for (const QString* s : {&c.weights, &c.atoms, &c.inFormula, &c.percents, &c.formulaWeight})
                requireShown(*s, "a column of the molecular-weight window");
        } else {
            require(c.error == FormulaError::NumberTooLarge, "the columns refuse only a number too large", r.formula);
        }
        // The drills: the largest and the smallest flask, and the scroll bar's ends.
        for (float litres : {1.0f, 0.025f}) {
            const zv::drills::SolutionTexts s =
                zv::drills::solutionTexts(QStringLiteral("6"), litres, r.formulaWeight, !r.entries.empty(), r.formula);
            if (s.ok)  // the sentence goes on with the formula as typed
                for (const QString& x : {s.weight, s.molesLine, s.gramsLine, s.sentence.left(s.sentence.indexOf(" g of "))})
                    requireShown(x, "a solution drill's answer");
        }
        for (int grams : {1, 50}) {
            const zv::drills::MolarityText m = zv::drills::molarityText(QStringLiteral("0.1"), grams, r.formulaWeight);
            if (m.ok) requireShown(m.text, "a molarity");
        }
    }
}

void checkLab() {
    static const zv::analysis::SampleTable samples = zv::analysis::fillSampleTable();
    const std::vector<QString> symbols = zv::shell::readTextTable(QStringLiteral("atsym.dt"), 106, 106);
    for (int s = 1; s <= zv::analysis::kSamples; ++s) {
        const zv::analysis::FormulaCheck c = checkFormula(samples[size_t(s)].molecularFormula, symbols, samples[size_t(s)]);
        if (c.outcome == zv::analysis::FormulaOutcome::InputError) require(!c.message.isEmpty(), "a refusal says why");
        else requireShown(c.verdict, "the lab's formula verdict");
    }
}

// Runs one window's load and checks; a data error must name the replaced table.
template <class F>
void window(const char* table, F check) {
    try {
        check();
    } catch (const zv::DataError& e) {
        require(e.text.contains(QLatin1String(table), Qt::CaseInsensitive), "a data error names the table", e.text);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const DataFolder folder;
    if (size < 1) return 0;
    const int t = data[0] % kTableCount;
    folder.write(t, QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)));
    const char* name = kTables[t].name;
    const int readers = kTables[t].readers;
    if (readers & Periodic) window(name, [t] { checkPeriodicTable(kTables[t]); });
    if (readers & Weights) window(name, checkWeights);
    if (readers & Lab) window(name, checkLab);
    folder.write(t, folder.original[t]);
    return 0;
}
