#include "zuv3/ui/SectDlg.h"
#include "zuv_ui/DialogFields.h"

#include "framework/base/TextUtil.h"
#include "framework/base/Util.h"
#include "framework/gdi/GdiObject.h"
#include "zuv3/document/DocumentEdit.h"
#include "zuv3/model/Sect.h"
#include "zuv3/ui/MateDlg.h"
#include "zuv_common/document/RecordEdit.h"
#include "zuv_ui/TextLengthCheck.h"
#include "zuv3/ui/UiIds.h"
#include "zuv_common/design/SteelCatalogue.h"
#include "zuv_common/records/Mate.h"
#include "zuv_common/records/SharedStringIds.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

using namespace zuv3ui;

namespace {
constexpr double kDimensionLimit = 10000000; // mm
constexpr UINT kSectDlg2Help = 0x20000 + IDD_SECTPICK;

const wchar_t* const kShapeItems[8] = {L"矩形断面", L"円形断面", L"鋼管断面",  L"箱形断面",
                                       L"Ｈ形強軸", L"Ｈ形弱軸", L"Ｔ 形断面", L"任意形状"};
const wchar_t* const kKindItems[4] = {L"柱", L"梁", L"ブレース", L"その他"};
const wchar_t* const kTensionItems[2] = {L"0:通常", L"1:テンション"};

// The catalogue fields of A .. eta (SectionProperty order), as a shape
// stands in the table and turned by 90 degrees (-1: the field is 0).
constexpr int kPropertyFields[2][12] = {
    {9, 19, 18, 12, 10, 11, 16, 17, 13, 14, 23, 20},
    {9, 18, 19, 12, 11, 10, 17, 16, 14, 13, -1, -1},
};

// How many of P1..P5 a shape uses; whether its properties are typed.
int DimensionsUsed(int shape)
{
    switch (shape) {
    case kShapeRectangle:
    case kShapePipe:
    case kShapeDirect: return 2;
    case kShapeCircle: return 1;
    case kShapeBox:
    case kShapeH:
    case kShapeHWeak: return 5;
    case kShapeT: return 4;
    default: return 0;
    }
}

bool IsHPair(int a, int b) { return (a == kShapeH && b == kShapeHWeak) || (a == kShapeHWeak && b == kShapeH); }

void FillCombo(CDialog& dlg, UINT id, const wchar_t* const* items, int count)
{
    if (auto* combo = dlg.GetDlgItemAs<CComboBox>(id)) {
        combo->ResetContent();
        for (int i = 0; i < count; ++i)
            combo->AddString(items[i]);
    }
}
} // namespace

// ---- shape picture ----

void DrawSectionShape(CDC& dc, const CRect& frame, int shape, bool catalogue)
{
    dc.FillSolidRect(frame, RGB(255, 255, 255));
    const int m = 6;
    const int x0 = frame.left + m, y0 = frame.top + m, x1 = frame.right - m, y1 = frame.bottom - m;
    const int w = x1 - x0, h = y1 - y0;
    const int cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    const int t = std::max(3, std::min(w, h) / 8); // plate thickness
    CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    CBrush fill(catalogue ? RGB(70, 110, 190) : RGB(160, 160, 160));
    CBrush hole(RGB(255, 255, 255));
    CPen* oldPen = dc.SelectObject(&pen);
    CBrush* oldBrush = dc.SelectObject(&fill);
    const int r = std::min(w, h) / 2;
    switch (shape) {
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
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
}

void CSectShapePicture::OnPaint(CDC* dc)
{
    CRect rect;
    GetClientRect(&rect);
    DrawSectionShape(*dc, rect, m_owner.m_nShape, m_owner.m_nCatalogue >= 0);
}

// ---- steel-shape picker ----

CSectDlg2::CSectDlg2(CWnd* parent) : CCataloguePicker(IDD_SECTPICK, kSteelCatalogueStem, kSectDlg2Help, parent) {}

BOOL CSectDlg2::OnInitDialog()
{
    m_nFile = m_nCatalogue < 0 ? 0 : m_nCatalogue / kCatalogueRowsPerFile;
    m_nEntry = m_nCatalogue < 0 ? 0 : m_nCatalogue % kCatalogueRowsPerFile;
    return CCataloguePicker::OnInitDialog();
}

void CSectDlg2::DoDataExchange(CDataExchange* pDX)
{
    CCataloguePicker::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_PICK_TURNED, m_bTurned);
}

void CSectDlg2::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    int file = 0, entry = 0;
    CString line, name;
    if (!ReadChosen(file, entry, line, name))
        return;
    ReadCatalogueNumbers(line, m_dBlock, kBlockSize);
    m_nCatalogue = file * kCatalogueRowsPerFile + entry;
    m_strDesignation = name;
    if (m_bTurned) {
        if (m_dBlock[1] == static_cast<double>(kShapeH))
            m_strDesignation.Replace(L"Ｈ-", L"Hy-");
        else
            m_strDesignation += L"-" + LoadResString(kWeakAxisWord);
    }
    EndDialog(IDOK);
}

// ---- section dialog ----

CSectDlg::CSectDlg(CWnd* parent) : CDialog(IDD_SECT, parent) {}

void CSectDlg::FromSect(CZUV3Doc& doc, const CSect& sect)
{
    m_strName = sect.GetName();
    m_nShape = sect.m_byShapeCode;
    m_nKind = sect.m_byMemberKind;
    // A material the document does not have shows no item, and stays.
    m_nMaterial = MaterialChoiceOf(doc, sect.m_nMaterial);
    m_nTension = sect.m_nTensionOnly != 0 ? 1 : 0;
    for (int i = 0; i < 5; ++i)
        m_dDim[i] = sect.DimensionMm(i);
    for (int i = 0; i < 12; ++i)
        m_dProp[i] = sect.m_dProp[i];
    m_strDesignation = sect.m_strCatalogueName;
    m_nCatalogue = sect.m_nCatalogueNumber;
    m_bTurned = sect.m_nRotationAngle / 100 == 90 ? 1 : 0;
    m_materials = MaterialChoices(doc);
}

void CSectDlg::ToSect(CSect& sect) const
{
    sect.SetName(m_strName);
    if (m_nMaterial >= 0)
        sect.m_nMaterial = m_nMaterial;
    sect.m_byMemberKind = static_cast<BYTE>(m_nKind);
    sect.m_byShapeCode = static_cast<BYTE>(m_nShape);
    sect.m_nTensionOnly = m_nTension;
    sect.m_nCatalogueNumber = m_nCatalogue;
    for (int i = 0; i < 5; ++i)
        sect.m_nDimension[i] = RoundToInt(std::fabs(m_dDim[i]) * 100);
    sect.m_nRotationAngle = m_bTurned ? 9000 : 0;
    for (int i = 0; i < 12; ++i)
        sect.m_dProp[i] = m_dProp[i];
    sect.m_strCatalogueName = m_strDesignation.Left(CSect::kCatalogueNameLength);
}

void CSectDlg::DeclareCommands(CommandMap& map)
{
    CDialog::DeclareCommands(map);
    map.OnNotify(IDC_SECT_SHAPE, CBN_SELCHANGE, [this] { OnShapeChange(); });
    map.On(IDC_SECT_CATALOGUE, [this] { OnCatalogue(); });
}

void CSectDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_SECT_NAME, m_strName);
    DDV_TextLength(pDX, m_strName, CSect::kNameLength);
    DDX_CBIndex(pDX, IDC_SECT_SHAPE, m_nShape);
    DDX_CBIndex(pDX, IDC_SECT_KIND, m_nKind);
    DDX_CBIndex(pDX, IDC_SECT_MATERIAL, m_nMaterial);
    DDX_CBIndex(pDX, IDC_SECT_TENSION, m_nTension);
    for (int i = 0; i < 5; ++i) {
        DDX_Text(pDX, kSectDimensionControls[i], m_dDim[i]);
        DDV_MinMaxDouble(pDX, m_dDim[i], 0, kDimensionLimit);
    }
    DDX_Text(pDX, IDC_SECT_DESIGNATION, m_strDesignation);
    for (int i = 0; i < 12; ++i) {
        DDX_Text(pDX, kSectPropertyControls[i], m_dProp[i]);
        DDV_MinMaxDouble(pDX, m_dProp[i], 0, dlgfields::kValueLimit);
    }
}

BOOL CSectDlg::OnInitDialog()
{
    FillCombo(*this, IDC_SECT_SHAPE, kShapeItems, 8);
    FillCombo(*this, IDC_SECT_KIND, kKindItems, 4);
    FillCombo(*this, IDC_SECT_TENSION, kTensionItems, 2);
    if (auto* combo = GetDlgItemAs<CComboBox>(IDC_SECT_MATERIAL))
        for (const CString& item : m_materials)
            combo->AddString(item);
    const BOOL focus = CDialog::OnInitDialog();
    if (CWnd* frame = GetDlgItem(IDC_SECT_PICTURE)) {
        CRect rect;
        frame->GetWindowRect(&rect);
        ScreenToClient(&rect);
        rect.DeflateRect(1, 1);
        m_picture.Create(L"", WS_CHILD | WS_VISIBLE, rect, this, IDC_SECT_PICTURE + 1);
    }
    EnableFields();
    return focus;
}

void CSectDlg::EnableFields()
{
    if (m_picture.IsCreated())
        m_picture.Invalidate();
    const int used = DimensionsUsed(m_nShape);
    for (int i = 0; i < 5; ++i)
        if (CWnd* field = GetDlgItem(kSectDimensionControls[i]))
            field->EnableWindow(i < used);
    for (UINT id : kSectPropertyControls)
        if (CWnd* field = GetDlgItem(id))
            field->EnableWindow(m_nShape == kShapeDirect);
}

void CSectDlg::OnShapeChange()
{
    auto* combo = GetDlgItemAs<CComboBox>(IDC_SECT_SHAPE);
    if (!combo)
        return;
    const int shape = combo->GetCurSel();
    if (shape < 0)
        return;
    if (!IsHPair(m_nShape, shape)) {
        // Another shape is no standard shape; typed text goes back to the
        // values held.
        m_strDesignation.Empty();
        m_nCatalogue = -1;
        UpdateData(FALSE);
    }
    m_nShape = shape;
    combo->SetCurSel(shape);
    EnableFields();
}

void CSectDlg::OnCatalogue()
{
    CSectDlg2 picker(this);
    picker.m_bTurned = m_bTurned;
    picker.m_nCatalogue = m_nCatalogue;
    if (picker.DoModal() != IDOK)
        return;
    // What the picker does not fill keeps what was typed.
    UpdateData(TRUE);
    const double* f = picker.m_dBlock;
    const int turned = picker.m_bTurned ? 1 : 0;
    m_nShape = static_cast<int>(std::trunc(f[1]));
    if (turned && m_nShape == kShapeH)
        m_nShape = kShapeHWeak;
    for (int i = 0; i < 5; ++i)
        m_dDim[i] = f[2 + i];
    for (int i = 0; i < 12; ++i) {
        const int field = kPropertyFields[turned][i];
        m_dProp[i] = field < 0 ? 0.0 : f[field];
    }
    m_strDesignation = picker.m_strDesignation;
    m_nCatalogue = picker.m_nCatalogue;
    m_bTurned = turned;
    UpdateData(FALSE);
    EnableFields();
}

// ---- the record's edit ----

bool EditSectValues(CZUV3Doc& doc, CSect& sect, const std::function<DocumentEdit&()>& editAfterOK, CWnd* parent)
{
    CSectDlg dlg(parent);
    dlg.FromSect(doc, sect);
    const int shapeBefore = sect.m_byShapeCode;
    if (dlg.DoModal() != IDOK)
        return false;
    DocumentEdit& edit = editAfterOK();
    dlg.m_nMaterial = ChosenMaterial(doc, edit, dlg.m_nMaterial, sect.m_nMaterial, parent);
    dlg.ToSect(sect);
    sect.UpdateProperties(doc);
    if (sect.m_byShapeCode != shapeBefore)
        sect.m_strDesignText.Empty();
    return true;
}

BOOL EditSect(CZUV3Doc& doc, int index, CWnd* parent)
{
    const CSect* sect = index >= 0 ? doc.PeekRecord<CSect>(index) : nullptr;
    if (!sect)
        return FALSE;
    CSect changed(*sect);
    std::optional<DocumentEdit> edit;
    const auto open = [&]() -> DocumentEdit& {
        edit.emplace(doc, EditResults::Discarded);
        return *edit;
    };
    if (!EditSectValues(doc, changed, open, parent))
        return FALSE;
    CSect* target = edit->Modify<CSect>(index);
    *target = changed;
    target->RefreshDesignText(doc);
    return CommitRecordEdit(doc, *edit, CZUV3Doc::kGridSections, 0);
}

int AddNewSect(CZUV3Doc& doc, DocumentEdit& edit, CWnd* parent)
{
    CSect sect;
    if (!EditSectValues(
            doc, sect, [&]() -> DocumentEdit& { return edit; }, parent))
        return -1;
    if (!edit.Add<CSect>(sect))
        return -1;
    return doc.GetRecordCount<CSect>() - 1;
}
