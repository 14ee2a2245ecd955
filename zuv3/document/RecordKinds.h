// The counted tables of the document, described once per record kind for
// the generic operations of DocumentTables (zuv_common/document/RecordTable.h,
// which says what a RecordTraits specialization holds).
//
// The record classes are only named here; the generic operations need the
// complete class where they are used, so a file includes the headers of the
// kinds it works with. Every kind is listed in CountedRecordKinds, which
// the reset, the file check and the undo walk.
#pragma once

#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/model/Lookups.h"
#include "zuv3/model/ModelContext.h"
#include "zuv_common/document/DocumentEdit.h"
#include "zuv_common/document/GridRecordKinds.h"
#include "zuv_common/messages/WarningOnceScope.h"

// Nodes have undo kind 1, so under the scheme of k, 32 + k and 64 + k their insert, delete and
// change codes are 1, 33 and 65. Count returns a reference to the header field m_ZUV.m_nNode, so
// the generic operations keep the stored count in step with the array.
template <>
struct RecordTraits<CNode> {
    static constexpr int kUndoKind = 1;
    // The warning id is taken from the model table description of the same kind, so the two always
    // name the same message.
    static constexpr unsigned kWarningId = ModelTableOf<CNode>::kWarningId;
    static constexpr RefKind kRefKind = RefKind::Node;
    static constexpr int kPresize = 100;
    // This returns the document's own pointer array, so the generic operations work on the live
    // table.
    static CTypedPtrArray<CNode>& Array(CZUV3Doc& d) { return d.m_NodeArray; }
    static int32_t& Count(CZUV3Doc& d) { return d.m_ZUV.m_nNode; }
    // Add and Delete forward to the document's per-kind methods, together with the position the
    // generic operation chose.
    static CNode* Add(CZUV3Doc& d, const CNode& r, int index) { return d.AddNode(r, index); }
    static int Delete(CZUV3Doc& d, int index) { return d.DeleteNode(index); }
    // This runs after a field step flagged kThenAfterExchange and recomputes the node's screen
    // point.
    static void AfterExchange(CZUV3Doc& d, CNode& n);
    static void AfterUndoInsert(CZUV3Doc& d, int index);
    // Both undo hooks renumber the nodes from the given place on. An undone insert also recomputes
    // that node's screen point and widens the extents.
    static void AfterUndoRemove(CZUV3Doc& d, int index);
};

// Members have kind 2, with codes 2, 34 and 66. Temperature loads, restraint changes and member
// loads hold member numbers, which MemberDependents indexes up to this table's count.
template <>
struct RecordTraits<CMemb> {
    static constexpr int kUndoKind = 2;
    static constexpr unsigned kWarningId = ModelTableOf<CMemb>::kWarningId;
    static constexpr RefKind kRefKind = RefKind::Memb;
    static constexpr int kPresize = 100;
    static CTypedPtrArray<CMemb>& Array(CZUV3Doc& d) { return d.m_MembArray; }
    static int32_t& Count(CZUV3Doc& d) { return d.m_ZUV.m_nMemb; }
    static CMemb* Add(CZUV3Doc& d, const CMemb& r, int index) { return d.AddMemb(r, index); }
    static int Delete(CZUV3Doc& d, int index) { return d.DeleteMemb(index); }
};

// Springs have kind 5, with codes 5, 37 and 69. Like walls, forced displacements, restraint
// changes and the nodal, member, temperature and rigid-floor loads, they have RefKind::None; every
// other kind names its own RefKind.
template <>
struct RecordTraits<CSprg> {
    static constexpr int kUndoKind = 5;
    static constexpr unsigned kWarningId = ModelTableOf<CSprg>::kWarningId;
    static constexpr RefKind kRefKind = RefKind::None;
    static constexpr int kPresize = 30;
    static CTypedPtrArray<CSprg>& Array(CZUV3Doc& d) { return d.m_SprgArray; }
    static int32_t& Count(CZUV3Doc& d) { return d.m_ZUV.m_nSprg; }
    static CSprg* Add(CZUV3Doc& d, const CSprg& r, int index) { return d.AddSprg(r, index); }
    static int Delete(CZUV3Doc& d, int index) { return d.DeleteSprg(index); }
};

// Forced displacements have kind 10, with codes 10, 42 and 74. The kind numbers follow neither the
// order of CountedRecordKinds nor the grid order; each one is set here per kind.
template <>
struct RecordTraits<CNDisp> {
    static constexpr int kUndoKind = 10;
    static constexpr unsigned kWarningId = ModelTableOf<CNDisp>::kWarningId;
    static constexpr RefKind kRefKind = RefKind::None;
    static constexpr int kPresize = 30;
    static CTypedPtrArray<CNDisp>& Array(CZUV3Doc& d) { return d.m_NDispArray; }
    static int32_t& Count(CZUV3Doc& d) { return d.m_ZUV.m_nNDisp; }
    static CNDisp* Add(CZUV3Doc& d, const CNDisp& r, int index) { return d.AddNDisp(r, index); }
    static int Delete(CZUV3Doc& d, int index) { return d.DeleteNDisp(index); }
};

// Groups have kind 13, with codes 13, 45 and 77. Their node lists also have separate codes for a
// node added or removed, and these are applied apart from the whole-record codes.
template <>
struct RecordTraits<CGroup> {
    static constexpr int kUndoKind = 13;
    static constexpr unsigned kWarningId = ModelTableOf<CGroup>::kWarningId;
    static constexpr RefKind kRefKind = RefKind::Group;
    static constexpr int kPresize = 5;
    static CTypedPtrArray<CGroup>& Array(CZUV3Doc& d) { return d.m_GroupArray; }
    static int32_t& Count(CZUV3Doc& d) { return d.m_ZUV.m_nGroup; }
    static CGroup* Add(CZUV3Doc& d, const CGroup& r, int index) { return d.AddGroup(r, index); }
    static int Delete(CZUV3Doc& d, int index) { return d.DeleteGroup(index); }
};

// Restraint changes have kind 19, with codes 19, 51 and 83, the highest kind number here. Their
// i-end and j-end factors are swapped when their member is turned end for end.
template <>
struct RecordTraits<CHinji> {
    static constexpr int kUndoKind = 19;
    static constexpr unsigned kWarningId = ModelTableOf<CHinji>::kWarningId;
    static constexpr RefKind kRefKind = RefKind::None;
    static constexpr int kPresize = 5;
    static CTypedPtrArray<CHinji>& Array(CZUV3Doc& d) { return d.m_HinjiArray; }
    static int32_t& Count(CZUV3Doc& d) { return d.m_ZUV.m_nHinji; }
    static CHinji* Add(CZUV3Doc& d, const CHinji& r, int index) { return d.AddHinji(r, index); }
    static int Delete(CZUV3Doc& d, int index) { return d.DeleteHinji(index); }
};

// Lateral bracing, a shared record class, has kind 17, with codes 17, 49 and 81. Its grid comes
// last in GridRecordKinds.
template <>
struct RecordTraits<CDLenb> {
    static constexpr int kUndoKind = 17;
    static constexpr unsigned kWarningId = ModelTableOf<CDLenb>::kWarningId;
    static constexpr RefKind kRefKind = RefKind::DLenb;
    static constexpr int kPresize = 30;
    static CTypedPtrArray<CDLenb>& Array(CZUV3Doc& d) { return d.m_DLenbArray; }
    static int32_t& Count(CZUV3Doc& d) { return d.m_ZUV.m_nDLenb; }
    static CDLenb* Add(CZUV3Doc& d, const CDLenb& r, int index) { return d.AddDLenb(r, index); }
    static int Delete(CZUV3Doc& d, int index) { return d.DeleteDLenb(index); }
};

// Sections have kind 3, with codes 3, 35 and 67. Their after-undo hooks come from the
// SectionBoxAfterUndo base and are not declared here.
template <>
struct RecordTraits<CSect> : SectionBoxAfterUndo<CZUV3Doc> {
    static constexpr int kUndoKind = 3;
    static constexpr unsigned kWarningId = ModelTableOf<CSect>::kWarningId;
    static constexpr RefKind kRefKind = RefKind::Sect;
    static constexpr int kPresize = 30;
    static CTypedPtrArray<CSect>& Array(CZUV3Doc& d) { return d.m_SectArray; }
    static int32_t& Count(CZUV3Doc& d) { return d.m_ZUV.m_nSect; }
    static CSect* Add(CZUV3Doc& d, const CSect& r, int index) { return d.AddSect(r, index); }
    static int Delete(CZUV3Doc& d, int index) { return d.DeleteSect(index); }
};

// Materials, also a shared record class, have kind 4, with codes 4, 36 and 68. In the grid they
// come before sections, while in CountedRecordKinds sections come first.
template <>
struct RecordTraits<CMate> {
    static constexpr int kUndoKind = 4;
    static constexpr unsigned kWarningId = ModelTableOf<CMate>::kWarningId;
    static constexpr RefKind kRefKind = RefKind::Mate;
    static constexpr int kPresize = 3;
    static CTypedPtrArray<CMate>& Array(CZUV3Doc& d) { return d.m_MateArray; }
    static int32_t& Count(CZUV3Doc& d) { return d.m_ZUV.m_nMate; }
    static CMate* Add(CZUV3Doc& d, const CMate& r, int index) { return d.AddMate(r, index); }
    static int Delete(CZUV3Doc& d, int index) { return d.DeleteMate(index); }
};

// Nodal loads have kind 7, with codes 7, 39 and 71.
template <>
struct RecordTraits<CNLoad> {
    static constexpr int kUndoKind = 7;
    static constexpr unsigned kWarningId = ModelTableOf<CNLoad>::kWarningId;
    static constexpr RefKind kRefKind = RefKind::None;
    static constexpr int kPresize = 30;
    static CTypedPtrArray<CNLoad>& Array(CZUV3Doc& d) { return d.m_NLoadArray; }
    static int32_t& Count(CZUV3Doc& d) { return d.m_ZUV.m_nNLoad; }
    static CNLoad* Add(CZUV3Doc& d, const CNLoad& r, int index) { return d.AddNLoad(r, index); }
    static int Delete(CZUV3Doc& d, int index) { return d.DeleteNLoad(index); }
};

// Member loads have kind 8, with codes 8, 40 and 72. Their parameters also have a separate
// exchange step, and a load lying on a turned member is reversed with it.
template <>
struct RecordTraits<CMLoad> {
    static constexpr int kUndoKind = 8;
    static constexpr unsigned kWarningId = ModelTableOf<CMLoad>::kWarningId;
    static constexpr RefKind kRefKind = RefKind::None;
    static constexpr int kPresize = 30;
    static CTypedPtrArray<CMLoad>& Array(CZUV3Doc& d) { return d.m_MLoadArray; }
    static int32_t& Count(CZUV3Doc& d) { return d.m_ZUV.m_nMLoad; }
    static CMLoad* Add(CZUV3Doc& d, const CMLoad& r, int index) { return d.AddMLoad(r, index); }
    static int Delete(CZUV3Doc& d, int index) { return d.DeleteMLoad(index); }
};

// Temperature loads have kind 9, with codes 9, 41 and 73. Each names its member through m_nMember,
// which the member-reversal index reads.
template <>
struct RecordTraits<CTLoad> {
    static constexpr int kUndoKind = 9;
    static constexpr unsigned kWarningId = ModelTableOf<CTLoad>::kWarningId;
    static constexpr RefKind kRefKind = RefKind::None;
    static constexpr int kPresize = 30;
    static CTypedPtrArray<CTLoad>& Array(CZUV3Doc& d) { return d.m_TLoadArray; }
    static int32_t& Count(CZUV3Doc& d) { return d.m_ZUV.m_nTLoad; }
    static CTLoad* Add(CZUV3Doc& d, const CTLoad& r, int index) { return d.AddTLoad(r, index); }
    static int Delete(CZUV3Doc& d, int index) { return d.DeleteTLoad(index); }
};

// Insert 11, delete 43, change 75, as the table of operation codes has it.
template <>
struct RecordTraits<CGLoad> {
    static constexpr int kUndoKind = 11;
    static constexpr unsigned kWarningId = ModelTableOf<CGLoad>::kWarningId;
    static constexpr RefKind kRefKind = RefKind::None;
    static constexpr int kPresize = 10;
    static CTypedPtrArray<CGLoad>& Array(CZUV3Doc& d) { return d.m_GLoadArray; }
    static int32_t& Count(CZUV3Doc& d) { return d.m_ZUV.m_nGLoad; }
    static CGLoad* Add(CZUV3Doc& d, const CGLoad& r, int index) { return d.AddGLoad(r, index); }
    static int Delete(CZUV3Doc& d, int index) { return d.DeleteGLoad(index); }
};

// Walls have kind 6, with codes 6, 38 and 70. Their material field also has its own change step.
template <>
struct RecordTraits<CWall> {
    static constexpr int kUndoKind = 6;
    static constexpr unsigned kWarningId = ModelTableOf<CWall>::kWarningId;
    static constexpr RefKind kRefKind = RefKind::None;
    static constexpr int kPresize = 30;
    static CTypedPtrArray<CWall>& Array(CZUV3Doc& d) { return d.m_WallArray; }
    static int32_t& Count(CZUV3Doc& d) { return d.m_ZUV.m_nWall; }
    static CWall* Add(CZUV3Doc& d, const CWall& r, int index) { return d.AddWall(r, index); }
    static int Delete(CZUV3Doc& d, int index) { return d.DeleteWall(index); }
};

// Floor loads have kind 14, with codes 14, 46 and 78. After the node step exchanges their nodes,
// AfterExchange discards their generated data.
template <>
struct RecordTraits<CSLoad> {
    static constexpr int kUndoKind = 14;
    static constexpr unsigned kWarningId = ModelTableOf<CSLoad>::kWarningId;
    static constexpr RefKind kRefKind = RefKind::SLoad;
    static constexpr int kPresize = 30;
    static CTypedPtrArray<CSLoad>& Array(CZUV3Doc& d) { return d.m_SLoadArray; }
    static int32_t& Count(CZUV3Doc& d) { return d.m_ZUV.m_nSLoad; }
    static CSLoad* Add(CZUV3Doc& d, const CSLoad& r, int index) { return d.AddSLoad(r, index); }
    static int Delete(CZUV3Doc& d, int index) { return d.DeleteSLoad(index); }
    static void AfterExchange(CZUV3Doc& d, CSLoad& r);
};

// Floor framings have kind 15, with codes 15, 47 and 79; this is the only kind whose kPresize is
// 0. AfterExchange runs after the corner step but not after the panel step.
template <>
struct RecordTraits<CSlab> {
    static constexpr int kUndoKind = 15;
    static constexpr unsigned kWarningId = ModelTableOf<CSlab>::kWarningId;
    static constexpr RefKind kRefKind = RefKind::Slab;
    static constexpr int kPresize = 0;
    static CTypedPtrArray<CSlab>& Array(CZUV3Doc& d) { return d.m_SlabArray; }
    static int32_t& Count(CZUV3Doc& d) { return d.m_ZUV.m_nSlab; }
    static CSlab* Add(CZUV3Doc& d, const CSlab& r, int index) { return d.AddSlab(r, index); }
    static int Delete(CZUV3Doc& d, int index) { return d.DeleteSlab(index); }
    static void AfterExchange(CZUV3Doc& d, CSlab& r);
};

// Output load cases: GetComb answers a bad index with null and no message,
// so the table has no getter warning.
template <>
struct RecordTraits<CComb> {
    // Output load cases have kind 12, with codes 12, 44 and 76.
    static constexpr int kUndoKind = 12;
    static constexpr unsigned kWarningId = ModelTableOf<CComb>::kWarningId;
    static constexpr RefKind kRefKind = RefKind::Comb;
    static constexpr int kPresize = 3;
    static CTypedPtrArray<CComb>& Array(CZUV3Doc& d) { return d.m_CombArray; }
    static int32_t& Count(CZUV3Doc& d) { return d.m_ZUV.m_nComb; }
    // Cases are added through InsertComb, where every other kind calls an Add method.
    static CComb* Add(CZUV3Doc& d, const CComb& r, int index) { return d.InsertComb(r, index); }
    static int Delete(CZUV3Doc& d, int index) { return d.DeleteComb(index); }
    // The tree lists the cases by name.
    static constexpr unsigned kUndoRefresh = kRefreshOutputLoadTree;
};

// Every counted table, in the order of the document's collections.
using CountedRecordKinds = RecordKindList<CNode, CMemb, CSect, CMate, CSprg, CWall, CComb, CSlab, CGroup, CNDisp, CHinji,
                                          CDLenb, CNLoad, CMLoad, CTLoad, CGLoad, CSLoad>;

// The grid tables whose rows are the records of one kind, in grid order.
using GridRecordKinds = GridRecordKindList<
    GridRecordKind<CZUV3Doc::kGridNodes, CNode>, GridRecordKind<CZUV3Doc::kGridMembers, CMemb>,
    GridRecordKind<CZUV3Doc::kGridMaterials, CMate>, GridRecordKind<CZUV3Doc::kGridSections, CSect>,
    GridRecordKind<CZUV3Doc::kGridSprings, CSprg>, GridRecordKind<CZUV3Doc::kGridWalls, CWall>,
    GridRecordKind<CZUV3Doc::kGridGroups, CGroup>, GridRecordKind<CZUV3Doc::kGridHinjis, CHinji>,
    GridRecordKind<CZUV3Doc::kGridNodalLoads, CNLoad>, GridRecordKind<CZUV3Doc::kGridMemberLoads, CMLoad>,
    GridRecordKind<CZUV3Doc::kGridTemperatureLoads, CTLoad>,
    GridRecordKind<CZUV3Doc::kGridForcedDisplacements, CNDisp>,
    GridRecordKind<CZUV3Doc::kGridFloorLoads, CSLoad>, GridRecordKind<CZUV3Doc::kGridFloorFramings, CSlab>,
    GridRecordKind<CZUV3Doc::kGridRigidFloorLoads, CGLoad>, GridRecordKind<CZUV3Doc::kGridOutputLoads, CComb>,
    GridRecordKind<CZUV3Doc::kGridLateralBracing, CDLenb>>;
