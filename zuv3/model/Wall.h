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
#include "zuv_common/records/WallFields.h"
#include "zuv_common/text/CellText.h"

#include <cstdint>
#include <vector>

class CStdioFile;
class CSect;
class CMate;
class ModelContext;

class CWall : public CElement, public WallFields {
    DECLARE_SERIAL(CWall)
public:
    // The columns of the wall table: WallFields::Column (bit 1 of the flags
    // in the last one).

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
    // The equivalent section of the method; methods 0 and 1 also store the
    // computed values in the wall.
    void GetEquivalentSection(ModelContext& model, CSect& section);
    // All four corners are nodes and no two lie at the same point.
    bool HasDistinctCorners(const ModelContext& model) const;
    // The material's name, "Undefined" for a material index out of range.
    CString GetMaterialName(const ModelContext& model) const;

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
    // Orders the four corners into the corner convention; false (nothing
    // changed) when they lie on one line and make no face.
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

    // The stored fields are WallFields (bit 0 of the flags: shown, bit 1:
    // result output).

    // Generated, in memory only
    int32_t m_nWeightLoadCount = 0;
    CMLoad m_WeightLoad[2];

private:
    // The equivalent section as the reports print it.
    EquivalentSection GetReportSection(ModelContext& model);
};
