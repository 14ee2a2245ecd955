/*
 * Fits the shared main frame to ZUV3. A static layout supplies the program name, required files,
 * cursor format, function-bar labels and toolbar combos, and the pane factories create the tree,
 * graphic and grid views. The frame's callbacks read and write document fields: the pick mode, the
 * current section, the frame filter and the working height, which m_nWorkZ keeps in hundredths of
 * a centimetre. Around a print preview, OnSaveToolbarCombos stores the combos' selections and
 * height items in the document, and OnRestoreToolbarCombos rebuilds the combos from only what was
 * saved there.
 */
#include "zuv3/ui/MainFrame.h"
#include "zuv3/ui/ZUV3GridView.h"

#include "framework/base/TextUtil.h"
#include "framework/base/Util.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/model/Version.h"
#include "zuv3/ui/FrameFilter.h"
#include "zuv3/ui/TView.h"
#include "zuv3/ui/ToolbarCombos.h"
#include "zuv3/ui/UiIds.h"
#include "zuv3/ui/ZUV3DocTarget.h"
#include "zuv3/view/ZUV3View.h"
#include "zuv3/resources/strings/FrameIds.h"
#include "zuv3/resources/strings/ViewsIds.h"

#include <algorithm>

using namespace zuv3ui;

// The layout is built by a static function so that it is ready when the constructor passes it to
// BasicMainFrame.
MainFrameLayout CMainFrame::Zuv3Layout()
{
    MainFrameLayout layout;
    layout.programName = L"ZUV3";
    layout.requiredFiles = {L"GridHeader3.txt", L"ReportHeader3.txt"};
    layout.cursorFormat = L"X:%+8.02f Y:%+8.02f";
    layout.functionBarLabels = {L"F1 HELP  ",      L"F2 EDIT  ",     L"F3 VIEW  ",   L"F4 OPTION",   L"SP",
                                L"F5 CALC STRESS", L"F6 DATA CHECK", L"F7 REDRAW  ", L"F8 SIZEFIT ", L"SP",
                                L"F9 3D_VIEW ",    L"F10 TOP ",      L"F11 FRONT  ", L"F12 RIGHT"};
    layout.viewBarCombos = SharedViewBarCombos(strid::kStressItems, strid::kWallStressItems);
    // Besides the shared stress combos, the frame gets a drop-down-list frame combo and an
    // editable (CBS_DROPDOWN) height combo.
    layout.viewBarCombos.push_back({ID_COMBO_FRAME, 100, CBS_DROPDOWNLIST | WS_VSCROLL});
    layout.viewBarCombos.push_back({ID_COMBO_HEIGHT, 80, CBS_DROPDOWN | WS_VSCROLL, 0, L"0.00"});
    return layout;
}

CMainFrame::CMainFrame(CZUV3DocTarget& target) : BasicMainFrame(target, Zuv3Layout()) {}

// ---- the panes ----

std::unique_ptr<CView> CMainFrame::NewTreePane() { return std::make_unique<CTView>(Target()); }
std::unique_ptr<CView> CMainFrame::NewGraphicPane() { return std::make_unique<CZUV3View>(Doc()); }
std::unique_ptr<CView> CMainFrame::NewGridPane() { return std::make_unique<CZUV3GridView>(Target()); }

// ---- the document as the shared frame sees it ----

CString CMainFrame::VersionText() const { return GetVersionString(); }
// The mouse mode is the document's pick mode, so it follows the document rather than the frame.
int CMainFrame::MouseMode() const { return Doc().m_nPickMode; }

void CMainFrame::SetMouseMode(int mode)
{
    // A zoom or print-range mode to return from is forgotten.
    if (CZUV3View::s_nPrevMouseMode >= 2)
        CZUV3View::s_nPrevMouseMode = 0;
    Doc().m_nPickMode = mode;
    // A member line being drawn ends without a member.
    if (auto* view = dynamic_cast<CZUV3View*>(GraphicPane()))
        view->DropMemberLine();
}

void CMainFrame::FillViewpoints(CComboBox& combo) { FillViewPosCombo(Doc(), combo); }
void CMainFrame::SelectViewpoint(int index) { SelectViewPos(Doc(), index, Combo(ID_COMBO_FRAME)); }
void CMainFrame::FillSections(CComboBox& combo, int index) { FillSectionCombo(Doc(), combo, index); }
// The standard section of new members; the section the user chose may go to
// the selected members too.
void CMainFrame::OnSectionChosen(int index)
{
    Doc().m_nCurSect = index;
    Doc().ApplyComboSection(index);
}

void CMainFrame::ApplyCurrentDisplay()
{
    CZUV3Doc& doc = Doc();
    SelectViewPos(doc, -1, Combo(ID_COMBO_FRAME));
    // The height box shows the working height in centimetres with two decimals: 1250 shows as
    // "12.50".
    if (CComboBox* height = Combo(ID_COMBO_HEIGHT))
        height->SetWindowText(CString::Formatted(L"%.2f", doc.m_nWorkZ / 100.0));
}

// ---- the frame and the working height ----

void CMainFrame::DeclareCommands(CommandMap& map)
{
    CMainFrameBase::DeclareCommands(map);
    map.OnUpdate(ID_HEIGHT_LABEL, [](CCmdUI* ui) { ui->Enable(FALSE); });
    map.OnNotify(ID_COMBO_FRAME, CBN_SELCHANGE, [this] { OnDisplayFrameChange(); });
    // CBN_SELCHANGE passes false so that the chosen list item is read, because the edit text is
    // not yet updated at that point; the other two notifications read the edit text.
    map.OnNotify(ID_COMBO_HEIGHT, CBN_SELENDOK, [this] { OnHeightChange(true); });
    map.OnNotify(ID_COMBO_HEIGHT, CBN_SELCHANGE, [this] { OnHeightChange(false); });
    map.OnNotify(ID_COMBO_HEIGHT, CBN_KILLFOCUS, [this] { OnHeightChange(true); });
}

void CMainFrame::OnDisplayFrameChange()
{
    // The frame filter is set from the text the combo displays.
    if (CComboBox* combo = Combo(ID_COMBO_FRAME))
        SetFrameFilter(Doc(), combo->GetWindowTextValue(), combo);
}

void CMainFrame::OnHeightChange(bool fromEdit)
{
    CComboBox* combo = Combo(ID_COMBO_HEIGHT);
    if (!combo)
        return;
    const int sel = combo->GetCurSel();
    // Any input is normalized to two decimals: a typed "3" is shown as "3.00" and stored as 300.
    const CString typed = !fromEdit && sel >= 0 ? combo->GetLBTextValue(sel) : combo->GetWindowTextValue();
    const CString shown = CString::Formatted(L"%.2f", ToDouble(typed));
    // The text is rewritten only when it differs from the normalized form.
    if (combo->GetWindowTextValue() != shown)
        combo->SetWindowText(shown);
    // Centimetres to hundredths, rounded: "0.29" is 29, not 28.
    Doc().m_nWorkZ = RoundToInt(ToDouble(shown) * 100.0);
}

int CMainFrame::SelectDisplayFrame(const CString& text)
{
    CComboBox* combo = Combo(ID_COMBO_FRAME);
    // Returns -1 when there is no frame combo.
    return combo ? ::SelectDisplayFrame(*combo, text) : -1;
}

void CMainFrame::OnRefreshFrameCombo(int select)
{
    if (CComboBox* combo = Combo(ID_COMBO_FRAME))
        FillFrameCombo(Doc(), *combo, select);
}

// ---- toolbar combos over a print preview ----

void CMainFrame::OnSaveToolbarCombos()
{
    CZUV3Doc& doc = Doc();
    // Slots 0 to 3 of m_SavedToolbar hold these combos' selections, with -1 for a missing combo;
    // slot 4 holds the number of saved height items.
    static const UINT kKept[4] = {ID_COMBO_VIEWPOINT, ID_COMBO_SECTION, ID_COMBO_FRAME, ID_COMBO_HEIGHT};
    for (int k = 0; k < 4; ++k) {
        const CComboBox* combo = Combo(kKept[k]);
        doc.m_SavedToolbar[k] = combo ? combo->GetCurSel() : -1;
    }
    doc.m_SavedHeightItems.clear();
    // Height items are kept in hundredths: "0.00" and "3.50" save as 0 and 350, and slot 4 becomes
    // 2.
    if (const CComboBox* height = Combo(ID_COMBO_HEIGHT))
        for (int i = 0; i < height->GetCount(); ++i)
            doc.m_SavedHeightItems.push_back(RoundToInt(ToDouble(height->GetLBTextValue(i)) * 100.0));
    doc.m_SavedToolbar[4] = static_cast<int32_t>(doc.m_SavedHeightItems.size());
}

void CMainFrame::OnRestoreToolbarCombos()
{
    CZUV3Doc& doc = Doc();
    if (CComboBox* views = Combo(ID_COMBO_VIEWPOINT))
        FillViewPosCombo(doc, *views);
    // The kept section is selected as the current section too, so that the
    // combo box and the section of new members agree.
    RefillSections(std::max(0, doc.m_SavedToolbar[1]));
    SelectStressCombos();
    // The frame list is refilled with its kept selection.
    if (CComboBox* frames = Combo(ID_COMBO_FRAME))
        FillFrameCombo(doc, *frames, doc.m_SavedToolbar[2]);
    if (CComboBox* views = Combo(ID_COMBO_VIEWPOINT))
        views->SetCurSel(doc.m_SavedToolbar[0]);
    if (CComboBox* height = Combo(ID_COMBO_HEIGHT)) {
        // The height list is rebuilt from the saved hundredths, so 350 shows as "3.50", before the
        // kept selection is set; a kept -1 leaves no item selected.
        height->ResetContent();
        for (int32_t value : doc.m_SavedHeightItems)
            height->AddString(CString::Formatted(L"%.2f", value / 100.0));
        height->SetCurSel(doc.m_SavedToolbar[3]);
    }
}
