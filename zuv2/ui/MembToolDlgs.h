// The plane program's dialogs of the commands that change the selected
// members in one go, each run by one function on the values its command
// keeps while the program runs:
//   CMembPinDlg ("部材端拘束") one of four end restraints, shown as pictures;
//   CRigidDlg   ("剛域の設定") the rigid zones of the i and the j end, each
//               with its "有効" box: the layout of the joint dialog;
// and, from the shared window kit with the plane program's numbers,
// CMembFaiDlg ("部材剛性増大率": φA, φAsz, φIy) and CJointDlg (splice
// positions and buckling length factors).
#pragma once

#include "framework/ui/Dialog.h"
#include "zuv_ui/MembToolDlgs.h"

#include <vector>

namespace zuv2 {

namespace membtool {
enum : UINT {
    IDD_MEMBPIN = 357,
    IDD_MEMBFAI = 361,
    IDD_RIGID = 397,
    IDD_JOINT = 349,
    IDC_PIN_PROMPT = 1563,
    IDC_PIN_RESTRAINT = 1435, // four radios, 1435..1438
    // the two groups of the rigid-zone and joint dialogs
    IDC_PAIR_START_TITLE = 1564,
    IDC_PAIR_START_ON = 1549,
    IDC_PAIR_START = 1495,
    IDC_PAIR_END_TITLE = 1565,
    IDC_PAIR_END_ON = 1209,
    IDC_PAIR_END = 1496,
};
// The boxes and fields of φA, φAsz, φIy.
inline constexpr UINT kFaiChecks[3] = {1594, 1609, 1493};
inline constexpr UINT kFaiRatios[3] = {1597, 1613, 1494};
} // namespace membtool

class CMembPinDlg : public CDialog {
public:
    // The end restraints in the order of the buttons.
    enum Restraint { kBothRigid = 0, kPinI = 1, kBothPinned = 2, kPinJ = 3 };
    explicit CMembPinDlg(CWnd* parent = nullptr);

    CString m_strPrompt;
    int m_nRestraint = -1; // Restraint; the first is ticked on opening

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CPinPresetPicture m_pictures[4];
};

// The rigid zones of the two ends: the joint dialog's layout with its own
// template.
class CRigidDlg : public CJointDlg {
public:
    explicit CRigidDlg(CWnd* parent = nullptr);
};

// What the member commands keep of their dialogs while the program runs.
struct MemberToolMemory {
    CMembFaiDlg::Values ratios;
    CJointDlg::Values rigidZones;
    JointMemory joints;
};

// The end restraint for the members of the numbers (from 1), listed after
// "部材"; TRUE on OK with the chosen restraint.
BOOL AskMemberEnds(const std::vector<int>& memberNumbers, int& restraint, CWnd* parent = nullptr);
// The rigid zones: the lengths kept, both boxes off at opening; OK keeps the
// typed lengths. TRUE on OK.
BOOL AskRigidZones(MemberToolMemory& memory, CWnd* parent = nullptr);

// Registers the templates of the four dialogs with the plane program's
// numbers.
void RegisterMembToolDlgTemplates();

} // namespace zuv2
