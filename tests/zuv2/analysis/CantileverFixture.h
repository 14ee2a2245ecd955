// A model of its own in a new plane document: a steel cantilever along X,
// 400 cm long, fixed at node 0 (end i), with a tip force of -10 kN in load
// case 0. It passes the data check; tests change it one way at a time.
#pragma once

#include "tests/zuv2/document/DocumentFixture.h"

#include "zuv2/loads/NLoad.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/Sect.h"
#include "zuv_common/records/Mate.h"

class CantileverFixture : public DocumentFixture {
public:
    using DocumentFixture::doc;
    using DocumentFixture::Memb;
    using DocumentFixture::Node;

    static constexpr double kLength = 400, kTip = -10, kE = 20500; // cm, kN, kN/cm2

    void SetUp() override
    {
        DocumentFixture::SetUp();
        // No defaults of the new document.
        RemoveAll<zuv2::CSect>();
        RemoveAll<CMate>();
        CMate mate;
        mate.m_dYoungModulus = kE;
        mate.m_dShearModulus = 7900;
        mate.m_dThermalCoefficient = 1.2e-5;
        doc.AddMate(mate);
        Sect(L"S", 0);
        Node(0, 0);
        Node(int(kLength * 100), 0);
        doc.PeekRecord<zuv2::CNode>(0)->restraint = 7;
        Memb(0, 1, 0);
        Force(1, 0);
    }

    void Force(int node, int load, double pz = kTip)
    {
        zuv2::CNLoad l;
        l.m_nNode = node;
        l.m_nLoadNo = load;
        l.m_dPZ = pz;
        doc.AddNLoad(l);
    }
    template <class T>
    void RemoveAll()
    {
        while (doc.GetRecordCount<T>() > 0)
            doc.RemoveRecord<T>(doc.GetRecordCount<T>() - 1);
    }
};
