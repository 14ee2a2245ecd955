// Commands that build many records at once: the grid frame from span lists,
// the materials and sections from lists, and the text model import. Each
// finds the nodes and members it meets through indexes built for the
// command (editcmd::ModelFinder), and each checks everything it was given
// before the first change, so that a refusal leaves the document as it was.
#include "zuv3/document/ZUV3Doc.h"

#include "framework/base/File.h"
#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "zuv3/document/EditCommandSupport.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv3/resources/strings/DocumentFileIds.h"
#include "zuv_common/document/BulkInput.h"
#include "zuv_common/document/GenerateTools.h"
#include "zuv_common/document/NewDocumentData.h"
#include "zuv_common/document/TextImport.h"
#include "zuv_common/records/Mate.h"

#include <array>
#include <optional>
#include <string>

using namespace editcmd;

namespace {

using FrameLines = std::array<std::vector<int>, 3>;

// The grid lines of the three span lists, or nullopt after the message of
// the first faulty one.
std::optional<FrameLines> ParseFrameSpans(const CString (&spans)[3], const double (&base)[3])
{
    const bulk::FrameAxisInput axes[3] = {
        {spans[0], base[0], 0, L"X"}, {spans[1], base[1], 1, L"Y"}, {spans[2], base[2], 2, L"Z"}};
    std::optional<std::vector<std::vector<int>>> lines = bulk::FrameGridLines(axes);
    if (!lines)
        return std::nullopt;
    return FrameLines{std::move((*lines)[0]), std::move((*lines)[1]), std::move((*lines)[2])};
}

void BuildGridFrame(CZUV3Doc& doc, const FrameLines& lines, bool makeMembers, bool fixSupports)
{
    DocumentEdit edit(doc, EditResults::Discarded);
    ModelFinder finder(doc);
    bulk::BuildGridFrame(
        finder, lines, makeMembers, doc.m_nCurSect,
        [&finder](const std::array<int, 3>& p, const std::array<size_t, 3>& at) {
            const BYTE frames[3] = {static_cast<BYTE>(at[0] + 1), static_cast<BYTE>(at[1] + 1),
                                    static_cast<BYTE>(at[2] + 1)};
            return finder.FindOrAddNode(p[0], p[1], p[2], frames);
        },
        [&](int n) {
            // The lowest level stands on supports fixed in the three
            // translations, found nodes as well.
            if (!fixSupports)
                return;
            CNode& node = *doc.PeekRecord<CNode>(n);
            RecordFields<&CNode::m_nRestraint>(edit, kUndoNodeRestraint, node, n);
            node.m_nRestraint = 7;
        });
    CommitShowingTable(doc, edit, CZUV3Doc::kGridNodes,
                       kRefreshExtents | kRefreshFrameCombo | kRefreshMemberGraph | kRefreshRedraw);
}

} // namespace

// ---- frame generation ----

bool CZUV3Doc::GenerateFrame(const CString (&spans)[3], bool makeMembers, bool fixSupports, const double (&base)[3])
{
    const std::optional<FrameLines> parsed = ParseFrameSpans(spans, base);
    if (!parsed)
        return false;
    BuildGridFrame(*this, *parsed, makeMembers, fixSupports);
    return true;
}

bool CZUV3Doc::OnGenerateFrame(bool* emptied)
{
    return bulk::FrameGenerationCommand(
        *this, GetCommandDialogs().askFrameGeneration, strid::kEraseAllQuestion, emptied,
        [](const FrameGenerationInput& input) { return ParseFrameSpans(input.spans, input.base); },
        [this](const FrameLines& lines, bool makeMembers) { BuildGridFrame(*this, lines, makeMembers, true); });
}

bool CZUV3Doc::HoldsEnteredData()
{
    return newdoc::HoldsEnteredData<CountedRecordKinds>(*this, [](const CZUV& header) {
        return std::array<CString, 3>{header.m_strProject, header.m_strTitle, header.m_strComment};
    });
}

// ---- materials and sections ----

void CZUV3Doc::OnGenerateMaterialsAndSections()
{
    bulk::MaterialsAndSectionsCommand<CSect>(*this, GetCommandDialogs().askMaterialsAndSections, m_Unit[0]);
}

// ---- text import ----

void CZUV3Doc::ImportText()
{
    const CommandDialogs& dialogs = GetCommandDialogs();
    CString path;
    if (dialogs.askImportFile && dialogs.askImportFile(path))
        ImportTextFile(path);
}

bool CZUV3Doc::ImportTextFile(const CString& path)
{
    std::string bytes;
    if (!bulk::ReadTextModelFile(path, bytes, strid::kDocumentOpenFailed))
        return false;
    bulk::TextModel model = bulk::ReadTextModel(bytes, 3);

    // The lines are checked as the import will meet them: the node count
    // and the section names reached at each member line.
    bulk::NodeLocator nodes;
    int nodeCount = 0;
    ForEachRecord<CNode>([&](const CNode& n, int i) {
        nodes.Add(i, n.m_nX, n.m_nY, n.m_nZ);
        nodeCount = i + 1;
    });
    bulk::ImportSectionNames sections(bulk::FirstRecordOfEachName<CSect>(*this));
    int sectionCount = GetRecordCount<CSect>();
    struct Planned {
        int node = -1;    // a node entry's node (new when >= the count before)
        int section = -1; // a member entry's section
    };
    std::vector<Planned> plan(model.entries.size());
    for (size_t e = 0; e < model.entries.size(); ++e) {
        const bulk::TextModelEntry& entry = model.entries[e];
        if (entry.kind == bulk::TextModelEntry::kNode) {
            const int x = TruncatedCoordinate(entry.coords[0]);
            const int y = TruncatedCoordinate(entry.coords[1]);
            const int z = TruncatedCoordinate(entry.coords[2]);
            int found = nodes.Find(x, y, z);
            if (found < 0) {
                found = nodeCount++;
                nodes.Add(found, x, y, z);
            }
            plan[e].node = found;
        } else if (entry.kind == bulk::TextModelEntry::kSection) {
            sections.Define(entry.name, sectionCount++);
        } else {
            int section = -1;
            if (const auto fault = bulk::MemberLineNodeFault(entry.nodeI, entry.nodeJ, nodeCount))
                model.Refuse({entry.line, *fault, 0});
            else if ((section = sections.Find(entry.name)) < 0)
                model.Refuse({entry.line, bulk::TextModelFault::kUnknownSection, 0});
            else
                plan[e].section = section;
        }
    }
    if (!model.problems.empty()) {
        AfxMessageBox(bulk::DescribeTextModelProblems(model), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    if (model.entries.empty()) {
        NothingChanged();
        return false;
    }

    DocumentEdit edit(*this, EditResults::Discarded);
    const int firstNew = GetRecordCount<CNode>();
    for (size_t e = 0; e < model.entries.size(); ++e) {
        const bulk::TextModelEntry& entry = model.entries[e];
        if (entry.kind == bulk::TextModelEntry::kNode) {
            if (plan[e].node >= firstNew && plan[e].node == GetRecordCount<CNode>())
                AddNodeAt(TruncatedCoordinate(entry.coords[0]), TruncatedCoordinate(entry.coords[1]),
                          TruncatedCoordinate(entry.coords[2]));
        } else if (entry.kind == bulk::TextModelEntry::kSection) {
            AddSect(CSect(*this, entry.name, CSect::kColumn));
        } else {
            AddMemb(CMemb(static_cast<int>(entry.nodeI) - 1, static_cast<int>(entry.nodeJ) - 1, plan[e].section, 0.0));
        }
    }
    edit.Refresh(kRefreshExtents | kRefreshMemberGraph | kRefreshAllViews);
    edit.Commit();
    return true;
}
