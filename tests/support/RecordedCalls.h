// What a drawing left in a recording device context, for the drawing tests
// of both programs: the calls of one kind and the texts written.
#pragma once

#include "framework/gdi/RecordingDC.h"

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
