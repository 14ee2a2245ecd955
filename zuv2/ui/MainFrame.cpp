#include "zuv2/ui/MainFrame.h"

#include "framework/ui/TreeCtrl.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/resources/strings/ViewsIds.h"
#include "zuv2/ui/ToolbarCombos.h"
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
    layout.cursorFormat = L"X:%+8.02f Z:%+8.02f";
    layout.functionBarLabels = {L"F1 HELP     ",   L"F2 EDIT     ",  L"F3 VIEW     ", L"F4 OPTION   ",
                                L"SP",             L"F5 CALC STRESS", L"F6 DATA CHECK", L"F7 REDRAW   ",
                                L"F8 SIZEFIT  ",   L"SP",            L"F9 ADD VIEW ",  L"F10 MEMBER DESIGN",
                                L"F11 VIEW SCALE", L"F12 2DRendering"};
    layout.viewBarCombos = {
        {ID_COMBO_VIEWPOINT, 150, CBS_DROPDOWNLIST | WS_VSCROLL},
        {ID_COMBO_SECTION, 120, CBS_DROPDOWNLIST | WS_VSCROLL},
        {ID_COMBO_STRESS_COLUMN, 100, CBS_DROPDOWNLIST, strid::kStressItems, nullptr, true},
        {ID_COMBO_STRESS_BEAM, 100, CBS_DROPDOWNLIST, strid::kStressItems, nullptr, true},
        {ID_COMBO_STRESS_BRACE, 100, CBS_DROPDOWNLIST, strid::kStressItems, nullptr, true},
        {ID_COMBO_STRESS_OTHER, 100, CBS_DROPDOWNLIST, strid::kStressItems, nullptr, true},
        {ID_COMBO_STRESS_WALL, 100, CBS_DROPDOWNLIST, strid::kStressItems, nullptr, true},
    };
    return layout;
}

CMainFrame::CMainFrame(CZUV2DocTarget& target) : CMainFrameBase(target, Zuv2Layout()), m_target(target)
{
    Doc().AddObserver(this);
}

CMainFrame::~CMainFrame()
{
    Doc().RemoveObserver(this);
    if (IsCreated())
        DestroyWindow();
}

CZUV2Doc& CMainFrame::Doc() const { return m_target.Doc(); }

// ---- the panes ----

std::unique_ptr<CView> CMainFrame::NewTreePane() { return std::make_unique<CTreeView>(); }
std::unique_ptr<CView> CMainFrame::NewGraphicPane() { return std::make_unique<CZUV2View>(Doc()); }
std::unique_ptr<CView> CMainFrame::NewGridPane() { return std::make_unique<CZUV2GridView>(Doc()); }

// ---- the document as the shared frame sees it ----

CString CMainFrame::DocumentTitle() const { return Doc().GetTitle(); }
CString CMainFrame::VersionText() const { return CZUV2App::VersionString(); }
int32_t* CMainFrame::SystemFontSizes() { return Doc().m_SysFontSize; }

void CMainFrame::SetScreenDpi(int dpiX, int dpiY)
{
    Doc().m_ScreenDpi[0] = dpiX;
    Doc().m_ScreenDpi[1] = dpiY;
}

int CMainFrame::MouseMode() const { return Doc().m_nMouseMode; }

void CMainFrame::SetMouseMode(int mode)
{
    // A zoom window or print-range mode to return from is forgotten.
    if (CZUV2View::s_nPrevMouseMode >= 2)
        CZUV2View::s_nPrevMouseMode = 0;
    Doc().m_nMouseMode = mode;
}

bool CMainFrame::SaveModifiedDocument() { return m_target.SaveModified(); }
BOOL CMainFrame::OpenDocument(const CString& path) { return m_target.OpenDocumentFile(path); }
CRecentFileList& CMainFrame::RecentFiles() { return m_target.RecentFiles(); }

void CMainFrame::AddViewpoint(const CString& name) { Doc().AddViewPos(name); }

void CMainFrame::RemoveViewpoint(int index)
{
    CZUV2Doc& doc = Doc();
    if (CViewPos* view = doc.GetViewPos(index)) {
        doc.m_ViewPosArray.RemoveAt(index);
        delete view;
    }
}

void CMainFrame::FillViewpoints(CComboBox& combo) { FillViewPosCombo(Doc(), combo); }
void CMainFrame::SelectViewpoint(int index) { SelectViewPos(Doc(), index); }
void CMainFrame::FillSections(CComboBox& combo, int index) { FillSectionCombo(Doc(), combo, index); }
// The standard section of new members.
void CMainFrame::OnSectionChosen(int index) { Doc().m_nCurSect = index; }
int32_t* CMainFrame::StressChoices() { return Doc().m_ViewPos.m_nStressShown; }
void CMainFrame::RedrawViews() { Doc().RedrawViews(); }

// ---- toolbar combos over a print preview ----

void CMainFrame::OnSaveToolbarCombos()
{
    for (int k = 0; k < 2; ++k) {
        const CComboBox* combo = Combo(k == 0 ? ID_COMBO_VIEWPOINT : ID_COMBO_SECTION);
        m_savedCombos[k] = combo ? combo->GetCurSel() : -1;
    }
}

void CMainFrame::OnRestoreToolbarCombos()
{
    CZUV2Doc& doc = Doc();
    if (CComboBox* views = Combo(ID_COMBO_VIEWPOINT)) {
        FillViewPosCombo(doc, *views);
        views->SetCurSel(m_savedCombos[0]);
    }
    if (CComboBox* sections = Combo(ID_COMBO_SECTION))
        FillSectionCombo(doc, *sections, std::max(0, m_savedCombos[1]));
    SelectStressCombos();
}

} // namespace zuv2
