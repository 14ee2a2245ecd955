// Undo levels and the undo and redo commands of the document.
#include "zuv3/document/ZUV3Doc.h"

#include "zuv3/document/RecordKinds.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Wall.h"
#include "zuv_common/document/DocumentEdit.h"

#include <utility>

void CZUV3Doc::AddUndo(int code, std::unique_ptr<UndoPayload> data, int index)
{
    undo::Append(*this, code, std::move(data), index);
}

int CZUV3Doc::PushUndoLevel(int discardResults)
{
    return OpenUndoLevel(*this, discardResults);
}

void CZUV3Doc::OnEditUndo() { RunUndoCommand(*this, UndoCommand::Undo); }

void CZUV3Doc::OnEditRedo() { RunUndoCommand(*this, UndoCommand::Redo); }

unsigned CZUV3Doc::RefreshOfUndoStep(int code, int) const
{
    unsigned refresh = undo::RefreshOfRecordKinds(code, CountedRecordKinds{}) |
                       GridTableUndoRefresh(GridRecordKinds{}, ReorderedTableOf(code));
    // The holders of the output load cases hold the current case, which the
    // tree marks.
    if (code == kUndoOutputLoadHolders)
        refresh |= kRefreshOutputLoadTree;
    return refresh;
}

void CZUV3Doc::RefreshAfterUndoRedo(unsigned refresh)
{
    UpdateSelectionFlags();
    // Every record applied has discarded the results (and closed the design
    // window) already.
    RefreshAfterEdit(refresh | kRefreshMemberGraph | kRefreshFrameCombo | kRefreshAllViews, true);
}

void CZUV3Doc::UpdateSelectionFlags()
{
    m_nSelNode = 0;
    ForEachRecord<CNode>([this](const CNode& node, int) {
        if (node.IsSelected())
            m_nSelNode = 1;
    });
    m_nSelMemb = 0;
    ForEachRecord<CMemb>([this](const CMemb& m, int) {
        if ((m.m_nFlags & 1) != 0 && m.m_bSelected)
            m_nSelMemb = 1;
    });
    // The floor-load and floor-framing flags keep their values.
    m_nSelWall = 0;
    ForEachRecord<CWall>([this](const CWall& wall, int) {
        if (wall.m_bSelected)
            m_nSelWall = 1;
    });
}
