/*
 * Decides which input blocks of a report are written, writes their rows, and drives the whole
 * report through WriteInputPart and then WriteResultBlocks. IsBlockWritten gates each block, and
 * WriteBlockRows calls each record's text or HTML writer according to the html flag. When any wall
 * carries weight loads, its generated loads follow the member-load rows under their own heading.
 * Every test and every row goes through ForEachRecord, so output follows the document's record
 * order. A false from the input part stops the report before any result block.
 */
#include "zuv3/analysis/ReportHelpers.h"

#include "framework/base/File.h"
#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "framework/base/Time.h"
#include "zuv_common/messages/CancelQuestion.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/loads/Comb.h"
#include "zuv3/loads/GLoad.h"
#include "zuv3/loads/MLoad.h"
#include "zuv3/loads/NLoad.h"
#include "zuv3/loads/SLoad.h"
#include "zuv3/loads/Slab.h"
#include "zuv3/loads/TLoad.h"
#include "zuv3/model/Group.h"
#include "zuv3/model/Hinji.h"
#include "zuv_common/records/Mate.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/NDisp.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv3/model/Sprg.h"
#include "zuv3/model/Wall.h"
#include "zuv3/resources/strings/ReportsIds.h"

#include <algorithm>

namespace {

// The report rows of every record of a table.
template <class R>
void Rows(CZUV3Doc& doc, CStdioFile& file, bool html)
{
    // The requires-expression picks the writers at compile time for each record type: those taking
    // the document when the type has them, otherwise those taking only the file.
    doc.ForEachRecord<R>([&](R& r, int) {
        // The rows of a record that names other records need the model.
        if constexpr (requires { r.WriteReportText(doc, file); }) {
            if (html)
                r.WriteReportHtml(doc, file);
            else
                r.WriteReportText(doc, file);
        } else {
            if (html)
                r.WriteReportHtml(file);
            else
                r.WriteReportText(file);
        }
    });
}

// The same for records whose rows name their index.
template <class R>
void IndexedRows(CZUV3Doc& doc, CStdioFile& file, bool html)
{
    doc.ForEachRecord<R>([&](R& r, int i) {
        if (html)
            r.WriteReportHtml(doc, file, i);
        else
            r.WriteReportText(doc, file, i);
    });
}

template <class R>
bool AnyRecord(CZUV3Doc& doc, bool (*test)(const R&))
{
    bool any = false;
    // Each record is visited, but after the first match the || skips further calls of test. An
    // empty table gives false.
    doc.ForEachRecord<R>([&](R& r, int) { any = any || test(r); });
    return any;
}

// Adapts the member function to the plain function pointer that AnyRecord takes.
bool IsEffectiveWall(const CWall& wall)
{
    return wall.IsEffective();
}

} // namespace

bool CarriesWeightLoads(const CWall& wall)
{
    // A wall whose rule is kIgnore carries no loads even if it has a weight, and a weight of
    // exactly 0 carries none under any rule.
    return wall.m_dWeightPerArea != 0 && wall.m_nLoadRule != CWall::kIgnore;
}

bool HasRaisedStiffness(const CMemb& memb)
{
    // Only a factor of exactly 1.0 counts as unchanged, so a factor below 1.0 also returns true.
    return std::any_of(std::begin(memb.m_dStiffnessFactor), std::end(memb.m_dStiffnessFactor),
                       [](double f) { return f != 1.0; });
}

bool HasWallWeightLoads(CZUV3Doc& doc)
{
    return AnyRecord<CWall>(doc, CarriesWeightLoads);
}

bool HasEffectiveWall(CZUV3Doc& doc)
{
    return AnyRecord<CWall>(doc, IsEffectiveWall);
}

bool IsBlockWritten(CZUV3Doc& doc, InputBlock block)
{
    // Counts in the document header decide most blocks. Stiffness, walls and member loads need a
    // walk over the records.
    const CZUV& h = doc.m_ZUV;
    switch (block) {
    case InputBlock::Nodes:
    case InputBlock::Materials:
    case InputBlock::Sections:
    case InputBlock::Members: return true;
    case InputBlock::Stiffness: return AnyRecord<CMemb>(doc, HasRaisedStiffness);
    case InputBlock::Springs: return h.m_nSprg > 0;
    case InputBlock::Walls: return HasEffectiveWall(doc);
    case InputBlock::Groups: return h.m_nGroup > 0;
    case InputBlock::NodalLoads: return h.m_nNLoad > 0;
    // Member loads are written even without member-load records when a wall supplies weight loads,
    // so the block can hold only the walls' loads.
    case InputBlock::MemberLoads: return h.m_nMLoad > 0 || HasWallWeightLoads(doc);
    case InputBlock::Temperature: return h.m_nTLoad > 0;
    case InputBlock::ForcedDisp: return h.m_nNDisp > 0;
    case InputBlock::FloorLoads: return h.m_nSLoad > 0;
    case InputBlock::Framings: return h.m_nSlab > 0;
    case InputBlock::RigidFloorLoads: return h.m_nGLoad > 0;
    case InputBlock::RestraintChanges: return h.m_nHinji > 0;
    }
    // Reached only for a value outside the named enumerators.
    return false;
}

void WriteBlockRows(CZUV3Doc& doc, InputBlock block, CStdioFile& file, bool html)
{
    switch (block) {
    case InputBlock::Nodes: Rows<CNode>(doc, file, html); break;
    case InputBlock::Materials:
        // Materials pass their index but not the document to their writers, so they fit neither
        // Rows nor IndexedRows.
        doc.ForEachRecord<CMate>([&](CMate& m, int i) {
            if (html)
                m.WriteReportHtml(file, i);
            else
                m.WriteReportText(file, i);
        });
        break;
    case InputBlock::Sections: IndexedRows<CSect>(doc, file, html); break;
    case InputBlock::Members: Rows<CMemb>(doc, file, html); break;
    case InputBlock::Stiffness:
        doc.ForEachRecord<CMemb>([&](CMemb& m, int) {
            // The same test as IsBlockWritten's, so only members that opened the block get rows.
            if (!HasRaisedStiffness(m))
                return;
            if (html)
                m.WritePropertyReportHtml(doc, file);
            else
                m.WritePropertyReportText(doc, file);
        });
        break;
    case InputBlock::Springs: Rows<CSprg>(doc, file, html); break;
    case InputBlock::Walls: Rows<CWall>(doc, file, html); break;
    case InputBlock::Groups: IndexedRows<CGroup>(doc, file, html); break;
    case InputBlock::NodalLoads: Rows<CNLoad>(doc, file, html); break;
    case InputBlock::MemberLoads: Rows<CMLoad>(doc, file, html); break;
    case InputBlock::Temperature: Rows<CTLoad>(doc, file, html); break;
    case InputBlock::ForcedDisp: Rows<CNDisp>(doc, file, html); break;
    case InputBlock::FloorLoads: Rows<CSLoad>(doc, file, html); break;
    case InputBlock::Framings: Rows<CSlab>(doc, file, html); break;
    case InputBlock::RigidFloorLoads: Rows<CGLoad>(doc, file, html); break;
    case InputBlock::RestraintChanges: Rows<CHinji>(doc, file, html); break;
    }
}

void WriteWallWeightLoads(CZUV3Doc& doc, CStdioFile& file, bool html)
{
    doc.ForEachRecord<CWall>([&](CWall& w, int) {
        // At most two weight loads per wall are written: a count of 5 writes two, and a negative
        // count writes none.
        const int count = std::clamp(static_cast<int>(w.m_nWeightLoadCount), 0, 2);
        for (int i = 0; i < count; ++i) {
            if (html)
                w.m_WeightLoad[i].WriteReportHtml(doc, file);
            else
                w.m_WeightLoad[i].WriteReportText(doc, file);
        }
    });
}

ReportPages GetReportPages(const CZUV3Doc& doc)
{
    // The page settings come from the document's report fields. m_bReportNoBreak is a BOOL, so it
    // is turned into bool.
    return {doc.m_nReportLines, doc.m_nReportFirstPage, doc.m_bReportNoBreak != FALSE, doc.m_ZUV.m_strProject};
}

bool WriteReportBlocks(CZUV3Doc& doc, CReportWalker& walker, const ReportLayout& layout)
{
    // Record rows go straight into the walker's file, while headings and block lines go through
    // the walker.
    CStdioFile& file = walker.File();
    const bool html = layout.html;

    // The input part gets the block count, a test and a writer for one block, both taking the
    // block as int and casting it back, and a writer for the case definitions.
    const bool complete = WriteInputPart(
        walker, layout, layout.input, kInputBlockCount,
        [&doc](int b) { return IsBlockWritten(doc, static_cast<InputBlock>(b)); },
        [&](int b) {
            const InputBlock block = static_cast<InputBlock>(b);
            WriteBlockRows(doc, block, file, html);
            // The walls' weight loads follow the member-load rows inside the same block, after the
            // layout's heading.
            if (block == InputBlock::MemberLoads && HasWallWeightLoads(doc)) {
                walker.Write(layout.wallWeightHeading);
                WriteWallWeightLoads(doc, file, html);
            }
        },
        [&] {
            for (int i = 0; i < doc.m_ZUV.m_nComb; ++i) {
                const CComb* c = doc.GetComb(i);
                // Null cases are skipped, and so are cases without data output unless the layout
                // asks for every definition.
                if (!c || !(layout.allCombDefinitions || c->m_bDataOutput))
                    continue;
                if (html)
                    c->WriteDefinitionHtml(file);
                else
                    c->WriteDefinitionText(file);
            }
        });
    if (!complete)
        return false;

    // The result blocks of the cases, in index order; the rigid-floor
    // displacements follow the node displacements.
    const int count = doc.m_ZUV.m_nComb;
    // The case blocks get three options: the format, m_bReportFocusStress, and whether any wall is
    // effective.
    return WriteResultBlocks(
        doc, walker, layout, {html, doc.m_bReportFocusStress != FALSE, HasEffectiveWall(doc)}, count,
        [&doc](int i) { return doc.GetComb(i); },
        [&](const std::function<bool(int)>& selected) {
            bool floors = false;
            // Floors become true when any group is a rigid floor, or when the layout allows any
            // group and at least one group exists. With no groups the block is never written.
            doc.ForEachRecord<CGroup>(
                [&](CGroup& g, int) { floors = floors || layout.floorDispForAnyGroup || g.IsRigidFloor(); });
            if (floors)
                walker.CaseBlock(layout.floorDisp, count, selected, [&](int i) {
                    CComb& c = *doc.GetComb(i);
                    if (html)
                        c.WriteRigidFloorDispHtml(doc, file);
                    else
                        c.WriteRigidFloorDispText(doc, file);
                    return true;
                });
        });
}
