// The steel brace check of both programs: the axial force at the two ends
// of a brace (or a check group of braces) against the tension allowable on
// the tension area and the buckling allowable on the compression area,
// under the long-term row and every further design load row, with the brace
// rank (BA, BB, BC) and the width-thickness verdict of the section; and its
// sheet column. Each program's CSBrace gathers the data from its document.
#pragma once

#include "framework/base/Geometry.h"
#include "framework/base/String.h"
#include "zuv_common/design/DMemb.h"
#include "zuv_common/design/DesignRunState.h"
#include "zuv_common/design/DesignSheet.h"
#include "zuv_common/design/SBrcSet.h"
#include "zuv_common/design/SteelCheckSupport.h"

#include <string>

class CDC;

struct SteelBraceData {
    static constexpr int kRows = DesignSheetState::kRows;
    CString block; // the first block of the design text
    CSBrcSet setting;
    CString warnings;
    double forces[kRows][2] = {}; // N at the i and j end, compression positive
    double lkx = 0, lky = 0;
    bool tensionOnly = false;
    // The per-floor factor of each seismic row (1 for other rows).
    double floorFactor[kRows] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
};

struct SteelBraceResult {
    static constexpr int kRows = DesignSheetState::kRows;
    SteelCheckSection section;
    std::wstring rankText;
    int rank = 0;
    CString grade;
    double A = 0, Aec = 0, Aet = 0, ix = 0, iy = 0, iv = 0;
    double lambdaX = 0, lambdaY = 0;
    double F = 0, ftL = 0, ftS = 0, fcL = 0, fcS = 0;
    double phi[kRows] = {};
    double N[kRows][2] = {}, sigma[kRows][2] = {}, ratio[kRows][2] = {};
    int governing[2] = {1, 1};
    int failures[2] = {};
    CString warnings;
};

void CheckSteelBrace(const SteelBraceData& data, const DesignSheetState& state, SteelBraceResult& r);

inline constexpr int kSteelBraceSheetLines = 28;
int SteelBraceSheetWidth(const DesignSheetState& state);

void DrawSteelBraceSheet(CDC& dc, CPoint& cursor, const CDMemb& head, const SteelBraceData& data,
                         const SteelBraceResult& r, const DesignSheetState& state);
void DrawSteelBraceRowLabels(CDC& dc, CPoint& cursor, const DesignSheetState& state);

// The check object of a steel brace on the sheet, for both programs: each
// program's CSBrace derives from it and gathers the data from its document
// in its constructor; checking and drawing are this one's.
class SteelBraceObject : public CDMemb {
public:
    explicit SteelBraceObject(const DesignRunState& run) : m_run(run) {}

    void CheckAndPrint(CDC& dc, CPoint& cursor, const CRect* clip);
    static void PrintRowLabels(CDC& dc, CPoint& cursor, const DesignSheetState& state);
    static int GetSheetWidth(const DesignSheetState& state) { return SteelBraceSheetWidth(state); }
    static constexpr int kSheetLines = kSteelBraceSheetLines;

    const SteelBraceData& GetData() const { return m_data; }
    const SteelBraceResult& GetResult() const { return m_result; }
    const SteelBraceResult& Check();

protected:
    const DesignRunState& m_run;
    SteelBraceData m_data;
    SteelBraceResult m_result;
};
