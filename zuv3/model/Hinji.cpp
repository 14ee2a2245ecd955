#include "zuv3/model/Hinji.h"
#include "zuv_common/text/ShownNumber.h"

#include "framework/base/File.h"
#include "zuv3/model/Lookups.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/ModelContext.h"
#include "zuv_common/text/HtmlText.h"
#include "zuv_common/text/CellText.h"
#include "zuv3/model/Sect.h"
#include "zuv_common/records/PlaneLayouts.h"
#include "zuv_common/report/FactorText.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

IMPLEMENT_SERIAL(CHinji, CObject, VERSIONABLE_SCHEMA | 1)

CHinji& CHinji::operator=(const CHinji& other)
{
    if (this == &other)
        return *this;
    m_nMember = other.m_nMember;
    m_nLoadNo = other.m_nLoadNo;
    std::copy(std::begin(other.m_fFactor), std::end(other.m_fFactor), m_fFactor);
    return *this;
}

void CHinji::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_nMember << m_nLoadNo;
        for (float f : m_fFactor)
            ar << f;
        return;
    }
    ar.GetObjectSchema();
    if (IsPlaneFrameArchive(ar)) {
        ReadPlaneRecord(ar);
        return;
    }
    ar >> m_nMember >> m_nLoadNo;
    for (float& f : m_fFactor)
        ar >> f;
}

void CHinji::ReadPlaneRecord(CArchive& ar)
{
    if (ar.IsStoring())
        return;
    // The plane frame bends about the member y axis only.
    PlaneHinjiFields f;
    f.Read(ar);
    m_nMember = f.member;
    m_nLoadNo = f.loadNo;
    m_fFactor[0] = f.factor[0];
    m_fFactor[2] = f.factor[1];
    m_fFactor[3] = f.factor[2];
    m_fFactor[5] = f.factor[3];
    m_fFactor[1] = m_fFactor[4] = m_fFactor[6] = 1.0f;
}

bool CHinji::AppliesTo(int loadCase) const
{
    return m_nLoadNo > 0 ? loadCase >= m_nLoadNo : loadCase == 0;
}

void CHinji::ReverseEnds()
{
    std::swap(m_fFactor[3], m_fFactor[5]);
    std::swap(m_fFactor[4], m_fFactor[6]);
}

void CHinji::GetMemberTexts(ModelContext& model, long long& nodeI, long long& nodeJ, CString& section) const
{
    nodeI = nodeJ = 0;
    section = L"?";
    const CMemb* m = model.GetMemb(m_nMember);
    if (!m)
        return;
    nodeI = ShownNumber(m->m_nNodeI);
    nodeJ = ShownNumber(m->m_nNodeJ);
    if (const CSect* s = m->GetSectionOf(model))
        section = s->GetName();
}

// ---- grid ----

int CHinji::GetCellText(ModelContext& model, int column, CString& text) const
{
    if (column == kColMember) {
        long long i = 0, j = 0;
        CString name;
        GetMemberTexts(model, i, j, name);
        text.Format(L"%i-%i(%s)", i, j, name);
    } else if (column == kColLoadNo) {
        text.Format(m_nLoadNo < 1 ? L"%i" : L"%i ～", m_nLoadNo);
    } else if (column >= kColAxial && column <= kColEndJZ) {
        text.Format(L"%g", static_cast<double>(m_fFactor[column - kColAxial]));
    } else {
        text.Empty();
    }
    return FinishCellText(text);
}

CellChange CHinji::SetCellText(ModelContext& model, int column, const CString& text)
{
    switch (column) {
    case kColMember: {
        int member = -1;
        if (text.Find(L'-') >= 0) {
            member = FindMembByText(model, text);
        } else {
            const int n = AbsCellInt(text);
            if (n >= 1 && n <= model.GetRecordCount<CMemb>())
                member = n - 1;
        }
        if (member < 0 || member == m_nMember)
            return CellChange::Unchanged;
        m_nMember = member;
        return CellChange::ResultsDiscarded;
    }
    case kColLoadNo: {
        const int n = AbsCellInt(text);
        if (n == m_nLoadNo)
            return CellChange::Unchanged;
        m_nLoadNo = n;
        model.RaiseBasicLoadCount(n);
        return CellChange::ResultsDiscarded;
    }
    case kColAxial:
    case kColShearY:
    case kColShearZ:
    case kColEndIY:
    case kColEndIZ:
    case kColEndJY:
    case kColEndJZ: {
        // At most 1: a number beyond the double range is 1 too.
        const float v = static_cast<float>(std::min(std::fabs(ToDoubleSaturated(text)), 1.0));
        if (v == m_fFactor[column - kColAxial])
            return CellChange::Unchanged;
        m_fFactor[column - kColAxial] = v;
        return CellChange::ResultsDiscarded;
    }
    default:
        return CellChange::Unchanged;
    }
}

// ---- reports ----

CString CHinji::GetReportText(ModelContext& model) const
{
    long long i = 0, j = 0;
    CString name;
    GetMemberTexts(model, i, j, name);
    CString s = CString::Formatted(m_nLoadNo >= 1 ? L"%5i-%5i %s%5i～ " : L"%5i-%5i %s%5i   ", i, j,
                                   CenterToWidth(name, 11), m_nLoadNo);
    s += FormatFactors(m_fFactor, static_cast<int>(std::size(m_fFactor)), {L"    -   ", L"    0   ", L"%8.5f"});
    s += L"\n";
    return s;
}

CString CHinji::GetReportHtml(ModelContext& model) const
{
    long long i = 0, j = 0;
    CString name;
    GetMemberTexts(model, i, j, name);
    CString s = CString::Formatted(m_nLoadNo >= 1 ? L"<tr><td>%i</td><td>%i</td><td>%s</td><td>%i～</td>"
                                                  : L"<tr><td>%i</td><td>%i</td><td>%s</td><td>%i</td>",
                                   i, j, HtmlEscape(name), m_nLoadNo);
    s += FormatFactors(m_fFactor, static_cast<int>(std::size(m_fFactor)), kFactorHtmlCells);
    s += L"</tr>\n";
    return s;
}

int CHinji::WriteReportText(ModelContext& model, CStdioFile& file) const
{
    file.WriteString(GetReportText(model));
    return 1;
}

int CHinji::WriteReportHtml(ModelContext& model, CStdioFile& file) const
{
    file.WriteString(GetReportHtml(model));
    return 1;
}

int CHinji::NonFiniteColumn(double& value) const
{
    return FirstNonFiniteRun(kColAxial, m_fFactor, kColEndJZ - kColAxial + 1, value);
}
