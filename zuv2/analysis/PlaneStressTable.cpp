// The plane program's CSV stress table: one row per member, grouped by
// section, and one per effective wall, each with its geometry and section
// values and the seven end forces of every output load case that takes
// part. Numbers keep fixed widths for a spreadsheet; names are quoted where
// they would break a field.
#include "framework/base/File.h"
#include "zuv_common/text/ShownNumber.h"
#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "zuv2/analysis/PlaneReport.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/model/Comb.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/Sect.h"
#include "zuv2/model/Wall.h"
#include "zuv2/resources/strings/ReportsIds.h"
#include "zuv_common/messages/WarningOnceScope.h"
#include "zuv_common/report/CsvStressTable.h"
#include "zuv_common/report/ReportOutput.h"
#include "zuv_common/report/ReportTemplate.h"
#include "zuv_common/report/ReportWorkFile.h"
#include "zuv_common/units/UnitSystem.h"

#include <cmath>
#include <vector>

namespace zuv2 {

namespace {

// The seven headings of each case line up with the seven fields that ForceFields writes for it.
constexpr const wchar_t* kMemberCaseHeading = L",Mi,Mc,Mj,Qi,Qj,Ni,Nj";
constexpr const wchar_t* kWallCaseHeading = L",Mb,--,Mt,Qb,Qt,Nb,Nt";

// Each value gets a leading comma, a width of 10 and two decimals, so 1.5 becomes ",      1.50"
// and columns stay aligned in a spreadsheet.
CString ForceFields(const double (&v)[7])
{
    CString s;
    for (double x : v)
        s.AppendFormat(L",%10.2f", x);
    return s;
}

// A missing node reads as 0, so a bad corner does not stop the table.
double NodeX(CZUV2Doc& doc, int node)
{
    const CNode* n = doc.PeekRecord<CNode>(node);
    return n ? n->x / 100.0 : 0.0;
}

} // namespace

BOOL CZUV2Doc::WriteStressTable(const CString& path)
{
    // The cases that take part: data output on and every load with results.
    std::vector<const CComb*> cases;
    ForEachRecord<CComb>([&](CComb& c, int) {
        if (c.m_bDataOutput && c.IsBasicOnly(*this))
            cases.push_back(&c);
    });
    // The unit labels are cut to four characters to keep the unit row short.
    const CString F = GetUnitLabel(0).Left(4), M = GetUnitLabel(1).Left(4);
    CsvStressTableTexts texts;
    texts.version = FormatRecordedVersion(kPlaneProgramName, m_CalcOption[9]);
    texts.time = FormatCalcTime(m_ZUV.calcTime);
    texts.memberCaseHeading = kMemberCaseHeading;
    texts.wallCaseHeading = kWallCaseHeading;
    // Three moment units, then four force units, in the order of the case headings.
    texts.caseUnits = CString::Formatted(L",(%s),(%s),(%s),(%s),(%s),(%s),(%s)", M, M, M, F, F, F, F);
    texts.caseCount = cases.size();
    // Member forces are divided by these factors into shown units; wall values are written as they
    // are stored.
    const double ff = UnitSystem::Factor(UnitSystem::Force), fm = UnitSystem::Factor(UnitSystem::Moment);

    const auto memberRow = [&](CMemb& memb, int m) {
        const CSect* sect = PeekRecord<CSect>(memb.section);
        // The member number counts from 1; the rigid zones are divided by 100 like the node
        // coordinates.
        CString row = CString::Formatted(L"%5i,%5i,%5i,%8.2f,%8.2f,%8.2f", m + 1, ShownNumber(memb.nodeI), ShownNumber(memb.nodeJ),
                                         memb.GetLength(*this), memb.rigidZone[0] / 100.0, memb.rigidZone[1] / 100.0);
        row.AppendFormat(L",%s,%s", CsvField(sect->GetName()), CsvField(sect->FormatDesignation()));
        for (double p : sect->m_dProp)
            row.AppendFormat(L",%12.2f", p);
        // GetMembStrs fills kStrsCount values; the indexes pick Mi, Mc, Mj, Qi, Qj, Ni, Nj out of
        // them.
        for (const CComb* c : cases) {
            double f[CComb::kStrsCount];
            c->GetMembStrs(*this, m, f);
            row += ForceFields({f[2] / fm, f[8] / fm, f[5] / fm, f[1] / ff, f[4] / ff, f[0] / ff, f[3] / ff});
        }
        return row;
    };
    const auto wallRow = [&](CWall& wall, int w, int position) {
        const int* c = wall.m_nCorner;
        // Lw is the mean of the horizontal spans of corners 0–1 and 2–3; corners at x 0 and 400 on
        // both pairs give Lw = 4.
        const double Lw =
            (std::fabs(NodeX(*this, c[1]) - NodeX(*this, c[0])) + std::fabs(NodeX(*this, c[3]) - NodeX(*this, c[2]))) / 2;
        const double t = wall.m_dThickness;
        // The section columns hold Lw·t twice, Lw³t/12 and Lw²t/6, then three zeros; for Lw = 4
        // and t = 0.2 these are 0.80, 0.80, 1.07 and 0.53.
        CString row = CString::Formatted(L"%5i,%5i,%5i,%5i,%5i,%8.2f,%s,%8.2f,%8.2f,%8.2f,%8.2f,%8.2f,0,0,0", w + 1,
                                         ShownNumber(c[0]), ShownNumber(c[1]), ShownNumber(c[2]), ShownNumber(c[3]), Lw, CsvField(wall.GetName()), t,
                                         Lw * t, Lw * t, Lw * Lw * Lw * t / 12, Lw * Lw * t / 6);
        for (const CComb* k : cases) {
            double v[CComb::kStrsCount];
            // The wall forces are read by the row's position, not by the wall's table index w.
            k->GetWallStrs(*this, position, v);
            row += ForceFields({v[2], v[8], v[5], v[1], v[4], v[0], v[3]});
        }
        return row;
    };
    CWarningOnceScope warnings;
    // The table is written in code page 932 through WriteReplacing; its result decides the return
    // value.
    const bool written = CReportWorkFile::WriteReplacing(path, CStdioFile::Encoding::Cp932, [&](CStdioFile& out) {
        // Members are grouped by their section index.
        WriteCsvStressTable<CSect, CMemb, CWall>(out, *this, texts, [](const CMemb& m) { return m.section; },
                                                 memberRow, wallRow);
    });
    return written ? TRUE : FALSE;
}

} // namespace zuv2
