/*
 * Adapts the shared table tree to the plane document: row counts, the current table, display
 * values and output load names all come from CZUV2Doc. A chosen table is either handed to the
 * setGridKind callback or made current on the document directly.
 */
#include "zuv2/ui/TView.h"

#include "zuv2/document/RecordKinds.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/model/ViewPos.h"
#include "zuv2/resources/strings/TreeIds.h"

#include <utility>

namespace zuv2 {

CTView::CTView(CZUV2Doc& doc, std::function<void(int kind, int hint)> setGridKind)
    : CTableTree(doc,
                 {strid::kTreeOutputLoads,
                  strid::kTreeDisplay,
                  {{strid::kTreeModelData, 13}, {strid::kTreeResults, 3}, {strid::kTreeDesignData, 5}},
                  CZUV2Doc::kGridKindCount}),
      m_doc(doc), m_setGridKind(std::move(setGridKind))
{}

int CTView::GetTableRowCount(int table) { return m_doc.GetGridRowCount(table); }

int CTView::GetCurrentTable() const { return m_doc.m_GridKind; }

void CTView::ChooseTable(int table)
{
    // When a callback is given, it does the whole change and the document is left alone. Without
    // one, the grid kind is set before the tree item is selected and the grids refreshed, so both
    // see the new table.
    if (m_setGridKind) {
        m_setGridKind(table, 0);
        return;
    }
    m_doc.m_GridKind = table;
    m_doc.SelectTableItem(table);
    m_doc.RefreshGrids(0);
}

TreeDisplayValues CTView::GetDisplayValues() { return TreeDisplayValuesOf(m_doc.m_ViewPos); }

std::vector<CString> CTView::GetOutputLoadNames()
{
    std::vector<CString> names;
    // One name per CComb record, in record order; the list is empty when there are none.
    const int count = m_doc.GetRecordCount<CComb>();
    for (int i = 0; i < count; ++i)
        names.push_back(m_doc.GetOutputLoadName(i));
    return names;
}

} // namespace zuv2
