/*
 * Registers and runs the plane program's member-command dialogs: the end-restraint choice among
 * four pictured presets, the rigid-zone pair dialog built on the joint layout, and the templates
 * of the shared φ-ratio and joint dialogs with this program's control numbers. PairIds feeds one
 * id set to both the rigid-zone and the joint registrations, so those two dialogs differ in their
 * template ids and titles.
 */
#include "zuv2/ui/MembToolDlgs.h"

#include "framework/base/Services.h"
#include "framework/ui/Resources.h"
#include "zuv_ui/TemplateControls.h"
#include "zuv_ui/WindowTextIds.h"
#include "framework/base/TextUtil.h"

namespace zuv2 {

using namespace membtool;

namespace {

// This count sizes both the picture slots and the radio row, matching the four Restraint values.
constexpr int kRestraintCount = 4;

// Where the picture of a restraint lies, in dialog units; its radio button
// lies below it.
CRect RestraintPicturePlace(int restraint) { return CRect(16 + restraint * 64, 42, 72 + restraint * 64, 64); }

// Both pair dialogs use the same start and end group ids; only the template id passed in changes.
zuvui::JointDlgIds PairIds(UINT templateId)
{
    return {templateId,         IDC_PAIR_START_TITLE, IDC_PAIR_START_ON, IDC_PAIR_START,
            IDC_PAIR_END_TITLE, IDC_PAIR_END_ON,      IDC_PAIR_END};
}

} // namespace

// ---- end restraint ----

CMembPinDlg::CMembPinDlg(CWnd* parent) : CDialog(IDD_MEMBPIN, parent) {}

void CMembPinDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Radio(pDX, IDC_PIN_RESTRAINT, m_nRestraint);
}

BOOL CMembPinDlg::OnInitDialog()
{
    SetDlgItemText(IDC_PIN_PROMPT, m_strPrompt);
    // The pictures are created at run time. Their places are in dialog units and become pixels
    // through MapDialogRect. For example, restraint 2 spans 144 to 200 across and 42 to 64 down
    // before mapping.
    for (int p = 0; p < kRestraintCount; ++p) {
        CRect place = RestraintPicturePlace(p);
        MapDialogRect(&place);
        m_pictures[p].m_nPreset = p;
        m_pictures[p].Create(L"", WS_CHILD | WS_VISIBLE, place, this, 0xFFFF);
    }
    // This is set before the base initialisation, whose exchange then ticks the first radio
    // whatever value was held.
    m_nRestraint = kBothRigid;
    return CDialog::OnInitDialog();
}

BOOL AskMemberEnds(const std::vector<int>& memberNumbers, int& restraint, CWnd* parent)
{
    CMembPinDlg dlg(parent);
    dlg.m_strPrompt = SelectionPrompt(LoadResString(strid::kMemberWord), memberNumbers);
    if (dlg.DoModal() != IDOK)
        return FALSE;
    // restraint is written only on OK, so on Cancel the caller's value is left as it was.
    restraint = dlg.m_nRestraint;
    return TRUE;
}

// ---- rigid zones ----

CRigidDlg::CRigidDlg(CWnd* parent) : CJointDlg(PairIds(IDD_RIGID), parent) {}

BOOL AskRigidZones(MemberToolMemory& memory, CWnd* parent)
{
    CRigidDlg dlg(parent);
    return AskWithBoxesOff(dlg, memory.rigidZones);
}

// ---- templates ----

void RegisterMembToolDlgTemplates()
{
    using namespace tmpl;
    {
        std::vector<ControlTemplate> c;
        c.push_back(Control(ControlKind::Static, IDC_PIN_PROMPT, L"", 8, 6, 268, 20));
        c.push_back(Group(0xFFFF, L"材端拘束", 8, 30, 268, 56));
        static const wchar_t* const names[kRestraintCount] = {L"剛－剛", L"ピン－剛", L"ピン－ピン", L"剛－ピン"};
        // The dialog draws each restraint's picture above its radio.
        for (int p = 0; p < kRestraintCount; ++p) {
            const CRect picture = RestraintPicturePlace(p);
            // Each radio sits 4 units below its picture, at y 68, and only the first one opens the
            // radio group.
            c.push_back(Radio(IDC_PIN_RESTRAINT + p, names[p], picture.left, picture.bottom + 4, p == 0, 60));
        }
        AddOkCancelHelp(c, 114, 94);
        RegisterDialogTemplate(Page(IDD_MEMBPIN, L"部材端拘束", CSize(284, 114), std::move(c)));
    }
    {
        zuvui::MembFaiDlgIds ids;
        ids.templateId = IDD_MEMBFAI;
        ids.count = 3;
        static const wchar_t* const names[3] = {L"φA", L"φAsz", L"φIy"};
        for (int k = 0; k < 3; ++k) {
            ids.checks[k] = kFaiChecks[k];
            ids.ratios[k] = kFaiRatios[k];
            ids.names[k] = names[k];
        }
        zuvui::RegisterMembFaiDlg(ids);
    }
    // The rigid-zone template reuses the joint layout's ids, with its own title and end labels in
    // cm.
    zuvui::RegisterJointTemplate(PairIds(IDD_RIGID), L"剛域の設定", L"i 端(cm)", L"j 端(cm)");
    zuvui::RegisterJointDlg(PairIds(IDD_JOINT));
}

} // namespace zuv2
