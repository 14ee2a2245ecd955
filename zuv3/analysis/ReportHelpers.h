// What the report and list writers share: the texts of the calculation
// record, the blocks of the reports with the tests that decide whether a
// block is written, the progress line and the message of a file error.
#pragma once

#include "framework/base/Exception.h"
#include "framework/base/String.h"
#include "zuv_common/report/ReportOutput.h"
#include "zuv_common/report/ReportResults.h"
#include "zuv_common/report/ReportWalker.h"
#include "zuv_common/report/ReportWorkFile.h"

#include <cstdint>

class CMemb;
class CStdioFile;
class CWall;
class CZUV3Doc;

// The program's name in the version lines of the report templates.
constexpr const wchar_t* kReportProgramName = L"ZUV3";

// True when a wall hands its weight down as member loads: it has a weight
// and its transfer rule is not "4:無視".
bool CarriesWeightLoads(const CWall& wall);
// True when one of the member's six stiffness factors is not 1.0.
bool HasRaisedStiffness(const CMemb& memb);
// The input blocks of the reports, in report order: the first four always,
// the others only when the model holds their data.
enum class InputBlock {
    Nodes, Materials, Sections, Members, Stiffness, Springs, Walls, Groups, NodalLoads, MemberLoads, Temperature,
    ForcedDisp, FloorLoads, Framings, RigidFloorLoads, RestraintChanges
};
constexpr int kInputBlockCount = 16;
// Whether the block is written: always for the nodes, materials, sections
// and members; members with a raised stiffness, an effective wall, member
// loads or a wall with weight loads, or at least one record of the kind.
bool IsBlockWritten(CZUV3Doc& doc, InputBlock block);
// The rows of a block as text lines or HTML rows; for the member loads the
// rows of the member-load table only.
void WriteBlockRows(CZUV3Doc& doc, InputBlock block, CStdioFile& file, bool html);

// The lines of the report's blocks in one template (ReportBlockLines), and
// what tells the text report from the HTML report where they write other
// blocks or other cases.
struct ReportLayout : InputPartLines, ResultBlockLines {
    bool html = false;
    ReportBlockLines input[kInputBlockCount];
    // In the member-load block: the heading of the walls' weight loads.
    ReportLine wallWeightHeading;
    // Every output load case is defined, not only those with data output.
    bool allCombDefinitions = false;
    // After the node displacements: the rigid-floor displacements, for any
    // node group, not only a rigid floor, when floorDispForAnyGroup.
    ReportBlockLines floorDisp;
    bool floorDispForAnyGroup = false;
};
// Writes the blocks of the report from the input through the results, in
// their order, with the layout's lines and the records' rows of its format.
// False when the user cancelled.
bool WriteReportBlocks(CZUV3Doc& doc, CReportWalker& walker, const ReportLayout& layout);
// True when a wall of the document hands its weight down as member loads.
bool HasWallWeightLoads(CZUV3Doc& doc);
// The generated weight loads of every wall, in wall order.
void WriteWallWeightLoads(CZUV3Doc& doc, CStdioFile& file, bool html);
// True when a wall of the document takes part in the analysis.
bool HasEffectiveWall(CZUV3Doc& doc);

// How the reports of the document are cut into pages.
ReportPages GetReportPages(const CZUV3Doc& doc);
