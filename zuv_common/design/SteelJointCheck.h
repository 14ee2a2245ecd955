// The steel beam-column joint check of both programs: the ratio of the
// columns' full plastic moments, reduced for the axial force of each
// short-term row by the rule of square hollow columns, to the beams' full
// plastic moments, in the two directions of the first column (X: moment
// vectors along its local y axis, Y: along its local z axis); the row with
// the smallest ratio governs, and a joint between two box columns is warned
// below 1.5. With the long-term row alone there is no short-term row and
// so no ratio. Each program's CSPanel gathers the data from its document.
#pragma once

#include "framework/base/Geometry.h"
#include "framework/base/String.h"
#include "zuv_common/design/DMemb.h"
#include "zuv_common/design/DesignRunState.h"
#include "zuv_common/design/DesignSheet.h"

class CDC;

namespace steelwarn {
inline constexpr const wchar_t* kJointRatio = L"柱梁耐力比が1.5未満です。\n\r";
}

// The area (cm²), the plastic moduli about the section's x and y axes (cm³)
// and the grade of a design-text block, read without deductions; the moduli
// exchanged for a catalogue shape marked "弱軸". False, with zeros, when the
// section cannot be read: warnings then says why.
bool GetSteelPlasticModulus(const CString& block, double& A, double& Zpx, double& Zpy, CString& grade,
                            CString& warnings);

// A column at the joint: the lower one first.
struct SteelJointColumn {
    static constexpr int kRows = DesignSheetState::kRows;
    bool present = false;
    // The block of the design text at the joint end.
    CString block;
    // The axial force at the joint per row (kN, compression positive).
    double axial[kRows] = {};
    // Moment flags X and Y: the column is a box and bends in that direction
    // at the joint in some row.
    bool flag[2] = {false, false};
    // |cos| between the first column's y (row 0) and z (row 1) axis and this
    // column's y (column 0) and z (column 1) axis.
    double cosine[2][2] = {{1, 0}, {0, 1}};
};

// A beam framing into the joint (not pinned there).
struct SteelJointBeam {
    bool present = false;
    CString block;
    // |cos| between the beam's y axis and the first column's y and z axes.
    double share[2] = {1, 0};
};

struct SteelJointData {
    SteelJointColumn column[2];
    SteelJointBeam beam[8];
};

struct SteelJointResult {
    static constexpr int kRows = DesignSheetState::kRows;
    // Per column.
    double A[2] = {}, Fyc[2] = {}, NL[2] = {};
    double Zpc[2][2] = {}; // [direction][column], 0 without the flag
    // Per row and column; [row][direction][column] for Mpc.
    double NSd[kRows][2] = {}, nd[kRows][2] = {}, nu[kRows][2] = {};
    double Mpc[kRows][2][2] = {};
    // Per beam.
    double Zpb[8] = {}, Fyb[8] = {}, Mpb[8] = {}, Mpbx[8] = {}, Mpby[8] = {};
    double sumMpb[2] = {};
    // [row][direction] for the short-term rows.
    double ratio[kRows][2] = {};
    // The governing row of each direction (1 when none is).
    int governing[2] = {1, 1};
    // False with the long-term row alone: no ratio.
    bool hasRatio = false;
    CString warnings;
};

void CheckSteelJoint(const SteelJointData& data, const DesignSheetState& state, SteelJointResult& r);

// The sheet's geometry: 36 characters, 35 lines.
inline constexpr int kSteelJointSheetLines = 35;
int SteelJointSheetWidth(const DesignSheetState& state);

// Draws the joint's column at the cursor (its check already made); label:
// the joint's position text.
void DrawSteelJointSheet(CDC& dc, CPoint& cursor, const CString& label, const SteelJointData& data,
                         const SteelJointResult& r, const DesignSheetState& state);
void DrawSteelJointRowLabels(CDC& dc, CPoint& cursor, const DesignSheetState& state);

// The check object of a steel joint on the sheet, for both programs: each
// program's CSPanel derives from it, finds the joint's columns and beams
// at construction and gathers their sections and forces in Gather, when
// the column is checked; checking and drawing are this one's.
class SteelJointObject : public CDMemb {
public:
    SteelJointObject(const DesignRunState& run, int node) : m_run(run), m_node(node) {}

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

protected:
    virtual void Gather() = 0;
    // The label: the node's position text, with "  柱頭/柱脚" when the joint
    // has one column only (the columns already found).
    void SetJointLabel(const CString& nodePosition);

    const DesignRunState& m_run;
    int m_node;
    int m_columns[2] = {-1, -1};
    int m_beams[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
    SteelJointData m_data;
    SteelJointResult m_result;
};
