// CSPanel: the check object of a steel beam-column joint on the column-to-
// beam strength ratio sheet, built from the document and the run for one
// drawing pass at a node where steel columns and beams meet: it gathers the
// columns (the lower first), the beams, the columns' axial forces and moment
// flags and the directions of every member against the first column, and
// checks (the shared steel joint check) and draws its sheet column.
#pragma once

#include "framework/base/Geometry.h"
#include "zuv_common/design/DMemb.h"
#include "zuv_common/design/DesignRunState.h"
#include "zuv_common/design/SteelJointCheck.h"

class CDC;
class CZUV3Doc;

class CSPanel : public CDMemb {
public:
    CSPanel(CZUV3Doc& doc, const DesignRunState& run, int node);

    // The columns (the lower first) and the beams in the order found (-1
    // none).
    int GetColumn(int k) const { return m_columns[k]; }
    int GetBeam(int k) const { return m_beams[k]; }

    static constexpr int kSheetLines = kSteelJointSheetLines;
    // 36 characters.
    static int GetSheetWidth(const DesignSheetState& state) { return SteelJointSheetWidth(state); }
    void CheckAndPrint(CDC& dc, CPoint& cursor, const CRect* clip);
    static void PrintRowLabels(CDC& dc, CPoint& cursor, const DesignSheetState& state);

    const SteelJointData& GetData() const { return m_data; }
    const SteelJointResult& GetResult() const { return m_result; }
    // Gathers the forces and sections at the joint, then checks.
    const SteelJointResult& Check();

private:
    void Gather();

    CZUV3Doc& m_doc;
    const DesignRunState& m_run;
    int m_node;
    int m_columns[2] = {-1, -1};
    int m_beams[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
    SteelJointData m_data;
    SteelJointResult m_result;
};
