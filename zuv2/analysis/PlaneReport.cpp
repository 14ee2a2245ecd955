/*
 * Writes the input, result and incremental blocks that the text and HTML reports share.
 * WritePlaneReportBlocks hands WriteInputPart three callbacks: IsBlockWritten picks the blocks,
 * WriteBlockRows writes their rows (with the walls' weight loads added to the member-load block),
 * and the last lists the case definitions. It then calls WriteResultBlocks over the output load
 * cases and ends with the incremental block. The layout's html flag picks each record's HTML or
 * text row, so both formats walk the same blocks. A false return from either shared writer stops
 * the report at once.
 */
#include "zuv2/analysis/PlaneReport.h"

#include "framework/base/File.h"
#include "framework/base/Services.h"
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
#include "zuv_common/messages/CancelQuestion.h"
#include "zuv_common/records/Mate.h"
#include "zuv_common/report/ReportOutput.h"

#include <algorithm>
#include <iterator>

namespace zuv2 {

namespace {

// Asks every record of kind R; once one test is true, the || skips the test for the rest. An empty
// kind gives false.
template <class R>
bool AnyRecord(CZUV2Doc& doc, bool (*test)(const R&))
{
    bool any = false;
    doc.ForEachRecord<R>([&](R& r, int) { any = any || test(r); });
    return any;
}

// These wrappers are plain functions so they fit AnyRecord's function-pointer parameter.
bool CarriesWeightLoads(const CWall& wall)
{
    return wall.HasWeightLoads();
}

bool IsEffectiveWall(const CWall& wall)
{
    return wall.IsEffective();
}

// Compares exactly with 1.0, so a member with ratios {1.0, 0.5} counts as changed and {1.0, 1.0}
// does not.
bool IsChangedRatio(const CMemb& memb)
{
    return std::any_of(std::begin(memb.ratio), std::end(memb.ratio), [](double r) { return r != 1.0; });
}

// The first four blocks always appear and the others only when they have rows. Member loads also
// appear when only walls carry weight loads, so the walls' rows have a block to sit in. Walls
// appear only when one of them is effective, not merely when walls exist.
bool IsBlockWritten(CZUV2Doc& doc, PlaneBlock block)
{
    switch (block) {
    case PlaneBlock::Nodes:
    case PlaneBlock::Materials:
    case PlaneBlock::Sections:
    case PlaneBlock::Members: return true;
    case PlaneBlock::Ratios: return HasChangedRatio(doc);
    case PlaneBlock::Springs: return doc.GetRecordCount<CSprg>() > 0;
    case PlaneBlock::Walls: return HasEffectiveWall(doc);
    case PlaneBlock::Groups: return doc.GetRecordCount<CGroup>() > 0;
    case PlaneBlock::NodalLoads: return doc.GetRecordCount<CNLoad>() > 0;
    case PlaneBlock::MemberLoads: return doc.GetRecordCount<CMLoad>() > 0 || HasWallWeightLoads(doc);
    case PlaneBlock::Temperature: return doc.GetRecordCount<CTLoad>() > 0;
    case PlaneBlock::ForcedDisp: return doc.GetRecordCount<CNDisp>() > 0;
    case PlaneBlock::RestraintChanges: return doc.GetRecordCount<CHinji>() > 0;
    }
    // Reached only by a value outside the enum.
    return false;
}

// Each case must write exactly the rows that IsBlockWritten expects. Materials, sections and
// groups also pass the record's index to its row.
void WriteBlockRows(CZUV2Doc& doc, PlaneBlock block, CStdioFile& file, bool html)
{
    auto put = [&file](const CString& text) { file.WriteString(text); };
    switch (block) {
    case PlaneBlock::Nodes:
        doc.ForEachRecord<CNode>([&](CNode& r, int) { put(html ? r.GetReportHtml() : r.GetReportText()); });
        break;
    case PlaneBlock::Materials:
        doc.ForEachRecord<CMate>([&](CMate& r, int i) { put(html ? r.GetReportHtml(i) : r.GetReportText(i)); });
        break;
    case PlaneBlock::Sections:
        doc.ForEachRecord<CSect>(
            [&](CSect& r, int i) { put(html ? r.GetReportHtml(doc, i) : r.GetReportText(doc, i)); });
        break;
    case PlaneBlock::Members:
        doc.ForEachRecord<CMemb>([&](CMemb& r, int) { put(html ? r.GetReportHtml(doc) : r.GetReportText(doc)); });
        break;
    case PlaneBlock::Ratios:
        doc.ForEachRecord<CMemb>([&](CMemb& r, int) {
            // Keeps the same filter as HasChangedRatio, so the Ratios block never prints an
            // unchanged member.
            if (IsChangedRatio(r))
                put(html ? r.GetRatioReportHtml(doc) : r.GetRatioReportText(doc));
        });
        break;
    case PlaneBlock::Springs:
        doc.ForEachRecord<CSprg>([&](CSprg& r, int) { put(html ? r.GetReportHtml() : r.GetReportText()); });
        break;
    case PlaneBlock::Walls:
        doc.ForEachRecord<CWall>([&](CWall& r, int) { put(html ? r.GetReportHtml(doc) : r.GetReportText(doc)); });
        break;
    case PlaneBlock::Groups:
        doc.ForEachRecord<CGroup>(
            [&](CGroup& r, int i) { put(html ? r.GetReportHtml(doc, i) : r.GetReportText(doc, i)); });
        break;
    case PlaneBlock::NodalLoads:
        doc.ForEachRecord<CNLoad>([&](CNLoad& r, int) { put(html ? r.GetReportHtml() : r.GetReportText()); });
        break;
    case PlaneBlock::MemberLoads:
        doc.ForEachRecord<CMLoad>([&](CMLoad& r, int) { put(html ? r.GetReportHtml(doc) : r.GetReportText(doc)); });
        break;
    case PlaneBlock::Temperature:
        doc.ForEachRecord<CTLoad>([&](CTLoad& r, int) { put(html ? r.GetReportHtml(doc) : r.GetReportText(doc)); });
        break;
    case PlaneBlock::ForcedDisp:
        doc.ForEachRecord<CNDisp>([&](CNDisp& r, int) { put(html ? r.GetReportHtml() : r.GetReportText()); });
        break;
    case PlaneBlock::RestraintChanges:
        doc.ForEachRecord<CHinji>([&](CHinji& r, int) { put(html ? r.GetReportHtml(doc) : r.GetReportText(doc)); });
        break;
    }
}

// The member loads that the walls' weights hand down, as the analysis
// places them, in wall order; a wall whose loads cannot be placed prints
// none.
void WriteWallWeightLoads(CZUV2Doc& doc, CStdioFile& file, bool html)
{
    doc.ForEachRecord<CWall>([&](CWall& w, int) {
        // Skipped walls build no loads at all.
        if (!CarriesWeightLoads(w))
            return;
        std::vector<std::unique_ptr<CMLoad>> loads;
        // A count of zero or less means no load could be placed, and that wall prints nothing. The
        // vector owns the loads and frees them once the wall's rows are written.
        if (w.MakeWeightMemberLoads(doc, loads) <= 0)
            return;
        for (const auto& l : loads)
            file.WriteString(html ? l->GetReportHtml(doc) : l->GetReportText(doc));
    });
}

} // namespace

bool HasWallWeightLoads(CZUV2Doc& doc)
{
    return AnyRecord<CWall>(doc, CarriesWeightLoads);
}

bool HasEffectiveWall(CZUV2Doc& doc)
{
    return AnyRecord<CWall>(doc, IsEffectiveWall);
}

bool HasChangedRatio(CZUV2Doc& doc)
{
    return AnyRecord<CMemb>(doc, IsChangedRatio);
}

bool WritePlaneReportBlocks(CZUV2Doc& doc, CReportWalker& walker, const PlaneReportLayout& layout)
{
    CStdioFile& file = walker.File();
    const bool html = layout.html;

    // The row callback and the case-definition callback write straight into the walker's file in
    // the chosen format.
    const bool complete = WriteInputPart(
        walker, layout, layout.input, kPlaneBlockCount,
        [&doc](int b) { return IsBlockWritten(doc, static_cast<PlaneBlock>(b)); },
        [&](int b) {
            const PlaneBlock block = static_cast<PlaneBlock>(b);
            WriteBlockRows(doc, block, file, html);
            // The wall weight heading and rows follow the member-load rows inside the same block.
            if (block == PlaneBlock::MemberLoads && HasWallWeightLoads(doc)) {
                walker.Write(layout.wallWeightHeading);
                WriteWallWeightLoads(doc, file, html);
            }
        },
        [&] {
            doc.ForEachRecord<CComb>([&](CComb& c, int) {
                file.WriteString(html ? c.GetDefinitionHtml() : c.GetDefinitionText());
            });
        });
    // A cancel in the input part skips the results and the incremental block.
    if (!complete)
        return false;

    // The result blocks of the cases, in list order.
    if (!WriteResultBlocks(
            doc, walker, layout, {html, doc.m_bReportFocusStress != FALSE, HasEffectiveWall(doc)},
            doc.GetRecordCount<CComb>(), [&doc](int i) { return doc.PeekRecord<CComb>(i); },
            [](const std::function<bool(int)>&) {}))
        return false;

    // The incremental analysis: the increment load's nodal loads scaled by
    // the total load factor of the last run, and their sums (the loads the
    // run applied; the nodal loads of other load numbers never entered it).
    if (doc.m_nIncrementSteps > 0) {
        walker.Write(layout.incremental);
        const int loadNo = doc.GetIncLoad();
        const double factor = doc.GetIncTotalFactor();
        // GetFactoredHtml and GetFactoredText add each load's three factored values into these
        // sums.
        double sums[3] = {0, 0, 0};
        doc.ForEachRecord<CNLoad>([&](CNLoad& l, int) {
            // Only the increment load's number entered the run.
            if (l.m_nLoadNo != loadNo)
                return;
            file.WriteString(html ? l.GetFactoredHtml(factor, sums) : l.GetFactoredText(factor, sums));
        });
        // Written after every row, so it always carries three values, including zeros when no
        // nodal load matched.
        file.WriteString(CString::Formatted(layout.incrementalSum, sums[0], sums[1], sums[2]));
        walker.Write(layout.incrementalAfter);
    }
    return true;
}

} // namespace zuv2
