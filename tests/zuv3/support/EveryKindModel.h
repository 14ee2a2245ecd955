// A document with records of every kind, changed settings and stored
// results: the model of the document file tests and of the document fuzz
// target (so it depends on no test framework).
#pragma once

#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/loads/FLoad.h"
#include "zuv3/loads/GLoad.h"
#include "zuv3/loads/NLoad.h"
#include "zuv3/loads/SLoad.h"
#include "zuv3/loads/Slab.h"
#include "zuv3/loads/SlabLoc.h"
#include "zuv3/loads/TLoad.h"
#include "zuv_common/records/DLenb.h"
#include "zuv3/model/Disp.h"
#include "zuv3/model/Group.h"
#include "zuv3/model/Hinji.h"
#include "zuv3/model/MSprg.h"
#include "zuv_common/records/Mate.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/NDisp.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv3/model/Sprg.h"
#include "zuv3/model/Sprt.h"
#include "zuv3/model/Strs.h"
#include "zuv3/model/Wall.h"
#include "zuv_common/design/Setting.h"

#include <algorithm>
#include <iterator>

// Fills a new document with records of every kind, changed settings and
// stored results.
inline void FillEveryKind(CZUV3Doc& doc)
{
    doc.AddMate(CMate(L"SN400", 0, 1, 235.0));
    doc.AddMate(CMate(L"Fc24", 1, 1, 24.0));
    doc.AddSect(CSect(L"C1", 0, 120.0, 50.0, 60.0, 900.0, 25000.0, 8000.0));
    doc.AddSect(CSect(L"G1", 1, 80.0, 30.0, 40.0, 500.0, 16000.0, 4000.0));
    // A frame of two bays with a floor at z = 350 cm on nodes 3, 2, 6, 5.
    const int xyz[7][3] = {{0, 0, 0},         {60000, 0, 0},     {60000, 0, 35000},    {0, 0, 35000},
                           {0, 80000, 0},     {0, 80000, 35000}, {60000, 80000, 35000}};
    for (int k = 0; k < 7; ++k) {
        CNode n;
        n.SetCoords(doc, xyz[k][0], xyz[k][1], xyz[k][2]);
        n.m_byFrame[0] = static_cast<BYTE>(xyz[k][0] / 60000);
        n.m_byFrame[1] = static_cast<BYTE>(xyz[k][1] / 80000);
        n.m_byFrame[2] = static_cast<BYTE>(xyz[k][2] / 35000);
        n.m_nRestraint = xyz[k][2] == 0 ? 63 : 0;
        n.m_dWeight = 10.5 * k;
        // The reaction components as a reader (and the data check) derive them.
        n.UpdateReactionBits();
        doc.AddNode(n);
    }
    const int members[7][3] = {{0, 3, 0}, {1, 2, 0}, {3, 2, 1}, {4, 5, 0}, {3, 5, 1}, {2, 6, 1}, {5, 6, 1}};
    for (const auto& m : members)
        doc.AddMemb(CMemb(m[0], m[1], m[2], 0.25));
    doc.m_MembArray[2]->m_nLateralRestraint = -1;

    CSprg spring;
    spring.m_nNode = 4;
    spring.m_dSpringConstant[0] = 1500.0;
    doc.AddSprg(spring);
    CMSprg* ms = new CMSprg;
    ms->m_nNode = 1;
    doc.m_SpareA.Add(ms);
    doc.m_ZUV.m_nSpareA = 1;
    const int corners[4] = {0, 1, 2, 3};
    doc.AddWall(CWall(L"W1", CWall::kBrace, 1, corners, 15.0, 0.8));
    doc.AddComb(L"LC1", 0, 1.0);
    doc.AddComb(L"LC2", 1, 1.5);
    CGroup group(L"2F", CGroup::kRigidFloorBit);
    group.m_Nodes.Add(2);
    group.m_Nodes.Add(3);
    group.m_Nodes.Add(5);
    doc.AddGroup(group);
    CGLoad gload;
    gload.m_nGroup = 0;
    gload.m_dFx = 12.5;
    doc.AddGLoad(gload);
    const int slots[4] = {3, 2, 6, 5};
    CSLoad sload(L"S1", 0, 2, nullptr, 0.003, 0.002);
    std::copy(std::begin(slots), std::end(slots), sload.m_nNode);
    doc.AddSLoad(sload);
    // A floor framing whose first strip carries the floor load.
    CSlab slab(L"F1");
    const int slabCorners[4] = {3, 2, 6, 5};
    std::copy(std::begin(slabCorners), std::end(slabCorners), slab.m_nCorner);
    slab.m_nPanel[0] = 1;
    doc.AddSlab(slab);
    CNLoad nload;
    nload.m_nNode = 2;
    nload.m_dLoad[0] = 25.0;
    doc.AddNLoad(nload);
    CMLoad mload(doc, 2, 0, 3);
    mload.m_dP[0] = 0.2;
    doc.AddMLoad(mload);
    CTLoad tload;
    tload.m_nMember = 1;
    tload.m_dUpper = 20.0;
    doc.AddTLoad(tload);
    CNDisp ndisp;
    ndisp.m_nNode = 4;
    ndisp.m_dDisplacement[2] = -0.5;
    doc.AddNDisp(ndisp);
    doc.m_SpareB.Add(new CFLoad);
    doc.AddLabel(L"通り芯 X1", CRect(10, 20, 210, 60), nullptr);
    doc.AddViewPos(L"南立面");
    CDLenb dlenb;
    dlenb.m_nLb[0] = 150;
    doc.AddDLenb(dlenb);
    CHinji hinji;
    hinji.m_nMember = 3;
    hinji.m_fFactor[0] = 0.5f;
    doc.AddHinji(hinji);
    doc.m_SpareD.Add(new CSlabLoc);
    (*doc.m_SettingList.begin())->SetName(L"柱A");

    // Results of two basic load cases.
    doc.m_bResults = TRUE;
    doc.m_nBasicLoadCount = 2;
    doc.m_ZUV.m_nStrsPerLoad = doc.m_ZUV.m_nMemb;
    for (int load = 0; load < 2; ++load) {
        for (int n = 0; n < doc.m_ZUV.m_nNode; ++n) {
            CDisp* d = new CDisp;
            d->m_nNode = n;
            d->m_nLoad = load;
            d->m_dValue[2] = -0.01 * (n + 1) * (load + 1);
            doc.m_DispArray.Add(d);
            CSprt* r = new CSprt;
            r->m_nNode = n;
            r->m_nLoad = load;
            r->m_dValue[2] = 3.0 * n;
            r->m_nLifted = n == 1 && load == 1;
            doc.m_SprtArray.Add(r);
        }
        for (int m = 0; m < doc.m_ZUV.m_nMemb; ++m) {
            CStrs* s = new CStrs;
            s->m_nElement = m;
            s->m_nLoad = load;
            s->m_dValue[0] = 7.0 * (m + 1);
            doc.m_StrsArray.Add(s);
        }
    }

    // Settings that differ from a new document's.
    doc.m_byStructKind = 1;
    doc.m_GridDiv[0] = 250;
    doc.m_GridDiv[1] = 300;
    doc.m_GridDiv[2] = 350;
    doc.m_rcMargin = CRect(1000, 1200, 1400, 1600);
    doc.m_nReportLines = 58;
    doc.m_dGravity = 9.8;
    doc.m_nWorkZ = 29;
    doc.m_PrintDiv[0] = 3;
    doc.m_nReportFirstPage = 4;
    doc.m_bReportFocusStress = TRUE;
    doc.m_ScreenDpi[0] = doc.m_ScreenDpi[1] = 120;
    doc.m_DesignLoads.index[1] = 1;
    doc.m_CalcOption[1] = 0;
    doc.m_CalcOption[3] = 6;
    doc.m_EccChoices[4] = 1;
    doc.m_Reserved[3].d = 2.5;
    doc.m_FrameNames[0][1] = L"X通り2";
    doc.m_FrameNames[2][1] = L"2FL";
    doc.m_Font[3].lfHeight = 120;
    doc.m_FontColor[3] = 0xFF;
    doc.m_Pen[5].lopnWidth = CPoint(7, 0);
    doc.m_ViewPos.m_nScale = 150;
    doc.m_ZUV.m_strProject = L"事務所棟";
    doc.m_nCurSect = 0;
}
