/*
 * Owns the band matrix's one block of doubles: the band comes first, then the tall segments. Small
 * blocks come from calloc; large ones are mapped at a 2 MB boundary, and m_mapped tells Release
 * how to free the block. Offset turns (i, j) into a position in that block, and StiffnessAt, Get
 * and AddSymmetric all go through it. MakeIdentity and HasOffDiagonal instead walk the four places
 * that row and column e can occupy. A copy allocates with the other's layout and copies the
 * values; a move takes over the block and leaves the source released.
 */
#include "zuv_common/solver/BandMatrix.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <sys/mman.h>

namespace {
// A large matrix is laid on huge pages: first touching it then costs a page
// fault per 2 MB instead of per 4 KB. Mapped memory comes zeroed.
constexpr size_t kHugePage = size_t(2) << 20;
// Blocks of 8 MB or more are mapped; smaller ones come from calloc.
constexpr size_t kMapFrom = size_t(8) << 20;

// Maps 'bytes' (a multiple of the huge page) at a huge-page boundary.
void* MapAligned(size_t bytes)
{
    // One extra huge page is mapped so that an aligned start with 'bytes' after it always fits.
    // Example: a map that starts 0.5 MB past a boundary is aligned up by 1.5 MB, that head is
    // unmapped, and so is the 0.5 MB tail past aligned + bytes.
    const size_t span = bytes + kHugePage;
    void* p = ::mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED)
        return nullptr;
    const uintptr_t start = reinterpret_cast<uintptr_t>(p);
    const uintptr_t aligned = (start + kHugePage - 1) / kHugePage * kHugePage;
    if (aligned > start)
        ::munmap(p, aligned - start);
    const uintptr_t end = start + span, used = aligned + bytes;
    if (end > used)
        ::munmap(reinterpret_cast<void*>(used), end - used);
    ::madvise(reinterpret_cast<void*>(aligned), bytes, MADV_HUGEPAGE);
    return reinterpret_cast<void*>(aligned);
}
} // namespace

// Members start at their default values, so the Release inside Allocate finds nothing to free.
BandMatrix::BandMatrix(const BandMatrix& other)
{
    *this = other;
}

BandMatrix& BandMatrix::operator=(const BandMatrix& other)
{
    if (this == &other)
        return *this;
    // Copying an unallocated matrix leaves this one released as well.
    if (!other.IsAllocated()) {
        Release();
        return *this;
    }
    // Allocate rebuilds the offsets and the tall index from the layout; with equal layouts m_count
    // matches, so only the values need copying.
    Allocate(other.m_layout);
    std::memcpy(m_data, other.m_data, m_count * sizeof(double));
    return *this;
}

BandMatrix::BandMatrix(BandMatrix&& other) noexcept
{
    *this = std::move(other);
}

BandMatrix& BandMatrix::operator=(BandMatrix&& other) noexcept
{
    if (this == &other)
        return *this;
    // Frees this matrix's own block first. The source's data and bytes are cleared before its
    // Release, so that call resets its other fields without freeing the block now owned here.
    Release();
    m_data = other.m_data;
    m_bytes = other.m_bytes;
    m_mapped = other.m_mapped;
    m_n = other.m_n;
    m_halfBand = other.m_halfBand;
    m_count = other.m_count;
    m_layout = std::move(other.m_layout);
    m_tallOffset = std::move(other.m_tallOffset);
    m_tallOf = std::move(other.m_tallOf);
    other.m_data = nullptr;
    other.m_bytes = 0;
    other.Release();
    return *this;
}

BandMatrix::~BandMatrix()
{
    Release();
}

void BandMatrix::Allocate(int size, int halfBand)
{
    BandLayout layout;
    layout.size = size;
    layout.halfBand = halfBand;
    Allocate(layout);
}

void BandMatrix::Allocate(const BandLayout& layout)
{
    Release();
    const int n = layout.size, B = layout.halfBand;
    // The half-band includes the diagonal, so it must be at least 1; an invalid layout is reported
    // as bad_alloc.
    if (n < 0 || B < 1)
        throw std::bad_alloc();
    size_t count = size_t(n) * size_t(B);
    // Detects overflow of n * B: the division gives back B only when the product did not wrap.
    if (n != 0 && count / size_t(n) != size_t(B))
        throw std::bad_alloc();
    std::vector<size_t> offsets;
    offsets.reserve(layout.tall.size());
    int previous = -1;
    for (const TallColumn& t : layout.tall) {
        // Tall columns must rise strictly and lie below n, and first must fall in 0 .. column - B,
        // so each segment has at least one entry. Example: with B = 4, column 10 and first 2, the
        // segment holds rows 2..6 (5 values) and starts at the running count.
        if (t.column <= previous || t.column >= n || t.first < 0 || t.first > t.column - B)
            throw std::bad_alloc();
        previous = t.column;
        offsets.push_back(count);
        count += size_t(t.column - B - t.first + 1);
    }
    // Leaves room for the byte size and its rounding up to whole huge pages without overflowing
    // size_t.
    if (count > SIZE_MAX / sizeof(double) - kHugePage)
        throw std::bad_alloc();
    // At least one double even for n = 0, so that m_data is non-null and IsAllocated holds.
    size_t bytes = std::max<size_t>(count * sizeof(double), sizeof(double));
    void* p = nullptr;
    bool mapped = false;
    if (bytes >= kMapFrom) {
        bytes = (bytes + kHugePage - 1) / kHugePage * kHugePage;
        p = MapAligned(bytes);
        mapped = true;
    } else {
        p = std::calloc(bytes / sizeof(double) + 1, sizeof(double));
    }
    if (!p)
        throw std::bad_alloc();
    m_data = static_cast<double*>(p);
    m_bytes = bytes;
    m_mapped = mapped;
    m_n = n;
    m_halfBand = B;
    m_count = count;
    m_layout = layout;
    m_tallOffset = std::move(offsets);
    m_tallOf.clear();
    // m_tallOf is built only when there are tall columns; TallIndex reads an empty table as "no
    // tall column".
    if (!layout.tall.empty()) {
        m_tallOf.assign(size_t(n), -1);
        for (size_t q = 0; q < layout.tall.size(); ++q)
            m_tallOf[size_t(layout.tall[q].column)] = int(q);
    }
}

void BandMatrix::Release()
{
    if (m_data) {
        if (m_mapped)
            ::munmap(m_data, m_bytes);
        else
            std::free(m_data);
    }
    m_data = nullptr;
    m_bytes = 0;
    m_mapped = false;
    m_n = 0;
    m_halfBand = 1;
    m_count = 0;
    m_layout = BandLayout();
    m_tallOffset.clear();
    m_tallOf.clear();
}

void BandMatrix::Zero()
{
    if (m_data)
        std::memset(m_data, 0, m_count * sizeof(double));
}

ptrdiff_t BandMatrix::Offset(int i, int j) const
{
    if (i < 0 || j < 0 || i >= m_n || j >= m_n)
        return -1;
    // Only the upper triangle is stored, so (i, j) and (j, i) share one slot.
    if (i > j)
        std::swap(i, j);
    // Band entry at i * B + (j - i); example: with B = 3, (2, 4) lies at 6 + 2 = 8.
    if (j - i < m_halfBand)
        return ptrdiff_t(i) * m_halfBand + (j - i);
    // Beyond the band, only column j's own segment can hold the entry, from row first through
    // column - B.
    const int q = TallIndex(j);
    if (q < 0 || i < m_layout.tall[size_t(q)].first)
        return -1;
    return ptrdiff_t(m_tallOffset[size_t(q)]) + (i - m_layout.tall[size_t(q)].first);
}

double* BandMatrix::StiffnessAt(int i, int j)
{
    const ptrdiff_t at = Offset(i, j);
    if (at < 0) {
        m_scratch = 0.0;
        return &m_scratch;
    }
    return m_data + at;
}

double BandMatrix::Get(int i, int j) const
{
    const ptrdiff_t at = Offset(i, j);
    return at < 0 ? 0.0 : m_data[at];
}

void BandMatrix::AddSymmetric(const int* eq, int order, const double* K, double sign)
{
    for (int r = 0; r < order; ++r) {
        if (eq[r] < 0 || eq[r] >= m_n)
            continue;
        // Only pairs with r <= c are visited, and Offset swaps them into the upper triangle, so eq
        // may be in any order. Example: eq = {5, 5} with K[0][1] = k adds K[0][0] + K[1][1] + 2k
        // at (5, 5).
        for (int c = r; c < order; ++c) {
            if (eq[c] < 0 || eq[c] >= m_n)
                continue;
            const ptrdiff_t at = Offset(eq[r], eq[c]);
            if (at < 0)
                continue;
            // Two rows of K on one equation meet on its diagonal twice
            // (K[r][c] and K[c][r]).
            const double factor = (r != c && eq[r] == eq[c]) ? 2.0 : 1.0;
            m_data[at] += sign * factor * K[r * order + c];
        }
    }
}

void BandMatrix::MakeIdentity(int e)
{
    if (e < 0 || e >= m_n)
        return;
    // Clears row e to the right of the diagonal, stopping at the last column (min(B, n - e)), then
    // column e in the band rows above it.
    double* row = Row(e);
    row[0] = 1.0;
    std::fill(row + 1, row + std::min(m_halfBand, m_n - e), 0.0);
    for (int i = std::max(0, e - m_halfBand + 1); i < e; ++i)
        Row(i)[e - i] = 0.0;
    // Entries of row e in the segments of later tall columns.
    for (int q = 0; q < TallCount(); ++q)
        if (e >= TallFirst(q) && e <= TallLast(q))
            TallData(q)[e - TallFirst(q)] = 0.0;
    // When e is itself a tall column, its whole segment is column e above the band.
    const int own = TallIndex(e);
    if (own >= 0)
        std::fill(TallData(own), TallData(own) + (TallLast(own) - TallFirst(own) + 1), 0.0);
}

bool BandMatrix::HasOffDiagonal(int e) const
{
    if (e < 0 || e >= m_n)
        return false;
    // Checks the same four places that MakeIdentity clears: the row to the right, the band column
    // above, later tall segments, and e's own segment.
    const double* row = Row(e);
    for (int s = 1; s < m_halfBand && e + s < m_n; ++s)
        if (row[s] != 0.0)
            return true;
    for (int i = std::max(0, e - m_halfBand + 1); i < e; ++i)
        if (Row(i)[e - i] != 0.0)
            return true;
    for (int q = 0; q < TallCount(); ++q)
        if (e >= TallFirst(q) && e <= TallLast(q) && TallData(q)[e - TallFirst(q)] != 0.0)
            return true;
    const int own = TallIndex(e);
    if (own >= 0) {
        const double* seg = TallData(own);
        for (int i = 0; i <= TallLast(own) - TallFirst(own); ++i)
            if (seg[i] != 0.0)
                return true;
    }
    return false;
}
