/*
 * Carries out the display commands on the document's records and display settings. Nodes, members
 * and walls each keep a flag word in which bit 0 marks the record as shown. The show and hide
 * value commands change only records that are shown and selected, through the shared
 * ChangeSelectedFlags helper, which also records the undo steps. The view commands pick a
 * registered view by index and edit or replace it, then refill the toolbar's view list when there
 * is one. DeclareDisplayCommands binds each command identifier to a lambda that holds the
 * document's address, so the document must outlive the command map.
 */
#include "zuv3/ui/DisplayCommands.h"

#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "framework/base/Util.h"
#include "framework/ui/Controls.h"
#include "framework/ui/WinApp.h"
#include "zuv3/document/DocumentEdit.h"
#include "zuv3/document/UndoInfo.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/loads/Comb.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Wall.h"
#include "zuv3/ui/DetailSheet.h"
#include "zuv3/ui/FrameFilter.h"
#include "zuv_ui/DisplayCommandKit.h"
#include "zuv_ui/InputDlg.h"
#include "zuv3/ui/ToolbarCombos.h"
#include "zuv3/ui/UiIds.h"
#include "zuv3/view/DetailStrsDlg.h"
#include "zuv3/view/ViewZoom.h"
#include "zuv3/resources/strings/DocumentIds.h"
#include "zuv3/resources/strings/ViewsIds.h"

#include <climits>
#include <cstdlib>
#include <optional>

using namespace zuv3ui;

namespace {

// Bit 0 (shown) lies outside the mask, so hiding values never hides the member itself. For
// example, flags 0xF become 0xF & ~0xE = 0x1.
constexpr int32_t kMemberValueBits = 0xE; // values at end i, end j, mid-span moment

// A member counts only when bit 0 of its flags is set and it is also selected, so every command
// here skips a selected member that is hidden.
bool IsShownSelectedMember(const CMemb& memb) { return (memb.m_nFlags & 1) && memb.m_bSelected; }

void RefillViewPosCombo(CZUV3Doc& doc, const DisplayCombos& combos)
{
    // A null views combo means there is no toolbar list to refresh; the caller has already changed
    // the document.
    if (combos.views)
        FillViewPosCombo(doc, *combos.views);
}

} // namespace

void ShowNodeValues(CZUV3Doc& doc, int bit, bool show)
{
    // For example, bit 2 gives mask 4, so a state of 1 becomes 5 when shown and stays 1 when
    // hidden. The commands pass only bit 1 or 2, so bit 0 is never touched.
    const int32_t mask = int32_t{1} << bit;
    display_commands::ChangeSelectedFlags<CNode>(
        doc, kUndoNodeState, &CNode::m_nState, [](const CNode& node) { return node.IsSelected() != FALSE; },
        [&](int32_t state) { return show ? (state | mask) : (state & ~mask); });
}

void ShowMemberValues(CZUV3Doc& doc, bool show)
{
    // Showing replaces the whole flag word with CMemb::kDefaultFlags instead of setting single
    // bits, while hiding clears only the value bits.
    display_commands::ChangeSelectedFlags<CMemb>(doc, kUndoMembFlags, &CMemb::m_nFlags, IsShownSelectedMember,
                               [&](int32_t flags) { return show ? CMemb::kDefaultFlags : (flags & ~kMemberValueBits); });
}

void AskViewScale(CZUV3Doc& doc, CWnd* parent)
{
    CInputDlg dlg(parent);
    dlg.m_strPrompt = LoadResString(strid::kScalePrompt);
    dlg.m_strValue = CString::Formatted(L"%i", doc.m_ViewPos.m_nScale);
    dlg.m_strUnit = LoadResString(strid::kScaleUnit);
    if (dlg.DoModal() != IDOK)
        return;
    const int typed = ToInt(dlg.m_strValue);
    // std::abs(INT_MIN) does not fit in an int, so that one value is mapped to INT_MAX. Every
    // other value keeps its magnitude; for example, -250 gives 250.
    SetScale(doc, typed == INT_MIN ? INT_MAX : std::abs(typed));
    doc.RedrawViews();
}

void ToggleRenderMode(CZUV3Doc& doc)
{
    // Any nonzero mode counts as on, so after the toggle the mode is exactly 0 or 1.
    doc.m_ViewPos.m_nRendering = doc.m_ViewPos.m_nRendering ? 0 : 1;
    doc.RedrawViews();
}

void ShowSelectedMembersOnly(CZUV3Doc& doc)
{
    AfxMessageBox(strid::kMsgSelectionOnlyView, MB_OK);
    // Nodes are set from their own selection first, and the member and wall passes then only add
    // end nodes and corners. A node used by a kept member therefore stays shown even when it is
    // not selected itself; running this pass last would hide it.
    doc.ForEachRecord<CNode>([](CNode& node, int) { SetBitFlag(node.m_nState, 0, node.IsSelected() ? 1 : 0); });
    auto showNode = [&](int index) {
        // An index that has no record gives null and is skipped.
        if (CNode* node = doc.PeekRecord<CNode>(index))
            node->m_nState |= 1;
    };
    doc.ForEachRecord<CMemb>([&](CMemb& memb, int) {
        // A member stays shown only if it was already shown and is selected, so a member hidden
        // before stays hidden even when selected.
        const bool keep = IsShownSelectedMember(memb);
        SetBitFlag(memb.m_nFlags, 0, keep ? 1 : 0);
        if (keep) {
            showNode(memb.m_nNodeI);
            showNode(memb.m_nNodeJ);
        }
    });
    doc.ForEachRecord<CWall>([&](CWall& wall, int) {
        SetBitFlag(wall.m_nFlags, 0, wall.m_bSelected ? 1 : 0);
        if (wall.m_bSelected)
            for (int32_t corner : wall.m_nCorner)
                showNode(corner);
    });
    doc.RedrawViews();
}

void ShowAllMembers(CZUV3Doc& doc)
{
    // Only bit 0 is set, so the value bits stay as they were and values hidden before stay hidden.
    doc.ForEachRecord<CNode>([](CNode& node, int) { node.m_nState |= 1; });
    doc.ForEachRecord<CMemb>([](CMemb& memb, int) { memb.m_nFlags |= 1; });
    doc.ForEachRecord<CWall>([](CWall& wall, int) { wall.m_nFlags |= 1u; });
    doc.RedrawViews();
}

// ---- registered views ----

int ChooseViewPos(CZUV3Doc& doc, CWnd* parent)
{
    return display_commands::ChooseViewPos(doc, parent, strid::kMsgNoViewPos);
}

void EditViewPos(CZUV3Doc& doc, CWnd* parent, const DisplayCombos& combos)
{
    const int index = ChooseViewPos(doc, parent);
    if (index < 0)
        return;
    // The result is ignored, so the list is refilled and the views redrawn even after Cancel; the
    // sheet's view page edits the name the list shows.
    EditDisplaySettings(doc, *doc.m_ViewPosArray[index], parent, combos.frame);
    RefillViewPosCombo(doc, combos);
    doc.RedrawViews();
}

void ReplaceViewPos(CZUV3Doc& doc, CWnd* parent, const DisplayCombos& combos)
{
    const int index = ChooseViewPos(doc, parent);
    if (index < 0)
        return;
    display_commands::ReplaceViewPos(doc, index);
    RefillViewPosCombo(doc, combos);
    doc.RedrawViews();
}

void SortViewPos(CZUV3Doc& doc, CWnd* parent, const DisplayCombos& combos)
{
    if (display_commands::SortViewPos(doc, parent))
        RefillViewPosCombo(doc, combos);
}

// ---- the current display ----

void EditCurrentDisplay(CZUV3Doc& doc, CWnd* parent, const DisplayCombos& combos)
{
    // Only on OK are the stress combos made to match the edited components and the extents
    // computed again with doc.m_MaxFrame.
    if (!EditDisplaySettings(doc, doc.m_ViewPos, parent, combos.frame))
        return;
    SelectStressCombos(doc, combos.stress);
    doc.m_ZUV.ComputeExtents(doc, doc.m_MaxFrame);
}

void ResetDisplay(CZUV3Doc& doc, const DisplayCombos& combos)
{
    // Nothing changes when the confirmation is declined.
    if (!display_commands::ResetDisplayKeepingPlace(doc, strid::kMsgResetDisplay))
        return;
    SelectStressCombos(doc, combos.stress);
    doc.UpdateTreeItemStates();
    // The frame filter returns to the whole-model entry, and its combo follows when one is given.
    SetFrameFilter(doc, LoadResString(strid::kWholeModel), combos.frame);
}

// ---- the detailed stress window ----

std::vector<const CComb*> DetailStressCases(CZUV3Doc& doc)
{
    return display_commands::DetailStressCases<CComb>(doc);
}

int FirstSelectedShownMember(CZUV3Doc& doc)
{
    int found = -1;
    // ForEachRecord visits every member, and the found < 0 guard keeps the first match by index.
    doc.ForEachRecord<CMemb>([&](const CMemb& memb, int index) {
        if (found < 0 && IsShownSelectedMember(memb))
            found = index;
    });
    return found;
}

void OpenDetailStress(CZUV3Doc& doc, CWnd* parent)
{
    const int member = FirstSelectedShownMember(doc);
    if (member < 0)
        return;
    CDetailStrsDlg dlg(doc, parent);
    dlg.m_cases = DetailStressCases(doc);
    dlg.m_nMember = member;
    // The row of the case the view shows, the first row when it is not
    // offered.
    dlg.StartOnCase(doc.GetComb(doc.m_ViewPos.m_nOutputLoad));
    dlg.DoModal();
}

// ---- commands ----

void DeclareDisplayCommands(CommandMap& map, CZUV3Doc& doc, DisplayCombos (*combos)())
{
    // The lambdas keep this address, not a copy, so every handler acts on this document and must
    // not run after the document is destroyed.
    CZUV3Doc* d = &doc;
    map.On(ID_VIEW_RENDER, [d] { ToggleRenderMode(*d); });
    map.On(ID_VIEW_SCALE, [d] { AskViewScale(*d, AfxGetMainWnd()); });
    // In a node's state, bit 1 holds the displacement values and bit 2 the reaction values.
    map.On(ID_SHOW_NODE_DISP, [d] { ShowNodeValues(*d, 1, true); });
    map.On(ID_HIDE_NODE_DISP, [d] { ShowNodeValues(*d, 1, false); });
    map.On(ID_SHOW_REACTION, [d] { ShowNodeValues(*d, 2, true); });
    map.On(ID_HIDE_REACTION, [d] { ShowNodeValues(*d, 2, false); });
    map.On(ID_SHOW_MEMBER_STRESS, [d] { ShowMemberValues(*d, true); });
    map.On(ID_HIDE_MEMBER_STRESS, [d] { ShowMemberValues(*d, false); });
    map.On(ID_SHOW_SELECTED_MEMBERS, [d] { ShowSelectedMembersOnly(*d); });
    map.On(ID_SHOW_ALL_MEMBERS, [d] { ShowAllMembers(*d); });
    // combos() is called each time the command runs, so the command uses the controls that exist
    // at that moment, not those present at declaration.
    map.On(ID_VIEWPOINT_EDIT, [d, combos] { EditViewPos(*d, AfxGetMainWnd(), combos()); });
    map.On(ID_VIEWPOINT_REPLACE, [d, combos] { ReplaceViewPos(*d, AfxGetMainWnd(), combos()); });
    map.On(ID_VIEWPOINT_SORT, [d, combos] { SortViewPos(*d, AfxGetMainWnd(), combos()); });
    map.On(ID_VIEW_SETTINGS, [d, combos] { EditCurrentDisplay(*d, AfxGetMainWnd(), combos()); });
    map.On(ID_VIEW_RESET_DISPLAY, [d, combos] { ResetDisplay(*d, combos()); });
    map.On(ID_VIEW_DETAIL_STRESS, [d] { OpenDetailStress(*d, AfxGetMainWnd()); });
}
