/*
 * Adapts the shared BasicMainFrame to the plane program. Zuv2Layout supplies the program name,
 * required files, cursor format, function bar labels and view bar combos, and the constructor
 * hands that layout on. The pane factories build the tree, graphic and grid views on the frame's
 * document, and the remaining overrides map the frame's mouse mode, viewpoint and section requests
 * onto that document. The viewpoint and section selections are saved before a print preview and
 * restored after it.
 */
#include "zuv2/ui/MainFrame.h"

#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/resources/strings/ViewsIds.h"
#include "zuv2/ui/ToolbarCombos.h"
#include "zuv2/ui/TView.h"
#include "zuv2/ui/UiIds.h"
#include "zuv2/ui/ZUV2App.h"
#include "zuv2/ui/ZUV2DocTarget.h"
#include "zuv2/ui/ZUV2GridView.h"
#include "zuv2/ui/ZUV2View.h"
#include "zuv_ui/WindowTextIds.h"

#include <algorithm>

namespace zuv2 {

using namespace zuv2ui;

MainFrameLayout CMainFrame::Zuv2Layout()
{
    MainFrameLayout layout;
    layout.programName = L"ZUV2";
    layout.requiredFiles = {L"GridHeader2.txt", L"ReportHeader2.txt"};
    // The cursor's X and Z, each signed, eight characters wide with two decimals.
    layout.cursorFormat = L"X:%+8.02f Z:%+8.02f";
    layout.functionBarLabels = {L"F1 HELP     ",   L"F2 EDIT     ",  L"F3 VIEW     ", L"F4 OPTION   ",
                                L"SP",             L"F5 CALC STRESS", L"F6 DATA CHECK", L"F7 REDRAW   ",
                                L"F8 SIZEFIT  ",   L"SP",            L"F9 ADD VIEW ",  L"F10 MEMBER DESIGN",
                                L"F11 VIEW SCALE", L"F12 2DRendering"};
    // The same string list serves both arguments.
    layout.viewBarCombos = SharedViewBarCombos(strid::kStressItems, strid::kStressItems);
    return layout;
}

CMainFrame::CMainFrame(CZUV2DocTarget& target) : BasicMainFrame(target, Zuv2Layout()) {}

// ---- the panes ----

std::unique_ptr<CView> CMainFrame::NewTreePane()
{
    // A table chosen in the tree is passed on to the target's SetGridKind together with its hint.
    return std::make_unique<zuv2::CTView>(Doc(), [this](int kind, int hint) { Target().SetGridKind(kind, hint); });
}
std::unique_ptr<CView> CMainFrame::NewGraphicPane() { return std::make_unique<CZUV2View>(Doc()); }
std::unique_ptr<CView> CMainFrame::NewGridPane() { return std::make_unique<CZUV2GridView>(Doc()); }

// ---- the document as the shared frame sees it ----

CString CMainFrame::VersionText() const { return CZUV2App::VersionString(); }
int CMainFrame::MouseMode() const { return Doc().m_nMouseMode; }

void CMainFrame::SetMouseMode(int mode)
{
    // A zoom window or print-range mode to return from is forgotten.
    if (CZUV2View::s_nPrevMouseMode >= 2)
        CZUV2View::s_nPrevMouseMode = 0;
    Doc().m_nMouseMode = mode;
}

void CMainFrame::FillViewpoints(CComboBox& combo) { FillViewPosCombo(Doc(), combo); }
void CMainFrame::SelectViewpoint(int index) { SelectViewPos(Doc(), index); }
void CMainFrame::FillSections(CComboBox& combo, int index) { FillSectionCombo(Doc(), combo, index); }

// The standard section of new members; the section the user chose may go to
// the selected members too.
void CMainFrame::OnSectionChosen(int index)
{
    // The standard section is stored before it is applied to the selection.
    Doc().m_nCurSect = index;
    Doc().ApplySectionToSelection(index);
}

// ---- toolbar combos over a print preview ----

void CMainFrame::OnSaveToolbarCombos()
{
    // Slot 0 holds the viewpoint and slot 1 the section; a missing combo is saved as -1.
    for (int k = 0; k < 2; ++k) {
        const CComboBox* combo = Combo(k == 0 ? ID_COMBO_VIEWPOINT : ID_COMBO_SECTION);
        m_savedCombos[k] = combo ? combo->GetCurSel() : -1;
    }
}

void CMainFrame::OnRestoreToolbarCombos()
{
    CZUV2Doc& doc = Doc();
    if (CComboBox* views = Combo(ID_COMBO_VIEWPOINT)) {
        // The viewpoint list is refilled before the saved index is selected again.
        FillViewPosCombo(doc, *views);
        views->SetCurSel(m_savedCombos[0]);
    }
    // A section saved as -1 refills with index 0.
    RefillSections(std::max(0, m_savedCombos[1]));
    SelectStressCombos();
}

} // namespace zuv2
