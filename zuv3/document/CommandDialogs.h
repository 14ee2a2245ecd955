// The dialogs of the editing commands, which belong to the window layer:
// the application installs them at start (InstallCommandDialogs of
// zuv3/ui) and takes them away at exit; tests drive the same dialogs
// headless. A command whose dialog is not installed ends as if it had been
// cancelled. The values the dialogs keep while the program runs are kept
// by the window layer; the commands get what the user confirmed.
#pragma once

#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/model/ModelContext.h"
#include "zuv_common/messages/DataTitleQuestion.h"
#include "zuv_common/messages/ValueQuestion.h"

#include <functional>
#include <vector>

class CObject;

// The rigid-zone dialog: which lengths (cm) to set, in the dialog's order:
// i end z direction (about y), i end y direction (about z), j end z, j end y.
struct RigidZoneInput {
    bool use[4] = {};
    double length[4] = {};
};

// The focus-point dialog: the positions L1..L6 (cm) to set.
struct FocusPointInput {
    bool use[6] = {};
    double position[6] = {};
};

// The stiffness-factor dialog: the factors phiA, phiAsy, phiAsz, phiIx,
// phiIy, phiIz to set.
struct StiffnessFactorInput {
    bool use[6] = {};
    double factor[6] = {1, 1, 1, 1, 1, 1};
};

// The member-joint dialog: the members it lists (numbers from 1), and the
// pins it confirmed: [end i, end j][about x, y, z].
struct EndRestraintInput {
    std::vector<int> members;
    bool pin[2][3] = {};
};

// The cantilever dialog: the section names to choose from and the section
// chosen, the length (cm) and the direction (0..5: -X, +X, -Y, +Y, -Z, +Z).
struct CantileverInput {
    std::vector<CString> sections;
    int section = 0;
    double length = 100;
    int direction = 0;
};

// The self-weight factors of columns, beams, braces, other members and walls.
struct SelfWeightFactors {
    double factor[5] = {1.2, 1.1, 1.0, 1.0, 1.0};
};

// The division dialog: equal pieces (mode 0, their count) or the pieces
// listed in the text (mode 1: lengths in cm, or fractions when they sum to
// less than 1).
struct DivisionInput {
    int mode = 0;
    int count = 2;
    CString text = L"0.25,0.5";
};

// The arc dialog: the radius (cm), the number of pieces and the mode (0..3:
// the short arc above or below the chord, the long arc above or below).
struct ArcInput {
    double radius = 600;
    int count = 10;
    int mode = 0;
};

// The frame generation dialog: the base point (cm), the span lists of X, Y
// and Z, whether the document is emptied first and whether members are made.
struct FrameGenerationInput {
    double base[3] = {0, 0, 0};
    CString spans[3];
    bool eraseExisting = true;
    bool makeMembers = true;
};

// The batch dialog of materials and sections: the Fc list, the eleven steel
// grades in the dialog's order (SS400, STK400, STK490, SN400, SN490, SM400,
// SM490, BCP235, BCP325, BCR295, STKR400), the suffix lists of C, G, V, B
// and P, a prefix of the user's own with its list, and what is deleted first.
struct MaterialSectionInput {
    CString concrete;
    bool steel[11] = {};
    CString sections[5];
    CString prefix, prefixSections;
    bool eraseMaterials = false;
    bool eraseSections = false;
};

// The copy dialog of the node copy (kind 0) or the member copy (kind 1): the
// increments (cm), the repeat count, whether loads are copied and whether
// the support state (nodes) or the section (members) is kept.
struct CopyInput {
    double increment[3] = {0, 0, 0};
    int count = 1;
    bool copyLoads = false;
    bool keepSame = false;
};

// The mirror dialog: the axis (0 X, 1 Y, 2 Z) and the plane's position (cm).
struct MirrorInput {
    int direction = 0;
    double position = 0;
};

// The rotation dialog: the centre (cm), the axis (0 X, 1 Y, 2 Z), the angle
// (degrees), the count of copies and whether the members stay.
struct RotationInput {
    double centre[3] = {0, 0, 0};
    int axis = 2;
    double angle = 45;
    int count = 1;
    bool keep = true;
};

// The data sort dialog: nodes (0 keep, 1 coordinates, 2 frame numbers),
// members (0 keep, 1 node numbers, 2 frame numbers) and whether the
// sections are sorted.
struct SortDataInput {
    int nodeOrder = 2;
    int memberOrder = 2;
    bool sections = true;
};

struct CommandDialogs {
    // A record's dialog on a record of the kind that is not (or not yet) in
    // the document: true on OK with the values in the record. Materials the
    // dialog adds ("新規材料") go through the edit that editAfterOK opens or
    // gives, asked for only after OK.
    std::function<bool(CZUV3Doc& doc, ModelTable kind, CObject& record,
                       const std::function<DocumentEdit&()>& editAfterOK)>
        editRecord;
    // The one-value input.
    ValueQuestion askValue;
    // The list of names to choose one from: its index, -1 when cancelled.
    std::function<int(const std::vector<CString>& names)> chooseFromList;
    // The member-joint dialog.
    std::function<bool(EndRestraintInput& input)> askEndRestraints;
    // The rigid-zone, focus-point and stiffness-factor dialogs: false when
    // cancelled, or when nothing is to change after the dialog said so.
    std::function<bool(RigidZoneInput& input)> askRigidZones;
    std::function<bool(FocusPointInput& input)> askFocusPoints;
    std::function<bool(int selectedMembers, StiffnessFactorInput& input)> askStiffnessFactors;
    std::function<bool(CantileverInput& input)> askCantilever;
    std::function<bool(SelfWeightFactors& input)> askSelfWeightFactors;
    std::function<bool(DataTitleInput& input)> askDataTitle;
    // The division and arc dialogs, opened with what they kept from their
    // last use in this program run.
    std::function<bool(DivisionInput& input)> askDivision;
    std::function<bool(ArcInput& input)> askArc;
    // The generation, copy, mirror, rotation and data sort dialogs: false
    // when cancelled. The rotation dialog opens on the centre given in the
    // input (the first selected node when there is one).
    std::function<bool(FrameGenerationInput& input)> askFrameGeneration;
    std::function<bool(MaterialSectionInput& input)> askMaterialsAndSections;
    std::function<bool(int kind, CopyInput& input)> askCopy;
    std::function<bool(MirrorInput& input)> askMirror;
    std::function<bool(bool hasCentre, RotationInput& input)> askRotation;
    std::function<bool(SortDataInput& input)> askSortData;
    // The file to import as a text model (the file-open dialog): false when
    // cancelled.
    std::function<bool(CString& path)> askImportFile;
};

void SetCommandDialogs(CommandDialogs dialogs);
const CommandDialogs& GetCommandDialogs();

// A record's dialog on a record outside the document (CommandDialogs::editRecord).
template <class T>
bool EditRecordValues(CZUV3Doc& doc, T& record, const std::function<DocumentEdit&()>& editAfterOK)
{
    const CommandDialogs& dialogs = GetCommandDialogs();
    return dialogs.editRecord && dialogs.editRecord(doc, ModelTableOf<T>::kTable, record, editAfterOK);
}
