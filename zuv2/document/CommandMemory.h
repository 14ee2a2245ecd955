// What the plane document's editing commands keep for as long as the
// program runs: the template records of the add commands, made on their
// first use and then holding what was last entered, and the last values of
// the one-value inputs. Never part of the document or the profile; they
// survive opening another document.
#pragma once

#include "zuv2/loads/MLoad.h"
#include "zuv2/loads/NLoad.h"
#include "zuv2/loads/TLoad.h"
#include "zuv2/model/NDisp.h"
#include "zuv2/model/Sect.h"
#include "zuv2/model/Sprg.h"
#include "zuv2/model/Wall.h"
#include "zuv_common/records/Mate.h"

#include "zuv2/model/Node.h"
#include "zuv_common/document/EditInputs.h"
// data title, equal-displacement groups, frame numbers
#include "zuv2/model/Group.h"
// orthogonal stresses
#include "zuv2/model/DStrs.h"

#include <cstdint>
#include <optional>

namespace zuv2 {

struct CommandMemory {
    // ---- templates of the add commands ----
    std::optional<CSect> sect;
    std::optional<CMate> sectMate; // the material a new section may ask for
    std::optional<CMate> mate;
    std::optional<CNDisp> ndisp;
    std::optional<CNLoad> nload;
    std::optional<CMLoad> mload;
    std::optional<CTLoad> tload;
    std::optional<CSprg> sprg;
    std::optional<CWall> wall;

    // ---- node and member geometry ----
    // The add-node template (a default node at the first use).
    std::optional<CNode> node;
    // The increments (cm) of the moves along X and Z: nodes and members.
    double nodeMove[2] = {0, 0};
    double memberMove[2] = {0, 0};
    // The height to the floor (hundredths of a cm).
    int32_t floorHeight = 0;
    // What the copy dialogs of the node copy and of the member copy, the
    // mirror and the rotation dialog showed last.
    CopyInput nodeCopy, memberCopy;
    MirrorInput mirror;
    RotationInput rotation;

    // ---- attribute changes ----

    // ---- selection, ordering and naming ----

    // ---- loads of the selection, self weight ----
    // The self weight typed last (in the unit shown).
    double memberWeight = 0;
    // ---- data title, equal-displacement groups, frame numbers ----
    // The template of the group add command: named and given the selected
    // nodes at each use, it keeps the directions chosen last.
    std::optional<CGroup> group;
    // ---- member self weight, arcs, merging members and nodes ----
    // The self-weight factors by member kind last confirmed.
    SelfWeightFactors selfWeight;
    // ---- orthogonal stresses ----
    // The template of "直交応力": the load number and values confirmed last.
    std::optional<CDStrs> dstrs;
};

// The memory of this program run.
CommandMemory& GetCommandMemory();
// Forgets everything, as at the start of the program.
void ResetCommandMemory();

} // namespace zuv2
