// What the frame generation and the batch creation of materials and
// sections of both documents share: the span lists turned into grid lines
// and checked before anything changes, the walk that finds or adds the grid
// nodes and joins them, and the materials and sections made from the batch
// dialog's lists. A program gives its axes (ZUV3 X, Y and Z; the plane
// program X and Z, with one Y line at 0), how a node is made and how a
// support is set.
#pragma once

#include "framework/base/Services.h"
#include "framework/base/String.h"
#include "zuv_common/document/BulkInput.h"
#include "zuv_common/document/DocumentEdit.h"
#include "zuv_common/document/EditInputs.h"
#include "zuv_common/records/Mate.h"

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace bulk {

// One axis of a generated frame: its span list and base point (cm), its
// item of the too-many-spans message and its name in the not-a-number one.
struct FrameAxisInput {
    CString spans;
    double base = 0;
    int messageItem = 0;
    const wchar_t* name = L"";
};

// The grid lines of every axis as node coordinates (hundredths of a cm): the
// base, then the base plus each running sum of the spans, summed in cm and
// truncated toward zero. nullopt after the message of the first faulty axis
// in the given order: too many spans, a token that is no number, or a line
// outside the range of the node coordinates. Nothing is changed.
std::optional<std::vector<std::vector<int>>> FrameGridLines(std::span<const FrameAxisInput> axes);

// The nodes of the grid (X lines innermost, then Y, then Z) found or added by
// nodeAt(point, {i, j, k}) -> node index (-1: none); fixSupport(node) on
// every node of the lowest Z line when given; then with makeMembers, for
// each grid point in the same order, the members to the next point along X,
// Y and Z in turn that are not joined yet (finder.FindOrAddMemb on the
// section, weight 0).
template <class Finder, class NodeAt, class FixSupport>
void BuildGridFrame(Finder& finder, const std::array<std::vector<int>, 3>& lines, bool makeMembers, int section,
                    NodeAt nodeAt, FixSupport fixSupport)
{
    const std::vector<int>&xs = lines[0], &ys = lines[1], &zs = lines[2];
    const size_t nx = xs.size(), ny = ys.size(), nz = zs.size();
    std::vector<int> grid(nx * ny * nz, -1);
    auto at = [&](size_t i, size_t j, size_t k) -> int& { return grid[(j + k * ny) * nx + i]; };
    for (size_t k = 0; k < nz; ++k)
        for (size_t j = 0; j < ny; ++j)
            for (size_t i = 0; i < nx; ++i) {
                const int n = nodeAt(std::array<int, 3>{xs[i], ys[j], zs[k]}, std::array<size_t, 3>{i, j, k});
                at(i, j, k) = n;
                if (k == 0 && n >= 0)
                    fixSupport(n);
            }
    if (!makeMembers)
        return;
    for (size_t k = 0; k < nz; ++k)
        for (size_t j = 0; j < ny; ++j)
            for (size_t i = 0; i < nx; ++i) {
                const int n = at(i, j, k);
                for (const int next : {i + 1 < nx ? at(i + 1, j, k) : -1, j + 1 < ny ? at(i, j + 1, k) : -1,
                                       k + 1 < nz ? at(i, j, k + 1) : -1})
                    if (n >= 0 && next >= 0)
                        finder.FindOrAddMemb(n, next, section, 0.0);
            }
}

// The frame command: the dialog (Cancel ends), the span lists turned into
// grid lines by gridLines(input) (nullopt: refused with its message, nothing
// changed), then with "erase existing" the question (when the document
// holds anything entered, doc.HoldsEnteredData(): emptying it would lose
// that for good; No ends) and the document emptied as a new one, then
// build(lines, makeMembers). True when the frame was built; emptied tells
// whether the document was emptied first.
template <class Doc, class GridLines, class Build>
bool FrameGenerationCommand(Doc& doc, const std::function<bool(FrameGenerationInput&)>& ask, unsigned eraseQuestion,
                            bool* emptied, GridLines gridLines, Build build)
{
    if (emptied)
        *emptied = false;
    FrameGenerationInput input;
    if (!ask || !ask(input))
        return false;
    const auto lines = gridLines(input);
    if (!lines)
        return false;
    if (input.eraseExisting) {
        if (doc.HoldsEnteredData() && AfxMessageBox(eraseQuestion, MB_YESNO | MB_ICONQUESTION) != IDYES)
            return false;
        // Emptied as a new document, without the new document's title dialog.
        const BOOL showTitle = std::exchange(doc.m_bSetTitle, FALSE);
        doc.OnNewDocument();
        doc.m_bSetTitle = showTitle;
        if (emptied)
            *emptied = true;
    }
    build(*lines, input.makeMembers);
    return true;
}

// A steel grade of the batch dialog: its box in the dialog, its name and
// its strength F.
struct SteelGrade {
    int check;
    const wchar_t* name;
    double strength;
};
// The grades in the order their materials are made.
std::span<const SteelGrade> SteelGrades();

// The batch creation of materials and sections: the dialog opens on the Fc
// list "21" with SS400 ticked. On OK one edit that discards the results:
// with the boxes every material, then every section, deleted from the last
// (each deletion asking its own question when the record is in use); a
// concrete material "Fc" + item (strength the item's integer) for each Fc
// item, the ticked steel grades, then the sections of the C, G, V, B and P
// lists (column, beam, brace, other, other) and of the prefix list (other),
// each named prefix + item. The material table is shown and every view
// updated, also after Cancel.
template <class Sect, class Doc>
void MaterialsAndSectionsCommand(Doc& doc, const std::function<bool(MaterialSectionInput&)>& ask, int unitSystem)
{
    MaterialSectionInput input;
    input.concrete = L"21";
    input.steel[0] = true;
    if (!ask || !ask(input)) {
        doc.m_GridKind = Doc::kGridMaterials;
        doc.SelectTableItem(Doc::kGridMaterials);
        doc.RefreshGrids(0);
        doc.UpdateAllViews();
        return;
    }
    BasicDocumentEdit<Doc> edit(doc, EditResults::Discarded);
    if (input.eraseMaterials)
        for (int i = doc.template GetRecordCount<CMate>() - 1; i >= 0; --i)
            edit.template Remove<CMate>(i);
    if (input.eraseSections)
        for (int i = doc.template GetRecordCount<Sect>() - 1; i >= 0; --i)
            edit.template Remove<Sect>(i);
    for (const CString& fc : SplitList(input.concrete))
        edit.Add(CMate(L"Fc" + fc, 1, unitSystem, ToInt(fc.GetString())));
    for (const SteelGrade& grade : SteelGrades())
        if (input.steel[grade.check])
            edit.Add(CMate(grade.name, 0, unitSystem, grade.strength));
    const wchar_t* const prefixes[5] = {L"C", L"G", L"V", L"B", L"P"};
    const int kinds[5] = {Sect::kColumn, Sect::kBeam, Sect::kBrace, Sect::kOtherMember, Sect::kOtherMember};
    for (size_t list = 0; list < 5; ++list)
        for (const CString& suffix : SplitList(input.sections[list]))
            edit.Add(Sect(doc, prefixes[list] + suffix, kinds[list]));
    for (const CString& suffix : SplitList(input.prefixSections))
        edit.Add(Sect(doc, input.prefix + suffix, Sect::kOtherMember));
    doc.m_GridKind = Doc::kGridMaterials;
    edit.Refresh(kRefreshAllViews);
    edit.Commit();
    doc.SelectTableItem(Doc::kGridMaterials);
    doc.RefreshGrids(0);
}

} // namespace bulk
