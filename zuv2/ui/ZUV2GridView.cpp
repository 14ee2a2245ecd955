/*
 * Adapts the shared document grid to the plane document: every override hands its work to
 * CZUV2Doc, which owns the column titles, row editing, sorting and row swaps. The grid holds only
 * a reference to the document, so the document must outlive it.
 */
#include "zuv2/ui/ZUV2GridView.h"

#include "framework/base/TextUtil.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/resources/strings/GraphicViewIds.h"
#include "zuv2/ui/PlaneViewPrinting.h"
#include "zuv_ui/PicturePrint.h"

namespace zuv2 {

CZUV2GridView::CZUV2GridView(CZUV2Doc& doc) : CDocumentGridView(doc, doc), m_doc(doc) {}

CString CZUV2GridView::GetColumnTitle(int column) { return m_doc.GetGridHeaderText(column); }

bool CZUV2GridView::CanEditRow() const { return m_doc.CanEditGridRow(); }

void CZUV2GridView::EditRow(int row) { m_doc.EditGridRow(row); }

void CZUV2GridView::GetPrintOptions(GridPrintOptions& options)
{
    options.margins = m_doc.m_rcMargin;
    // The title line prints only while the kTitle bit is set in the document's print flags.
    options.printTitle = (m_doc.m_nPrintFlags & planeprint::kTitle) != 0;
    options.title = PrintTitleLine(m_doc.m_ZUV.project, m_doc.m_ZUV.title);
    // The footer joins the program title from the string table with the document's data version.
    options.footer = PrintVersionLine(LoadResString(strid::kPlaneProgramTitle), m_doc.m_nProgramDataVersion);
}

void CZUV2GridView::SortTable(int column, bool descending, bool byText)
{
    m_doc.SortGridByColumn(column, descending, byText);
}

bool CZUV2GridView::SwapRows(int a, int b) { return m_doc.SwapGridRows(a, b); }

} // namespace zuv2
