// CGridView: the clipboard's copy and paste of cells, and the printout of
// the table.
#include "zuv_ui/GridView.h"

#include "framework/ui/Clipboard.h"
#include "framework/ui/Print.h"
#include "framework/ui/UiTypes.h"
#include "zuv_common/messages/SharedMessageIds.h"
#include "zuv_ui/GridClipboard.h"

void CGridView::OnEditCopy()
{
    if (m_edit.IsCreated() && m_edit.IsShownFlag()) {
        m_edit.Copy();
        return;
    }
    // Nothing is copied when the table has no records (only the title row) or nothing is selected.
    if (!HasRows() || !HasSelection())
        return;
    // Anchor and corner go in unordered; GridCopyBlock turns whole-row and whole-column selections
    // into a cell block using the current column and row counts.
    const GridSelection selection{m_nAnchorCol, m_nAnchorRow, m_nCornerCol, m_nCornerRow};
    const CString text = BuildGridCopyText(m_table, GridCopyBlock(selection, m_nColumns, m_nRows),
                                           [this](int column) { return GetColumnTitleText(column); });
    CClipboard clipboard;
    if (!clipboard.Open(this)) {
        ShowMessage(strid::kMsgClipboardError);
        return;
    }
    if (!clipboard.Empty())
        return;
    if (!clipboard.SetText(text))
        ShowMessage(strid::kMsgClipboardError);
}

void CGridView::OnEditPaste()
{
    if (m_edit.IsCreated() && m_edit.IsShownFlag()) {
        m_edit.Paste();
        return;
    }
    // Paste needs a data row as the anchor; with no selection (-1) or an anchor in the title row
    // (whole columns), nothing happens.
    if (!HasRows() || m_nAnchorRow < 1)
        return;
    CString text;
    {
        CClipboard clipboard;
        if (!clipboard.Open(this)) {
            ShowMessage(strid::kMsgClipboardError);
            return;
        }
        if (!clipboard.HasText())
            return;
        if (!clipboard.GetText(text)) {
            ShowMessage(strid::kMsgClipboardError);
            return;
        }
    }
    // An open drop-down is hidden without committing before the pasted values are written.
    HideEditors();
    const GridSelection selection{m_nAnchorCol, m_nAnchorRow, m_nCornerCol, m_nCornerRow};
    GridCellBlock pasted;
    const GridPasteStatus status = PasteGridText(
        m_table, text, selection, m_nColumns, m_nRows,
        [this](int row, int column, const CString& item, GridEditBatch& batch) {
            // Each pasted item passes the same entry rule as a typed value; the result is ignored,
            // so a refused item does not stop the rest.
            CommitCellText(row, column, item, FALSE, &batch);
        },
        &pasted);
    // The layout and scroll ranges are read again before the new selection is set, so it uses the
    // current row counts.
    UpdateTableLayout();
    // The selection moves to the pasted block only when the paste finished; otherwise the old one
    // stays.
    if (status == GridPasteStatus::Done)
        SetSelection(pasted.left, pasted.top, pasted.right, pasted.bottom);
    Invalidate();
}

// The title row is excluded from the record count, and column 0 (the row-number column) comes
// first in the widths and titles.
GridPrintTable CGridView::GetPrintTable() const
{
    GridPrintTable t;
    t.table = &m_table;
    t.records = m_nRows - 1;
    t.rowHeight = m_nRowHeight;
    t.titleHeight = m_nTitleHeight;
    for (int c = 0; c < m_nColumns; ++c) {
        t.widths.push_back(m_widths[static_cast<size_t>(c)]);
        t.titles.push_back(m_titles[static_cast<size_t>(c)]);
    }
    t.font = m_font.GetDesc();
    return t;
}

GridPrintOptions CGridView::PrintOptions()
{
    GridPrintOptions options;
    GetPrintOptions(options);
    // screenDpiY comes from the view's screen DC; if no DC is available, it keeps whatever
    // GetPrintOptions left.
    if (CDC* dc = GetDC()) {
        options.screenDpiY = dc->GetDeviceCaps(LOGPIXELSY);
        ReleaseDC(dc);
    }
    return options;
}

BOOL CGridView::OnPreparePrinting(CPrintInfo* info)
{
    if (!info)
        return FALSE;
    // Without a printer nothing is counted and no dialog opens.
    PrinterSettings printer;
    if (!GetPrinterDeviceDefaults(printer))
        return FALSE;
    // The lambda lets PrepareGridPrinting run the framework's print-dialog step; its result
    // decides whether printing goes on.
    const bool goesOn = PrepareGridPrinting(*info, GetPrintTable(), PrintOptions(), printer,
                                            [this](CPrintInfo& i) { return DoPreparePrinting(&i) != FALSE; });
    return goesOn ? TRUE : FALSE;
}

void CGridView::OnPrint(CDC* pDC, CPrintInfo* info)
{
    if (pDC && info)
        PrintGridJobPage(*pDC, *info, GetPrintTable(), PrintOptions());
}

void CGridView::OnPreviewPagesChanged(CDC* pDC, CPrintInfo* info)
{
    if (!pDC || !info)
        return;
    // The layout is measured on the preview DC's caps, so the page count matches that paper.
    const GridPrintLayout layout = ComputeGridPrintLayout(GetPrintTable(), PrintOptions(), pDC->GetCaps());
    info->SetMaxPage(static_cast<UINT>(layout.Pages()));
}

void CGridView::DeclareOutputCommands(CommandMap& map)
{
    map.On(ID_EDIT_COPY, [this] { OnEditCopy(); });
    map.OnUpdate(ID_EDIT_COPY, [this](CCmdUI* ui) { ui->Enable(HasRows()); });
    map.On(ID_EDIT_PASTE, [this] { OnEditPaste(); });
    map.OnUpdate(ID_EDIT_PASTE, [this](CCmdUI* ui) {
        // These are the same conditions under which OnEditPaste does not return early, apart from
        // clipboard errors.
        ui->Enable(HasRows() && m_nAnchorRow >= 1 && CClipboard().HasText());
    });
    map.On(ID_FILE_PRINT, [this] { OnFilePrint(); });
    map.On(ID_FILE_PRINT_PREVIEW, [this] {
        // The program's hook runs before the framework starts the preview.
        OnBeforePrintPreview();
        OnFilePrintPreview();
    });
}
