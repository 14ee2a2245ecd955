// CRColumn: the check object of a reinforced-concrete column (or of the
// check group it stands for) on the RC column sheet, built from the document
// and the run for one drawing pass: it reads the column's design text at its
// four check ends, gathers the RC beams and columns at its two ends and the
// beams' yield strengths at its top (CollectJointBeams), and checks and
// draws its sheet column (the shared RC column check).
#pragma once

#include "framework/base/Geometry.h"
#include "zuv_common/design/DMemb.h"
#include "zuv_common/design/DesignRunState.h"
#include "zuv_common/design/RcColumnCheck.h"

class CDC;
class CZUV3Doc;

class CRColumn : public CDMemb {
public:
    CRColumn(CZUV3Doc& doc, const DesignRunState& run, int member);

    // The sums of the yield strengths of the RC beams at the top end (t: 0
    // end i, 1 end j) for the two senses of rotation, at the top end's X and
    // Y check ends, and the largest depth of the beams at each check end.
    void CollectJointBeams(int top, double (&sumMy)[2][4], double (&depth)[4]) const;

    void CheckAndPrint(CDC& dc, CPoint& cursor, const CRect* clip);
    static void PrintRowLabels(CDC& dc, CPoint& cursor, const DesignSheetState& state);

    // The RC beams at end i and end j (X pair, Y pair; -1 none) and the other
    // RC column there (-1 none).
    int GetBeam(int end, int slot) const { return m_beams[end][slot]; }
    int GetColumn(int end) const { return m_columns[end]; }
    const RcColumnData& GetData() const { return m_data; }
    const RcColumnResult& GetResult() const { return m_result; }
    // Gathers the beams at the top, then checks.
    const RcColumnResult& Check();

private:
    CZUV3Doc& m_doc;
    const DesignRunState& m_run;
    const CGroupMembInfo* m_group = nullptr;
    int m_nodes[2] = {-1, -1}; // the nodes of end i and end j
    int m_beams[2][4] = {{-1, -1, -1, -1}, {-1, -1, -1, -1}};
    int m_columns[2] = {-1, -1};
    RcColumnData m_data;
    RcColumnResult m_result;
};
