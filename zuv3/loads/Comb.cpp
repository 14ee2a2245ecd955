#include "zuv3/loads/Comb.h"

#include "framework/base/File.h"
#include "zuv3/model/ModelContext.h"
#include "zuv_common/text/CellText.h"
#include "zuv_common/text/HtmlText.h"
#include "zuv3/resources/strings/ModelIds.h"
#include "zuv3/resources/strings/OutputLoadsIds.h"

#include <algorithm>

IMPLEMENT_SERIAL(CComb, CObject, VERSIONABLE_SCHEMA | 3)

namespace {
// Option bits of the stored record; a plane-frame document also sets bit 3
// for an option of its own, which is ignored.
constexpr int32_t kDataOutputBit = 1 << 0;
constexpr int32_t kShareRatioBit = 1 << 1;
constexpr int32_t kDriftBit = 1 << 2;
} // namespace

CComb::CComb() : m_strName(LoadResString(strid::kLoadCaseName))
{
    std::fill(std::begin(m_nStoryFactor), std::end(m_nStoryFactor), kUnitStoryFactor);
}

CComb::CComb(const CString& name, int load, double factor) : CComb()
{
    SetName(name);
    m_nLoad[0] = load;
    m_dFactor[0] = factor;
}

CComb& CComb::operator=(const CComb& other)
{
    if (this == &other)
        return *this;
    m_strName = other.m_strName;
    std::copy(std::begin(other.m_nLoad), std::end(other.m_nLoad), m_nLoad);
    std::copy(std::begin(other.m_dFactor), std::end(other.m_dFactor), m_dFactor);
    m_bDataOutput = other.m_bDataOutput;
    m_bShareRatio = other.m_bShareRatio;
    m_bDrift = other.m_bDrift;
    return *this;
}

// ---- file layout ----

void CComb::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_strName;
        for (int i = 0; i < kPairCount; ++i)
            ar << m_nLoad[i] << m_dFactor[i];
        for (int16_t f : m_nStoryFactor)
            ar << f;
        int32_t bits = 0;
        if (m_bDataOutput)
            bits |= kDataOutputBit;
        if (m_bShareRatio)
            bits |= kShareRatioBit;
        if (m_bDrift)
            bits |= kDriftBit;
        ar << bits;
        return;
    }
    const unsigned schema = ar.GetObjectSchema();
    CString name;
    ar >> name;
    SetName(name);
    const int pairs = schema == 2 || schema == 3 ? kPairCount : 4;
    for (int i = 0; i < pairs; ++i)
        ar >> m_nLoad[i] >> m_dFactor[i];
    if (schema >= 3)
        for (int16_t& f : m_nStoryFactor)
            ar >> f;
    int32_t bits = 0;
    ar >> bits;
    m_bDataOutput = (bits & kDataOutputBit) != 0;
    m_bShareRatio = (bits & kShareRatioBit) != 0;
    m_bDrift = (bits & kDriftBit) != 0;
}

// ---- queries ----

double CComb::GetFactor(int load) const
{
    double sum = 0;
    for (int i = 0; i < kPairCount; ++i)
        if (m_nLoad[i] == load)
            sum += m_dFactor[i];
    return sum;
}

BOOL CComb::FindLoad(int load) const
{
    for (int i = 0; i < kPairCount; ++i)
        if (m_nLoad[i] == load && m_dFactor[i] != 0.0)
            return TRUE;
    return FALSE;
}

BOOL CComb::IsBasicOnly(const ModelContext& model) const
{
    if (!model.HasResults())
        return TRUE;
    const int stored = model.GetStoredLoadCount();
    for (int load : m_nLoad)
        if (load >= stored)
            return FALSE;
    return TRUE;
}

// ---- grid ----

int CComb::GetColumnChoiceCount(int column)
{
    return column >= kColDataOutput && column <= kColDrift ? 2 : 0;
}

void CComb::GetColumnChoices(int column, ChoiceList& choices)
{
    choices.items.clear();
    if (GetColumnChoiceCount(column) == 0)
        return;
    LoadResStringList(strid::kNoYesChoices, choices);
    choices.items.resize(2);
    for (CString& item : choices.items)
        item.Truncate(kCellTextLength);
}

int CComb::GetCellText(int column, CString& text) const
{
    text.Empty();
    const bool options[3] = {m_bDataOutput, m_bShareRatio, m_bDrift};
    if (column == kColName) {
        text = m_strName;
    } else if (column >= kColLoad1 && column <= kColLastFactor) {
        const int pair = (column - kColLoad1) / 2; // the load, then its factor
        if ((column - kColLoad1) % 2 == 0)
            text.Format(L"%i", m_nLoad[pair]);
        else if (m_dFactor[pair] != 0.0)
            text.Format(L"%.4f ", m_dFactor[pair]);
    } else if (column >= kColDataOutput && column <= kColDrift) {
        text = LoadResItem(strid::kNoYesChoices, options[column - kColDataOutput] ? 1 : 0);
    }
    return FinishCellText(text);
}

CellChange CComb::SetCellText(const ModelContext& model, int column, const CString& text)
{
    if (column == kColName) {
        const CString name = text.Left(kNameLength);
        if (name == m_strName)
            return CellChange::Unchanged;
        m_strName = name;
        return CellChange::ResultsKept;
    }
    if (column >= kColLoad1 && column <= kColLastFactor) {
        const int pair = (column - kColLoad1) / 2;
        if ((column - kColLoad1) % 2 == 0) {
            const int load = AbsCellInt(text);
            if (load >= model.GetBasicLoadCount() || load == m_nLoad[pair])
                return CellChange::Unchanged;
            m_nLoad[pair] = load;
            return CellChange::ResultsKept;
        }
        const double factor = ToDouble(text.GetString());
        if (factor == m_dFactor[pair])
            return CellChange::Unchanged;
        m_dFactor[pair] = factor;
        return CellChange::ResultsKept;
    }
    if (column >= kColDataOutput && column <= kColDrift) {
        bool* options[3] = {&m_bDataOutput, &m_bShareRatio, &m_bDrift};
        bool& option = *options[column - kColDataOutput];
        const bool on = AbsCellInt(text) > 0;
        if (on == option)
            return CellChange::Unchanged;
        option = on;
        return CellChange::ResultsKept;
    }
    return CellChange::Unchanged;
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
