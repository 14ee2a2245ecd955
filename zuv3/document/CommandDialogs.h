// The dialogs of the editing commands, which belong to the window layer:
// the application installs them at start (InstallCommandDialogs of
// zuv3/ui) and takes them away at exit; tests drive the same dialogs
// headless. A command whose dialog is not installed ends as if it had been
// cancelled. The values the dialogs keep while the program runs are kept
// by the window layer; the commands get what the user confirmed.
#pragma once

#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/model/ModelContext.h"
#include "zuv_common/document/EditInputs.h"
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
