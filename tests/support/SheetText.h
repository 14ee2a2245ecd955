// A drawn check sheet as text, for golden files: one line per sheet row.
#pragma once

#include "framework/gdi/RecordingDC.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

// The sheet as text: one line per sheet row (the texts drawn at one height
// joined by " | " from left to right), "----" for a rule across the columns,
// "! " and each line of a red warning.
inline std::string SheetText(const CRecordingDC& dc)
{
    struct Item {
        int y, kind, x; // kind 0 rule, 1 text, 2 warning
        CString text;
    };
    std::vector<Item> items;
    for (const CRecordingDC::Record& r : dc.GetRecords()) {
        if (r.op == CRecordingDC::Op::Line && r.points[0].y == r.points[1].y)
            items.push_back({r.points[0].y, 0, r.points[0].x, CString()});
        else if (r.op == CRecordingDC::Op::TextOut)
            items.push_back({r.points[0].y, 1, r.points[0].x, r.text});
        else if (r.op == CRecordingDC::Op::DrawText)
            items.push_back({r.rect.top, 2, r.rect.left, r.text});
    }
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        return std::tie(a.y, a.kind, a.x) < std::tie(b.y, b.kind, b.x);
    });
    std::string out;
    for (size_t i = 0; i < items.size();) {
        size_t j = i;
        while (j < items.size() && items[j].y == items[i].y && items[j].kind == items[i].kind)
            ++j;
        if (items[i].kind == 0) {
            out += "----\n";
        } else if (items[i].kind == 1) {
            std::string line;
            for (size_t k = i; k < j; ++k)
                line += (k > i ? " | " : "") + items[k].text.ToUtf8();
            out += line + "\n";
        } else {
            std::string w = items[i].text.ToUtf8();
            std::istringstream in(w);
            std::string part;
            while (std::getline(in, part)) {
                if (!part.empty() && part.back() == '\r')
                    part.pop_back();
                if (!part.empty() && part.front() == '\r')
                    part.erase(0, 1);
                if (!part.empty())
                    out += "! " + part + "\n";
            }
        }
        i = j;
    }
    return out;
}

// The row labels and one column of a check object, drawn into a recording
// as the design window draws them, as text.
template <class Check, class State>
std::string CheckSheetText(Check& check, const State& state)
{
    CRecordingDC dc;
    CPoint cursor(50, 0);
    Check::PrintRowLabels(dc, cursor, state);
    cursor.y = 0;
    check.CheckAndPrint(dc, cursor, nullptr);
    return SheetText(dc);
}

// The texts of a recorded sheet drawing that a red warning overprints: each
// warning line's box (measured with the recording's fixed metric: a CP932
// byte half the font height wide, a line one font height high) against the
// box of every text drawn with TextOut.
inline std::vector<CString> TextsUnderWarnings(const CRecordingDC& dc)
{
    std::vector<CRect> warnings;
    for (const CRecordingDC::Record& r : dc.GetRecords()) {
        if (r.op != CRecordingDC::Op::DrawText)
            continue;
        const int h = std::abs(static_cast<int>(r.state.font.lfHeight));
        std::wstring text(r.text.str());
        std::replace(text.begin(), text.end(), L'\r', L'\n');
        std::wistringstream in(text);
        std::wstring line;
        int top = r.rect.top;
        while (std::getline(in, line)) {
            if (line.empty())
                continue;
            warnings.push_back(CRect(r.rect.left, top, r.rect.left + CString(line).Cp932Length() * h / 2, top + h));
            top += h;
        }
    }
    std::vector<CString> under;
    for (const CRecordingDC::Record& r : dc.GetRecords()) {
        if (r.op != CRecordingDC::Op::TextOut)
            continue;
        const int h = std::abs(static_cast<int>(r.state.font.lfHeight));
        const CRect box(r.points[0].x, r.points[0].y, r.points[0].x + r.text.Cp932Length() * h / 2, r.points[0].y + h);
        for (const CRect& w : warnings) {
            CRect both;
            if (both.IntersectRect(box, w)) {
                under.push_back(r.text);
                break;
            }
        }
    }
    return under;
}
