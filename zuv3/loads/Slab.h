// CSlab: a floor framing: a four-cornered floor panel on four nodes, carried
// by the beams along its sides and divided by 0 to 4 secondary beams into
// strips. Each strip carries nothing, a floor load's area load, or another
// floor framing laid into it; each secondary beam has a self weight. Before
// the analysis uses it, the framing is turned into generated member loads on
// the beams along its sides; those belong to it and are never stored.
//
// Corners: 0 lower left, 1 lower right, 2 upper right, 3 upper left; side s
// runs from corner s to corner s + 1 (side 3 back to corner 0).
#pragma once

#include "framework/base/Archive.h"
#include "framework/base/Collections.h"
#include "framework/base/Geometry.h"
#include "framework/base/String.h"
#include "framework/base/TextUtil.h"
#include "framework/base/Types.h"
#include "zuv3/loads/MLoad.h"
#include "zuv_common/text/CellText.h"
#include "zuv3/model/Element.h"
#include "zuv_common/geometry/GeometryHelpers.h"

#include <cstdint>
#include <memory>
#include <vector>

class CStdioFile;
class ModelContext;

// One strip of a quadrilateral between two secondary beams (or a beam and a
// side), with its corners in the corner order of a framing.
struct SlabStrip {
    PointD corner[4];
    double offset[4] = {0, 0, 0, 0}; // distance of strip corner k from the quadrilateral's corner k
    double side[4] = {0, 0, 0, 0};   // lengths of the strip's four sides
};

class CSlab : public CElement {
    DECLARE_SERIAL(CSlab)
public:
    // The columns of the floor-framing load table (0 is the row number).
    // Column 3 holds the load direction (m_nDirection), column 5 the
    // secondary-beam direction; then the five panels, the beam weights of
    // m_dBeamWeight, the corners of m_nCorner and the restraint.
    enum Column : int {
        kColName = 1, kColLoadCase, kColDirection, kColBeamCount, kColBeamDirection,
        kColPanel1, kColPanel2, kColPanel3, kColPanel4, kColPanel5,
        kColBeamWeight1, kColBeamWeight2, kColBeamWeight3, kColBeamWeight4,
        kColCorner1, kColCorner2, kColCorner3, kColCorner4, kColRestraint
    };

    static constexpr int kNameLength = 10;
    static constexpr int kMaxBeams = 4;
    static constexpr int kStripSlots = 5;
    static constexpr int kColumnCount = 19;
    // Secondary-beam directions (items 1 and 2 of string 2586).
    enum BeamDirection : BYTE { kBeamsAlongX = 0, kBeamsAlongY = 1 };

    // Named "F001", as the first framing of a model; with the model, "F%03i"
    // with its framing count + 1.
    CSlab();
    explicit CSlab(const ModelContext& model);
    explicit CSlab(const CString& name);
    CSlab(const CSlab& other) : CElement(other) { *this = other; }
    // Copies every stored field; not the generated loads.
    CSlab& operator=(const CSlab& other);

    CString GetName() const { return m_strName; }
    void SetName(const CString& name) { m_strName = name.Left(kNameLength); }

    // ---- file layouts ----
    // Schema 1 lacks the restraint flag and the spare values. A stored
    // secondary-beam count outside 0..4 ends the load with the archive's
    // exception.
    void Serialize(CArchive& ar) override;

    // ---- grid ----
    static int GetColumnChoiceCount(ModelContext& model, int column);
    static int GetColumnChoices(ModelContext& model, int column, ChoiceList& choices);
    int GetCellText(ModelContext& model, int column, CString& text) const;
    // The grid column of the first real value that is not finite (with the
    // value), 0 when every value is finite.
    int NonFiniteColumn(double& value) const;
    CellChange SetCellText(ModelContext& model, int column, const CString& text);

    // ---- reports ----
    CString GetReportText(ModelContext& model) const;
    // rows receives the row count of the first cell (2, or 3 with beams).
    CString GetReportHtml(ModelContext& model, int& rows) const;
    void WriteReportText(ModelContext& model, CStdioFile& file) const;
    int WriteReportHtml(ModelContext& model, CStdioFile& file) const;

    // ---- references ----
    bool HasValidCorners(ModelContext& model) const;
    // True when the framing is reached through the used panel references,
    // directly or through nested framings.
    bool RefersToSlab(ModelContext& model, const CSlab* other) const;
    // True when a used panel refers to the floor load, directly or through
    // nested framings.
    bool RefersToFloorLoad(ModelContext& model, int floorLoad) const;
    // The index of a framing that reaches itself through the panel
    // references of the first count framings (used or not), -1 when none.
    static int FindReferenceCycle(const CTypedPtrArray<CSlab>& slabs, int count);

    // ---- selection ----
    bool SortCornersByAngle(ModelContext& model);
    bool IsVisible(ModelContext& model) const;
    CRect GetScreenRect(ModelContext& model) const;
    bool IsInRect(ModelContext& model, const CRect& rect) const;

    // ---- distribution ----
    // Builds the generated member loads with load value index (0..3): their
    // number, 0 when corner 0 is unset, -1 on failure (no loads held).
    int MakeMemberLoads(ModelContext& model, int valueIndex);
    // Upper bound of the loads DistributeOnQuad can produce.
    int CountGeneratedLoads(ModelContext& model) const;
    // n + 1 pairs (near, far) of strip fractions; 1 when both sides fell
    // back to equal spacing because of a zero ratio.
    int GetStripRatios(double (*fractions)[2]) const;
    bool IsConvexQuad(ModelContext& model) const;
    bool GetPlaneNormal(ModelContext& model, double normal[3]) const;
    // The loads of the framing laid into the plane quadrilateral q; each
    // load's member field holds the side of q it lies on. Their number, -1.
    int DistributeOnQuad(ModelContext& model, std::vector<CMLoad>& out, const PointD q[4], int valueIndex) const;
    // The n + 1 strips of the quadrilateral q.
    void BuildStrips(const PointD q[4], SlabStrip* strips) const;

    // ---- generated loads ----
    int GetGeneratedCount() const { return static_cast<int>(m_Generated.size()); }
    CMLoad& GetGenerated(int i) { return *m_Generated.at(static_cast<size_t>(i)); }
    void DeleteGenerated() { m_Generated.clear(); }

    // Stored fields
    CString m_strName;
    int32_t m_nLoadCase = 0;
    int32_t m_nDirection = 2;    // string 2587: 0..2 global X-, Y-, Z-, 3 face normal
    int32_t m_nBeamCount = 0;    // 0..4
    BYTE m_byBeamDirection = kBeamsAlongX;
    int32_t m_nCorner[4] = {-1, -1, -1, -1};
    // Per strip: 0 none, +k floor load k - 1, -k floor framing k - 1.
    int32_t m_nPanel[kStripSlots] = {0, 0, 0, 0, 0};
    // Per secondary beam: weight per length (kN/cm).
    double m_dBeamWeight[kStripSlots] = {0, 0, 0, 0, 0};
    // Per secondary beam: near and far width fraction x 10000; 0 equal spacing.
    int32_t m_nRatio[kStripSlots][2] = {};
    BYTE m_byRestraint = 1;
    int32_t m_nSpare[kStripSlots] = {-1, -1, -1, -1, -1};

private:
    bool RefersToSlab(ModelContext& model, const CSlab* other, int depth) const;
    bool RefersToFloorLoad(ModelContext& model, int floorLoad, int depth) const;
    int CountGeneratedLoads(ModelContext& model, int depth) const;
    int DistributeOnQuad(ModelContext& model, std::vector<CMLoad>& out, const PointD q[4], int valueIndex, int depth) const;
    // The text of strip k in the reports.
    CString GetStripText(ModelContext& model, int k, bool html) const;
    CString GetPanelCellText(ModelContext& model, int k) const;
    CellChange SetPanelCellText(ModelContext& model, int k, const CString& text);

    std::vector<std::unique_ptr<CMLoad>> m_Generated;
};
