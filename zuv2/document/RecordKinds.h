// The counted tables of the plane document, described once per record kind
// for the generic operations of DocumentTables (zuv_common/document/
// RecordTable.h, which says what a RecordTraits specialization holds).
//
// The generic operations need the complete record classes, so this header
// includes them. Every kind is listed in CountedRecordKinds, which the reset
// and the undo walk.
#pragma once

#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/loads/MLoad.h"
#include "zuv2/loads/NLoad.h"
#include "zuv2/loads/TLoad.h"
#include "zuv2/model/Comb.h"
#include "zuv2/model/DStrs.h"
#include "zuv2/model/Group.h"
#include "zuv2/model/Hinji.h"
#include "zuv2/model/Label.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/NDisp.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/Results.h"
#include "zuv2/model/Sect.h"
#include "zuv2/model/Sprg.h"
#include "zuv2/model/Wall.h"
#include "zuv2/resources/strings/DocumentIds.h"
#include "zuv2/resources/strings/EditingIds.h"
#include "zuv_common/document/DocumentEdit.h"
#include "zuv_common/document/GridRecordKinds.h"
#include "zuv_common/records/DLenb.h"
#include "zuv_common/records/Mate.h"

// Each of the fifteen specializations here matches one kind of CountedRecordKinds. Array gives the
// document's pointer array for that kind, and Count gives a reference to the header's count slot
// for it. For the kinds GetCommandState counts, that is the same slot it reads into its facts.
template <>
struct RecordTraits<zuv2::CNode> {
    // The undo kinds of all fifteen specializations differ from one another, and 11, 14 and 15 are
    // taken by none of them.
    static constexpr int kUndoKind = 1;
    static constexpr unsigned kWarningId = zuv2::ModelTableOf<zuv2::CNode>::kWarningId;
    // Node is one of five kinds with a reference kind other than None; the other four are Memb,
    // Sect, Mate and DLenb.
    static constexpr zuv2::RefKind kRefKind = zuv2::RefKind::Node;
    // kPresize is 100 for nodes and members and 30 for the load kinds, forced displacements, DLenb
    // and DStrs. It runs from 3 to 10 for the rest.
    static constexpr int kPresize = 100;
    static CTypedPtrArray<zuv2::CNode>& Array(zuv2::CZUV2Doc& d) { return d.m_NodeArray; }
    static int32_t& Count(zuv2::CZUV2Doc& d) { return d.m_ZUV.count[PlaneHeaderFields::kNodes]; }
    // Add and Delete forward to the document's own methods for the kind, passing the insert index
    // through unchanged.
    static zuv2::CNode* Add(zuv2::CZUV2Doc& d, const zuv2::CNode& r, int index) { return d.AddNode(r, index); }
    static int Delete(zuv2::CZUV2Doc& d, int index) { return d.DeleteNode(index); }
    // Only the node traits declare AfterExchange, and only nodes and members declare the
    // after-undo insert and remove hooks.
    static void AfterExchange(zuv2::CZUV2Doc& d, zuv2::CNode& n);
    static void AfterUndoInsert(zuv2::CZUV2Doc& d, int index);
    static void AfterUndoRemove(zuv2::CZUV2Doc& d, int index);
};

template <>
struct RecordTraits<zuv2::CMemb> {
    static constexpr int kUndoKind = 2;
    static constexpr unsigned kWarningId = zuv2::ModelTableOf<zuv2::CMemb>::kWarningId;
    static constexpr zuv2::RefKind kRefKind = zuv2::RefKind::Memb;
    static constexpr int kPresize = 100;
    static CTypedPtrArray<zuv2::CMemb>& Array(zuv2::CZUV2Doc& d) { return d.m_MembArray; }
    static int32_t& Count(zuv2::CZUV2Doc& d) { return d.m_ZUV.count[PlaneHeaderFields::kMembers]; }
    // This is the same AddMemb that PlaneModelForm::AddMemb calls. That caller then takes the new
    // member's index to be the count less one.
    static zuv2::CMemb* Add(zuv2::CZUV2Doc& d, const zuv2::CMemb& r, int index) { return d.AddMemb(r, index); }
    static int Delete(zuv2::CZUV2Doc& d, int index) { return d.DeleteMemb(index); }
    static void AfterUndoInsert(zuv2::CZUV2Doc& d, int index);
    static void AfterUndoRemove(zuv2::CZUV2Doc& d, int index);
};

template <>
struct RecordTraits<zuv2::CSect> : SectionBoxAfterUndo<zuv2::CZUV2Doc> {
    static constexpr int kUndoKind = 3;
    static constexpr unsigned kWarningId = zuv2::ModelTableOf<zuv2::CSect>::kWarningId;
    static constexpr zuv2::RefKind kRefKind = zuv2::RefKind::Sect;
    static constexpr int kPresize = 10;
    static CTypedPtrArray<zuv2::CSect>& Array(zuv2::CZUV2Doc& d) { return d.m_SectArray; }
    static int32_t& Count(zuv2::CZUV2Doc& d) { return d.m_ZUV.count[PlaneHeaderFields::kSections]; }
    static zuv2::CSect* Add(zuv2::CZUV2Doc& d, const zuv2::CSect& r, int index) { return d.AddSect(r, index); }
    static int Delete(zuv2::CZUV2Doc& d, int index) { return d.DeleteSect(index); }
};

template <>
struct RecordTraits<::CMate> {
    static constexpr int kUndoKind = 4;
    static constexpr unsigned kWarningId = zuv2::ModelTableOf<::CMate>::kWarningId;
    static constexpr zuv2::RefKind kRefKind = zuv2::RefKind::Mate;
    static constexpr int kPresize = 3;
    static CTypedPtrArray<::CMate>& Array(zuv2::CZUV2Doc& d) { return d.m_MateArray; }
    static int32_t& Count(zuv2::CZUV2Doc& d) { return d.m_ZUV.count[PlaneHeaderFields::kMaterials]; }
    static ::CMate* Add(zuv2::CZUV2Doc& d, const ::CMate& r, int index) { return d.AddMate(r, index); }
    static int Delete(zuv2::CZUV2Doc& d, int index) { return d.DeleteMate(index); }
};

template <>
struct RecordTraits<zuv2::CSprg> {
    static constexpr int kUndoKind = 5;
    static constexpr unsigned kWarningId = zuv2::ModelTableOf<zuv2::CSprg>::kWarningId;
    // The reference kind is None here, as for every kind below except DLenb.
    static constexpr zuv2::RefKind kRefKind = zuv2::RefKind::None;
    static constexpr int kPresize = 10;
    static CTypedPtrArray<zuv2::CSprg>& Array(zuv2::CZUV2Doc& d) { return d.m_SprgArray; }
    static int32_t& Count(zuv2::CZUV2Doc& d) { return d.m_ZUV.count[PlaneHeaderFields::kSprings]; }
    static zuv2::CSprg* Add(zuv2::CZUV2Doc& d, const zuv2::CSprg& r, int index) { return d.AddSprg(r, index); }
    static int Delete(zuv2::CZUV2Doc& d, int index) { return d.DeleteSprg(index); }
};

template <>
struct RecordTraits<zuv2::CWall> {
    static constexpr int kUndoKind = 6;
    static constexpr unsigned kWarningId = zuv2::ModelTableOf<zuv2::CWall>::kWarningId;
    static constexpr zuv2::RefKind kRefKind = zuv2::RefKind::None;
    static constexpr int kPresize = 10;
    static CTypedPtrArray<zuv2::CWall>& Array(zuv2::CZUV2Doc& d) { return d.m_WallArray; }
    // Walls have a count slot of their own. GetCommandState takes wall selection as a fact but not
    // the wall count.
    static int32_t& Count(zuv2::CZUV2Doc& d) { return d.m_ZUV.count[PlaneHeaderFields::kWalls]; }
    static zuv2::CWall* Add(zuv2::CZUV2Doc& d, const zuv2::CWall& r, int index) { return d.AddWall(r, index); }
    static int Delete(zuv2::CZUV2Doc& d, int index) { return d.DeleteWall(index); }
};

template <>
struct RecordTraits<zuv2::CNLoad> {
    static constexpr int kUndoKind = 7;
    // The nodal loads take their warning from the string ids rather than from ModelTableOf, and
    // the temperature loads do the same.
    static constexpr unsigned kWarningId = strid::kBadNLoadData;
    static constexpr zuv2::RefKind kRefKind = zuv2::RefKind::None;
    static constexpr int kPresize = 30;
    static CTypedPtrArray<zuv2::CNLoad>& Array(zuv2::CZUV2Doc& d) { return d.m_NLoadArray; }
    static int32_t& Count(zuv2::CZUV2Doc& d) { return d.m_ZUV.count[PlaneHeaderFields::kNodalLoads]; }
    static zuv2::CNLoad* Add(zuv2::CZUV2Doc& d, const zuv2::CNLoad& r, int index) { return d.AddNLoad(r, index); }
    static int Delete(zuv2::CZUV2Doc& d, int index) { return d.DeleteNLoad(index); }
};

template <>
struct RecordTraits<zuv2::CMLoad> {
    static constexpr int kUndoKind = 8;
    static constexpr unsigned kWarningId = zuv2::ModelTableOf<zuv2::CMLoad>::kWarningId;
    static constexpr zuv2::RefKind kRefKind = zuv2::RefKind::None;
    static constexpr int kPresize = 30;
    static CTypedPtrArray<zuv2::CMLoad>& Array(zuv2::CZUV2Doc& d) { return d.m_MLoadArray; }
    static int32_t& Count(zuv2::CZUV2Doc& d) { return d.m_ZUV.count[PlaneHeaderFields::kMemberLoads]; }
    // Member loads and nodal loads each feed a fact of GetCommandState through their count slots.
    static zuv2::CMLoad* Add(zuv2::CZUV2Doc& d, const zuv2::CMLoad& r, int index) { return d.AddMLoad(r, index); }
    static int Delete(zuv2::CZUV2Doc& d, int index) { return d.DeleteMLoad(index); }
};

template <>
struct RecordTraits<zuv2::CTLoad> {
    static constexpr int kUndoKind = 9;
    static constexpr unsigned kWarningId = strid::kBadTLoadData;
    static constexpr zuv2::RefKind kRefKind = zuv2::RefKind::None;
    static constexpr int kPresize = 30;
    static CTypedPtrArray<zuv2::CTLoad>& Array(zuv2::CZUV2Doc& d) { return d.m_TLoadArray; }
    // The temperature loads keep a count slot that GetCommandState makes no fact of.
    static int32_t& Count(zuv2::CZUV2Doc& d) { return d.m_ZUV.count[PlaneHeaderFields::kTemperatureLoads]; }
    static zuv2::CTLoad* Add(zuv2::CZUV2Doc& d, const zuv2::CTLoad& r, int index) { return d.AddTLoad(r, index); }
    static int Delete(zuv2::CZUV2Doc& d, int index) { return d.DeleteTLoad(index); }
};

template <>
struct RecordTraits<zuv2::CNDisp> {
    static constexpr int kUndoKind = 10;
    static constexpr unsigned kWarningId = zuv2::ModelTableOf<zuv2::CNDisp>::kWarningId;
    static constexpr zuv2::RefKind kRefKind = zuv2::RefKind::None;
    static constexpr int kPresize = 30;
    static CTypedPtrArray<zuv2::CNDisp>& Array(zuv2::CZUV2Doc& d) { return d.m_NDispArray; }
    static int32_t& Count(zuv2::CZUV2Doc& d) { return d.m_ZUV.count[PlaneHeaderFields::kForcedDisplacements]; }
    static zuv2::CNDisp* Add(zuv2::CZUV2Doc& d, const zuv2::CNDisp& r, int index) { return d.AddNDisp(r, index); }
    static int Delete(zuv2::CZUV2Doc& d, int index) { return d.DeleteNDisp(index); }
};

template <>
struct RecordTraits<zuv2::CComb> {
    // Among the fifteen specializations, only this one sets kUndoRefresh.
    static constexpr int kUndoKind = 12;
    // The output-load cases give 0 as their warning id, instead of one from ModelTableOf or from
    // the string ids.
    static constexpr unsigned kWarningId = 0;
    static constexpr zuv2::RefKind kRefKind = zuv2::RefKind::None;
    static constexpr int kPresize = 5;
    static CTypedPtrArray<zuv2::CComb>& Array(zuv2::CZUV2Doc& d) { return d.m_CombArray; }
    static int32_t& Count(zuv2::CZUV2Doc& d) { return d.m_ZUV.count[PlaneHeaderFields::kOutputLoads]; }
    // Adding goes through InsertComb rather than an Add method, and the count is the kOutputLoads
    // slot.
    static zuv2::CComb* Add(zuv2::CZUV2Doc& d, const zuv2::CComb& r, int index) { return d.InsertComb(r, index); }
    static int Delete(zuv2::CZUV2Doc& d, int index) { return d.DeleteComb(index); }
    // The tree lists the cases by name.
    static constexpr unsigned kUndoRefresh = kRefreshOutputLoadTree;
};

template <>
struct RecordTraits<zuv2::CGroup> {
    // The group count also feeds the groups fact of GetCommandState.
    static constexpr int kUndoKind = 13;
    static constexpr unsigned kWarningId = zuv2::ModelTableOf<zuv2::CGroup>::kWarningId;
    static constexpr zuv2::RefKind kRefKind = zuv2::RefKind::None;
    static constexpr int kPresize = 5;
    static CTypedPtrArray<zuv2::CGroup>& Array(zuv2::CZUV2Doc& d) { return d.m_GroupArray; }
    static int32_t& Count(zuv2::CZUV2Doc& d) { return d.m_ZUV.count[PlaneHeaderFields::kGroups]; }
    static zuv2::CGroup* Add(zuv2::CZUV2Doc& d, const zuv2::CGroup& r, int index) { return d.AddGroup(r, index); }
    static int Delete(zuv2::CZUV2Doc& d, int index) { return d.DeleteGroup(index); }
};

// The grid shows this kind as kGridLateralBracing, and its count slot, kLateralRestraints, is read
// as the lateralBracings fact of GetCommandState.
template <>
struct RecordTraits<::CDLenb> {
    static constexpr int kUndoKind = 16;
    static constexpr unsigned kWarningId = zuv2::ModelTableOf<::CDLenb>::kWarningId;
    static constexpr zuv2::RefKind kRefKind = zuv2::RefKind::DLenb;
    static constexpr int kPresize = 30;
    static CTypedPtrArray<::CDLenb>& Array(zuv2::CZUV2Doc& d) { return d.m_DLenbArray; }
    static int32_t& Count(zuv2::CZUV2Doc& d) { return d.m_ZUV.count[PlaneHeaderFields::kLateralRestraints]; }
    static ::CDLenb* Add(zuv2::CZUV2Doc& d, const ::CDLenb& r, int index) { return d.AddDLenb(r, index); }
    static int Delete(zuv2::CZUV2Doc& d, int index) { return d.DeleteDLenb(index); }
};

template <>
struct RecordTraits<zuv2::CHinji> {
    // Hinji takes undo kind 18 although it comes before DStrs, which has 17. The order of these
    // specializations follows neither the undo kinds nor CountedRecordKinds.
    static constexpr int kUndoKind = 18;
    static constexpr unsigned kWarningId = zuv2::ModelTableOf<zuv2::CHinji>::kWarningId;
    static constexpr zuv2::RefKind kRefKind = zuv2::RefKind::None;
    static constexpr int kPresize = 5;
    static CTypedPtrArray<zuv2::CHinji>& Array(zuv2::CZUV2Doc& d) { return d.m_HinjiArray; }
    static int32_t& Count(zuv2::CZUV2Doc& d) { return d.m_ZUV.count[PlaneHeaderFields::kRestraintChanges]; }
    static zuv2::CHinji* Add(zuv2::CZUV2Doc& d, const zuv2::CHinji& r, int index) { return d.AddHinji(r, index); }
    static int Delete(zuv2::CZUV2Doc& d, int index) { return d.DeleteHinji(index); }
};

template <>
struct RecordTraits<zuv2::CDStrs> {
    // Add reaches AddDStrs, which inserts through InsertRecord, and Delete reaches DeleteDStrs,
    // which goes through DeleteRecordLowering. OnAddDStrs adds its rows with edit->Add<CDStrs>.
    static constexpr int kUndoKind = 17;
    static constexpr unsigned kWarningId = zuv2::ModelTableOf<zuv2::CDStrs>::kWarningId;
    static constexpr zuv2::RefKind kRefKind = zuv2::RefKind::None;
    static constexpr int kPresize = 30;
    static CTypedPtrArray<zuv2::CDStrs>& Array(zuv2::CZUV2Doc& d) { return d.m_DStrsArray; }
    // The count slot is kOrthogonalStresses, for the same kind the grid lists as
    // kGridOrthogonalStresses.
    static int32_t& Count(zuv2::CZUV2Doc& d) { return d.m_ZUV.count[PlaneHeaderFields::kOrthogonalStresses]; }
    static zuv2::CDStrs* Add(zuv2::CZUV2Doc& d, const zuv2::CDStrs& r, int index) { return d.AddDStrs(r, index); }
    static int Delete(zuv2::CZUV2Doc& d, int index) { return d.DeleteDStrs(index); }
};

namespace zuv2 {

// Every counted table with its traits here, in the order of the document's
// collections.
using CountedRecordKinds = RecordKindList<CNode, CMemb, ::CMate, CSect, CSprg, CWall, CComb, CHinji, CGroup, CNLoad,
                                          CMLoad, CTLoad, CNDisp, ::CDLenb, CDStrs>;

// The grid tables whose rows are the records of one kind, in grid order.
using GridRecordKinds = GridRecordKindList<
    GridRecordKind<CZUV2Doc::kGridNodes, CNode>, GridRecordKind<CZUV2Doc::kGridMembers, CMemb>,
    GridRecordKind<CZUV2Doc::kGridMaterials, ::CMate>, GridRecordKind<CZUV2Doc::kGridSections, CSect>,
    GridRecordKind<CZUV2Doc::kGridSprings, CSprg>, GridRecordKind<CZUV2Doc::kGridWalls, CWall>,
    GridRecordKind<CZUV2Doc::kGridGroups, CGroup>, GridRecordKind<CZUV2Doc::kGridHinjis, CHinji>,
    GridRecordKind<CZUV2Doc::kGridNodalLoads, CNLoad>, GridRecordKind<CZUV2Doc::kGridMemberLoads, CMLoad>,
    GridRecordKind<CZUV2Doc::kGridTemperatureLoads, CTLoad>,
    GridRecordKind<CZUV2Doc::kGridForcedDisplacements, CNDisp>,
    GridRecordKind<CZUV2Doc::kGridOutputLoads, CComb>, GridRecordKind<CZUV2Doc::kGridLateralBracing, ::CDLenb>,
    GridRecordKind<CZUV2Doc::kGridOrthogonalStresses, CDStrs>>;

} // namespace zuv2
