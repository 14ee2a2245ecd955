// CSGrider: the check object of a steel beam of the plane frame (or of the
// check group it stands for) on the steel beam sheet: built from the
// document and the run for one drawing pass, it checks the beam at its
// positions (i end, haunches, splices, centre, j end) and draws its sheet
// column with the shared steel beam check. A single beam drawn from right to
// left, or a vertical one drawn downwards, has its moments turned; its
// positions keep their order.
#pragma once

#include "zuv_common/design/DesignSheetKinds.h"
#include "zuv_common/design/SteelBeamCheck.h"

namespace zuv2 {

class CZUV2Doc;

class CSGrider : public SteelBeamCheckObject, public DesignSheetColumn {
public:
    // Without forces only what the sheet's width needs is gathered (the
    // haunch and splice positions).
    CSGrider(CZUV2Doc& doc, const DesignRunState& run, int member, bool withForces = true);

    int Width() const override { return GetSheetWidth(); }
    void CheckAndPrint(CDC& dc, CPoint& cursor, const CRect* clip) override
    {
        SteelBeamCheckObject::CheckAndPrint(dc, cursor, clip);
    }

    // The sheet kind's entry of the design window.
    static DesignSheetKindOf<CZUV2Doc> SheetKind(UINT command, int lines);
};

} // namespace zuv2
