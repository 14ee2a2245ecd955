#include "zuv3/ui/SectionDlg.h"

#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "zuv3/document/DocumentEdit.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/model/Sect.h"
#include "zuv_common/document/RecordEdit.h"
#include "zuv3/ui/SectDlg.h"
#include "zuv_ui/TextLengthCheck.h"
#include "zuv3/ui/UiIds.h"
#include "zuv_common/records/Mate.h"

using namespace zuv3ui;

namespace {
constexpr double kOutlineLimit = 99999; // mm
constexpr double kHaunchLimit = 9999.9; // cm
constexpr double kCoverLimit = 999.9;   // cm
constexpr int kBarsLength = 13;
constexpr int kStirrupLength = 12;
constexpr int kBlock = CSectBase::kDesignBlockLength;
constexpr unsigned kRowLabelList = 2577; // "ｂ,Ｄ,全鉄筋,X-軸筋,Y-軸筋,帯　筋"
constexpr unsigned kNoMaterial = 3001;   // "材料が定義されていません..."
const wchar_t* const kGrades[3] = {L"SD295", L"SD345", L"SD390"};
// The dialog's own row labels.
const wchar_t* const kFormLabels[5] = {L"ｂ", L"Ｄ", L"上端筋", L"下端筋", L"あばら筋"};

// The characters at pos (count of them, fewer where the text ends), trimmed.
CString TextAt(const CString& text, int pos, int count)
{
    CString part = text.Mid(pos, count);
    part.Trim();
    return part;
}
double NumberAt(const CString& text, int pos, int count) { return ToDouble(TextAt(text, pos, count)); }

bool IsEndPosition(int position) { return position != 1; }
// Whether a position's fields apply to the member kind: a brace has no end
// positions, a column no centre.
bool PositionApplies(int memberKind, int position)
{
    return IsEndPosition(position) ? memberKind != CSectBase::kBrace : memberKind != CSectBase::kColumn;
}
} // namespace

CSectionDlg::CSectionDlg(CWnd* parent) : CDialog(IDD_SECTION, parent) {}

void CSectionDlg::Load(const CString& text)
{
    const bool steel = m_nMaterialKind == CMate::kSteel;
    const bool concrete = m_nMaterialKind == CMate::kRC;
    for (int k = 0; k < 3; ++k) {
        const int p = k * kBlock;
        // Steel reads no concrete values and concrete no steel ones; a
        // composite or another material keeps both, so that OK writes back
        // what it was given.
        m_strShape[k] = concrete ? CString() : TextAt(text, p + 0, 26);
        m_nNumber[k] = concrete ? 0 : static_cast<int>(NumberAt(text, p + 27, 5));
        m_strSteelGrade[k] = concrete ? CString() : TextAt(text, p + 33, 7);
        m_dWidth[k] = steel ? 0.0 : NumberAt(text, p + 48, 5);
        m_dDepth[k] = steel ? 0.0 : NumberAt(text, p + 54, 5);
        m_strTop[k] = steel ? CString() : TextAt(text, p + 65, 13);
        m_strBottom[k] = steel ? CString() : TextAt(text, p + 79, 13);
        m_strStirrup[k] = steel ? CString() : TextAt(text, p + 100, 12);
    }
    m_dHaunch[0] = NumberAt(text, 41, 6);
    m_dHaunch[1] = NumberAt(text, 2 * kBlock + 41, 6);
    m_strConcrete = steel ? CString() : TextAt(text, 60, 4);
    m_strBarGrade = steel ? CString() : TextAt(text, 93, 6);
    m_strShearGrade = steel ? CString() : TextAt(text, 113, 6);
    m_dCover = steel ? 0.0 : NumberAt(text, 3 * kBlock, 4);
}

CString CSectionDlg::Compose() const
{
    DesignTextBlock blocks[3];
    for (int k = 0; k < 3; ++k) {
        DesignTextBlock& b = blocks[k];
        b.shape = m_strShape[k];
        b.number = m_nNumber[k];
        b.grade = m_strSteelGrade[k];
        b.haunch = k == 0 ? m_dHaunch[0] : k == 2 ? m_dHaunch[1] : 0.0;
        b.b = m_dWidth[k];
        b.D = m_dDepth[k];
        b.concrete = m_strConcrete;
        b.bars1 = m_strTop[k];
        b.bars2 = m_strBottom[k];
        b.barGrade = m_strBarGrade;
        b.shear = m_strStirrup[k];
        b.shearGrade = m_strShearGrade;
    }
    return CSectBase::FormatDesignText(blocks, m_dCover);
}

void CSectionDlg::DeclareCommands(CommandMap& map)
{
    CDialog::DeclareCommands(map);
    for (int k = 0; k < 3; ++k)
        map.On(kSectionPickButtons[k], [this, k] { OnPick(k); });
    map.On(IDC_SECTION_RESTORE, [this] { Reload(m_strOpened); });
    map.On(IDC_SECTION_DEFAULT, [this] { Reload(m_strDefault); });
}

void CSectionDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    for (int k = 0; k < 3; ++k) {
        DDX_Text(pDX, kSectionShapeControls[k], m_strShape[k]);
        DDX_Text(pDX, kSectionWidthControls[k], m_dWidth[k]);
        DDV_MinMaxDouble(pDX, m_dWidth[k], 0, kOutlineLimit);
        DDX_Text(pDX, kSectionDepthControls[k], m_dDepth[k]);
        DDV_MinMaxDouble(pDX, m_dDepth[k], 0, kOutlineLimit);
        DDX_Text(pDX, kSectionTopBarControls[k], m_strTop[k]);
        DDV_TextLength(pDX, m_strTop[k], kBarsLength);
        DDX_Text(pDX, kSectionBottomBarControls[k], m_strBottom[k]);
        DDV_TextLength(pDX, m_strBottom[k], kBarsLength);
        DDX_Text(pDX, kSectionStirrupControls[k], m_strStirrup[k]);
        DDV_TextLength(pDX, m_strStirrup[k], kStirrupLength);
    }
    DDX_CBString(pDX, IDC_SECTION_GRADE, m_strBarGrade);
    DDX_Text(pDX, IDC_SECTION_HAUNCH_I, m_dHaunch[0]);
    DDV_MinMaxDouble(pDX, m_dHaunch[0], 0, kHaunchLimit);
    DDX_Text(pDX, IDC_SECTION_HAUNCH_J, m_dHaunch[1]);
    DDV_MinMaxDouble(pDX, m_dHaunch[1], 0, kHaunchLimit);
    DDX_Text(pDX, IDC_SECTION_COVER, m_dCover);
    DDV_MinMaxDouble(pDX, m_dCover, 0, kCoverLimit);
}

BOOL CSectionDlg::OnInitDialog()
{
    if (auto* combo = GetDlgItemAs<CComboBox>(IDC_SECTION_GRADE))
        for (const wchar_t* grade : kGrades)
            combo->AddString(grade);
    SetRowLabels();
    Load(m_strOpened);
    const BOOL focus = CDialog::OnInitDialog();
    EnableFields();
    return focus;
}

void CSectionDlg::SetRowLabels()
{
    ChoiceList words;
    LoadResStringList(kRowLabelList, words);
    const auto word = [&words](int i) { return i < words.GetCount() ? words[i] : CString(); };
    CString labels[5];
    for (int i = 0; i < 5; ++i)
        labels[i] = kFormLabels[i];
    const bool circular = m_nShape == kShapeCircle || m_nShape == kShapePipe;
    if (m_nMemberKind == CSectBase::kColumn && circular) {
        labels[0] = labels[3] = CString();
        labels[1] = word(1);
        labels[2] = word(2);
        labels[4] = word(5);
    } else if (m_nMemberKind == CSectBase::kColumn) {
        labels[0] = word(0);
        labels[1] = word(1);
        labels[2] = word(3);
        labels[3] = word(4);
        labels[4] = word(5);
    } else if (circular) {
        labels[0] = labels[3] = CString();
        labels[1] = word(1);
        labels[2] = word(2);
    }
    for (int i = 0; i < 5; ++i)
        SetDlgItemText(kSectionRowLabels[i], labels[i]);
}

void CSectionDlg::EnableFields()
{
    const auto enable = [this](UINT id, bool on) {
        if (CWnd* c = GetDlgItem(id))
            c->EnableWindow(on);
    };
    const bool circular = m_nShape == kShapeCircle || m_nShape == kShapePipe;
    const bool steelShown = m_nMaterialKind == CMate::kSteel || m_nMaterialKind == CMate::kSRC;
    const bool concreteShown = m_nMaterialKind == CMate::kRC || m_nMaterialKind == CMate::kSRC;
    for (int k = 0; k < 3; ++k) {
        const bool applies = PositionApplies(m_nMemberKind, k);
        enable(kSectionShapeControls[k], steelShown && applies);
        enable(kSectionPickButtons[k], steelShown && applies);
        enable(kSectionWidthControls[k], concreteShown && applies && !circular);
        enable(kSectionBottomBarControls[k], concreteShown && applies && !circular);
        enable(kSectionDepthControls[k], concreteShown && applies);
        enable(kSectionTopBarControls[k], concreteShown && applies);
        enable(kSectionStirrupControls[k], concreteShown && applies);
    }
    enable(IDC_SECTION_GRADE, concreteShown);
    enable(IDC_SECTION_COVER, concreteShown);
    enable(IDC_SECTION_HAUNCH_I, m_nMemberKind == CSectBase::kBeam);
    enable(IDC_SECTION_HAUNCH_J, m_nMemberKind == CSectBase::kBeam);
}

void CSectionDlg::Reload(const CString& text)
{
    Load(text);
    UpdateData(FALSE);
}

void CSectionDlg::OnPick(int position)
{
    if (!UpdateData(TRUE))
        return;
    const CString& shape = m_strShape[position];
    CSectDlg2 picker(this);
    picker.m_bTurned = shape.Find(LoadResString(kWeakAxisWord)) >= 0 || shape.Find(L"Hy-") >= 0 ? 1 : 0;
    picker.m_nCatalogue = m_nNumber[position];
    if (picker.DoModal() != IDOK)
        return;
    m_nNumber[position] = picker.m_nCatalogue;
    m_strShape[position] = picker.m_strDesignation;
    UpdateData(FALSE);
}

BOOL EditSectDesignText(CZUV3Doc& doc, int index, CWnd* parent)
{
    const CSect* sect = index >= 0 ? doc.PeekRecord<CSect>(index) : nullptr;
    if (!sect)
        return FALSE;
    const CMate* mate = sect->GetMaterial(doc);
    if (!mate) {
        AfxMessageBox(kNoMaterial, MB_OK);
        return FALSE;
    }
    // The text is built on a copy: opening the dialog changes nothing.
    CSect probe(*sect);
    CSectionDlg dlg(parent);
    dlg.m_nMemberKind = sect->m_byMemberKind;
    dlg.m_nShape = sect->m_byShapeCode;
    dlg.m_nMaterialKind = mate->m_byMaterialKind;
    dlg.m_strOpened = sect->m_strDesignText.IsEmpty() ? probe.GetDesignText(doc) : sect->m_strDesignText;
    dlg.m_strDefault = sect->BuildDesignText(doc);
    if (dlg.DoModal() != IDOK)
        return FALSE;
    return StoreRecordEdit<CSect>(
        doc, index, CZUV3Doc::kGridSectionDesign, kRefreshDesignViews,
        [&](CSect& r, DocumentEdit&) { r.m_strDesignText = dlg.Compose().Left(CSectBase::kDesignTextLength); },
        EditResults::Kept);
}
