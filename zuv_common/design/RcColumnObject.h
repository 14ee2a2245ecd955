// What the RC column check objects of both programs share: the data each
// program's CRColumn gathers from its document (the design text, forces,
// faces and the RC beams and columns at the column's two ends), the check
// after the program's own CollectJointBeams, and the sheet column.
#pragma once

#include "framework/base/Geometry.h"
#include "zuv_common/design/DMemb.h"
#include "zuv_common/design/DesignSheet.h"
#include "zuv_common/design/RcColumnCheck.h"

class CDC;
class CGroupMembInfo;

class RcColumnObject : public CDMemb {
public:
    // The sums of the yield strengths of the RC beams at the top end (top:
    // 0 end i, 1 end j) for the two senses of rotation, at the top end's X
    // and Y check ends, and the largest depth of the beams at each check
    // end; the arrays come cleared.
    virtual void CollectJointBeams(int top, double (&sumMy)[2][4], double (&depth)[4]) const = 0;

    void CheckAndPrint(CDC& dc, CPoint& cursor, const CRect* clip);
    static void PrintRowLabels(CDC& dc, CPoint& cursor, const DesignSheetState& state);
    // The sheet's height in lines and its column width (every column alike).
    static constexpr int kSheetLines = kRcColumnSheetLines;
    static int GetSheetWidth(const DesignSheetState& state) { return RcColumnSheetWidth(state); }

    // The RC beams at end i and end j (X pair, Y pair; -1 none) and the other
    // RC column there (-1 none).
    int GetBeam(int end, int slot) const { return m_beams[end][slot]; }
    int GetColumn(int end) const { return m_columns[end]; }
    const RcColumnData& GetData() const { return m_data; }
    const RcColumnResult& GetResult() const { return m_result; }
    // Gathers the beams at the top, then checks.
    const RcColumnResult& Check();

protected:
    explicit RcColumnObject(const DesignSheetState& sheet) : m_sheet(sheet) {}
    // Marks in the check's data which beam slots and column slots hold a
    // member.
    void MarkJointMembers();
    // The blocks of end i and end j and the cover of the section's design
    // text.
    void ReadDesignText(const CString& text);
    // The nodes of a check group's ends, its floor-to-floor height and its
    // faces.
    void TakeGroupEnds(const CGroupMembInfo& g, int (&nodes)[2]);

    const DesignSheetState& m_sheet;
    int m_beams[2][4] = {{-1, -1, -1, -1}, {-1, -1, -1, -1}};
    int m_columns[2] = {-1, -1};
    RcColumnData m_data;
    RcColumnResult m_result;
};
