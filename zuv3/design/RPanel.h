// CRPanel: the check object of a reinforced-concrete beam-column joint on
// the RC joint sheet, built from the document and the run for one drawing
// pass at a node where an RC column meets RC beams: it sorts the beams into
// the column's X and Y directions, reads the columns' sections and the
// beams' end strengths (CRGrider) at the joint, and checks (the shared RC
// joint check) and draws its sheet column, X and Y side by side.
#pragma once

#include "framework/base/Geometry.h"
#include "zuv_common/design/DMemb.h"
#include "zuv_common/design/DesignRunState.h"
#include "zuv_common/design/RcJointCheck.h"

class CDC;
class CZUV3Doc;

class CRPanel : public CDMemb {
public:
    CRPanel(CZUV3Doc& doc, const DesignRunState& run, int node);

    // The columns (the lower first) and the beams X1, X2, Y1, Y2 (-1 none).
    int GetColumn(int k) const { return m_columns[k]; }
    int GetBeam(int slot) const { return m_beams[slot]; }

    void CheckAndPrint(CDC& dc, CPoint& cursor, const CRect* clip);
    static void PrintRowLabels(CDC& dc, CPoint& cursor, const DesignSheetState& state);

    const RcJointData& GetData() const { return m_data; }
    const RcJointResult& GetResult() const { return m_result; }
    // Reads the members at the joint, then checks.
    const RcJointResult& Check();

    static constexpr int kSheetLines = 46;
    // 36 characters.
    static int GetSheetWidth(const DesignSheetState& state) { return state.CellWidth(18 * 2); }

private:
    void Gather();

    CZUV3Doc& m_doc;
    const DesignRunState& m_run;
    int m_node;
    int m_columns[2] = {-1, -1};
    int m_beams[4] = {-1, -1, -1, -1};
    RcJointData m_data;
    RcJointResult m_result;
};
