// CGLoad: a rigid-floor load: two horizontal forces on a rigid floor (a node
// group) in one basic load case, at a point given relative to the floor's
// centre of gravity.
#pragma once

#include "framework/base/Archive.h"
#include "framework/base/Object.h"
#include "framework/base/String.h"
#include "framework/base/TextUtil.h"
#include "zuv_common/text/CellText.h"

#include <cstdint>

class CStdioFile;
class ModelContext;

class CGLoad : public CObject {
    DECLARE_SERIAL(CGLoad)
public:
    // The columns of the rigid-floor load table (0 is the row number): the
    // group, the point of application X, Y and the forces FX, FY.
    enum Column : int { kColName = 1, kColGroup, kColLoadCase, kColX, kColY, kColFx, kColFy };

    static constexpr int kNameLength = 10;

    // Named with string 2585.
    CGLoad();
    CGLoad(const CGLoad& other) : CObject() { *this = other; }
    // Copies every stored field.
    CGLoad& operator=(const CGLoad& other);

    CString GetName() const { return m_strName; }

    void Serialize(CArchive& ar) override;

    // Column 2 offers one choice per node group; returns their number.
    static int GetColumnChoiceCount(const ModelContext& model, int column);
    static int GetColumnChoices(const ModelContext& model, int column, ChoiceList& choices);
    // Grid columns 1..7 (an unknown column shows nothing).
    int GetCellText(const ModelContext& model, int column, CString& text) const;
    // The grid column of the first real value that is not finite (with the
    // value), 0 when every value is finite.
    int NonFiniteColumn(double& value) const;
    // 0 nothing changed or refused, 1 changed with results invalidated, 2
    // changed with results kept.
    CellChange SetCellText(ModelContext& model, int column, const CString& text);

    CString GetReportText(ModelContext& model) const;
    CString GetReportHtml(ModelContext& model) const;
    void WriteReportText(ModelContext& model, CStdioFile& file) const;
    void WriteReportHtml(ModelContext& model, CStdioFile& file) const;

    // Stored fields
    CString m_strName;
    int32_t m_nLoadCase = 0;
    int32_t m_nGroup = 0;
    int32_t m_nReserved = 0;
    int32_t m_nX = 0, m_nY = 0; // from the floor's centre of gravity, hundredths of a cm
    // Forces along global X, Y (kN), and a third value along Z that the
    // drawing shows and the analysis does not apply.
    double m_dFx = 0, m_dFy = 0, m_dFz = 0;

private:
    CString GroupName(ModelContext& model) const;
};
