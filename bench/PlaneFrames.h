// The regular plane frames of the plane benchmarks: bays x storeys, bays of
// 6 m, storeys of 3.5 m, fixed bases, every member of one section, a
// gravity case (basic load 0: a uniform load on every beam) and a lateral
// case (basic load 1: a force at the left end of every floor).
#pragma once

#include "framework/base/Profile.h"
#include "framework/base/Services.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/loads/MLoad.h"
#include "zuv2/loads/NLoad.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/Sect.h"
#include "zuv2/resources/StringTable.h"
#include "zuv_common/records/Mate.h"
#include "zuv_common/sections/SectionProperties.h"

#include <memory>

namespace bench {

inline std::unique_ptr<zuv2::CZUV2Doc> BuildPlaneFrame(int bays, int storeys)
{
    static bool prepared = false;
    if (!prepared) {
        prepared = true;
        zuv2::RegisterZuv2Strings();
        SetProfilePath(CreateTempFile(L"~Z2bench", L".ini"));
    }
    auto doc = std::make_unique<zuv2::CZUV2Doc>();
    doc->OnNewDocument();
    CMate mate;
    mate.m_dYoungModulus = 20500;
    mate.m_dShearModulus = 7900;
    const int m = doc->GetRecordCount<CMate>();
    doc->AddMate(mate);
    zuv2::CSect s;
    s.m_nMaterial = m;
    s.m_dProp[kPlanePropA] = 200;
    s.m_dProp[kPlanePropAs] = 80;
    s.m_dProp[kPlanePropI] = 50000;
    doc->AddSect(s);
    const int sect = doc->GetRecordCount<zuv2::CSect>() - 1;
    doc->m_CalcOption[7] = 1000000; // limits out of the way
    doc->m_CalcOption[8] = 1000000;
    auto node = [&](int x, int z) { return x + (bays + 1) * z; };
    for (int z = 0; z <= storeys; ++z)
        for (int x = 0; x <= bays; ++x) {
            zuv2::CNode n(x * 60000, z * 35000);
            n.restraint = z == 0 ? 7 : 0;
            doc->AddNode(n);
        }
    for (int z = 1; z <= storeys; ++z) {
        for (int x = 0; x <= bays; ++x)
            doc->AddMemb(zuv2::CMemb(node(x, z - 1), node(x, z), sect, 0.0));
        for (int x = 0; x < bays; ++x) {
            doc->AddMemb(zuv2::CMemb(node(x, z), node(x + 1, z), sect, 0.0));
            zuv2::CMLoad l(*doc, doc->GetRecordCount<zuv2::CMemb>() - 1, 0);
            l.m_dP[0] = -0.3;
            doc->AddMLoad(l);
        }
        zuv2::CNLoad h;
        h.m_nNode = node(0, z);
        h.m_nLoadNo = 1;
        h.m_dPX = 20;
        doc->AddNLoad(h);
    }
    return doc;
}

} // namespace bench
