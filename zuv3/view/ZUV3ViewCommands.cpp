// CZUV3View: the commands of the view's menus and keys that act on the
// picture: text labels, the print range and its mouse modes, the zoom
// window, the grid and member-axes switches, the diagram scales and the
// font sizes, with their menu states.
#include "zuv3/view/ZUV3View.h"

#include "framework/base/TextUtil.h"
#include "framework/ui/RectTracker.h"
#include "zuv3/document/UndoInfo.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/model/Label.h"
#include "zuv3/model/ViewPos.h"
#include "zuv3/resources/strings/ViewCommandsIds.h"
#include "zuv3/view/DrawContext.h"
#include "zuv3/view/LabelCommands.h"
#include "zuv3/view/LabelDrawer.h"

namespace {

// Commands of the view (menu 131 and the context menu's "LABEL").
enum ViewCommand : UINT {
    kAddLabel = 32776,
    kAddDispLegend = 32777,
    kAddReactionLegend = 32778,
    kAddStressLegend = 32779,
    kAddSectionListLabel = 32780,
    kPrintRangeClear = 32883,
    kPrintRangeSet = 32884,
    kPrintRangeChange = 32885,
    kViewMemberAxes = 32954,
    kDispScaleDown = 32961,
    kDispScaleUp = 32962,
    kFontSmaller = 32963,
    kFontLarger = 32964,
    kViewGrid = 32966,
    kStressScaleDown = 32981,
    kStressScaleUp = 32982,
    kZoomWindow = 32986,
    kDeleteLabel = 34030,
    kCopyLabel = 34031,
    kLabelAlignTop = 34032,
    kLabelAlignLeft = 34033,
    kLabelSameSize = 34034,
    kLabelMinimize = 34035,
    kPrintRangeCommon = 34039,
};

// Mouse modes entered by the commands.
constexpr int kModeZoomWindow = 2;
// EnterOneShotMode stores these modes in m_doc.m_nPickMode and saves the mode before them in
// s_nPrevMouseMode.
constexpr int kModeSetPrintRange = 3;
constexpr int kModeAdjustPrintRange = 4;
constexpr int kModeCommonPrintRange = 5;

// Where the legends are placed (screen units).
const CRect kDispLegendRect(50, 50, 120, 135);
// Each legend starts 100 units to the right of the previous one and is 70 wide, so adding all
// three leaves 30-unit gaps between them.
const CRect kStressLegendRect(150, 50, 220, 135);
const CRect kReactionLegendRect(250, 50, 320, 135);

} // namespace

// Binds each command id to its handler. Only the ids that also get an OnUpdate entry here have an
// enable or check rule from this map.
void CZUV3View::DeclareViewCommands(CommandMap& map)
{
    map.On(ID_FILE_PRINT, [this] { OnFilePrint(); });
    map.On(ID_FILE_PRINT_DIRECT, [this] { OnFilePrintDirect(); });
    map.On(ID_FILE_PRINT_PREVIEW, [this] { OnPrintPreviewCommand(); });
    map.On(ID_EDIT_COPY, [this] { OnEditCopy(); });

    map.On(kAddLabel, [this] { OnAddLabel(); });
    map.On(kAddDispLegend, [this] { OnAddDispLegend(); });
    map.On(kAddStressLegend, [this] { OnAddStressLegend(); });
    map.On(kAddReactionLegend, [this] { OnAddReactionLegend(); });
    map.On(kAddSectionListLabel, [this] { OnAddSectionListLabel(); });
    map.On(kDeleteLabel, [this] { OnDeleteLabel(); });
    map.On(kCopyLabel, [this] { OnCopyLabel(); });
    map.On(kLabelMinimize, [this] { OnLabelMinimize(); });
    map.On(kLabelAlignLeft, [this] { OnLabelAlignLeft(); });
    map.On(kLabelAlignTop, [this] { OnLabelAlignTop(); });
    map.On(kLabelSameSize, [this] { OnLabelSameSize(); });
    // One enable rule for the six commands that act on the selection: they are enabled only while
    // the document has a selected label.
    const auto labelSelected = [this](CCmdUI* ui) { ui->Enable(HasSelectedLabel(m_doc)); };
    for (UINT id : {kDeleteLabel, kCopyLabel, kLabelMinimize, kLabelAlignLeft, kLabelAlignTop, kLabelSameSize})
        map.OnUpdate(id, labelSelected);

    map.On(kPrintRangeClear, [this] { OnPrintRangeClear(); });
    map.On(kPrintRangeChange, [this] { OnPrintRangeChange(); });
    // Clear and Change need an existing range (a non-empty m_rcPrint). Set and Common get no rule,
    // because they are the ones that create a range.
    for (UINT id : {kPrintRangeClear, kPrintRangeChange})
        map.OnUpdate(id, [this](CCmdUI* ui) { ui->Enable(!m_doc.m_ViewPos.m_rcPrint.IsRectEmpty()); });
    map.On(kPrintRangeSet, [this] { OnPrintRangeSet(); });
    map.On(kPrintRangeCommon, [this] { OnPrintRangeCommon(); });
    map.On(kZoomWindow, [this] { OnZoomWindow(); });

    map.On(kViewGrid, [this] { OnViewGrid(); });
    // The check marks read the document's flags, so they follow changes made by any path, not only
    // by these commands.
    map.OnUpdate(kViewGrid, [this](CCmdUI* ui) { ui->SetCheck(m_doc.m_bShowGrid ? 1 : 0); });
    map.On(kViewMemberAxes, [this] { OnViewMemberAxes(); });
    map.OnUpdate(kViewMemberAxes, [this](CCmdUI* ui) { ui->SetCheck(m_doc.m_nMembDisplay ? 1 : 0); });
    map.On(kStressScaleUp, [this] { OnStressScaleUp(); });
    map.On(kStressScaleDown, [this] { OnStressScaleDown(); });
    map.On(kDispScaleUp, [this] { OnDispScaleUp(); });
    map.On(kDispScaleDown, [this] { OnDispScaleDown(); });
    map.On(kFontLarger, [this] { OnFontLarger(); });
    map.On(kFontSmaller, [this] { OnFontSmaller(); });
}

// ---- labels ----

void CZUV3View::AddViewLabel(const CString& text, const CRect& rect)
{
    // The undo level is opened before the label exists, so that undoing removes the new label.
    m_doc.PushUndoLevel(0);
    CLabel* label = m_doc.AddLabel(text, rect, nullptr);
    // m_bFit lets the drawer report the rectangle the label really occupies. The flag is cleared
    // only when a DC was obtained; without one the label keeps it, and the requested rectangle is
    // repainted instead.
    label->m_bFit = true;
    CRect shown = rect;
    if (CDC* dc = GetDC()) {
        CRect client;
        GetClientRect(&client);
        {
            DrawContext ctx(m_doc, *dc, client, false);
            shown = LabelDrawer(ctx).Draw(*label, true);
        }
        label->m_bFit = false;
        ReleaseDC(dc);
    }
    m_doc.SetModifiedFlag();
    InvalidateRect(&shown, TRUE);
}

void CZUV3View::OnAddLabel()
{
    CRect client;
    GetClientRect(&client);
    // A 50 × 15 label centred in the client area. For an 800 × 600 client the rectangle is (375,
    // 292, 425, 307).
    const int w = client.Width() / 2, h = client.Height() / 2;
    AddViewLabel(LoadResString(strid::kNewLabelText), CRect(w - 25, h - 8, w + 25, h + 7));
}

void CZUV3View::OnAddDispLegend() { AddViewLabel(DisplacementLegendText(), kDispLegendRect); }
void CZUV3View::OnAddStressLegend() { AddViewLabel(StressLegendText(), kStressLegendRect); }
void CZUV3View::OnAddReactionLegend() { AddViewLabel(ReactionLegendText(), kReactionLegendRect); }

void CZUV3View::OnAddSectionListLabel()
{
    CString text;
    // When SectionListText gives no text, nothing is added, no undo level is opened and the
    // document stays unmodified.
    if (!SectionListText(m_doc, text))
        return;
    const int h = m_doc.m_Font[CZUV3DocValues::kLabelFont].lfHeight;
    // One label-font line per section plus two more lines. std::abs is used because a LOGFONT
    // height can be negative. With lfHeight −12 and 5 sections the height is 84, giving (100, 220,
    // 300, 304).
    AddViewLabel(text, CRect(100, 220, 300, 220 + std::abs(h * (m_doc.m_ZUV.m_nSect + 2))));
}

void CZUV3View::OnDeleteLabel()
{
    // The undo level is opened even when nothing is selected. The whole view is invalidated
    // because the deleted labels may lie anywhere.
    m_doc.PushUndoLevel(0);
    m_doc.DeleteSelectedLabels();
    Invalidate(TRUE);
}

void CZUV3View::OnCopyLabel()
{
    // These helpers report whether anything changed, and the view repaints only in that case.
    if (CopySelectedLabels(m_doc))
        Invalidate(TRUE);
}

void CZUV3View::OnLabelMinimize()
{
    if (MinimizeSelectedLabels(m_doc))
        Invalidate(TRUE);
}

void CZUV3View::OnLabelAlignLeft()
{
    CRect invalid;
    // AlignSelectedLabels fills invalid with the area covering the moved labels, so only that area
    // is repainted.
    if (AlignSelectedLabels(m_doc, LabelEdge::Left, invalid))
        InvalidateRect(&invalid, TRUE);
}

void CZUV3View::OnLabelAlignTop()
{
    CRect invalid;
    if (AlignSelectedLabels(m_doc, LabelEdge::Top, invalid))
        InvalidateRect(&invalid, TRUE);
}

void CZUV3View::OnLabelSameSize()
{
    CRect invalid;
    if (SizeSelectedLabelsAlike(m_doc, invalid))
        InvalidateRect(&invalid, TRUE);
}

// ---- print range and one-shot modes ----

void CZUV3View::EnterOneShotMode(int mode)
{
    // The member line is dropped before the mode changes. The mode in force before the command is
    // saved so that it can be restored after the one-shot action.
    DropMemberLine();
    s_nPrevMouseMode = m_doc.m_nPickMode;
    m_doc.m_nPickMode = mode;
}

void CZUV3View::OnPrintRangeClear()
{
    CRect& range = m_doc.m_ViewPos.m_rcPrint;
    m_doc.PushUndoLevel(0);
    // The undo value must be taken before SetRectEmpty below, or it would record an empty range.
    m_doc.AddUndoValue(kUndoPrintRange, range, 0);
    CRect outline = range;
    outline.NormalizeRect();
    // The outline is normalised because its corners may be reversed, then widened by 1 so that the
    // edge pixels of the drawn range are repainted too.
    outline.InflateRect(1, 1);
    InvalidateRect(&outline, TRUE);
    range.SetRectEmpty();
    m_doc.SetModifiedFlag();
}

void CZUV3View::OnPrintRangeSet()
{
    m_doc.SetModifiedFlag();
    EnterOneShotMode(kModeSetPrintRange);
}

void CZUV3View::OnPrintRangeChange()
{
    m_doc.SetModifiedFlag();
    EnterOneShotMode(kModeAdjustPrintRange);
    CRect handles;
    // GetTrueRect includes the tracker's handles. They are invalidated without erasing so the
    // handles appear over the picture.
    LabelTracker(m_doc.m_ViewPos.m_rcPrint).GetTrueRect(&handles);
    InvalidateRect(&handles, FALSE);
}

void CZUV3View::OnPrintRangeCommon()
{
    EnterOneShotMode(kModeCommonPrintRange);
    m_doc.SetModifiedFlag();
}

void CZUV3View::OnZoomWindow() { EnterOneShotMode(kModeZoomWindow); }

// ---- switches and sizes ----

void CZUV3View::OnViewGrid()
{
    m_doc.m_bShowGrid = !m_doc.m_bShowGrid;
    Repaint();
}

void CZUV3View::OnViewMemberAxes()
{
    m_doc.m_nMembDisplay = m_doc.m_nMembDisplay ? 0 : 1;
    // Besides the switch, sets the lowest bit of the frame group's display word, then refreshes
    // the tree's item states to match.
    m_doc.m_ViewPos.m_nGroup[CViewPos::FrameGroup] |= 1;
    m_doc.UpdateTreeItemStates();
    Invalidate(TRUE);
}

namespace {

// One step of a diagram scale of the current view settings.
void StepScale(CZUV3Doc& doc, int setting, int (*step)(int))
{
    // The step function maps the current setting to the next one, written back in place through
    // the reference.
    int32_t& s = doc.m_ViewPos.m_nSetting[setting];
    s = step(s);
}

} // namespace

void CZUV3View::OnStressScaleUp()
{
    StepScale(m_doc, CViewPos::StressLength, DiagramScaleLarger);
    Invalidate(TRUE);
}

void CZUV3View::OnStressScaleDown()
{
    StepScale(m_doc, CViewPos::StressLength, DiagramScaleSmaller);
    Invalidate(TRUE);
}

void CZUV3View::OnDispScaleUp()
{
    StepScale(m_doc, CViewPos::DispLength, DiagramScaleLarger);
    Invalidate(TRUE);
}

void CZUV3View::OnDispScaleDown()
{
    StepScale(m_doc, CViewPos::DispLength, DiagramScaleSmaller);
    Invalidate(TRUE);
}

void CZUV3View::OnFontLarger()
{
    // Every font of the document is stepped at once, not only the label font.
    for (LOGFONT& f : m_doc.m_Font)
        f.lfHeight = FontHeightLarger(f.lfHeight);
    Repaint();
}

void CZUV3View::OnFontSmaller()
{
    for (LOGFONT& f : m_doc.m_Font)
        f.lfHeight = FontHeightSmaller(f.lfHeight);
    Repaint();
}
