/*
 * Registers the stress detail window's template and menu, draws one member's axial, shear and
 * moment diagrams, and supplies the window's case list and drawing. OpenDetailStress takes the
 * first selected member, builds the window, fills its cases with OfferCases and sets the member
 * before DoModal. BuildDetail and DrawCase are the shared window's overrides. BuildDetail replaces
 * the one CDetailStrs with a detail for m_nMember. DrawCase points that same detail at the chosen
 * case and hands it to DrawDiagrams, so the case must be set before each drawing.
 */
#include "zuv2/ui/DetailStrsDlg.h"

#include "framework/base/TextUtil.h"
#include "framework/ui/Resources.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/model/Comb.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/ModelContext.h"
#include "zuv2/resources/strings/ViewsIds.h"
#include "zuv_common/records/GdiRecords.h"
#include "zuv_view/DetailDiagramStrip.h"

#include <iterator>
#include <memory>

namespace zuv2 {

using namespace detailstrs;

void detailstrs::RegisterResources()
{
    RegisterDialogTemplate(DetailStrsTemplate(IDD_DETAIL_STRESS, IDR_DETAIL_STRESS_MENU, IDC_CASE_LIST));
    RegisterMenu(IDR_DETAIL_STRESS_MENU,
                 {MenuPopup(L"編集", {MenuItem(L"コピー", ID_DETAIL_COPY)}),
                  MenuPopup(L"表示",
                            {MenuItem(L"軸力図", ID_DETAIL_SHOW_N), MenuItem(L"せん断力図", ID_DETAIL_SHOW_Q),
                             MenuItem(L"モーメント図", ID_DETAIL_SHOW_M), MenuSeparator(),
                             MenuItem(L"最大応力値", ID_DETAIL_SHOW_MAXIMUM),
                             MenuItem(L"最大の位置(x)", ID_DETAIL_SHOW_POSITION)}),
                  MenuPopup(L"設定", {MenuItem(L"フォント", ID_DETAIL_FONT)}), MenuItem(L"ヘルプ", ID_HELP)});
}

namespace {

// The pen of each diagram: N red, Q blue, M green.
constexpr COLORREF kPlaneDiagramColours[3] = {RGB(200, 0, 0), RGB(0, 0, 200), RGB(0, 200, 0)};

} // namespace

void detailstrs::DrawDiagrams(CDC& dc, ModelContext& model, const CDetailStrs& detail, const BYTE* switches,
                              const LOGFONT& font, int amplitude, const CRect& rect)
{
    // With all three diagram switches off nothing is drawn, not even titles. The maximum and
    // position switches alone never produce a picture.
    if (!switches[kSwitchN] && !switches[kSwitchQ] && !switches[kSwitchM])
        return;
    const int count = detail.GetPositionCount();
    std::vector<SectionForces> forces(static_cast<size_t>(count));
    double maxima[3] = {}, maxPositions[3] = {};
    // With no positions the calculation is skipped, so the maxima and their positions stay 0 and
    // every band gets no values.
    if (count > 0)
        detail.CalcStresses(model, forces.data(), maxima, maxPositions);

    DetailDiagramStrip strip(font, amplitude, detail.GetDecimalsDigit(), switches[kSwitchMaximum] != 0,
                             switches[kSwitchPosition] != 0);
    strip.spacing = DetailDiagramStrip::Spacing::Centred;
    strip.divisionClearsLabel = true;
    for (int k = 0; k < count; ++k)
        strip.positions.push_back(detail.GetPosition(k));
    // Without the member record, length and node numbers keep the strip's defaults and no band
    // shows node numbers. Node numbers are shown from 1, so node index 0 appears as 1.
    const CMemb* memb = model.PeekRecord<CMemb>(detail.GetMember());
    if (memb) {
        strip.length = memb->GetLength(model);
        strip.nodeI = memb->GetNodeIndex(0) + 1;
        strip.nodeJ = memb->GetNodeIndex(1) + 1;
    }
    ChoiceList names;
    LoadResStringList(strid::kDetailDiagramTitles, names);
    // The components follow the switch order N, Q, M. This lets c index the switches, colours,
    // maxima and titles alike.
    double SectionForces::*const components[3] = {&SectionForces::N, &SectionForces::Q, &SectionForces::M};
    for (int c = 0; c < 3; ++c) {
        if (!switches[c])
            continue;
        DetailDiagramBand band;
        // If the resource list holds fewer than three titles, the band gets an empty title instead
        // of reading past the list.
        band.title = c < static_cast<int>(names.items.size()) ? names.items[static_cast<size_t>(c)] : CString();
        band.maxPrefix = c == kSwitchN ? L" max=" : L"max=";
        band.colour = kPlaneDiagramColours[c];
        // The largest value is both the labelled maximum and the band's scale.
        band.maximum = band.scale = maxima[c];
        band.maxPosition = maxPositions[c];
        band.axial = c == kSwitchN;
        band.nodeNumbers = c == kSwitchN && memb;
        for (const SectionForces& f : forces)
            band.values.push_back(f.*components[c]);
        strip.bands.push_back(std::move(band));
    }
    DrawDetailDiagramStrip(dc, strip, rect);
}

// ---- the window ----

CDetailStrsDlg::CDetailStrsDlg(CZUV2Doc& doc, CWnd* parent)
    : CDetailStrsCaseWindow(Ids{IDD_DETAIL_STRESS, IDC_CASE_LIST, IDC_DRAWING_AREA, ID_DETAIL_COPY, ID_DETAIL_FONT,
                                std::vector<UINT>(std::begin(kSwitchCommands), std::end(kSwitchCommands))},
                            parent),
      m_doc(doc), m_detail(std::make_unique<CDetailStrs>(-1)), m_font(MakeDefaultFont(80))
{}

void CDetailStrsDlg::OfferCases()
{
    // The list is cleared first, so a second call does not add each case twice. Cases are kept as
    // pointers to the document's records.
    m_cases.clear();
    m_doc.ForEachRecord<CComb>([&](const CComb& comb, int) {
        if (comb.IsBasicOnly(m_doc))
            m_cases.push_back(&comb);
    });
    // The row of the case the view shows in this list (the list leaves
    // cases out, so its index among all cases would point elsewhere).
    StartOnCase(m_doc.PeekRecord<CComb>(m_doc.m_ViewPos.m_nOutputLoad));
}

void CDetailStrsDlg::BuildDetail()
{
    // Built without a case, the positions take the load points of every
    // load on the member; each case then weights the loads by its factors.
    m_detail = std::make_unique<CDetailStrs>(m_nMember);
    // kDivisions is 8, so each stretch between characteristic points is cut into 8 parts.
    m_detail->BuildPositions(m_doc, kDivisions);
}

void CDetailStrsDlg::DrawCase(CDC& dc, int row, const CRect& rect)
{
    // One detail serves every row, so the case must be set anew before each drawing. row must be a
    // valid index into m_cases.
    m_detail->SetComb(m_doc, m_cases[static_cast<size_t>(row)]);
    DrawDiagrams(dc, m_doc, *m_detail, m_bySwitch.data(), m_font, m_nAmplitude, rect);
}

void OpenDetailStress(CZUV2Doc& doc, CWnd* parent)
{
    int member = -1;
    doc.ForEachRecord<CMemb>([&](const CMemb& memb, int index) {
        // The member < 0 test keeps the lowest-index selected member and ignores later ones.
        if (member < 0 && memb.IsSelected())
            member = index;
    });
    if (member < 0)
        return;
    CDetailStrsDlg dlg(doc, parent);
    // The cases and the member must be in place before DoModal, because the window uses them once
    // it opens.
    dlg.OfferCases();
    dlg.m_nMember = member;
    dlg.DoModal();
}

} // namespace zuv2
