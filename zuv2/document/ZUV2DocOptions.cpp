// The plane document's program options, pens, fonts and grid column widths
// in the application profile: read at construction, partly again for every
// new document, and written back at destruction.
#include "zuv2/document/ZUV2Doc.h"

#include "framework/base/Services.h"
#include "zuv2/resources/strings/OptionsIds.h"
#include "zuv_common/document/ProfileSettings.h"

#include <algorithm>

namespace zuv2 {

void CZUV2Doc::ReadOptions()
{
    if (ReadSharedOptions(*this, m_strDxfCad, L"ZUV2"))
        WriteIntOption(strid::kNodeSize, m_nNodeSize);

    ReadProfilePensAndFonts(m_Pen, kPenCount, m_Font, m_FontColor, kFontCount);
    ReadProfileGridColWidths(m_GridColWidths, kGridColumnWidths, m_GridColCounts, kGridNone);
}

void CZUV2Doc::ReadNewDocumentOptions()
{
    m_GridPitch[0] = ReadIntOption(strid::kGridDivX);
    m_GridPitch[1] = ReadIntOption(strid::kGridDivZ);
    for (int i = 0; i < 3; ++i)
        m_Unit[i] = ReadIntOption(strid::kUnitForce + static_cast<unsigned>(i));
}

void CZUV2Doc::ReloadPensAndFonts()
{
    // An absent or malformed entry leaves the pen or font as it is.
    for (int i = 0; i < kPenCount; ++i)
        LoadPenSetting(m_Pen[i], i);
    for (int i = 0; i < kFontCount; ++i)
        LoadFontSetting(m_Font[i], m_FontColor[i], i);
}

void CZUV2Doc::WriteOptions()
{
    WriteStringOption(strid::kReportEditor, m_strReportEditor);
    WriteStringOption(strid::kSectionEditor, m_strSectionEditor);
    WriteStringOption(strid::kCadProgram, m_strDxfCad);
    WriteStringOption(strid::kCurrentFolder, m_strCurrentFolder);
    WriteStringOption(strid::kBackupFolder, m_strBackupFolder);
    WriteIntOption(strid::kSetTitle, m_bSetTitle);
    WriteIntOption(strid::kUndoCount, m_nUndoCount);
    WriteIntOption(strid::kReadCadApp, m_nReadCadApp);
    WriteIntOption(strid::kBackup, m_bBackup);
    WriteIntOption(strid::kRepOut, m_nRepOut);
    WriteIntOption(strid::kSecOut, m_nSecOut);
    for (int i = 0; i < 5; ++i)
        WriteIntOption(strid::kGlColor0 + static_cast<unsigned>(i), static_cast<int>(m_GlColor[i]));
    WriteIntOption(strid::kGridColWidthScale, m_nGridColWidthScale);
    WriteIntOption(strid::kHtmlLineHeight, m_nHtmlLineHeight);
    WriteIntOption(strid::kHtmlFontSize, m_nHtmlFontSize);
    SaveProfileGridColWidths(m_GridColWidths, kGridColumnWidths, m_GridColCounts, kGridNone);
}

} // namespace zuv2
