// A symmetric matrix stored as a band with a few tall columns: the global
// stiffness of a frame in the equation order of EquationNumbering.
//
// Only the upper triangle is kept. Row i holds the W = B entries of columns
// i .. i + B - 1 (B, the half-bandwidth, includes the diagonal), row-major in
// one contiguous block: entry (i, j), i <= j < i + B, lies at i * (W - 1) + j,
// so a block of the band is a plain strided matrix with leading dimension
// W - 1 while it stays inside the band. The kernels rely on this.
//
// A tall column is an equation whose couplings reach further back than the
// band (the unknowns of a rigid floor or an equal-displacement group, which
// couple with nodes all over their floor): its entries (i, t) for
// first <= i <= t - B lie in a segment of their own after the band. The
// envelope (band plus segments) is closed under elimination: fill-in never
// leaves it. Entries outside read as 0.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

// An equation whose column reaches above the band, to row 'first'.
struct TallColumn {
    int column = 0;
    int first = 0;
};

// The shape of a band matrix. Tall columns are in ascending column order and
// each reaches above the band (first <= column - halfBand).
struct BandLayout {
    int size = 0;     // n equations
    int halfBand = 1; // B
    std::vector<TallColumn> tall;
};

class BandMatrix {
public:
    BandMatrix() = default;
    BandMatrix(const BandMatrix& other);
    BandMatrix& operator=(const BandMatrix& other);
    BandMatrix(BandMatrix&& other) noexcept;
    BandMatrix& operator=(BandMatrix&& other) noexcept;
    ~BandMatrix();

    // Sizes the matrix, all entries 0 (fresh pages from the system, which
    // are zero already). Throws std::bad_alloc when the memory cannot be had
    // or the layout is not valid (the old contents are then released).
    void Allocate(const BandLayout& layout);
    void Allocate(int size, int halfBand);
    void Release();
    // Sets every stored value to 0.
    void Zero();

    bool IsAllocated() const { return m_data != nullptr; }
    int Size() const { return m_n; }          // n
    int HalfBand() const { return m_halfBand; } // B
    int Width() const { return m_halfBand; }    // W, values per row of the band
    const BandLayout& Layout() const { return m_layout; }
    // Number of stored doubles: the band, then the tall segments (the size
    // of the matrix in a work file).
    size_t ValueCount() const { return m_count; }
    size_t BandValueCount() const { return size_t(m_n) * size_t(m_halfBand); }
    double* Data() { return m_data; }
    const double* Data() const { return m_data; }
    double* Row(int i) { return m_data + ptrdiff_t(i) * m_halfBand; }
    const double* Row(int i) const { return m_data + ptrdiff_t(i) * m_halfBand; }

    // ---- tall columns, by index q in ascending column order ----
    int TallCount() const { return int(m_layout.tall.size()); }
    int TallColumnOf(int q) const { return m_layout.tall[size_t(q)].column; }
    int TallFirst(int q) const { return m_layout.tall[size_t(q)].first; }
    // The last row held in the segment: column - B.
    int TallLast(int q) const { return TallColumnOf(q) - m_halfBand; }
    // The segment: entry (i, column) at TallData(q)[i - first].
    double* TallData(int q) { return m_data + m_tallOffset[size_t(q)]; }
    const double* TallData(int q) const { return m_data + m_tallOffset[size_t(q)]; }
    // Index of the tall column of equation j, -1 when it has none.
    int TallIndex(int j) const { return m_tallOf.empty() ? -1 : m_tallOf[size_t(j)]; }

    // Address of entry (i, j), 0 <= i, j < n. Outside the envelope: one
    // shared scratch cell, set to 0 before it is returned (reads give 0,
    // writes are lost).
    double* StiffnessAt(int i, int j);
    // Value of entry (i, j); 0 outside.
    double Get(int i, int j) const;
    // True when entry (i, j) is stored.
    bool Holds(int i, int j) const { return Offset(i, j) >= 0; }

    // Adds sign * K, a symmetric matrix of the given order whose row r
    // belongs to equation eq[r] (any order; equal equations fold onto one
    // entry), of which only the upper triangle is read. Equations < 0 are
    // left out; couplings outside the envelope are dropped.
    void AddSymmetric(const int* eq, int order, const double* K, double sign = 1.0);

    // Row and column e become those of the identity.
    void MakeIdentity(int e);
    // True when row or column e holds a non-zero entry off the diagonal.
    bool HasOffDiagonal(int e) const;

private:
    // Offset of entry (i, j) from the start of the data, or -1 outside.
    ptrdiff_t Offset(int i, int j) const;

    double* m_data = nullptr;
    size_t m_bytes = 0;   // of the allocation
    bool m_mapped = false; // from mmap (else calloc)
    int m_n = 0;
    int m_halfBand = 1;
    size_t m_count = 0;
    BandLayout m_layout;
    std::vector<size_t> m_tallOffset; // per tall column
    std::vector<int> m_tallOf;        // n entries when there are tall columns
    double m_scratch = 0.0;
};
