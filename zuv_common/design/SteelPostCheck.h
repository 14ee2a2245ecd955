// The general steel member check of both programs: the allowable-stress
// check of a steel member of the section kind "その他" (or of a check group
// of them) at its i end, centre and j end, each with its own section of the
// design text, about both section axes: axial force with biaxial bending,
// shear, lateral buckling, the width-thickness ranks and the mid-span
// deflections; and its sheet column. The sheet's x direction is bending
// about the member's local y axis (the section's strong axis: My, Qz), its
// y direction bending about the local z axis (Mz, Qy). Each program's
// CSPost gathers the data from its document.
#pragma once

#include "framework/base/Geometry.h"
#include "framework/base/String.h"
#include "zuv_common/design/DMemb.h"
#include "zuv_common/design/DesignRunState.h"
#include "zuv_common/design/DesignSheet.h"
#include "zuv_common/design/SGrdSet.h"
#include "zuv_common/design/Setting.h"
#include "zuv_common/records/SectBase.h"
#include "zuv_common/design/SteelCheckSupport.h"

#include <string>

class CDC;

// What the check needs of a general member.
struct SteelPostData {
    static constexpr int kRows = DesignSheetState::kRows;
    // The i-end, centre and j-end blocks of the design text.
    CString block[3];
    // The steel-beam conditions: the end data of the two end sections.
    CSGrdSet setting;
    // Warnings of the gathering (the design conditions' fallback).
    CString warnings;
    // Per row and position (i end, centre, j end): N, Qy, Qz, T, My, Mz in
    // member axes (kN, kN·m; N positive in compression). Row 0 is the
    // long-term row, each further row what its case adds to it.
    double forces[kRows][3][6] = {};
    // Buckling lengths about the local y and z axes (cm).
    double lk[2] = {0, 0};
    // Unbraced lengths at the i end, centre and j end for bracing in the
    // member's y direction (the x direction's lateral buckling), then in its
    // z direction.
    double lb[2][3] = {};
};

// Everything the check computes. Cases: 0 to 2 the x direction of the i-end,
// centre and j-end section, 3 to 5 their y direction.
struct SteelPostResult {
    static constexpr int kRows = DesignSheetState::kRows;
    SteelCheckSection section[3];
    std::wstring rankText[3];
    int rank = 0;
    CString grade[3];
    double A[3] = {};
    double As[6] = {}, Z[6] = {}, radius[6] = {}, afh[6] = {}, ib[6] = {};
    double Ix = 0, Iy = 0; // centre section
    double lkx = 0, lky = 0;
    // Per section: the slenderness and the buckling length that gave it.
    double lambda[3] = {}, lk[3] = {};
    double F[3] = {}, ftL[3] = {}, ftS[3] = {}, fcL[3] = {}, fcS[3] = {}, fsL[3] = {}, fsS[3] = {};
    double lb[6] = {}, lambdaB[6] = {}, fb1[6] = {}, fb2[6] = {}, fbL[6] = {}, fbS[6] = {};
    // [row][section] axial force, [row][case] moment and shear: row 0
    // long-term, row c the short-term sum of row 0 and row c.
    double N[kRows][3] = {};
    double M[kRows][6] = {}, Q[kRows][6] = {};
    double sigma[kRows][3] = {};
    double sigmaB[kRows][6] = {}, tau[kRows][6] = {};
    double axialRatio[kRows][6] = {}, bendingRatio[kRows][6] = {}, combinedRatio[kRows][6] = {};
    // [row][section]: |axial x| + |bending x| + |bending y|, and the larger
    // of the two combined-stress ratios.
    double interaction[kRows][3] = {}, combined[kRows][3] = {};
    // The governing short-term row of each section: of the interaction (the
    // axial, moment and normal-stress rows), of the combined value (shear).
    int governing[3] = {1, 1, 1};
    int governingQ[3] = {1, 1, 1};
    int failures[3] = {};
    // Mid-span deflection shown (-δ, cm) and the ratio shown (-L/δ, 9999
    // beyond 10000): [0] from My with Ix, [1] from Mz with Iy.
    double deflection[2] = {0, 0};
    double deflectionRatio[2] = {0, 0};
    CString warnings;
};

// Computes the check of a member of length L (cm).
void CheckSteelPost(const SteelPostData& data, double length, const DesignSheetState& state, SteelPostResult& r);

// The sheet's geometry: three cells of nine characters, 68 lines.
inline constexpr int kSteelPostSheetLines = 68;
int SteelPostSheetWidth(const DesignSheetState& state);

// Draws the column of one member at the cursor (its check already made).
void DrawSteelPostSheet(CDC& dc, CPoint& cursor, const CDMemb& head, const SteelPostData& data,
                        const SteelPostResult& r, const DesignSheetState& state);
// Draws the heading column at the cursor and moves it right past it.
void DrawSteelPostRowLabels(CDC& dc, CPoint& cursor, const DesignSheetState& state);

// The check object of a general steel member (or of the check group it
// stands for) as both programs' CSPost are: the head and the data that its
// program's constructor gathers, the check and the sheet column drawn from
// them.
class SteelPostObject : public CDMemb {
public:
    static constexpr int kSheetLines = kSteelPostSheetLines;
    // 27 characters.
    static int GetSheetWidth(const DesignSheetState& state) { return SteelPostSheetWidth(state); }
    // Checks and draws the member at the cursor, which ends one column to
    // the right and one sheet lower; a column wholly outside the clip is
    // neither checked nor drawn, the cursor moving all the same.
    void CheckAndPrint(CDC& dc, CPoint& cursor, const CRect* clip);
    static void PrintRowLabels(CDC& dc, CPoint& cursor, const DesignSheetState& state);

    const SteelPostData& GetData() const { return m_data; }
    const SteelPostResult& GetResult() const { return m_result; }
    const SteelPostResult& Check();

protected:
    explicit SteelPostObject(const DesignRunState& run) : m_run(run) {}
    // The steel-beam conditions of the member's number (number 0's with a
    // warning when it has none) and the three blocks of the design text.
    template <class Doc>
    void GatherConditions(Doc& doc, int settingNo, const CString& designText)
    {
        m_data.setting = ResolveDesignSetting<CSGrdSet>(doc, CSetting::kSteelBeam, settingNo, m_data.warnings);
        for (int b = 0; b < 3; ++b)
            m_data.block[b] = designText.Mid(CSectBase::kDesignBlockLength * b, CSectBase::kDesignBlockLength);
    }
    // The buckling lengths over the head's length and the unbraced lengths
    // of the run's bracing record of the member.
    template <class Memb>
    void GatherMemberLengths(const Memb& memb, int member)
    {
        BucklingLengths(memb, m_length, m_data.lk);
        PostUnbracedLengths(m_run.BracingOf(member, m_length), m_length, m_data.lb);
    }

    const DesignRunState& m_run;
    SteelPostData m_data;
    SteelPostResult m_result;
};
