// The list of the members with the largest stresses: for every section and
// every output load case with data output, the member of that section with
// the largest compression and tension, shears, torsion and bending moments
// (the shared list with this program's quantities and columns).
#include "framework/base/File.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/loads/Comb.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Sect.h"
#include "zuv_common/messages/WarningOnceScope.h"
#include "zuv_common/report/MaxStressList.h"
#include "zuv_common/report/ReportWorkFile.h"
#include "zuv3/resources/strings/ReportsIds.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace {

// Torsion, the two bending moments and shears, compression and tension; the
// fourteen end-force columns with the signs of the list. Compression is a
// positive Ni or a negative Nj.
const MaxStressLayout& Layout()
{
    static const MaxStressLayout layout{
        L" ( i  -  j )",
        {
            {L"Ni", false, 10, {kCmqNi, -1}},   {L"Qyi", false, 10, {kCmqQyi, -1}}, {L"Qzi", false, 10, {kCmqQzi, 1}},
            {L"Txi", true, 10, {kCmqTi, 1}},    {L"Myi", true, 10, {kCmqMyi, 1}},   {L"Mzi", true, 10, {kCmqMzi, 1}},
            {L"Nj", false, 10, {kCmqNj, 1}},    {L"Qyj", false, 10, {kCmqQyj, 1}},  {L"Qzj", false, 10, {kCmqQzj, -1}},
            {L"Txj", true, 10, {kCmqTj, -1}},   {L"Myj", true, 10, {kCmqMyj, -1}},  {L"Mzj", true, 10, {kCmqMzj, -1}},
            {L"Mcy", true, 11, {kCmqMyc, -1}},  {L"Mcz", true, 10, {kCmqMzc, -1}},
        },
        {
            {L"    |Tx|max", MaxStressLine::kLargestAbs, {{kCmqTi, 1}, {kCmqTj, 1}}},
            {L"    |My|max", MaxStressLine::kLargestAbs, {{kCmqMyi, 1}, {kCmqMyj, 1}, {kCmqMyc, 1}}},
            {L"    |Mz|max", MaxStressLine::kLargestAbs, {{kCmqMzi, 1}, {kCmqMzj, 1}, {kCmqMzc, 1}}},
            {L"    |Qy|max", MaxStressLine::kLargestAbs, {{kCmqQyi, 1}, {kCmqQyj, 1}}},
            {L"    |Qz|max", MaxStressLine::kLargestAbs, {{kCmqQzi, 1}, {kCmqQzj, 1}}},
            {L"     N comp", MaxStressLine::kLargest, {{kCmqNi, 1}, {kCmqNj, -1}}},
            {L"     N tens", MaxStressLine::kSmallest, {{kCmqNi, 1}, {kCmqNj, -1}}},
        },
        static_cast<int>(std::tuple_size_v<MemberForceVector>),
    };
    return layout;
}

} // namespace

CString CZUV3Doc::GetMaxStressListText()
{
    CWarningOnceScope warnings;
    std::vector<MaxStressSection> sections;
    ForEachRecord<CSect>([&](CSect& sect, int s) { sections.push_back({s, sect.GetName(), sect.FormatDesignation()}); });
    std::vector<MaxStressMember> members;
    ForEachRecord<CMemb>([&](CMemb& memb, int m) { members.push_back({m, memb.m_nSection, memb.m_nNodeI, memb.m_nNodeJ}); });
    std::vector<MaxStressCase> cases;
    for (int k = 0; k < m_ZUV.m_nComb; ++k) {
        const CComb* comb = GetComb(k);
        if (!comb || !comb->m_bDataOutput || !comb->IsBasicOnly(*this))
            continue;
        cases.push_back({comb->GetName(), [this, comb](int member, double* forces) {
                             MemberForceVector e{};
                             comb->GetMembStrs(*this, member, e);
                             std::copy(e.begin(), e.end(), forces);
                         }});
    }
    return BuildMaxStressList(Layout(), LoadResString(strid::kMaxStressListTitle), sections, members, cases);
}

BOOL CZUV3Doc::SaveListText(const CString& path, const CString& text)
{
    return CReportWorkFile::WriteReplacing(path, CStdioFile::Encoding::Cp932,
                                           [&](CStdioFile& out) { out.WriteString(text); });
}
