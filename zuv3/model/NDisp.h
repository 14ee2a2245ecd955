// CNDisp: a forced displacement of one node in one basic load case: three
// translations (cm) and three rotations (rad) in global axes.
#pragma once

#include "framework/base/Archive.h"
#include "framework/base/Object.h"
#include "framework/base/String.h"
#include "zuv_common/text/CellText.h"

#include <cstdint>

class CStdioFile;
class ModelContext;

class CNDisp : public CObject {
    DECLARE_SERIAL(CNDisp)
public:
    // The columns of the forced-displacement table (0 is the row number):
    // the node, the load case, then the displacements dx, dy, dz and the
    // rotations rx, ry, rz.
    enum Column : int { kColNode = 1, kColLoadNo, kColDx, kColDy, kColDz, kColRx, kColRy, kColRz };

    static constexpr int kColumnCount = 8;

    CNDisp() = default;
    CNDisp(const CNDisp& other) : CObject() { *this = other; }
    CNDisp& operator=(const CNDisp& other);

    void Serialize(CArchive& ar) override;
    void ReadPlaneRecord(CArchive& ar);

    int GetCellText(int column, CString& text) const;
    // The grid column of the first real value that is not finite (with the
    // value), 0 when every value is finite.
    int NonFiniteColumn(double& value) const;
    CellChange SetCellText(ModelContext& model, int column, const CString& text);

    CString GetReportText() const;
    CString GetReportHtml() const;
    void WriteReportText(CStdioFile& file) const;
    void WriteReportHtml(CStdioFile& file) const;

    int32_t m_nNode = 0;
    int32_t m_nLoadNo = 0; // basic load case, from 0
    // dX, dY, dZ (cm); rotations about X, Y, Z (rad).
    double m_dDisplacement[6] = {0, 0, 0, 0, 0, 0};
};


