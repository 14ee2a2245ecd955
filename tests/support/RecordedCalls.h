// What a drawing left in a recording device context, for the drawing tests
// of both programs: the calls of one kind, the texts written, and the texts
// of two recordings of one picture compared.
#pragma once

#include "framework/gdi/RecordingDC.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The calls of one kind, in order.
inline std::vector<const CRecordingDC::Record*> RecordedCalls(const CRecordingDC& dc, CRecordingDC::Op op)
{
    std::vector<const CRecordingDC::Record*> out;
    for (const CRecordingDC::Record& r : dc.GetRecords())
        if (r.op == op)
            out.push_back(&r);
    return out;
}

// The texts written by TextOut and DrawText, in order.
inline std::vector<CString> RecordedTexts(const CRecordingDC& dc)
{
    std::vector<CString> out;
    for (const CRecordingDC::Record& r : dc.GetRecords())
        if (r.op == CRecordingDC::Op::TextOut || r.op == CRecordingDC::Op::DrawText)
            out.push_back(r.text);
    return out;
}

// Two recordings of the same picture, the second with some texts on an opaque
// background of the colour (a selected member's values): every text stands
// as in the first (text, point or rectangle, alignment, font, colour) and
// keeps its background unless it is on that colour. The number of texts on
// that colour; a difference fails the test.
inline int ExpectSameTextsOnBackground(const CRecordingDC& plain, const CRecordingDC& marked, COLORREF background)
{
    std::vector<const CRecordingDC::Record*> a, b;
    for (const CRecordingDC::Record& r : plain.GetRecords())
        if (r.op == CRecordingDC::Op::TextOut || r.op == CRecordingDC::Op::DrawText)
            a.push_back(&r);
    for (const CRecordingDC::Record& r : marked.GetRecords())
        if (r.op == CRecordingDC::Op::TextOut || r.op == CRecordingDC::Op::DrawText)
            b.push_back(&r);
    EXPECT_EQ(a.size(), b.size());
    int on = 0;
    for (size_t k = 0; k < a.size() && k < b.size(); ++k) {
        const CRecordingDC::Record& p = *a[k];
        const CRecordingDC::Record& m = *b[k];
        const std::string what = m.text.ToUtf8();
        EXPECT_TRUE(p.op == m.op && p.text == m.text && p.points == m.points && p.rect == m.rect) << what;
        EXPECT_TRUE(p.state.textAlign == m.state.textAlign && p.state.font == m.state.font &&
                    p.state.textColor == m.state.textColor)
            << what;
        if (m.state.bkMode == OPAQUE && m.state.bkColor == background)
            ++on;
        else
            EXPECT_TRUE(p.state.bkMode == m.state.bkMode && p.state.bkColor == m.state.bkColor) << what;
    }
    return on;
}
