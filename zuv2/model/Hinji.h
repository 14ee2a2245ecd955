// CHinji: a restraint change of one member from a basic load number on:
// four factors that weaken its axial and shear stiffness and release or
// soften its bending restraint at each end.
#pragma once

#include "framework/base/Object.h"
#include "framework/base/String.h"
#include "zuv_common/records/PlaneLayouts.h"
#include "zuv_common/text/CellText.h"

namespace zuv2 {

class ModelContext;

class CHinji : public CObject, public PlaneHinjiFields {
    DECLARE_SERIAL(CHinji)
public:
    // The columns of the restraint-change table (0 is the row number): the
    // member, the load number, then the factors in order.
    enum Column : int { kColMember = 1, kColLoadNo, kColAxial, kColShear, kColEndI, kColEndJ };

    CHinji() = default;
    CHinji(const CHinji& other) : CObject(), PlaneHinjiFields(other) {}
    CHinji& operator=(const CHinji& other) = default;

    void Serialize(CArchive& ar) override;

    // A load number n of 1 or more applies to every basic load case from n
    // on; 0 to basic load case 0 only.
    bool AppliesTo(int loadCase) const { return loadNo >= 1 ? loadCase >= loadNo : loadCase == 0; }

    // Report rows: the member's ends and section, the load number ("～"
    // from it on) and each factor ("-" for 1, "0" for 0).
    CString GetReportText(ModelContext& model) const;
    CString GetReportHtml(ModelContext& model) const;

    CString GetCellText(ModelContext& model, int column) const;
    // The grid column of the first real value that is not finite (with the
    // value), 0 when every value is finite.
    int NonFiniteColumn(double& value) const;
    CellChange SetCellText(ModelContext& model, int column, const CString& text);
};

} // namespace zuv2
