/*
 * Builds the templates of the load dialogs from each program's layouts and runs those dialogs.
 * RegisterLoadDlgs keeps a function-static copy of the layouts, which every later step reads: the
 * load-number field and spin numbers, each template id and its rows. CLoadNumberDlg exchanges the
 * load number. CLoadValuesDlg adds value rows, unit texts and an optional picture; the nodal,
 * forced-displacement and temperature dialogs differ only in their layout. CMLoadDlg enables
 * fields and redraws its picture according to the chosen member-load type.
 */
#include "zuv_ui/LoadDlgs.h"

#include "framework/ui/Controls.h"
#include "zuv_common/loads/BasicLoadCount.h"
#include "zuv_common/loads/MemberLoadTypes.h"
#include "zuv_ui/TemplateControls.h"

#include <algorithm>
#include <utility>

using namespace zuvui;
using namespace dlgfields;

namespace {

constexpr int kLoadNumberLimit = kTypedLoadNumberLimit;

using LoadControls = std::vector<ControlTemplate>;

LoadDlgLayouts& LoadLayouts()
{
    static LoadDlgLayouts layouts;
    return layouts;
}

// A sunken empty frame; the dialogs later create their picture over this control.
ControlTemplate LoadPictureFrame(UINT id, int x, int y, int cx, int cy)
{
    return Control(ControlKind::Static, id, L"", x, y, cx, cy, SS_SUNKEN);
}

// A titled field at (x, y).
void AddTitledField(LoadControls& c, const wchar_t* title, UINT id, int x, int y, int titleWidth, int width)
{
    // A title width of 0 gives no label, and the field starts at x itself.
    if (titleWidth > 0)
        c.push_back(tmpl::Label(title, x, y + 2, titleWidth));
    c.push_back(tmpl::Field(id, x + titleWidth, y, width));
}

// The load number, a group of titled values with their units and the
// picture beside them.
void RegisterValuesTemplate(const LoadValuesLayout& l)
{
    // A template id of 0 marks a dialog the program does not have, so no template is registered.
    if (l.templateId == 0)
        return;
    LoadControls c;
    AddLoadNumberControls(c, 8, 8);
    const int rows = static_cast<int>(l.rows.size());
    // The group grows 16 units per row. With three rows it spans y 26 to 90, and the last row sits
    // at y 72.
    c.push_back(tmpl::Group(0xFFFF, l.group, 6, 26, 150, 16 + rows * 16));
    for (int k = 0; k < rows; ++k) {
        const LoadValueRow& r = l.rows[static_cast<size_t>(k)];
        const int y = 40 + k * 16;
        AddTitledField(c, r.title, r.id, 14, y, l.titleWidth, l.fieldWidth);
        // Fixed units show their own text. Force and moment units start empty and are filled by
        // the data exchange from the dialog's unit strings. Rows with no unit get no control.
        if (r.unit != LoadUnit::None)
            c.push_back(Control(ControlKind::Static, r.unitId, r.unit == LoadUnit::Fixed ? r.unitText : L"",
                                18 + l.titleWidth + l.fieldWidth, y + 2, 40, 10));
    }
    c.push_back(LoadPictureFrame(l.picture, 162, 8, 110, 130));
    AddLoadDialogButtons(c, 280, 146);
    RegisterDialogTemplate(tmpl::Page(l.templateId, l.caption, CSize(280, 166), std::move(c)));
}

void RegisterMemberLoadTemplate(const MLoadLayout& l)
{
    if (l.templateId == 0)
        return;
    LoadControls c;
    c.push_back(tmpl::Label(L"荷重種類", 8, 10, 40));
    c.push_back(tmpl::List(l.type, 50, 8, 80));
    c.push_back(tmpl::Label(L"荷重方向", 8, 28, 40));
    c.push_back(tmpl::List(l.direction, 50, 26, 80));
    AddLoadNumberControls(c, 8, 44);
    c.push_back(tmpl::Group(0xFFFF, L"パラメータ", 6, 62, 140, 116));
    static const wchar_t* const params[6] = {L"P1", L"P2", L"P3", L"P4", L"P5", L"P6"};
    // P1 to P6 are stacked 16 units apart from y 74, with a 20-unit title and an 80-unit field.
    for (int k = 0; k < 6; ++k)
        AddTitledField(c, params[k], l.parameters[k], 14, 74 + k * 16, 20, 80);
    c.push_back(LoadPictureFrame(l.picture, 152, 8, 101, 101));
    const int top = 182;
    c.push_back(tmpl::Group(0xFFFF, L"直接入力（等価節点荷重）", 6, top, 300, l.directHeight));
    // Direct-input fields are placed by their offsets from the group's corner at (6, top).
    for (const PlacedField& f : l.direct)
        AddTitledField(c, f.title, f.id, 6 + f.x, top + f.y, f.titleWidth, f.width);
    // The buttons sit 6 units below the direct group, and the page is 20 taller. With a direct
    // height of 60, the buttons are at y 248 and the page is 268 high.
    const int buttons = top + l.directHeight + 6;
    AddLoadDialogButtons(c, 312, buttons);
    RegisterDialogTemplate(tmpl::Page(l.templateId, L"部材荷重", CSize(312, buttons + 20), std::move(c)));
}

// The type's use of P1..P6 and of the direction; the direct-input fields
// are used by the direct type alone. With no type chosen the parameters
// keep their state (-1).
struct MemberLoadTypeFields {
    int parameters; // P1..Pn enabled
    bool direction;
};
// Direct input uses no parameters and no direction. Uniform uses P1, triangle P1 and P2, the
// second mountain all six, and any other valid type four. An index outside the types, such as -1
// for an empty combo, gives -1.
MemberLoadTypeFields FieldsOfMemberLoadType(int type)
{
    switch (type) {
    case memberload::kDirect: return {0, false};
    case memberload::kUniform: return {1, true};
    case memberload::kTriangle: return {2, true};
    case memberload::kMountain2: return {6, true};
    default: return {type < 0 || type >= memberload::kTypeCount ? -1 : 4, true};
    }
}

} // namespace

namespace zuvui {

void RegisterLoadDlgs(const LoadDlgLayouts& layouts)
{
    // The copy is stored before any template is built, because AddLoadNumberControls reads the
    // number and spin ids from it.
    LoadLayouts() = layouts;
    RegisterValuesTemplate(layouts.nodal);
    RegisterValuesTemplate(layouts.forcedDisp);
    RegisterValuesTemplate(layouts.temperature);
    RegisterMemberLoadTemplate(layouts.member);
}

const LoadDlgLayouts& RegisteredLoadDlgs() { return LoadLayouts(); }

void AddLoadNumberControls(std::vector<ControlTemplate>& c, int x, int y, const wchar_t* range)
{
    const LoadDlgLayouts& l = LoadLayouts();
    c.push_back(tmpl::Label(L"荷重番号", x, y + 2, 40));
    // From left to right come the title, a 36-wide number field, the spin at x + 78 and the range
    // text at x + 92.
    c.push_back(tmpl::Field(l.loadNumber, x + 42, y, 36));
    c.push_back(tmpl::Spin(l.loadSpin, x + 78, y));
    c.push_back(tmpl::Label(range, x + 92, y + 2, 24));
}

void AddLoadDialogButtons(std::vector<ControlTemplate>& c, int cx, int y, bool help)
{
    // The buttons are right-aligned 56 apart. For cx 280 with help, right is 274, so OK is at 112,
    // Cancel at 168 and Help at 224. Without help, OK and Cancel move one slot to the right.
    const int right = cx - 6;
    c.push_back(tmpl::Ok(right - (help ? 162 : 106), y));
    c.push_back(tmpl::Cancel(right - (help ? 106 : 50), y));
    if (help)
        c.push_back(tmpl::Help(right - 50, y));
}

} // namespace zuvui

// ---- load number ----

BOOL CLoadNumberDlg::OnInitDialog()
{
    const BOOL focus = CDialog::OnInitDialog();
    // The arrows step through the numbers the field accepts (the control's
    // own range would run downwards).
    tmpl::SetSpinRange(*this, LoadLayouts().loadSpin, 0, kLoadNumberLimit);
    return focus;
}

void CLoadNumberDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, LoadLayouts().loadNumber, m_nLoadNo);
    // The accepted range is the same as the spin's range, so the arrows never step outside what OK
    // accepts.
    DDV_MinMaxInt(pDX, m_nLoadNo, 0, kLoadNumberLimit);
}

// ---- a load number and values ----

CLoadValuesDlg::CLoadValuesDlg(const LoadValuesLayout& layout, CWnd* parent)
    : CLoadNumberDlg(layout.templateId, parent), m_layout(layout)
{
}

BOOL CLoadValuesDlg::OnInitDialog()
{
    const BOOL focus = CLoadNumberDlg::OnInitDialog();
    // A layout without a draw function gets no picture, and the sunken frame stays empty.
    if (m_layout.draw)
        m_picture.CreateOver(*this, m_layout.picture, m_layout.draw);
    return focus;
}

void CLoadValuesDlg::DoDataExchange(CDataExchange* pDX)
{
    CLoadNumberDlg::DoDataExchange(pDX);
    // Rows are capped at kMaxValues so the value array is never overrun. Rows beyond that are
    // shown but not exchanged.
    const size_t rows = std::min<size_t>(m_layout.rows.size(), kMaxValues);
    for (size_t k = 0; k < rows; ++k) {
        const LoadValueRow& r = m_layout.rows[k];
        DDX_Value(pDX, r.id, m_dValue[k], r.low, r.high);
    }
    // Only force and moment rows exchange a unit string; fixed rows keep the text from the
    // template.
    for (size_t k = 0; k < rows; ++k) {
        const LoadValueRow& r = m_layout.rows[k];
        if (r.unit == LoadUnit::Force)
            DDX_Text(pDX, r.unitId, m_strForceUnit);
        else if (r.unit == LoadUnit::Moment)
            DDX_Text(pDX, r.unitId, m_strMomentUnit);
    }
}

CNLoadDlg::CNLoadDlg(CWnd* parent) : CLoadValuesDlg(LoadLayouts().nodal, parent) {}

CNDispDlg::CNDispDlg(CWnd* parent) : CLoadValuesDlg(LoadLayouts().forcedDisp, parent) {}

CTLoadDlg::CTLoadDlg(CWnd* parent) : CLoadValuesDlg(LoadLayouts().temperature, parent) {}

// ---- member load ----

CMLoadDlg::CMLoadDlg(CWnd* parent) : CLoadNumberDlg(LoadLayouts().member.templateId, parent) {}

void CMLoadDlg::DeclareCommands(CommandMap& map)
{
    CLoadNumberDlg::DeclareCommands(map);
    map.OnNotify(LoadLayouts().member.type, CBN_SELCHANGE, [this] {
        // Reads the controls first so that ApplyType sees the newly chosen type in m_nType.
        UpdateData(TRUE);
        ApplyType();
    });
}

BOOL CMLoadDlg::OnInitDialog()
{
    const MLoadLayout& l = LoadLayouts().member;
    // The combo index is used directly as the member-load type, so the order of these strings
    // follows the memberload type numbering.
    FillCombo(*this, l.type,
              {L"直接入力", L"集中荷重", L"集中曲げ", L" 等  分布", L"不等分布", L"ｽﾗﾌﾞ荷重", L"三角荷重", L"山形荷重",
               L"三角荷重２", L"山形荷重２"});
    if (auto* combo = GetDlgItemAs<CComboBox>(l.direction))
        for (const wchar_t* item : l.directions)
            combo->AddString(item);
    // The lists are filled before the base call exchanges the data, so the stored indexes find
    // their items.
    const BOOL focus = CLoadNumberDlg::OnInitDialog();
    // Hidden direct fields are only hidden; they are still exchanged and enabled with the others.
    for (const PlacedField& f : l.direct)
        if (f.hidden)
            if (CWnd* field = GetDlgItem(f.id))
                field->ShowWindow(SW_HIDE);
    // The picture draws from m_nPictureType, which only ApplyType updates.
    m_picture.CreateOver(*this, l.picture,
                         [this](CDC& dc, const CRect& r) { DrawMemberLoadShape(dc, r, m_nPictureType); });
    // Runs once the base init has loaded the members, so the enabled fields match the initial type
    // from the start.
    ApplyType();
    return focus;
}

void CMLoadDlg::ApplyType()
{
    const MLoadLayout& l = LoadLayouts().member;
    const MemberLoadTypeFields fields = FieldsOfMemberLoadType(m_nType);
    // With no valid type the parameter fields keep their current state, while the direction and
    // direct fields are still set.
    if (fields.parameters >= 0)
        for (int k = 0; k < 6; ++k)
            Enable(*this, l.parameters[k], k < fields.parameters);
    Enable(*this, l.direction, fields.direction);
    const bool direct = m_nType == memberload::kDirect;
    for (const PlacedField& f : l.direct)
        Enable(*this, f.id, direct);
    m_nPictureType = m_nType;
    if (m_picture.IsCreated())
        m_picture.Invalidate(FALSE);
}

void CMLoadDlg::DoDataExchange(CDataExchange* pDX)
{
    CLoadNumberDlg::DoDataExchange(pDX);
    const MLoadLayout& l = LoadLayouts().member;
    DDX_CBIndex(pDX, l.type, m_nType);
    // An empty type combo (-1) fails here on OK, so an accepted type is always valid.
    DDV_MinMaxInt(pDX, m_nType, 0, memberload::kTypeCount - 1);
    DDX_CBIndex(pDX, l.direction, m_nDirection);
    for (int k = 0; k < 6; ++k)
        DDX_Value(pDX, l.parameters[k], m_dP[k]);
    // Capped at kMaxDirect so the direct array is never overrun by a longer layout.
    const size_t count = std::min<size_t>(l.direct.size(), kMaxDirect);
    for (size_t k = 0; k < count; ++k)
        DDX_Value(pDX, l.direct[k].id, m_dDirect[k]);
}
