// CDStrs: the forces a member receives from the direction perpendicular to
// the plane frame, entered by hand for one basic load case (the plane
// analysis cannot give them): shear and moment at both ends and the moment
// at the centre. Only the member design checks use them.
#pragma once

#include "framework/base/Object.h"
#include "framework/base/String.h"
#include "zuv_common/text/CellText.h"

#include <cstdint>

namespace zuv2 {

class ModelContext;

class CDStrs : public CObject {
    DECLARE_SERIAL(CDStrs)
public:
    // The columns of the table (0 is the row number).
    enum Column : int { kColMember = 1, kColLoadNo, kColQyi, kColMzi, kColQyj, kColMzj, kColMzc };

    CDStrs() = default;
    CDStrs(const CDStrs& other) : CObject(), member(other.member), loadNo(other.loadNo)
    {
        CopyValues(other);
    }
    CDStrs& operator=(const CDStrs& other)
    {
        if (this != &other) {
            member = other.member;
            loadNo = other.loadNo;
            CopyValues(other);
        }
        return *this;
    }
    bool operator==(const CDStrs& other) const;

    void Serialize(CArchive& ar) override;

    // The member's ends exchanged: the end values change places and the end
    // moments their sign.
    void ExchangeEnds();

    CString GetCellText(ModelContext& model, int column) const;
    // The grid column of the first real value that is not finite (with the
    // value), 0 when every value is finite.
    int NonFiniteColumn(double& value) const;
    // A change never touches the analysis results (ResultsKept).
    CellChange SetCellText(ModelContext& model, int column, const CString& text);

    int32_t member = 0;
    int32_t loadNo = 0;
    // Qyi (kN), Mzi (kN cm), Qyj (kN), Mzj (kN cm), Mzc (kN cm).
    double qyi = 0, mzi = 0, qyj = 0, mzj = 0, mzc = 0;

private:
    void CopyValues(const CDStrs& other)
    {
        qyi = other.qyi;
        mzi = other.mzi;
        qyj = other.qyj;
        mzj = other.mzj;
        mzc = other.mzc;
    }
};

// The first record of the member and basic load number, or null.
CDStrs* FindDStrs(ModelContext& model, int member, int loadNo);

} // namespace zuv2
