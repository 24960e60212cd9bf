#pragma once
// All eigenvalues and eigenvectors of a real symmetric matrix held as its packed lower
// triangle, row after row (element (i, j), j <= i, at i(i+1)/2 + j).
namespace zv::organic {

// n, nm: the matrix order (nm is the leading dimension of z; both are n here).
// nv: length of the packed matrix, n(n+1)/2. a: the packed matrix (overwritten).
// w: receives the n eigenvalues in ascending order. matz: non-zero for eigenvectors.
// z: receives eigenvector m as the run z[m*nm + k], k = 0..n-1, each of unit length.
// tol: kept for the caller's argument list; LAPACK chooses its own precision.
// Returns 0 on success, else the solver's error code (w and z then untouched).
int rsp(int n, int nm, int nv, double* a, double* w, int matz, double* z, double tol);

} // namespace zv::organic
