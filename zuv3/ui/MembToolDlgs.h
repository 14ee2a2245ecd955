// The dialogs of the commands that change the selected members in one go:
//   CMembPinDlg  ("部材接合") the pins of both ends, with four presets;
// and, from the shared window kit, the stiffness increase ratios
// (CMembFaiDlg) and the two optional end values (CJointDlg) with their Ask
// functions. Each only shows, checks and exchanges values; the opener applies
// them.
#pragma once

#include "framework/base/Geometry.h"
#include "framework/ui/Dialog.h"
#include "zuv_ui/MembToolDlgs.h"
#include "zuv_ui/RememberedDialog.h"

#include <vector>

// Where the picture of a preset lies in the dialog, in dialog units (its
// radio button lies below it).
inline CRect PinPresetPlace(int preset) { return CRect(8 + preset * 66, 28, 68 + preset * 66, 50); }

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
