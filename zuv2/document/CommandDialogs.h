// The dialogs of the plane document's editing commands, which belong to the
// window layer: the application installs them at start
// (zuv2::InstallCommandDialogs of zuv2/ui) and takes them away at exit;
// tests install scripted answers. A command whose dialog is not installed
// ends as if it had been cancelled. The values the dialogs keep while the
// program runs are kept by the window layer or by the command memory; the
// commands get what the user confirmed.
#pragma once

#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/model/ModelContext.h"
#include "zuv_common/document/EditInputs.h"
#include "zuv_common/messages/ValueQuestion.h"
// data title, equal-displacement groups, frame numbers
#include "zuv_common/messages/DataTitleQuestion.h"

#include <functional>
#include <vector>

class CObject;

namespace zuv2 {

// ---- attribute changes ----
// The support dialog of the selected nodes: the nodes it names (numbers from
// 1), and the boxes X, Z and rotation it confirmed as bits 0, 1 and 2.
struct NodeRestraintInput {
    std::vector<int> nodes;
    int restraint = 0;
};
// The end-restraint dialog of the selected members: the members it names
// (numbers from 1), and the restraint chosen: 0 both ends rigid, 1 i pinned,
// 2 both pinned, 3 j pinned; -1 none.
struct MemberEndInput {
    std::vector<int> members;
    int restraint = -1;
};
// The rigid-zone dialog: which of the i-end and j-end lengths (cm) to set.
struct RigidZoneInput {
    bool use[2] = {};
    double length[2] = {};
};

// ---- loads of the selection, stiffness ratios ----
// The stiffness-ratio dialog: which of φA, φAsz and φIy to set, and their
// values.
struct StiffnessRatioInput {
    bool use[3] = {};
    double ratio[3] = {1, 1, 1};
};

// ---- steel member check list ----
// The cases of the steel member list ("断面設計"): the names of the output
// load cases, the long-term and the seismic case (indexes into the names, -1
// for none) and the detailed output.
struct SteelCheckCasesInput {
    std::vector<CString> names;
    int longTerm = 0;
    int seismic = 1;
    bool detailed = true;
};

struct CommandDialogs {
    // ---- shared by many commands ----
    // The one-value input.
    ValueQuestion askValue;
    // The list of names to choose one from (the "選択" list), the first line
    // preselected: its index, -1 when cancelled.
    std::function<int(const std::vector<CString>& names, unsigned helpContext)> chooseFromList;

    // ---- add commands ----
    // A record's dialog on a record that is not (or not yet) in the
    // document, such as an add command's template: true on OK with the
    // values in the record. Materials the dialog adds go through the edit
    // that editAfterOK opens, asked for only after OK.
    std::function<bool(CZUV2Doc& doc, ModelTable kind, CObject& record,
                       const std::function<DocumentEdit&()>& editAfterOK)>
        editRecord;
    // The cantilever dialog; its direction in CantileverInput's codes (the
    // plane's "+X", "-X", "+Z", "-Z" are 1, 0, 5 and 4).
    std::function<bool(CantileverInput& input)> askCantilever;

    // ---- node and member geometry ----
    // The copy dialog of the node copy (kind 0) or the member copy (kind 1).
    std::function<bool(int kind, CopyInput& input)> askCopy;
    std::function<bool(MirrorInput& input)> askMirror;
    // The rotation dialog, opened on the centre given in the input.
    std::function<bool(bool hasCentre, RotationInput& input)> askRotation;

    // ---- attribute changes ----
    std::function<bool(FocusPointInput& input)> askFocusPoints;
    std::function<bool(NodeRestraintInput& input)> askNodeRestraints;
    std::function<bool(MemberEndInput& input)> askMemberEnds;
    std::function<bool(RigidZoneInput& input)> askRigidZones;

    // ---- selection, ordering and naming ----
    // The data sort dialog ("データの並び替え") on the preset choices.
    std::function<bool(SortDataInput& input)> askSortData;
    // The increase factors of the member self weights, on the remembered ones.
    std::function<bool(SelfWeightFactors& factors)> askSelfWeightFactors;
    // The names of the X and Z frame lines, edited in place: written only
    // on OK, after both edits of the dialog passed their checks.
    std::function<bool(CString (&names)[2][CZUV2DocValues::kFrameCount])> askFrameNames;

    // ---- generation dialogs used by later commands ----
    std::function<bool(DivisionInput& input)> askDivision;
    std::function<bool(ArcInput& input)> askArc;
    std::function<bool(FrameGenerationInput& input)> askFrameGeneration;
    // Opens on the input's Fc list and ticks the steel grades the input
    // ticks (the command passes "21" and SS400 at every call); the rest is
    // what was confirmed last.
    std::function<bool(MaterialSectionInput& input)> askMaterialsAndSections;

    // ---- loads of the selection, stiffness ratios ----
    // The stiffness-ratio dialog on the ratios confirmed last; false on
    // Cancel, and when it told that nothing is to change (no box ticked,
    // no member selected).
    std::function<bool(int selectedMembers, StiffnessRatioInput& input)> askStiffnessRatios;
    // ---- steel member check list ----
    // The cases of the list, opened on the input; true on "作成" with the
    // choices in it.
    std::function<bool(SteelCheckCasesInput& input)> askSteelCheckCases;
    // ---- data title, equal-displacement groups, frame numbers ----
    // The data title dialog ("データタイトル"): false on Cancel.
    std::function<bool(DataTitleInput& input)> askDataTitle;
    // ---- text model import ----
    // The open-file dialog of the import (txt, csv, all files): true with
    // the chosen path, false when cancelled.
    std::function<bool(CString& path)> askImportFile;
};

void SetCommandDialogs(CommandDialogs dialogs);
const CommandDialogs& GetCommandDialogs();

// A record's dialog on a record outside the document (CommandDialogs::editRecord).
template <class T>
bool EditRecordValues(CZUV2Doc& doc, T& record, const std::function<DocumentEdit&()>& editAfterOK)
{
    const CommandDialogs& dialogs = GetCommandDialogs();
    return dialogs.editRecord && dialogs.editRecord(doc, ModelTableOf<T>::kTable, record, editAfterOK);
}

} // namespace zuv2
