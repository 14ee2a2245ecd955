// The dialogs of the commands that change the selected members in one go,
// laid out alike in both programs and numbered by each:
//   CMembFaiDlg ("部材剛性増大率") the stiffness increase ratios to set, each
//               with its box; a program shows as many ratios as its members
//               have (ZUV3 six, the plane program three);
//   CJointDlg   ("鉄骨造はり継手位置の設定") two optional values with their
//               titles, for the steel beam splice positions and the steel
//               buckling length factors; the plane program's rigid-zone
//               dialog is another template of the same layout;
// and the pictures of the four end-restraint presets of the member-end
// dialogs. Each dialog only shows, checks and exchanges values; the command
// applies them. The Ask functions run a dialog as its command does, from the
// values the command keeps while the program runs (its memory), which take
// the confirmed values.
#pragma once

#include "framework/base/Geometry.h"
#include "framework/ui/Dialog.h"
#include "zuv_ui/RememberedDialog.h"

#include <vector>

class CDC;

// ---- end-restraint presets ----

// The picture of a preset (0 both ends rigid, 1 i end pinned, 2 both ends
// pinned, 3 j end pinned): a member drawn across the rectangle with a small
// circle at each pinned end and a bar at each rigid one.
void DrawPinPreset(CDC& dc, const CRect& rect, int preset);

// The window that shows one preset's picture.
class CPinPresetPicture : public CWnd {
public:
    int m_nPreset = 0;
    void OnPaint(CDC* dc) override;
};

// The prompt of a command on the selection: the word ("部材") followed by
// ",%i " for each number.
CString SelectionPrompt(const CString& word, const std::vector<int>& numbers);

// ---- stiffness increase ratios ----

class CMembFaiDlg : public CDialog {
public:
    static constexpr int kMaxRatios = 6;
    struct Values {
        int use[kMaxRatios] = {1, 1, 1, 1, 1, 1}; // ratio set
        double ratio[kMaxRatios] = {1, 1, 1, 1, 1, 1};
        // A box ticked among the first count ratios.
        bool AnyUsed(int count = kMaxRatios) const;
    };
    explicit CMembFaiDlg(CWnd* parent = nullptr);

    Values m_v;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

protected:
    void DeclareCommands(CommandMap& map) override;

private:
    void EnableRatios();
};

namespace zuvui {

// The numbers and names of a program's ratio dialog: the ratios in the
// order of its members' ratios.
struct MembFaiDlgIds {
    UINT templateId = 0;
    int count = 0; // at most CMembFaiDlg::kMaxRatios
    UINT checks[CMembFaiDlg::kMaxRatios] = {};
    UINT ratios[CMembFaiDlg::kMaxRatios] = {};
    const wchar_t* names[CMembFaiDlg::kMaxRatios] = {}; // the boxes' texts
};

// Registers the template (the ratios in rows of three) and keeps the
// numbers for the dialog.
void RegisterMembFaiDlg(const MembFaiDlgIds& ids);

} // namespace zuvui

// Runs the ratio dialog from the memory and keeps what OK confirms there.
// TRUE when there is something to change: OK with a box ticked and members
// selected; otherwise OK shows "変更されたデータはありませんでした。".
BOOL AskStiffnessRatios(CMembFaiDlg::Values& memory, int selectedMembers, CWnd* parent = nullptr);

// ---- two optional end values ----

namespace zuvui {

// The numbers of a dialog of two optional values: for each a group box, its
// "有効" box and its field.
struct JointDlgIds {
    UINT templateId = 0;
    UINT startTitle = 0, startOn = 0, start = 0;
    UINT endTitle = 0, endOn = 0, end = 0;
};

// Registers a template of the two groups with the caption and group titles.
void RegisterJointTemplate(const JointDlgIds& ids, const wchar_t* caption, const wchar_t* startTitle,
                           const wchar_t* endTitle);
// Registers the joint dialog's template ("鉄骨造はり継手位置の設定" with
// "始端(cm)" and "終端(cm)") and keeps its numbers for CJointDlg.
void RegisterJointDlg(const JointDlgIds& ids);

} // namespace zuvui

class CJointDlg : public CDialog {
public:
    struct Values {
        int useStart = 0, useEnd = 0;
        double start = 0, end = 0;
    };
    // The joint dialog as registered.
    explicit CJointDlg(CWnd* parent = nullptr);
    // Another template of the same layout.
    CJointDlg(const zuvui::JointDlgIds& ids, CWnd* parent = nullptr);

    Values m_v;
    CString m_strCaption;    // replaces the caption when not empty
    CString m_strStartTitle; // replace the group titles when not empty
    CString m_strEndTitle;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

protected:
    void DeclareCommands(CommandMap& map) override;

private:
    void EnableValues();
    zuvui::JointDlgIds m_ids;
};

// Runs the dialog from the memory with both boxes off; OK keeps the values
// (with their boxes) there. TRUE on OK.
BOOL AskWithBoxesOff(CJointDlg& dlg, CJointDlg::Values& memory);

// The values each command keeps; the splice positions start at 0 and 0, the
// buckling length factors at 2.1 and 2.1.
struct JointMemory {
    CJointDlg::Values splice;
    CJointDlg::Values buckling{0, 0, 2.1, 2.1};
};
// Run the joint dialog for the splice positions (its own titles) or the
// buckling length factors (their caption and titles), from the memory with
// both boxes off; OK keeps the values there. TRUE on OK.
BOOL AskSplicePositions(JointMemory& memory, CWnd* parent = nullptr);
BOOL AskBucklingFactors(JointMemory& memory, CWnd* parent = nullptr);
