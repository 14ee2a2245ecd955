/*
 * Implements the plane document's display commands and binds them to their ids. Each command acts
 * on the document passed in. The settings sheet and the detailed stress window are reached only
 * through two function-local statics, filled by SetDisplaySettingsEditor and
 * SetDetailStressOpener; while these are empty, the commands that need them do nothing or stay
 * disabled. Commands that change the registered views refill the main frame's viewpoint combo box
 * before redrawing. DeclarePlaneDisplayCommands stores the document's address in every handler, so
 * the document must outlive the command map.
 */
#include "zuv2/ui/PlaneDisplayCommands.h"

#include "framework/ui/WinApp.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/model/Comb.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/ViewPos.h"
#include "zuv2/resources/strings/GraphicViewIds.h"
#include "zuv2/ui/PlaneViewZoom.h"
#include "zuv2/ui/ToolbarCombos.h"
#include "zuv_common/document/SharedUndoSteps.h"
#include "zuv_ui/DisplayCommandKit.h"
#include "zuv_ui/MainFrameBase.h"
#include "zuv_ui/WindowIds.h"

namespace zuv2 {

namespace {

DisplaySettingsEditor& PlaneSettingsEditor()
{
    // The static is built on first use and stays empty (false when tested) until
    // SetDisplaySettingsEditor assigns an editor; the opener below follows the same pattern.
    static DisplaySettingsEditor editor;
    return editor;
}

DetailStressOpener& PlaneDetailOpener()
{
    static DetailStressOpener opener;
    return opener;
}

// The member's shown values: all three force values, or none.
constexpr int32_t kPlaneMemberValuesShown = 7;

enum PlaneDisplayCommand : UINT {
    kPlaneDetailStress = 32960,
    kPlaneViewRender = 32968,
    kPlaneViewSettings = 32969,
    kPlaneViewRedraw = 32971,
    kPlaneShowNodeDisp = 32972,
    kPlaneHideNodeDisp = 32973,
    kPlaneShowReaction = 32974,
    kPlaneHideReaction = 32975,
    kPlaneShowMemberStress = 32976,
    kPlaneHideMemberStress = 32977,
    kPlaneViewFitAll = 32987,
    kPlaneViewPosEdit = 32956,
    kPlaneViewPosReplace = 32989,
    kPlaneResetDisplay = 34037,
    kPlaneViewPosSort = 34038,
};

// These are bits of CNode::state. They are set and cleared independently, so showing displacements
// leaves the reaction bit as it was.
constexpr int kPlaneDisplacementValues = 0x1;
constexpr int kPlaneReactionValues = 0x2;

// The registered views listed anew in the main frame's combo box (40001),
// after a command changed their names or order.
void RefillPlaneViewPosCombo(const CZUV2Doc& doc)
{
    // The refill is skipped silently when the main window is not a CMainFrameBase or has no
    // viewpoint combo box.
    if (auto* frame = dynamic_cast<CMainFrameBase*>(AfxGetMainWnd()))
        if (CComboBox* views = frame->Combo(zuvui::ID_COMBO_VIEWPOINT))
            FillViewPosCombo(doc, *views);
}

} // namespace

void SetDisplaySettingsEditor(DisplaySettingsEditor editor) { PlaneSettingsEditor() = std::move(editor); }

void SetDetailStressOpener(DetailStressOpener opener) { PlaneDetailOpener() = std::move(opener); }

void TogglePlaneRenderMode(CZUV2Doc& doc)
{
    // Any nonzero rendering value counts as on and becomes 0; only 0 becomes 1.
    doc.m_ViewPos.m_nRendering = doc.m_ViewPos.m_nRendering ? 0 : 1;
    doc.RedrawViews();
}

void ShowPlaneNodeValues(CZUV2Doc& doc, int mask, bool show)
{
    // Only the bits in mask change. For example, with mask 0x2 and show false, a state of 0x3
    // becomes 0x1.
    display_commands::ChangeSelectedFlags<CNode>(
        doc, kUndoNodeState, &CNode::state, [](const CNode& node) { return node.IsSelected(); },
        [&](int32_t state) { return show ? (state | mask) : (state & ~mask); });
}

void ShowPlaneMemberValues(CZUV2Doc& doc, bool show)
{
    // The new word ignores the old one, so every selected member ends with exactly 7 or 0.
    display_commands::ChangeSelectedFlags<CMemb>(
        doc, kUndoMembFlags, &CMemb::options, [](const CMemb& memb) { return memb.IsSelected(); },
        [&](int32_t) { return show ? kPlaneMemberValuesShown : 0; });
}

void PlaneFitAllCommand(CZUV2Doc& doc)
{
    // With zero or one node, the command returns without fitting or redrawing.
    if (doc.GetRecordCount<CNode>() < 2)
        return;
    FitAll(doc);
    doc.RedrawViews();
}

void PlaneRedrawCommand(CZUV2Doc& doc)
{
    // The extents are recomputed before the views and grids refresh, so both draw from the new
    // bounds.
    RecomputePlaneExtents(doc);
    doc.UpdateAllViews();
    doc.RefreshGrids(0);
}

void EditPlaneViewPos(CZUV2Doc& doc, CWnd* parent)
{
    const int index = doc.ChooseViewPos();
    // A negative index ends the command, and so does an empty editor.
    if (index < 0 || !PlaneSettingsEditor())
        return;
    // Only an OK answer marks the document modified and refreshes the combo box and the views.
    if (!PlaneSettingsEditor()(doc, *doc.m_ViewPosArray[index], parent))
        return;
    doc.SetModifiedFlag(TRUE);
    RefillPlaneViewPosCombo(doc);
    doc.RedrawViews();
}

void ReplacePlaneViewPos(CZUV2Doc& doc)
{
    const int index = doc.ChooseViewPos();
    if (index < 0)
        return;
    display_commands::ReplaceViewPos(doc, index);
    RefillPlaneViewPosCombo(doc);
    doc.RedrawViews();
}

void SortPlaneViewPos(CZUV2Doc& doc, CWnd* parent)
{
    if (display_commands::SortViewPos(doc, parent))
        RefillPlaneViewPosCombo(doc);
}

void ResetPlaneDisplay(CZUV2Doc& doc)
{
    if (!display_commands::ResetDisplayKeepingPlace(doc, strid::kPlaneMsgResetDisplay))
        return;
    doc.UpdateTreeItemStates();
    // The drawing, and a preview of it that runs, shows the defaults.
    doc.RedrawViews();
}

void EditPlaneCurrentDisplay(CZUV2Doc& doc, CWnd* parent)
{
    // Unlike EditPlaneViewPos, this ignores the editor's answer: the refresh and the modified flag
    // follow even when the sheet was cancelled or no editor is installed.
    if (PlaneSettingsEditor())
        PlaneSettingsEditor()(doc, doc.m_ViewPos, parent);
    RecomputePlaneExtents(doc);
    doc.UpdateTreeItemStates();
    doc.RedrawViews();
    doc.SetModifiedFlag(TRUE);
}

DetailStressRequest MakeDetailStressRequest(CZUV2Doc& doc)
{
    DetailStressRequest request;
    // ForEachRecord visits every member; the member < 0 test keeps the index of the first selected
    // one only.
    doc.ForEachRecord<CMemb>([&](const CMemb& memb, int index) {
        if (request.member < 0 && memb.IsSelected())
            request.member = index;
    });
    // Without a selected member, the request returns with member -1 and no cases, and
    // OpenPlaneDetailStress then opens nothing.
    if (request.member < 0)
        return request;
    request.cases = display_commands::DetailStressCases<CComb>(doc);
    // The entry of the shown case (the first when none is shown) in the list
    // offered, not its number among all cases.
    request.initialRow =
        display_commands::DetailStressRow(request.cases, doc.GetComb(std::max(doc.m_ViewPos.m_nOutputLoad, 0)));
    return request;
}

void OpenPlaneDetailStress(CZUV2Doc& doc, CWnd* parent)
{
    const DetailStressRequest request = MakeDetailStressRequest(doc);
    if (request.member >= 0 && PlaneDetailOpener())
        PlaneDetailOpener()(doc, request, parent);
}

void DeclarePlaneDisplayCommands(CommandMap& map, CZUV2Doc& doc)
{
    // The handlers capture this pointer, not a copy, so every command runs on the document passed
    // here.
    CZUV2Doc* d = &doc;
    map.On(kPlaneViewRender, [d] { TogglePlaneRenderMode(*d); });
    map.On(kPlaneShowNodeDisp, [d] { ShowPlaneNodeValues(*d, kPlaneDisplacementValues, true); });
    map.On(kPlaneHideNodeDisp, [d] { ShowPlaneNodeValues(*d, kPlaneDisplacementValues, false); });
    map.On(kPlaneShowReaction, [d] { ShowPlaneNodeValues(*d, kPlaneReactionValues, true); });
    map.On(kPlaneHideReaction, [d] { ShowPlaneNodeValues(*d, kPlaneReactionValues, false); });
    map.On(kPlaneShowMemberStress, [d] { ShowPlaneMemberValues(*d, true); });
    map.On(kPlaneHideMemberStress, [d] { ShowPlaneMemberValues(*d, false); });
    map.On(kPlaneViewFitAll, [d] { PlaneFitAllCommand(*d); });
    map.On(kPlaneViewRedraw, [d] { PlaneRedrawCommand(*d); });
    map.On(kPlaneViewPosEdit, [d] { EditPlaneViewPos(*d, AfxGetMainWnd()); });
    map.On(kPlaneViewPosReplace, [d] { ReplacePlaneViewPos(*d); });
    map.On(kPlaneViewPosSort, [d] { SortPlaneViewPos(*d, AfxGetMainWnd()); });
    map.On(kPlaneResetDisplay, [d] { ResetPlaneDisplay(*d); });
    map.On(kPlaneViewSettings, [d] { EditPlaneCurrentDisplay(*d, AfxGetMainWnd()); });
    map.On(kPlaneDetailStress, [d] { OpenPlaneDetailStress(*d, AfxGetMainWnd()); });
    // The settings sheet and the detailed stress window stay grey until the
    // program installs them; the registered views and the detailed stresses
    // follow the document's rules too.
    map.OnUpdate(kPlaneViewSettings, [](CCmdUI* ui) { ui->Enable(PlaneSettingsEditor() != nullptr); });
    // Editing a registered view needs both an installed editor and the document's permission for
    // 32956.
    map.OnUpdate(kPlaneViewPosEdit, [d](CCmdUI* ui) {
        ui->Enable(PlaneSettingsEditor() != nullptr && d->IsCommandEnabled(kPlaneViewPosEdit));
    });
    // The detailed stress command is enabled only with an installed opener and the document's
    // permission for 32960.
    map.OnUpdate(kPlaneDetailStress,
                 [d](CCmdUI* ui) { ui->Enable(PlaneDetailOpener() && d->IsCommandEnabled(kPlaneDetailStress)); });
}

} // namespace zuv2
