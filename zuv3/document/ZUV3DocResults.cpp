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
    CComb* comb = InsertRecord<CComb>(CComb(name, load, factor), -1);
    RefreshOutputLoadTree(m_ViewPos.m_nOutputLoad);
    return comb;
}

CComb* CZUV3Doc::InsertComb(const CComb& tmpl, int index)
{
    CComb* comb = InsertRecord<CComb>(tmpl, index);
    RefreshOutputLoadTree(m_ViewPos.m_nOutputLoad);
    return comb;
}

int CZUV3Doc::DeleteComb(int index)
{
    if (!PeekRecord<CComb>(index))
        return 0;
    LowerReferences(RefKind::Comb, index);
    RemoveRecord<CComb>(index);
    RefreshOutputLoadTree(-1);
    CloseDesignWindow();
    return 1;
}
