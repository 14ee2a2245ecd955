// The frame of both programs' CSV stress table: the title, the version and
// calculation-time lines, the member heading and unit lines, one row per
// member grouped by section, an empty line, and when the model has walls
// their heading and unit lines and one row per effective wall. Each program
// gives the texts and writes the rows; the heading and unit lines carry one
// block per output load case that takes part.
#pragma once

#include "framework/base/File.h"
#include "framework/base/String.h"
#include "framework/base/TextUtil.h"
#include "zuv_common/report/ReportOutput.h"
#include "zuv_common/report/ReportTemplate.h"

#include <cstddef>

// The string ids are the same in both programs; each program's string table
// holds its own texts under them.
struct CsvStressTableTexts {
    unsigned titleId = 2558;          // the title line ("部材応力一覧")
    unsigned versionAndTimeId = 2626; // the list of the version and the time line patterns
    CString version, time;
    unsigned memberHeadingId = 2559, memberUnitsId = 2560, wallHeadingId = 2561, wallUnitsId = 2562;
    // The blocks of one output load case.
    CString memberCaseHeading, wallCaseHeading, caseUnits;
    size_t caseCount = 0;
};

// memberRow(memb, index) and wallRow(wall, index, position) give the rows
// without their line end; sectionOf(memb) is a member's section index; the
// walls are the effective ones, position counting them from 0.
template <class Sect, class Memb, class Wall, class Doc, class SectionOf, class MemberRow, class WallRow>
void WriteCsvStressTable(CStdioFile& out, Doc& doc, const CsvStressTableTexts& t, SectionOf&& sectionOf,
                         MemberRow&& memberRow, WallRow&& wallRow)
{
    const auto repeat = [&](const CString& block) {
        CString s;
        for (size_t i = 0; i < t.caseCount; ++i)
            s += block;
        return s;
    };
    out.WriteString(LoadResString(t.titleId) + L"\n");
    out.WriteString(CReportTemplate::Fill(LoadListItem(t.versionAndTimeId, 0), {t.version}) + L"\n");
    out.WriteString(CReportTemplate::Fill(LoadListItem(t.versionAndTimeId, 1), {t.time}) + L"\n");
    out.WriteString(LoadResString(t.memberHeadingId) + repeat(t.memberCaseHeading) + L"\n");
    out.WriteString(LoadResString(t.memberUnitsId) + repeat(t.caseUnits) + L"\n");
    doc.template ForEachRecord<Sect>([&](Sect&, int s) {
        doc.template ForEachRecord<Memb>([&](Memb& memb, int m) {
            if (sectionOf(memb) == s)
                out.WriteString(memberRow(memb, m) + L"\n");
        });
    });
    out.WriteString(L"\n");
    if (doc.template GetRecordCount<Wall>() <= 0)
        return;
    out.WriteString(LoadResString(t.wallHeadingId) + repeat(t.wallCaseHeading) + L"\n");
    out.WriteString(LoadResString(t.wallUnitsId) + repeat(t.caseUnits) + L"\n");
    int position = 0;
    doc.template ForEachRecord<Wall>([&](Wall& wall, int w) {
        if (wall.IsEffective())
            out.WriteString(wallRow(wall, w, position++) + L"\n");
    });
}
