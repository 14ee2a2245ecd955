// The zu3 document file: reading and writing the document's own fields and
// its tables, opening a file into a second document object that replaces the
// open one's contents only when the file was read whole, and saving through
// a temporary file beside the target.
#include "zuv3/document/ZUV3Doc.h"

#include "framework/base/Exception.h"
#include "framework/base/File.h"
#include "framework/base/Geometry.h"
#include "framework/base/Services.h"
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
#include "zuv3/model/Element.h"
#include "zuv3/model/Group.h"
#include "zuv3/model/Hinji.h"
#include "zuv3/model/Label.h"
#include "zuv3/model/MSprg.h"
#include "zuv_common/records/Mate.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/NDisp.h"
#include "zuv3/model/Node.h"
#include "zuv_common/records/RecordArchive.h"
#include "zuv3/model/Sect.h"
#include "zuv3/model/Sprg.h"
#include "zuv3/model/Sprt.h"
#include "zuv3/model/Strs.h"
#include "zuv3/model/Wall.h"
#include "zuv_common/design/Setting.h"
#include "zuv_common/document/DocumentFile.h"
#include "zuv_common/document/NewDocumentData.h"
#include "zuv_common/report/ReportOutput.h"
#include "zuv_common/units/UnitSystem.h"
#include "zuv3/resources/strings/DocumentFileIds.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <new>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// Data versions at which the stored layout changed.
enum : unsigned {
    kDesignRowsKeptFrom = 205,      // older files keep only the first output-load row
    kDesignKindsFrom = 207,         // load kinds of the design rows stored
    kDefaultSettingsUpTo = 207,     // files this old hold no design conditions
    kReservedTableFrom = 220,
    kSwappedTablesVersion = 231,    // restraint changes stored in the floor framings' place
    kEccentricityFrom = 349,
    kFullFontsFrom = 351,
    kFrameNamesFrom = 357,
    kDeviceUnitsUpTo = 362,         // fonts and pens in screen units, no screen resolution
    kUnitChoicesFrom = 366,
    kCalcLimitsFrom = 367,
};

constexpr int kDefaultDpi = 96;

// The three characters of a name's end, turned to lower case.
CString LowerTail(const CString& path)
{
    CString tail = path.Right(3);
    tail.MakeLower();
    return tail;
}

bool IsZu3Name(const CString& path)
{
    return LowerTail(path) == L"zu3";
}


// ---- fonts and pens ----

void WriteFont(CArchive& ar, const LOGFONT& f, COLORREF colour)
{
    ar << f.lfHeight << f.lfWidth << f.lfEscapement << f.lfOrientation << f.lfWeight;
    ar << f.lfItalic << f.lfUnderline << f.lfStrikeOut << f.lfCharSet << f.lfOutPrecision << f.lfClipPrecision
       << f.lfQuality << f.lfPitchAndFamily;
    ar << f.GetFaceName() << colour;
}

// Older layouts keep the fields they do not store; heights of version 362
// and older were device units, now tenths of a point.
void ReadFont(CArchive& ar, LOGFONT& f, COLORREF& colour, unsigned v)
{
    CString face;
    if (v >= kFullFontsFrom) {
        ar >> f.lfHeight >> f.lfWidth >> f.lfEscapement >> f.lfOrientation >> f.lfWeight;
        ar >> f.lfItalic >> f.lfUnderline >> f.lfStrikeOut >> f.lfCharSet >> f.lfOutPrecision >> f.lfClipPrecision >>
            f.lfQuality >> f.lfPitchAndFamily;
    } else {
        ar >> f.lfHeight >> f.lfItalic >> f.lfUnderline >> f.lfStrikeOut >> f.lfCharSet;
    }
    ar >> face >> colour;
    f.SetFaceName(face);
    if (v <= kDeviceUnitsUpTo)
        f.lfHeight = ScreenHeightToTenthsOfPoint(f.lfHeight);
}

void WritePen(CArchive& ar, const LOGPEN& p)
{
    ar << static_cast<int32_t>(p.lopnWidth.x) << int32_t(0) << static_cast<int32_t>(p.lopnStyle)
       << static_cast<uint32_t>(p.lopnColor);
}

void ReadPen(CArchive& ar, LOGPEN& p, unsigned v)
{
    int32_t width, ignored, style;
    uint32_t colour;
    ar >> width >> ignored >> style >> colour;
    if (v <= kDeviceUnitsUpTo)
        width = width == 0 ? 1 : MulDiv(width, 720, 96);
    p.lopnWidth = CPoint(width, 0);
    p.lopnStyle = static_cast<UINT>(style);
    p.lopnColor = colour;
}

// The reasons of failures without a file or archive error.
constexpr DocumentFileMessages kFileMessages{strid::kFileOutOfMemory, strid::kUnexpectedError};

} // namespace

// ---- reading into a second document ----

CZUV3Doc::CZUV3Doc(const CZUV3Doc& values, StagingTag) : CObject(), CZUV3DocValues(values), m_bStaging(true)
{
    DeleteContents();
}

void CZUV3Doc::TakeOverContents(CZUV3Doc& read)
{
    std::swap(static_cast<CZUV3DocValues&>(*this), static_cast<CZUV3DocValues&>(read));
    std::swap(static_cast<CZUV3DocTables&>(*this), static_cast<CZUV3DocTables&>(read));
    m_UndoList.swap(read.m_UndoList);

    // The windows of this document catch up with what was read.
    SetUnitSystem(*this);
    NotifyAll(&DocumentObserver::SetPrinterPaper, m_wOrientation, m_wPaperSize);
    m_ZUV.ComputeExtents(*this, m_MaxFrame);
    UpdateTreeItemStates();
    SelectTableItem(m_GridKind);
    RefreshGrids(0);
    RefreshOutputLoadTree(-1);
    FillFrameCombo(-1);
    FillSectionCombo(0);
    UpdateAllViews();
}

BOOL CZUV3Doc::ReadInto(CZUV3Doc& read, const std::vector<uint8_t>& data, const CString& path)
{
    return ReadDocumentInto<ReadingDeclined>(read, data, path, kFileMessages, m_Unit[0], strid::kDocumentOpenFailed);
}

BOOL CZUV3Doc::OpenDocumentData(const std::vector<uint8_t>& data, const CString& path)
{
    const bool zu3 = IsZu3Name(path);
    if (!zu3 && !IsPlaneFrameFileName(path)) {
        AfxMessageBox(CString::Formatted(LoadResString(strid::kNotADocumentName), path), MB_ICONEXCLAMATION);
        return FALSE;
    }
    CZUV3Doc read(*this, StagingTag{});
    if (!ReadInto(read, data, path))
        return FALSE;
    const bool forced = read.m_bForcedRead;
    TakeOverContents(read);
    // A plane-frame document is saved beside its file as a zu3 document.
    NameOpenedDocument(*this, forced, zu3 ? path : path.Left(path.GetLength() - 3) + L"zu3", strid::kUntitled);
    return TRUE;
}

BOOL CZUV3Doc::OnOpenDocument(const CString& path)
{
    std::vector<uint8_t> data;
    return ReadDocumentFile(path, strid::kDocumentOpenFailed, kFileMessages, data) && OpenDocumentData(data, path);
}

BOOL CZUV3Doc::ImportDocument(const CString& path)
{
    if (AfxMessageBox(strid::kEraseAllQuestion, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return FALSE;
    if (!IsZu3Name(path) && !IsPlaneFrameFileName(path)) {
        AfxMessageBox(CString::Formatted(LoadResString(strid::kNotADocumentName), path), MB_ICONEXCLAMATION);
        return FALSE;
    }
    std::vector<uint8_t> data;
    if (!ReadDocumentFile(path, strid::kDocumentOpenFailed, kFileMessages, data))
        return FALSE;
    // The file is read into a new document, which replaces this one only
    // when the file could be read.
    CZUV3Doc read(*this, StagingTag{});
    read.SetNewDocumentDefaults();
    read.DeleteContents();
    if (!ReadInto(read, data, path))
        return FALSE;
    TakeOverContents(read);
    m_strPathName.Empty();
    m_strTitle = LoadResString(strid::kUntitled);
    SetModifiedFlag(FALSE);
    return TRUE;
}

// ---- saving ----

std::vector<uint8_t> CZUV3Doc::SaveDocumentData()
{
    return StoreDocumentBytes(*this);
}

BOOL CZUV3Doc::OnSaveDocument(const CString& path)
{
    // A zu3 document under another name would be read back with the
    // plane-frame layouts.
    if (!IsZu3Name(path)) {
        AfxMessageBox(CString::Formatted(LoadResString(strid::kSaveNameRefused), path), MB_ICONEXCLAMATION);
        return FALSE;
    }
    return SaveDocumentFile(*this, path, strid::kSaveFailed, kFileMessages);
}

// ---- the zu3 layout ----

void CZUV3Doc::Serialize(CArchive& ar)
{
    // A class that only files name (in spare array A): it must be known to
    // the archive.
    ZUV_LINK_CLASS(CMSprg);
    // The records read reach this document through the archive.
    if (ar.IsLoading())
        SetArchiveModel(ar, this);
    if (ar.IsLoading() && !IsZu3Name(ar.GetFileName())) {
        LoadPlaneFrameArchive(ar);
        return;
    }
    if (ar.IsStoring()) {
        m_nFileDataVersion = m_nProgramDataVersion;
        NotifyAll(&DocumentObserver::GetPrinterPaper, m_wOrientation, m_wPaperSize);
        // Numbers, extents and the largest frame indexes are brought up to
        // date first, so that what is written is what a reader recomputes.
        UpdateDerivedData();
    }
    SerializeHeader(ar);
    SerializeTables(ar);
    if (ar.IsLoading())
        UpdateDerivedData();
    if (m_bResults)
        MakeFloorMemberLoads();
}

void CZUV3Doc::SerializeHeader(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << static_cast<uint32_t>(m_nFileDataVersion) << static_cast<int32_t>(m_bResults) << m_GridKind << m_nCurSect
           << m_nBasicLoadCount << m_nSpare1 << m_byStructKind << m_GridDiv[0] << m_GridDiv[1];
        ar << static_cast<int32_t>(m_rcMargin.left) << static_cast<int32_t>(m_rcMargin.top)
           << static_cast<int32_t>(m_rcMargin.right) << static_cast<int32_t>(m_rcMargin.bottom);
        ar << m_wOrientation << m_wPaperSize << m_nReportLines << static_cast<int32_t>(m_bPrintDisplayedOnly)
           << m_nPageOptions << m_nSpare2 << 100.0 << static_cast<int32_t>(m_bShowGrid) << m_dGravity << m_nWorkZ
           << m_GridDiv[2] << m_PrintDiv[0] << m_PrintDiv[1] << int32_t(0) << static_cast<int32_t>(m_bReportFocusStress)
           << m_nReportFirstPage << static_cast<int32_t>(m_bReportNoBreak);
        // The resolution of the screen the document was last shown on (the
        // print range of the display settings is kept in its units); the
        // usual one when it was never shown, as a reader takes it.
        const bool known = m_ScreenDpi[0] > 0 && m_ScreenDpi[1] > 0;
        ar << (known ? m_ScreenDpi[0] : kDefaultDpi) << (known ? m_ScreenDpi[1] : kDefaultDpi);
        for (int32_t i : m_DesignLoads.index)
            ar << i;
        for (int32_t k : m_DesignLoads.kind)
            ar << k;
        for (BYTE b : m_MaxFrame)
            ar << b;
        for (int i = 0; i < 10; ++i)
            ar << m_CalcOption[i] << m_Unit[i] << m_PrintItems[i];
        for (int i = 0; i < kFontCount; ++i)
            WriteFont(ar, m_Font[i], m_FontColor[i]);
        for (const LOGPEN& p : m_Pen)
            WritePen(ar, p);
        for (const ReservedRow& row : m_Reserved)
            ar << row.a << row.b << row.c << row.d;
        for (int32_t e : m_EccChoices)
            ar << e;
        for (int i = 0; i < 30; ++i)
            ar << int32_t(0);
        for (const auto& axis : m_FrameNames)
            for (const CString& name : axis)
                ar << name;
        return;
    }

    const uint32_t version =
        ReadDataVersion<ReadingDeclined>(ar, m_nProgramDataVersion, strid::kNewerVersionQuestion, m_bForcedRead);
    m_nFileDataVersion = version;
    const unsigned v = version;
    int32_t flag, reserved;
    double constant;
    ar >> flag;
    m_bResults = flag != 0;
    ar >> m_GridKind >> m_nCurSect >> m_nBasicLoadCount >> m_nSpare1 >> m_byStructKind >> m_GridDiv[0] >> m_GridDiv[1];
    m_rcMargin = ReadRect(ar);
    ar >> m_wOrientation >> m_wPaperSize >> m_nReportLines >> flag;
    m_nReportLines = ClampReportLines(m_nReportLines);
    m_bPrintDisplayedOnly = flag;
    ar >> m_nPageOptions >> m_nSpare2 >> constant >> flag;
    m_bShowGrid = flag;
    ar >> m_dGravity >> m_nWorkZ >> m_GridDiv[2];
    if (m_GridDiv[2] < 1)
        m_GridDiv[2] = 100;
    ar >> m_PrintDiv[0] >> m_PrintDiv[1] >> reserved >> flag;
    m_bReportFocusStress = flag;
    ar >> m_nReportFirstPage >> flag;
    m_nReportFirstPage = ClampReportFirstPage(m_nReportFirstPage);
    m_bReportNoBreak = flag;
    if (v > kDeviceUnitsUpTo)
        ar >> m_ScreenDpi[0] >> m_ScreenDpi[1];
    if (m_ScreenDpi[0] < 1 || m_ScreenDpi[1] < 1)
        m_ScreenDpi[0] = m_ScreenDpi[1] = kDefaultDpi;

    for (int32_t& i : m_DesignLoads.index)
        ar >> i;
    if (v < kDesignRowsKeptFrom)
        std::fill(m_DesignLoads.index + 1, m_DesignLoads.index + 10, -1);
    if (v >= kDesignKindsFrom) {
        for (int32_t& k : m_DesignLoads.kind)
            ar >> k;
    } else {
        m_DesignLoads.kind[0] = 0;
        std::fill(m_DesignLoads.kind + 1, m_DesignLoads.kind + 10, 1);
    }
    for (BYTE& b : m_MaxFrame)
        ar >> b;
    for (int i = 0; i < 10; ++i)
        ar >> m_CalcOption[i] >> m_Unit[i] >> m_PrintItems[i];
    if (v < kUnitChoicesFrom)
        std::fill(m_Unit + 1, m_Unit + 10, 0);
    if (v < kCalcLimitsFrom) {
        if (m_CalcOption[7] < 1)
            m_CalcOption[7] = 1000;
        if (m_CalcOption[8] < 1)
            m_CalcOption[8] = 500;
    }
    for (int i = 0; i < kFontCount; ++i)
        ReadFont(ar, m_Font[i], m_FontColor[i], v);
    for (LOGPEN& p : m_Pen)
        ReadPen(ar, p, v);
    if (m_PrintDiv[0] == 0 && m_PrintDiv[1] == 0)
        m_PrintDiv[0] = m_PrintDiv[1] = 2;

    if (v >= kReservedTableFrom) {
        for (ReservedRow& row : m_Reserved)
            ar >> row.a >> row.b >> row.c >> row.d;
    } else {
        for (ReservedRow& row : m_Reserved)
            row = ReservedRow();
        m_Reserved[0].a = 0;
        m_Reserved[1].a = 1;
        std::fill(std::begin(m_DesignLoads.index), std::end(m_DesignLoads.index), -1);
        std::fill(std::begin(m_DesignLoads.kind), std::end(m_DesignLoads.kind), 1);
    }
    if (v >= kEccentricityFrom) {
        for (int32_t& e : m_EccChoices)
            ar >> e;
        for (int i = 0; i < 30; ++i)
            ar >> reserved;
    } else {
        const int32_t ecc[10] = {0, 0, 1, 2, -1, -1, -1, -1, -1, -1};
        std::copy(std::begin(ecc), std::end(ecc), m_EccChoices);
    }
    for (int a = 0; a < 3; ++a)
        for (int i = 0; i < kFrameCount; ++i) {
            if (v >= kFrameNamesFrom) {
                CString name;
                ar >> name;
                m_FrameNames[a][i] = name.Left(kFrameNameLength);
            } else {
                m_FrameNames[a][i] = newdoc::FrameName(kFrameLetters[a], i);
            }
        }

    UnitSystem::Select(m_Unit[0]);
    if (m_GridKind < 0 || m_GridKind >= kGridKindCount)
        m_GridKind = 0;
    if (v <= kDefaultSettingsUpTo)
        AddDefaultSettings();
    m_strExportFile.Empty();
}

void CZUV3Doc::SerializeTables(CArchive& ar)
{
    // The current display and the model header are stored in place.
    ar.SetObjectSchema(static_cast<unsigned>(-1));
    m_ViewPos.Serialize(ar);
    m_ZUV.Serialize(ar);

    const bool swapped = ar.IsLoading() && m_nFileDataVersion == kSwappedTablesVersion;
    m_NodeArray.Serialize(ar);
    m_MembArray.Serialize(ar);
    m_MateArray.Serialize(ar);
    m_SectArray.Serialize(ar);
    m_SprgArray.Serialize(ar);
    m_SpareA.Serialize(ar);
    m_WallArray.Serialize(ar);
    m_CombArray.Serialize(ar);
    if (swapped)
        m_HinjiArray.Serialize(ar);
    else
        m_SlabArray.Serialize(ar);
    m_GroupArray.Serialize(ar);
    m_GLoadArray.Serialize(ar);
    m_SLoadArray.Serialize(ar);
    m_NLoadArray.Serialize(ar);
    m_MLoadArray.Serialize(ar);
    m_TLoadArray.Serialize(ar);
    m_NDispArray.Serialize(ar);
    m_SpareB.Serialize(ar);
    m_LabelArray.Serialize(ar);
    m_ViewPosArray.Serialize(ar);
    m_DLenbArray.Serialize(ar);
    m_SettingList.Serialize(ar);
    if (swapped)
        m_SpareC.Serialize(ar);
    else
        m_HinjiArray.Serialize(ar);
    m_SpareD.Serialize(ar);
    if (m_bResults) {
        m_DispArray.Serialize(ar);
        m_StrsArray.Serialize(ar);
        m_SprtArray.Serialize(ar);
    }
    if (ar.IsLoading()) {
        // That file holds no floor framings.
        if (swapped)
            m_ZUV.m_nSlab = 0;
        CheckTables(ar);
    }
}

void CZUV3Doc::CheckTables(CArchive& ar)
{
    ForEachRecordKind(CountedRecordKinds{}, [this, &ar]<class T>() { CheckCountedTable<T>(*this, ar); });
    CheckSizedDocumentTables(*this, ar);
    RefuseFloorFramingCycles(ar);
}

void CZUV3Doc::UpdateDerivedData()
{
    ForEachRecord<CMemb>([](CMemb& m, int i) { m.m_nNumber = i; });
    m_ZUV.ComputeExtents(*this, m_MaxFrame);
    BuildMemberLengthGraph();
}

CString CZUV3Doc::GetOutputFileStem() const
{
    return OutputFileStem(m_strPathName, LoadResString(strid::kUntitled));
}

CString CZUV3Doc::GetReportTitle() const
{
    return OutputFileTitle(m_strPathName, LoadResString(strid::kUntitled));
}
