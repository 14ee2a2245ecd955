// A plane model for the load tests: nodes in cm, members with their
// sections' values, member, nodal and temperature loads held by the model
// and placed through the model's member-length graph.
#pragma once

#include "tests/zuv2/support/TestModel.h"
#include "zuv2/loads/MLoad.h"
#include "zuv2/loads/NLoad.h"
#include "zuv2/loads/TLoad.h"
#include "zuv2/loads/SectionLoadValues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <initializer_list>

class LoadModel : public TestModel {
public:
    // A node at (x, z) cm.
    int Node(double x, double z = 0)
    {
        return AddNode(static_cast<int32_t>(std::lround(x * 100)), static_cast<int32_t>(std::lround(z * 100)));
    }
    int Member(int i, int j, int section = 0)
    {
        members.emplace_back(i, j, section, 0.0);
        return static_cast<int>(members.size()) - 1;
    }
    // A section of steel-like values: E, G (kN/cm²), A, As (cm²), I (cm⁴),
    // alpha, depth (cm).
    int Section(double E, double G, double A, double As, double I, double alpha = 1.2e-5, double depth = 30)
    {
        zuv2::SectionLoadValues v;
        v.stiffness = {A, As, I, E, G};
        v.alpha = alpha;
        v.depth = depth;
        sectionValues.push_back(v);
        return static_cast<int>(sectionValues.size()) - 1;
    }
    // A member load between two nodes, registered in the model's table.
    zuv2::CMLoad& Load(int nodeI, int nodeJ, int type, int direction, std::initializer_list<double> p, int loadNo = 0)
    {
        zuv2::CMLoad& load = mloads.emplace_back();
        load.m_nNodeI = nodeI;
        load.m_nNodeJ = nodeJ;
        load.m_nType = type;
        load.m_nDirection = direction;
        load.m_nLoadNo = loadNo;
        int k = 0;
        for (double v : p)
            load.m_dP[k++] = v;
        records[Table::MLoad].push_back(&load);
        return load;
    }
    // Builds the graph and places every load.
    bool PlaceAll()
    {
        graph.Build(*this);
        return ResolveLoadPaths(nullptr);
    }

    std::deque<zuv2::CMLoad> mloads;
};
