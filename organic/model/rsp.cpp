#include "organic/model/rsp.h"
#include <lapacke.h>
#include <vector>

namespace zv::organic {

int rsp(int n, int nm, int nv, double* a, double* w, int matz, double* z, double /*tol*/) {
    if (n <= 0 || nm < n || nv < n * (n + 1) / 2 || !a || !w || (matz && !z)) return -1;
    // Row after row of the lower triangle is, read column after column, the upper
    // triangle of the same symmetric matrix: LAPACK's column-major 'U' packed layout.
    // Results go to scratch first, so a failure leaves the caller's arrays as they were.
    std::vector<double> values(n), vectors(matz ? std::size_t(nm) * n : 1);
    const int info = LAPACKE_dspev(LAPACK_COL_MAJOR, matz ? 'V' : 'N', 'U', n, a, values.data(),
                                   vectors.data(), matz ? nm : 1);
    if (info != 0) return info;
    for (int i = 0; i < n; ++i) w[i] = values[i];
    // Column m of the column-major result (leading dimension nm) is vector m.
    if (matz)
        for (int m = 0; m < n; ++m)
            for (int k = 0; k < n; ++k) z[m * nm + k] = vectors[std::size_t(m) * nm + k];
    return 0;
}

} // namespace zv::organic
