// The document's results and output load cases: the result getters, the
// freeing of the result records, and adding, inserting and deleting output
// load cases.
#include "zuv3/document/ZUV3Doc.h"

#include "framework/base/Services.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/loads/Comb.h"
#include "zuv3/model/Disp.h"
#include "zuv3/model/Sprt.h"
#include "zuv3/model/Strs.h"
#include "zuv3/resources/strings/DocumentIds.h"

#include <algorithm>
#include <iterator>

// ---- result records ----

CDisp* CZUV3Doc::GetDisp(int index) { return GetSizedRecord(m_DispArray, index, strid::kBadDispData); }

CStrs* CZUV3Doc::GetStrs(int index) { return GetSizedRecord(m_StrsArray, index, strid::kBadStrsData); }

CSprt* CZUV3Doc::GetSprt(int index) { return GetSizedRecord(m_SprtArray, index, strid::kBadSprtData); }

void CZUV3Doc::FreeResults()
{
    m_DispArray.DeleteAll();
    m_StrsArray.DeleteAll();
    m_SprtArray.DeleteAll();
}

int CZUV3Doc::GetStoredLoadCount() const
{
    if (m_ZUV.m_nNode <= 0)
        return 0;
    return m_DispArray.GetSize() / m_ZUV.m_nNode;
}

// ---- output load cases ----

CComb* CZUV3Doc::GetComb(int index)
{
    return PeekRecord<CComb>(index);
}

CString CZUV3Doc::GetOutputLoadName(int index) const
{
    if (index < 0 || index >= m_ZUV.m_nComb || index >= m_CombArray.GetSize() || !m_CombArray[index])
        return CString();
    return m_CombArray[index]->GetName();
}

CComb* CZUV3Doc::AddComb(const CString& name, int load, double factor)
{
    return InsertRecord<CComb>(CComb(name, load, factor), -1);
}

CComb* CZUV3Doc::InsertComb(const CComb& tmpl, int index)
{
    // The holders of the later cases move up, those of a case not made yet
    // stay: undo could not tell the two apart afterwards, so the holders
    // are recorded whole and the insertion itself moves nothing.
    const OutputLoadHolders before = GetOutputLoadHolders();
    if (index >= 0)
        RaiseReferences(RefKind::Comb, index);
    if (GetOutputLoadHolders() != before)
        AddUndoValue(kUndoOutputLoadHolders, before, 0);
    return InsertRecordAt<CComb>(tmpl, index, false);
}

OutputLoadHolders CZUV3Doc::GetOutputLoadHolders() const
{
    OutputLoadHolders h;
    h.rows = m_DesignLoads;
    std::copy(std::begin(m_EccChoices), std::end(m_EccChoices), h.ecc.begin());
    h.shown = m_ViewPos.m_nOutputLoad;
    for (const CViewPos* view : m_ViewPosArray)
        h.views.push_back(view ? view->m_nOutputLoad : -1);
    return h;
}

void CZUV3Doc::SetOutputLoadHolders(const OutputLoadHolders& h)
{
    m_DesignLoads = h.rows;
    std::copy(h.ecc.begin(), h.ecc.end(), std::begin(m_EccChoices));
    m_ViewPos.m_nOutputLoad = h.shown;
    for (size_t k = 0; k < h.views.size() && k < static_cast<size_t>(m_ViewPosArray.GetSize()); ++k)
        if (CViewPos* view = m_ViewPosArray[static_cast<int>(k)])
            view->m_nOutputLoad = h.views[k];
}

namespace {
// The holders with the output load case let go (DeleteComb).
OutputLoadHolders WithoutOutputLoad(OutputLoadHolders h, int index)
{
    DesignLoadSelection& rows = h.rows;
    if (rows.index[0] == index)
        rows.index[0] = -1;
    for (int r = 1; r < 10;) {
        if (rows.index[r] != index) {
            ++r;
            continue;
        }
        std::copy(rows.index + r + 1, rows.index + 10, rows.index + r);
        std::copy(rows.kind + r + 1, rows.kind + 10, rows.kind + r);
        rows.index[9] = -1;
        rows.kind[9] = 1;
    }
    for (int k = 1; k <= 5; ++k) // [0] is a flag
        if (h.ecc[static_cast<size_t>(k)] == index)
            h.ecc[static_cast<size_t>(k)] = -1;
    if (h.shown == index)
        h.shown = -1;
    for (int32_t& view : h.views)
        if (view == index)
            view = -1;
    return h;
}
} // namespace

int CZUV3Doc::DeleteComb(int index)
{
    if (!PeekRecord<CComb>(index))
        return 0;
    // The holders of the case itself first, recorded whole: undo puts the
    // case back (raising the later holders) and then gives them back.
    const OutputLoadHolders before = GetOutputLoadHolders();
    const OutputLoadHolders after = WithoutOutputLoad(before, index);
    if (after != before) {
        AddUndoValue(kUndoOutputLoadHolders, before, 0);
        SetOutputLoadHolders(after);
    }
    RemoveRecord<CComb>(index, true);
    CloseDesignWindow();
    return 1;
}
