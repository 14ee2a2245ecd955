// CZUV2View: the commands of the view's menus and keys that act on the
// picture: text labels, the print range and its mouse modes, the zoom
// window, the background grid, the diagram scales, the font sizes and the
// display magnification, with their menu states.
#include "zuv2/ui/ZUV2View.h"

#include "framework/base/TextUtil.h"
#include "framework/base/Util.h"
#include "framework/ui/WinApp.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/model/Label.h"
#include "zuv2/model/Sect.h"
#include "zuv2/model/ViewPos.h"
#include "zuv2/resources/strings/GraphicViewIds.h"
#include "zuv2/ui/PlaneViewZoom.h"
#include "zuv2/view/PlaneDrawContext.h"
#include "zuv2/view/PlaneRecordDrawing.h"
#include "zuv_common/records/Mate.h"
#include "zuv_common/units/UnitSystem.h"
#include "zuv_ui/InputDlg.h"
#include "zuv_ui/LabelTracker.h"
#include "zuv_view/LabelCommands.h"

#include <climits>
#include <cstdlib>

namespace zuv2 {

namespace {

// The command numbers the view answers. DeclareViewCommands binds each one to its handler, and the
// label commands from delete through font are enabled only while a label is selected.
enum PlaneViewCommand : UINT {
    kPlaneAddLabel = 32776,
    kPlaneAddDispLegend = 32777,
    kPlaneAddReactionLegend = 32778,
    kPlaneAddStressLegend = 32779,
    kPlaneAddSectionList = 32780,
    kPlanePrintRangeClear = 32883,
    kPlanePrintRangeSet = 32884,
    kPlanePrintRangeChange = 32885,
    kPlaneDispScaleDown = 32961,
    kPlaneDispScaleUp = 32962,
    kPlaneFontSmaller = 32963,
    kPlaneFontLarger = 32964,
    kPlaneViewGrid = 32966,
    kPlaneMagnification = 32980,
    kPlaneStressScaleDown = 32981,
    kPlaneStressScaleUp = 32982,
    kPlaneZoomWindow = 32986,
    kPlaneDeleteLabel = 34030,
    kPlaneCopyLabel = 34031,
    kPlaneLabelAlignTop = 34032,
    kPlaneLabelAlignLeft = 34033,
    kPlaneLabelSameSize = 34034,
    kPlaneLabelMinimize = 34035,
    kPlaneLabelFont = 34045,
    kPlanePrintRangeCommon = 34039,
};

// Mouse modes entered by the commands.
constexpr int kPlaneModeZoomWindow = 2;
// EnterOneShotMode saves the mode that one of these replaces in s_nPrevMouseMode, so the program
// can return to it when the band or tracker ends.
constexpr int kPlaneModeSetPrintRange = 3;
constexpr int kPlaneModeAdjustPrintRange = 4;
constexpr int kPlaneModeCommonPrintRange = 5;

// Where the legends are placed (screen units).
const CRect kPlaneDispLegendRect(50, 50, 120, 100);
// Placed side by side, 100 units apart. The stress legend is 70 by 70, while the displacement and
// reaction legends are 70 by 50.
const CRect kPlaneStressLegendRect(150, 50, 220, 120);
const CRect kPlaneReactionLegendRect(250, 50, 320, 100);

// The diagram scales change by 10 within 10 to 1000.
constexpr int kPlaneDiagramStep = 10;
// One step from the least value does nothing. From 20, a step down gives 10; a further step down
// leaves it at 10.
constexpr int kPlaneDiagramLeast = 10;
constexpr int kPlaneDiagramMost = 1000;

} // namespace

// The On calls bind a command to its handler. The OnUpdate calls set the menu item's enabled or
// checked state before the menu is shown.
void CZUV2View::DeclareViewCommands(CommandMap& map)
{
    map.On(ID_FILE_PRINT, [this] { OnFilePrint(); });
    map.On(ID_FILE_PRINT_DIRECT, [this] { OnFilePrintDirect(); });
    map.On(ID_FILE_PRINT_PREVIEW, [this] { OnPrintPreviewCommand(); });
    map.On(ID_EDIT_COPY, [this] { OnEditCopy(); });

    map.On(kPlaneAddLabel, [this] { OnAddLabel(); });
    map.On(kPlaneAddDispLegend, [this] { OnAddDispLegend(); });
    map.On(kPlaneAddStressLegend, [this] { OnAddStressLegend(); });
    map.On(kPlaneAddReactionLegend, [this] { OnAddReactionLegend(); });
    map.On(kPlaneAddSectionList, [this] { OnAddSectionListLabel(); });
    map.On(kPlaneDeleteLabel, [this] { OnDeleteLabel(); });
    map.On(kPlaneCopyLabel, [this] { OnCopyLabel(); });
    map.On(kPlaneLabelMinimize, [this] { OnLabelMinimize(); });
    map.On(kPlaneLabelAlignLeft, [this] { OnLabelAlignLeft(); });
    map.On(kPlaneLabelAlignTop, [this] { OnLabelAlignTop(); });
    map.On(kPlaneLabelSameSize, [this] { OnLabelSameSize(); });
    // The view is redrawn only when the font chooser reports that a selected label changed.
    map.On(kPlaneLabelFont, [this] {
        if (ChooseSelectedLabelsFont(m_doc, AfxGetMainWnd()))
            Invalidate(TRUE);
    });
    // One enabler is shared by every label command, since each needs at least one selected label.
    const auto labelSelected = [this](CCmdUI* ui) { ui->Enable(m_doc.HasSelectedLabel()); };
    for (UINT id : {kPlaneDeleteLabel, kPlaneCopyLabel, kPlaneLabelMinimize, kPlaneLabelAlignLeft,
                    kPlaneLabelAlignTop, kPlaneLabelSameSize, kPlaneLabelFont})
        map.OnUpdate(id, labelSelected);

    map.On(kPlanePrintRangeClear, [this] { OnPrintRangeClear(); });
    map.On(kPlanePrintRangeChange, [this] { OnPrintRangeChange(); });
    // Clear and change act on an existing range, so both stay disabled while the print range is
    // empty.
    for (UINT id : {kPlanePrintRangeClear, kPlanePrintRangeChange})
        map.OnUpdate(id, [this](CCmdUI* ui) { ui->Enable(!m_doc.m_ViewPos.m_rcPrint.IsRectEmpty()); });
    map.On(kPlanePrintRangeSet, [this] { OnPrintRangeSet(); });
    map.On(kPlanePrintRangeCommon, [this] { OnPrintRangeCommon(); });
    map.On(kPlaneZoomWindow, [this] { OnZoomWindow(); });

    map.On(kPlaneViewGrid, [this] { OnViewGrid(); });
    map.OnUpdate(kPlaneViewGrid, [this](CCmdUI* ui) { ui->SetCheck(m_doc.m_bShowGrid ? 1 : 0); });
    map.On(kPlaneStressScaleUp, [this] { OnStressScaleUp(); });
    map.On(kPlaneStressScaleDown, [this] { OnStressScaleDown(); });
    map.On(kPlaneDispScaleUp, [this] { OnDispScaleUp(); });
    map.On(kPlaneDispScaleDown, [this] { OnDispScaleDown(); });
    map.On(kPlaneFontLarger, [this] { OnFontLarger(); });
    map.On(kPlaneFontSmaller, [this] { OnFontSmaller(); });
    map.On(kPlaneMagnification, [this] { OnDisplayMagnification(); });
}

// ---- labels ----

void CZUV2View::AddViewLabel(const CString& text, const CRect& rect)
{
    // The undo level is pushed before the label is added, so the new label is undone in one step.
    m_doc.PushUndoLevel(0);
    CLabel* label = m_doc.AddLabel(text, rect, nullptr);
    if (!label)
        return;
    CRect shown = rect;
    // Measured at once, so that its rectangle fits its text.
    if (CDC* dc = GetDC()) {
        CRect client;
        GetClientRect(&client);
        {
            // The drawing pass is scoped so that it ends before ReleaseDC gives the device context
            // back. DrawPlaneLabel returns the rectangle it drew, and only that area is
            // invalidated.
            PlaneDrawingPass ctx(m_doc, *dc, client, false);
            shown = DrawPlaneLabel(ctx, *label, true);
        }
        ReleaseDC(dc);
    } else {
        // Without a device context, the label is only marked with m_bFit, and the requested
        // rectangle is invalidated.
        label->m_bFit = true;
    }
    m_doc.SetModifiedFlag();
    InvalidateRect(&shown, TRUE);
}

void CZUV2View::OnAddLabel()
{
    CRect client;
    GetClientRect(&client);
    // A client area of 800 by 600 gives w = 400 and h = 300. The label then spans
    // (375,292)-(425,307), a 50 by 15 box at the centre.
    const int w = client.Width() / 2, h = client.Height() / 2;
    AddViewLabel(LoadResString(strid::kPlaneNewLabelText), CRect(w - 25, h - 8, w + 25, h + 7));
}

void CZUV2View::OnAddDispLegend() { AddViewLabel(LoadResString(strid::kPlaneDispLegend), kPlaneDispLegendRect); }

void CZUV2View::OnAddStressLegend()
{
    // The format's arguments follow the legend string's order: for stress the moment unit first
    // and then force twice; for reactions force twice and then moment.
    const CString f = GetUnitLabel(UnitSystem::Force);
    AddViewLabel(CString::Formatted(LoadResString(strid::kPlaneStressLegend), GetUnitLabel(UnitSystem::Moment), f, f),
                 kPlaneStressLegendRect);
}

void CZUV2View::OnAddReactionLegend()
{
    const CString f = GetUnitLabel(UnitSystem::Force);
    AddViewLabel(CString::Formatted(LoadResString(strid::kPlaneReactionLegend), f, f, GetUnitLabel(UnitSystem::Moment)),
                 kPlaneReactionLegendRect);
}

void CZUV2View::OnAddSectionListLabel()
{
    CString text;
    // Nothing is added when no section list text is produced.
    if (!label_commands::SectionListText<CSect, CMate>(m_doc, text))
        return;
    // One row of the label font's height for each section, plus two. For example, a 12-unit font
    // and 5 sections give a bottom of 220 + 12 * 7 = 304, in a label 200 wide.
    const int h = std::abs(m_doc.m_Font[CZUV2Doc::kLabelFont].lfHeight);
    AddViewLabel(text, CRect(100, 220, 300, 220 + h * (m_doc.GetRecordCount<CSect>() + 2)));
}

void CZUV2View::OnDeleteLabel()
{
    // The undo level comes first, so all the deleted labels return in one undo step.
    m_doc.PushUndoLevel(0);
    m_doc.DeleteSelectedLabels();
    Invalidate(TRUE);
}

void CZUV2View::OnCopyLabel()
{
    if (label_commands::CopySelectedLabels(m_doc))
        Invalidate(TRUE);
}

void CZUV2View::OnLabelMinimize()
{
    if (label_commands::MinimizeSelectedLabels(m_doc))
        Invalidate(TRUE);
}

void CZUV2View::OnLabelAlignLeft()
{
    CRect invalid;
    if (label_commands::AlignSelectedLabels(m_doc, LabelEdge::Left, invalid))
        InvalidateRect(&invalid, TRUE);
}

void CZUV2View::OnLabelAlignTop()
{
    CRect invalid;
    if (label_commands::AlignSelectedLabels(m_doc, LabelEdge::Top, invalid))
        InvalidateRect(&invalid, TRUE);
}

void CZUV2View::OnLabelSameSize()
{
    CRect invalid;
    if (label_commands::SizeSelectedLabelsAlike(m_doc, invalid))
        InvalidateRect(&invalid, TRUE);
}

// ---- print range and one-shot modes ----

void CZUV2View::EnterOneShotMode(int mode)
{
    // Any member line being drawn is dropped first, so that no rubber line survives into the new
    // mode.
    DropMemberLine();
    s_nPrevMouseMode = m_doc.m_nMouseMode;
    m_doc.m_nMouseMode = mode;
}

void CZUV2View::OnPrintRangeClear()
{
    CRect& range = m_doc.m_ViewPos.m_rcPrint;
    // The outline's area is invalidated while the range still holds its position; once it is
    // emptied, the old outline could no longer be located. The 5-unit margin also covers the pen
    // and the handles.
    CRect outline = ModelRectToDevice(m_doc, range);
    outline.InflateRect(5, 5);
    InvalidateRect(&outline, TRUE);
    m_doc.PushUndoLevel(0);
    // The old range goes into the undo step before it is emptied, so undo can restore it.
    m_doc.AddUndoValue(kUndoPrintRange, range, 0);
    range.SetRectEmpty();
    m_doc.SetModifiedFlag();
}

void CZUV2View::OnPrintRangeSet()
{
    m_doc.SetModifiedFlag();
    EnterOneShotMode(kPlaneModeSetPrintRange);
}

void CZUV2View::OnPrintRangeChange()
{
    m_doc.SetModifiedFlag();
    EnterOneShotMode(kPlaneModeAdjustPrintRange);
    CRect handles;
    // The tracker's true rectangle includes its handles. It is invalidated without erasing, so the
    // next repaint draws the handles over the picture.
    LabelTracker(ModelRectToDevice(m_doc, m_doc.m_ViewPos.m_rcPrint)).GetTrueRect(&handles);
    InvalidateRect(&handles, FALSE);
}

void CZUV2View::OnPrintRangeCommon()
{
    EnterOneShotMode(kPlaneModeCommonPrintRange);
    m_doc.SetModifiedFlag();
}

void CZUV2View::OnZoomWindow() { EnterOneShotMode(kPlaneModeZoomWindow); }

// ---- switches and sizes ----

void CZUV2View::OnViewGrid()
{
    // The grid menu item's check mark follows this flag through its update handler.
    m_doc.m_bShowGrid = !m_doc.m_bShowGrid;
    Invalidate(TRUE);
}

namespace {

void StepPlaneDiagramScale(CZUV2Doc& doc, int length, bool larger)
{
    // The change is written through this reference directly into the display's stored length for
    // the chosen diagram.
    int32_t& s = doc.m_ViewPos.m_nLength[length];
    if (larger && s < kPlaneDiagramMost)
        s += kPlaneDiagramStep;
    else if (!larger && s > kPlaneDiagramLeast)
        s -= kPlaneDiagramStep;
}

} // namespace

void CZUV2View::OnStressScaleUp()
{
    StepPlaneDiagramScale(m_doc, CViewPos::StressLength, true);
    Invalidate(TRUE);
}

void CZUV2View::OnStressScaleDown()
{
    StepPlaneDiagramScale(m_doc, CViewPos::StressLength, false);
    Invalidate(TRUE);
}

void CZUV2View::OnDispScaleUp()
{
    StepPlaneDiagramScale(m_doc, CViewPos::DispLength, true);
    Invalidate(TRUE);
}

void CZUV2View::OnDispScaleDown()
{
    StepPlaneDiagramScale(m_doc, CViewPos::DispLength, false);
    Invalidate(TRUE);
}

void CZUV2View::OnFontLarger()
{
    // Every font of the document is stepped together, so labels and the other texts keep their
    // relative sizes.
    for (LOGFONT& f : m_doc.m_Font)
        f.lfHeight = FontHeightLarger(f.lfHeight);
    Invalidate(TRUE);
}

void CZUV2View::OnFontSmaller()
{
    for (LOGFONT& f : m_doc.m_Font)
        f.lfHeight = FontHeightSmaller(f.lfHeight);
    Invalidate(TRUE);
}

void CZUV2View::OnDisplayMagnification()
{
    CInputDlg dlg(AfxGetMainWnd());
    dlg.m_strPrompt = LoadResString(strid::kPlaneScalePrompt);
    // The dialog opens with the current scale denominator.
    dlg.m_strValue = CString::Formatted(L"%i", m_doc.m_ViewPos.m_nScale);
    dlg.m_strUnit = LoadResString(strid::kPlaneScaleUnit);
    if (dlg.DoModal() != IDOK)
        return;
    const int typed = ToInt(dlg.m_strValue);
    // Typing -250 gives 250. INT_MIN is mapped to INT_MAX, because std::abs cannot represent its
    // positive value.
    SetScale(m_doc, typed == INT_MIN ? INT_MAX : std::abs(typed));
    Invalidate(TRUE);
}

} // namespace zuv2
