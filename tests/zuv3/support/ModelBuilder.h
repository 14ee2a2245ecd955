// Builds a test model in a document record by record: points in cm, material
// constants and section properties in the document's units. Each call adds
// one record the way the program's tables add it and returns its index.
// Fixtures derive from it, handing it their document.
#pragma once

#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/loads/NLoad.h"
#include "zuv_common/records/Mate.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv_common/units/Units.h"

#include <cstdint>
#include <initializer_list>

class ModelBuilder {
public:
    explicit ModelBuilder(CZUV3Doc& doc) : m_model(doc) {}

    // A node at a point in cm with a restraint word.
    int Node(double x, double y = 0, double z = 0, int32_t restraint = 0)
    {
        CNode n;
        n.m_nRestraint = restraint;
        return NodeLike(n, x, y, z);
    }
    // A node with the fields of the given one at a point in cm.
    int NodeLike(CNode n, double x, double y, double z)
    {
        n.m_nX = units::ToHundredths(x);
        n.m_nY = units::ToHundredths(y);
        n.m_nZ = units::ToHundredths(z);
        m_model.AddNode(n);
        return m_model.m_ZUV.m_nNode - 1;
    }
    // A member between two nodes on a section (the add operation orders its ends).
    int Member(int i, int j, int section = 0)
    {
        m_model.AddMemb(CMemb(i, j, section, 0.0));
        return m_model.m_ZUV.m_nMemb - 1;
    }
    CMemb& Memb(int index) { return *m_model.m_MembArray[index]; }
    // A material with E and G and the thermal coefficient.
    int Material(double E, double G, double alpha = 0)
    {
        CMate mate;
        mate.m_dYoungModulus = E;
        mate.m_dShearModulus = G;
        mate.m_dThermalCoefficient = alpha;
        m_model.AddMate(mate);
        return m_model.m_ZUV.m_nMate - 1;
    }
    // A section of a material given by its six properties (cm², cm⁴).
    int Section(int material, double A, double Asy, double Asz, double Ix, double Iy, double Iz,
                const CString& name = L"S")
    {
        m_model.AddSect(CSect(name, material, A, Asy, Asz, Ix, Iy, Iz));
        return m_model.m_ZUV.m_nSect - 1;
    }
    // A nodal load in a basic load case: the six components in order.
    void NodalLoad(int node, int load, std::initializer_list<double> values)
    {
        CNLoad l;
        l.m_nNode = node;
        l.m_nLoadCase = load;
        int k = 0;
        for (double v : values)
            l.m_dLoad[k++] = v;
        m_model.AddNLoad(l);
    }

private:
    CZUV3Doc& m_model;
};
