// CWall: a shear wall of the plane frame, a panel between four nodes. The
// analysis replaces it by two diagonal braces or by one wall element (a
// beam-column from the middle of the foot edge to the middle of the head
// edge tied to the four corners); its weight reaches the frame as up to two
// member loads on the members along its boundary. The stored fields and the
// parts of the substitution that do not depend on the frame's dimension are
// shared with the other program (WallFields).
//
// Corners (from 0): 0 and 1 on the foot edge, 2 and 3 on the head edge.
#pragma once

#include "framework/base/Archive.h"
#include "framework/base/String.h"
#include "framework/base/TextUtil.h"
#include "zuv2/model/Memb.h"
#include "zuv_common/records/Element.h"
#include "zuv_common/records/WallFields.h"
#include "zuv_common/text/CellText.h"

#include <memory>
#include <vector>

class CStdioFile;

namespace zuv2 {

class CMLoad;
class ModelContext;

// A weight load of a wall as plain values: the member load (global Z) from
// node i to node j (node indices, i < j) of basic load case loadNo; two
// point loads P1 at P2 and P3 at P4 (cm from node i) or a uniform load P1.
// The member-load record takes these values and finds its chain of members
// between the two nodes.
struct WallMemberLoad {
    int nodeI = 0, nodeJ = 0;
    int loadNo = 0;
    WallWeightLoad::Kind kind = WallWeightLoad::kUniform;
    double P[4] = {0, 0, 0, 0};
};

class CWall : public CElement, public WallFields {
    DECLARE_SERIAL(CWall)
public:
    // The columns of the wall table: WallFields::Column; the last one
    // switches the value labels of the wall's force diagrams (bit 0).
    static constexpr Column kColLabels = kColOutput;
    static constexpr int kDofs = 12; // three per corner

    CWall() = default;
    explicit CWall(const CString& name);
    // corners: four node indices, or null (corners 0).
    CWall(const CString& name, int method, int material, double thickness, double reduction,
          const int* corners = nullptr);
    CWall(const CWall& other) : CElement(), WallFields() { *this = other; }
    // Copies the stored fields but the flags; not the selection, the
    // generated weight loads and their count.
    CWall& operator=(const CWall& other);

    CString GetName() const { return m_strName; }

    // Schemas 3 (with the equivalent section), 2 (without) and 1 (without
    // the transfer rule and the rigid zones); another schema ends the load
    // with the archive's exception, as its bytes cannot be skipped.
    void Serialize(CArchive& ar) override;

    // ---- texts ----
    // The material's name, "Undefined" for an index outside the materials.
    CString GetMateName(ModelContext& model) const;

    // ---- grid ----
    static int GetColumnChoiceCount(ModelContext& model, int column);
    static int GetColumnChoices(ModelContext& model, int column, ChoiceList& choices);
    CString GetCellText(ModelContext& model, int column) const;
    // Columns 2..16 rebuild the weight loads and discard the results;
    // columns 1 and 17 keep them.
    CellChange SetCellText(ModelContext& model, int column, const CString& text);

    // ---- reports (empty for a wall without substitution) ----
    CString GetReportText(ModelContext& model);
    CString GetReportHtml(ModelContext& model);
    int WriteReportText(ModelContext& model, CStdioFile& file);
    int WriteReportHtml(ModelContext& model, CStdioFile& file);

    // ---- substitution ----
    // All four corners are nodes and no two lie at the same point.
    bool HasDistinctCorners(ModelContext& model) const;
    // The rectangle spanned by the corners' kept device points, and their
    // mean; a corner that is no node warns and stands for node 0.
    CRect GetScreenRect(ModelContext& model) const;
    CPoint GetScreenCenter(ModelContext& model) const;
    // Mean length of the foot and head edges and mean height (cm).
    void GetMeanLengths(ModelContext& model, double& L, double& H) const;
    // The equivalent section with the modulus of the wall's material (zero
    // without a material); methods 0 and 1 also store A, As, Iw in the wall.
    SectionStiffness GetEquivalentSection(ModelContext& model);
    // The angle (rad) of the line from the foot-edge midpoint to the
    // head-edge midpoint.
    double GetLocalAngle(ModelContext& model) const;
    void GetCornerOrder(int order[4]) const;
    void GetCornerEquationOrder(int order[4], const int* renumbering) const;
    int GetNodeSpan(const int* renumbering) const;
    // The stiffness of the substitute on the corners' 12 freedoms (corner 0
    // first, X, Z, rotation each) in the substitute's own frame (row-major).
    // A section without stiffness gives a zero matrix.
    void GetElementStiffness(ModelContext& model, const SectionStiffness& section, Matrix12& K) const;
    // The transformation from the corners' global freedoms to that frame,
    // the corner blocks in the analysis order: by the renumbered equation
    // numbers (order receives them), or by node index.
    void GetCornerTransform(ModelContext& model, Matrix12& G, int order[4],
                            const int* renumbering) const;
    void GetForceTransform(ModelContext& model, Matrix12& G) const;

    // ---- boundary and weight loads ----
    // The boundary nodes 0 -> 1 -> 3 -> 2 -> 0 along the members; the number
    // of steps, 0 when it cannot be traced.
    int TraceBoundary(ModelContext& model, std::vector<int>& nodes, int bounds[4]) const;
    // The area (cm²) of the traced outline with each node raised by its
    // floor height, and the lengths of the four sides; false when the
    // boundary cannot be traced.
    bool GetWeightOutline(ModelContext& model, double& area, double side[4]) const;
    // Rebuilds the weight loads: their number (0..2), -1 when the boundary
    // cannot be traced or the rule is unknown (then there are none).
    int UpdateWeightLoads(ModelContext& model);
    // The same loads of the present frame, not stored.
    int PlanWeightLoads(ModelContext& model, WallMemberLoad out[2]) const;
    // The weight reaches the frame: a weight other than 0 and a transfer
    // rule other than "ignored".
    bool HasWeightLoads() const { return m_dWeightPerArea != 0.0 && m_nLoadRule != kIgnore; }
    // The weight loads of the present frame as member loads in global Z of
    // the self-weight case, each placed on the member joining its nodes or
    // over the chain of members between them. The analysis and the detailed
    // member stresses both take the wall's weight from here. Their number;
    // -1 and none when the boundary cannot be traced, the rule is unknown or
    // a load finds no member.
    int MakeWeightMemberLoads(ModelContext& model, std::vector<std::unique_ptr<CMLoad>>& out) const;
    // False when no weight load can lie on the member: the boundary accepts
    // a side's node path only when it is shorter than twice the corners'
    // distance, so every node of it lies inside that ellipse about the two
    // corners. A quick test before the boundary is traced.
    bool MayCarryWeightOn(ModelContext& model, const CMemb& member) const;
    int GetWeightLoadCount() const { return m_nWeightLoadCount; }
    const WallMemberLoad& GetWeightLoad(int i) const { return m_WeightLoad[i]; }

    // Places four picked nodes (the corners as given) into the corner
    // order by their quadrant about the centre; false and nothing changed
    // when a quadrant stays empty.
    bool SortCorners(ModelContext& model);

private:
    int32_t m_nWeightLoadCount = 0;
    WallMemberLoad m_WeightLoad[2];
};

} // namespace zuv2
