// ModelContext: what a record of the plane model asks of the model it belongs
// to. Records refer to each other by index; they resolve an index, count a
// table, read an option or the current display through this interface, which
// the plane document implements. A record method that needs it takes it as a
// parameter; no record keeps a pointer to its document. The same design as
// the three-dimensional program's ModelContext, with the plane program's
// tables and settings.
//
// The lookups behave as the document's getters: GetNode and its kind answer
// an index outside the table with the kind's warning and then element 0, and
// null when the table is empty; PeekRecord answers null without a message.
#pragma once

#include "framework/base/String.h"
#include "zuv2/model/ScreenMapping.h"
#include "zuv_common/records/LabelBase.h"
#include "zuv_common/records/RecordTables.h"
#include "zuv2/resources/strings/DocumentIds.h"
#include "zuv2/resources/strings/WallsIds.h"

#include <vector>

class CMate;
class CDLenb;

namespace zuv2 {

class CNode;
class CMemb;
class CSect;
class CSprg;
class CNDisp;
class CGroup;
class CHinji;
class CDStrs;
class CLabel;
class CViewPos;
class CWall;
class CComb;
class CDisp;
class CStrs;
class CSprt;
struct SectionStiffness;
class CNLoad;
class CMLoad;
class CTLoad;
struct SectionLoadValues;

// The counted tables of a plane model.
enum class ModelTable { Node, Memb, Sect, Mate, Sprg, NDisp, Group, DLenb, Hinji, Wall, NLoad, MLoad, TLoad, Comb, Label, DStrs };

// The table of a record kind and the warning of its getter for a bad index
// (0: the getter shows none).
template <class T>
struct ModelTableOf;
#define ZUV2_MODEL_TABLE(Class, Table, Warning) ZUV_RECORD_TABLE(ModelTableOf, Class, ModelTable::Table, Warning)
ZUV2_MODEL_TABLE(CNode, Node, strid::kBadNodeData);
ZUV2_MODEL_TABLE(CMemb, Memb, strid::kBadMembData);
ZUV2_MODEL_TABLE(CSect, Sect, strid::kBadSectData);
ZUV2_MODEL_TABLE(CMate, Mate, strid::kBadMateData);
ZUV2_MODEL_TABLE(CSprg, Sprg, strid::kBadSprgData);
ZUV2_MODEL_TABLE(CGroup, Group, strid::kBadGroupData);
ZUV2_MODEL_TABLE(CNDisp, NDisp, strid::kBadNDispData);
ZUV2_MODEL_TABLE(CDLenb, DLenb, strid::kBadDLenbData);
ZUV2_MODEL_TABLE(CHinji, Hinji, strid::kBadHinjiData);
ZUV2_MODEL_TABLE(CLabel, Label, 0);
ZUV2_MODEL_TABLE(CWall, Wall, strid::kBadWallData);
ZUV2_MODEL_TABLE(CComb, Comb, 0);
ZUV2_MODEL_TABLE(CNLoad, NLoad, 0);
ZUV2_MODEL_TABLE(CMLoad, MLoad, strid::kBadMLoadData);
ZUV2_MODEL_TABLE(CTLoad, TLoad, 0);
ZUV2_MODEL_TABLE(CDStrs, DStrs, strid::kBadDStrsData);
#undef ZUV2_MODEL_TABLE

class ModelContext : public RecordTables<ModelTable, ModelTableOf>, public LabelModel {
public:
    // The shear-deformation option: 0 shear area with its shape factor, 1
    // shear area = area, 2 shear deformation ignored.
    enum ShearDeformation { kShearWithShapeFactor = 0, kShearAreaIsArea = 1, kShearIgnored = 2 };

    // ---- lookups with the getters' warnings ----
    virtual CNode* GetNode(int index) = 0;
    virtual CMemb* GetMemb(int index) = 0;

    // ---- counts and options ----
    // Raises the count of basic load cases to take in the load number.
    virtual void RaiseBasicLoadCount(int loadNo) = 0;
    // ShearDeformation.
    virtual int GetShearDeformationOption() const = 0;
    // The grid pitch along X (axis 0) or Z (axis 1) in cm, and whether the
    // grid is shown.
    virtual int GetGridPitch(int axis) const = 0;
    virtual bool IsGridShown() const = 0;

    // The name of output load case index; empty when there is none.
    virtual CString GetOutputLoadName(int index) const = 0;

    // ---- display ----
    // The document's current display settings.
    virtual const CViewPos& GetCurrentView() const = 0;
    // The font of a new label and the conversion of a label's rectangle
    // from the recorded resolution: LabelModel.
    // The current view's origin and scale with the pixels per inch of the
    // device drawn on.
    virtual ScreenMapping GetScreenMapping() const = 0;
    // The rectangle of the view in device pixels that the view stores before
    // it draws; points outside it are not drawn.
    virtual const CRect& GetVisibleRect() const = 0;
    // The drawing fonts of the options (height in tenths of a point).
    enum class DrawingFont { NodeNumbers, MemberNumbers, WallNumbers, SpringConstants, LoadValues, Groups,
                             DimensionValues, DispValues, StressValues, ReactionValues, Labels };
    virtual LOGFONT GetDrawingFont(DrawingFont font) const = 0;
    // The view's scale divisor and origin (tenths of a millimetre) taken
    // from a file of the oldest layout.
    virtual void SetViewPlacement(int scale, CPoint origin) = 0;

    // Renews the member-load paths after a node moved.
    virtual void ResolveLoadPaths() = 0;
    // Renews the marks of the nodes at which every member end is pinned.
    virtual void UpdatePinnedNodeMarks() = 0;

    // ---- walls, output load cases and stored results ----
    // The nodes of the shortest path from first to last over the
    // member-length graph, both included; the number written, 0 when there
    // is none.
    virtual int GetNodePath(int first, int last, std::vector<int>& nodes) = 0;
    // The basic load number of the self weight of members and walls.
    virtual int GetSelfWeightLoad() const = 0;
    // The stored results: whether there are any, the number of load cases
    // with results (displacement records over the node count), the
    // end-force records per load case (members, then the effective walls).
    virtual bool HasResults() const = 0;
    virtual int GetStoredLoadCount() const = 0;
    virtual int GetStrsPerLoad() const = 0;
    // The result arrays: their sizes, and the record at an index without a
    // message (null outside the array and for an empty slot, such as the
    // reaction slot of a node that is no support).
    enum class ResultKind { Disp, Strs, Sprt };
    virtual int GetResultCount(ResultKind kind) const = 0;
    virtual CDisp* PeekDisp(int index) = 0;
    virtual CStrs* PeekStrs(int index) = 0;
    virtual CSprt* PeekSprt(int index) = 0;
    // Shows the warning of a result index outside its array (once per
    // command).
    virtual void WarnBadResultIndex(ResultKind kind) = 0;
    // The values of a member's section that its stiffness takes (A, As, I
    // and E, G of the section's material); false without a section.
    virtual bool GetMembSectionStiffness(int member, SectionStiffness& section) = 0;
    // ---- loads: member-length graph and section values (GetNodePath above) ----
    // The index of the first member joining two nodes, in either order; -1
    // when none does.
    virtual int FindMembIndex(int a, int b) = 0;
    // Places one member load on its member or chain of members (null: every
    // load); false when it could not be placed.
    virtual bool ResolveLoadPaths(CMLoad* load) = 0;
    // The values of a section that the loads compute with; false when the
    // section or its material is missing.
    virtual bool GetSectionLoadValues(int section, SectionLoadValues& out) = 0;

protected:
    ModelContext() = default;
    ModelContext(const ModelContext&) = default;
    ModelContext& operator=(const ModelContext&) = default;
    ~ModelContext() = default;
};

} // namespace zuv2
