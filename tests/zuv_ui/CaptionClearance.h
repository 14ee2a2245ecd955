// The printouts of the graphic view, for both programs: on the tiled
// printout, on every paper the printer setup offers in both orientations,
// where a diagram's caption meets a dimension line on the printed page (the
// line, a tick or end mark of it, or its span text); on the single view,
// the boxes of its title and its caption.
#pragma once

#include "framework/gdi/DCScopes.h"
#include "framework/gdi/GdiObject.h"
#include "framework/gdi/RecordingDC.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/CommonDialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

// What CaptionsOverDimensionLines found on a page.
struct CaptionClearance {
    int captions = 0;                 // caption texts
    int dimensionSpans = 0;           // span texts standing on their line
    std::vector<std::string> clashes; // "caption / what it meets"
};

namespace caption_clearance {

using Record = CRecordingDC::Record;

inline bool Near(CPoint a, CPoint b, int tolerance = 2)
{
    return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance;
}

inline bool Overlap(const CRect& a, const CRect& b)
{
    CRect common;
    return common.IntersectRect(a, b);
}

// The part of a box a record's clip lets through.
inline CRect Clipped(const Record& r, CRect box)
{
    if (r.state.hasClip && !box.IntersectRect(box, r.state.clip))
        return CRect();
    return box;
}

// The box a text covers, measured as the page measures it.
inline CRect TextArea(const CRecordingDC& page, const Record& r)
{
    CRecordingDC probe(static_cast<const CDC&>(page));
    CFont font;
    font.CreateFontIndirect(&r.state.font);
    ScopedSelect<CFont> selectFont(probe, &font);
    probe.SetTextAlign(r.state.textAlign);
    probe.TextOut(r.points[0].x, r.points[0].y, r.text);
    return Clipped(r, probe.GetBounds());
}

// Whether the segment a-b, drawn with a pen of the width, meets the box.
inline bool SegmentMeets(CPoint a, CPoint b, int penWidth, CRect box)
{
    if (box.IsRectEmpty())
        return false;
    const int reach = (std::max(penWidth, 1) + 1) / 2;
    box.InflateRect(reach, reach);
    // The segment cut to the box (right and bottom outside).
    double t0 = 0, t1 = 1;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x - static_cast<double>(box.left), box.right - 1.0 - a.x, a.y - static_cast<double>(box.top),
                         box.bottom - 1.0 - a.y};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0)
                return false;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    return t0 <= t1;
}

inline bool IsOneOf(const CString& text, const std::vector<CString>& texts)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

} // namespace caption_clearance

// The captions of a page (its texts that are one of captions) against its
// dimension lines: each span text (one of spans) with the line it stands on
// (the line whose middle is the text's point), the ticks from that line's
// ends and the square marks on them.
inline CaptionClearance CaptionsOverDimensionLines(const CRecordingDC& page, const std::vector<CString>& captions,
                                                   const std::vector<CString>& spans)
{
    using namespace caption_clearance;
    using Op = CRecordingDC::Op;
    CaptionClearance out;
    std::vector<std::pair<CString, CRect>> captionBoxes;
    for (const Record& r : page.GetRecords())
        if (r.op == Op::TextOut && IsOneOf(r.text, captions))
            captionBoxes.emplace_back(r.text, TextArea(page, r));
    out.captions = static_cast<int>(captionBoxes.size());

    auto meets = [&](const std::string& what, auto&& hits) {
        for (const auto& [caption, box] : captionBoxes)
            if (hits(box))
                out.clashes.push_back(caption.ToUtf8() + " / " + what);
    };
    const auto& records = page.GetRecords();
    for (const Record& text : records) {
        if (text.op != Op::TextOut || !IsOneOf(text.text, spans))
            continue;
        const Record* line = nullptr;
        for (const Record& r : records)
            if (r.op == Op::Line && r.points[0] != r.points[1] &&
                Near(CPoint((r.points[0].x + r.points[1].x) / 2, (r.points[0].y + r.points[1].y) / 2), text.points[0]))
                line = &r;
        if (!line)
            continue;
        ++out.dimensionSpans;
        const std::string span = text.text.ToUtf8();
        const CRect textBox = TextArea(page, text);
        meets("span text " + span, [&](const CRect& box) { return Overlap(box, textBox); });
        const CPoint ends[2] = {line->points[0], line->points[1]};
        auto atEnd = [&](CPoint p) { return Near(p, ends[0]) || Near(p, ends[1]); };
        for (const Record& r : records) {
            if (r.op == Op::Line && (atEnd(r.points[0]) || atEnd(r.points[1]))) {
                meets((&r == line ? "line of " : "tick of ") + span, [&](const CRect& box) {
                    return SegmentMeets(r.points[0], r.points[1], r.state.pen.width, Clipped(r, box));
                });
            } else if (r.op == Op::Polygon && !r.points.empty()) {
                CRect mark(r.points[0], r.points[0]);
                for (const CPoint& p : r.points)
                    mark.UnionRect(mark, CRect(p.x, p.y, p.x + 1, p.y + 1));
                if (atEnd(mark.CenterPoint()))
                    meets("mark of " + span, [&](const CRect& box) { return Overlap(box, Clipped(r, mark)); });
            }
        }
    }
    return out;
}

// The tiled job of a view on every paper of the printer setup, upright and
// on its side, each chosen as the program's printer before print runs the
// job: every page shows its diagrams' captions (the list's, in order, so
// many a page) and each diagram its dimension spans, and no caption meets
// a dimension line.
inline void ExpectCaptionsClearOfDimensionLines(const std::function<const PrintedJob*()>& print,
                                                const std::vector<CString>& captions, int perPage,
                                                const std::vector<CString>& spans)
{
    static const struct {
        const char* name;
        short size;
    } papers[] = {{"A4", DMPAPER_A4}, {"A3", DMPAPER_A3}, {"A5", DMPAPER_A5},
                  {"B4", DMPAPER_B4}, {"B5", DMPAPER_B5}, {"Letter", DMPAPER_LETTER}};
    struct Forget {
        ~Forget() { ForgetPrinterSettings(); }
    } forget;
    const int count = static_cast<int>(captions.size());
    for (const auto& paper : papers) {
        for (const short orientation : {DMORIENT_PORTRAIT, DMORIENT_LANDSCAPE}) {
            SCOPED_TRACE(std::string(paper.name) + (orientation == DMORIENT_LANDSCAPE ? " landscape" : " portrait"));
            PrinterSettings printer;
            GetPrinterDeviceDefaults(printer);
            printer.paperSize = paper.size;
            printer.orientation = orientation;
            SetPrinterSettings(printer);
            const PrintedJob* job = print();
            ASSERT_TRUE(job);
            ASSERT_EQ(job->pages.size(), static_cast<size_t>((count + perPage - 1) / perPage));
            for (size_t p = 0; p < job->pages.size(); ++p) {
                const CaptionClearance found = CaptionsOverDimensionLines(*job->pages[p], captions, spans);
                const int shown = std::min(perPage, count - static_cast<int>(p) * perPage);
                EXPECT_EQ(found.captions, shown) << "page " << p + 1;
                EXPECT_EQ(found.dimensionSpans, shown * static_cast<int>(spans.size())) << "page " << p + 1;
                std::string clashes;
                for (const std::string& c : found.clashes)
                    clashes += "\n  " + c;
                EXPECT_TRUE(found.clashes.empty()) << "page " << p + 1 << ":" << clashes;
            }
        }
    }
}

// The text boxes of the single view's title and caption on its page, as the
// page measures them; empty for a text the page does not hold.
struct TitleAndCaption {
    CRect title, caption;
    CPoint captionPoint; // where the caption is drawn (right, bottom)
};
inline TitleAndCaption FindTitleAndCaption(const CRecordingDC& page, const CString& title, const CString& caption)
{
    TitleAndCaption out;
    for (const CRecordingDC::Record& r : page.GetRecords()) {
        if (r.op != CRecordingDC::Op::TextOut)
            continue;
        if (r.text == title)
            out.title = caption_clearance::TextArea(page, r);
        if (r.text == caption) {
            out.caption = caption_clearance::TextArea(page, r);
            out.captionPoint = r.points[0];
        }
    }
    return out;
}

// A single-view job on A4 portrait (print makes it with the printer
// chosen): its only page, or null.
inline const CRecordingDC* PrintSingleViewOnA4Portrait(const std::function<const PrintedJob*()>& print)
{
    PrinterSettings printer;
    GetPrinterDeviceDefaults(printer);
    printer.paperSize = DMPAPER_A4;
    printer.orientation = DMORIENT_PORTRAIT;
    SetPrinterSettings(printer);
    const PrintedJob* job = print();
    ForgetPrinterSettings();
    return job && job->pages.size() == 1 ? job->pages[0].get() : nullptr;
}

// The program's single view on A4 portrait with its title (titleLine, long
// enough to reach the caption where both stand at the same height): the
// title's and the caption's boxes apart, the caption on the page and still
// right-aligned 10 units left of the page rectangle (pageRect of the
// printed page). After shorten, the caption stands where it does beside a
// short title: 10 units left of and above the rectangle's top-right corner.
inline void ExpectSingleViewCaptionClearOfTheTitle(const std::function<const PrintedJob*()>& print,
                                                   const std::function<CString()>& titleLine, const CString& caption,
                                                   const std::function<CRect(const CDC&)>& pageRect,
                                                   const std::function<void()>& shorten)
{
    CRect common;
    const CRecordingDC* page = PrintSingleViewOnA4Portrait(print);
    ASSERT_TRUE(page);
    const CRect r = pageRect(*page);
    const TitleAndCaption apart = FindTitleAndCaption(*page, titleLine(), caption);
    ASSERT_FALSE(apart.title.IsRectEmpty());
    ASSERT_FALSE(apart.caption.IsRectEmpty());
    EXPECT_FALSE(common.IntersectRect(apart.title, apart.caption));
    EXPECT_GE(apart.caption.top, 0) << "on the page";
    EXPECT_EQ(apart.captionPoint.x, r.right - 10) << "right-aligned as before";

    shorten();
    page = PrintSingleViewOnA4Portrait(print);
    ASSERT_TRUE(page);
    const TitleAndCaption shortTitle = FindTitleAndCaption(*page, titleLine(), caption);
    EXPECT_FALSE(common.IntersectRect(shortTitle.title, shortTitle.caption));
    EXPECT_EQ(shortTitle.captionPoint.x, r.right - 10);
    EXPECT_EQ(shortTitle.captionPoint.y, r.top - 10);
}
