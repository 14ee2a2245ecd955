// A plane model with one material and the four corners of a wall panel.
#pragma once

#include "tests/zuv2/support/TestModel.h"
#include "zuv2/model/Wall.h"
#include "zuv_common/records/Mate.h"

#include <memory>

class WallTestModel : public TestModel {
public:
    WallTestModel()
    {
        mate.m_strName = L"FC21";
        mate.m_dYoungModulus = 2050;
        mate.m_dShearModulus = 880;
        records[Table::Mate] = {&mate};
        names[Table::Mate] = {mate.m_strName};
    }
    // Nodes at the corners of a W x H panel (cm), corner 0 at the origin;
    // returns their indices in corner order.
    void AddPanel(double width, double height, int32_t (&corner)[4])
    {
        corner[0] = AddNode(0, 0);
        corner[1] = AddNode(static_cast<int32_t>(width * 100), 0);
        corner[2] = AddNode(0, static_cast<int32_t>(height * 100));
        corner[3] = AddNode(static_cast<int32_t>(width * 100), static_cast<int32_t>(height * 100));
    }

    CMate mate;
};
