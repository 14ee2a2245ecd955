/*
 * Edits a section's design text in the "検定断面" dialog, one column for each of the i end, centre and
 * j end. The text has fixed columns: each position is a block of kBlock characters, followed by
 * the cover. Load parses the text into the members and Compose writes them back through
 * CSectBase::FormatDesignText. RegisterSectionDlg must run before any dialog is built, because the
 * constructor, the data exchange and the handlers all read the registered ids. The restore and
 * default buttons reload either the opened text or the default text, and the JIS buttons fill one
 * position's steel shape from the catalogue.
 */
#include "zuv_ui/SectionDlg.h"

#include "framework/base/TextUtil.h"
#include "framework/ui/Resources.h"
#include "zuv_ui/CataloguePicker.h"
#include "zuv_ui/TemplateControls.h"
#include "zuv_ui/TextLengthCheck.h"

#include <algorithm>
#include <iterator>

using namespace zuvui;

namespace {
// Upper bound for the typed width and depth of each position.
constexpr double kOutlineLimit = 99999; // mm
// Upper bound for both haunch lengths.
constexpr double kHaunchLimit = 9999.9; // cm
// Most characters a top or bottom bar row may hold, equal to the 13-column fields Load reads at
// block offsets 65 and 79.
constexpr int kBarsLength = 13;
// Matches the 12-column stirrup field Load reads at block offset 100.
constexpr int kStirrupLength = 12;
// Position k starts at k * kBlock in the text, and the cover follows the three blocks at 3 *
// kBlock.
constexpr int kBlock = CSectBase::kDesignBlockLength;
// SetRowLabels picks words 0 to 5 from this list, and an index beyond the list gives an empty
// label.
constexpr unsigned kRowLabelList = 2577; // "ｂ,Ｄ,全鉄筋," the two bar rows of a column ",帯　筋"
// Choices for the bar grade, but the combo is a drop-down, so a grade that is not listed can still
// be typed.
const wchar_t* const kGrades[3] = {L"SD295", L"SD345", L"SD390"};
// The dialog's own row labels.
const wchar_t* const kFormLabels[5] = {L"ｂ", L"Ｄ", L"上端筋", L"下端筋", L"あばら筋"};

// Holds the ids that RegisterSectionDlg stored; until then every id is zero.
SectionDlgIds& SectionIds()
{
    static SectionDlgIds ids;
    return ids;
}

// The characters at pos (count of them, fewer where the text ends), trimmed.
CString DesignTextAt(const CString& text, int pos, int count)
{
    // A start past the end of the text gives an empty part.
    CString part = text.Mid(pos, count);
    part.Trim();
    return part;
}
double DesignNumberAt(const CString& text, int pos, int count) { return ToDouble(DesignTextAt(text, pos, count)); }

// Positions run 0 to 2, so only the centre, 1, is not an end.
bool IsEndPosition(int position) { return position != 1; }
// Whether a position's fields apply to the member kind: a brace has no end
// positions, a column no centre.
bool PositionApplies(int memberKind, int position)
{
    // For example, a brace leaves only position 1 applying, and a column leaves only positions 0
    // and 2.
    return IsEndPosition(position) ? memberKind != CSectBase::kBrace : memberKind != CSectBase::kColumn;
}
} // namespace

namespace zuvui {

// The array members are filled in the body, since arrays cannot be copied through the initializer
// list.
SectionDlgIds::SectionDlgIds(UINT templateId, const UINT (&shapes)[3], const UINT (&pick)[3], const UINT (&widths)[3],
                             const UINT (&depths)[3], const UINT (&topBars)[3], const UINT (&bottomBars)[3],
                             const UINT (&stirrups)[3], const UINT (&rowLabels)[5], UINT grade, UINT haunchI,
                             UINT haunchJ, UINT cover, UINT restore, UINT defaultText, int shapeLength,
                             double coverLimit)
    : templateId(templateId), grade(grade), haunchI(haunchI), haunchJ(haunchJ), cover(cover), restore(restore),
      defaultText(defaultText), shapeLength(shapeLength), coverLimit(coverLimit)
{
    for (int k = 0; k < 3; ++k) {
        this->shapes[k] = shapes[k];
        this->pick[k] = pick[k];
        this->widths[k] = widths[k];
        this->depths[k] = depths[k];
        this->topBars[k] = topBars[k];
        this->bottomBars[k] = bottomBars[k];
        this->stirrups[k] = stirrups[k];
    }
    std::copy(std::begin(rowLabels), std::end(rowLabels), this->rowLabels);
}

void RegisterSectionDlg(const SectionDlgIds& ids)
{
    // The ids are stored before the template is built, so the dialog later reads the same numbers
    // as its controls.
    SectionIds() = ids;
    using CK = ControlKind;
    using tmpl::FieldLabel;
    const auto field = [](UINT id, int x, int y, int cx = 56) { return tmpl::Field(id, x, y, cx); };
    std::vector<ControlTemplate> c;
    static const wchar_t* const positions[3] = {L"i 端", L"中央", L"j 端"};
    for (int k = 0; k < 3; ++k)
        c.push_back(Control(CK::Static, 0xFFFF, positions[k], 62 + k * 96, 4, 90, 10, SS_CENTER));
    c.push_back(Control(CK::GroupBox, 0xFFFF, L"鉄骨形状", 8, 14, 344, 30));
    for (int k = 0; k < 3; ++k) {
        // The shape field is 70 wide, so the JIS button at 134 + k * 96 sits just to its right.
        c.push_back(field(ids.shapes[k], 62 + k * 96, 26, 70));
        c.push_back(Control(CK::PushButton, ids.pick[k], L"JIS", 134 + k * 96, 25, 20, 14, WS_TABSTOP));
    }
    c.push_back(Control(CK::GroupBox, 0xFFFF, L"ＲＣ形状(mm , 4-D25/2-D22  2-D10-200 22-D10-200)", 8, 48, 344, 96));
    // Row r of this table uses label kFormLabels[r] at y = 60 + r * 16; for example, the stirrups
    // row, r = 4, sits at y = 124.
    const UINT* rowControls[5] = {ids.widths, ids.depths, ids.topBars, ids.bottomBars, ids.stirrups};
    for (int r = 0; r < 5; ++r) {
        const int y = 60 + r * 16;
        c.push_back(FieldLabel(kFormLabels[r], 14, y, 46, ids.rowLabels[r]));
        for (int k = 0; k < 3; ++k)
            c.push_back(field(rowControls[r][k], 62 + k * 96, y, 90));
    }
    c.push_back(FieldLabel(L"主　筋", 14, 148, 46));
    c.push_back(Control(CK::ComboBox, ids.grade, L"", 62, 148, 70, 80, CBS_DROPDOWN | WS_TABSTOP));
    c.push_back(Control(CK::GroupBox, 0xFFFF, L"ハンチ長さ：フェイス位置からの距離(cm)", 8, 166, 250, 30));
    c.push_back(FieldLabel(L"ハンチ", 14, 178, 46));
    c.push_back(field(ids.haunchI, 62, 178, 70));
    // The j-end haunch sits at x 158, under the centre column.
    c.push_back(field(ids.haunchJ, 158, 178, 70));
    c.push_back(Control(CK::GroupBox, 0xFFFF, L"かぶり厚さ(cm)", 264, 166, 88, 30));
    c.push_back(field(ids.cover, 272, 178, 60));
    c.push_back(Control(CK::PushButton, ids.restore, L"元に戻す", 8, 204, 56, 14, WS_TABSTOP));
    c.push_back(Control(CK::PushButton, ids.defaultText, L"デフォルト", 68, 204, 56, 14, WS_TABSTOP));
    c.push_back(tmpl::Ok(190, 204));
    c.push_back(tmpl::Cancel(246, 204));
    c.push_back(tmpl::Help(302, 204));
    RegisterDialogTemplate(tmpl::Page(ids.templateId, L"検定断面", CSize(360, 224), std::move(c)));
}

} // namespace zuvui

// Reads the registered template id, so registration has to come first.
CSectionDlg::CSectionDlg(CWnd* parent) : CDialog(SectionIds().templateId, parent) {}

void CSectionDlg::Load(const CString& text)
{
    const bool steel = m_nMaterialKind == CMate::kSteel;
    const bool concrete = m_nMaterialKind == CMate::kRC;
    for (int k = 0; k < 3; ++k) {
        // For example, position 2 reads its shape from columns 2 * kBlock to 2 * kBlock + 25, its
        // catalogue number from the 5 columns at +27 and its steel grade from the 7 columns at
        // +33.
        const int p = k * kBlock;
        // Steel reads no concrete values and concrete no steel ones; a
        // composite or another material keeps both, so that OK writes back
        // what it was given.
        m_strShape[k] = concrete ? CString() : DesignTextAt(text, p + 0, 26);
        m_nNumber[k] = concrete ? 0 : static_cast<int>(DesignNumberAt(text, p + 27, 5));
        m_strSteelGrade[k] = concrete ? CString() : DesignTextAt(text, p + 33, 7);
        m_dWidth[k] = steel ? 0.0 : DesignNumberAt(text, p + 48, 5);
        m_dDepth[k] = steel ? 0.0 : DesignNumberAt(text, p + 54, 5);
        m_strTop[k] = steel ? CString() : DesignTextAt(text, p + 65, 13);
        m_strBottom[k] = steel ? CString() : DesignTextAt(text, p + 79, 13);
        m_strStirrup[k] = steel ? CString() : DesignTextAt(text, p + 100, 12);
    }
    // The i-end haunch is read from the first block and the j-end haunch from the third; Compose
    // writes 0 for the centre block.
    m_dHaunch[0] = DesignNumberAt(text, 41, 6);
    m_dHaunch[1] = DesignNumberAt(text, 2 * kBlock + 41, 6);
    // The concrete, bar and shear grades are read only from the first block, while Compose copies
    // each of them into all three blocks.
    m_strConcrete = steel ? CString() : DesignTextAt(text, 60, 4);
    m_strBarGrade = steel ? CString() : DesignTextAt(text, 93, 6);
    m_strShearGrade = steel ? CString() : DesignTextAt(text, 113, 6);
    m_dCover = steel ? 0.0 : DesignNumberAt(text, 3 * kBlock, 4);
}

CString CSectionDlg::Compose() const
{
    // m_nNumber is not exchanged with any control, so it comes back as Load or OnPick left it.
    DesignTextBlock blocks[3];
    for (int k = 0; k < 3; ++k) {
        DesignTextBlock& b = blocks[k];
        b.shape = m_strShape[k];
        b.number = m_nNumber[k];
        b.grade = m_strSteelGrade[k];
        // The i-end haunch goes into block 0, the j-end haunch into block 2, and the centre gets
        // 0.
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
        map.On(SectionIds().pick[k], [this, k] { OnPick(k); });
    // Both reloads replace whatever was typed without validating it.
    map.On(SectionIds().restore, [this] { Reload(m_strOpened); });
    map.On(SectionIds().defaultText, [this] { Reload(m_strDefault); });
}

void CSectionDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    for (int k = 0; k < 3; ++k) {
        DDX_Text(pDX, SectionIds().shapes[k], m_strShape[k]);
        // A shapeLength of zero or less registers no length check for the shape text.
        if (SectionIds().shapeLength > 0)
            DDV_TextLength(pDX, m_strShape[k], SectionIds().shapeLength);
        DDX_Text(pDX, SectionIds().widths[k], m_dWidth[k]);
        DDV_MinMaxDouble(pDX, m_dWidth[k], 0, kOutlineLimit);
        DDX_Text(pDX, SectionIds().depths[k], m_dDepth[k]);
        DDV_MinMaxDouble(pDX, m_dDepth[k], 0, kOutlineLimit);
        DDX_Text(pDX, SectionIds().topBars[k], m_strTop[k]);
        DDV_TextLength(pDX, m_strTop[k], kBarsLength);
        DDX_Text(pDX, SectionIds().bottomBars[k], m_strBottom[k]);
        DDV_TextLength(pDX, m_strBottom[k], kBarsLength);
        DDX_Text(pDX, SectionIds().stirrups[k], m_strStirrup[k]);
        DDV_TextLength(pDX, m_strStirrup[k], kStirrupLength);
    }
    // Takes the combo's edit text, so a typed grade that is not in the list is kept.
    DDX_CBString(pDX, SectionIds().grade, m_strBarGrade);
    DDX_Text(pDX, SectionIds().haunchI, m_dHaunch[0]);
    DDV_MinMaxDouble(pDX, m_dHaunch[0], 0, kHaunchLimit);
    DDX_Text(pDX, SectionIds().haunchJ, m_dHaunch[1]);
    DDV_MinMaxDouble(pDX, m_dHaunch[1], 0, kHaunchLimit);
    DDX_Text(pDX, SectionIds().cover, m_dCover);
    // The cover limit comes from the registered ids and is not fixed here.
    DDV_MinMaxDouble(pDX, m_dCover, 0, SectionIds().coverLimit);
}

BOOL CSectionDlg::OnInitDialog()
{
    // The combo is filled before the base initialisation, which exchanges the data.
    if (auto* combo = GetDlgItemAs<CComboBox>(SectionIds().grade))
        for (const wchar_t* grade : kGrades)
            combo->AddString(grade);
    SetRowLabels();
    // Load fills the members from the opened text before the base initialisation runs.
    Load(m_strOpened);
    const BOOL focus = CDialog::OnInitDialog();
    // Enabling runs after the base initialisation, and the base's focus result is passed on
    // unchanged.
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
    // A circle or a pipe has no separate width and no bottom bars, so those rows lose their
    // labels.
    const bool circular = m_nShape == kShapeCircle || m_nShape == kShapePipe;
    // For example, a circular column blanks rows 0 and 3, labels D with word 1, the top bars with
    // word 2 and the stirrups with word 5.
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
        SetDlgItemText(SectionIds().rowLabels[i], labels[i]);
}

void CSectionDlg::EnableFields()
{
    const auto enable = [this](UINT id, bool on) {
        if (CWnd* c = GetDlgItem(id))
            c->EnableWindow(on);
    };
    const bool circular = m_nShape == kShapeCircle || m_nShape == kShapePipe;
    // SRC shows both the steel fields and the concrete fields; a material kind other than steel,
    // RC or SRC shows neither.
    const bool steelShown = m_nMaterialKind == CMate::kSteel || m_nMaterialKind == CMate::kSRC;
    const bool concreteShown = m_nMaterialKind == CMate::kRC || m_nMaterialKind == CMate::kSRC;
    for (int k = 0; k < 3; ++k) {
        const bool applies = PositionApplies(m_nMemberKind, k);
        enable(SectionIds().shapes[k], steelShown && applies);
        enable(SectionIds().pick[k], steelShown && applies);
        enable(SectionIds().widths[k], concreteShown && applies && !circular);
        enable(SectionIds().bottomBars[k], concreteShown && applies && !circular);
        enable(SectionIds().depths[k], concreteShown && applies);
        enable(SectionIds().topBars[k], concreteShown && applies);
        enable(SectionIds().stirrups[k], concreteShown && applies);
    }
    enable(SectionIds().grade, concreteShown);
    enable(SectionIds().cover, concreteShown);
    // Haunches depend only on the member kind being a beam, whatever the material.
    enable(SectionIds().haunchI, m_nMemberKind == CSectBase::kBeam);
    enable(SectionIds().haunchJ, m_nMemberKind == CSectBase::kBeam);
}

void CSectionDlg::Reload(const CString& text)
{
    Load(text);
    UpdateData(FALSE);
}

void CSectionDlg::OnPick(int position)
{
    // Reading the controls first keeps the other typed values through the refresh below; if
    // validation fails, no picker opens.
    if (!UpdateData(TRUE))
        return;
    const CString& shape = m_strShape[position];
    CSectDlg2 picker(this);
    // The picker starts on the weak axis when the shape text holds the weak-axis word or "Hy-".
    picker.m_bTurned = shape.Find(LoadResString(kWeakAxisWord)) >= 0 || shape.Find(L"Hy-") >= 0 ? 1 : 0;
    picker.m_nCatalogue = m_nNumber[position];
    if (picker.DoModal() != IDOK)
        return;
    // The number and designation change only on OK; the shape text becomes the catalogue's
    // designation.
    m_nNumber[position] = picker.m_nCatalogue;
    m_strShape[position] = picker.m_strDesignation;
    UpdateData(FALSE);
}
