// The plane program's HTML report: the model and the results as tables of
// one page laid out by the template "ReportPage2.html" (a head, 105 lines in
// fixed roles and a tail), written into a working file and then cut into
// printable pages with numbered footers.
#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "zuv2/analysis/PlaneReport.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/loads/MLoad.h"
#include "zuv2/loads/NLoad.h"
#include "zuv2/loads/TLoad.h"
#include "zuv2/model/Comb.h"
#include "zuv2/model/Group.h"
#include "zuv2/model/Hinji.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/NDisp.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/Sect.h"
#include "zuv2/model/Sprg.h"
#include "zuv2/model/Wall.h"
#include "zuv_common/records/Mate.h"
#include "zuv_common/records/SharedStringIds.h"
#include "zuv_common/report/ReportFile.h"
#include "zuv_common/text/HtmlText.h"
#include "zuv_common/units/UnitSystem.h"

#include <initializer_list>
#include <vector>

namespace zuv2 {

namespace {

constexpr const wchar_t* kHtmlTemplateName = L"ReportPage2.html";
constexpr int kFixedLines = 105;

const std::vector<TemplateRole>& HtmlRoles()
{
    static const std::vector<TemplateRole> roles = {
        {2, 1, 0},  {3, 1, 0},  {4, 1, 0},  {5, 1, 0},  {6, 0, 3, true}, {7, 1, 0},  {10, 0, 4},
        {11, 0, 4}, {12, 0, 4}, {13, 0, 1}, {16, 1, 0}, {20, 3, 0},      {27, 0, 1}, {28, 2, 0},
        {36, 3, 0}, {48, 3, 0}, {78, 3, 0}, {82, 4, 0}, {85, 1, 0},      {86, 4, 0}, {90, 3, 0},
        {94, 3, 0}, {101, 0, 1}, {102, 0, 1, false, 1}, {103, 3, 0},
    };
    return roles;
}

// The lines of the blocks in "ReportPage2.html", counted from the line after
// the head: a heading and the table head before the rows of a block, the
// closing line after them (the third line is never written), a separator
// row between the rows of two cases.
PlaneReportLayout HtmlLayout(CZUV2Doc& d)
{
    const CZUV& h = d.m_ZUV;
    const CString F = HtmlEscape(GetUnitLabel(0)), M = HtmlEscape(GetUnitLabel(1));
    using L = ReportLine;

    PlaneReportLayout layout;
    layout.html = true;
    layout.title = {L::Copy(1),
                    L::Fill(2, {HtmlEscape(h.project)}),
                    L::Fill(3, {HtmlEscape(h.title)}),
                    L::Fill(4, {HtmlEscape(h.date)}),
                    L::Fill(5, {HtmlEscape(h.comment)}),
                    L::Version(6, d.m_CalcOption[9]),
                    L::Fill(7, {FormatCalcTime(h.calcTime)}),
                    L::Copy(8),
                    L::Copy(9),
                    L::Fill(10, {Count<CNode>(d), Count<CMate>(d), Count<CSect>(d), Count<CMemb>(d)}),
                    L::Fill(11, {Count<CSprg>(d), Count<CWall>(d), Count<CGroup>(d), Count<CHinji>(d)}),
                    L::Fill(12, {Count<CNLoad>(d), Count<CMLoad>(d), Count<CTLoad>(d), Count<CNDisp>(d)}),
                    L::Fill(13, {Count<CComb>(d)}),
                    L::Copy(14)};

    auto input = [&layout](PlaneBlock b) -> ReportBlockLines& { return layout.input[static_cast<int>(b)]; };
    input(PlaneBlock::Nodes) = HtmlTableBlock(15, {L::Fill(16, {F})});
    input(PlaneBlock::Materials) = HtmlTableBlock(19, {L::Fill(20, {F, F, F})});
    input(PlaneBlock::Sections) = HtmlTableBlock(23);
    input(PlaneBlock::Members) = {{L::Fill(27, {d.GetSelfWeightLoad()}), L::Fill(28, {F, F})}, {L::Copy(30)}, {}, {}};
    input(PlaneBlock::Ratios) = HtmlTableBlock(31);
    input(PlaneBlock::Springs) = HtmlTableBlock(35, {L::Fill(36, {F, F, M})});
    input(PlaneBlock::Walls) = HtmlTableBlock(39);
    input(PlaneBlock::Groups) = HtmlTableBlock(43);
    input(PlaneBlock::NodalLoads) = HtmlTableBlock(47, {L::Fill(48, {F, F, M})});
    // Five lines: the fourth heads the walls' weight loads.
    input(PlaneBlock::MemberLoads) = HtmlTableBlock(51);
    input(PlaneBlock::MemberLoads).after = {L::Copy(55)};
    layout.wallWeightHeading = L::Copy(54);
    input(PlaneBlock::Temperature) = HtmlTableBlock(56);
    input(PlaneBlock::ForcedDisp) = HtmlTableBlock(60);
    input(PlaneBlock::RestraintChanges) = HtmlTableBlock(64);
    layout.combs = HtmlTableBlock(68);
    layout.resultsHeading = L::Copy(72);

    layout.nodeDisp = HtmlTableBlock(73, {}, 5);
    layout.detailStrs = HtmlTableBlock(77, {L::Fill(78, {F, F, M})}, 11);
    layout.membStrs = HtmlTableBlock(81, {L::Fill(82, {F, F, M, M})}, 11);
    layout.wallStrs = HtmlTableBlock(85, {}, 9);
    layout.wallStrs.before = {L::Fill(85, {LoadResItem(strid::kNoYesChoices, d.m_CalcOption[4] != 0 ? 1 : 0)}),
                              L::Fill(86, {F, F, M, M})};
    layout.reactions = HtmlTableBlock(89, {L::Fill(90, {F, F, M})}, 5);
    layout.share = HtmlTableBlock(93, {L::Fill(94, {F, F, F})}, 8);
    layout.drift = HtmlTableBlock(97, {}, 8);
    layout.shareFromReactions = true;

    layout.incremental = {L::Fill(101, {static_cast<int>(d.m_nIncrementSteps)}), L::Text(L"<br>\n"),
                          L::Fill(102, {d.GetIncLoad(), d.GetIncTotalFactor()}), L::Fill(103, {F, F, M})};
    // The sum row has no line end of its own: it shares the closing line.
    layout.incrementalSum = L"<tr><td class =\"textr\">Sum</td><td>%g</td><td>%g</td><td>%g</td></tr>";
    layout.incrementalAfter = {L::Copy(105)};
    return layout;
}

} // namespace

int CZUV2Doc::WriteHtmlReport(const CString& path)
{
    return WriteHtmlReportFile(path, {GetProgramFolder() + kHtmlTemplateName, kPlaneProgramName, HtmlRoles()},
                               kFixedLines, {GetReportTitle(), m_nHtmlLineHeight, m_nHtmlFontSize},
                               [this](CReportWalker& walker) {
                                   return WritePlaneReportBlocks(*this, walker, HtmlLayout(*this));
                               },
                               GetReportPages());
}

} // namespace zuv2
