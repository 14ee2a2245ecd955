/*
 * Keeps the member-pin dialog's four preset radio buttons and its six pin check boxes in step.
 * Choosing a preset rewrites the checks through ApplyPreset. Ticking any check re-reads the flags
 * and selects the preset they match, or none. Each preset pins y and z together at the ends it
 * names and never pins x.
 */
#include "zuv3/ui/MembToolDlgs.h"
#include "zuv_ui/DialogFields.h"

#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "zuv3/ui/UiIds.h"
#include "zuv_ui/WindowTextIds.h"

using namespace zuv3ui;

namespace {
constexpr int kPresetCount = 4;
// The Y and Z pins of the i and the j end of each preset.
constexpr bool kPresetPins[kPresetCount][2] = {{false, false}, {true, false}, {true, true}, {false, true}};
} // namespace

// ---- member-end pins ----

CMembPinDlg::CMembPinDlg(CWnd* parent) : CDialog(IDD_MEMBPIN, parent) {}

CString CMembPinDlg::EndCode(int end) const
{
    CString code;
    // Any non-zero flag counts as 1, so the code is always three digits: x clear with y and z
    // ticked gives "011".
    code.Format(L"%i%i%i", m_bPin[end][0] != 0 ? 1 : 0, m_bPin[end][1] != 0 ? 1 : 0, m_bPin[end][2] != 0 ? 1 : 0);
    return code;
}

int CMembPinDlg::MatchingPreset() const
{
    const CString i = EndCode(0), j = EndCode(1);
    for (int p = 0; p < kPresetCount; ++p) {
        // A preset's end reads "011" when pinned and "000" otherwise. Any x pin, or y without z,
        // matches no preset and gives -1.
        const CString bend[2] = {kPresetPins[p][0] ? L"011" : L"000", kPresetPins[p][1] ? L"011" : L"000"};
        if (i == bend[0] && j == bend[1])
            return p;
    }
    return -1;
}

void CMembPinDlg::ApplyPreset()
{
    // With no preset (-1), the flags are left as they are.
    if (m_nPreset < 0 || m_nPreset >= kPresetCount)
        return;
    for (int e = 0; e < 2; ++e) {
        m_bPin[e][0] = 0;
        m_bPin[e][1] = m_bPin[e][2] = kPresetPins[m_nPreset][e] ? 1 : 0;
    }
}

void CMembPinDlg::DeclareCommands(CommandMap& map)
{
    CDialog::DeclareCommands(map);
    for (int p = 0; p < kPresetCount; ++p)
        map.On(IDC_PIN_PRESET + p, [this] {
            UpdateData(TRUE);
            ApplyPreset();
            UpdateData(FALSE);
        });
    for (const auto& end : kPinControls)
        for (UINT id : end)
            map.On(id, [this] {
                UpdateData(TRUE);
                m_nPreset = MatchingPreset();
                UpdateData(FALSE);
            });
}

void CMembPinDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Radio(pDX, IDC_PIN_PRESET, m_nPreset);
    for (int e = 0; e < 2; ++e)
        for (int a = 0; a < 3; ++a)
            DDX_Check(pDX, kPinControls[e][a], m_bPin[e][a]);
}

BOOL CMembPinDlg::OnInitDialog()
{
    SetDlgItemText(IDC_PIN_MEMBERS, SelectionPrompt(LoadResString(strid::kMemberWord), m_members));
    // Each preset's picture over its radio button.
    for (int p = 0; p < kPresetCount; ++p) {
        // The place is in dialog units and is converted to pixels before the picture is created.
        CRect place = PinPresetPlace(p);
        MapDialogRect(&place);
        m_pictures[p].m_nPreset = p;
        m_pictures[p].Create(L"", WS_CHILD | WS_VISIBLE, place, this, 0xFFFF);
    }
    // The dialog opens on preset 0, which clears all six pins before the base exchange shows them.
    m_nPreset = 0;
    ApplyPreset();
    return CDialog::OnInitDialog();
}
