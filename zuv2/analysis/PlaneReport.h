// The blocks of the plane program's text and HTML reports: which blocks are
// written, the rows of the records and of the output load cases, and the
// lines of each block in its template (PlaneReportLayout). Both formats walk
// the same blocks in the same order.
#pragma once

#include "framework/base/String.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv_common/report/ReportResults.h"
#include "zuv_common/report/ReportWalker.h"

class CStdioFile;

namespace zuv2 {

// The program's name in the version lines of the templates and the table.
constexpr const wchar_t* kPlaneProgramName = L"ZUV2";

// The input blocks, in report order: the first four always, the others
// only when the model holds their data.
enum class PlaneBlock {
    Nodes, Materials, Sections, Members, Ratios, Springs, Walls, Groups, NodalLoads, MemberLoads, Temperature,
    ForcedDisp, RestraintChanges
};
constexpr int kPlaneBlockCount = 13;

struct PlaneReportLayout : InputPartLines, ResultBlockLines {
    bool html = false;
    ReportBlockLines input[kPlaneBlockCount];
    // In the member-load block: the heading of the walls' weight loads.
    ReportLine wallWeightHeading;
    // The incremental analysis: the step count line, the load line (the
    // increment load number and the total load factor), the lines before
    // the factored loads, the line of their sums and the lines after.
    ReportLines incremental;
    ReportLines incrementalAfter;
    CString incrementalSum; // takes the three sums as doubles
};

// The number of records of a kind, as the summary lines print them.
template <class T>
int Count(CZUV2Doc& doc)
{
    return doc.GetRecordCount<T>();
}

// Whether a wall hands its weight down as member loads, and whether one of
// the document's walls does.
bool HasWallWeightLoads(CZUV2Doc& doc);
// Whether one of the document's walls takes part in the analysis.
bool HasEffectiveWall(CZUV2Doc& doc);
// Whether a member has a stiffness ratio other than 1.0.
bool HasChangedRatio(CZUV2Doc& doc);

// Writes the report's blocks, from the title through the incremental
// analysis, with the layout's lines and the rows of its format. False when
// the user cancelled.
bool WritePlaneReportBlocks(CZUV2Doc& doc, CReportWalker& walker, const PlaneReportLayout& layout);

} // namespace zuv2
