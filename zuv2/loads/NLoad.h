// CNLoad: a nodal load of the plane frame: forces along global X and Z and a
// moment about the normal of the plane at one node, in one basic load case.
#pragma once

#include "framework/base/String.h"
#include "zuv_common/records/Element.h"
#include "zuv_common/text/CellText.h"

#include <cstdint>

class CStdioFile;

namespace zuv2 {

class ModelContext;

class CNLoad : public CElement {
    DECLARE_SERIAL(CNLoad)
public:
    enum Column : int { kColNode = 1, kColLoadNo, kColPX, kColPZ, kColMY, kColName };
    static constexpr int kNameLength = 10;

    CNLoad() = default;
    CNLoad(const CNLoad& other) : CElement() { *this = other; }
    // Copies node, load number, factor, PX, PZ, MY and the name (not the
    // selected flag).
    CNLoad& operator=(const CNLoad& other);

    // Schema 2 is written; schema 1 (without the name) is read too.
    void Serialize(CArchive& ar) override;

    // Report rows in the current units.
    CString GetReportText() const;
    CString GetReportHtml() const;
    // The rows of the incremental analysis's report: the values times f;
    // with sum given, the three factored values are added to it.
    CString GetFactoredText(double f, double* sum = nullptr) const;
    CString GetFactoredHtml(double f, double* sum = nullptr) const;
    void WriteReportText(CStdioFile& file) const;
    void WriteReportHtml(CStdioFile& file) const;
    void WriteFactoredText(double f, CStdioFile& file, double* sum = nullptr) const;
    void WriteFactoredHtml(double f, CStdioFile& file, double* sum = nullptr) const;

    CString GetCellText(int column) const;
    // The grid column of the first real value that is not finite (with the
    // value), 0 when every value is finite.
    int NonFiniteColumn(double& value) const;
    CellChange SetCellText(ModelContext& model, int column, const CString& text);

    CString m_strName;
    int32_t m_nNode = 0;
    int32_t m_nLoadNo = 0;
    double m_dPX = 0; // kN
    double m_dPZ = 0; // kN
    double m_dMY = 0; // kN*cm
    double m_dFactor = 1.0;
};

} // namespace zuv2
