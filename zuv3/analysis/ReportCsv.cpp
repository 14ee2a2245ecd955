// The CSV stress table: the end forces of the members and walls under every
// output load case that asks for data output, with each member's position by
// frame numbers, its geometry and its section properties.
#include "framework/base/File.h"
#include "zuv_common/text/ShownNumber.h"
#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "zuv3/analysis/ReportHelpers.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/loads/Comb.h"
#include "zuv_common/records/Mate.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv3/model/Wall.h"
#include "zuv_common/messages/WarningOnceScope.h"
#include "zuv_common/report/CsvStressTable.h"
#include "zuv_common/report/ReportTemplate.h"
#include "zuv_common/report/ReportWorkFile.h"
#include "zuv_common/units/UnitSystem.h"
#include "zuv3/resources/strings/ReportsIds.h"

#include <vector>

namespace {

// The member and wall headings of one case block both have fourteen columns. The wall heading puts
// --- where a member column has no wall counterpart, but a value is still written in that column.
constexpr const wchar_t* kCaseHeading = L",Ni,Nj,Miy,Mcy,Mjy,Miz,Mcz,Mjz,Ti[Mix],Tj[Mjx],Qiy,Qiz,Qjy,Qjz";
constexpr const wchar_t* kWallCaseHeading = L",Nb,Nt,Mby,---,Mty,---,---,---,---,---,---,Qb,---,Qt";
// The end-force values of a case block, in column order.
constexpr int kMemberColumns[14] = {0, 6, 4, 16, 10, 5, 17, 11, 3, 9, 1, 2, 7, 8};
// Walls read the same slots as members except the fourth and seventh columns (Mcy, Mcz), which
// take slots 12 and 13 instead of 16 and 17.
constexpr int kWallColumns[14] = {0, 6, 4, 12, 10, 5, 13, 11, 3, 9, 1, 2, 7, 8};

// The position of an element between two nodes by their frame numbers, with
// its closing comma. Walls take the first two patterns without the test that
// the shared frame number is not 0.
CString PositionText(CZUV3Doc& doc, int nodeI, int nodeJ, bool wall)
{
    const CNode* a = doc.GetNode(nodeI);
    const CNode* b = doc.GetNode(nodeJ);
    // If either end node is missing, a lone comma still closes the field, so the row keeps its
    // column count.
    if (!a || !b)
        return L",";
    // The format strings below read m_byFrame as the X, Y and Z frame numbers, in that order.
    const int xi = a->m_byFrame[0], yi = a->m_byFrame[1], zi = a->m_byFrame[2];
    const int xj = b->m_byFrame[0], yj = b->m_byFrame[1], zj = b->m_byFrame[2];
    // Both ends on Z2 and X3 give "Z2 X3@Y1-Y4,". With X 0, a member falls through to the next
    // test but a wall stops here.
    if (zi == zj && xi == xj && (wall || xi != 0))
        return CString::Formatted(L"Z%i X%i@Y%i-Y%i,", zi, xi, yi, yj);
    if (zi == zj && yi == yj && (wall || yi != 0))
        return CString::Formatted(L"Z%i Y%i@X%i-X%i,", zi, yi, xi, xj);
    // Same level, but on neither a shared X nor a shared Y line: both ranges are written.
    if (zi == zj)
        return CString::Formatted(L"Z%i X%i-X%i@Y%i-Y%i,", zi, xi, xj, yi, yj);
    // Different levels at one grid crossing.
    if (xi == xj && yi == yj)
        return CString::Formatted(L"Z%i-Z%i X%i@Y%i,", zi, zj, xi, yi);
    // Otherwise all six frame numbers are written.
    return CString::Formatted(L"Z%i-Z%i X%i-X%i@Y%i-Y%i,", zi, zj, xi, xj, yi, yj);
}

// The value blocks of the cases: per case the fourteen end-force values that
// get(case, out) gives, in column order.
template <class Get>
CString CaseValues(const std::vector<CComb*>& cases, const int (&columns)[14], Get&& get)
{
    CString s;
    for (const CComb* c : cases) {
        // e is zeroed for each case, so a slot the getter leaves unset prints as 0.00. Each case
        // adds fourteen fields, so three cases add 42 columns.
        MemberForceVector e{};
        get(*c, e);
        for (int k : columns)
            s.AppendFormat(L",%.2f", e[static_cast<size_t>(k)]);
    }
    return s;
}

double MaterialStrength(CZUV3Doc& doc, int material)
{
    const CMate* m = doc.PeekRecord<CMate>(material);
    // A missing material record gives a strength of 0.
    return m ? m->m_dStrength : 0.0;
}

} // namespace

BOOL CZUV3Doc::WriteStressTable(const CString& path)
{
    // Only cases marked for data output get value blocks. They keep their index order, which is
    // the same for every member and wall row.
    std::vector<CComb*> cases;
    for (int i = 0; i < m_ZUV.m_nComb; ++i)
        if (CComb* c = GetComb(i); c && c->m_bDataOutput)
            cases.push_back(c);
    // Labels 0 and 1 serve as force and moment units. They fill caseUnits in the heading's
    // pattern: N and Q columns force, M and T columns moment.
    const CString F = GetUnitLabel(0), M = GetUnitLabel(1);
    CsvStressTableTexts texts;
    texts.version = FormatRecordedVersion(kReportProgramName, m_CalcOption[9]);
    texts.time = FormatCalcTime(m_ZUV.m_tCalcTime);
    texts.memberCaseHeading = kCaseHeading;
    texts.wallCaseHeading = kWallCaseHeading;
    texts.caseUnits.Format(L",(%s),(%s),(%s),(%s),(%s),(%s),(%s),(%s),(%s),(%s),(%s),(%s),(%s),(%s)", F, F, M, M, M,
                           M, M, M, M, M, F, F, F, F);
    // caseCount tells the table writer how many case blocks each row carries.
    texts.caseCount = cases.size();

    // A member row holds the position, the end node numbers, the length, the two mean rigid zones,
    // section name, designation and material strength, every section property, then the case
    // blocks.
    const auto memberRow = [&](CMemb& memb, int m) {
        const CSect* sect = PeekRecord<CSect>(memb.m_nSection);
        const int* rz = memb.m_nRigidZone;
        CString row = PositionText(*this, memb.m_nNodeI, memb.m_nNodeJ, false);
        // Each rigid zone is the mean of two slots over 100: slots 1 and 2 at 30 and 50 give 40 /
        // 100 = 0.40, and slots 4 and 5 give the second value.
        row.AppendFormat(L"%i,%i,%.2f,%.2f,%.2f", ShownNumber(memb.m_nNodeI), ShownNumber(memb.m_nNodeJ), memb.GetLength(*this),
                         (rz[1] + rz[2]) / 2.0 / 100.0, (rz[4] + rz[5]) / 2.0 / 100.0);
        row.AppendFormat(L",%s,%s,%g", CsvField(sect->GetName()), CsvField(sect->FormatDesignation()),
                         MaterialStrength(*this, sect->m_nMaterial));
        // Every entry of m_dProp becomes a column, so the section part has the same width in every
        // member row.
        for (double p : sect->m_dProp)
            row.AppendFormat(L",%.2f", p);
        row += CaseValues(cases, kMemberColumns,
                          [this, m](const CComb& c, MemberForceVector& e) { c.GetMembStrs(*this, m, e); });
        return row;
    };
    // Of the two indexes the table writer passes, only the second, p, is used, to fetch the wall's
    // forces from each case.
    const auto wallRow = [&](CWall& wall, int, int p) {
        const int* c = wall.m_nCorner;
        const double Lw = wall.GetMeanLength(*this), t = wall.m_dThickness;
        // The position runs from corner 0 to corner 1. The node columns hold the corner pairs 0-1
        // and 2-3 as text with a leading apostrophe.
        CString row = PositionText(*this, c[0], c[1], true);
        row.AppendFormat(L"'%i-%i,'%i-%i,%.2f,%.2f,%.2f,", ShownNumber(c[0]), ShownNumber(c[1]), ShownNumber(c[2]), ShownNumber(c[3]), Lw,
                         wall.m_nRigidZoneFoot / 100.0, wall.m_nRigidZoneHead / 100.0);
        // The wall fills the section columns from its own size: Lw·t twice, t·Lw³/12 and t·Lw²/6,
        // zeros elsewhere. With Lw 4.00 and t 0.20 these print as 0.80, 0.80, 1.07 and 0.53.
        row.AppendFormat(L"%s,%g,%.2f,%.2f,0,%.2f,0,%.2f,0,%.2f,0,0,0,0,0", CsvField(wall.GetName()), t,
                         MaterialStrength(*this, wall.m_nMaterial), Lw * t, Lw * t, t * Lw * Lw * Lw / 12,
                         t * Lw * Lw / 6);
        row += CaseValues(cases, kWallColumns,
                          [this, p](const CComb& k, MemberForceVector& e) { k.GetWallStrs(*this, p, e); });
        return row;
    };
    CWarningOnceScope warnings;
    // The table is written in code page 932 through WriteReplacing, and its result tells whether
    // the file was written.
    const bool written = CReportWorkFile::WriteReplacing(path, CStdioFile::Encoding::Cp932, [&](CStdioFile& out) {
        // The first lambda gives the table writer each member's section index.
        WriteCsvStressTable<CSect, CMemb, CWall>(out, *this, texts, [](const CMemb& m) { return m.m_nSection; },
                                                 memberRow, wallRow);
    });
    return written ? TRUE : FALSE;
}
