// The dialogs of the editing commands, which belong to the window layer:
// the application installs them at start (InstallCommandDialogs of
// zuv3/ui) and takes them away at exit; tests drive the same dialogs
// headless. A command whose dialog is not installed ends as if it had been
// cancelled. The values the dialogs keep while the program runs are kept
// by the window layer; the commands get what the user confirmed.
#pragma once

#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/model/ModelContext.h"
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

// The data-title dialog: the four header texts, the structure kind and
// whether the dialog opens at start and for a new document.
struct DataTitleInput {
    CString project, frame, date, person;
    int kind = 0;
    bool showAtStart = true;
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
