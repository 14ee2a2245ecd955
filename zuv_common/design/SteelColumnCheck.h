// The steel column check of both programs: the allowable-stress check of a
// column (or a check group of columns) at its four check ends, i end and j
// end about X (bending about the member's y axis: My, Qz, lkx) and about Y
// (Mz, Qy, lky), under the long-term row and every further design load row,
// with the width-thickness ranks of the two end sections; and its sheet
// column. Each program's CSColumn gathers the data from its document.
#pragma once

#include "framework/base/Geometry.h"
#include "framework/base/String.h"
#include "zuv_common/design/DMemb.h"
#include "zuv_common/design/DesignRunState.h"
#include "zuv_common/design/DesignSheet.h"
#include "zuv_common/design/SClmSet.h"
#include "zuv_common/design/Setting.h"
#include "zuv_common/design/SteelCheckSupport.h"

#include <string>

class CDC;

// What the check needs of a column.
struct SteelColumnData {
    static constexpr int kRows = DesignSheetState::kRows;
    // The i-end block (characters 0 to 118 of the design text) and the
    // j-end block (240 to 358).
    CString block[2];
    CSClmSet setting;
    // Warnings of the gathering (the design conditions' fallback).
    CString warnings;
    // Per row: i end N, Qy, Qz, T, My, Mz, then the j end (kN, kN·m; N
    // positive in compression).
    double forces[kRows][12] = {};
    double lk[2] = {0, 0};       // lkx, lky
    double lb[4] = {0, 0, 0, 0}; // X i, X j, Y i, Y j
    double storyHeight = 0;
    // DesignEndPosition of the i and j end.
    int endPosition[2] = {0, 0};
    // The per-floor factor of each seismic row (1 for other rows).
    double floorFactor[kRows] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
};

// Everything the check computes, per check end e (0 i X, 1 j X, 2 i Y, 3 j Y)
// and per row.
struct SteelColumnResult {
    static constexpr int kRows = DesignSheetState::kRows;
    SteelCheckSection section[2];
    std::wstring rankText[2];
    int rank = 0;
    bool tube[4] = {};
    double A[4] = {}, Ae[4] = {}, As[4] = {}, Z[4] = {}, i[4] = {}, afh[4] = {}, ib[4] = {};
    CString grade[4];
    double F[4] = {}, ftL[4] = {}, ftS[4] = {}, fcL[4] = {}, fcS[4] = {};
    double lb[4] = {}, lambdaB[4] = {}, fb1[4] = {}, fb2[4] = {}, fbL[4] = {}, fbS[4] = {};
    double lk[4] = {}, lambda[4] = {};
    // [row][end] tables.
    double N[kRows][4] = {}, Q[kRows][4] = {}, M[kRows][4] = {};
    double tubeFactor[kRows][4] = {};
    double floorFactor[kRows] = {};
    double sigma[kRows][4] = {}, sigmaB[kRows][4] = {}, tau[kRows][4] = {};
    double combined[kRows][4] = {}, equivalent[kRows][4] = {};
    int governing[4] = {1, 1, 1, 1};   // of the combined ratio
    int governingEq[4] = {1, 1, 1, 1}; // of the equivalent-stress ratio
    int failures[4] = {};
    CString warnings;
};

// Computes the check.
void CheckSteelColumn(const SteelColumnData& data, const DesignSheetState& state, SteelColumnResult& r);

// The sheet's geometry: four cells of nine characters, 50 lines.
inline constexpr int kSteelColumnSheetLines = 50;
int SteelColumnSheetWidth(const DesignSheetState& state);

// Draws the column of one member at the cursor (its check already made).
void DrawSteelColumnSheet(CDC& dc, CPoint& cursor, const CDMemb& head, const SteelColumnData& data,
                          const SteelColumnResult& r, const DesignSheetState& state);
// Draws the heading column at the cursor and moves it right past it.
void DrawSteelColumnRowLabels(CDC& dc, CPoint& cursor, const DesignSheetState& state);

// The check object of a steel column (or of the check group it stands for)
// as both programs' CSColumn are: the head and the data that its program's
// constructor gathers, the check and the sheet column drawn from them.
class SteelColumnObject : public CDMemb {
public:
    // Checks and draws the column at the cursor, which ends one column to
    // the right and one sheet lower; a column wholly outside the clip is
    // neither checked nor drawn, the cursor moving all the same.
    void CheckAndPrint(CDC& dc, CPoint& cursor, const CRect* clip);
    static void PrintRowLabels(CDC& dc, CPoint& cursor, const DesignSheetState& state);
    // The sheet's height in lines and its column width (every column alike).
    static constexpr int kSheetLines = 50;
    static int GetSheetWidth(const DesignSheetState& state) { return SteelColumnSheetWidth(state); }

    const SteelColumnData& GetData() const { return m_data; }
    // The check of the last CheckAndPrint that drew.
    const SteelColumnResult& GetResult() const { return m_result; }
    // The check alone, as the page count and the benchmarks make it.
    const SteelColumnResult& Check();

protected:
    explicit SteelColumnObject(const DesignRunState& run) : m_run(run) {}
    // The steel-column conditions of the member's number (number 0's with a
    // warning when it has none) and the end blocks of the design text.
    template <class Doc>
    void GatherConditions(Doc& doc, int settingNo, const CString& designText)
    {
        m_data.setting = ResolveDesignSetting<CSClmSet>(doc, CSetting::kSteelColumn, settingNo, m_data.warnings);
        m_data.block[0] = designText.Mid(0, 119);
        m_data.block[1] = designText.Mid(240, 119);
    }
    // The buckling lengths over the head's length, the unbraced lengths of
    // the run's bracing record of the member and the member's end marks.
    template <class Memb>
    void GatherMemberLengths(const Memb& memb, int member)
    {
        BucklingLengths(memb, m_length, m_data.lk);
        ColumnUnbracedLengths(m_run.BracingOf(member, m_length), m_length, m_data.lb);
        m_data.endPosition[0] = memb.GetEndPosition(0);
        m_data.endPosition[1] = memb.GetEndPosition(1);
    }

    const DesignRunState& m_run;
    SteelColumnData m_data;
    SteelColumnResult m_result;
};
