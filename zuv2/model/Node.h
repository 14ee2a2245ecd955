// CNode: a node of the plane frame in the X-Z plane with three degrees of
// freedom (dX, dZ, rotation), its supports, a skewed-support angle, the
// uplift check, two frame numbers, the floor height and the weights. Its
// stored fields are the plane node layout shared with the other program's
// import of plane-frame files.
#pragma once

#include "framework/base/Geometry.h"
#include "framework/base/String.h"
#include "framework/base/TextUtil.h"
#include "zuv_common/records/Element.h"
#include "zuv_common/records/PlaneLayouts.h"
#include "zuv_common/text/CellText.h"

namespace zuv2 {

class ModelContext;

class CNode : public CElement, public PlaneNodeFields {
    DECLARE_SERIAL(CNode)
public:
    // State bits: displacement and reaction values shown; the supported
    // degrees of freedom X, Z and rotation (derived on load).
    enum StateBit { kShowDisplacement = 0, kShowReaction = 1, kSupportedX = 16, kSupportedZ = 17, kSupportedTheta = 18 };
    // The columns of the node table (0 is the row number).
    enum Column : int {
        kColX = 1,
        kColZ,
        kColRestraintX,
        kColRestraintZ,
        kColRestraintTheta,
        kColSkewAngle,
        kColFrameX,
        kColFrameZ,
        kColShowDisplacement,
        kColShowReaction,
        kColWeight,
        kColFloorHeight,
        kColUplift,
        kColUpliftResistance,
    };

    // Everything cleared, every state option on.
    CNode();
    // A default node at (x, z) (hundredths of a cm) with both display options.
    CNode(int32_t x, int32_t z);
    CNode(const CNode& other) : CElement(), PlaneNodeFields() { *this = other; }
    // Assigns every stored field, the screen position and the first working
    // mark.
    CNode& operator=(const CNode& other);

    void SetCoords(int32_t x, int32_t z);
    // From centimetres, rounded half away from zero.
    void SetCoordsCm(double x, double z);
    // Moves by centimetres.
    void MoveBy(double dx, double dz);

    // ---- screen ----
    // Maps the node to the device point of the current view and keeps it.
    CPoint UpdateScreenPos(const ModelContext& model);
    // The kept device point lies in the view's visible rectangle.
    bool IsOnScreen(const ModelContext& model) const;

    bool IsRestrained(int dof) const { return ((restraint >> dof) & 1) != 0; }
    // A skew angle is kept only while exactly one of dX and dZ is restrained.
    void NormalizeSkew();
    // Restrained, with a skew angle, and dX or dZ restrained.
    bool IsSkewSupport() const;
    // Bits 16 to 18 of the state from the supports: a skewed support couples
    // X and Z.
    void UpdateSupportBits();

    void Serialize(CArchive& ar) override;

    // ---- report rows (values in the current unit system) ----
    CString GetReportText() const;
    CString GetReportHtml() const;

    // ---- node grid ----
    CString GetCellText(int column) const;
    // The grid column of the first real value that is not finite (with the
    // value), 0 when every value is finite.
    int NonFiniteColumn(double& value) const;
    CellChange SetCellText(ModelContext& model, int column, const CString& text);
    // The choices of a column with fixed choices and the current one; -1
    // for other columns.
    int GetColumnChoices(int column, ChoiceList& choices) const;

    CPoint m_ptScreen;       // device point in the current view, not stored
    int32_t m_nMark[3] = {}; // working marks of commands and the analysis, not stored
};

} // namespace zuv2
