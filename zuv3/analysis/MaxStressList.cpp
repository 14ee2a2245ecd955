// The list of the members with the largest stresses: for every section and
// every output load case with data output, the member of that section with
// the largest compression and tension, shears, torsion and bending moments.
#include "framework/base/File.h"
#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "zuv3/analysis/ReportHelpers.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/loads/Comb.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Sect.h"
#include "zuv_common/messages/WarningOnceScope.h"
#include "zuv_common/report/ReportWorkFile.h"
#include "zuv_common/units/UnitSystem.h"
#include "zuv3/resources/strings/ReportsIds.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

// The searched quantities in the order of the list's lines.
enum Quantity { kTx, kMy, kMz, kQy, kQz, kNComp, kNTens, kQuantityCount };
constexpr const wchar_t* kLineLabels[kQuantityCount] = {L"    |Tx|max", L"    |My|max", L"    |Mz|max", L"    |Qy|max",
                                                        L"    |Qz|max", L"     N comp", L"     N tens"};

// The heading of a case: its name centred in 11 columns, the node pair and
// the fourteen value columns with the units of the current unit system, each
// label right-aligned over its column.
CString CaseHeading(const CString& name)
{
    const CString F = GetUnitLabel(0), M = GetUnitLabel(1);
    struct Column {
        const wchar_t* label;
        bool moment;
        int width;
    };
    static const Column columns[14] = {
        {L"Ni", false, 10},  {L"Qyi", false, 10}, {L"Qzi", false, 10}, {L"Txi", true, 10}, {L"Myi", true, 10},
        {L"Mzi", true, 10},  {L"Nj", false, 10},  {L"Qyj", false, 10}, {L"Qzj", false, 10}, {L"Txj", true, 10},
        {L"Myj", true, 10},  {L"Mzj", true, 10},  {L"Mcy", true, 11},  {L"Mcz", true, 10},
    };
    CString s = CenterToWidth(name, 11) + L" ( i  -  j )";
    for (const Column& c : columns) {
        const CString label = CString::Formatted(L"%s(%s)", c.label, c.moment ? M : F);
        const int pad = c.width - label.Cp932Length();
        s += CString(L' ', pad > 0 ? pad : 1) + label;
    }
    return s + L"\r\n";
}

// The largest value of one quantity found so far and its member.
struct Tracker {
    double value = 0;
    int member = -1;
    // Takes the candidate when it exceeds the value (falls below it for the
    // tension tracker).
    void Offer(double candidate, int m, bool smallest)
    {
        if (smallest ? candidate < value : candidate > value) {
            value = candidate;
            member = m;
        }
    }
};

void OfferMember(Tracker (&t)[kQuantityCount], const MemberForceVector& e, int m)
{
    for (double v : {e[kCmqNi], -e[kCmqNj]}) {
        t[kNComp].Offer(v, m, false);
        t[kNTens].Offer(v, m, true);
    }
    for (double v : {e[kCmqQyi], e[kCmqQyj]})
        t[kQy].Offer(std::fabs(v), m, false);
    for (double v : {e[kCmqQzi], e[kCmqQzj]})
        t[kQz].Offer(std::fabs(v), m, false);
    for (double v : {e[kCmqTi], e[kCmqTj]})
        t[kTx].Offer(std::fabs(v), m, false);
    for (double v : {e[kCmqMyi], e[kCmqMyj], e[kCmqMyc]})
        t[kMy].Offer(std::fabs(v), m, false);
    for (double v : {e[kCmqMzi], e[kCmqMzj], e[kCmqMzc]})
        t[kMz].Offer(std::fabs(v), m, false);
}

} // namespace

CString CZUV3Doc::GetMaxStressListText()
{
    CWarningOnceScope warnings;
    CString text = LoadResString(strid::kMaxStressListTitle);
    ForEachRecord<CSect>([&](CSect& sect, int s) {
        text.AppendFormat(L"%s：%s\r\n", sect.GetName(), sect.FormatDesignation());
        for (int k = 0; k < m_ZUV.m_nComb; ++k) {
            const CComb* comb = GetComb(k);
            if (!comb || !comb->m_bDataOutput || !comb->IsBasicOnly(*this))
                continue;
            text += CaseHeading(comb->GetName());
            Tracker trackers[kQuantityCount];
            ForEachRecord<CMemb>([&](CMemb& memb, int m) {
                if (memb.m_nSection != s)
                    return;
                MemberForceVector e{};
                comb->GetMembStrs(*this, m, e);
                OfferMember(trackers, e, m);
            });
            for (int q = 0; q < kQuantityCount; ++q) {
                const Tracker& t = trackers[q];
                const CMemb* memb = t.member >= 0 ? PeekRecord<CMemb>(t.member) : nullptr;
                if (!memb || std::fabs(t.value) < 0.01)
                    continue;
                MemberForceVector e{};
                comb->GetMembStrs(*this, t.member, e);
                const double v[14] = {-e[kCmqNi], -e[kCmqQyi], e[kCmqQzi],  e[kCmqTi],   e[kCmqMyi],  e[kCmqMzi],
                                      e[kCmqNj],  e[kCmqQyj],  -e[kCmqQzj], -e[kCmqTj],  -e[kCmqMyj], -e[kCmqMzj],
                                      -e[kCmqMyc], -e[kCmqMzc]};
                text.AppendFormat(L"%s(%4i-%4i) ", kLineLabels[q], memb->m_nNodeI + 1, memb->m_nNodeJ + 1);
                for (double x : v)
                    text.AppendFormat(L"%9.2f ", x);
                text += L"\r\n";
            }
        }
        text += L"\r\n";
    });
    return text;
}

BOOL CZUV3Doc::SaveListText(const CString& path, const CString& text)
{
    return CReportWorkFile::WriteReplacing(path, CStdioFile::Encoding::Cp932,
                                           [&](CStdioFile& out) { out.WriteString(text); });
}
