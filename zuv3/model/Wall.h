// CWall: a wall panel between four nodes. The analysis replaces it by its
// substitution method with two diagonal braces or with one beam-column (the
// wall element) from the middle of the foot edge to the middle of the head
// edge, tied to the four corners; its self weight reaches the frame as up to
// two generated member loads on the beams or columns along its boundary.
//
// Corners: 0 foot corner on the start side, 1 the other foot corner, 2 the
// head corner above 0, 3 the head corner above 1. The foot edge is 0-1, the
// head edge 2-3, the diagonals 0-3 and 1-2.
#pragma once

#include "framework/base/Archive.h"
#include "framework/base/Collections.h"
#include "framework/base/Geometry.h"
#include "framework/base/String.h"
#include "framework/base/TextUtil.h"
#include "framework/base/Types.h"
#include "zuv3/loads/MLoad.h"
#include "zuv3/model/Element.h"
#include "zuv_common/geometry/FixedMatrix.h"
#include "zuv_common/text/CellText.h"

#include <cstdint>
#include <vector>

class CStdioFile;
class CSect;
class CMate;
class ModelContext;

class CWall : public CElement {
    DECLARE_SERIAL(CWall)
public:
    static constexpr int kNameLength = 10;
    // The columns of the wall table (0 is the row number).
    enum Column : int {
        kColName = 1,
        kColMethod,
        kColMaterial,
        kColThickness,
        kColNode1,
        kColNode2,
        kColNode3,
        kColNode4,
        kColRigidZoneFoot,
        kColRigidZoneHead,
        kColOpeningReduction,
        kColWeight,
        kColLoadRule,
        kColSectionA,
        kColSectionAs,
        kColSectionI,
        kColOutput,
    };

    static constexpr int kColumnCount = kColOutput;
    static constexpr uint32_t kDefaultFlags = 0x7FFFFFFF;

    // Substitution methods (string 2541).
    enum Method : BYTE { kBrace = 0, kElement = 1, kNone = 2, kBraceDirect = 3, kElementDirect = 4 };
    // Weight transfer rules (string 2542).
    enum LoadRule : int32_t { kBeamEnds = 0, kBeams = 1, kColumns = 2, kHeadBeam = 3, kIgnore = 4 };

    CWall() = default;
    explicit CWall(const CString& name);
    // corners: four node indices, or null (corners 0).
    CWall(const CString& name, int method, int material, const int* corners, double thickness, double reduction);
    CWall(const CWall& other) : CElement(other) { *this = other; }
    // Copies the stored fields but the flags; not the weight loads.
    CWall& operator=(const CWall& other);
    ~CWall() override;

    CString GetName() const { return m_strName; }
    void SetName(const CString& name) { m_strName = name.Left(kNameLength); }

    // Frees the member chains of both weight loads; no load is valid after.
    void ReleaseLoadChains();

    // ---- file layouts ----
    // Schemas 3 and 1 are read; another schema ends the load with the
    // archive's exception.
    void Serialize(CArchive& ar) override;
    void ReadPlaneRecord(CArchive& ar);

    // ---- grid ----
    static int GetColumnChoiceCount(const ModelContext& model, int column);
    // Fills the choices of a column; returns their number.
    static int GetColumnChoices(const ModelContext& model, int column, ChoiceList& choices);
    CString GetLoadRuleText() const;
    // The text of a column (at most 29 characters); returns its length.
    int GetCellText(ModelContext& model, int column, CString& text) const;
    // A change that affects the analysis rebuilds the weight loads.
    CellChange SetCellText(ModelContext& model, int column, const CString& text);

    // ---- reports ----
    CString GetReportText(ModelContext& model);
    CString GetReportHtml(ModelContext& model);
    // Rows written: 0 for a wall without substitution, else 2.
    int WriteReportText(ModelContext& model, CStdioFile& file);
    int WriteReportHtml(ModelContext& model, CStdioFile& file);

    // ---- section and validity ----
    // False for method 2 and for a method whose input values are 0.
    bool IsEffective() const;
    // The equivalent section of the method; methods 0 and 1 also store the
    // computed values in the wall.
    void GetEquivalentSection(ModelContext& model, CSect& section);
    // All four corners are nodes and no two lie at the same point.
    bool HasDistinctCorners(const ModelContext& model) const;
    // The material's name, "Undefined" for a material index out of range.
    CString GetMaterialName(const ModelContext& model) const;
    bool IsBraceMethod() const { return m_byMethod == kBrace || m_byMethod == kBraceDirect; }

    // ---- stiffness (24 x 24, corner-major: corner 0..3, u v w rx ry rz) ----
    void GetElementStiffness(ModelContext& model, const CSect& section, const CMate& material, Matrix24& K) const;
    // The transformation into global axes with the corner blocks in the
    // analysis' equation order; order receives the four equation numbers.
    void GetCornerTransform(ModelContext& model, Matrix24& G, int* order, const int* nodeOrder) const;
    // The same with the corner blocks in ascending node order.
    void GetForceTransform(ModelContext& model, Matrix24& G) const;
    void GetCornerOrder(int* order) const;
    void GetCornerEquationOrder(int* order, const int* nodeOrder) const;
    // The largest difference of equation numbers the wall couples.
    int GetNodeSpan(const int* nodeOrder) const;

    // ---- geometry ----
    // The code angle (radians) of the wall element.
    double GetLocalAngle(ModelContext& model) const;
    void GetTransformMatrix(ModelContext& model, Matrix12& T) const;
    // The screen direction of the wall element's member z axis; false when
    // it points at the viewer.
    bool GetScreenAxisAngle(ModelContext& model, double& angle) const;
    bool GetDxfAxisAngle(ModelContext& model, double& dx, double& dy) const;
    double GetOrientationSign(ModelContext& model) const;
    // Mean plan length of the foot and head edges, cm.
    double GetMeanLength(ModelContext& model) const;
    // Area in the wall's plane from the traced boundary, cm²; 0 on failure.
    double GetArea(ModelContext& model);
    // Appends X, Z, -Y of every boundary node; the number of boundary nodes.
    int GetBoundaryNodes(ModelContext& model, std::vector<int>& xyz);
    bool SwapNodes(int a, int b);
    // Orders the four corners into the corner convention.
    bool SortCorners(ModelContext& model);

    // ---- screen ----
    bool IsVisible(ModelContext& model) const;
    CPoint GetScreenCenter(ModelContext& model) const;
    CRect GetScreenRect(ModelContext& model) const;

    // ---- weight loads ----
    // The boundary nodes along the members (0 -> 1 -> 3 -> 2 -> 0, closed by
    // corner 0); bounds[s] is the running number of edges after side s.
    // The number of boundary nodes, 0 on failure.
    int TraceBoundary(ModelContext& model, std::vector<int>& nodes, int bounds[4]);
    // Rebuilds both weight loads and places them on the members; the new
    // WeightLoadCount (-1 on failure).
    int UpdateWeightLoads(ModelContext& model);

    // Stored fields
    CString m_strName = L"W20";
    BYTE m_byMethod = kBrace;
    int32_t m_nMaterial = 0;
    int32_t m_nLoadRule = kBeams;
    int32_t m_nRigidZoneFoot = 0; // hundredths of a cm
    int32_t m_nRigidZoneHead = 0;
    double m_dThickness = 20.0;      // cm
    double m_dWeightPerArea = 0;     // kN/cm²
    double m_dOpeningReduction = 0;  // r, at most 1
    double m_dReserved[2] = {0, 0};
    double m_dSectionA = 0;          // cm²
    double m_dSectionAs = 0;
    double m_dSectionI = 0;          // cm⁴
    uint32_t m_nFlags = kDefaultFlags; // bit 0 shown, bit 1 result output
    int32_t m_nCorner[4] = {0, 0, 0, 0};

    // Generated, in memory only
    int32_t m_nWeightLoadCount = 0;
    CMLoad m_WeightLoad[2];

private:
    void SerializeFields(CArchive& ar, bool withSection);
    CString GetMethodText() const;
};
