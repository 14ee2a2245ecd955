// The texts a sheet drawing wrote into a recording, one per line in the
// order drawn.
#pragma once

#include "framework/gdi/RecordingDC.h"

#include <string>

inline std::string DrawnText(const CRecordingDC& dc)
{
    std::string out;
    for (const CRecordingDC::Record& r : dc.GetRecords())
        if (r.op == CRecordingDC::Op::TextOut || r.op == CRecordingDC::Op::DrawText)
            out += r.text.ToUtf8() + "\n";
    return out;
}
