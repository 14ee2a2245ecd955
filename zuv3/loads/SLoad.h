// CSLoad: a floor load: a uniform area load of one basic load case on a plane
// polygon of three to 25 nodes, transferred both ways or one way onto the
// polygon's edges. Before the analysis uses it, it is divided into one
// tributary area per edge and turned into generated member loads on the
// edges (or on the chains of members along them); those belong to the floor
// load, are rebuilt every time and never stored.
#pragma once

#include "framework/base/Archive.h"
#include "framework/base/Geometry.h"
#include "framework/base/String.h"
#include "framework/base/TextUtil.h"
#include "framework/base/Types.h"
#include "zuv3/loads/MLoad.h"
#include "zuv_common/text/CellText.h"
#include "zuv3/model/Element.h"
#include "zuv_common/geometry/PlaneMapping.h"

#include <cstdint>
#include <memory>
#include <vector>

class CStdioFile;
class ModelContext;

class CSLoad : public CElement {
    DECLARE_SERIAL(CSLoad)
public:
    // The columns of the floor-load table (0 is the row number): the load
    // and the DL+LLE load are m_dLoad[0] and [3], the nodes the first ten
    // slots of m_nNode.
    enum Column : int {
        kColName = 1, kColLoadCase, kColDistribution, kColDirection, kColLoad, kColLoadLle, kColOpeningRatio,
        kColNode1, kColNode10 = kColNode1 + 9
    };

    static constexpr int kNameLength = 10;
    static constexpr int kSlotCount = 25;
    static constexpr int kColumnCount = 17;
    // Distribution (transfer) codes, string 2586.
    enum Distribution : int32_t { kBothWays = 0, kXDirection = 1, kYDirection = 2 };
    // Direction codes, string 2587.
    enum DirectionCode : int32_t { kGlobalX = 0, kGlobalY = 1, kGlobalZ = 2, kFaceNormal = 3 };

    // Named "S1", as the first floor load of a model; with the model, "S%i"
    // with its floor-load count + 1.
    CSLoad();
    explicit CSLoad(const ModelContext& model);
    explicit CSLoad(const CString& name);
    // The defaults, then the settings of the add command (slots may be null).
    CSLoad(const CString& name, BYTE distribution, int direction, const int* slots, double load, double seismic);
    CSLoad(const CSLoad& other) : CElement(other) { *this = other; }
    // Copies the stored fields; not the generated loads.
    CSLoad& operator=(const CSLoad& other);

    CString GetName() const { return m_strName; }
    void SetName(const CString& name) { m_strName = name.Left(kNameLength); }

    // ---- file layouts ----
    // Schemas 2 and 1 are read; another schema ends the load with the
    // archive's exception.
    void Serialize(CArchive& ar) override;

    // ---- grid ----
    static int GetColumnChoiceCount(ModelContext& model, int column);
    static int GetColumnChoices(ModelContext& model, int column, ChoiceList& choices);
    CString GetDistributionName() const;
    CString GetDirectionName() const;
    int GetCellText(ModelContext& model, int column, CString& text) const;
    // The grid column of the first real value that is not finite (with the
    // value), 0 when every value is finite.
    int NonFiniteColumn(double& value) const;
    CellChange SetCellText(ModelContext& model, int column, const CString& text);

    // ---- reports ----
    CString GetReportText(ModelContext& model) const;
    CString GetReportHtml(ModelContext& model) const;
    void WriteReportText(ModelContext& model, CStdioFile& file) const;
    void WriteReportHtml(ModelContext& model, CStdioFile& file) const;

    // ---- polygon ----
    bool IsValid(ModelContext& model) const;
    void ClearNodes();
    int GetNodeCount() const;
    bool IsVisible(ModelContext& model) const;
    CRect GetScreenRect(ModelContext& model) const;
    bool IsInRect(ModelContext& model, const CRect& rect) const;
    // Orders the slots of a new polygon counter-clockwise about its centre
    // and drops straight corners; 0 when the nodes give no convex polygon.
    int SortNodesByAngle(ModelContext& model);

    // ---- distribution ----
    // Builds the generated member loads with load value index (0..3): their
    // number, 0 for an empty first slot, -1 on failure (no loads held).
    int MakeMemberLoads(ModelContext& model, int valueIndex);
    // The edge loads into the buffer; their number or -1.
    int MakeEdgeLoads(ModelContext& model, std::vector<CMLoad>& buffer, int valueIndex) const;
    // Drops the corners that lie on a straight line between their
    // neighbours (count and corners compacted in place; nodes receives the
    // node numbers of the kept corners when given). 0 when two consecutive
    // corners coincide.
    int RemoveStraightCorners(ModelContext& model, int& count, Point3D* corners, int* nodes) const;
    // The unit normal of the polygon; 0 when its first three kept corners
    // are collinear.
    int GetNormal(ModelContext& model, double normal[3]) const;

    // ---- generated loads ----
    int GetGeneratedCount() const { return static_cast<int>(m_Generated.size()); }
    CMLoad& GetGenerated(int i) { return *m_Generated.at(static_cast<size_t>(i)); }
    void DeleteGenerated() { m_Generated.clear(); }

    // Stored fields
    CString m_strName;
    int32_t m_nNode[kSlotCount];
    int32_t m_nDistribution = kBothWays;
    int32_t m_nDirection = kGlobalZ;
    int32_t m_nLoadCase = 0;
    double m_dLoad[4] = {0, 0, 0, 0}; // kN/cm²: [0] load, [3] DL+LLE
    double m_dOpeningRatio = 0;

private:
    // The corners in cm (node coordinates / 100), up to the first empty
    // slot; false when a node is outside the node table.
    bool ReadCorners(ModelContext& model, std::vector<Point3D>& corners) const;

    std::vector<std::unique_ptr<CMLoad>> m_Generated;
};
