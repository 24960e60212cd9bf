// The Hückel window's typed parameters: three texts (alpha, beta, gamma, one a line) and
// the number of carbons and the chain/ring choice from the first byte. A text the window
// accepts must give a finite matrix, finite orbital energies and energy texts without
// inf or nan; a refused one is beyond 10^6 kJ/mol or not finite.
#include "fuzz/check.h"
#include "organic/model/huckelmodel.h"
#include "organic/model/rsp.h"
#include <QList>
#include <cstdint>
#include <vector>

using namespace fuzzcheck;
using namespace zv::organic;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 4096) return 0;
    const int n = hmo::kMinCarbons + (data[0] & 0x7f) % 40;  // enough to reach rings, chains and degeneracy
    const bool ring = data[0] & 0x80;
    const QList<QByteArray> lines = QByteArray(reinterpret_cast<const char*>(data + 1), int(size - 1)).split('\n');
    double p[3] = {0, 0, 0};
    for (int i = 0; i < 3 && i < lines.size(); ++i) {
        const QString text = QString::fromUtf8(lines[i]);
        const auto v = hmo::parameter(text);
        if (!v) return 0;  // refused with a message: the window keeps its last results
        require(std::isfinite(*v) && std::fabs(*v) <= hmo::kParameterLimit, "accepted parameter in range", text);
        p[i] = *v;
    }
    std::vector<double> packed(hmo::triangular(n)), w(n), z(std::size_t(n) * n);
    hmo::buildMatrix(n, ring, p[0], p[1], p[2], packed.data());
    for (double x : packed) require(std::isfinite(x), "finite matrix element");
    if (rsp(n, n, hmo::triangular(n), packed.data(), w.data(), 1, z.data(), 1e-14) != 0) return 0;
    for (int m = 0; m < n; ++m) {
        require(std::isfinite(w[m]), "finite orbital energy");
        if (m > 0) require(w[m - 1] <= w[m], "ascending orbital energies");
    }
    const hmo::Range r = hmo::levelRange(w.data(), n);
    require(r.lo < r.hi, "level diagram has a height");
    requireShown(hmo::energyText(r.hi), "topE");
    requireShown(hmo::energyText(r.lo), "botE");
    std::vector<int> deg(n);
    hmo::markDegenerate(w.data(), n, deg.data());
    for (int m = 0; m < n; ++m) {
        const double x0 = hmo::levelLeft(deg.data(), m);
        require(x0 >= -1.5 && x0 <= 0.5, "level inside the diagram");
    }
    return 0;
}
