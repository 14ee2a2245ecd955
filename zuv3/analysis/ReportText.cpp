// The text report: the model and the results of the output load cases laid out
// by the template "ReportHeader3.txt" (145 lines in fixed roles), written into
// a working file and then cut into numbered pages.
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
#include "zuv_common/units/UnitSystem.h"
#include "zuv3/resources/strings/ModelIds.h"

#include <initializer_list>
#include <vector>

namespace {

// Read from the program folder, like the HTML template.
constexpr const wchar_t* kTextTemplateName = L"ReportHeader3.txt";
constexpr int kTemplateLines = 145;

// The formatted lines of the template and the values they take.
const std::vector<TemplateRole>& TextRoles()
{
    static const std::vector<TemplateRole> roles = {
        {4, 1, 0},    {5, 1, 0},    {6, 1, 0},    {7, 1, 0},    {8, 0, 3, true}, {9, 1, 0},
        {11, 0, 2},   {12, 0, 2},   {13, 0, 2},   {14, 0, 1},   {15, 0, 2},      {16, 0, 2},
        {17, 0, 2},   {18, 0, 2},   {19, 0, 1},   {23, 1, 0},   {28, 3, 0},      {35, 0, 1},
        {37, 1, 0},   {38, 1, 0},   {48, 6, 0},   {63, 6, 0},   {84, 1, 0},      {94, 3, 0},
        {119, 6, 0},  {120, 6, 0},  {123, 7, 0},  {124, 7, 0},  {126, 1, 0},     {129, 4, 0},
        {134, 6, 0},  {139, 3, 0},
    };
    return roles;
}

// The lines of the blocks in "ReportHeader3.txt": five lines before the rows
// of a block (six for the member loads, the last before the walls' weight
// loads), an empty line after the rows of every case and after the block.
ReportLayout TextLayout(CZUV3Doc& d)
{
    const CZUV& h = d.m_ZUV;
    const CString U0 = GetUnitLabel(0), U1 = GetUnitLabel(1), U2 = GetUnitLabel(2);
    // A single empty line, reused wherever a case or block ends.
    const ReportLines empty{ReportLine::Empty()};
    using L = ReportLine;
    // block(first) copies the inclusive range first to first+4, with unitLines standing for the
    // lines that take units. block(20) copies 20 to 24 and fills 23.
    auto block = [&](int first, std::initializer_list<ReportLine> unitLines = {}) {
        return ReportBlockLines{CopyLines(first, first + 4, unitLines), empty, {}, empty};
    };

    ReportLayout layout;
    layout.title = CopyLines(1, 3);
    layout.title.insert(layout.title.end(),
                        {L::Fill(4, {h.m_strProject}), L::Fill(5, {h.m_strTitle}), L::Fill(6, {h.m_strDate}),
                         L::Fill(7, {h.m_strComment}), L::Version(8, d.m_CalcOption[9]),
                         L::Fill(9, {FormatCalcTime(h.m_tCalcTime)}), L::Empty(), L::Copy(10),
                         L::Fill(11, {h.m_nNode, h.m_nMate}), L::Fill(12, {h.m_nSect, h.m_nMemb}),
                         L::Fill(13, {h.m_nSprg, h.m_nWall}), L::Fill(14, {h.m_nHinji}),
                         L::Fill(15, {h.m_nNLoad, h.m_nMLoad}), L::Fill(16, {h.m_nTLoad, h.m_nNDisp}),
                         L::Fill(17, {h.m_nSLoad, h.m_nSlab}), L::Fill(18, {h.m_nGLoad, h.m_nGroup}),
                         L::Fill(19, {h.m_nComb}), L::Empty()});

    auto input = [&layout](InputBlock b) -> ReportBlockLines& { return layout.input[static_cast<int>(b)]; };
    // The blocks take consecutive five-line runs of the template, 20 to 24, 25 to 29, 30 to 34 and
    // on, so each start follows from the one before.
    input(InputBlock::Nodes) = block(20, {L::Fill(23, {U0})});
    input(InputBlock::Materials) = block(25, {L::Fill(28, {U0, U0, U0})});
    input(InputBlock::Sections) = block(30);
    input(InputBlock::Members) = {
        {L::Fill(35, {d.SelfWeightLoadNo()}), L::Copy(36), L::Fill(37, {U1}), L::Fill(38, {U2}), L::Copy(39)},
        empty,
        {},
        {}};
    input(InputBlock::Stiffness) = block(40);
    input(InputBlock::Springs) = block(45, {L::Fill(48, {U0, U0, U0, U1, U1, U1})});
    input(InputBlock::Walls) = block(50);
    input(InputBlock::Groups) = block(55);
    input(InputBlock::NodalLoads) = block(60, {L::Fill(63, {U0, U0, U0, U1, U1, U1})});
    input(InputBlock::MemberLoads) = block(65);
    layout.wallWeightHeading = L::Copy(70);
    input(InputBlock::Temperature) = block(71);
    input(InputBlock::ForcedDisp) = block(76);
    input(InputBlock::FloorLoads) = block(81, {L::Fill(84, {U0})});
    input(InputBlock::Framings) = block(86);
    input(InputBlock::RigidFloorLoads) = block(91, {L::Fill(94, {U0, U0, U1})});
    input(InputBlock::RestraintChanges) = block(96);
    // allCombDefinitions stays false here, so only cases with data output are defined.
    layout.combs = block(101);
    layout.cancelBeforeResults = true;
    layout.resultsHeading = L::Copy(106);

    layout.nodeDisp = block(107);
    layout.floorDisp = block(112);
    // The heading of the member stresses stands in both modes.
    layout.stressHeading = {L::Copy(117)};
    layout.detailStrs = {CopyLines(118, 121, {L::Fill(119, {U0, U0, U0, U1, U1, U1}),
                                            L::Fill(120, {U0, U0, U0, U1, U1, U1})}), empty, {}, empty};
    layout.membStrs = {CopyLines(122, 125, {L::Fill(123, {U0, U0, U0, U1, U1, U1, U1}),
                                          L::Fill(124, {U0, U0, U0, U1, U1, U1, U1})}), empty, {}, empty};
    layout.wallStrs = {CopyLines(127, 130, {L::Fill(129, {U0, U0, U1, U1})}), empty, {}, empty};
    layout.wallStrs.before.insert(layout.wallStrs.before.begin(),
                                  L::Fill(126, {LoadResItem(strid::kNoYesChoices, d.m_CalcOption[4] != 0 ? 1 : 0)}));
    layout.reactions = block(131, {L::Fill(134, {U0, U0, U0, U1, U1, U1})});
    layout.share = block(136, {L::Fill(139, {U0, U0, U0})});
    // The last block ends without an empty line of its own.
    layout.drift = {CopyLines(141, 145), {}, {}, empty};
    return layout;
}

} // namespace

// Unlike the HTML writer, no fixed-line count or page style is passed. The layout is again built
// on each call.
int CZUV3Doc::WriteTextReport(const CString& path)
{
    return WriteTextReportFile(path, {GetProgramFolder() + kTextTemplateName, kReportProgramName, TextRoles()},
                               [this](CReportWalker& walker) {
                                   return WriteReportBlocks(*this, walker, TextLayout(*this));
                               },
                               GetReportPages(*this));
}

// Like the HTML report: the document's page settings with the caller's lines per page, cut by the
// global function.
int CZUV3Doc::PaginateTextReport(const CString& outputPath, const CString& tempPath, int linesPerPage)
{
    ReportPages pages = GetReportPages(*this);
    pages.linesPerPage = linesPerPage;
    return ::PaginateTextReport(outputPath, tempPath, pages);
}
