// CTLoad: a temperature load of a plane member in one basic load case: a
// reference temperature and the temperatures of the two faces. A uniform
// rise lengthens the member and a difference between the faces bends it;
// with both ends held this gives the fixed-end forces that the analysis
// adds to the member end forces.
#pragma once

#include "framework/base/Object.h"
#include "framework/base/String.h"
#include "zuv2/loads/MemberForceVector.h"
#include "zuv_common/text/CellText.h"

#include <cstdint>

class CStdioFile;

namespace zuv2 {

class ModelContext;

class CTLoad : public CObject {
    DECLARE_SERIAL(CTLoad)
public:
    enum Column : int { kColMember = 1, kColLoadNo, kColDepth, kColT0, kColTU, kColTB };

    CTLoad() = default;
    CTLoad(const CTLoad& other) : CObject() { *this = other; }
    // Copies member, load number, D, T0, TU and TB (not the fixed-end forces).
    CTLoad& operator=(const CTLoad& other);

    // Schema 1; the fixed-end forces are not stored.
    void Serialize(CArchive& ar) override;

    CString GetCellText(ModelContext& model, int column) const;
    // The grid column of the first real value that is not finite (with the
    // value), 0 when every value is finite.
    int NonFiniteColumn(double& value) const;
    CellChange SetCellText(ModelContext& model, int column, const CString& text);

    // Report rows; a depth of 0 prints the section's depth in parentheses.
    CString GetReportText(ModelContext& model) const;
    CString GetReportHtml(ModelContext& model) const;
    void WriteReportText(ModelContext& model, CStdioFile& file) const;
    void WriteReportHtml(ModelContext& model, CStdioFile& file) const;

    // Computes and stores the fixed-end forces: false (the stored vector
    // kept) when the member or its section is missing or the depth is not
    // positive.
    bool ComputeCmq(ModelContext& model);
    const MemberForceVector& GetCmq() const { return m_Cmq; }

    int32_t m_nMember = 0;
    int32_t m_nLoadNo = 0;
    double m_dDepth = 0; // cm; 0: the depth of the member's section
    double m_dT0 = 0;    // reference temperature
    double m_dTU = 0;    // upper face
    double m_dTB = 0;    // lower face

private:
    // The depth the computation takes (the section's for 0); 0 when none.
    double GetEffectiveDepth(ModelContext& model) const;

    MemberForceVector m_Cmq{};
};

} // namespace zuv2
