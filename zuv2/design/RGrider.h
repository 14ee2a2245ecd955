// CRGrider: the check object of a reinforced-concrete beam of the plane
// frame (or of the check group it stands for) on the RC beam sheet, built
// from the document and the run for one drawing pass; the check and the
// sheet are the shared RC beam check (RcBeamCheckObject) with the plane
// program's rules. A member drawn from right to left, or downwards, has its
// moments negated, so that a positive moment still puts the top bars in
// tension.
#pragma once

#include "zuv_common/design/DesignRunState.h"
#include "zuv_common/design/DesignSheetKinds.h"
#include "zuv_common/design/RcBeamCheck.h"

namespace zuv2 {

class CZUV2Doc;

class CRGrider : public RcBeamCheckObject, public DesignSheetColumn {
public:
    // The check object of member (or of its check group). withForces: the
    // design window's column fetches the design forces; the RC column and
    // joint checks pass false and read the end strengths, widths and depths
    // alone. A member that is not an RC beam leaves the member index at -1
    // and nothing else filled.
    CRGrider(CZUV2Doc& doc, const DesignRunState& run, int member, bool withForces);

    int Width() const override { return GetSheetWidth(); }
    void CheckAndPrint(CDC& dc, CPoint& cursor, const CRect* clip) override
    {
        RcBeamCheckObject::CheckAndPrint(dc, cursor, clip);
    }
};

// The rules of the plane program's RC beam check: the D29 table by the
// main bars alone, the long-term rule freed only by a later governing
// short-term row, its warning first, the allowable moments with n = 15
// whatever the concrete.
RcBeamRules PlaneRcBeamRules();

// The RC beam kind of the plane design window's catalogue.
DesignSheetKindOf<CZUV2Doc> PlaneRcBeamSheetKind(UINT command, int lines);

} // namespace zuv2
