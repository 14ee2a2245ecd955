// ModelContext: what a record asks of the model it belongs to. Records refer
// to each other by index; they resolve an index, count a table, read an
// option or the current display, place a member load or search the
// member-length graph through this interface, which the document implements
// (CZUV3Doc). A record method that needs it takes it as a parameter; no
// record keeps a pointer to its document.
//
// The lookups behave as the document's getters: GetNode and its kind answer
// an index outside the table with the kind's warning and then element 0, and
// null when the table is empty; PeekRecord answers null without a message.
#pragma once

#include "framework/base/Geometry.h"
#include "framework/base/String.h"
#include "zuv3/model/ViewProjection.h"
#include "zuv_common/records/LabelBase.h"
#include "zuv_common/records/RecordTables.h"
#include "zuv3/resources/strings/DocumentIds.h"

#include <vector>

class CObject;
class CNode;
class CMemb;
class CSprg;
class CNDisp;
class CGroup;
class CDLenb;
class CHinji;
class CSect;
class CMate;
class CNLoad;
class CMLoad;
class CTLoad;
class CGLoad;
class CWall;
class CSLoad;
class CSlab;
class CComb;
class CDisp;
class CStrs;
class CSprt;
class CViewPos;
struct LOGFONT;

// The counted tables of a model.
enum class ModelTable {
    Node, Memb, Sprg, NDisp, Group, DLenb, Hinji, Sect, Mate, NLoad, MLoad, TLoad, GLoad, Wall, SLoad, Slab, Comb
};

// The table of a record kind and the warning of its getter for a bad index
// (0: the getter shows none).
template <class T>
struct ModelTableOf;
#define ZUV3_MODEL_TABLE(Class, Table, Warning) ZUV_RECORD_TABLE(ModelTableOf, Class, ModelTable::Table, Warning)
ZUV3_MODEL_TABLE(CNode, Node, strid::kBadNodeData);
ZUV3_MODEL_TABLE(CMemb, Memb, strid::kBadMembData);
ZUV3_MODEL_TABLE(CSect, Sect, strid::kBadSectData);
ZUV3_MODEL_TABLE(CMate, Mate, strid::kBadMateData);
ZUV3_MODEL_TABLE(CSprg, Sprg, strid::kBadSprgData);
ZUV3_MODEL_TABLE(CWall, Wall, strid::kBadWallData);
ZUV3_MODEL_TABLE(CGroup, Group, strid::kBadGroupData);
ZUV3_MODEL_TABLE(CNDisp, NDisp, strid::kBadNDispData);
ZUV3_MODEL_TABLE(CNLoad, NLoad, strid::kBadNLoadData);
ZUV3_MODEL_TABLE(CMLoad, MLoad, strid::kBadMLoadData);
ZUV3_MODEL_TABLE(CTLoad, TLoad, strid::kBadTLoadData);
ZUV3_MODEL_TABLE(CGLoad, GLoad, strid::kBadGLoadData);
ZUV3_MODEL_TABLE(CSLoad, SLoad, strid::kBadSLoadData);
ZUV3_MODEL_TABLE(CSlab, Slab, strid::kBadSlabData);
ZUV3_MODEL_TABLE(CDLenb, DLenb, strid::kBadDLenbData);
ZUV3_MODEL_TABLE(CHinji, Hinji, strid::kBadHinjiData);
ZUV3_MODEL_TABLE(CComb, Comb, 0);
#undef ZUV3_MODEL_TABLE

class ModelContext : public RecordTables<ModelTable, ModelTableOf>, public LabelModel {
public:
    // The calculation options (GetCalcOption).
    enum CalcOption { kShearDeformation = 0, kSelfWeightLoad = 1, kNodeWeightLoad = 2, kModeCount = 3 };

    // ---- lookups with the getters' warnings ----
    virtual CNode* GetNode(int index) = 0;
    virtual CMemb* GetMemb(int index) = 0;
    virtual CSect* GetSect(int index) = 0;
    virtual CMate* GetMate(int index) = 0;
    virtual CGroup* GetGroup(int index) = 0;
    virtual CWall* GetWall(int index) = 0;
    virtual CSLoad* GetSLoad(int index) = 0;
    virtual CSlab* GetSlab(int index) = 0;
    // Result records of the basic load cases (basic load x records per load +
    // element): outside the stored results the warning and record 0, null
    // when none is stored.
    virtual CDisp* GetDisp(int index) = 0;
    virtual CStrs* GetStrs(int index) = 0;
    virtual CSprt* GetSprt(int index) = 0;
    // The output load case, or null (no message).
    virtual CComb* GetComb(int index) = 0;

    // ---- counts and options ----
    // End-force records per basic load case in the stored results.
    virtual int GetStrsPerLoad() const = 0;
    // The number of basic load cases, and raising it to take in a load number.
    virtual int GetBasicLoadCount() const = 0;
    virtual void RaiseBasicLoadCount(int loadNo) = 0;
    // True when analysis results are held; the number of basic load cases
    // whose results are stored.
    virtual bool HasResults() const = 0;
    virtual int GetStoredLoadCount() const = 0;
    // Calculation option by index (CalcOption).
    virtual int GetCalcOption(int index) const = 0;
    // The name of output load case index; empty when there is none.
    virtual CString GetOutputLoadName(int index) const = 0;

    // ---- member-length graph and member loads ----
    // The index of the first member joining the two nodes either way, -1.
    virtual int FindMembIndex(int a, int b) = 0;
    // The member from the lower to the higher of the two nodes, or null.
    virtual CMemb* FindMembByNodes(int a, int b) = 0;
    // The nodes of the shortest path from first to last, both included; the
    // number written, 0 when there is none.
    virtual int GetNodePath(int first, int last, std::vector<int>& nodes) = 0;
    // Places one member load on the member joining its nodes or over the
    // chain of members of the shortest node path; 1 when it could be placed.
    virtual int ResolveLoadPaths(CMLoad* load) = 0;
    // +k when floor load k - 1 has exactly that name, else -k when floor
    // framing k - 1 has it, else 0.
    virtual int FindPanelReferenceByName(const CString& name) = 0;

    // ---- display ----
    // The projection of the current display (view angles, scale, origin)
    // onto the device being drawn on (its resolution, set before each
    // drawing pass).
    virtual ViewProjection GetProjection() const = 0;
    // The device point of a model point under that projection.
    virtual CPoint ProjectToScreen(int x, int y, int z) const = 0;
    // The current display (view angles, output load, decimals).
    virtual const CViewPos& GetCurrentView() const = 0;
    // The device rectangle of the current drawing pass.
    virtual const CRect& GetVisibleRect() const = 0;
    // The conversion from the recorded resolution and the font of a new
    // label: LabelModel.

protected:
    ModelContext() = default;
    ModelContext(const ModelContext&) = default;
    ModelContext& operator=(const ModelContext&) = default;
    ~ModelContext() = default;
};
