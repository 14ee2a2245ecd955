// CMemb: a straight frame member between two nodes, with its section, end
// conditions per rotation, rigid zones, semi-rigid end springs, stiffness
// increase ratios, self weight, focus points and the design data of the
// steel and concrete checks; and its geometry, local axes, transformation and
// 12 x 12 stiffness in member axes.
#pragma once

#include "framework/base/Archive.h"
#include "framework/base/String.h"
#include "framework/base/TextUtil.h"
#include "framework/base/Types.h"
#include "zuv3/model/Element.h"
#include "zuv_common/design/DesignMember.h"
#include "zuv_common/geometry/FixedMatrix.h"
#include "zuv_common/text/CellText.h"

#include <cstdint>

class CStdioFile;
class CSect;
class CMate;
class CComb;
class ModelContext;

// The 3 x 3 direction cosines (columns: member x, y, z axes in global X, Y,
// Z) of the member from point i to point j (hundredths of a centimetre)
// turned by the angle (radians) about its axis.
void BuildDirectionCosines(Matrix3& R, double angle, int xi, int yi, int zi, int xj, int yj, int zj);
// The 12 x 12 transformation: four copies of R on the diagonal.
void BuildTransformMatrix(Matrix12& T, double angle, int xi, int yi, int zi, int xj, int yj, int zj);

class CMemb : public CElement {
    DECLARE_SERIAL(CMemb)
public:
    // The code of a member end in one slot of m_szEndCodeI/J (stored as the
    // character).
    enum EndCode : char { kEndRigid = '0', kEndPin = '1', kEndSemiRigid = '2' };
    // The slots of an end code.
    enum EndSlot : int { kSlotTorsion = 0, kSlotAboutY = 1, kSlotAboutZ = 2 };

    // The columns of the member table (0 is the row number).
    enum Column : int {
        kColNodeI = 1,
        kColNodeJ,
        kColSection,
        kColEndCodeI,
        kColEndCodeJ,
        kColRigidZoneIy,
        kColRigidZoneIz,
        kColRigidZoneJy,
        kColRigidZoneJz,
        kColSpringIy,
        kColSpringIz,
        kColSpringJy,
        kColSpringJz,
        kColAxisAngle,
        kColWeight,
        kColStiffnessA,
        kColStiffnessAsy,
        kColStiffnessAsz,
        kColStiffnessIx,
        kColStiffnessIy,
        kColStiffnessIz,
        kColShowForceI,
        kColShowForceJ,
        kColShowForceCenter,
    };

    static constexpr int kColumnCount = kColShowForceCenter;

    // The columns of the member design table (0 is the row number).
    enum DesignColumn : int {
        kDesignColMember = 1, // nodes and section name, read only
        kDesignColBucklingY,
        kDesignColBucklingZ,
        kDesignColSpliceI,
        kDesignColSpliceJ,
        kDesignColLateralRestraint,
        kDesignColDesignGroup,
        kDesignColFaceYI,
        kDesignColFaceYJ,
        kDesignColFaceZI,
        kDesignColFaceZJ,
    };
    static constexpr int kDesignColumnCount = kDesignColFaceZJ;
    static constexpr int32_t kDefaultFlags = 7;

    CMemb();
    CMemb(int nodeI, int nodeJ, int section, double weight);
    CMemb(const CMemb& other) : CElement(other) { *this = other; }
    // Copies every field but the flags, the number, the released mark and
    // the end-position marks.
    CMemb& operator=(const CMemb& other);
    // The flags, which the copy leaves but the grid edits: undo and redo
    // copy them too.
    void CopyKeptFields(const CMemb& other) { m_nFlags = other.m_nFlags; }

    void Serialize(CArchive& ar) override;
    void ReadPlaneRecord(CArchive& ar);

    // The section record when the index is valid, else null; the material
    // of that section when both indexes are valid, else null.
    CSect* GetSectionOf(ModelContext& model) const;
    CMate* GetMaterialOf(ModelContext& model) const;

    // ---- geometry (cm), from the end nodes in the model ----
    double GetLength(ModelContext& model) const;
    // Length less the larger of the two sums of rigid zones per bending plane.
    double GetClearLength(ModelContext& model) const;
    // atan2(dY, dX), atan2(dZ, dX), atan2(dZ, dY).
    void GetDirectionAngles(ModelContext& model, double* out3) const;
    // -1.0 when node j follows node i in the order X, Y, Z; +1.0 otherwise.
    double IsForward(ModelContext& model) const;
    double GetPlanCos(ModelContext& model) const;
    double GetPlanSin(ModelContext& model) const;
    bool IsVertical(ModelContext& model) const;
    // 1 when the member runs backwards along the direction (0, 1: X; 2, 3:
    // Y), else 0.
    int IsReversedAlong(ModelContext& model, int direction) const;
    // 1 for node i, 2 for node j, else 0.
    int WhichEnd(int node) const;
    // False for a negative index or the current one.
    bool SetSection(int index);

    // ---- axes ----
    void GetDirectionCosines(ModelContext& model, Matrix3& R) const;
    void GetTransformMatrix(ModelContext& model, Matrix12& T) const;
    // Positions of the two ends in the analysis' node order; 1 (and T from j
    // to i with the negated angle) when node j comes first, else 0.
    int GetDofMap(ModelContext& model, Matrix12& T, int& first, int& second, const int* order) const;

    // ---- mechanics ----
    // The 12 x 12 stiffness in member axes (length 0: the member's length).
    // Rewrites the two mean rigid zones. The shear deformation option and the
    // shear moduli come from the model.
    void GetStiffnessMatrix(ModelContext& model, const CSect& section, const CMate& material, Matrix12& K,
                            double length = 0.0);
    // Weight per length from the section's area and its material's unit weight.
    bool SetSelfWeight(ModelContext& model, double factor);
    // Rigid zones in cm: i about y, i about z, j about y, j about z.
    bool SetRigidZones(ModelContext& model, double iy, double iz, double jy, double jz);
    // The six focus positions (cm) last entered in the focus-point dialog.
    bool SetFocusPoints(ModelContext& model);
    // Splice distances (cm) from the i end and from the j end; made absolute.
    bool SetJointPositions(ModelContext& model, double* pos);
    // Buckling lengths about y and z (cm).
    void GetBucklingLengths(ModelContext& model, double* out2) const;
    // Brings node i before node j, exchanging everything tied to an end; 1
    // when nothing had to change, else 0.
    int NormalizeEnds();
    // Exchanges the data tied to an end (not the nodes) and negates the axis
    // angle: the working copy of a member whose ends are taken j first.
    void SwapEndData();

    // ---- the design vocabulary both programs' members answer (DesignMember) ----
    int GetNodeIndex(int end) const { return end == 0 ? m_nNodeI : m_nNodeJ; }
    int GetSectionIndex() const { return m_nSection; }
    // Pinned about y: the end code's second character.
    bool IsEndPinned(int end) const { return EndCodeOf(end)[kSlotAboutY] == kEndPin; }
    // The three characters of the end code.
    CString GetEndCodeText(int end) const;
    int GetCheckGroup() const { return m_nDesignGroup; }
    int GetDesignSettingNo() const { return m_nDesignSettingNo; }
    double GetBucklingFactor(int axis) const { return m_nBucklingFactor[axis == 0 ? 0 : 1] / 1000.0; }
    double GetSpliceDistance(int end) const { return (end == 0 ? m_nSpliceI : m_nSpliceJ) / 100.0; }
    double GetFaceDistance(int axis, int end) const { return (axis == 0 ? m_nFaceY : m_nFaceZ)[end == 0 ? 0 : 1] / 100.0; }
    double GetRigidZone(int axis, int end) const { return m_nRigidZone[(end == 0 ? 0 : 3) + (axis == 0 ? 1 : 2)] / 100.0; }
    int GetLateralRestraintRef() const { return m_nLateralRestraint; }
    int GetEndPosition(int end) const { return m_byEndPosition[end == 0 ? 0 : 1]; }
    void SetEndPosition(int end, int position) { m_byEndPosition[end == 0 ? 0 : 1] = static_cast<BYTE>(position); }
    // The end forces of the output load case in section signs, kN and kN·m
    // (the case gives them in display units; the unit factor of forces
    // brings both back to kN).
    void GetDesignEndForces(ModelContext& model, const CComb& comb, int index, DesignEndForces& out) const;

    // ---- grid ----
    static int GetColumnChoiceCount(const ModelContext& model, int column);
    static void GetColumnChoices(const ModelContext& model, int column, ChoiceList& choices);
    int GetCellText(ModelContext& model, int column, CString& text) const;
    // The grid column of the first real value that is not finite (with the
    // value), 0 when every value is finite.
    int NonFiniteColumn(double& value) const;
    // True when the stiffness increase ratios and the springs of the
    // semi-rigid ends are finite and not negative.
    bool HasSoundStiffness() const;
    CellChange SetCellText(ModelContext& model, int column, const CString& text);
    int GetDesignCellText(ModelContext& model, int column, CString& text) const;
    CellChange SetDesignCellText(const ModelContext& model, int column, const CString& text);

    // ---- reports ----
    CString GetReportText(ModelContext& model) const;
    CString GetReportHtml(ModelContext& model) const;
    CString GetPropertyReportText(ModelContext& model) const;
    CString GetPropertyReportHtml(ModelContext& model) const;
    void WriteReportText(ModelContext& model, CStdioFile& file) const;
    void WriteReportHtml(ModelContext& model, CStdioFile& file) const;
    void WritePropertyReportText(ModelContext& model, CStdioFile& file) const;
    void WritePropertyReportHtml(ModelContext& model, CStdioFile& file) const;

    // Fields
    int32_t m_nSection = 0;
    double m_dWeightPerLength = 0; // kN/cm
    int32_t m_nNodeI = 0, m_nNodeJ = 0;
    // Per end: an EndCode in each EndSlot.
    char m_szEndCodeI[4] = {'0', '0', '0', 0};
    char m_szEndCodeJ[4] = {'0', '0', '0', 0};
    // Hundredths of a cm: [0] i mean, [1] i about y, [2] i about z, [3] j
    // mean, [4] j about y, [5] j about z.
    int32_t m_nRigidZone[6] = {0, 0, 0, 0, 0, 0};
    // kN cm/rad, [end * 3 + axis].
    double m_dEndSpring[6] = {0, 0, 0, 0, 0, 0};
    // phiA, phiAsy, phiAsz, phiIx, phiIy, phiIz.
    double m_dStiffnessFactor[6] = {1, 1, 1, 1, 1, 1};
    // Bit 0 shown; bits 1, 2, 3 label the diagram values at i, j, mid-span.
    int32_t m_nFlags = kDefaultFlags;
    int32_t m_nAxisAngle = 0; // hundredths of a degree, within a half turn either way
    static constexpr int32_t kHalfTurn = 18000;
    // Hundredths of a cm: [0..2] from the i end, [3..5] from the j end.
    int32_t m_nFocusPoint[6] = {0, 0, 0, 0, 0, 0};
    int32_t m_nDesignGroup = -1;
    int32_t m_nSpliceI = 0, m_nSpliceJ = 0;     // hundredths of a cm
    int32_t m_nBucklingFactor[2] = {2000, 2000}; // thousandths, about y and z
    // 0 none; +k lateral restraint record k (from 1) measured from the i
    // end; -k the same from the j end.
    int32_t m_nLateralRestraint = 0;
    int32_t m_nFaceY[2] = {0, 0}; // i, j; hundredths of a cm
    int32_t m_nFaceZ[2] = {0, 0};
    int32_t m_nDesignSettingNo = 0;
    // Restraint-change factors of the load case being solved (not stored):
    // axial, shear y, shear z, i about y, i about z, j about y, j about z.
    float m_fReleaseFactor[7] = {1, 1, 1, 1, 1, 1, 1};
    int32_t m_nNumber = 0;     // index, written by the data check
    BYTE m_byReleased = 0;     // tension-only member left out (not stored)
    // DesignEndPosition of each end, written by the section check run (not
    // stored).
    BYTE m_byEndPosition[2] = {0, 0};

private:
    const char* EndCodeOf(int end) const { return end == 0 ? m_szEndCodeI : m_szEndCodeJ; }
    void SerializeLoad(CArchive& ar, unsigned schema);
    double GetSpringShown(int k) const;
    // The end code character of spring k ([end * 3 + axis]).
    char SpringEndCode(int k) const { return k < 3 ? m_szEndCodeI[k] : m_szEndCodeJ[k - 3]; }
};

// The six focus positions (cm) last entered in the focus-point dialog.
extern double g_FocusPointInput[6];
