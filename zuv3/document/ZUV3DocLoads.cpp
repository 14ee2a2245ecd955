// The loads of the document: getters, add and delete operations, the
// member-length graph and the placing of member loads on their member or
// chain of members.
#include "zuv3/document/ZUV3Doc.h"

#include "zuv3/document/RecordKinds.h"
#include "zuv3/loads/GLoad.h"
#include "zuv3/loads/MLoad.h"
#include "zuv3/loads/NLoad.h"
#include "zuv3/loads/TLoad.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Wall.h"
#include "zuv_common/graph/LoadPlacing.h"
#include "zuv_common/messages/WarningOnceScope.h"

#include <cstdint>

// ---- getters ----

CNLoad* CZUV3Doc::GetNLoad(int index)
{
    return GetRecord<CNLoad>(index);
}

CMLoad* CZUV3Doc::GetMLoad(int index)
{
    return GetRecord<CMLoad>(index);
}

CTLoad* CZUV3Doc::GetTLoad(int index)
{
    return GetRecord<CTLoad>(index);
}

CGLoad* CZUV3Doc::GetGLoad(int index)
{
    return GetRecord<CGLoad>(index);
}

// ---- add and delete ----

CNLoad* CZUV3Doc::AddNLoad(const CNLoad& tmpl, int index)
{
    return InsertRecord<CNLoad>(tmpl, index);
}

CMLoad* CZUV3Doc::AddMLoad(const CMLoad& tmpl, int index)
{
    return InsertRecord<CMLoad>(tmpl, index);
}

CTLoad* CZUV3Doc::AddTLoad(const CTLoad& tmpl, int index)
{
    return InsertRecord<CTLoad>(tmpl, index);
}

CGLoad* CZUV3Doc::AddGLoad(const CGLoad& tmpl, int index)
{
    return InsertRecord<CGLoad>(tmpl, index);
}


int CZUV3Doc::DeleteNLoad(int index)
{
    return DeleteRecordLowering<CNLoad>(index);
}

int CZUV3Doc::DeleteMLoad(int index)
{
    // Its pieces along a member chain go first; a snapshot never holds them.
    if (CMLoad* load = PeekRecord<CMLoad>(index))
        load->DeletePieces();
    return DeleteRecordLowering<CMLoad>(index);
}

int CZUV3Doc::DeleteTLoad(int index)
{
    return DeleteRecordLowering<CTLoad>(index);
}

int CZUV3Doc::DeleteGLoad(int index)
{
    return DeleteRecordLowering<CGLoad>(index);
}

// ---- member-length graph and load paths ----

namespace {

// The weight of a member in the member-length graph; 0 when an end node does
// not exist.
int32_t MemberWeight(CZUV3Doc& doc, const CMemb& m)
{
    if (!doc.PeekRecord<CNode>(m.m_nNodeI) || !doc.PeekRecord<CNode>(m.m_nNodeJ))
        return 0;
    return MemberLengthWeight(m.GetLength(doc));
}

// The members of the document by their node pairs; sets each member's own
// index on the way.
MemberPairIndex IndexMemberPairs(CZUV3Doc& doc)
{
    MemberPairIndex pairs;
    doc.ForEachRecord<CMemb>([&pairs](CMemb& m, int k) {
        m.m_nNumber = k;
        pairs.Add(m.m_nNodeI, m.m_nNodeJ, k);
    });
    return pairs;
}

} // namespace

int CZUV3Doc::ResolveLoadPaths()
{
    // A fault shared by many loads is reported once.
    CWarningOnceScope warnings;
    const MemberPairIndex pairs = IndexMemberPairs(*this);
    int ok = 1;
    ForEachRecord<CMLoad>([&](CMLoad& load, int) {
        if (!PlaceMemberLoad(*this, load, [&pairs](int a, int b) { return pairs.Find(a, b); }))
            ok = 0;
    });
    // The walls' weight loads follow the geometry.
    ForEachRecord<CWall>([this](CWall& w, int) { w.UpdateWeightLoads(*this); });
    return ok;
}

int CZUV3Doc::ResolveLoadPaths(CMLoad* load)
{
    if (!load)
        return ResolveLoadPaths();
    return PlaceMemberLoad(*this, *load, [this](int a, int b) { return FindMembIndex(a, b); });
}

void CZUV3Doc::BuildMemberLengthGraph()
{
    m_ShortPath.Init(m_ZUV.m_nNode);
    ForEachRecord<CMemb>([this](CMemb& m, int k) {
        m_ShortPath.SetWeight(m.m_nNodeI, m.m_nNodeJ, MemberWeight(*this, m));
        m.m_nNumber = k;
    });
    ResolveLoadPaths();
}

int CZUV3Doc::GetNodePath(int first, int last, std::vector<int>& nodes)
{
    // A graph of another node count was built before the nodes changed: it
    // is rebuilt (without placing the loads again) before it is searched.
    if (m_ShortPath.GetNodeCount() != m_ZUV.m_nNode) {
        m_ShortPath.Init(m_ZUV.m_nNode);
        ForEachRecord<CMemb>([this](CMemb& m, int) {
            m_ShortPath.SetWeight(m.m_nNodeI, m.m_nNodeJ, MemberWeight(*this, m));
        });
    }
    nodes = m_ShortPath.GetPath(first, last);
    return static_cast<int>(nodes.size());
}
