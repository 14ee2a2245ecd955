// The generalized symmetric eigenproblem M x = lambda K x for the m largest
// eigenvalues on the triangulated band of K (FactorBand, all pivots
// positive: K = U^T D U) and a diagonal M (the lumped masses, zero allowed).
//
// Lanczos with implicit restarts (the Spectra library) on the standard
// problem C y = lambda y, C = L^-1 M L^-T with L = U^T D^1/2, the Cholesky
// factor of K: each product is two triangular solves on the band and the
// masses as a vector, so memory stays of the order of the band. The vectors
// are normalised as the dense solver's: y of unit length with its component
// of largest magnitude positive (the first on ties), x = L^-T y, so that
// x^T K x = 1.
#pragma once

class BandMatrix;

struct BandEigenStats {
    int operations = 0; // products with C
    int restarts = 0;
};

// eig receives the m largest eigenvalues in descending order, X the m
// vectors one after the other (vector k at X[k * n]). False when the
// iteration does not converge. Needs 1 <= m < n.
bool SolveBandEigen(const BandMatrix& factor, const double* mass, int m, double* eig, double* X,
                    double tolerance, BandEigenStats* stats = nullptr);
