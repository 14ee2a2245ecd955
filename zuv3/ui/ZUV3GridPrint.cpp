// CZUV3GridView: what ZUV3 gives the grid's printout and print preview.
#include "zuv3/ui/ZUV3GridView.h"

#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/ui/ZUV3DocTarget.h"
#include "zuv3/view/ViewPrinting.h"

void CZUV3GridView::GetPrintOptions(GridPrintOptions& options)
{
    const CZUV3Doc& doc = m_target.Doc();
    // The margins come from the document, and the title line is printed only when the kTitle bit
    // of the page options is set.
    options.margins = doc.m_rcMargin;
    options.printTitle = (doc.m_nPageOptions & printopt::kTitle) != 0;
    options.title = PrintTitleLine(doc);
    options.footer = PrintVersionLine(doc);
}

// The toolbar combos are saved here and restored in OnEndPrintPreview, so a preview cannot leave
// them changed.
void CZUV3GridView::OnBeforePrintPreview() { m_target.Doc().SaveToolbarCombos(); }

void CZUV3GridView::OnEndPrintPreview(CDC* pDC, CPrintInfo* info)
{
    // The combos are restored before the base class ends the preview.
    m_target.Doc().RestoreToolbarCombos();
    CGridView::OnEndPrintPreview(pDC, info);
}
