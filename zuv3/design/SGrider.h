// CSGrider: the check object of a steel beam (or of the check group it
// stands for) on the steel beam sheet: built from the document and the run
// for one drawing pass, it checks the beam at its positions and draws its
// sheet column (the shared steel beam check).
#pragma once

#include "framework/base/Geometry.h"
#include "zuv_common/design/DMemb.h"
#include "zuv_common/design/DesignRunState.h"
#include "zuv_common/design/SteelBeamCheck.h"

class CDC;
class CZUV3Doc;

class CSGrider : public CDMemb {
public:
    // Without forces only what the sheet's width needs is gathered (the
    // haunch and splice positions): the window's page count and the columns
    // it does not draw.
    CSGrider(CZUV3Doc& doc, const DesignRunState& run, int member, bool withForces = true);

    // The width of the beam's sheet column: 27 characters and nine for each
    // haunch or splice position shown.
    int GetSheetWidth() const { return SteelBeamSheetWidth(m_data, m_run.sheet); }
    void CheckAndPrint(CDC& dc, CPoint& cursor, const CRect* clip);
    static void PrintRowLabels(CDC& dc, CPoint& cursor, const DesignSheetState& state);

    const SteelBeamData& GetData() const { return m_data; }
    const SteelBeamResult& GetResult() const { return m_result; }
    const SteelBeamResult& Check();

private:
    const DesignRunState& m_run;
    SteelBeamData m_data;
    SteelBeamResult m_result;
};
