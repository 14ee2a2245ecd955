#include "zuv_common/records/DLenb.h"

#include "framework/base/Util.h"
#include "zuv_common/text/CellText.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_SERIAL(CDLenb, CObject, VERSIONABLE_SCHEMA | 2)

CDLenb& CDLenb::operator=(const CDLenb& other)
{
    if (this != &other)
        std::copy(std::begin(other.m_nLb), std::end(other.m_nLb), m_nLb);
    return *this;
}

void CDLenb::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        for (int32_t v : m_nLb)
            ar << v;
        return;
    }
    // Records of schema 1 held hundredths.
    const unsigned schema = ar.GetObjectSchema();
    for (int32_t& v : m_nLb) {
        ar >> v;
        if (schema == 1)
            v = static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(v) * 10, INT32_MIN, INT32_MAX));
    }
}

int CDLenb::GetCellText(int column, CString& text) const
{
    if (column >= 1 && column <= 8)
        text.Format(L"%g", m_nLb[column - 1] / 1000.0);
    else
        text.Empty();
    return FinishCellText(text);
}

CellChange CDLenb::SetCellText(int column, const CString& text)
{
    if (column < 1 || column > 8)
        return CellChange::Unchanged;
    const int32_t v = RoundToInt(std::fabs(ToDouble(text)) * 1000.0);
    if (v == m_nLb[column - 1])
        return CellChange::Unchanged;
    m_nLb[column - 1] = v;
    return CellChange::CloseDesignWindow;
}

int CDLenb::CountSpacings() const
{
    int n = 0;
    while (n < 8 && m_nLb[n] != 0)
        ++n;
    return n;
}

namespace {
// Leading non-zero values among count values from first.
int CountLeading(const int32_t* lb, int count)
{
    int n = 0;
    while (n < count && lb[n] != 0)
        ++n;
    return n;
}

// Lays out n spacings of lb (Lb1 first) into out, listed from the i end.
// From the j end the first piece is what remains before the last spacing.
// The running sum stays below L, or reaches at most L with mayReachEnd.
bool LayOut(const int32_t* lb, int n, int reference, double L, double* out, bool mayReachEnd)
{
    auto f = [L](int32_t s) {
        const double v = s / 1000.0;
        return v < 1.0 ? v * L : v;
    };
    if (reference > 0) {
        for (int k = 0; k < n; ++k)
            out[k] = f(lb[k]);
    } else if (n > 0) {
        double sum = 0;
        for (int k = 0; k < n; ++k)
            sum += f(lb[k]);
        out[0] = L - sum;
        for (int k = 1; k < n; ++k)
            out[k] = f(lb[n - k]);
    }
    double running = 0;
    for (int k = 0; k < n; ++k) {
        running += out[k];
        if (!(out[k] > 0.0) || !(mayReachEnd ? running <= L : running < L))
            return false;
    }
    return true;
}
} // namespace

bool CDLenb::GetSegments(double* y, double* z, int& ny, int& nz, int kind, int reference, double length,
                         SecondListEnd secondEnd) const
{
    ny = nz = 0;
    if (!(length > 0.0))
        return false;
    if (reference == 0 || kind == 2)
        return true;
    int cy = 0, cz = 0;
    if (kind == 1) {
        cy = CountSpacings();
    } else {
        cy = CountLeading(m_nLb, 4);
        cz = CountLeading(m_nLb + 4, 4);
    }
    if (!LayOut(m_nLb, cy, reference, length, y, false) ||
        !LayOut(m_nLb + 4, cz, reference, length, z, secondEnd == SecondListEnd::MayReachEnd))
        return false;
    ny = cy;
    nz = cz;
    return true;
}
