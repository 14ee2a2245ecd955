// What the document does when an edit is committed or taken back.
#include "zuv3/document/ZUV3Doc.h"

#include "zuv3/document/RecordKinds.h"
#include "zuv3/loads/SLoad.h"
#include "zuv3/loads/Slab.h"
#include "zuv_common/document/DocumentEdit.h"

void CZUV3Doc::RefreshAfterEdit(unsigned refresh, bool resultsDiscarded)
{
    // Discarding the results has closed the design window already.
    if ((refresh & kRefreshCloseDesignWindow) != 0 && !resultsDiscarded)
        CloseDesignWindow();
    if ((refresh & kRefreshExtents) != 0)
        m_ZUV.ComputeExtents(*this, m_MaxFrame);
    if ((refresh & kRefreshMemberGraph) != 0)
        BuildMemberLengthGraph();
    if ((refresh & kRefreshFrameCombo) != 0)
        FillFrameCombo(-1);
    if ((refresh & kRefreshOutputLoadTree) != 0)
        RefreshOutputLoadTree(m_ViewPos.m_nOutputLoad);
    if ((refresh & kRefreshTreeItems) != 0)
        UpdateTreeItemStates();
    if ((refresh & kRefreshGrids) != 0)
        RefreshGrids(0);
    if ((refresh & kRefreshAllViews) != 0)
        UpdateAllViews();
    if ((refresh & kRefreshRedraw) != 0)
        RedrawViews();
    if ((refresh & kRefreshDesignViews) != 0)
        RefreshDesignViews();
}

void CZUV3Doc::RefreshAfterTakeBack()
{
    UpdateSelectionFlags();
    BuildMemberLengthGraph();
    // A floor load or framing given back its snapshot has lost its member
    // loads; the results that are still held were computed with them.
    if (m_bResults)
        MakeFloorMemberLoads();
    FillFrameCombo(-1);
    UpdateAllViews();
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
