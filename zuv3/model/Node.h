// CNode: a point of the frame where members meet: integer coordinates in
// hundredths of a centimetre, support conditions (six restraints, uplift, a
// skewed support), frame numbers, node weight, floor-height offset and
// per-node display switches. Referred to everywhere by index.
#pragma once

#include "framework/base/Archive.h"
#include "framework/base/Geometry.h"
#include "framework/base/TextUtil.h"
#include "framework/base/Types.h"
#include "zuv3/model/Element.h"
#include "zuv_common/dxf/DxfPoint.h"
#include "zuv_common/geometry/FixedMatrix.h"
#include "zuv_common/text/CellText.h"

#include <cstdint>

class CStdioFile;
class CViewPos;
class ModelContext;


// A model point (any length unit) turned by the view's angles into the DXF
// drawing plane.
DxfPoint RotateToDxfPlane(const CViewPos& view, double X, double Y, double Z);

// The straight distance in cm between two nodes of the model (0 when the
// table is empty); a bad index is reported by the node getter.
double NodeDistanceCm(ModelContext& model, int a, int b);

class CNode : public CElement {
    DECLARE_SERIAL(CNode)
public:
    // The columns of the node table (0 is the row number).
    enum Column : int {
        kColX = 1,
        kColY,
        kColZ,
        kColRestraintX,
        kColRestraintY,
        kColRestraintZ,
        kColRestraintRx,
        kColRestraintRy,
        kColRestraintRz,
        kColSkewOrder,
        kColSkewRx,
        kColSkewRy,
        kColSkewRz,
        kColFrameX,
        kColFrameY,
        kColFrameZ,
        kColShowDisplacement,
        kColShowReaction,
        kColWeight,
        kColFloorHeight,
        kColUplift,
        kColUpliftResistance,
    };

    // Restraint word: bits 0..5 translations X, Y, Z and rotations about X,
    // Y, Z fixed; bit 10 uplift considered.
    static constexpr int32_t kUpliftBit = 10;
    static constexpr int32_t kUpliftMask = 1 << kUpliftBit;
    // State word: bit 0 displayed, bit 1 displacement values shown, bit 2
    // reaction values shown, bits 16..21 reaction components present.
    static constexpr int32_t kDefaultState = 2147483647;
    static constexpr int kColumnCount = 22;

    CNode() = default;
    CNode(const CNode& other) : CElement(other) { *this = other; }
    // Copies every stored field, the number and the screen position; not the
    // selection flags, the lifted mark or the analysis flag.
    CNode& operator=(const CNode& other);

    void Serialize(CArchive& ar) override;
    void ReadPlaneRecord(CArchive& ar);

    // Stores the coordinates and recomputes the screen position.
    void SetCoords(const ModelContext& model, int x, int y, int z);
    // Projects the coordinates onto the screen, stores and returns the point.
    CPoint UpdateScreenPos(const ModelContext& model);
    bool IsDisplayed() const { return (m_nState & 1) != 0; }
    // TRUE when the node is displayed and selected.
    BOOL IsSelected() const { return IsDisplayed() && m_bSelected; }
    // TRUE for a support whose axes are skewed: restrained, with a rotation
    // order and at least one angle.
    BOOL IsSkewSupport() const;
    // The 6 x 6 transformation of a skewed support (row-major), both diagonal
    // 3 x 3 blocks equal to the rotation; FALSE (matrix untouched) when the
    // node is not skewed.
    BOOL GetSkewTransform(Matrix6& T) const;
    // The node's point on the DXF drawing under the view's angles, the
    // coordinates divided by the scale divisor.
    DxfPoint GetDxfPoint(const CViewPos& view, double scaleDivisor) const;
    // Rebuilds the reaction-component bits 16..21 from the restraint word.
    void UpdateReactionBits();

    // Grid columns 1..22.
    static int GetColumnChoiceCount(int column);
    // Fills the choices of a column and returns the index of the node's
    // current choice (-1 for a free-text column).
    int GetColumnChoices(int column, ChoiceList& choices) const;
    // The text of a column (at most 29 characters; "??" for an unknown
    // column); returns its length.
    int GetCellText(int column, CString& text) const;
    // The grid column of the first real value that is not finite (with the
    // value), 0 when every value is finite.
    int NonFiniteColumn(double& value) const;
    // Parses and stores a typed cell. A changed coordinate (columns 1 to 3)
    // moves the screen position; the caller places the member loads again.
    // A changed frame number (14 to 16) may raise the document's largest
    // frame number, which the caller takes up.
    CellChange SetCellText(const ModelContext& model, int column, const CString& text);

    // Report rows.
    CString GetReportText() const;
    CString GetReportHtml() const;
    void WriteReportText(CStdioFile& file) const;
    void WriteReportHtml(CStdioFile& file) const;

    // Stored fields
    int32_t m_nNumber = 0; // index + 1 as shown
    CPoint m_ptScreen;     // cached projection (not stored)
    int32_t m_nX = 0, m_nY = 0, m_nZ = 0;
    BYTE m_byFrame[3] = {0, 0, 0}; // X, Y, Z frame numbers
    BYTE m_bySkewOrder = 0;        // 0 none, 1..6 rotation orders
    int32_t m_nSkew[3] = {0, 0, 0}; // rx, ry, rz in hundredths of a degree
    int32_t m_nReserved = 0;
    int32_t m_nRestraint = 0;
    int32_t m_nState = kDefaultState;
    int32_t m_nFloorHeight = 0; // hundredths of a centimetre
    double m_dWeight = 0;       // kN, the table's weight: entered or taken off
    double m_dCalcWeight = 0;   // kN, a further weight (a plane file's second one)
    double m_dUplift = 0;       // kN, uplift resistance
    // In memory only
    int32_t m_nLifted = 0;
    int32_t m_nAnalysisFlag = 0;

private:
    void SerializeLoad(CArchive& ar, unsigned schema);
    bool HasSkewAngle() const { return m_nSkew[0] != 0 || m_nSkew[1] != 0 || m_nSkew[2] != 0; }
    // Clears the skew angles when the restraint without uplift is 0, 7, 15 or 63.
    void ApplySkewClearingRule();
    CString UpliftText(bool html) const;
};
