// What the editing commands keep for as long as the program runs: the
// template records of the add commands, made on their first use and then
// holding what was last entered, and the last values of the one-value
// inputs. Never part of the document or the profile.
#pragma once

#include "zuv3/loads/GLoad.h"
#include "zuv3/loads/MLoad.h"
#include "zuv3/loads/NLoad.h"
#include "zuv3/loads/SLoad.h"
#include "zuv3/loads/Slab.h"
#include "zuv3/loads/TLoad.h"
#include "zuv3/model/Group.h"
#include "zuv3/model/NDisp.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv3/model/Sprg.h"
#include "zuv3/model/Wall.h"
#include "zuv_common/records/Mate.h"

#include <cstdint>
#include <optional>

struct CommandMemory {
    // Templates of the add commands.
    std::optional<CNode> node;
    std::optional<CSect> sect;
    std::optional<CMate> sectMate; // the material a new section may ask for
    std::optional<CMate> mate;
    std::optional<CNDisp> ndisp;
    std::optional<CNLoad> nload;
    std::optional<CMLoad> mload;
    std::optional<CTLoad> tload;
    std::optional<CGLoad> gload;
    std::optional<CSprg> sprg;
    std::optional<CWall> wall;
    std::optional<CSLoad> sload;
    std::optional<CSlab> slab;
    std::optional<CGroup> group;
    // The amounts of the node and member moves per axis (cm), the floor
    // height (hundredths of a cm) and the member weight (display unit).
    double nodeMove[3] = {0, 0, 0};
    double memberMove[3] = {0, 0, 0};
    int32_t floorHeight = 0;
    double memberWeight = 0;
};

// The memory of this program run.
CommandMemory& GetCommandMemory();
// Forgets everything, as at the start of the program.
void ResetCommandMemory();
