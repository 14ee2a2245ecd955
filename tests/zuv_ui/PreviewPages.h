// What the pages of a print preview hold when the model reaches far beyond
// them, for both programs: the preview is opened from the menu for the tiled
// list and for the single view, unshrunk, and every page is drawn. The
// lines of the pages, where a page writes a text, and the load arrows of the
// pages with a load typed in its dialog: the arrows of a huge value point as
// those of a small one do, their tails beyond the page.
#pragma once

#include "framework/gdi/RecordingDC.h"
#include "framework/headless/DialogDriver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/Frame.h"
#include "framework/ui/Print.h"
#include "framework/ui/UiTypes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace preview_pages {

// A program with its preview: the menus, how a test chooses the tiled list
// or the single view (both unshrunk), how many nodal loads and forced
// displacements the model holds, and which node a typed load goes to.
struct Program {
    HeadlessBackend& ui;
    CFrameWnd& frame;
    std::function<void(bool single)> layout;
    std::function<int()> loads;
    std::function<void()> selectNode;
};

// The preview opened from the menu, read while it runs, then closed.
inline void ReadPreview(const Program& p, const std::function<void(CPreviewView&)>& read)
{
    EXPECT_TRUE(p.ui.ChooseMenuCommand(p.frame, ID_FILE_PRINT_PREVIEW));
    CPreviewView* preview = GetPrintPreview(p.frame);
    if (!preview) {
        ADD_FAILURE() << "no preview";
        return;
    }
    p.ui.Paint(*preview);
    read(*preview);
    EndPrintPreview(p.frame);
    p.ui.Pump();
}

// Every page of the preview, each of which must be drawn.
inline std::vector<const CRecordingDC*> Pages(CPreviewView& preview)
{
    std::vector<const CRecordingDC*> pages;
    EXPECT_GT(preview.GetPageCount(), 0u);
    for (UINT page = 1; page <= preview.GetPageCount(); ++page) {
        const CRecordingDC* dc = preview.GetPage(page);
        EXPECT_NE(dc, nullptr) << "page " << page;
        if (dc)
            pages.push_back(dc);
    }
    return pages;
}

inline CSize Paper(CPreviewView& preview)
{
    return CSize(preview.GetPageCaps().physicalWidth, preview.GetPageCaps().physicalHeight);
}

// The lines of every page of the tiled list's preview, then of the single
// view's (the last page), and the paper's size.
inline std::vector<std::vector<CString>> LinesOfBothLayouts(const Program& p, CSize& paper)
{
    std::vector<std::vector<CString>> lines;
    for (const bool single : {false, true}) {
        p.layout(single);
        ReadPreview(p, [&](CPreviewView& preview) {
            for (const CRecordingDC* page : Pages(preview))
                lines.push_back(page->GetLines());
            paper = Paper(preview);
        });
    }
    return lines;
}

// The x at which the lines of a page write the text first.
inline std::optional<long long> TextOutX(const std::vector<CString>& page, const CString& text)
{
    const CString head = L"TextOut (";
    for (const CString& line : page)
        if (line.Left(head.GetLength()) == head && line.Find(L"\"" + text + L"\"") != -1)
            return std::stoll(line.Mid(head.GetLength()).ToUtf8());
    return std::nullopt;
}

struct Arrow {
    CPoint tail, tip;
};

// The six-point polylines (the arrows of DrawArrow) of every page.
inline std::vector<Arrow> Arrows(CPreviewView& preview)
{
    std::vector<Arrow> arrows;
    for (const CRecordingDC* page : Pages(preview))
        for (const CRecordingDC::Record& r : page->GetRecords())
            if (r.op == CRecordingDC::Op::Polyline && r.points.size() == 6)
                arrows.push_back({r.points[0], r.points[3]});
    return arrows;
}

// Each arrow of the huge value runs from its tip the way the same arrow of
// the small value does, and farther: beyond the page.
inline void ExpectHugeArrowsAsSmallOnes(const std::vector<Arrow>& small, const std::vector<Arrow>& huge, CSize page)
{
    ASSERT_FALSE(small.empty());
    ASSERT_EQ(huge.size(), small.size());
    auto sign = [](long long v) { return (v > 0) - (v < 0); };
    for (size_t k = 0; k < small.size(); ++k) {
        SCOPED_TRACE(testing::Message() << "arrow " << k);
        const long long sx = static_cast<long long>(small[k].tail.x) - small[k].tip.x;
        const long long sy = static_cast<long long>(small[k].tail.y) - small[k].tip.y;
        const long long hx = static_cast<long long>(huge[k].tail.x) - huge[k].tip.x;
        const long long hy = static_cast<long long>(huge[k].tail.y) - huge[k].tip.y;
        EXPECT_EQ(sign(hx), sign(sx));
        EXPECT_EQ(sign(hy), sign(sy));
        EXPECT_GT(std::llabs(hx) + std::llabs(hy), std::llabs(sx) + std::llabs(sy));
        EXPECT_GT(std::max(std::llabs(hx), std::llabs(hy)), std::max(page.cx, page.cy));
    }
}

// A load typed in its dialog, opened by the command that adds it to the
// selected node.
struct TypedLoad {
    const char* name;
    UINT command, dialog, control;
    const wchar_t* value;
};

// The arrows of every page of the preview with the load of the value added
// from the menu; the load is then taken back by 元に戻す.
inline std::vector<Arrow> ArrowsOfTypedLoad(const Program& p, const TypedLoad& load, const wchar_t* value,
                                            CSize& paper)
{
    std::vector<Arrow> arrows;
    p.selectNode();
    p.ui.ExpectDialog(load.dialog, [&](DialogDriver& d) {
        d.Type(load.control, value);
        d.PressOK();
    });
    const int before = p.loads();
    EXPECT_TRUE(p.ui.ChooseMenuCommand(p.frame, load.command));
    EXPECT_EQ(p.loads(), before + 1);
    ReadPreview(p, [&](CPreviewView& preview) {
        arrows = Arrows(preview);
        paper = Paper(preview);
    });
    EXPECT_TRUE(p.ui.ChooseMenuCommand(p.frame, ID_EDIT_UNDO));
    EXPECT_EQ(p.loads(), before);
    return arrows;
}

// Each load typed with its huge value and with -1: every page of the
// previews of both layouts is drawn, and in the single view each arrow of
// the huge value points as the arrow of -1 does, out beyond the page. (A
// tile shrinks its picture to the cell: one reaching past any page leaves
// nothing to see there.)
inline void ExpectHugeLoadArrowsOnTheirSide(const Program& p, std::span<const TypedLoad> loads)
{
    for (const TypedLoad& load : loads)
        for (const bool single : {false, true}) {
            SCOPED_TRACE(testing::Message() << load.name << " " << CString(load.value).ToUtf8()
                                            << (single ? " single view" : " tiled"));
            p.layout(single);
            CSize paper;
            const std::vector<Arrow> small = ArrowsOfTypedLoad(p, load, L"-1", paper);
            const std::vector<Arrow> huge = ArrowsOfTypedLoad(p, load, load.value, paper);
            if (single)
                ExpectHugeArrowsAsSmallOnes(small, huge, paper);
        }
}

} // namespace preview_pages
