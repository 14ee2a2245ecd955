// A plane document with records of every kind, changed settings, design
// conditions, orthogonal stresses and stored results: the model of the
// document file tests and of the plane document fuzz target (so it depends
// on no test framework).
#pragma once

#include "zuv2/document/RecordKinds.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/loads/MLoad.h"
#include "zuv2/loads/NLoad.h"
#include "zuv2/loads/TLoad.h"
#include "zuv2/model/DStrs.h"
#include "zuv2/model/Label.h"
#include "zuv2/model/Results.h"
#include "zuv_common/design/Setting.h"
#include "zuv_common/records/DLenb.h"
#include "zuv_common/records/Mate.h"

#include <algorithm>
#include <iterator>

// Records are added so that every index points at one already present: materials before sections,
// and nodes before the members, springs, walls and loads that name them. Result records come last,
// sized from the header counts read after the adds.
inline void FillEveryPlaneKind(zuv2::CZUV2Doc& doc)
{
    using namespace zuv2;
    // A new document is dated today; the stored fixture must not change with the day.
    doc.m_ZUV.date = L"2026/12/15";
    doc.AddMate(CMate(L"SN400", 0, 1, 235.0));
    doc.AddMate(CMate(L"Fc24", 1, 1, 24.0));
    doc.AddSect(CSect(L"C1", 120.0, 50.0, 9000.0));
    doc.AddSect(CSect(L"G1", 80.0, 30.0, 16000.0));
    // A portal of two bays: nodes 0-2 at the base, 3-5 at z = 350 cm.
    for (int k = 0; k < 6; ++k) {
        // Coordinates are in hundredths of a centimetre, giving bays of 600 cm and heads at 350
        // cm. k % 3 and k / 3 give the frame indices, and the three base nodes get restraint 7.
        CNode n(60000 * (k % 3), k < 3 ? 0 : 35000);
        n.frameX = static_cast<uint8_t>(k % 3);
        n.frameZ = static_cast<uint8_t>(k / 3);
        n.restraint = k < 3 ? 7 : 0;
        n.addedWeight = 10.5 * k;
        // The support marks as a reader derives them.
        n.UpdateSupportBits();
        doc.AddNode(n);
    }
    // Each row is node i, node j and section: three columns of C1 from base to head, then two
    // beams of G1 joining heads 3, 4 and 5.
    const int members[5][3] = {{0, 3, 0}, {1, 4, 0}, {2, 5, 0}, {3, 4, 1}, {4, 5, 1}};
    for (const auto& m : members)
        doc.AddMemb(CMemb(m[0], m[1], m[2], 0.25));
    // The two beams share check group 0.
    doc.m_MembArray[3]->checkGroup = 0;
    doc.m_MembArray[4]->checkGroup = 0;
    doc.m_MembArray[3]->lateralRestraint = -1;

    CSprg spring;
    spring.node = 2;
    spring.k[0] = 1500.0;
    doc.AddSprg(spring);
    // Called once the spring has been added, so that node 2 carries the spring's support mark.
    spring.MarkSupportedNode(doc);
    // The wall's corners 0, 1, 4 and 3 go round the first bay.
    const int corners[4] = {0, 1, 4, 3};
    doc.AddWall(CWall(L"W1", 0, 1, 15.0, 0.8, corners));
    doc.AddComb(L"LC1", 0, 1.0);
    doc.AddComb(L"LC2", 1, 1.5);
    CGroup group;
    group.m_strName = L"2F";
    group.m_nFlags = 1;
    group.m_Nodes.Add(3);
    group.m_Nodes.Add(4);
    doc.AddGroup(group);
    CNLoad nload;
    nload.m_nNode = 3;
    nload.m_dPX = 25.0;
    doc.AddNLoad(nload);
    CMLoad mload(doc, 3, 0);
    doc.AddMLoad(mload);
    CTLoad tload;
    tload.m_nMember = 4;
    tload.m_dTU = 20.0;
    doc.AddTLoad(tload);
    CNDisp ndisp;
    ndisp.node = 2;
    ndisp.d[1] = -0.5;
    doc.AddNDisp(ndisp);
    int label = -1;
    // InsertLabel may return null, in which case the label gets no text or rectangle.
    if (CLabel* l = doc.InsertLabel(label)) {
        l->SetText(L"通り芯 X1");
        l->m_block.rect = CRect(10, 20, 210, 60);
    }
    doc.AddViewPos(L"南立面");
    CDLenb dlenb;
    dlenb.m_nLb[0] = 150;
    doc.AddDLenb(dlenb);
    CHinji hinji;
    hinji.member = 1;
    hinji.factor[0] = 0.5f;
    doc.AddHinji(hinji);
    CDStrs dstrs;
    dstrs.member = 2;
    dstrs.loadNo = 1;
    dstrs.qyi = 3.5;
    dstrs.mzc = -120.0;
    doc.AddDStrs(dstrs);
    (*doc.m_SettingList.begin())->SetName(L"柱A");

    // Results of two basic load cases.
    doc.m_bResults = TRUE;
    doc.m_nBasicLoadCount = 2;
    // The results are sized from the header counts, and the result stride is set to the member
    // count.
    const int nodes = doc.m_ZUV.count[PlaneHeaderFields::kNodes];
    const int membs = doc.m_ZUV.count[PlaneHeaderFields::kMembers];
    doc.m_ZUV.count[PlaneHeaderFields::kResultStride] = membs;
    // Each load case gets one displacement and one reaction per node and one force record per
    // member. Their values differ by node, member and case: node 2 in case 1 turns by -0.01 × 3 ×
    // 2 = -0.06.
    for (int load = 0; load < 2; ++load) {
        for (int n = 0; n < nodes; ++n) {
            CDisp* d = new CDisp;
            d->node = n;
            d->loadNo = load;
            d->d[2] = -0.01 * (n + 1) * (load + 1);
            doc.m_DispArray.Add(d);
            CSprt* r = new CSprt;
            r->m_nNode = n;
            r->m_nLoad = load;
            r->m_dValue[1] = 3.0 * n;
            doc.m_SprtArray.Add(r);
        }
        for (int m = 0; m < membs; ++m) {
            CStrs* s = new CStrs;
            // Only members get force records, though the document also holds a wall.
            s->m_nElement = m;
            s->m_nLoad = load;
            s->m_dValue[0] = 7.0 * (m + 1);
            doc.m_StrsArray.Add(s);
        }
    }

    // Settings that differ from a new document's.
    doc.m_byStructKind = 1;
    doc.m_GridPitch[0] = 250;
    doc.m_GridPitch[1] = 300;
    doc.m_rcMargin = CRect(1000, 1100, 1200, 1300);
    doc.m_nOrientation = 2;
    doc.m_nPaperSize = 8;
    doc.m_nReportLines = 58;
    doc.m_bSingleViewPrint = TRUE;
    doc.m_nPrintFlags = 0x1E;
    doc.m_nReservedWord = 12345;
    doc.m_dGravity = 9.8;
    doc.m_PrintDiv[0] = 3;
    doc.m_bReportFocusStress = TRUE;
    doc.m_nReportFirstPage = 4;
    doc.m_bReportNoBreak = TRUE;
    doc.m_DeviceDpi[0] = doc.m_DeviceDpi[1] = 120;
    doc.m_DesignLoads.index[1] = 1;
    doc.m_DesignLoads.kind[1] = 2;
    doc.m_CalcOption[0] = 2;
    doc.m_CalcOption[5] = 77;
    doc.m_Unit[0] = 1;
    doc.m_Unit[4] = 9;
    doc.m_PrintModes[7] = 60;
    doc.m_IncSettings[1][1] = 40;
    doc.m_IncValues[1] = 1.75;
    doc.m_FrameNames[0][1] = L"X通り";
    doc.m_FrameNames[1][1] = L"2FL";
    doc.m_Font[3].lfHeight = 140;
    doc.m_FontColor[3] = 0x123456;
    doc.m_Pen[2].lopnWidth = CPoint(15, 0);
    doc.m_ViewPos.m_nScale = 50;
    doc.m_ZUV.title = L"全種類";
}
