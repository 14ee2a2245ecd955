// The model of the design-check window's end-to-end tests: a steel frame
// and an RC frame beside it, each with a check group, lateral bracing on a
// steel beam, a floor framing with a secondary beam, box-column joints and
// RC joints, and a free-standing steel post of the "other" usage (a general
// member). Basic loads: 0 gravity, 1 along X, 2 along Y; output loads G,
// EX, EY.
//
// Steel (SN490B H-400x200x8x13 beams, BCR295 □-300x300x12 box columns
// given by their shape, 350 cm storey): columns at (0, 0), (600, 0), (1200, 0), (0, 600), (600, 600);
// beams along X at y = 0 from 0 to 600 and 600 to 1200 (check group 0) and
// at y = 600 from 0 to 600 (lateral restraint at 200 cm spacings), beams
// along Y at x = 0 and 600; the floor framing on the bay 0..600 x 0..600
// with one secondary beam along X. RC (FC24, columns 60 x 60, beams
// 40 x 80): columns at (2000, 0), (2800, 0), (3600, 0) with beams between,
// the two beams check group 1. The post (SN400B H-300x150x6.5x9, 350 cm)
// stands clamped at (1200, 600) with its top free, apart from both frames.
#pragma once

#include "tests/zuv3/support/DesignSections.h"
#include "tests/zuv3/support/ModelBuilder.h"

#include "zuv3/loads/Comb.h"
#include "zuv3/loads/MLoad.h"
#include "zuv3/loads/Slab.h"
#include "zuv_common/records/DLenb.h"

inline void BuildDesignSampleModel(CZUV3Doc& doc)
{
    ModelBuilder b(doc);
    DesignSections s(doc, b);
    const int tube = s.SteelSection(L"C1", s.Steel(L"BCR295"), CSect::kColumn, L"□-300x300x12x12");
    s.MakeBox(tube, 300, 300, 12);
    const int beam = s.SteelSection(L"G1", s.Steel(L"SN490B"), CSect::kBeam, L"H-400x200x8x13");
    const int concrete = s.Concrete(L"FC24");
    const int rcColumn = s.RcSection(L"RC1", concrete, CSect::kColumn, 60, 60, L"5-D25", L"5-D25", L"43-D13-100");
    const int rcBeam = s.RcSection(L"RG1", concrete, CSect::kBeam, 40, 80, L"3-D22", L"3-D22", L"2-D10-200");
    // Rectangles, not sections given by their properties: the RC joints
    // are listed where such a column meets an RC beam.
    s.MakeRectangle(rcColumn, 60, 60);
    s.MakeRectangle(rcBeam, 80, 40);
    const double h = 350;

    const double steelAt[5][2] = {{0, 0}, {600, 0}, {1200, 0}, {0, 600}, {600, 600}};
    int top[5];
    for (int k = 0; k < 5; ++k) {
        const int foot = b.Node(steelAt[k][0], steelAt[k][1], 0, 63);
        top[k] = b.Node(steelAt[k][0], steelAt[k][1], h);
        b.Member(foot, top[k], tube);
    }
    const int g0 = b.Member(top[0], top[1], beam), g1 = b.Member(top[1], top[2], beam);
    b.Memb(g0).m_nDesignGroup = b.Memb(g1).m_nDesignGroup = 0;
    const int braced = b.Member(top[3], top[4], beam);
    b.Member(top[0], top[3], beam);
    b.Member(top[1], top[4], beam);
    CDLenb lateral;
    lateral.m_nLb[0] = lateral.m_nLb[1] = 200000; // 200 cm, thousandths
    doc.AddDLenb(lateral);
    b.Memb(braced).m_nLateralRestraint = 1;
    CSlab slab;
    slab.m_strName = L"S1";
    const int corners[4] = {top[0], top[1], top[4], top[3]};
    for (int k = 0; k < 4; ++k)
        slab.m_nCorner[k] = corners[k];
    slab.m_nBeamCount = 1;
    slab.m_byBeamDirection = CSlab::kBeamsAlongX;
    slab.m_dBeamWeight[0] = 0.005;
    doc.AddSlab(slab);

    int rcTop[3];
    for (int k = 0; k < 3; ++k) {
        const double x = 2000 + 800.0 * k;
        const int foot = b.Node(x, 0, 0, 63);
        rcTop[k] = b.Node(x, 0, h);
        b.Member(foot, rcTop[k], rcColumn);
    }
    const int r0 = b.Member(rcTop[0], rcTop[1], rcBeam), r1 = b.Member(rcTop[1], rcTop[2], rcBeam);
    b.Memb(r0).m_nDesignGroup = b.Memb(r1).m_nDesignGroup = 1;
    const int post = s.SteelSection(L"P1", s.Steel(L"SN400B"), CSect::kOtherMember, L"H-300x150x6.5x9");
    const int postFoot = b.Node(1200, 600, 0, 63);
    const int postTop = b.Node(1200, 600, h);
    b.Member(postFoot, postTop, post);

    for (int m = 0; m < doc.GetRecordCount<CMemb>(); ++m)
        b.Memb(m).m_nBucklingFactor[0] = b.Memb(m).m_nBucklingFactor[1] = 1000;

    for (int k = 0; k < 5; ++k) {
        b.NodalLoad(top[k], 0, {0, 0, -150, 0, 0, 0});
        b.NodalLoad(top[k], 1, {20, 0, 0, 0, 0, 0});
        b.NodalLoad(top[k], 2, {0, 20, 0, 0, 0, 0});
    }
    for (int k = 0; k < 3; ++k) {
        b.NodalLoad(rcTop[k], 0, {0, 0, -600, 0, 0, 0});
        b.NodalLoad(rcTop[k], 1, {100, 0, 0, 0, 0, 0});
        b.NodalLoad(rcTop[k], 2, {0, 100, 0, 0, 0, 0});
    }
    // The post: 50 kN down, 10 kN along X and 2 kN along Y at its top.
    b.NodalLoad(postTop, 0, {0, 0, -50, 0, 0, 0});
    b.NodalLoad(postTop, 1, {10, 0, 0, 0, 0, 0});
    b.NodalLoad(postTop, 2, {0, 2, 0, 0, 0, 0});
    doc.AddComb(L"G", 0, 1.0);
    doc.AddComb(L"EX", 1, 1.0);
    doc.AddComb(L"EY", 2, 1.0);
}
