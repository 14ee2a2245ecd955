/*
 * Draws the end-restraint preset pictures, builds the selection prompt, and registers and runs two
 * dialogs numbered by the program. Each Register function copies its numbers into a function-local
 * static that the default constructors read, so registration must come first. CJointDlg also keeps
 * its own copy of its numbers, which lets another template with the same layout be used. In both
 * dialogs a box click reads the controls and enables or disables the matching field, and
 * OnInitDialog does this once when the dialog opens. The Ask functions run a dialog from
 * caller-held values and write the confirmed values back only on OK.
 */
#include "zuv_ui/MembToolDlgs.h"

#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "framework/gdi/DC.h"
#include "framework/gdi/GdiObject.h"
#include "framework/ui/Resources.h"
#include "zuv_common/messages/SharedMessageIds.h"
#include "zuv_ui/DialogFields.h"
#include "zuv_ui/TemplateControls.h"
#include "zuv_ui/WindowTextIds.h"

#include <algorithm>

namespace {

// The smallest ratio accepted, so a ratio of 0 fails validation.
constexpr double kSmallestMembRatio = 1e-20;
constexpr int kPinPresetCount = 4;
// Whether the i and the j end of each preset are pinned.
constexpr bool kPinPresetEnds[kPinPresetCount][2] = {{false, false}, {true, false}, {true, true}, {false, true}};

zuvui::MembFaiDlgIds& RegisteredFaiIds()
{
    static zuvui::MembFaiDlgIds ids;
    return ids;
}

zuvui::JointDlgIds& RegisteredJointIds()
{
    static zuvui::JointDlgIds ids;
    return ids;
}

} // namespace

// ---- end-restraint presets ----

void DrawPinPreset(CDC& dc, const CRect& rect, int preset)
{
    dc.FillSolidRect(rect, RGB(255, 255, 255));
    // An out-of-range preset leaves only the white background.
    if (preset < 0 || preset >= kPinPresetCount)
        return;
    // A 30-unit-high rectangle gives r = 5, with the joints 10 units in from the left and right
    // sides.
    const int r = std::max(2, rect.Height() / 6);
    const int y = rect.CenterPoint().y;
    const int ends[2] = {rect.left + 2 * r, rect.right - 2 * r};
    CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    CPen* oldPen = dc.SelectObject(&pen);
    CBrush white(RGB(255, 255, 255));
    CBrush* oldBrush = dc.SelectObject(&white);
    // The member between the two joints.
    dc.MoveTo(ends[0] + (kPinPresetEnds[preset][0] ? r : 0), y);
    dc.LineTo(ends[1] - (kPinPresetEnds[preset][1] ? r : 0), y);
    for (int e = 0; e < 2; ++e) {
        const int x = ends[e];
        if (kPinPresetEnds[preset][e]) {
            // The white brush selected above fills the circle.
            dc.Ellipse(x - r, y - r, x + r, y + r);
        } else {
            // A rigid joint: the member meets a column drawn across it.
            dc.MoveTo(x, y - 2 * r);
            dc.LineTo(x, y + 2 * r);
        }
    }
    // The previous pen and brush go back before the local ones are destroyed at the end of the
    // scope.
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
}

void CPinPresetPicture::OnPaint(CDC* dc)
{
    CRect client;
    GetClientRect(&client);
    DrawPinPreset(*dc, client, m_nPreset);
}

CString SelectionPrompt(const CString& word, const std::vector<int>& numbers)
{
    CString text = word;
    for (int number : numbers) {
        CString item;
        // For word "部材" and numbers {3, 7} the text is "部材,3 ,7 ".
        item.Format(L",%i ", number);
        text += item;
    }
    return text;
}

// ---- stiffness increase ratios ----

bool CMembFaiDlg::Values::AnyUsed(int count) const
{
    // The count is clamped to 0..6, so a count of 0 gives false and a count of 9 checks all six.
    const int n = std::clamp(count, 0, kMaxRatios);
    return std::any_of(use, use + n, [](int u) { return u != 0; });
}

namespace zuvui {

void RegisterMembFaiDlg(const MembFaiDlgIds& ids)
{
    RegisteredFaiIds() = ids;
    // The count is clamped as in AnyUsed, and a null name gives an empty box text.
    const int count = std::clamp(ids.count, 0, CMembFaiDlg::kMaxRatios);
    std::vector<ControlTemplate> c;
    for (int k = 0; k < count; ++k) {
        // The ratios run three to a row in 96-unit columns and 18-unit rows, so k = 4 sits at x
        // 104, y 26.
        const int x = 8 + (k % 3) * 96, y = 8 + (k / 3) * 18;
        c.push_back(tmpl::Check(ids.checks[k], ids.names[k] ? ids.names[k] : L"", x, y + 1, 36));
        c.push_back(tmpl::Field(ids.ratios[k], x + 38, y, 50));
    }
    // The note goes under the last row: with a count of 3 it sits at y 28, and with a count of 6
    // at y 46.
    const int note = 8 + (count + 2) / 3 * 18 + 2;
    c.push_back(tmpl::Label(L"チェックされた項目のみ有効となります。", 8, note, 280));
    tmpl::AddOkCancelHelp(c, 126, note + 16);
    RegisterDialogTemplate(tmpl::Page(ids.templateId, L"部材剛性増大率", CSize(296, note + 36), std::move(c)));
}

} // namespace zuvui

CMembFaiDlg::CMembFaiDlg(CWnd* parent) : CDialog(RegisteredFaiIds().templateId, parent) {}

void CMembFaiDlg::DeclareCommands(CommandMap& map)
{
    CDialog::DeclareCommands(map);
    const zuvui::MembFaiDlgIds& ids = RegisteredFaiIds();
    // Bounded by both the count and kMaxRatios, like the template, so no id beyond the registered
    // ones is used.
    for (int k = 0; k < ids.count && k < kMaxRatios; ++k)
        map.On(ids.checks[k], [this] {
            // The click is read first so that m_v.use holds the new box state when the fields are
            // enabled.
            UpdateData(TRUE);
            EnableRatios();
        });
}

void CMembFaiDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    const zuvui::MembFaiDlgIds& ids = RegisteredFaiIds();
    for (int k = 0; k < ids.count && k < kMaxRatios; ++k) {
        DDX_Check(pDX, ids.checks[k], m_v.use[k]);
        DDX_Text(pDX, ids.ratios[k], m_v.ratio[k]);
        DDV_MinMaxDouble(pDX, m_v.ratio[k], kSmallestMembRatio, dlgfields::kValueLimit);
    }
}

BOOL CMembFaiDlg::OnInitDialog()
{
    const BOOL focus = CDialog::OnInitDialog();
    EnableRatios();
    return focus;
}

void CMembFaiDlg::EnableRatios()
{
    const zuvui::MembFaiDlgIds& ids = RegisteredFaiIds();
    for (int k = 0; k < ids.count && k < kMaxRatios; ++k)
        dlgfields::Enable(*this, ids.ratios[k], m_v.use[k] != 0);
}

BOOL AskStiffnessRatios(CMembFaiDlg::Values& memory, int selectedMembers, CWnd* parent)
{
    CMembFaiDlg dlg(parent);
    if (!RunRemembered(dlg, memory))
        return FALSE;
    // Boxes beyond the registered count are ignored. Nothing ticked, or no members selected, gives
    // the message and FALSE even after OK.
    if (!memory.AnyUsed(RegisteredFaiIds().count) || selectedMembers <= 0) {
        AfxMessageBox(strid::kMsgNoDataChanged, MB_OK | MB_ICONINFORMATION);
        return FALSE;
    }
    return TRUE;
}

// ---- two optional end values ----

namespace zuvui {

// The group boxes get ids so that CJointDlg can retitle them at run time.
void RegisterJointTemplate(const JointDlgIds& ids, const wchar_t* caption, const wchar_t* startTitle,
                           const wchar_t* endTitle)
{
    std::vector<ControlTemplate> c;
    c.push_back(tmpl::Group(ids.startTitle, startTitle, 8, 6, 120, 42));
    c.push_back(tmpl::Check(ids.startOn, L"有効", 16, 18, 50));
    c.push_back(tmpl::Field(ids.start, 16, 30, 80));
    c.push_back(tmpl::Group(ids.endTitle, endTitle, 136, 6, 120, 42));
    c.push_back(tmpl::Check(ids.endOn, L"有効", 144, 18, 50));
    c.push_back(tmpl::Field(ids.end, 144, 30, 80));
    tmpl::AddOkCancelHelp(c, 94, 56);
    RegisterDialogTemplate(tmpl::Page(ids.templateId, caption, CSize(264, 76), std::move(c)));
}

void RegisterJointDlg(const JointDlgIds& ids)
{
    RegisteredJointIds() = ids;
    RegisterJointTemplate(ids, L"鉄骨造はり継手位置の設定", L"始端(cm)", L"終端(cm)");
}

} // namespace zuvui

// Delegates with a copy of the registered numbers.
CJointDlg::CJointDlg(CWnd* parent) : CJointDlg(RegisteredJointIds(), parent) {}

CJointDlg::CJointDlg(const zuvui::JointDlgIds& ids, CWnd* parent) : CDialog(ids.templateId, parent), m_ids(ids) {}

void CJointDlg::DeclareCommands(CommandMap& map)
{
    CDialog::DeclareCommands(map);
    for (UINT id : {m_ids.startOn, m_ids.endOn})
        map.On(id, [this] {
            UpdateData(TRUE);
            EnableValues();
        });
}

void CJointDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Check(pDX, m_ids.startOn, m_v.useStart);
    DDX_Text(pDX, m_ids.start, m_v.start);
    // Each value must lie between 0 and kLengthLimit.
    DDV_MinMaxDouble(pDX, m_v.start, 0, dlgfields::kLengthLimit);
    DDX_Check(pDX, m_ids.endOn, m_v.useEnd);
    DDX_Text(pDX, m_ids.end, m_v.end);
    DDV_MinMaxDouble(pDX, m_v.end, 0, dlgfields::kLengthLimit);
}

BOOL CJointDlg::OnInitDialog()
{
    // Each text is replaced only when set, otherwise the template's own text stays.
    if (!m_strCaption.IsEmpty())
        SetWindowText(m_strCaption);
    if (!m_strStartTitle.IsEmpty())
        SetDlgItemText(m_ids.startTitle, m_strStartTitle);
    if (!m_strEndTitle.IsEmpty())
        SetDlgItemText(m_ids.endTitle, m_strEndTitle);
    const BOOL focus = CDialog::OnInitDialog();
    EnableValues();
    return focus;
}

void CJointDlg::EnableValues()
{
    dlgfields::Enable(*this, m_ids.start, m_v.useStart != 0);
    dlgfields::Enable(*this, m_ids.end, m_v.useEnd != 0);
}

BOOL AskWithBoxesOff(CJointDlg& dlg, CJointDlg::Values& memory)
{
    dlg.m_v = memory;
    // The boxes are cleared on every run, so both fields open disabled even when the memory holds
    // ticked boxes; the values themselves are kept.
    dlg.m_v.useStart = dlg.m_v.useEnd = 0;
    if (dlg.DoModal() != IDOK)
        return FALSE;
    memory = dlg.m_v;
    return TRUE;
}

BOOL AskSplicePositions(JointMemory& memory, CWnd* parent)
{
    CJointDlg dlg(parent);
    return AskWithBoxesOff(dlg, memory.splice);
}

BOOL AskBucklingFactors(JointMemory& memory, CWnd* parent)
{
    CJointDlg dlg(parent);
    // The buckling factors reuse the joint template with three resource strings in place of its
    // caption and titles.
    dlg.m_strCaption = LoadResString(strid::kBucklingCaption);
    dlg.m_strStartTitle = LoadResString(strid::kBucklingTitleZ);
    dlg.m_strEndTitle = LoadResString(strid::kBucklingTitleY);
    return AskWithBoxesOff(dlg, memory.buckling);
}
