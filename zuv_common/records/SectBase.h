// CSectBase: what the member sections of both programs share: the name, the
// material, the member kind, the shape with its dimensions, the rotation
// switch, the standard (catalogue) shape, the tension-only switch and the
// fixed-width design text that the member checks read; and what follows from
// them: the designation, the depths, the design text and the grid columns of
// these fields. Each program's CSect adds its section properties, its stored
// layouts, its other grid columns and its reports.
#pragma once

#include "framework/base/Object.h"
#include "framework/base/String.h"
#include "framework/base/TextUtil.h"
#include "framework/base/Types.h"
#include "zuv_common/sections/SectionProperties.h"
#include "zuv_common/stiffness/StiffnessInputs.h"
#include "zuv_common/text/CellText.h"

#include <cstdint>

class CMate;

// One block of a section's design text: the section at the i end, the centre
// or the j end. Texts longer than their columns are cut to them.
struct DesignTextBlock {
    CString shape;       // steel designation, 26 columns
    int number = 0;      // steel catalogue number
    CString grade;       // steel grade, 7 columns
    double haunch = 0;   // haunch length from the support face, cm
    double b = 0, D = 0; // concrete width and depth, mm
    CString concrete;    // concrete grade, 4 columns
    CString bars1;       // top bars / x bars / all bars, 13 columns
    CString bars2;       // bottom bars / y bars, 13 columns
    CString barGrade;    // 6 columns
    CString shear;       // stirrups / hoops, 12 columns
    CString shearGrade;  // 6 columns
};

// The reinforcement a program writes into a new design text, per block (i
// end, centre, j end): the two bar texts and the stirrups or hoops. The
// grades are SD345 and SD295 in both programs.
struct DesignTextBars {
    const wchar_t* bars1;
    const wchar_t* bars2;
    const wchar_t* shear;
};
struct DesignTextDefaults {
    DesignTextBars rcBeam[3];
    DesignTextBars rcCircularColumn[3];
    DesignTextBars rcColumn[3];
    DesignTextBars srcBeam;   // every block
    DesignTextBars srcColumn; // the end blocks; the centre has no bars
    // The cover of a composite section: by the name as for reinforced
    // concrete (5.0 for a name starting with F, else 4.0), or always 4.0.
    bool srcCoverByName;
};

// What a typed shared column of the section table changed, and what the
// program then does: recompute its properties, refresh the design text.
struct SectCellEdit {
    CellChange change = CellChange::Unchanged;
    bool recompute = false;
    bool refresh = false;
};

class CSectBase : public CObject {
    DECLARE_DYNAMIC(CSectBase)
public:
    // Member kinds (MemberKind).
    enum MemberKind : BYTE { kColumn = 0, kBeam = 1, kBrace = 2, kOtherMember = 3 };
    // The columns the section tables of both programs begin with (0 is the
    // row number); each program's properties and tension column follow.
    enum SharedColumn : int { kColName = 1, kColMaterial, kColMemberKind, kColShape, kColP1, kColP2, kColP3, kColP4, kColP5 };
    static constexpr int kNameLength = 10;
    static constexpr int kCatalogueNameLength = 29;
    static constexpr int kDimensionCount = 10;
    // The design text: three blocks of 120 characters (i end, centre, j end)
    // and the cover in the four characters after them.
    static constexpr int kDesignTextLength = 364;
    static constexpr int kDesignBlockLength = 120;
    // The columns of the design-data section table (0 is the row number).
    enum DesignColumn : int { kDesignColName = 1, kDesignColDesignation, kDesignColHint };

    CString GetName() const { return m_strName; }
    // The name as a section stores it: its first 10 characters.
    static CString StoredName(const CString& name) { return name.Left(kNameLength); }
    void SetName(const CString& name) { m_strName = StoredName(name); }

    // ---- shape ----
    // The depth for bending about y / about z, in cm.
    double GetDepthY() const;
    double GetDepthZ() const;
    // True for the solid circle and the pipe.
    bool IsCircular() const { return m_byShapeCode == 1 || m_byShapeCode == 2; }
    bool IsRotated() const { return m_nRotationAngle != 0; }
    // The designation text ("Ｈ-300x150x6.5x9", "bD-300x600", ...), with
    // "[T]" for a tension-only section.
    CString FormatDesignation() const;
    // Dimension i (0..4) in millimetres.
    double DimensionMm(int i) const { return m_nDimension[i] / 100.0; }
    // The dimensions P1..P5 in cm, as the section formulas take them.
    void GetDimensionsCm(double P[5]) const;
    // A box with a corner radius has one wall thickness: P4 := P3.
    void KeepRoundedBoxWall();
    // Whether the shape and the stored dimensions give a section
    // (CheckSectionDimensions), and the first condition that fails.
    SectionDimensionCheck CheckDimensions() const;

    // ---- design text (the material is the section's, or null) ----
    // The text of three blocks (i end, centre, j end) and the cover in cm.
    static CString FormatDesignText(const DesignTextBlock (&blocks)[3], double cover);
    // The default text for the material kind and the member kind (not
    // stored); empty without a material.
    CString BuildDesignText(const CMate* mate, const DesignTextDefaults& defaults) const;
    // The stored text with its grade fields following the material; builds
    // and stores the default when the text is empty or does not suit the
    // material kind. Empty without a material.
    CString GetDesignText(const CMate* mate, const DesignTextDefaults& defaults);
    // Rewrites the designation (steel) or the outline b x D (reinforced
    // concrete) of each block after a change of the section.
    void RefreshDesignText(const CMate* mate, const DesignTextDefaults& defaults);
    // The concrete or steel depth / width at the i and j ends, in cm.
    void GetEndDepths(const CMate* mate, const DesignTextDefaults& defaults, double& i, double& j);
    void GetEndWidths(const CMate* mate, double& i, double& j) const;
    // The haunch lengths typed for the i and j ends, in cm.
    void GetHaunchLengths(double out[2]) const;
    // Brings a design text read from a file of an older data version into
    // the current layout (mate: the section's material when the model is
    // known).
    void ConvertLoadedDesignText(const CMate* mate, unsigned dataVersion, const DesignTextDefaults& defaults);

    // ---- grid columns of the shared fields ----
    // "%i:%s" of the material number and the first 11 characters of its
    // name, "%i: ?" without a material.
    CString GetMaterialCellText(const CMate* mate) const;
    // The kind's item of "0:柱,1:梁,2:ブレース,3:その他" ("?" above 3), the
    // shape's item of the shape list ("?" above 7), the tension item.
    CString GetKindCellText() const;
    CString GetShapeCellText() const;
    CString GetTensionCellText() const;
    // Dimension i (0..4) in mm, "-" where the shape has no such dimension.
    CString GetDimensionCellText(int i) const;
    // Typed cells: true when the field changed (refused and unchanged texts
    // change nothing). A material found by name is given as its index
    // (-1: none, the text is taken as a number from 1); a shape change
    // leaves the catalogue entry only between the H shapes and clears the
    // design text; a typed dimension leaves the catalogue and keeps a box
    // with a corner radius at one wall thickness; a dimension that is not one
    // number or exceeds what the dialog takes (ParseSectionDimension) is
    // refused. The caller recomputes the properties and refreshes the design
    // text where its grid says so.
    bool SetNameCell(const CString& text);
    bool SetMaterialCell(const CString& text, int foundByName);
    bool SetKindCell(const CString& text);
    bool SetShapeCell(const CString& text);
    bool SetDimensionCell(int i, const CString& text);
    bool SetTensionCell(const CString& text);
    // A typed section property (absolute value): the section becomes a
    // direct one, off the catalogue.
    bool SetPropertyCell(double& property, const CString& text);
    // The shared columns and the tension column (tensionColumn) of the
    // section table: the text (false for another column), the typed text
    // (a material found by name given as its index, else -1; the "new"
    // item of the material column is refused: a new material is its
    // dialog's), the choice count and the choices.
    bool GetSharedCellText(int column, int tensionColumn, const CMate* mate, CString& text) const;
    SectCellEdit SetSharedCellText(int column, int tensionColumn, const CString& text, int materialFoundByName);
    static int GetSharedChoiceCount(int column, int tensionColumn, int materialCount);
    template <class Model>
    static int GetSharedChoices(const Model& model, int column, int tensionColumn, ChoiceList& choices)
    {
        choices.items.clear();
        if (column == kColMaterial) {
            choices.items.push_back(NewMaterialChoice());
            model.template ForEachRecord<CMate>(
                [&](const CMate& mate, int i) { choices.items.push_back(MaterialChoice(i, mate)); });
        } else {
            GetFixedChoices(column, tensionColumn, choices);
        }
        for (CString& item : choices.items)
            item.Truncate(kCellTextLength);
        return choices.GetCount();
    }
    // The first 11 characters of the material's name, "Undefined" without
    // a material.
    static CString GetMateName(const CMate* mate);
    // A choice item of the material column: "%i:%s" with the number from 1.
    static CString MaterialChoice(int index, const CMate& mate);
    // The first item of the material column: "0:新規".
    static CString NewMaterialChoice();
    // The items of the kind, shape and tension lists (others: none).
    static void GetFixedChoices(int column, int tensionColumn, ChoiceList& choices);
    // A cell of the design-data section table: the name, the designation
    // and the hint to double-click the row.
    void GetDesignCellText(int column, CString& text) const;

    // Stored fields
    CString m_strName;                         // at most 10 characters
    BYTE m_byMemberKind = kColumn;             // MemberKind
    BYTE m_byShapeCode = 0;                    // 0..7 (SectionShape)
    int32_t m_nMaterial = 0;                   // material index
    int32_t m_nDimension[kDimensionCount] = {60000, 30000, 0, 0, 0, 0, 0, 0, 0, 0}; // 1/100 mm; P1..P5, then unused
    int32_t m_nRotationAngle = 0;              // 1/100 degree: 0 or 9000
    CString m_strCatalogueName;                // at most 29 characters
    int32_t m_nCatalogueNumber = -1;           // steel catalogue entry, -1 typed by hand
    int32_t m_nTensionOnly = 0;                // 0 normal, 1 tension only
    CString m_strDesignText;                   // at most 364 characters

protected:
    // The defaults: "新規断面", a 600 x 300 mm rectangle of material 0,
    // column, catalogue number -1.
    CSectBase();
    CSectBase(const CSectBase& other) : CObject() { CopySharedFrom(other); }
    CSectBase& operator=(const CSectBase& other)
    {
        CopySharedFrom(other);
        return *this;
    }
    // Copies every shared field.
    void CopySharedFrom(const CSectBase& other);

private:
    // The depths (or widths) of the i and j ends from the design text.
    void GetEndExtents(const CMate* mate, bool depth, double& i, double& j) const;
    // True when the stored text was built for another material kind.
    bool DesignTextMismatchesKind(const CMate& mate) const;
    // Writes a field over the stored text at a block column in each block
    // (only where the text reaches).
    void WriteDesignColumns(int column, const CString& field);
};

// A program's section on the shared fields (Derived: the program's CSect
// with its kDesignDefaults and its kColTension; Model: the program's model):
// the material by index through the model, the design text with the
// program's defaults and the choices of the shared columns.
template <class Derived, class Model>
class CSectOnModel : public CSectBase {
public:
    // The material when its index lies below the material count, else null.
    CMate* GetMaterial(Model& model) const { return model.template PeekRecord<CMate>(m_nMaterial); }
    // The first 11 characters of the material's name, or "Undefined".
    CString GetMateName(Model& model) const { return CSectBase::GetMateName(GetMaterial(model)); }

    // The default text for the material kind and the member kind (not
    // stored); empty without a valid material.
    CString BuildDesignText(Model& model) const
    {
        return CSectBase::BuildDesignText(GetMaterial(model), Derived::kDesignDefaults);
    }
    // The stored text with its grade fields following the material; builds
    // and stores the default when the text is empty or does not suit the
    // material kind. Empty without a valid material.
    CString GetDesignText(Model& model) { return CSectBase::GetDesignText(GetMaterial(model), Derived::kDesignDefaults); }
    // Rewrites the designation (steel) or the outline b x D (reinforced
    // concrete) of each block after a change of the section.
    void RefreshDesignText(Model& model) { CSectBase::RefreshDesignText(GetMaterial(model), Derived::kDesignDefaults); }
    // The concrete or steel depth / width at the i and j ends, in cm.
    void GetEndDepths(Model& model, double& i, double& j)
    {
        CSectBase::GetEndDepths(GetMaterial(model), Derived::kDesignDefaults, i, j);
    }
    void GetEndWidths(Model& model, double& i, double& j) const { CSectBase::GetEndWidths(GetMaterial(model), i, j); }

    // True when the properties the analysis takes (the first
    // Derived::kStiffnessPropertyCount) are finite and not negative.
    bool HasSoundStiffness() const
    {
        return AreSoundStiffnesses(static_cast<const Derived&>(*this).m_dProp, Derived::kStiffnessPropertyCount);
    }

    // Whether the section is one the analysis takes, as its data check
    // judges it: the shape's properties can be computed from the dimensions
    // (shape codes the program computes) and the stiffness values are sound.
    // Worked out on a copy, so that properties left from other dimensions
    // are never mistaken for the section's. A command that computes with
    // the properties refuses a section for which this is false, with the
    // data check's message ("断面(%i番目)のパラメータに誤りがある。").
    bool IsSoundSection(Model& model) const
    {
        Derived probe(static_cast<const Derived&>(*this));
        return probe.UpdateProperties(model) && probe.HasSoundStiffness();
    }

    // A typed shared column (SetSharedCellText), with the properties
    // recomputed and the design text refreshed where the edit asks for it.
    CellChange SetSharedCell(Model& model, int column, const CString& text, int materialFoundByName)
    {
        const SectCellEdit e = SetSharedCellText(column, Derived::kColTension, text, materialFoundByName);
        if (e.recompute)
            static_cast<Derived*>(this)->UpdateProperties(model);
        if (e.refresh)
            RefreshDesignText(model);
        return e.change;
    }

    static int GetColumnChoiceCount(const Model& model, int column)
    {
        return GetSharedChoiceCount(column, Derived::kColTension, model.template GetRecordCount<CMate>());
    }
    // Fills the choices of a column; returns their number.
    static int GetColumnChoices(const Model& model, int column, ChoiceList& choices)
    {
        return GetSharedChoices(model, column, Derived::kColTension, choices);
    }

protected:
    CSectOnModel() = default;
    CSectOnModel(const CSectOnModel& other) = default;
    CSectOnModel& operator=(const CSectOnModel& other) = default;
};
