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
#include "zuv3/resources/strings/GenerateIds.h"
#include "zuv_common/document/BulkInput.h"
#include "zuv_common/records/Mate.h"

#include <array>
#include <map>
#include <optional>
#include <string>

using namespace editcmd;

namespace {

using FrameSpans = std::array<std::vector<double>, 3>;

const wchar_t* const kFrameAxisNames[3] = {L"X", L"Y", L"Z"};

// The three span lists, or nullopt after the message of the first faulty one.
std::optional<FrameSpans> ParseFrameSpans(const CString (&spans)[3])
{
    FrameSpans parsed;
    for (int a = 0; a < 3; ++a) {
        const bulk::SpanList list = bulk::ParseSpanList(spans[a]);
        if (list.fault == bulk::SpanList::kTooMany) {
            AfxMessageBox(LoadResItem(strid::kTooManySpans, a), MB_OK | MB_ICONEXCLAMATION);
            return std::nullopt;
        }
        if (list.fault == bulk::SpanList::kNotANumber) {
            AfxMessageBox(CString::Formatted(LoadResString(strid::kSpanNotANumber), kFrameAxisNames[a], list.token),
                          MB_OK | MB_ICONEXCLAMATION);
            return std::nullopt;
        }
        parsed[static_cast<size_t>(a)] = list.spans;
    }
    return parsed;
}

// The grid coordinates of one axis from the base (cm), accumulated in
// doubles, as node coordinates.
std::vector<int> GridLines(double base, const std::vector<double>& spans)
{
    std::vector<int> lines;
    double at = base;
    lines.push_back(TruncatedCoordinate(at));
    for (double span : spans) {
        at += span;
        lines.push_back(TruncatedCoordinate(at));
    }
    return lines;
}

void BuildGridFrame(CZUV3Doc& doc, const FrameSpans& spans, bool makeMembers, bool fixSupports,
                    const double (&base)[3])
{
    DocumentEdit edit(doc, EditResults::Discarded);
    const std::vector<int> xs = GridLines(base[0], spans[0]);
    const std::vector<int> ys = GridLines(base[1], spans[1]);
    const std::vector<int> zs = GridLines(base[2], spans[2]);
    const size_t nx = xs.size(), ny = ys.size(), nz = zs.size();
    ModelFinder finder(doc);
    std::vector<int> grid(nx * ny * nz, -1);
    auto at = [&](size_t i, size_t j, size_t k) -> int& { return grid[(j + k * ny) * nx + i]; };
    for (size_t k = 0; k < nz; ++k)
        for (size_t j = 0; j < ny; ++j)
            for (size_t i = 0; i < nx; ++i) {
                const BYTE frames[3] = {static_cast<BYTE>(i + 1), static_cast<BYTE>(j + 1), static_cast<BYTE>(k + 1)};
                const int n = finder.FindOrAddNode(xs[i], ys[j], zs[k], frames);
                at(i, j, k) = n;
                // The lowest level stands on supports fixed in the three
                // translations, found nodes as well.
                if (k == 0 && fixSupports && n >= 0) {
                    CNode& node = *doc.PeekRecord<CNode>(n);
                    RecordFields<&CNode::m_nRestraint>(edit, kUndoNodeRestraint, node, n);
                    node.m_nRestraint = 7;
                }
            }
    if (makeMembers)
        for (size_t k = 0; k < nz; ++k)
            for (size_t j = 0; j < ny; ++j)
                for (size_t i = 0; i < nx; ++i) {
                    const int n = at(i, j, k);
                    for (const int next : {i + 1 < nx ? at(i + 1, j, k) : -1, j + 1 < ny ? at(i, j + 1, k) : -1,
                                           k + 1 < nz ? at(i, j, k + 1) : -1})
                        if (n >= 0 && next >= 0)
                            finder.FindOrAddMemb(n, next, doc.m_nCurSect, 0.0);
                }
    CommitShowingTable(doc, edit, CZUV3Doc::kGridNodes,
                       kRefreshExtents | kRefreshFrameCombo | kRefreshMemberGraph | kRefreshRedraw);
}

// The steel grades of the batch dialog in the order they are made: the
// grade's place in the dialog, its name and its strength.
struct SteelGrade {
    int check;
    const wchar_t* name;
    double strength;
};
constexpr SteelGrade kSteelGrades[] = {
    {0, L"SS400", 235}, {3, L"SN400", 235}, {5, L"SM400", 235}, {1, L"STK400", 235},
    {7, L"BCP235", 235}, {4, L"SN490", 325}, {6, L"SM490", 325}, {2, L"STK490", 325},
    {8, L"BCP325", 325}, {9, L"BCR295", 295}, {10, L"STKR400", 235},
};

// Reads a text model file; false after the message when it cannot be read.
bool ReadModelFile(const CString& path, std::string& bytes)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead)) {
        AfxMessageBox(CString::Formatted(LoadResString(strid::kDocumentOpenFailed), path), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    char buffer[65536];
    for (;;) {
        const unsigned got = file.Read(buffer, sizeof buffer);
        if (got == 0)
            break;
        bytes.append(buffer, got);
    }
    return true;
}

} // namespace

// ---- frame generation ----

bool CZUV3Doc::GenerateFrame(const CString (&spans)[3], bool makeMembers, bool fixSupports, const double (&base)[3])
{
    const std::optional<FrameSpans> parsed = ParseFrameSpans(spans);
    if (!parsed)
        return false;
    BuildGridFrame(*this, *parsed, makeMembers, fixSupports, base);
    return true;
}

bool CZUV3Doc::OnGenerateFrame(bool* emptied)
{
    if (emptied)
        *emptied = false;
    const CommandDialogs& dialogs = GetCommandDialogs();
    FrameGenerationInput input;
    if (!dialogs.askFrameGeneration || !dialogs.askFrameGeneration(input))
        return false;
    // The lists are checked before the document may be emptied.
    const std::optional<FrameSpans> parsed = ParseFrameSpans(input.spans);
    if (!parsed)
        return false;
    if (input.eraseExisting) {
        if (GetRecordCount<CNode>() > 0 &&
            AfxMessageBox(strid::kEraseAllQuestion, MB_YESNO | MB_ICONQUESTION) != IDYES)
            return false;
        OnNewDocument();
        if (emptied)
            *emptied = true;
    }
    BuildGridFrame(*this, *parsed, input.makeMembers, true, input.base);
    return true;
}

// ---- materials and sections ----

void CZUV3Doc::OnGenerateMaterialsAndSections()
{
    const CommandDialogs& dialogs = GetCommandDialogs();
    MaterialSectionInput input;
    input.concrete = L"21";
    input.steel[0] = true;
    if (dialogs.askMaterialsAndSections && dialogs.askMaterialsAndSections(input)) {
        DocumentEdit edit(*this, EditResults::Discarded);
        if (input.eraseMaterials)
            for (int i = GetRecordCount<CMate>() - 1; i >= 0; --i)
                edit.Remove<CMate>(i);
        if (input.eraseSections)
            for (int i = GetRecordCount<CSect>() - 1; i >= 0; --i)
                edit.Remove<CSect>(i);
        for (const CString& fc : bulk::SplitList(input.concrete))
            edit.Add(CMate(L"Fc" + fc, 1, m_Unit[0], ToInt(fc.GetString())));
        for (const SteelGrade& grade : kSteelGrades)
            if (input.steel[grade.check])
                edit.Add(CMate(grade.name, 0, m_Unit[0], grade.strength));
        const wchar_t* const prefixes[5] = {L"C", L"G", L"V", L"B", L"P"};
        const int kinds[5] = {CSect::kColumn, CSect::kBeam, CSect::kBrace, CSect::kOtherMember, CSect::kOtherMember};
        for (int list = 0; list < 5; ++list)
            for (const CString& suffix : bulk::SplitList(input.sections[list]))
                AddSect(CSect(*this, prefixes[list] + suffix, kinds[list]));
        for (const CString& suffix : bulk::SplitList(input.prefixSections))
            AddSect(CSect(*this, input.prefix + suffix, CSect::kOtherMember));
        CommitShowingTable(*this, edit, kGridMaterials, kRefreshAllViews);
        return;
    }
    ShowTable(*this, kGridMaterials);
    UpdateAllViews();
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
    if (!ReadModelFile(path, bytes))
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
    std::map<CString, int> sections; // name -> first section
    ForEachRecord<CSect>([&](const CSect& s, int i) { sections.emplace(s.GetName(), i); });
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
            // The stored name is cut to 10 characters.
            sections.emplace(CSect(*this, entry.name, CSect::kColumn).GetName(), sectionCount++);
        } else {
            bulk::TextModelProblem problem{entry.line, bulk::TextModelFault::kNodeOutOfRange, 0};
            const auto section = sections.find(entry.name);
            if (entry.nodeI < 1 || entry.nodeI > nodeCount || entry.nodeJ < 1 || entry.nodeJ > nodeCount)
                model.problems.push_back(problem);
            else if (entry.nodeI == entry.nodeJ)
                model.problems.push_back({entry.line, bulk::TextModelFault::kSameNode, 0});
            else if (section == sections.end())
                model.problems.push_back({entry.line, bulk::TextModelFault::kUnknownSection, 0});
            else
                plan[e].section = section->second;
        }
    }
    if (!model.problems.empty()) {
        AfxMessageBox(bulk::DescribeTextModelProblems(model.problems), MB_OK | MB_ICONEXCLAMATION);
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
