// The plane frame from two span lists and the materials and sections from
// the batch lists. The span lists are turned into grid lines and checked
// before anything changes, the document's emptying included; the grid nodes
// and members are found or added through indexes built for the command.
#include "zuv2/document/ZUV2Doc.h"

#include "framework/base/Services.h"
#include "zuv2/document/CommandDialogs.h"
#include "zuv2/document/EditCommandSupport.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/Sect.h"
#include "zuv2/resources/strings/GenerateIds.h"
#include "zuv_common/document/GenerateTools.h"
#include "zuv_common/document/NewDocumentData.h"
#include "zuv_common/document/SharedUndoSteps.h"
#include "zuv_common/document/UndoSteps.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace zuv2 {

using namespace editcmd;

namespace {

// The grid lines X, Y (the one plane line at 0) and Z.
using PlaneFrameLines = std::array<std::vector<int>, 3>;

std::optional<PlaneFrameLines> PlaneFrameGridLines(const CString& spansX, const CString& spansZ, double baseX,
                                                   double baseZ)
{
    const bulk::FrameAxisInput axes[2] = {{spansX, baseX, 0, L"X"}, {spansZ, baseZ, 1, L"Z"}};
    std::optional<std::vector<std::vector<int>>> lines = bulk::FrameGridLines(axes);
    if (!lines)
        return std::nullopt;
    return PlaneFrameLines{std::move((*lines)[0]), std::vector<int>{0}, std::move((*lines)[1])};
}

void BuildPlaneGridFrame(CZUV2Doc& doc, const PlaneFrameLines& lines, bool makeMembers, bool setSupports)
{
    DocumentEdit edit(doc, EditResults::Discarded);
    bulk::ModelFinder<CZUV2Doc, PlaneModelForm> finder(doc);
    bulk::BuildGridFrame(
        finder, lines, makeMembers, doc.m_nCurSect,
        [&finder](const std::array<int, 3>& p, const std::array<size_t, 3>&) { return finder.FindOrAddNode(p); },
        [&](int n) {
            // The lowest level is pinned: X and Z held, rotation free, the
            // other flags cleared; found nodes as well.
            if (!setSupports)
                return;
            CNode& node = *doc.PeekRecord<CNode>(n);
            edit.Record(kUndoNodeRestraint, FieldValueOf<&CNode::restraint>(node), n);
            node.restraint = 3;
        });
    doc.ShowGridTable(edit, CZUV2Doc::kGridNodes);
    edit.Refresh(kRefreshExtents | kRefreshMemberGraph | kRefreshRedraw);
    edit.Commit();
}

} // namespace

bool CZUV2Doc::GenerateFrame(const CString& spansX, const CString& spansZ, bool makeMembers, bool setSupports,
                             double baseX, double baseZ)
{
    const std::optional<PlaneFrameLines> lines = PlaneFrameGridLines(spansX, spansZ, baseX, baseZ);
    if (!lines)
        return false;
    BuildPlaneGridFrame(*this, *lines, makeMembers, setSupports);
    return true;
}

bool CZUV2Doc::OnGenerateFrame(bool* emptied)
{
    // The plane program's lists are X and Z (slots 0 and 2).
    return bulk::FrameGenerationCommand(
        *this, GetCommandDialogs().askFrameGeneration, strid::kEraseAllQuestion, emptied,
        [](const FrameGenerationInput& input) {
            return PlaneFrameGridLines(input.spans[0], input.spans[2], input.base[0], input.base[2]);
        },
        [this](const PlaneFrameLines& lines, bool makeMembers) {
            BuildPlaneGridFrame(*this, lines, makeMembers, true);
        });
}

bool CZUV2Doc::HoldsEnteredData()
{
    return newdoc::HoldsEnteredData<CountedRecordKinds>(*this, [](const CZUV& header) {
        return std::array<CString, 3>{header.project, header.title, header.comment};
    });
}

void CZUV2Doc::OnBatchMaterialsSections()
{
    bulk::MaterialsAndSectionsCommand<CSect>(*this, GetCommandDialogs().askMaterialsAndSections, m_Unit[0]);
}

} // namespace zuv2
