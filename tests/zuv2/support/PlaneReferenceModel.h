// The reference plane model of the drawing tests: a steel frame of two bays
// of 6 m and two storeys of 3.5 m with a record of every kind, analysed by
// the stress calculation (F5) and, on request, by the incremental analysis.
// It serves the golden recordings, the Qt drawing and the DXF export of the
// frame, load and result views (depends on no test framework).
//
//   nodes: 0 (0, 0) fixed (code 7), 1 (600, 0) pinned (3), 2 (1200, 0) a
//   roller (2) skewed by 30 degrees; 3 (0, 350), 4 (600, 350), 5 (1200, 350)
//   with its rotation held (4); 6 (0, 700) held along X (1), 7 (600, 700)
//   code 5 (X and rotation), 8 (1200, 700) code 6 (Z and rotation).
//   members 0-5 columns C1 (0-3, 1-4, 2-5, 3-6, 4-7, 5-8); beams G1:
//   6 (3-4, rigid zones of 30 cm at both ends, check group 0 with member 7,
//   face 30 cm at its start, lateral ties every 200 cm), 7 (4-5, pinned at j
//   behind a 50 cm rigid zone, splice 80 cm before its end), 8 (6-7,
//   semi-rigid at i, 50000 kN cm/rad, stiffness ratios 1, 1, 2), 9 (7-8)
//   pinned at both ends: the simple beam of 600 cm; foundation beams 10
//   (0-1) and 11 (1-2) under the lower walls. Column 0 has the
//   buckling factors 1000 and 500; column 5 is alone in check group 3.
//   walls over the lower bays and the upper bays (corners: the foot from
//   left to right, then the head), one of every method: W1 braces
//   (0, 1, 3, 4), W2 element (1, 2, 4, 5), W3 braces with a direct section
//   (3, 4, 6, 7), W4 element with a direct section (4, 5, 7, 8) and W5
//   without substitute over the first bay. W1 weighs 3 kN/m², handed to the
//   beams above and below it (the default transfer rule).
//   springs at node 2: 1500 kN/cm along X and 1000 kN cm/rad; the
//   equal-displacement group "2F" of nodes 3, 4, 5; a label "通り芯 X1";
//   a restraint change of member 8 from load 2 on (factors 1, 1, 0.5, 1).
//
// Basic loads: 0 the members' self weight (0.5 kN/m on every member); 1
// horizontal nodal loads of 10 kN at nodes 3 and 6 (the increment load of
// the incremental analysis); 2 0.2 kN/cm (20 kN/m) down on the simple beam 9
// alone (wL²/8 = 9000 kN cm at mid-span), a temperature load on beam 8 and a
// forced displacement of 0.2 cm along X at node 7. Output loads: 0 "G+E" (0 + 1),
// 1 "SS" (2).
#pragma once

#include "framework/base/Services.h"
#include "tests/zuv2/support/PlaneAnalysis.h"
#include "zuv2/analysis/PlaneStressRun.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/loads/MLoad.h"
#include "zuv2/loads/NLoad.h"
#include "zuv2/loads/TLoad.h"
#include "zuv2/model/Comb.h"
#include "zuv2/model/Group.h"
#include "zuv2/model/Hinji.h"
#include "zuv2/model/Label.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/NDisp.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/Sect.h"
#include "zuv2/model/Sprg.h"
#include "zuv2/model/Wall.h"
#include "zuv_common/records/DLenb.h"
#include "zuv_common/records/Mate.h"
#include "zuv_common/sections/SectionProperties.h"

namespace planeref {

enum Member { kColumn0 = 0, kColumn5 = 5, kBeam34 = 6, kBeam45 = 7, kBeam67 = 8, kSimpleBeam = 9 };
constexpr double kSimpleLoad = 0.2;  // kN/cm, downward
constexpr double kSimpleSpan = 600;  // cm
constexpr int kCombGE = 0, kCombSS = 1;
constexpr int kIncrementLoad = 1;
constexpr double kWallWeight = 0.0003; // kN/cm² (3 kN/m²) of W1

inline int AddPlaneNode(zuv2::CZUV2Doc& doc, double x, double z, int restraint, double skew = 0)
{
    zuv2::CNode n(static_cast<int>(x * 100), static_cast<int>(z * 100));
    n.restraint = restraint;
    n.skewAngle = skew;
    n.frameX = static_cast<uint8_t>(x / 600 + 1);
    n.frameZ = static_cast<uint8_t>(z / 350 + 1);
    n.UpdateSupportBits();
    doc.AddNode(n);
    return doc.GetRecordCount<zuv2::CNode>() - 1;
}

// The model without results.
inline void BuildPlaneReference(zuv2::CZUV2Doc& doc)
{
    using namespace zuv2;
    doc.OnNewDocument();
    doc.m_CalcOption[0] = ModelContext::kShearIgnored;
    doc.m_CalcOption[1] = 0; // self weight under load 0
    CMate steel(L"SN400", CMate::kSteel, 1, 235.0);
    doc.AddMate(steel);
    const int mate = doc.GetRecordCount<CMate>() - 1;
    auto section = [&](const wchar_t* name, double A, double As, double I, int kind) {
        CSect s(name, A, As, I);
        s.m_nMaterial = mate;
        s.m_byMemberKind = static_cast<BYTE>(kind);
        doc.AddSect(s);
        return doc.GetRecordCount<CSect>() - 1;
    };
    const int C1 = section(L"C1", 120, 50, 30000, 0);
    const int G1 = section(L"大梁G1", 80, 30, 40000, 1);

    AddPlaneNode(doc, 0, 0, 7);
    AddPlaneNode(doc, 600, 0, 3);
    AddPlaneNode(doc, 1200, 0, 2, 30);
    AddPlaneNode(doc, 0, 350, 0);
    AddPlaneNode(doc, 600, 350, 0);
    AddPlaneNode(doc, 1200, 350, 4);
    AddPlaneNode(doc, 0, 700, 1);
    AddPlaneNode(doc, 600, 700, 5);
    AddPlaneNode(doc, 1200, 700, 6);

    const int bars[12][3] = {{0, 3, C1}, {1, 4, C1}, {2, 5, C1}, {3, 6, C1}, {4, 7, C1}, {5, 8, C1},
                             {3, 4, G1}, {4, 5, G1}, {6, 7, G1}, {7, 8, G1}, {0, 1, G1}, {1, 2, G1}};
    for (const auto& b : bars)
        doc.AddMemb(CMemb(b[0], b[1], b[2], 0.005));
    auto memb = [&](int i) { return doc.PeekRecord<CMemb>(i); };
    memb(kColumn0)->buckling[0] = 1000;
    memb(kColumn0)->buckling[1] = 500;
    memb(kColumn5)->checkGroup = 3;
    memb(kBeam34)->rigidZone[0] = memb(kBeam34)->rigidZone[1] = 3000;
    memb(kBeam34)->checkGroup = 0;
    memb(kBeam34)->face[0] = 3000;
    memb(kBeam34)->lateralRestraint = 1;
    memb(kBeam45)->checkGroup = 0;
    memb(kBeam45)->rigidZone[1] = 5000;
    memb(kBeam45)->endCode[1] = CMemb::kPin;
    memb(kBeam45)->spliceJ = 8000;
    memb(kBeam67)->endCode[0] = CMemb::kSemiRigid;
    memb(kBeam67)->spring[0] = 50000;
    memb(kBeam67)->ratio[2] = 2;
    memb(kSimpleBeam)->endCode[0] = memb(kSimpleBeam)->endCode[1] = CMemb::kPin;

    CDLenb ties;
    ties.m_nLb[0] = 200000; // 200 cm
    ties.m_nLb[1] = 200000;
    doc.AddDLenb(ties);

    const int panels[5][4] = {{0, 1, 3, 4}, {1, 2, 4, 5}, {3, 4, 6, 7}, {4, 5, 7, 8}, {0, 1, 3, 4}};
    const int methods[5] = {WallFields::kBrace, WallFields::kElement, WallFields::kBraceDirect,
                            WallFields::kElementDirect, WallFields::kNone};
    for (int k = 0; k < 5; ++k) {
        CWall w(CString::Formatted(L"W%i", k + 1), methods[k], mate, 15.0, 0.0, panels[k]);
        w.m_dSectionA = 50;
        w.m_dSectionAs = 40;
        w.m_dSectionI = 20000;
        if (k == 0)
            w.m_dWeightPerArea = kWallWeight;
        doc.AddWall(w);
    }

    CSprg spring;
    spring.node = 2;
    spring.k[0] = 1500;
    spring.k[2] = 1000;
    doc.AddSprg(spring);
    spring.MarkSupportedNode(doc);

    CGroup group;
    group.m_strName = L"2F";
    group.m_nFlags = 1;
    for (int n : {3, 4, 5})
        group.m_Nodes.Add(static_cast<UINT>(n));
    doc.AddGroup(group);

    CHinji change;
    change.member = kBeam67;
    change.loadNo = 2;
    change.factor[2] = 0.5f;
    doc.AddHinji(change);

    int label = -1;
    if (CLabel* l = doc.InsertLabel(label)) {
        l->SetText(L"通り芯 X1");
        l->m_block.rect = CRect(20, 20, 160, 50);
    }

    for (int n : {3, 6}) {
        CNLoad f;
        f.m_nNode = n;
        f.m_nLoadNo = kIncrementLoad;
        f.m_dPX = 10;
        doc.AddNLoad(f);
    }
    CMLoad w(doc, kSimpleBeam, 2);
    w.m_dP[0] = -kSimpleLoad; // down: against global Z
    doc.AddMLoad(w);
    CTLoad t;
    t.m_nMember = kBeam67;
    t.m_nLoadNo = 2;
    t.m_dTU = 20.0;
    doc.AddTLoad(t);
    CNDisp shift;
    shift.node = 7;
    shift.loadNo = 2;
    shift.d[0] = 0.2;
    doc.AddNDisp(shift);

    CComb* ge = doc.AddComb(L"G+E", 0, 1.0);
    ge->m_nLoad[1] = kIncrementLoad;
    ge->m_dFactor[1] = 1.0;
    doc.AddComb(L"SS", 2, 1.0);
}

// The stress calculation of every basic load; false when it did not end.
inline bool AnalysePlaneReference(zuv2::CZUV2Doc& doc)
{
    return RunPlaneAnalysis(doc).ok();
}

// The members' strengths (every member, shown units) and the incremental
// analysis command on load 1 after the stress calculation (run again when
// the strengths discarded its results): its output load
// "増分解析" becomes the last and the current one. Returns the step count.
inline int IncrementPlaneReference(zuv2::CZUV2Doc& doc, double bending = 800, double shear = 100000,
                                   double axial = 100000)
{
    using namespace zuv2;
    doc.ForEachRecord<CMemb>([](CMemb& m, int) { m.SetSelected(TRUE); });
    doc.OnMemberStrength([&](StrengthEntry& e) {
        for (int k = 0; k < 8; ++k) {
            e.checked[k] = true;
            e.value[k] = k < 2 ? axial : k < 4 ? shear : bending;
        }
        return true;
    });
    doc.ForEachRecord<CMemb>([](CMemb& m, int) { m.SetSelected(FALSE); });
    if (!doc.m_bResults && !AnalysePlaneReference(doc))
        return 0;
    return doc.OnIncrementalAnalysis([](IncrementalEntry& e) {
        e.longTerm = -1;
        e.incrementLoad = kIncrementLoad;
        e.driftDenominator = 30;
        e.stepLimit = 0;
        return true;
    });
}

} // namespace planeref
