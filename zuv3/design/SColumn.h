// CSColumn: the check object of a steel column (or of the check group it
// stands for) on the steel column sheet: built from the document and the
// run for one drawing pass, it checks the column and draws its sheet column
// (the shared steel column check).
#pragma once

#include "framework/base/Geometry.h"
#include "zuv_common/design/DMemb.h"
#include "zuv_common/design/DesignRunState.h"
#include "zuv_common/design/SteelColumnCheck.h"

class CDC;
class CZUV3Doc;

class CSColumn : public CDMemb {
public:
    CSColumn(CZUV3Doc& doc, const DesignRunState& run, int member);

    // Checks and draws the column at the cursor, which ends one column to
    // the right and one sheet lower; a column wholly outside the clip is
    // neither checked nor drawn, the cursor moving all the same.
    void CheckAndPrint(CDC& dc, CPoint& cursor, const CRect* clip);
    static void PrintRowLabels(CDC& dc, CPoint& cursor, const DesignSheetState& state);

    const SteelColumnData& GetData() const { return m_data; }
    // The check of the last CheckAndPrint that drew.
    const SteelColumnResult& GetResult() const { return m_result; }
    // The check alone, as the page count and the benchmarks make it.
    const SteelColumnResult& Check();

private:
    const DesignRunState& m_run;
    SteelColumnData m_data;
    SteelColumnResult m_result;
};
