// The dialogs of the commands that change the selected members in one go:
//   CMembPinDlg  ("部材接合") the pins of both ends, with four presets;
//   CMembFaiDlg  ("部材剛性増大率") the stiffness increase ratios to set;
//   CMirrorDlg   ("ミラー複写") the mirror plane of a member copy;
//   CJointDlg    ("鉄骨造はり継手位置の設定") two optional values with their
//                titles, for the steel beam splice positions and the steel
//                buckling length factors.
// Each only shows, checks and exchanges values; the opener applies them. The
// Ask functions run a dialog as its command does: from the values the command
// keeps while the program runs (its memory), which take the confirmed values.
#pragma once

#include "framework/base/Geometry.h"
#include "framework/ui/Dialog.h"
#include "zuv_ui/RememberedDialog.h"

#include <vector>

class CDC;

// The picture of a pin preset (0..3): a member drawn across the rectangle
// with a small circle at each pinned end and a bar at each rigid one.
void DrawPinPreset(CDC& dc, const CRect& rect, int preset);

// Where the picture of a preset lies in the dialog, in dialog units (its
// radio button lies below it).
inline CRect PinPresetPlace(int preset) { return CRect(8 + preset * 66, 28, 68 + preset * 66, 50); }

// The window that shows one preset's picture above its radio button.
class CPinPresetPicture : public CWnd {
public:
    int m_nPreset = 0;
    void OnPaint(CDC* dc) override;
};

class CMembPinDlg : public CDialog {
public:
    explicit CMembPinDlg(CWnd* parent = nullptr);

    std::vector<int> m_members; // member numbers (from 1) listed at the top
    int m_nPreset = 0;          // 0..3, -1 none
    int m_bPin[2][3] = {};      // [i, j][about x, y, z]: ticked = pin

    // The end code "%i%i%i" of the x, y, z flags of an end (0 i, 1 j).
    CString EndCode(int end) const;
    // The preset whose pattern the flags match, -1 when none.
    int MatchingPreset() const;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

protected:
    void DeclareCommands(CommandMap& map) override;

private:
    void ApplyPreset();
    CPinPresetPicture m_pictures[4];
};

class CMembFaiDlg : public CDialog {
public:
    struct Values {
        int use[6] = {1, 1, 1, 1, 1, 1}; // A, Asy, Asz, Ix, Iy, Iz set
        double ratio[6] = {1, 1, 1, 1, 1, 1};
        bool AnyUsed() const;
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

// Runs the ratio dialog from the memory and keeps what OK confirms there.
// TRUE when there is something to change: OK with a box ticked and members
// selected; otherwise OK shows "変更されたデータはありませんでした。".
BOOL AskStiffnessRatios(CMembFaiDlg::Values& memory, int selectedMembers, CWnd* parent = nullptr);

class CMirrorDlg : public CDialog {
public:
    struct Values {
        int direction = 0;   // 0 X, 1 Y, 2 Z
        double position = 0; // cm
        // The plane's position in hundredths of a cm, as the coordinates are.
        int StoredPosition() const;
    };
    explicit CMirrorDlg(CWnd* parent = nullptr);

    Values m_v;

    void DoDataExchange(CDataExchange* pDX) override;
};

class CJointDlg : public CDialog {
public:
    struct Values {
        int useStart = 0, useEnd = 0;
        double start = 0, end = 0;
    };
    explicit CJointDlg(CWnd* parent = nullptr);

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
};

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
