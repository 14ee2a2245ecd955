// The design-check window of a bundled sample read kind by kind: each kind
// shown alone and painted, its sheets as text (SheetText), and what a user
// reads on them: the verdicts and the ratios.
#pragma once

#include "tests/support/SheetText.h"

#include "zuv_common/design/DesignSheet.h"
#include "zuv_common/design/DesignSheetKinds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

// One kind's sheets: how many items the window lists, their text, the
// verdict cells and the largest ratio printed.
struct SampleKindSheets {
    size_t items = 0;
    std::string text;
    int ok = 0, ng = 0;
    double largestRatio = 0;
};

// The verdict cells of a sheet text: "OK" and "*NG*" on its verdict rows
// (the rows headed "判定結果").
inline void CountVerdicts(const std::string& text, int& ok, int& ng)
{
    std::istringstream in(text);
    std::string line;
    ok = ng = 0;
    while (std::getline(in, line)) {
        if (line.find("判定結果") == std::string::npos)
            continue;
        std::istringstream cells(line.substr(line.find("判定結果") + std::string("判定結果").size()));
        std::string cell;
        while (cells >> cell) {
            ok += cell == "OK";
            ng += cell == "*NG*";
        }
    }
}

// The largest number on the ratio rows of a sheet text: the rows whose
// heading holds one of the headings given, with the lines that carry on
// such a row (a line without a heading, or headed "S" for the short-term
// values).
inline double LargestRatio(const std::string& text, const std::vector<std::string>& headings)
{
    std::istringstream in(text);
    std::string line;
    double largest = 0;
    bool inRatios = false;
    while (std::getline(in, line)) {
        const size_t bar = line.find(" | ");
        std::string head = bar == std::string::npos ? line : line.substr(0, bar);
        std::string cells = bar == std::string::npos ? std::string() : line.substr(bar + 3);
        // A line without a heading starts with its first cell.
        if (head.find_first_not_of(" 0123456789.-*") == std::string::npos) {
            cells = line;
            head.clear();
        }
        const std::string trimmed = head.substr(std::min(head.size(), head.find_first_not_of(' ')));
        const bool carriesOn = inRatios && (head.empty() || trimmed.rfind("S", 0) == 0);
        inRatios = carriesOn || std::any_of(headings.begin(), headings.end(), [&](const std::string& h) {
                       return !head.empty() && head.find(h) != std::string::npos;
                   });
        if (!inRatios)
            continue;
        std::replace(cells.begin(), cells.end(), '|', ' ');
        std::replace(cells.begin(), cells.end(), '*', ' ');
        std::istringstream values(cells);
        std::string v;
        while (values >> v)
            if (v.find_first_not_of("0123456789.-") == std::string::npos &&
                v.find_first_of("0123456789") != std::string::npos)
                largest = std::max(largest, std::stod(v));
    }
    return largest;
}

// The ratio rows of each kind by their headings; none for the steel joint,
// whose column-to-beam strength ratio is to be large.
inline std::vector<std::string> RatioHeadings(DesignSheetKind kind)
{
    switch (kind) {
    case DesignSheetKind::SteelColumn:
    case DesignSheetKind::GeneralMember: return {"σc/fc+σb/fb", "√(σ^2+3τ^2)", "/ft"};
    case DesignSheetKind::SteelBeam: return {"σc/fc+σb/fb", "τ/fs"};
    case DesignSheetKind::SteelBrace: return {"σc/fc", "(σt/ft)"};
    case DesignSheetKind::RcColumn:
    case DesignSheetKind::RcBeam: return {"M/Ma", "Q/Qa", "付着 L"};
    case DesignSheetKind::RcJoint: return {"QDj/QAj", "QDjU/Vju"};
    case DesignSheetKind::SteelJoint: return {};
    }
    return {};
}

// Every kind of the window (its frame and its view, the window layer's
// CDesignFrame and CDesignView) painted alone, by kind. The view is made
// wide and high enough for every sheet to be drawn.
template <class Frame, class View, class Paint>
std::map<DesignSheetKind, SampleKindSheets> ReadSampleSheets(Frame& frame, View& view, Paint paint)
{
    std::map<DesignSheetKind, SampleKindSheets> sheets;
    view.MoveWindow(CRect(0, 0, 60000, 6000));
    std::vector<DesignSheetKind> kinds;
    for (int k = 0; k < kDesignSheetKinds; ++k)
        kinds.push_back(static_cast<DesignSheetKind>(k));
    for (DesignSheetKind kind : kinds)
        if (view.IsShown(kind))
            view.ToggleKind(kind);
    for (DesignSheetKind kind : kinds) {
        view.ToggleKind(kind);
        SampleKindSheets& s = sheets[kind];
        s.items = frame.Records().List(kind).size();
        s.text = paint(view);
        CountVerdicts(s.text, s.ok, s.ng);
        s.largestRatio = LargestRatio(s.text, RatioHeadings(kind));
        view.ToggleKind(kind);
    }
    for (DesignSheetKind kind : kinds)
        view.ToggleKind(kind);
    return sheets;
}

// What a designed building's design-check window shows on every kind:
// items listed, every ratio a number (no '#'), no red warning, every
// position judged "OK" and a governing ratio a designer would accept (used,
// not exceeded). The verdict cells per item: columns at both ends about
// both axes; beams without haunches at their ends and centre, RC beams at
// two intermediate points too; braces at both ends; none on the steel
// joints (their strength ratio is judged by the warning); RC joints two
// checks of two senses per direction (rcJointVerdicts: 8 in three
// dimensions, 4 in the plane). Returns the sheets read.
template <class Frame, class View, class Paint>
std::map<DesignSheetKind, SampleKindSheets> ExpectDesignedBuilding(Frame& frame, View& view, Paint paint,
                                                                   int rcJointVerdicts)
{
    const std::map<DesignSheetKind, SampleKindSheets> sheets = ReadSampleSheets(frame, view, paint);
    using K = DesignSheetKind;
    const std::pair<K, int> verdicts[] = {
        {K::SteelColumn, 4}, {K::SteelBeam, 3}, {K::SteelBrace, 2}, {K::GeneralMember, 3},
        {K::RcColumn, 4},    {K::RcBeam, 5},    {K::SteelJoint, 0}, {K::RcJoint, rcJointVerdicts}};
    for (const auto& [kind, perItem] : verdicts) {
        SCOPED_TRACE("sheet kind " + std::to_string(static_cast<int>(kind)));
        const SampleKindSheets& s = sheets.at(kind);
        EXPECT_GT(s.items, 0u);
        EXPECT_EQ(s.text.find('#'), std::string::npos) << s.text;
        EXPECT_EQ(s.text.find("\n! "), std::string::npos) << s.text;
        EXPECT_EQ(s.ng, 0) << s.text;
        EXPECT_EQ(s.ok, static_cast<int>(s.items) * perItem) << s.text;
        if (!RatioHeadings(kind).empty()) {
            EXPECT_GE(s.largestRatio, 0.2) << s.text;
            EXPECT_LE(s.largestRatio, 1.0) << s.text;
        }
    }
    return sheets;
}

// Where the sheets say their items are: the rows headed by the items'
// positions ("柱の位置", "接合部位置", ...) of every kind, in kind order.
inline std::string PositionRows(const std::map<DesignSheetKind, SampleKindSheets>& sheets)
{
    std::string rows;
    for (const auto& [kind, s] : sheets) {
        std::istringstream in(s.text);
        std::string line;
        while (std::getline(in, line)) {
            const std::string head = line.substr(0, line.find(" | "));
            if (head.find("の位置") != std::string::npos || head.find("接合部位置") != std::string::npos)
                rows += line + "\n";
        }
    }
    return rows;
}

// The load-selection dialog (through the window layer's DialogDriver) opens
// on the sample's stored rows: their count, the case of each and the
// seismic kind of every row after the first. OK.
template <class Driver>
void ExpectStoredRowsAndPressOK(Driver& d, UINT countId, UINT loadFirst, UINT kindFirst,
                                const std::vector<CString>& rows)
{
    EXPECT_EQ(d.Text(countId), CString::Formatted(L"%i", static_cast<int>(rows.size())));
    for (size_t r = 0; r < rows.size(); ++r) {
        const int chosen = d.Selection(loadFirst + static_cast<UINT>(r));
        ASSERT_GE(chosen, 0) << "row " << r + 1;
        EXPECT_EQ(d.Items(loadFirst + static_cast<UINT>(r)).at(static_cast<size_t>(chosen)), rows[r]);
        if (r > 0) {
            EXPECT_EQ(d.Selection(kindFirst + static_cast<UINT>(r) - 1), 0) << "seismic row " << r + 1;
        }
    }
    d.PressOK();
}

// The run took the sample's rows: the long-term case, then seismic rows
// whose cases hold no long-term load (the check adds it to them).
template <class Doc>
void ExpectSeismicRowsAlone(Doc& doc, const DesignSheetState& run, const std::vector<CString>& rows)
{
    ASSERT_EQ(run.rowCount, static_cast<int>(rows.size()));
    for (int r = 0; r < run.rowCount; ++r) {
        EXPECT_EQ(run.rowName[r], rows[static_cast<size_t>(r)]);
        EXPECT_EQ(run.IsSeismic(r), r > 0);
        if (r > 0) {
            EXPECT_FALSE(doc.GetComb(doc.m_DesignLoads.index[r])->FindLoad(0)) << "row " << r + 1;
        }
    }
}
