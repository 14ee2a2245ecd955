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
#include "framework/base/Types.h"
#include "zuv_common/sections/SectionProperties.h"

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

class CSectBase : public CObject {
    DECLARE_DYNAMIC(CSectBase)
public:
    // Member kinds (MemberKind).
    enum MemberKind : BYTE { kColumn = 0, kBeam = 1, kBrace = 2, kOtherMember = 3 };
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
    // Stores the first 10 characters of the name.
    void SetName(const CString& name) { m_strName = name.Left(kNameLength); }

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
    // with a corner radius at one wall thickness. The caller recomputes the
    // properties and refreshes the design text where its grid says so.
    bool SetNameCell(const CString& text);
    bool SetMaterialCell(const CString& text, int foundByName);
    bool SetKindCell(const CString& text);
    bool SetShapeCell(const CString& text);
    bool SetDimensionCell(int i, const CString& text);
    bool SetTensionCell(const CString& text);
    // The first 11 characters of the material's name, "Undefined" without
    // a material.
    static CString GetMateName(const CMate* mate);
    // A choice item of the material column: "%i:%s" with the number from 1.
    static CString MaterialChoice(int index, const CMate& mate);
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
