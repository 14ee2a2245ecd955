/*
 * Implements the section dialog. The program registers its control numbers and property fields,
 * RegisterSectDlg builds the template from them, and the dialog, its DDX and its picture read them
 * back through SectIds. FromSectFields and ToSectFields move values between a CSectBase and the
 * dialog, with millimetres in the dialog and hundredths in the section. On OK, DoDataExchange
 * checks each field's range and then runs the section's own dimension check on a probe. Shape
 * changes and the catalogue picker refill the fields and enable only those the shape uses.
 */
#include "zuv_ui/SectDlg.h"

#include "framework/base/TextUtil.h"
#include "framework/base/Util.h"
#include "framework/gdi/GdiObject.h"
#include "framework/ui/Resources.h"
#include "zuv_common/messages/SharedMessageIds.h"
#include "zuv_ui/CataloguePicker.h"
#include "zuv_ui/DialogFields.h"
#include "zuv_ui/TemplateControls.h"
#include "zuv_ui/TextLengthCheck.h"

#include <algorithm>
#include <cmath>
#include <iterator>

using namespace zuvui;

namespace {

const wchar_t* const kShapeItems[8] = {L"矩形断面", L"円形断面", L"鋼管断面",  L"箱形断面",
                                       L"Ｈ形強軸", L"Ｈ形弱軸", L"Ｔ 形断面", L"任意形状"};
const wchar_t* const kKindItems[4] = {L"柱", L"梁", L"ブレース", L"その他"};
const wchar_t* const kTensionItems[2] = {L"0:通常", L"1:テンション"};

SectDlgIds& SectIds()
{
    // The ids start as a default SectDlgIds and hold the program's numbers once RegisterSectDlg
    // has copied them in.
    static SectDlgIds ids;
    return ids;
}

// How many of P1..P5 a shape uses.
int DimensionsUsed(int shape)
{
    // The count enables the first dimension fields only: a T shape opens P1..P4 and leaves P5
    // disabled. The direct shape uses the registered count, and any unknown code opens none.
    switch (shape) {
    case kShapeRectangle:
    case kShapePipe: return 2;
    case kShapeDirect: return SectIds().directDimensions;
    case kShapeCircle: return 1;
    case kShapeBox:
    case kShapeH:
    case kShapeHWeak: return 5;
    case kShapeT: return 4;
    default: return 0;
    }
}

// A section that holds only what the dialog stores, to judge its dimensions
// as the section will hold them.
class DimensionProbe final : public CSectBase {};

// The refusal of dimensions that give no section: the dimension ("P1".."P5")
// and the condition; empty for a fault the dialog cannot show.
CString DimensionFaultText(const SectionDimensionCheck& check)
{
    const auto label = [](int i) { return CString::Formatted(L"P%i", i + 1); };
    // Each message is formatted with the dimension's label, and the over-half message also with
    // the bound's label; a fault on dimension 2 with bound 0 gives "P3" and "P1".
    switch (check.fault) {
    case SectionDimensionFault::NotPositive:
        return CString::Formatted(LoadResString(strid::kMsgDimensionNotPositive), label(check.dimension));
    case SectionDimensionFault::Negative:
        return CString::Formatted(LoadResString(strid::kMsgDimensionNegative), label(check.dimension));
    case SectionDimensionFault::OverHalf:
        return CString::Formatted(LoadResString(strid::kMsgDimensionOverHalf), label(check.dimension),
                                  label(check.bound));
    default: return CString();
    }
}

// Both codes are the same H section, turned or not, so OnShapeChange keeps the catalogue choice
// when switching within this pair.
bool IsHPair(int a, int b) { return (a == kShapeH && b == kShapeHWeak) || (a == kShapeHWeak && b == kShapeH); }

void FillSectCombo(CDialog& dlg, UINT id, const wchar_t* const* items, int count)
{
    if (auto* combo = dlg.GetDlgItemAs<CComboBox>(id)) {
        // The combo is emptied first, so filling it again adds no duplicate items.
        combo->ResetContent();
        for (int i = 0; i < count; ++i)
            combo->AddString(items[i]);
    }
}
} // namespace

namespace zuvui {

// The property count is clamped to kMaxProperties and the copy below takes only that many.
// directCount is kept as given, and RegisterSectDlg uses the smaller of it and propertyCount.
SectDlgIds::SectDlgIds(UINT templateId, UINT name, UINT shape, UINT kind, UINT material, UINT tension,
                       const UINT (&dims)[5], UINT designation, UINT picture, UINT catalogue,
                       const SectDlgProperty* properties, int count, int directCount, int directDimensions)
    : templateId(templateId), name(name), shape(shape), kind(kind), material(material), tension(tension),
      designation(designation), picture(picture), catalogue(catalogue),
      propertyCount(std::min(count, kMaxProperties)), directCount(directCount), directDimensions(directDimensions)
{
    std::copy(std::begin(dims), std::end(dims), this->dims);
    std::copy(properties, properties + propertyCount, this->properties);
}

void RegisterSectDlg(const SectDlgIds& ids)
{
    // The ids are stored before the template is built, because the dialog's constructor reads
    // templateId back from them.
    SectIds() = ids;
    using CK = ControlKind;
    using tmpl::FieldLabel;
    const auto field = [](UINT id, int x, int y, int cx = 56) { return tmpl::Field(id, x, y, cx); };
    std::vector<ControlTemplate> c;
    c.push_back(FieldLabel(L"名称", 8, 8, 40));
    c.push_back(field(ids.name, 50, 8, 70));
    c.push_back(FieldLabel(L"形状", 8, 24, 40));
    c.push_back(tmpl::List(ids.shape, 50, 24, 70));
    c.push_back(FieldLabel(L"断面種別", 8, 40, 40));
    c.push_back(tmpl::List(ids.kind, 50, 40, 70));
    c.push_back(FieldLabel(L"材料番号", 8, 56, 40));
    c.push_back(tmpl::List(ids.material, 50, 56, 70));
    c.push_back(FieldLabel(L"断面特性", 8, 72, 40));
    c.push_back(tmpl::List(ids.tension, 50, 72, 70));
    c.push_back(Control(CK::Picture, ids.picture, L"", 130, 8, 50, 52, SS_SUNKEN));
    c.push_back(Control(CK::GroupBox, 0xFFFF, L"断面寸法 (mm)", 190, 4, 96, 90));
    static const wchar_t* const dims[5] = {L"P1", L"P2", L"P3", L"P4", L"P5"};
    for (int i = 0; i < 5; ++i) {
        c.push_back(FieldLabel(dims[i], 196, 16 + i * 15, 16));
        c.push_back(field(ids.dims[i], 214, 16 + i * 15, 64));
    }
    c.push_back(Control(CK::PushButton, ids.catalogue, L"定形断面の読み込み", 8, 90, 112, 14, WS_TABSTOP));
    c.push_back(Control(CK::Static, ids.designation, L"", 8, 108, 172, 12, SS_SUNKEN));
    // The typed properties three to a row, the stress-file values two.
    const int direct = std::min(ids.directCount, ids.propertyCount);
    // For example, 7 direct properties give (7 + 2) / 3 = 3 rows and a group 16 + 54 = 70 units
    // high. Property 4 then sits in column 1, row 1, at x 104 and y 156.
    const int directRows = (direct + 2) / 3;
    c.push_back(Control(CK::GroupBox, 0xFFFF, L"直接入力", 8, 126, 278, 16 + directRows * 18));
    for (int i = 0; i < direct; ++i) {
        const int x = 14 + (i % 3) * 90, y = 138 + (i / 3) * 18;
        const SectDlgProperty& p = ids.properties[i];
        c.push_back(FieldLabel(p.label, x, y, 18));
        c.push_back(field(p.id, x + 18, y, 44));
        if (p.unit)
            c.push_back(FieldLabel(p.unit, x + 64, y, 24));
    }
    const int stress = ids.propertyCount - direct;
    // The stress group starts 4 units below the bottom of the direct group. With 3 stress
    // properties, (3 + 1) / 2 = 2 rows, and the third property falls in column 0 of row 1.
    const int top = 130 + 16 + directRows * 18;
    const int stressRows = (stress + 1) / 2;
    c.push_back(Control(CK::GroupBox, 0xFFFF, L"応力ファイル出力用", 8, top, 278, 16 + stressRows * 18));
    for (int k = 0; k < stress; ++k) {
        const int i = direct + k;
        const int x = 14 + (k % 2) * 136, y = top + 12 + (k / 2) * 18;
        const SectDlgProperty& p = ids.properties[i];
        c.push_back(FieldLabel(p.label, x, y, 24));
        c.push_back(field(p.id, x + 26, y, 50));
        if (p.unit)
            c.push_back(FieldLabel(p.unit, x + 80, y, 50));
    }
    // The buttons sit 8 units below the stress group and the page ends 20 units lower, so the
    // dialog's height follows both property counts.
    const int bottom = top + 16 + stressRows * 18 + 8;
    c.push_back(tmpl::Ok(124, bottom));
    c.push_back(tmpl::Cancel(180, bottom));
    c.push_back(tmpl::Help(236, bottom));
    RegisterDialogTemplate(tmpl::Page(ids.templateId, L"断面設定", CSize(294, bottom + 20), std::move(c)));
}

const SectDlgIds& RegisteredSectDlgIds() { return SectIds(); }

} // namespace zuvui

// ---- shape picture ----

void DrawSectionShape(CDC& dc, const CRect& frame, int shape, bool catalogue)
{
    // The white fill clears the last shape on each paint. For a 62 x 70 pixel frame, the margins
    // leave w 50 and h 58, which gives t = 6 and r = 25.
    dc.FillSolidRect(frame, RGB(255, 255, 255));
    const int m = 6;
    const int x0 = frame.left + m, y0 = frame.top + m, x1 = frame.right - m, y1 = frame.bottom - m;
    const int w = x1 - x0, h = y1 - y0;
    const int cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    const int t = std::max(3, std::min(w, h) / 8); // plate thickness
    CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    // Catalogue sections are filled blue and typed ones grey. The holes of the pipe and the box
    // are drawn over in white with the hole brush.
    CBrush fill(catalogue ? RGB(70, 110, 190) : RGB(160, 160, 160));
    CBrush hole(RGB(255, 255, 255));
    CPen* oldPen = dc.SelectObject(&pen);
    CBrush* oldBrush = dc.SelectObject(&fill);
    const int r = std::min(w, h) / 2;
    switch (shape) {
    // The rectangle is half the free width wide and the full free height tall.
    case kShapeRectangle: dc.Rectangle(cx - w / 4, y0, cx + w / 4, y1); break;
    case kShapeCircle: dc.Ellipse(cx - r, cy - r, cx + r, cy + r); break;
    case kShapePipe:
        dc.Ellipse(cx - r, cy - r, cx + r, cy + r);
        dc.SelectObject(&hole);
        dc.Ellipse(cx - r + t, cy - r + t, cx + r - t, cy + r - t);
        break;
    case kShapeBox:
        dc.Rectangle(cx - r, cy - r, cx + r, cy + r);
        dc.SelectObject(&hole);
        dc.Rectangle(cx - r + t, cy - r + t, cx + r - t, cy + r - t);
        break;
    case kShapeH:
    case kShapeHWeak: {
        // Flanges across the top and the bottom, the web between; the weak
        // axis turns it by 90 degrees.
        const int b = w / 2 - 2, d = h / 2;
        // The twelve corners run round the outline relative to the centre. For the weak axis, x
        // and y are swapped on every point.
        CPoint p[12] = {{-b, -d}, {b, -d}, {b, -d + t}, {t / 2, -d + t}, {t / 2, d - t},   {b, d - t},
                        {b, d},   {-b, d}, {-b, d - t}, {-t / 2, d - t}, {-t / 2, -d + t}, {-b, -d + t}};
        for (CPoint& q : p)
            q = shape == kShapeH ? CPoint(cx + q.x, cy + q.y) : CPoint(cx + q.y, cy + q.x);
        dc.Polygon(p, 12);
        break;
    }
    case kShapeT: {
        const int b = w / 2 - 2;
        const CPoint p[8] = {{cx - b, y0},     {cx + b, y0},     {cx + b, y0 + t},     {cx + t / 2, y0 + t},
                             {cx + t / 2, y1}, {cx - t / 2, y1}, {cx - t / 2, y0 + t}, {cx - b, y0 + t}};
        dc.Polygon(p, 8);
        break;
    }
    default: {
        // Any other outline: an angle stands for it.
        const CPoint p[6] = {{x0, y0}, {x0 + t, y0}, {x0 + t, y1 - t}, {x1, y1 - t}, {x1, y1}, {x0, y1}};
        dc.Polygon(p, 6);
        break;
    }
    }
    // The old pen and brush are selected back before the local objects are destroyed, so the DC
    // does not keep them.
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
}

void CSectShapePicture::OnPaint(CDC* dc)
{
    CRect rect;
    GetClientRect(&rect);
    // A catalogue number of 0 or more marks a catalogue section; OnShapeChange sets it to -1 when
    // the shape leaves the catalogue.
    DrawSectionShape(*dc, rect, m_owner.m_nShape, m_owner.m_nCatalogue >= 0);
}

// ---- section dialog ----

CSectDlg::CSectDlg(CWnd* parent) : CDialog(SectIds().templateId, parent) {}

void CSectDlg::FromSectFields(const CSectBase& sect)
{
    m_strName = sect.GetName();
    m_nShape = sect.m_byShapeCode;
    m_nKind = sect.m_byMemberKind;
    // Any non-zero tension value becomes combo index 1.
    m_nTension = sect.m_nTensionOnly != 0 ? 1 : 0;
    for (int i = 0; i < 5; ++i)
        m_dDim[i] = sect.DimensionMm(i);
    m_strDesignation = sect.m_strCatalogueName;
    m_nCatalogue = sect.m_nCatalogueNumber;
    // The angle is held in hundredths of a degree, and integer division makes every value from
    // 9000 to 9099 count as turned.
    m_bTurned = sect.m_nRotationAngle / 100 == 90 ? 1 : 0;
}

void CSectDlg::ToSectFields(CSectBase& sect) const
{
    sect.SetName(m_strName);
    // A negative index, meaning no material is chosen, leaves the section's material as it was.
    if (m_nMaterial >= 0)
        sect.m_nMaterial = m_nMaterial;
    sect.m_byMemberKind = static_cast<BYTE>(m_nKind);
    sect.m_byShapeCode = static_cast<BYTE>(m_nShape);
    sect.m_nTensionOnly = m_nTension;
    sect.m_nCatalogueNumber = m_nCatalogue;
    for (int i = 0; i < 5; ++i)
        sect.m_nDimension[i] = RoundToInt(std::fabs(m_dDim[i]) * 100);
    sect.KeepRoundedBoxWall();
    sect.m_nRotationAngle = m_bTurned ? 9000 : 0;
    // The designation is cut to the section's catalogue-name length.
    sect.m_strCatalogueName = m_strDesignation.Left(CSectBase::kCatalogueNameLength);
}

void CSectDlg::DeclareCommands(CommandMap& map)
{
    CDialog::DeclareCommands(map);
    map.OnNotify(SectIds().shape, CBN_SELCHANGE, [this] { OnShapeChange(); });
    map.On(SectIds().catalogue, [this] { OnCatalogue(); });
}

void CSectDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, SectIds().name, m_strName);
    DDV_TextLength(pDX, m_strName, CSectBase::kNameLength);
    DDX_CBIndex(pDX, SectIds().shape, m_nShape);
    DDX_CBIndex(pDX, SectIds().kind, m_nKind);
    DDX_CBIndex(pDX, SectIds().material, m_nMaterial);
    DDX_CBIndex(pDX, SectIds().tension, m_nTension);
    for (int i = 0; i < 5; ++i) {
        DDX_Text(pDX, SectIds().dims[i], m_dDim[i]);
        // Each dimension must lie between 0 and the limit. The rules that join dimensions run
        // last, once every single field has passed.
        DDV_MinMaxDouble(pDX, m_dDim[i], 0, kSectionDimensionLimitMm);
    }
    DDX_Text(pDX, SectIds().designation, m_strDesignation);
    for (int i = 0; i < SectIds().propertyCount; ++i) {
        DDX_Text(pDX, SectIds().properties[i].id, m_dProp[i]);
        DDV_MinMaxDouble(pDX, m_dProp[i], 0, dlgfields::kValueLimit);
    }
    DDV_SectionDimensions(pDX);
}

void CSectDlg::DDV_SectionDimensions(CDataExchange* pDX) const
{
    // The check runs only on saving and never for the direct shape. The probe is filled by the
    // same ToSectFields as OK, so the check sees the hundredths the section will hold.
    if (!pDX->m_bSaveAndValidate || m_nShape == kShapeDirect)
        return;
    DimensionProbe probe;
    ToSectFields(probe);
    const SectionDimensionCheck check = probe.CheckDimensions();
    // A fault without a dimension index cannot be tied to a field, so it is let through.
    if (check.Valid() || check.dimension < 0)
        return;
    // PrepareEditCtrl makes Fail return the focus to the faulty dimension field.
    pDX->PrepareEditCtrl(SectIds().dims[check.dimension]);
    AfxMessageBox(DimensionFaultText(check), MB_OK | MB_ICONEXCLAMATION);
    pDX->Fail();
}

BOOL CSectDlg::OnInitDialog()
{
    // The combos are filled before CDialog::OnInitDialog, whose data exchange selects the stored
    // indexes; filled afterwards, those selections would find no items.
    FillSectCombo(*this, SectIds().shape, kShapeItems, 8);
    FillSectCombo(*this, SectIds().kind, kKindItems, 4);
    FillSectCombo(*this, SectIds().tension, kTensionItems, 2);
    if (auto* combo = GetDlgItemAs<CComboBox>(SectIds().material))
        for (const CString& item : m_materials)
            combo->AddString(item);
    const BOOL focus = CDialog::OnInitDialog();
    // The picture window is laid one pixel inside the template's sunken frame and uses the id
    // after the frame's, so the frame remains as its border.
    if (CWnd* frame = GetDlgItem(SectIds().picture)) {
        CRect rect;
        frame->GetWindowRect(&rect);
        ScreenToClient(&rect);
        rect.DeflateRect(1, 1);
        m_picture.Create(L"", WS_CHILD | WS_VISIBLE, rect, this, SectIds().picture + 1);
    }
    EnableFields();
    return focus;
}

void CSectDlg::EnableFields()
{
    if (m_picture.IsCreated())
        m_picture.Invalidate();
    // For a rectangle only P1 and P2 stay enabled, and the property fields are enabled only for
    // the direct shape.
    const int used = DimensionsUsed(m_nShape);
    for (int i = 0; i < 5; ++i)
        if (CWnd* field = GetDlgItem(SectIds().dims[i]))
            field->EnableWindow(i < used);
    for (int i = 0; i < SectIds().propertyCount; ++i)
        if (CWnd* field = GetDlgItem(SectIds().properties[i].id))
            field->EnableWindow(m_nShape == kShapeDirect);
}

void CSectDlg::OnShapeChange()
{
    auto* combo = GetDlgItemAs<CComboBox>(SectIds().shape);
    if (!combo)
        return;
    const int shape = combo->GetCurSel();
    if (shape < 0)
        return;
    // UpdateData(FALSE) rewrites every control from the members, including the shape combo, which
    // goes back to the old shape for a moment.
    if (!IsHPair(m_nShape, shape)) {
        // Another shape is no standard shape; typed text goes back to the
        // values held.
        m_strDesignation.Empty();
        m_nCatalogue = -1;
        UpdateData(FALSE);
    }
    m_nShape = shape;
    // The combo is set again because UpdateData(FALSE) had reset it to the old shape.
    combo->SetCurSel(shape);
    EnableFields();
}

void CSectDlg::OnCatalogue()
{
    // The picker starts from the current orientation and catalogue entry.
    CSectDlg2 picker(this);
    picker.m_bTurned = m_bTurned;
    picker.m_nCatalogue = m_nCatalogue;
    if (picker.DoModal() != IDOK)
        return;
    // What the picker does not fill keeps what was typed.
    UpdateData(TRUE);
    // The picker's block holds the shape code in slot 1 and P1..P5 in slots 2..6, and any fraction
    // of the shape code is cut off.
    const double* f = picker.m_dBlock;
    const int turned = picker.m_bTurned ? 1 : 0;
    m_nShape = static_cast<int>(std::trunc(f[1]));
    // A turned strong-axis H becomes the weak-axis shape.
    if (turned && m_nShape == kShapeH)
        m_nShape = kShapeHWeak;
    for (int i = 0; i < 5; ++i)
        m_dDim[i] = f[2 + i];
    for (int i = 0; i < SectIds().propertyCount; ++i) {
        const SectDlgProperty& p = SectIds().properties[i];
        // Each property reads the slot for the turned or the plain orientation, and a negative
        // slot gives 0.
        const int field = turned ? p.turnedSlot : p.slot;
        m_dProp[i] = field < 0 ? 0.0 : f[field];
    }
    m_strDesignation = picker.m_strDesignation;
    m_nCatalogue = picker.m_nCatalogue;
    m_bTurned = turned;
    // When the program has set a hook, it may derive the properties from the new values before
    // they are shown.
    if (m_computeProperties)
        m_computeProperties(*this);
    // The picked values are shown first, then EnableFields repaints the picture and enables the
    // fields for the new shape.
    UpdateData(FALSE);
    EnableFields();
}
