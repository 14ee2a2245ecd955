// The HTML report: the model and the results as tables of one page laid out by
// the template "ReportPage3.html", written into a working file and then cut
// into printable pages with numbered footers.
#include "framework/base/File.h"
#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "zuv3/analysis/ReportHelpers.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv_common/messages/WarningOnceScope.h"
#include "zuv_common/report/ReportFile.h"
#include "zuv_common/report/ReportTemplate.h"
#include "zuv_common/report/ReportWalker.h"
#include "zuv_common/report/ReportWorkFile.h"
#include "zuv_common/text/HtmlText.h"
#include "zuv_common/units/UnitSystem.h"
#include "zuv3/resources/strings/ModelIds.h"
#include "zuv3/resources/strings/ReportsIds.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace {

// The template is read from the program folder under this name.
constexpr const wchar_t* kHtmlTemplateName = L"ReportPage3.html";
constexpr int kFixedLines = 116;

const std::vector<TemplateRole>& HtmlRoles()
{
    static const std::vector<TemplateRole> roles = {
        {2, 1, 0},   {3, 1, 0},   {4, 1, 0},   {5, 1, 0},   {6, 0, 3, true}, {7, 1, 0},  {10, 0, 4},
        {11, 0, 4},  {12, 0, 4},  {13, 0, 4},  {16, 1, 0},  {20, 3, 0},      {27, 0, 1}, {28, 2, 0},
        {36, 6, 0},  {48, 6, 0},  {65, 1, 0},  {73, 2, 0},  {94, 12, 0},     {98, 14, 0}, {101, 1, 0},
        {102, 4, 0}, {106, 6, 0}, {110, 3, 0},
    };
    return roles;
}

// The lines of the blocks in "ReportPage3.html", counted from the line after
// the head: a heading and the table head before the rows of a block, the
// closing line after them (the third line is never written), a separator
// row between the rows of two cases.
ReportLayout HtmlLayout(CZUV3Doc& d)
{
    const CZUV& h = d.m_ZUV;
    // Unit labels and project texts are escaped for HTML, while the numbers and the calculation
    // time go in as they are.
    const CString U0 = HtmlEscape(GetUnitLabel(0)), U1 = HtmlEscape(GetUnitLabel(1));
    using L = ReportLine;

    ReportLayout layout;
    layout.html = true;
    layout.title = {L::Copy(1),
                    L::Fill(2, {HtmlEscape(h.m_strProject)}),
                    L::Fill(3, {HtmlEscape(h.m_strTitle)}),
                    L::Fill(4, {HtmlEscape(h.m_strDate)}),
                    L::Fill(5, {HtmlEscape(h.m_strComment)}),
                    L::Version(6, d.m_CalcOption[9]),
                    L::Fill(7, {FormatCalcTime(h.m_tCalcTime)}),
                    L::Copy(8),
                    L::Copy(9),
                    L::Fill(10, {h.m_nNode, h.m_nMate, h.m_nSect, h.m_nMemb}),
                    L::Fill(11, {h.m_nSprg, h.m_nWall, h.m_nGroup, h.m_nHinji}),
                    L::Fill(12, {h.m_nNLoad, h.m_nMLoad, h.m_nTLoad, h.m_nNDisp}),
                    L::Fill(13, {h.m_nSLoad, h.m_nSlab, h.m_nGLoad, h.m_nComb}),
                    L::Copy(14)};

    // input returns a reference into layout.input by the block's enum value, so each assignment
    // lands at its report position.
    auto input = [&layout](InputBlock b) -> ReportBlockLines& { return layout.input[static_cast<int>(b)]; };
    input(InputBlock::Nodes) = HtmlTableBlock(15, {L::Fill(16, {U0})});
    input(InputBlock::Materials) = HtmlTableBlock(19, {L::Fill(20, {U0, U0, U0})});
    input(InputBlock::Sections) = HtmlTableBlock(23);
    input(InputBlock::Members) = {{L::Fill(27, {d.SelfWeightLoadNo()}), L::Fill(28, {U0, U0})}, {L::Copy(30)}, {}, {}};
    input(InputBlock::Stiffness) = HtmlTableBlock(31);
    input(InputBlock::Springs) = HtmlTableBlock(35, {L::Fill(36, {U0, U0, U0, U1, U1, U1})});
    input(InputBlock::Walls) = HtmlTableBlock(39);
    input(InputBlock::Groups) = HtmlTableBlock(43);
    input(InputBlock::NodalLoads) = HtmlTableBlock(47, {L::Fill(48, {U0, U0, U0, U1, U1, U1})});
    // Five lines: the fourth heads the walls' weight loads.
    input(InputBlock::MemberLoads) = HtmlTableBlock(51);
    input(InputBlock::MemberLoads).after = {L::Copy(55)};
    layout.wallWeightHeading = L::Copy(54);
    input(InputBlock::Temperature) = HtmlTableBlock(56);
    input(InputBlock::ForcedDisp) = HtmlTableBlock(60);
    input(InputBlock::FloorLoads) = HtmlTableBlock(64, {L::Fill(65, {U0})});
    input(InputBlock::Framings) = HtmlTableBlock(68);
    input(InputBlock::RigidFloorLoads) = HtmlTableBlock(72, {L::Fill(73, {U0, U0})});
    input(InputBlock::RestraintChanges) = HtmlTableBlock(76);
    layout.combs = HtmlTableBlock(80);
    // The HTML report defines every case, including cases without data output.
    layout.allCombDefinitions = true;
    layout.resultsHeading = L::Copy(84);

    // The third argument differs by table: 8 for displacements, reactions, share and drift, 11 for
    // the two stress tables, 9 for walls.
    layout.nodeDisp = HtmlTableBlock(85, {}, 8);
    layout.floorDisp = HtmlTableBlock(89, {}, 8);
    // The rigid-floor block is written whenever any group exists, not only when a group is a rigid
    // floor.
    layout.floorDispForAnyGroup = true;
    layout.detailStrs = HtmlTableBlock(93, {L::Fill(94, {U0, U0, U0, U1, U1, U1, U0, U0, U0, U1, U1, U1})}, 11);
    layout.membStrs = HtmlTableBlock(97, {L::Fill(98, {U0, U0, U0, U1, U1, U1, U1, U0, U0, U0, U1, U1, U1, U1})}, 11);
    layout.wallStrs = HtmlTableBlock(101, {}, 9);
    layout.wallStrs.before = {L::Fill(101, {LoadResItem(strid::kNoYesChoices, d.m_CalcOption[4] != 0 ? 1 : 0)}),
                              L::Fill(102, {U0, U0, U1, U1})};
    layout.reactions = HtmlTableBlock(105, {L::Fill(106, {U0, U0, U0, U1, U1, U1})}, 8);
    layout.share = HtmlTableBlock(109, {L::Fill(110, {U0, U0, U0})}, 8);
    layout.drift = HtmlTableBlock(113, {}, 8);
    // Of the two layouts, only this one sets shareFromReactions.
    layout.shareFromReactions = true;
    return layout;
}

} // namespace

int CZUV3Doc::WriteHtmlReport(const CString& path)
{
    // The template's path, program name and roles travel together, and the title, HTML line height
    // and font size form the page style. The callback builds a fresh layout each time it is
    // called.
    return WriteHtmlReportFile(path, {GetProgramFolder() + kHtmlTemplateName, kReportProgramName, HtmlRoles()},
                               kFixedLines, {GetReportTitle(), m_nHtmlLineHeight, m_nHtmlFontSize},
                               [this](CReportWalker& walker) {
                                   return WriteReportBlocks(*this, walker, HtmlLayout(*this));
                               },
                               GetReportPages(*this));
}

// Uses the document's page settings but the caller's lines per page. The cutting is left to the
// global function of the same name.
int CZUV3Doc::PaginateHtmlReport(const CString& outputPath, const CString& tempPath, int linesPerPage)
{
    ReportPages pages = GetReportPages(*this);
    pages.linesPerPage = linesPerPage;
    return ::PaginateHtmlReport(outputPath, tempPath, pages);
}
