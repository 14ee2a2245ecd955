/*
 * Ties the shared grid view to the document as an observer. It registers in the constructor and
 * unregisters in the destructor, turns the document's refresh notices into OnUpdate calls once the
 * window exists, and brackets a print preview by asking every observer to save the toolbar combos
 * before it and restore them after it. A column sort goes to the program's SortTable, as text only
 * for a name column.
 */
#include "zuv_ui/DocumentGridView.h"

#include "framework/base/TextUtil.h"
#include "framework/ui/Print.h"
#include "zuv_ui/WindowIds.h"
#include "zuv_ui/WindowTextIds.h"

using namespace zuvui;

CDocumentGridView::CDocumentGridView(GridTable& table, ObservedDocument& document)
    : CGridView(table, IDR_GRIDMENU, IDR_GRIDKEYS), m_document(document)
{
    SetCellCursor(IDC_GRIDCURSOR);
    m_document.AddObserver(this);
}

CDocumentGridView::~CDocumentGridView() { m_document.RemoveObserver(this); }

void CDocumentGridView::OnUpdateAllViews()
{
    // A notice that arrives before the window is created has nothing to redraw, so it is dropped.
    if (IsCreated())
        OnUpdate(nullptr, 0, nullptr);
}

void CDocumentGridView::OnRefreshGrids(int hint)
{
    if (IsCreated())
        OnUpdate(nullptr, hint, nullptr);
}

void CDocumentGridView::OnUnitSystemChanged()
{
    if (IsCreated()) {
        UpdateTableLayout();
        Invalidate();
    }
}

void CDocumentGridView::OnPrintSettingsChanged() { RetakePrintPreview(*this); }

void CDocumentGridView::OnBeforePrintPreview() { m_document.NotifyAll(&DocumentObserver::OnSaveToolbarCombos); }

void CDocumentGridView::OnEndPrintPreview(CDC* pDC, CPrintInfo* info)
{
    m_document.NotifyAll(&DocumentObserver::OnRestoreToolbarCombos);
    CGridView::OnEndPrintPreview(pDC, info);
}

bool CDocumentGridView::IsNameColumn(const CString& title) { return title.Find(LoadResString(strid::kGridNameHeading)) >= 0; }

void CDocumentGridView::SortByColumn(int column, bool descending)
{
    SortTable(column, descending, IsNameColumn(GetColumnTitle(column)));
}
