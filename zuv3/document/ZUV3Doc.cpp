/*
 * Sets up, clears and tears down the 3-D document and links it to its windows. Construction reads
 * options, pens, fonts and grid widths, then empties the tables through DeleteContents.
 * OnNewDocument empties them again and fills in the new-document defaults before refreshing trees,
 * grids and combos. Records are freed and reset for each kind in CountedRecordKinds, so a kind
 * added to that list is handled here too. A global pointer names the most recently constructed
 * document.
 */
#include "zuv3/document/ZUV3Doc.h"

#include "framework/base/Profile.h"
#include "framework/base/TextUtil.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/loads/Comb.h"
#include "zuv3/loads/GLoad.h"
#include "zuv3/loads/MLoad.h"
#include "zuv3/loads/NLoad.h"
#include "zuv3/loads/SLoad.h"
#include "zuv3/loads/Slab.h"
#include "zuv3/loads/TLoad.h"
#include "zuv_common/records/DLenb.h"
#include "zuv3/model/Disp.h"
#include "zuv3/model/Group.h"
#include "zuv3/model/Hinji.h"
#include "zuv3/model/Label.h"
#include "zuv_common/records/Mate.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/NDisp.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv3/model/Sprg.h"
#include "zuv3/model/Sprt.h"
#include "zuv3/model/Strs.h"
#include "zuv3/model/Version.h"
#include "zuv3/model/Wall.h"
#include "zuv_common/design/Setting.h"
#include "zuv_common/document/NewDocumentData.h"
#include "zuv_common/units/UnitSystem.h"
#include "zuv3/resources/strings/DocumentFileIds.h"

#include <algorithm>

CZUV3Doc* g_pDoc = nullptr;

namespace {
// Columns of the grid tables 0 to 22.
constexpr int32_t kGridColumns[CZUV3Doc::kGridKindCount] = {23, 25, 8, 17, 8, 18, 13, 10, 11, 15, 9, 9,
                                                            18, 20, 8, 25, 9, 18, 9, 12, 4, 9, 0};
} // namespace

CZUV3Doc::CZUV3Doc()
{
    ReadOptions();
    ReadPensAndFonts();
    m_nProgramDataVersion = GetDataVersion();
    m_nFileDataVersion = m_nProgramDataVersion;
    m_nWorkZ = 0;
    m_GridKind = 0;
    std::copy(std::begin(kGridColumns), std::end(kGridColumns), m_GridColCounts);
    ReadGridColWidths();
    for (auto& axis : m_FrameNames)
        for (CString& name : axis)
            name.Empty();
    // Clearing here also puts the undo level, selections and toolbar state at their start values,
    // so a new object is empty before any file or new-document step.
    DeleteContents();
    SetModifiedFlag(FALSE);
    g_pDoc = this;
}

CZUV3Doc::~CZUV3Doc()
{
    // A staging document does not write its options back to the profile.
    if (!m_bStaging)
        WriteOptions();
    FreeRecords();
    // The pointer is cleared only when it still names this document, so destroying an older
    // document leaves a newer one's pointer in place.
    if (g_pDoc == this)
        g_pDoc = nullptr;
}

// ---- lifecycle ----

void CZUV3Doc::FreeRecords()
{
    // Each counted kind's pointer array deletes its records; the header counts are reset
    // separately by ResetTable in DeleteContents.
    ForEachRecordKind(CountedRecordKinds{}, [this]<class T>() { RecordTraits<T>::Array(*this).DeleteAll(); });
    for (CTypedPtrArray<CObject>* spare : {&m_SpareA, &m_SpareB, &m_SpareC, &m_SpareD})
        spare->DeleteAll();
    FreeResults();
    m_LabelArray.DeleteAll();
    m_ViewPosArray.DeleteAll();
    m_SettingList.DeleteAll();
    m_UndoList.clear();
}

void CZUV3Doc::DeleteContents()
{
    m_bShowGrid = TRUE;
    m_nMembDisplay = 0;
    m_nPickMode = 0;
    m_nSelNode = m_nSelMemb = m_nSelWall = m_nSelSLoad = m_nSelSlab = 0;
    m_nUndoLevel = 0;
    m_nRedoCount = 0;
    m_bUndoSuspended = FALSE;
    m_DrawState[0] = m_DrawState[1] = 0;
    const int32_t toolbar[5] = {-1, -1, 0, -1, 0};
    std::copy(std::begin(toolbar), std::end(toolbar), m_SavedToolbar);
    m_nFrameAxis = 5;
    m_rcWork[0].SetRectEmpty();

    ClearResults();

    // Records are freed before ResetTable empties each kind's table, and the header is reset last.
    FreeRecords();
    ForEachRecordKind(CountedRecordKinds{}, [this]<class T>() { ResetTable<T>(); });
    m_ShortPath.Init(0);

    m_ZUV.ResetHeader();
}

void CZUV3Doc::SetNewDocumentDefaults()
{
    m_bPrinting = FALSE;
    m_GridKind = 0;
    m_bResults = FALSE;
    m_nCurSect = 0;
    m_byStructKind = 0;
    m_nSpare1 = 0;
    m_nBasicLoadCount = 0;
    m_nWorkZ = 0;
    // Standard gravity in m/s².
    m_dGravity = 9.80665;
    m_strExportFile.Empty();

    std::fill(std::begin(m_CalcOption), std::end(m_CalcOption), 0);
    std::fill(std::begin(m_Unit), std::end(m_Unit), 0);
    m_CalcOption[4] = 1;
    m_CalcOption[7] = 1000;
    m_CalcOption[8] = 500;
    ReadNewDocumentOptions();
    // The unit system is selected from m_Unit[0], which the options read just before may have set,
    // and every observer is told.
    SetUnitSystem(*this);

    m_bReportFocusStress = FALSE;
    m_bReportNoBreak = FALSE;
    m_ViewPos.SetDefaults();
    ReloadPensAndFonts();
    AddDefaultSettings();

    m_rcMargin = CRect(1500, 1500, 1500, 1500);
    m_nPageOptions = 2147483647;
    m_nSpare2 = 2147483647;
    m_nReportLines = 65;
    m_bPrintDisplayedOnly = FALSE;
    const int32_t items[10] = {0, 10, 20, 31, 33, 35, 50, -1, -1, -1};
    std::copy(std::begin(items), std::end(items), m_PrintItems);
    m_PrintDiv[0] = m_PrintDiv[1] = 2;
    m_nReportFirstPage = 1;

    m_DesignLoads = DesignLoadSelection();
    const int32_t ecc[10] = {0, 0, 1, 2, -1, -1, -1, -1, -1, -1};
    std::copy(std::begin(ecc), std::end(ecc), m_EccChoices);
    for (ReservedRow& row : m_Reserved)
        row = ReservedRow();
    m_Reserved[0].a = 0;
    m_Reserved[1].a = 1;

    newdoc::NameFrames(m_FrameNames, kFrameLetters);

    m_ViewPos.m_nStressComponent = 2;
}

BOOL CZUV3Doc::OnNewDocument()
{
    DeleteContents();
    m_strPathName.Empty();
    m_strTitle = LoadResString(strid::kUntitled);

    SetNewDocumentDefaults();

    RefreshOutputLoadTree(-1);
    m_GridKind = kGridNodes;
    SelectTableItem(kGridNodes);
    RefreshGrids(0);
    UpdateTreeItemStates();
    FillFrameCombo(-1);

    // The defaults and refreshes above do not count as user changes.
    SetModifiedFlag(FALSE);
    if (m_bSetTitle)
        OnDataTitle();
    return TRUE;
}

// ---- attached windows ----

void CZUV3Doc::NotifyUnitSystemChanged()
{
    NotifyAll(&DocumentObserver::OnUnitSystemChanged);
}

void SetUnitSystem(CZUV3Doc& doc)
{
    UnitSystem::Select(doc.m_Unit[0]);
    doc.NotifyUnitSystemChanged();
}

ViewProjection CZUV3Doc::GetProjection() const
{
    return ViewProjection(m_ViewPos, m_OutputDpi[0], m_OutputDpi[1]);
}

CPoint CZUV3Doc::ProjectToScreen(int x, int y, int z) const
{
    return GetProjection().ProjectToScreen(x, y, z);
}

void CZUV3Doc::ConvertFromRecordedResolution(CRect& rect) const
{
    // The resolution comes from the first observer that reports one; if none does, the rect stays
    // as recorded.
    int dpiX = 0, dpiY = 0;
    bool known = false;
    for (DocumentObserver* o : Observers())
        if ((known = o->GetScreenResolution(dpiX, dpiY)))
            break;
    if (!known)
        return;
    // Each axis is scaled by current over recorded dpi, only when both are positive and differ.
    // Example: recorded 96 and screen 144 turn a left of 100 into MulDiv(100, 144, 96) = 150.
    if (m_ScreenDpi[0] > 0 && dpiX > 0 && m_ScreenDpi[0] != dpiX) {
        rect.left = MulDiv(rect.left, dpiX, m_ScreenDpi[0]);
        rect.right = MulDiv(rect.right, dpiX, m_ScreenDpi[0]);
    }
    if (m_ScreenDpi[1] > 0 && dpiY > 0 && m_ScreenDpi[1] != dpiY) {
        rect.top = MulDiv(rect.top, dpiY, m_ScreenDpi[1]);
        rect.bottom = MulDiv(rect.bottom, dpiY, m_ScreenDpi[1]);
    }
}

void CZUV3Doc::SaveToolbarCombos() { NotifyAll(&DocumentObserver::OnSaveToolbarCombos); }

void CZUV3Doc::RestoreToolbarCombos()
{
    NotifyAll(&DocumentObserver::OnRestoreToolbarCombos);
    // The saved height items are dropped once the observers have restored the combos.
    m_SavedHeightItems.clear();
}
