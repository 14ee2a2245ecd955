// CSprg: a nodal spring of the plane frame (constants along X, along Z and
// about the rotation). CMSprg: a record of the same layout that documents
// may hold; it is only read and written.
#pragma once

#include "framework/base/Object.h"
#include "framework/base/String.h"
#include "zuv_common/records/PlaneLayouts.h"
#include "zuv_common/text/CellText.h"

namespace zuv2 {

class ModelContext;

class CSprg : public CObject, public PlaneSprgFields {
    DECLARE_SERIAL(CSprg)
public:
    CSprg() = default;
    CSprg(const CSprg& other) : CObject(), PlaneSprgFields(other) {}
    CSprg& operator=(const CSprg& other) = default;

    // After loading, marks its node's supported degrees of freedom (bits
    // 16-18 of the state; only set, never cleared).
    void Serialize(CArchive& ar) override;
    void MarkSupportedNode(ModelContext& model) const;

    // Report rows: the node number and the constants in the current units.
    CString GetReportText() const;
    CString GetReportHtml() const;

    CString GetCellText(int column) const;
    // The grid column of the first real value that is not finite (with the
    // value), 0 when every value is finite.
    int NonFiniteColumn(double& value) const;
    CellChange SetCellText(ModelContext& model, int column, const CString& text);
};

class CMSprg : public CObject, public PlaneSprgFields {
    DECLARE_SERIAL(CMSprg)
public:
    void Serialize(CArchive& ar) override;
};

// The node column of the spring and forced-displacement grids: the typed
// node number taken when it is in the table and differs.
CellChange SetNodeNumberCell(ModelContext& model, int32_t& node, const CString& text);

} // namespace zuv2
