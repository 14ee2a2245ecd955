#include "zuv3/ui/ZUV3GridView.h"

#include "zuv3/ui/UiIds.h"
#include "framework/base/TextUtil.h"
#include "zuv3/resources/strings/GridIds.h"
#include "zuv3/ui/ZUV3DocTarget.h"

using namespace zuv3ui;

CZUV3GridView::CZUV3GridView(CZUV3DocTarget& target)
    : CGridView(target.Doc(), IDR_GRIDMENU, IDR_GRIDKEYS), m_target(target)
{
    SetCellCursor(IDC_GRIDCURSOR);
    target.Doc().AddObserver(this);
}

CZUV3GridView::~CZUV3GridView() { m_target.Doc().RemoveObserver(this); }

void CZUV3GridView::OnUpdateAllViews()
{
    if (IsCreated())
        OnUpdate(nullptr, 0, nullptr);
}

void CZUV3GridView::OnRefreshGrids(int hint)
{
    if (IsCreated())
        OnUpdate(nullptr, hint, nullptr);
}

void CZUV3GridView::OnUnitSystemChanged()
{
    // The target has read the titles again (it attached itself first).
    if (IsCreated()) {
        UpdateTableLayout();
        Invalidate();
    }
}

CString CZUV3GridView::GetColumnTitle(int column) { return m_target.GetGridHeaderText(column); }

bool CZUV3GridView::CanEditRow() const { return m_target.Doc().CanEditGridRow(); }

void CZUV3GridView::EditRow(int row) { m_target.Doc().EditGridRow(row); }
void CZUV3GridView::SortByColumn(int column, bool descending)
{
    const bool byText = GetColumnTitle(column).Find(LoadResString(strid::kGridNameHeading)) >= 0;
    m_target.Doc().SortGridTable(column, descending ? TRUE : FALSE, byText);
}

bool CZUV3GridView::SwapRows(int a, int b) { return m_target.Doc().SwapGridRows(a, b) != FALSE; }
