// CSGrider: the check object of a steel beam of the plane frame (or of the
// check group it stands for) on the steel beam sheet: built from the
// document and the run for one drawing pass, it checks the beam at its
// positions (i end, haunches, splices, centre, j end) and draws its sheet
// column with the shared steel beam check. A single beam drawn from right to
// left, or a vertical one drawn downwards, has its moments turned; its
// positions keep their order.
#pragma once

#include "framework/base/Geometry.h"
#include "zuv_common/design/DMemb.h"
#include "zuv_common/design/DesignRunState.h"
#include "zuv_common/design/DesignSheetKinds.h"
#include "zuv_common/design/SteelBeamCheck.h"

class CDC;

namespace zuv2 {

class CZUV2Doc;

class CSGrider : public CDMemb, public DesignSheetColumn {
public:
    // Without forces only what the sheet's width needs is gathered (the
    // haunch and splice positions).
    CSGrider(CZUV2Doc& doc, const DesignRunState& run, int member, bool withForces = true);

    // The width of the beam's sheet column: 27 characters and nine for each
    // haunch or splice position shown.
    int GetSheetWidth() const { return SteelBeamSheetWidth(m_data, m_run.sheet); }
    int Width() const override { return GetSheetWidth(); }
    void CheckAndPrint(CDC& dc, CPoint& cursor, const CRect* clip) override;
    static void PrintRowLabels(CDC& dc, CPoint& cursor, const DesignSheetState& state);

    const SteelBeamData& GetData() const { return m_data; }
    const SteelBeamResult& GetResult() const { return m_result; }
    const SteelBeamResult& Check();

    // The sheet kind's entry of the design window.
    static DesignSheetKindOf<CZUV2Doc> SheetKind(UINT command, int lines);

private:
    const DesignRunState& m_run;
    SteelBeamData m_data;
    SteelBeamResult m_result;
};

} // namespace zuv2
