// CNDisp: a forced displacement of a node in one basic load case. CMDisp: a
// record of the same layout that documents may hold; it is only read and
// written.
#pragma once

#include "framework/base/Object.h"
#include "framework/base/String.h"
#include "zuv_common/records/PlaneLayouts.h"
#include "zuv_common/text/CellText.h"

namespace zuv2 {

class ModelContext;

class CNDisp : public CObject, public PlaneNDispFields {
    DECLARE_SERIAL(CNDisp)
public:
    // The columns of the forced-displacement table (0 is the row number):
    // the node, the load number, then the displacements dx, dz and the
    // rotation.
    enum Column : int { kColNode = 1, kColLoadNo, kColDx, kColDz, kColRotation };

    CNDisp() = default;
    CNDisp(const CNDisp& other) : CObject(), PlaneNDispFields(other) {}
    CNDisp& operator=(const CNDisp& other) = default;

    void Serialize(CArchive& ar) override;

    // Report rows: the node number, the load number and the values as stored.
    CString GetReportText() const;
    CString GetReportHtml() const;

    CString GetCellText(int column) const;
    // The grid column of the first real value that is not finite (with the
    // value), 0 when every value is finite.
    int NonFiniteColumn(double& value) const;
    CellChange SetCellText(ModelContext& model, int column, const CString& text);
};

class CMDisp : public CObject, public PlaneNDispFields {
    DECLARE_SERIAL(CMDisp)
public:
    void Serialize(CArchive& ar) override;
};

} // namespace zuv2
