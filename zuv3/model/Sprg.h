// CSprg: an elastic support at one node: three translational (kN/cm) and
// three rotational (kN cm/rad) spring constants in global axes.
#pragma once

#include "framework/base/Archive.h"
#include "framework/base/Object.h"
#include "framework/base/String.h"
#include "zuv_common/text/CellText.h"

#include <cstdint>

class CStdioFile;
class ModelContext;

class CSprg : public CObject {
    DECLARE_SERIAL(CSprg)
public:
    // The columns of the spring table (0 is the row number): the node, then
    // the constants of m_dSpringConstant in order.
    enum Column : int { kColNode = 1, kColKx, kColKy, kColKz, kColKrx, kColKry, kColKrz };

    static constexpr int kColumnCount = 7;

    CSprg() = default;
    CSprg(const CSprg& other) : CObject() { *this = other; }
    CSprg& operator=(const CSprg& other);

    // Loading also marks the supported directions on the node.
    void Serialize(CArchive& ar) override;
    void ReadPlaneRecord(CArchive& ar);

    int GetCellText(int column, CString& text) const;
    // The grid column of the first real value that is not finite (with the
    // value), 0 when every value is finite.
    int NonFiniteColumn(double& value) const;
    CellChange SetCellText(const ModelContext& model, int column, const CString& text);

    CString GetReportText() const;
    CString GetReportHtml() const;
    void WriteReportText(CStdioFile& file) const;
    void WriteReportHtml(CStdioFile& file) const;

    int32_t m_nNode = 0;
    // KX, KY, KZ (kN/cm); KRX, KRY, KRZ (kN cm/rad).
    double m_dSpringConstant[6] = {0, 0, 0, 0, 0, 0};
    int32_t m_nReserved = 0;

private:
    // The constant in display units.
    double Shown(int k) const;
};
