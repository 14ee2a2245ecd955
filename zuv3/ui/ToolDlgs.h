// ZUV3's dialogs through which the editing commands ask for their
// parameters: renumbering, rigid zones and self-weight factors, beside the
// generation and editing dialogs both programs share (zuv_ui/ToolDlgs.h:
// frame generation, materials and sections, arcs, cantilevers, parallel
// copies, division, mirror, rotation, points of interest) and the data
// title's (zuv_ui/StructDlg.h). Each only collects and checks values
// (lengths in cm); the command that opens it makes the change. The dialogs
// whose command keeps its values while the program runs hold them as m_v of
// their Values, run by RunRemembered or the Ask functions from the commands'
// ToolDialogMemory.
#pragma once

#include "framework/ui/Dialog.h"
#include "zuv3/ui/MembToolDlgs.h"
#include "zuv_ui/RememberedDialog.h"
#include "zuv_ui/RenumDlg.h"
#include "zuv_ui/SelfLoadDlg.h"
#include "zuv_ui/StructDlg.h"
#include "zuv_ui/ToolDlgs.h"

#include <vector>

// "剛域の設定": the rigid zones i z, i y, j z, j y to set.
class CRigidDlg : public CDialog {
public:
    struct Values {
        int use[4] = {};
        double length[4] = {};
    };
    explicit CRigidDlg(CWnd* parent = nullptr);
    Values m_v;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

protected:
    void DeclareCommands(CommandMap& map) override;

private:
    void EnableLengths();
};

// What the editing commands keep of their dialogs while the program runs:
// those of the generation and editing dialogs both programs share, and
// ZUV3's own.
struct ToolDialogMemory : GenerationDialogMemory {
    CRigidDlg::Values rigid;
    CSelfLoadDlg::Values selfLoad;
    CMembFaiDlg::Values ratios;
    JointMemory joints;
};

// The rigid-zone dialog: the lengths kept, every box off at opening.
BOOL AskRigidZones(ToolDialogMemory& memory, CWnd* parent = nullptr);

// Registers the templates of the group, member-edit and tool dialogs with
// ZUV3's numbers (part of RegisterZuv3UiResources).
void RegisterToolDialogTemplates();
