// A plane document for the analysis tests: one material and one section
// with the given stiffness values, shear deformation off, and helpers that
// place nodes (cm) with their restraints, members of that section and nodal
// loads.
#pragma once

#include "tests/zuv2/document/DocumentFixture.h"

#include "zuv2/loads/NLoad.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/Sect.h"
#include "zuv_common/records/Mate.h"
#include "zuv_common/sections/SectionProperties.h"

#include <cmath>

class PlaneFrameFixture : public DocumentFixture {
public:
    using DocumentFixture::doc;
    using DocumentFixture::Memb;

    struct Stiffness {
        double E = 0, G = 0, alpha = 0; // kN/cm², kN/cm², 1/K
        double A = 0, As = 0, I = 0;    // cm², cm², cm⁴
    };

    // The material and the section (after the document's own), shear
    // deformation off.
    void AddFrameSection(const Stiffness& v)
    {
        CMate mate;
        mate.m_dYoungModulus = v.E;
        mate.m_dShearModulus = v.G;
        mate.m_dThermalCoefficient = v.alpha;
        const int m = doc.GetRecordCount<CMate>();
        doc.AddMate(mate);
        zuv2::CSect* s = Sect(L"S", m);
        s->m_dProp[kPlanePropA] = v.A;
        s->m_dProp[kPlanePropAs] = v.As;
        s->m_dProp[kPlanePropI] = v.I;
        section = doc.GetRecordCount<zuv2::CSect>() - 1;
        doc.m_CalcOption[0] = zuv2::ModelContext::kShearIgnored;
    }

    // A node at (x, z) cm with its restraint bits.
    int At(double x, double z, int restraint = 0)
    {
        const int n = Node(int(std::lround(x * 100)), int(std::lround(z * 100)));
        doc.PeekRecord<zuv2::CNode>(n)->restraint = restraint;
        return n;
    }
    int Bar(int i, int j)
    {
        Memb(i, j, section);
        return doc.GetRecordCount<zuv2::CMemb>() - 1;
    }
    void Force(int node, int load, double px, double pz, double m = 0)
    {
        zuv2::CNLoad l;
        l.m_nNode = node;
        l.m_nLoadNo = load;
        l.m_dPX = px;
        l.m_dPZ = pz;
        l.m_dMY = m;
        doc.AddNLoad(l);
    }

    int section = 0;
};
