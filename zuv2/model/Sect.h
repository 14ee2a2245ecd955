// CSect: a member section of the plane frame: the shared section fields
// (name, material, kind, shape and dimensions, catalogue shape, tension-only
// switch, design text) and the seven properties the plane analysis and the
// design checks use, bent about the section's y axis. Members refer to a
// section by index.
#pragma once

#include "framework/base/Archive.h"
#include "framework/base/String.h"
#include "framework/base/TextUtil.h"
#include "zuv_common/records/PlaneLayouts.h"
#include "zuv_common/records/SectBase.h"
#include "zuv_common/sections/SectionProperties.h"
#include "zuv_common/text/CellText.h"

class CMate;

namespace zuv2 {

class ModelContext;

class CSect : public CSectOnModel<CSect, ModelContext> {
    DECLARE_SERIAL(CSect)
public:
    // The columns after the shared ones (CSectBase::SharedColumn).
    enum Column : int { kColA = kColP5 + 1, kColAs, kColI, kColTension };
    static constexpr int kColumnCount = kColTension;
    // The properties the analysis takes: A, As, I.
    static constexpr int kStiffnessPropertyCount = kPlanePropI + 1;
    // The reinforcement of this program's new design texts.
    static const DesignTextDefaults kDesignDefaults;

    // The defaults: "新規断面", a 600 x 300 mm rectangle of material 0,
    // column, properties 0 (not computed), catalogue number -1.
    CSect() = default;
    // The defaults with the name (first 10 characters) and the kind, then
    // the properties of the 600 x 300 mm rectangle computed.
    CSect(const ModelContext& model, const CString& name, int memberKind);
    // A directly given section (shape 7) with A, As and I; the other
    // properties 0.
    CSect(const CString& name, double A, double As, double I);
    CSect(const CSect& other) : CSectOnModel(other) { *this = other; }
    CSect& operator=(const CSect& other);

    void Serialize(CArchive& ar) override;

    // Recomputes the properties from the shape and the dimensions; a
    // catalogue section is rounded to steel-table digits. Shape 7 keeps its
    // properties and gives true; false (properties kept) when the
    // dimensions give no section or the shape code is unknown. The model's
    // shear-deformation option other than 0 takes the shear area as the area.
    bool UpdateProperties(const ModelContext& model);
    bool UpdateProperties(bool shearAsArea);

    // ---- grid (the choices are CSectOnModel's) ----
    // The text of a column (at most 29 characters).
    CString GetCellText(ModelContext& model, int column) const;
    // The grid column of the first real value that is not finite (with the
    // value), 0 when every value is finite.
    int NonFiniteColumn(double& value) const;
    // The text "0:新規" of the material column asks for a new material in
    // its dialog: the grid takes no new material here and refuses it.
    CellChange SetCellText(ModelContext& model, int column, const CString& text);

    // ---- report rows (row: index from 0) ----
    CString GetReportText(ModelContext& model, int row) const;
    CString GetReportHtml(ModelContext& model, int row) const;

    // A, As, I, Z, i, 89000 Af/h, eta (PlaneSectionProperty order), cm units.
    double m_dProp[PlaneSectFields::kPropertyCount] = {};
};

} // namespace zuv2
