// What the document does when an edit is committed or taken back.
#include "zuv3/document/ZUV3Doc.h"

#include "zuv3/document/RecordKinds.h"
#include "zuv3/loads/Comb.h"
#include "zuv3/loads/SLoad.h"
#include "zuv3/loads/Slab.h"
#include "zuv_common/document/DocumentEdit.h"
#include "zuv_common/document/ShareFactors.h"

void CZUV3Doc::RefreshAfterEdit(unsigned refresh, bool resultsDiscarded)
{
    RefreshAfterCommit(*this, refresh, resultsDiscarded, [this] { m_ZUV.ComputeExtents(*this, m_MaxFrame); });
}

void CZUV3Doc::RecomputeStoreyShareFactors() { RecomputeShareFactors<CComb>(*this, true); }

void CZUV3Doc::RefreshAfterTakeBack(unsigned refresh)
{
    UpdateSelectionFlags();
    BuildMemberLengthGraph();
    // A floor load or framing given back its snapshot has lost its member
    // loads; the results that are still held were computed with them.
    if (m_bResults)
        MakeFloorMemberLoads();
    RefreshAfterEdit(refresh | kRefreshFrameCombo | kRefreshAllViews, false);
}

void CZUV3Doc::MakeFloorMemberLoads()
{
    ForEachRecord<CSLoad>([this](CSLoad& r, int) {
        if (r.IsValid(*this))
            r.MakeMemberLoads(*this, 0);
    });
    ForEachRecord<CSlab>([this](CSlab& r, int) {
        if (r.HasValidCorners(*this))
            r.MakeMemberLoads(*this, 0);
    });
}
