// CHinji: a restraint change that weakens one member from a basic load case
// on: seven factors on its axial and shear stiffnesses and on the bending
// restraints of its ends (1.0 unchanged, 0 released).
#pragma once

#include "framework/base/Archive.h"
#include "framework/base/Object.h"
#include "framework/base/String.h"
#include "zuv_common/text/CellText.h"

#include <cstdint>

class CStdioFile;
class ModelContext;

class CHinji : public CObject {
    DECLARE_SERIAL(CHinji)
public:
    // The columns of the restraint-change table (0 is the row number): the
    // member, the load case, then the factors of m_fFactor in order.
    enum Column : int {
        kColMember = 1,
        kColLoadNo,
        kColAxial,
        kColShearY,
        kColShearZ,
        kColEndIY,
        kColEndIZ,
        kColEndJY,
        kColEndJZ
    };

    static constexpr int kColumnCount = 9;

    CHinji() = default;
    CHinji(const CHinji& other) : CObject() { *this = other; }
    CHinji& operator=(const CHinji& other);

    void Serialize(CArchive& ar) override;
    void ReadPlaneRecord(CArchive& ar);

    // True when the change applies to the basic load case: a load number
    // k > 0 applies from k on, 0 to load case 0 only.
    bool AppliesTo(int loadCase) const;
    // Follows its member turned end for end: the i-end factors and the
    // j-end factors change places.
    void ReverseEnds();

    int GetCellText(ModelContext& model, int column, CString& text) const;
    // The grid column of the first real value that is not finite (with the
    // value), 0 when every value is finite.
    int NonFiniteColumn(double& value) const;
    CellChange SetCellText(ModelContext& model, int column, const CString& text);

    CString GetReportText(ModelContext& model) const;
    CString GetReportHtml(ModelContext& model) const;
    int WriteReportText(ModelContext& model, CStdioFile& file) const;
    int WriteReportHtml(ModelContext& model, CStdioFile& file) const;

    int32_t m_nMember = 0;
    int32_t m_nLoadNo = 1;
    // Axial, shear y, shear z, i about y, i about z, j about y, j about z.
    float m_fFactor[7] = {1, 1, 1, 1, 1, 1, 1};

private:
    // Node numbers from 1 and the section name of the member.
    void GetMemberTexts(ModelContext& model, long long& nodeI, long long& nodeJ, CString& section) const;
};
