// CSPost: the check object of a general steel member (section kind "その他",
// or the check group it stands for) on the general-member sheet: built from
// the document and the run for one drawing pass, it checks the member at its
// i end, centre and j end about both axes and draws its sheet column (the
// shared general steel member check).
#pragma once

#include "framework/base/Geometry.h"
#include "zuv_common/design/DMemb.h"
#include "zuv_common/design/DesignRunState.h"
#include "zuv_common/design/SteelPostCheck.h"

class CDC;
class CZUV3Doc;

class CSPost : public CDMemb {
public:
    CSPost(CZUV3Doc& doc, const DesignRunState& run, int member);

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

private:
    const DesignRunState& m_run;
    SteelPostData m_data;
    SteelPostResult m_result;
};
