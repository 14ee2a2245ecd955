// CMate: the material of sections and walls: a name, a kind and five
// constants (Young's modulus, shear modulus, unit weight, thermal expansion
// coefficient, reference strength). Internal units: kN and cm, except the
// unit weight (kN/m³) and the strength (N/mm²). Referred to by index. Both
// programs store, show and report it alike; it is one class for both.
#pragma once

#include "framework/base/Archive.h"
#include "framework/base/Object.h"
#include "framework/base/String.h"
#include "framework/base/TextUtil.h"
#include "framework/base/Types.h"
#include "zuv_common/text/CellText.h"

#include <cstdint>

class CStdioFile;

class CMate : public CObject {
    DECLARE_SERIAL(CMate)
public:
    // Material kinds (MaterialKind).
    enum Kind : BYTE { kSteel = 0, kRC = 1, kSRC = 2, kWood = 3, kOther = 4 };
    static constexpr int kNameLength = 10;
    // The columns of the material table (0 is the row number).
    enum Column : int {
        kColName = 1,
        kColKind,
        kColYoungModulus,
        kColShearModulus,
        kColUnitWeight,
        kColThermalCoefficient,
        kColStrength,
    };
    static constexpr int kColumnCount = kColStrength;

    // The defaults: name "SS400" (string 2623), steel, every constant 0.
    CMate();
    // A material with the standard constants of its kind (InitDefaults).
    CMate(const CString& name, int kind, int siFlag, double strength);
    CMate(const CMate& other) : CObject() { *this = other; }
    // Copies the name, the kind and the five constants.
    CMate& operator=(const CMate& other);

    // The standard constants of a kind for a strength F (0: the kind's
    // default strength), in the kN system (siFlag 1) or the tf system (0,
    // gravitational values times 9.80665, still in kN); then the first 10
    // characters of the name and the kind. A kind above 4 sets no constants.
    void InitDefaults(const CString& name, int kind, int siFlag, double strength);

    CString GetName() const { return m_strName; }
    // The first n characters of the name.
    CString GetNameLeft(int n) const { return m_strName.Left(n); }
    // Item MaterialKind of "0:S,1:RC,2:SRC,3:WOOD,4:その他"; "???" above 4.
    CString GetKindName() const;
    // Stores the first 10 characters of the name.
    void SetName(const CString& name) { m_strName = name.Left(kNameLength); }

    void Serialize(CArchive& ar) override;

    // Grid columns kColName..kColStrength.
    static int GetColumnChoiceCount(int column);
    // Fills the choices of a column; returns their number.
    static int GetColumnChoices(int column, ChoiceList& choices);
    // The text of a column (at most 29 characters; "??" for an unknown
    // column); returns its length.
    int GetCellText(int column, CString& text) const;
    // The grid column of the first real value that is not finite (with the
    // value), 0 when every value is finite.
    int NonFiniteColumn(double& value) const;
    // A Young's modulus the analysis can take: above 0.
    bool HasYoungModulus() const { return m_dYoungModulus > 0; }
    // 0 nothing changed, 1 changed with results invalidated, 2 changed with
    // results kept, 3 changed with the design-check window to be closed. A
    // changed unit weight answers unitWeightChange: the three-dimensional
    // program discards its results, the plane program, whose member weights
    // are set by command, keeps them.
    CellChange SetCellText(int column, const CString& text,
                           CellChange unitWeightChange = CellChange::ResultsDiscarded);

    // Report rows of material index.
    CString GetReportText(int index) const;
    CString GetReportHtml(int index) const;
    void WriteReportText(CStdioFile& file, int index) const;
    void WriteReportHtml(CStdioFile& file, int index) const;

    // Stored fields
    CString m_strName;                 // at most 10 characters
    BYTE m_byMaterialKind = kSteel;    // Kind
    double m_dYoungModulus = 0;        // E, kN/cm²
    double m_dShearModulus = 0;        // G, kN/cm²
    double m_dUnitWeight = 0;          // γ, kN/m³
    double m_dThermalCoefficient = 0;  // α, 1/°C
    double m_dStrength = 0;            // F, N/mm²
};
