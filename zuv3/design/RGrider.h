// CRGrider: the check object of a reinforced-concrete beam (or of the check
// group it stands for) on the RC beam sheet, built from the document and the
// run for one drawing pass: it reads the beam's design text at five
// positions and checks and draws its sheet column (the shared RC beam
// check). The RC column and joint checks build one without design forces
// for the yield strengths, widths and depths at the beam's ends.
#pragma once

#include "framework/base/Geometry.h"
#include "zuv_common/design/DMemb.h"
#include "zuv_common/design/DesignRunState.h"
#include "zuv_common/design/RcBeamCheck.h"

class CDC;
class CZUV3Doc;

class CRGrider : public CDMemb {
public:
    // A member that is not an RC beam leaves the member index at -1 and
    // nothing else filled.
    CRGrider(CZUV3Doc& doc, const DesignRunState& run, int member, bool withForces = true);

    // The intermediate positions' distances from their ends (cm); 0 is not
    // shown.
    double GetPosition(int side) const { return m_data.geometry.position[side]; }
    // 27 characters and nine for each intermediate position shown.
    int GetSheetWidth() const { return RcBeamSheetWidth(m_data.geometry, m_run.sheet); }
    // The yield strengths, widths, depths and bar depths of the two ends.
    RcBeamEndStrength GetEndStrength() const;
    // The face positions about y at the two ends (cm).
    double GetFace(int end) const { return m_data.geometry.face[end]; }

    void CheckAndPrint(CDC& dc, CPoint& cursor, const CRect* clip);
    static void PrintRowLabels(CDC& dc, CPoint& cursor, const DesignSheetState& state);

    const RcBeamData& GetData() const { return m_data; }
    const RcBeamResult& GetResult() const { return m_result; }
    const RcBeamResult& Check();

private:
    const DesignRunState& m_run;
    RcBeamData m_data;
    RcBeamResult m_result;
};
