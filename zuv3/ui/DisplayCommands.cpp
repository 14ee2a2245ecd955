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
#include "zuv_ui/InputDlg.h"
#include "zuv_ui/SelListDlg.h"
#include "zuv_ui/SortDataDlg.h"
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

constexpr int32_t kMemberValueBits = 0xE; // values at end i, end j, mid-span moment

bool IsShownSelectedMember(const CMemb& memb) { return (memb.m_nFlags & 1) && memb.m_bSelected; }

// Changes the flags of every shown and selected element of a kind, each
// change one undo step of one level; the level is opened at the first
// change, so that with nothing selected no level is left behind.
template <class T, class Flags, class Pick, class Change>
void ChangeSelectedFlags(CZUV3Doc& doc, int undoCode, Flags T::*flags, Pick pick, Change change)
{
    std::optional<DocumentEdit> edit;
    doc.ForEachRecord<T>([&](T& record, int index) {
        if (!pick(record))
            return;
        const Flags after = change(record.*flags);
        if (!edit)
            edit.emplace(doc);
        edit->Record(undoCode, record.*flags, index);
        record.*flags = after;
    });
    if (edit) {
        edit->Refresh(kRefreshAllViews);
        edit->Commit();
    } else {
        doc.UpdateAllViews();
    }
}

void RefillViewPosCombo(CZUV3Doc& doc, const DisplayCombos& combos)
{
    if (combos.views)
        FillViewPosCombo(doc, *combos.views);
}

} // namespace

void ShowNodeValues(CZUV3Doc& doc, int bit, bool show)
{
    const int32_t mask = int32_t{1} << bit;
    ChangeSelectedFlags<CNode>(
        doc, kUndoNodeState, &CNode::m_nState, [](const CNode& node) { return node.IsSelected() != FALSE; },
        [&](int32_t state) { return show ? (state | mask) : (state & ~mask); });
}

void ShowMemberValues(CZUV3Doc& doc, bool show)
{
    ChangeSelectedFlags<CMemb>(doc, kUndoMembFlags, &CMemb::m_nFlags, IsShownSelectedMember,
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
    SetScale(doc, typed == INT_MIN ? INT_MAX : std::abs(typed));
    doc.RedrawViews();
}

void ToggleRenderMode(CZUV3Doc& doc)
{
    doc.m_ViewPos.m_nRendering = doc.m_ViewPos.m_nRendering ? 0 : 1;
    doc.RedrawViews();
}

void ShowSelectedMembersOnly(CZUV3Doc& doc)
{
    AfxMessageBox(strid::kMsgSelectionOnlyView, MB_OK);
    doc.ForEachRecord<CNode>([](CNode& node, int) { SetBitFlag(node.m_nState, 0, node.IsSelected() ? 1 : 0); });
    auto showNode = [&](int index) {
        if (CNode* node = doc.PeekRecord<CNode>(index))
            node->m_nState |= 1;
    };
    doc.ForEachRecord<CMemb>([&](CMemb& memb, int) {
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
    doc.ForEachRecord<CNode>([](CNode& node, int) { node.m_nState |= 1; });
    doc.ForEachRecord<CMemb>([](CMemb& memb, int) { memb.m_nFlags |= 1; });
    doc.ForEachRecord<CWall>([](CWall& wall, int) { wall.m_nFlags |= 1u; });
    doc.RedrawViews();
}

// ---- registered views ----

int ChooseViewPos(CZUV3Doc& doc, CWnd* parent)
{
    const int count = static_cast<int>(doc.m_ViewPosArray.GetSize());
    if (count == 0) {
        AfxMessageBox(strid::kMsgNoViewPos);
        return -1;
    }
    CSelListDlg dlg(parent);
    for (int i = 0; i < count; ++i)
        dlg.m_names.push_back(doc.m_ViewPosArray[i] ? doc.m_ViewPosArray[i]->GetName() : CString());
    if (dlg.DoModal() != IDOK || dlg.m_nIndex < 0 || dlg.m_nIndex >= count || !doc.m_ViewPosArray[dlg.m_nIndex])
        return -1;
    return dlg.m_nIndex;
}

void EditViewPos(CZUV3Doc& doc, CWnd* parent, const DisplayCombos& combos)
{
    const int index = ChooseViewPos(doc, parent);
    if (index < 0)
        return;
    EditDisplaySettings(doc, *doc.m_ViewPosArray[index], parent, combos.frame);
    RefillViewPosCombo(doc, combos);
    doc.RedrawViews();
}

void ReplaceViewPos(CZUV3Doc& doc, CWnd* parent, const DisplayCombos& combos)
{
    const int index = ChooseViewPos(doc, parent);
    if (index < 0)
        return;
    CViewPos& view = *doc.m_ViewPosArray[index];
    const CString name = view.GetName();
    view = doc.m_ViewPos;
    view.SetName(name);
    doc.SetModifiedFlag(TRUE);
    RefillViewPosCombo(doc, combos);
    doc.RedrawViews();
}

void SortViewPos(CZUV3Doc& doc, CWnd* parent, const DisplayCombos& combos)
{
    const int count = static_cast<int>(doc.m_ViewPosArray.GetSize());
    std::vector<CString> lines;
    for (int i = 0; i < count; ++i)
        lines.push_back(CString::Formatted(L"%i : %-20s", i + 1,
                                           doc.m_ViewPosArray[i] ? doc.m_ViewPosArray[i]->GetName() : CString()));
    CSortDataDlg dlg(lines, parent);
    if (dlg.DoModal() != IDOK)
        return;
    // Each line names its view by the number before the colon; a view named
    // by no line (or a second time) is deleted.
    std::vector<CViewPos*> sorted;
    std::vector<bool> taken(static_cast<size_t>(count), false);
    for (const CString& line : lines) {
        const int colon = line.Find(L':');
        const int i = ToInt(colon >= 0 ? line.Left(colon) : line) - 1;
        if (i < 0 || i >= count || taken[static_cast<size_t>(i)])
            continue;
        taken[static_cast<size_t>(i)] = true;
        sorted.push_back(doc.m_ViewPosArray[i]);
    }
    bool changed = sorted.size() != static_cast<size_t>(count);
    for (size_t i = 0; i < sorted.size() && !changed; ++i)
        changed = sorted[i] != doc.m_ViewPosArray[static_cast<int>(i)];
    for (int i = 0; i < count; ++i)
        if (!taken[static_cast<size_t>(i)])
            delete doc.m_ViewPosArray[i];
    doc.m_ViewPosArray.RemoveAll();
    for (CViewPos* view : sorted)
        doc.m_ViewPosArray.Add(view);

    if (changed)
        doc.SetModifiedFlag(TRUE);
    RefillViewPosCombo(doc, combos);
}

// ---- the current display ----

void EditCurrentDisplay(CZUV3Doc& doc, CWnd* parent, const DisplayCombos& combos)
{
    if (!EditDisplaySettings(doc, doc.m_ViewPos, parent, combos.frame))
        return;
    SelectStressCombos(doc, combos.stress);
    doc.m_ZUV.ComputeExtents(doc, doc.m_MaxFrame);
}

void ResetDisplay(CZUV3Doc& doc, const DisplayCombos& combos)
{
    if (AfxMessageBox(strid::kMsgResetDisplay, MB_YESNO) != IDYES)
        return;
    CViewPos fresh;
    fresh.m_ptOrigin = doc.m_ViewPos.m_ptOrigin;
    fresh.m_nScale = doc.m_ViewPos.m_nScale;
    fresh.m_rcPrint = doc.m_ViewPos.m_rcPrint;
    doc.m_ViewPos = fresh;
    SelectStressCombos(doc, combos.stress);
    doc.UpdateTreeItemStates();
    SetFrameFilter(doc, LoadResString(strid::kWholeModel), combos.frame);
}

// ---- the detailed stress window ----

std::vector<const CComb*> DetailStressCases(CZUV3Doc& doc)
{
    std::vector<const CComb*> cases;
    const int withResults = doc.GetStoredLoadCount();
    doc.ForEachRecord<CComb>([&](const CComb& comb, int) {
        bool offered = true;
        if (doc.HasResults())
            for (int32_t load : comb.m_nLoad)
                offered = offered && load < withResults;
        if (offered)
            cases.push_back(&comb);
    });
    return cases;
}

int FirstSelectedShownMember(CZUV3Doc& doc)
{
    int found = -1;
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
    CZUV3Doc* d = &doc;
    map.On(ID_VIEW_RENDER, [d] { ToggleRenderMode(*d); });
    map.On(ID_VIEW_SCALE, [d] { AskViewScale(*d, AfxGetMainWnd()); });
    map.On(ID_SHOW_NODE_DISP, [d] { ShowNodeValues(*d, 1, true); });
    map.On(ID_HIDE_NODE_DISP, [d] { ShowNodeValues(*d, 1, false); });
    map.On(ID_SHOW_REACTION, [d] { ShowNodeValues(*d, 2, true); });
    map.On(ID_HIDE_REACTION, [d] { ShowNodeValues(*d, 2, false); });
    map.On(ID_SHOW_MEMBER_STRESS, [d] { ShowMemberValues(*d, true); });
    map.On(ID_HIDE_MEMBER_STRESS, [d] { ShowMemberValues(*d, false); });
    map.On(ID_SHOW_SELECTED_MEMBERS, [d] { ShowSelectedMembersOnly(*d); });
    map.On(ID_SHOW_ALL_MEMBERS, [d] { ShowAllMembers(*d); });
    map.On(ID_VIEWPOINT_EDIT, [d, combos] { EditViewPos(*d, AfxGetMainWnd(), combos()); });
    map.On(ID_VIEWPOINT_REPLACE, [d, combos] { ReplaceViewPos(*d, AfxGetMainWnd(), combos()); });
    map.On(ID_VIEWPOINT_SORT, [d, combos] { SortViewPos(*d, AfxGetMainWnd(), combos()); });
    map.On(ID_VIEW_SETTINGS, [d, combos] { EditCurrentDisplay(*d, AfxGetMainWnd(), combos()); });
    map.On(ID_VIEW_RESET_DISPLAY, [d, combos] { ResetDisplay(*d, combos()); });
    map.On(ID_VIEW_DETAIL_STRESS, [d] { OpenDetailStress(*d, AfxGetMainWnd()); });
}
