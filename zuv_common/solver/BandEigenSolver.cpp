/*
 * Wraps the factored band and the diagonal masses as a matrix-free operator for Spectra's
 * symmetric Lanczos solver, then turns each converged vector back into a mode shape. The operator
 * holds a reference to the factor and a pointer to the masses, so both must stay alive for the
 * whole SolveBandEigen call. Spectra calls perform_op as often as it needs; ToModeShape runs once
 * per mode, after the sign and length of y are fixed.
 */
#include "zuv_common/solver/BandEigenSolver.h"

#include "zuv_common/solver/BandMatrix.h"
#include "zuv_common/solver/BandSolver.h"
#include "zuv_common/solver/Kernels.h"

#include <Spectra/SymEigsSolver.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// y = C x = D^-1/2 U^-T M U^-1 D^-1/2 x.
class ReducedMassOperator {
public:
    using Scalar = double;

    // m_scale[i] = 1 / sqrt(D_i), read from the factored diagonal; it needs positive pivots, or
    // the scales become NaN or infinite.
    ReducedMassOperator(const BandMatrix& factor, const double* mass)
        : m_K(factor), m_mass(mass), m_scale(size_t(factor.Size()))
    {
        for (int i = 0; i < factor.Size(); ++i)
            m_scale[size_t(i)] = 1.0 / std::sqrt(factor.Row(i)[0]);
        // With the last non-zero column of each row, the triangular solves can stop short of the
        // full band width.
        kernels::RowLastNonZero(factor, m_rowLast);
    }
    Eigen::Index rows() const { return m_K.Size(); }
    Eigen::Index cols() const { return m_K.Size(); }
    // Applies the product right to left: scale by D^-1/2, solve with U, multiply by the masses,
    // solve with U^T, scale again. A zero mass zeroes its component, so C is only positive
    // semidefinite.
    void perform_op(const double* x, double* y) const
    {
        const int n = m_K.Size();
        for (int i = 0; i < n; ++i)
            y[i] = x[i] * m_scale[size_t(i)];
        SolveUnitUpper(m_K, y, m_rowLast.data());
        for (int i = 0; i < n; ++i)
            y[i] *= m_mass[i];
        SolveUnitUpperTransposed(m_K, y, m_rowLast.data());
        for (int i = 0; i < n; ++i)
            y[i] *= m_scale[size_t(i)];
    }
    // x = L^-T y = U^-1 D^-1/2 y, in place.
    void ToModeShape(double* y) const
    {
        for (int i = 0; i < m_K.Size(); ++i)
            y[i] *= m_scale[size_t(i)];
        SolveUnitUpper(m_K, y, m_rowLast.data());
    }

private:
    const BandMatrix& m_K;
    const double* m_mass;
    std::vector<double> m_scale;
    std::vector<int> m_rowLast; // the band rows' last non-zero column
};

} // namespace

bool SolveBandEigen(const BandMatrix& factor, const double* mass, int m, double* eig, double* X, double tolerance,
                    BandEigenStats* stats)
{
    const int n = factor.Size();
    // Spectra needs fewer eigenvalues than the matrix size.
    if (m < 1 || m >= n)
        return false;
    ReducedMassOperator op(factor, mass);
    // A search space of twice the modes asked and at least 20 vectors.
    const int ncv = std::min(n, std::max(2 * m + 1, 20));
    Spectra::SymEigsSolver<ReducedMassOperator> solver(op, m, ncv);
    solver.init();
    // At most 1000 restarts; the values come back sorted largest first.
    solver.compute(Spectra::SortRule::LargestAlge, 1000, tolerance, Spectra::SortRule::LargestAlge);
    if (stats) {
        stats->operations = int(solver.num_operations());
        stats->restarts = int(solver.num_iterations());
    }
    if (solver.info() != Spectra::CompInfo::Successful)
        return false;
    const Eigen::VectorXd values = solver.eigenvalues();
    const Eigen::MatrixXd vectors = solver.eigenvectors(m);
    if (values.size() < m || vectors.cols() < m)
        return false;
    for (int k = 0; k < m; ++k) {
        eig[k] = values[k];
        double* x = X + ptrdiff_t(k) * n;
        // The strict > keeps the first index on ties of magnitude.
        int at = 0;
        for (int i = 0; i < n; ++i) {
            x[i] = vectors(i, k);
            if (std::fabs(x[i]) > std::fabs(x[at]))
                at = i;
        }
        double length = 0.0;
        for (int i = 0; i < n; ++i)
            length += x[i] * x[i];
        const double scale = (x[at] < 0 ? -1.0 : 1.0) / std::sqrt(length);
        for (int i = 0; i < n; ++i)
            x[i] *= scale;
        // The mapping comes after y is normalised: a unit-length y is what gives x^T K x = 1.
        op.ToModeShape(x);
    }
    return true;
}
