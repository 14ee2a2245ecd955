// A small model for the load tests: a document with nodes, members, one
// material and one section given by its properties, in the kN system.
#pragma once

#include "framework/base/Services.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/loads/MLoad.h"
#include "zuv_common/records/Mate.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "support/ModelBuilder.h"
#include "zuv_common/units/UnitSystem.h"

#include <gtest/gtest.h>

#include <cmath>

class LoadTestModel : public ::testing::Test, public ModelBuilder {
protected:
    LoadTestModel() : ModelBuilder(doc) {}
    void SetUp() override
    {
        doc.OnNewDocument();
        UnitSystem::Select(1);
        doc.ShearDeformationMode() = 2;
    }
    void TearDown() override { UnitSystem::Select(1); }

    // A material with E and G (kN/cm2) and thermal coefficient, and a section
    // of it with the six properties (cm2, cm4); the section's index.
    int Section(double E, double G, double alpha, double A, double Asy, double Asz, double Ix, double Iy, double Iz)
    {
        return ModelBuilder::Section(Material(E, G, alpha), A, Asy, Asz, Ix, Iy, Iz);
    }
    // A member load on one member.
    CMLoad* AddLoad(int member, int type, int direction, std::initializer_list<double> p)
    {
        CMLoad load(doc, member, 0, type);
        load.m_nDirection = direction;
        int k = 0;
        for (double v : p)
            load.m_dP[k++] = v;
        CMLoad* added = doc.AddMLoad(load);
        added->m_nMember = member;
        return added;
    }

    CZUV3Doc doc;
    ScriptedMessageBoxes boxes;
};
