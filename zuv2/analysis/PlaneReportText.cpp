// The plane program's text report: the model and the results of the output
// load cases laid out by the template "ReportHeader2.txt" (129 lines in
// fixed roles), written into a working file and then cut into numbered
// pages.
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
#include "zuv_common/units/UnitSystem.h"

#include <initializer_list>
#include <vector>

namespace zuv2 {

namespace {

// Read from the program folder by WriteTextReport.
constexpr const wchar_t* kTextTemplateName = L"ReportHeader2.txt";

// The formatted lines of the template and the values they take: {line,
// texts, integers, version, reals}.
const std::vector<TemplateRole>& TextRoles()
{
    static const std::vector<TemplateRole> roles = {
        {4, 1, 0},   {5, 1, 0},   {6, 1, 0},   {7, 1, 0},   {8, 0, 3, true}, {9, 1, 0},  {11, 0, 2},
        {12, 0, 2},  {13, 0, 2},  {14, 0, 2},  {15, 0, 1},  {16, 0, 2},      {17, 0, 2}, {21, 1, 0},
        {26, 3, 0},  {33, 0, 1},  {36, 2, 0},  {46, 3, 0},  {61, 3, 0},      {97, 3, 0}, {98, 3, 0},
        {101, 3, 0}, {102, 4, 0}, {104, 1, 0}, {107, 4, 0}, {112, 3, 0},     {117, 3, 0}, {124, 0, 1},
        {125, 0, 1, false, 1},    {128, 3, 0},
    };
    return roles;
}

PlaneReportLayout TextLayout(CZUV2Doc& d)
{
    const CZUV& h = d.m_ZUV;
    const CString F = GetUnitLabel(0), M = GetUnitLabel(1), FL = GetUnitLabel(2);
    // A single empty line, used as the closing part of the blocks that have one.
    const ReportLines empty{ReportLine::Empty()};
    using L = ReportLine;
    // The lines before the rows (a filled line takes the units of its own),
    // optionally an empty line before them.
    auto lines = [&](int first, int last, bool blankBefore, std::initializer_list<ReportLine> filled = {}) {
        ReportLines l = CopyLines(first, last, filled);
        if (blankBefore)
            l.insert(l.begin(), L::Empty());
        return l;
    };

    PlaneReportLayout layout;
    layout.title = CopyLines(1, 3);
    layout.title.insert(
        layout.title.end(),
        {L::Fill(4, {h.project}), L::Fill(5, {h.title}), L::Fill(6, {h.date}), L::Fill(7, {h.comment}),
         L::Version(8, d.m_CalcOption[9]), L::Fill(9, {FormatCalcTime(h.calcTime)}), L::Empty(), L::Copy(10),
         L::Fill(11, {Count<CNode>(d), Count<CMate>(d)}), L::Fill(12, {Count<CSect>(d), Count<CMemb>(d)}),
         L::Fill(13, {Count<CSprg>(d), Count<CWall>(d)}), L::Fill(14, {Count<CGroup>(d), Count<CHinji>(d)}),
         L::Fill(15, {Count<CComb>(d)}), L::Fill(16, {Count<CNLoad>(d), Count<CMLoad>(d)}),
         L::Fill(17, {Count<CTLoad>(d), Count<CNDisp>(d)}), L::Empty()});

    auto input = [&layout](PlaneBlock b) -> ReportBlockLines& { return layout.input[static_cast<int>(b)]; };
    input(PlaneBlock::Nodes) = {lines(18, 22, false, {L::Fill(21, {F})}), empty, {}, {}};
    input(PlaneBlock::Materials) = {lines(23, 27, false, {L::Fill(26, {F, F, F})}), empty, {}, {}};
    input(PlaneBlock::Sections) = {lines(28, 32, false), empty, {}, {}};
    input(PlaneBlock::Members) = {
        {L::Fill(33, {d.GetSelfWeightLoad()}), L::Copy(34), L::Copy(35), L::Fill(36, {FL, M}), L::Copy(37)}, {}, {}, {}};
    input(PlaneBlock::Ratios) = {lines(38, 42, true), empty, {}, {}};
    input(PlaneBlock::Springs) = {lines(43, 47, true, {L::Fill(46, {F, F, M})}), {}, {}, {}};
    input(PlaneBlock::Walls) = {lines(48, 52, true), {}, {}, {}};
    input(PlaneBlock::Groups) = {lines(53, 57, true), {}, {}, {}};
    input(PlaneBlock::NodalLoads) = {lines(58, 62, true, {L::Fill(61, {F, F, M})}), {}, {}, {}};
    input(PlaneBlock::MemberLoads) = {lines(63, 67, true), {}, {}, {}};
    layout.wallWeightHeading = L::Copy(68);
    input(PlaneBlock::Temperature) = {lines(69, 73, true), {}, {}, {}};
    input(PlaneBlock::ForcedDisp) = {lines(74, 78, true), {}, {}, {}};
    input(PlaneBlock::RestraintChanges) = {lines(79, 83, true), {}, {}, {}};
    layout.combs = {lines(84, 88, true), empty, {}, {}};
    // Only the text layout sets this; the HTML layout keeps the default.
    layout.cancelBeforeResults = true;
    layout.resultsHeading = L::Copy(89);

    layout.nodeDisp = {lines(90, 94, false), empty, {}, empty};
    // A heading shared by the stress blocks. The HTML layout sets none.
    layout.stressHeading = {L::Copy(95)};
    layout.detailStrs = {lines(96, 99, false, {L::Fill(97, {F, F, M}), L::Fill(98, {F, F, M})}), empty, {}, empty};
    layout.membStrs = {lines(100, 103, false, {L::Fill(101, {F, F, M}), L::Fill(102, {F, F, M, M})}), empty, {}, empty};
    layout.wallStrs = {lines(105, 108, false, {L::Fill(107, {F, F, M, M})}), empty, {}, empty};
    layout.wallStrs.before.insert(layout.wallStrs.before.begin(),
                                  L::Fill(104, {LoadResItem(strid::kNoYesChoices, d.m_CalcOption[4] != 0 ? 1 : 0)}));
    layout.reactions = {lines(109, 113, false, {L::Fill(112, {F, F, M})}), {}, {}, empty};
    layout.share = {lines(114, 118, true, {L::Fill(117, {F, F, F})}), {}, {}, empty};
    layout.drift = {lines(119, 123, true), {}, {}, empty};

    layout.incremental = {L::Fill(124, {static_cast<int>(d.m_nIncrementSteps)}), L::Empty(),
                          L::Fill(125, {d.GetIncLoad(), d.GetIncTotalFactor()})};
    const ReportLines rest = CopyLines(126, 129, {L::Fill(128, {F, F, M})});
    layout.incremental.insert(layout.incremental.end(), rest.begin(), rest.end());
    // Three fields, matching sums[0], sums[1] and sums[2]. Unlike the HTML row, it ends its own
    // line.
    layout.incrementalSum = L"            Sum %20.5f %20.5f %25.3f   \n";
    return layout;
}

} // namespace

// TextLayout is built inside the walker callback, so it reads the document's counts and settings
// at the moment of writing.
int CZUV2Doc::WriteTextReport(const CString& path)
{
    return WriteTextReportFile(path, {GetProgramFolder() + kTextTemplateName, kPlaneProgramName, TextRoles()},
                               [this](CReportWalker& walker) {
                                   return WritePlaneReportBlocks(*this, walker, TextLayout(*this));
                               },
                               GetReportPages());
}

} // namespace zuv2
