// CTLoad: a temperature load on one member in one basic load case: a uniform
// change against a reference temperature stretches the member, differences
// between its faces bend it about both section axes.
#pragma once

#include "framework/base/Archive.h"
#include "framework/base/Object.h"
#include "framework/base/String.h"
#include "zuv3/loads/MLoad.h"
#include "zuv_common/text/CellText.h"

#include <cstdint>

class CStdioFile;
class ModelContext;

class CTLoad : public CObject {
    DECLARE_SERIAL(CTLoad)
public:
    CTLoad() = default;
    CTLoad(const CTLoad& other) : CObject() { *this = other; }
    CTLoad& operator=(const CTLoad& other);

    void Serialize(CArchive& ar) override;
    void ReadPlaneRecord(CArchive& ar);

    // The fixed-end forces of the load: 1, or 0 when a depth cannot be found
    // (not positive on the load nor from the section) or the member, its
    // section or material is missing.
    int ComputeCmq(ModelContext& model, MemberForceVector& q) const;
    // Follows its member turned end for end: the member's y axis turns
    // over, so the side face TL and the opposite one (TU + TB - TL) change
    // places.
    void ReverseEnds() { m_dSide = m_dUpper + m_dLower - m_dSide; }

    // The columns of the temperature-load table (0 is the row number): the
    // member, then the depth D and width B, the temperature T0 and the
    // differences TU, TB, TL.
    enum Column : int {
        kColMember = 1, kColLoadCase, kColDepth, kColWidth, kColReference, kColUpper, kColLower, kColSide
    };

    // Grid columns 1..8 (an unknown column shows nothing).
    int GetCellText(ModelContext& model, int column, CString& text) const;
    // The grid column of the first real value that is not finite (with the
    // value), 0 when every value is finite.
    int NonFiniteColumn(double& value) const;
    // 0 nothing changed or refused, 1 changed.
    CellChange SetCellText(ModelContext& model, int column, const CString& text);

    CString GetReportText(ModelContext& model) const;
    CString GetReportHtml(ModelContext& model) const;
    void WriteReportText(ModelContext& model, CStdioFile& file) const;
    void WriteReportHtml(ModelContext& model, CStdioFile& file) const;

    // Stored fields
    int32_t m_nMember = 0;
    int32_t m_nLoadCase = 0;
    double m_dDepth = 0;     // D (cm) for bending about member y; <= 0: the section's
    double m_dWidth = 0;     // B (cm) for bending about member z; <= 0: the section's
    double m_dReference = 0; // T0
    double m_dUpper = 0;     // TU
    double m_dLower = 0;     // TB
    double m_dSide = 0;      // TL; the opposite side face is TU + TB - TL

private:
    // The depth text of the reports: the load's value, or the section's in
    // parentheses.
    CString DepthText(ModelContext& model, double value, bool aboutY, bool html) const;
};
