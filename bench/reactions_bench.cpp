// The reactions topic's windows, each opened to its first paint and its handlers run and
// repainted, and their models alone:
//  - ecell: one elecclick (six pictures read anew, the voltage, the arrows) from an option
//    click and from a scroll-bar change; the cell model for every pair of electrodes.
//  - rates: "React" (101 points plotted and the beaker faded) and a bar change (rate
//    constant and energy diagram redrawn); the model's run.
//  - stn: the limiting-reagent calculation over every mix a series can reach, and the
//    handlers (an addition, a reaction choice, a set change, a fixed amount).
//  - electrolysis: one timer tick at 50 A (its fifty plated dots, the clock text and the
//    repaint), which must stay within 4 ms; the model's part of a tick.
//  - saltph: the pH of all 25 salts, and a salt choice.
//  - rates1: a change of measuring method (the 501-point curve computed and drawn afresh),
//    a tangent and a secant from mouse releases; the curve alone.
//  - netion: the drill and the solubility table; choosing an equation (nine pictures read
//    and the row reset), breaking up a compound, eliminating and judging the ion row.
//  - radioact: one advance (the sample recomputed, both clips sought to the new frame and
//    repainted, within 4 ms); the model alone.
#include "bench/benchutil.h"
#include "core/clock.h"
#include "reactions/ecell/ecell.h"
#include "reactions/ecell/model/ecellmodel.h"
#include "reactions/electrolysis/electrolysis.h"
#include "reactions/electrolysis/model/electrolysismodel.h"
#include "shell/menus.h"
#include "reactions/netionic/netion.h"
#include "reactions/radioactive/radioact.h"
#include "reactions/radioactive/model/radioactmodel.h"
#include "reactions/ratemeasure/model/ratemeasuremodel.h"
#include "reactions/rates/rates.h"
#include "reactions/ratemeasure/rates1.h"
#include "reactions/rates/model/ratesmodel.h"
#include "reactions/saltph/saltph.h"
#include "reactions/saltph/model/saltphmodel.h"
#include "reactions/netionic/solutable.h"
#include "reactions/limiting/stn.h"
#include <QCoreApplication>
#include <benchmark/benchmark.h>

using namespace zv;
using namespace zv::reactions;

using zv::bench::eachHandler;
using zv::bench::flush;
using zv::bench::openAndPaint;

namespace zv::reactions { void registerWindows(); }

namespace {

// The windows' exits look up their topic menu by name, as in the program: the shell's and
// this topic's windows are registered once, before any benchmark runs.
[[maybe_unused]] const bool kRegistered = [] {
    zv::shell::registerShellWindows();
    registerWindows();
    return true;
}();

// ---- ecell ----

void ecell_Open(benchmark::State& s) { openAndPaint<ecell>(s); }

// Copper on the right, zinc and silver by turns on the left: the voltage changes sign on
// every click, so the arrows and both reaction pictures change too.
void ecell_OptionClick(benchmark::State& s) {
    eachHandler<ecell>(s, [](ecell* w, int n) {
        if (n == 0) w->rightOptions[3]->setValue(true);
        w->leftOptions[n % 2 ? 0 : 6]->setValue(true);
    });
}

// One scroll-bar change: one elecclick with its six pictures.
void ecell_ConcentrationBar(benchmark::State& s) {
    eachHandler<ecell>(s, [](ecell* w, int n) { w->HScroll1->setValue(n % 2 ? 1 : 100); });
}

void ecell_ModelAllPairs(benchmark::State& s) {
    using namespace ecellmodel;
    for (auto _ : s)
        for (const Electrode& l : kElectrodeTable)
            for (const Electrode& r : kElectrodeTable) {
                const VoltageDisplay d = voltageDisplay(cellVoltage(l, r, 37, 81));
                benchmark::DoNotOptimize(d);
            }
}

// ---- rates ----

void rates_Open(benchmark::State& s) { openAndPaint<rates>(s); }

void rates_React(benchmark::State& s) {
    eachHandler<rates>(s, [](rates* w, int) { w->plot->click(); });
}

// Alternates the bars that move the diagram and the rate constant.
void rates_BarChange(benchmark::State& s) {
    eachHandler<rates>(s, [](rates* w, int n) {
        switch (n % 4) {
            case 0: w->VScroll1->setValue(n % 8 ? 20 : 130); break;
            case 1: w->VScroll2->setValue(n % 8 == 1 ? 105 : 150); break;
            case 2: w->VScroll3->setValue(n % 8 == 2 ? 1 : 10); break;
            default: w->VScroll4->setValue(n % 8 == 3 ? 0 : 50); break;
        }
    });
}

void rates_ModelRun(benchmark::State& s) {
    float ea = 42;
    for (auto _ : s) {
        const float k = ratesmodel::rateConstant(ratesmodel::preFactorAtLoad, ea, 298);
        benchmark::DoNotOptimize(ratesmodel::react(1.0f, k));
        ea = ea < 60 ? ea + 0.4f : 42;
    }
}

// ---- stn (limiting reagent) ----

void stn_CalcAmountsSeries(benchmark::State& state) {
    StoichRecord r;
    const char* f[12] = {"1", "AgNO3", "169.87", "1", "NaCl", "58.44", "1", "AgCl", "143.32", "1", "NaNO3", "84.99"};
    for (int k = 0; k < 12; ++k) r.field[k] = QString::fromLatin1(f[k]);
    for (auto _ : state)
        for (int g = 0; g <= kMaxAddedGrams; ++g) benchmark::DoNotOptimize(calcAmounts(r, g, 20));
    state.SetItemsProcessed(state.iterations() * (kMaxAddedGrams + 1));
}
void stn_LoadTables(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(loadStoichTables());
}
void stn_Open(benchmark::State& s) { openAndPaint<stn>(s); }
void stn_AddRightClick(benchmark::State& s) {
    eachHandler<stn>(s, [](stn* w, int) {
        if (w->addedGrams >= kMaxAddedGrams) w->Command1_Click();
        w->r1add_MouseDown(2);
    });
}
void stn_ChooseReaction(benchmark::State& s) {
    eachHandler<stn>(s, [](stn* w, int n) { w->Option[1 + n % kStoichReactions]->click(); });
}
void stn_ChooseSet(benchmark::State& s) {
    eachHandler<stn>(s, [](stn* w, int n) { w->chooseSet(1 + n % kStoichSets); });
}
void stn_FixedAmount(benchmark::State& s) {
    eachHandler<stn>(s, [](stn* w, int n) { (n % 2 ? w->Option7 : w->Option8)->setValue(true); });
}

// ---- electrolysis ----

void electrolysis_Open(benchmark::State& s) {
    // The process's first window pays for fonts and styles once: open one outside the timing.
    if (electrolysis* w = electrolysis::show()) w->unload();
    flush();
    openAndPaint<electrolysis>(s);
}

// Set up apart from the other handlers: the switch is closed at 50 A before the timing,
// and the dots a tick plates are known only after the ticks.
void electrolysis_TickAt50A(benchmark::State& state) {
    electrolysis* w = electrolysis::show();
    if (!w) { state.SkipWithError("window could not be created"); return; }
    w->Timer1->stop();  // ticks are driven here, one an iteration
    w->Vamp->setValue(100);
    w->Picture2_Click();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        w->Timer1_Timer();
        w->repaint();
        QCoreApplication::processEvents();
    }
    state.counters["dots"] = w->model.dotsPerTick;
    w->unload();
    flush();
}

// The model's part of a tick: the Faraday arithmetic and fifty dot positions.
void electrolysis_ModelTick(benchmark::State& state) {
    Electrolysis e;
    e.chooseMetal(3);
    e.setCurrent(100);
    e.closeSwitch();
    Random r;
    for (auto _ : state) {
        e.tick();
        for (int i = 0; i < e.dotsPerTick; ++i) benchmark::DoNotOptimize(nextDot(r));
    }
}

// ---- saltph ----

// Every cation with every anion, as the window's choices set them: `use` takes each result.
template <class Use>
void eachSalt(Use use) {
    for (int c = 0; c < salts::kCations; ++c)
        for (int a = 0; a < salts::kAnions; ++a) {
            salts::SaltState s;
            salts::chooseCation(s, c);
            salts::chooseAnion(s, a);
            use(salts::findph(s, c, a));
        }
}
// One iteration: all 25 salts.
void saltph_FindphAll25(benchmark::State& state) {
    for (auto _ : state) eachSalt([](const auto& r) { benchmark::DoNotOptimize(r); });
}
// The same with the texts the label shows (number text, then its two-decimal rounding).
void saltph_FindphAll25WithTexts(benchmark::State& state) {
    for (auto _ : state)
        eachSalt([](const auto& r) { benchmark::DoNotOptimize(salts::roundedPHText(salts::phText(r.ph))); });
}
void saltph_Open(benchmark::State& s) { openAndPaint<saltph>(s); }
void saltph_CationOption(benchmark::State& s) {
    eachHandler<saltph>(s, [](saltph* w, int n) { w->cation[static_cast<size_t>(n % salts::kCations)]->setValue(true); });
}

// ---- rates1 (measuring a rate) ----

void rates1_Open(benchmark::State& s) { openAndPaint<rates1>(s); }
void rates1_MethodChange(benchmark::State& s) {
    eachHandler<rates1>(s, [](rates1* w, int n) { (n % 2 ? w->Instantrate : w->rateovertime)->setValue(true); });
}
void rates1_Tangent(benchmark::State& s) {
    eachHandler<rates1>(s, [](rates1* w, int n) {
        if (n == 0) w->Instantrate->setValue(true);
        w->Picture1_MouseUp(1, 0, n % 500, 0.5);
    });
}
void rates1_Secant(benchmark::State& s) {
    eachHandler<rates1>(s, [](rates1* w, int n) {
        if (n == 0) w->rateovertime->setValue(true);
        w->Picture1_MouseUp(1, 0, (n * 37) % 500, 0.5);
    });
}
void rates1_CurveModel(benchmark::State& state) {
    ratecurve::Curve c;
    for (auto _ : state) {
        c.compute();
        benchmark::DoNotOptimize(c.concentration.data());
    }
}

// ---- netion (net ionic drill) ----

// Breaks every compound of equation n up with the key's counts, outside any timing.
void netionBreakAll(netion* w, int n) {
    w->rxn_Click(n);
    for (int k = 1; k <= 4; ++k) {
        w->num[NetIonDrill::ionsProduced(n, k)]->setValue(true);
        w->breakUp_Click(k);
    }
}

void netion_Open(benchmark::State& s) { openAndPaint<netion>(s); }
void netion_SolubilityTableOpen(benchmark::State& s) { openAndPaint<solutable>(s); }

void netion_ChooseEquation(benchmark::State& s) {
    eachHandler<netion>(s, [](netion* w, int n) { w->rxn_Click(1 + n % 3); });
}

void netion_BreakUp(benchmark::State& s) {
    eachHandler<netion>(s, [&s](netion* w, int) {
        s.PauseTiming();
        w->rxn_Click(1);
        w->num[4]->setValue(true);
        QCoreApplication::processEvents();
        s.ResumeTiming();
        w->breakUp_Click(1);  // shows two ions and loads the next compound's picture
    });
}

void netion_EliminateAndCheck(benchmark::State& s) {
    eachHandler<netion>(s, [&s](netion* w, int n) {
        s.PauseTiming();
        netionBreakAll(w, 1 + n % 3);
        for (int i : {1, 2, 6, 7}) w->ion_Click(i);
        QCoreApplication::processEvents();
        s.ResumeTiming();
        w->eliminate_Click();
        QCoreApplication::processEvents();
        w->neteq_Click();
    });
}

// ---- radioact (radioactive decay) ----

// The window is reset to a new sample, outside the timing, before the clips reach their
// last frame, so every timed advance decodes a frame it has not shown yet.
void radioact_Advance(benchmark::State& s) {
    int isotope = 0;
    eachHandler<radioact>(s, [&s, &isotope](radioact* w, int) {
        if (w->model.frame() >= 45) {
            s.PauseTiming();
            isotope = (isotope + 1) % 4;  // a new sample: frame 0 again
            w->model.choose(isotope);
            s.ResumeTiming();
        }
        w->Command1_Click();
    });
}

void radioact_Model(benchmark::State& state) {
    RadioactiveDecay d;
    d.choose(1);
    for (auto _ : state) {
        if (d.steps > 60) d.choose(1);
        d.advance(1);
        benchmark::DoNotOptimize(d.elapsedText());
        benchmark::DoNotOptimize(d.amountText());
        benchmark::DoNotOptimize(d.frame());
    }
}

} // namespace

BENCHMARK(ecell_Open)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(ecell_OptionClick)->Unit(benchmark::kMicrosecond);
BENCHMARK(ecell_ConcentrationBar)->Unit(benchmark::kMicrosecond);
BENCHMARK(ecell_ModelAllPairs)->Unit(benchmark::kMicrosecond);

BENCHMARK(rates_Open)->Unit(benchmark::kMillisecond);
BENCHMARK(rates_React)->Unit(benchmark::kMillisecond);
BENCHMARK(rates_BarChange)->Unit(benchmark::kMillisecond);
BENCHMARK(rates_ModelRun)->Unit(benchmark::kMicrosecond);

BENCHMARK(stn_CalcAmountsSeries)->Unit(benchmark::kMicrosecond);
BENCHMARK(stn_LoadTables)->Unit(benchmark::kMicrosecond);
BENCHMARK(stn_Open)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(stn_AddRightClick)->Unit(benchmark::kMicrosecond);
BENCHMARK(stn_ChooseReaction)->Unit(benchmark::kMicrosecond);
BENCHMARK(stn_ChooseSet)->Unit(benchmark::kMicrosecond);
BENCHMARK(stn_FixedAmount)->Unit(benchmark::kMicrosecond);

BENCHMARK(electrolysis_Open)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(electrolysis_TickAt50A)->Unit(benchmark::kMillisecond);
BENCHMARK(electrolysis_ModelTick)->Unit(benchmark::kMicrosecond);

BENCHMARK(saltph_FindphAll25)->Unit(benchmark::kMicrosecond);
BENCHMARK(saltph_FindphAll25WithTexts)->Unit(benchmark::kMicrosecond);
BENCHMARK(saltph_Open)->Unit(benchmark::kMillisecond);
BENCHMARK(saltph_CationOption)->Unit(benchmark::kMillisecond);

BENCHMARK(rates1_Open)->Unit(benchmark::kMillisecond);
BENCHMARK(rates1_MethodChange)->Unit(benchmark::kMillisecond);
BENCHMARK(rates1_Tangent)->Unit(benchmark::kMillisecond);
BENCHMARK(rates1_Secant)->Unit(benchmark::kMillisecond);
BENCHMARK(rates1_CurveModel)->Unit(benchmark::kMicrosecond);

BENCHMARK(netion_Open)->Unit(benchmark::kMillisecond);
BENCHMARK(netion_SolubilityTableOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(netion_ChooseEquation)->Unit(benchmark::kMillisecond);
BENCHMARK(netion_BreakUp)->Unit(benchmark::kMillisecond);
BENCHMARK(netion_EliminateAndCheck)->Unit(benchmark::kMillisecond);

BENCHMARK(radioact_Advance)->Unit(benchmark::kMicrosecond);
BENCHMARK(radioact_Model);
