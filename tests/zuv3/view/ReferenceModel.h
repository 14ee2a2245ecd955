// The reference model of the drawing tests: a steel frame of two bays (12 m
// along X, 5 m along Y, one storey of 3.5 m) with a record of every kind,
// analysed by the stress calculation (F5). It serves the golden recordings
// and the Qt drawing tests.
//
//   nodes 0-5 at z = 0: 0 (0, 0), 1 (600, 0), 2 (1200, 0), 3 (0, 500),
//   4 (600, 500), 5 (1200, 500); fixed feet, node 2 pinned.
//   nodes 6-11 above them at z = 350, a rigid floor "2F".
//   members 0-5 columns C1; beams G1: 6 (6-7, rigid zones of 30 cm),
//   7 (7-8, pinned at j), 8 (9-10, semi-rigid at i), 10 (6-9), 11 (7-10),
//   12 (8-11); beam 9 (10-11, section G2) pinned at both ends; the
//   foundation beam 13 (1-2) under the wall.
//   Members 6 and 7 form design group 1 with face, splice and lateral-tie
//   data; member 6 changes its i end to a pin from load case 1 on.
//   A wall element W1 on nodes 1, 2, 7, 8; a spring at node 11; the floor
//   load S1 on the bay 6-7-10-9 and the framing F1 with one secondary beam
//   on the bay 7-8-11-10, its strips carrying S1; a text label.
//
// Basic load cases: 0 self weight, S1 and F1; 1 a nodal load, a rigid-floor
// load and member loads of every type (a chain load among them); 2 a
// temperature load and a settlement of 2 mm at the pinned foot; 3 0.2 kN/cm (20 kN/m) down on
// the simply supported beam 9 alone (600 cm: wL²/8 = 9000 kN cm at
// mid-span). Output load cases: 0 "G+E" (0 + 1), 1 "T+D" (2), 2 "SS" (3).
#pragma once

#include "framework/base/Services.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/loads/Comb.h"
#include "zuv3/loads/GLoad.h"
#include "zuv3/loads/MLoad.h"
#include "zuv3/loads/NLoad.h"
#include "zuv3/loads/SLoad.h"
#include "zuv3/loads/Slab.h"
#include "zuv3/loads/TLoad.h"
#include "zuv_common/records/DLenb.h"
#include "zuv3/model/Group.h"
#include "zuv3/model/Hinji.h"
#include "zuv3/model/Label.h"
#include "zuv_common/records/Mate.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/NDisp.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv3/model/Sprg.h"
#include "zuv3/model/Wall.h"
#include "zuv_common/units/UnitSystem.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

namespace reference {

// Members of the reference model.
enum Member { kBeam67 = 6, kBeam78 = 7, kBeam910 = 8, kSimpleBeam = 9, kBeam69 = 10, kBeam710 = 11, kBeam811 = 12 };
// The simply supported beam's load (kN/cm), span (cm) and case.
constexpr double kSimpleLoad = 0.2;
constexpr double kSimpleSpan = 600;
constexpr int kSimpleCase = 2; // output load case "SS"

inline int AddNode(CZUV3Doc& doc, double x, double y, double z, int32_t restraint)
{
    CNode n;
    n.m_nX = static_cast<int>(std::lround(x * 100));
    n.m_nY = static_cast<int>(std::lround(y * 100));
    n.m_nZ = static_cast<int>(std::lround(z * 100));
    n.m_nRestraint = restraint;
    n.m_byFrame[0] = static_cast<BYTE>(x / 600 + 1);
    n.m_byFrame[1] = static_cast<BYTE>(y / 500 + 1);
    n.m_byFrame[2] = static_cast<BYTE>(z / 350 + 1);
    n.UpdateReactionBits();
    doc.AddNode(n);
    return doc.m_ZUV.m_nNode - 1;
}

inline CMLoad& AddMemberLoad(CZUV3Doc& doc, int member, int loadCase, int type, int direction,
                             std::initializer_list<double> p)
{
    CMLoad l(doc, member, loadCase, type);
    l.m_nDirection = direction;
    int k = 0;
    for (double v : p)
        l.m_dP[k++] = v;
    return *doc.AddMLoad(l);
}

// Builds the model into a new document and runs the stress calculation;
// true when results were stored.
inline bool BuildAndAnalyse(CZUV3Doc& doc)
{
    doc.OnNewDocument();
    UnitSystem::Select(1);
    doc.m_Unit[0] = 1;
    doc.ShearDeformationMode() = 2;
    doc.SelfWeightLoadNo() = 0;
    doc.m_bBackup = FALSE;
    doc.SetPathName(L"/nonexistent/reference.zu3");
    doc.m_ScreenDpi[0] = doc.m_ScreenDpi[1] = 96;
    // The largest stress drawn 20 mm long (the wall's moments are the
    // largest; the members' diagrams stay readable).
    doc.m_ViewPos.m_nSetting[CViewPos::StressLength] = 200;

    doc.AddMate(CMate(L"SN400", 0, 1, 235.0));
    doc.AddMate(CMate(L"Fc24", 1, 1, 24.0));
    CSect column(L"C1", 0, 150, 75, 75, 40000, 20000, 20000);
    column.m_byMemberKind = CSect::kColumn;
    CSect girder(L"G1", 0, 100, 30, 60, 1000, 30000, 3000);
    girder.m_byMemberKind = CSect::kBeam;
    CSect simple(L"G2", 0, 80, 25, 50, 800, 20000, 2000);
    simple.m_byMemberKind = CSect::kBeam;
    doc.AddSect(column);
    doc.AddSect(girder);
    doc.AddSect(simple);

    const double xs[3] = {0, 600, 1200}, ys[2] = {0, 500};
    for (double y : ys)
        for (double x : xs)
            AddNode(doc, x, y, 0, x == 1200 && y == 0 ? 7 : 63);
    for (double y : ys)
        for (double x : xs)
            AddNode(doc, x, y, 350, 0);

    for (int k = 0; k < 6; ++k)
        doc.AddMemb(CMemb(k, k + 6, 0, 0.005));
    const int beams[7][3] = {{6, 7, 1}, {7, 8, 1}, {9, 10, 1}, {10, 11, 2}, {6, 9, 1}, {7, 10, 1}, {8, 11, 1}};
    for (const auto& b : beams)
        doc.AddMemb(CMemb(b[0], b[1], b[2], b[2] == 2 ? 0.0 : 0.005));
    // A foundation beam under the wall, between the feet 1 and 2.
    doc.AddMemb(CMemb(1, 2, 1, 0.0));
    CMemb& m6 = *doc.m_MembArray[kBeam67];
    m6.m_nRigidZone[1] = m6.m_nRigidZone[2] = m6.m_nRigidZone[4] = m6.m_nRigidZone[5] = 3000;
    m6.m_dStiffnessFactor[4] = 2;
    std::strcpy(doc.m_MembArray[kBeam78]->m_szEndCodeJ, "011");
    CMemb& m8 = *doc.m_MembArray[kBeam910];
    std::strcpy(m8.m_szEndCodeI, "020");
    m8.m_dEndSpring[1] = 5e6;
    m8.m_nFaceZ[0] = 2000;
    // The simple beam shows its mid-span values too.
    doc.m_MembArray[kSimpleBeam]->m_nFlags |= 8;
    std::strcpy(doc.m_MembArray[kSimpleBeam]->m_szEndCodeI, "011");
    std::strcpy(doc.m_MembArray[kSimpleBeam]->m_szEndCodeJ, "011");
    // Design group 1 of members 6 and 7 along X.
    CDLenb ties;
    ties.m_nLb[0] = 400000; // 400 cm
    doc.AddDLenb(ties);
    for (int m : {kBeam67, kBeam78}) {
        CMemb& b = *doc.m_MembArray[m];
        b.m_nDesignGroup = 0;
        b.m_nBucklingFactor[0] = 1000;
        b.m_nBucklingFactor[1] = 500;
        b.m_nLateralRestraint = 1;
    }
    m6.m_nFaceY[0] = 3000;
    doc.m_MembArray[kBeam78]->m_nSpliceJ = 8000;

    CSprg spring;
    spring.m_nNode = 11;
    spring.m_dSpringConstant[1] = 200;
    spring.m_dSpringConstant[5] = 1e5;
    doc.AddSprg(spring);

    const int wallCorners[4] = {1, 2, 7, 8};
    CWall wall(L"W1", CWall::kElement, 1, wallCorners, 15, 0);
    wall.m_dWeightPerArea = 0.0005; // 5 kN/m², carried by the beams above and below
    doc.AddWall(wall);

    CGroup floor(L"2F", CGroup::kRigidFloorBit);
    for (int k = 6; k < 12; ++k)
        floor.m_Nodes.Add(k);
    floor.m_nCentre[0] = 60000;
    floor.m_nCentre[1] = 25000;
    doc.AddGroup(floor);

    CSLoad slabLoad(L"S1", 0, 2, nullptr, 0.0003, 0.0002);
    const int slots[4] = {6, 7, 10, 9};
    std::copy(slots, slots + 4, slabLoad.m_nNode);
    doc.AddSLoad(slabLoad);
    CSlab framing(L"F1");
    const int corners[4] = {7, 8, 11, 10};
    std::copy(corners, corners + 4, framing.m_nCorner);
    framing.m_nBeamCount = 1;
    framing.m_nPanel[0] = framing.m_nPanel[1] = 1;
    framing.m_dBeamWeight[0] = 0.01;
    doc.AddSlab(framing);

    // Case 1: a nodal load, a rigid-floor load and member loads of every type.
    CNLoad nodal;
    nodal.m_nNode = 6;
    nodal.m_nLoadCase = 1;
    nodal.m_dLoad[0] = 20;
    nodal.m_dLoad[4] = 500;
    doc.AddNLoad(nodal);
    CGLoad floorLoad;
    floorLoad.m_nLoadCase = 1;
    floorLoad.m_dFx = 30;
    doc.AddGLoad(floorLoad);
    CMLoad& direct = AddMemberLoad(doc, kBeam811, 1, CMLoad::kDirect, CMLoad::kGlobalZ, {});
    direct.m_Cmq[kCmqQzi] = direct.m_Cmq[kCmqQzj] = 10;
    direct.m_Cmq[kCmqMyi] = -500;
    direct.m_Cmq[kCmqMyj] = 500;
    AddMemberLoad(doc, kBeam69, 1, CMLoad::kPoint, CMLoad::kGlobalZ, {-10, 200, -5, 350});
    AddMemberLoad(doc, kBeam710, 1, CMLoad::kMoment, CMLoad::kMemberY, {300, 250});
    AddMemberLoad(doc, kBeam811, 1, CMLoad::kPartial, CMLoad::kGlobalZ, {-0.1, -0.2, 100, 100});
    AddMemberLoad(doc, kBeam710, 1, CMLoad::kSlab, CMLoad::kGlobalZ, {100, 1, -0.0002, -0.05});
    AddMemberLoad(doc, kBeam910, 1, CMLoad::kTriangle, CMLoad::kGlobalZ, {-0.15, 300});
    AddMemberLoad(doc, kBeam78, 1, CMLoad::kMountain, CMLoad::kGlobalZ, {-0.1, -0.1, 150, 150});
    AddMemberLoad(doc, kBeam67, 1, CMLoad::kTriangle2, CMLoad::kGlobalZ, {-0.1, 200, 100, 100});
    AddMemberLoad(doc, kBeam69, 1, CMLoad::kMountain2, CMLoad::kGlobalZ, {-0.05, -0.05, 100, 100, 50, 50});
    // A chain load from node 6 to node 8 over members 6 and 7, along Y.
    CMLoad chain;
    chain.m_nNodeI = 6;
    chain.m_nNodeJ = 8;
    chain.m_nLoadCase = 1;
    chain.m_nType = CMLoad::kUniform;
    chain.m_nDirection = CMLoad::kGlobalY;
    chain.m_dP[0] = 0.02;
    doc.ResolveLoadPaths(doc.AddMLoad(chain));

    // Case 2: temperature and a settlement of the pinned foot.
    CTLoad heat;
    heat.m_nMember = kBeam710;
    heat.m_nLoadCase = 2;
    heat.m_dReference = 10;
    heat.m_dUpper = heat.m_dLower = heat.m_dSide = 30;
    doc.AddTLoad(heat);
    CNDisp settlement;
    settlement.m_nNode = 2;
    settlement.m_nLoadNo = 2;
    settlement.m_dDisplacement[2] = -0.2;
    doc.AddNDisp(settlement);

    // Case 3: the simply supported beam alone.
    AddMemberLoad(doc, kSimpleBeam, 3, CMLoad::kUniform, CMLoad::kGlobalZ, {-kSimpleLoad});

    CHinji release;
    release.m_nMember = kBeam67;
    release.m_nLoadNo = 1;
    release.m_fFactor[3] = release.m_fFactor[4] = 0;
    doc.AddHinji(release);

    CComb* both = doc.AddComb(L"G+E", 0, 1.0);
    both->m_nLoad[1] = 1;
    both->m_dFactor[1] = 1.0;
    doc.AddComb(L"T+D", 2, 1.0);
    doc.AddComb(L"SS", 3, 1.0);
    doc.RaiseBasicLoadCount(3);

    doc.AddLabel(L"通り芯 Y1\r\n参照モデル", CRect(560, 20, 600, 40), nullptr);
    doc.m_LabelArray[0]->m_bFit = true;

    doc.BuildMemberLengthGraph();
    doc.OnStressCalc();
    return doc.m_bResults != FALSE;
}

} // namespace reference
