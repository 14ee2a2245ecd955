// The document's program options, pens, fonts and grid column widths in the
// application profile: read at construction (with the one-time conversion of
// entries written in device units by older versions), partly again for
// every new document, and written back at destruction.
#include "zuv3/document/ZUV3Doc.h"

#include "framework/base/Geometry.h"
#include "framework/base/Profile.h"
#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "zuv_common/document/ProfileSettings.h"
#include "zuv3/resources/strings/DocumentIds.h"
#include "zuv3/resources/strings/OptionsIds.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kLastKindWithColumns = 21;
constexpr int kFloorBeamPen = 12;
constexpr COLORREF kFloorBeamGreen = 65280;
// Profiles of versions before this one (3.4.5) have no colour for the floor
// beam pen.
constexpr int kFloorBeamPenVersion = 345;

// The version of the program that last ran, from "Settings"/"Version": the
// digits at positions 0, 2 and 4 as major x 100 + minor x 10 + build.
int LastRunVersion()
{
    const CString text = GetProfileString(L"Settings", L"Version");
    auto digit = [&](int i) { return i < text.GetLength() && text[i] >= L'0' && text[i] <= L'9' ? text[i] - L'0' : 0; };
    return 100 * digit(0) + 10 * digit(2) + digit(4);
}

} // namespace

void CZUV3Doc::ReadOptions()
{
    ReadSharedOptions(*this, m_strCadProgram, L"ZUV3");
    m_nGlLight = ReadIntOption(strid::kGlLight);
    for (COLORREF& c : m_GlColorEx)
        c = m_GlColor[0];
}

void CZUV3Doc::ReadPensAndFonts()
{
    ReadProfilePensAndFonts(m_Pen, kPenCount, m_Font, m_FontColor, kFontCount);
}

void CZUV3Doc::ReadGridColWidths()
{
    ReadProfileGridColWidths(m_GridColWidths, kGridColumnWidths, m_GridColCounts, kLastKindWithColumns + 1);
}

void CZUV3Doc::ReadNewDocumentOptions()
{
    for (int i = 0; i < 3; ++i) {
        m_GridDiv[i] = ReadIntOption(strid::kGridDivX + static_cast<unsigned>(i));
        m_Unit[i] = ReadIntOption(strid::kUnitForce + static_cast<unsigned>(i));
    }
}

void CZUV3Doc::ReloadPensAndFonts()
{
    // An absent or malformed entry leaves the pen or font as it is.
    for (int i = 0; i < kPenCount; ++i)
        LoadPenSetting(m_Pen[i], i);
    for (int i = 0; i < kFontCount; ++i)
        LoadFontSetting(m_Font[i], m_FontColor[i], i);

    // Profiles of versions that had no floor beam colour get it once.
    LOGPEN& floorBeams = m_Pen[kFloorBeamPen];
    if (LastRunVersion() < kFloorBeamPenVersion && floorBeams.lopnColor == 0) {
        floorBeams.lopnStyle = 0;
        floorBeams.lopnWidth = CPoint(1, 0);
        floorBeams.lopnColor = kFloorBeamGreen;
        SavePenSetting(floorBeams, kFloorBeamPen);
    }
}

void CZUV3Doc::WriteOptions()
{
    WriteStringOption(strid::kReportEditor, m_strReportEditor);
    WriteStringOption(strid::kSectionEditor, m_strSectionEditor);
    WriteStringOption(strid::kCadProgram, m_strCadProgram);
    WriteStringOption(strid::kCurrentFolder, m_strCurrentFolder);
    WriteStringOption(strid::kBackupFolder, m_strBackupFolder);
    WriteIntOption(strid::kBackup, m_bBackup);
    WriteIntOption(strid::kRepOut, m_nRepOut);
    WriteIntOption(strid::kSecOut, m_nSecOut);
    WriteIntOption(strid::kSetTitle, m_bSetTitle);
    WriteIntOption(strid::kUndoCount, m_nUndoCount);
    WriteIntOption(strid::kReadCadApp, m_nReadCadApp);
    for (int i = 0; i < 5; ++i)
        WriteIntOption(strid::kGlColor0 + static_cast<unsigned>(i), static_cast<int>(m_GlColor[i]));
    WriteIntOption(strid::kGlLight, m_nGlLight);
    WriteIntOption(strid::kGridColWidthScale, m_nGridColWidthScale);
    WriteIntOption(strid::kHtmlLineHeight, m_nHtmlLineHeight);
    WriteIntOption(strid::kHtmlFontSize, m_nHtmlFontSize);

    SaveProfileGridColWidths(m_GridColWidths, kGridColumnWidths, m_GridColCounts, kLastKindWithColumns + 1);
}

void CZUV3Doc::SaveDefaultOptions()
{
    WriteIntOption(strid::kNodeSize, m_nNodeSize);
    for (int i = 0; i < 3; ++i)
        WriteIntOption(strid::kGridDivX + static_cast<unsigned>(i), m_GridDiv[i]);
}

BOOL CZUV3Doc::SavePenStyles()
{
    for (int i = 0; i < kPenCount; ++i)
        SavePenSetting(m_Pen[i], i);
    for (int i = 0; i < kFontCount; ++i)
        SaveFontSetting(m_FontColor[i], i, m_Font[i]);
    return TRUE;
}

PageSetupValues CZUV3Doc::GetPageSetup() const
{
    PageSetupValues v;
    v.margin = m_rcMargin;
    v.options = m_nPageOptions;
    v.displayedOnly = m_bPrintDisplayedOnly;
    v.division = {m_PrintDiv[0], m_PrintDiv[1]};
    std::copy(std::begin(m_PrintItems), std::end(m_PrintItems), v.items.begin());
    return v;
}

void CZUV3Doc::SetPageSetup(const PageSetupValues& v)
{
    m_rcMargin = v.margin;
    m_nPageOptions = v.options;
    m_bPrintDisplayedOnly = v.displayedOnly;
    m_PrintDiv[0] = v.division[0];
    m_PrintDiv[1] = v.division[1];
    std::copy(v.items.begin(), v.items.end(), std::begin(m_PrintItems));
}
