// CMembStrengthDlg: the eight strengths of members ("部材耐力の設定"), each
// with the box that applies it: Nu in compression and in tension, Qzu at the
// i and the j end, Myu+ and Myu- at each end, all positive in the current
// force and moment units. An edit is enabled only while its box is ticked;
// on OK every strength, ticked or not, must lie within 1e-20 and 1e20.
// Strengths show with six significant digits; a text left as it was shown
// keeps the value it stood for, so that OK without a change stores none.
//
// EditMembStrengths is the dialog edit of one member's strengths (the rows of
// the member-strength table): all eight ticked, OK stores them as one undo
// level. OnMemberStrengthCommand is the command "部材耐力の変更": the ticked
// strengths set on every selected member, the boxes and values confirmed
// last offered again.
#pragma once

#include "framework/ui/Dialog.h"

namespace zuv2 {

class CZUV2Doc;
struct StrengthEntry;

namespace strengthdlg {
enum : UINT { IDD_MEMB_STRENGTH = 362 };
// The boxes and edits in the slot order of the member's strengths: Nu
// compression, Nu tension, Qzu i, Qzu j, Myu+ i, Myu- i, Myu+ j, Myu- j.
inline constexpr UINT kApplyControls[8] = {1054, 1055, 1056, 1057, 1058, 1059, 1060, 1061};
inline constexpr UINT kStrengthControls[8] = {1365, 1366, 1466, 1467, 1338, 1339, 1340, 1341};
inline constexpr double kMinStrength = 1e-20;
} // namespace strengthdlg

// Registers the template; calling it again registers the same.
void RegisterMembStrengthDlg();

class CMembStrengthDlg : public CDialog {
public:
    explicit CMembStrengthDlg(CWnd* parent = nullptr);

    double m_dStrength[8] = {10000.0, 10000.0, 10000.0, 10000.0, 10000.0, 10000.0, 10000.0, 10000.0};
    int m_bApply[8] = {};

    void FromEntry(const StrengthEntry& entry);
    void ToEntry(StrengthEntry& entry) const;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

protected:
    void DeclareCommands(CommandMap& map) override;

private:
    // Each edit enabled by its box as the boxes stand.
    void EnableByBoxes();
    CString m_shown[8]; // the texts the edits were given
};

// Runs the dialog on the entry; on OK the values and boxes are stored back.
// False on Cancel, the entry untouched.
bool AskMembStrengths(StrengthEntry& entry, CWnd* parent = nullptr);

// One member's strengths in the dialog; TRUE when OK stored them.
BOOL EditMembStrengths(CZUV2Doc& doc, int index, CWnd* parent = nullptr);

// The command over the selected members; true when members were changed.
bool OnMemberStrengthCommand(CZUV2Doc& doc, CWnd* parent = nullptr);

} // namespace zuv2
