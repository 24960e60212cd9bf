// The typed equilibrium constant and the typed concentration of the pH window, and the
// shortening of number texts. The input is a text as a student types it in the K box
// and the concentration box; the K is tried on every general reaction from a few
// starting mixtures, and `cut` shortens the text and the number texts of what it reads.
#include "fuzz/check.h"
#include "equilibrium/model/cuttext.h"
#include "equilibrium/model/equilibriumsolver.h"
#include "core/numtext.h"
#include "equilibrium/model/phmodel.h"

using namespace fuzzcheck;
using namespace zv::equilibrium;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 4096) return 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));

    // The K box: held in single precision; only a finite K above 0 that keeps the run
    // inside the extent limit reaches the solver, and then nothing turns negative.
    const float K = float(zv::leadingNumber(text));
    if (K > 0 && std::isfinite(K)) {
        const Mixture starts[] = {
            {1, 0, 1, 0, 0.1, 0, 0, 0}, {1, 0, 1, 0, 0, 0, 0.1, 0}, {1, 0, 2, 0, 0.35, 0, 0.01, 0},
            {1, 0, 1, 1, 0.1, 0, 0.1, 0.1}, {1, 4, 1, 0, 0.1, 0.1, 0, 0}, {1, 4, 1, 0, 1, 0.01, 0.5, 0},
        };
        for (const Mixture& s : starts) {
            if (!withinExtentLimit(s, K)) continue;
            Mixture m = s;
            const SolveResult r = solveEquilibrium(m, K);
            require(r.passes <= kMostPasses, "the passes stay within their bound", text);
            for (double v : {m.A, m.B, m.C, m.D}) require(std::isfinite(v) && v >= 0, "a solved concentration", text);
            // A species that takes part never ends at 0, however small K keeps it.
            const double taking[4][2] = {{m.a, m.A}, {m.b, m.B}, {m.c, m.C}, {m.d, m.D}};
            for (const auto& t : taking) require(t[0] == 0 || t[1] > 0, "a trace above 0", text);
            for (double v : {m.A, m.B, m.C, m.D}) requireShown(zv::format(float(v), QStringLiteral("SCIENTIFIC")), "final list");
        }
    }

    // The concentration box: a valid concentration gives a finite pH and a clean panel.
    const float c = float(zv::leadingNumber(text));
    if (validConcentration(c))
        for (int i = 0; i < 13; ++i) {
            const float pH = solutionPH(i, c);
            require(std::isfinite(pH), "a finite pH", text);
            requireShown(pHPanelText(pH), "the pH panel");
        }

    // cut keeps a prefix (or the two ends of an exponent text) and never grows a text.
    const QString shortened = cut(text);
    require(shortened.size() <= text.size(), "cut never lengthens", text);
    // The cut texts the windows show are of pH values and amounts, never negative.
    if (std::isfinite(c) && c >= 0) requireShown(cut(zv::numText(c)), "a cut number text");
    return 0;
}
