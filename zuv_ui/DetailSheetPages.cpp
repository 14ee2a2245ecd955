/*
 * Implements the shared pages of the display settings sheets and the sheet that holds them. Each
 * page maps its check boxes to bits of one int32 flag word through FromWord and ToWord, and adds
 * its own numeric fields. DoDataExchange moves the members to and from the controls.
 * CDetailSheetBase builds six pages from the program's id sets. It fills them with FromSettings
 * before it runs and reads them back with ToSettings after OK, writing through
 * DetailSheetSettings' pointers into the program's arrays.
 */
#include "zuv_ui/DetailSheetPages.h"

#include "framework/base/TextUtil.h"
#include "framework/ui/Controls.h"
#include "zuv_ui/TemplateControls.h"

#include <climits>
#include <cmath>
#include <cstdlib>

namespace detailsheetkit {

DialogTemplate SheetPage(UINT id, const wchar_t* caption, CSize size, std::vector<ControlTemplate> controls)
{
    DialogTemplate t = tmpl::Page(id, caption, size, std::move(controls));
    // Overrides the page font size with the sheet's point size.
    t.fontPoints = kSheetFontPoints;
    return t;
}

// INT_MIN has no positive int counterpart, so it maps to INT_MAX; -5 gives 5.
int AbsoluteInt(int v) { return v == INT_MIN ? INT_MAX : std::abs(v); }
int NegatedInt(int v) { return v == INT_MIN ? INT_MAX : -v; }

int DecimalsOf(const CString& digits, int i)
{
    // Past the end of the string the character code is taken as 0. Example: "3" has code 51,
    // giving 3.
    const int c = i < digits.GetLength() ? static_cast<int>(digits[i]) : 0;
    return (c & 0x7F) - '0';
}

CString DecimalsString(int disp, int stress, int reaction)
{
    // Example: 3, 2, 1 give "321222222".
    return CString::Formatted(L"%i%i%i%i%i%i%i%i%i", disp, stress, reaction, 2, 2, 2, 2, 2, 2);
}

void FillDecimalsCombo(CDialog& page, UINT id)
{
    // Entry d holds the text of d, so the list index exchanged by DDX_CBIndex is the number of
    // decimals itself.
    if (auto* combo = page.GetDlgItemAs<CComboBox>(id))
        for (int d = 0; d <= 9; ++d)
            combo->AddString(CString::Formatted(L"%i", d));
}

} // namespace detailsheetkit

using namespace detailsheetkit;

CDetailPage::CDetailPage(UINT templateId, std::vector<BitBox> boxes)
    : CPropertyPage(templateId), m_checks(boxes.size(), 0), m_boxes(std::move(boxes))
{}

void CDetailPage::FromWord(int32_t word)
{
    // Example: a box on bit 4 with the word 0x12 (binary 10010) is checked.
    for (size_t i = 0; i < m_boxes.size(); ++i)
        m_checks[i] = (word >> m_boxes[i].bit) & 1;
}

int32_t CDetailPage::ToWord(int32_t word) const
{
    // Only bit 0 of the incoming word survives. Example: word 0x13 with the bit-4 box unchecked
    // gives 1.
    int32_t result = word & 1;
    for (size_t i = 0; i < m_boxes.size(); ++i)
        if (m_checks[i])
            result |= int32_t{1} << m_boxes[i].bit;
    return result;
}

void CDetailPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    for (size_t i = 0; i < m_boxes.size(); ++i)
        DDX_Check(pDX, m_boxes[i].id, m_checks[i]);
}

void CDetailPage::DeclareCommands(CommandMap& map)
{
    CPropertyPage::DeclareCommands(map);
    map.On(IDC_SHOW_ALL, [this] { CheckAllBoxes(); });
    map.On(IDC_INVERT, [this] { InvertBoxes(); });
}

void CDetailPage::CheckAllBoxes()
{
    // Sets the controls only; m_checks follows at the next saving exchange.
    for (const BitBox& b : m_boxes)
        if (auto* box = GetDlgItemAs<CButton>(b.id))
            box->SetCheck(1);
}

void CDetailPage::InvertBoxes()
{
    for (const BitBox& b : m_boxes)
        if (auto* box = GetDlgItemAs<CButton>(b.id))
            box->SetCheck(box->GetCheck() ? 0 : 1);
}

void CDetailPage::MinimumRows(std::vector<ControlTemplate>& c, const std::vector<BitBox>& boxes,
                              const wchar_t* const* texts, const UINT* minimumIds, int y)
{
    // The label sits 12 units above the first row, over the field column at x 130.
    c.push_back(tmpl::Label(L"表示する最小値", 130, y - 12, 80));
    for (size_t i = 0; i < boxes.size(); ++i) {
        // Rows are 16 units apart: y 40 gives rows at 40, 56 and 72. Each field sits one unit
        // above its check. texts and minimumIds need an entry per box.
        const int row = y + static_cast<int>(i) * 16;
        c.push_back(tmpl::Check(boxes[i].id, texts[i], 8, row, 110));
        c.push_back(tmpl::Field(minimumIds[i], 130, row - 1, 60));
    }
}

CDetailFramePage::CDetailFramePage(UINT templateId, std::vector<BitBox> boxes, std::vector<UINT> offsetIds,
                                   std::vector<UINT> spinIds)
    : CDetailPage(templateId, std::move(boxes)), m_nDimOffset(offsetIds.size(), 0), m_offsetIds(std::move(offsetIds)),
      m_spinIds(std::move(spinIds))
{}

void CDetailFramePage::FromSettings(int32_t word, const int32_t* offsets)
{
    FromWord(word);
    // offsets must hold as many entries as the page has offset fields.
    for (size_t i = 0; i < m_nDimOffset.size(); ++i)
        m_nDimOffset[i] = offsets[i];
}

int32_t CDetailFramePage::ToSettings(int32_t word, int32_t* offsets) const
{
    for (size_t i = 0; i < m_nDimOffset.size(); ++i)
        offsets[i] = m_nDimOffset[i];
    return ToWord(word);
}

BOOL CDetailFramePage::OnInitDialog()
{
    for (UINT spin : m_spinIds)
        tmpl::SetSpinRange(*this, spin, 30, 600);
    return CDetailPage::OnInitDialog();
}

void CDetailFramePage::DoDataExchange(CDataExchange* pDX)
{
    CDetailPage::DoDataExchange(pDX);
    for (size_t i = 0; i < m_offsetIds.size(); ++i) {
        DDX_Text(pDX, m_offsetIds[i], m_nDimOffset[i]);
        // On save, a value outside 30 to 600 fails validation.
        DDV_MinMaxInt(pDX, m_nDimOffset[i], 30, 600);
    }
}

CDetailLoadPage::CDetailLoadPage(UINT templateId, std::vector<BitBox> boxes, std::vector<UINT> scaleIds)
    : CDetailPage(templateId, std::move(boxes)), m_scaleIds(std::move(scaleIds))
{}

void CDetailLoadPage::FromSettings(int32_t word, const int32_t* scales)
{
    FromWord(word);
    // Exactly four lengths are read, however many scale ids the page has.
    for (int i = 0; i < 4; ++i)
        m_nScale[i] = scales[i];
}

int32_t CDetailLoadPage::ToSettings(int32_t word, int32_t* scales) const
{
    for (int i = 0; i < 4; ++i)
        scales[i] = AbsoluteInt(m_nScale[i]);
    return ToWord(word);
}

void CDetailLoadPage::DoDataExchange(CDataExchange* pDX)
{
    CDetailPage::DoDataExchange(pDX);
    // At most four fields are exchanged; extra ids are ignored.
    for (size_t i = 0; i < m_scaleIds.size() && i < 4; ++i)
        DDX_Text(pDX, m_scaleIds[i], m_nScale[i]);
}

CDetailResultPage::CDetailResultPage(UINT templateId, std::vector<BitBox> boxes, Fields fields)
    : CDetailPage(templateId, std::move(boxes)), m_dMinimum(fields.minimumIds.size(), 0.0), m_fields(std::move(fields))
{}

void CDetailResultPage::FromSettings(int32_t word, const double* minima, const CString& digits, int digitIndex,
                                     int typeBit)
{
    FromWord(word);
    for (size_t i = 0; i < m_dMinimum.size(); ++i)
        m_dMinimum[i] = minima[i];
    // Displacements read character 0, stresses 1 and reactions 2 of the digit string.
    m_nDecimals = DecimalsOf(digits, digitIndex);
    // The type is read from bit typeBit whether or not the page has the radios.
    m_nType = (word >> typeBit) & 1;
}

int32_t CDetailResultPage::ToSettings(int32_t word, double* minima, int typeBit) const
{
    for (size_t i = 0; i < m_dMinimum.size(); ++i)
        minima[i] = std::fabs(m_dMinimum[i]);
    int32_t result = ToWord(word);
    // Without radios, or with type A chosen, the bit stays as ToWord left it.
    if (m_fields.typeA && m_nType)
        result |= int32_t{1} << typeBit;
    return result;
}

BOOL CDetailResultPage::OnInitDialog()
{
    // The list gets its ten entries before the base initialisation.
    FillDecimalsCombo(*this, m_fields.decimals);
    if (m_fields.offsetSpin)
        tmpl::SetSpinRange(*this, m_fields.offsetSpin, 0, 600);
    return CDetailPage::OnInitDialog();
}

void CDetailResultPage::DoDataExchange(CDataExchange* pDX)
{
    CDetailPage::DoDataExchange(pDX);
    for (size_t i = 0; i < m_fields.minimumIds.size(); ++i)
        DDX_Text(pDX, m_fields.minimumIds[i], m_dMinimum[i]);
    if (m_fields.typeA)
        DDX_Radio(pDX, m_fields.typeA, m_nType);
    DDX_CBIndex(pDX, m_fields.decimals, m_nDecimals);
    DDV_MinMaxInt(pDX, m_nDecimals, 0, 9);
    // Each optional field is exchanged only when its id is nonzero.
    if (m_fields.length) {
        DDX_Text(pDX, m_fields.length, m_nLength);
        DDV_MinMaxInt(pDX, m_nLength, 0, 300);
    }
    if (m_fields.rotation) {
        DDX_Text(pDX, m_fields.rotation, m_nRotationFactor);
        DDV_MinMaxInt(pDX, m_nRotationFactor, 0, 300);
    }
    if (m_fields.offset) {
        DDX_Text(pDX, m_fields.offset, m_nOffset);
        DDV_MinMaxInt(pDX, m_nOffset, 0, 600);
    }
}

CDetailSheetBase::CDetailSheetBase(UINT captionId, const DetailSheetPages& p, int& startPage, CWnd* parent)
    : CPropertySheet(LoadResString(captionId).GetString(), parent),
      m_page1(p.frameTemplate, p.frameBoxes, p.dimOffsets, p.dimSpins),
      m_page2(p.loadTemplate, p.loadBoxes, p.loadScales), m_page3(p.dispTemplate, p.dispBoxes, p.dispFields),
      m_page4(p.stressTemplate, p.stressBoxes, p.stressFields),
      m_page5(p.reactionTemplate, p.reactionBoxes, p.reactionFields), m_page6(p.designTemplate, p.designBoxes)
{
    RememberActivePageIn(startPage);
    // Pages are added in this order, which is the order startPage counts in.
    for (CPropertyPage* page :
         std::initializer_list<CPropertyPage*>{&m_page1, &m_page2, &m_page3, &m_page4, &m_page5, &m_page6})
        AddPage(page);
}

void CDetailSheetBase::FromSettings(const DetailSheetSettings& s)
{
    const int32_t* g = s.groups;
    // Each page reads consecutive lengths from its own index: as many offsets as it has fields,
    // then four load scales.
    m_page1.FromSettings(g[0], &s.lengths[s.dimOffsets]);
    m_page2.FromSettings(g[1], &s.lengths[s.loadScales]);
    // Displacements pass character 0 and bit 0 as the type bit.
    m_page3.FromSettings(g[2], s.minDisp, *s.digits, 0, 0);
    m_page3.m_nLength = s.lengths[s.dispLength];
    m_page3.m_nRotationFactor = s.lengths[s.rotationFactor];
    m_page4.FromSettings(g[3], s.minStress, *s.digits, 1, s.stressTypeBit);
    m_page4.m_nLength = s.lengths[s.stressLength];
    m_page5.FromSettings(g[4], s.minReact, *s.digits, 2, s.reactionTypeBit);
    m_page5.m_nOffset = s.lengths[s.reactionOffset];
    m_page6.FromWord(g[5]);
}

void CDetailSheetBase::ToSettings(const DetailSheetSettings& s) const
{
    // The settings object is const, but only its pointers are, so the arrays behind them are
    // written.
    int32_t* g = s.groups;
    g[0] = m_page1.ToSettings(g[0], &s.lengths[s.dimOffsets]);
    g[1] = m_page2.ToSettings(g[1], &s.lengths[s.loadScales]);
    g[2] = m_page3.ToSettings(g[2], s.minDisp, 0);
    s.lengths[s.dispLength] = m_page3.m_nLength;
    s.lengths[s.rotationFactor] = m_page3.m_nRotationFactor;
    g[3] = m_page4.ToSettings(g[3], s.minStress, s.stressTypeBit);
    s.lengths[s.stressLength] = m_page4.m_nLength;
    g[4] = m_page5.ToSettings(g[4], s.minReact, s.reactionTypeBit);
    s.lengths[s.reactionOffset] = m_page5.m_nOffset;
    g[5] = m_page6.ToWord(g[5]);
    *s.digits = DecimalsString(m_page3.m_nDecimals, m_page4.m_nDecimals, m_page5.m_nDecimals);
}
