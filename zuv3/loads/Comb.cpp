#include "zuv3/loads/Comb.h"

#include "framework/base/File.h"
#include "zuv3/model/ModelContext.h"
#include "zuv_common/text/CellText.h"
#include "zuv_common/text/HtmlText.h"
#include "zuv3/resources/strings/ModelIds.h"

#include <algorithm>

IMPLEMENT_SERIAL(CComb, CObject, VERSIONABLE_SCHEMA | 3)

CComb::CComb() = default;

CComb::CComb(const CString& name, int load, double factor) : CComb()
{
    SetName(name);
    m_nLoad[0] = load;
    m_dFactor[0] = factor;
}

CComb& CComb::operator=(const CComb& other)
{
    CopyFields(other);
    return *this;
}

// ---- file layout ----

// A plane-frame document also sets bit 3 for an option of its own, which
// is ignored here.
void CComb::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        WriteFields(ar, 0);
    else
        ReadFields(ar, ar.GetObjectSchema());
}

// ---- queries ----

BOOL CComb::FindLoad(int load) const
{
    return CombFields::FindLoad(load) ? TRUE : FALSE;
}

BOOL CComb::IsBasicOnly(const ModelContext& model) const
{
    if (!model.HasResults())
        return TRUE;
    return AllLoadsBelow(model.GetStoredLoadCount(), false) ? TRUE : FALSE;
}

// ---- grid ----

CellChange CComb::SetCellText(const ModelContext& model, int column, const CString& text)
{
    return CombFields::SetCellText(column, text, model.GetBasicLoadCount());
}

// ---- definition report ----

CString CComb::GetDefinitionText() const
{
    auto pairs = [this](int first) {
        CString s;
        for (int i = first; i < first + 5; ++i) {
            if (m_dFactor[i] != 0.0)
                s.AppendFormat(L" %4i %9.4f", m_nLoad[i], m_dFactor[i]);
            else
                s += CString(L' ', 15);
        }
        return s;
    };
    CString s;
    s.Format(L" %s", CenterToWidth(m_strName, 11));
    s += pairs(0) + L"\n";
    s += CString(L' ', 11) + pairs(5) + L"\n";
    return s;
}

CString CComb::GetDefinitionHtml(int* rows) const
{
    auto pairs = [this](int first) {
        CString s;
        for (int i = first; i < first + 5; ++i) {
            if (m_dFactor[i] != 0.0)
                s.AppendFormat(L"<td>%i</td><td>%.4f</td>", m_nLoad[i], m_dFactor[i]);
            else
                s += L"<td></td><td></td>";
        }
        return s;
    };
    const bool second = std::any_of(m_dFactor + 5, m_dFactor + kPairCount, [](double f) { return f != 0.0; });
    const CString name = HtmlEscape(m_strName);
    CString s;
    if (second) {
        s.Format(L"<tr><td rowspan=\"2\">%s</td>", name);
        s += pairs(0) + L"</tr>\n<tr>" + pairs(5) + L"</tr>\n";
    } else {
        s.Format(L"<tr><td>%s</td>", name);
        s += pairs(0) + L"</tr>\n";
    }
    if (rows)
        *rows = second ? 2 : 1;
    return s;
}

void CComb::WriteDefinitionText(CStdioFile& file) const
{
    file.WriteString(GetDefinitionText());
}

int CComb::WriteDefinitionHtml(CStdioFile& file) const
{
    int rows = 0;
    file.WriteString(GetDefinitionHtml(&rows));
    return rows;
}
