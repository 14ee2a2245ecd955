/*
 * Adapts the shared table tree to ZUV3. Row counts, the current table and the display values come
 * from the target's document. Choosing a table goes back through the target, which sets the grid
 * kind with 0 as its second argument.
 */
#include "zuv3/ui/TView.h"

#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/model/ViewPos.h"
#include "zuv3/resources/strings/TreeIds.h"
#include "zuv3/ui/ZUV3DocTarget.h"

CTView::CTView(CZUV3DocTarget& target)
    : CTableTree(target.Doc(),
                 {strid::kTreeOutputLoads,
                  strid::kTreeDisplay,
                  {{strid::kTreeModelData, 16}, {strid::kTreeResults, 3}, {strid::kTreeDesignData, 3}},
                  CZUV3Doc::kGridKindCount}),
      m_target(target)
{}

CZUV3Doc& CTView::Doc() const { return m_target.Doc(); }

int CTView::GetTableRowCount(int table) { return Doc().GetGridRowCount(table); }

int CTView::GetCurrentTable() const { return Doc().m_GridKind; }

void CTView::ChooseTable(int table) { m_target.SetGridKind(table, 0); }

TreeDisplayValues CTView::GetDisplayValues() { return TreeDisplayValuesOf(Doc().m_ViewPos); }

std::vector<CString> CTView::GetOutputLoadNames()
{
    CZUV3Doc& doc = Doc();
    std::vector<CString> names;
    // There is one name per CComb record, in record order, so the list is empty when there are
    // none.
    const int count = doc.GetRecordCount<CComb>();
    for (int i = 0; i < count; ++i)
        names.push_back(doc.GetOutputLoadName(i));
    return names;
}
