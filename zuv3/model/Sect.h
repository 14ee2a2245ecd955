// CSect: a member section: a named cross-section with a material, a member
// kind, a shape with up to five dimensions, twelve section properties, a
// rotation switch, a tension-only switch and the fixed-width design text that
// the member checks read. Members refer to a section by index.
#pragma once

#include "framework/base/Archive.h"
#include "framework/base/Object.h"
#include "framework/base/String.h"
#include "framework/base/TextUtil.h"
#include "framework/base/Types.h"
#include "zuv_common/records/SectBase.h"
#include "zuv_common/sections/SectionProperties.h"
#include "zuv_common/text/CellText.h"

#include <cstdint>

class CStdioFile;
class CMate;
class ModelContext;

class CSect : public CSectBase {
    DECLARE_SERIAL(CSect)
public:
    // The columns of the section table (0 is the row number).
    enum Column : int {
        kColName = 1,
        kColMaterial,
        kColMemberKind,
        kColShape,
        kColP1,
        kColP2,
        kColP3,
        kColP4,
        kColP5,
        kColA,
        kColAsy,
        kColAsz,
        kColIx,
        kColIy,
        kColIz,
        kColTension,
    };

    static constexpr int kColumnCount = kColTension;
    // The reinforcement of this program's new design texts.
    static const DesignTextDefaults kDesignDefaults;

    // The defaults: "新規断面", a 600 x 300 mm rectangle of material 0,
    // column, properties 0 (not computed), catalogue number -1.
    CSect();
    // The defaults with the name (first 10 characters) and the member kind,
    // then the properties computed.
    CSect(const ModelContext& model, const CString& name, int memberKind);
    // A directly given section (shape 7) with six properties; the others 0.
    CSect(const CString& name, int material, double A, double Asy, double Asz, double Ix, double Iy, double Iz);
    CSect(const CSect& other) : CSectBase(other) { *this = other; }
    // Copies every field but the reserved integer.
    CSect& operator=(const CSect& other);

    // The first 11 characters of the material's name, or "Undefined".
    CString GetMateName(ModelContext& model) const;
    // The material when its index lies below the material count, else null.
    CMate* GetMaterial(ModelContext& model) const;

    // ---- properties and designations ----
    // Recomputes the properties from the shape and the dimensions (shapes
    // 0..6; a catalogue section is rounded to steel-table digits). Shape 7
    // and above keep their properties and give true. False when a dimension
    // is out of range; the previous properties then stay. The model's option
    // tells whether the shear areas are taken as areas.
    bool UpdateProperties(const ModelContext& model);
    bool UpdateProperties(bool shearAsArea);

    // ---- design text (CSectBase with this program's defaults) ----
    // The default text for the material kind and the member kind (not
    // stored); empty without a valid material.
    CString BuildDesignText(ModelContext& model) const;
    // The stored text with its grade fields following the material; builds
    // and stores the default when the text is empty or does not suit the
    // material kind. Empty without a valid material.
    CString GetDesignText(ModelContext& model);
    // Rewrites the designation (steel) or the outline b x D (reinforced
    // concrete) of each block after a change of the section.
    void RefreshDesignText(ModelContext& model);
    // The concrete or steel depth / width at the i and j ends, in cm.
    void GetEndDepths(ModelContext& model, double& i, double& j);
    void GetEndWidths(ModelContext& model, double& i, double& j) const;

    // ---- file layouts ----
    void Serialize(CArchive& ar) override;
    void ReadPlaneRecord(CArchive& ar);

    // ---- grid ----
    static int GetColumnChoiceCount(const ModelContext& model, int column);
    // Fills the choices of a column; returns their number.
    static int GetColumnChoices(const ModelContext& model, int column, ChoiceList& choices);
    // The text of a column (at most 29 characters); returns its length.
    int GetCellText(ModelContext& model, int column, CString& text) const;
    CellChange SetCellText(ModelContext& model, int column, const CString& text);

    // ---- reports ----
    CString GetReportText(ModelContext& model, int index) const;
    CString GetReportHtml(ModelContext& model, int index) const;
    void WriteReportText(ModelContext& model, CStdioFile& file, int index) const;
    void WriteReportHtml(ModelContext& model, CStdioFile& file, int index) const;

    // Stored fields besides the shared ones
    double m_dProp[kPropertyCount] = {};       // SectionProperty order, cm units
    int32_t m_nReserved = 0;                   // stored, not used, not copied
};
