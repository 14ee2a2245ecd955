// The storey share factors of a bundled sample's seismic case after its Z
// frame numbers (its storeys) change while the results are kept, in either
// program: the factors the output load cases hold, the design-check window
// rebuilt on the change and the text report's share table are exactly those
// that a stress calculation and a section check run afresh on the
// renumbered model give; undo takes the factors back with the frame numbers
// and redo brings them again.
#pragma once

#include "framework/base/File.h"
#include "framework/base/Services.h"
#include "framework/base/String.h"
#include "framework/headless/DialogDriver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/UiTypes.h"
#include "tests/support/SampleSheets.h"
#include "zuv_ui/DesignFrame.h"
#include "zuv_ui/DesignView.h"
#include "zuv_ui/WindowIds.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace storey_share {

// The storey factors of every output load case of the document, those
// other than 1.0 by their slots.
template <class Comb, class Doc>
std::string FactorsText(Doc& doc)
{
    std::string text;
    doc.template ForEachRecord<Comb>([&text](const Comb& c, int index) {
        text += "case " + std::to_string(index) + ":";
        for (size_t k = 0; k < std::size(c.m_nStoryFactor); ++k)
            if (c.m_nStoryFactor[k] != 10000)
                text += " [" + std::to_string(k) + "]" + std::to_string(c.m_nStoryFactor[k]);
        text += "\n";
    });
    return text;
}

// The open design window's sheets of every kind, painted, as text (empty
// without a window).
inline std::string SheetsOf(HeadlessBackend& ui, CFrameWnd* window)
{
    auto* design = dynamic_cast<CDesignFrame*>(window);
    EXPECT_NE(design, nullptr) << "the window closed";
    auto* view = design && !design->Panes().empty() ? dynamic_cast<CDesignView*>(design->Panes()[0]) : nullptr;
    std::string text;
    if (view)
        for (const auto& [kind, s] :
             ReadSampleSheets(*design, *view, [&](CDesignView& v) { return SheetText(*ui.Paint(v)); }))
            text += s.text;
    return text;
}

// The lines of the text report's storey-share section (from its heading
// "■ ...水平力分担" to the next heading), as UTF-8.
inline std::vector<std::string> ShareSection(const CString& path)
{
    std::ifstream in(path.ToUtf8(), std::ios::binary);
    const CString text = CString::FromCp932(std::string(std::istreambuf_iterator<char>(in), {}));
    std::vector<std::string> lines;
    bool inShares = false;
    for (int start = 0, end = 0; start < text.GetLength(); start = end + 1) {
        end = text.Find(L'\n', start);
        if (end < 0)
            end = text.GetLength();
        const CString line = text.Mid(start, end - start).TrimRight(L"\r");
        if (line.Find(L"■") >= 0 && line.Find(L"■") <= 1)
            inShares = line.Find(L"水平力分担") >= 0;
        if (inShares)
            lines.push_back(line.ToUtf8());
    }
    return lines;
}

// The first line where two texts differ, both sides shown.
inline std::string FirstDifference(const std::string& a, const std::string& b)
{
    std::istringstream x(a), y(b);
    std::string p, q;
    for (int n = 1;; ++n) {
        const bool more = static_cast<bool>(std::getline(x, p)), moreB = static_cast<bool>(std::getline(y, q));
        if (!more && !moreB)
            return "no difference";
        if (!more || !moreB || p != q)
            return "line " + std::to_string(n) + ":\n  " + (more ? p : "(end)") + "\n  " + (moreB ? q : "(end)");
    }
}

// What differs between the programs: their command and control ids, the
// node table and its Z frame column, and the sample's particulars.
struct Course {
    UINT calc = 0, designCheck = 0, designDialog = 0, changeFrameNumber = 0, autoFrameNumbers = 0, inputText = 0;
    int nodeTable = 0, zColumn = 0;
    CString seismicCase; // its share ratio turned on
    CString reportPath;  // where the text report is written
    int tableNode = 0;   // the node whose Z frame is typed in the node table
};

// On the sample open in the program (its main frame, its document, its
// design window): the share ratio of the seismic case on; then for each
// change of the Z frame numbers in turn, on the model the earlier ones
// left, all through the menus: F5 and the section check (OK); the change;
// the factors, the rebuilt sheets and the report's share table kept; undo
// and redo; F5 and the check again. The change must move the factors, and
// what was kept must equal what the fresh run gives. The changes: the nodes
// at Z = 400 cm typed "Z8" for the selected nodes, the frames numbered from
// the coordinates again, and the course's node typed "Z8" in the node table.
template <class Comb, class Node, class Doc, class ZOf>
void ExpectTheFactorsOfTheNewStoreys(HeadlessBackend& ui, ScriptedMessageBoxes& boxes, CWnd& main, Doc& doc,
                                     const std::function<CFrameWnd*()>& designWindow, const Course& course, ZOf zOf)
{
    bool found = false;
    doc.template ForEachRecord<Comb>([&](Comb& c, int) {
        if (c.GetName() == course.seismicCase)
            found = c.m_bShareRatio = true;
    });
    ASSERT_TRUE(found);
    // The written report is opened by an outside program: none starts.
    ProgramStartHandler previousStart =
        SetProgramStartHandler([](const CString&, const std::vector<CString>&) { return true; });
    auto menu = [&](UINT command) { ASSERT_TRUE(ui.ChooseMenuCommand(main, command)) << command; };
    auto analyse = [&] {
        menu(course.calc);
        ASSERT_TRUE(doc.m_bResults);
    };
    auto openCheck = [&] {
        ui.ExpectDialog(course.designDialog, [](DialogDriver& d) { d.PressOK(); });
        menu(course.designCheck);
        ui.Pump();
        ASSERT_NE(designWindow(), nullptr);
    };
    // The report written anew (no file of an earlier one to overwrite).
    auto reportedShares = [&] {
        if (CFile::Exists(course.reportPath))
            CFile::Remove(course.reportPath);
        doc.m_nRepOut = 1; // text
        menu(zuvui::ID_FILE_REPORT);
        return ShareSection(course.reportPath);
    };
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"the nodes at Z = 400 cm typed Z8",
         [&] {
             doc.template ForEachRecord<Node>([&](Node& n, int) { n.SetSelected(zOf(n) == 40000); });
             doc.UpdateSelectionFlags();
             ui.ExpectDialog(zuvui::IDD_INPUT, [&](DialogDriver& d) {
                 d.Type(course.inputText, L"Z8");
                 d.PressOK();
             });
             menu(course.changeFrameNumber);
         }},
        {"numbered from the coordinates", [&] { menu(course.autoFrameNumbers); }},
        {"a node typed Z8 in the node table", [&] {
             doc.SelectTableItem(course.nodeTable);
             EXPECT_EQ(doc.SetGridCellText(course.tableNode, course.zColumn, L"Z8", 1), 1);
         }}};
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        analyse();
        openCheck();
        const std::string before = FactorsText<Comb>(doc);
        change();
        const std::string kept = FactorsText<Comb>(doc);
        const std::string rebuilt = SheetsOf(ui, designWindow());
        // (The report stores the factors it prints: read after the sheets.)
        const std::vector<std::string> table = reportedShares();
        EXPECT_FALSE(table.empty());

        menu(ID_EDIT_UNDO);
        EXPECT_EQ(FactorsText<Comb>(doc), before) << "undone";
        menu(ID_EDIT_REDO);
        EXPECT_EQ(FactorsText<Comb>(doc), kept) << "redone";

        analyse();
        const std::string fresh = FactorsText<Comb>(doc);
        EXPECT_NE(fresh, before) << "the change leaves the storeys' shares as they were";
        EXPECT_EQ(kept, fresh);
        openCheck();
        const std::string afresh = SheetsOf(ui, designWindow());
        EXPECT_TRUE(rebuilt == afresh) << FirstDifference(rebuilt, afresh);
        EXPECT_EQ(table, reportedShares());
    }
    EXPECT_TRUE(boxes.Texts().empty()) << boxes.Texts()[0].ToUtf8();
    SetProgramStartHandler(std::move(previousStart));
}

} // namespace storey_share
