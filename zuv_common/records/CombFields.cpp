#include "zuv_common/records/CombFields.h"

#include "zuv_common/text/HtmlText.h"

#include <algorithm>
#include <cmath>
#include <iterator>

CombFields::CombFields() : m_strName(LoadResString(kLoadCaseNameId))
{
    std::fill(std::begin(m_nStoryFactor), std::end(m_nStoryFactor), kUnitStoryFactor);
}

void CombFields::CopyFields(const CombFields& other)
{
    if (this == &other)
        return;
    m_strName = other.m_strName;
    std::copy(std::begin(other.m_nLoad), std::end(other.m_nLoad), m_nLoad);
    std::copy(std::begin(other.m_dFactor), std::end(other.m_dFactor), m_dFactor);
    m_bDataOutput = other.m_bDataOutput;
    m_bShareRatio = other.m_bShareRatio;
    m_bDrift = other.m_bDrift;
}

void CombFields::WriteFields(CArchive& ar, int32_t extraBits) const
{
    ar << m_strName;
    for (int i = 0; i < kPairCount; ++i)
        ar << m_nLoad[i] << m_dFactor[i];
    for (int16_t f : m_nStoryFactor)
        ar << f;
    int32_t bits = extraBits & ~(kDataOutputBit | kShareRatioBit | kDriftBit);
    if (m_bDataOutput)
        bits |= kDataOutputBit;
    if (m_bShareRatio)
        bits |= kShareRatioBit;
    if (m_bDrift)
        bits |= kDriftBit;
    ar << bits;
}

int32_t CombFields::ReadFields(CArchive& ar, unsigned schema)
{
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
    return bits;
}

double CombFields::GetFactor(int load) const
{
    double sum = 0;
    for (int i = 0; i < kPairCount; ++i)
        if (m_nLoad[i] == load)
            sum += m_dFactor[i];
    return sum;
}

bool CombFields::FindLoad(int load) const
{
    for (int i = 0; i < kPairCount; ++i)
        if (m_nLoad[i] == load && m_dFactor[i] != 0.0)
            return true;
    return false;
}

bool ShownLoadFactor(const CombFields* comb, int load, double& factor)
{
    if (!comb) {
        factor = 1.0;
        return true;
    }
    if (!comb->FindLoad(load))
        return false;
    factor = comb->GetFactor(load);
    return true;
}

bool CombFields::AllLoadsBelow(int count, bool usedPairsOnly) const
{
    for (int i = 0; i < kPairCount; ++i)
        if ((!usedPairsOnly || m_dFactor[i] != 0.0) && m_nLoad[i] >= count)
            return false;
    return true;
}

int CombFields::GetColumnChoiceCount(int column)
{
    return column >= kColDataOutput && column <= kColDrift ? 2 : 0;
}

void CombFields::GetColumnChoices(int column, ChoiceList& choices)
{
    choices.items.clear();
    if (GetColumnChoiceCount(column) == 0)
        return;
    LoadResStringList(kNoYesChoicesId, choices);
    choices.items.resize(2);
    for (CString& item : choices.items)
        item.Truncate(kCellTextLength);
}

int CombFields::GetCellText(int column, CString& text) const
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
        text = LoadResItem(kNoYesChoicesId, options[column - kColDataOutput] ? 1 : 0);
    }
    return FinishCellText(text);
}

CellChange CombFields::SetCellText(int column, const CString& text, int loadLimit)
{
    if (column == kColName)
        return SetCellName(m_strName, text, kNameLength) ? CellChange::ResultsKept : CellChange::Unchanged;
    if (column >= kColLoad1 && column <= kColLastFactor) {
        const int pair = (column - kColLoad1) / 2;
        if ((column - kColLoad1) % 2 == 0) {
            const int load = AbsCellInt(text);
            if (load >= loadLimit)
                return CellChange::Unchanged;
            return AssignIfChanged(m_nLoad[pair], load) ? CellChange::ResultsKept : CellChange::Unchanged;
        }
        return AssignIfChanged(m_dFactor[pair], ToDouble(text.GetString())) ? CellChange::ResultsKept
                                                                           : CellChange::Unchanged;
    }
    if (column >= kColDataOutput && column <= kColDrift) {
        bool* options[3] = {&m_bDataOutput, &m_bShareRatio, &m_bDrift};
        return AssignIfChanged(*options[column - kColDataOutput], AbsCellInt(text) > 0) ? CellChange::ResultsKept
                                                                                          : CellChange::Unchanged;
    }
    return CellChange::Unchanged;
}

StoryShare StoryShare::Of(double frameShear, double wallShear)
{
    // The share above which the factor reaches its cap (1 + 0.7 x 5/7).
    constexpr double kShareCap = 0.7142857142857143;
    StoryShare r;
    r.total = frameShear + wallShear;
    if (std::fabs(r.total) >= 1.0) {
        r.frame = frameShear / r.total;
        r.beta = std::fabs(wallShear / r.total);
    }
    r.factor = r.beta > kShareCap ? 1.5 : 1.0 + 0.7 * r.beta;
    return r;
}

void CombFields::StoreStoryFactors(int floors, const std::function<double(int storey)>& factorOf)
{
    std::fill(std::begin(m_nStoryFactor), std::end(m_nStoryFactor), kUnitStoryFactor);
    const int top = std::min(floors, kStoryCount - 1);
    for (int s = top - 1; s >= 1; --s)
        m_nStoryFactor[s] = static_cast<int16_t>(factorOf(s) * 10000);
    if (top >= 2)
        m_nStoryFactor[top] = m_nStoryFactor[top - 1];
}

CString CombFields::GetDefinitionText() const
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

CString CombFields::GetDefinitionHtml(int* rows) const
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

int CombFields::NonFiniteColumn(double& value) const
{
    for (int pair = 0; pair < kPairCount; ++pair) {
        if (!std::isfinite(m_dFactor[pair])) {
            value = m_dFactor[pair];
            return kColLoad1 + 2 * pair + 1;
        }
    }
    return 0;
}
