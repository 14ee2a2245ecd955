// CNLoad: a nodal load: three forces and three moments in global axes on one
// node in one basic load case.
#pragma once

#include "framework/base/Archive.h"
#include "framework/base/Object.h"
#include "framework/base/String.h"
#include "zuv_common/text/CellText.h"

#include <cstdint>

class CStdioFile;
class ModelContext;

class CNLoad : public CObject {
    DECLARE_SERIAL(CNLoad)
public:
    // The columns of the nodal-load table (0 is the row number): the six
    // components follow m_dLoad in order.
    enum Column : int { kColNode = 1, kColLoadCase, kColPx, kColPy, kColPz, kColMx, kColMy, kColMz, kColFactor, kColName };

    static constexpr int kNameLength = 10;

    CNLoad() = default;
    CNLoad(const CNLoad& other) : CObject() { *this = other; }
    // Copies node, load case, the six components, the factor and the name.
    CNLoad& operator=(const CNLoad& other);

    CString GetName() const { return m_strName; }

    void Serialize(CArchive& ar) override;
    void ReadPlaneRecord(CArchive& ar);

    // Grid columns 1..10 (an unknown column shows nothing).
    int GetCellText(int column, CString& text) const;
    // The grid column of the first real value that is not finite (with the
    // value), 0 when every value is finite.
    int NonFiniteColumn(double& value) const;
    // 0 nothing changed or refused, 1 changed with results invalidated, 2
    // changed with results kept.
    CellChange SetCellText(ModelContext& model, int column, const CString& text);

    CString GetReportText() const;
    CString GetReportHtml() const;
    void WriteReportText(CStdioFile& file) const;
    void WriteReportHtml(CStdioFile& file) const;

    // Stored fields
    CString m_strName;
    int32_t m_nNode = 0;
    int32_t m_nLoadCase = 0;
    // Px, Py, Pz (kN) and Mx, My, Mz (kN cm) in global axes.
    double m_dLoad[6] = {0, 0, 0, 0, 0, 0};
    double m_dFactor = 1.0; // edited and stored; the load vector takes the components as they are
};
