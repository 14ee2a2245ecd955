// CMemb: a member of the plane frame between two nodes: section, weight per
// length, end conditions (rigid, pin, semi-rigid spring), rigid zones,
// stiffness increase ratios, focus points, the design data and the strengths
// and yield marks of the incremental analysis. Its stored fields are the
// plane member layout shared with the other program's import of plane-frame
// files. It builds its own 6 x 6 stiffness and its transformation for the
// plane analysis.
#pragma once

#include "framework/base/Geometry.h"
#include "framework/base/String.h"
#include "framework/base/TextUtil.h"
#include "zuv_common/design/DesignMember.h"
#include "zuv_common/geometry/FixedMatrix.h"
#include "zuv_common/records/Element.h"
#include "zuv_common/records/PlaneLayouts.h"
#include "zuv_common/text/CellText.h"

class CMate;

namespace zuv2 {

class ModelContext;
class CSect;
class CComb;

// What the stiffness of a member takes from its section: the area, the shear
// area and the second moment (cm², cm⁴), with E and G (kN/cm²) of the
// section's own material.
struct SectionStiffness {
    double A = 0, As = 0, I = 0;
    double E = 0, G = 0;
};

// The rotation from the axes of the line from (x1, z1) to (x2, z2) to the
// plane's axes: [[c, -s, 0], [s, c, 0], [0, 0, 1]].
void BuildTransformMatrix(Matrix3& T, double x1, double z1, double x2, double z2);

class CMemb : public CElement, public PlaneMembFields {
    DECLARE_SERIAL(CMemb)
public:
    enum EndCode { kRigid = 0, kPin = 1, kSemiRigid = 2 };
    // The restraint-change factors (index): axial, shear, moment at i, at j.
    enum Factor { kAxialFactor = 0, kShearFactor, kMomentFactorI, kMomentFactorJ };
    // Strengths (index).
    enum Strength { kNuCompression = 0, kNuTension, kQzuI, kQzuJ, kMyuPlusI, kMyuMinusI, kMyuPlusJ, kMyuMinusJ };

    CMemb() = default;
    CMemb(int32_t nodeI, int32_t nodeJ, int32_t section, double weight);
    CMemb(const CMemb& other) : CElement(), PlaneMembFields() { *this = other; }
    // Assigns every field but the options, the index and the end-position
    // marks.
    CMemb& operator=(const CMemb& other);
    // The options, which the copy leaves but the grid edits: undo and redo
    // copy them too (CopyForUndo).
    void CopyKeptFields(const CMemb& other) { options = other.options; }

    void Serialize(CArchive& ar) override;

    // ---- geometry (nodes through the model's getter) ----
    // Length in cm.
    double GetLength(ModelContext& model) const;
    double GetAngle(ModelContext& model) const;
    double GetCos(ModelContext& model) const;
    double GetSin(ModelContext& model) const;
    // Node j lies left of node i, or straight below it.
    bool IsReversed(ModelContext& model) const;

    // ---- screen (the end nodes' kept device points) ----
    // The device points of node i and node j; false without nodes.
    bool GetScreenEnds(ModelContext& model, CPoint& pi, CPoint& pj) const;
    // The member may show in the view's visible rectangle.
    bool IsVisible(ModelContext& model) const;
    // The area to repaint around the member.
    CRect GetScreenRect(ModelContext& model) const;
    // The pick distance of a device point from the member in pixels, -1
    // when the point lies beside it (LineHitDistance).
    int HitDistance(ModelContext& model, CPoint point) const;

    // The section when its index is in the table, else null (no message),
    // and that section's material, null when either is missing.
    const CSect* GetSection(ModelContext& model) const;
    const CMate* GetMaterial(ModelContext& model) const;
    // "i-j(section)" with the node numbers from 1; missing stands for the
    // name when the section index is not below the section count.
    CString FormatEndsAndSection(ModelContext& model, const wchar_t* missing) const;

    // ---- the design vocabulary both programs' members answer (DesignMember) ----
    // The plane is bent about the member's y axis: the in-plane values are
    // those about y; about z a plane member has no rigid zone.
    int GetNodeIndex(int end) const { return end == 0 ? nodeI : nodeJ; }
    int GetSectionIndex() const { return section; }
    bool IsEndPinned(int end) const { return endCode[end == 0 ? 0 : 1] == kPin; }
    // The end code as one digit.
    CString GetEndCodeText(int end) const { return CString::Formatted(L"%1i", endCode[end == 0 ? 0 : 1]); }
    int GetCheckGroup() const { return checkGroup; }
    // The design-condition number is the layout's last int32 before the
    // strengths.
    int GetDesignSettingNo() const { return reserved; }
    double GetBucklingFactor(int axis) const { return buckling[axis == 0 ? 0 : 1] / 1000.0; }
    double GetSpliceDistance(int end) const { return (end == 0 ? spliceI : spliceJ) / 100.0; }
    double GetFaceDistance(int axis, int end) const { return face[(axis == 0 ? 0 : 2) + (end == 0 ? 0 : 1)] / 100.0; }
    double GetRigidZone(int axis, int end) const { return axis == 0 ? rigidZone[end == 0 ? 0 : 1] / 100.0 : 0.0; }
    int GetLateralRestraintRef() const { return lateralRestraint; }
    int GetEndPosition(int end) const { return m_byEndPosition[end == 0 ? 0 : 1]; }
    void SetEndPosition(int end, int position) { m_byEndPosition[end == 0 ? 0 : 1] = static_cast<uint8_t>(position); }
    // The end forces of the output load case in section signs (N, Qz, My;
    // the stored kN and kN·cm to kN and kN·m), whatever the unit system.
    void GetDesignEndForces(ModelContext& model, const CComb& comb, int index, DesignEndForces& out) const;

    // ---- setters of the commands (cm; false and nothing changed when refused) ----
    bool SetRigidZones(ModelContext& model, double ri, double rj);
    bool SetFocusPoints(ModelContext& model, const double values[6]);
    bool SetJointPositions(ModelContext& model, double a, double b);
    // The weight per length from the section's area, its material's unit
    // weight and the factor, rounded to 0.01 of the shown per-length unit;
    // false and nothing changed without a section or a material.
    bool SetSelfWeight(ModelContext& model, double factor);
    // Puts the end with the lower node index first, with everything that
    // belongs to an end: false when the ends were exchanged.
    bool NormalizeEnds();
    // Exchanges the two ends with everything that belongs to an end (end
    // codes, rigid zones, springs, splices, faces, focus points, strengths,
    // yield marks) and turns the side of the lateral restraint.
    void ExchangeEnds();

    // ---- stiffness ----
    // The member's stiffness in its own axes (axial,
    // transverse, rotation at i, then at j) with rigid zones, shear
    // deformation (off with the model's option 2), end conditions, ratios and
    // restraint factors; E is the modulus of the material given by the
    // caller. A length of 0 means the member's own.
    void GetStiffnessMatrix(ModelContext& model, const SectionStiffness& section, double E, Matrix6& K,
                            double length = 0) const;
    // The same with A, As and I of the section and E and G of the
    // section's own material (0 when it has none), E of mate.
    void GetStiffnessMatrix(ModelContext& model, const CSect& section, const CMate& mate, Matrix6& K,
                            double length = 0) const;
    // The rotation of the member from node i to node j.
    void GetTransformMatrix(ModelContext& model, Matrix3& T) const;
    // ni, nj: the renumbered indices of node i and node j, in increasing
    // order (true when swapped); T6 the block-diagonal rotation built from
    // the lower-numbered end towards the other.
    bool GetDofMap(ModelContext& model, Matrix6& T6, int& ni, int& nj, const int* renumbering) const;

    // ---- report rows (values in the current unit system) ----
    CString GetReportText(ModelContext& model) const;
    CString GetReportHtml(ModelContext& model) const;
    // The stiffness ratios.
    CString GetRatioReportText(ModelContext& model) const;
    CString GetRatioReportHtml(ModelContext& model) const;

    // ---- member grid ----
    CString GetCellText(ModelContext& model, int column) const;
    // The grid column of the first real value that is not finite (with the
    // value), 0 when every value is finite.
    int NonFiniteColumn(double& value) const;
    // True when the stiffness increase ratios and the springs of the
    // semi-rigid ends are finite and not negative.
    bool HasSoundStiffness() const;
    CellChange SetCellText(ModelContext& model, int column, const CString& text);
    int GetColumnChoiceCount(ModelContext& model, int column) const;
    // The choices of a column with fixed choices and the current one (the
    // section list has no "new" entry here: creating a section is the
    // dialog's).
    int GetColumnChoices(ModelContext& model, int column, ChoiceList& choices) const;
    // ---- design-definition grid ----
    CString GetDesignCellText(ModelContext& model, int column) const;
    CellChange SetDesignCellText(ModelContext& model, int column, const CString& text);

    // ---- strengths and yield factors ----
    // A strength as shown: positive, in the current force (slots 0 to 3) or
    // moment (slots 4 to 7) unit; and the reverse, storing a shown value
    // with its unit factor and its slot's sign.
    double GetShownStrength(int slot) const;
    void SetShownStrength(int slot, double shown);
    // Member-strength grid: column 1 "i-j(section)", columns 2 to 9 the
    // eight strengths as shown. Setting takes the magnitude of the number;
    // 0 is refused; a change keeps the results.
    CString GetStrengthCellText(ModelContext& model, int column) const;
    CellChange SetStrengthCellText(int column, const CString& text);
    // As NonFiniteColumn for the columns of the strength table.
    int NonFiniteStrengthColumn(double& value) const;
    // With the end forces F and their increment dF per unit load factor
    // (Ni, Qi, Mi, Nj, Qj, Mj in member axes, axial force at i positive in
    // compression), the load factor at which each component reaches its
    // strength: 1e100 when it never does (no increment, no strength in that
    // direction, or its hinge already formed), 1e-5 when it is already at
    // or beyond it. Returns the smallest of the six.
    double CalcYieldFactors(const double F[6], const double dF[6], double factors[6]) const;

    float m_fFactor[4] = {1.0f, 1.0f, 1.0f, 1.0f}; // restraint-change factors, not stored
    int32_t m_nIndex = 0;                          // own index, not stored
    // DesignEndPosition of each end, written by the section check run (not
    // stored, not copied).
    uint8_t m_byEndPosition[2] = {0, 0};
};

// The member named by "i-j" (node numbers from 1, in either order, read as
// "%i-%i"): the first member from the lower to the higher node as stored;
// -1 when the text holds no two numbers or no member has those ends.
int FindMembByText(ModelContext& model, const CString& text);
// A member cell of the grid: "i-j" the member joining the two nodes
// (either order, whichever end each is stored at), any other text its number
// from 1; -1 when there is none.
int FindMembByCellText(ModelContext& model, const CString& text);

} // namespace zuv2
