// CDLenb: up to eight spacings of the lateral restraints of a member, in
// thousandths: a value below 1 is a ratio of the member length, otherwise a
// length in cm. A zero ends the list. One class for both programs.
#pragma once

#include "framework/base/Archive.h"
#include "framework/base/Object.h"
#include "framework/base/String.h"
#include "zuv_common/text/CellText.h"

#include <cstdint>


class CDLenb : public CObject {
    DECLARE_SERIAL(CDLenb)
public:
    static constexpr int kColumnCount = 8;

    CDLenb() = default;
    CDLenb(const CDLenb& other) : CObject() { *this = other; }
    CDLenb& operator=(const CDLenb& other);

    void Serialize(CArchive& ar) override;

    int GetCellText(int column, CString& text) const;
    CellChange SetCellText(int column, const CString& text);

    // The number of leading non-zero spacings among Lb1..Lb8.
    int CountSpacings() const;
    // Where the last restraint point of the second (z) list may lie: strictly
    // inside the member, or also at its end (the plane program's rule).
    enum class SecondListEnd { Inside, MayReachEnd };
    // Splits a member of length L (cm) into restraint segments for the member
    // kind (0 column, 1 beam, 2 brace, 3 other) and the member's signed
    // reference (> 0 from the i end, < 0 from the j end). y holds up to 8,
    // z up to 4 spacings, listed from the i end. False (no segments) when
    // L <= 0, a spacing is not positive or the points reach L (the z points
    // may reach it with SecondListEnd::MayReachEnd).
    bool GetSegments(double* y, double* z, int& ny, int& nz, int kind, int reference, double length,
                     SecondListEnd secondEnd = SecondListEnd::Inside) const;

    int32_t m_nLb[8] = {0, 0, 0, 0, 0, 0, 0, 0};
};
