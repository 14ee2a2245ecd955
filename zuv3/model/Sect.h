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

class CSect : public CSectOnModel<CSect, ModelContext> {
    DECLARE_SERIAL(CSect)
public:
    // The columns after the shared ones (CSectBase::SharedColumn).
    enum Column : int { kColA = kColP5 + 1, kColAsy, kColAsz, kColIx, kColIy, kColIz, kColTension };

    static constexpr int kColumnCount = kColTension;
    // The properties the analysis takes: A, Asy, Asz, Ix, Iy, Iz.
    static constexpr int kStiffnessPropertyCount = kPropIz + 1;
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
    CSect(const CSect& other) : CSectOnModel(other) { *this = other; }
    // Copies every field but the reserved integer.
    CSect& operator=(const CSect& other);

    // ---- properties and designations ----
    // Recomputes the properties from the shape and the dimensions (shapes
    // 0..6; a catalogue section is rounded to steel-table digits). Shape 7
    // and above keep their properties and give true. False when a dimension
    // is out of range; the previous properties then stay. The model's option
    // tells whether the shear areas are taken as areas.
    bool UpdateProperties(const ModelContext& model);
    bool UpdateProperties(bool shearAsArea);

    // ---- file layouts ----
    void Serialize(CArchive& ar) override;
    // The plane program's section of the stored schema (1 to 3).
    void ReadPlaneRecord(CArchive& ar, unsigned schema);

    // ---- grid (the choices are CSectOnModel's) ----
    // The text of a column (at most 29 characters); returns its length.
    int GetCellText(ModelContext& model, int column, CString& text) const;
    // The grid column of the first real value that is not finite (with the
    // value), 0 when every value is finite.
    int NonFiniteColumn(double& value) const;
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
