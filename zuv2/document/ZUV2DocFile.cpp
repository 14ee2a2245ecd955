// Reading and writing plane-frame documents (*.zu2): the head of settings
// (zuv_common/records/PlaneHead), the current display, the model header,
// every table, the design conditions and the results. A file is read into a
// second document that replaces the open one only after a complete read; a
// save writes a new file beside the target and renames it over the target.
#include "zuv2/document/ZUV2Doc.h"

#include "framework/base/Services.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/model/DStrs.h"
#include "zuv2/model/RecordArchive.h"
#include "zuv2/resources/strings/DocumentFileIds.h"
#include "zuv_common/design/Setting.h"
#include "zuv_common/document/DocumentFile.h"
#include "zuv_common/records/PlaneHead.h"
#include "zuv_common/records/PlaneTables.h"
#include "zuv_common/units/UnitSystem.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace zuv2 {

namespace {

// Data versions at which the place or presence of a part changed.
constexpr unsigned kLastWithoutDesignConditions = 207; // the default design conditions are added
constexpr unsigned kFirstWithRestraintChangesInPlace = 230; // before: after the design conditions

constexpr DocumentFileMessages kFileMessages{strid::kFileOutOfMemory, strid::kUnexpectedError};


} // namespace

// ---- the head of settings ----

PlaneHeadFields CZUV2Doc::MakeHead() const
{
    PlaneHeadFields h;
    h.resultsPresent = m_bResults ? 1 : 0;
    h.gridKind = m_GridKind;
    h.currentSection = m_nCurSect;
    h.basicLoadsWithResults = m_nBasicLoadCount;
    h.completedIncrements = m_nIncrementSteps;
    h.structureKind = m_byStructKind;
    std::copy(std::begin(m_GridPitch), std::end(m_GridPitch), h.gridPitch);
    h.margins = m_rcMargin;
    h.orientation = m_nOrientation;
    h.paperSize = m_nPaperSize;
    h.reportLines = m_nReportLines;
    h.singleViewPrint = m_bSingleViewPrint ? 1 : 0;
    h.printFlags = m_nPrintFlags;
    h.reservedWord = m_nReservedWord;
    h.gridShown = m_bShowGrid ? 1 : 0;
    h.gravity = m_dGravity;
    h.printColumns = m_PrintDiv[0];
    h.printRows = m_PrintDiv[1];
    h.focusStresses = m_bReportFocusStress ? 1 : 0;
    h.firstPage = m_nReportFirstPage;
    h.noPageBreak = m_bReportNoBreak ? 1 : 0;
    // The resolution the labels' rectangles are in: the one they were
    // converted to when read (a screen's, never a printer's), so that the
    // next open converts them back to the same size; in a document never
    // read, the one they were drawn in.
    const bool known = m_ScreenDpi[0] > 0 && m_ScreenDpi[1] > 0;
    for (int axis = 0; axis < 2; ++axis)
        h.dpi[axis] = known ? m_ScreenDpi[axis] : DrawingDpi(axis);
    std::copy(std::begin(m_DesignLoads.index), std::end(m_DesignLoads.index), h.checkLoads);
    std::copy(std::begin(m_DesignLoads.kind), std::end(m_DesignLoads.kind), h.checkKinds);
    std::copy(std::begin(m_CalcOption), std::end(m_CalcOption), h.listA);
    std::copy(std::begin(m_Unit), std::end(m_Unit), h.listB);
    std::copy(std::begin(m_PrintModes), std::end(m_PrintModes), h.listC);
    std::copy(std::begin(m_Font), std::end(m_Font), h.fonts);
    std::copy(std::begin(m_FontColor), std::end(m_FontColor), h.fontColours);
    std::copy(std::begin(m_Pen), std::end(m_Pen), h.pens);
    std::copy(std::begin(m_IncSettings[0]), std::end(m_IncSettings[0]), h.incr1);
    std::copy(std::begin(m_IncSettings[1]), std::end(m_IncSettings[1]), h.incr2);
    std::copy(std::begin(m_IncSettings[2]), std::end(m_IncSettings[2]), h.incr3);
    std::copy(std::begin(m_IncValues), std::end(m_IncValues), h.incr4);
    for (int axis = 0; axis < 2; ++axis)
        std::copy(std::begin(m_FrameNames[axis]), std::end(m_FrameNames[axis]), h.frameNames[axis]);
    return h;
}

void CZUV2Doc::ApplyHead(const PlaneHeadFields& h)
{
    m_bResults = h.resultsPresent != 0;
    m_GridKind = h.gridKind;
    m_nCurSect = h.currentSection;
    m_nBasicLoadCount = h.basicLoadsWithResults;
    m_nIncrementSteps = h.completedIncrements;
    m_byStructKind = h.structureKind;
    std::copy(std::begin(h.gridPitch), std::end(h.gridPitch), m_GridPitch);
    m_rcMargin = h.margins;
    m_nOrientation = h.orientation;
    m_nPaperSize = h.paperSize;
    m_nReportLines = ClampReportLines(h.reportLines);
    m_bSingleViewPrint = h.singleViewPrint != 0;
    m_nPrintFlags = h.printFlags;
    m_nReservedWord = h.reservedWord;
    m_bShowGrid = h.gridShown != 0;
    m_dGravity = h.gravity;
    m_PrintDiv[0] = h.printColumns;
    m_PrintDiv[1] = h.printRows;
    m_bReportFocusStress = h.focusStresses != 0;
    m_nReportFirstPage = h.firstPage;
    m_bReportNoBreak = h.noPageBreak != 0;
    std::copy(std::begin(h.dpi), std::end(h.dpi), m_ScreenDpi);
    std::copy(std::begin(h.checkLoads), std::end(h.checkLoads), m_DesignLoads.index);
    std::copy(std::begin(h.checkKinds), std::end(h.checkKinds), m_DesignLoads.kind);
    std::copy(std::begin(h.listA), std::end(h.listA), m_CalcOption);
    std::copy(std::begin(h.listB), std::end(h.listB), m_Unit);
    std::copy(std::begin(h.listC), std::end(h.listC), m_PrintModes);
    std::copy(std::begin(h.fonts), std::end(h.fonts), m_Font);
    std::copy(std::begin(h.fontColours), std::end(h.fontColours), m_FontColor);
    std::copy(std::begin(h.pens), std::end(h.pens), m_Pen);
    std::copy(std::begin(h.incr1), std::end(h.incr1), m_IncSettings[0]);
    std::copy(std::begin(h.incr2), std::end(h.incr2), m_IncSettings[1]);
    std::copy(std::begin(h.incr3), std::end(h.incr3), m_IncSettings[2]);
    std::copy(std::begin(h.incr4), std::end(h.incr4), m_IncValues);
    for (int axis = 0; axis < 2; ++axis)
        std::copy(std::begin(h.frameNames[axis]), std::end(h.frameNames[axis]), m_FrameNames[axis]);
}

// What follows the head, before the tables: the unit system of the settings
// and a current table this program has.
void CZUV2Doc::AfterHeadRead()
{
    UnitSystem::Select(m_Unit[0]);
    if (m_GridKind < 0 || m_GridKind >= kGridKindCount)
        m_GridKind = 0;
}

// ---- the layout ----

void CZUV2Doc::Serialize(CArchive& ar)
{
    SetArchiveModel(ar, this);
    if (ar.IsStoring()) {
        MakeHead().Write(ar, m_nProgramDataVersion);
        ar.m_nDataVersion = m_nProgramDataVersion;
        SerializeTables(ar, m_nProgramDataVersion);
        UpdateDerivedData();
        return;
    }

    const uint32_t version =
        ReadDataVersion<ReadingDeclined>(ar, m_nProgramDataVersion, strid::kNewerVersionQuestion, m_bForcedRead);
    m_nFileDataVersion = version;
    if (version <= PlaneHeadFields::kLastLegacyVersion) {
        LoadLegacyArchive(ar);
    } else {
        PlaneHeadFields head;
        head.Read(ar, version);
        ApplyHead(head);
        AfterHeadRead();
        // The design conditions read later follow the defaults in the list.
        if (version <= kLastWithoutDesignConditions)
            AddDefaultSettings();
        SerializeTables(ar, version);
        CheckTables(ar);
        UpdateDerivedData();
    }
    // The label rectangles were converted from the file's resolution to the
    // one they are drawn in: from now on they are in that one.
    for (int axis = 0; axis < 2; ++axis)
        m_ScreenDpi[axis] = DrawingDpi(axis);
}

void CZUV2Doc::SerializeTables(CArchive& ar, unsigned version)
{
    const bool restraintChangesInPlace = version >= kFirstWithRestraintChangesInPlace;
    // The current display and the model header are stored in place.
    ar.SetObjectSchema(static_cast<unsigned>(-1));
    m_ViewPos.Serialize(ar);
    m_ZUV.Serialize(ar);
    SerializePlaneRecordTables(ar, *this, restraintChangesInPlace);
    m_ViewPosArray.Serialize(ar);
    m_DLenbArray.Serialize(ar);
    m_DStrsArray.Serialize(ar);
    m_SettingList.Serialize(ar);
    if (!restraintChangesInPlace)
        m_HinjiArray.Serialize(ar);
    if (m_bResults) {
        m_DispArray.Serialize(ar);
        m_StrsArray.Serialize(ar);
        m_SprtArray.Serialize(ar);
    }
}

void CZUV2Doc::CheckTables(CArchive& ar)
{
    ForEachRecordKind(CountedRecordKinds{}, [this, &ar]<class T>() { CheckCountedTable<T>(*this, ar); });
    CheckCountedTable<CDStrs>(*this, ar);
    CheckSizedDocumentTables(*this, ar);
}

void CZUV2Doc::UpdateDerivedData()
{
    ForEachRecord<CMemb>([](CMemb& m, int i) { m.m_nIndex = i; });
    UpdatePinnedNodeMarks();
    m_ZUV.ComputeExtents(*this);
    BuildMemberLengthGraph();
}

// ---- reading into a second document ----

CZUV2Doc::CZUV2Doc(const CZUV2Doc& values, StagingTag) : CObject(), CZUV2DocValues(values), m_bStaging(true)
{
    DeleteContents();
    m_bForcedRead = false;
}

void CZUV2Doc::TakeOverContents(CZUV2Doc& read)
{
    std::swap(static_cast<CZUV2DocValues&>(*this), static_cast<CZUV2DocValues&>(read));
    std::swap(static_cast<CZUV2DocTables&>(*this), static_cast<CZUV2DocTables&>(read));
    // The undo history of the replaced contents goes with them.
    m_UndoList.clear();
    SetUnitSystem();
    ShowNewContents();
}

BOOL CZUV2Doc::ReadInto(CZUV2Doc& read, const std::vector<uint8_t>& data, const CString& path)
{
    return ReadDocumentInto<ReadingDeclined>(read, data, path, kFileMessages, m_Unit[0], strid::kDocumentOpenFailed);
}

BOOL CZUV2Doc::OpenDocumentData(const std::vector<uint8_t>& data, const CString& path)
{
    CZUV2Doc read(*this, StagingTag{});
    if (!ReadInto(read, data, path))
        return FALSE;
    const bool forced = read.m_bForcedRead;
    TakeOverContents(read);
    NameOpenedDocument(*this, forced, path, strid::kUntitled);
    return TRUE;
}

BOOL CZUV2Doc::OnOpenDocument(const CString& path)
{
    std::vector<uint8_t> data;
    return ReadDocumentFile(path, strid::kDocumentOpenFailed, kFileMessages, data) && OpenDocumentData(data, path);
}

// ---- saving ----

std::vector<uint8_t> CZUV2Doc::SaveDocumentData()
{
    return StoreDocumentBytes(*this);
}

BOOL CZUV2Doc::OnSaveDocument(const CString& path)
{
    return SaveDocumentFile(*this, path, strid::kSaveFailed, kFileMessages);
}

} // namespace zuv2
