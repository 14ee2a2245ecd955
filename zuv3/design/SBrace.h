// CSBrace: the check object of a steel brace (or of the check group it
// stands for) on the steel brace sheet: built from the document and the run
// for one drawing pass, it checks the axial force at both ends and draws
// its sheet column (the shared steel brace check).
#pragma once

#include "framework/base/Geometry.h"
#include "zuv_common/design/DMemb.h"
#include "zuv_common/design/DesignRunState.h"
#include "zuv_common/design/SteelBraceCheck.h"

class CDC;
class CZUV3Doc;

class CSBrace : public CDMemb {
public:
    // length: 0 for the member's (or its group's) own length; a positive
    // length stands for the whole brace, without texts and forces.
    CSBrace(CZUV3Doc& doc, const DesignRunState& run, int member, double length = 0.0);

    void CheckAndPrint(CDC& dc, CPoint& cursor, const CRect* clip);
    static void PrintRowLabels(CDC& dc, CPoint& cursor, const DesignSheetState& state);

    const SteelBraceData& GetData() const { return m_data; }
    const SteelBraceResult& GetResult() const { return m_result; }
    const SteelBraceResult& Check();

private:
    const DesignRunState& m_run;
    SteelBraceData m_data;
    SteelBraceResult m_result;
};
